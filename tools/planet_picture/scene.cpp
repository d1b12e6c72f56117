#include "scene.h"

#include "../common/hash.h"
#include "../common/shading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The scene is built from light added up per pixel in display values (0 black,
// 1 full white), then softly clipped: sky, stars, planet with its air, moon,
// and the sun's flare over everything, as a camera sees a flare bleed.
namespace planet {

namespace {

using procedural::clamp01;
using procedural::hash01;
using procedural::mix;
using procedural::Rgb;
using procedural::smoothstep;

// Value noise with a quintic fade, in [-1, 1].
double noise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    auto fade = [](double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); };
    const double u = fade(x - fx), v = fade(y - fy);
    auto at = [&](int dx, int dy) { return hash01(ix + dx, iy + dy, seed) * 2.0 - 1.0; };
    const double a = at(0, 0) + (at(1, 0) - at(0, 0)) * u;
    const double b = at(0, 1) + (at(1, 1) - at(0, 1)) * u;
    return a + (b - a) * v;
}

double fbm(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0, amplitude = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * noise(x, y, seed + 131u * static_cast<std::uint32_t>(i));
        norm += amplitude;
        amplitude *= 0.5;
        const double rx = 1.6 * x + 1.2 * y, ry = -1.2 * x + 1.6 * y; // rotated to hide the lattice
        x = rx + 7.3;
        y = ry - 3.1;
    }
    return sum / norm;
}

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Where things stand, in picture pixels.
constexpr double kPlanetX = 375, kPlanetY = 408, kPlanetRadius = 220;
constexpr double kSunX = 572, kSunY = 310;
constexpr double kMoonX = 615, kMoonY = 578, kMoonRadius = 8.5;

// The sun lies behind the planet, towards its upper right limb: a light
// direction mostly away from the viewer leaves a crescent lit.
struct Vec {
    double x, y, z;
};
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec normalised(Vec v)
{
    const double n = std::sqrt(dot(v, v));
    return {v.x / n, v.y / n, v.z / n};
}
// In the picture's plane, from the planet's centre towards the sun.
const double kSunDistance = std::hypot(kSunX - kPlanetX, kSunY - kPlanetY);
const Vec kTowardsSun{(kSunX - kPlanetX) / kSunDistance, (kSunY - kPlanetY) / kSunDistance, 0};
const Vec kPlanetLight = normalised({kTowardsSun.x * 0.62, kTowardsSun.y * 0.62, -0.78});
const Vec kMoonLight = normalised({kTowardsSun.x * 0.95, kTowardsSun.y * 0.95, -0.15});

constexpr Rgb kSky{0.006, 0.008, 0.016};
constexpr Rgb kAir{0.30, 0.55, 1.00};
constexpr Rgb kDeepOcean{0.015, 0.07, 0.26};
constexpr Rgb kShallowOcean{0.04, 0.22, 0.52};
constexpr Rgb kLowland{0.16, 0.26, 0.09};
constexpr Rgb kHighland{0.36, 0.30, 0.18};
constexpr Rgb kCloud{0.97, 0.98, 1.00};
constexpr Rgb kNight{0.004, 0.006, 0.012};
constexpr Rgb kSunWhite{1.00, 0.98, 0.94};

Rgb sky(int x, int y)
{
    // A faint veil of dust so that the black is not flat.
    const double veil = 0.5 + 0.5 * fbm(x / 260.0, y / 260.0, 4, 11u);
    Rgb c = kSky + Rgb{0.010, 0.004, 0.016} * (veil * veil);

    // Stars: at most one per 9-pixel cell, most of them faint, a few bright.
    constexpr int kCell = 9;
    const int cx = x / kCell, cy = y / kCell;
    for (int j = cy - 1; j <= cy + 1; ++j)
        for (int i = cx - 1; i <= cx + 1; ++i) {
            if (hash01(i, j, 21u) > 0.16)
                continue;
            const double sx = (i + hash01(i, j, 22u)) * kCell, sy = (j + hash01(i, j, 23u)) * kCell;
            const double b = 0.05 + 0.55 * std::pow(hash01(i, j, 24u), 5.0);
            const double size = 0.45 + 0.5 * b;
            const double d2 = (x - sx) * (x - sx) + (y - sy) * (y - sy);
            const double tint = hash01(i, j, 25u);
            const Rgb colour = tint < 0.3 ? Rgb{1.0, 0.9, 0.8} : tint > 0.8 ? Rgb{0.8, 0.88, 1.0} : Rgb{1, 1, 1};
            c = c + colour * (b * std::exp(-d2 / (2 * size * size)));
        }
    return c;
}

// The planet's surface seen at a point of its disc with normal n.
Rgb surface(Vec n)
{
    // A tilted axis: longitude and latitude of the point on the globe.
    constexpr double kTilt = 0.35;
    const double tx = n.x * std::cos(kTilt) - n.y * std::sin(kTilt);
    const double ty = n.x * std::sin(kTilt) + n.y * std::cos(kTilt);
    const double lon = std::atan2(tx, n.z) + 0.8, lat = std::asin(std::clamp(ty, -1.0, 1.0));

    const double land = fbm(lon * 1.9, lat * 2.3, 6, 31u);
    const double depth = fbm(lon * 3.5, lat * 3.5, 4, 32u);
    Rgb ground = mix(kDeepOcean, kShallowOcean, smoothstep(-0.5, 0.15, depth + land));
    if (land > 0.12) {
        const double high = smoothstep(0.15, 0.5, land + 0.2 * fbm(lon * 9, lat * 9, 3, 33u));
        ground = mix(kLowland, kHighland, high);
    }
    // Clouds in bands and swirls: warped noise, stretched along the latitudes.
    const double wx = fbm(lon * 2.0, lat * 4.0, 3, 41u), wy = fbm(lon * 2.0 + 5.2, lat * 4.0, 3, 42u);
    const double cloud = fbm(lon * 3.0 + 1.4 * wx, lat * 7.0 + 1.4 * wy, 6, 43u);
    const double wisps = fbm(lon * 14.0 + 3.0 * wx, lat * 28.0, 3, 44u);
    const double cover = smoothstep(-0.1, 0.3, cloud + 0.08 * std::cos(lat * 6.0) + 0.12 * wisps);
    return mix(ground, kCloud, cover);
}

