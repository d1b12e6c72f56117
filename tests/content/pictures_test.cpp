#include "content/pictures.h"

#include <QColor>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>

#include <gtest/gtest.h>

namespace {

struct Mean {
    double r = 0, g = 0, b = 0;
    double luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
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

// FNV-1a over the rows' pixel bytes, padding excluded.
std::uint64_t pixelChecksum(const QImage& image)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    const int rowBytes = image.width() * image.depth() / 8;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int i = 0; i < rowBytes; ++i) {
            h ^= row[i];
            h *= 0x100000001b3ull;
        }
    }
    return h;
}

TEST(WinterPhotograph, IsA1024By768PictureIn24BitColourWithoutAlpha)
{
    const QImage& photo = content::winterPhotograph();
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.size(), QSize(1024, 768));
    EXPECT_EQ(photo.depth(), 24);
    EXPECT_FALSE(photo.hasAlphaChannel());
}

TEST(WinterPhotograph, PixelsAreThoseTheGeneratorAlwaysMakes)
{
    // The generator is deterministic: this fingerprint changes only when its scene is changed
    // on purpose, and must then be updated with it.
    EXPECT_EQ(pixelChecksum(content::winterPhotograph()), 0x9ce2c7d722c8ae14ull);
}

// Coarse checks that the generated picture is the winter valley and not noise or a blank:
// each region lies in the part of the photograph that the board shows (left 876, top 713).
TEST(WinterPhotograph, ShowsSkySnowTrunkStreamAndRock)
{
    const QImage& photo = content::winterPhotograph();
    ASSERT_FALSE(photo.isNull());

    const Mean sky = meanColour(photo, QRect(300, 0, 500, 30));
    EXPECT_GT(sky.b, 160);
    EXPECT_GT(sky.b, sky.r + 60) << "the sky is blue";

    const Mean meadow = meanColour(photo, QRect(560, 640, 316, 72));
    EXPECT_GT(meadow.luma(), 160) << "bright snow at the lower right";
    EXPECT_GE(meadow.b, meadow.r) << "snow is white to bluish, never warm";

    const Mean trunk = meanColour(photo, QRect(22, 0, 24, 700));
    EXPECT_LT(trunk.luma(), 90) << "a dark trunk along the left edge";

    const Mean stream = meanColour(photo, QRect(80, 650, 80, 30));
    EXPECT_LT(stream.luma(), 70) << "the dark stream comes in at the lower left";

    const Mean rock = meanColour(photo, QRect(500, 150, 250, 80));
    EXPECT_GT(rock.luma(), 100);
    EXPECT_LT(rock.luma(), 210);
    EXPECT_LT(std::max({rock.r, rock.g, rock.b}) - std::min({rock.r, rock.g, rock.b}), 40) << "the rock face is grey";
}

TEST(ClipArt, Has111ShapesIn18OpaqueColours)
{
    const auto shapes = content::clipArtShapes();
    EXPECT_EQ(shapes.size(), 111u);
    std::set<QRgb> colours;
    for (const content::ClipArtShape& s : shapes) {
        colours.insert(s.colour);
        EXPECT_EQ(qAlpha(s.colour), 255) << "flat colours are opaque";
    }
    EXPECT_EQ(colours.size(), 18u);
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
