/*
 * Tells which class a formula character has, how that class is set and which Symbol code draws it,
 * all from constant tables. Line characters are looked up through an index built at compile time.
 * Interval fences have a table of their own, since ")" is also an ordinary line character with
 * another class.
 */
#include "formula/characters.h"

#include "formula/char_index.h"

#include <array>

namespace formula {

namespace {

struct CharacterRow {
    char16_t ch;
    CharClass cls;
    char16_t symbolCode; // in the Symbol font's encoding; 0 when not set in it
};

// Every character a formula may hold. Fences ('[' and ')' of an interval) are
// not characters of a line; they are listed for their symbol codes only.
constexpr std::array kCharacters{
    CharacterRow{u'x', CharClass::Variable, 0},
    CharacterRow{u'a', CharClass::Variable, 0},
    CharacterRow{u'0', CharClass::Number, 0},
    CharacterRow{u'1', CharClass::Number, 0},
    CharacterRow{u'2', CharClass::Number, 0},
    CharacterRow{u'3', CharClass::Number, 0},
    CharacterRow{u'4', CharClass::Number, 0},
    CharacterRow{u'5', CharClass::Number, 0},
    CharacterRow{u'6', CharClass::Number, 0},
    CharacterRow{u'7', CharClass::Number, 0},
    CharacterRow{u'8', CharClass::Number, 0},
    CharacterRow{u'9', CharClass::Number, 0},
    CharacterRow{chars::kOpenParen, CharClass::Function, 0},
    CharacterRow{chars::kCloseParen, CharClass::Function, 0},
    CharacterRow{chars::kComma, CharClass::Function, 0},
    CharacterRow{chars::kPoint, CharClass::Function, 0},
    CharacterRow{chars::kSemicolon, CharClass::Function, 0},
    CharacterRow{chars::kPlus, CharClass::Symbol, 0x2B},
    CharacterRow{chars::kMinus, CharClass::Symbol, 0x2D},
    CharacterRow{chars::kEquals, CharClass::Symbol, 0x3D},
    CharacterRow{chars::kLessEqual, CharClass::Symbol, 0xA3},
    CharacterRow{chars::kGreaterEqual, CharClass::Symbol, 0xB3},
    CharacterRow{chars::kInfinity, CharClass::Symbol, 0xA5},
};

// Fence glyphs of the interval, drawn from the symbol font.
constexpr std::array kFenceCodes{
    CharacterRow{chars::kOpenBracket, CharClass::Fence, 0x5B},
    CharacterRow{chars::kCloseParen, CharClass::Fence, 0x29},
};

// Non-ASCII characters share eight slots in the index, of which −, ≤, ≥ and ∞ take four; a ninth
// would be dropped and not found.
constexpr detail::CharIndex kIndex(kCharacters);
// The index stores row numbers as int8_t, whose highest value is 127.
static_assert(kCharacters.size() < 128);

constexpr auto kLineCharacters = [] {
    std::array<char16_t, kCharacters.size()> all{};
    for (std::size_t i = 0; i < kCharacters.size(); ++i)
        all[i] = kCharacters[i].ch;
    return all;
}();

} // namespace

// The view points at static data, so it stays valid, but no terminating zero follows it.
// classify() has a class for each character in it, as both come from kCharacters.
std::u16string_view lineCharacters() { return {kLineCharacters.data(), kLineCharacters.size()}; }

std::optional<CharClass> classify(char16_t c)
{
    // "[" and "|" have no row in this table, so they yield nothing.
    const int row = kIndex.find(c);
    if (row < 0)
        return std::nullopt;
    return kCharacters[std::size_t(row)].cls;
}

ClassStyle styleOf(CharClass cls)
{
    switch (cls) {
    case CharClass::Variable:
        return {Face::TimesNewRoman, Style::Italic};
    case CharClass::Number:
    case CharClass::Function:
        return {Face::TimesNewRoman, Style::Upright};
    case CharClass::Symbol:
    case CharClass::Fence:
        return {Face::Symbol, Style::Upright};
    }
    // Reached only by a value outside the enumeration.
    return {Face::TimesNewRoman, Style::Upright};
}

char16_t symbolCode(char16_t c, CharClass cls)
{
    // The class decides for ")": 0x29 as a fence, 0 as a Function character.
    if (cls == CharClass::Fence) {
        for (const auto& row : kFenceCodes)
            if (row.ch == c)
                return row.symbolCode;
        return 0;
    }
    // From here on `cls` is not consulted: the row's own code counts, and a digit gives 0 just as
    // an unknown character does.
    const int row = kIndex.find(c);
    return row < 0 ? char16_t(0) : kCharacters[std::size_t(row)].symbolCode;
}

} // namespace formula
