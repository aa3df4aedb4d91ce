#pragma once

#include "ui/form.h"

class QLabel;
class QPushButton;

// The domain pop-up: title and description of one work-value domain,
// opened from the domain headings of the item-score page.
class DomainDescriptionPopup : public tav::ui::LoadOnTouch<DomainDescriptionPopup> {
    Q_OBJECT
public:
    explicit DomainDescriptionPopup(QWidget *parent = nullptr);

    // Fills the window for domain 0..5 (domain order) in the language the
    // English flag chooses and shows it modally.
    static void showDomain(int domain);

    QLabel *Label1 = nullptr;       // domain title
    QLabel *Label2 = nullptr;       // domain description
    QPushButton *Command1 = nullptr; // Close

public slots:
    void Form_Load() {}
    void Command1_Click();
};
