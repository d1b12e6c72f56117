/*
 * Checks the hint card at three stages: as content tables of lines, runs, formula boxes and a
 * brace; as the drawing primitives built for its document; and as pixels, from the picture played
 * alone and from a grabbed window. The tables supply many of the expected values for the later
 * stages, so a table failure is best settled first. The pixel tests rest on one measure, ink,
 * meaning a pixel that differs from the resolved window background. Card positions are in twips:
 * the picture tests multiply them by a render scale, while the window tests add the document's
 * border and divide by the twips per pixel.
 */
#include "content/formulas.h"
#include "content/hint_card.h"
#include "documents/catalogue.h"
#include "documents/pictures.h"
#include "help_windows/designs.h"
#include "tests/documents/document_areas.h"
#include "toolkit/colour.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace {

using toolkit::TwipsRect;

// The catalogue must hold an entry for this window and control, since the lookup result is
// dereferenced at once.
const documents::Document& hintDocument() { return *documents::find("Form3", "OLE1"); }

// `control` must name a control of the Form3 design. The rectangle is in twips, relative to the
// client area.
const TwipsRect& rectOf(const char* control) { return toolkit::findControl(help_windows::form3Design(), control)->rect; }

// Where the picture's top left corner stands in the window: inside the
// border the toolkit draws.
int pictureOffset()
{
    // A real control is built so that the border comes from the toolkit and not from a number
    // typed here. It needs no picture, because only its geometry is asked for.
    const toolkit::DocumentControl control(*toolkit::findControl(help_windows::form3Design(), "OLE1"), nullptr,
                                           nullptr);
    // The visible area is in pixels, so its left edge is turned back into twips to be added to
    // card positions.
    return control.visibleArea().left() * toolkit::kTwipsPerPixel;
}
// Rounded to whole twips: a natural height of 2540 hundredths of a millimetre, one inch, gives
// 1440.
const int kPictureHeight = int(std::lround(toolkit::hundredthsMmToTwips(hintDocument().naturalHundredths.height)));

const QColor& windowBackground()
{
    // Resolved on the first call and then kept, so images are filled and ink is judged with the
    // same colour.
    static const QColor c = toolkit::resolve(toolkit::syscolour::WindowBackground);
    return c;
}

// Rounds down, for negative values too, so a position maps to the pixel that contains it.
int px(double twips) { return int(std::floor(twips / toolkit::kTwipsPerPixel)); }

struct InkBounds {
    QRect rect; // empty: no ink
    // The first pixel replaces the null rectangle and later ones stretch it: (3, 5) and then (7,
    // 4) give columns 3 to 7 and rows 4 to 5.
    void add(int x, int y) { rect = rect.isNull() ? QRect(x, y, 1, 1) : rect.united(QRect(x, y, 1, 1)); }
};

// Every pixel in `area` that is not `back`.
QRect inkIn(const QImage& img, const QRect& area, const QColor& back)
{
    // The edges of a QRect are inclusive, hence the <= in both loops; an empty area runs neither
    // and gives a null rectangle. The area must lie within the image, because a pixel outside it
    // reads as an invalid colour and would count as ink. The comparison is exact, so even the
    // faintest antialiased edge counts.
    InkBounds ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) != back)
                ink.add(x, y);
    return ink.rect;
}

