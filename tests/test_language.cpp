// The language switch, and closing a session or the program.
#include "mainwindowfixture.h"
#include "pixels.h"

#include "app/userdetailswindow.h"
#include "mainwindow/consistencywindow.h"
#include "ui/chart.h"
#include "ui/pictures.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLineEdit>

using namespace tav;
using namespace tav::ui;

// Each test slot runs between f.start() in init and f.stop() in cleanup, and reaches the main
// window through f.w() and the session through session().
class TestLanguage : public QObject {
    Q_OBJECT
    MainWindowFixture f;

    // The combo text is set first and the click handler is then called by hand, so the switch runs
    // even when the chosen language is already current, as sameLanguageAgainRunsTheSwitch needs.
    // On a non-editable QComboBox, setCurrentText only selects an item whose text matches.
    void choose(const QString &language)
    {
        auto *combo = child<QComboBox>(&f.w(), "Combo1");
        combo->setCurrentText(language);
        f.w().Combo1_Click();
    }
    // Scripted answers for the fixture's dialog scripts: each presses one of the question dialog's
    // buttons by its object name.
    static void answerYes(QDialog &d) { child<QPushButton>(&d, "btnExYes")->click(); }
    static void answerNo(QDialog &d) { child<QPushButton>(&d, "btnExNo")->click(); }

private slots:
    // Qt Test calls init before every test function and cleanup after it, once for each data row,
    // so no state carries from one row to the next.
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    // The window is shown first so the combo is polished and measured with the style and font it
    // has on screen.
    void everyLanguageEntryShowsWhole()
    {
        auto *combo = child<QComboBox>(&f.w(), "Combo1");
        f.w().show();
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            // The option is filled the way the combo's own painting fills it. initFrom copies
            // state, palette and font, and editable and currentText are set by hand, so
            // subControlRect gives the real edit field for that entry.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.currentText = combo->currentText();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            // The entry's text is the failure message, so a report names the language that is cut
            // off.
            QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->currentText()) <= field.width(),
                     qPrintable(combo->currentText()));
        }
    }

    // Each name_data function builds rows that QFETCH reads back in the function of the same name,
    // which Qt Test then runs once per row.
    void freshWindowCaptions_data();
    void freshWindowCaptions();
    void resultsAreReworded();
    void switchWordsBandAndCommentByItsOwnRules_data();
    void switchWordsBandAndCommentByItsOwnRules();
    void answersAndOrderSurvive();
    void sameLanguageAgainRunsTheSwitch();
    void startPictureFollowsASwitchBeforeItIsShown();
    void startPictureFollowsEverySwitch_data();
    void startPictureFollowsEverySwitch();
    void consistencyWindowCaptions();
    void profilePageInstructions_data();
    void profilePageInstructions();
    void detailsWindowListsTakeThePrompt();
    void closeSession_data();
    void closeSession();
    void closeSessionAnsweredNoChangesNothing();
    void exitAsksFirst_data();
    void exitAsksFirst();
};

// Each expected entry is "control=caption". Spaces inside a caption count, and the two rows need
// not list the same controls.
void TestLanguage::freshWindowCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected"); // control=caption
    QTest::newRow("English") << "English"
                             << QStringList{"Label39=Date:   Monday - December 14, 2026",
                                            "Label65=Time :",
                                            "Label1=User Name : Aminah",
                                            "XpBs1_7=Score",
                                            "XpBs1_2=Q2",
                                            "Label5_1=WORK VALUES STATEMENTS",
                                            "Label6_3=MAKE SURE YOU ANSWER WITH SINCERITY",
                                            "Label14=Minimal adherence with work setting values requirements",
                                            "Label54=No low score values indicator.",
                                            "Label61_0=PLA",
                                            "Label61_69=TEP",
                                            "Label61_120=RET",
                                            "Label61_1=Please click the respective subscale header for descriptions",
                                            "Label38_0=Sense of Community Scale ",
                                            "Label70_0=VISIONARY  LEADERSHIP",
                                            "XpBs5=Start a new session",
                                            "Label51_31=Status",
                                            "Label9_0=PURPOSE "};
    QTest::newRow("Malay") << "Bahasa Melayu"
                           << QStringList{"Label39=Tarikh:  Monday - December 14, 2026",
                                          "Label65=Masa :",
                                          "Label1=Name Pengguna : Aminah",
                                          "XpBs1_7=Skor",
                                          "XpBs1_2=Q2",
                                          "Label5_1=PERNYATAAN NILAI KERJA",
                                          "Label6_3=PASTIKAN ANDA MENJAWAB DENGAN IKHLAS",
                                          "Label14=Kepatuhan yang minima dengan keperluan nilai di tempat kerja",
                                          "Label54=Tiada nilai skor petunjuk.",
                                          "Label61_0=TPA",
                                          "Label61_69=KMT",
                                          "Label61_120=HMK",
                                          "Label61_1=Sila klik tajuk sub skala bagi mendapatkan huraian",
                                          "Label38_0=Skala Kepekaan Kekitaan Komuniti",
                                          "Label47_0=ORIENTASI PERSONAL        ",
                                          "XpBs5=Mula sesi yang baru",
                                          "Label51_31=Status",
                                          "Label9_0=TUJUAN "};
}

