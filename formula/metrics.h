#pragma once

#include "formula/characters.h"
#include "formula/tree.h"
#include "formula/units.h"

// Metrics of the design faces for the characters a formula may hold, so that
// layout does not depend on the installed stand-ins (which share the widths).
namespace formula {

struct GlyphMetrics {
    char16_t ch;
    Unit advance;      // advance width at 12 pt
    Unit advanceSmall; // advance width at 7 pt, rounded on its own
    Unit inkLeft;      // from the advance box's left edge to the outline, at 12 pt
    Unit inkRight;     // from the outline to the advance box's right edge, at 12 pt
};

// The row of a character, or nullptr for one that no formula holds.
const GlyphMetrics* glyphMetrics(char16_t c);

// Em height of a size level.
Unit emOf(SizeLevel size);

// A full-size measure at the given size level (7/12 of it at 7 pt).
Unit atSize(Unit fullSize, SizeLevel size);

Unit advanceOf(char16_t c, SizeLevel size);
Unit inkLeftOf(char16_t c, SizeLevel size);
Unit inkRightOf(char16_t c, SizeLevel size);

} // namespace formula