// The picture alone, at `pixelsPerTwip`, on window background.
QImage renderCard(double pixelsPerTwip)
{
    const documents::Document& d = hintDocument();
    const documents::Size natural = documents_test::naturalTwips(d);
    // Rounded up so that a last, partly covered pixel row or column still fits in the image.
    const QSize size(int(std::ceil(natural.width * pixelsPerTwip)), int(std::ceil(natural.height * pixelsPerTwip)));
    QImage img(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill, inkIn would report leftovers as ink.
    img.fill(windowBackground());
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    const toolkit::Picture* picture = documents::hintPictureFor("OLE1");
    // The picture's natural size is in hundredths of a millimetre, so it goes to twips first and
    // then to pixels: 2540 units at 0.2 pixels per twip become 1440 twips and then 288 pixels.
    picture->play(painter, QRectF(QPointF(0, 0), picture->naturalSize() * 1440.0 / 2540.0 * pixelsPerTwip));
    return img;
}

// Takes out the marks but leaves the spaces around them, so the gaps kept for formulas still show
// in the compared text.
std::u16string withoutFormulas(std::u16string_view text)
{
    std::u16string s(text);
    std::erase(s, content::kFormulaMark);
    return s;
}

// ---- the card as data ----

TEST(HintCard, ParagraphsHoldTheirTextsSpacesAndFormulasInOrder)
{
    const auto lines = content::hintLines();
    // Stops the test on a wrong count, since the fixed indexes below reach up to 7.
    ASSERT_EQ(lines.size(), 8u);
    // The leading runs of spaces centre the heading and push the cases right.
    EXPECT_EQ(lines[0].text.find_first_not_of(u' '), 18u);
    EXPECT_EQ(lines[1].text.find_first_not_of(u' '), 14u);
    EXPECT_EQ(lines[3].text.substr(0, 3), u"\t -");
    EXPECT_TRUE(lines[4].text.empty());

    // Lines are numbered from 1 in the run and formula tables but indexed from 0 here, hence i + 1
    // in the comparisons.
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Items in the paragraph's order, each found after the one before.
        struct Item {
            int left, right;          // right 0: the face decides
            std::u16string_view text; // empty: a formula
        };
        std::vector<Item> items;
        for (const auto& r : content::hintRuns())
            if (r.line == int(i + 1))
                items.push_back({r.left, r.right, r.text});
        for (const auto& f : content::hintFormulas())
            if (f.line == int(i + 1))
                items.push_back({f.box.left, f.box.right(), {}});
        // Runs and formulas were gathered from separate tables; sorting by left edge interleaves
        // them as they stand on the line.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.left < b.left; });
        size_t at = 0;
        int lastRight = 0;
        // `at` is where the next search starts. A run with right 0 sets lastRight back to 0, so
        // the item after it is not measured against that run's width.
        for (const auto& item : items) {
            EXPECT_GE(item.left, lastRight) << "items on a line do not overlap";
            lastRight = item.right;
            const size_t found = item.text.empty() ? lines[i].text.find(content::kFormulaMark, at)
                                                   : lines[i].text.find(item.text, at);
            ASSERT_NE(found, std::u16string_view::npos) << "item at x " << item.left;
            // A formula has empty text but its mark takes one character, hence the minimum of 1. A
            // mark found at 5 moves the search to 6; a three-character run found there moves it to
            // 9.
            at = found + std::max<size_t>(1, item.text.size());
        }
        // Every formula mark of the paragraph has its box.
        EXPECT_EQ(std::count(lines[i].text.begin(), lines[i].text.end(), content::kFormulaMark),
                  std::count_if(items.begin(), items.end(), [](const Item& it) { return it.text.empty(); }));
    }
    EXPECT_EQ(withoutFormulas(lines[6].text), u" 3)  =>  ");
    EXPECT_EQ(withoutFormulas(lines[7].text), u" 4)       или ");
}

