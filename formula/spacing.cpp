#include "formula/spacing.h"

#include "formula/characters.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

#include <algorithm>
#include <array>

namespace formula {

namespace {

constexpr SpacingTable kSpacing{
    .juxtaposition = 1.1875_pt,
    .punctuation = 1.0625_pt,
    .mixedNumber = 2.5_pt,
    .unaryBeforeNumber = 0_pt,
    .unaryBeforeVariable = 0.34375_pt,
    .signAfterPunctuation = 0_pt,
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

bool isOperator(Edge e) { return e == Edge::Binary || e == Edge::Relation; }

// Digits, the decimal point and parentheses abut: "15", "0.5", "2)".
bool abuts(const Side& s)
{
    if (s.edge != Edge::Ordinary)
        return false;
    return s.cls == CharClass::Number || s.ch == chars::kPoint || s.ch == chars::kOpenParen
        || s.ch == chars::kCloseParen;
}

// Table gaps are full-size measures; `size` shrinks them for an exponent's
// line. Ink insets come already at the line's size.
Unit rawSpace(const Side& a, const Side& b, SizeLevel size)
{
    const auto at = [size](Unit fullSize) { return atSize(fullSize, size); };
    if (a.edge == Edge::None || b.edge == Edge::None)
        return 0;
    if (b.edge == Edge::Superscript)
        return at(kSuperscript.gapAfterBase) - a.ink - b.ink;
    if (a.edge == Edge::Superscript) {
        // What follows an exponent is spaced as after a variable, and more.
        Side asOperand = a;
        asOperand.edge = Edge::Ordinary;
        asOperand.cls = CharClass::Variable;
        return rawSpace(asOperand, b, size) + at(kSuperscript.extraAfter);
    }
    if (a.edge == Edge::Leading)
        return at(operatorSpacing(a.ch).right) - b.ink;
    if (a.edge == Edge::Unary) {
        if (b.cls == CharClass::Number || b.ch == chars::kInfinity)
            return at(kSpacing.unaryBeforeNumber);
        if (b.cls == CharClass::Variable)
            return at(kSpacing.unaryBeforeVariable);
        return at(operatorSpacing(a.ch).right) - b.ink;
    }
    if (b.edge == Edge::Unary) {
        // After a relation (or a binary sign) stands what it gives on its right.
        if (isOperator(a.edge))
            return at(operatorSpacing(a.ch).right) - b.ink;
        if (a.edge == Edge::Punctuation)
            return at(kSpacing.signAfterPunctuation);
        return at(kSpacing.juxtaposition) - a.ink - b.ink;
    }
    if (isOperator(b.edge)) {
        const Unit fromLeft = at(operatorSpacing(b.ch).left) - a.ink;
        if (isOperator(a.edge))
            return std::max(fromLeft, at(operatorSpacing(a.ch).right) - b.ink);
        return fromLeft;
    }
    if (isOperator(a.edge))
        return at(operatorSpacing(a.ch).right) - b.ink;
    if (b.edge == Edge::Punctuation)
        return at(kSpacing.punctuation) - a.ink - b.ink;
    if (abuts(a) && abuts(b))
        return 0;
    if (a.edge == Edge::Ordinary && a.cls == CharClass::Number && b.edge == Edge::Fraction)
        return at(kSpacing.mixedNumber) - a.ink - b.ink;
    return at(kSpacing.juxtaposition) - a.ink - b.ink;
}

} // namespace

const SpacingTable& spacingTable() { return kSpacing; }

const OperatorSpacing& operatorSpacing(char16_t op)
{
    for (const auto& o : kOperators)
        if (o.op == op)
            return o;
    return kOperators.front();
}

Unit spaceBetween(const Side& before, const Side& after, SizeLevel size) { return rawSpace(before, after, size); }

} // namespace formula
