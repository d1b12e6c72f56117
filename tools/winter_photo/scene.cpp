// The winter valley, painted back to front: sky, rock face, mist, the fir
// slope, the snowy floor with its stream, the meadow's small trees, the bowed
// bushes and the trunk at the left edge, then a photographic finish.

#include "scene.h"

#include "noise.h"

#include "../common/shading.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace winter {
namespace {

using procedural::clamp01;
using procedural::mix;
using procedural::Rgb;
using procedural::smoothstep;

constexpr Rgb kSnowSun{0.975, 0.972, 0.965};
constexpr Rgb kSnowShade{0.60, 0.69, 0.84};
constexpr Rgb kHaze{0.80, 0.85, 0.92};
constexpr Rgb kMist{0.90, 0.92, 0.95};
// The painters measure y downwards, so smaller y is higher in the picture, and a surface tilted
// towards the light has negative x and y parts in its normal. Later shading code relies on this
// sign convention.
constexpr Rgb kBark{0.20, 0.17, 0.15};

// Sun from the upper left, a little behind the viewer.
constexpr double kLx = -0.52, kLy = -0.55, kLz = 0.65;

// The painters write to one shared canvas and cover what is already there, so the order of their
// calls decides what stands in front. Nothing keeps a depth value.
class Canvas {
public:
    Canvas() : pixels_(static_cast<std::size_t>(kWidth) * kHeight) {}
    // This accessor and get index straight into the row-major buffer without a range check, so
    // their callers must keep x and y inside the picture.
    Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * kWidth + x]; }
    Rgb get(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * kWidth + x]; }
    // Clipping happens here, which lets the painters pass coordinates off the edge of the picture.
    // Opacity above 1 is capped and zero or negative opacity leaves the pixel untouched.
    void blend(int x, int y, Rgb c, double alpha)
    {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || alpha <= 0.0)
            return;
        Rgb& p = at(x, y);
        p = mix(p, c, std::min(alpha, 1.0));
    }

private:
    std::vector<Rgb> pixels_;
};

struct Pt {
    double x, y;
};

// Catmull-Rom through control points sorted by x: the skylines and edges.
double profile(std::span<const Pt> pts, double x)
{
    const std::size_t n = pts.size();
    // Outside the table the end heights are held. The fir slope starts at x = -20, for instance,
    // and gets the value for x = 0.
    x = std::clamp(x, pts.front().x, pts.back().x);
    // The search stops at the last but one point so that pts[i + 1] exists, which means a table
    // needs at least two points. For kRockTop and x = 200 it passes 90 and 190, stops at i = 2 and
    // gives t = (200 - 190) / (290 - 190) = 0.1.
    std::size_t i = 0;
    while (i + 2 < n && x > pts[i + 1].x)
        ++i;
    // The curve needs a neighbour on either side of the segment. At the ends the outermost point
    // stands in for the one that does not exist.
    const double y0 = pts[i == 0 ? 0 : i - 1].y, y1 = pts[i].y, y2 = pts[i + 1].y;
    const double y3 = pts[std::min(i + 2, n - 1)].y;
    // Neighbouring points must differ in x, or this divides by zero.
    const double t = (x - pts[i].x) / (pts[i + 1].x - pts[i].x);
    return 0.5 * (2.0 * y1 + (-y0 + y2) * t + (2.0 * y0 - 5.0 * y1 + 4.0 * y2 - y3) * t * t
                  + (-y0 + 3.0 * y1 - 3.0 * y2 + y3) * t * t * t);
}

// The curve passes through p1 at t = 0 and p2 at t = 1, while p0 and p3 only shape the tangents.
// Unlike profile, it interpolates x as well as y, so its path need not have a single y for each x.
Pt catmull(Pt p0, Pt p1, Pt p2, Pt p3, double t)
{
    auto c = [t](double a, double b, double c2, double d) {
        return 0.5 * (2.0 * b + (-a + c2) * t + (2.0 * a - 5.0 * b + 4.0 * c2 - d) * t * t
                      + (-a + 3.0 * b - 3.0 * c2 + d) * t * t * t);
    };
    return {c(p0.x, p1.x, p2.x, p3.x), c(p0.y, p1.y, p2.y, p3.y)};
}

// --- The lie of the land -------------------------------------------------

constexpr Pt kRockTop[] = {{0, 292},   {90, 280},  {190, 232}, {290, 168}, {370, 124},
                           {440, 108}, {510, 122}, {580, 98},  {650, 70},  {715, 52},
                           {780, 68},  {850, 96},  {940, 128}, {1024, 156}};
constexpr Pt kSlopeTop[] = {{0, 396},   {160, 380}, {320, 356}, {480, 330}, {640, 312},
                            {800, 300}, {920, 298}, {1024, 304}};
constexpr Pt kFoot[] = {{0, 506}, {250, 494}, {500, 486}, {750, 482}, {1024, 486}};

double rockTop(double x)
{
    // The fixed second noise coordinates make the result depend on x alone. The rock and the mist
    // work out this crest separately and agree because the same x gives the same height.
    return profile(kRockTop, x) + 20.0 * fbm(x / 55.0, 3.7, 4, 11u) - 14.0 * ridged(x / 30.0, 1.3, 3, 12u)
           + 2.5 * noise(x / 4.0, 0.7, 13u);
}
// The ground, the firs and the mist call this and footY independently to find the same borders, so
// a change here moves all of them together.
double slopeTop(double x) { return profile(kSlopeTop, x) + 8.0 * fbm(x / 70.0, 5.1, 3, 21u); }
double footY(double x) { return profile(kFoot, x) + 3.0 * fbm(x / 50.0, 8.9, 3, 31u); }

// --- Primitives ------------------------------------------------------------

// A tapered stroke from a (radius ra) to b (radius rb); thinner than a pixel fades instead.
void capsule(Canvas& c, double ax, double ay, double bx, double by, double ra, double rb, Rgb colour,
             double opacity = 1.0)
{
    // The box grows by the larger radius plus a pixel, with a floor of 0.5, because a hairline
    // stroke still spreads its faded coverage up to one pixel from its axis.
    const double rmax = std::max({ra, rb, 0.5});
    const int x0 = static_cast<int>(std::floor(std::min(ax, bx) - rmax - 1));
    const int x1 = static_cast<int>(std::ceil(std::max(ax, bx) + rmax + 1));
    const int y0 = static_cast<int>(std::floor(std::min(ay, by) - rmax - 1));
    const int y1 = static_cast<int>(std::ceil(std::max(ay, by) + rmax + 1));
    const double dx = bx - ax, dy = by - ay;
    // The floor avoids a division by zero when both ends coincide. Then t stays 0 and the stroke
    // becomes a disc of radius ra.
    const double len2 = std::max(dx * dx + dy * dy, 1e-9);
    for (int y = std::max(y0, 0); y <= std::min(y1, kHeight - 1); ++y) {
        for (int x = std::max(x0, 0); x <= std::min(x1, kWidth - 1); ++x) {
            const double px = x + 0.5 - ax, py = y + 0.5 - ay;
            // This is the nearest point on the segment, as a fraction from a to b. Clamping it
            // gives the stroke round ends, and the same fraction picks the radius.
            const double t = clamp01((px * dx + py * dy) / len2);
            const double ex = px - t * dx, ey = py - t * dy;
            const double d = std::sqrt(ex * ex + ey * ey);
            const double r = ra + (rb - ra) * t;
            double cov;
            // Both branches meet at r = 0.5, where each gives clamp01(1 - d). Below that the width
            // stays fixed and opacity falls instead: r = 0.25 gives a coverage of 0.5 on the axis,
            // so thin twigs fade rather than break into dots.
            if (r >= 0.5)
                cov = clamp01(r - d + 0.5);
            else
                cov = clamp01(1.0 - d) * 2.0 * r;
            c.blend(x, y, colour, cov * opacity);
        }
    }
}