void TestLanguage::freshWindowCaptions()
{
    // QFETCH takes each value from the current data row by its column name and type.
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    choose(language);
    for (const QString &row : expected) {
        // The first section gives the control's name. section('=', 1) keeps everything after the
        // first '=', so a caption could itself contain '='.
        const QString control = row.section('=', 0, 0);
        const QString caption = row.section('=', 1);
        QWidget *w = child<QWidget>(&f.w(), control);
        // A missing control fails with its own name rather than crashing on a null pointer.
        QVERIFY2(w, qPrintable(control));
        // The generic "text" property works for labels and buttons alike. A widget with no such
        // property gives an invalid QVariant, which becomes an empty string.
        const QString got = w->property("text").toString();
        QCOMPARE(got, caption);
    }
    // Any language other than exactly "English" is treated as Malay for the flags and the language
    // code.
    const bool malay = language != QLatin1String("English");
    QCOMPARE(session().IsMalay, malay);
    QCOMPARE(session().IsEnglish, !malay);
    QCOMPARE(session().LanguageCode, malay ? QStringLiteral("BM") : QStringLiteral("ENG"));
    // The session's StatementOrder maps each of the 72 row positions to a statement. Every row
    // must show that statement, in the chosen language, for that position.
    for (int p = 0; p < 72; ++p) {
        QCOMPARE(f.caption("STM", p), statementText(session().StatementOrder[p], malay ? Lang::Malay : Lang::English));
        // Each statement stands whole on its one-line row.
        const QLabel *row = f.label("STM", p);
        // The label's sizeHint is its one-line width, so a statement longer than its row fails
        // with its own text.
        QVERIFY2(row->sizeHint().width() <= row->width(), qPrintable(row->text()));
    }
    // Bands of totals that are all still 0.
    QCOMPARE(f.caption("Po"), malay ? QStringLiteral("SANGAT RENDAH") : QStringLiteral("VERY LOW"));
    // With no answers, the band's foreground colour must be the one expected for the lowest band.
    QCOMPARE(foreColor(f.label("Po")), 0x0000FFu);
}

