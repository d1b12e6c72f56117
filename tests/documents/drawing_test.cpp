#include "documents/drawing.h"
#include "tests/documents/qt_geometry_printers.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using documents::Drawing;

const QColor kPaper(250, 240, 200);

QImage paper(QSize size, qreal dpr = 1)
{
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(kPaper);
    return img;
}

QImage play(const Drawing& d, QSize size, const QRectF& target, qreal dpr = 1)
{
    QImage img = paper(size, dpr);
    QPainter painter(&img);
    d.play(painter, target);
    return img;
}

// The bounding box of the pixels that are not paper.
QRect ink(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != kPaper)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Columns of a row band that hold ink, as runs [start, end).
std::vector<std::pair<int, int>> inkColumns(const QImage& img)
{
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    for (int x = 0; x <= img.width(); ++x) {
        bool any = false;
        for (int y = 0; x < img.width() && y < img.height() && !any; ++y)
            any = img.pixelColor(x, y) != kPaper;
        if (any && start < 0)
            start = x;
        if (!any && start >= 0) {
            runs.emplace_back(start, x);
            start = -1;
        }
    }
    return runs;
}

// The extent lands on the target with its own factor on each axis.
TEST(Drawing, StretchesTheExtentOntoTheTargetXAndYApart)
{
    Drawing d(QSize(400, 200), QSize(1000, 500));
    d.add(documents::FilledRect{QRectF(100, 40, 200, 80), Qt::red});
    EXPECT_EQ(d.naturalSize(), QSizeF(1000, 500));

    struct Case {
        QRectF target;
        QRect ink;
    };
    const Case cases[] = {
        {QRectF(0, 0, 400, 200), QRect(100, 40, 200, 80)},  // one to one
        {QRectF(10, 20, 200, 50), QRect(60, 30, 100, 20)},  // x halved, y quartered
        {QRectF(0, 0, 800, 100), QRect(200, 20, 400, 40)},  // x doubled, y halved
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ink.width());
        const QImage img = play(d, QSize(900, 250), c.target);
        EXPECT_EQ(ink(img), c.ink);
        EXPECT_EQ(img.pixelColor(c.ink.center()), QColor(Qt::red));
        EXPECT_EQ(d.mapping(c.target).map(QPointF(100, 40)), QPointF(c.ink.topLeft()));
    }
}

TEST(Drawing, PaintsOnlyItsInkAndLeavesThePainterAsItWas)
{
    Drawing empty(QSize(100, 100), QSize(2540, 2540));
    EXPECT_EQ(ink(play(empty, QSize(120, 120), QRectF(0, 0, 96, 96))), QRect());

    Drawing d(QSize(100, 100), QSize(2540, 2540));
    d.add(documents::ClipRect{QRectF(0, 0, 50, 50)});
    d.add(documents::FilledRect{QRectF(0, 0, 100, 100), Qt::blue});
    QImage img = paper(QSize(100, 100));
    QPainter painter(&img);
    painter.setPen(Qt::green);
    d.play(painter, QRectF(0, 0, 100, 100));
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.transform(), QTransform());
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    painter.end();
    EXPECT_EQ(ink(img), QRect(0, 0, 50, 50));
}

// A clip applies to what follows it, never to what came before.
TEST(Drawing, ClipRectanglesCutWhatFollows)
{
    Drawing d(QSize(100, 100), QSize(2540, 2540));
    d.add(documents::FilledRect{QRectF(0, 0, 10, 100), Qt::red});
    d.add(documents::ClipRect{QRectF(20, 20, 60, 60)});
    d.add(documents::FilledRect{QRectF(0, 0, 100, 100), Qt::blue});
    d.add(documents::ClipRect{QRectF(0, 0, 50, 100)});
    d.add(documents::FilledRect{QRectF(0, 0, 100, 100), Qt::green});
    const QImage img = play(d, QSize(100, 100), QRectF(0, 0, 100, 100));
    EXPECT_EQ(img.pixelColor(5, 95), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(15, 50), kPaper);
    EXPECT_EQ(img.pixelColor(30, 30), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(60, 30), QColor(Qt::blue));
    EXPECT_EQ(img.pixelColor(85, 50), kPaper);
}

