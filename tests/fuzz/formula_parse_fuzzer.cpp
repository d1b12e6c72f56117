// libFuzzer target for the linear-form parser: no input may crash or hang it,
// and every accepted string prints to a canonical string that parses to the
// same tree (and prints the same again). Accepted trees are laid out too.
#include "formula/layout.h"
#include "formula/parser.h"
#include "formula/printer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Inputs are UTF-8 (the seeds are the built-in formulas); a byte that does
// not start a well-formed sequence becomes U+FFFD.
std::u16string decode(const std::uint8_t* data, std::size_t size)
{
    std::u16string out;
    out.reserve(size);
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t lead = data[i];
        const std::size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = extra < 4 && i + extra < size;
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            ok = (data[i + k] & 0xC0) == 0x80;
            c = (c << 6) | (data[i + k] & 0x3F);
        }
        if (!ok || c > 0x10FFFF) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        if (c > 0xFFFF) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += extra + 1;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = decode(data, size);
    const auto first = formula::parse(text);
    if (!first) {
        if (first.error().position > text.size() || first.error().message.empty())
            std::abort();
        return 0;
    }
    const std::u16string printed = formula::print(*first);
    const auto second = formula::parse(printed);
    if (!second || !(*second == *first))
        std::abort();
    if (formula::print(*second) != printed)
        std::abort();
    const auto laid = formula::layout(*first, formula::NaturalBox{1440, 680, 400});
    (void)laid;
    return 0;
}
