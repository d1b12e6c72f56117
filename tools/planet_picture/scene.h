#pragma once

#include <cstdint>
#include <vector>

namespace planet {

// The help window's background, a planet in space: 8-bit RGB triples, row by
// row from the top, the same bytes on every call.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

Picture render();

} // namespace planet
