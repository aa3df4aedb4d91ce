/*
 * Shows a domain's title and description in a modal tool window. The constructor builds the window
 * from the shared pop-up look and connects Close. The static showDomain fills the instance form()
 * returns in the current language and runs it through dialogs().
 */
#include "mainwindow/domaindescriptionpopup.h"

#include "app/session.h"
#include "mainwindow/descriptionpopup.h"
#include "mainwindow/mainwindow.h"
#include "text/descriptions.h"
#include "ui/dialogs.h"

#include <QLabel>
#include <QPushButton>

using namespace tav;
using tav::ui::dialogs;

namespace {
const DescriptionPopupLook kLook{
    .name = "Form4",
    .windowTitle = "WORK VALUES DESCRIPTIONS",
    .width = 7455,
    .height = 4320,
    .titleBox = QRect(120, 120, 7215, 375),
    .titlePoints = 13.5,
    .titleBack = 0xE0E0E0,
    .textBox = QRect(240, 720, 6975, 2895),
    .textFore = 0x80000008, // window text
    .closeBox = QRect(6240, 3840, 975, 375),
    .handOverClose = true,
};
} // namespace

DomainDescriptionPopup::DomainDescriptionPopup(QWidget *parent) : LoadOnTouch(parent)
{
    const DescriptionPopupParts parts = buildDescriptionPopup(this, kLook);
    Label1 = parts.title;
    Label2 = parts.text;
    Command1 = parts.close;
    connect(Command1, &QPushButton::clicked, this, &DomainDescriptionPopup::Command1_Click);
}

// Domains outside 0..5 are ignored, so the pop-up is never shown with stale text for a bad index.
void DomainDescriptionPopup::showDomain(int domain)
{
    if (domain < 0 || domain >= 6)
        return;
    DomainDescriptionPopup &f = form();
    const Lang lang = langByEnglishFlag();
    f.Label1->setText(text::domainPopupTitle(domain, lang));
    f.Label2->setText(text::domainPopupText(domain, lang));
    dialogs().exec(f);
}

// Rejecting ends the modal exec that showDomain started.
void DomainDescriptionPopup::Command1_Click() { reject(); }

