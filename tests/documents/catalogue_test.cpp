/*
 * Checks the table of documents against the window designs that hold their controls and the
 * pictures that draw them. Window and control name together tie an entry to its control and its
 * picture. The size tests work in twips: natural sizes are converted from hundredths of a
 * millimetre, and visible areas come from a real DocumentControl built from the design's spec.
 * Expected figures are written out as literals, so moving a control or resizing a picture means
 * changing them here too. The tests share no changing state and can run in any order.
 */
#include "content/board_content.h"
#include "content/pictures.h"
#include "documents/catalogue.h"
#include "documents/drawing.h"
#include "documents/pictures.h"
#include "tests/documents/document_areas.h"
#include "tests/documents/qt_geometry_printers.h"
#include "toolkit/design.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace documents {
// Google Test finds this by argument-dependent lookup, so it has to stand in the namespace of Size
// itself, not in the unnamed one below.
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << " x " << s.height; }
} // namespace documents

namespace {

using documents::Kind;
using documents::Size;
using documents_test::document;
using documents_test::visibleArea;

// The window is part of the name because OLE1 occurs in both Form1 and Form3; the control name
// alone would collide in the set of names below.
std::string nameOf(const documents::Document& d) { return std::string(d.window) + " " + d.control; }

// Pictures are looked up by control name alone, in one function per window, so the window picks
// the function. Any window other than Form1 goes to the hint lookup.
const toolkit::Picture* pictureOf(std::string_view window, std::string_view control)
{
    return window == "Form1" ? documents::pictureFor(control) : documents::hintPictureFor(control);
}

TEST(Catalogue, TwentyThreeDocumentsOfFiveKinds)
{
    const auto all = documents::catalogue();
    EXPECT_EQ(all.size(), 23u);
    std::set<std::string> names;
    std::map<Kind, int> kinds;
    for (const auto& d : all) {
        // The second member of insert's result is false when the name is already there, so a
        // duplicate entry fails here by name.
        EXPECT_TRUE(names.insert(nameOf(d)).second) << nameOf(d);
        ++kinds[d.kind];
    }
    // The five counts add up to 16 + 4 + 1 + 1 + 1 = 23, which leaves no room for an entry of
    // another kind. A kind that never occurred reads as 0 and fails its comparison.
    EXPECT_EQ(kinds[Kind::Question], 16);
    EXPECT_EQ(kinds[Kind::Answer], 4);
    EXPECT_EQ(kinds[Kind::HiddenPicture], 1);
    EXPECT_EQ(kinds[Kind::DecorativePicture], 1);
    EXPECT_EQ(kinds[Kind::Hint], 1);

    // Form1 and Form3 both have an OLE1; other windows have none.
    EXPECT_EQ(document("Form1", "OLE1").kind, Kind::HiddenPicture);
    EXPECT_EQ(document("Form3", "OLE1").kind, Kind::Hint);
    EXPECT_EQ(documents::find("Form2", "OLE1"), nullptr);
    EXPECT_EQ(documents::find("Form1", "OLE18"), nullptr);
}

// Each document control of the two windows shows its catalogue entry's
// picture, and each entry has its control.
TEST(Catalogue, AgreesWithTheWindowDesigns)
{
    std::size_t controls = 0;
    for (const char* window : {"Form1", "Form3"}) {
        const auto& design = documents_test::windowDesign(window);
        for (const auto& c : design.controls) {
            if (c.kind != toolkit::ControlKind::Document)
                continue;
            ++controls;
            SCOPED_TRACE(std::string(window) + " " + c.name);
            // An assertion, not an expectation: an unknown control ends the test before the totals
            // are compared.
            ASSERT_NE(documents::find(window, c.name), nullptr);
            EXPECT_NE(pictureOf(window, c.name), nullptr);
        }
    }
    // The loop shows that each control has an entry; equal totals then show that no entry is left
    // without a control, as long as names are not repeated within a window.
    EXPECT_EQ(controls, documents::catalogue().size());
    EXPECT_EQ(documents::pictureFor("Label1"), nullptr);
    EXPECT_EQ(documents::hintPictureFor("OLE2"), nullptr);
    EXPECT_NE(documents::hintPictureFor("OLE1"), documents::pictureFor("OLE1"));
}

// The three documents that carry no colour of their own show window
// background; the twenty others button face.
TEST(Catalogue, BackColours)
{
    for (const auto& d : documents::catalogue()) {
        // The kind comes from the catalogue and the colour from the window design, so changing
        // either one alone fails here.
        const bool windowBackground = d.kind == Kind::HiddenPicture || d.kind == Kind::DecorativePicture ||
                                      d.kind == Kind::Hint;
        EXPECT_EQ(toolkit::resolveDefaults(documents_test::controlOf(d)).back,
                  windowBackground ? toolkit::syscolour::WindowBackground : toolkit::syscolour::ButtonFace)
            << nameOf(d);
    }
}

// What of each picture's natural size lies right of and below the visible
// area at 96 dpi: the pictures are cut, never narrowed.
TEST(Catalogue, CutOffRightAndBelow)
{
    struct Row {
        const char* window;
        const char* control;
        Size cut;
    };
    const Row rows[] = {
        {"Form1", "OLE2", {7360, 180}},  {"Form1", "OLE3", {1510, 15}},  {"Form1", "OLE34", {0, 0}},
        {"Form1", "OLE4", {7360, 0}},    {"Form1", "OLE5", {0, 0}},      {"Form1", "OLE6", {0, 0}},
        {"Form1", "OLE7", {0, 4671}},    {"Form1", "OLE8", {0, 0}},      {"Form1", "OLE9", {430, 0}},
        {"Form1", "OLE10", {550, 0}},    {"Form1", "OLE11", {430, 0}},   {"Form1", "OLE12", {430, 0}},
        {"Form1", "OLE25", {0, 60}},     {"Form1", "OLE26", {0, 60}},    {"Form1", "OLE27", {0, 225}},
        {"Form1", "OLE28", {0, 0}},      {"Form1", "OLE14", {4920, 3618}}, {"Form1", "OLE15", {2560, 0}},
        {"Form1", "OLE16", {0, 60}},     {"Form1", "OLE17", {55, 65}},   {"Form1", "OLE1", {1855, 525}},
        {"Form1", "OLE13", {70, 0}},     {"Form3", "OLE1", {4720, 0}},
    };
    // Rows are looked up by name, so their order is free. With no row repeated and unknown names
    // throwing in document(), equal counts mean that every document has its row.
    ASSERT_EQ(std::size(rows), documents::catalogue().size());
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.window) + " " + r.control);
        const auto& d = document(r.window, r.control);
        const Size natural = documents_test::naturalTwips(d);
        // This builds a widget for each row, so a QApplication must exist by now.
        const auto visible = visibleArea(d);
        // A side that fits counts as 0, whatever room is left over. For Form1's OLE1 the width is
        // 9850 - 7995 = 1855. The parentheses around Size keep the macro from splitting its
        // arguments at the comma inside the braces.
        EXPECT_EQ((Size{std::max(0, natural.width - visible.width), std::max(0, natural.height - visible.height)}),
                  r.cut);
    }
}

