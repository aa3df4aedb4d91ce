#pragma once

// The two report windows as tests meet them: by kind, with the path their
// Save remembers and the person each one shows, and how a picture of one
// shows the person's name.
#include "app/session.h"
#include "reports/personalityreportwindow.h"
#include "reports/reportimage.h"
#include "reports/workvaluesreportwindow.h"
#include "text/reporttexts.h"
#include "ui/designunits.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMetaType>
#include <QTemporaryDir>

#include <algorithm>

Q_DECLARE_METATYPE(tav::reports::ReportKind)

inline bool reportLoaded(tav::reports::ReportKind kind)
{
    return kind == tav::reports::ReportKind::Personality ? PersonalityReportWindow::isLoaded()
                                                         : WorkValuesReportWindow::isLoaded();
}

// The window, loaded first when it is not.
inline QWidget &reportForm(tav::reports::ReportKind kind)
{
    if (kind == tav::reports::ReportKind::Personality)
        return PersonalityReportWindow::form();
    return WorkValuesReportWindow::form();
}

inline QString savedReportPath(tav::reports::ReportKind kind)
{
    return kind == tav::reports::ReportKind::Personality ? tav::session().PersonalityReportPath
                                                         : tav::session().WorkValuesReportPath;
}

// The totals a report shows, and the main window's captions it copies
// them from: the four personality totals, or the six domain totals.
inline QStringList totalsShownBy(QWidget &report)
{
    QStringList shown;
    if (report.objectName() == QLatin1String("PR_report")) {
        for (int k = 0; k < 4; ++k)
            shown << tav::ui::child<QLabel>(&report, QStringLiteral("Label2"), k)->text();
    } else {
        for (const char *name : {"Tscore_PR", "Tscore_LN", "Tscore_AP", "Tscore_TW", "Tscore_EP", "Tscore_RA"})
            shown << tav::ui::child<QLabel>(&report, QString::fromLatin1(name))->text();
    }
    return shown;
}
inline QStringList mainTotalsFor(tav::reports::ReportKind kind, QWidget &main)
{
    QStringList totals;
    if (kind == tav::reports::ReportKind::Personality) {
        for (int k = 0; k < 4; ++k)
            totals << tav::ui::child<QLabel>(&main, QStringLiteral("Label69"), k)->text();
    } else {
        for (const char *name : {"Tscore_purpose", "Tscore_learning", "Tscore_aptitute", "Tscore_teamwork",
                                 "Tscore_ethical", "Tscore_relationship"})
            totals << tav::ui::child<QLabel>(&main, QString::fromLatin1(name))->text();
    }
    return totals;
}

// The name on a report's user line, without the line's prefix.
inline QString nameShownBy(QWidget &report)
{
    const QString line = tav::ui::child<QLabel>(&report, QStringLiteral("Label4"))->text();
    const tav::text::Bilingual &prefix = tav::text::kReportUserLines[0].text;
    for (const char *p : {prefix.english, prefix.malay})
        if (line.startsWith(QString::fromUtf8(p)))
            return line.mid(QString::fromUtf8(p).size());
    return QStringLiteral("<no user line: %1>").arg(line);
}

// ---- A user's name as a picture shows it ----

// Text on a light ground, its smoothed edges and the faint dots of a small
// "…" included: hueless pixels a good deal darker than the ground.
inline bool isTextInk(QRgb c)
{
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return qGray(c) < 192 && hi - lo < 50;
}

// The box round the text ink in an area of an image; empty when there is
// none.
inline QRect inkBox(const QImage &image, const QRect &area)
{
    QRect box;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isTextInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether one line of ink ends in "…": three small dots on the same rows
// in the lower half of the line, the last two with clear columns on both
// sides (the first may touch the letter before it). A letter, cut or
// whole, stands taller.
inline bool endsInEllipsis(const QImage &image, const QRect &line)
{
    const int small = std::max(2, line.height() / 3);
    int x = line.right();
    // The next mark leftwards from x whose ink keeps to the rows from `top`
    // down; it ends at a clear column or at ink higher up (a letter).
    auto nextDot = [&](int top) {
        QRect dot;
        for (; x >= line.left(); --x) {
            const QRect column = inkBox(image, QRect(x, line.top(), 1, line.height()));
            if (column.isEmpty() && !dot.isEmpty())
                break;
            if (!column.isEmpty() && column.top() < top)
                break;
            dot |= column;
        }
        return dot;
    };
    const QRect last = nextDot(line.center().y());
    if (last.isEmpty() || last.width() > small || last.height() > small)
        return false;
    for (int i = 0; i < 2; ++i) {
        const bool apart = x < line.left() || inkBox(image, QRect(x, line.top(), 1, line.height())).isEmpty();
        const QRect dot = nextDot(last.top() - 1);
        if (!apart || dot.isEmpty() || dot.width() > small || qAbs(dot.bottom() - last.bottom()) > 1)
            return false;
    }
    return true;
}

// The picture a report's Save writes, read back: the window rendered at
// its own size.
inline QImage savedPicture(QWidget &window)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.bmp"));
    if (!tav::reports::saveWindowImage(window, window.size(), path))
        return QImage();
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Names of the length a user may well type, and of one no line holds.
inline QString sixtyCharacterName()
{
    return QStringLiteral("Siti Nur Aisyah Nabilah binti Muhammad Fadzil Hakim Abdullah");
}
inline QString nameOfLength(int length)
{
    QString name;
    while (name.size() < length)
        name += QStringLiteral("Wan Nurul Syafiqah ");
    return name.left(length).trimmed();
}

// A user line with the whole caption in text(), drawn on one line inside
// its label in the picture of its window: whole when the name fits at
// 6.5 points or more, else at 6.5 points ending in "…". Empty when so,
// else what is wrong.
inline QString userLineFault(const QImage &picture, QWidget &window, const QString &caption, bool whole)
{
    const auto *label = tav::ui::child<QLabel>(&window, QStringLiteral("Label4"));
    if (!label)
        return QStringLiteral("no user line");
    if (label->text() != caption)
        return QStringLiteral("its text is \"%1\"").arg(label->text());
    const QRect area(label->mapTo(&window, QPoint(0, 0)), label->size());
    const QRect ink = inkBox(picture, area.adjusted(-4, 0, 4, 0)); // ink running on shows too
    const QFontMetrics metrics = label->fontMetrics();
    const qreal points = label->font().pointSizeF();
    QString fault;
    if (ink.isEmpty() || !area.contains(ink))
        fault = QStringLiteral("ink at %1,%2 %3x%4 outside the label");
    else if (ink.height() > metrics.height())
        fault = QStringLiteral("ink at %1,%2 %3x%4 on more than one line");
    else if (whole && (points < 6.5 || ink.right() < area.left() + metrics.horizontalAdvance(caption) - 3))
        fault = QStringLiteral("ink at %1,%2 %3x%4 is not the whole caption at 6.5 pt or more");
    else if (endsInEllipsis(picture, ink) == whole)
        fault = whole ? QStringLiteral("ink at %1,%2 %3x%4 ends in an ellipsis")
                      : QStringLiteral("ink at %1,%2 %3x%4 does not end in an ellipsis");
    else if (!whole && points != 6.5)
        fault = QStringLiteral("ink at %1,%2 %3x%4 ends in an ellipsis above 6.5 pt");
    if (fault.isEmpty())
        return fault;
    return fault.arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
        + QStringLiteral(" (label %1,%2 %3x%4, %5 pt)")
              .arg(area.x())
              .arg(area.y())
              .arg(area.width())
              .arg(area.height())
              .arg(points);
}
