#include "controls/colors.h"

#include "ui/designunits.h"

#include <QGuiApplication>
#include <QPalette>

namespace tav::controls {

namespace {

struct SystemRole {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The Windows system colours by index, taken from the application palette
// (Qt's palette roles were named after the same 3-D colour scheme).
constexpr SystemRole kSystemRoles[] = {
    {5, QPalette::Active, QPalette::Base},             // window
    {7, QPalette::Active, QPalette::WindowText},       // menu text
    {8, QPalette::Active, QPalette::Text},             // window text
    {13, QPalette::Active, QPalette::Highlight},       // selection highlight
    {14, QPalette::Active, QPalette::HighlightedText}, // selected text
    {15, QPalette::Active, QPalette::Button},          // button face
    {16, QPalette::Active, QPalette::Dark},            // button shadow
    {17, QPalette::Disabled, QPalette::Text},          // grey text
    {18, QPalette::Active, QPalette::ButtonText},      // button text
    {20, QPalette::Active, QPalette::Light},           // button highlight
    {21, QPalette::Active, QPalette::Shadow},          // 3-D dark shadow
    {22, QPalette::Active, QPalette::Midlight},        // 3-D light
};

} // namespace

Bgr translateColor(Bgr c)
{
    if (c <= 0x00FFFFFF)
        return c;
    const QPalette pal = QGuiApplication::palette();
    const int index = int(c & 0x00FFFFFF);
    QColor colour = pal.color(QPalette::Active, QPalette::Window);
    for (const SystemRole &r : kSystemRoles)
        if (r.index == index)
            colour = pal.color(r.group, r.role);
    return ui::bgrOf(colour);
}

Bgr shiftColor(Bgr c, int d)
{
    const int blue = blueOf(c);
    return bgr(redOf(c) + d, greenOf(c) + d, blue + (blue * d) / 192);
}

Bgr brighten(Bgr c, int d)
{
    return bgr(redOf(c) + d, greenOf(c) + d, blueOf(c) + d);
}

QColor qcolor(Bgr c)
{
    const Bgr t = translateColor(c);
    return QColor(redOf(t), greenOf(t), blueOf(t));
}

} // namespace tav::controls
