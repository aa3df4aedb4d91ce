// Every caption outside the reports that shows the user's name shows it
// whole, or visibly shortened: set smaller down to 6.5 pt, then ending in
// "…", never cut through a letter at the edge of its box. Read from the
// drawn pixels, in both languages, with a name of 60 characters and one
// of 200: the main window's welcome line as Continue greets the user and
// as a language switch rewrites it, and the record window's header.
#include "mainwindowfixture.h"
#include "pixels.h"
#include "reportwindows.h"

#include "app/recordfilewindow.h"
#include "app/userdetailswindow.h"
#include "text/mainwindow_texts.h"
#include "text/userdetails.h"

#include <QPainter>

using namespace tav;
using namespace tav::ui;

namespace {

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Empty when `label` of `window` draws `caption` on one line, whole at
// 6.5 pt or more, or, when the caption is too long for its box even at
// 6.5 pt, at 6.5 pt ending in "…"; else what is wrong.
QString nameCaptionFault(QWidget &window, const QLabel &label, const QString &caption)
{
    if (label.text() != caption)
        return QStringLiteral("its text is \"%1\"").arg(label.text());
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect box(label.mapTo(&window, QPoint(0, 0)), label.size());
    const QImage ink = pixels::inkOnWhite(picture, box);
    const QRect drawn = pixels::inkBox(ink, box);
    const qreal points = label.font().pointSizeF();
    QFont smallest = label.font();
    smallest.setPointSizeF(6.5);
    // Its ink, not its advance, is what must fit (these lines are set
    // left, with no blank of the name's own at its end).
    const bool fitsAtSmallest = QFontMetrics(smallest).tightBoundingRect(caption).right() < box.width();
    const QFontMetrics metrics = label.fontMetrics();
    const QString where = QStringLiteral(" (ink %1,%2 %3x%4 in box %5,%6 %7x%8, %9 pt)")
                              .arg(drawn.x())
                              .arg(drawn.y())
                              .arg(drawn.width())
                              .arg(drawn.height())
                              .arg(box.x())
                              .arg(box.y())
                              .arg(box.width())
                              .arg(box.height())
                              .arg(points);
    if (drawn.isEmpty())
        return QStringLiteral("nothing drawn") + where;
    if (drawn.height() > metrics.height())
        return QStringLiteral("more than one line") + where;
    if (points < 6.5)
        return QStringLiteral("smaller than 6.5 pt") + where;
    // A blank at the end draws nothing; "Welcome..." ends in dots of its own.
    QString inked = caption;
    while (inked.endsWith(QLatin1Char(' ')))
        inked.chop(1);
    const bool elided = pixels::endsInEllipsis(ink, drawn) && !inked.endsWith(QLatin1String("..."));
    if (fitsAtSmallest) {
        if (elided)
            return QStringLiteral("ends in an ellipsis, though it fits at 6.5 pt") + where;
        // The whole caption's ink runs as far as its advance at the size
        // drawn: ink stopped at the box's edge short of that is cut.
        const int advance = metrics.horizontalAdvance(inked);
        if (qAbs(drawn.width() - advance) > 3)
            return QStringLiteral("not the whole caption, which runs %1 px").arg(advance) + where;
    } else if (!elided || points != 6.5) {
        return QStringLiteral("too long even at 6.5 pt, yet not at 6.5 pt ending in an ellipsis") + where;
    }
    return QString();
}

QString welcomeText(Lang lang, const QString &name)
{
    return QString::fromUtf8(text::kWelcomePrefix.in(lang)) + name;
}
QString userLineText(Lang lang, const QString &name)
{
    return QString::fromUtf8(text::kUserLinePrefix.in(lang)) + name;
}

} // namespace

class TestNameCaptions : public QObject {
    Q_OBJECT
    MainWindowFixture f;

private slots:
    void init()
    {
        f.start(QString());
        f.w().show();
    }
    void cleanup()
    {
        RecordFileWindow::unloadForm();
        UserDetailsWindow::unloadForm();
        flushDeletes();
        f.stop();
    }

