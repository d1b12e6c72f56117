#pragma once

#include "formula/tree.h"
#include "formula/units.h"

// Horizontal space between neighbouring items, from one advance box to the
// next (a bar's box is its centre line). Most of it is a gap between outlines:
// the table gives the gap, and the neighbours' ink insets are taken off it.
namespace formula {

// What an item's edge is; spacing classes it further by what it holds.
enum class Edge : std::uint8_t {
    None,        // an empty line
    Character,   // a character: its role, class and itself decide its spacing
    Bar,         // a bar of an absolute value
    Fraction,    // the end of a fraction line
    Radical,     // the left end of a radical or the end of its overline
    Fence,       // an interval's "[" or ")"
    Superscript, // an exponent
};

// One side of an item as its neighbour sees it.
struct Side {
    Edge edge = Edge::None;
    Unit ink = 0; // inset of the outline from the advance box (negative: overhang)
    CharClass cls = CharClass::Function;
    char16_t ch = 0; // the character, for character items
    SignRole role = SignRole::NotASign; // for "+" and "−"
};

// Space between the advance boxes of `before` and `after` on a line of the
// given size level (every gap shrinks with the size).
Unit spaceBetween(const Side& before, const Side& after, SizeLevel size);

} // namespace formula
