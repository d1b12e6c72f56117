/*
 * Checks the planet picture twice: as raw JPEG bytes and as a decoded image. headerSegments walks
 * the file's header into segments, from which the first test reads the density and frame fields
 * with be16. The later tests sample the decoded image, mostly through meanColour, and compare
 * averages with loose thresholds. Their coordinates are pixels of the 1024 by 768 picture and must
 * change along with it.
 */
#include "content/help_pictures.h"

#include <QColor>
#include <QRect>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The segments of a JPEG file up to its first scan, read marker by marker.
struct Segment {
    std::uint8_t marker;
    // A view into the file's bytes, not a copy, so those bytes must outlive the segment.
    QByteArrayView body; // without the length field
};

// Returns the segments up to and including the start of scan. A missing start marker, a bad length
// or a file that ends before a scan gives nullopt.
std::optional<std::vector<Segment>> headerSegments(QByteArrayView file)
{
    auto byte = [&](qsizetype i) { return std::uint8_t(file[i]); };
    if (file.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return std::nullopt;
    std::vector<Segment> segments;
    qsizetype i = 2;
    while (i + 4 <= file.size()) {
        if (byte(i) != 0xFF)
            return std::nullopt;
        const std::uint8_t marker = byte(i + 1);
        // Big-endian, and it counts its own two bytes but not the marker's two. A length of 16
        // means a body of 14 bytes, with the next marker 18 bytes on.
        const qsizetype length = (qsizetype(byte(i + 2)) << 8) | byte(i + 3);
        // A length below 2 would make the body's size negative; the second test keeps the slice
        // inside the file.
        if (length < 2 || i + 2 + length > file.size())
            return std::nullopt;
        segments.push_back({marker, file.sliced(i + 4, length - 2)});
        if (marker == 0xDA) // start of scan: entropy-coded data follows
            return segments;
        i += 2 + length;
    }
    return std::nullopt;
}

int be16(QByteArrayView b, qsizetype at) { return (int(std::uint8_t(b[at])) << 8) | std::uint8_t(b[at + 1]); }

TEST(PlanetPictureFile, IsABaselineJfifJpegWithFullChromaAndOnlyAnAspect)
{
    const auto segments = headerSegments(content::planetPictureFile());
    ASSERT_TRUE(segments.has_value()) << "a well-formed JPEG header";
    ASSERT_FALSE(segments->empty());

    const Segment& app0 = segments->front();
    ASSERT_EQ(app0.marker, 0xE0) << "JFIF comes first";
    // Fatal, since the fields below are read by index up to byte 11.
    ASSERT_GE(app0.body.size(), 14);
    // The size is given explicitly because the identifier includes its terminating zero.
    EXPECT_EQ(app0.body.first(5), QByteArrayView("JFIF\0", 5));
    EXPECT_EQ(std::uint8_t(app0.body[7]), 0) << "density units: none, an aspect only";
    EXPECT_EQ(be16(app0.body, 8), 1);
    EXPECT_EQ(be16(app0.body, 10), 1);

    int frames = 0;
    for (const Segment& s : *segments) {
        // Frame headers share the range C0 to CF with three markers that are not frames: C4
        // (Huffman tables), C8 (reserved) and CC (arithmetic conditioning).
        const bool frame = s.marker >= 0xC0 && s.marker <= 0xCF && s.marker != 0xC4 && s.marker != 0xC8 &&
                           s.marker != 0xCC;
        if (!frame)
            continue;
        ++frames;
        ASSERT_EQ(s.marker, 0xC0) << "baseline, not progressive or extended";
        // Six fixed bytes, then three for each of the three components. Height is stored before
        // width.
        ASSERT_EQ(s.body.size(), 6 + 3 * 3);
        EXPECT_EQ(std::uint8_t(s.body[0]), 8) << "bits per sample";
        EXPECT_EQ(be16(s.body, 1), 768);
        EXPECT_EQ(be16(s.body, 3), 1024);
        EXPECT_EQ(std::uint8_t(s.body[5]), 3) << "components";
        // The second byte of each component entry holds its horizontal and vertical sampling
        // factors, four bits each; 0x11 means 1 by 1.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(std::uint8_t(s.body[6 + 3 * c + 1]), 0x11) << "component " << c << " is not subsampled";
    }
    EXPECT_EQ(frames, 1);
}

TEST(PlanetPicture, DecodesOnceTo1024By768)
{
    const QImage& picture = content::planetPicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(content::kPlanetPictureWidth, content::kPlanetPictureHeight));
    EXPECT_FALSE(picture.hasAlphaChannel());
    // The same address on a second call shows that one decoded image is kept and shared.
    EXPECT_EQ(&content::planetPicture(), &picture);
}

