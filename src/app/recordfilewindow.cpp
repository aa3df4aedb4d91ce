#include "app/recordfilewindow.h"

#include "app/questiondialogs.h"
#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "questionnaire/domains.h"
#include "text/records.h"
#include "text/userdetails.h"
#include "ui/busywait.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"
#include "ui/designunits.h"
#include "ui/fitlineedit.h"

#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace tav;
using namespace tav::ui;
namespace txt = tav::text;

namespace {

QString qs(const char *text) { return QString::fromUtf8(text); }


constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kStrip = 0x800000;      // behind the user line and the file controls
constexpr quint32 kWindowBack = 0x80000005;
constexpr quint32 kWindowText = 0x80000008;
constexpr quint32 kSecondColumn = 0xE0E0E0;
constexpr quint32 kCorrectedCell = 0xC0E0FF; // Power and Work Alone rows of Teamwork
constexpr quint32 kNewNoteBack = 0x00FFFF;

// Where a block column puts its parts, in twips.
struct BlockColumn {
    int heading, headingWidth, name, firstNumber, firstScore, secondNumber, secondScore;
    int heading36, heading72;
};
constexpr BlockColumn kColumns[3] = {
    {1440, 3855, 1440, 3585, 3960, 4425, 4800, 4080, 4920},
    {5400, 3735, 5520, 7425, 7800, 8265, 8640, 7920, 8760},
    {9240, 3735, 9360, 11265, 11640, 12105, 12480, 11760, 12600},
};

// Domains in domain order: heading label and colours.
struct DomainLook {
    const char *heading;
    quint32 numberBack;
    quint32 headingBack;
};
constexpr DomainLook kDomains[6] = {
    {"Label75", 0xC0C0FF, 0x8080FF}, // Purpose
    {"Label76", 0x80C0FF, 0x80C0FF}, // Learning
    {"Label83", 0x00C0C0, 0x00C0C0}, // Aptitude: the number labels' colour
    {"Label77", 0x80FF80, 0x80FF80}, // Teamwork
    {"Label78", 0xFFFF80, 0xFFFF80}, // Ethical meaning
    {"Label84", 0xFF8080, 0xFF8080}, // Relationship
};

bool isCorrectedStatement(int n) { return n == 20 || n == 22 || n == 56 || n == 58; }

QLabel *label(QWidget *parent, const QString &name, const QString &caption, int l, int t, int w,
              int h, const QFont &font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *lbl = makeLabel(parent, name, caption, l, t, w, h);
    lbl->setFont(font);
    lbl->setAlignment(align);
    return lbl;
}

QFrame *strip(QWidget *parent, const QString &name, int l, int t, int w, int h)
{
    auto *shape = new QFrame(parent);
    shape->setObjectName(name);
    setBackColor(shape, kStrip);
    placeTw(shape, l, t, w, h);
    return shape;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int l, int t,
                    int w, int h)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    placeTw(b, l, t, w, h);
    return b;
}

void message(QWidget *parent, const QString &text)
{
    dialogs().message(parent, text, QString(), MsgIcon::None);
}

} // namespace

