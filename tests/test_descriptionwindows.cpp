// The description windows: the domain and quadrant pop-ups, the 3Ranking
// description window and the item-score sheet.
#include "mainwindowfixture.h"
#include "pixels.h"

#include "mainwindow/itemscoresheet.h"
#include "mainwindow/domaindescriptionpopup.h"
#include "mainwindow/quadrantdescriptionpopup.h"
#include "mainwindow/consistencywindow.h"
#include "questionnaire/domains.h"
#include "questionnaire/ranking.h"
#include "mainwindow/rankingdescriptionwindow.h"
#include "text/descriptions.h"
#include "text/vocabulary.h"

#include <QGroupBox>

using namespace tav;
using namespace tav::ui;

namespace {

// Maps the English flag to the language the text functions take; false gives Malay, so a test that
// passes only this flag can never ask for a window with neither language.
Lang langOf(bool english) { return english ? Lang::English : Lang::Malay; }

// Sets both session language flags at once; tests pass opposite values to pick one language, or
// equal values to see what the windows do with both or neither set.
void setFlags(bool english, bool malay)
{
    session().IsEnglish = english;
    session().IsMalay = malay;
}

// Reads the caption of the label with this object name; the overload with i reads element i of a
// control array of that name.
QString caption(const QWidget *window, const QString &name) { return child<QLabel>(window, name)->text(); }
QString caption(const QWidget *window, const QString &name, int i)
{
    return child<QLabel>(window, name, i)->text();
}

// Word-wrapped text needs no more height than its label has.
bool fits(const QLabel *label)
{
    // heightForWidth gives the height the wrapped text needs at the label's current width, so a
    // label 100 high whose text needs 120 at that width does not fit.
    return label->heightForWidth(label->width()) <= label->height();
}

// Captions read from an open 3Ranking window: the code label, the three headings and three
// paragraphs in frame order, the window caption and the close button's text.
struct RankingCaptions {
    QString code;
    QStringList headings, paragraphs;
    QString windowTitle, close;
};

// Label3 holds the code, elements 0 to 2 of Label2 and Label1 hold each frame's heading and
// paragraph, and Command1 is the close button.
RankingCaptions readRankingWindow(const QDialog &d)
{
    RankingCaptions c;
    c.code = caption(&d, QStringLiteral("Label3"));
    for (int i = 0; i < 3; ++i) {
        c.headings << caption(&d, QStringLiteral("Label2"), i);
        c.paragraphs << caption(&d, QStringLiteral("Label1"), i);
    }
    c.windowTitle = d.windowTitle();
    c.close = child<QPushButton>(&d, QStringLiteral("Command1"))->text();
    return c;
}

} // namespace

class TestDescriptionWindows : public QObject {
    Q_OBJECT
    MainWindowFixture f;

    // Opens the 3Ranking window as the main window does and reads it while
    // it is shown.
    RankingCaptions openRankingWindow()
    {
        // The script queued on the fixture's dialog runner reads the window while exec shows it,
        // so the captions come from the live window rather than from a form loaded afterwards;
        // seen is captured by reference and outlives the call.
        RankingCaptions seen;
        f.dialogs->scripts.append([&seen](QDialog &d) { seen = readRankingWindow(d); });
        dialogs().exec(RankingDescriptionWindow::form());
        return seen;
    }

private slots:
    // Each test starts a fresh fixture in English only, pointing at the first ranking entry, so no
    // test depends on another's language or entry.
    void init()
    {
        f.start();
        setFlags(true, false);
        session().RankingIndex = 0;
    }
    // Every form is unloaded before the fixture stops so a window loaded in one test, with the
    // captions it was filled with, cannot carry into the next test.
    void cleanup()
    {
        ItemScoreSheet::unloadForm();
        DomainDescriptionPopup::unloadForm();
        QuadrantDescriptionPopup::unloadForm();
        RankingDescriptionWindow::unloadForm();
        ConsistencyWindow::unloadForm();
        f.stop();
    }

    void domainPopUp_data();
    void domainPopUp();
    void domainPopUpClosesAndLoadsAfresh();
    void windowsOpenOverTheMainWindow();
    void quadrantPopUp_data();
    void quadrantPopUp();
    void quadrantIndexOutsideShowsNothing_data();
    void quadrantIndexOutsideShowsNothing();

