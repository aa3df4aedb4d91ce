// The personality report window, its saved image, its print page and the
// report page's buttons.
#include "app/recordfile.h"
#include "itemscore/personalityprofile.h"
#include "fakedesktop.h"
#include "mainwindowfixture.h"
#include "pixels.h"
#include "reportwindows.h"
#include "reports/personalityprintlayout.h"
#include "reports/personalityreportwindow.h"
#include "text/personalitytexts.h"
#include "text/reporttexts.h"
#include "ui/kitebox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

using namespace tav;
using namespace tav::ui;

namespace {

// UTF-8 decoding for the text tables, whose captions hold characters beyond ASCII.
QString qs(const char *s) { return QString::fromUtf8(s); }

// A label is tried before a button of the same name; a missing control gives a "<missing name>"
// string, so a comparison fails with a readable value instead of dereferencing null.
QString captionOf(QWidget *w, const QString &name)
{
    if (auto *l = child<QLabel>(w, name))
        return l->text();
    if (auto *b = child<QPushButton>(w, name))
        return b->text();
    return QStringLiteral("<missing %1>").arg(name);
}

using Lines = QList<QLineF>;

} // namespace

class TestPersonalityReport : public QObject {
    Q_OBJECT

    MainWindowFixture f;
    // Root under which the report folder is made; cleanup empties it after each test.
    ScratchRecordsRoot m_root;
    // Made anew in init and dropped in cleanup, so the files opened and the choices made in one
    // test do not carry into the next.
    std::unique_ptr<FakeDesktop> m_desktop;

    void setLanguage(bool english) { f.pickLanguage(english ? Lang::English : Lang::Malay); }
    void setTotals(const QStringList &totals)
    {
        // totals.value(k) gives an empty caption when the list has fewer than four entries.
        for (int k = 0; k < 4; ++k)
            f.label("Label69", k)->setText(totals.value(k));
    }
    // The report as it loads from the main window's total captions, whatever
    // they hold (the view button first writes them from the answers).
    PersonalityReportWindow &view(const QStringList &totals)
    {
        // The totals are written before form(), so a report built here reads them.
        setTotals(totals);
        PersonalityReportWindow &w = PersonalityReportWindow::form();
        w.show();
        return w;
    }
    // The report folder, relative to the scratch root, where the report window's Save writes.
    QString folder() const { return m_root.filePath(QStringLiteral("TAVRIN_StudentReport4/PC")); }
    // Hidden files are listed too, so every file written there shows up in the comparison.
    QStringList savedFiles() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }
    static QList<QLineF> kiteLines(QWidget *w) { return child<KiteBox>(w, "rPctDraw")->lines(); }
    // The print page's kite: four line controls on the kite box.
    static QList<LineControl *> printKiteLines(QWidget *w)
    {
        QList<LineControl *> lines;
        // Only the lines found are kept, so a missing one shortens the list; callers check that it
        // holds four.
        for (const char *name : {"Line2", "Line7", "Line10", "Line11"})
            if (auto *line = child<LineControl>(child<KiteBox>(w, "rPctDraw"), name))
                lines << line;
        return lines;
    }
    // The report window, or its print page, loaded with these totals.
    QWidget &open(bool print, const QStringList &totals)
    {
        // The window is shown, while the print page is only built; both read the totals just set.
        if (!print)
            return view(totals);
        setTotals(totals);
        return PersonalityPrintLayout::form();
    }
    static void addLayoutsAndLanguages()
    {
        // Four rows: report and print page, each in English and in Malay.
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("english");
        QTest::newRow("report, English") << false << true;
        QTest::newRow("report, Malay") << false << false;
        QTest::newRow("print page, English") << true << true;
        QTest::newRow("print page, Malay") << true << false;
    }

