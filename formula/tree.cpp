/*
 * Holds the questions about a formula tree that its users share: reading a slot, comparing trees,
 * and telling a sign's role from the item before it. The parser's bars and signRole both rest on
 * endsOperand, so a change there affects parsing as well as spacing.
 */
#include "formula/tree.h"

#include "formula/characters.h"

namespace formula {

const Line& slotOf(const Item& item, std::size_t i)
{
    // Static, so that a slot the item lacks can be returned by reference as an empty line.
    static const Line kEmpty;
    return i < item.slotLines.size() ? item.slotLines[i] : kEmpty;
}

bool operator==(const Item& a, const Item& b)
{
    return a.kind == b.kind && a.size == b.size && a.ch == b.ch && a.cls == b.cls && a.open == b.open
        && a.close == b.close && a.slotLines == b.slotLines;
}

bool operator==(const Line& a, const Line& b) { return a.items == b.items; }

bool operator==(const Formula& a, const Formula& b) { return a.line == b.line; }

bool endsOperand(const Item& item)
{
    if (!item.isCharacter())
        return true;
    switch (item.cls) {
    case CharClass::Variable:
    case CharClass::Number:
        return true;
    case CharClass::Function:
        return item.ch == chars::kCloseParen;
    case CharClass::Symbol:
        return item.ch == chars::kInfinity;
    case CharClass::Fence:
        return false;
    }
    return false;
}

bool isRelation(char16_t c) { return c == chars::kEquals || c == chars::kLessEqual || c == chars::kGreaterEqual; }

SignRole signRole(const Line& line, std::size_t index, bool formulaStart)
{
    const Item& item = line.items[index];
    if (!item.isCharacter(chars::kPlus) && !item.isCharacter(chars::kMinus))
        return SignRole::NotASign;
    // The minus in "x − 2" is binary; after "=" or at the start of a slot it is unary.
    if (index > 0 && endsOperand(line.items[index - 1]))
        return SignRole::Binary;
    return index == 0 && formulaStart ? SignRole::Leading : SignRole::Unary;
}

} // namespace formula