// OLE1's visible area is the grid's, and shows the photograph's left 876 of
// 1024 columns and top 713 of 768 rows; its right 1347 and bottom 515 twips,
// and the strip right of it in the picture, never show.
TEST(Catalogue, HiddenPictureShowsMostOfThePhotograph)
{
    const auto& d = document("Form1", "OLE1");
    const auto visible = visibleArea(d);
    const auto& cell11 = *toolkit::findControl(board::form1Design(), content::questionCells().front().label);
    // The border is 2 pixels, or 30 twips, wide, so the control itself must start 30 twips left of
    // and above the cell for the two corners to meet.
    EXPECT_EQ(visible.left, cell11.rect.left);
    EXPECT_EQ(visible.top, cell11.rect.top);

    const auto& t = documents::kPhotographTarget;
    const Size natural = documents_test::naturalTwips(d);
    // The target is in the drawing's extent units; its share of the extent, times the natural
    // size, gives the photograph's size in twips. It stays unrounded for the scale factors below.
    const double width = toolkit::hundredthsMmToTwips(d.naturalHundredths.width) * t.width / d.extent.width;
    const double height = toolkit::hundredthsMmToTwips(d.naturalHundredths.height) * t.height / d.extent.height;
    EXPECT_EQ(std::lround(width), 9342);
    EXPECT_EQ(std::lround(height), 7190);
    EXPECT_NEAR(width / content::kPhotographWidth, 9.123, 5e-4);
    EXPECT_NEAR(height / content::kPhotographHeight, 9.363, 5e-4);

    // Twips shown divided by twips per photograph column: 7995 / 9.123 is about 876.
    EXPECT_EQ(std::lround(visible.width / (width / content::kPhotographWidth)), 876);
    EXPECT_EQ(std::lround(visible.height / (height / content::kPhotographHeight)), 713);
    EXPECT_EQ(std::lround(width) - visible.width, 1347);
    EXPECT_EQ(std::lround(height) - visible.height, 515);
    EXPECT_GT(width, visible.width) << "the picture's back colour shows nowhere";
    // 9850 against 9342 twips: the difference of 508 is the strip beside the photograph.
    EXPECT_GT(natural.width, width);

    // What the build resamples it to beforehand is that size on the screen.
    EXPECT_EQ(documents::photographOnScreen(), (Size{int(std::lround(width / toolkit::kTwipsPerPixel)),
                                                     int(std::lround(height / toolkit::kTwipsPerPixel))}));
    // 9342 / 15 = 622.8 and 7190 / 15 = 479.3, so the ready-made image must be 623 x 479 pixels.
    const QImage& screen = content::winterPhotographOnScreen();
    EXPECT_EQ(screen.size(), QSize(documents::photographOnScreen().width, documents::photographOnScreen().height));
}

