#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The formula tree: a formula is one line; a line is a sequence of items; an
// item is a character or a template whose slots are lines again.
namespace formula {

// The class of a character decides its face and style.
enum class CharClass : std::uint8_t { Variable, Number, Function, Symbol, Fence };

// Full size is 12 pt; everything inside a superscript's slot is at 7 pt.
enum class SizeLevel : std::uint8_t { Full, Superscript };

enum class ItemKind : std::uint8_t { Character, AbsoluteValue, Interval, Fraction, SquareRoot, Superscript };

struct Line;

struct Item {
    ItemKind kind = ItemKind::Character;
    SizeLevel size = SizeLevel::Full;
    // Character only.
    char16_t ch = 0;
    CharClass cls = CharClass::Function;
    // Fence templates carry their delimiters ('|' '|', '[' ')').
    char16_t open = 0;
    char16_t close = 0;
    // Templates: one slot, or numerator and denominator for a fraction.
    // ("slots" itself is a Qt keyword.)
    std::vector<Line> slotLines;

    bool isCharacter() const { return kind == ItemKind::Character; }
    bool isCharacter(char16_t c) const { return kind == ItemKind::Character && ch == c; }
};

struct Line {
    std::vector<Item> items;
};

struct Formula {
    Line line;
};

// A template's slot; a template built by hand may lack one, which then reads
// as an empty line.
const Line& slotOf(const Item& item, std::size_t i);

bool operator==(const Item& a, const Item& b);
bool operator==(const Line& a, const Line& b);
bool operator==(const Formula& a, const Formula& b);

// Whether an item ends an operand: a variable, a digit, ")", "∞" or a whole
// template. It decides both the bar rule and whether a sign is binary.
bool endsOperand(const Item& item);

// How a "+" or "−" acts where it stands: binary after an operand, leading at
// the very start of a formula, unary anywhere else.
enum class SignRole : std::uint8_t { NotASign, Binary, Unary, Leading };
SignRole signRole(const Line& line, std::size_t index, bool formulaStart);

bool isRelation(char16_t c);

} // namespace formula
