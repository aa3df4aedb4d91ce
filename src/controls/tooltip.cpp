#include "controls/tooltip.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <limits>

namespace tav::controls {

namespace {

constexpr int kMargin = 6;
constexpr int kTail = 10;      // height of a balloon's tail
constexpr int kTailWidth = 14; // its width where it meets the balloon
constexpr int kTailInset = 14; // where a balloon that is not centred has it

// What the tip does with its tool, from the centred and on-demand choices.
enum ToolFlag {
    CentreTip = 0x2,     // centred below its tool, or on the given point
    Subclass = 0x10,     // shows when the pointer rests on the tool
    Track = 0x20,        // shows only on demand
    Transparent = 0x100, // lets the pointer through to what lies below
};

int toolFlags(bool centred, bool onDemand)
{
    const int identifierIsWindow = 0x1;
    if (centred)
        return identifierIsWindow | CentreTip | (onDemand ? Track : Subclass);
    return identifierIsWindow | (onDemand ? Track | Transparent : Subclass);
}

// The tip's own window: plain text (never markup), an optional bold title
// with its icon, drawn as a rectangle or a balloon whose tail points up at
// the tip's position.
class TipWindow : public QWidget {
public:
    TipWindow(QWidget *owner, bool balloon, bool transparent)
        : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_balloon(balloon)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground, balloon);
        setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
        setWindowFlag(Qt::WindowTransparentForInput, transparent);
        const QPalette pal = QApplication::palette("QTipLabel");
        m_back = pal.color(QPalette::ToolTipBase);
        m_fore = pal.color(QPalette::ToolTipText);
    }
    bool balloon() const { return m_balloon; }
    QString title;
    int icon = 0;
    QString text;
    void setForeColour(Bgr c)
    {
        m_fore = qcolor(c);
        update();
    }
    void setBackColour(Bgr c)
    {
        m_back = qcolor(c);
        update();
    }
    // Puts the tip's anchor on the point: the middle of its top edge when
    // centred, else the balloon's tail or the rectangle's corner.
    void placeAt(QPoint at, bool centred)
    {
        m_centred = centred;
        move(at - QPoint(anchor(), 0));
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
        resize(qMax(width + 2 * kMargin, m_balloon ? kTailInset + kTailWidth + kMargin : 0),
               height + 2 * kMargin + (m_balloon ? kTail : 0));
        update();
    }

protected:
    // A tip that does not let the pointer through goes away when clicked.
    void mousePressEvent(QMouseEvent *) override { hide(); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, m_balloon);
        const int top = m_balloon ? kTail : 0;
        QRectF box = QRectF(rect()).adjusted(0.5, top + 0.5, -0.5, -0.5);
        QPainterPath outline;
        if (m_balloon) {
            outline.addRoundedRect(box, 8, 8);
            // Straight up from its left end, or up to its middle when the
            // tip is centred on its position.
            const qreal tip = anchor() + 0.5;
            const qreal left = m_centred ? tip - kTailWidth / 2.0 : tip;
            QPainterPath tail;
            tail.moveTo(left, top + 1);
            tail.lineTo(tip, 0.5);
            tail.lineTo(left + kTailWidth, top + 1);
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
    int anchor() const { return m_centred ? width() / 2 : m_balloon ? kTailInset : 0; }

    bool m_balloon;
    bool m_centred = false;
    QColor m_back;
    QColor m_fore;
};

TipWindow *tipOf(QWidget *w) { return static_cast<TipWindow *>(w); }

} // namespace

ToolTip::ToolTip(QObject *parent) : QObject(parent)
{
    m_delay.setSingleShot(true);
    m_delay.setTimerType(Qt::PreciseTimer); // never before the pointer has rested the whole delay
    m_visible.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, [this] {
        // Centred below the tool, or just below the pointer.
        if (m_parent && (m_flags & CentreTip))
            popUp(m_parent->mapToGlobal(QPoint(m_parent->width() / 2, m_parent->height())));
        else
            popUp(QCursor::pos() + QPoint(0, 20));
    });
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
        tipOf(m_tip)->setForeColour(c);
}

void ToolTip::setBackColor(Bgr c)
{
    m_backColor = c;
    if (m_tip)
        tipOf(m_tip)->setBackColour(c);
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
    m_flags = toolFlags(m_centered, m_popupOnDemand);
    auto *tip = new TipWindow(parent, m_style == 1, m_flags & Transparent);
    m_tip = tip;
    tip->text = m_tipText;
    if (!m_title.isEmpty() || m_icon != 0)
        applyTitle();
    // At creation a colour of 0 keeps the platform's.
    if (m_foreColor != 0)
        tip->setForeColour(m_foreColor);
    if (m_backColor != 0)
        tip->setBackColour(m_backColor);
    tip->relayout();
    m_visible.setInterval(m_visibleTime);
    m_delay.setInterval(m_delayTime);
    if (m_flags & Subclass)
        parent->installEventFilter(this);
    return true;
}

bool ToolTip::show(int x, int y)
{
    // The position travels as one 32-bit number, X + Y x 65536.
    const qint64 packed = qint64(x) + qint64(y) * 65536;
    if (!m_tip || packed < std::numeric_limits<qint32>::min() || packed > std::numeric_limits<qint32>::max())
        return false;
    popUp(QPoint(x, y));
    return true;
}

void ToolTip::popUp(QPoint at)
{
    watchMoves(false);
    if (!m_tip)
        return;
    tipOf(m_tip)->placeAt(at, m_flags & CentreTip);
    m_tip->show();
    m_visible.start();
}

void ToolTip::destroy()
{
    watchMoves(false);
    m_delay.stop();
    m_visible.stop();
    if (m_parent)
        m_parent->removeEventFilter(this);
    delete m_tip.data();
}

// A window without mouse tracking gets no moves of a pointer with no
// button down; Qt still shows them to the application's filters. So the
// tip watches the application's moves, but only while it waits for the
// pointer to rest on its tool.
void ToolTip::watchMoves(bool on)
{
    if (on == m_watchingMoves)
        return;
    m_watchingMoves = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ToolTip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // The pointer moved on the tool (or a widget on it) before the tip
        // showed: the wait starts again from here.
        if (!m_parent) {
            watchMoves(false);
            return false;
        }
        auto *on = qobject_cast<QWidget *>(watched);
        if (m_delay.isActive() && on && (on == m_parent || m_parent->isAncestorOf(on)))
            m_delay.start();
        return false;
    }
    if (watched == m_parent) {
        switch (event->type()) {
        case QEvent::Enter:
            m_delay.start();
            watchMoves(true);
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            watchMoves(false);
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