    void rankingEntry_data();
    void rankingEntry();
    void rankingBothFlagsShowMalay();
    void rankingDesignCaptions_data();
    void rankingDesignCaptions();
    void rankingClosingDiscardsTheWindow_data();
    void rankingClosingDiscardsTheWindow();
    void rankingLayout();

    void longTextsFitTheirLabels();
    void wrappedTextsKeepTheirDesignSize_data();
    void wrappedTextsKeepTheirDesignSize();

    void itemSheetCopiesLevels_data();
    void itemSheetCopiesLevels();
    void itemSheetCaptions_data();
    void itemSheetCaptions();
    void itemSheetCellsStandBesideTheirNames();
};

// --- Domain and quadrant pop-ups ------------------------------------------

void TestDescriptionWindows::domainPopUp_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<bool>("english");
    // The six domains in domain order; each gets an English and a Malay row, twelve rows in all.
    static const char *kNames[6] = {"Purpose", "Learning", "Aptitude", "Teamwork", "Ethical", "Relationship"};
    for (int d = 0; d < 6; ++d) {
        QTest::addRow("%s EN", kNames[d]) << d << true;
        QTest::addRow("%s BM", kNames[d]) << d << false;
    }
}

void TestDescriptionWindows::domainPopUp()
{
    QFETCH(int, domain);
    QFETCH(bool, english);
    // Exactly one language flag is on, matching the language langOf gives for the expected texts.
    setFlags(english, !english);
    QString title, text, windowTitle;
    bool plain = false;
    // The captions must be read inside the script because the pop-up is unloaded once showDomain
    // returns, as the last check confirms.
    f.dialogs->scripts.append([&](QDialog &d) {
        title = caption(&d, QStringLiteral("Label1"));
        text = caption(&d, QStringLiteral("Label2"));
        plain = child<QLabel>(&d, QStringLiteral("Label2"))->textFormat() == Qt::PlainText;
        windowTitle = d.windowTitle();
    });

    DomainDescriptionPopup::showDomain(domain);

    // shown lists the object names of the dialogs shown, in order; Form4 is the domain pop-up.
    QCOMPARE(f.dialogs->shown, QStringList{QStringLiteral("Form4")});
    QCOMPARE(title, text::domainPopupTitle(domain, langOf(english)));
    QCOMPARE(text, text::domainPopupText(domain, langOf(english)));
    // The description label is plain text, so the text functions' output is shown as written and
    // never read as markup.
    QVERIFY(plain);
    QCOMPARE(windowTitle, QStringLiteral("WORK VALUES DESCRIPTIONS"));
    QVERIFY(!DomainDescriptionPopup::isLoaded());
}

void TestDescriptionWindows::domainPopUpClosesAndLoadsAfresh()
{
    // QPointer turns null if the first dialog is deleted, so the comparison in the second script
    // never reads a dangling address.
    QPointer<QDialog> first;
    f.dialogs->scripts.append([&](QDialog &d) {
        first = &d;
        // Clicking Command1 inside the script must hide the dialog at once, before exec returns.
        child<QPushButton>(&d, QStringLiteral("Command1"))->click();
        QVERIFY(!d.isVisible());
    });
    DomainDescriptionPopup::showDomain(Aptitude);
    QVERIFY(!DomainDescriptionPopup::isLoaded());

    // The heading clicked after a close fills a new window, in the language
    // now in force.
    setFlags(false, true);
    QString title;
    f.dialogs->scripts.append([&](QDialog &d) {
        QVERIFY(&d != first.data());
        title = caption(&d, QStringLiteral("Label1"));
    });
    DomainDescriptionPopup::showDomain(Teamwork);
    QCOMPARE(title, text::domainPopupTitle(Teamwork, Lang::Malay));
    QCOMPARE(f.dialogs->shown.size(), 2);
}

