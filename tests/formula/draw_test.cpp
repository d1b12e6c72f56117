#include "content/board_content.h"
#include "content/formulas.h"
#include "content/hint_card.h"
#include "formula/faces.h"
#include "formula/formula.h"
#include "toolkit/fonts.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// ---- On the device's pixel grid

// The box the formula's document gives it, in logical pixels of the picture:
// where it stands on the board or the hint card, up to whole pixels.
QRectF documentBox(std::string_view id)
{
    const auto px = [](const toolkit::TwipsRect& b) {
        return QRectF(b.left / 15.0, b.top / 15.0, b.width / 15.0, b.height / 15.0);
    };
    for (const auto& q : content::questionCells())
        if (q.document == id)
            return px(q.box);
    for (const auto& a : content::blankAnswers())
        if (a.document == id)
            return px(a.box);
    for (const auto& f : content::hintFormulas())
        if (f.id == id)
            return px(f.box);
    ADD_FAILURE() << "no document shows " << id;
    return {};
}

// A formula drawn into a white image at a device pixel ratio; optionally
// without its strokes, to see the glyphs' ink alone.
QImage renderAt(formula::Layout layout, const formula::NaturalBox& natural, const QRectF& box, int ratio,
               bool strokes = true)
{
    if (!strokes)
        layout.strokes.clear();
    const QSize size(int(std::ceil(box.right())) + 2, int(std::ceil(box.bottom())) + 2);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    formula::draw(painter, layout, natural, box);
    return image;
}

QImage renderAt(const Drawn& d, const QRectF& box, int ratio, bool strokes = true)
{
    return renderAt(d.layout, d.entry->box, box, ratio, strokes);
}

// Where a formula's strokes land on a device of `ratio` pixels per logical pixel.
formula::Placement aligned(const formula::Layout& layout, const formula::NaturalBox& natural, const QRectF& box,
                           int ratio)
{
    formula::Placement p = formula::place(layout, natural, box);
    formula::alignToPixels(p, QTransform::fromScale(ratio, ratio));
    return p;
}

formula::Placement aligned(const Drawn& d, const QRectF& box, int ratio)
{
    return aligned(d.layout, d.entry->box, box, ratio);
}

bool isRule(const formula::PlacedStroke& s) { return s.line.x1() == s.line.x2() || s.line.y1() == s.line.y2(); }

// The device pixels a rule covers.
QRect pixelsOf(const formula::PlacedStroke& rule, int ratio)
{
    const bool vertical = rule.line.x1() == rule.line.x2();
    const QRectF r = vertical ? QRectF(rule.line.x1() - rule.width / 2, std::min(rule.line.y1(), rule.line.y2()),
                                       rule.width, std::abs(rule.line.dy()))
                              : QRectF(std::min(rule.line.x1(), rule.line.x2()), rule.line.y1() - rule.width / 2,
                                       std::abs(rule.line.dx()), rule.width);
    const QRectF d(r.topLeft() * ratio, r.size() * ratio);
    return QRect(QPoint(int(std::lround(d.left())), int(std::lround(d.top()))),
                 QPoint(int(std::lround(d.right())) - 1, int(std::lround(d.bottom())) - 1));
}

QPointF endOf(const formula::PlacedStroke& s, int end) { return end == 0 ? s.line.p1() : s.line.p2(); }

bool isBlack(QRgb p) { return qGray(p) < 16; }

// Positions a formula takes within a pixel, and the device pixel ratios.
constexpr double kFractions[] = {0, 0.1, 0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.7, 0.75};
constexpr int kRatios[] = {1, 2};

