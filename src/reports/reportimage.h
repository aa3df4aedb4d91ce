#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

class QWidget;

// What both report windows share: where a report image goes, and how a
// window becomes a bitmap file there.
namespace tav::reports {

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
// created when missing. On failure returns false and, when asked, a short
// reason; nothing is left behind.
bool saveWindowImage(QWidget &window, const QSize &size, const QString &path,
                     QString *reason = nullptr);

} // namespace tav::reports
