#include "content/pictures.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <climits>
#include <set>

#include <gtest/gtest.h>

namespace {

double lumaOf(double r, double g, double b) { return 0.299 * r + 0.587 * g + 0.114 * b; }

struct Mean {
    double r = 0, g = 0, b = 0;
    double luma() const { return lumaOf(r, g, b); }
};

Mean meanColour(const QImage& image, const QRect& area)
{
    Mean m;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            m.r += qRed(p);
            m.g += qGreen(p);
            m.b += qBlue(p);
        }
    const double n = double(area.width()) * area.height();
    return {m.r / n, m.g / n, m.b / n};
}

TEST(WinterPhotograph, IsA1024By768PictureIn24BitColourWithoutAlpha)
{
    const QImage& photo = content::winterPhotograph();
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.size(), QSize(1024, 768));
    EXPECT_EQ(photo.depth(), 24);
    EXPECT_FALSE(photo.hasAlphaChannel());
}

struct Range {
    double min, max;
};

// A part of the scene, by the mean colour of a rectangle: its brightness, and
// how much bluer than red it is (sky well above snow, snow above grey rock).
struct Region {
    const char* what;
    QRect area;
    Range luma;
    Range blueOverRed;
};

// Wide margins: another maths library moves a pixel by a unit or two, while a
// blank, mirrored, flipped, shifted or channel-swapped picture misses by tens.
// The pair at the trunk's right edge pins the picture across to a few pixels,
// the stream and the bank above it pin it up and down. Every region lies in
// the part that the board shows (left 876, top 713).
const Region kScene[] = {
    {"clear blue sky along the top", {300, 0, 500, 30}, {60, 140}, {90, 255}},
    {"a light cloud in it", {480, 50, 60, 12}, {160, 255}, {20, 85}},
    {"the grey rock face behind", {500, 150, 250, 80}, {100, 210}, {-20, 40}},
    {"the slope of firs below it", {300, 380, 600, 90}, {90, 160}, {-20, 60}},
    {"deep snow in the valley", {500, 500, 100, 100}, {170, 255}, {0, 80}},
    {"the snowy meadow at the lower right", {560, 640, 316, 72}, {160, 255}, {0, 80}},
    {"the tall bare trunk at the left edge", {22, 0, 24, 700}, {0, 90}, {-60, 10}},
    {"the trunk's right side", {54, 490, 10, 70}, {0, 60}, {-60, 20}},
    {"snow just right of the trunk", {72, 490, 10, 70}, {170, 255}, {0, 80}},
    {"the dark stream coming in at the lower left", {100, 660, 50, 40}, {0, 50}, {-40, 40}},
    {"the snowy bank above it", {100, 597, 50, 18}, {170, 255}, {0, 80}},
    {"the stream narrowing up to the right", {340, 555, 40, 15}, {0, 70}, {-40, 40}},
};

TEST(WinterPhotograph, ShowsTheValleyWhereItIsDescribed)
{
    const QImage& photo = content::winterPhotograph();
    ASSERT_FALSE(photo.isNull());
    for (const Region& r : kScene) {
        const Mean m = meanColour(photo, r.area);
        EXPECT_GE(m.luma(), r.luma.min) << r.what;
        EXPECT_LE(m.luma(), r.luma.max) << r.what;
        EXPECT_GE(m.b - m.r, r.blueOverRed.min) << r.what;
        EXPECT_LE(m.b - m.r, r.blueOverRed.max) << r.what;
    }
}

// The firs are dark trees under snow, not a grey haze: both show in about equal parts.
TEST(WinterPhotograph, FirsAreDarkTreesUnderSnow)
{
    const QImage& photo = content::winterPhotograph();
    ASSERT_FALSE(photo.isNull());
    const QRect firs(300, 380, 600, 90);
    int dark = 0, bright = 0;
    for (int y = firs.top(); y <= firs.bottom(); ++y)
        for (int x = firs.left(); x <= firs.right(); ++x) {
            const QRgb p = photo.pixel(x, y);
            const double l = lumaOf(qRed(p), qGreen(p), qBlue(p));
            dark += l < 80;
            bright += l > 170;
        }
    const double n = double(firs.width()) * firs.height();
    EXPECT_GT(dark / n, 0.15);
    EXPECT_GT(bright / n, 0.15);
}

// The drawing painted one pixel to the logical unit, without smoothing, each
// shape in the colour `colourOf` gives it, on `background`.
template <typename ColourOf>
QImage renderClipArt(QRgb background, ColourOf colourOf)
{
    QImage image(content::kClipArtExtentWidth, content::kClipArtExtentHeight, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const auto shapes = content::clipArtShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        painter.setBrush(QColor(colourOf(i, shapes[i])));
        painter.drawPolygon(shapes[i].points.data(), int(shapes[i].points.size()), Qt::OddEvenFill);
    }
    return image;
}

// Every shape adds to the picture: none is painted over entirely by later ones.
TEST(ClipArt, EveryShapeShowsSomewhere)
{
    // Each shape in a colour of its own, its number plus one, on black.
    const QImage image = renderClipArt(0, [](std::size_t i, const content::ClipArtShape&) { return QRgb(i + 1); });
    std::set<QRgb> shown;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            shown.insert(image.pixel(x, y) & RGB_MASK);
    for (std::size_t i = 0; i < content::clipArtShapes().size(); ++i)
        EXPECT_TRUE(shown.count(QRgb(i + 1))) << "shape " << i << " is hidden";
}