TEST(HintCard, FormulasAtFullSizeWithTheirBaselinesOnTheirLines)
{
    const auto lines = content::hintLines();
    const auto formulas = content::hintFormulas();
    ASSERT_EQ(formulas.size(), 7u);
    for (const auto& f : formulas) {
        SCOPED_TRACE(f.id);
        const auto* entry = content::findFormula(f.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(f.box.width, entry->box.width);
        EXPECT_EQ(f.box.height, entry->box.height);
        // A formula box hangs above its line by the formula's own baseline: with the box top at
        // 500 and a baseline of 200, the line's baseline must be 700.
        EXPECT_EQ(f.box.top + entry->box.baseline, lines[size_t(f.line - 1)].baseline);
    }
}

TEST(HintCard, BraceRunsFromArmToArmThroughItsPointInsideItsBounds)
{
    const auto& brace = content::hintBrace();
    // front() and back() below need at least one segment.
    ASSERT_FALSE(brace.outline.empty());
    EXPECT_EQ(brace.outline.front().from, brace.upperArm);
    EXPECT_EQ(brace.outline.back().to, brace.lowerArm);
    const TwipsRect& b = brace.bounds;
    EXPECT_EQ(brace.upperArm, (toolkit::TwipsPoint{b.right(), b.top}));
    EXPECT_EQ(brace.lowerArm, (toolkit::TwipsPoint{b.right(), b.bottom()}));
    EXPECT_EQ(brace.point.x, b.left);
    // The point has whole twips while half the height may not, so two twips of slack are allowed.
    EXPECT_NEAR(brace.point.y, b.top + b.height / 2.0, 2);
    bool throughPoint = false;
    for (size_t i = 0; i < brace.outline.size(); ++i) {
        const auto& c = brace.outline[i];
        if (i > 0) {
            EXPECT_EQ(c.from, brace.outline[i - 1].to) << "segment " << i << " joins the one before";
        }
        // The point has to be the end of a segment; a curve that merely passes close to it does
        // not count.
        throughPoint = throughPoint || c.to == brace.point;
        // A cubic curve stays within the hull of its four points, so checking the control points
        // as well proves that the whole curve lies inside the bounds.
        for (const auto& p : {c.from, c.control1, c.control2, c.to})
            EXPECT_TRUE(p.x >= b.left && p.x <= b.right() && p.y >= b.top && p.y <= b.bottom())
                << "segment " << i << " (" << p.x << ", " << p.y << ")";
    }
    EXPECT_TRUE(throughPoint);
}

// ---- the drawing ----

TEST(HintDrawing, RunsSpanTheirExtentsInTheirStyles)
{
    const documents::Document& d = hintDocument();
    const documents::Drawing drawing = documents::hintDocumentDrawing(d);
    // Drawing units per twip, taken separately for each axis because the document's extent need
    // not keep the proportions of its natural size.
    const double perTwipX = d.extent.width / toolkit::hundredthsMmToTwips(d.naturalHundredths.width);
    const double perTwipY = d.extent.height / toolkit::hundredthsMmToTwips(d.naturalHundredths.height);
    // These point into the drawing's own primitives, so `drawing` has to outlive them.
    std::vector<const documents::TextRun*> runs;
    for (const auto& p : drawing.primitives())
        if (const auto* t = std::get_if<documents::TextRun>(&p))
            runs.push_back(t);
    // Runs are matched by index from here on, so the drawing must emit them in the order of the
    // table.
    ASSERT_EQ(runs.size(), content::hintRuns().size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto& want = content::hintRuns()[i];
        const auto& line = content::hintLines()[size_t(want.line - 1)];
        const auto& run = *runs[i];
        SCOPED_TRACE(run.text.toStdString());
        // One advance per code point, not per UTF-16 unit: a surrogate pair counts once.
        ASSERT_EQ(run.advances.size(), size_t(run.text.toUcs4().size()));
        EXPECT_NEAR(run.origin.x(), want.left * perTwipX, 1e-9);
        EXPECT_NEAR(run.origin.y(), line.baseline * perTwipY, 1e-9);
        // A point is 20 twips, so a 10 point font stands 200 twips high before scaling.
        EXPECT_NEAR(run.height, line.style->font.points * 20 * perTwipY, 1e-9);
        EXPECT_EQ(run.italic, want.line == 1);
        EXPECT_EQ(run.colour, want.line == 1 ? QColor(102, 51, 0) : QColor(Qt::black));
        // The advances add up to the run's drawn width, which must fill the listed extent where
        // there is one.
        const double span = std::accumulate(run.advances.begin(), run.advances.end(), 0.0);
        if (want.right > 0)
            EXPECT_NEAR(span, (want.right - want.left) * perTwipX, 1e-6);
        else // a label such as "1)" keeps the face's own width
            EXPECT_GT(span, 0);
        EXPECT_TRUE(std::all_of(run.advances.begin(), run.advances.end(), [](double a) { return a > 0; }));
    }
}

TEST(HintDrawing, InkStaysOnTheCardColumnAndBraceStandsWhereListed)
{
    // Five twips to the pixel: fine enough to place the brace to a pixel or two.
    constexpr double kScale = 0.2;
    const QImage img = renderCard(kScale);
    // Twips to the nearest pixel of the rendered image: 840 becomes 168.
    const auto at = [&](double twips) { return int(std::lround(twips * kScale)); };

    const QRect all = inkIn(img, img.rect(), windowBackground());
    ASSERT_FALSE(all.isNull());
    // The limits come to columns 15 and 647; one more pixel on either side leaves room for
    // antialiased edges.
    EXPECT_GE(all.left(), at(77) - 1);
    EXPECT_LE(all.right(), at(3234) + 1);
    EXPECT_GE(all.top(), 0);
    EXPECT_LE(all.bottom(), at(kPictureHeight));

    // Between F1 and the case lines only the brace has ink.
    const auto& brace = content::hintBrace();
    // Columns 168 to 208 and rows 60 to 264 at this scale.
    const QRect column(QPoint(at(840), at(300)), QPoint(at(1040), at(1320)));
    const QRect ink = inkIn(img, column, windowBackground());
    ASSERT_FALSE(ink.isNull());
    EXPECT_NEAR(ink.left(), at(brace.point.x), 2);
    EXPECT_NEAR(ink.top(), at(brace.bounds.top), 2);
    EXPECT_NEAR(ink.bottom(), at(brace.bounds.bottom()), 2);
    // The point: the leftmost ink lies at half height.
    int pointRow = -1;
    // Scans down the leftmost inked column and stops at its first inked row. There is one, since
    // ink.left() came from such a pixel.
    for (int y = ink.top(); y <= ink.bottom() && pointRow < 0; ++y)
        if (img.pixelColor(ink.left(), y) != windowBackground())
            pointRow = y;
    EXPECT_NEAR(pointRow, at(brace.point.y), 3);
    // The arms end on its right side, level with its top and bottom.
    for (const auto& arm : {brace.upperArm, brace.lowerArm}) {
        // A patch from three pixels left of the arm's end up to it, and two rows above and below,
        // so that rounding cannot miss the stroke.
        const QRect end(at(arm.x) - 3, at(arm.y) - 2, 4, 5);
        EXPECT_FALSE(inkIn(img, end, windowBackground()).isNull()) << arm.x << ", " << arm.y;
    }
}

TEST(HintDrawing, EachFormulaBaselineOnItsLinesTextBaseline)
{
    const documents::Document& d = hintDocument();
    const documents::Drawing drawing = documents::hintDocumentDrawing(d);
    const double perTwipY = d.extent.height / toolkit::hundredthsMmToTwips(d.naturalHundredths.height);
    std::vector<double> textBaselines; // in twips
    // Divided back into twips, the unit of the formula boxes compared with these.
    for (const auto& p : drawing.primitives())
        if (const auto* t = std::get_if<documents::TextRun>(&p))
            textBaselines.push_back(t->origin.y() / perTwipY);
    int formulas = 0;
    for (const auto& p : drawing.primitives())
        if (const auto* f = std::get_if<documents::FormulaBox>(&p)) {
            ++formulas;
            // A formula that failed to parse has no layout, and the test stops there.
            ASSERT_TRUE(f->layout) << "formula " << formulas << " parses";
            EXPECT_EQ(f->boxTwips.width(), f->natural.width) << "drawn at 100 %";
            EXPECT_EQ(f->boxTwips.height(), f->natural.height) << "drawn at 100 %";
            const double baseline = f->boxTwips.top() + f->natural.baseline;
            // The baseline of any text run is accepted here; the table test above ties each
            // formula to its own line.
            EXPECT_TRUE(std::any_of(textBaselines.begin(), textBaselines.end(),
                                    [&](double b) { return std::abs(b - baseline) < 1e-6; }))
                << "formula " << formulas << " baseline " << baseline;
        }
    EXPECT_EQ(formulas, 7);
}

// ---- the window ----

class HintWindow : public ::testing::Test {
protected:
    // Built afresh for each test, so a resize, show or change of focus in one does not reach the
    // next.
    toolkit::Window w{help_windows::form3Design(), documents::picturesOf("Form3")};

    // The document's visible area, as much of it as the client area shows.
    static QRect visibleArea(const QImage& img)
    {
        const QRect border = toolkit::toPixels(rectOf("OLE1"));
        // The control starts at 0, 0, so the border width alone gives the top left corner, and the
        // same width comes off the far edges. The intersection drops what reaches past the client
        // area, where the image has no pixels.
        return QRect(QPoint(px(pictureOffset()), px(pictureOffset())),
                     QPoint(border.right() - px(pictureOffset()), border.bottom() - px(pictureOffset())))
            .intersected(img.rect());
    }

    QImage grab()
    {
        const toolkit::TwipsSize client = help_windows::form3Design().client;
        // Sized to the design's client area first, so that pixel positions in the image match the
        // design. Grabbing renders the surface without the window being shown.
        w.surface()->resize(px(client.width), px(client.height));
        return w.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(HintWindow, DocumentUnderTheButtonFirstInTabOrder)
{
    const toolkit::WindowSpec& spec = help_windows::form3Design();
    ASSERT_EQ(spec.controls.size(), 2u);
    EXPECT_STREQ(spec.controls[0].name, "Command1");
    const toolkit::ControlSpec& ole = spec.controls[1];
    EXPECT_STREQ(ole.name, "OLE1");
    EXPECT_EQ(ole.kind, toolkit::ControlKind::Document);
    // Both reach 15 twips beyond the client area's right edge and 45 beyond
    // its bottom, and the button covers the document's lower right corner.
    const toolkit::TwipsSize client = spec.client;
    for (const auto& c : spec.controls) {
        EXPECT_EQ(c.rect.right() - client.width, 15) << c.name;
        EXPECT_EQ(c.rect.bottom() - client.height, 45) << c.name;
    }
    EXPECT_EQ(ole.rect.left, 0);
    EXPECT_EQ(ole.rect.top, 0);
    EXPECT_EQ(ole.tabIndex, 0);
    // Looks at the settings after defaults are filled in, which are the ones the control is shown
    // with.
    const auto resolved = toolkit::resolveDefaults(ole);
    EXPECT_EQ(resolved.back, toolkit::syscolour::WindowBackground);
    EXPECT_EQ(resolved.border, toolkit::Border::FixedSingle);

    // Among sibling widgets, a later child is drawn above an earlier one.
    const auto children = w.surface()->children();
    EXPECT_GT(children.indexOf(w.widgetOf("Command1")), children.indexOf(w.widgetOf("OLE1")))
        << "the button lies over the document";
    // Focus is only looked at once the window is up and has been made active.
    ASSERT_TRUE(w.show().ok);
    QApplication::setActiveWindow(w.topLevel());
    EXPECT_EQ(w.topLevel()->focusWidget(), w.widgetOf("OLE1"));
    EXPECT_EQ(w.widgetOf("OLE1")->nextInFocusChain(), w.widgetOf("Command1"));
}

TEST_F(HintWindow, CardInkOnWindowBackgroundClearOfTheButton)
{
    const QImage img = grab();
    const QColor& back = windowBackground();
    const QRect button = toolkit::toPixels(rectOf("Command1"));
    // Inside the border, left of the button's column and above its top, then
    // the strip below the picture.
    const QRect inside = visibleArea(img);
    // Two overlapping rectangles cover the L-shaped area around the button. The overlap does no
    // harm, because only the bounds of the ink are joined.
    const QRect leftOfButton(inside.topLeft(), QPoint(button.left() - 1, inside.bottom()));
    const QRect aboveButton(inside.topLeft(), QPoint(inside.right(), button.top() - 1));

    const QRect ink = inkIn(img, leftOfButton, back).united(inkIn(img, aboveButton, back));
    ASSERT_FALSE(ink.isNull());
    // The limits are those of the picture test, 77 and 3234, moved 30 twips to the right.
    EXPECT_GE(ink.left(), px(107));
    EXPECT_LE(ink.right(), px(3264));
    EXPECT_GE(ink.top(), px(pictureOffset()));
    EXPECT_LE(ink.bottom(), px(pictureOffset() + kPictureHeight));
    // The card ends well left of the button: nothing is hidden under it.
    EXPECT_LT(ink.right(), button.left());
    // Starts one row below the last one the picture may touch, so its bottom edge is not taken for
    // stray ink.
    const QRect below(QPoint(inside.left(), px(pictureOffset() + kPictureHeight) + 1),
                      QPoint(button.left() - 1, inside.bottom()));
    EXPECT_TRUE(inkIn(img, below, back).isNull()) << "only back colour below the picture";

    // The document alone shows no ink where the button lies over it.
    toolkit::DocumentControl alone(help_windows::form3Design().controls[1], documents::hintPictureFor("OLE1"),
                                   nullptr);
    QImage bare(alone.size(), QImage::Format_RGB32);
    alone.render(&bare);
    // The control stands at 0, 0 of the client area, so the button's rectangle needs no shift.
    // Cutting it to the visible area keeps the border from counting as ink.
    const QRect underButton = button.intersected(alone.visibleArea());
    EXPECT_TRUE(inkIn(bare, underButton, back).isNull());
}

TEST_F(HintWindow, HeadingBrownTheRestBlack)
{
    const QImage img = grab();
    // The heading's band ends where the brace, the top of line 2's ink, begins.
    const int split = px(pictureOffset() + content::hintBrace().bounds.top);
    const QRect inside = visibleArea(img);
    int brown = 0, grey = 0, coloured = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x < toolkit::toPixels(rectOf("Command1")).left(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c == windowBackground())
                continue;
            // Black antialiased onto white gives greys, so channels less than 8 apart count as
            // neutral.
            const bool neutral = std::abs(c.red() - c.green()) < 8 && std::abs(c.green() - c.blue()) < 8;
            if (y < split) {
                // Brown blended onto white keeps red >= green >= blue; the
                // faintest edge pixels round to nearly grey.
                if (c.red() < c.green() || c.green() < c.blue())
                    ++coloured;
                else if (c.red() - c.blue() > 20)
                    ++brown;
            } else if (neutral) {
                ++grey;
            } else {
                ++coloured;
            }
        }
    // The minimum counts make a blank or nearly blank grab fail, which the check for stray colours
    // alone would let through.
    EXPECT_GT(brown, 100);
    EXPECT_GT(grey, 1000);
    EXPECT_EQ(coloured, 0);
    // The heading's darkest pixel is the brown itself.
    int darkest = 255 * 3;
    QColor ink;
    // Edge pixels are blended with the background, so the pixel with the lowest channel sum is the
    // closest to the pure ink. Full brown sums to 153.
    for (int y = inside.top(); y < split; ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < darkest) {
                darkest = c.red() + c.green() + c.blue();
                ink = c;
            }
        }
    // The slack of 12 allows for thin strokes that do not quite cover a whole pixel.
    EXPECT_NEAR(ink.red(), 102, 12);
    EXPECT_NEAR(ink.green(), 51, 12);
    EXPECT_NEAR(ink.blue(), 0, 12);
}

} // namespace