void TestDescriptionWindows::windowsOpenOverTheMainWindow()
{
    // The main window is moved and shown so its frame geometry is real; each dialog's centre must
    // then lie within 2 pixels (Manhattan distance) of the main window's centre, allowing for
    // rounding.
    f.w().move(40, 30);
    f.w().show();
    const QPoint centre = f.w().frameGeometry().center();
    QList<QPoint> seen;
    // One script per dialog; the runner uses them in the order the three windows are shown.
    for (int i = 0; i < 3; ++i)
        f.dialogs->scripts.append([&seen](QDialog &d) { seen << d.frameGeometry().center(); });
    DomainDescriptionPopup::showDomain(Purpose);
    QuadrantDescriptionPopup::showEnvironment(1);
    dialogs().exec(RankingDescriptionWindow::form());
    // Form5 is the quadrant pop-up and Form6 the 3Ranking window.
    QCOMPARE(f.dialogs->shown, (QStringList{QStringLiteral("Form4"), QStringLiteral("Form5"), QStringLiteral("Form6")}));
    for (const QPoint &p : seen)
        QVERIFY2((p - centre).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void TestDescriptionWindows::quadrantPopUp_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("english");
    // Quadrant indexes 0 to 3, each in both languages.
    for (int e = 0; e < 4; ++e) {
        QTest::addRow("%d EN", e) << e << true;
        QTest::addRow("%d BM", e) << e << false;
    }
}

void TestDescriptionWindows::quadrantPopUp()
{
    QFETCH(int, index);
    QFETCH(bool, english);
    setFlags(english, !english);
    // Before any show the form carries its design caption; showEnvironment replaces it with the
    // caption checked below.
    QCOMPARE(QuadrantDescriptionPopup::form().windowTitle(), QStringLiteral("Personality Clarification Descriptors"));
    QString title, text, windowTitle;
    f.dialogs->scripts.append([&](QDialog &d) {
        title = caption(&d, QStringLiteral("Label1"));
        text = caption(&d, QStringLiteral("Label2"));
        windowTitle = d.windowTitle();
    });

    QuadrantDescriptionPopup::showEnvironment(index);

    QCOMPARE(f.dialogs->shown, QStringList{QStringLiteral("Form5")});
    QCOMPARE(windowTitle, QStringLiteral("QUARDRANT DESCRIPTORS"));
    QCOMPARE(title, text::environmentTitle(index, langOf(english)));
    QCOMPARE(text, text::environmentDescription(index, langOf(english)));
    // As with the domain pop-up, the quadrant form is unloaded after it has been shown.
    QVERIFY(!QuadrantDescriptionPopup::isLoaded());
}

void TestDescriptionWindows::quadrantIndexOutsideShowsNothing_data()
{
    QTest::addColumn<int>("index");
    // One past the last quadrant index, and a negative index.
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

void TestDescriptionWindows::quadrantIndexOutsideShowsNothing()
{
    QFETCH(int, index);
    // An index outside 0 to 3 shows no window, yet the form stays loaded with its caption changed
    // and its Label1 still holding the design caption "Label1".
    QuadrantDescriptionPopup::showEnvironment(index);
    QVERIFY(f.dialogs->shown.isEmpty());
    // Only the title was set, on the window loaded for it.
    QVERIFY(QuadrantDescriptionPopup::isLoaded());
    QCOMPARE(QuadrantDescriptionPopup::form().windowTitle(), QStringLiteral("QUARDRANT DESCRIPTORS"));
    QCOMPARE(caption(&QuadrantDescriptionPopup::form(), QStringLiteral("Label1")), QStringLiteral("Label1"));
}

// --- 3Ranking description window -----------------------------------------

void TestDescriptionWindows::rankingEntry_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("english");
    // domains holds the three domains in rank order, first to third, for the entry.
    QTest::addColumn<QList<int>>("domains");
    QTest::addColumn<QString>("englishCode");
    struct Row { int entry; QList<int> domains; const char *code; };
    // Each English code spells the initials of its three domains in rank order; entry 4, for
    // example, is Purpose, Aptitude, Learning, giving "PAL".
    const Row rows[] = {
        {0, {Purpose, Learning, Aptitude}, "PLA"},
        {4, {Purpose, Aptitude, Learning}, "PAL"},
        {68, {Teamwork, EthicalMeaning, Purpose}, "TEP"},
        {72, {Teamwork, Aptitude, Purpose}, "TAP"},
        {119, {Relationship, EthicalMeaning, Teamwork}, "RET"},
    };
    for (const Row &r : rows) {
        QTest::addRow("%d EN", r.entry) << r.entry << true << r.domains << QString::fromLatin1(r.code);
        QTest::addRow("%d BM", r.entry) << r.entry << false << r.domains << QString::fromLatin1(r.code);
    }
}

void TestDescriptionWindows::rankingEntry()
{
    QFETCH(int, entry);
    QFETCH(bool, english);
    QFETCH(QList<int>, domains);
    QFETCH(QString, englishCode);
    const Lang lang = langOf(english);
    setFlags(english, !english);
    // RankingIndex selects which entry the window shows when it is loaded.
    session().RankingIndex = entry;

    const RankingCaptions c = openRankingWindow();

    QCOMPARE(f.dialogs->shown, QStringList{QStringLiteral("Form6")});
    // The code is checked against rankingCode for the language and, in English, also against the
    // literal letters, so both rankingCode and the window are pinned.
    QCOMPARE(c.code, rankingCode(entry, lang));
    if (english)
        QCOMPARE(c.code, englishCode);
    for (int i = 0; i < 3; ++i) {
        // Headings and paragraphs take the rank as 1 to 3, so i + 1; only the paragraph depends on
        // the entry as well.
        QCOMPARE(c.headings[i], text::rankingHeading(domains[i], lang, i + 1));
        QCOMPARE(c.paragraphs[i], text::rankingParagraph(domains[i], lang, entry, i + 1));
    }
    // The caption and the button stay English in Malay too.
    QCOMPARE(c.windowTitle, QStringLiteral(" TAVRIN - 3Ranking Profile Classifications "));
    QCOMPARE(c.close, QStringLiteral("Close"));
    // Showing the window leaves RankingIndex unchanged.
    QCOMPARE(session().RankingIndex, entry);
}

void TestDescriptionWindows::rankingBothFlagsShowMalay()
{
    // With both flags set, the window shows the Malay code, headings and paragraph, so Malay takes
    // precedence over English.
    setFlags(true, true);
    session().RankingIndex = 4;
    const RankingCaptions c = openRankingWindow();
    QCOMPARE(c.code, rankingCode(4, Lang::Malay));
    QCOMPARE(c.headings,
             (QStringList{text::rankingHeading(Purpose, Lang::Malay, 1), text::rankingHeading(Aptitude, Lang::Malay, 2),
                          text::rankingHeading(Learning, Lang::Malay, 3)}));
    QCOMPARE(c.paragraphs[1], text::rankingParagraph(Aptitude, Lang::Malay, 4, 2));
}

void TestDescriptionWindows::rankingDesignCaptions_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("malay");
    QTest::addColumn<int>("entry");
    // With neither flag set, or an index outside 0 to 119, the window keeps every design caption
    // ("Label3", " Label2" with its leading space, "Label1") and raises no message box.
    QTest::newRow("neither flag") << false << false << 0;
    QTest::newRow("neither flag, 119") << false << false << 119;
    QTest::newRow("EN 120") << true << false << 120;
    QTest::newRow("EN -1") << true << false << -1;
    QTest::newRow("BM 120") << false << true << 120;
    QTest::newRow("BM -1") << false << true << -1;
}