// A lump of snow lit as a dome, its rim roughened: the caps of stones in the stream.
void snowDome(Canvas& c, double cx, double cy, double rx, double ry, std::uint32_t seed)
{
    const int x0 = static_cast<int>(cx - rx - 2), x1 = static_cast<int>(cx + rx + 2);
    const int y0 = static_cast<int>(cy - ry - 2), y1 = static_cast<int>(cy + ry + 2);
    const double rmin = std::min(rx, ry);
    for (int y = std::max(y0, 0); y <= std::min(y1, kHeight - 1); ++y) {
        for (int x = std::max(x0, 0); x <= std::min(x1, kWidth - 1); ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            const double rr = std::sqrt(nx * nx + ny * ny);
            // The noise is sampled in the dome's own units, so the roughness scales with the stone
            // instead of staying a fixed size in pixels.
            const double rough = 0.10 * fbm(nx * 2.5, ny * 2.5, 3, seed);
            // Distance from the rim is found in units of the radius, and rmin turns it roughly
            // into pixels, giving an edge about one pixel soft.
            const double cov = clamp01((1.0 + rough - rr) * rmin + 0.5);
            if (cov <= 0.0)
                continue;
            // A rough rim can reach past rr = 1. Capping rr there leaves nz at 0 instead of taking
            // the root of a negative number.
            const double nz = std::sqrt(std::max(0.0, 1.0 - std::min(rr, 1.0) * std::min(rr, 1.0)));
            const double diffuse = std::max(0.0, nx * kLx + ny * kLy + nz * kLz);
            Rgb col = mix(kSnowShade, kSnowSun, smoothstep(0.05, 0.85, diffuse));
            col = col * (0.86 + 0.14 * nz);
            col = col + Rgb{1, 1, 1} * (0.015 * fbm(x / 2.0, y / 2.0, 2, seed + 7u));
            c.blend(x, y, col, cov);
        }
    }
}

// A soft transparent ellipse: cast shadows on snow.
void softShadow(Canvas& c, double cx, double cy, double rx, double ry, double strength)
{
    const int x0 = static_cast<int>(cx - rx - 1), x1 = static_cast<int>(cx + rx + 1);
    const int y0 = static_cast<int>(cy - ry - 1), y1 = static_cast<int>(cy + ry + 1);
    for (int y = std::max(y0, 0); y <= std::min(y1, kHeight - 1); ++y) {
        for (int x = std::max(x0, 0); x <= std::min(x1, kWidth - 1); ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            // The edges are passed in falling order, here and in many places below, so the result
            // drops as the value rises: full strength within 0.2 of the radius and nothing at the
            // rim.
            const double a = smoothstep(1.0, 0.2, std::sqrt(nx * nx + ny * ny)) * strength;
            const Rgb p = c.get(x, y);
            // The shadow is a darker copy of what is already on the canvas, so the ground must be
            // painted first. Red loses more than blue, which turns the shade bluish: at strength
            // 0.45 the centre keeps about 83 percent of its red and 95 percent of its blue.
            c.blend(x, y, Rgb{p.r * 0.62, p.g * 0.72, p.b * 0.88}, a);
        }
    }
}

// --- Sky ----------------------------------------------------------------------

void paintSky(Canvas& c)
{
    const Rgb zenith{0.17, 0.38, 0.74}, horizon{0.70, 0.82, 0.94};
    struct Cloud {
        double x, y, rx, ry;
    };
    constexpr Cloud clouds[] = {{230, 64, 170, 34}, {600, 30, 140, 22}, {860, 118, 120, 26}, {420, 150, 90, 16}};
    // These rows are written directly, without clipping, so the picture must be at least 420 rows
    // high. Rock and ground later cover the lower part.
    for (int y = 0; y < 420; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double t = std::pow(clamp01(y / 400.0), 0.85);
            Rgb col = mix(zenith, horizon, t);
            col = mix(col, Rgb{0.82, 0.88, 0.95}, 0.10 * (1.0 - x / double(kWidth)) * t);
            double field = 0.0;
            for (const Cloud& k : clouds) {
                const double dx = (x - k.x) / k.rx, dy = (y - k.y) / k.ry;
                // The field is 1 at a cloud's centre, 0 on its ellipse and negative beyond. Taking
                // the largest value lets neighbouring clouds join without adding up.
                field = std::max(field, 1.0 - std::sqrt(dx * dx + dy * dy));
            }
            // Far from the clouds the costly noise is skipped. At the cut-off of -0.4 the noise
            // would have to exceed 0.51 to show any cloud, against -0.75 at a cloud's centre.
            if (field > -0.4) {
                const double n = fbm(x / 110.0, y / 38.0, 6, 41u);
                const double density = smoothstep(0.0, 0.45, n + field * 0.9 - 0.15);
                if (density > 0.0) {
                    // Sampling the same noise nine rows lower gives a cheap light from above:
                    // where the cloud is denser here than below it brightens, where it is thinner
                    // it greys. Equal values give 0.6.
                    const double under = fbm(x / 110.0, (y + 9) / 38.0, 6, 41u);
                    const double lit = clamp01(0.6 + 2.5 * (n - under));
                    const Rgb cloud = mix(Rgb{0.76, 0.81, 0.89}, Rgb{0.99, 0.99, 1.0}, lit);
                    col = mix(col, cloud, density * 0.85);
                }
            }
            // This overwrites instead of blending, so the sky has to be the first layer.
            c.at(x, y) = col;
        }
    }
}

// --- Rock face ----------------------------------------------------------------

