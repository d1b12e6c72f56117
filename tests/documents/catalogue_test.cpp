#include "board/layout.h"
#include "content/pictures.h"
#include "documents/catalogue.h"
#include "documents/drawing.h"
#include "documents/pictures.h"
#include "tests/documents/qt_geometry_printers.h"
#include "toolkit/design.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace documents {
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << " x " << s.height; }
} // namespace documents

namespace {

using documents::Kind;
using documents::Size;

const documents::Document& doc(const char* window, const char* control)
{
    const auto* d = documents::find(window, control);
    if (!d)
        throw std::runtime_error(std::string("no document ") + window + " " + control);
    return *d;
}

TEST(Catalogue, TwentyThreeDocumentsOfFiveKinds)
{
    const auto all = documents::catalogue();
    EXPECT_EQ(all.size(), 23u);
    std::set<std::pair<std::string, std::string>> names;
    std::map<Kind, int> kinds;
    for (const auto& d : all) {
        EXPECT_TRUE(names.insert({d.window, d.control}).second) << d.window << " " << d.control;
        ++kinds[d.kind];
    }
    EXPECT_EQ(kinds[Kind::Question], 16);
    EXPECT_EQ(kinds[Kind::Answer], 4);
    EXPECT_EQ(kinds[Kind::HiddenPicture], 1);
    EXPECT_EQ(kinds[Kind::DecorativePicture], 1);
    EXPECT_EQ(kinds[Kind::Hint], 1);

    // Form1 and Form3 both have an OLE1; other windows have none.
    EXPECT_EQ(doc("Form1", "OLE1").kind, Kind::HiddenPicture);
    EXPECT_EQ(doc("Form3", "OLE1").kind, Kind::Hint);
    EXPECT_EQ(documents::find("Form2", "OLE1"), nullptr);
    EXPECT_EQ(documents::find("Form1", "OLE18"), nullptr);
}

// The natural sizes and what of them the visible area cuts off, right and
// below, as the stored pictures have them.
TEST(Catalogue, NaturalSizesAndCutOff)
{
    struct Row {
        const char* window;
        const char* control;
        Size hundredths, twips, cut;
    };
    const Row rows[] = {
        {"Form1", "OLE2", {16501, 2143}, {9355, 1215}, {7360, 180}},
        {"Form1", "OLE3", {5971, 1799}, {3385, 1020}, {1510, 15}},
        {"Form1", "OLE34", {3150, 1375}, {1786, 780}, {0, 0}},
        {"Form1", "OLE4", {16501, 1644}, {9355, 932}, {7360, 0}},
        {"Form1", "OLE5", {2965, 1693}, {1681, 960}, {0, 0}},
        {"Form1", "OLE6", {2833, 1481}, {1606, 840}, {0, 0}},
        {"Form1", "OLE7", {3468, 10276}, {1966, 5826}, {0, 4671}},
        {"Form1", "OLE8", {2833, 1353}, {1606, 767}, {0, 0}},
        {"Form1", "OLE9", {4277, 1513}, {2425, 858}, {430, 0}},
        {"Form1", "OLE10", {4277, 1296}, {2425, 735}, {550, 0}},
        {"Form1", "OLE11", {4277, 1296}, {2425, 735}, {430, 0}},
        {"Form1", "OLE12", {4277, 1331}, {2425, 755}, {430, 0}},
        {"Form1", "OLE25", {2833, 2143}, {1606, 1215}, {0, 60}},
        {"Form1", "OLE26", {2833, 2143}, {1606, 1215}, {0, 60}},
        {"Form1", "OLE27", {2833, 2434}, {1606, 1380}, {0, 225}},
        {"Form1", "OLE28", {1880, 1931}, {1066, 1095}, {0, 0}},
        {"Form1", "OLE14", {11562, 7360}, {6555, 4173}, {4920, 3618}},
        {"Form1", "OLE15", {7452, 873}, {4225, 495}, {2560, 0}},
        {"Form1", "OLE16", {3007, 1085}, {1705, 615}, {0, 60}},
        {"Form1", "OLE17", {3193, 1094}, {1810, 620}, {55, 65}},
        {"Form1", "OLE1", {17374, 12700}, {9850, 7200}, {1855, 525}},
        {"Form1", "OLE13", {7876, 3545}, {4465, 2010}, {70, 0}},
        {"Form3", "OLE1", {16501, 4999}, {9355, 2834}, {4720, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.window) + " " + r.control);
        const auto& d = doc(r.window, r.control);
        EXPECT_EQ(d.naturalHundredths, r.hundredths);
        EXPECT_EQ(d.naturalTwips, r.twips);
        EXPECT_EQ(d.naturalTwips.width, std::lround(d.naturalHundredths.width * 1440.0 / 2540.0));
        EXPECT_EQ(d.naturalTwips.height, std::lround(d.naturalHundredths.height * 1440.0 / 2540.0));
        EXPECT_EQ(documents::cutOff(d), r.cut);
    }
}

TEST(Catalogue, VisibleAreaLiesThirtyTwipsInside)
{
    const auto& hidden = doc("Form1", "OLE1");
    EXPECT_EQ(documents::visibleArea(hidden), (toolkit::TwipsRect{120, 720, 7995, 6675}));
    EXPECT_EQ(documents::visibleArea(doc("Form1", "OLE13")), (toolkit::TwipsRect{9720, 6840, 4395, 2115}));
}

TEST(Catalogue, BackColours)
{
    for (const auto& d : documents::catalogue()) {
        const bool windowBackground = d.kind == Kind::HiddenPicture || d.kind == Kind::DecorativePicture ||
                                      d.kind == Kind::Hint;
        EXPECT_EQ(d.back, windowBackground ? toolkit::syscolour::WindowBackground : toolkit::syscolour::ButtonFace)
            << d.window << " " << d.control;
    }
}

// The catalogue and the board's design describe the same controls.
TEST(Catalogue, AgreesWithTheBoardDesign)
{
    const auto& design = board::form1Design();
    int boardDocuments = 0;
    for (const auto& c : design.controls) {
        if (c.kind != toolkit::ControlKind::Document)
            continue;
        ++boardDocuments;
        SCOPED_TRACE(c.name);
        const auto* d = documents::find("Form1", c.name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->rect, c.rect);
        EXPECT_EQ(d->back, toolkit::resolveDefaults(c).back);
        EXPECT_NE(documents::pictureFor(c.name), nullptr);
    }
    EXPECT_EQ(boardDocuments, 22);
    EXPECT_EQ(documents::pictureFor("Label1"), nullptr);
    EXPECT_EQ(doc("Form3", "OLE1").rect, (toolkit::TwipsRect{0, 0, 4695, 3135}));
    EXPECT_NE(documents::hintPictureFor("OLE1"), nullptr);
    EXPECT_NE(documents::hintPictureFor("OLE1"), documents::pictureFor("OLE1"));
    EXPECT_EQ(documents::hintPictureFor("OLE2"), nullptr);

    // Cells and answer buttons, where the kind names them.
    EXPECT_EQ(doc("Form1", "OLE7").row, 2);
    EXPECT_EQ(doc("Form1", "OLE7").column, 3);
    EXPECT_EQ(doc("Form1", "OLE28").row, 4);
    EXPECT_EQ(doc("Form1", "OLE28").column, 4);
    EXPECT_STREQ(doc("Form1", "OLE14").beside, "Command15");
    EXPECT_STREQ(doc("Form1", "OLE17").beside, "Command8");
}

TEST(Catalogue, ExtentsKeepAboutSixHundredthsOfAnInchPerUnit)
{
    EXPECT_EQ(doc("Form1", "OLE17").extent, (Size{756, 259}));
    EXPECT_EQ(doc("Form1", "OLE1").extent, (Size{4112, 3004}));
    EXPECT_EQ(doc("Form1", "OLE13").extent, (Size{1864, 839}));
    EXPECT_EQ(doc("Form1", "OLE13").extent, (Size{content::kClipArtExtentWidth, content::kClipArtExtentHeight}));
    for (const auto& d : documents::catalogue()) {
        SCOPED_TRACE(std::string(d.window) + " " + d.control);
        EXPECT_GE(double(d.naturalTwips.width) / d.extent.width, 2.39);
        EXPECT_LE(double(d.naturalTwips.width) / d.extent.width, 2.40);
        EXPECT_GE(double(d.naturalTwips.height) / d.extent.height, 2.39);
        EXPECT_LE(double(d.naturalTwips.height) / d.extent.height, 2.40);
    }
}

// Every picture carries its document's natural size and extent; the two
// pictures are the photograph and the clip art.
TEST(Catalogue, PicturesCarryTheirDocumentsSizes)
{
    for (const auto& d : documents::catalogue()) {
        SCOPED_TRACE(std::string(d.window) + " " + d.control);
        const auto* picture = std::string_view(d.window) == "Form1" ? documents::pictureFor(d.control)
                                                                     : documents::hintPictureFor(d.control);
        const auto* drawing = dynamic_cast<const documents::Drawing*>(picture);
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->naturalHundredths(), QSize(d.naturalHundredths.width, d.naturalHundredths.height));
        EXPECT_EQ(drawing->extent(), QSize(d.extent.width, d.extent.height));
        switch (d.kind) {
        case Kind::HiddenPicture: {
            ASSERT_EQ(drawing->primitives().size(), 1u);
            const auto* bitmap = std::get_if<documents::Bitmap>(&drawing->primitives().front());
            ASSERT_NE(bitmap, nullptr);
            EXPECT_EQ(bitmap->image.size(), QSize(1024, 768));
            EXPECT_EQ(bitmap->target, QRectF(0, 0, 3900, 3000));
            break;
        }
        case Kind::DecorativePicture:
            EXPECT_EQ(drawing->primitives().size(), content::clipArtShapes().size());
            for (const auto& p : drawing->primitives())
                EXPECT_TRUE(std::holds_alternative<documents::Polygon>(p));
            break;
        default: break;
        }
    }
}

} // namespace
