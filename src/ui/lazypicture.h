#pragma once

#include <QImage>
#include <QPixmap>

#include <functional>
#include <future>
#include <memory>

class QAbstractButton;
class QLabel;
class QPainter;
class QWidget;

namespace tav::ui {

// Gives a label its picture the first time it is shown or painted, not
// before: most pictures stand on pages that are hidden at start-up, and
// drawing them all would slow the program's start. A later call before
// then replaces the picture still to come.
void setPictureWhenShown(QLabel *label, std::function<QPixmap()> draw);
// The same for a button's icon.
void setIconWhenShown(QAbstractButton *button, std::function<QPixmap()> draw);

// Paints a large picture straight onto the widget at every repaint, in
// place of the widget's own drawing, so that no copy of it is drawn or
// kept. A later call replaces the painting.
void setPainting(QWidget *widget, std::function<void(QPainter &)> paint);

// A picture being drawn on a worker thread. Once every copy is let go, a
// drawing not yet begun is skipped: a window closed before it was painted
// leaves no work behind.
class DrawnAhead {
public:
    DrawnAhead() = default;
    bool isValid() const { return m_drawn.valid(); }
    const QImage &image() const { return m_drawn.get(); } // waits for the drawing if need be

private:
    friend DrawnAhead drawAhead(std::function<QImage()> draw);
    std::shared_future<QImage> m_drawn;
    std::shared_ptr<const bool> m_wanted;
};

// Starts drawing a picture on a worker thread and returns at once, so that
// the pictures of the first page are drawn while the window is being built.
// The drawing must touch nothing but its own image and painter: fonts and
// images are fine off the window's thread, pixmaps and widgets are not.
DrawnAhead drawAhead(std::function<QImage()> draw);
// setPainting, drawn ahead at the widget's present size; the first paint
// waits for the drawing if need be, and every paint copies it.
void setPaintingAhead(QWidget *widget, std::function<void(QPainter &)> paint);

} // namespace tav::ui
