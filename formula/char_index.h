#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace formula::detail {

// Finds the row of a character in a table of formula characters: ASCII by
// direct index, the few others (−, ≤, ≥, ∞) by comparison.
template <typename Row, std::size_t N>
class CharIndex {
public:
    constexpr explicit CharIndex(const std::array<Row, N>& rows)
    {
        for (std::size_t i = 0; i < N; ++i) {
            const char16_t c = rows[i].ch;
            if (c < ascii_.size())
                ascii_[c] = static_cast<std::int8_t>(i);
            else if (others_ < wide_.size())
                wide_[others_++] = Wide{c, static_cast<std::int8_t>(i)};
        }
    }

    // The row's index, or -1.
    constexpr int find(char16_t c) const
    {
        if (c < ascii_.size())
            return ascii_[c];
        for (std::size_t i = 0; i < others_; ++i)
            if (wide_[i].ch == c)
                return wide_[i].row;
        return -1;
    }

private:
    struct Wide {
        char16_t ch = 0;
        std::int8_t row = -1;
    };
    static constexpr std::array<std::int8_t, 128> blank()
    {
        std::array<std::int8_t, 128> a{};
        a.fill(-1);
        return a;
    }
    std::array<std::int8_t, 128> ascii_ = blank();
    std::array<Wide, 8> wide_{};
    std::size_t others_ = 0;
};

} // namespace formula::detail
