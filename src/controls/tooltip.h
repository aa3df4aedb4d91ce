#pragma once

#include "controls/colors.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

// A tooltip for one window ("clsToolTip"): text, a bold title with an
// icon, colours, a balloon or rectangular shape, and timing. It shows when
// the pointer rests on the window, or, made to pop up on demand, at a
// position the caller gives. No window of the program uses one.
namespace tav::controls {

class ToolTip : public QObject {
    Q_OBJECT
public:
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Error = 3 };

    explicit ToolTip(QObject *parent = nullptr);
    ~ToolTip() override;

    int visibleTime() const { return m_visibleTime; }
    void setVisibleTime(int ms) { m_visibleTime = ms; }
    int delayTime() const { return m_delayTime; }
    void setDelayTime(int ms) { m_delayTime = ms; }
    int icon() const { return m_icon; }
    void setIcon(int icon);
    Bgr foreColor() const { return m_foreColor; }
    void setForeColor(Bgr c);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool popupOnDemand() const { return m_popupOnDemand; }
    void setPopupOnDemand(bool on) { m_popupOnDemand = on; }
    Bgr backColor() const { return m_backColor; }
    void setBackColor(Bgr c);
    QString tipText() const { return m_tipText; }
    void setTipText(const QString &text);
    int style() const { return m_style; } // 1 balloon, else rectangular
    void setStyle(int style) { m_style = style; }
    bool centered() const { return m_centered; }
    void setCentered(bool on) { m_centered = on; }

    // (Re)creates the tip for the window; true when it exists afterwards.
    // Style, centring, on-demand and the times take effect here.
    bool createToolTip(QWidget *parent);
    // Shows the tip at the screen position: its tail (or its corner, or its
    // middle when centred) on the point. False, and nothing shown, when
    // there is no tip or X + Y x 65536 does not fit in 32 bits.
    bool show(int x = 0, int y = 0);
    void destroy();

    QWidget *tipWindow() const { return m_tip; }
    // The title and icon the tip shows (set only under the rules above).
    QString shownTitle() const;
    bool isBalloon() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyTitle();
    void popUp(QPoint at);
    void watchMoves(bool on);

    int m_visibleTime = 5000;
    int m_delayTime = 500;
    int m_icon = NoIcon;
    Bgr m_foreColor = 0;
    QString m_title;
    bool m_popupOnDemand = false;
    Bgr m_backColor = 0;
    QString m_tipText;
    int m_style = 0;
    bool m_centered = false;
    int m_flags = 0; // what the tip does with its tool, fixed at creation
    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_tip;
    QTimer m_delay;
    QTimer m_visible;
    bool m_watchingMoves = false;
};

} // namespace tav::controls