// The questionnaire is answered with option 3 and then scored with ButtonEx16, before the result
// words are compared in each language.
void TestLanguage::resultsAreReworded()
{
    f.completeQuestionnaire(3);
    f.click("ButtonEx16");
    QCOMPARE(f.caption("Label52", 0), QStringLiteral("High"));
    QCOMPARE(f.caption("Po"), QStringLiteral("MODERATE"));
    QCOMPARE(f.caption("Label55"), QStringLiteral("PLA"));
    choose("Bahasa Melayu");
    // After the switch, the band words keep both their colours and the numbers of the earlier
    // scoring. Only the wording changes.
    QCOMPARE(f.caption("Label52", 0), QStringLiteral("Tinggi"));
    QCOMPARE(foreColor(f.label("Label52", 0)), 0x00FF00u);
    QCOMPARE(f.caption("Po"), QStringLiteral("SEDERHANA"));
    QCOMPARE(foreColor(f.label("Po")), 0x00FFFFu);
    QCOMPARE(f.caption("Label69", 0), QStringLiteral("72"));
    QCOMPARE(f.caption("Label9", 0), QStringLiteral("TUJUAN "));
    QCOMPARE(f.caption("Label11", 0), QStringLiteral("36"));
    QCOMPARE(f.caption("Label14"), QStringLiteral("Klarifikasi kualiti nilai kerja yang bersesuaian di tempat kerja"));
    // The chart's title is checked by its drawn pixels, and its leading and trailing spaces must
    // match exactly. The Malay title is laid out differently from the English one.
    QVERIFY(pixels::drawsTitle(*child<ChartWidget>(&f.w(), "MSChart1"),
                               QStringLiteral(" Penilaian Aminah untuk December 14, 2026   ")));
    // The code keeps the letters of the last scoring until the next one.
    QCOMPARE(f.caption("Label55"), QStringLiteral("PLA"));
    // Scoring again with Call_Scores renews the letters in Label55 but leaves RankingIndex at 0.
    QCOMPARE(session().RankingIndex, 0);
    f.w().Call_Scores();
    QCOMPARE(f.caption("Label55"), QStringLiteral("TPA"));
    QCOMPARE(session().RankingIndex, 0);

    // Switching back restores the English words and title, with no new scoring in between.
    choose("English");
    QCOMPARE(f.caption("Label52", 0), QStringLiteral("High"));
    QCOMPARE(f.caption("Label9", 0), QStringLiteral("PURPOSE "));
    QVERIFY(pixels::drawsTitle(*child<ChartWidget>(&f.w(), "MSChart1"),
                               QStringLiteral("   Aminah's Assessment on December 14, 2026   ")));
}

// Each row pairs a grand total with a low-item count. The English rows sit on either side of 144
// and 145: 145 with 30 low items gives the transition band and the cautionary comment, while 144
// with none gives the minimal band and the no-low-score comment.
void TestLanguage::switchWordsBandAndCommentByItsOwnRules_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("grandTotal");
    QTest::addColumn<int>("lowItems");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("comment");
    QTest::newRow("145 English") << "English" << 145 << 30 << "Work Values clarification in transition"
                                 << "Cautionary note about low work values indicators. Requires intense interactive "
                                    "agency to initiate the available self-regulating consequence towards an improved "
                                    "outcome. Training is highly recommended.";
    QTest::newRow("144 English") << "English" << 144 << 0
                                 << "Minimal adherence with work setting values requirements"
                                 << "No low score values indicator.";
    QTest::newRow("145 Malay") << "Bahasa Melayu" << 145 << 26 << "Klarifikasi nilai dalam keadaan peralihan"
                               << "Keperluan berwaspada terhadap petunjuk  nilai kerja yang rendah.  Keadaan ini "
                                  "memerlukan agensi interaktif yang kukuh untuk memulakan kesan peraturan swadiri "
                                  "yang wujud supaya dapat maju ke arah hasil yang merangsangkan. Latihan sangat "
                                  "diperlukan.";
    QTest::newRow("240 Malay, 50 low") << "Bahasa Melayu" << 240 << 50
                                       << "Kualiti nilai utama yang kukuh selaras dengan keperluan di tempat kerja"
                                       << "Semak semua petunjuk nilai kerja untuk meneruskan organisasi semula  kesan "
                                          "agensi peraturan swadiri agar mendapat hasil yang merangsangkan.  Latihan "
                                          "yang teratur sangat diperlukan.";
}

void TestLanguage::switchWordsBandAndCommentByItsOwnRules()
{
    QFETCH(QString, language);
    QFETCH(int, grandTotal);
    QFETCH(int, lowItems);
    QFETCH(QString, band);
    QFETCH(QString, comment);
    // The totals are written straight into the window's fields, without any answers, so the switch
    // must work out the band and comment from these fields alone.
    f.w().GrandTotal = grandTotal;
    f.w().LowItemsTotal = lowItems;
    choose(language);
    QCOMPARE(f.caption("Label14"), band);
    QCOMPARE(f.caption("Label54"), comment);
}

void TestLanguage::answersAndOrderSurvive()
{
    // The first 18 positions, 0 to 17, are answered the same way before the round trip through
    // Malay.
    f.answerPositions(0, 17, 2);
    const StatementOrder order = session().StatementOrder;
    choose("Bahasa Melayu");
    choose("English");
    // The statement order is copied before the switches and compared after, so a switch must not
    // reshuffle it.
    QCOMPARE(session().StatementOrder, order);
    QCOMPARE(f.answeredButtons(), 18);
    // answerButtonIndex turns a position and a choice into the index of its option button. Each of
    // the 18 positions must still have its Low choice checked.
    for (int p = 0; p < 18; ++p)
        QVERIFY(f.option(answerButtonIndex(p, Low))->isChecked());
}

