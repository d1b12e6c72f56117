#include "content/formulas.h"
#include "formula/faces.h"
#include "formula/formula.h"
#include "toolkit/fonts.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

namespace {

using formula::CharClass;
using formula::StrokeRole;

constexpr double kPxPerPt = 4.0 / 3.0;

struct Drawn {
    const content::FormulaEntry* entry;
    formula::Layout layout;
};

// The built-in formula `id`, laid out; nothing (and a failure) when there is none.
std::optional<Drawn> lay(std::string_view id)
{
    const auto* entry = content::findFormula(id);
    if (!entry) {
        ADD_FAILURE() << "no formula " << id;
        return std::nullopt;
    }
    const auto tree = formula::parse(entry->linear);
    if (!tree) {
        ADD_FAILURE() << id << " does not parse";
        return std::nullopt;
    }
    return Drawn{entry, formula::layout(*tree, entry->box)};
}

// The natural box in pixels, scaled by the two display factors.
QRectF scaledBox(const formula::NaturalBox& box, double horizontal, double vertical, QPointF at = {})
{
    return QRectF(at, QSizeF(box.width / 15.0 * horizontal, box.height / 15.0 * vertical));
}

TEST(FormulaDraw, ScalesPositionsAndSizesByTheirOwnFactors)
{
    // OLE7 at 82.1 % x 90 %: glyphs 10.8 pt high and closer together, bars 90 % long.
    const auto found = lay("OLE7");
    ASSERT_TRUE(found);
    const Drawn& d = *found;
    const QRectF box = scaledBox(d.entry->box, 0.821, 0.90, {10, 20});
    const formula::Placement p = formula::place(d.layout, d.entry->box, box);
    EXPECT_NEAR(p.horizontal, 0.821, 1e-9);
    EXPECT_NEAR(p.vertical, 0.90, 1e-9);
    ASSERT_EQ(p.runs.size(), d.layout.runs.size());
    for (std::size_t i = 0; i < p.runs.size(); ++i) {
        const auto& run = d.layout.runs[i];
        const QPointF origin = p.runs[i].origins.front();
        EXPECT_NEAR(origin.x(), 10 + run.origin.x / 32.0 * kPxPerPt * 0.821, 1e-9);
        EXPECT_NEAR(origin.y(), 20 + run.origin.y / 32.0 * kPxPerPt * 0.90, 1e-9);
        EXPECT_NEAR(p.runs[i].pixelSize, run.size / 32.0 * kPxPerPt * 0.90, 1e-9);
        EXPECT_EQ(p.runs[i].horizontalScale, 1.0);
    }
    EXPECT_NEAR(p.runs.front().pixelSize / kPxPerPt, 10.8, 1e-9);
    for (const auto& s : p.strokes) {
        ASSERT_EQ(s.role, StrokeRole::Bar);
        EXPECT_NEAR(std::abs(s.line.dy()) / kPxPerPt, 14.375 * 0.90, 1e-9);
        EXPECT_NEAR(s.width / kPxPerPt, 0.5 * 0.90, 1e-9);
    }
    // Closer together than at 100 %, for glyphs scaled by 90 %: the formula's
    // span shrinks by the horizontal factor.
    const auto natural = formula::place(d.layout, d.entry->box, scaledBox(d.entry->box, 1, 1, {10, 20}));
    const auto span = [](const formula::Placement& q) {
        return q.runs.back().origins.front().x() - q.runs.front().origins.front().x();
    };
    EXPECT_NEAR(span(p) / span(natural), 0.821, 1e-9);
}

TEST(FormulaDraw, LineThicknessFollowsTheVerticalFactor)
{
    // OLE27 at 123.2 % x 124.8 %: a 0.5 pt bar drawn 0.62 pt thick.
    const auto found = lay("OLE27");
    ASSERT_TRUE(found);
    const Drawn& d = *found;
    const auto p = formula::place(d.layout, d.entry->box, scaledBox(d.entry->box, 1.232, 1.248));
    for (const auto& s : p.strokes)
        EXPECT_NEAR(s.width / kPxPerPt, 0.62, 0.005);
}

TEST(FormulaDraw, CondensedFencesKeepTheirWidthTimesTheHorizontalFactor)
{
    const auto found = lay("OLE16");
    ASSERT_TRUE(found);
    const Drawn& d = *found;
    const auto at100 = formula::place(d.layout, d.entry->box, scaledBox(d.entry->box, 1, 1));
    const auto scaled = formula::place(d.layout, d.entry->box, scaledBox(d.entry->box, 0.984, 1.0));
    for (std::size_t i = 0; i < at100.runs.size(); ++i) {
        if (at100.runs[i].cls != CharClass::Fence) {
            EXPECT_EQ(at100.runs[i].horizontalScale, 1.0);
            continue;
        }
        // Narrower than the glyph's own proportions at its em; as wide as at 12 pt.
        EXPECT_LT(at100.runs[i].horizontalScale, 0.8);
        EXPECT_NEAR(at100.runs[i].horizontalScale * at100.runs[i].pixelSize, 12 * kPxPerPt, 1e-9);
        EXPECT_NEAR(scaled.runs[i].horizontalScale * scaled.runs[i].pixelSize, 12 * kPxPerPt * 0.984, 1e-9);
    }
}

TEST(FormulaPlacement, BoxHangsBelowTheTextBaselineByTheDepthAt100Percent)
{
    // OLE15 at 74.6 % x 74.0 % on a line of 12 pt text.
    const auto found = lay("OLE15");
    ASSERT_TRUE(found);
    const Drawn& d = *found;
    const double height = d.entry->box.height * 0.74;
    const double top = formula::lineBoxTopTwips(0, d.entry->box, height);
    EXPECT_DOUBLE_EQ(top + height, 240); // lowered by its 12 pt depth
    const double baseline = top + formula::baselineInBox(d.entry->box, height);
    EXPECT_NEAR(baseline / 20, 3.12, 1e-9);
    const QRectF box(0, top / 15, d.entry->box.width * 0.746 / 15, height / 15);
    const auto p = formula::place(d.layout, d.entry->box, box);
    const auto& line = p.strokes.front();
    ASSERT_EQ(line.role, StrokeRole::FractionLine);
    EXPECT_NEAR(line.line.y1() / kPxPerPt, 0.9, 1e-9);
    EXPECT_NEAR(p.runs.front().pixelSize / kPxPerPt, 8.88, 1e-9);
    EXPECT_NEAR(formula::lineBoxTopPx(0, d.entry->box, height / 15), top / 15, 1e-9);
}

TEST(FormulaPlacement, GivesTheBoxTopsOfTheDocuments)
{
    struct Case {
        const char* id;
        double textBaseline; // twips
        double boxHeight;    // twips
        double listedTop;    // to the nearest 10 twips
    };
    const Case cases[] = {
        {"OLE15", 225, 458, 10}, {"OLE17", 381, 620, 0},   {"F1", 870, 400, 610},   {"F2", 1893, 460, 1573},
        {"F3", 2293, 400, 2033}, {"F4", 2293, 260, 2093},  {"F5", 2690, 400, 2430}, {"F6", 2690, 260, 2490},
        {"F7", 2690, 260, 2490},
    };
    for (const auto& c : cases) {
        const auto found = lay(c.id);
        ASSERT_TRUE(found) << c.id;
        const double top = formula::lineBoxTopTwips(c.textBaseline, found->entry->box, c.boxHeight);
        EXPECT_NEAR(top, c.listedTop, 5) << c.id;
    }
}

// Ink (anything not white) of an image.
struct Ink {
    int pixels = 0;
    QRect bounds;
};

Ink inkOf(const QImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250) {
                ++ink.pixels;
                ink.bounds |= QRect(x, y, 1, 1);
            }
    return ink;
}

