#pragma once

// Colours and ramps of the picture generators: RGB in display values (0 black,
// 1 full white), kept as doubles until a pixel becomes bytes.

#include <algorithm>

namespace procedural {

struct Rgb {
    double r = 0.0, g = 0.0, b = 0.0;
};
constexpr Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
constexpr Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

// From a at t = 0 to b at t = 1.
constexpr Rgb mix(Rgb a, Rgb b, double t) { return a + (b - a) * t; }

constexpr double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// 0 below e0, 1 beyond e1 (e1 may lie below e0), a smooth cubic between.
constexpr double smoothstep(double e0, double e1, double x)
{
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

} // namespace procedural