// Before any switch the captions are the stored design texts. Choosing English while it is already
// in force still rewrites them with the switch's own spacing and wording.
void TestLanguage::sameLanguageAgainRunsTheSwitch()
{
    // Stored design texts give way to the switch's English.
    QCOMPARE(f.caption("Label65"), QStringLiteral("Time: "));
    QCOMPARE(f.caption("Label39"), QStringLiteral("Date:  Monday - December 14, 2026"));
    QCOMPARE(f.caption("Label5_1"), QStringLiteral("WORK VALUE STATEMENTS"));
    choose("English");
    QCOMPARE(f.caption("Label65"), QStringLiteral("Time :"));
    QCOMPARE(f.caption("Label39"), QStringLiteral("Date:   Monday - December 14, 2026"));
    QCOMPARE(f.caption("Label5_1"), QStringLiteral("WORK VALUES STATEMENTS"));
    QCOMPARE(f.buttonText("XpBs1_7"), QStringLiteral("Score"));
}

void TestLanguage::consistencyWindowCaptions()
{
    // Unloading and then letting posted events run means the next form() call gives a window
    // loaded afresh.
    ConsistencyWindow::unloadForm();
    QCoreApplication::processEvents();
    // As loaded, the title is in capitals, but the English switch recaptions the open window in
    // mixed case.
    QCOMPARE(ConsistencyWindow::form().windowTitle(), QStringLiteral("CONSISTENCY SCALE"));
    QCOMPARE(child<QLabel>(&ConsistencyWindow::form(), "Label51_42")->text(), QStringLiteral("Compassionate"));
    choose("English");
    QCOMPARE(ConsistencyWindow::form().windowTitle(), QStringLiteral("Consistency Scale"));
    choose("Bahasa Melayu");
    // A Malay switch recaptions the window's title and its labels, including the value label
    // Label51_42.
    QCOMPARE(ConsistencyWindow::form().windowTitle(), QStringLiteral("SKALA KONSISTENSI"));
    QCOMPARE(child<QLabel>(&ConsistencyWindow::form(), "Label6")->text(), QStringLiteral("Tinggi :"));
    QCOMPARE(child<QLabel>(&ConsistencyWindow::form(), "Label85")->text(), QStringLiteral("Konsistensi %"));
    QCOMPARE(child<QLabel>(&ConsistencyWindow::form(), "Label51_42")->text(), QStringLiteral("Ihsan"));
    // Loaded afresh in Malay, it captions itself in Malay.
    ConsistencyWindow::unloadForm();
    QCoreApplication::processEvents();
    QCOMPARE(ConsistencyWindow::form().windowTitle(), QStringLiteral("SKALA KONSISTENSI"));
    QCOMPARE(child<QLabel>(&ConsistencyWindow::form(), "Label75")->text(), QStringLiteral("TUJUAN"));
}

// An empty language means no switch at all, and the captions as loaded must already equal the
// English ones.
void TestLanguage::profilePageInstructions_data()
{
    QTest::addColumn<QString>("language"); // empty: as loaded
    QTest::addColumn<QString>("results");  // Label62
    QTest::addColumn<QString>("quadrants"); // Label72
    QTest::newRow("as loaded") << QString() << "Click on Result Column to view Descriptions"
                               << "Click Text in light Blue to view Quadrant Descriptions";
    QTest::newRow("English") << "English" << "Click on Result Column to view Descriptions"
                             << "Click Text in light Blue to view Quadrant Descriptions";
    QTest::newRow("Malay") << "Bahasa Melayu" << "Klik pada Kolum Keputusan untuk melihat Huraian Perihalan"
                           << "Klik Teks berwarna biru muda untuk melihat Huraian Kuadran";
}