TEST(FormulaPixels, GlyphBaselinesAndRulesKeepTheirRowsWhereverTheFormulaStands)
{
    // The rows of baselines and horizontal rules, counted from the formula's
    // own baseline, are the same at every position within a pixel; so what
    // the layout puts level stays level. Rules cover whole pixels, at least
    // one logical pixel across; a slanted stroke still meets a rule it met.
    for (const auto& entry : content::formulas()) {
        const auto found = lay(entry.id);
        ASSERT_TRUE(found);
        for (int ratio : kRatios) {
            std::vector<double> first;
            for (double f : kFractions) {
                const QRectF box = documentBox(entry.id).translated(f, f);
                const formula::Placement before = formula::place(found->layout, entry.box, box);
                const formula::Placement p = aligned(*found, box, ratio);
                const double baseline = p.baseline * ratio;
                EXPECT_NEAR(baseline, std::round(baseline), 1e-9) << entry.id;
                std::vector<double> rows;
                for (const auto& run : p.runs) {
                    const double y = run.origins.front().y() * ratio;
                    EXPECT_NEAR(y, std::round(y), 1e-9) << entry.id;
                    rows.push_back(y - baseline);
                }
                for (std::size_t i = 0; i < p.strokes.size(); ++i) {
                    const auto& s = p.strokes[i];
                    if (isRule(s)) {
                        const double width = s.width * ratio;
                        EXPECT_EQ(width, std::max<double>(ratio, std::round(before.strokes[i].width * ratio)))
                            << entry.id;
                        const bool vertical = s.line.x1() == s.line.x2();
                        const double edge = (vertical ? s.line.x1() : s.line.y1()) * ratio - width / 2;
                        EXPECT_NEAR(edge, std::round(edge), 1e-9) << entry.id;
                        if (!vertical)
                            rows.push_back(edge - baseline);
                        continue;
                    }
                    // A slanted stroke's end that met a rule's end still meets it.
                    for (std::size_t j = 0; j < p.strokes.size(); ++j)
                        for (int a = 0; a < 2; ++a)
                            for (int b = 0; b < 2; ++b)
                                if (isRule(p.strokes[j]) && endOf(before.strokes[i], a) == endOf(before.strokes[j], b)) {
                                    EXPECT_EQ(endOf(s, a), endOf(p.strokes[j], b)) << entry.id << " at " << f;
                                }
                }
                if (first.empty())
                    first = rows;
                for (std::size_t i = 0; i < rows.size(); ++i)
                    EXPECT_NEAR(rows[i], first[i], 1e-9) << entry.id << " x" << ratio << " at " << f;
            }
        }
    }
}

TEST(FormulaPixels, LeadingMinusIsLevelWithTheFractionLine)
{
    // OLE17, −1/3: the minus's bar is on the fraction line's row(s).
    const auto found = lay("OLE17");
    ASSERT_TRUE(found);
    for (int ratio : kRatios) {
        for (double f : kFractions) {
            const QRectF box = documentBox("OLE17").translated(0, f);
            const formula::Placement p = aligned(*found, box, ratio);
            ASSERT_EQ(p.strokes.size(), 1u);
            ASSERT_EQ(p.runs.front().text, u"\u2212");
            const QRect line = pixelsOf(p.strokes.front(), ratio);
            EXPECT_EQ(line.height(), ratio) << "one logical pixel";
            const QImage image = renderAt(*found, box, ratio);
            int darkest = -1, most = 0;
            for (int y = 0; y < image.height(); ++y) {
                int darkness = 0; // the minus alone stands left of the line
                for (int x = 0; x < line.left(); ++x)
                    darkness += 255 - qGray(image.pixel(x, y));
                if (darkness > most) {
                    darkest = y;
                    most = darkness;
                }
            }
            EXPECT_GE(darkest, line.top()) << "x" << ratio << " at " << f;
            EXPECT_LE(darkest, line.bottom()) << "x" << ratio << " at " << f;
            EXPECT_TRUE(isBlack(image.pixel(line.center())));
        }
    }
}

TEST(FormulaPixels, RadicalOverlineIsARuleAsDarkAndThinAsTheBars)
{
    // F2, √x² = |x|: every rule covers whole pixels in black, one logical pixel
    // thick, and nothing grey lies along the overline.
    const auto found = lay("F2");
    ASSERT_TRUE(found);
    for (int ratio : kRatios) {
        for (double f : kFractions) {
            const QRectF box = documentBox("F2").translated(f, f);
            const formula::Placement p = aligned(*found, box, ratio);
            const QImage image = renderAt(*found, box, ratio);
            int overlines = 0, bars = 0;
            for (const auto& s : p.strokes) {
                if (!isRule(s))
                    continue;
                const QRect r = pixelsOf(s, ratio);
                const bool overline = s.role == StrokeRole::Radical;
                overlines += overline;
                bars += s.role == StrokeRole::Bar;
                EXPECT_EQ(overline ? r.height() : r.width(), ratio) << "x" << ratio << " at " << f;
                // Along its middle half, the rule is black across and nothing grey lies beside it.
                const QRect middle = overline ? r.adjusted(r.width() / 4, 0, -r.width() / 4, 0)
                                              : r.adjusted(0, r.height() / 4, 0, -r.height() / 4);
                for (int y = middle.top(); y <= middle.bottom(); ++y)
                    for (int x = middle.left(); x <= middle.right(); ++x)
                        EXPECT_TRUE(isBlack(image.pixel(x, y))) << x << "," << y << " x" << ratio << " at " << f;
                if (!overline)
                    continue;
                for (int x = middle.left(); x <= middle.right(); ++x)
                    for (int y : {r.top() - 1, r.bottom() + 1})
                        EXPECT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y << " x" << ratio;
            }
            EXPECT_EQ(overlines, 1);
            EXPECT_EQ(bars, 2);
        }
    }
}

