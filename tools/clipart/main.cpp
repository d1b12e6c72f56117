// Composes the board's decorative drawing from parametric shapes and writes
// its polygons, in logical units, as constant C++ data to the file named by
// the only argument: a man and a girl on a green sofa, papers on a table.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The drawing's place in its extent of 1864 x 839 logical units: the picture
// is 4465 x 2010 twips and the drawing covers x 539 to 3593, y 10 to 1988 of it.
constexpr double kLeft = 539.0 * 1864.0 / 4465.0;
constexpr double kRight = 3593.0 * 1864.0 / 4465.0;
constexpr double kTop = 10.0 * 839.0 / 2010.0;
constexpr double kBottom = 1988.0 * 839.0 / 2010.0;

constexpr std::size_t kShapeCount = 111;
constexpr std::size_t kColourCount = 18;

using Rgb = std::uint32_t;
constexpr Rgb rgb(int r, int g, int b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

constexpr Rgb kSofa = rgb(46, 204, 64);
constexpr Rgb kSofaDark = rgb(22, 138, 42);
constexpr Rgb kSofaLight = rgb(130, 232, 120);
constexpr Rgb kSkin = rgb(250, 204, 164);
constexpr Rgb kSkinShade = rgb(222, 160, 118);
constexpr Rgb kHair = rgb(52, 32, 22);
constexpr Rgb kWhite = rgb(255, 255, 255);
constexpr Rgb kShirtShade = rgb(204, 210, 222);
constexpr Rgb kTrousers = rgb(42, 46, 72);
constexpr Rgb kShoe = rgb(24, 22, 22);
constexpr Rgb kRed = rgb(222, 28, 40);
constexpr Rgb kJumper = rgb(142, 200, 242);
constexpr Rgb kJumperShade = rgb(92, 152, 212);
constexpr Rgb kWood = rgb(156, 94, 46);
constexpr Rgb kWoodDark = rgb(102, 56, 26);
constexpr Rgb kInk = rgb(150, 152, 168);
constexpr Rgb kPencil = rgb(250, 200, 30);
constexpr Rgb kMouth = rgb(176, 60, 62);

struct P {
    double x, y;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, double k) { return {a.x * k, a.y * k}; }
double length(P a) { return std::hypot(a.x, a.y); }
P unit(P a)
{
    const double l = length(a);
    return l > 0 ? a * (1.0 / l) : P{0, 0};
}

using Poly = std::vector<P>;

Poly ellipse(P c, double rx, double ry, double degrees = 0.0, int n = 28)
{
    const double a = degrees * kPi / 180.0;
    Poly out;
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * kPi * i / n;
        const double x = rx * std::cos(t), y = ry * std::sin(t);
        out.push_back({c.x + x * std::cos(a) - y * std::sin(a), c.y + x * std::sin(a) + y * std::cos(a)});
    }
    return out;
}

P quadratic(P a, P b, P c, double t)
{
    const double u = 1.0 - t;
    return a * (u * u) + b * (2 * u * t) + c * (t * t);
}

// Every corner cut by a curve that starts r before it and ends r after it.
Poly rounded(const Poly& corners, double r, int steps = 5)
{
    Poly out;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const P prev = corners[(i + n - 1) % n], at = corners[i], next = corners[(i + 1) % n];
        const double rin = std::min(r, length(at - prev) * 0.5), rout = std::min(r, length(next - at) * 0.5);
        const P a = at + unit(prev - at) * rin, b = at + unit(next - at) * rout;
        for (int s = 0; s <= steps; ++s)
            out.push_back(quadratic(a, at, b, double(s) / steps));
    }
    return out;
}

Poly box(double x0, double y0, double x1, double y1, double r = 0.0)
{
    const Poly corners{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return r > 0 ? rounded(corners, r) : corners;
}

P catmull(P p0, P p1, P p2, P p3, double t)
{
    return (p1 * 2.0 + (p2 - p0) * t + (p0 * 2.0 - p1 * 5.0 + p2 * 4.0 - p3) * (t * t)
            + (p1 * 3.0 - p0 - p2 * 3.0 + p3) * (t * t * t))
           * 0.5;
}

// A closed curve through the given points.
Poly blob(const Poly& pts, int steps = 6)
{
    Poly out;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i)
        for (int s = 0; s < steps; ++s)
            out.push_back(catmull(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n], double(s) / steps));
    return out;
}

