#pragma once

#include "formula/tree.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// Reading the linear form ("|3 − 2x| = 5", "{2}/{3}", "√{x^{2}}"). The parser
// depends on the standard library only, so that it can be fuzzed on its own.
namespace formula {

struct ParseError {
    std::size_t position = 0; // UTF-16 code unit where reading stopped
    std::string message;      // UTF-8: what was expected and what was found
    // "at 4: expected …"
    std::string describe() const;
    bool operator==(const ParseError&) const = default;
};

// A formula or the error that stopped the parser; never a partial tree.
class ParseResult {
public:
    ParseResult(Formula f) : value_(std::move(f)) {}
    ParseResult(ParseError e) : value_(std::move(e)) {}

    bool has_value() const { return std::holds_alternative<Formula>(value_); }
    explicit operator bool() const { return has_value(); }
    const Formula& value() const& { return std::get<Formula>(value_); }
    Formula&& value() && { return std::get<Formula>(std::move(value_)); }
    const Formula& operator*() const& { return value(); }
    const Formula* operator->() const { return &value(); }
    const ParseError& error() const { return std::get<ParseError>(value_); }

private:
    std::variant<Formula, ParseError> value_;
};

// Templates may nest this deep; deeper input is refused rather than recursed.
inline constexpr std::size_t kMaxNesting = 32;

ParseResult parse(std::u16string_view text);

} // namespace formula