QImage render(const Drawn& d, double zoom, int margin, double dpi = 96)
{
    const QRectF box(margin, margin, d.entry->box.width / 15.0 * zoom, d.entry->box.height / 15.0 * zoom);
    QImage image(int(std::ceil(box.right())) + margin, int(std::ceil(box.bottom())) + margin, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    formula::draw(painter, d.layout, d.entry->box, box);
    return image;
}

TEST(FormulaRender, EveryFormulaInksOnlyInsideItsBox)
{
    for (double zoom : {1.0, 4.0}) {
        for (const auto& entry : content::formulas()) {
            const auto found = lay(entry.id);
            ASSERT_TRUE(found);
            const Drawn& d = *found;
            const int margin = 8;
            const QImage image = render(d, zoom, margin);
            const Ink ink = inkOf(image);
            const QRectF box(margin, margin, entry.box.width / 15.0 * zoom, entry.box.height / 15.0 * zoom);
            EXPECT_GT(ink.pixels, 20 * zoom * zoom) << entry.id << " at " << zoom;
            EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(QRectF(ink.bounds)))
                << entry.id << " at " << zoom << ": ink " << ink.bounds.x() << "," << ink.bounds.y() << " "
                << ink.bounds.width() << "x" << ink.bounds.height();
            // The content begins near the left edge and spans most of the box.
            EXPECT_LT(ink.bounds.left() - box.left(), 3.5 * zoom) << entry.id;
            EXPECT_GT(ink.bounds.width(), box.width() * 0.6) << entry.id;
        }
    }
}

