#include "formula/spacing.h"

#include "formula/characters.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

#include <algorithm>
#include <array>

namespace formula {

namespace {

// Gaps between outlines (or between boxes, for a unary sign) at full size.
struct Gaps {
    Unit juxtaposition;       // operands side by side, bars included: "2x", "|3", "5|x"
    Unit punctuation;         // an operand's outline to that of "," or ";"
    Unit mixedNumber;         // a whole number's outline to the fraction line after it
    Unit unaryBeforeVariable; // from a unary sign's box to the variable's: "≤ −a"
};
constexpr Gaps kGaps{
    .juxtaposition = 1.1875_pt,
    .punctuation = 1.0625_pt,
    .mixedNumber = 2.5_pt,
    .unaryBeforeVariable = 0.34375_pt,
};

// An operator's space: from the left neighbour's outline to the operator's
// advance box, and from that box to the right neighbour's outline.
struct OperatorSpacing {
    char16_t op;
    Unit left;
    Unit right;
};

// "+" has 0.1875 pt more on its right than "−"; "=" 0.75 pt more on both
// sides; "≤" and "≥" 0.5625 pt more on the left and 0.75 pt on the right.
constexpr std::array kOperators{
    OperatorSpacing{chars::kMinus, 3.0625_pt, 2.59375_pt},
    OperatorSpacing{chars::kPlus, 3.0625_pt, 2.78125_pt},
    OperatorSpacing{chars::kEquals, 3.8125_pt, 3.34375_pt},
    OperatorSpacing{chars::kLessEqual, 3.625_pt, 3.34375_pt},
    OperatorSpacing{chars::kGreaterEqual, 3.625_pt, 3.34375_pt},
};

const OperatorSpacing& operatorSpacing(char16_t op)
{
    for (const auto& o : kOperators)
        if (o.op == op)
            return o;
    return kOperators.front();
}

// The class of a neighbour in the spacing table.
enum class Atom : std::uint8_t {
    Digit,       // abuts digits and joiners; before a fraction, a whole number
    Joiner,      // ".", "(", ")": abut digits and each other
    Variable,    // x, a; also what an exponent is to the item after it
    Infinity,    // an operand that a unary sign touches, as a digit
    Fence,       // a bar, an interval's fence, the radical's ends
    Fraction,    // a fraction line's end
    Operator,    // a binary sign, a relation, or a sign leading the formula
    Unary,       // "+" or "−" after a relation, ";", an opening bar, …
    Punctuation, // ",", ";"
};
constexpr std::size_t kAtoms = 9;

// What the space between two neighbours is.
enum class Gap : std::uint8_t {
    Touch,    // none: the boxes abut ("15", "0.5", "−2", ";+")
    Apart,    // the juxtaposition gap between the outlines
    Punct,    // the punctuation gap between the outlines
    Mixed,    // the mixed-number gap between the outlines
    OpLeft,   // an operator after: its left space, from the outline before it
    OpRight,  // a sign before: its right space, to the outline after it
    OpWider,  // two operators: the wider of those two spaces
    UnaryVar, // a unary sign before the variable
};

// Rows: the class before; columns: the class after.
constexpr auto kTable = [] {
    using enum Gap;
    return std::array<std::array<Gap, kAtoms>, kAtoms>{{
        //              Digit    Joiner   Variable  Infinity Fence    Fraction Operator Unary    Punctuation
        /* Digit    */ {Touch,   Touch,   Apart,    Apart,   Apart,   Mixed,   OpLeft,  Apart,   Punct},
        /* Joiner   */ {Touch,   Touch,   Apart,    Apart,   Apart,   Apart,   OpLeft,  Apart,   Punct},
        /* Variable */ {Apart,   Apart,   Apart,    Apart,   Apart,   Apart,   OpLeft,  Apart,   Punct},
        /* Infinity */ {Apart,   Apart,   Apart,    Apart,   Apart,   Apart,   OpLeft,  Apart,   Punct},
        /* Fence    */ {Apart,   Apart,   Apart,    Apart,   Apart,   Apart,   OpLeft,  Apart,   Punct},
        /* Fraction */ {Apart,   Apart,   Apart,    Apart,   Apart,   Apart,   OpLeft,  Apart,   Punct},
        /* Operator */ {OpRight, OpRight, OpRight,  OpRight, OpRight, OpRight, OpWider, OpRight, OpRight},
        /* Unary    */ {Touch,   OpRight, UnaryVar, Touch,   OpRight, OpRight, OpRight, OpRight, OpRight},
        /* Punct.   */ {Apart,   Apart,   Apart,    Apart,   Apart,   Apart,   OpLeft,  Touch,   Punct},
    }};
}();

Atom atomOfCharacter(const Side& s)
{
    switch (s.cls) {
    case CharClass::Variable:
        return Atom::Variable;
    case CharClass::Number:
        return Atom::Digit;
    case CharClass::Function:
        return s.ch == chars::kComma || s.ch == chars::kSemicolon ? Atom::Punctuation : Atom::Joiner;
    case CharClass::Symbol:
    case CharClass::Fence:
        break;
    }
    if (s.ch == chars::kInfinity)
        return Atom::Infinity;
    // Relations, binary signs and a sign leading the formula (spaced like a
    // binary one on its right) are all operators.
    return s.role == SignRole::Unary ? Atom::Unary : Atom::Operator;
}

Atom atomOf(const Side& s)
{
    switch (s.edge) {
    case Edge::Character:
        return atomOfCharacter(s);
    case Edge::Superscript:
        return Atom::Variable;
    case Edge::Fraction:
        return Atom::Fraction;
    case Edge::None:
    case Edge::Bar:
    case Edge::Radical:
    case Edge::Fence:
        break;
    }
    return Atom::Fence;
}

} // namespace

// Table gaps are full-size measures; `size` shrinks them for an exponent's
// line. Ink insets come already at the line's size.
Unit spaceBetween(const Side& before, const Side& after, SizeLevel size)
{
    if (before.edge == Edge::None || after.edge == Edge::None)
        return 0;
    const auto at = [size](Unit fullSize) { return atSize(fullSize, size); };
    const auto outlines = [&](Unit gap) { return at(gap) - before.ink - after.ink; };
    // An exponent keeps its own gap to its base.
    if (after.edge == Edge::Superscript)
        return outlines(kSuperscript.gapAfterBase);

    const auto opLeft = [&] { return at(operatorSpacing(after.ch).left) - before.ink; };
    const auto opRight = [&] { return at(operatorSpacing(before.ch).right) - after.ink; };
    Unit space = 0;
    switch (kTable[std::size_t(atomOf(before))][std::size_t(atomOf(after))]) {
    case Gap::Touch:
        break;
    case Gap::Apart:
        space = outlines(kGaps.juxtaposition);
        break;
    case Gap::Punct:
        space = outlines(kGaps.punctuation);
        break;
    case Gap::Mixed:
        space = outlines(kGaps.mixedNumber);
        break;
    case Gap::OpLeft:
        space = opLeft();
        break;
    case Gap::OpRight:
        space = opRight();
        break;
    case Gap::OpWider:
        space = std::max(opLeft(), opRight());
        break;
    case Gap::UnaryVar:
        space = at(kGaps.unaryBeforeVariable);
        break;
    }
    // What follows an exponent stands further off than after a variable.
    if (before.edge == Edge::Superscript)
        space += at(kSuperscript.extraAfter);
    return space;
}

} // namespace formula