void TestLanguage::profilePageInstructions()
{
    QFETCH(QString, language);
    QFETCH(QString, results);
    QFETCH(QString, quadrants);
    if (!language.isEmpty())
        choose(language);
    QCOMPARE(f.caption("Label62"), results);
    QCOMPARE(f.caption("Label72"), quadrants);
    // They stand whole on the page, and so does the longest band word
    // (no answers: every band is the lowest).
    f.w().XpBs1_Click(MainWindow::Frame2);
    QCOMPARE(f.caption("EP"), language == "Bahasa Melayu" ? QStringLiteral("SANGAT RENDAH") : QStringLiteral("VERY LOW"));
    for (const char *name : {"Label62", "Label72", "Po", "Wd", "EP", "Ra"}) {
        QLabel *l = f.label(name);
        QVERIFY(l->isVisibleTo(&f.w()));
        // A label passes if its one-line width fits, or if it wraps and the height it needs at its
        // width fits its height.
        QVERIFY2(l->sizeHint().width() <= l->width() || (l->wordWrap() && l->heightForWidth(l->width()) <= l->height()),
                 name);
    }
}

// The prompts differ by language and also between the lists: optForm's Malay prompt has four dots
// where the others have three.
void TestLanguage::detailsWindowListsTakeThePrompt()
{
    choose("Bahasa Melayu");
    UserDetailsWindow &details = UserDetailsWindow::form();
    QCOMPARE(child<QComboBox>(&details, "FOCC")->currentText(), QStringLiteral("Sila pilih dari senarai...->"));
    QCOMPARE(child<QComboBox>(&details, "MOCC")->currentText(), QStringLiteral("Sila pilih dari senarai...->"));
    QCOMPARE(child<QComboBox>(&details, "optForm")->currentText(), QStringLiteral("Sila pilih dari senarai....->"));
    choose("English");
    QCOMPARE(child<QComboBox>(&details, "optForm")->currentText(), QStringLiteral("Select from list...->"));
    // isListPrompt must recognise FOCC's English prompt as a prompt rather than as a chosen entry.
    QVERIFY(UserDetailsWindow::isListPrompt(child<QComboBox>(&details, "FOCC")->currentText()));
}

void TestLanguage::closeSession_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("greeting");
    QTest::newRow("English") << "English" << " Do you really want to Close this Session? " << "Welcome...";
    QTest::newRow("Malay") << "Bahasa Melayu" << " Anda Pasti ingin Tutup Sesi ini?  " << "Selamat datang...";
}

void TestLanguage::closeSession()
{
    QFETCH(QString, language);
    QFETCH(QString, question);
    QFETCH(QString, greeting);
    choose(language);
    // The user's details and both report paths are set so the test can check afterwards which of
    // them a closed session clears and which it keeps.
    session().user = {"900101-01-5555", "Aminah", "5 Sains", " 17", "Form 5", "Teacher", "Doctor", "Female",
                      "Melayu"};
    session().WorkValuesReportPath = "wv.bmp";
    session().PersonalityReportPath = "pc.bmp";
    f.completeQuestionnaire(4);
    f.click("ButtonEx16");
    // The session is closed from the Report page, after a full scoring with option 4.
    f.w().XpBs1_Click(MainWindow::Report);
    // The details as the details window holds them after Continue.
    UserDetailsWindow &details = UserDetailsWindow::form();
    // The details window is filled as it would stand after Continue, so closing must clear its
    // boxes too.
    child<QLineEdit>(&details, "txtNRIC")->setText(QStringLiteral("900101-01-5555"));
    child<QLineEdit>(&details, "txtName")->setText(QStringLiteral("Aminah"));
    child<QLineEdit>(&details, "txtclass")->setText(QStringLiteral("5 Sains"));
    child<QComboBox>(&details, "txtAge")->setEditText(QStringLiteral(" 17"));

    QString asked;
    // The fixture runs this script when the question dialog opens. It keeps the message text by
    // reference and then answers Yes.
    f.dialogs->scripts.append([&](QDialog &d) {
        asked = child<QLabel>(&d, "txtMess2")->text();
        answerYes(d);
    });
    f.click("XpBs5");
    // Only the reset question opens, and its text keeps its exact spaces in each language.
    QCOMPARE(f.dialogs->shown, QList<QString>{QStringLiteral("frmQuestion_Reset")});
    QCOMPARE(asked, question);
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Intro));
    // After closing, no Shape5 marker is visible on any page, the result tabs are disabled, and
    // only the first tab stays enabled.
    for (int i = 0; i < MainWindow::kPageCount; ++i)
        QVERIFY(!child<QFrame>(&f.w(), "Shape5", i)->isVisibleTo(&f.w()));
    for (int i : {4, 7, 8, 9, 10, 11})
        QVERIFY(!f.button(elementName("XpBs1", i))->isEnabled());
    QVERIFY(f.button("XpBs1_0")->isEnabled());
    QCOMPARE(f.answeredButtons(), 0);
    QCOMPARE(f.caption("Label1"), greeting);
    const UserDetails &u = session().user;
    // The identity fields are emptied, while gender and father's occupation keep their values.
    QVERIFY(u.UserNRIC.isEmpty() && u.UserName.isEmpty() && u.UserAge.isEmpty() && u.UserClass.isEmpty() &&
            u.UserSchoolForm.isEmpty());
    QCOMPARE(u.UserGender, QStringLiteral("Female"));
    QCOMPARE(u.FatherOccupation, QStringLiteral("Teacher"));
    QVERIFY(session().WorkValuesReportPath.isEmpty());
    QVERIFY(session().PersonalityReportPath.isEmpty());

    // The details window is the same object as before, reset in place, not made anew.
    QCOMPARE(&UserDetailsWindow::form(), &details);
    // The prompts after a close are not the ones a language switch writes: FOCC's has a capital L,
    // and optForm's has four dots.
    QCOMPARE(child<QComboBox>(&details, "FOCC")->currentText(), QStringLiteral("Select from List...->"));
    QCOMPARE(child<QComboBox>(&details, "optForm")->currentText(), QStringLiteral("Select from list....->"));
    for (const char *box : {"txtNRIC", "txtName", "txtclass"})
        QCOMPARE(child<QLineEdit>(&details, box)->text(), QString());
    QCOMPARE(child<QComboBox>(&details, "txtAge")->currentText(), QString());
    QVERIFY(!child<QAbstractButton>(&details, "optFemale")->isChecked());
    QVERIFY(!child<QAbstractButton>(&details, "OptMelayu")->isChecked());

    // The next start asks for the details again.
    f.w().GS_Click();
    // With the identity cleared, the next start asks for details through frmcName.
    QCOMPARE(f.dialogs->shown.last(), QStringLiteral("frmcName"));
}

