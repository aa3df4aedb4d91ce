/*
 * Builds the quadrant pop-up from the shared description-popup layout and fills it for one
 * environment at a time. The constructor takes the title label, text label and Close button from
 * buildDescriptionPopup and wires Close to reject. showEnvironment takes the single form instance,
 * retitles it, writes the environment's title and description in the language the English flag
 * picks, and runs it modally through the dialogs helper.
 */
#include "mainwindow/quadrantdescriptionpopup.h"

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
    .name = "Form5",
    .windowTitle = "Personality Clarification Descriptors",
    .width = 8775,
    .height = 5505,
    .titleBox = QRect(120, 240, 8535, 375),
    .titlePoints = 12,
    .titleBack = 0xC0C0FF,
    .textBox = QRect(120, 840, 8415, 3855),
    .textFore = std::nullopt,
    .closeBox = QRect(7440, 5040, 1215, 375),
    .handOverClose = false,
};
} // namespace

QuadrantDescriptionPopup::QuadrantDescriptionPopup(QWidget *parent) : LoadOnTouch(parent)
{
    const DescriptionPopupParts parts = buildDescriptionPopup(this, kLook);
    Label1 = parts.title;
    Label2 = parts.text;
    Command1 = parts.close;
    connect(Command1, &QPushButton::clicked, this, &QuadrantDescriptionPopup::Command1_Click);
}

void QuadrantDescriptionPopup::showEnvironment(int index)
{
    QuadrantDescriptionPopup &f = form();
    f.setWindowTitle(QStringLiteral("QUARDRANT DESCRIPTORS"));
    // The window title is set before this check, so an index outside 0..3 still loads and renames
    // the form, but leaves both labels as they were and opens nothing.
    if (index < 0 || index > 3)
        return;
    const Lang lang = langByEnglishFlag();
    f.Label1->setText(text::environmentTitle(index, lang));
    f.Label2->setText(text::environmentDescription(index, lang));
    dialogs().exec(f);
}

// Rejecting ends the modal exec begun in showEnvironment.
void QuadrantDescriptionPopup::Command1_Click() { reject(); }

