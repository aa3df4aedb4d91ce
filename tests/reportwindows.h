#pragma once

// The two report windows as tests meet them: by kind, with the path their
// Save remembers and the person each one shows, and how a picture of one
// shows the person's name.
#include "app/session.h"
#include "pixels.h"
#include "reports/personalityreportwindow.h"
#include "reports/reportimage.h"
#include "reports/workvaluesreportwindow.h"
#include "text/reporttexts.h"
#include "ui/designunits.h"
#include "ui/desktop.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMetaType>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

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

// What the counsellor reads when a saved report picture at `path` does not
// open, in `lang`: whether no program could be started or the one started
// failed, then the path as it is.
inline QString notOpenedMessage(tav::Lang lang, tav::ui::OpenFailure failure, const QString &path)
{
    const bool english = lang == tav::Lang::English;
    const QString sentence = failure == tav::ui::OpenFailure::NotStarted
        ? (english ? QStringLiteral("No program could be started to open the report ")
                   : QStringLiteral("Tiada program yang dapat dimulakan untuk membuka laporan "))
        : (english ? QStringLiteral("The program that was started could not open the report ")
                   : QStringLiteral("Program yang dimulakan tidak dapat membuka laporan "));
    return sentence + QDir::toNativeSeparators(path);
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
    const QRect ink = pixels::inkBox(picture, area.adjusted(-4, 0, 4, 0)); // ink running on shows too
    const QFontMetrics metrics = label->fontMetrics();
    const qreal points = label->font().pointSizeF();
    QString fault;
    if (ink.isEmpty() || !area.contains(ink))
        fault = QStringLiteral("ink at %1,%2 %3x%4 outside the label");
    else if (ink.height() > metrics.height())
        fault = QStringLiteral("ink at %1,%2 %3x%4 on more than one line");
    else if (whole && (points < 6.5 || ink.right() < area.left() + metrics.horizontalAdvance(caption) - 3))
        fault = QStringLiteral("ink at %1,%2 %3x%4 is not the whole caption at 6.5 pt or more");
    else if (pixels::endsInEllipsis(picture, ink) == whole)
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

// The long-name rows both reports test: the report window and its print
// page, in each language, with a name a line holds whole (60 characters)
// and one it cannot (200).
inline void addLongNameRows()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    for (const bool print : {false, true})
        for (const tav::Lang lang : {tav::Lang::English, tav::Lang::Malay}) {
            const char *where = print ? "print page" : "report";
            const char *language = lang == tav::Lang::English ? "English" : "Malay";
            QTest::addRow("%s, %s, 60 characters", where, language)
                << print << int(lang) << sixtyCharacterName() << true;
            QTest::addRow("%s, %s, 200 characters", where, language)
                << print << int(lang) << nameOfLength(200) << false;
        }
}

// userLineFault for the name line of `window` in `lang`, on the picture
// its Save writes.
inline QString nameLineFault(QWidget &window, tav::Lang lang, const QString &name, bool whole)
{
    const QString caption = QString::fromUtf8(tav::text::kReportUserLines[0].text.in(lang)) + name;
    return userLineFault(savedPicture(window), window, caption, whole);
}

// ---- The user lines ----

// The user-line rows both reports test: the report window and its print
// page, in each language, with the design boxes of the lines (in twips on
// the lines' parent, in their order: name, class, age, gender).
inline void addUserLineRows(const QList<QRect> &report, const QList<QRect> &page)
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("lang");
    QTest::addColumn<QList<QRect>>("boxes");
    for (const tav::Lang lang : {tav::Lang::English, tav::Lang::Malay}) {
        const char *language = lang == tav::Lang::English ? "English" : "Malay";
        QTest::addRow("report, %s", language) << false << int(lang) << report;
        QTest::addRow("print page, %s", language) << true << int(lang) << page;
    }
}

// A rectangle as a failure message gives it.
inline QString rectText(const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// What is wrong with the user lines as `picture` of `window` shows them:
// each should stand in its design box (`boxes`, in twips on the lines'
// parent, in the order of the lines: name, class, age, gender), name over
// class and age over gender, its ink that of its own caption drawn in bold
// 9.75-point Arial. Empty when so.
inline QString userLinesFault(const QImage &picture, QWidget &window, const QList<QRect> &boxes)
{
    const QFont design = tav::ui::arialFont(9.75, true);
    QList<const QLabel *> lines;
    QList<QRect> areas;
    for (int i = 0; i < 4; ++i) {
        const auto *line = tav::ui::child<QLabel>(&window, QString::fromUtf8(tav::text::kReportUserLines[i].control));
        if (!line)
            return QStringLiteral("no %1").arg(QString::fromUtf8(tav::text::kReportUserLines[i].control));
        const QRect r = tav::ui::twRect(boxes[i].x(), boxes[i].y(), boxes[i].width(), boxes[i].height());
        lines << line;
        areas << QRect(line->parentWidget()->mapTo(&window, r.topLeft()), r.size());
    }
    // Two columns of two lines each; the date stands just right of the
    // right one.
    for (const int upper : {0, 2}) {
        const QList<QRect> ink = pixels::inkLines(picture, (areas[upper] | areas[upper + 1]).adjusted(-4, -3, 2, 0),
                                                  QFontMetrics(design).height());
        if (ink.size() != 2)
            return QStringLiteral("%1 lines of ink where %2 and %3 stand")
                .arg(ink.size())
                .arg(lines[upper]->objectName(), lines[upper + 1]->objectName());
        for (int row = 0; row < 2; ++row) {
            const QLabel *line = lines[upper + row];
            const QRect &area = areas[upper + row];
            // Its caption drawn in the design font, for its size and weight.
            QImage drawn(area.width() * 2, area.height(), QImage::Format_RGB32);
            drawn.fill(Qt::white);
            QPainter painter(&drawn);
            painter.setFont(design);
            painter.drawText(drawn.rect(), Qt::AlignLeft | Qt::AlignVCenter, line->text());
            painter.end();
            const QRect wanted = pixels::inkBox(drawn, drawn.rect());
            const int weight = pixels::count(picture, ink[row], pixels::isTextInk);
            const int wantedWeight = pixels::count(drawn, wanted, pixels::isTextInk);
            if (!area.contains(ink[row]) || qAbs(ink[row].width() - wanted.width()) > 1
                || qAbs(ink[row].height() - wanted.height()) > 1 || qAbs(weight - wantedWeight) * 10 > wantedWeight)
                return QStringLiteral("%1 \"%2\": in its box at %3, ink at %4 of %5 pixels, not %6x%7 of %8")
                    .arg(line->objectName(), line->text(), rectText(area), rectText(ink[row]))
                    .arg(weight)
                    .arg(wanted.width())
                    .arg(wanted.height())
                    .arg(wantedWeight);
        }
    }
    return {};
}
