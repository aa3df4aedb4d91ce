/*
 * Checks the user-details window through its controls and the session it writes. Each case reaches
 * the one loaded window through UserDetailsWindow::form(), fills or blanks fields by object name,
 * clicks Continue or Exit, then compares what the fake recorded, the session's user details and
 * the main window's greeting label. init unloads the window, runs its deferred deletion, clears
 * the stored user, sets English and empties the fake's records, so the first lookup of each case
 * loads a fresh window from what the session holds then. The MainWindow and FakeDialogs made in
 * initTestCase serve every case, and report cases also save through the main window.
 */
#include "app/userdetailswindow.h"
#include "app/session.h"
#include "controls/dropshadow.h"
#include "fakedialogs.h"
#include "fakes.h"
#include "filelimits.h"
#include "mainwindow/mainwindow.h"
#include "reports/personalityreportwindow.h"
#include "reports/workvaluesreportwindow.h"
#include "text/mainwindow_texts.h"
#include "ui/designunits.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QScopeGuard>
#include <QFrame>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using tav::session;
using tav::ui::MsgIcon;

namespace {

// The six ethnic options in the order blank() unsets them and reopeningChoosesTheStoredOptions
// checks them; the names are looked up exactly as they stand, the capital in the first included.
const QStringList kEthnicNames = {"OptMelayu",    "optChinese",     "optIndia",
                                  "optSabahBumi", "optSarawakBumi", "optOthers"};

// Runs every pending deleteLater now, so a window that unloadForm or Continue let go is really
// deleted before the next form() or before a QPointer to it is checked; without it the old object
// would still be alive when the case looks.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Searches all descendants of window by type and object name, and stops the whole run with the
// missing name rather than return null, so a renamed control shows as its name and not as a crash
// further on; with the default QWidget any control can be fetched and cast afterwards, as
// captionsByLanguage does.
template <class T = QWidget> T *in(const QWidget &window, const QString &name)
{
    T *w = window.findChild<T *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// Each of these goes through UserDetailsWindow::form(), so the first lookup after init loads a
// window from the session as it is at that moment; reopeningChoosesTheStoredOptions and
// loadShowsStoredDetailsOrPrompts set the session first and rely on this.
QLineEdit *edit(const QString &name) { return in<QLineEdit>(UserDetailsWindow::form(), name); }
QComboBox *list(const QString &name) { return in<QComboBox>(UserDetailsWindow::form(), name); }
QRadioButton *opt(const QString &name) { return in<QRadioButton>(UserDetailsWindow::form(), name); }

// Picks the item with this text, as a click in the drop-down list would.
void pick(QComboBox *box, const QString &item)
{
    // The whole item text must match, so ages are picked as " 15" with their leading blank; a
    // plain "15" would find nothing and stop the run.
    const int index = box->findText(item, Qt::MatchExactly);
    if (index < 0)
        qFatal("no item '%s' in %s", qPrintable(item), qPrintable(box->objectName()));
    // A missing item has already stopped the run above, so a list whose texts change by language
    // or spelling shows as that item not found rather than as a later check failing.
    box->setCurrentIndex(index);
}

// The texts in list order, so a whole list can be compared at once, as the school-form tests do.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Every field filled, in the language of the loaded window.
void fillAll(bool malay = false)
{
    // Enough for all nine checks to pass: the three text boxes, an item of each job list, the
    // school form and the age, then female and one ethnic option; job and form items differ by
    // language, so malay must match the language the window was loaded in, or pick stops the run.
    edit("txtNRIC")->setText("900101-14-5566");
    edit("txtName")->setText("Aminah");
    pick(list("FOCC"), malay ? "Guru" : "Teacher");
    pick(list("MOCC"), malay ? "Surirumah Tangga" : "Housewife");
    pick(list("optForm"), malay ? "Tingkatan 4" : "Form 4");
    edit("txtclass")->setText("4 Sains");
    // Age items are the same in both languages and carry a leading blank, which is why no malay
    // choice is made here.
    pick(list("txtAge"), " 15");
    opt("optFemale")->click();
    // Gender and ethnic are separate groups, so this click leaves female chosen, as
    // genderAndEthnicAreSeparateChoices checks.
    opt("optChinese")->click();
}

// Makes exactly one of the nine checks fail. Options are unset with setOption because a click on a
// chosen option leaves it chosen; text boxes are cleared; the age list gets an empty edit text;
// the other lists get the load prompt back, which Continue takes as nothing chosen. The QLineEdit
// lookup matches only the plain text boxes, so list names fall through to the later branches.
void blank(const QString &field)
{
    if (field == "gender") {
        tav::ui::setOption(opt("optMale"), false);
        tav::ui::setOption(opt("optFemale"), false);
    } else if (field == "ethnic") {
        for (const QString &name : kEthnicNames)
            tav::ui::setOption(opt(name), false);
    } else if (auto *box = UserDetailsWindow::form().findChild<QLineEdit *>(field)) {
        box->clear();
    } else if (field == "txtAge") {
        list(field)->setEditText(QString());
    } else {
        list(field)->setEditText("Select from list...->");
    }
}

// cmdC2 is the Continue button, as captionsByLanguage shows; the cases read the fake's messages
// and the session right after this click.
void clickContinue() { in<QPushButton>(UserDetailsWindow::form(), "cmdC2")->click(); }

// The named control that has the window's focus (the edit part of a list
// counts as the list).
QString focusedName(const QWidget &window)
{
    // Walks from the window's focus widget up through its parents and never past the window
    // itself; names starting "qt_" are skipped so that focus on a list's edit part returns the
    // list's name, for example "FOCC". Empty when no named control inside the window has focus.
    for (QWidget *w = window.focusWidget(); w && w != &window; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            return w->objectName();
    return QString();
}

void setLanguage(bool english)
{
    // All three language fields change together so they never disagree; the window takes its
    // captions at load, so a case calls this before its first lookup.
    session().IsEnglish = english;
    session().IsMalay = !english;
    session().LanguageCode = english ? "ENG" : "BM";
}

} // namespace

class TestUserDetails : public QObject {
    Q_OBJECT
private slots:
    // The main window carries the greeting label and pages the cases check; the fake collects
    // messages, the names of dialogs shown and the scripts to run on them.
    void initTestCase()
    {
        main = std::make_unique<MainWindow>();
        fake = std::make_unique<FakeDialogs>();
    }
    // The window goes first and its deletion runs at once, then the fake and the main window, in
    // the reverse order of their making.
    void cleanupTestCase()
    {
        UserDetailsWindow::unloadForm();
        flushDeletes();
        fake.reset();
        main.reset();
    }
    // Unloading and flushing come before the session is cleared, so no old window survives into
    // the case and the next lookup loads from empty details in English.
    void init()
    {
        UserDetailsWindow::unloadForm();
        flushDeletes();
        session().user = tav::UserDetails();
        setLanguage(true);
        fake->messages.clear();
        fake->shown.clear();
        fake->scripts.clear();
    }

    // --- Continue: the nine checks ------------------------------------

    void checksInOrder_data()
    {
        // One row per check and language: a filled window with that field blanked must give that
        // field's message alone, with its title and the focus on the field; gender and ethnic
        // leave the focus on the age list.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");

        // Titles are compared exactly, with the blanks at both ends as they stand.
        const QString nameEn = " What's your name? ", nameMs = " Apa Nama anda? ";
        const QString reqEn = " Details Required... ", reqMs = " Maklumat diperlukan... ";
        struct Row {
            const char *field, *english, *malay, *focus;
            bool nameTitle;
        };
        const Row rows[] = {
            {"txtNRIC", "Please enter your NRIC Number to Continue!",
             "Masukan Nombor Kad pengenalan anda untuk teruskan!", "txtNRIC", true},
            {"txtName", "Please enter your name to Continue!", "Masukan Nama anda untuk teruskan!",
             "txtName", true},
            {"FOCC", "Please select your Father's Job Category to continue!",
             "Sila Pilih Kategory Perkerjaan Bapa and untuk teruskan", "FOCC", false},
            {"MOCC", "Please select your Mother's Job Category to continue!",
             "Sila Pilih Kategory Perkerjaan Ibu and untuk teruskan", "MOCC", false},
            {"optForm", "Please enter your Form to Continue!",
             "Masukan Tingkatan anda untuk teruskan!", "optForm", false},
            {"txtclass", "Please enter your Class or Dept. to Continue!",
             "Masukan Kelas atau Jabatan anda untuk teruskan!", "txtclass", false},
            {"txtAge", "Please enter your Age to Continue!", "Masukan Umur anda untuk teruskan!",
             "txtAge", false},
            {"gender", "Please select your gender to Continue!",
             "Pilih Jatina  anda untuk teruskan!", "txtAge", false},
            {"ethnic", "Please select your Ethnic group to Continue!",
             "Pilih kumpulan etnik anda untuk teruskan!", "txtAge", false},
        };
        // Tags such as "Malay, FOCC missing"; only the NRIC and name checks use the name title.
        for (const Row &r : rows) {
            QTest::addRow("English, %s missing", r.field)
                << true << r.field << r.english << (r.nameTitle ? nameEn : reqEn) << r.focus;
            QTest::addRow("Malay, %s missing", r.field)
                << false << r.field << r.malay << (r.nameTitle ? nameMs : reqMs) << r.focus;
        }
    }
    void checksInOrder()
    {
        QFETCH(bool, english);
        QFETCH(QString, field);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);

        // The language is set before the first lookup, so the window loads in it and fillAll picks
        // that language's items.
        setLanguage(english);
        UserDetailsWindow &form = UserDetailsWindow::form();
        form.show();
        fillAll(!english);
        blank(field);
        // Focus is put on Exit first, so focus found on the field afterwards can only have been
        // moved there by Continue and was not left over from filling.
        in<QPushButton>(form, "cmdC1")->setFocus(); // the focus must move
        clickContinue();

        // Exactly one message: Continue stops at the first failing check and shows nothing for the
        // fields after it.
        QCOMPARE(fake->messages.size(), 1);
        QCOMPARE(fake->messages[0].text, message);
        QCOMPARE(fake->messages[0].title, title);
        QCOMPARE(fake->messages[0].icon, MsgIcon::Information);
        QCOMPARE(focusedName(form), focus);
        // Nothing stored; the window stays open with what the user entered.
        QVERIFY(session().user.UserName.isEmpty());
        // The same window object, still loaded and visible, so the user can correct the field
        // without losing the rest.
        QVERIFY(UserDetailsWindow::isLoaded());
        QCOMPARE(&UserDetailsWindow::form(), &form);
        QVERIFY(form.isVisible());
        // The blanked field itself is skipped; every other sampled field must still hold what
        // fillAll put there.
        if (field != "txtName")
            QCOMPARE(edit("txtName")->text(), QString("Aminah"));
        if (field != "txtAge")
            QCOMPARE(list("txtAge")->currentText(), QString(" 15"));
        if (field != "gender")
            QVERIFY(opt("optFemale")->isChecked());
    }

    // Loaded but never shown, the window still runs its checks, and with every field empty the
    // NRIC check comes first and alone.
    void allEmptyShowsOnlyTheNricMessage()
    {
        UserDetailsWindow::form();
        clickContinue();
        QCOMPARE(fake->messages.size(), 1);
        QCOMPARE(fake->lastMessage(), QString("Please enter your NRIC Number to Continue!"));
    }

    // Blanks count as entered: both checks pass and the blanks are stored untrimmed, unlike a name
    // of control characters only.
    void blankTextIsNotEmpty()
    {
        fillAll();
        edit("txtNRIC")->setText(" ");
        edit("txtclass")->setText("  ");
        clickContinue();
        QVERIFY(fake->messages.isEmpty());
        QCOMPARE(session().user.UserNRIC, QString(" "));
        QCOMPARE(session().user.UserClass, QString("  "));
    }

    // A paste can bring line breaks and other control characters into a
    // one-line field; they never reach the stored details or the greeting.
    void controlCharactersAreRemovedWhenStored_data()
    {
        // Each row types one raw value into one field and gives what the session must hold after
        // Continue; only names turn breaks into blanks, other fields drop control characters
        // outright.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        const QString lineSep(QChar(0x2028));
        // In a name, line breaks and tabs keep the words apart: one blank
        // for each run of them between words, nothing at either end.
        QTest::newRow("name, line feed and tab") << "txtName" << "Siti Nur\nAisyah binti\tAli"
                                                 << "Siti Nur Aisyah binti Ali";
        // CR LF pairs between words become a single blank, and those at the end are dropped.
        QTest::newRow("name, CR LF between and at the end") << "txtName" << "Siti\r\n\r\nNur\r\n" << "Siti Nur";
        QTest::newRow("name, a lone CR between words") << "txtName" << "Siti\rNur\rAisyah" << "Siti Nur Aisyah";
        // Breaks before the first word are dropped, but the blank typed after them is ordinary
        // text and stays.
        QTest::newRow("name, breaks at the start") << "txtName" << "\n\t Siti" << " Siti";
        // A tab between letters separates them; the escape at the end is dropped.
        QTest::newRow("name, tab and escape") << "txtName" << "Ami\tnah\x1b" << "Ami nah";
        // An escape is no line break, so the letters around it join with nothing between.
        QTest::newRow("name, escape within a word") << "txtName" << "Ami\x1bnah" << "Aminah";
        // DEL inside the word is removed, and U+0085 at the very end leaves nothing.
        QTest::newRow("name, delete and C1") << "txtName" << QString("Ami\x7Fnah") + QChar(0x85)
                                             << "Aminah";
        // Inside a word U+0085 counts as a line break and becomes a blank, unlike DEL above.
        QTest::newRow("name, next line") << "txtName" << QString("Ami") + QChar(0x85) + "nah" << "Ami nah";
        QTest::newRow("name, line separator") << "txtName" << "Ami" + lineSep + "nah" << "Ami nah";
        QTest::newRow("name, paragraph separator") << "txtName" << "Ami" + QString(QChar(0x2029)) + "nah"
                                                   << "Ami nah";
        // In a class the same separator is dropped with no blank, since only names get blanks.
        QTest::newRow("class, line separator") << "txtclass" << "4" + lineSep + "Sains" << "4Sains";
        // Ordinary blanks, doubled or at either end, and letters beyond ASCII are kept as typed.
        QTest::newRow("name, blanks kept") << "txtName" << " Siti  Zo\u00EB " << " Siti  Zo\u00EB ";
        // Bidirectional controls would show a report's file name reversed;
        // joiners, which Arabic and Indic scripts need, stay.
        QTest::newRow("name, right-to-left override") << "txtName" << "\u202EAminah gnp.exe" << "Aminah gnp.exe";
        // Every bidirectional control, from U+061C to the isolates U+2066 to U+2069, is removed
        // and the letters close up.
        QTest::newRow("name, every bidirectional control")
            << "txtName" << "\u061CA\u200Em\u200Fi\u202An\u202Ba\u202Ch\u202D \u2066b\u2067t\u2068e\u2069"
            << "Aminah bte";
        // Zero-width joiner and non-joiner are kept, since scripts that join letters need them.
        QTest::newRow("name, joiners kept") << "txtName" << "\u0644\u200D\u0627 Nur\u200CAin" << "\u0644\u200D\u0627 Nur\u200CAin";
        QTest::newRow("class, isolate") << "txtclass" << "4 \u2067Sains\u2069" << "4 Sains";
        // The remaining rows cover the other fields, lists included, where typed text goes through
        // the same cleaning.
        QTest::newRow("NRIC") << "txtNRIC" << "900101\n-14-5566" << "900101-14-5566";
        QTest::newRow("class") << "txtclass" << "4\r Sains\n" << "4 Sains";
        QTest::newRow("mother's job, typed") << "MOCC" << "Self-\nemployed" << "Self-employed";
        QTest::newRow("father's job, typed") << "FOCC" << "Self-\r\nemployed" << "Self-employed";
        QTest::newRow("school form, typed") << "optForm" << "Form\t4" << "Form4";
        QTest::newRow("age, typed") << "txtAge" << "1\n5" << "15";
    }
    void controlCharactersAreRemovedWhenStored()
    {
        // Text boxes get setText, lists setEditText, so a typed list value reaches Continue as the
        // user would leave it.
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        fillAll();
        if (auto *box = UserDetailsWindow::form().findChild<QLineEdit *>(field))
            box->setText(typed);
        else
            list(field)->setEditText(typed);
        clickContinue();
        QVERIFY(fake->messages.isEmpty());
        const tav::UserDetails &u = session().user;
        // The session field each control feeds; any other name falls to the age.
        const QString got = field == "txtName"    ? u.UserName
                            : field == "txtNRIC"  ? u.UserNRIC
                            : field == "txtclass" ? u.UserClass
                            : field == "MOCC"     ? u.MotherOccupation
                            : field == "FOCC"     ? u.FatherOccupation
                            : field == "optForm"  ? u.UserSchoolForm
                                                  : u.UserAge;
        // For a name the greeting must use the cleaned text too, "Welcome " followed by it in
        // English.
        QCOMPARE(got, stored);
        if (field == "txtName")
            QCOMPARE(in<QLabel>(*main, "Label1")->text(), "Welcome " + stored);
    }

    // A name of control characters only is no name.
    void nameOfControlCharactersOnlyIsEmpty()
    {
        // Cleaned, "\r\n" leaves nothing, so the name check fails after the NRIC check has passed.
        fillAll();
        edit("txtName")->setText("\r\n");
        clickContinue();
        QCOMPARE(fake->lastMessage(), QString("Please enter your name to Continue!"));
        QVERIFY(UserDetailsWindow::isLoaded());
        QVERIFY(session().user.UserName.isEmpty());
    }

    // --- The name and the report file names ------------------------------

    // A report file name is the name as it stands in a file name, "_PC" or
    // "_WV", a stamp of up to ten digits and ".bmp"; a save that replaces
    // one writes to that name plus seven characters first. 255 on disk
    // (UTF-8 bytes here, UTF-16 units on Windows) leaves 231 for the name.
    // The box takes letters up to that and refuses the next, and that
    // longest name saves both reports twice in the minute of the longest
    // stamp.
    void nameBoxTakesWhatEveryReportFileNameHolds_data()
    {
        // Worked from the rule above: 255 - 3 for "_PC" - 10 for the stamp - 4 for ".bmp" - 7 for
        // the replace = 231. Two-byte letters give 231/2 = 115, three-byte 77, a four-byte letter
        // 57 in UTF-8 or 115 as a two-unit surrogate pair; "?" becomes one "_" each, so 231.
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("fitsUtf8");
        QTest::addColumn<int>("fitsUtf16");
        QTest::newRow("ASCII") << "a" << 231 << 231;
        QTest::newRow("two-byte letters") << "\u00E9" << 115 << 231;
        QTest::newRow("three-byte letters") << "\u4E2D" << 77 << 231;
        QTest::newRow("outside the BMP, typed as one") << "\U0001D11E" << 57 << 115;
        QTest::newRow("unsafe in a file name: one '_' each") << "?" << 231 << 231;
    }
    void nameBoxTakesWhatEveryReportFileNameHolds()
    {
        QFETCH(QString, letter);
        QFETCH(int, fitsUtf8);
        QFETCH(int, fitsUtf16);
        // kNamesInUtf16 picks the column that matches how this platform counts a file name's
        // length.
        const int fits = kNamesInUtf16 ? fitsUtf16 : fitsUtf8;
        fillAll();
        QLineEdit *name = edit("txtName");
        name->clear();
        // Three letters beyond the limit are typed; the box must hold exactly fits of them.
        typeLetter(name, letter, fits + 3);
        QCOMPARE(name->text(), letter.repeated(fits));

        ScratchRecordsRoot root;
        // The clock is held at the minute of the longest stamp so both saves of each report fall
        // in one minute and the second replaces the first; the scope guard gives the real clock
        // back however the case ends, a failed check included.
        FixedClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
        tav::setClock(&clock);
        const auto restoreClock = qScopeGuard([] { tav::setClock(nullptr); });
        clickContinue();
        QCOMPARE(session().user.UserName, letter.repeated(fits));
        // One letter more and the second save of the minute, which replaces
        // the first, fails: the limit is no tighter than it must be.
        for (const QString &userName : {letter.repeated(fits), letter.repeated(fits + 1)}) {
            session().user.UserName = userName;
            bool savedEachTime = true;
            for (int save = 0; save < 2; ++save) {
                main->cmdView_Click();
                in<QPushButton>(PersonalityReportWindow::form(), "cmdSave")->click();
                main->XpBs2_Click();
                in<QPushButton>(WorkValuesReportWindow::form(), "cmdSave")->click();
                // A save counts as done when its report window is no longer loaded after cmdSave.
                savedEachTime = savedEachTime && !PersonalityReportWindow::isLoaded()
                    && !WorkValuesReportWindow::isLoaded();
                // Both report windows are unloaded and deleted so each round opens fresh ones.
                PersonalityReportWindow::unloadForm();
                WorkValuesReportWindow::unloadForm();
                flushDeletes();
            }
            // On failure the message gives the name's length and the last message shown.
            QVERIFY2(savedEachTime == (userName == letter.repeated(fits)),
                     qPrintable(QString::number(userName.size()) + ": " + fake->lastMessage()));
        }
    }

    // A name that begins with a right-to-left override, as typed, saves
    // both reports under file names that hold no bidirectional control.
    void reversingMarksNeverReachAReportFileName()
    {
        // The name begins with U+202E and holds U+2066; both are removed when stored, so each
        // saved file name must start with the cleaned name and "_", and the pattern below covers
        // the same set of controls.
        ScratchRecordsRoot root;
        fillAll();
        edit("txtName")->setText("\u202EAminah\u2066 exe.txt");
        clickContinue();
        QCOMPARE(session().user.UserName, QString("Aminah exe.txt"));
        main->cmdView_Click();
        in<QPushButton>(PersonalityReportWindow::form(), "cmdSave")->click();
        main->XpBs2_Click();
        in<QPushButton>(WorkValuesReportWindow::form(), "cmdSave")->click();
        flushDeletes();
        for (const QString &path : {session().PersonalityReportPath, session().WorkValuesReportPath}) {
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
            QVERIFY2(QFileInfo(path).fileName().startsWith("Aminah exe.txt_"), qPrintable(path));
            QVERIFY(!path.contains(QRegularExpression("[\u061C\u200E\u200F\u202A-\u202E\u2066-\u2069]")));
        }
    }

    // A paste too long for the name keeps its beginning, as much as fits
    // (231 letters a to z in all, or 115 two-byte letters here, as typed),
    // wherever it goes in the name and whichever way it is pasted, with no
    // letter cut in two; the cursor stands after what was kept.
    void nameBoxKeepsWhatFitsOfAPaste_data()
    {
        // Worked rows: 6 letters + 225 = 231; pasted at cursor 3 the kept text is 3 + 225 + 3,
        // cursor at 228; over a 3-letter selection those letters free room, 3 + 228. "a" with two
        // marks is 5 UTF-8 bytes (231/5 = 46) or 3 units (77). U+202E is 3 bytes and "Siti\n" 5,
        // so 223 b's fit in UTF-8, 225 in UTF-16. Cursor positions count UTF-16 units, hence 2 or
        // 3 per letter.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected"); // letters selected from the cursor on
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursorAfter");
        const auto b = [](int n) { return QString(n, 'b'); };
        const QString accented = "a\u0301\u0301"; // one letter of five bytes, or three UTF-16 units
        const int accentedFit = kNamesInUtf16 ? 77 : 46;
        const int twoByteFit = kNamesInUtf16 ? 231 : 115;
        const int wideFit = kNamesInUtf16 ? 115 : 57;
        const struct {
            const char *name;
            QString before;
            int cursor, selected;
            QString pasted, kept;
            int cursorAfter;
        } rows[] = {
            {"up to the limit", "Aminah", 6, 0, b(225), "Aminah" + b(225), 231},
            {"one beyond", "Aminah", 6, 0, b(226), "Aminah" + b(225), 231},
            {"far beyond", "Aminah", 6, 0, b(5000), "Aminah" + b(225), 231},
            {"into an empty box", "", 0, 0, b(300), b(231), 231},
            {"in the middle of the name", "Aminah", 3, 0, b(300), "Ami" + b(225) + "nah", 228},
            {"over a selection", "Aminah", 3, 3, b(300), "Ami" + b(228), 231},
            {"two-byte letters", "", 0, 0, QString(300, QChar(0xE9)), QString(twoByteFit, QChar(0xE9)), twoByteFit},
            {"letters outside the BMP", "", 0, 0, QString("\U0001D11E").repeated(150),
             QString("\U0001D11E").repeated(wideFit), 2 * wideFit},
            {"letters of a base and two marks", "", 0, 0, accented.repeated(100), accented.repeated(accentedFit),
             3 * accentedFit},
            // Kept as typed text is; taken out when the details are stored.
            {"with a line break and a reversing mark", "", 0, 0, "\u202ESiti\n" + b(300),
             "\u202ESiti\n" + b(kNamesInUtf16 ? 225 : 223), kNamesInUtf16 ? 231 : 229},
        };
        // Each row runs three ways; the way is the last part of the tag, after its final ", ".
        for (const auto &row : rows)
            for (const char *route : {"Ctrl+V", "Shift+Insert", "input method"})
                QTest::addRow("%s, %s", row.name, route) << row.before << row.cursor << row.selected << row.pasted
                                                         << row.kept << row.cursorAfter;
    }
    void nameBoxKeepsWhatFitsOfAPaste()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(int, cursorAfter);
        const QString route = QString(QTest::currentDataTag()).section(", ", -1);
        QLineEdit *name = edit("txtName");
        name->setText(before);
        name->setFocus();
        // The selection runs forward from cursor; with nothing selected the cursor is placed there
        // instead.
        name->setSelection(cursor, selected);
        if (selected == 0)
            name->setCursorPosition(cursor);
        QApplication::clipboard()->setText(pasted);
        // Both key routes paste from the clipboard set above.
        if (route == "Ctrl+V") {
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        } else if (route == "Shift+Insert") {
            QTest::keyClick(name, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            // An input method commit carries the text without the clipboard, so composed text
            // meets the same limit.
            QInputMethodEvent commit;
            commit.setCommitString(pasted);
            QApplication::sendEvent(name, &commit);
        }
        QCOMPARE(name->text(), kept);
        QCOMPARE(name->cursorPosition(), cursorAfter);

        // Not one more of its letters fits: pasted again, it adds nothing.
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), kept);

