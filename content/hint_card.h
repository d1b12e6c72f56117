#pragma once

#include "toolkit/fonts.h"
#include "toolkit/units.h"

#include <QRgb>
#include <span>
#include <string_view>

// The hint window's reference card on absolute values: its eight paragraphs,
// the text, the brace and the formulas as they stand in its presentation
// picture. Every position is in twips from the picture's top left corner.
namespace content {

// Stands in a paragraph's text for a formula, where it sits in the line.
inline constexpr char16_t kFormulaMark = u'\uFFFC';

struct HintTextStyle {
    toolkit::FontSpec font;
    QRgb colour;
};

inline constexpr HintTextStyle kHintBodyStyle{{"Bookman Old Style", 12, 300, false, 204}, qRgb(0, 0, 0)};
inline constexpr HintTextStyle kHintHeadingStyle{{"Bookman Old Style", 14, 300, true, 204}, qRgb(102, 51, 0)};

// One paragraph: its characters exactly, formulas as kFormulaMark (the
// brace's anchor is no character), and the baseline of its line.
struct HintLine {
    std::u16string_view text;
    int baseline;
    const HintTextStyle* style;
};

// A piece of text that leaves ink: where its first character's box starts
// and, where the card gives it, where its last one ends (0: the face's own
// advances decide).
struct HintRun {
    int line; // 1..8
    std::u16string_view text;
    int left;
    int right = 0;
};

struct HintFormula {
    const char* id; // "F1".."F7" in content/formulas.h
    int line;
    toolkit::TwipsRect box;
};

// One cubic segment of the brace's outline.
struct HintCurve {
    toolkit::TwipsPoint from, control1, control2, to;
};

struct HintBrace {
    toolkit::TwipsRect bounds;
    toolkit::TwipsPoint upperArm, lowerArm, point;
    double penPoints;
    std::span<const HintCurve> outline; // from the upper arm to the lower one
};

std::span<const HintLine> hintLines();
std::span<const HintRun> hintRuns();
std::span<const HintFormula> hintFormulas();
const HintBrace& hintBrace();

// The single underline of ">" on line 2, a filled bar.
inline constexpr toolkit::TwipsRect kHintUnderline{2099, 553 + 29, 144, 14};

} // namespace content
