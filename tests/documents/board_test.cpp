#include "board/layout.h"
#include "content/board_content.h"
#include "content/pictures.h"
#include "documents/catalogue.h"
#include "documents/pictures.h"
#include "tests/documents/document_areas.h"
#include "tests/documents/qt_geometry_printers.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

using toolkit::TwipsRect;

QRect px(const TwipsRect& r) { return toolkit::toPixels(r); }

const QColor& buttonFace()
{
    static const QColor c = toolkit::resolve(toolkit::syscolour::ButtonFace);
    return c;
}
const QColor& windowBackground()
{
    static const QColor c = toolkit::resolve(toolkit::syscolour::WindowBackground);
    return c;
}

// The visible area of a board document in pixels of the board.
QRect visiblePixels(std::string_view document) { return px(documents_test::visibleArea("Form1", document)); }

// The photograph as the hidden picture draws it: the bitmap stretched onto
// its target in the picture's extent, played at the natural size from the
// top left of OLE1's visible area. Each screen pixel is the mean of the
// photograph's pixels under it.
class DrawnPhotograph {
public:
    explicit DrawnPhotograph(const QImage& photo)
        : photo_(photo.convertToFormat(QImage::Format_RGB32)), origin_(visiblePixels("OLE1").topLeft())
    {
        const auto& d = documents_test::document("Form1", "OLE1");
        const auto& t = documents::kPhotographTarget;
        width_ = double(t.width) / d.extent.width * toolkit::hundredthsMmToPixels(d.naturalHundredths.width);
        height_ = double(t.height) / d.extent.height * toolkit::hundredthsMmToPixels(d.naturalHundredths.height);
    }

    QColor at(QPoint surface) const
    {
        const QPointF p = surface - origin_;
        const double sx = photo_.width() / width_, sy = photo_.height() / height_;
        double sum[3] = {0, 0, 0}, weight = 0;
        const double x0 = p.x() * sx, x1 = (p.x() + 1) * sx, y0 = p.y() * sy, y1 = (p.y() + 1) * sy;
        for (int y = int(y0); y < std::min(int(std::ceil(y1)), photo_.height()); ++y)
            for (int x = int(x0); x < std::min(int(std::ceil(x1)), photo_.width()); ++x) {
                const double w = (std::min(x1, x + 1.0) - std::max(x0, double(x))) *
                                 (std::min(y1, y + 1.0) - std::max(y0, double(y)));
                const QRgb c = photo_.pixel(x, y);
                sum[0] += w * qRed(c);
                sum[1] += w * qGreen(c);
                sum[2] += w * qBlue(c);
                weight += w;
            }
        return QColor(int(sum[0] / weight), int(sum[1] / weight), int(sum[2] / weight));
    }

private:
    QImage photo_;
    QPoint origin_;
    double width_ = 0, height_ = 0;
};

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// A pixel of a document's back colour, or of black ink blended onto it.
bool backOrInk(const QColor& pixel, const QColor& back)
{
    const double t = double(pixel.red()) / back.red();
    return t <= 1.0 + 1e-9 && std::abs(pixel.green() - t * back.green()) <= 2 &&
           std::abs(pixel.blue() - t * back.blue()) <= 2;
}

using Cell = content::QuestionCell;
const auto& kCells = content::kQuestionCells; // row by row from the top left

class Board : public ::testing::Test {
protected:
    explicit Board(toolkit::PictureSources pictures = documents::picturesOf("Form1")) : w(board::form1Design(), pictures) {}

    void SetUp() override
    {
        w.topLevel()->setWindowState(Qt::WindowNoState);
        ASSERT_TRUE(w.show().ok);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.topLevel()));
    }

    QImage grab() const { return w.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    void uncover(const Cell& c)
    {
        ASSERT_TRUE(w.hideControl(c.label).ok);
        ASSERT_TRUE(w.hideControl(c.checkBox).ok);
        ASSERT_TRUE(w.hideControl(c.document).ok);
    }

    // The share of the pixels of `area` that show the photograph at its drawn scale.
    double photographShare(const QImage& img, const QRect& area, const std::vector<QRect>& except = {}) const
    {
        int match = 0, all = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                bool skip = false;
                for (const auto& e : except)
                    skip |= e.contains(x, y);
                if (skip)
                    continue;
                ++all;
                match += near(img.pixelColor(x, y), photo.at(QPoint(x, y)), 40);
            }
        return all ? double(match) / all : 0;
    }

    toolkit::Window w;
    DrawnPhotograph photo{content::winterPhotograph()};
};

std::vector<QRect> checkBoxes()
{
    std::vector<QRect> boxes;
    for (const auto& c : kCells)
        boxes.push_back(px(toolkit::findControl(board::form1Design(), c.checkBox)->rect));
    return boxes;
}