Rgb planet(int x, int y, double dist, const Rgb& behind)
{
    const double r = dist / kPlanetRadius;
    const double cover = clamp01(kPlanetRadius - dist + 0.5);
    const double dxu = (x - kPlanetX) / std::max(dist, 1e-9), dyu = (y - kPlanetY) / std::max(dist, 1e-9);
    // How much a direction from the centre faces the sun: the air glows there.
    const double facing = dxu * kTowardsSun.x + dyu * kTowardsSun.y;
    const double forward = std::pow(clamp01((facing + 1.0) / 2.0), 6.0);

    Rgb c = behind;
    if (cover > 0) {
        const double rr = std::min(r, 1.0);
        const Vec n{(x - kPlanetX) / kPlanetRadius, (y - kPlanetY) / kPlanetRadius, std::sqrt(std::max(0.0, 1 - rr * rr))};
        const double light = dot(n, kPlanetLight);
        const double lit = smoothstep(-0.04, 0.12, light) * (0.35 + 1.6 * std::max(light, 0.0));
        Rgb disc = kNight + surface(n) * lit;
        // Light scattered in the air along the limb, strongest towards the sun.
        const double rim = std::pow(1.0 - n.z, 3.0);
        disc = disc + kAir * (rim * (0.03 + 1.1 * forward));
        c = mix(behind, disc, cover);
    }
    if (dist > kPlanetRadius - 1) {
        // The halo of the air beyond the edge.
        const double d = std::max(dist - kPlanetRadius, 0.0);
        const double halo = 0.85 * std::exp(-d / 5.0) + 0.22 * std::exp(-d / 22.0);
        c = c + kAir * (halo * (0.02 + forward));
    }
    return c;
}

Rgb moon(int x, int y, const Rgb& behind)
{
    const double dist = std::hypot(x - kMoonX, y - kMoonY);
    const double cover = clamp01(kMoonRadius - dist + 0.5);
    if (cover <= 0)
        return behind;
    const double rr = std::min(dist / kMoonRadius, 1.0);
    const Vec n{(x - kMoonX) / kMoonRadius, (y - kMoonY) / kMoonRadius, std::sqrt(std::max(0.0, 1 - rr * rr))};
    const double light = std::max(dot(n, kMoonLight), 0.0);
    const double rock = 0.5 + 0.18 * fbm(x / 2.5, y / 2.5, 3, 51u);
    const Rgb face = Rgb{0.78, 0.76, 0.72} * (rock * (0.03 + 2.0 * light));
    return mix(behind, face, cover);
}

Rgb flare(int x, int y)
{
    const double dx = x - kSunX, dy = y - kSunY;
    const double r = std::hypot(dx, dy);
    const double angle = std::atan2(dy, dx);
    double glow = 2.2 * std::exp(-r / 7.0) + 0.45 * std::exp(-r / 28.0) + 0.09 * std::exp(-r / 110.0);
    glow += smoothstep(9.0, 4.0, r) * 2.0; // the burnt-out disc
    // Six long rays and many fine ones of random length.
    const double spikes = std::pow(std::fabs(std::cos(3.0 * (angle - 0.3))), 160.0) * std::exp(-r / 75.0);
    const double fine = std::pow(clamp01(0.5 + 0.5 * noise(angle * 18.0 / std::numbers::pi + 40.0, 0.5, 61u)), 5.0);
    const double rays = 0.8 * spikes + 1.1 * fine * std::exp(-r / 45.0);
    // A thin horizontal streak, as a lens leaves it.
    const double streak = 0.30 * std::exp(-std::fabs(dy) / 1.6) * std::exp(-std::fabs(dx) / 230.0);
    return kSunWhite * (glow + rays * smoothstep(2.0, 12.0, r)) + Rgb{0.75, 0.85, 1.0} * streak;
}

// Clips softly above a knee, so that the flare's edge does not band.
double toneMap(double v)
{
    constexpr double kKnee = 0.82;
    if (v <= kKnee)
        return std::max(v, 0.0);
    return kKnee + (1.0 - kKnee) * (1.0 - std::exp(-(v - kKnee) / (1.0 - kKnee)));
}

std::uint8_t toByte(double v, int x, int y, std::uint32_t seed)
{
    // Half a level of dither against bands in the dark glows.
    const double dither = hash01(x, y, seed) - 0.5;
    return static_cast<std::uint8_t>(std::clamp(std::lround(toneMap(v) * 255.0 + dither), 0L, 255L));
}

} // namespace

Picture render()
{
    Picture picture{kWidth, kHeight, std::vector<std::uint8_t>(std::size_t(kWidth) * kHeight * 3)};
    auto& rgb = picture.rgb;
    std::size_t i = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double dist = std::hypot(x - kPlanetX, y - kPlanetY);
            Rgb c = dist < kPlanetRadius + 1 ? kSky : sky(x, y);
            c = planet(x, y, dist, c);
            c = moon(x, y, c);
            c = c + flare(x, y);
            rgb[i++] = toByte(c.r, x, y, 71u);
            rgb[i++] = toByte(c.g, x, y, 72u);
            rgb[i++] = toByte(c.b, x, y, 73u);
        }
    return picture;
}

} // namespace planet