RecordFileWindow::RecordFileWindow(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(qs(txt::kRecordWindowTitle));
    setWindowFlags(kFixedDialog);
    // No cancel button: Escape leaves it open, the close box being the way
    // out that writes nothing. Where windows have no title bar, Escape is
    // that way out.
    if (windowsHaveTitleBars())
        keepOpenOnEscape();
    setFixedSize(tw(14100), tw(7230));
    setFont(sansSerifFont(8.25));
    setBackColor(this, kButtonFace);

    // User line.
    strip(this, QStringLiteral("Shape1"), 0, 0, 14295, 495);
    struct UserField {
        const char *name;
        int left, width;
        Qt::Alignment align;
        const char *caption;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const UserField userLine[] = {
        {"Label5", 120, 975, left, txt::kRecordNricCaption},
        {"Label6", 1080, 1455, left, ""},
        {"Label3", 2640, 735, left, txt::kRecordNameCaption.english},
        {"Label4", 3240, 3135, left, ""},
        {"Label19", 6360, 615, right, txt::kRecordFormCaption},
        {"Label18", 7080, 1095, left, ""},
        {"Label9", 8280, 615, right, txt::kRecordClassCaption.english},
        {"Label10", 9000, 1335, left, ""},
        {"Label7", 10320, 735, right, txt::kRecordAgeDesignCaption},
        {"Label8", 11040, 1455, left, ""},
        {"Label11", 12600, 1455, Qt::AlignCenter, ""},
    };
    for (const UserField &f : userLine) {
        // The user's details (the labels without a caption of their own)
        // are what the user typed: one line each, set smaller or ending in
        // "…" when too long, never cut through a letter.
        QLabel *l = *f.caption ? makeLabel(this, qs(f.name), qs(f.caption), f.left, 120, f.width, 255)
                               : makeOneLineLabel(this, qs(f.name), QString(), f.left, 120, f.width, 255);
        l->setFont(sansSerifFont(8.25, true));
        l->setAlignment(f.align);
        setForeColor(l, kWhite);
    }

    // Score grid: six blocks, Purpose, Learning and Aptitude above,
    // Teamwork, Ethical meaning and Relationship below.
    for (int d = 0; d < kDomainCount; ++d) {
        const BlockColumn &col = kColumns[d % 3];
        const bool bottom = d >= 3;
        const int headingTop = bottom ? 3600 : 720;
        const int firstRowTop = bottom ? 3960 : 1080;

        QLabel *heading = label(this, qs(kDomains[d].heading), QString(), col.heading, headingTop,
                                col.headingWidth, 255, arialFont(9.75, true));
        setForeColor(heading, kBlack);
        setBackColor(heading, kDomains[d].headingBack);
        m_headings[d] = heading;

        for (int r = 0; r < 6; ++r) {
            const int top = firstRowTop + 360 * r;
            const int pair = 6 * d + r;
            const int nameLeft = d == Teamwork ? 1560 : col.name;
            const int place = displayPlaceOfPair(pair);
            QLabel *name = label(this, elementName(QStringLiteral("Label51"), 36 + place), QString(),
                                 nameLeft, top, col.firstNumber - nameLeft, 255, sansSerifFont(9.75));
            setForeColor(name, kBlack);
            m_subscales[place] = name;

            for (int half = 0; half < 2; ++half) {
                const int n = pair + 1 + 36 * half;
                QLabel *number = label(this, elementName(QStringLiteral("Label12"), n - 1),
                                       QString::number(n) + QStringLiteral(" > "),
                                       half ? col.secondNumber : col.firstNumber, top, 375, 255,
                                       sansSerifFont(8.25), right);
                setBackColor(number, kDomains[d].numberBack);
                setForeColor(number, kBlack);

                QLabel *cell = label(this, elementName(QStringLiteral("Label1"), n - 1), QString(),
                                     half ? col.secondScore : col.firstScore, top, 375, 255,
                                     sansSerifFont(8.25), Qt::AlignCenter);
                cell->setFrameShape(QFrame::Box);
                cell->setLineWidth(1);
                setForeColor(cell, kWindowText);
                setBackColor(cell, isCorrectedStatement(n) ? kCorrectedCell
                                   : half                 ? kSecondColumn
                                                          : kWindowBack);
                m_scores[n - 1] = cell;
            }
        }

        // "36" and "72" over the two score columns, on the heading strip.
        const int block = d;
        const int top36 = bottom ? 3615 : 735;
        const int top72 = bottom ? 3615 : (d % 3 == 2 ? 720 : 735);
        QLabel *h36 = label(this, elementName(QStringLiteral("Label2"), 2 * block),
                            QStringLiteral("36"), col.heading36, top36, 255, 255, arialFont(8.25, true));
        QLabel *h72 = label(this, elementName(QStringLiteral("Label2"), 2 * block + 1),
                            QStringLiteral("72"), col.heading72, top72, 255, 255, arialFont(8.25, true));
        for (QLabel *h : {h36, h72})
            setForeColor(h, kBlack);
    }

    // File controls.
    strip(this, QStringLiteral("Shape2"), 0, 6120, 14175, 615);
    QLabel *instruction = label(this, QStringLiteral("Label13"), qs(txt::kRecordFileInstruction),
                                120, 6345, 5295, 255, sansSerifFont(9.75, true));
    setForeColor(instruction, kWhite);

    // Short enough that the record file can be made and, by New, replaced
    // again: typing stops at the last letter that fits, a paste keeps what
    // fits of it.
    Text1 = new FitLineEdit(records::baseNameFits, records::lengthOnDisk, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    placeTw(Text1, 5280, 6340, 1575, 285);

    auto *browse = button(this, QStringLiteral("Command3"), qs(txt::kRecordBrowseCaption), 6960,
                          6360, 375, 255);
    auto *create = button(this, QStringLiteral("Command1"), qs(txt::kRecordNewCaption), 7560, 6240,
                          1095, 375);
    auto *append = button(this, QStringLiteral("Command2"), qs(txt::kRecordAppendCaption), 8760,
                          6240, 1095, 375);
    auto *editor = button(this, QStringLiteral("Command4"), qs(txt::kRecordEditorCaption), 10080,
                          6240, 1695, 375);
    connect(create, &QPushButton::clicked, this, &RecordFileWindow::Command1_Click);
    connect(append, &QPushButton::clicked, this, &RecordFileWindow::Command2_Click);
    connect(browse, &QPushButton::clicked, this, &RecordFileWindow::Command3_Click);
    connect(editor, &QPushButton::clicked, this, &RecordFileWindow::Command4_Click);

    QLabel *newNote = label(this, QStringLiteral("Label14"), qs(txt::kRecordNewNote), 0, 6720,
                            14175, 495, arialFont(9.75, true), Qt::AlignHCenter | Qt::AlignTop);
    setBackColor(newNote, kNewNoteBack);
    setForeColor(newNote, kBlack);
    QLabel *appendNote = label(this, QStringLiteral("Label15"), qs(txt::kRecordAppendNote), 120,
                               7005, 14055, 255, sansSerifFont(8.25, true),
                               Qt::AlignHCenter | Qt::AlignTop);
    setForeColor(appendNote, kBlack);

    // The stored design texts, which the load replaces in either language.
    for (int d = 0; d < kDomainCount; ++d)
        m_headings[d]->setText(QLatin1Char(' ') + domainHeading(d, Lang::English));
    for (int place = 0; place < kPairCount; ++place) {
        const QString name = subscaleNameAtPlace(place, Lang::English);
        m_subscales[place]->setText(name == QLatin1String("Focus") ? QStringLiteral(" Focus") : name);
    }

    Text1->setFocus();
}

RecordFileWindow::~RecordFileWindow() = default;

void RecordFileWindow::Form_Load()
{
    const MainWindow *main = MainWindow::instance();
    for (int i = 0; i < kStatementCount; ++i) {
        const QLabel *source = main ? child<QLabel>(main, QStringLiteral("Label73"), i) : nullptr;
        m_scores[i]->setText(source ? source->text() : QStringLiteral("0"));
        bool ok = false;
        const qint16 score = m_scores[i]->text().toShort(&ok);
        RecordScore[i] = ok ? score : 0;
    }

    SessionState &s = session();
    if (s.IsEnglish) {
        showTexts(Lang::English);
        showUser();
    }
    if (s.IsMalay) {
        showTexts(Lang::Malay);
        genderToMalay(s.user);
        showUser();
    }
}

void RecordFileWindow::showTexts(Lang lang)
{
    for (int d = 0; d < kDomainCount; ++d)
        m_headings[d]->setText(domainHeading(d, lang));
    for (int place = 0; place < kPairCount; ++place)
        m_subscales[place]->setText(subscaleNameAtPlace(place, lang));
    child<QLabel>(this, QStringLiteral("Label3"))->setText(qs(txt::kRecordNameCaption.in(lang)));
    child<QLabel>(this, QStringLiteral("Label9"))->setText(qs(txt::kRecordClassCaption.in(lang)));
    child<QLabel>(this, QStringLiteral("Label7"))->setText(qs(txt::kRecordAgeCaption.in(lang)));
}

void RecordFileWindow::showUser()
{
    const UserDetails &u = session().user;
    const std::pair<const char *, const QString *> values[] = {
        {"Label6", &u.UserNRIC},      {"Label4", &u.UserName}, {"Label18", &u.UserSchoolForm},
        {"Label10", &u.UserClass},    {"Label8", &u.UserAge},  {"Label11", &u.UserGender},
    };
    for (const auto &[name, value] : values)
        setFittedText(child<QLabel>(this, qs(name)), *value);
}

records::Record RecordFileWindow::currentRecord() const
{
    const UserDetails &u = session().user;
    records::Record record{u.UserName,  u.UserNRIC,   u.UserSchoolForm,
                           u.UserClass, u.UserEthnic, u.UserGender, {}};
    for (int i = 0; i < records::kScoreCount; ++i)
        record.scores[i] = RecordScore[i];
    return record;
}

void RecordFileWindow::Command1_Click() { writeRecord(Write::New); }

void RecordFileWindow::Command2_Click() { writeRecord(Write::Append); }

void RecordFileWindow::writeRecord(Write kind)
{
    // One write at a time: a click that comes through as the wait ends,
    // before the first write's answer, starts no second one.
    if (m_writing)
        return;
    const bool create = kind == Write::New;
    if (!ExitQuestionDialog::ask(qs(create ? txt::kRecordNewQuestion : txt::kRecordAppendQuestion)))
        return;
    const QString base = typedBaseName();
    // Blanks alone would make a file named "   .txt": no name either.
    if (base.trimmed().isEmpty()) {
        message(this, qs(txt::kRecordNoFileName));
        return;
    }
    // Only a plain name: typed text never reaches outside the record folder.
    if (!records::isPlainBaseName(base)) {
        message(this, qs(txt::kRecordInvalidFileName));
        return;
    }

    const QString path = records::filePathFor(base);
    const QString shown = records::displayPath(path);
    QByteArray bytes;
    if (create)
        bytes = records::fileLine(records::headerLine());
    bytes += records::fileLine(records::recordLine(currentRecord()));
    // An Append may wait for another copy of the program, and either write
    // may be slow on a network disk: the windows keep painting meanwhile,
    // under the busy pointer, and take no input until the write has ended
    // (a message that opens meanwhile can be answered).
    records::WriteResult result;
    m_writing = true;
    runWhileBusy([&] { result = create ? records::writeNewFile(path, bytes) : records::appendToFile(path, bytes); });
    m_writing = false;
    if (!result.ok) {
        // English, as every message of this window.
        QString reason = records::failureReason(Lang::English, result);
        if (result.partLeft == records::PartLeft::AtTheEnd)
            reason += QLatin1Char('\n') + qs(txt::kRecordPartLeft);
        else if (result.partLeft == records::PartLeft::BeforeOthers)
            reason += QLatin1Char('\n') + qs(txt::kRecordPartLeftBeforeOthers);
        else if (result.partLeft == records::PartLeft::AfterOthers)
            reason += QLatin1Char('\n') + qs(txt::kRecordPartLeftAfterOthers);
        message(this, txt::recordWriteFailedMessage(shown, reason));
        return; // the window stays open for another try
    }

    const QString name = session().user.UserName;
    done(QDialog::Accepted); // closes and discards this window
    message(MainWindow::instance(), create ? txt::recordCreatedMessage(shown, name)
                                        : txt::recordAppendedMessage(shown, name));
}

void RecordFileWindow::Command3_Click()
{
    FileChoice choice;
    choice.title = qs(txt::kRecordBrowseTitle);
    choice.folder = recordsRoot();
    choice.nameFilters = {qs(txt::kRecordBrowseFilterRecords), qs(txt::kRecordBrowseFilterAll)};
    choice.defaultSuffix = QStringLiteral("txt");
    const QString chosen = desktop().chooseFile(this, choice);
    if (chosen.isEmpty())
        return; // cancelled: the name stays as it was
    Text1->setText(GetFileName(chosen));
}

void RecordFileWindow::Command4_Click()
{
    const QString base = typedBaseName();
    if (!records::isPlainBaseName(base)) {
        message(this, qs(txt::kRecordInvalidFileName));
        return;
    }
    const QString path = records::filePathFor(base);
    // The editor may fail after this window has closed: the message then
    // stands over the main window.
    desktop().openInTextEditor(path, [window = QPointer<RecordFileWindow>(this), path](OpenFailure failure) {
        const QString shown = records::displayPath(path);
        message(window ? static_cast<QWidget *>(window) : MainWindow::instance(),
                failure == OpenFailure::NotStarted ? txt::editorNotStartedMessage(shown)
                                                   : txt::editorFailedMessage(shown));
    });
}

QString RecordFileWindow::typedBaseName() const { return records::withoutBidiControls(Text1->text()); }

QString RecordFileWindow::GetFileName(const QString &flname) { return records::baseNameOf(flname); }


