#pragma once

#include "controls/picture.h"

// The state pictures (skins) of the program's picture buttons, drawn by our
// own code at their design sizes, once per kind and state, and shared. The
// arrows are see-through round the arrow; the others stand for JPEG
// pictures and are opaque, drawn on the ground their button stands on.
namespace tav::controls::skins {

enum class Kind {
    NextArrow,        // 33 x 32, dark grey arrow pointing right, see-through around it
    BackArrow,        // 33 x 32, the same arrow pointing left
    ReportBack,       // 97 x 94, left arrow in a circle on light green
    PanelClose,       // 24 x 24, blue square glyph (red while the pointer is over it) on the panel
    Exit,             // 28 x 25, white cross on dark green, on the window's header
    Minimise,         // 30 x 25, white bar on dark green, on the window's header
    EditName,         // 31 x 29, a person with a pencil, on the window's header
    ExitDialogClose,  // 19 x 16, white cross on orange
    ResetDialogClose, // 21 x 18, white cross on red
};

enum class Look { Normal, Over };

QSize size(Kind kind);
// The buttons' pointing hand: a 32 x 32 black-and-white pointer whose hot
// spot is the fingertip, at (5, 0).
Picture handCursor();
// Not drawn until its pixels are first needed.
Picture skin(Kind kind, Look look = Look::Normal);

} // namespace tav::controls::skins
