#pragma once

#include "ui/form.h"

class QLabel;
class QPushButton;

// The quadrant pop-up: title and description of one of the four work
// environments of the personality profile.
class QuadrantDescriptionPopup : public tav::ui::LoadOnTouch<QuadrantDescriptionPopup> {
    Q_OBJECT
public:
    explicit QuadrantDescriptionPopup(QWidget *parent = nullptr);

    // Retitles the window (loading it) and, for environment 0..3, fills it
    // in the language the English flag chooses and shows it modally. Any
    // other index shows nothing.
    static void showEnvironment(int index);

    QLabel *Label1 = nullptr;        // environment title
    QLabel *Label2 = nullptr;        // environment description
    QPushButton *Command1 = nullptr; // Close

public slots:
    void Form_Load() {}
    void Command1_Click();
};