// A limb or a sleeve: a tube along a curve through the points, its width
// going from r0 to r1, with round ends.
Poly tube(const Poly& pts, double r0, double r1, int steps = 6)
{
    Poly centre;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const P p0 = pts[i == 0 ? 0 : i - 1], p3 = pts[std::min(i + 2, n - 1)];
        for (int s = 0; s < steps; ++s)
            centre.push_back(catmull(p0, pts[i], pts[i + 1], p3, double(s) / steps));
    }
    centre.push_back(pts.back());
    const std::size_t m = centre.size();
    std::vector<P> normals(m);
    for (std::size_t i = 0; i < m; ++i) {
        const P d = unit(centre[std::min(i + 1, m - 1)] - centre[i == 0 ? 0 : i - 1]);
        normals[i] = {-d.y, d.x};
    }
    auto radius = [&](std::size_t i) { return r0 + (r1 - r0) * double(i) / double(m - 1); };
    Poly out;
    for (std::size_t i = 0; i < m; ++i)
        out.push_back(centre[i] + normals[i] * radius(i));
    const double endAngle = std::atan2(normals[m - 1].y, normals[m - 1].x);
    for (int s = 1; s < 8; ++s) {
        const double a = endAngle - kPi * s / 8.0;
        out.push_back(centre[m - 1] + P{std::cos(a), std::sin(a)} * r1);
    }
    for (std::size_t i = m; i-- > 0;)
        out.push_back(centre[i] - normals[i] * radius(i));
    const double startAngle = std::atan2(-normals[0].y, -normals[0].x);
    for (int s = 1; s < 8; ++s) {
        const double a = startAngle - kPi * s / 8.0;
        out.push_back(centre[0] + P{std::cos(a), std::sin(a)} * r0);
    }
    return out;
}

// The region between two curves from a to b, bowed through c1 and c2: mouths and collars.
Poly crescent(P a, P b, P c1, P c2, int steps = 10)
{
    Poly out;
    for (int s = 0; s <= steps; ++s)
        out.push_back(quadratic(a, c1, b, double(s) / steps));
    for (int s = steps - 1; s > 0; --s)
        out.push_back(quadratic(a, c2, b, double(s) / steps));
    return out;
}

// A straight strip from a to b, w wide: a pencil, a line of writing.
Poly strip(P a, P b, double w0, double w1)
{
    const P d = unit(b - a);
    const P n{-d.y, d.x};
    return {a + n * (w0 / 2), b + n * (w1 / 2), b - n * (w1 / 2), a - n * (w0 / 2)};
}

// A sheet lying on the table, seen from above and in front: a flattened, turned rectangle.
Poly sheet(P c, double w, double h, double degrees)
{
    const double a = degrees * kPi / 180.0;
    Poly out;
    for (P q : {P{-w, -h}, P{w, -h}, P{w, h}, P{-w, h}}) {
        const double x = q.x * std::cos(a) - q.y * std::sin(a), y = q.x * std::sin(a) + q.y * std::cos(a);
        out.push_back({c.x + x, c.y + y * 0.38});
    }
    return out;
}

struct Shape {
    Rgb colour;
    Poly points;
};

class Drawing {
public:
    void add(Rgb colour, Poly points) { shapes_.push_back({colour, std::move(points)}); }
    const std::vector<Shape>& shapes() const { return shapes_; }

private:
    std::vector<Shape> shapes_;
};

void sofa(Drawing& d)
{
    d.add(kSofa, box(292, 212, 1432, 600, 64));                // back
    d.add(kSofaLight, box(318, 224, 1406, 262, 19));           // light on its top edge
    d.add(kSofaDark, box(857, 270, 867, 560));                 // seam between the back cushions
    d.add(kSofaDark, box(360, 508, 1366, 532, 10));            // shadow where back meets seat
    d.add(kSofa, box(352, 520, 1372, 640, 30));                // seat cushions
    d.add(kSofaLight, box(372, 528, 1352, 548, 10));           // light on the cushions' front edge
    d.add(kSofaDark, box(857, 548, 867, 640));                 // seam between the seat cushions
    d.add(kSofaDark, box(248, 632, 1478, 780, 24));            // base
    d.add(kWoodDark, {{278, 776}, {318, 776}, {312, 816}, {284, 816}});     // feet
    d.add(kWoodDark, {{1408, 776}, {1448, 776}, {1442, 816}, {1414, 816}});
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 225 : 1345, x1 = x0 + 155;
        d.add(kSofa, box(x0, 330, x1, 778, 44));                                   // arm
        d.add(kSofaLight, ellipse({(x0 + x1) / 2, 350}, 70, 26));                   // its rounded top
        d.add(kSofaDark, box(side == 0 ? x1 - 22 : x0, 380, side == 0 ? x1 : x0 + 22, 760, 8)); // inner side in shade
    }
}