void paintRock(Canvas& c)
{
    constexpr int kRows = 470;
    std::vector<double> tops(kWidth);
    double highest = kRows;
    for (int x = 0; x < kWidth; ++x) {
        tops[x] = rockTop(x);
        // The highest crest point sets the first row worth computing, which saves noise work on
        // rows that are all sky.
        highest = std::min(highest, tops[x]);
    }
    // Buttresses and gullies, stretched upright and slightly warped so that they run down the
    // face; worked out once per pixel (and one beyond) since the shading takes differences.
    const int firstRow = std::max(0, static_cast<int>(highest) - 2);
    const std::size_t stride = kWidth + 1;
    // Both fields have one more row and column than the area shaded, and are indexed with stride,
    // not kWidth. Mixing up the two widths would skew the relief from row to row.
    std::vector<double> buttress(stride * (kRows + 1)), rib(stride * (kRows + 1));
    for (int y = firstRow; y <= kRows; ++y) {
        for (int x = 0; x <= kWidth; ++x) {
            // One sideways shift feeds both fields, so the fine ribs bend along with the large
            // buttresses.
            const double wx = x + 18.0 * fbm(x / 120.0, y / 160.0, 3, 50u);
            buttress[y * stride + x] = ridged(wx / 75.0, y / 420.0, 3, 51u);
            rib[y * stride + x] = ridged(wx / 28.0, y / 120.0, 3, 52u);
        }
    }
    auto height = [&](int x, int y) { return 0.75 * buttress[y * stride + x] + 0.25 * rib[y * stride + x]; };
    for (int y = firstRow; y < kRows; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double top = tops[x];
            // Coverage is taken at the pixel's centre, which smooths the crest. With the crest at
            // 99.8, row 99 gets nothing, row 100 gets 0.7 and row 101 is solid.
            const double cov = clamp01(y + 0.5 - top);
            if (cov <= 0.0)
                continue;
            const double h = height(x, y);
            // Forward differences give the slope of the relief. They read one column to the right
            // and one row down, which is what the extra row and column are for.
            const double hx = height(x + 1, y) - h, hy = height(x, y + 1) - h;
            // The factor sets how steep the relief looks: a height step of 0.02 per pixel becomes
            // a tilt of 0.9 against an nz of 1. Raising it deepens the light and shade without
            // moving any feature.
            double nx = -hx * 45.0, ny = -hy * 45.0, nz = 1.0;
            const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= nl;
            ny /= nl;
            nz /= nl;
            const double diffuse = std::max(0.0, nx * kLx + ny * kLy + nz * kLz);
            const double tone = fbm(x / 120.0, y / 70.0, 3, 54u);
            const double grain = fbm(x / 4.0, y / 7.0, 3, 53u);
            Rgb rock = mix(Rgb{0.16, 0.17, 0.19}, Rgb{0.60, 0.59, 0.58}, smoothstep(0.2, 1.0, diffuse));
            rock = mix(rock, Rgb{0.40, 0.35, 0.31}, 0.35 * clamp01(tone + 0.2));
            rock = rock * (1.0 + 0.22 * grain);

            // Snow fills the gullies between the buttresses, lies on ledges and caps the crest.
            const double breakup = fbm(x / 16.0, y / 26.0, 4, 56u);
            // Low values of the buttress field are the hollows. At 0.3 or less snow may fill them
            // fully, and at 0.5 or more there is none from this term.
            const double gully = smoothstep(0.5, 0.3, buttress[y * stride + x]);
            const double couloir = gully * smoothstep(-0.25, 0.15, fbm(x / 8.0, y / 70.0, 4, 57u) + 0.3 * breakup);
            const double fine = smoothstep(0.5, 0.3, rib[y * stride + x])
                                * smoothstep(0.1, 0.4, fbm(x / 6.0, y / 40.0, 3, 58u));
            // These are slanting, noise-bent bands that repeat about every 57 rows (9 times two
            // pi). Only the top of each wave passes the 0.75 threshold below, so the ledges are
            // narrow with bare rock between.
            const double strata = std::sin((y + 0.3 * x + 30.0 * fbm(x / 140.0, y / 140.0, 3, 55u)) / 9.0);
            const double ledge = smoothstep(0.75, 0.95, strata) * smoothstep(0.05, 0.35, breakup);
            // A negative ny means the surface faces up, where snow can rest. The shared breakup
            // noise keeps this cover, the ledges and the crest cap patchy in the same places.
            const double upward = smoothstep(0.35, 0.6, -ny + 0.3 * breakup);
            const double depth = (y - top) / 200.0;
            // The cap fades out at a depth of 0.3, which is 60 rows below the crest, whatever the
            // crest's height at that column.
            const double crest = smoothstep(0.3, 0.0, depth) * smoothstep(-0.1, 0.3, breakup);
            // The strongest cause wins. Adding them would turn the face nearly white wherever
            // several weak ones overlap.
            const double snow = clamp01(std::max({couloir, fine * 0.8, ledge * 0.8, upward * 0.8, crest}));
            const Rgb snowCol = mix(Rgb{0.58, 0.65, 0.79}, Rgb{0.94, 0.95, 0.98}, smoothstep(0.25, 0.8, diffuse));
            Rgb col = mix(rock, snowCol, snow);

            // Aerial perspective, thicker low down, where the valley's mist rises.
            const double haze = 0.22 + 0.36 * smoothstep(110.0, 340.0, y) + 0.12 * smoothstep(320.0, 0.0, x);
            // Haze runs from 0.22 high on the right to 0.70 low at the left edge. It goes on after
            // rock and snow are mixed, so it lowers the contrast between the two.
            col = mix(col, kHaze, haze);
            c.blend(x, y, col, cov);
        }
    }
}

// The sign of lowBand picks one of two layers. Zero draws the wisps, which belong before the
// ground; a positive value draws the layer along the fir slope with that opacity, which belongs
// after the firs.
void paintMist(Canvas& c, double lowBand)
{
    std::vector<double> slope(kWidth), rock(kWidth);
    for (int x = 0; x < kWidth; ++x) {
        slope[x] = slopeTop(x);
        rock[x] = rockTop(x);
    }
    for (int y = 0; y < 520; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Pixels more than ten rows above the crest are left alone, so mist softens the
            // skyline a little but does not spread over the open sky.
            if (y <= rock[x] - 10.0)
                continue;
            const double st = slope[x];
            double a = 0.0;
            if (lowBand > 0.0) {
                // A layer lying along the top of the fir slope.
                const double band = smoothstep(st - 110.0, st - 10.0, y) * smoothstep(st + 70.0, st + 5.0, y);
                if (band <= 0.0)
                    continue;
                const double n = fbm(x / 140.0, y / 26.0, 5, 61u);
                // The band is full from 10 rows above the slope's top to 5 below, and gone 110
                // above and 70 below. With the noise at 0 and lowBand at 0.45, its full part
                // covers about 25 percent.
                a = band * clamp01(0.55 + 0.9 * n) * lowBand;
            } else {
                // Wisps drifting across the face.
                const double band = smoothstep(120.0, 200.0, y) * smoothstep(330.0, 250.0, y);
                if (band <= 0.0)
                    continue;
                const double n = fbm(x / 200.0, y / 36.0, 5, 62u);
                a = band * smoothstep(0.0, 0.6, n) * 0.65;
            }
            c.blend(x, y, kMist, a);
        }
    }
}

// --- Ground ------------------------------------------------------------------

// Drift heights on the valley floor, laid out in ground coordinates so they recede.
double driftHeight(double x, double y)
{
    // Row 440 acts as the horizon. The floor of 20 prevents a division by zero or a change of sign
    // near and above it, so rows down to 460 share one depth.
    const double persp = std::max(y - 440.0, 20.0);
    // Depth and sideways scale both shrink as 1 / persp. At row 560 a pixel spans 0.2 ground units
    // and at row 680 only 0.1, so the same drifts look smaller and flatter further away.
    const double gz = 2400.0 / persp, gx = (x - 512.0) / persp * 24.0;
    return fbm(gx / 14.0, gz / 2.2, 5, 71u);
}

void paintGround(Canvas& c)
{
    std::vector<double> slope(kWidth), feet(kWidth);
    for (int x = 0; x < kWidth; ++x) {
        slope[x] = slopeTop(x);
        feet[x] = footY(x);
    }
    // Two rows of drift heights, this one and the next, one column beyond: the shading takes differences.
    std::vector<double> here(kWidth + 1), below(kWidth + 1);
    auto fillRow = [](std::vector<double>& row, int y) {
        for (int x = 0; x <= kWidth; ++x)
            row[x] = driftHeight(x, y);
    };
    // One row above the highest foot point is early enough for both height rows to be ready before
    // the first floor pixel. This must not fall above row 280, where the loop begins, or the
    // primed row would not match the first row used.
    const int firstFloorRow = static_cast<int>(*std::min_element(feet.begin(), feet.end())) - 1;
    fillRow(below, firstFloorRow);
    for (int y = 280; y < kHeight; ++y) {
        if (y >= firstFloorRow) {
            // Last row's lower neighbour becomes this row, so each row of heights is computed
            // once. The swap must come before the refill, or the row just needed would be
            // overwritten.
            std::swap(here, below);
            fillRow(below, y + 1);
        }
        for (int x = 0; x < kWidth; ++x) {
            const double st = slope[x];
            const double cov = clamp01(y + 0.5 - st);
            if (cov <= 0.0)
                continue;
            const double foot = feet[x];
            Rgb col;
            // Above the foot line the height rows are not read, and may not be filled yet. Only
            // the floor branch depends on them.
            if (y < foot) {
                // The slope's own snow between the firs, in the shade of the trees.
                const double n = fbm(x / 20.0, y / 8.0, 4, 72u);
                col = mix(Rgb{0.58, 0.64, 0.76}, Rgb{0.86, 0.89, 0.95}, 0.55 + 0.4 * n);
                col = mix(col, kHaze, 0.35);
            } else {
                const double h = here[x];
                const double hx = here[x + 1] - h, hy = below[x] - h;
                const double scale = 70.0;
                double nx = -hx * scale, ny = -hy * scale, nz = 1.0;
                const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
                const double diffuse = (nx * kLx + ny * kLy + nz * kLz) / nl;
                col = mix(kSnowShade, kSnowSun, smoothstep(0.35, 0.85, diffuse));
                // Shadows of trees out of the picture lie across the foreground.
                const double persp = std::max(y - 440.0, 20.0);
                const double sh = fbm((x - 512.0) / persp * 1.6, 60.0 / persp, 4, 73u);
                // Shadows start at row 560 and reach full strength by row 700, so the distant
                // floor stays bright.
                const double shade = smoothstep(0.12, 0.3, sh) * smoothstep(560.0, 700.0, y) * 0.55;
                col = mix(col, Rgb{0.52, 0.62, 0.80}, shade);
                // Haze is strongest at the foot line and gone 60 rows below it, which ties the
                // floor to the hazy slope behind without a hard seam.
                const double far = smoothstep(foot + 60.0, foot, y);
                col = mix(col, kHaze, 0.25 * far);
                // Sparkle of snow crystals.
                if (hash01(x, y, 74u) > 0.9985 && diffuse > 0.6)
                    col = Rgb{1, 1, 1};
            }
            c.blend(x, y, col, cov);
        }
    }
}

