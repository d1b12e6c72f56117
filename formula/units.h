#pragma once

#include "toolkit/units.h"

// The layout grid: every position and size of a laid-out formula is a whole
// number of 1/32 pt. Tables are written in points with the _pt suffix, which
// refuses at compile time any value that falls off the grid.
namespace formula {

using Unit = int;

inline constexpr Unit kUnitsPerPoint = 32;

namespace detail {
consteval Unit onGrid(long double points)
{
    const long double units = points * kUnitsPerPoint;
    const auto whole = static_cast<long long>(units < 0 ? units - 0.5L : units + 0.5L);
    if (static_cast<long double>(whole) != units)
        throw "value is not a multiple of 1/32 pt";
    return static_cast<Unit>(whole);
}
} // namespace detail

namespace literals {
consteval Unit operator""_pt(long double points) { return detail::onGrid(points); }
consteval Unit operator""_pt(unsigned long long points) { return detail::onGrid(static_cast<long double>(points)); }
} // namespace literals

// Twips to grid units, rounded to the nearest unit (8 units per 5 twips).
constexpr Unit twipsToUnits(int twips)
{
    constexpr int perPoint = toolkit::kTwipsPerPoint;
    const long long scaled = static_cast<long long>(twips) * kUnitsPerPoint;
    return static_cast<Unit>((scaled + (scaled >= 0 ? perPoint / 2 : -perPoint / 2)) / perPoint);
}

constexpr double unitsToPoints(Unit u) { return static_cast<double>(u) / kUnitsPerPoint; }

} // namespace formula