TEST(FormulaRender, DoesNotDependOnTheDevicesResolution)
{
    const auto found = lay("OLE28");
    ASSERT_TRUE(found);
    const Drawn& d = *found;
    EXPECT_EQ(render(d, 1, 4, 96), render(d, 1, 4, 300));
}

TEST(FormulaFaces, EveryGlyphComesFromAFaceThatHasIt)
{
    const auto& faces = formula::Faces::instance();
    EXPECT_TRUE(faces.missing().isEmpty()) << faces.missing().join(u", ").toStdString();
    const QString serif = QString::fromLatin1(toolkit::substituteFor("Times New Roman").family);
    const QString symbol = QString::fromLatin1(toolkit::substituteFor("Symbol").family);
    for (char16_t ch : formula::lineCharacters()) {
        const auto cls = *formula::classify(ch);
        const auto glyph = faces.glyph(ch, cls);
        ASSERT_GE(glyph.face, 0);
        EXPECT_NE(glyph.index, 0u);
        const QString expected = formula::styleOf(cls).face == formula::Face::Symbol ? symbol : serif;
        EXPECT_TRUE(faces.familyOf(ch, cls).startsWith(expected)) << faces.familyOf(ch, cls).toStdString();
    }
    for (char16_t fence : {u'[', u')'})
        EXPECT_TRUE(faces.familyOf(fence, CharClass::Fence).startsWith(symbol));
    EXPECT_TRUE(faces.face(faces.glyph(u'x', CharClass::Variable).face).style() == QFont::StyleItalic);
}

// A missing-glyph box would stand as tall as a capital; the symbols have their
// own shapes, and minus, plus and equals one width (0.549 em).
TEST(FormulaFaces, SymbolGlyphsHaveTheirShapes)
{
    const auto& faces = formula::Faces::instance();
    struct Shape {
        QRectF ink;
        qreal advance;
    };
    const auto shape = [&](char16_t ch) {
        const auto g = faces.glyph(ch, CharClass::Symbol);
        QRawFont font = faces.face(g.face);
        font.setPixelSize(100);
        return Shape{font.pathForGlyph(g.index).boundingRect(),
                     font.advancesForGlyphIndexes(QList<quint32>{g.index}).front().x()};
    };
    const Shape minus = shape(u'\u2212'), plus = shape(u'+'), equals = shape(u'=');
    EXPECT_LT(minus.ink.height(), minus.ink.width() / 5);
    EXPECT_NEAR(plus.ink.height(), plus.ink.width(), plus.ink.width() * 0.1);
    EXPECT_LT(equals.ink.height(), equals.ink.width() / 2);
    EXPECT_LT(shape(u'\u221E').ink.height(), shape(u'\u221E').ink.width() / 1.5);
    EXPECT_GT(shape(u'\u2264').ink.height(), shape(u'\u2264').ink.width());
    EXPECT_NEAR(minus.advance, 54.9, 0.5);
    EXPECT_NEAR(plus.advance, minus.advance, 0.01);
    EXPECT_NEAR(equals.advance, minus.advance, 0.01);
}

} // namespace