// A spruce in the distance: ragged tiers of dark needles, snow on each tier's top.
void fir(Canvas& c, double cx, double baseY, double h, double haze, double snowiness, std::uint32_t seed, double slim)
{
    const double top = baseY - h;
    const double half = h * slim;
    // Taller trees get more tiers, not just larger ones: a height of 40 gives 9 and a height of 16
    // gives 6.
    const double tiers = 4.0 + h / 8.0;
    const double phase = hash01(static_cast<int>(seed), 3, 81u);
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(baseY)); ++y) {
        if (y < 0 || y >= kHeight)
            continue;
        const double t = (y + 0.5 - top) / h;
        if (t < 0.0)
            continue;
        const double tp = t * tiers + phase;
        // The fraction runs from 0 at the top of a tier to 1 at its skirt and then starts again.
        // Width and snow both follow it, which is what makes the tiers visible.
        const double ph = tp - std::floor(tp);
        const double jag = (hash01(y, static_cast<int>(seed), 82u) - 0.5) * 0.35;
        // Within a tier the half width grows from 55 to 100 percent and then snaps back, leaving a
        // notch. The jag, drawn once per row, makes the outline ragged, and the added 0.6 keeps
        // the tip from vanishing.
        const double hw = half * std::pow(std::min(t, 1.0), 0.85) * (0.55 + 0.45 * ph) * (1.0 + jag) + 0.6;
        for (int x = static_cast<int>(cx - hw - 2); x <= static_cast<int>(cx + hw + 2); ++x) {
            const double dx = x + 0.5 - cx;
            const double cov = clamp01(hw - std::fabs(dx) + 0.5);
            if (cov <= 0.0)
                continue;
            const double u = dx / std::max(hw, 1.0);
            const double n = noise(x / 1.6, y / 1.6, seed);
            const double tierLoad = 0.6 + 0.8 * hash01(static_cast<int>(std::floor(tp)), static_cast<int>(seed), 83u);
            // Snow is heaviest just under the start of a tier. The term in u moves it to the left,
            // the lit side, and tierLoad makes some tiers carry more than others.
            const double snowT = smoothstep(0.95, 0.15, ph) * snowiness * tierLoad - 0.25 * u + 0.5 * n;
            const double snow = smoothstep(0.35, 0.6, snowT);
            const Rgb needles = Rgb{0.05, 0.09, 0.08} * (1.0 + 0.5 * n);
            const Rgb snowCol = mix(kSnowSun, kSnowShade, clamp01(smoothstep(-0.6, 0.9, u) + 0.35 * ph));
            Rgb col = mix(needles, snowCol, snow);
            col = mix(col, kHaze, haze);
            c.blend(x, y, col, cov);
        }
    }
}

void paintFirSlope(Canvas& c)
{
    Random rng(91);
    double y = 280.0;
    // Rows advance down the picture, from far to near, so nearer trees cover those behind.
    while (y < 512.0) {
        const double k = clamp01((y - 290.0) / 215.0);
        // At row 290 trees average about 13 pixels with 0.50 haze. By row 505 they reach 59 pixels
        // with 0.14 haze, so size and clarity both suggest distance.
        const double h = 13.0 + 40.0 * k * k + 6.0 * k;
        const double haze = 0.50 - 0.36 * k;
        double x = -20.0 + rng.range(0.0, h * 0.3);
        while (x < kWidth + 20) {
            const double size = h * rng.range(0.7, 1.35);
            const double st = slopeTop(x);
            const double foot = footY(x);
            // The base must lie at least 0.4 of the tree's height below the crest, so a tree
            // cannot stand on the skyline with its full height against the rock.
            const bool inside = y > st + size * 0.4 && y < foot + 5.0;
            // Stands of trees with snowy glades between them, thinning towards the crest.
            const double stand = fbm(x / 130.0, y / 40.0, 4, 92u) + 0.25 * smoothstep(st + 60.0, st, y);
            // Random numbers are drawn only when the earlier tests pass. Any change to these
            // tests, or to the slope's outline, shifts the sequence and so alters the trees that
            // follow.
            if (inside && (stand < 0.18 || rng.uniform() < 0.06) && rng.uniform() < 0.92) {
                const double fx = x + rng.range(-2, 2);
                const double fy = y + rng.range(-2, 2);
                const double snowiness = rng.range(0.5, 1.0);
                const auto seed = static_cast<std::uint32_t>(rng.next() & 0xFFFFu);
                fir(c, fx, fy, size, haze, snowiness, seed, rng.range(0.16, 0.26));
            }
            // The step is a fraction of tree height and smaller than most crowns are wide, so firs
            // in a stand overlap.
            x += h * rng.range(0.2, 0.42);
        }
        y += std::max(2.0, h * 0.18);
    }
}

// --- The stream ------------------------------------------------------------------

// Enters at the lower left, swings right, doubles back and winds off into the valley.
constexpr Pt kStream[] = {{-90, 712}, {0, 694}, {100, 680}, {200, 664}, {270, 640}, {300, 612},
                          {305, 590}, {340, 571}, {400, 558}, {445, 546}, {468, 534}, {480, 526}, {500, 518}};

struct StreamSample {
    double x, y, s, half;
};

std::vector<StreamSample> streamPath()
{
    std::vector<StreamSample> out;
    const int n = static_cast<int>(std::size(kStream));
    double s = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const Pt p0 = kStream[std::max(i - 1, 0)], p1 = kStream[i], p2 = kStream[i + 1];
        const Pt p3 = kStream[std::min(i + 2, n - 1)];
        // Stopping before t = 1 avoids duplicates, since the next segment begins at that same
        // point. The final control point itself is therefore not sampled.
        for (int j = 0; j < 40; ++j) {
            const Pt p = catmull(p0, p1, p2, p3, j / 40.0);
            // The running length s gives the water and banks a coordinate that follows the bends,
            // so their noise flows along the stream instead of across the picture.
            if (!out.empty())
                s += std::hypot(p.x - out.back().x, p.y - out.back().y);
            // Narrower with distance, and never quite even.
            const double k = clamp01((p.y - 505.0) / (700.0 - 505.0));
            const double vary = 1.0 + 0.22 * noise(s / 90.0, 0.3, 108u);
            // The half width is 3 at row 505 and 49 at row 700 before the variation. Halfway, k =
            // 0.5 gives about 22.
            out.push_back({p.x, p.y, s, (3.0 + 46.0 * std::pow(k, 1.25)) * vary});
        }
    }
    return out;
}

