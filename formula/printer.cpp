/*
 * Writes a formula tree back as text by recursion: printLine sets the spaces between items,
 * printItem writes an item's own signs, and its slots go back through printLine, inside braces or
 * fences. They all append to one string, so the order of calls is the order of the text.
 */
#include "formula/printer.h"

#include "formula/characters.h"

namespace formula {

namespace {

bool spaced(const Line& line, std::size_t i, bool formulaStart)
{
    const Item& item = line.items[i];
    if (item.isCharacter() && isRelation(item.ch))
        return true;
    return signRole(line, i, formulaStart) == SignRole::Binary;
}

void printLine(std::u16string& out, const Line& line, bool formulaStart);

void printSlot(std::u16string& out, const Line& slot)
{
    out += u'{';
    printLine(out, slot, false);
    out += u'}';
}

void printItem(std::u16string& out, const Item& item)
{
    switch (item.kind) {
    case ItemKind::Character:
        out += item.ch;
        return;
    case ItemKind::AbsoluteValue:
    case ItemKind::Interval:
        out += item.open;
        printLine(out, slotOf(item, 0), false);
        out += item.close;
        return;
    case ItemKind::Fraction:
        printSlot(out, slotOf(item, 0));
        out += u'/';
        printSlot(out, slotOf(item, 1));
        return;
    case ItemKind::SquareRoot:
        out += chars::kRadical;
        printSlot(out, slotOf(item, 0));
        return;
    case ItemKind::Superscript:
        out += u'^';
        printSlot(out, slotOf(item, 0));
        return;
    }
}

void printLine(std::u16string& out, const Line& line, bool formulaStart)
{
    for (std::size_t i = 0; i < line.items.size(); ++i) {
        // Asking about both neighbours puts a space on either side of a relation or binary sign,
        // never two together. In "x = −2" the minus follows a relation, so it is unary and touches
        // the 2.
        if (i > 0 && (spaced(line, i, formulaStart) || spaced(line, i - 1, formulaStart)))
            out += u' ';
        printItem(out, line.items[i]);
    }
}

} // namespace

std::u16string print(const Formula& formula)
{
    std::u16string out;
    printLine(out, formula.line, true);
    return out;
}

} // namespace formula