void TestDescriptionWindows::rankingDesignCaptions()
{
    QFETCH(bool, english);
    QFETCH(bool, malay);
    QFETCH(int, entry);
    setFlags(english, malay);
    session().RankingIndex = entry;
    const RankingCaptions c = openRankingWindow();
    QCOMPARE(c.code, QStringLiteral("Label3"));
    QCOMPARE(c.headings, QStringList(3, QStringLiteral(" Label2")));
    QCOMPARE(c.paragraphs, QStringList(3, QStringLiteral("Label1")));
    QCOMPARE(c.windowTitle, QStringLiteral(" TAVRIN - 3Ranking Profile Classifications "));
    QVERIFY(f.dialogs->messages.isEmpty());
}

void TestDescriptionWindows::rankingClosingDiscardsTheWindow_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Close button") << false;
    QTest::newRow("close box") << true;
}

void TestDescriptionWindows::rankingClosingDiscardsTheWindow()
{
    QFETCH(bool, closeBox);
    session().RankingIndex = 0;
    // closeBox is copied into the script; d.close() stands for the window's close box, the click
    // for the Close button.
    f.dialogs->scripts.append([closeBox](QDialog &d) {
        if (closeBox)
            d.close();
        else
            child<QPushButton>(&d, QStringLiteral("Command1"))->click();
    });
    dialogs().exec(RankingDescriptionWindow::form());
    // Both ways of closing unload the form and leave RankingIndex as it was.
    QVERIFY(!RankingDescriptionWindow::isLoaded());
    QCOMPARE(session().RankingIndex, 0);

    // Opened again for another code it shows only that one, in the
    // language now in force.
    setFlags(false, true);
    session().RankingIndex = 119;
    const RankingCaptions c = openRankingWindow();
    QCOMPARE(c.code, rankingCode(119, Lang::Malay));
    QCOMPARE(c.headings[0], text::rankingHeading(Relationship, Lang::Malay, 1));
    QCOMPARE(c.paragraphs[2], text::rankingParagraph(Teamwork, Lang::Malay, 119, 3));
}