// One extent unit is about 1/600 inch, and 1440 / 600 = 2.4 twips. A side of 1440 twips passes
// with 600 to 602 units; 599 gives 2.404 and 603 gives 2.388, both outside the limits.
TEST(Catalogue, ExtentsKeepAboutSixHundredthsOfAnInchPerUnit)
{
    for (const auto& d : documents::catalogue()) {
        SCOPED_TRACE(nameOf(d));
        const Size natural = documents_test::naturalTwips(d);
        EXPECT_GE(double(natural.width) / d.extent.width, 2.39);
        EXPECT_LE(double(natural.width) / d.extent.width, 2.40);
        EXPECT_GE(double(natural.height) / d.extent.height, 2.39);
        EXPECT_LE(double(natural.height) / d.extent.height, 2.40);
    }
}

// Every picture carries its document's natural size and extent; the two
// pictures are the photograph and the clip art.
TEST(Catalogue, PicturesCarryTheirDocumentsSizes)
{
    for (const auto& d : documents::catalogue()) {
        SCOPED_TRACE(nameOf(d));
        // The cast also yields null for a null picture, so the next assertion covers a missing
        // picture and one of another class.
        const auto* drawing = dynamic_cast<const documents::Drawing*>(pictureOf(d.window, d.control));
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->naturalHundredths(), QSize(d.naturalHundredths.width, d.naturalHundredths.height));
        EXPECT_EQ(drawing->extent(), QSize(d.extent.width, d.extent.height));
        switch (d.kind) {
        case Kind::HiddenPicture: {
            // The count is asserted first because front() on an empty list is undefined.
            ASSERT_EQ(drawing->primitives().size(), 1u);
            const auto* bitmap = std::get_if<documents::Bitmap>(&drawing->primitives().front());
            ASSERT_NE(bitmap, nullptr);
            // The drawing keeps the photograph at full resolution, not at its size on the screen.
            EXPECT_EQ(bitmap->image.size(), QSize(content::kPhotographWidth, content::kPhotographHeight));
            const auto& t = documents::kPhotographTarget;
            EXPECT_EQ(bitmap->target, QRectF(t.left, t.top, t.width, t.height));
            break;
        }
        case Kind::DecorativePicture:
            // One primitive for each clip art shape, and nothing but polygons among them.
            EXPECT_EQ(drawing->primitives().size(), content::clipArtShapes().size());
            for (const auto& p : drawing->primitives())
                EXPECT_TRUE(std::holds_alternative<documents::Polygon>(p));
            break;
        default: break;
        }
    }
}

} // namespace
