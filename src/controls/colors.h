#pragma once

#include <QColor>
#include <QtGlobal>

// Colour arithmetic of the owner-drawn controls. Colours are the design's
// 32-bit values: 0 to 0x00FFFFFF a blue-green-red colour, 0x800000nn the
// system colour nn, translated before any shade is derived from it.
namespace tav::controls {

using Bgr = quint32;

// System colours the controls use, by their Windows index.
enum SystemColour : Bgr {
    SysHighlight = 0x8000000D,
    SysButtonFace = 0x8000000F,
    SysButtonShadow = 0x80000010,
    SysGrayText = 0x80000011,
    SysButtonText = 0x80000012,
    SysButtonHighlight = 0x80000014,
    SysDarkShadow = 0x80000015,
    SysLight = 0x80000016,
};

// A plain blue-green-red colour: system colours become the palette's.
Bgr translateColor(Bgr c);
// Red and green move by the full step d, blue by blue * d / 192 (toward
// zero); each part stays within 0..255.
Bgr shiftColor(Bgr c, int d);
// Each part + d, at most 255 (the bevels).
Bgr brighten(Bgr c, int d);

inline int redOf(Bgr c) { return int(c & 0xFF); }
inline int greenOf(Bgr c) { return int((c >> 8) & 0xFF); }
inline int blueOf(Bgr c) { return int((c >> 16) & 0xFF); }
inline Bgr bgr(int red, int green, int blue)
{
    return Bgr(qBound(0, red, 255)) | (Bgr(qBound(0, green, 255)) << 8) | (Bgr(qBound(0, blue, 255)) << 16);
}
// The QColor of a colour value (system colours translated).
QColor qcolor(Bgr c);

} // namespace tav::controls