void TestDescriptionWindows::rankingLayout()
{
    RankingDescriptionWindow &w = RankingDescriptionWindow::form();
    // The window keeps its design size of 606 by 448 and has no size grip.
    QCOMPARE(w.size(), QSize(606, 448));
    QVERIFY(!w.isSizeGripEnabled());
    // Each of the three frames has its own background colour, from the first frame to the third.
    QCOMPARE(backColor(w.Frame1[0]), 0x00FF00u);
    QCOMPARE(backColor(w.Frame1[1]), 0x80FF80u);
    QCOMPARE(backColor(w.Frame1[2]), 0xC0FFC0u);
    for (int i = 0; i < 3; ++i) {
        // The heading covers the frame's top strip; the paragraph lies on
        // the frame's colour.
        QCOMPARE(w.Label2[i]->geometry(), QRect(0, 0, w.Frame1[i]->width(), 17));
        QCOMPARE(backColor(w.Label2[i]), 0x404040u);
        QCOMPARE(foreColor(w.Label2[i]), 0xFFFFFFu);
        QCOMPARE(backColor(w.Label1[i]), backColor(w.Frame1[i]));
        QVERIFY(w.Label1[i]->wordWrap());
    }
    // The code label sits wholly below the third frame.
    QVERIFY(w.Frame1[2]->geometry().bottom() < w.Label3->geometry().top());
    QCOMPARE(foreColor(w.Label3), 0x000080u);
    // The only control that takes the focus, neither default nor cancel.
    QCOMPARE(w.Command1->focusPolicy(), Qt::StrongFocus);
    // Command1 is neither auto-default nor default, so the dialog has no default button that Enter
    // would press through it.
    QVERIFY(!w.Command1->autoDefault() && !w.Command1->isDefault());
}

// Every text these windows can show stays inside its label.
void TestDescriptionWindows::longTextsFitTheirLabels()
{
    // Each language in turn: every ranking entry is loaded fresh, checked and unloaded, because
    // the form fills its captions from RankingIndex when it is loaded.
    for (const bool english : {true, false}) {
        setFlags(english, !english);
        const Lang lang = langOf(english);
        for (int k = 0; k < kRankingCodeCount; ++k) {
            session().RankingIndex = k;
            RankingDescriptionWindow &w = RankingDescriptionWindow::form();
            for (int i = 0; i < 3; ++i) {
                QVERIFY2(fits(w.Label1[i]), qPrintable(QStringLiteral("entry %1 frame %2").arg(k).arg(i)));
                const QLabel *h = w.Label2[i];
                // Headings must fit on one line, so their whole text advance is compared with the
                // label width.
                QVERIFY(h->fontMetrics().horizontalAdvance(h->text()) <= h->width());
            }
            RankingDescriptionWindow::unloadForm();
        }
        // The domain pop-up is loaded once per language and its labels are set directly, since
        // showDomain would show and then unload the form.
        DomainDescriptionPopup &popup = DomainDescriptionPopup::form();
        for (int d = 0; d < 6; ++d) {
            popup.Label1->setText(text::domainPopupTitle(d, lang));
            popup.Label2->setText(text::domainPopupText(d, lang));
            QVERIFY(popup.Label1->fontMetrics().horizontalAdvance(popup.Label1->text()) <= popup.Label1->width());
            QVERIFY2(fits(popup.Label2), qPrintable(QStringLiteral("domain %1").arg(d)));
        }
        QuadrantDescriptionPopup &quadrant = QuadrantDescriptionPopup::form();
        // Only the quadrant descriptions are checked for fit here, not their titles.
        for (int e = 0; e < 4; ++e) {
            quadrant.Label2->setText(text::environmentDescription(e, lang));
            QVERIFY2(fits(quadrant.Label2), qPrintable(QStringLiteral("environment %1").arg(e)));
        }
    }
}

