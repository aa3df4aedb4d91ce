#include "ui/lazypicture.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace tav::ui {

namespace {

class PendingPicture : public QObject {
public:
    PendingPicture(QLabel *label, std::function<QPixmap()> draw)
        : QObject(label), m_label(label), m_draw(std::move(draw))
    {
        label->installEventFilter(this);
    }
    void replace(std::function<QPixmap()> draw) { m_draw = std::move(draw); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && (event->type() == QEvent::Show || event->type() == QEvent::Paint)) {
            m_label->removeEventFilter(this);
            m_label->setPixmap(m_draw());
            deleteLater();
        }
        return false;
    }

private:
    QLabel *m_label;
    std::function<QPixmap()> m_draw;
};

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
    if (label->isVisible()) {
        label->setPixmap(draw());
        return;
    }
    if (auto *pending = label->findChild<PendingPicture *>(QString(), Qt::FindDirectChildrenOnly)) {
        pending->replace(std::move(draw));
        return;
    }
    new PendingPicture(label, std::move(draw));
}

} // namespace tav::ui