bool brightGreen(QColor c) { return c.green() >= 150 && c.green() >= c.red() + 100 && c.green() >= c.blue() + 100; }
bool white(QColor c) { return c.red() >= 240 && c.green() >= 240 && c.blue() >= 240; }
bool darkHair(QColor c) { return std::max({c.red(), c.green(), c.blue()}) <= 80 && c.red() >= c.blue(); }
bool darkBlue(QColor c) { return std::max({c.red(), c.green(), c.blue()}) <= 90 && c.blue() > c.red(); }
bool lightBlue(QColor c) { return c.blue() >= 200 && c.blue() >= c.red() + 60 && c.green() >= 150; }
bool red(QColor c) { return c.red() >= 180 && c.green() <= 80 && c.blue() <= 80; }
bool brown(QColor c) { return c.red() > c.green() && c.green() > c.blue() && c.red() >= 90 && c.blue() <= 80; }

struct Part {
    const char* what;
    QRect area; // in logical units
    bool (*looks)(QColor);
};

// The described parts, each sampled where nothing lies on it: every pixel there
// has its colour. A shape out of place, painted out of order or in a wrong
// colour, or the drawing mirrored, shows here.
const Part kParts[] = {
    {"the bright green sofa between the two", {720, 260, 90, 110}, brightGreen},
    {"the bright green sofa right of the girl", {1110, 270, 220, 200}, brightGreen},
    {"the man's white shirt", {440, 300, 60, 140}, white},
    {"the man's dark hair", {483, 20, 60, 20}, darkHair},
    {"the man's dark trousers", {440, 530, 70, 70}, darkBlue},
    {"the girl's light-blue jumper", {900, 380, 100, 120}, lightBlue},
    {"the girl's dark hair", {920, 186, 50, 20}, darkHair},
    {"the red band in her hair", {1011, 215, 6, 6}, red},
    {"the brown table top", {1215, 620, 65, 20}, brown},
};

TEST(ClipArt, ShowsTheDescribedPartsInTheirColours)
{
    const QImage image =
        renderClipArt(qRgb(255, 0, 255), [](std::size_t, const content::ClipArtShape& s) { return s.colour; });
    for (const Part& part : kParts) {
        int wrong = 0;
        for (int y = part.area.top(); y <= part.area.bottom(); ++y)
            for (int x = part.area.left(); x <= part.area.right(); ++x)
                wrong += !part.looks(image.pixelColor(x, y));
        EXPECT_EQ(wrong, 0) << part.what;
    }
}

TEST(ClipArt, EveryShapeIsAPolygonWithArea)
{
    std::size_t index = 0;
    for (const content::ClipArtShape& s : content::clipArtShapes()) {
        ASSERT_GE(s.points.size(), 3u) << "shape " << index;
        long long twiceArea = 0;
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            const QPoint a = s.points[i], b = s.points[(i + 1) % s.points.size()];
            twiceArea += static_cast<long long>(a.x()) * b.y() - static_cast<long long>(b.x()) * a.y();
        }
        EXPECT_NE(twiceArea, 0) << "shape " << index << " is flat";
        ++index;
    }
}

long long cross(QPoint o, QPoint a, QPoint b)
{
    return static_cast<long long>(a.x() - o.x()) * (b.y() - o.y())
           - static_cast<long long>(a.y() - o.y()) * (b.x() - o.x());
}

bool edgesCross(QPoint a, QPoint b, QPoint c, QPoint d)
{
    const long long d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Filled by the even-odd rule, an outline that crosses itself would show a hole.
TEST(ClipArt, NoOutlineCrossesItself)
{
    std::size_t index = 0;
    for (const content::ClipArtShape& s : content::clipArtShapes()) {
        const std::size_t n = s.points.size();
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 2; j < n; ++j) {
                if (i == 0 && j == n - 1)
                    continue; // neighbours through the closing edge
                EXPECT_FALSE(edgesCross(s.points[i], s.points[(i + 1) % n], s.points[j], s.points[(j + 1) % n]))
                    << "shape " << index << ", edges " << i << " and " << j;
            }
        ++index;
    }
}

TEST(ClipArt, SpansExactlyTheDrawingsPlaceInItsExtent)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const content::ClipArtShape& s : content::clipArtShapes())
        for (const QPoint& p : s.points) {
            x0 = std::min(x0, p.x());
            y0 = std::min(y0, p.y());
            x1 = std::max(x1, p.x());
            y1 = std::max(y1, p.y());
        }
    EXPECT_GE(x0, 0);
    EXPECT_GE(y0, 0);
    EXPECT_LE(x1, content::kClipArtExtentWidth);
    EXPECT_LE(y1, content::kClipArtExtentHeight);
    // The 1864 x 839 extent is stretched onto 4465 x 2010 twips, where the drawing
    // covers x 539 to 3593 and y 10 to 1988.
    const double sx = 1864.0 / 4465.0, sy = 839.0 / 2010.0;
    EXPECT_NEAR(x0, 539 * sx, 1.0);
    EXPECT_NEAR(x1, 3593 * sx, 1.0);
    EXPECT_NEAR(y0, 10 * sy, 1.0);
    EXPECT_NEAR(y1, 1988 * sy, 1.0);
}

} // namespace