// The texts of the two pop-ups and the 3Ranking window's paragraphs wrap
// inside their labels at their design size, in both languages.
void TestDescriptionWindows::wrappedTextsKeepTheirDesignSize_data()
{
    // Each row names a window by its dialog object name, a label by object name (array elements as
    // Label1_0 to Label1_2), and the point size its design uses.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("english");
    const struct {
        const char *window, *name;
        qreal points;
    } captions[] = {
        {"Form4", "Label2", 9.75},   {"Form5", "Label2", 9.75},   {"Form6", "Label1_0", 8.25},
        {"Form6", "Label1_1", 8.25}, {"Form6", "Label1_2", 8.25},
    };
    for (const auto &c : captions)
        for (const bool english : {true, false})
            QTest::addRow("%s %s %s", c.window, c.name, english ? "EN" : "BM")
                << QString::fromLatin1(c.window) << QString::fromLatin1(c.name) << c.points << english;
}

void TestDescriptionWindows::wrappedTextsKeepTheirDesignSize()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(qreal, points);
    QFETCH(bool, english);
    setFlags(english, !english);
    // fault starts as "not shown", so the test fails if the script never runs; the script replaces
    // it with "no label" or the pixel check's result, where an empty string passes.
    QString fault = QStringLiteral("not shown");
    f.dialogs->scripts.append([&](QDialog &d) {
        const QLabel *label = child<QLabel>(&d, name);
        // The whole dialog is rendered and the label's top-left corner is mapped into dialog
        // coordinates, so the pixel check can find the label in the image.
        fault = label ? pixels::wrappedCaptionFault(d.grab().toImage(), label->mapTo(&d, QPoint()), *label, points)
                      : QStringLiteral("no label");
    });
    // Each window is opened the way the application opens it, so the script sees it filled for
    // display.
    if (window == QLatin1String("Form4"))
        DomainDescriptionPopup::showDomain(Purpose);
    else if (window == QLatin1String("Form5"))
        QuadrantDescriptionPopup::showEnvironment(0);
    else
        dialogs().exec(RankingDescriptionWindow::form());
    // Exactly the named window, and no other, must have been shown.
    QCOMPARE(f.dialogs->shown, QStringList{window});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// --- Item-score sheet ------------------------------------------------------

void TestDescriptionWindows::itemSheetCopiesLevels_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("EN") << true;
    QTest::newRow("BM") << false;
}

void TestDescriptionWindows::itemSheetCopiesLevels()
{
    QFETCH(bool, english);
    const Lang lang = langOf(english);
    const Lang other = langOf(!english);
    setFlags(english, !english);
    // Pairs 0..3 answered to the four levels, pair 4 left unanswered; the
    // main window words them in the current language.
    for (int level = 0; level < 4; ++level) {
        // Going by these calls and the checks below, pair p is answered through items p+1 and p+37
        // with the same value, so answering level+1 gives pair level its level word; items 31 and
        // 67 answer pair 30 with 4.
        f.answer(level + 1, level + 1);
        f.answer(level + 37, level + 1);
    }
    f.answer(31, 4); // a pair in the last block: Very High
    f.answer(67, 4);
    // Calculate_ItemScore writes the level words into the main window's Label52 captions, which
    // the sheet copies.
    f.w().Calculate_ItemScore();
    // Words that are no level word of this language.
    f.label(QStringLiteral("Label52"), 5)->setText(QString::fromUtf8(text::kLevelWords[0].in(other)));
    f.label(QStringLiteral("Label52"), 6)->setText(QString::fromUtf8(text::kLevelWords[0].in(lang)).toLower());

    // The sheet is loaded only after the captions are in place, since it copies them when it is
    // loaded.
    ItemScoreSheet &sheet = ItemScoreSheet::form();

    // The four colours go with level words 0 to 3 in order.
    const quint32 colours[4] = {0x0000FF, 0x0000C0, 0x00FF00, 0x008000};
    for (int level = 0; level < 4; ++level) {
        QCOMPARE(sheet.cell(level)->text(), QString::fromUtf8(text::kLevelWords[level].in(lang)));
        QCOMPARE(foreColor(sheet.cell(level)), colours[level]);
    }
    QCOMPARE(sheet.cell(30)->text(), QString::fromUtf8(text::kLevelWords[3].in(lang)));
    QCOMPARE(foreColor(sheet.cell(30)), 0x008000u);
    // Pair 4 was never answered, so its cell shows "-".
    QCOMPARE(sheet.cell(4)->text(), QStringLiteral("-"));
    QCOMPARE(sheet.cell(5)->text(), QString::fromUtf8(text::kLevelWords[0].in(other)));
    QCOMPARE(sheet.cell(6)->text(), QString::fromUtf8(text::kLevelWords[0].in(lang)).toLower());
    // Cells whose text is not exactly a level word of the current language, including the
    // unanswered pair 35, all take the same colour as level word 2.
    for (int i : {4, 5, 6, 35})
        QCOMPARE(foreColor(sheet.cell(i)), 0x00FF00u);
    // Every cell's text equals the Label52 caption at the same index, whatever its colour.
    for (int i = 0; i < 36; ++i)
        QCOMPARE(sheet.cell(i)->text(), f.caption(QStringLiteral("Label52"), i));
}

