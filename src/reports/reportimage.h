#pragma once

#include "itemscore/itemscore.h"
#include "text/vocabulary.h"
#include "ui/desktop.h"

#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What both report windows share: the main window's captions they copy,
// the print area they draw in, where a report image goes, and how a window
// becomes a bitmap file there.
namespace tav::reports {

// A caption of the main window, or nothing when it has no such label.
std::optional<QString> mainCaption(const QString &name);
// The answers the main window's result captions were last scored from
// (none without a main window).
AnswerSheet scoredAnswers();

// Before the report is filled: the window turns white and the report area
// takes the page size (10.13 x 15 inches) from the window's corner, running
// on below the window; the second box, also white, lies behind it. What lies
// beyond the window is never in the image.
void fixPrintArea(QWidget &window, QWidget &report, QWidget &behind);

enum class ReportKind { Personality, WorkValues };

// The report's own folder under the record root, with a trailing
// separator: ".../TAVRIN_StudentReport4/PC/" or ".../WV/".
QString reportFolder(ReportKind kind);

// Day, month, two-digit year, hour without a leading zero, minutes:
// nine characters before 10 o'clock, ten from then on.
QString reportStamp(const QDateTime &when);

// The user name as it may stand inside a file name: each of \ / : * ? " < > |
// and every control character becomes "_". Ordinary names are unchanged.
QString fileNameSafe(const QString &userName);

// folder + safe name + "_PC" or "_WV" + stamp + ".bmp"; empty when the
// result would not lie inside the report folder.
QString reportImagePath(ReportKind kind, const QString &userName, const QDateTime &when);

// Renders the window itself (not the screen) at exactly `size` pixels and
// writes it as a 24-bit Windows bitmap, whatever the extension, replacing
// the file only once the whole image is written. The report folder is
// created when missing. On failure returns false and, when asked, the
// reason in one sentence of the current language; no file is left behind.
bool saveWindowImage(QWidget &window, const QSize &size, const QString &path,
                     QString *reason = nullptr);

// The message for an image that could not be written: what failed, the
// native path (the folder when the name made no file name), then the
// reason.
QString saveFailedText(Lang lang, const QString &path, const QString &reason);
// The message for a saved image that did not open: no program could be
// started for it, or the one started failed; then the native path.
QString notOpenedText(Lang lang, ui::OpenFailure failure, const QString &path);

// A report window's Save: the answers are scored first, so the window shows
// the totals they give; the image goes under the report folder, named for
// the user and the time, and `write` writes it (and closes the window when
// it succeeds). The buttons are hidden meanwhile, to stay out of the image.
// Success: the path is remembered and the user told where the file is.
// Failure: the buttons are as they were, the window stays, the remembered
// path is still the last saved one, and the user is told why. All in the
// current language.
using ImageWriter = std::function<bool(const QString &path, QString *reason)>;
bool saveReport(QWidget &window, ReportKind kind, const QList<QWidget *> &buttons, QString &rememberedPath,
                const ImageWriter &write);

} // namespace tav::reports
