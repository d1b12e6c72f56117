#include "content/pictures.h"
#include "documents/pictures.h"
#include "tests/documents/document_areas.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The hidden picture played as the board's OLE1 plays it on a 96-dpi screen:
// at its natural size from the top left corner of the visible area.
QImage playAsOnTheBoard(const documents::Drawing& d)
{
    const QRect area = toolkit::toPixels(documents_test::visibleArea("Form1", "OLE1"));
    QImage img(area.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    const QSizeF natural = d.naturalSize();
    d.play(painter, QRectF(QPointF(0, 0), QSizeF(toolkit::hundredthsMmToPixels(natural.width()),
                                                  toolkit::hundredthsMmToPixels(natural.height()))));
    return img;
}

TEST(ScreenPhotograph, IsTheSizeTheBoardDrawsAndIsUsedAsItIs)
{
    const QImage& screen = content::winterPhotographOnScreen();
    ASSERT_FALSE(screen.isNull());
    // A stand-in of that size in red: if the board drew anything else, no red.
    QImage red(screen.size(), QImage::Format_RGB32);
    red.fill(Qt::red);
    const QImage drawn = playAsOnTheBoard(documents::hiddenPicture(content::winterPhotograph(), {red}));
    EXPECT_EQ(drawn.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1), QColor(Qt::red));
}

TEST(ScreenPhotograph, HasThePixelsTheProgramWouldResample)
{
    const QImage ready =
        playAsOnTheBoard(documents::hiddenPicture(content::winterPhotograph(), {content::winterPhotographOnScreen()}));
    const QImage resampled = playAsOnTheBoard(documents::hiddenPicture(content::winterPhotograph()));
    EXPECT_TRUE(ready == resampled);
}

// For each of `to` target columns (or rows), the `from` source columns it
// covers, each weighted by the part of it covered, the weights adding up to 1.
std::vector<std::vector<std::pair<int, double>>> coverage(int from, int to)
{
    std::vector<std::vector<std::pair<int, double>>> out(static_cast<std::size_t>(to));
    const double step = double(from) / to;
    for (int t = 0; t < to; ++t) {
        const double a = t * step, b = (t + 1) * step;
        for (int s = int(std::floor(a)); s < int(std::ceil(b)); ++s)
            out[static_cast<std::size_t>(t)].emplace_back(s, (std::min(b, s + 1.0) - std::max(a, double(s))) / step);
    }
    return out;
}

struct Difference {
    double mean = 0;  // over every channel of every pixel
    double worst = 0;
};

// How far `resampled` is from `source` stretched to its size by plain area
// averaging: each pixel the mean of the source pixels under it.
Difference differenceFromAreaAverage(const QImage& resampled, const QImage& source)
{
    const auto columns = coverage(source.width(), resampled.width());
    const auto rows = coverage(source.height(), resampled.height());
    Difference d;
    for (int y = 0; y < resampled.height(); ++y)
        for (int x = 0; x < resampled.width(); ++x) {
            double r = 0, g = 0, b = 0;
            for (const auto& [sy, wy] : rows[static_cast<std::size_t>(y)])
                for (const auto& [sx, wx] : columns[static_cast<std::size_t>(x)]) {
                    const QRgb p = source.pixel(sx, sy);
                    r += wx * wy * qRed(p);
                    g += wx * wy * qGreen(p);
                    b += wx * wy * qBlue(p);
                }
            const QRgb p = resampled.pixel(x, y);
            for (const double e : {std::abs(qRed(p) - r), std::abs(qGreen(p) - g), std::abs(qBlue(p) - b)}) {
                d.mean += e;
                d.worst = std::max(d.worst, e);
            }
        }
    d.mean /= double(resampled.width()) * resampled.height() * 3;
    return d;
}

TEST(ScreenPhotograph, IsTheWholePhotographStretchedToItsSize)
{
    const QImage& screen = content::winterPhotographOnScreen();
    ASSERT_FALSE(screen.isNull());
    // Smooth resampling averages areas in fixed point and rounds by a unit or
    // two; a copy shifted by one pixel is off by over a hundred in places, a
    // cropped or mirrored one by tens on average.
    const Difference d = differenceFromAreaAverage(screen, content::winterPhotograph());
    EXPECT_LE(d.worst, 4.0);
    EXPECT_LE(d.mean, 1.0);
}

} // namespace
