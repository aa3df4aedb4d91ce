#include "ui/lazypicture.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace tav::ui {

namespace {

// Waits for the first Show or Paint of its widget, then draws the picture
// and gives it to the widget.
class PendingPicture : public QObject {
public:
    using Give = std::function<void(const QPixmap &)>;
    PendingPicture(QWidget *widget, Give give, std::function<QPixmap()> draw)
        : QObject(widget), m_widget(widget), m_give(std::move(give)), m_draw(std::move(draw))
    {
        widget->installEventFilter(this);
    }
    void replace(std::function<QPixmap()> draw) { m_draw = std::move(draw); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::Paint)) {
            m_widget->removeEventFilter(this);
            m_give(m_draw());
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_widget;
    Give m_give;
    std::function<QPixmap()> m_draw;
};

void whenShown(QWidget *widget, PendingPicture::Give give, std::function<QPixmap()> draw)
{
    if (widget->isVisible()) {
        give(draw());
        return;
    }
    if (auto *pending = widget->findChild<PendingPicture *>(QString(), Qt::FindDirectChildrenOnly)) {
        pending->replace(std::move(draw));
        return;
    }
    new PendingPicture(widget, std::move(give), std::move(draw));
}

class Painting : public QObject {
public:
    Painting(QWidget *widget, std::function<void(QPainter &)> paint)
        : QObject(widget), m_paint(std::move(paint))
    {
        widget->installEventFilter(this);
    }
    void replace(std::function<void(QPainter &)> paint) { m_paint = std::move(paint); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || watched != parent())
            return false;
        QPainter painter(static_cast<QWidget *>(watched));
        m_paint(painter);
        return true;
    }

private:
    std::function<void(QPainter &)> m_paint;
};

} // namespace

void setPainting(QWidget *widget, std::function<void(QPainter &)> paint)
{
    if (auto *painting = widget->findChild<Painting *>(QString(), Qt::FindDirectChildrenOnly))
        painting->replace(std::move(paint));
    else
        new Painting(widget, std::move(paint));
    widget->update();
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
