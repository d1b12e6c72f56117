#pragma once

#include "formula/characters.h"
#include "formula/tree.h"
#include "formula/units.h"

// Metrics of the design faces for the characters a formula may hold, so that
// layout does not depend on the installed stand-ins (which share the widths).
namespace formula {

// Em height of a size level.
Unit emOf(SizeLevel size);

// A full-size measure at the given size level (7/12 of it at 7 pt).
Unit atSize(Unit fullSize, SizeLevel size);

// A character's advance width, and the insets of its outline from the left
// and right edges of its advance box (negative: it overhangs), at a size
// level; 0 for a character that no formula holds.
Unit advanceOf(char16_t c, SizeLevel size);
Unit inkLeftOf(char16_t c, SizeLevel size);
Unit inkRightOf(char16_t c, SizeLevel size);

// The advance of a character in its design face, in ems: the formulas'
// characters (the variables in italic), and the upright text characters of
// the answer documents; 0 for any other.
double designAdvanceEm(char16_t c);

} // namespace formula
