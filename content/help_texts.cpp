/*
 * Builds the help window's two long captions at compile time from lists of text pieces and counted
 * runs of spaces. lengthOf() adds up a list, the sum becomes the size given to joined(), and
 * joined() writes the characters into an array that the public pointers then refer to.
 */
#include "content/help_texts.h"

#include <array>
#include <cstddef>
#include <span>

namespace content {

namespace {

// A caption is written as its pieces: text, or a run of spaces of a given length,
// so that the long runs are counted, not typed.
struct Piece {
    std::string_view text;
    std::size_t spaces = 0;
};
constexpr Piece spaces(std::size_t n) { return {{}, n}; }

// Counts bytes, not letters: a Cyrillic letter takes two in UTF-8, a space one.
constexpr std::size_t lengthOf(std::span<const Piece> parts)
{
    std::size_t n = 0;
    for (const Piece& p : parts)
        n += p.text.size() + p.spaces;
    return n;
}

template <std::size_t N>
constexpr std::array<char, N + 1> joined(std::span<const Piece> parts)
{
    std::array<char, N + 1> out{};
    std::size_t i = 0;
    for (const Piece& p : parts) {
        for (char c : p.text)
            out[i++] = c;
        for (std::size_t k = 0; k < p.spaces; ++k)
            out[i++] = ' ';
    }
    // With N from lengthOf() of the same list, i is N here, the extra element.
    out[i] = '\0';
    return out;
}

constexpr Piece kInstructionPieces[] = {
    {"1. Поставить галочку в ячейке напротив вопроса, на который собрались отвечать."},
    spaces(118),
    {"2. Нажать на кнопку с предполагаемым ответом."},
    spaces(52),
    {"3. В случае правильного ответа откроется часть картинки скрытой под ячейками с вопросами."},
    spaces(116),
    {"4. Цель : открыть картинку целиком . . . ."},
};

constexpr Piece kCreditPieces[] = {
    spaces(74),
    {"made by "},
    {kAuthorHandle},
    spaces(117),
    {"По техническим вопросам и найденным неполадкам"},
    spaces(54),
    {"обращаться "},
    {kSupportAddress},
};

// The same list must size and fill the array: a longer one would write past its end, which stops
// the build.
constexpr auto kInstructions = joined<lengthOf(kInstructionPieces)>(kInstructionPieces);
constexpr auto kCredits = joined<lengthOf(kCreditPieces)>(kCreditPieces);

} // namespace

const char* const kHelpHeading = "Справка к применению данной программой ";
const char* const kHelpInstructions = kInstructions.data();
const char* const kHelpCredits = kCredits.data();

} // namespace content
