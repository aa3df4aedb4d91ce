#pragma once

#include <QRect>

#include <optional>

class QDialog;
class QLabel;
class QPushButton;

// What the domain and quadrant pop-ups share: a tool window with a title
// strip, a word-wrapped bold description and a Close button. Places and
// sizes are twips.
struct DescriptionPopupLook {
    const char *name;          // the window's design name
    const char *windowTitle;
    int width, height;
    QRect titleBox;
    qreal titlePoints;         // MS Sans Serif, bold
    quint32 titleBack;
    QRect textBox;
    std::optional<quint32> textFore; // none: the window's own
    QRect closeBox;
    bool handOverClose;
};

struct DescriptionPopupParts {
    QLabel *title;
    QLabel *text;
    QPushButton *close;
};

DescriptionPopupParts buildDescriptionPopup(QDialog *window, const DescriptionPopupLook &look);