void paintStream(Canvas& c)
{
    const std::vector<StreamSample> path = streamPath();
    // Nearest centreline point for every pixel near the stream: across offset and length along it.
    struct Near {
        // The huge starting distance marks pixels that no segment reached, and the drawing loop
        // skips them.
        double d2 = 1e18, across = 0.0, s = 0.0, half = 1.0;
    };
    std::vector<Near> nearest(static_cast<std::size_t>(kWidth) * kHeight);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const StreamSample& a = path[i];
        const StreamSample& b = path[i + 1];
        // The reach must exceed the furthest pixel drawn below, about 1.56 half widths plus 3
        // pixels with noise within -1 to 1. A smaller reach would cut the banks off along box
        // edges.
        const double reach = a.half * 1.6 + 12.0;
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = std::max(dx * dx + dy * dy, 1e-9);
        const double len = std::sqrt(len2);
        const int x0 = std::max(0, int(std::min(a.x, b.x) - reach));
        const int x1 = std::min(kWidth - 1, int(std::max(a.x, b.x) + reach));
        const int y0 = std::max(0, int(std::min(a.y, b.y) - reach));
        const int y1 = std::min(kHeight - 1, int(std::max(a.y, b.y) + reach));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
                const double t = clamp01((px * dx + py * dy) / len2);
                const double ex = px - t * dx, ey = py - t * dy;
                const double d2 = ex * ex + ey * ey;
                Near& nr = nearest[static_cast<std::size_t>(y) * kWidth + x];
                // Keeping the nearest segment gives each pixel one position in the stream, so
                // overlapping segments do not paint it twice.
                if (d2 < nr.d2) {
                    // Positive across is the near (lower) bank.
                    const double side = (dx * py - dy * px) / len;
                    // The sign of side depends on the path running left to right. Reversing the
                    // control points would swap the far and near banks.
                    nr = {d2, side, a.s + t * (b.s - a.s), a.half + t * (b.half - a.half)};
                }
            }
        }
    }
    for (int y = 480; y < kHeight; ++y) {
        for (int x = 0; x < 640; ++x) {
            const Near& nr = nearest[static_cast<std::size_t>(y) * kWidth + x];
            if (nr.d2 > 1e17)
                continue;
            const double a = nr.across / nr.half; // -1 far bank, +1 near bank
            // The two banks read different rows of the noise, so their outlines wander separately
            // instead of mirroring each other.
            const double wob = 0.22 * fbm(nr.s / 22.0, a > 0 ? 1.7 : 5.3, 4, 101u)
                               + 0.04 * noise(nr.s / 7.0, a > 0 ? 0.4 : 2.9, 102u);
            const double edge = 1.0 + wob;
            // Offsets are measured in half widths, so a pixel's size in them varies: 0.05 where
            // the half width is 20. Dividing by it keeps edges about one pixel soft at any
            // distance.
            const double px = 1.0 / nr.half; // one pixel in across units
            if (a < -edge - 0.30 - 3.0 * px || a > edge + 0.25 + 3.0 * px)
                continue;
            const double inside = clamp01((edge - std::fabs(a)) / px + 0.5);
            if (a < 0) {
                // The far bank's front face, in shadow below its overhang.
                const double face = clamp01((-a - edge) / px + 0.5) * clamp01((edge + 0.30 + 2.0 * px + a) / px);
                if (face > 0.0 && inside < 1.0) {
                    // The wall is darkest at the waterline and lightens to its top, 0.3 half
                    // widths further out.
                    const double g = clamp01((-a - edge) / 0.3);
                    const Rgb wall = mix(Rgb{0.38, 0.45, 0.58}, Rgb{0.70, 0.77, 0.88}, g);
                    c.blend(x, y, wall, face);
                }
            } else {
                // A thin shadow line where the near bank's lip overhangs the water.
                const double lip = clamp01(1.0 - std::fabs(a - edge - 0.06) / 0.08);
                if (lip > 0.0)
                    c.blend(x, y, Rgb{0.45, 0.53, 0.66}, lip * 0.6);
            }
            // Bank pixels stop here. Those on the edge go on, so the water blends over the wall or
            // lip just painted.
            if (inside <= 0.0)
                continue;
            // Dark water: the far bank's snow and patches of sky reflected in it, ripples along the flow.
            Rgb water = Rgb{0.04, 0.06, 0.065};
            const double skyPatch = smoothstep(-0.1, 0.5, fbm(nr.s / 70.0, a * 0.8, 3, 109u));
            water = mix(water, Rgb{0.22, 0.30, 0.42}, skyPatch * 0.55 * smoothstep(1.0, 0.2, a));
            const double band = std::pow(smoothstep(-0.1, -0.9, a), 2.0);
            const double streaks = 0.6 + 0.4 * fbm(nr.s / 6.0, a * 1.5, 3, 103u);
            water = mix(water, Rgb{0.62, 0.68, 0.78}, band * streaks * 0.8);
            // Using the relative offset makes ripples narrow with the stream, and the larger
            // factor across than along stretches them in the direction of flow.
            const double ripple = fbm(nr.s / 18.0, a * 6.0, 5, 104u);
            water = mix(water, Rgb{0.50, 0.58, 0.70}, smoothstep(0.3, 0.65, ripple) * 0.5);
            water = water * (0.85 + 0.3 * noise(nr.s / 3.0, a * 9.0, 105u));
            c.blend(x, y, water, inside);
        }
    }
    // Snow-capped stones in the water.
    Random rng(106);
    for (int i = 0; i < 4; ++i) {
        // Samples from 10 to 60 percent of the path are used, which leaves out the part off the
        // left edge and the thin far end.
        const StreamSample& p = path[static_cast<std::size_t>(rng.range(0.1, 0.6) * static_cast<double>(path.size()))];
        const double side = rng.uniform() < 0.5 ? -1.0 : 1.0;
        const double off = side * rng.range(0.5, 0.8) * p.half;
        const double r = p.half * rng.range(0.15, 0.28) + 1.0;
        const double sx = p.x, sy = p.y + off;
        // The dark stone goes first and the snow cap over it, so just a dark rim shows at the
        // waterline.
        capsule(c, sx - r, sy + r * 0.2, sx + r, sy + r * 0.2, r * 0.45, r * 0.45, Rgb{0.10, 0.10, 0.11});
        snowDome(c, sx, sy - r * 0.05, r * 1.05, r * 0.55, 107u + static_cast<std::uint32_t>(i));
    }
}

// --- Trees and bushes ----------------------------------------------------------

// A bare tree's limb and, recursively, its twigs.
void limb(Canvas& c, Random& rng, double x, double y, double angle, double length, double width, int depth,
          Rgb colour, double snow)
{
    // With y pointing down, an angle of -pi / 2 grows straight up.
    const double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
    capsule(c, x, y, ex, ey, width, width * 0.72, colour);
    // The snow strip is narrower than the limb and raised by part of its width, so bark shows
    // below it. Twigs of width 1.2 or less carry none.
    if (snow > 0.0 && width > 1.2)
        capsule(c, x, y - width * 0.7, ex, ey - width * 0.55, width * 0.45, width * 0.3, kSnowSun, snow);
    if (depth == 0)
        return;
    const int children = rng.uniform() < 0.35 ? 3 : 2;
    for (int i = 0; i < children; ++i) {
        // The first child continues from the limb's tip and the others leave it between 45 and 90
        // percent of the way along, so a limb does not end in a simple fork.
        const double at = i == 0 ? 1.0 : rng.range(0.45, 0.9);
        const double sx = x + (ex - x) * at, sy = y + (ey - y) * at;
        const double spread = (i == 0 ? rng.range(-0.25, 0.25) : (i % 2 ? -1.0 : 1.0) * rng.range(0.35, 0.8));
        // Twigs turn upwards a little, as birches and willows do.
        double a = angle + spread;
        // The angle moves 12 percent of the way to straight up. A level twig, a = 0, becomes about
        // -0.19, and the effect builds up over the generations.
        a += (-std::numbers::pi / 2.0 - a) * 0.12;
        // Depth falls by one on each call, which ends the recursion. All twigs share rng, so
        // changing one draw reshapes the limbs that come after it.
        limb(c, rng, sx, sy, a, length * rng.range(0.62, 0.8), width * 0.66, depth - 1, colour, snow * 0.7);
    }
}