void TestLanguage::closeSessionAnsweredNoChangesNothing()
{
    f.completeQuestionnaire(4);
    f.w().XpBs1_Click(MainWindow::Report);
    f.dialogs->scripts.append(answerNo);
    f.click("XpBs5");
    // A No answer is recorded as DialogAnswer 2 and leaves the page, the answers and the user as
    // they were.
    QCOMPARE(session().DialogAnswer, 2);
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Report));
    QCOMPARE(f.answeredButtons(), 72);
    QCOMPARE(session().user.UserName, QStringLiteral("Aminah"));
    // Closed with its close button: No as well.
    f.dialogs->scripts.append([](QDialog &d) { QMetaObject::invokeMethod(child(&d, "ButtonEx1"), "click"); });
    f.click("XpBs5");
    // Closing the dialog with its close button records the same answer as No.
    QCOMPARE(session().DialogAnswer, 2);
    QCOMPARE(f.answeredButtons(), 72);
}

void TestLanguage::exitAsksFirst_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    // There is no row for Malay with a No answer.
    QTest::newRow("English, yes") << "English" << true << " Do You want to Exit ?  ";
    QTest::newRow("English, no") << "English" << false << " Do You want to Exit ?  ";
    QTest::newRow("Malay, yes") << "Bahasa Melayu" << true << " Anda ingin keluar ?  ";
}

void TestLanguage::exitAsksFirst()
{
    QFETCH(QString, language);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    choose(language);
    // GS_Click leaves the window on the Q1 page, where the exit question is asked.
    f.w().GS_Click();
    QString asked;
    f.dialogs->scripts.append([&](QDialog &d) {
        asked = child<QLabel>(&d, "txtMess2")->text();
        yes ? answerYes(d) : answerNo(d);
    });
    f.click("ButtonEx15");
    QCOMPARE(f.dialogs->shown.last(), QStringLiteral("frmQuestion_exit"));
    QCOMPARE(asked, question);
    // Only a Yes answer sets the fixture's exited flag. The test run goes on in both cases, so the
    // window must still be on Q1.
    QCOMPARE(f.dialogs->exited, yes);
    QCOMPARE(f.w().visiblePage(), int(MainWindow::Q1));
}

