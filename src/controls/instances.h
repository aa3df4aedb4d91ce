#pragma once

#include "controls/propertybag.h"
#include "controls/skinbutton.h"
#include "controls/xpbutton.h"

// The stored settings of the program's own buttons, one table each, and
// builders that give a window its button with the right settings. A window
// keeps the button's objectName and connects only clicked(); at run time
// it sets only the caption and enabled.
namespace tav::controls::instances {

// The thirteen menu entries XpBs1_0 .. XpBs1_12 (style 2, Arial bold,
// each with its own colour; the result entries start disabled).
PropertyBag menuEntrySettings(int index, const QString &caption);
XpButton *menuEntry(QWidget *parent, int index, const QString &caption);

// The large command buttons (style 3, bold) of the main window and the
// system-message dialog's OK.
enum class Command { cmdView, cmdREP, cmdRST, XpBs2, XpBs3, XpBs4, XpBs5, cmdOK };
PropertyBag commandSettings(Command command, const QString &caption);
XpButton *commandButton(QWidget *parent, Command command, const QString &caption);

// The picture buttons, all in skin mode with no caption.
enum class PictureButton {
    Next,             // ButtonEx1, 3, 5, 7, 10, 12, 14, 16, 19, 24
    Back,             // ButtonEx2, 4, 6, 8, 11, 17, 18, 20, 25
    ItemScoreBack,    // ButtonEx13
    ReportBack,       // ButtonEx22
    PanelClose,       // ButtonEx9, and ButtonEx21 of the consistency window
    Exit,             // ButtonEx15
    Minimise,         // Min
    EditName,         // ButtonEx23
    ExitDialogClose,  // ButtonEx1 of the exit question
    ResetDialogClose, // ButtonEx1 of the reset question
};
PropertyBag pictureButtonSettings(PictureButton kind);
SkinButton *pictureButton(QWidget *parent, const QString &name, PictureButton kind);

} // namespace tav::controls::instances
