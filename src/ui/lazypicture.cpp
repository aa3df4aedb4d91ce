#include "ui/lazypicture.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMutex>
#include <QPainter>
#include <QThreadPool>

#include <deque>

namespace tav::ui {

namespace {

// Pictures drawn ahead are drawn one at a time, so that on a two-core
// machine the window's own thread keeps a core to itself. They are drawn on
// a thread of Qt's shared pool: the image conversions inside a drawing then
// run on that same thread instead of starting pool threads from a pool
// thread, whose ending at exit races with the pool's own. The application
// object waits for the drawing under way when it ends the shared pool.
class PictureQueue {
public:
    void post(std::function<void()> job)
    {
        const QMutexLocker lock(&m_mutex);
        m_jobs.push_back(std::move(job));
        if (m_draining)
            return;
        m_draining = true;
        QThreadPool::globalInstance()->start([this] { drain(); });
    }

private:
    void drain()
    {
        for (;;) {
            std::function<void()> job;
            {
                const QMutexLocker lock(&m_mutex);
                if (m_jobs.empty()) {
                    m_draining = false;
                    return;
                }
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    QMutex m_mutex;
    std::deque<std::function<void()>> m_jobs;
    bool m_draining = false;
};

PictureQueue &pictureQueue()
{
    static PictureQueue queue;
    return queue;
}

// Waits for the next Show or Paint of its widget, then draws the picture
// and gives it to the widget. It stays with its widget for the widget's
// life, waiting again whenever a picture is set while the widget is
// hidden: one left over from an earlier wait must never be mistaken for
// one still waiting (a deleteLater() called before the event loop runs is
// kept back until the program ends).
class PendingPicture : public QObject {
public:
    using Give = std::function<void(const QPixmap &)>;
    PendingPicture(QWidget *widget, Give give) : QObject(widget), m_widget(widget), m_give(std::move(give)) {}
    void wait(std::function<QPixmap()> draw)
    {
        m_draw = std::move(draw);
        m_widget->installEventFilter(this); // once only: a filter installed again just moves up
    }
    void cancel()
    {
        m_widget->removeEventFilter(this);
        m_draw = nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && m_draw && (event->type() == QEvent::Show || event->type() == QEvent::Paint)) {
            const std::function<QPixmap()> draw = std::move(m_draw);
            cancel();
            m_give(draw());
        }
        return false;
    }

private:
    QWidget *m_widget;
    Give m_give;
    std::function<QPixmap()> m_draw; // empty while nothing waits
};

void whenShown(QWidget *widget, PendingPicture::Give give, std::function<QPixmap()> draw)
{
    auto *pending = widget->findChild<PendingPicture *>(QString(), Qt::FindDirectChildrenOnly);
    if (widget->isVisible()) {
        if (pending)
            pending->cancel(); // an older picture must not follow this one
        give(draw());
        return;
    }
    if (!pending)
        pending = new PendingPicture(widget, std::move(give));
    pending->wait(std::move(draw));
}

class Painting : public QObject {
public:
    Painting(QWidget *widget, std::function<void(QPainter &)> paint)
        : QObject(widget), m_paint(std::move(paint))
    {
        widget->installEventFilter(this);
    }
    void replace(std::function<void(QPainter &)> paint)
    {
        m_paint = std::move(paint);
        m_drawn = {};
    }
    void drawAhead(QSize size, qreal ratio)
    {
        m_drawn = ui::drawAhead([paint = m_paint, size, ratio] {
            QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter p(&image);
            paint(p);
            p.end();
            return image;
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || watched != parent())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        QPainter painter(widget);
        // A picture drawn for another pixel ratio (the window moved to
        // another screen) would look blurred: paint in place instead.
        if (m_drawn.isValid() && m_drawn.image().devicePixelRatio() == widget->devicePixelRatioF())
            painter.drawImage(0, 0, m_drawn.image());
        else
            m_paint(painter);
        return true;
    }

private:
    std::function<void(QPainter &)> m_paint;
    DrawnAhead m_drawn; // if it was drawn ahead
};

Painting *paintingOf(QWidget *widget)
{
    return widget->findChild<Painting *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

DrawnAhead drawAhead(std::function<QImage()> draw)
{
    auto task = std::make_shared<std::packaged_task<QImage()>>(std::move(draw));
    DrawnAhead drawn;
    drawn.m_drawn = task->get_future().share();
    drawn.m_wanted = std::make_shared<const bool>(true);
    pictureQueue().post([task, wanted = std::weak_ptr<const bool>(drawn.m_wanted)] {
        if (!wanted.expired())
            (*task)();
    });
    return drawn;
}

void setPainting(QWidget *widget, std::function<void(QPainter &)> paint)
{
    if (Painting *painting = paintingOf(widget))
        painting->replace(std::move(paint));
    else
        new Painting(widget, std::move(paint));
    widget->update();
}

void setPaintingAhead(QWidget *widget, std::function<void(QPainter &)> paint)
{
    setPainting(widget, std::move(paint));
    paintingOf(widget)->drawAhead(widget->size(), widget->devicePixelRatioF());
}

void setPictureWhenShown(QLabel *label, std::function<QPixmap()> draw)
{
    whenShown(label, [label](const QPixmap &picture) { label->setPixmap(picture); }, std::move(draw));
}

void setIconWhenShown(QAbstractButton *button, std::function<QPixmap()> draw)
{
    whenShown(button, [button](const QPixmap &picture) { button->setIcon(QIcon(picture)); }, std::move(draw));
}

} // namespace tav::ui
