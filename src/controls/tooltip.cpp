#include "controls/tooltip.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace tav::controls {

namespace {

constexpr int kMargin = 6;
constexpr int kTail = 10; // height of a balloon's tail

// The tip's own window: plain text (never markup), an optional bold title
// with its icon, drawn as a rectangle or a balloon with a tail at the top.
class TipWindow : public QWidget {
public:
    TipWindow(QWidget *owner, bool balloon)
        : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_balloon(balloon)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground, balloon);
        const QPalette pal = QApplication::palette("QTipLabel");
        m_back = pal.color(QPalette::ToolTipBase);
        m_fore = pal.color(QPalette::ToolTipText);
    }
    bool balloon() const { return m_balloon; }
    QString title;
    int icon = 0;
    QString text;
    void setColours(Bgr fore, Bgr back)
    {
        if (fore != 0)
            m_fore = qcolor(fore);
        if (back != 0)
            m_back = qcolor(back);
        update();
    }
    void relayout()
    {
        const QFontMetrics fm(font());
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics bm(bold);
        const QRect body = fm.boundingRect(QRect(0, 0, 320, 2000), Qt::TextWordWrap, text);
        int width = body.width();
        int height = body.height();
        if (!title.isEmpty() || icon != 0) {
            width = qMax(width, bm.horizontalAdvance(title) + (icon ? 20 : 0));
            height += qMax(bm.height(), icon ? 16 : 0) + 4;
        }
        resize(width + 2 * kMargin, height + 2 * kMargin + (m_balloon ? kTail : 0));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, m_balloon);
        const int top = m_balloon ? kTail : 0;
        QRectF box = QRectF(rect()).adjusted(0.5, top + 0.5, -0.5, -0.5);
        QPainterPath outline;
        if (m_balloon) {
            outline.addRoundedRect(box, 8, 8);
            QPainterPath tail;
            tail.moveTo(14, top + 1);
            tail.lineTo(14, 0.5);
            tail.lineTo(28, top + 1);
            tail.closeSubpath();
            outline = outline.united(tail);
        } else {
            outline.addRect(box);
        }
        p.setPen(m_fore);
        p.setBrush(m_back);
        p.drawPath(outline);
        int y = top + kMargin;
        if (!title.isEmpty() || icon != 0) {
            int x = kMargin;
            const QStyle::StandardPixmap icons[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
                                                    QStyle::SP_MessageBoxCritical};
            if (icon >= 1 && icon <= 3) {
                p.drawPixmap(x, y, style()->standardIcon(icons[icon - 1]).pixmap(16, 16));
                x += 20;
            }
            QFont bold = font();
            bold.setBold(true);
            p.setFont(bold);
            p.drawText(QRect(x, y, width() - x - kMargin, 18), Qt::AlignLeft | Qt::AlignVCenter, title);
            p.setFont(font());
            y += qMax(QFontMetrics(bold).height(), icon ? 16 : 0) + 4;
        }
        p.drawText(QRect(kMargin, y, width() - 2 * kMargin, height() - y - kMargin), Qt::TextWordWrap, text);
    }

private:
    bool m_balloon;
    QColor m_back;
    QColor m_fore;
};

TipWindow *tipOf(QWidget *w) { return static_cast<TipWindow *>(w); }

} // namespace

ToolTip::ToolTip(QObject *parent) : QObject(parent)
{
    m_delay.setSingleShot(true);
    m_visible.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, [this] { popUp(QCursor::pos() + QPoint(0, 20)); });
    connect(&m_visible, &QTimer::timeout, this, [this] {
        if (m_tip)
            m_tip->hide();
    });
}

ToolTip::~ToolTip() { destroy(); }

void ToolTip::setIcon(int icon)
{
    m_icon = icon;
    if (!m_title.isEmpty() && m_tip && icon != 0)
        applyTitle();
}

void ToolTip::setTitle(const QString &title)
{
    m_title = title;
    if (!m_title.isEmpty() && m_tip && m_icon != 0)
        applyTitle();
}

void ToolTip::setForeColor(Bgr c)
{
    m_foreColor = c;
    if (m_tip)
        tipOf(m_tip)->setColours(m_foreColor, 0);
}

void ToolTip::setBackColor(Bgr c)
{
    m_backColor = c;
    if (m_tip)
        tipOf(m_tip)->setColours(0, m_backColor);
}

void ToolTip::setTipText(const QString &text)
{
    m_tipText = text;
    if (m_tip) {
        tipOf(m_tip)->text = text;
        tipOf(m_tip)->relayout();
    }
}

void ToolTip::applyTitle()
{
    tipOf(m_tip)->title = m_title;
    tipOf(m_tip)->icon = m_icon;
    tipOf(m_tip)->relayout();
}

QString ToolTip::shownTitle() const { return m_tip ? tipOf(m_tip)->title : QString(); }

bool ToolTip::isBalloon() const { return m_tip && tipOf(m_tip)->balloon(); }

bool ToolTip::createToolTip(QWidget *parent)
{
    destroy();
    m_parent = parent;
    if (!parent)
        return false;
    auto *tip = new TipWindow(parent, m_style == 1);
    m_tip = tip;
    tip->text = m_tipText;
    if (!m_title.isEmpty() || m_icon != 0)
        applyTitle();
    tip->setColours(m_foreColor, m_backColor);
    tip->relayout();
    m_visible.setInterval(m_visibleTime);
    m_delay.setInterval(m_delayTime);
    if (!m_popupOnDemand)
        parent->installEventFilter(this);
    return true;
}

bool ToolTip::show(int x, int y)
{
    auto fits = [](int v) { return v >= -32768 && v <= 32767; };
    if (!m_tip || !fits(x) || !fits(y))
        return false;
    popUp(QPoint(x, y));
    return true;
}

void ToolTip::popUp(QPoint at)
{
    if (!m_tip)
        return;
    // A balloon's tail (or a rectangle's corner) points at the position.
    QPoint topLeft = at - QPoint(tipOf(m_tip)->balloon() ? 14 : 0, 0);
    if (m_centered)
        topLeft.setX(at.x() - m_tip->width() / 2);
    m_tip->move(topLeft);
    m_tip->show();
    m_visible.start();
}

void ToolTip::destroy()
{
    m_delay.stop();
    m_visible.stop();
    if (m_parent)
        m_parent->removeEventFilter(this);
    delete m_tip.data();
}

bool ToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parent) {
        switch (event->type()) {
        case QEvent::Enter:
            m_delay.start();
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            m_delay.stop();
            m_visible.stop();
            if (m_tip)
                m_tip->hide();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tav::controls