private slots:
    void initTestCase()
    {
        // The records root must exist before any save.
        QVERIFY(m_root.isValid());
    }
    void init()
    {
        // A fixed clock makes the date and time lines and the saved file names known in advance.
        f.clock.at = QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7));
        f.start(QStringLiteral("Aminah"));
        m_desktop = std::make_unique<FakeDesktop>();
        UserDetails &u = session().user;
        // The age begins with a blank, which the age line keeps after its "Age : " prefix, giving
        // two blanks.
        u.UserClass = QStringLiteral("5 Sains 2");
        u.UserAge = QStringLiteral(" 45");
        u.UserGender = QStringLiteral("Female");
        f.completeQuestionnaire(3);
    }
    void cleanup()
    {
        // Both forms are unloaded and their deletes flushed, so the next test's form() builds
        // afresh and does not find a window still waiting for deletion.
        PersonalityReportWindow::unloadForm();
        PersonalityPrintLayout::unloadForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_desktop.reset();
        f.stop();
        // The root is removed and made again, empty, for the next test.
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.path());
    }

    void bands_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QStringList>("scores");
        // The band of each domain, 0 for high to 3 for very low.
        QTest::addColumn<QList<int>>("bands");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("composite");
        // Scores on both sides of each band edge: 84 high, 83 and 68 moderate, 67 low; then 55
        // low, 54 and 0 very low and 96 high.
        const QStringList edges{"84", "83", "68", "67"};
        const QStringList lower{"55", "54", "0", "96"};
        QTest::newRow("English upper edges") << true << edges << edges << QList<int>{0, 1, 1, 2} << "HMML"
                                             << int(Composite::Default);
        QTest::newRow("Malay upper edges") << false << edges << edges << QList<int>{0, 1, 1, 2} << "TSSR"
                                           << int(Composite::Default);
        QTest::newRow("English lower edges") << true << lower << lower << QList<int>{2, 3, 3, 0} << "LVVH"
                                             << int(Composite::Diversity);
        QTest::newRow("Malay lower edges") << false << lower << lower << QList<int>{2, 3, 3, 0} << "RAAT"
                                           << int(Composite::Diversity);
        // Malay marks very low with A, so 40 followed by three moderate scores reads ASSS.
        QTest::newRow("Malay very low is A") << false << QStringList{"40", "75", "75", "75"}
                                             << QStringList{"40", "75", "75", "75"} << QList<int>{3, 1, 1, 1}
                                             << "ASSS" << int(Composite::ModerateVeryLow);
        QTest::newRow("Malay all moderate") << false << QStringList{"75", "75", "75", "75"}
                                            << QStringList{"75", "75", "75", "75"} << QList<int>{1, 1, 1, 1}
                                            << "SSSS" << int(Composite::AllModerate);
        QTest::newRow("Malay all high: own relationship text")
            << false << QStringList{"96", "90", "85", "84"} << QStringList{"96", "90", "85", "84"}
            << QList<int>{0, 0, 0, 0} << "TTTT" << int(Composite::AllHigh);
        // "72.9" reads as 72, "0.5" as 0, text and empty as 0: one moderate then three very low
        // gives ModerateVeryLow.
        QTest::newRow("fractions round down, text and empty read as 0")
            << true << QStringList{"72.9", "0.5", "abc", ""} << QStringList{"72", "0", "0", "0"}
            << QList<int>{1, 3, 3, 3} << "MVVV" << int(Composite::ModerateVeryLow);
        // Totals outside the range keep their own figures in the score captions but take the end
        // bands.
        QTest::newRow("outside the range") << true << QStringList{"120", "-3", "96", "24"}
                                           << QStringList{"120", "-3", "96", "24"} << QList<int>{0, 3, 0, 3}
                                           << "HVHV" << int(Composite::HighVeryLow);
    }
    void bands()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, scores);
        QFETCH(QList<int>, bands);
        QFETCH(QString, pattern);
        QFETCH(int, composite);
        setLanguage(english);
        PersonalityReportWindow &w = view(totals);
        const Lang lang = english ? Lang::English : Lang::Malay;
        // Per domain, the band box and the band word caption; then one colour for each band,
        // indexed by band.
        const char *boxes[4] = {"rPo", "rWd", "rEP", "rRa"};
        const char *words[4] = {"Label14", "Label15", "Label16", "Label18"};
        const quint32 colours[4] = {0xFF00, 0xFFFF, 0x8080FF, 0xFF};
        for (int k = 0; k < 4; ++k) {
            const QString word = qs(text::kPersonalityBandWords[bands[k]].in(lang));
            // Each score caption shows the score as read, not the total's raw caption.
            QCOMPARE(captionOf(&w, elementName("Label2", k)), scores[k]);
            QCOMPARE(captionOf(&w, boxes[k]), word);
            QCOMPARE(foreColor(child<QLabel>(&w, boxes[k])), colours[bands[k]]);
            QCOMPARE(captionOf(&w, words[k]), word);
            QCOMPARE(captionOf(&w, elementName("Label7", k)), qs(text::kPersonalityHeadings[k].in(lang)));
            QCOMPARE(captionOf(&w, elementName("Label3", k)), qs(text::kPersonalityBandTexts[k][bands[k]].in(lang)));
            // DescriptorInput keeps the integer score, 0 where the caption did not parse.
            QCOMPARE(w.DescriptorInput[k], scores[k].toInt());
        }
        QCOMPARE(w.DescriptorPattern, pattern);
        QCOMPARE(captionOf(&w, "Label19"), pattern);
        // The pattern is written to Label19, but that label stays hidden.
        QVERIFY(!child<QLabel>(&w, "Label19")->isVisible());
        // kCompositeTexts is indexed by the Composite value.
        QCOMPARE(captionOf(&w, "Label9"), qs(text::kCompositeTexts[composite].in(lang)));
    }

    // Every band text, composite and note shows whole in its fixed box, on
    // the window and on the print page: the four patterns of one band give
    // all 16 band texts, the others the remaining composites.
    void textsFitTheirBoxes_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("totals");
        // One total inside each band: 90 high, 75 moderate, 60 low, 40 very low.
        const QMap<QChar, QString> score{{'H', "90"}, {'M', "75"}, {'L', "60"}, {'V', "40"}};
        // The four uniform patterns put every domain in every band, giving all 16 band texts; the
        // other seven reach the remaining composite kinds, with HMLV standing for Default.
        for (const char *pattern : {"HHHH", "MMMM", "LLLL", "VVVV", "HHHM", "HHHL", "HHHV", "MMML", "MMMV",
                                    "MHML", "HMLV"}) {
            QStringList totals;
            for (QChar band : QString::fromLatin1(pattern))
                totals << score.value(band);
            QTest::addRow("en %s", pattern) << true << totals;
            QTest::addRow("bm %s", pattern) << false << totals;
        }
    }
    void textsFitTheirBoxes()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, totals);
        setLanguage(english);
        PersonalityReportWindow &w = view(totals);
        PersonalityPrintLayout &p = PersonalityPrintLayout::form();
        // The report window and its print page are checked with the same totals.
        for (QWidget *page : {static_cast<QWidget *>(&w), static_cast<QWidget *>(&p)}) {
            for (const char *name : {"Label3_0", "Label3_1", "Label3_2", "Label3_3", "Label9", "Label5", "Label12",
                                     "lblmes"}) {
                const QLabel *label = child<QLabel>(page, name);
                QVERIFY2(label && !label->text().isEmpty(), name);
                const QRect box = label->contentsRect();
                // With word wrap, the width is bounded and lines break; a label without wrap is
                // measured on one line.
                const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
                // The 100000-pixel height leaves the height unbounded, so need.height() is the
                // full height of the wrapped text.
                const QRect need = label->fontMetrics().boundingRect(QRect(0, 0, box.width(), 100000), flags,
                                                                     label->text());
                // The last line's baseline lies inside the box: at most the
                // tail of a descender may touch its lower edge.
                QVERIFY2(need.height() - label->fontMetrics().descent() <= box.height() && need.width() <= box.width(),
                         qPrintable(QStringLiteral("%1 on %2: %3 x %4 in %5 x %6")
                                        .arg(name, page->objectName())
                                        .arg(need.width())
                                        .arg(need.height())
                                        .arg(box.width())
                                        .arg(box.height())));
            }
        }
    }

    void malayRelationshipHighHasItsOwnText()
    {
        setLanguage(false);
        // All four domains are high, so each shows its high text.
        PersonalityReportWindow &w = view({"96", "96", "96", "96"});
        // Relationship, the fourth domain, must not reuse the first domain's high text.
        QVERIFY(captionOf(&w, "Label3_3") != captionOf(&w, "Label3_0"));
        QVERIFY(captionOf(&w, "Label3_3").contains(QStringLiteral("hubungan")));
    }

    void captions_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("expected");
        // Title, headings, buttons, close mark and version line, matched by position against
        // expected.
        const QStringList controls{"lblTitle", "Label17", "Label8", "Label24", "Label23", "Label11",
                                   "Label6",   "cmdSave", "cmdExit", "Label13", "Label34"};
        QTest::newRow("English") << true << controls
                                 << QStringList{"TAVRIN® PERSONALITY REPORT ",
                                                " Sub Scales Score",
                                                " Personality Profile Domain Chart",
                                                "Counsellor's Comments ",
                                                " TAVRIN®  Personality Clarification Descriptors ",
                                                "Composite Profile Pattern Descriptor",
                                                " NOTE",
                                                "Save",
                                                "Close",
                                                "Close X",
                                                "Generated by : TAVRIN® 3.28m "};
        QTest::newRow("Malay") << false << controls
                               << QStringList{"TAVRIN® PERSONALITY REPORT ",
                                              " Skor Sub-Skala",
                                              " Carta Alam Sekitar Personiliti",
                                              "Ulasan Kaunselor",
                                              "HURAIAN TAVRIN® PERSONALITY CLARIFICATION",
                                              "Huraian Pola Profil Keseluruhan",
                                              " PERHATIAN",
                                              "Simpan",
                                              "Keluar",
                                              "Close X",
                                              "Dihasilkan oleh : TAVRIN® 3.28m "};
    }
    void captions()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, expected);
        setLanguage(english);
        PersonalityReportWindow &w = view({"72", "60", "84", "50"});
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(captionOf(&w, controls[i]), expected[i]);
        QCOMPARE(w.objectName(), QStringLiteral("PR_report"));
        // The report window has the fixed size of 973 × 697 pixels, the size the saved image takes
        // too.
        QCOMPARE(w.size(), QSize(973, 697));
        const Lang lang = english ? Lang::English : Lang::Malay;
        // The three notes are looked up by control name in the shared report texts and must show
        // in the language picked.
        for (const char *note : {"Label5", "Label12", "lblmes"}) {
            const auto t = std::find_if(text::personalityReportTexts().begin(), text::personalityReportTexts().end(),
                                         [note](const text::ControlText &c) { return qstrcmp(c.control, note) == 0; });
            QCOMPARE(captionOf(&w, note), qs(t->text.in(lang)));
        }
    }

    void userLines_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QStringList>("lines"); // Label4, Label35, Label10, Label36, Label21, Label22
        QTest::addColumn<QString>("genderAfter");
        QTest::newRow("English") << true << "Female"
                                 << QStringList{"User Name : Aminah", "Class/Dept. : 5 Sains 2", "Age :  45",
                                                "Gender : Female", "Date:  Monday - December 14, 2026",
                                                "Time :09:05:07"}
                                 << "Female";
        // In Malay, "Male" shows as "Lelaki", and the report writes that word back into the
        // session's gender.
        QTest::newRow("Malay rewrites the gender") << false << "Male"
                                                   << QStringList{"Nama Pengguna : Aminah",
                                                                  "Kelas/Jabatan : 5 Sains 2", "Umur :  45",
                                                                  "Jatina : Lelaki",
                                                                  "Tarikh:  Monday - December 14, 2026",
                                                                  "Masa:09:05:07"}
                                                   << "Lelaki";
        // In English, a gender word already in Malay is left as it is.
        QTest::newRow("English shows a Malay word") << true << "Perempuan"
                                                    << QStringList{"User Name : Aminah", "Class/Dept. : 5 Sains 2",
                                                                   "Age :  45", "Gender : Perempuan",
                                                                   "Date:  Monday - December 14, 2026",
                                                                   "Time :09:05:07"}
                                                    << "Perempuan";
        // Matching is exact: lower-case "male" is neither rewritten nor changed in the session.
        QTest::newRow("other words stay") << false << "male"
                                          << QStringList{"Nama Pengguna : Aminah", "Kelas/Jabatan : 5 Sains 2",
                                                         "Umur :  45", "Jatina : male",
                                                         "Tarikh:  Monday - December 14, 2026", "Masa:09:05:07"}
                                          << "male";
    }
    void userLines()
    {
        QFETCH(bool, english);
        QFETCH(QString, gender);
        QFETCH(QStringList, lines);
        QFETCH(QString, genderAfter);
        setLanguage(english);
        session().user.UserGender = gender;
        PersonalityReportWindow &w = view({"72", "60", "84", "50"});
        const QStringList controls{"Label4", "Label35", "Label10", "Label36", "Label21", "Label22"};
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(captionOf(&w, controls[i]), lines[i]);
        QCOMPARE(session().user.UserGender, genderAfter);
    }

    void emptyDetailsShowThePrefixesAlone()
    {
        // Blank details: each line shows its prefix followed by nothing.
        session().user = UserDetails{};
        PersonalityReportWindow &w = view({"72", "60", "84", "50"});
        QCOMPARE(captionOf(&w, "Label4"), QStringLiteral("User Name : "));
        QCOMPARE(captionOf(&w, "Label36"), QStringLiteral("Gender : "));
    }

    // The saved picture shows a long name whole on the user line, set
    // smaller as far as 6.5 points; a longer one ends in "…" on that one
    // line. The line's text is the whole caption all the same.
    void longNamesKeepToTheirLine_data() { addLongNameRows(); }
    void longNamesKeepToTheirLine()
    {
        QFETCH(bool, print);
        QFETCH(int, lang);
        QFETCH(QString, name);
        QFETCH(bool, whole);
        setLanguage(Lang(lang) == Lang::English);
        session().user.UserName = name;
        QWidget &w = open(print, {"72", "60", "84", "50"});
        const QString fault = nameLineFault(w, Lang(lang), name, whole);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void namesComeFromTheMainWindow_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Malay") << false;
    }
    void namesComeFromTheMainWindow()
    {
        QFETCH(bool, english);
        setLanguage(english);
        PersonalityReportWindow &w = view({"72", "60", "84", "50"});
        // The report's quadrant name k is the main window's quadrant quadrantOf[k]: 0, 2, 3, then
        // 1.
        const int quadrantOf[4] = {0, 2, 3, 1};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(captionOf(&w, QStringLiteral("STR%1").arg(k + 1)), f.caption("Label47", k));
            QCOMPARE(captionOf(&w, elementName("Label1", k)), f.caption("Label63", quadrantOf[k]));
            QCOMPARE(captionOf(&w, elementName("Label71", k)), f.caption("Label71", k));
        }
        // Only corners 0, 2, 4 and 5 are copied.
        for (int c : {0, 2, 4, 5})
            QCOMPARE(captionOf(&w, elementName("Label70", c)), f.caption("Label70", c));
        // The Malay domain name keeps the trailing blanks of its main window caption.
        QCOMPARE(captionOf(&w, "STR1"),
                 english ? QStringLiteral("PERSONAL ORIENTATION") : QStringLiteral("ORIENTASI PERSONAL        "));
    }

    void kite_data()
    {
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<Lines>("lines");
        // The kite's centre; a point whose total is empty stays here.
        const QPointF c(2610, 2080);
        // Each point lies total × 17.5 units from the centre, the first total upward, the second
        // left, the third right, the fourth down: 72 puts the top at 2080 - 1260 = 820, 60 the
        // left at 2610 - 1050 = 1560, 84 the right at 2610 + 1470 = 4080 and 50 the bottom at 2080
        // + 875 = 2955.
        QTest::newRow("72 60 84 50") << QStringList{"72", "60", "84", "50"}
                                     << Lines{{{1560, 2080}, {2610, 820}},
                                              {{1560, 2080}, {2610, 2955}},
                                              {{2610, 2955}, {4080, 2080}},
                                              {{4080, 2080}, {2610, 820}}};
        QTest::newRow("all empty: four points at the centre") << QStringList{"", "", "", ""}
                                                              << Lines{{c, c}, {c, c}, {c, c}, {c, c}};
        // 96 lies 1680 from the centre, 24 only 420.
        QTest::newRow("24 and 96") << QStringList{"96", "24", "24", "96"}
                                   << Lines{{{2190, 2080}, {2610, 400}},
                                            {{2190, 2080}, {2610, 3760}},
                                            {{2610, 3760}, {3030, 2080}},
                                            {{3030, 2080}, {2610, 400}}};
    }
    void kite()
    {
        QFETCH(QStringList, totals);
        QFETCH(Lines, lines);
        PersonalityReportWindow &w = view(totals);
        // The lines run left to top, left to bottom, bottom to right and right to top.
        QCOMPARE(kiteLines(&w), lines);
        for (quint32 colour : child<KiteBox>(&w, "rPctDraw")->lineColors())
            QCOMPARE(colour, 0xC0u); // dark red
    }

    void viewShowsOneReportAndOnlyRaisesIt()
    {
        f.answerAll(3);
        f.w().cmdView_Click();
        PersonalityReportWindow &w = PersonalityReportWindow::form();
        QVERIFY(w.isVisible());
        // The report opens modeless, so the main window stays usable.
        QVERIFY(!w.isModal());
        const QString first = captionOf(&w, "Label2_0");
        QCOMPARE(first, f.caption("Label69", 0));
        // While it is open with the totals of the answers, a language
        // switch does not reach it: it is only raised.
        setLanguage(false);
        f.w().cmdView_Click();
        QCOMPARE(&PersonalityReportWindow::form(), &w);
        QCOMPARE(captionOf(&w, "Label2_0"), first);
        QCOMPARE(captionOf(&w, "cmdSave"), QStringLiteral("Save"));
        // Closed, the next view loads it afresh.
        child<QPushButton>(&w, "cmdExit")->click();
        // Closing unloads the form instead of hiding it.
        QVERIFY(!PersonalityReportWindow::isLoaded());
        f.w().cmdView_Click();
        QCOMPARE(captionOf(&PersonalityReportWindow::form(), "cmdSave"), QStringLiteral("Simpan"));
    }

    void closeLabelClosesTheWindow()
    {
        PersonalityReportWindow &w = view({"72", "60", "84", "50"});
        QLabel *cross = child<QLabel>(&w, "Label13");
        QCOMPARE(cross->cursor().shape(), Qt::PointingHandCursor);
        // It closes when the button comes up, as a click does.
        QTest::mousePress(cross, Qt::LeftButton);
        QVERIFY(PersonalityReportWindow::isLoaded());
        QTest::mouseRelease(cross, Qt::LeftButton);
        QVERIFY(!PersonalityReportWindow::isLoaded());
    }

    // The two notes show whole down to the descenders of their last line:
    // nothing of them touches the edge of their box.
    void notesShowWhole_data() { addLayoutsAndLanguages(); }
    void notesShowWhole()
    {
        QFETCH(bool, print);
        QFETCH(bool, english);
        setLanguage(english);
        QWidget &w = open(print, {"72", "60", "84", "50"});
        for (const char *name : {"Label5", "Label12"}) {
            const QLabel *label = child<QLabel>(&w, name);
            const QRect box = label->contentsRect();
            // Measured with wrap and the label's own alignment, in a box of its width and
            // unbounded height.
            const QRect need = label->fontMetrics().boundingRect(QRect(0, 0, box.width(), 100000),
                                                                 Qt::TextWordWrap | label->alignment(), label->text());
            // Unlike textsFitTheirBoxes, there is no allowance for descenders: the full height
            // must fit.
            QVERIFY2(need.height() <= box.height() && need.width() <= box.width(),
                     qPrintable(QStringLiteral("%1 needs %2 x %3 in %4 x %5")
                                    .arg(name)
                                    .arg(need.width())
                                    .arg(need.height())
                                    .arg(box.width())
                                    .arg(box.height())));
        }
    }

    // The names round the kite lie wholly inside the kite box, and each of
    // their words fits its label.
    void kiteNamesStayInTheBox_data() { addLayoutsAndLanguages(); }
    void kiteNamesStayInTheBox()
    {
        QFETCH(bool, print);
        QFETCH(bool, english);
        setLanguage(english);
        QWidget &w = open(print, {"72", "60", "84", "50"});
        const QWidget *box = child<KiteBox>(&w, "rPctDraw");
        for (const char *name : {"Label70_0", "Label70_2", "Label70_4", "Label70_5", "Label71_0", "Label71_1",
                                 "Label71_2", "Label71_3"}) {
            const QLabel *label = child<QLabel>(&w, name);
            // geometry() is in the parent's coordinates, so it is compared with the kite box's own
            // rectangle.
            QVERIFY2(box->rect().contains(label->geometry()), name);
            // Wrapped within the label's contents rectangle, the text must need no more height
            // than that rectangle has.
            const QRect need = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap,
                                                                 label->text());
            QVERIFY2(need.height() <= label->contentsRect().height(), name);
            // A word wider than its label cannot be wrapped whole, so each word's advance alone
            // must fit the width.
            for (const QString &word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                QVERIFY2(label->fontMetrics().horizontalAdvance(word) <= label->contentsRect().width(),
                         qPrintable(QStringLiteral("%1: %2").arg(name, word)));
        }
    }

    // Each descriptor cell: its heading bar and its text on their own pale
    // colours, as both layouts show them.
    void descriptorCellColours_data()
    {
        QTest::addColumn<bool>("print");
        QTest::newRow("report") << false;
        QTest::newRow("print page") << true;
    }
    void descriptorCellColours()
    {
        QFETCH(bool, print);
        QWidget &w = open(print, {"72", "60", "84", "50"});
        const QImage image = w.grab().toImage();
        // Heading colours, then text colours, in domain order.
        const quint32 headings[4] = {0x80FF80, 0xFFFF00, 0x00C000, 0xC0C000};
        const quint32 texts[4] = {0xC0FFC0, 0xFFFFC0, 0x80FF80, 0xFFFF80};
        for (int k = 0; k < 4; ++k) {
            const QWidget *heading = child<QLabel>(&w, elementName("Label7", k));
            const QWidget *text = child<QLabel>(&w, elementName("Label3", k));
            // Beside the heading's words, and in the text's top right margin.
            const QPoint inHeading = heading->mapTo(&w, QPoint(1, heading->height() / 2));
            const QPoint inText = text->mapTo(&w, QPoint(text->width() - 2, 1));
            QCOMPARE(image.pixelColor(inHeading), colorOf(headings[k]));
            QCOMPARE(image.pixelColor(inText), colorOf(texts[k]));
        }
    }

    // The score block's filled shape covers the block, under its rows.
    void scoreBlockShapeLiesUnderTheRows_data() { descriptorCellColours_data(); }
    void scoreBlockShapeLiesUnderTheRows()
    {
        QFETCH(bool, print);
        QWidget &w = open(print, {"72", "60", "84", "50"});
        const QWidget *block = child<QWidget>(&w, "Frame1_1");
        const QWidget *shape = child<QWidget>(&w, "Shape3");
        QVERIFY(shape);
        // The shape is a child of the block and fills it exactly.
        QCOMPARE(shape->parentWidget(), block);
        QCOMPARE(shape->geometry(), block->rect());
        for (const char *row : {"STR1", "Label1_0", "rPo", "Label2_0", "STR4", "rRa"}) {
            const QWidget *control = child<QWidget>(&w, row);
            // childAt gives the topmost child under a point, so finding each row control at its
            // own centre means the shape lies beneath it.
            QCOMPARE(block->childAt(control->geometry().center()), control);
        }
    }

    // The comment box is ruled for handwriting: a light-grey line every
    // 240 twips (16 pixels) down from its top, each from 120 twips (8
    // pixels) inside its left edge to 8 pixels short of its width; the
    // window's buttons stand over the lines they cross.
    void commentBoxRuling_data()
    {
        QTest::addColumn<bool>("print");
        // At 15 twips to the pixel, 5295 × 1695 twips give 353 × 113 pixels and 5415 × 1575 give
        // 361 × 105.
        QTest::addColumn<QSize>("box"); // the design's 5295 x 1695 and 5415 x 1575 twips
        QTest::newRow("report") << false << QSize(353, 113);
        QTest::newRow("print page") << true << QSize(361, 105);
    }
    void commentBoxRuling()
    {
        QFETCH(bool, print);
        QFETCH(QSize, box);
        QWidget &w = open(print, {"72", "60", "84", "50"});
        const QWidget *frame = child<QWidget>(&w, "Frame5");
        QCOMPARE(frame->size(), box);
        const QImage image = w.grab().toImage();
        const QPoint origin = frame->mapTo(&w, QPoint(0, 0));
        // Reads pixels relative to the comment frame's top left, in the window's image.
        auto at = [&](int x, int y) { return image.pixel(origin + QPoint(x, y)); };
        const QRgb grey = qRgb(0xC0, 0xC0, 0xC0), white = qRgb(0xFF, 0xFF, 0xFF);
        QList<int> ruled;
        for (int y = 0; y < box.height(); ++y) {
            // Row 0 is the frame's top and is never ruled; rows 16, 32 and so on are.
            const bool line = y > 0 && y % 16 == 0;
            if (line)
                ruled << y;
            // Column 7 stays white on every row; columns 8 and 100 are grey on ruled rows only.
            QVERIFY2(at(7, y) == white && at(8, y) == (line ? grey : white) && at(100, y) == (line ? grey : white),
                     qPrintable(QStringLiteral("row %1").arg(y)));
        }
        // (113 - 1) / 16 = 7 lines in the report's box, at rows 16 to 112; (105 - 1) / 16 = 6 on
        // the print page.
        QCOMPARE(ruled.size(), (box.height() - 1) / 16);
        // The right ends, where no button stands over them.
        for (const int y : ruled) {
            // Rows 64 to 96 lie under the Save button, 33 pixels high, while it shows.
            if (child<QWidget>(&w, "cmdSave")->isVisible() && y >= 64 && y < 64 + 33)
                continue;
            // A line ends at width - 8; the next column is white.
            QVERIFY2(at(box.width() - 8, y) == grey && at(box.width() - 7, y) == white,
                     qPrintable(QStringLiteral("row %1").arg(y)));
        }
    }

    void saveNamesTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("file");
        // The stamp is day, month and two-digit year, then the hour without a leading zero and the
        // minute in two digits, seconds dropped: 9:05:07 gives 905, 14:30 gives 1430 and 0:05
        // gives 005.
        QTest::newRow("nine-digit stamp") << "Aminah" << QTime(9, 5, 7) << "Aminah_PC141226905.bmp";
        QTest::newRow("ten-digit stamp") << "Aminah" << QTime(14, 30) << "Aminah_PC1412261430.bmp";
        QTest::newRow("hour zero") << "Aminah" << QTime(0, 5) << "Aminah_PC141226005.bmp";
        // With no user, the file name starts with the underscore.
        QTest::newRow("no user") << "" << QTime(9, 5, 7) << "_PC141226905.bmp";
        // Each '/', ':' and '?' becomes '_' while the dots stay, so "../x/y:z?" gives ".._x_y_z_"
        // and the file lands inside the report folder.
        QTest::newRow("unsafe characters stay in the folder") << "../x/y:z?" << QTime(9, 5, 7)
                                                              << ".._x_y_z__PC141226905.bmp";
    }
    void saveNamesTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QTime, time);
        QFETCH(QString, file);
        // Only the time changes; the date keeps the stamp's first six digits.
        f.clock.at.setTime(time);
        session().user.UserName = name;
        PersonalityReportWindow &w = view({"72", "60", "84", "50"});
        child<QPushButton>(&w, "cmdSave")->click();

        const QString path = QDir(folder()).filePath(file);
        // The message is the English saved text followed by the path in native separators.
        QCOMPARE(f.dialogs->lastMessage(), qs(text::kReportSaved.english) + QDir::toNativeSeparators(path));
        QCOMPARE(savedFiles(), QStringList{file});
        // The session keeps the saved path for the open button.
        QCOMPARE(session().PersonalityReportPath, path);
        // A successful save closes the report.
        QVERIFY(!PersonalityReportWindow::isLoaded());
        QCOMPARE(f.dialogs->messages.size(), 1);
        QCOMPARE(f.dialogs->lastMessage(), qs(text::kReportSaved.english) + QDir::toNativeSeparators(path));
        QCOMPARE(f.dialogs->messages.last().icon, MsgIcon::Information);
    }

    void savedImageIsTheReport()
    {
        PersonalityReportWindow &w = view({"72", "60", "84", "50"});
        child<QPushButton>(&w, "cmdSave")->click();
        const QString path = session().PersonalityReportPath;

        QImageReader reader(path);
        // The reader takes the format from the file's content.
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(973, 697));
        // A Windows 3.x bitmap: a 40-byte info header, 24 bits per pixel.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // 54 bytes: the 14-byte file header followed by the 40-byte info header.
        const QByteArray head = file.read(54);
        QCOMPARE(head.left(2), QByteArray("BM"));
        // Info header size at offset 14, width at 18, height at 22 and bits per pixel at 28, all
        // little-endian.
        QCOMPARE(qFromLittleEndian<quint32>(head.constData() + 14), 40u);
        QCOMPARE(qFromLittleEndian<qint32>(head.constData() + 18), 973);
        QCOMPARE(qFromLittleEndian<qint32>(head.constData() + 22), 697);
        QCOMPARE(qFromLittleEndian<quint16>(head.constData() + 28), quint16(24));

        QCOMPARE(image.pixelColor(4, 4), colorOf(0x402000));   // title band
        QCOMPARE(image.pixelColor(202, 98), QColor(Qt::black)); // first band box
        QCOMPARE(image.pixelColor(972, 690), QColor(Qt::white)); // window edge beside the report area
        // Where the Save button stood, the empty comment box shows.
        const QRect save = twRect(120 + 2280, 8520 + 960, 1455, 495);
        // Two points, the button's centre and a point near its top left corner, each moved 4
        // pixels down.
        for (const QPoint p : {save.center() + QPoint(0, 4), save.topLeft() + QPoint(8, 4)}) {
            const QColor c = image.pixelColor(p);
            QVERIFY2(c == QColor(Qt::white) || c == colorOf(0xC0C0C0), qPrintable(c.name()));
        }
        // Neither button is in the image: nothing darker than the ruled lines.
        const QRect close = twRect(120 + 3960, 8520 + 960, 1215, 495);
        for (const QRect &button : {save, close})
            QVERIFY(pixels::darkestIn(image, button) >= 180);
        // The image runs whole down to its footer: disclaimer and version line.
        QVERIFY(pixels::inkIn(image, QRect(8, 684, 300, 13)) > 20);
        QVERIFY(pixels::inkIn(image, QRect(760, 684, 212, 13)) > 20);
    }

    // The stamp holds minutes only: a second save in the same minute writes over the first file,
    // and one a minute later adds 906 beside 905.
    void sameMinuteReplacesAnotherMinuteAdds()
    {
        // Each save closes the report, so it is viewed again before the next save.
        view({"72", "60", "84", "50"});
        child<QPushButton>(&PersonalityReportWindow::form(), "cmdSave")->click();
        view({"72", "60", "84", "50"});
        child<QPushButton>(&PersonalityReportWindow::form(), "cmdSave")->click();
        QCOMPARE(savedFiles(), QStringList{"Aminah_PC141226905.bmp"});
        f.clock.at = f.clock.at.addSecs(60);
        view({"72", "60", "84", "50"});
        child<QPushButton>(&PersonalityReportWindow::form(), "cmdSave")->click();
        QCOMPARE(savedFiles(), (QStringList{"Aminah_PC141226905.bmp", "Aminah_PC141226906.bmp"}));
        QVERIFY(session().PersonalityReportPath.endsWith(QStringLiteral("Aminah_PC141226906.bmp")));
    }

    void failedSave_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Malay") << false;
    }
    void failedSave()
    {
        QFETCH(bool, english);
        setLanguage(english);
        // A file standing where the report folder should be: no folder, no image.
        QFile blocker(m_root.filePath(QStringLiteral("TAVRIN_StudentReport4")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // An earlier path, which a failed save must leave in place.
        session().PersonalityReportPath = QStringLiteral("/earlier/report.bmp");

        PersonalityReportWindow &w = view({"72", "60", "84", "50"});
        child<QPushButton>(&w, "cmdSave")->click();

        // After a failure, the window stays open with both buttons.
        QVERIFY(PersonalityReportWindow::isLoaded());
        QVERIFY(w.isVisible());
        QVERIFY(child<QPushButton>(&w, "cmdSave")->isVisible());
        QVERIFY(child<QPushButton>(&w, "cmdExit")->isVisible());
        QCOMPARE(session().PersonalityReportPath, QStringLiteral("/earlier/report.bmp"));
        QCOMPARE(f.dialogs->messages.size(), 1);
        const QString message = f.dialogs->lastMessage();
        const Lang lang = english ? Lang::English : Lang::Malay;
        // The message starts with the failure text in the language picked and names the file that
        // was to be written.
        QVERIFY2(message.startsWith(qs(text::kReportSaveFailed.in(lang))), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(QDir(folder()).filePath("Aminah_PC141226905.bmp"))),
                 qPrintable(message));
        // The blocking file keeps the folder from being made.
        QVERIFY(!QFileInfo(folder()).exists());
    }

    void openButton_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        // A saved path is handed to the desktop to open, and no message shows.
        QTest::newRow("saved") << true << "/reports/Aminah_PC141226905.bmp" << "";
        QTest::newRow("nothing saved, English") << true << "" << qs(text::kNoPersonalityReport.english);
        QTest::newRow("nothing saved, Malay") << false << "" << qs(text::kNoPersonalityReport.malay);
    }
    void openButton()
    {
        QFETCH(bool, english);
        QFETCH(QString, path);
        QFETCH(QString, message);
        setLanguage(english);
        session().PersonalityReportPath = path;
        f.click("cmdREP");
        // With an empty path, nothing is opened.
        QCOMPARE(m_desktop->openedFiles, path.isEmpty() ? QStringList() : QStringList{path});
        QCOMPARE(f.dialogs->lastMessage(), message);
        if (!message.isEmpty())
            QCOMPARE(f.dialogs->messages.last().icon, MsgIcon::Critical); // the critical stop
    }

    void resetKeepsBothReportPaths()
    {
        session().PersonalityReportPath = QStringLiteral("/reports/a_PC.bmp");
        session().WorkValuesReportPath = QStringLiteral("/reports/a_WV.bmp");
        // The script answers the reset question with Yes.
        f.dialogs->scripts.append([](QDialog &d) { child<QPushButton>(&d, "btnExYes")->click(); });
        f.w().cmdRST_Click();
        // The reset question is the only dialog shown.
        QCOMPARE(f.dialogs->shown, QStringList{"frmQuestion_Reset"});
        QCOMPARE(session().user.UserName, QString());
        // Reset clears the name but keeps the gender.
        QCOMPARE(session().user.UserGender, QStringLiteral("Female"));
        // The totals are cleared too.
        QCOMPARE(f.caption("Label69", 0), QString());
        QCOMPARE(session().PersonalityReportPath, QStringLiteral("/reports/a_PC.bmp"));
        QCOMPARE(session().WorkValuesReportPath, QStringLiteral("/reports/a_WV.bmp"));
        f.click("cmdREP");
        QCOMPARE(m_desktop->openedFiles, QStringList{"/reports/a_PC.bmp"});
    }

    void resetAnsweredNoChangesNothing()
    {
        // Answered No, the name stays.
        f.dialogs->scripts.append([](QDialog &d) { child<QPushButton>(&d, "btnExNo")->click(); });
        f.w().cmdRST_Click();
        QCOMPARE(session().user.UserName, QStringLiteral("Aminah"));
    }

    void closeSessionForgetsTheReport()
    {
        session().PersonalityReportPath = QStringLiteral("/reports/a_PC.bmp");
        f.dialogs->scripts.append([](QDialog &d) { child<QPushButton>(&d, "btnExYes")->click(); });
        // Closing the session forgets the report path, which a reset keeps.
        f.w().XpBs5_Click();
        QCOMPARE(session().PersonalityReportPath, QString());
        f.click("cmdREP");
        QCOMPARE(f.dialogs->lastMessage(), qs(text::kNoPersonalityReport.english));
    }

    // ---- Print page ----

    void printKiteLines()
    {
        setTotals({"72", "60", "84", "50"});
        PersonalityPrintLayout &p = PersonalityPrintLayout::form();
        QCOMPARE(p.objectName(), QStringLiteral("PR_Print"));
        const QList<LineControl *> controls = printKiteLines(&p);
        QCOMPARE(controls.size(), 4);
        Lines lines;
        for (const LineControl *line : controls) {
            lines << line->line();
            QCOMPARE(line->borderColor(), 0xFFu); // red
            QCOMPARE(line->borderWidth(), 2);
            QVERIFY(line->isVisibleTo(&p));
        }
        // The same shape as the report's kite for these totals, shifted 30 units to the right.
        QCOMPARE(lines, (Lines{{{1590, 2080}, {2640, 820}},
                               {{1590, 2080}, {2640, 2955}},
                               {{2640, 2955}, {4110, 2080}},
                               {{4110, 2080}, {2640, 820}}}));
        // Nothing is drawn on the box itself.
        QVERIFY(kiteLines(&p).isEmpty());
    }

    void printOwnNames_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Malay") << false;
    }
    void printOwnNames()
    {
        QFETCH(bool, english);
        setLanguage(english);
        // The third domain is high, so the print page's own Malay ethical text applies.
        setTotals({"96", "72", "96", "60"});
        PersonalityPrintLayout &p = PersonalityPrintLayout::form();
        const Lang lang = english ? Lang::English : Lang::Malay;
        QCOMPARE(captionOf(&p, "Label1_1"),
                 english ? QStringLiteral("REALSTIC COLLEGIAL   ") : QStringLiteral("REALISTIK SERAKAN   "));
        // The print page takes its domain, corner, environment and quadrant names from its own
        // tables.
        QCOMPARE(captionOf(&p, "STR3"), qs(text::kPrintDomainNames[2].in(lang)));
        QCOMPARE(captionOf(&p, "Label70_4"), qs(text::kPrintCornerNames[2].in(lang)));
        QCOMPARE(captionOf(&p, "Label71_3"), qs(text::kPrintEnvironmentNames[3].in(lang)));
        // Its own Malay text for a high Ethical principles advocate; the others are shared.
        QCOMPARE(captionOf(&p, "Label3_2"),
                 english ? qs(text::kPersonalityBandTexts[2][0].english) : qs(text::kPrintEthicalHighMalay));
        QCOMPARE(captionOf(&p, "Label3_0"), qs(text::kPersonalityBandTexts[0][0].in(lang)));
        QCOMPARE(captionOf(&p, "lblTitle"), QStringLiteral("TAVRIN® PERSONALITY REPORT "));
        // Save stays hidden on the print page until a file has been saved.
        QVERIFY(!child<QPushButton>(&p, "cmdSave")->isVisibleTo(&p));
    }

    void printLanguageBlocksRunOnTheirOwnFlags()
    {
        setTotals({"72", "60", "84", "50"});
        // Both language flags are set, and the Malay captions are what the page shows.
        session().IsEnglish = true;
        session().IsMalay = true;
        session().user.UserGender = QStringLiteral("Male");
        {
            PersonalityPrintLayout &p = PersonalityPrintLayout::form();
            QCOMPARE(captionOf(&p, "cmdExit"), QStringLiteral("Keluar"));
            // 72 is moderate, so its Malay band word shows.
            QCOMPARE(captionOf(&p, "rPo"), QStringLiteral("SEDERHANA"));
            QCOMPARE(captionOf(&p, "Label36"), QStringLiteral("Jatina : Lelaki"));
            // Unloaded, so the next form() builds again under the new flags.
            PersonalityPrintLayout::unloadForm();
        }
        // With neither flag set, the language-bound captions stay empty, while the date, time,
        // scores and kite are still written.
        session().IsEnglish = false;
        session().IsMalay = false;
        PersonalityPrintLayout &p = PersonalityPrintLayout::form();
        QCOMPARE(captionOf(&p, "Label21"), QStringLiteral("Date:  Monday - December 14, 2026"));
        QCOMPARE(captionOf(&p, "Label22"), QStringLiteral("Time :09:05:07"));
        QCOMPARE(captionOf(&p, "Label2_2"), QStringLiteral("84"));
        QCOMPARE(printKiteLines(&p).size(), 4);
        QCOMPARE(captionOf(&p, "rPo"), QString());
        QCOMPARE(captionOf(&p, "Label4"), QString());
    }

    // The print page's Save asks for a file; a chosen one gets the page's
    // image and is opened, and the buttons then show; a cancelled choice
    // changes nothing.
    void printSaveAsksForAFile_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void printSaveAsksForAFile()
    {
        QFETCH(bool, chosen);
        setTotals({"72", "60", "84", "50"});
        PersonalityPrintLayout &p = PersonalityPrintLayout::form();
        const QString path = m_root.filePath(QStringLiteral("chosen page.bmp"));
        // An empty choice stands for a cancelled dialog.
        m_desktop->chosenFile = chosen ? path : QString();
        p.cmdSave_Click();

        QCOMPARE(m_desktop->choices.size(), 1);
        // One file dialog, offering bitmaps only and adding bmp when no suffix is typed.
        QCOMPARE(m_desktop->choices[0].nameFilters, QStringList{"Pictures (*.bmp)"});
        QCOMPARE(m_desktop->choices[0].defaultSuffix, QStringLiteral("bmp"));
        QCOMPARE(QFileInfo::exists(path), chosen);
        QCOMPARE(m_desktop->openedFiles, chosen ? QStringList{path} : QStringList());
        // Neither outcome shows a message.
        QVERIFY(f.dialogs->messages.isEmpty());
        QVERIFY(PersonalityPrintLayout::isLoaded());
        QWidget *buttons[2] = {child<QWidget>(&p, "cmdSave"), child<QWidget>(&p, "cmdExit")};
        for (QWidget *button : buttons)
            QCOMPARE(button->isVisibleTo(&p), chosen);
        if (!chosen)
            return;
        // Saved again with its buttons showing: they are hidden while the
        // image is taken.
        const QString again = m_root.filePath(QStringLiteral("again.bmp"));
        m_desktop->chosenFile = again;
        p.cmdSave_Click();
        const QImage image(again);
        // The page's image is 1049 × 768.
        QCOMPARE(image.size(), QSize(1049, 768));
        for (QWidget *button : buttons) {
            QVERIFY(button->isVisibleTo(&p));
            // Each button's area in the saved image is no darker than 180, so the buttons were
            // hidden while it was taken and shown again after.
            QVERIFY(pixels::darkestIn(image, QRect(button->mapTo(&p, QPoint()), button->size())) >= 180);
        }
    }

    // A saved page that no program opens is named, as the report page's
    // open button names its picture; a failure after the page has closed is
    // told over the main window.
    void printSaveTellsWhenThePageDoesNotOpen_data()
    {
        QTest::addColumn<bool>("late");
        QTest::addColumn<bool>("closedFirst");
        QTest::addColumn<bool>("english");
        for (const bool english : {true, false}) {
            const char *language = english ? "English" : "Malay";
            QTest::addRow("nothing starts, %s", language) << false << false << english;
            QTest::addRow("fails later, %s", language) << true << false << english;
            QTest::addRow("fails after the page closed, %s", language) << true << true << english;
        }
    }
    void printSaveTellsWhenThePageDoesNotOpen()
    {
        QFETCH(bool, late);
        QFETCH(bool, closedFirst);
        QFETCH(bool, english);
        setLanguage(english);
        setTotals({"72", "60", "84", "50"});
        QWidget *over = &PersonalityPrintLayout::form();
        const QString path = m_root.filePath(QStringLiteral("page.bmp"));
        m_desktop->chosenFile = path;
        // With fileOpens false, the desktop fails to start the file at once; with true, it starts
        // and reports later through a callback kept in running.
        m_desktop->fileOpens = late;
        PersonalityPrintLayout::form().cmdSave_Click();
        QCOMPARE(m_desktop->openedFiles, QStringList{path});
        if (late) {
            QVERIFY(f.dialogs->messages.isEmpty());
            if (closedFirst) {
                // The page is unloaded before the late failure arrives, so the message must go
                // over the main window.
                PersonalityPrintLayout::unloadForm();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                over = &f.w();
            }
            // Delivers the pending late failure.
            m_desktop->running.takeFirst()(OpenFailure::ProgramFailed);
        }
        QCOMPARE(f.dialogs->messages.size(), 1);
        // The expected text depends on the language, the kind of failure and the path.
        QCOMPARE(f.dialogs->lastMessage(),
                 notOpenedMessage(english ? Lang::English : Lang::Malay,
                                  late ? OpenFailure::ProgramFailed : OpenFailure::NotStarted, path));
        QCOMPARE(f.dialogs->messages.last().icon, MsgIcon::Exclamation);
        // The message's parent is the page while it is open, or the main window once the page is
        // gone.
        QCOMPARE(f.dialogs->messages.last().parent.data(), over);
    }

    void printSaveKeepsThePageOpen()
    {
        setTotals({"72", "60", "84", "50"});
        PersonalityPrintLayout &p = PersonalityPrintLayout::form();
        const QString path = m_root.filePath(QStringLiteral("page.bmp"));
        QString reason;
        // Saving straight through SaveFormImageToFile reports success, with a reason when it
        // fails, and leaves the page loaded.
        QVERIFY2(p.SaveFormImageToFile(&p, path, &reason), qPrintable(reason));
        QVERIFY(PersonalityPrintLayout::isLoaded());
        // QImageReader::size reads the size from the file's header without decoding the image.
        QCOMPARE(QImageReader(path).size(), QSize(1049, 768));
    }

    // The four domain descriptions of ordinary totals wrap inside their
    // cells at their design size, on the window and on its print page, in
    // both languages.
    void wrappedTextsKeepTheirDesignSize_data()
    {
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("name");
        for (const bool print : {false, true})
            for (const bool english : {true, false})
                for (int k = 0; k < 4; ++k)
                    QTest::addRow("%s, %s, Label3_%d", print ? "print page" : "report", english ? "English" : "Malay",
                                  k)
                        << print << english << elementName("Label3", k);
    }
    void wrappedTextsKeepTheirDesignSize()
    {
        QFETCH(bool, print);
        QFETCH(bool, english);
        QFETCH(QString, name);
        setLanguage(english);
        QWidget &w = open(print, {"72", "60", "84", "50"});
        const auto *label = child<QLabel>(&w, name);
        QVERIFY(label);
        // The label's position in the window locates its text in the grab; 8.25 is the design size
        // the wrapped text must keep.
        const QString fault =
            pixels::wrappedCaptionFault(w.grab().toImage(), label->mapTo(&w, QPoint()), *label, 8.25);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The four user lines stand in their design boxes, in bold 9.75-point
    // Arial: name over class at the left, age over gender at the right.
    // Each box's ink is that of its own line's caption drawn so.
    void userLinesStandAtTheirDesignPlaces_data()
    {
        // Two sets of four boxes in twips, each set listed as name, class, age, gender.
        addUserLineRows({QRect(120, 400, 6480, 255), QRect(120, 640, 6480, 255), QRect(6720, 400, 2000, 255),
                         QRect(6720, 640, 2000, 255)},
                        {QRect(600, 1200, 6600, 255), QRect(600, 1440, 6600, 255), QRect(7320, 1200, 2000, 255),
                         QRect(7320, 1440, 2000, 255)});
    }
    void userLinesStandAtTheirDesignPlaces()
    {
        QFETCH(bool, print);
        QFETCH(int, lang);
        QFETCH(QList<QRect>, boxes);
        f.pickLanguage(Lang(lang));
        QWidget &w = open(print, {"72", "60", "84", "50"});
        const QString fault = userLinesFault(w.grab().toImage(), w, boxes);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestPersonalityReport)
#include "test_personalityreport.moc"
