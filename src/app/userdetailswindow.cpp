#include "app/userdetailswindow.h"

#include "app/recordfile.h"
#include "app/session.h"
#include "controls/dropshadow.h"
#include "mainwindow/mainwindow.h"
#include "reports/reportimage.h"
#include "text/mainwindow_texts.h"
#include "text/userdetails.h"
#include "ui/dialogs.h"
#include "ui/pictures.h"
#include "ui/designunits.h"
#include "ui/fitlineedit.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <iterator>

using namespace tav;
using namespace tav::ui;
namespace txt = tav::text;

namespace {

constexpr quint32 kPanelFill = 0xE0E0E0;
constexpr quint32 kPanelBorder = 0xC0C0C0;
constexpr quint32 kFieldText = 0xC00000;
constexpr quint32 kListText = 0xFF0000;
constexpr quint32 kWhite = 0xFFFFFF;


QString qs(const char *text) { return QString::fromUtf8(text); }

// Line breaks (of any kind) and tabs: where a paste puts them between
// words, the words stay apart.
bool breaksLine(QChar c)
{
    switch (c.unicode()) {
    case '\t': case '\n': case '\v': case '\f': case '\r': case 0x0085: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

// A one-line text, as the stored details go into a one-line record:
// without line breaks, tabs and other control characters, nor the
// bidirectional controls that would show a report's file name reversed.
// In a name, line breaks and tabs between words become one blank (at
// either end they go), so that a name pasted from a list keeps its words
// apart.
QString singleLine(const QString &text, bool isName)
{
    QString clean;
    clean.reserve(text.size());
    bool apart = false;
    for (QChar c : text) {
        if (breaksLine(c)) {
            apart = isName;
        } else if (c.category() != QChar::Other_Control && !records::isBidiControl(c)) {
            if (apart && !clean.isEmpty())
                clean += QLatin1Char(' ');
            apart = false;
            clean += c;
        }
    }
    return clean;
}

// The longer on disk of the two report file names of this person, with
// the longest stamp (a two-digit hour).
QString longerReportFileName(const QString &name)
{
    const QDateTime longestStamp(QDate(2000, 12, 31), QTime(23, 59));
    QString longer;
    for (reports::ReportKind kind : {reports::ReportKind::Personality, reports::ReportKind::WorkValues}) {
        const QString fileName = QFileInfo(reports::reportImagePath(kind, name, longestStamp)).fileName();
        if (records::lengthOnDisk(fileName) > records::lengthOnDisk(longer))
            longer = fileName;
    }
    return longer;
}

// Whether every report of this person can be saved, again and again: the
// name as it stands in a report file name, with either report's suffix and
// the longest stamp, still makes a file name the disk takes, and so does
// the temporary name of a save that replaces it (on Linux when an earlier
// save of the same minute is replaced, on Windows always).
bool fitsReportFileName(const QString &name) { return records::fitsOnDisk(longerReportFileName(name)); }

// How long the name is, as that limit measures it.
int reportFileNameLength(const QString &name) { return records::lengthOnDisk(longerReportFileName(name)); }

QLabel *fieldLabel(QWidget *parent, const char *name, int l, int t, int w, int h)
{
    QLabel *label = makeLabel(parent, qs(name), QString(), l, t, w, h);
    label->setFont(arialFont(9, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// `box` dressed and placed as the window's text boxes are.
QLineEdit *textBox(QLineEdit *box, const char *name, int l, int t, int w, int h)
{
    box->setObjectName(qs(name));
    box->setFont(arialFont(9.75, true));
    setBackColor(box, kWhite);
    setForeColor(box, kFieldText);
    placeTw(box, l, t, w, h);
    return box;
}

// A list with an editable text: its value is the edit text exactly as it
// stands, whether picked or typed. Nothing typed becomes an item, and no
// completion rewrites what is typed.
QComboBox *listBox(QWidget *parent, const char *name, int l, int t, int w, int h)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(qs(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setMaxVisibleItems(12);
    placeTw(box, l, t, w, h);
    return box;
}

// Appending items leaves the edit text alone (a combo box would otherwise
// pick its first item when the first one arrives).
void appendItems(QComboBox *box, const QStringList &items)
{
    const QString text = box->currentText();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, int l, int t,
                     int w, int h)
{
    auto *opt = new QRadioButton(caption, parent);
    opt->setObjectName(qs(name));
    opt->setFont(arialFont(9));
    opt->setCursor(Qt::PointingHandCursor);
    setBackColor(opt, kPanelFill);
    placeTw(opt, l, t, w, h);
    return opt;
}

// Widen an option to its caption where the design width would clip it.
void fitCaption(QRadioButton *opt)
{
    const int needed = opt->sizeHint().width();
    if (needed > opt->width())
        opt->resize(needed, opt->height());
}

QPushButton *button(QWidget *parent, const char *name, int l, int t, int w, int h)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(qs(name));
    // Enter only means Continue in the name box, never anywhere else.
    b->setAutoDefault(false);
    b->setDefault(false);
    placeTw(b, l, t, w, h);
    return b;
}

template <std::size_t N> QStringList itemsOf(const std::array<txt::Bilingual, N> &table, Lang lang)
{
    QStringList items;
    items.reserve(int(N));
    for (const txt::Bilingual &item : table)
        items << qs(item.in(lang));
    return items;
}

} // namespace

UserDetailsWindow::UserDetailsWindow(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("frmcName"));
    setWindowTitle(qs(txt::kDetailsWindowTitle));
    setWindowFlags(kFixedDialog);
    setFixedSize(tw(7980), tw(6360));
    setFont(arialFont(8.25));
    setBackColor(this, kButtonFace);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setTextFormat(Qt::PlainText);
    image->setScaledContents(true);
    image->setPixmap(pictures::peopleLogo());
    placeTw(image, 140, 200, 2160, 2610);

    // The product name stands under the three figures of the picture.
    QLabel *logo = makeLabel(this, QStringLiteral("Label11"), qs(txt::kDetailsLogoCaption), 240,
                             2640, 1695, 495);
    QFont logoFont(QStringLiteral("Franklin Gothic Medium"));
    logoFont.setPointSizeF(20.25);
    logoFont.setBold(true);
    logo->setFont(logoFont);
    logo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setForeColor(logo, 0x404040);

    // The panel behind the fields; made first so it stays underneath.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFrameShape(QFrame::Box);
    panel->setLineWidth(1);
    setBackColor(panel, kPanelFill);
    {
        QPalette pal = panel->palette();
        pal.setColor(QPalette::WindowText, colorOf(kPanelBorder));
        panel->setPalette(pal);
    }
    placeTw(panel, 2520, 120, 5295, 5655);

    fieldLabel(this, "Label5", 2640, 360, 975, 255);
    txtNRIC = textBox(new QLineEdit(this), "txtNRIC", 2640, 600, 3615, 375);
    Command1 = button(this, "Command1", 6480, 600, 1215, 375);
    Command1->setEnabled(false);

    fieldLabel(this, "Label1", 2640, 1200, 3375, 255);
    // The name must stay short enough for a report file name: typing stops
    // at the last letter that fits, a paste keeps what fits of it.
    txtName = textBox(new FitLineEdit(fitsReportFileName, reportFileNameLength, this), "txtName", 2640, 1440, 5055,
                      360);
    txtName->installEventFilter(this);

    fieldLabel(this, "Label2", 2640, 1920, 2535, 255);
    FOCC = listBox(this, "FOCC", 2640, 2160, 2535, 330);
    setForeColor(FOCC, kListText);
    fieldLabel(this, "Label8", 5280, 1920, 2415, 255);
    MOCC = listBox(this, "MOCC", 5280, 2160, 2415, 330);
    setForeColor(MOCC, kListText);

    fieldLabel(this, "Label6", 2640, 2640, 2055, 255);
    optForm = listBox(this, "optForm", 2640, 2880, 2535, 330);
    setBackColor(optForm, kWhite);
    setForeColor(optForm, kFieldText);
    fieldLabel(this, "Label3", 5280, 2640, 1695, 255);
    txtclass = textBox(new QLineEdit(this), "txtclass", 5280, 2880, 1935, 375);

    fieldLabel(this, "Label4", 2640, 3360, 1095, 255);
    txtAge = listBox(this, "txtAge", 2640, 3600, 1335, 330);

    // The gender options get a holder of their own: option buttons are
    // exclusive among everything under their parent, the ethnic frame's
    // options included.
    fieldLabel(this, "Label9", 5160, 3400, 975, 255);
    auto *gender = new QWidget(this);
    gender->setObjectName(QStringLiteral("genderGroup"));
    placeTw(gender, 5160, 3720, 2415, 255);
    optMale = option(gender, "optMale", QString(), 0, 0, 1095, 255);
    optFemale = option(gender, "optFemale", QString(), 1080, 0, 1335, 255);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(arialFont(9, true));
    setBackColor(Frame1, kPanelFill);
    // A plain bordered frame in the panel's grey, so that its options sit on
    // the same colour as their own background.
    Frame1->setStyleSheet(QStringLiteral(
        "QGroupBox#Frame1 { background-color: #E0E0E0; border: 1px solid #A0A0A0;"
        " margin-top: 8px; }"
        "QGroupBox#Frame1::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    placeTw(Frame1, 2640, 4200, 5055, 1455);
    auto ethnic = [this](const char *name, int l, int t, int w) {
        for (const txt::EthnicOption &e : txt::kEthnicOptions)
            if (qstrcmp(e.control, name) == 0)
                return option(Frame1, name, qs(e.caption), l, t, w, 255);
        return static_cast<QRadioButton *>(nullptr);
    };
    OptMelayu = ethnic("OptMelayu", 120, 360, 855);
    optChinese = ethnic("optChinese", 2280, 360, 855);
    optIndia = ethnic("optIndia", 3960, 360, 735);
    optSarawakBumi = ethnic("optSarawakBumi", 120, 720, 1815);
    optSabahBumi = ethnic("optSabahBumi", 2280, 720, 1575);
    optOthers = ethnic("optOthers", 120, 1080, 1575);

    QLabel *reminder = makeLabel(this, QStringLiteral("Label7"), QString(), 120, 5970, 5415, 255);
    reminder->setFont(arialFont(8.25, true));
    reminder->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBackColor(reminder, 0xC0C0FF);

    cmdC2 = button(this, "cmdC2", 5640, 5880, 1215, 375);
    cmdC2->setCursor(Qt::PointingHandCursor);
    connect(cmdC2, &QPushButton::clicked, this, &UserDetailsWindow::cmdC2_Click);
    cmdC1 = button(this, "cmdC1", 6960, 5880, 855, 375);
    cmdC1->setCursor(Qt::PointingHandCursor);
    connect(cmdC1, &QPushButton::clicked, this, &UserDetailsWindow::cmdC1_Click);

    // Until the load replaces it, each list shows its design text.
    for (QComboBox *list : {FOCC, MOCC, optForm})
        list->setEditText(qs(txt::kListPromptDesign));

    // Tab order follows the order of the checks.
    const QList<QWidget *> order = {
        txtNRIC,   txtName,   FOCC,       MOCC,     optForm,        txtclass,
        txtAge,    optMale,   optFemale,  OptMelayu, optChinese,    optIndia,
        optSarawakBumi, optSabahBumi, optOthers, cmdC2, cmdC1,      Command1,
    };
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    txtNRIC->setFocus();
}

UserDetailsWindow::~UserDetailsWindow() = default;

bool UserDetailsWindow::isListPrompt(const QString &text)
{
    for (const char *prompt : {txt::kListPromptDesign, txt::kListPromptOnLoad, txt::kJobListPromptClosed,
                               txt::kFormListPromptClosed, txt::kListPrompt.malay, txt::kFormListPrompt.malay})
        if (text == qs(prompt))
            return true;
    return false;
}

void UserDetailsWindow::Form_Load()
{
    // Black, depth 7, shadow opacity 80 of 255.
    controls::castShadow(this, 0, 7, 80);

    const UserDetails &user = session().user;
    txtNRIC->setText(user.UserNRIC);
    txtName->setText(user.UserName);
    txtclass->setText(user.UserClass);
    txtAge->setEditText(user.UserAge);

    if (!user.UserName.isEmpty()) {
        FOCC->setEditText(user.FatherOccupation);
        MOCC->setEditText(user.MotherOccupation);
    } else {
        FOCC->setEditText(qs(txt::kListPromptOnLoad));
        MOCC->setEditText(qs(txt::kListPromptOnLoad));
    }
    optForm->setEditText(user.UserSchoolForm.isEmpty() ? qs(txt::kListPromptOnLoad)
                                                       : user.UserSchoolForm);

    const QString &gender = user.UserGender;
    if (gender == qs(txt::kMaleWord.english) || gender == qs(txt::kMaleWord.malay))
        setOption(optMale, true);
    if (gender == qs(txt::kFemaleWord.english) || gender == qs(txt::kFemaleWord.malay))
        setOption(optFemale, true);

    for (const txt::EthnicOption &e : txt::kEthnicOptions)
        if (user.UserEthnic == qs(e.stored))
            setOption(child<QRadioButton>(this, qs(e.control)), true);

    QStringList ages;
    for (int age = txt::kFirstAge; age <= txt::kLastAge; ++age)
        ages << QLatin1Char(' ') + QString::number(age);
    appendItems(txtAge, ages);

    SetNameFormLanguage();
}

void UserDetailsWindow::SetNameFormLanguage()
{
    auto apply = [this](Lang lang) {
        for (const txt::ControlCaption &c : txt::kDetailsCaptions)
            setCaption(child<QWidget>(this, qs(c.control)), qs(c.caption.in(lang)));
        appendItems(optForm, itemsOf(txt::kSchoolForms, lang));
        appendItems(FOCC, itemsOf(txt::kFatherJobs, lang));
        appendItems(MOCC, itemsOf(txt::kMotherJobs, lang));
    };
    if (session().IsEnglish)
        apply(Lang::English);
    if (session().IsMalay)
        apply(Lang::Malay);
    for (QRadioButton *o : {optMale, optFemale, OptMelayu, optChinese, optIndia, optSabahBumi,
                            optSarawakBumi, optOthers})
        fitCaption(o);
}

int UserDetailsWindow::firstFailingCheck() const
{
    bool ethnicChosen = false;
    for (const txt::EthnicOption &e : txt::kEthnicOptions)
        ethnicChosen = ethnicChosen || child<QRadioButton>(this, qs(e.control))->isChecked();

    const bool failed[] = {
        txtNRIC->text().isEmpty(),
        txtName->text().isEmpty(),
        isListPrompt(FOCC->currentText()),
        isListPrompt(MOCC->currentText()),
        isListPrompt(optForm->currentText()),
        txtclass->text().isEmpty(),
        txtAge->currentText().isEmpty(),
        !optMale->isChecked() && !optFemale->isChecked(),
        !ethnicChosen,
    };
    static_assert(std::size(failed) == txt::kDetailsChecks.size());
    for (int i = 0; i < int(std::size(failed)); ++i)
        if (failed[i])
            return i;
    return -1;
}

void UserDetailsWindow::cmdC2_Click()
{
    const Lang lang = langByEnglishFlag();
    removeControlCharacters();
    const int failed = firstFailingCheck();
    if (failed >= 0) {
        const txt::DetailsCheck &check = txt::kDetailsChecks[failed];
        dialogs().message(this, qs(check.message.in(lang)), qs(check.title.in(lang)),
                          MsgIcon::Information);
        child<QWidget>(this, qs(check.focus))->setFocus(Qt::OtherFocusReason);
        return;
    }

    MainWindow *main = MainWindow::instance();
    if (main)
        main->showUserLine(qs(txt::kWelcomePrefix.in(lang)) + txtName->text());
    storeDetails();
    forgetSavedReports(); // the last person's pictures are not this one's
    if (main) {
        main->page(MainWindow::Intro)->setVisible(true);
        for (int page : {MainWindow::Q1, MainWindow::Q2, MainWindow::Q3, MainWindow::Q4, MainWindow::Q5,
                         MainWindow::Q6, MainWindow::Score, MainWindow::Report})
            main->page(page)->setVisible(false);
        // A new person starts a new session: no result of the answers just
        // cleared may be shown or made into a report.
        main->lockResults();
        main->Data_reset();
    }
    accept(); // closes and discards the window
}

void UserDetailsWindow::removeControlCharacters()
{
    for (QLineEdit *box : {txtNRIC, txtName, txtclass}) {
        const QString clean = singleLine(box->text(), box == txtName);
        if (clean != box->text())
            box->setText(clean);
    }
    for (QComboBox *list : {FOCC, MOCC, optForm, txtAge}) {
        const QString clean = singleLine(list->currentText(), false);
        if (clean != list->currentText())
            list->setEditText(clean);
    }
}

void UserDetailsWindow::storeDetails()
{
    UserDetails &user = session().user;
    user.UserNRIC = txtNRIC->text();
    user.UserName = txtName->text();
    user.UserClass = txtclass->text();
    user.UserAge = txtAge->currentText();
    user.UserSchoolForm = optForm->currentText();
    user.FatherOccupation = FOCC->currentText();
    user.MotherOccupation = MOCC->currentText();
    if (session().IsEnglish) {
        if (optMale->isChecked())
            user.UserGender = qs(txt::kMaleWord.english);
        if (optFemale->isChecked())
            user.UserGender = qs(txt::kFemaleWord.english);
    }
    if (session().IsMalay) {
        if (optMale->isChecked())
            user.UserGender = qs(txt::kMaleWord.malay);
        if (optFemale->isChecked())
            user.UserGender = qs(txt::kFemaleWord.malay);
    }
    for (const txt::EthnicOption &e : txt::kEthnicOptions) {
        if (child<QRadioButton>(this, qs(e.control))->isChecked()) {
            user.UserEthnic = qs(e.stored);
            break;
        }
    }
}

void UserDetailsWindow::cmdC1_Click() { reject(); }

bool UserDetailsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdC2_Click();
            return true;
        }
    }
    return LoadOnTouch::eventFilter(watched, event);
}