void bareTree(Canvas& c, std::uint64_t seed, double x, double y, double height, double lean = 0.0)
{
    // Each tree has its own generator, so moving or removing one leaves the shapes of the others
    // unchanged.
    Random rng(seed);
    softShadow(c, x + height * 0.25, y + height * 0.02, height * 0.35, height * 0.05, 0.45);
    const Rgb colour{0.17, 0.14, 0.13};
    const double trunk = height * 0.35;
    capsule(c, x, y, x + lean * trunk, y - trunk, height * 0.025 + 0.6, height * 0.02 + 0.5, colour);
    const double tx = x + lean * trunk, ty = y - trunk;
    const int limbs = 3 + static_cast<int>(rng.uniform() * 2.0);
    for (int i = 0; i < limbs; ++i) {
        const double a = -std::numbers::pi / 2.0 + rng.range(-0.75, 0.75);
        const double from = ty + rng.range(0.0, trunk * 0.3);
        limb(c, rng, tx, from, a, height * rng.range(0.25, 0.38), height * 0.017 + 0.4, 5,
             colour, 0.5);
    }
    // Dry stalks where the snow around the tree is thin.
    for (int i = 0; i < 14; ++i) {
        const double gx = x + rng.range(-height * 0.4, height * 0.4), gy = y + rng.range(-2.0, height * 0.08);
        const double ex = gx + rng.range(-3, 3);
        capsule(c, gx, gy, ex, gy - rng.range(3, 3 + height * 0.07), 0.45, 0.25, Rgb{0.35, 0.30, 0.22});
    }
}

// Snow heaped on a bush: overlapping lumps that merge into one lumpy surface,
// shaded as a whole, with the dark tangle showing through underneath.
class SnowMass {
public:
    // Lumps are only collected here and nothing is drawn until paint. The radii must be above zero
    // because paint divides by them.
    void add(double x, double y, double rx, double ry) { lumps_.push_back({x, y, rx, ry}); }

    // A first pass fills the rim distance and height fields, and a second shades from them, since
    // a normal needs neighbours already computed. Each pixel in the bounding box visits every
    // lump, so cost grows with area times lump count.
    void paint(Canvas& c, std::uint32_t seed, double lumpScale) const
    {
        if (lumps_.empty())
            return;
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const Lump& l : lumps_) {
            x0 = std::min(x0, l.x - l.rx);
            x1 = std::max(x1, l.x + l.rx);
            y0 = std::min(y0, l.y - l.ry);
            y1 = std::max(y1, l.y + l.ry);
        }
        const int bx = std::max(0, static_cast<int>(x0) - 3), by = std::max(0, static_cast<int>(y0) - 3);
        const int ex = std::min(kWidth - 1, static_cast<int>(x1) + 3);
        const int ey = std::min(kHeight - 1, static_cast<int>(y1) + 3);
        if (bx > ex || by > ey)
            return;
        const int w = ex - bx + 1, h = ey - by + 1;
        std::vector<double> inside(static_cast<std::size_t>(w) * h, -1e9), height(static_cast<std::size_t>(w) * h, 0.0);
        for (int y = by; y <= ey; ++y) {
            for (int x = bx; x <= ex; ++x) {
                // Taking the largest value over the lumps merges them into one outline and one
                // surface. Blending them separately would show each lump's own rim.
                double best = -1e9, top = 0.0;
                for (const Lump& l : lumps_) {
                    const double nx = (x + 0.5 - l.x) / l.rx, ny = (y + 0.5 - l.y) / l.ry;
                    const double r2 = nx * nx + ny * ny;
                    // Distance to the rim in pixels, positive inside.
                    best = std::max(best, (1.0 - std::sqrt(r2)) * std::min(l.rx, l.ry));
                    // Nearer lumps stand in front: their surface is lifted by how low they sit.
                    if (r2 < 1.0)
                        top = std::max(top, l.ry * std::sqrt(1.0 - r2) + 0.6 * (l.y - y0));
                }
                // The scale divides the coordinates and must be above zero. It sets both the size
                // and the depth of the roughness, so a small bush gets finer lumps.
                const double rough = lumpScale * 0.35 * fbm(x / (lumpScale * 1.2), y / (lumpScale * 0.9), 3, seed);
                const std::size_t i = static_cast<std::size_t>(y - by) * w + (x - bx);
                inside[i] = best + rough;
                height[i] = top + lumpScale * 0.5 * fbm(x / (lumpScale * 2.0), y / (lumpScale * 1.4), 3, seed + 1u);
            }
        }
        for (int y = by; y <= ey; ++y) {
            for (int x = bx; x <= ex; ++x) {
                const std::size_t i = static_cast<std::size_t>(y - by) * w + (x - bx);
                const double cov = clamp01(inside[i] + 0.5);
                if (cov <= 0.0)
                    continue;
                // Neighbours are held inside the box, so the gap is 2 pixels in the middle and 1
                // at its border. The divisors below use the actual gap and never drop under 1.
                const int xl = std::max(x - 1, bx), xr = std::min(x + 1, ex);
                const int yu = std::max(y - 1, by), yd = std::min(y + 1, ey);
                auto H = [&](int xx, int yy) { return height[static_cast<std::size_t>(yy - by) * w + (xx - bx)]; };
                double nx = -(H(xr, y) - H(xl, y)) / std::max(1, xr - xl);
                double ny = -(H(x, yd) - H(x, yu)) / std::max(1, yd - yu);
                double nz = 1.0;
                const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
                nx /= nl;
                ny /= nl;
                nz /= nl;
                const double diffuse = nx * kLx + ny * kLy + nz * kLz;
                Rgb col = mix(kSnowShade, kSnowSun, smoothstep(0.1, 0.8, diffuse));
                // The rim curls away from the light and lets the tangle show through.
                const double rim = smoothstep(lumpScale * 1.5, 0.0, inside[i]) * smoothstep(-0.3, 0.4, ny);
                col = mix(col, Rgb{0.40, 0.46, 0.58}, rim * 0.6);
                const double twig = smoothstep(0.15, 0.5, fbm(x / 2.5, y / 2.5, 2, seed + 2u)) * rim;
                col = mix(col, Rgb{0.14, 0.12, 0.12}, twig * 0.85);
                c.blend(x, y, col, cov);
            }
        }
    }

private:
    struct Lump {
        double x, y, rx, ry;
    };
    std::vector<Lump> lumps_;
};

