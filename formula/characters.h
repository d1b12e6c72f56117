#pragma once

#include "formula/tree.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The characters a formula may hold, their classes, and how each class is set.
namespace formula {

namespace chars {
inline constexpr char16_t kMinus = u'\u2212';
inline constexpr char16_t kPlus = u'+';
inline constexpr char16_t kEquals = u'=';
inline constexpr char16_t kLessEqual = u'\u2264';
inline constexpr char16_t kGreaterEqual = u'\u2265';
inline constexpr char16_t kInfinity = u'\u221E';
inline constexpr char16_t kOpenParen = u'(';
inline constexpr char16_t kCloseParen = u')';
inline constexpr char16_t kComma = u',';
inline constexpr char16_t kPoint = u'.';
inline constexpr char16_t kSemicolon = u';';
inline constexpr char16_t kBar = u'|';
inline constexpr char16_t kOpenBracket = u'[';
inline constexpr char16_t kRadical = u'\u221A';
inline constexpr char16_t kHyphenMinus = u'-';
} // namespace chars

// The design faces; the toolkit's font table names their stand-ins.
enum class Face : std::uint8_t { TimesNewRoman, Symbol };
enum class Style : std::uint8_t { Upright, Italic };

struct ClassStyle {
    Face face;
    Style style;
};

// Every character a line may hold, in the order of the class table.
std::u16string_view lineCharacters();

// The class of a character of the linear form, or nothing for a character
// that no formula may hold (letters other than the variables, the hyphen, …).
std::optional<CharClass> classify(char16_t c);

// Face and style of a class. Fences are set in the symbol face.
ClassStyle styleOf(CharClass cls);

// The code of a symbol-class or fence character in the Symbol font's own
// encoding (0x2D for U+2212, 0xA3 for "≤", 0x29 for the fence ")"), or 0
// when the character is not set in the symbol face.
char16_t symbolCode(char16_t c, CharClass cls);

} // namespace formula