// One polygon tracing two nested squares the same way round: the even-odd
// rule leaves the inner one empty, where the winding rule would fill it.
TEST(Drawing, PolygonsFillEvenOddWithoutOutline)
{
    Drawing d(QSize(100, 100), QSize(2540, 2540));
    QPolygonF nested{{{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10},
                      {30, 30}, {70, 30}, {70, 70}, {30, 70}, {30, 30}}};
    d.add(documents::Polygon{nested, QColor(0, 160, 0)});
    const QImage img = play(d, QSize(100, 100), QRectF(0, 0, 100, 100));
    EXPECT_EQ(img.pixelColor(50, 50), kPaper);
    EXPECT_EQ(ink(img), QRect(10, 10, 80, 80));
    for (int x = 10; x < 90; ++x) // no outline on the edges
        for (int y : {10, 20, 89}) {
            ASSERT_EQ(img.pixelColor(x, y), QColor(0, 160, 0)) << x << "," << y;
        }
}

// Pens are solid black, their width in logical units, stretched with the rest.
TEST(Drawing, LinesAndPolylinesInSolidBlackPens)
{
    Drawing d(QSize(200, 200), QSize(2540, 2540));
    d.add(documents::Line{QPointF(20, 40), QPointF(180, 40), 8});
    d.add(documents::Polyline{QPolygonF{{{20, 100}, {20, 180}, {180, 180}}}, 4});
    // x halved, y kept: the horizontal line is 8 px thick.
    const QImage img = play(d, QSize(120, 220), QRectF(0, 0, 100, 200));
    int thick = 0;
    for (int y = 30; y < 50; ++y)
        thick += img.pixelColor(50, y) == QColor(Qt::black);
    EXPECT_EQ(thick, 8);
    EXPECT_EQ(img.pixelColor(10, 140), QColor(Qt::black)); // the polyline's down stroke
    EXPECT_EQ(img.pixelColor(50, 180), QColor(Qt::black)); // and its foot
    EXPECT_EQ(img.pixelColor(50, 140), kPaper);            // open: no closing side, no fill
    EXPECT_EQ(img.pixelColor(50, 60), kPaper);
}