// At start the photograph shows in the band under each row of documents
// (check boxes aside), framed by OLE1's own border.
TEST_F(Board, AtStartThePhotographShowsOnlyInTheBands)
{
    const QImage img = grab();
    const TwipsRect bands[] = {
        {120, 1815, 7995, 465}, {2175, 1785, 1905, 30}, // under row 1, from 1785 under column 2
        {120, 3495, 7995, 465},                         // under row 2
        {120, 5175, 7995, 435}, {6135, 5610, 1980, 30}, // under row 3, to 5640 under column 4
        {120, 6855, 7995, 540}, {120, 6825, 6000, 30},  // under row 4, from 6855 under column 4
    };
    for (const auto& b : bands)
        EXPECT_GT(photographShare(img, px(b), checkBoxes()), 0.97) << b.top << " " << b.left;

    // OLE1's border: top and left of the grid, at the right end of each band, below the last.
    QImage edge(px(toolkit::findControl(board::form1Design(), "OLE1")->rect).size(), QImage::Format_RGB32);
    {
        QPainter painter(&edge);
        toolkit::drawSunkenEdge(painter, edge.rect(), QApplication::palette());
    }
    const QPoint origin = px({90, 690, 0, 0}).topLeft();
    const TwipsRect frame[] = {{90, 690, 8055, 30}, {90, 690, 30, 6735}, {8115, 1815, 30, 465},
                               {8115, 3495, 30, 465}, {8115, 5175, 30, 465}, {8115, 6855, 30, 540},
                               {90, 7395, 8055, 30}};
    for (const auto& f : frame) {
        const QRect r = px(f);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_EQ(img.pixelColor(x, y), edge.pixelColor(QPoint(x, y) - origin)) << x << "," << y;
    }

    // Nothing of it shows through a question document.
    for (const auto& c : kCells) {
        const QRect inside = visiblePixels(c.document);
        SCOPED_TRACE(c.document);
        int stray = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                stray += !backOrInk(img.pixelColor(x, y), buttonFace());
        EXPECT_EQ(stray, 0);
    }
}

// Uncovering a cell shows the photograph under its document and its box at
// once, at the drawn scale.
TEST_F(Board, UncoveringACellShowsThePhotographThere)
{
    const Cell cells[] = {kCells[5], kCells[10], kCells[15]}; // (2, 2), (3, 3), (4, 4)
    const QRect grid = visiblePixels("OLE1");
    for (const auto& c : cells) {
        SCOPED_TRACE(c.document);
        uncover(c);
        const QImage img = grab();
        // Neighbouring documents still lie over the edges of the cell and the box.
        std::vector<QRect> neighbours;
        for (const auto& other : kCells)
            if (other.document != c.document)
                neighbours.push_back(px(toolkit::findControl(board::form1Design(), other.document)->rect));
        for (const std::string_view name : {c.document, c.checkBox}) {
            const QRect r = px(toolkit::findControl(board::form1Design(), name)->rect).intersected(grid);
            EXPECT_GT(photographShare(img, r, neighbours), 0.97) << name;
        }
    }
}

// The decorative picture stands 539 twips in from the left of its visible
// area, with window background left of, right of and below the drawing.
TEST_F(Board, DecorativePictureShowsWindowBackgroundAroundItsDrawing)
{
    const QImage img = grab();
    const QRect inside = visiblePixels("OLE13");
    auto inkInColumns = [&](int from, int to) {
        int n = 0;
        for (int x = inside.left() + from; x < inside.left() + to; ++x)
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                n += img.pixelColor(x, y) != windowBackground();
        return n;
    };
    const int left = int(std::lround(539 / 15.0));
    EXPECT_EQ(inkInColumns(0, left - 1), 0);
    EXPECT_GT(inkInColumns(left - 1, left + 2), 0);
    const int right = int(std::lround((539 + 3054) / 15.0));
    EXPECT_GT(inkInColumns(right - 2, right + 1), 0);
    EXPECT_EQ(inkInColumns(right + 1, inside.width()), 0);
    int below = 0;
    for (int y = inside.top() + int(std::lround(1988 / 15.0)) + 1; y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            below += img.pixelColor(x, y) != windowBackground();
    EXPECT_EQ(below, 0);
}

// A photograph with marks at the last columns and rows that should show and
// colours where none should.
const QColor kField(90, 160, 90);
const QImage& markedPhotograph()
{
    static const QImage img = [] {
        QImage i(1024, 768, QImage::Format_RGB32);
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                QColor c = kField;
                if (x >= 877)
                    c = Qt::red;
                else if (y >= 714)
                    c = Qt::blue;
                else if (x >= 872 || y >= 709)
                    c = Qt::black;
                i.setPixelColor(x, y, c);
            }
        return i;
    }();
    return img;
}

const toolkit::Picture* markedPictureFor(std::string_view control)
{
    static const documents::Drawing marked = documents::hiddenPicture(markedPhotograph());
    return control == "OLE1" ? &marked : documents::pictureFor(control);
}

class UncoveredBoard : public Board {
protected:
    UncoveredBoard() : Board({.pictureFor = markedPictureFor}) {}
};

// With every cell uncovered the visible area shows the photograph's left 876
// columns and top 713 rows, and OLE1's back colour nowhere.
TEST_F(UncoveredBoard, ShowsTheLeft876ColumnsAndTop713Rows)
{
    for (const auto& c : kCells)
        uncover(c);
    const QImage img = grab();
    const QRect inside = visiblePixels("OLE1");
    ASSERT_EQ(inside.size(), QSize(533, 445));
    int beyond = 0, back = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            beyond += c.red() > c.green() + 40 || c.blue() > c.green() + 40;
            back += c == windowBackground();
        }
    EXPECT_EQ(beyond, 0) << "columns from 877 or rows from 714 show";
    EXPECT_EQ(back, 0);
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 60; };
    // The marks on columns 872..876 and rows 709..713 end the view.
    const int mid = inside.top() + 200, centre = inside.left() + 250;
    EXPECT_TRUE(dark(inside.right(), mid) && dark(inside.right() - 1, mid));
    EXPECT_FALSE(dark(inside.right() - 4, mid));
    EXPECT_TRUE(dark(centre, inside.bottom()) && dark(centre, inside.bottom() - 1));
    EXPECT_FALSE(dark(centre, inside.bottom() - 4));
}

} // namespace
