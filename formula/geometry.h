#pragma once

#include "formula/units.h"

// The fixed measures of formula layout, at full size and 100 %, on the grid
// of 1/32 pt. Spacing between neighbours is in spacing.h.
namespace formula {

using namespace formula::literals;

// Em heights of the two size levels.
struct SizeTable {
    Unit full = 12_pt;
    Unit superscript = 7_pt;
};
inline constexpr SizeTable kSizes{};

// Vertical reference lines of a line of characters.
struct LineGeometry {
    Unit mathAxis = 3_pt;         // bars and fraction lines are centred on it
    Unit characterReach = 9.1875_pt; // how high any full-size character reaches
};
inline constexpr LineGeometry kLine{};

// Where the first item stands: its outline begins this far from the box's
// left edge (a bar's centre line 2.25 pt, the variable's origin 2.375 pt, …).
struct BoxGeometry {
    Unit firstInk = 2_pt;
};
inline constexpr BoxGeometry kBox{};

// Absolute value bars.
struct BarGeometry {
    Unit thickness = 0.5_pt;
    Unit overshoot = 1_pt; // above the content's top, the same again below the axis
};
inline constexpr BarGeometry kBars{};

// Fractions.
struct FractionGeometry {
    Unit thickness = 0.5_pt;
    Unit numeratorRise = 4.5625_pt;   // numerator baseline above the fraction line
    Unit denominatorDrop = 12.375_pt; // denominator baseline below the fraction line
    Unit overhang = 1.125_pt;         // the line beyond the wider slot's outline, each end
};
inline constexpr FractionGeometry kFraction{};

// Superscripts: the exponent's slot is set at the superscript size.
struct SuperscriptGeometry {
    Unit shift = 5.375_pt;        // exponent baseline above its base's
    Unit gapAfterBase = 1.78125_pt; // from the base's outline to the exponent's
    Unit extraAfter = 1.375_pt;   // added to the space that follows the exponent
};
inline constexpr SuperscriptGeometry kSuperscript{};

// The square root: four straight strokes, in points from the radical's left
// end on the baseline, y upward. The long up-stroke ends on the overline.
struct RadicalStroke {
    Unit x0, y0, x1, y1, thickness;
};
struct RadicalGeometry {
    RadicalStroke tick{0_pt, 3.375_pt, 1.53125_pt, 4.25_pt, 0.5_pt};
    RadicalStroke downStroke{1.53125_pt, 4_pt, 3.75_pt, -0.6875_pt, 1_pt};
    RadicalStroke upStroke{4_pt, -0.6875_pt, 6.9375_pt, 0_pt /* the overline's height */, 0.5_pt};
    Unit overlineThickness = 0.5_pt;
    Unit overlineClearance = 2.21875_pt; // overline above the radicand's top
    Unit radicandOffset = 8.25_pt;       // radicand origin right of the left end
    Unit overlineEndGap = 2.15625_pt;    // beyond the radicand's last advance box
    Unit inkOutside = 0.25_pt;           // round ends reach past the end points
};
inline constexpr RadicalGeometry kRadical{};

// The interval's fences, "[" and ")" of the symbol face: taller than full size
// and condensed, standing on the baseline.
struct FenceGeometry {
    Unit openEm = 16.40625_pt;
    Unit closeEm = 15.84375_pt;
    Unit averageWidth = 7.09375_pt; // the average character width asked of both
    Unit openRise = 0.03125_pt;     // origin above the baseline
    Unit closeRise = 0.0625_pt;
    Unit innerLeft = 3.53125_pt;    // "[" origin to the content's first outline
    Unit innerRight = 0.90625_pt;   // content's last outline to the ")" origin
    Unit openAdvance = 4_pt;        // condensed advance of "["
    Unit closeAdvance = 4_pt;       // condensed advance of ")"
    Unit openInkLeft = 0.6875_pt;   // "[" outline right of its origin
    Unit closeInkRight = 0.6875_pt; // ")" outline left of its advance end
    Unit reach = 11.15625_pt;       // top of "[" above its origin
    // The symbol face's own average character width at 12 pt: asking a fence
    // for this average width keeps the glyph widths it has at 12 pt.
    Unit naturalEm = 12_pt;
    Unit naturalAverageWidth = 7.09375_pt;
};
inline constexpr FenceGeometry kFences{};

} // namespace formula