void TestDescriptionWindows::itemSheetCaptions_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("hint");
    QTest::newRow("EN") << true << QStringLiteral("ITEM SCORES WITHIN SUBSCALES")
                        << QStringLiteral("Please click the respective the subscale header for descriptions");
    QTest::newRow("BM") << false << QStringLiteral("SKOR ITEM DALAM SUB SKALA")
                        << QStringLiteral("Sila klik tajuk sub skala masing-masing untuk penerangan");
}

void TestDescriptionWindows::itemSheetCaptions()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, hint);
    const Lang lang = langOf(english);
    setFlags(english, !english);
    ItemScoreSheet &sheet = ItemScoreSheet::form();
    // The window caption stays fixed while the title and hint follow the language.
    QCOMPARE(sheet.windowTitle(), QStringLiteral("Item Score within SubScales "));
    QCOMPARE(caption(&sheet, QStringLiteral("Label50")), title);
    QCOMPARE(caption(&sheet, QStringLiteral("Label61"), 1), hint);
    // The six domain heading labels in domain order; their object names do not follow that order.
    static const char *kHeadings[6] = {"Label79", "Label80", "Label48", "Label81", "Label82", "Label49"};
    for (int d = 0; d < 6; ++d)
        QCOMPARE(caption(&sheet, QString::fromLatin1(kHeadings[d])), domainHeading(d, lang));
    // Subscale names sit in Label51 at the element given by displayPlaceOfPair, so a name's
    // element index need not equal its pair index.
    for (int pair = 0; pair < 36; ++pair)
        QCOMPARE(caption(&sheet, QStringLiteral("Label51"), displayPlaceOfPair(pair)), subscaleName(pair, lang));
}

void TestDescriptionWindows::itemSheetCellsStandBesideTheirNames()
{
    ItemScoreSheet &sheet = ItemScoreSheet::form();
    static const char *kHeadings[6] = {"Label79", "Label80", "Label48", "Label81", "Label82", "Label49"};
    for (int pair = 0; pair < 36; ++pair) {
        const QLabel *name = child<QLabel>(&sheet, QStringLiteral("Label51"), displayPlaceOfPair(pair));
        const QLabel *cell = sheet.cell(pair);
        // pair / 6 picks the domain's heading and pair % 6 the row within it; pair 13, for
        // example, falls under heading 2, Label48, in row 1.
        const QLabel *heading = child<QLabel>(&sheet, QString::fromLatin1(kHeadings[pair / 6]));
        // cell(pair) is the Label52 element with index pair.
        QCOMPARE(cell->objectName(), elementName(QStringLiteral("Label52"), pair));
        QCOMPARE(cell->y(), name->y());
        QVERIFY(name->geometry().right() < cell->x());
        // Inside the block of its domain, row by row.
        QVERIFY(cell->x() > heading->x() && cell->geometry().right() <= heading->geometry().right());
        // Row r lies 360 + 360 * r units below its heading, converted by tw; row 1 gives tw(720).
        QCOMPARE(cell->y(), heading->y() + tw(360 + 360 * (pair % 6)));
    }
}

QTEST_MAIN(TestDescriptionWindows)
#include "test_descriptionwindows.moc"