void man(Drawing& d)
{
    // Dark trousers, seated: hips on the cushion, thighs coming towards us,
    // the knees' shadow over the shins, which go down to the floor.
    d.add(kTrousers, {{452, 600}, {518, 600}, {510, 798}, {456, 798}});
    d.add(kTrousers, {{596, 600}, {664, 600}, {652, 798}, {600, 798}});
    d.add(kShoe, crescent({452, 622}, {518, 622}, {485, 672}, {485, 628}));
    d.add(kShoe, crescent({596, 622}, {664, 622}, {630, 672}, {630, 628}));
    d.add(kShoe, ellipse({480, 806}, 46, 24));
    d.add(kShoe, ellipse({628, 806}, 46, 24));
    d.add(kTrousers, blob({{428, 500}, {540, 494}, {656, 494}, {680, 560}, {676, 612}, {630, 632}, {580, 612},
                           {548, 570}, {520, 612}, {478, 632}, {432, 612}, {418, 560}}));
    // White shirt, the body tilted towards the sofa's arm he leans on.
    d.add(kWhite, blob({{444, 214}, {520, 204}, {604, 210}, {648, 240}, {660, 340}, {656, 500}, {430, 506}, {410, 340},
                        {404, 252}}));
    d.add(kShirtShade, blob({{618, 226}, {648, 244}, {660, 340}, {656, 498}, {622, 500}, {628, 340}}));
    d.add(kShoe, {{428, 486}, {656, 480}, {658, 506}, {428, 512}}); // belt
    d.add(kSkin, {{492, 206}, {546, 204}, {520, 252}});             // open neck
    d.add(kShirtShade, {{480, 200}, {498, 202}, {520, 254}, {470, 236}}); // collar
    d.add(kShirtShade, {{540, 200}, {560, 198}, {574, 232}, {522, 254}});
    for (int i = 0; i < 3; ++i)
        d.add(kShirtShade, ellipse({522 + i * 1.5, 296.0 + i * 56}, 6, 6, 0, 12));
    // Arm on the sofa's arm: elbow on its top, the hand under his cheek.
    d.add(kWhite, tube({{430, 246}, {372, 290}, {318, 330}}, 34, 30));
    d.add(kShirtShade, tube({{424, 272}, {372, 306}, {326, 338}}, 12, 10)); // fold under the sleeve
    d.add(kSkin, tube({{318, 332}, {372, 250}, {428, 182}}, 24, 20));      // rolled-up sleeve: bare forearm
    d.add(kWhite, tube({{304, 336}, {336, 318}}, 26, 26));                 // the rolled cuff
    d.add(kSkin, ellipse({446, 168}, 26, 34, -25));                       // hand
    // The other arm resting on his knee.
    d.add(kWhite, tube({{640, 244}, {666, 330}, {676, 420}}, 32, 28));
    d.add(kShirtShade, tube({{654, 310}, {668, 420}}, 10, 8));
    d.add(kSkin, tube({{676, 420}, {660, 480}, {630, 540}}, 22, 20));
    d.add(kWhite, tube({{668, 410}, {682, 426}}, 27, 27));
    d.add(kSkin, ellipse({624, 552}, 30, 21, -30));
    // Head: hair behind the face, neck, ear, features and a broad smile.
    d.add(kSkin, {{494, 170}, {544, 168}, {550, 214}, {488, 216}});
    d.add(kSkinShade, crescent({494, 182}, {546, 178}, {520, 214}, {520, 192}));
    d.add(kHair, ellipse({514, 86}, 72, 70, -8, 32));
    d.add(kSkin, ellipse({520, 118}, 62, 74, -8, 32));
    d.add(kSkin, ellipse({580, 118}, 12, 20, -8, 16));
    d.add(kSkinShade, ellipse({582, 118}, 5, 11, -8, 12));
    d.add(kHair, blob({{450, 84}, {466, 40}, {520, 22}, {576, 40}, {588, 78}, {566, 70}, {532, 58}, {488, 72}}));
    d.add(kHair, ellipse({496, 108}, 8, 9, 0, 14));  // eyes
    d.add(kHair, ellipse({546, 104}, 8, 9, 0, 14));
    d.add(kHair, crescent({482, 92}, {510, 88}, {496, 80}, {496, 86}, 6)); // brows
    d.add(kHair, crescent({532, 86}, {560, 86}, {546, 76}, {546, 82}, 6));
    d.add(kSkinShade, crescent({520, 116}, {528, 138}, {540, 132}, {530, 128}, 6)); // nose
    d.add(kMouth, crescent({486, 150}, {556, 144}, {524, 188}, {522, 154}));         // smile
    d.add(kWhite, crescent({494, 153}, {548, 148}, {522, 170}, {522, 156}));          // teeth
}