QImage stripes(int width, int height, int period, QColor a, QColor b)
{
    QImage img(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            img.setPixelColor(x, y, (x / period) % 2 ? b : a);
    return img;
}

// The bitmap fills its target, averaged down as it shrinks, not picked.
TEST(Drawing, BitmapIsStretchedIntoItsRectangleSmoothly)
{
    const QImage fine = stripes(80, 40, 1, Qt::black, Qt::white);
    Drawing d(QSize(200, 100), QSize(2540, 2540));
    d.add(documents::Bitmap{fine, QRectF(20, 10, 80, 40)});
    // Half size on both axes: 40 x 20 device pixels from logical 40 x 20 from 10 x 5.
    const QImage img = play(d, QSize(120, 60), QRectF(0, 0, 100, 50));
    EXPECT_EQ(ink(img), QRect(10, 5, 40, 20));
    for (int x = 12; x < 48; x += 5) {
        const QColor c = img.pixelColor(x, 15);
        EXPECT_NEAR(c.red(), 128, 12) << x;
        EXPECT_EQ(c.red(), c.blue()) << x;
    }
}

// On a device with two pixels to the logical pixel the photograph is
// resampled for the device's pixels, not blown up from a logical copy.
TEST(Drawing, BitmapIsResampledForTheDevicePixelRatio)
{
    // Period 2: halved, device columns alternate; quartered, they turn grey.
    const QImage fine = stripes(160, 40, 2, Qt::black, Qt::white);
    Drawing d(QSize(160, 40), QSize(2540, 2540));
    d.add(documents::Bitmap{fine, QRectF(0, 0, 160, 40)});
    for (int pass = 0; pass < 2; ++pass) { // once prepared, the same again
        const QImage img = play(d, QSize(40, 10), QRectF(0, 0, 40, 10), 2);
        ASSERT_EQ(img.size(), QSize(80, 20));
        for (int x = 2; x < 78; ++x)
            ASSERT_EQ(img.pixelColor(x, 10), QColor(x % 2 ? Qt::white : Qt::black)) << x;
    }
    // The same drawing on a plain device afterwards: prepared anew for it.
    const QImage plain = play(d, QSize(40, 10), QRectF(0, 0, 40, 10));
    EXPECT_NEAR(plain.pixelColor(20, 5).red(), 128, 12);
}

// Characters stand on the baseline at their own advances, in the run's
// colour, on no background.
TEST(Drawing, TextRunsPlaceEachCharacterByItsAdvance)
{
    Drawing d(QSize(1000, 200), QSize(2540, 2540));
    documents::TextRun run;
    run.face = "Times New Roman";
    run.height = 100;
    run.colour = Qt::red;
    run.origin = QPointF(100, 150);
    run.text = QStringLiteral("II");
    run.advances = {300, 0};
    d.add(run);
    const QImage img = play(d, QSize(500, 100), QRectF(0, 0, 500, 100)); // scale 0.5
    const auto runs = inkColumns(img);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[0].first, 50, 3);
    EXPECT_NEAR(runs[1].first - runs[0].first, 150, 1);
    const QRect box = ink(img);
    EXPECT_NEAR(box.bottom() + 1, 75, 1); // the baseline
    EXPECT_NEAR(box.height(), 33, 4);     // a capital's height at an em of 50 px
    bool red = false;
    for (int y = box.top(); y <= box.bottom(); ++y)
        red |= img.pixelColor(runs[0].first + 2, y) == QColor(Qt::red);
    EXPECT_TRUE(red);
}

// The average width narrows or widens the glyphs, not their height.
TEST(Drawing, TextRunsTakeTheirAverageCharacterWidth)
{
    auto glyphBox = [](double averageWidth) {
        Drawing d(QSize(400, 200), QSize(2540, 2540));
        documents::TextRun run;
        run.face = "Symbol";
        run.height = 120;
        run.origin = QPointF(20, 150);
        run.text = QStringLiteral("[");
        run.advances = {0};
        run.averageWidth = averageWidth;
        d.add(run);
        return ink(play(d, QSize(400, 200), QRectF(0, 0, 400, 200)));
    };
    const QRect narrow = glyphBox(25), wide = glyphBox(50);
    EXPECT_NEAR(double(wide.width()) / narrow.width(), 2.0, 0.25);
    EXPECT_NEAR(wide.height(), narrow.height(), 1);
}

} // namespace

namespace {

// A formula box is in twips of the picture: at 96 dpi 15 twips to the pixel
// from the target's top left, whatever the drawing's logical extent.
TEST(Drawing, FormulasDrawScaledIntoTheirBoxesInTwips)
{
    Drawing d(QSize(400, 200), QSize(5080, 2540)); // 2880 x 1440 twips, 192 x 96 px
    d.add(documents::formulaBox("OLE2", QRectF(300, 150, 1440, 555)));
    const QImage img = play(d, QSize(240, 120), QRectF(10, 5, 192, 96));
    const QRect box(10 + 300 / 15, 5 + 150 / 15, 1440 / 15, 555 / 15);
    const QRect drawn = ink(img);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(drawn)) << "ink " << drawn.x() << "," << drawn.y() << " "
                                                           << drawn.width() << "x" << drawn.height();
    EXPECT_GT(drawn.width(), box.width() * 3 / 4);
    EXPECT_TRUE(documents::formulaBox("nothing", QRectF()).layout == nullptr);
}

} // namespace
