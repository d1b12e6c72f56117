#pragma once

// Deterministic noise and random numbers: integer hashing only, no library
// generators, so the picture is the same on every platform and every run.

#include <cmath>
#include <cstdint>

#include "../common/hash.h"

namespace winter {

using procedural::hash;
using procedural::hash01;

// Gradient noise in about [-1, 1], zero on the lattice.
inline double noise(double x, double y, std::uint32_t seed)
{
    // Sixteen unit gradients, evenly spread, to avoid trigonometry per lattice point.
    static constexpr double gx[16] = {1.0, 0.9239, 0.7071, 0.3827, 0.0, -0.3827, -0.7071, -0.9239,
                                      -1.0, -0.9239, -0.7071, -0.3827, 0.0, 0.3827, 0.7071, 0.9239};
    static constexpr double gy[16] = {0.0, 0.3827, 0.7071, 0.9239, 1.0, 0.9239, 0.7071, 0.3827,
                                      0.0, -0.3827, -0.7071, -0.9239, -1.0, -0.9239, -0.7071, -0.3827};
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    const double tx = x - fx, ty = y - fy;
    auto corner = [&](std::int32_t cx, std::int32_t cy) {
        const std::uint32_t g = hash(ix + cx, iy + cy, seed) & 15u;
        return gx[g] * (tx - cx) + gy[g] * (ty - cy);
    };
    auto fade = [](double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); };
    const double u = fade(tx), v = fade(ty);
    const double a = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * u;
    const double b = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * u;
    return (a + (b - a) * v) * 1.414;
}

// Fractal sum, roughly in [-1, 1]; each octave is rotated to hide the lattice.
inline double fbm(double x, double y, int octaves, std::uint32_t seed, double gain = 0.5)
{
    double sum = 0.0, amplitude = 1.0, norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * noise(x, y, seed + 101u * static_cast<std::uint32_t>(i));
        norm += amplitude;
        amplitude *= gain;
        const double rx = 1.6 * x + 1.2 * y, ry = -1.2 * x + 1.6 * y;
        x = rx + 17.31;
        y = ry - 9.17;
    }
    return sum / norm;
}

// Sharp crests in [0, 1], for rock ribs.
inline double ridged(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0.0, amplitude = 1.0, norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        const double n = 1.0 - std::fabs(noise(x, y, seed + 211u * static_cast<std::uint32_t>(i)));
        sum += amplitude * n * n;
        norm += amplitude;
        amplitude *= 0.5;
        const double rx = 1.6 * x + 1.2 * y, ry = -1.2 * x + 1.6 * y;
        x = rx + 5.7;
        y = ry + 11.3;
    }
    return sum / norm;
}

// Splitmix64: placement of trees, bushes and branches. At most one draw per
// function argument list or operator: their order of evaluation is the
// compiler's choice, and would make the picture differ between compilers.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

} // namespace winter