    void nameIsWholeOrVisiblyShortened_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("name");
        for (const char *where : {"greeting", "language switch", "record window"})
            for (const Lang lang : {Lang::English, Lang::Malay})
                for (const QString &name : {QStringLiteral("Aminah"), sixtyCharacterName(), nameOfLength(200)})
                    QTest::addRow("%s, %s, %d characters", where, lang == Lang::English ? "English" : "Malay",
                                  int(name.size()))
                        << where << int(lang) << name;
    }
    void nameIsWholeOrVisiblyShortened()
    {
        QFETCH(QString, where);
        QFETCH(int, lang);
        QFETCH(QString, name);
        const Lang language = Lang(lang);
        // The greeting is in the language of the moment of Continue; the
        // switch rewrites the line in the language switched to.
        f.pickLanguage(where == "language switch" ? Lang(1 - lang) : language);
        f.dialogs->scripts = {enterDetails(name)};
        f.click("ButtonEx23");
        QVERIFY(f.dialogs->scripts.isEmpty());
        QCOMPARE(session().user.UserName, name);

        QString fault;
        if (where == "greeting") {
            fault = nameCaptionFault(f.w(), *f.label("Label1"), welcomeText(language, name));
        } else if (where == "language switch") {
            f.pickLanguage(language);
            fault = nameCaptionFault(f.w(), *f.label("Label1"), userLineText(language, name));
        } else {
            RecordFileWindow &records = RecordFileWindow::form();
            fault = nameCaptionFault(records, *child<QLabel>(&records, "Label4"), name);
        }
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Whatever writes the user line after a long name had to be set small
    // (a shorter name's Continue, closing the session, a language switch
    // after it) sets it whole at the header's design size, 8.25 pt.
    void userLineGetsItsDesignSizeBack_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("lang");
        for (const char *then : {"a shorter name", "closing the session", "a language switch after closing"})
            for (const Lang lang : {Lang::English, Lang::Malay})
                QTest::addRow("%s, %s", then, lang == Lang::English ? "English" : "Malay") << then << int(lang);
    }
    void userLineGetsItsDesignSizeBack()
    {
        QFETCH(QString, then);
        QFETCH(int, lang);
        const Lang language = Lang(lang);
        f.pickLanguage(then == "a language switch after closing" ? Lang(1 - lang) : language);
        f.dialogs->scripts = {enterDetails(nameOfLength(200))};
        f.click("ButtonEx23");
        QCOMPARE(f.label("Label1")->font().pointSizeF(), 6.5);

        QString line;
        if (then == "a shorter name") {
            f.dialogs->scripts = {enterDetails("Aminah")};
            f.click("ButtonEx23");
            line = welcomeText(language, "Aminah");
        } else {
            f.w().XpBs1_Click(MainWindow::Report);
            f.dialogs->scripts = {answering("Yes")};
            f.click("XpBs5");
            line = language == Lang::English ? "Welcome..." : "Selamat datang...";
            if (then == "a language switch after closing") {
                f.pickLanguage(language);
                line = userLineText(language, QString());
            }
        }
        QVERIFY(f.dialogs->scripts.isEmpty());
        QCOMPARE(f.label("Label1")->font().pointSizeF(), 8.25);
        const QString fault = nameCaptionFault(f.w(), *f.label("Label1"), line);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A shorter name after a long one gets the design size back.
    void shorterNameGetsTheDesignSizeBack()
    {
        const qreal welcomeDesign = f.label("Label1")->font().pointSizeF();
        const qreal recordDesign = child<QLabel>(&RecordFileWindow::form(), "Label4")->font().pointSizeF();
        RecordFileWindow::unloadForm();
        flushDeletes();
        f.dialogs->scripts = {enterDetails(nameOfLength(200))};
        f.click("ButtonEx23");
        QVERIFY(f.label("Label1")->font().pointSizeF() < welcomeDesign);
        QVERIFY(child<QLabel>(&RecordFileWindow::form(), "Label4")->font().pointSizeF() < recordDesign);
        RecordFileWindow::unloadForm();
        flushDeletes();
        f.dialogs->scripts = {enterDetails("Aminah")};
        f.click("ButtonEx23");
        QCOMPARE(f.label("Label1")->font().pointSizeF(), welcomeDesign);
        QCOMPARE(child<QLabel>(&RecordFileWindow::form(), "Label4")->font().pointSizeF(), recordDesign);
    }
};

QTEST_MAIN(TestNameCaptions)
#include "test_namecaptions.moc"
