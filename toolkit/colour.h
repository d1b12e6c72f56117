#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace toolkit {

// A design colour: 0x00BBGGRR, or, with the high bit set, a system colour
// whose low byte is its index.
using Colour = std::uint32_t;

namespace syscolour {
inline constexpr Colour WindowBackground = 0x80000005;
inline constexpr Colour HighlightText = 0x8000000E;
inline constexpr Colour ButtonFace = 0x8000000F;
inline constexpr Colour ButtonShadow = 0x80000010;
inline constexpr Colour ButtonText = 0x80000012;
} // namespace syscolour

constexpr bool isSystemColour(Colour c) { return (c & 0x80000000u) != 0; }

// System colours come from the application palette, which stands for the
// desktop's colour scheme. Fails (returns an invalid colour) for a system
// index the palette does not cover.
QColor resolve(Colour c, const QPalette& palette);
QColor resolve(Colour c); // against QApplication's palette

} // namespace toolkit
