#pragma once

#include "formula/characters.h"
#include "formula/tree.h"
#include "formula/units.h"

#include <string>
#include <vector>

// A formula laid out in its natural box at 100 %: text runs and straight
// lines in whole 1/32 pt from the box's top left corner, y downward.
namespace formula {

// A formula's size at 100 % and where its baseline lies, in twips.
struct NaturalBox {
    int width = 0;
    int height = 0;
    int baseline = 0; // from the top
    constexpr int depth() const { return height - baseline; }
    constexpr bool operator==(const NaturalBox&) const = default;
};

struct Point {
    Unit x = 0;
    Unit y = 0;
    constexpr bool operator==(const Point&) const = default;
};

// Consecutive characters of one class and size that abut, drawn together.
struct TextRun {
    std::u16string text; // the formula's characters ("−", not the symbol code)
    CharClass cls = CharClass::Function;
    Face face = Face::TimesNewRoman;
    Style style = Style::Upright;
    Unit size = 0;         // em height
    Unit averageWidth = 0; // condensed fences: the average width asked for; 0 for natural proportions
    Point origin;          // left end of the run on its baseline
    Unit advance = 0;      // the design faces' advance widths, summed
};

enum class StrokeRole : std::uint8_t { Bar, FractionLine, Radical };

struct Stroke {
    Point from;
    Point to;
    Unit thickness = 0;
    StrokeRole role = StrokeRole::Bar;
};

struct Layout {
    std::vector<TextRun> runs;
    std::vector<Stroke> strokes;
};

// Lays the formula out on the box's baseline, the first item's outline 2 pt
// from the left edge. The box decides only where the baseline is.
Layout layout(const Formula& formula, const NaturalBox& box);

} // namespace formula