// A bush bent into arches by the snow on it: each stem carries a ridge of snow
// and bows to the ground, with side twigs holding clumps of their own.
void bowedBush(Canvas& c, std::uint64_t seed, double x, double y, double size, double dir, int stems)
{
    Random rng(seed);
    softShadow(c, x + dir * size * 0.6, y + size * 0.06, size * 1.1, size * 0.17, 0.5);
    struct Arch {
        Pt p0, p1, p2;
    };
    std::vector<Arch> arches;
    for (int i = 0; i < stems; ++i) {
        // Fanned out to both sides, most towards dir; the tips are pressed down to the snow.
        const double d = (i % 3 == 2 ? -dir : dir) * rng.range(0.6, 1.0);
        const Pt p0{x + rng.range(-size * 0.12, size * 0.12), y};
        // A quadratic curve rises only partway to its middle point. With a size of 100, p1 160
        // above the root and the tip on the ground, the arch peaks 80 high.
        const Pt p1{p0.x + d * size * rng.range(0.15, 0.45), y - size * rng.range(1.2, 2.1)};
        const Pt p2{p0.x + d * size * rng.range(0.8, 1.3), y - size * rng.range(0.0, 0.12)};
        arches.push_back({p0, p1, p2});
    }
    auto at = [](const Arch& a, double t) {
        const double u = 1.0 - t;
        return Pt{u * u * a.p0.x + 2 * u * t * a.p1.x + t * t * a.p2.x,
                  u * u * a.p0.y + 2 * u * t * a.p1.y + t * t * a.p2.y};
    };
    auto load = [size](double t) { return size * (0.10 - 0.04 * t); };
    const Rgb tangle{0.13, 0.11, 0.10};
    // One mass gathers the snow of all the stems, so it merges across them and is painted after
    // the dark wood.
    SnowMass mass;
    struct Twig {
        Pt a, b;
    };
    std::vector<Twig> twigs;
    for (const Arch& a : arches) {
        Pt prev = at(a, 0.0);
        for (int j = 1; j <= 30; ++j) {
            const double t = j / 30.0;
            const Pt p = at(a, t);
            capsule(c, prev.x, prev.y, p.x, p.y, size * 0.014 + 0.6, size * 0.01 + 0.45, tangle);
            // Snow rides on top of the stem in uneven clumps.
            const double r = load(t) * rng.range(0.5, 1.4);
            if (rng.uniform() < 0.8)
                mass.add(p.x + rng.range(-1.0, 1.0), p.y - r * 0.55, r * 1.3, r * 0.75);
            prev = p;
        }
        // Side twigs, each carrying its own clumps; a few hang bare beneath.
        for (int j = 0; j < 14; ++j) {
            const double t = rng.range(0.1, 0.95);
            const Pt p = at(a, t);
            const Pt q = at(a, std::min(1.0, t + 0.02));
            const double tangent = std::atan2(q.y - p.y, q.x - p.x);
            const bool hanging = rng.uniform() < 0.3;
            const double turn = rng.uniform() < 0.5 ? -1.0 : 1.0;
            const double ang = hanging ? std::numbers::pi / 2.0 + rng.range(-0.6, 0.6)
                                       : tangent + turn * rng.range(0.4, 1.3);
            const double l = size * rng.range(0.1, 0.3) * (1.0 - 0.4 * t);
            const Pt e2{p.x + std::cos(ang) * l, p.y + std::sin(ang) * l};
            twigs.push_back({p, e2});
            // Snow is left off twigs that hang or that drop by more than 0.3 of their length, as
            // it would slide from those.
            if (!hanging && e2.y < p.y + l * 0.3) {
                for (int k = 1; k <= 3; ++k) {
                    const double u = k / 3.0;
                    const double r = load(t) * rng.range(0.5, 1.2) * (1.1 - 0.4 * u);
                    mass.add(p.x + (e2.x - p.x) * u, p.y + (e2.y - p.y) * u - r * 0.5, r * 1.2, r * 0.75);
                }
            }
        }
    }
    for (const Twig& t : twigs)
        capsule(c, t.a.x, t.a.y, t.b.x, t.b.y, 0.7, 0.25, tangle, 0.8);
    // Roughness is 3.5 percent of the bush's size but at least 1.5 pixels: a size of 120 gives
    // 4.2, while 30 would give 1.05 and is raised to 1.5.
    mass.paint(c, static_cast<std::uint32_t>(seed) * 7u, std::max(1.5, size * 0.035));
    // Twig ends poking out of the snow.
    for (const Twig& t : twigs) {
        if (rng.uniform() < 0.3) {
            // The stub continues a quarter of the twig's length past its end. It is drawn after
            // the snow, which would otherwise hide it.
            const double ex = t.b.x + (t.b.x - t.a.x) * 0.25, ey = t.b.y + (t.b.y - t.a.y) * 0.25;
            capsule(c, t.b.x, t.b.y, ex, ey, 0.45, 0.2, tangle, 0.8);
        }
    }
}

// A young spruce close by: tiers of branches drooping under ridges of snow,
// its leader bent over by the load.
void youngSpruce(Canvas& c, std::uint64_t seed, double x, double baseY, double h, double bend)
{
    Random rng(seed);
    softShadow(c, x + h * 0.3, baseY + h * 0.03, h * 0.45, h * 0.06, 0.5);
    // Here t is 0 at the leader and 1 at the ground. The squared term leaves the foot upright and
    // bends mostly the top: a height of 150 and a bend of 0.22 move the tip 33 pixels sideways.
    auto axis = [&](double t) { return Pt{x + bend * h * (1.0 - t) * (1.0 - t), baseY - h * (1.0 - t) * 0.98}; };
    const Rgb needles{0.06, 0.10, 0.08}, trunk{0.16, 0.12, 0.10};
    for (int j = 0; j < 20; ++j) {
        const Pt a = axis(j / 20.0), b = axis((j + 1) / 20.0);
        capsule(c, a.x, a.y, b.x, b.y, 0.6 + h * 0.012 * j / 20.0, 0.6 + h * 0.012 * (j + 1) / 20.0, trunk);
    }
    SnowMass mass;
    const int tiers = 12;
    for (int k = 0; k < tiers; ++k) {
        // The jitter keeps tiers from being evenly spaced. Scaling t by 0.92 below holds the
        // lowest branches off the ground.
        const double t = std::clamp((k + 0.6 + rng.range(-0.3, 0.3)) / tiers, 0.02, 1.0);
        const Pt o = axis(t * 0.92);
        for (int side = -1; side <= 1; side += 2) {
            // Reach grows with t, from about 5 percent of the height near the leader to 35 percent
            // at the bottom, which gives the cone shape.
            const double reach = h * (0.05 + 0.30 * t) * rng.range(0.75, 1.25);
            const double droop = reach * rng.range(0.3, 0.8);
            const Pt p1{o.x + side * reach * 0.55, o.y + droop * 0.1};
            const Pt p2{o.x + side * reach, o.y + droop};
            Pt prev = o;
            for (int j = 1; j <= 12; ++j) {
                const double u = j / 12.0, v = 1.0 - u;
                const Pt p{v * v * o.x + 2 * v * u * p1.x + u * u * p2.x,
                           v * v * o.y + 2 * v * u * p1.y + u * u * p2.y};
                const double thick = h * 0.035 * (1.0 - 0.6 * u) + 0.8;
                // Needles are set slightly below the branch line, while the lumps sit slightly
                // above it, so a dark edge stays visible under the snow.
                capsule(c, prev.x, prev.y + thick * 0.4, p.x, p.y + thick * 0.4, thick, thick * 0.9, needles);
                const double r = h * 0.034 * (1.2 - 0.5 * u) * rng.range(0.6, 1.5);
                if (rng.uniform() < 0.85)
                    mass.add(p.x, p.y - r * 0.25, r * 1.3, r * 0.8);
                prev = p;
            }
            // Needle sprays hanging out from under the snow.
            for (int j = 0; j < 5; ++j) {
                const double u = rng.range(0.2, 1.0);
                const Pt p{o.x + (p2.x - o.x) * u, o.y + (p2.y - o.y) * u * u + h * 0.02};
                const double ex = p.x + side * rng.range(0.0, 3.0);
                capsule(c, p.x, p.y, ex, p.y + rng.range(2.0, h * 0.05), 1.2, 0.4, needles, 0.9);
            }
        }
    }
    // Clumps caught between the tiers.
    for (int i = 0; i < 18; ++i) {
        const double t = rng.range(0.15, 0.9);
        const Pt o = axis(t * 0.92);
        const double r = h * rng.range(0.02, 0.04);
        const double cx = o.x + rng.range(-1.0, 1.0) * h * 0.25 * t;
        mass.add(cx, o.y + rng.range(0.0, h * 0.05), r * 1.3, r * 0.8);
    }
    const Pt top = axis(0.0);
    mass.add(top.x, top.y + h * 0.02, h * 0.03, h * 0.025);
    mass.paint(c, static_cast<std::uint32_t>(seed) * 5u, std::max(1.5, h * 0.012));
}

