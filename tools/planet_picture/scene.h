#pragma once

#include <cstdint>
#include <vector>

namespace planet {

inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 768;

// The scene as 8-bit RGB triples, row by row from the top; the same bytes on every call.
std::vector<std::uint8_t> render();

} // namespace planet
