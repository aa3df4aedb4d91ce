/*
 * Builds the system-message dialog from pictures, captions and read-only text boxes laid out in
 * twips, and gives it rounded corners. The caller sets txtMess directly and fills the two boxes
 * through setBoxText. Each box keeps its exact text in a property while showing it with plain line
 * ends. Form_Load forces the English language code and the title text, and showEvent applies the
 * rounded mask again once the frame exists. OK, or Enter anywhere in the dialog, accepts it.
 */
#include "app/systemmessagedialog.h"

#include "app/session.h"
#include "controls/instances.h"
#include "ui/pictures.h"
#include "ui/designunits.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainterPath>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRegion>
#include <QShowEvent>

using namespace tav::ui;

namespace {


// A picture stretched over its twips rectangle.
QLabel *makePicture(QWidget *parent, const QString &name, const QPixmap &pixmap, int left, int top,
                    int width, int height)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    // Scaled contents stretch the pixmap to whatever size placeTw gives the label.
    picture->setScaledContents(true);
    picture->setPixmap(pixmap);
    placeTw(picture, left, top, width, height);
    return picture;
}

QLabel *makeCaption(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                    int width, int height, const QFont &font)
{
    QLabel *label = makeLabel(parent, name, caption, left, top, width, height);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QPlainTextEdit *makeTextBox(QWidget *parent, const QString &name, int left, int top, int width,
                            int height)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(arialFont(9, false));
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With no scroll bars the box only wraps at its width; the remedy box later turns its vertical
    // bar back on.
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackColor(box, 0x00FFFFFF);
    setForeColor(box, 0x80000007); // menu text
    placeTw(box, left, top, width, height);
    return box;
}

} // namespace

SystemMessageDialog::SystemMessageDialog(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("frmMessage4"));
    setWindowTitle(QStringLiteral("VESKAR - System error"));
    setWindowFlags(kFixedDialog);
    setFixedSize(tw(6750), tw(5265));
    // The background picture leaves one row at the bottom uncovered.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // Made first, so every later child draws over the background picture.
    makePicture(this, QStringLiteral("picBackground"), pictures::messageBackground(), 0, 0, 6750,
                5250);
    makePicture(this, QStringLiteral("picSide"), pictures::messageSide(), 120, 840, 1950, 1710);

    Label2 = makeCaption(this, QStringLiteral("Label2"), QStringLiteral("ERROR"), 240, 200, 4095,
                         375, arialFont(8.25, true));
    setForeColor(Label2, 0x00000000);

    txtMess = makeCaption(this, QStringLiteral("txtMess"), QString(), 2040, 960, 4335, 975,
                          arialFont(8.25, true));
    setForeColor(txtMess, 0x80000008); // window text

    makeCaption(this, QStringLiteral("lblPossibleCause"), QStringLiteral("Possible Cause"), 2040,
                2040, 1815, 255, sansSerifFont(8.25, true));
    txtMess2 = makeTextBox(this, QStringLiteral("txtMess2"), 2040, 2280, 4335, 615);
    txtMess2->setFocusPolicy(Qt::ClickFocus); // not a tab stop

    makeCaption(this, QStringLiteral("lblRemedy"), QStringLiteral("Remedy"), 2040, 3120, 1815, 255,
                sansSerifFont(8.25, true));
    txtMess3 = makeTextBox(this, QStringLiteral("txtMess3"), 2040, 3360, 4335, 1095);
    txtMess3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    using namespace tav::controls;
    cmdOK = instances::commandButton(this, instances::Command::cmdOK, QStringLiteral("OK"));
    placeTw(cmdOK, 2880, 4560, 1095, 495);
    connect(cmdOK, &XpButton::clicked, this, &SystemMessageDialog::cmdOK_Click);
    // Keyboard focus starts on OK, so Space presses it at once.
    cmdOK->setFocus();
}

SystemMessageDialog::~SystemMessageDialog() = default;

void SystemMessageDialog::setBoxText(QPlainTextEdit *box, const QString &text)
{
    // The exact text, CR LF included, is kept for boxText; the shown copy turns each CR LF into LF
    // so no stray CR appears.
    box->setProperty("Text", text);
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box->setPlainText(shown);
}

QString SystemMessageDialog::boxText(const QPlainTextEdit *box)
{
    const QVariant stored = box->property("Text");
    // A box never given text through setBoxText has no Text property, so its shown text is
    // returned instead.
    return stored.isValid() ? stored.toString() : box->toPlainText();
}

void SystemMessageDialog::Form_Load()
{
    // Before the window exists its frame and client geometry coincide, so this first mask has no
    // frame offsets; showEvent corrects it.
    applyRoundedRegion();
    // Loading the dialog sets the shared session language code to English for the whole program,
    // not just for this dialog.
    tav::session().LanguageCode = QStringLiteral("ENG");
    ApplyLanguage();
}

void SystemMessageDialog::ApplyLanguage()
{
    // The code is always "ENG" here; the dialog has no Malay texts.
    Label2->setText(QStringLiteral("System Error"));
}

void SystemMessageDialog::cmdOK_Click() { accept(); }

// OK is the only answer, so Enter gives it, as it does in any message box.
void SystemMessageDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, which runs cmdOK_Click and accepts the dialog; the key goes no
        // further.
        cmdOK->click();
        return;
    }
    LoadOnTouch::keyPressEvent(event);
}

void SystemMessageDialog::showEvent(QShowEvent *event)
{
    LoadOnTouch::showEvent(event);
    // The frame is known only once the window exists.
    applyRoundedRegion();
}

// Rounded corners (9-pixel corner ellipses) over the whole window, frame
// included, from (1, 0) to its outer size. A top-level mask is given
// relative to the client area, so the frame lies at negative coordinates.
void SystemMessageDialog::applyRoundedRegion()
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    // Example: a frame 8 pixels wide with a 31-pixel title bar gives frameLeft 8 and frameTop 31,
    // so the rectangle starts at (-7, -31).
    const int frameLeft = inner.x() - outer.x();
    const int frameTop = inner.y() - outer.y();
    QPainterPath path;
    // Radius 4.5 makes the 9-pixel corner ellipses; starting at x 1 with width one less keeps the
    // right edge at the outer size.
    path.addRoundedRect(QRectF(1 - frameLeft, -frameTop, outer.width() - 1, outer.height()), 4.5,
                        4.5);
    // The path is flattened to a polygon because the region is built from an integer outline.
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}