// The tall bare trunk at the left edge, bark lit from the left and plastered with snow.
void paintTrunk(Canvas& c)
{
    auto centre = [](double y) { return 34.0 + 10.0 * (y / kHeight) + 3.0 * noise(y / 260.0, 0.5, 121u); };
    auto radius = [](double y) {
        // The trunk flares only in the lowest 15 percent of the picture. The radius is about 27
        // where the flare starts and 42 at the bottom edge.
        const double t = y / kHeight;
        return 21.0 + 7.0 * t + 14.0 * std::pow(std::max(0.0, t - 0.85) / 0.15, 2.0);
    };
    for (int y = 0; y < kHeight; ++y) {
        const double cx = centre(y), r = radius(y);
        for (int x = 0; x < static_cast<int>(cx + r + 2); ++x) {
            const double dx = x + 0.5 - cx;
            const double rough = 1.6 * noise(y / 14.0, 2.0, 122u);
            const double cov = clamp01(r + rough - std::fabs(dx) + 0.5);
            if (cov <= 0.0)
                continue;
            // Roughness can push the outline beyond r, and the clamp keeps the square root below
            // from receiving a negative number.
            const double u = std::clamp(dx / r, -1.0, 1.0);
            const double nz = std::sqrt(1.0 - u * u);
            const double light = std::max(0.0, u * kLx / 0.75 + nz * 0.55);
            // Bark: deep vertical furrows between lighter plates.
            const double plates = ridged((x - cx) / 5.0, y / 38.0, 3, 123u);
            // Measuring from cx makes the bark pattern follow the trunk's lean and wander.
            const double grain = fbm((x - cx) / 2.0, y / 6.0, 3, 124u);
            Rgb bark = kBark * (0.55 + 0.9 * light);
            bark = mix(bark * 0.45, bark + Rgb{0.10, 0.09, 0.09} * light, smoothstep(0.35, 0.8, plates));
            bark = bark * (1.0 + 0.25 * grain);
            // Snow stuck on the windward side and in the furrows.
            const double stick = smoothstep(-0.35, -0.8, u)
                                     * smoothstep(0.1, 0.4, fbm((x - cx) / 6.0, y / 20.0, 4, 125u) + 0.2)
                                 + 0.6 * smoothstep(0.55, 0.8, fbm((x - cx) / 3.0, y / 45.0, 3, 126u)) * (1.0 - plates);
            bark = mix(bark, mix(kSnowShade, kSnowSun, light), clamp01(stick));
            c.blend(x, y, bark, cov);
        }
    }
    // Bare branches reaching into the sky on the right.
    Random rng(127);
    const double starts[] = {40.0, 120.0, 205.0, 290.0};
    for (double sy : starts) {
        // Branches use the same centre and radius functions as the trunk and start inside its
        // outline, so they stay attached if either function changes.
        const double sx = centre(sy) + radius(sy) * 0.6;
        const double ang = -std::numbers::pi / 2.0 + rng.range(0.55, 1.05);
        const double reach = rng.range(70.0, 120.0);
        limb(c, rng, sx, sy, ang, reach, rng.range(3.0, 4.5), 4, kBark * 0.8, 0.8);
    }
}

// --- Finish ---------------------------------------------------------------------

std::vector<std::uint8_t> develop(const Canvas& c)
{
    // The result holds three bytes per pixel in red, green, blue order, row by row from the top
    // with no padding.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // A lens is never perfectly sharp: a light 3 x 3 blur.
            Rgb sum{};
            double wsum = 0.0;
            for (int j = -1; j <= 1; ++j) {
                for (int i = -1; i <= 1; ++i) {
                    // At the border the nearest pixel is repeated, which avoids darkening the
                    // edges. The blur reads the canvas and writes elsewhere, so it never picks up
                    // already blurred values.
                    const int xx = std::clamp(x + i, 0, kWidth - 1), yy = std::clamp(y + j, 0, kHeight - 1);
                    const double w = (i == 0 ? 2.0 : 1.0) * (j == 0 ? 2.0 : 1.0);
                    sum = sum + c.get(xx, yy) * w;
                    wsum += w;
                }
            }
            // The weights add up to 16, with 4 for the centre. After mixing in 55 percent of the
            // blur, a pixel keeps about 59 percent of its own value.
            Rgb p = mix(c.get(x, y), sum * (1.0 / wsum), 0.55);
            const double vx = (x - kWidth * 0.45) / kWidth, vy = (y - kHeight * 0.45) / kHeight;
            p = p * (1.0 - 0.22 * (vx * vx + vy * vy));
            // The grain comes from a hash of the position, so it does not vary between renders. It
            // is added before the tone curve and is slightly stronger in blue.
            const double grain = (hash01(x, y, 131u) - 0.5) * 0.03;
            const double v[3] = {p.r + grain, p.g + grain, p.b + grain * 1.2};
            for (int k = 0; k < 3; ++k) {
                // Values are limited to 0..1 before the curve, which holds 0, 0.5 and 1 in place.
                // It moves 0.25 to about 0.239 and 0.75 to about 0.761, a slight gain in contrast.
                const double s = clamp01(v[k]);
                // Gentle S-curve, as film or a camera's tone curve gives.
                const double t = s + 0.12 * s * (1.0 - s) * (2.0 * s - 1.0);
                const auto byte = static_cast<std::uint8_t>(std::lround(clamp01(t) * 255.0));
                out[(static_cast<std::size_t>(y) * kWidth + x) * 3 + k] = byte;
            }
        }
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> render()
{
    Canvas c;
    paintSky(c);
    paintRock(c);
    paintMist(c, 0.0);
    paintGround(c);
    paintFirSlope(c);
    // This second mist pass follows the firs so that it veils their upper edge and the rock behind
    // together. Run earlier, it would be hidden by the ground and the trees.
    paintMist(c, 0.45);
    paintStream(c);

    // The meadow at the lower right with its small bare trees.
    struct Sapling {
        std::uint64_t seed;
        double x, y, h, lean;
    };
    constexpr Sapling saplings[] = {{201, 628, 548, 62, 0.05},  {202, 712, 600, 112, -0.04}, {203, 792, 540, 58, 0.1},
                                    {204, 842, 648, 150, 0.03}, {205, 925, 575, 88, -0.06},  {206, 668, 520, 40, 0.0},
                                    {207, 760, 680, 70, 0.08}};
    // Overlaps follow the order of the list, not the y values, so a new tree that stands nearer
    // should come after those it covers.
    for (const Sapling& s : saplings)
        bareTree(c, s.seed, s.x, s.y, s.h, s.lean);

    // Bushes bowed under snow along the far bank and in front.
    // Young spruces whose leaders droop under their load.
    youngSpruce(c, 401, 262, 588, 150, 0.22);
    youngSpruce(c, 402, 432, 558, 96, -0.18);
    bowedBush(c, 301, 120, 592, 95, 1.0, 6);
    bowedBush(c, 302, 230, 566, 70, 1.0, 5);
    bowedBush(c, 303, 330, 546, 52, -1.0, 5);
    bowedBush(c, 304, 505, 524, 30, -1.0, 4);
    // This bush and the two after it stand lowest in the picture, so they are painted after the
    // ones on the far bank and may cover them.
    bowedBush(c, 305, 500, 700, 110, -1.0, 7);
    bowedBush(c, 306, 360, 752, 120, 1.0, 7);
    bowedBush(c, 307, 215, 805, 92, 1.0, 6);

    // The trunk is nearest the viewer and goes on last, over anything that reaches the left edge.
    // Blur, grain and tone then treat the finished picture as a whole.
    paintTrunk(c);
    return develop(c);
}

} // namespace winter
