#include "app/accesskeydialog.h"

#include "app/recordfilewindow.h"
#include "app/accesskey.h"
#include "mainwindow/mainwindow.h"
#include "text/records.h"
#include "ui/dialogs.h"
#include "ui/designunits.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tav;
using namespace tav::ui;
namespace txt = tav::text;

namespace {

QString qs(const char *text) { return QString::fromUtf8(text); }


QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Neither button is pressed by Enter.
    b->setAutoDefault(false);
    b->setDefault(false);
    placeTw(b, left, 240, 615, 375);
    return b;
}

} // namespace

AccessKeyDialog::AccessKeyDialog(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(qs(txt::kAccessKeyTitle));
    setWindowFlags(kToolWindow | Qt::MSWindowsFixedSizeDialogHint);
    keepOpenOnEscape(); // no cancel button
    setFixedSize(tw(5700), tw(885));
    setFont(sansSerifFont(8.25));
    setBackColor(this, kButtonFace);

    Label1 = makeLabel(this, QStringLiteral("Label1"), qs(txt::kAccessKeyCaption), 360, 240, 1455, 255);
    Label1->setFont(sansSerifFont(12));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Every character shows as "*", whatever the style would use.
    Text1->setStyleSheet(
        QStringLiteral("QLineEdit { lineedit-password-character: 42; lineedit-password-mask-delay: 0; }"));
    placeTw(Text1, 1920, 240, 1935, 375);
    // Every GO hashes the typed key many times: a huge paste must not
    // freeze the dialog. Far longer than any key anyone types.
    Text1->setMaxLength(accesskey::kMaxKeyLength);
    Text1->installEventFilter(this);

    Command1 = button(this, QStringLiteral("Command1"), qs(txt::kAccessKeyGo), 4080);
    Command2 = button(this, QStringLiteral("Command2"), qs(txt::kAccessKeyExit), 4920);
    connect(Command1, &QPushButton::clicked, this, &AccessKeyDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &AccessKeyDialog::Command2_Click);

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    // The box takes the focus first, so it is masked from the first key.
    Text1_GotFocus();
    Text1->setFocus();
}

AccessKeyDialog::~AccessKeyDialog() = default;

void AccessKeyDialog::Form_Load() {}

void AccessKeyDialog::Text1_GotFocus() { Text1->setEchoMode(QLineEdit::Password); }

bool AccessKeyDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        Text1_GotFocus();
    return LoadOnTouch::eventFilter(watched, event);
}

void AccessKeyDialog::Command1_Click()
{
    if (!accesskey::isAccessKey(Text1->text())) {
        dialogs().message(this, qs(txt::kWrongAccessKey), QString(), MsgIcon::None);
        // Back from the message, for the next try: once the message has
        // left the screen, which makes the topmost plain window active.
        QMetaObject::invokeMethod(this, &QWidget::activateWindow, Qt::QueuedConnection);
        return; // the typed text stays; any number of tries
    }
    done(QDialog::Accepted); // closes and discards this dialog
    dialogs().exec(RecordFileWindow::form());
}

void AccessKeyDialog::Command2_Click() { done(QDialog::Rejected); }

// A tool window, which some platforms never make active by themselves (Qt's
// VNC screen gives the keys to the topmost plain window or dialog): asked
// for, the keys come here, as they do to the report windows. Asked once
// it is on the screen: the show event comes before, and a screen that
// activates the window it puts on top would undo an earlier request.
void AccessKeyDialog::showEvent(QShowEvent *event)
{
    LoadOnTouch::showEvent(event);
    QMetaObject::invokeMethod(this, &QWidget::activateWindow, Qt::QueuedConnection);
}

void AccessKeyDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // no default button
        return;
    }
    LoadOnTouch::keyPressEvent(event);
}