void girl(Drawing& d)
{
    // Legs, mostly behind the table.
    d.add(kTrousers, blob({{884, 540}, {1060, 536}, {1072, 600}, {1040, 632}, {900, 634}, {872, 596}}));
    d.add(kTrousers, {{906, 610}, {958, 610}, {952, 800}, {912, 800}});
    d.add(kTrousers, {{986, 610}, {1038, 610}, {1030, 800}, {990, 800}});
    d.add(kShoe, ellipse({930, 806}, 38, 20));
    d.add(kShoe, ellipse({1012, 806}, 38, 20));
    // Light-blue jumper, leaning forwards towards the papers.
    d.add(kJumper, blob({{878, 350}, {936, 334}, {1002, 340}, {1046, 372}, {1066, 452}, {1062, 560}, {882, 566},
                         {860, 462}, {862, 388}}));
    d.add(kJumperShade, blob({{1020, 352}, {1046, 372}, {1066, 452}, {1062, 556}, {1030, 560}, {1034, 452}}));
    d.add(kJumperShade, box(880, 540, 1064, 566, 10)); // ribbed hem
    // The hand resting on her knee.
    d.add(kJumper, tube({{1042, 376}, {1072, 440}, {1066, 500}}, 28, 24));
    d.add(kJumper, tube({{1066, 500}, {1040, 536}, {1010, 556}}, 24, 20));
    d.add(kJumperShade, tube({{1020, 548}, {1010, 556}}, 22, 22));
    d.add(kSkin, ellipse({992, 562}, 24, 17, 10));
    // Head: dark hair drawn back into a pony tail tied with a red band.
    d.add(kSkin, {{920, 306}, {962, 306}, {966, 346}, {916, 346}});
    d.add(kJumperShade, crescent({908, 340}, {972, 338}, {940, 372}, {940, 350})); // collar
    d.add(kHair, blob({{1000, 226}, {1046, 236}, {1080, 290}, {1084, 360}, {1064, 398}, {1054, 338}, {1030, 286},
                       {996, 260}}));
    d.add(kHair, ellipse({946, 244}, 62, 62, 12, 32));
    d.add(kRed, ellipse({1008, 234}, 14, 22, 35, 16));
    d.add(kSkin, ellipse({936, 266}, 54, 62, 12, 32));
    d.add(kHair, blob({{884, 250}, {896, 206}, {944, 186}, {994, 204}, {1004, 236}, {970, 222}, {930, 224},
                       {900, 246}}));
    d.add(kHair, ellipse({912, 270}, 6, 6, 0, 12));  // eyes, looking down at the papers
    d.add(kHair, ellipse({950, 276}, 6, 6, 0, 12));
    d.add(kHair, crescent({900, 254}, {922, 256}, {912, 246}, {912, 251}, 6));
    d.add(kHair, crescent({940, 260}, {962, 264}, {952, 252}, {952, 257}, 6));
    d.add(kSkinShade, crescent({926, 280}, {926, 298}, {916, 294}, {922, 290}, 6));
    d.add(kMouth, crescent({910, 304}, {936, 310}, {920, 320}, {924, 310}, 6)); // a small smile
}

void table(Drawing& d)
{
    d.add(kWood, {{658, 612}, {1292, 612}, {1334, 690}, {612, 690}});
    d.add(kWoodDark, {{684, 650}, {1280, 650}, {1284, 657}, {680, 657}}); // grain
    d.add(kWoodDark, box(612, 690, 1334, 724));                             // front edge
    d.add(kWood, {{624, 724}, {658, 724}, {652, 830}, {630, 830}});          // legs
    d.add(kWood, {{1288, 724}, {1322, 724}, {1316, 830}, {1294, 830}});
}

void papers(Drawing& d)
{
    const struct {
        P c;
        double w, deg;
        int lines;
    } sheets[] = {{{770, 650}, 92, -7, 4}, {{905, 640}, 82, 9, 3}, {{1110, 652}, 88, -4, 3}};
    for (const auto& s : sheets) {
        d.add(kShirtShade, sheet(s.c + P{5, 4}, s.w, 70, s.deg)); // its shadow on the table
        d.add(kWhite, sheet(s.c, s.w, 70, s.deg));
        const double a = s.deg * kPi / 180.0;
        const P along{std::cos(a), std::sin(a) * 0.38}, across{-std::sin(a), std::cos(a) * 0.38};
        for (int i = 0; i < s.lines; ++i) {
            const double off = -45.0 + i * 26.0;
            const double len = (i == s.lines - 1 ? 0.8 : 1.5) * s.w;
            const P start = s.c + along * (-0.75 * s.w) + across * off;
            d.add(kInk, strip(start, start + along * len, 5, 5));
        }
    }
}