struct Mean {
    double r = 0, g = 0, b = 0;
    // The weights add up to 1, so luma stays on the 0 to 255 scale of the channels.
    double luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

// Mean colour of the pixels of area that lie within radius of centre (all, without one).
Mean meanColour(const QImage& image, const QRect& area, std::optional<QPointF> centre = {}, double radius = 0)
{
    Mean m;
    int n = 0;
    // QRect's bottom and right are the last row and column inside it, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // Trims a rectangle to a disc. The crescent's corner pixel (589, 499) is about 233
            // from the centre (375, 408), beyond its radius of 218, and is left out.
            if (centre && std::hypot(x - centre->x(), y - centre->y()) > radius)
                continue;
            const QRgb p = image.pixel(x, y);
            m.r += qRed(p);
            m.g += qGreen(p);
            m.b += qBlue(p);
            ++n;
        }
    // At least one pixel must have been counted, or this divides zero by zero.
    return {m.r / n, m.g / n, m.b / n};
}

// Coarse checks that the picture is the planet scene and not noise or a blank.
TEST(PlanetPicture, ShowsDarkSkyCrescentFlareAndMoon)
{
    const QImage& picture = content::planetPicture();
    ASSERT_FALSE(picture.isNull());

    for (const QRect sky : {QRect(0, 0, 200, 150), QRect(824, 618, 200, 150), QRect(0, 650, 150, 118),
                            QRect(800, 500, 200, 100)}) {
        const Mean m = meanColour(picture, sky);
        EXPECT_LT(m.luma(), 20) << "near-black sky at " << sky.x() << "," << sky.y();
        EXPECT_GT(m.luma(), 0.5) << "with faint stars, not flat black";
    }

    const QPointF planet(375, 408);
    const Mean night = meanColour(picture, QRect(205, 330, 110, 160), planet, 200);
    EXPECT_LT(night.luma(), 15) << "the planet's left part is dark";

    // The sunlit crescent hugs the right edge, below the flare.
    const Mean crescent = meanColour(picture, QRect(560, 380, 30, 120), planet, 218);
    EXPECT_GT(crescent.luma(), 70) << "bright crescent on the right";
    EXPECT_GT(crescent.b, crescent.r + 20) << "blue ocean shows in it";
    // Requiring high red as well as high blue keeps ocean pixels out of the count.
    int cloud = 0;
    for (int y = 330; y < 600; ++y)
        for (int x = 480; x < 600; ++x)
            if (std::hypot(x - planet.x(), y - planet.y()) < 215 && qRed(picture.pixel(x, y)) > 200 &&
                qBlue(picture.pixel(x, y)) > 200)
                ++cloud;
    EXPECT_GT(cloud, 100) << "white cloud in the crescent";

    const QRgb sun = picture.pixel(572, 310);
    // Testing the weakest channel makes a tinted bright pixel fail.
    EXPECT_GT(std::min({qRed(sun), qGreen(sun), qBlue(sun)}), 245) << "white sun at the edge";
    EXPECT_GT(meanColour(picture, QRect(542, 280, 60, 60)).luma(), 120) << "a flare around it";

    const Mean moon = meanColour(picture, QRect(607, 570, 16, 16), QPointF(615, 578), 8);
    // This strip ends at row 563, above the moon's rectangle that starts at row 570, so it gives
    // the background for a relative comparison.
    const Mean aroundMoon = meanColour(picture, QRect(585, 548, 60, 16));
    EXPECT_GT(moon.luma(), aroundMoon.luma() + 15) << "a small moon";
}

} // namespace