// The start picture is drawn ahead at start-up and given to its button when
// first shown; a switch made before then must not be undone by it.
void TestLanguage::startPictureFollowsASwitchBeforeItIsShown()
{
    choose(QStringLiteral("Bahasa Melayu"));
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    auto *start = child<QAbstractButton>(&f.w(), "GS");
    QVERIFY(start->isVisible());
    // Both images are converted to ARGB32 so the comparison fails only on pixels, never on format.
    const QImage shown = start->icon().pixmap(QSize(120, 121)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, pictures::startPicture(Lang::Malay).toImage().convertToFormat(QImage::Format_ARGB32));
    // The two languages' pictures must differ, or the first comparison would prove nothing.
    QVERIFY(shown != pictures::startPicture(Lang::English).toImage().convertToFormat(QImage::Format_ARGB32));
}

// Whatever page a switch is made on, and however the first page comes back
// (its tab, closing the session, new details from the user icon), the
// start picture drawn there is the one of the language in force. Nothing
// here lets the event loop run, as in the program's first moments: a
// helper let go then with deleteLater() stays until the program ends.
void TestLanguage::startPictureFollowsEverySwitch_data()
{
    // One row per page returns by the tab. The two extra rows return to the first page by closing
    // the session from Report, or by entering new details from Q1.
    QTest::addColumn<int>("page"); // where the switch is made
    QTest::addColumn<QString>("back"); // how the first page comes back
    for (int page = 0; page < MainWindow::kPageCount; ++page)
        QTest::addRow("on page %d, back by the tab", page) << page << "tab";
    QTest::newRow("closing the session") << int(MainWindow::Report) << "close";
    QTest::newRow("new details") << int(MainWindow::Q1) << "details";
}

void TestLanguage::startPictureFollowsEverySwitch()
{
    QFETCH(int, page);
    QFETCH(QString, back);
    f.w().show();
    // Scoring with option 4 and opening Score opens every tab, so any page can be reached.
    f.completeQuestionnaire(4);
    f.w().XpBs1_Click(MainWindow::Score); // opens every tab
    auto *start = child<QAbstractButton>(&f.w(), "GS");
    // The reference images are the start button grabbed with each language's picture. Its own icon
    // is put back after each grab, so the references leave the button unchanged.
    const auto drawnWith = [start](Lang lang) {
        const QIcon kept = start->icon();
        start->setIcon(QIcon(pictures::startPicture(lang)));
        const QImage drawn = start->grab().toImage();
        start->setIcon(kept);
        return drawn;
    };
    const QImage english = drawnWith(Lang::English);
    const QImage malay = drawnWith(Lang::Malay);
    QVERIFY(english != malay);

    // Malay, English and Malay again, so each round really changes the language, in both
    // directions.
    for (const Lang lang : {Lang::Malay, Lang::English, Lang::Malay}) {
        // For the details row, GS_Click takes the page to Q1 before the switch.
        if (back == "details")
            f.w().GS_Click(); // a new person starts on the first desktop
        else
            f.w().XpBs1_Click(page);
        choose(lang == Lang::Malay ? "Bahasa Melayu" : "English");
        if (back == "tab") {
            f.w().XpBs1_Click(MainWindow::Intro);
        } else if (back == "close") {
            f.dialogs->scripts.append(answerYes);
            f.click("XpBs5");
        } else {
            // enterDetails supplies the details dialog's answers for a new person, and ButtonEx23
            // opens that dialog.
            f.dialogs->scripts.append(enterDetails("Siti"));
            f.w().ButtonEx23_Click();
        }
        QCOMPARE(f.w().visiblePage(), int(MainWindow::Intro));
        QVERIFY(start->isVisible());
        const QImage drawn = start->grab().toImage();
        // The failure message names the start word the button should have shown.
        QVERIFY2(drawn == (lang == Lang::Malay ? malay : english),
                 lang == Lang::Malay ? "not MULA" : "not START");
        // Closing or new details end the person's session, so the answers are given and scored
        // again to reopen every tab for the next round.
        if (back != "tab") { // the next person's answers, to go round again
            f.w().GS_Click();
            f.completeQuestionnaire(4);
            f.w().XpBs1_Click(MainWindow::Score);
        }
    }
}

// QTEST_MAIN makes the program's main. The moc include is needed because the Q_OBJECT class is
// declared in this file.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