// No rule pixel where the glyphs, drawn alone, leave ink.
void expectRulesOffTheInk(const formula::Layout& layout, const formula::NaturalBox& natural, const QRectF& box,
                          int ratio, const std::string& where)
{
    const QImage glyphs = renderAt(layout, natural, box, ratio, false);
    for (const auto& s : aligned(layout, natural, box, ratio).strokes) {
        if (!isRule(s))
            continue;
        const QRect r = pixelsOf(s, ratio);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                EXPECT_EQ(glyphs.pixel(x, y), qRgb(255, 255, 255)) << where << ": " << x << "," << y;
    }
}

TEST(FormulaPixels, RulesKeepOffTheGlyphsInk)
{
    // Every formula at its document's place and a few places within a pixel
    // beside it (the bars of OLE12 "3|", OLE7 "5|" and OLE6 "2|" stand a
    // fraction of a point from the digit): no rule pixel where a glyph drawn
    // alone leaves ink.
    for (const auto& entry : content::formulas()) {
        const auto found = lay(entry.id);
        ASSERT_TRUE(found);
        for (int ratio : kRatios) {
            for (double f : kFractions) {
                expectRulesOffTheInk(found->layout, entry.box, documentBox(entry.id).translated(f, f / 2), ratio,
                                     std::string(entry.id) + " x" + std::to_string(ratio) + " at " + std::to_string(f));
            }
        }
    }
}

TEST(FormulaPixels, ABarBesideAGlyphKeepsOffItsInk)
{
    // A bar right or left of a "3", from touching its outline to a point
    // away, at three sizes, wherever the pair stands within a pixel.
    using namespace formula::literals;
    const formula::NaturalBox natural{600, 400, 260};
    const formula::Unit origin = 8_pt, baseline = 13_pt;
    const auto& faces = formula::Faces::instance();
    const auto glyph = faces.glyph(u'3', CharClass::Number);
    QRawFont font = faces.face(glyph.face);
    font.setPixelSize(100);
    const QRectF ink = font.pathForGlyph(glyph.index).boundingRect(); // of a 100 px em
    const auto units = [](double emShare) { return int(std::lround(emShare * 12_pt)); };
    const formula::Unit inkLeft = origin + units(ink.left() / 100), inkRight = origin + units(ink.right() / 100);
    for (int side : {-1, 1}) {
        for (formula::Unit gap = 0; gap <= 1_pt; gap += 0.125_pt) {
            const formula::Unit x = side < 0 ? inkLeft - gap - 0.25_pt : inkRight + gap + 0.25_pt;
            formula::Layout layout;
            layout.runs.push_back({u"3", CharClass::Number, formula::Face::TimesNewRoman, formula::Style::Upright,
                                   12_pt, 0, {origin, baseline}, 0});
            layout.strokes.push_back({{x, baseline - 10.1875_pt}, {x, baseline + 4.1875_pt}, 0.5_pt, StrokeRole::Bar});
            // Glyphs stand on quarters of a device pixel: the pair's place in
            // 1/64 px steps meets every way the two can fall on the grid.
            for (double scale : {0.9, 1.0, 1.3875})
                for (int ratio : kRatios)
                    for (int step = 0; step < 64; ++step)
                        expectRulesOffTheInk(layout, natural,
                                             QRectF(10 + step / 64.0, 5, 40 * scale, 400 / 15.0 * scale), ratio,
                                             "side " + std::to_string(side) + " gap " + std::to_string(gap) +
                                                 " scale " + std::to_string(scale) + " x" + std::to_string(ratio) +
                                                 " at " + std::to_string(step) + "/64");
        }
    }
}

TEST(FormulaPixels, AHalfGoesUpWhicheverWayFloatingErrorNudgesIt)
{
    // A rule one pixel thick centred on a pixel boundary four pixels above
    // the baseline: its top edge is a half, and it takes the row above.
    for (double nudge : {-1e-12, 0.0, 1e-12}) {
        formula::Placement p;
        p.baseline = 10;
        p.strokes.push_back({QLineF(0, 6 + nudge, 20, 6 + nudge), 0.6, StrokeRole::FractionLine});
        formula::alignToPixels(p, QTransform());
        EXPECT_DOUBLE_EQ(p.strokes.front().line.y1(), 5.5) << nudge;
        EXPECT_DOUBLE_EQ(p.strokes.front().width, 1);
    }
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