// Her other arm, over the table, and the pencil pointing at the first sheet.
void pointingArm(Drawing& d)
{
    d.add(kJumper, tube({{886, 374}, {850, 430}, {836, 490}}, 28, 25));
    d.add(kJumper, tube({{836, 490}, {812, 548}, {800, 584}}, 25, 21));
    d.add(kJumperShade, tube({{804, 574}, {798, 588}}, 22, 22)); // cuff
    const P tip{742, 650}, back{816, 566};
    const P dir = unit(tip - back), side{-dir.y, dir.x};
    d.add(kRed, strip(back - dir * 12, back, 11, 11)); // rubber
    d.add(kPencil, strip(back, tip - dir * 24, 11, 11));
    d.add(kSkin, {tip - dir * 24 + side * 5.5, tip - dir * 7 + side * 2, tip - dir * 7 - side * 2,
                  tip - dir * 24 - side * 5.5}); // sharpened wood
    d.add(kHair, {tip - dir * 8 + side * 2.3, tip, tip - dir * 8 - side * 2.3}); // lead
    d.add(kSkin, ellipse({796, 598}, 22, 18, 30));      // hand round the pencil
    d.add(kSkinShade, ellipse({784, 606}, 9, 6, 30, 12)); // its fingertips
}

struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};

std::string render(const Drawing& drawing)
{
    // Stretched onto the exact bounds, then rounded to whole logical units.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Shape& s : drawing.shapes())
        for (P p : s.points) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    std::ostringstream out;
    out << "// Generated by tools/clipart at build time; edit the generator, not this file.\n"
           "// clang-format off\n"
           "#include \"content/clipart.h\"\n\n"
           "namespace content::clipart {\nnamespace {\n\n";
    std::size_t index = 0;
    for (const Shape& s : drawing.shapes()) {
        std::vector<Point> pts;
        for (P p : s.points) {
            const Point q{static_cast<int>(std::lround(kLeft + (p.x - x0) * (kRight - kLeft) / (x1 - x0))),
                          static_cast<int>(std::lround(kTop + (p.y - y0) * (kBottom - kTop) / (y1 - y0)))};
            if (pts.empty() || !(pts.back() == q))
                pts.push_back(q);
        }
        while (pts.size() > 1 && pts.front() == pts.back())
            pts.pop_back();
        if (pts.size() < 3)
            throw std::runtime_error("shape " + std::to_string(index) + " collapsed");
        out << "constexpr QPoint shape" << index << "[] = {";
        for (std::size_t i = 0; i < pts.size(); ++i)
            out << (i % 12 == 0 ? "\n    " : " ") << '{' << pts[i].x << ", " << pts[i].y << "},";
        out << "\n};\n";
        ++index;
    }
    out << "\nconstexpr ClipArtShape kShapes[] = {\n";
    index = 0;
    for (const Shape& s : drawing.shapes()) {
        char colour[16];
        std::snprintf(colour, sizeof colour, "0x%08Xu", s.colour);
        out << "    {" << colour << ", shape" << index++ << "},\n";
    }
    out << "};\n\n} // namespace\n\n"
           "std::span<const ClipArtShape> shapes() { return kShapes; }\n\n"
           "} // namespace content::clipart\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    Drawing drawing;
    sofa(drawing);
    man(drawing);
    girl(drawing);
    table(drawing);
    papers(drawing);
    pointingArm(drawing);

    // The board's drawing has exactly this many shapes and colours; a change to the scene must keep both.
    std::set<Rgb> colours;
    for (const Shape& s : drawing.shapes())
        colours.insert(s.colour);
    if (drawing.shapes().size() != kShapeCount || colours.size() != kColourCount) {
        std::fprintf(stderr, "clip-art has %zu shapes in %zu colours, wants %zu in %zu\n", drawing.shapes().size(),
                     colours.size(), kShapeCount, kColourCount);
        return 1;
    }
    std::string text;
    try {
        text = render(drawing);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "clip-art: %s\n", e.what());
        return 1;
    }
    const std::string partial = std::string(argv[1]) + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    if (std::rename(partial.c_str(), argv[1]) != 0) {
        std::fprintf(stderr, "cannot rename %s\n", partial.c_str());
        return 1;
    }
    return 0;
}
