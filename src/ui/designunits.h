#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

// Small helpers that let the windows be laid out and coloured with the
// units of their design tables: twips and blue-green-red colour values,
// where &H800000nn stands for system colour nn.
namespace tav::ui {

// The design's two fixed borders: a dialog with a title bar, system menu
// and close box; a tool window with a small title bar, a close box and no
// task-bar entry. Neither is resizable (their windows take a fixed size).
constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;
constexpr Qt::WindowFlags kToolWindow =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// Whether the platform gives windows a title bar with a close box. Qt's VNC
// screen and the bare framebuffer ones have no window manager to draw one,
// so a window without a cancel button must be left some other way there.
bool windowsHaveTitleBars();

constexpr int kTwipsPerPixel = 15;
inline int tw(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline QRect twRect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
void placeTw(QWidget *w, int left, int top, int width, int height);

constexpr quint32 kButtonFace = 0x8000000F;
QColor colorOf(quint32 value);
quint32 bgrOf(const QColor &c);

// ForeColor and BackColor as the windows set them, read back as set: a
// system colour's code is kept on the widget (property "ForeColor" or
// "BackColor"), a plain colour is the palette's.
void setForeColor(QWidget *w, quint32 value);
void setBackColor(QWidget *w, quint32 value);
quint32 foreColor(const QWidget *w);
quint32 backColor(const QWidget *w);

// "Name" for a single control, "Name_i" for element i of a control array.
QString elementName(const QString &name, int index);

// Writes a control's caption: a frame's title; the "text" that labels, Qt's
// buttons and our own skinned buttons all carry. Nothing for no control.
void setCaption(QWidget *w, const QString &caption);

// The design's fonts: Arial (or its metric twin Liberation Sans) and MS Sans
// Serif (or, where it is missing, a plain sans of the same size rather than
// whatever the system maps it to).
QFont arialFont(qreal points, bool bold = false);
QFont sansSerifFont(qreal points, bool bold = false);
// A sans font sized in pixels, for drawn pictures and charts.
QFont pixelSansFont(qreal pixelSize, bool bold = false);

// Centres a window over the main window while that is on screen, else on
// the screen, and keeps it on that screen; a window shown over the main
// window stays with it.
void centreOnMainWindow(QWidget *window);
// Centres a window on the screen the main window is on (the window's own
// screen while the main window is not shown).
void centreOnMainWindowScreen(QWidget *window);

// A plain-text label (user text is never markup).
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                  int width, int height);

// A caption too long for its box at the label's design size is set a
// little smaller, a quarter point at a time down to kSmallestCaptionPoints,
// rather than cut off: the box never grows. The design size is the label's
// size when it is first fitted, so a later, shorter caption gets it back.
constexpr qreal kSmallestCaptionPoints = 6.5;
void fitToBox(QLabel *label);
// A new caption, fitted to the box as above.
void setFittedText(QLabel *label, const QString &caption);

// A label whose caption stays on one line: fitted as above, and a caption
// still too long at the smallest size ends with "…" instead of being cut
// through a letter. text() still gives the whole caption.
class OneLineLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
// makeLabel's one-line kind, for lines that hold what the user typed.
QLabel *makeOneLineLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                         int width, int height);

// Set or clear an option button; clearing one of an exclusive group
// needs the group's exclusivity lifted for the moment.
void setOption(QAbstractButton *button, bool chosen);

template <class T = QWidget> T *child(const QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}
template <class T = QWidget> T *child(const QWidget *window, const QString &name, int index)
{
    return window->findChild<T *>(elementName(name, index));
}

} // namespace tav::ui
