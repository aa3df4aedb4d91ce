#pragma once

#include <QPixmap>

#include <functional>

class QLabel;

namespace tav::ui {

// Gives a label its picture the first time it is shown or painted, not
// before: most pictures stand on pages that are hidden at start-up, and
// drawing them all would slow the program's start. A later call before
// then replaces the picture still to come.
void setPictureWhenShown(QLabel *label, std::function<QPixmap()> draw);

} // namespace tav::ui