        // Stored as a typed name is: without control and reversing
        // characters, a line break between words as a blank.
        fillAll();
        // fillAll left the box as it was filled, so the kept text is put back; the expected name
        // drops U+202E and turns the line break into a blank.
        name->setText(kept);
        clickContinue();
        QCOMPARE(session().user.UserName, kept.remove(QChar(0x202E)).replace('\n', ' '));
    }

    // A name the program puts in the box is not cut.
    void nameSetByTheProgramIsKeptWhole()
    {
        // The limit applies to what the user types or pastes; text the program sets keeps all 300
        // letters.
        QLineEdit *name = edit("txtName");
        name->setText(QString(300, 'b'));
        QCOMPARE(name->text(), QString(300, 'b'));
    }

    void listShowingAPromptIsNotChosen_data()
    {
        // Prompt variants differ in the case of "List", the number of dots and the language; each
        // must stop Continue with its list's message.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString father = "Please select your Father's Job Category to continue!";
        const QString mother = "Please select your Mother's Job Category to continue!";
        const QString form = "Please enter your Form to Continue!";
        QTest::newRow("father, design text") << "FOCC" << "Select from list..." << father;
        QTest::newRow("father, load prompt") << "FOCC" << "Select from list...->" << father;
        QTest::newRow("father, Malay prompt") << "FOCC" << "Sila pilih dari senarai...->" << father;
        QTest::newRow("father, after close") << "FOCC" << "Select from List...->" << father;
        QTest::newRow("mother, after close") << "MOCC" << "Select from List...->" << mother;
        QTest::newRow("form, after close") << "optForm" << "Select from list....->" << form;
        QTest::newRow("form, Malay prompt") << "optForm" << "Sila pilih dari senarai....->" << form;
    }
    void listShowingAPromptIsNotChosen()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        fillAll();
        list(field)->setEditText(text);
        clickContinue();
        QCOMPARE(fake->lastMessage(), message);
        QVERIFY(UserDetailsWindow::isLoaded());
        // The window must also recognise each variant through isListPrompt.
        QVERIFY(UserDetailsWindow::isListPrompt(text));
    }

    void languageSwitchPromptsAreListPrompts()
    {
        using namespace tav::text;
        // The prompts the language switch writes, in both languages, are prompts too.
        for (const Bilingual &prompt : {kListPrompt, kFormListPrompt}) {
            QVERIFY(UserDetailsWindow::isListPrompt(QString::fromUtf8(prompt.english)));
            QVERIFY(UserDetailsWindow::isListPrompt(QString::fromUtf8(prompt.malay)));
        }
        // Without the arrow, or with a leading blank, the text is no prompt, so the match is
        // exact.
        QVERIFY(!UserDetailsWindow::isListPrompt("Select from list"));
        QVERIFY(!UserDetailsWindow::isListPrompt(" Select from list...->"));
    }

    // The job lists are left as loaded; the father's list still shows the load prompt, so Continue
    // stops there and moves the focus to it.
    void newUserLeavingTheListsIsStoppedAtFathersJob()
    {
        UserDetailsWindow &form = UserDetailsWindow::form();
        form.show();
        edit("txtNRIC")->setText("1");
        edit("txtName")->setText("Ali");
        edit("txtclass")->setText("5A");
        pick(list("txtAge"), " 17");
        opt("optMale")->click();
        opt("OptMelayu")->click();
        QCOMPARE(list("FOCC")->currentText(), QString("Select from list...->"));
        clickContinue();
        QCOMPARE(fake->messages.size(), 1);
        QCOMPARE(fake->lastMessage(),
                 QString("Please select your Father's Job Category to continue!"));
        QCOMPARE(focusedName(form), QString("FOCC"));
    }

    // --- Continue: success ----------------------------------------------

    void continueStoresAndRestarts_data()
    {
        // A picked age keeps its leading blank, a typed one is stored as typed; gender words
        // follow the language while ethnic words are the same in both and shorter than some
        // captions.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("gender");  // option to click
        QTest::addColumn<QString>("ethnic");  // option to click
        QTest::addColumn<bool>("typedAge");
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("genderWord");
        QTest::addColumn<QString>("ethnicWord");
        QTest::newRow("English, female, age picked")
            << true << "optFemale" << "optSabahBumi" << false << "Welcome Aminah" << " 15"
            << "Female" << "Sabah";
        QTest::newRow("English, male, age typed")
            << true << "optMale" << "optOthers" << true << "Welcome Aminah" << "15" << "Male"
            << "Others";
        QTest::newRow("Malay, male, age picked")
            << false << "optMale" << "optSarawakBumi" << false << "Selamat datang Aminah" << " 15"
            << "Lelaki" << "Sarawak";
        QTest::newRow("Malay, female, age typed")
            << false << "optFemale" << "optIndia" << true << "Selamat datang Aminah" << "15"
            << "Perempuan" << "India";
    }
    void continueStoresAndRestarts()
    {
        QFETCH(bool, english);
        QFETCH(QString, gender);
        QFETCH(QString, ethnic);
        QFETCH(bool, typedAge);
        QFETCH(QString, greeting);
        QFETCH(QString, age);
        QFETCH(QString, genderWord);
        QFETCH(QString, ethnicWord);

        setLanguage(english);
        // A session under way: an answer given, a desktop showing.
        auto *answer = in<QRadioButton>(*main, "Option1_0");
        // A session under way: an answer checked and only page Q3 visible, so the restart after
        // Continue can be seen.
        answer->setChecked(true);
        for (int i = 0; i < MainWindow::kPageCount; ++i)
            main->page(i)->setVisible(i == MainWindow::Q3);

        UserDetailsWindow &form = UserDetailsWindow::form();
        form.show();
        // The pointer turns null once the window object is deleted, checked after the flush below.
        QPointer<UserDetailsWindow> guard(&form);
        fillAll(!english);
        opt(gender)->click();
        opt(ethnic)->click();
        if (typedAge)
            list("txtAge")->setEditText("15");
        // A job typed that is no item of the list is accepted and stored as typed.
        list("MOCC")->setEditText("Self-employed"); // typed, not an item
        clickContinue();

        // An empty last message means Continue showed none.
        QCOMPARE(fake->lastMessage(), QString());
        QCOMPARE(in<QLabel>(*main, "Label1")->text(), greeting);
        const tav::UserDetails &u = session().user;
        QCOMPARE(u.UserNRIC, QString("900101-14-5566"));
        QCOMPARE(u.UserName, QString("Aminah"));
        QCOMPARE(u.UserClass, QString("4 Sains"));
        QCOMPARE(u.UserAge, age);
        QCOMPARE(u.UserSchoolForm, english ? QString("Form 4") : QString("Tingkatan 4"));
        QCOMPARE(u.FatherOccupation, english ? QString("Teacher") : QString("Guru"));
        QCOMPARE(u.MotherOccupation, QString("Self-employed"));
        QCOMPARE(u.UserGender, genderWord);
        QCOMPARE(u.UserEthnic, ethnicWord);

        // The questionnaire starts afresh on the introduction page.
        QVERIFY(!answer->isChecked());
        // The restart clears the answer and shows the introduction page.
        QCOMPARE(main->visiblePage(), int(MainWindow::Intro));

        // Closed and discarded; the next touch loads the stored details.
        QVERIFY(!UserDetailsWindow::isLoaded());
        flushDeletes();
        QVERIFY(guard.isNull());
        // The next lookup loads a new hidden window showing the stored details, the typed job and
        // the chosen options included.
        UserDetailsWindow &again = UserDetailsWindow::form();
        QCOMPARE(edit("txtNRIC")->text(), u.UserNRIC);
        QCOMPARE(edit("txtName")->text(), u.UserName);
        QCOMPARE(edit("txtclass")->text(), u.UserClass);
        QCOMPARE(list("txtAge")->currentText(), age);
        QCOMPARE(list("optForm")->currentText(), u.UserSchoolForm);
        QCOMPARE(list("FOCC")->currentText(), u.FatherOccupation);
        QCOMPARE(list("MOCC")->currentText(), QString("Self-employed"));
        QVERIFY(opt(gender)->isChecked());
        QVERIFY(opt(ethnic)->isChecked());
        QVERIFY(again.isHidden());
    }

    // Choosing female unchecks male and choosing Others unchecks India, yet each group keeps its
    // own choice.
    void genderAndEthnicAreSeparateChoices()
    {
        UserDetailsWindow::form().show();
        opt("optIndia")->click();
        opt("optMale")->click();
        opt("optFemale")->click();
        opt("optOthers")->click();
        QVERIFY(opt("optFemale")->isChecked());
        QVERIFY(!opt("optMale")->isChecked());
        QVERIFY(opt("optOthers")->isChecked());
        QVERIFY(!opt("optIndia")->isChecked());
        opt("optFemale")->click(); // a chosen option stays chosen
        QVERIFY(opt("optFemale")->isChecked());
        QVERIFY(opt("optOthers")->isChecked());
    }

    // Continue walks the ethnic options in its own order, in which Melayu comes before Others.
    void firstChosenEthnicOptionWins()
    {
        // Close session may leave several options set by code; Continue
        // takes the first in its own order.
        fillAll();
        tav::ui::setOption(opt("optOthers"), true);
        tav::ui::setOption(opt("OptMelayu"), true);
        clickContinue();
        QCOMPARE(session().user.UserEthnic, QString("Melayu"));
    }

    void enterInTheNameBoxIsContinue()
    {
        // The fake runs this script while the window is shown through the main window as the
        // dialog "frmcName"; it fills through form(), so the shown dialog must be the loaded
        // window.
        fake->scripts << [this](QDialog &dialog) {
            QCOMPARE(dialog.objectName(), QString("frmcName"));
            QCOMPARE(in<QLabel>(dialog, "Label1")->text(), QString("Enter Your Name ..."));
            fillAll();
            edit("txtName")->setText("Ravi");
            // Enter elsewhere does nothing.
            QTest::keyClick(edit("txtNRIC"), Qt::Key_Return);
            QVERIFY(fake->messages.isEmpty());
            QVERIFY(dialog.isVisible());
            QTest::keyClick(edit("txtName"), Qt::Key_Return);
        };
        // When this returns, Return in the name box has run Continue: the name stored, the
        // greeting set, the window unloaded.
        main->ButtonEx23_Click();
        QCOMPARE(fake->shown, QStringList{"frmcName"});
        QVERIFY(fake->messages.isEmpty());
        QCOMPARE(session().user.UserName, QString("Ravi"));
        QCOMPARE(in<QLabel>(*main, "Label1")->text(), QString("Welcome Ravi"));
        QVERIFY(!UserDetailsWindow::isLoaded());
    }

    void enterWithAFieldMissingShowsItsMessage()
    {
        UserDetailsWindow &form = UserDetailsWindow::form();
        form.show();
        fillAll();
        blank("txtclass");
        // Key_Enter, the keypad key, runs Continue as Return does, with the same checks and focus
        // move.
        QTest::keyClick(edit("txtName"), Qt::Key_Enter);
        QCOMPARE(fake->lastMessage(), QString("Please enter your Class or Dept. to Continue!"));
        QCOMPARE(focusedName(form), QString("txtclass"));
        QVERIFY(UserDetailsWindow::isLoaded());
    }

    // --- Exit -----------------------------------------------------------

    void exitStoresNothing()
    {
        // Old details, a greeting and a checked answer are set first, so Exit can be seen to touch
        // none of them.
        session().user.UserName = "Old";
        session().user.UserGender = "Male";
        in<QLabel>(*main, "Label1")->setText("Welcome Old");
        auto *answer = in<QRadioButton>(*main, "Option1_5");
        answer->setChecked(true);

        UserDetailsWindow::form().show();
        fillAll();
        edit("txtName")->setText("New");
        // cmdC1 is Exit.
        in<QPushButton>(UserDetailsWindow::form(), "cmdC1")->click();

        QVERIFY(fake->messages.isEmpty());
        QVERIFY(!UserDetailsWindow::isLoaded());
        QCOMPARE(session().user.UserName, QString("Old"));
        QCOMPARE(session().user.UserGender, QString("Male"));
        QVERIFY(session().user.UserNRIC.isEmpty());
        QCOMPARE(in<QLabel>(*main, "Label1")->text(), QString("Welcome Old"));
        QVERIFY(answer->isChecked());
        answer->setChecked(false);
        // Nothing typed survives into the next load.
        QCOMPARE(edit("txtName")->text(), QString("Old"));
    }

    // --- Load -----------------------------------------------------------

    void reopeningChoosesTheStoredOptions_data()
    {
        // Stored words in either language choose their option; words that differ from them, even
        // only in case or length, choose none.
        QTest::addColumn<QString>("genderWord");
        QTest::addColumn<QString>("ethnicWord");
        QTest::addColumn<QString>("genderOption"); // empty: none chosen
        QTest::addColumn<QString>("ethnicOption");
        QTest::newRow("Male, Melayu") << "Male" << "Melayu" << "optMale" << "OptMelayu";
        QTest::newRow("Lelaki, Cina") << "Lelaki" << "Cina" << "optMale" << "optChinese";
        QTest::newRow("Female, India") << "Female" << "India" << "optFemale" << "optIndia";
        QTest::newRow("Perempuan, Sabah") << "Perempuan" << "Sabah" << "optFemale" << "optSabahBumi";
        QTest::newRow("Male, Sarawak") << "Male" << "Sarawak" << "optMale" << "optSarawakBumi";
        QTest::newRow("Female, Others") << "Female" << "Others" << "optFemale" << "optOthers";
        QTest::newRow("nothing stored") << "" << "" << "" << "";
        QTest::newRow("other words") << "male" << "Sabah Bumiputra" << "" << "";
    }
    void reopeningChoosesTheStoredOptions()
    {
        QFETCH(QString, genderWord);
        QFETCH(QString, ethnicWord);
        QFETCH(QString, genderOption);
        QFETCH(QString, ethnicOption);
        // Set before the first lookup of the case, which loads the window from these words.
        session().user.UserGender = genderWord;
        session().user.UserEthnic = ethnicWord;
        for (const char *name : {"optMale", "optFemale"})
            QCOMPARE(opt(name)->isChecked(), genderOption == name);
        for (const QString &name : kEthnicNames)
            QCOMPARE(opt(name)->isChecked(), ethnicOption == name);
    }

    // Jobs show only when a name is stored; the school form needs a stored form as well, otherwise
    // its list shows the prompt.
    void loadShowsStoredDetailsOrPrompts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("schoolForm");
        QTest::addColumn<QString>("father");
        QTest::addColumn<QString>("mother");
        QTest::addColumn<QString>("form");
        const QString prompt = "Select from list...->";
        QTest::newRow("user entered") << "Siti" << "Form 2" << "Pilot" << "Housewife" << "Form 2";
        // After close session the jobs stay stored but the name is gone.
        QTest::newRow("no user") << "" << "" << prompt << prompt << prompt;
        QTest::newRow("user, no form") << "Siti" << "" << "Pilot" << "Housewife" << prompt;
    }
    void loadShowsStoredDetailsOrPrompts()
    {
        QFETCH(QString, name);
        QFETCH(QString, schoolForm);
        QFETCH(QString, father);
        QFETCH(QString, mother);
        QFETCH(QString, form);
        session().user.UserName = name;
        session().user.UserSchoolForm = schoolForm;
        session().user.FatherOccupation = "Pilot";
        session().user.MotherOccupation = "Housewife";
        QCOMPARE(list("FOCC")->currentText(), father);
        QCOMPARE(list("MOCC")->currentText(), mother);
        QCOMPARE(list("optForm")->currentText(), form);
    }

    void ageListAndEmptyAge()
    {
        // The first lookup loads the age list; loading must leave its text empty rather than pick
        // an age.
        QComboBox *age = list("txtAge");
        // Filling the list must not pick an age for the user.
        QCOMPARE(age->currentText(), QString());
        // Ages 12 to 80 are 80 - 12 + 1 = 69 items, so " 15" stands at index 3.
        QCOMPARE(age->count(), 69);
        QCOMPARE(age->itemText(0), QString(" 12"));
        QCOMPARE(age->itemText(3), QString(" 15"));
        QCOMPARE(age->itemText(68), QString(" 80"));
        QVERIFY(age->isEditable());
    }

    void typedTextIsNeitherCompletedNorAdded()
    {
        // Typed text must not be completed to an item or added as one: "Te" stays "Te" and the
        // list keeps its 47 items.
        QComboBox *father = list("FOCC");
        father->setFocus();
        father->lineEdit()->selectAll();
        QTest::keyClicks(father->lineEdit(), "Te");
        QTest::keyClick(father->lineEdit(), Qt::Key_Return);
        QCOMPARE(father->currentText(), QString("Te"));
        QCOMPARE(father->count(), 47);
    }

    void freshWindowFocusAndTabOrder()
    {
        UserDetailsWindow &form = UserDetailsWindow::form();
        form.show();
        // A fresh window puts the focus on the NRIC box.
        QCOMPARE(focusedName(form), QString("txtNRIC"));
        const QStringList expected = {
            "txtNRIC",   "txtName",   "FOCC",        "MOCC",          "optForm",
            "txtclass",  "txtAge",    "optMale",     "optFemale",     "OptMelayu",
            "optChinese", "optIndia", "optSarawakBumi", "optSabahBumi", "optOthers",
            "cmdC2",     "cmdC1"};
        // Walks the focus chain once round from the NRIC box, keeping only enabled, tab-reachable,
        // named controls, so Qt's inner parts and the disabled Find button are left out.
        QStringList chain;
        QWidget *w = edit("txtNRIC");
        do {
            if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()
                && !w->objectName().startsWith("qt_"))
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != edit("txtNRIC"));
        QCOMPARE(chain, expected);
    }

    // The window is loaded with the name stored, then its fields are changed directly; showing and
    // hiding must neither reload nor replace it.
    void fieldsSurviveBetweenShowings()
    {
        // What close session writes while the window is hidden is what the
        // next showing shows; the window does not reload.
        session().user.UserName = "Siti";
        session().user.FatherOccupation = "Pilot";
        UserDetailsWindow &form = UserDetailsWindow::form();
        list("FOCC")->setEditText("Select from List...->");
        list("optForm")->setEditText("Select from list....->");
        edit("txtName")->clear();
        form.show();
        form.hide();
        QCOMPARE(&UserDetailsWindow::form(), &form);
        QCOMPARE(list("FOCC")->currentText(), QString("Select from List...->"));
        QVERIFY(edit("txtName")->text().isEmpty());
    }

    // --- Texts ----------------------------------------------------------

    void captionsByLanguage_data()
    {
        // Two rows per control; some captions, such as the ethnic options and Label11, are the
        // same in both languages.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        struct Row {
            const char *control, *english, *malay;
        };
        const Row rows[] = {
            {"Label7", "Please ensure all informations are correct...",
             "Sila pastikan semua maklumat adalah sah..."},
            {"cmdC2", "Continue", "Teruskan"},
            {"cmdC1", "Exit", "Keluar"},
            {"Command1", "Find", "Cari"},
            {"Label5", "NRIC No.:", "No. KP:"},
            {"Label1", "Name :", "Nama :"},
            {"Label3", "Class/Dept. :", "Kelas/Jabatan :"},
            {"Label4", "Age :", "Umur :"},
            {"Label2", "Father's Job Category :", "Kategori Perkerjaan Bapa :"},
            {"Label8", "Mother's Job Category :", "Kategori Perkerjaan Ibu :"},
            {"Label6", "Form :", "Tingkatan :"},
            {"Label9", "Gender :", "Jantina :"},
            {"Frame1", "Ethnic Group", "Kumpulan Etnik"},
            {"optMale", "Male", "Lelaki"},
            {"optFemale", "Female", "Perempuan"},
            {"optOthers", "Others", "Lain lain"},
            {"OptMelayu", "Melayu", "Melayu"},
            {"optChinese", "Cina", "Cina"},
            {"optIndia", "India", "India"},
            {"optSabahBumi", "Sabah Bumiputra", "Sabah Bumiputra"},
            {"optSarawakBumi", "Sarawak Bumiputra", "Sarawak Bumiputra"},
            {"Label11", "TAVRIN", "TAVRIN"},
        };
        for (const Row &r : rows) {
            QTest::addRow("English %s", r.control) << true << r.control << r.english;
            QTest::addRow("Malay %s", r.control) << false << r.control << r.malay;
        }
    }
    void captionsByLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        setLanguage(english);
        // Labels give their text, buttons and options theirs, the group box its title; a control
        // of any other type leaves shown empty and fails.
        QWidget *w = in(UserDetailsWindow::form(), control);
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(w))
            shown = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            shown = button->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(w))
            shown = frame->title();
        QCOMPARE(shown, caption);
        // The title is the same in both languages, and the Find button is always disabled.
        QCOMPARE(UserDetailsWindow::form().windowTitle(), QString("VESkar Tavrin- User Data Entry"));
        QVERIFY(!in<QPushButton>(UserDetailsWindow::form(), "Command1")->isEnabled());
    }

    void castsItsShadow()
    {
        // Exactly one shadow object, with the colour, depth and transparency compared here.
        UserDetailsWindow &form = UserDetailsWindow::form();
        const auto shadows = form.findChildren<tav::controls::DropShadow *>();
        QCOMPARE(shadows.size(), 1);
        const tav::controls::DropShadow *s = shadows.first();
        QCOMPARE(s->color(), tav::controls::Bgr(0));
        QCOMPARE(s->depth(), 7);
        QCOMPARE(s->transparency(), 80);
        // Offscreen there is no shadow, and nothing is reported.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Offscreen neither shadow window exists, and that is no error to report.
        QVERIFY(!s->rightWindow());
        QVERIFY(!s->bottomWindow());
        QVERIFY(fake->messages.isEmpty());
        // A fresh window has a fresh shadow object, not a second one.
        UserDetailsWindow::unloadForm();
        // The new window brings its own single shadow; the old one went with the old window.
        flushDeletes();
        QCOMPARE(UserDetailsWindow::form().findChildren<tav::controls::DropShadow *>().size(), 1);
    }

    void captionsStayUntilClosed()
    {
        // Loaded in English; switching the language later leaves its captions until the window is
        // unloaded and loaded again.
        UserDetailsWindow::form();
        setLanguage(false);
        QCOMPARE(in<QPushButton>(UserDetailsWindow::form(), "cmdC2")->text(), QString("Continue"));
        UserDetailsWindow::unloadForm();
        QCOMPARE(in<QPushButton>(UserDetailsWindow::form(), "cmdC2")->text(), QString("Teruskan"));
    }

    void malaySchoolForms()
    {
        // Set before the lists are first looked up, so they load in Malay.
        setLanguage(false);
        QCOMPARE(itemsOf(list("optForm")),
                 QStringList({"Tingkatan 1", "Tingkatan 2", "Tingkatan 3", "Tingkatan 4",
                              "Tingkatan 5", "Tingkatan 6", "Dan lain lain"}));
        // The load prompt is English in either language.
        QCOMPARE(list("optForm")->currentText(), QString("Select from list...->"));
        // The two job lists differ at item 12 in spacing; each is held as it stands.
        QCOMPARE(list("FOCC")->count(), 47);
        QCOMPARE(list("FOCC")->itemText(12), QString("KesihatanAwam"));
        QCOMPARE(list("MOCC")->itemText(12), QString("Kesihatan Awam"));
        QCOMPARE(list("MOCC")->itemText(30), QString("Pengimpal"));
    }

    void englishSchoolForms()
    {
        QCOMPARE(itemsOf(list("optForm")),
                 QStringList({"Form 1", "Form 2", "Form 3", "Form 4", "Form 5", "Form 6",
                              "Others"}));
    }

    void jobListsDiffer()
    {
        // The father's list has 47 items and the mother's 48, each with jobs the other lacks, and
        // they differ in spacing at index 36 too.
        const QStringList father = itemsOf(list("FOCC"));
        const QStringList mother = itemsOf(list("MOCC"));
        QCOMPARE(father.size(), 47);
        QCOMPARE(mother.size(), 48);
        QVERIFY(father.contains("Textile Industry"));
        QVERIFY(!father.contains("Welder"));
        QVERIFY(!father.contains("Housewife"));
        QVERIFY(mother.contains("Welder"));
        QVERIFY(mother.contains("Housewife"));
        QVERIFY(!mother.contains("Textile Industry"));
        QCOMPARE(father.first(), QString("Administration"));
        QCOMPARE(father.last(), QString("Others"));
        QCOMPARE(mother.last(), QString("Others"));
        QCOMPARE(father[36], QString("Sales & Marketing"));
        QCOMPARE(mother[36], QString("Sales &Marketing"));
    }

    void item43IsStoredAsListed_data()
    {
        // The father's English text at this index differs from the mother's, and each is stored
        // exactly as listed.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("father");
        QTest::addColumn<QString>("mother");
        QTest::newRow("English") << true << "otel Industry" << "Hotel Industry";
        QTest::newRow("Malay") << false << "Industri Perhotelan" << "Industri Perhotelan";
    }
    void item43IsStoredAsListed()
    {
        QFETCH(bool, english);
        QFETCH(QString, father);
        QFETCH(QString, mother);
        setLanguage(english);
        fillAll(!english);
        // Index 42 is the 43rd item, counting from one as the case name does.
        list("FOCC")->setCurrentIndex(42);
        list("MOCC")->setCurrentIndex(42);
        clickContinue();
        QVERIFY(fake->messages.isEmpty());
        QCOMPARE(session().user.FatherOccupation, father);
        QCOMPARE(session().user.MotherOccupation, mother);
    }

    void userTextIsPlain()
    {
        // Markup in the stored name must never be drawn: every label of the window shows plain
        // text.
        session().user.UserName = "<b>Ali</b>";
        UserDetailsWindow::form();
        for (QLabel *label : UserDetailsWindow::form().findChildren<QLabel *>())
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }

    // --- Picture ----------------------------------------------------------

    void windowPicture_data()
    {
        // One picture per language.
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Malay") << false;
    }
    void windowPicture()
    {
        QFETCH(bool, english);
        setLanguage(english);
        UserDetailsWindow &form = UserDetailsWindow::form();
        // Label1 is given the caption the name dialog shows, so the picture matches that dialog.
        in<QLabel>(form, "Label1")
            ->setText(english ? "Enter Your Name ..." : "Masukan Nama anda ...");
        form.show();
        const QImage image = form.grab().toImage();
        // The window keeps a fixed size of 532 by 424 pixels.
        QCOMPARE(image.size(), QSize(532, 424));
        QCOMPARE(form.size(), QSize(532, 424));
        // When TAVRIN_PNG_DIR is set the picture is also saved there, one file per language.
        const QString dir = qEnvironmentVariable("TAVRIN_PNG_DIR");
        if (!dir.isEmpty())
            QVERIFY(image.save(dir + (english ? "/frmcName_en.png" : "/frmcName_ms.png")));
        // The grey panel behind the fields and the pink reminder line.
        QCOMPARE(image.pixelColor(172, 115), QColor(0xE0, 0xE0, 0xE0));
        // The pink is sampled just inside the reminder label's top right corner.
        const QRect reminder = in(form, "Label7")->geometry();
        QCOMPARE(image.pixelColor(reminder.right() - 2, reminder.top() + 2),
                 QColor(0xFF, 0xC0, 0xC0));
        // Every field caption fits its label.
        for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                                 "Label8", "Label9", "Label7"}) {
            // A caption wider than its label would be clipped in one language or the other.
            QLabel *label = in<QLabel>(form, name);
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     name);
        }
    }

private:
    // Made once in initTestCase and shared by every case; init clears the fake's records between
    // cases.
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<FakeDialogs> fake;
};

// QTEST_MAIN rather than the GUI-less form, since the windows, focus and clipboard need a full
// application.
QTEST_MAIN(TestUserDetails)
#include "test_userdetails.moc"
