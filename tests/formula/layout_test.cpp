/*
 * Checks the geometry the layout step gives a formula, in points, before any scaling or pixels
 * come in. A linear formula is parsed and laid out in its natural box, then flattened into single
 * glyphs and a left-to-right list of bars, and the tests measure distances on those. Spaces run
 * from a glyph's design-width right edge to the next mark's left edge and are allowed half a grid
 * step, while positions that fall on the 1/32 pt grid are compared exactly. Boxes are in twips, 20
 * to the point, and y grows downward, so a height above the baseline is the baseline minus y.
 */
#include "content/formulas.h"
#include "formula/formula.h"
#include "formula/metrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using formula::CharClass;
using formula::StrokeRole;

constexpr double kUnit = 1.0 / 32; // one grid step, in points

double pt(formula::Unit u) { return formula::unitsToPoints(u); }

// Advance widths of the design faces, exactly: Times New Roman in 2048ths of
// the em, Symbol in 1000ths. Spaces between glyphs are measured against these.
double designWidth(char16_t ch, double em, CharClass cls = CharClass::Number)
{
    // Returns before the switch because a fence's width does not follow its em: "[" at 16.40625 pt
    // and ")" at 15.84375 pt both measure 12 × 0.333 = 3.996 pt. A caller that leaves out cls gets
    // a width in proportion to the em.
    if (cls == CharClass::Fence)
        return 12.0 * 333 / 1000; // condensed to its width at 12 pt
    // At 12 pt an x is 12 × 909 / 2048 = 5.326 pt, or 170.4 grid steps, whereas a digit is 6 pt,
    // exactly 192 steps.
    switch (ch) {
    case u'x':
        return em * 909 / 2048;
    case u'(':
    case u')':
        return em * 682 / 2048;
    case u',':
    case u'.':
        return em * 512 / 2048;
    case u';':
        return em * 569 / 2048;
    case u'+':
    case u'\u2212':
    case u'=':
    case u'\u2264':
    case u'\u2265':
        return em * 549 / 1000;
    case u'\u221E':
        return em * 713 / 1000;
    // A character without a case of its own measures half an em. A formula with a new character of
    // another width needs a case here, or the spaces measured after it are off by the difference.
    default:
        return em * 1024 / 2048; // digits, "a"
    }
}

struct Glyph {
    char16_t ch;
    CharClass cls;
    // The y is that of the glyph's own baseline, so an exponent's or a numerator's differs from
    // the baseline of the box.
    double x, y, em; // origin and size in points
};

// The formula laid out, read back as single glyphs and bars.
struct Laid {
    // In twips, whereas glyphs are in points and layout and bars in grid units; bring them to
    // points before comparing one with another.
    formula::NaturalBox box;
    formula::Layout layout;
    std::vector<Glyph> glyphs;
    std::vector<formula::Stroke> bars; // left to right

    double baseline() const { return box.baseline / 20.0; }

    // A missing glyph or stroke fails the test and reads as one at the origin.
    const Glyph& glyph(char16_t ch, int nth = 0) const
    {
        // nth counts down on matching characters alone, since && skips the decrement for the
        // others. In OLE7 the "2" inside the parentheses is nth 0 and the exponent after them nth
        // 1.
        for (const auto& g : glyphs)
            if (g.ch == ch && nth-- == 0)
                return g;
        ADD_FAILURE() << "no such glyph";
        // Static, so that the reference stays valid after the return; the test carries on and its
        // later checks compare against zeros.
        static const Glyph kNone{};
        return kNone;
    }
    const formula::Stroke& stroke(StrokeRole role, int nth = 0) const
    {
        for (const auto& s : layout.strokes)
            if (s.role == role && nth-- == 0)
                return s;
        ADD_FAILURE() << "no such stroke";
        static const formula::Stroke kNone{};
        return kNone;
    }
    // Copies in the layout's order. The radical test pairs the result with its list by index, so
    // that order matters.
    std::vector<formula::Stroke> strokes(StrokeRole role) const
    {
        std::vector<formula::Stroke> all;
        std::copy_if(layout.strokes.begin(), layout.strokes.end(), std::back_inserter(all),
                     [role](const auto& s) { return s.role == role; });
        return all;
    }
};

// A parse error is recorded as a test failure and yields the box with no glyphs or bars, so the
// caller's later lookups fail as well.
Laid layOut(std::u16string_view linear, const formula::NaturalBox& box)
{
    Laid l;
    l.box = box;
    const auto tree = formula::parse(linear);
    if (!tree) {
        ADD_FAILURE() << tree.error().describe();
        return l;
    }
    l.layout = formula::layout(*tree, box);
    for (const auto& run : l.layout.runs) {
        formula::Unit x = run.origin.x;
        // A run carries its size but not its level, so the level is read back from the size: 7 ×
        // 32 = 224 units is 7 pt, the size of an exponent. Other sizes, a fence's included, take
        // the full-size advances. This matters from a run's second character on, as the first
        // stands at the run's origin.
        const auto level = run.size == 7 * 32 ? formula::SizeLevel::Superscript : formula::SizeLevel::Full;
        for (char16_t ch : run.text) {
            l.glyphs.push_back(Glyph{ch, run.cls, pt(x), pt(run.origin.y), pt(run.size)});
            // The step inside a run comes from the layout's own metrics and not from designWidth,
            // which stays a separate measure to hold the positions against.
            x += formula::advanceOf(ch, level);
        }
    }
    for (const auto& s : l.layout.strokes)
        if (s.role == StrokeRole::Bar)
            l.bars.push_back(s);
    // Tests number bars from the left, whatever order the layout emits them in. In the nested
    // OLE9, bar 0 is then the outer left bar and bar 1 the inner one.
    std::stable_sort(l.bars.begin(), l.bars.end(), [](const auto& a, const auto& b) { return a.from.x < b.from.x; });
    return l;
}

// A built-in formula in its natural box.
Laid lay(const char* id)
{
    const auto* entry = content::findFormula(id);
    if (!entry) {
        ADD_FAILURE() << "no formula " << id;
        return Laid{};
    }
    return layOut(entry->linear, entry->box);
}

// Something a space is measured from or to: the nth glyph of a
// character in reading order, or the nth bar from the left (its centre line).
struct Mark {
    // With '|' the mark is a bar stroke and nth an index into Laid::bars; with another character
    // nth counts its glyphs from 0.
    char16_t ch;
    int nth = 0;
};
constexpr char16_t kBar = u'|';

// A bar counts from its centre line, so half its thickness lies inside the measured space. A bar
// index past the end throws from at(), whereas a missing glyph records a failure and reads as x =
// 0.
double leftEdge(const Laid& l, Mark m) { return m.ch == kBar ? pt(l.bars.at(m.nth).from.x) : l.glyph(m.ch, m.nth).x; }

double rightEdge(const Laid& l, Mark m)
{
    if (m.ch == kBar)
        return pt(l.bars.at(m.nth).from.x);
    // The edge is that of the advance width, not of the ink, and uses the glyph's own em: a "2"
    // ends 6 pt after its origin at 12 pt, but 3.5 pt after it as a 7 pt exponent.
    const Glyph& g = l.glyph(m.ch, m.nth);
    return g.x + designWidth(g.ch, g.em);
}

struct SpaceCase {
    const char* what;
    const char* id;
    Mark from;
    Mark to;
    // From the right edge of `from` to the left edge of `to`; 0 means that they abut.
    double points;
};

// Listed spaces are measured against the design widths, which do not fall on
// the grid; positions do, so a listed space is met to within half a step.
void expectSpaces(const SpaceCase* begin, const SpaceCase* end)
{
    for (auto c = begin; c != end; ++c) {
        const Laid l = lay(c->id);
        const double space = leftEdge(l, c->to) - rightEdge(l, c->from);
        // Half a step is 1/64 pt, about 0.0156. A minus 2.55 pt after an x belongs 5.326 + 2.55 =
        // 7.876 pt from the x's origin, which is 252.04 steps; standing at 252 steps, it measures
        // as 2.549 pt and passes.
        EXPECT_NEAR(space, c->points, kUnit / 2) << c->what << " in " << c->id;
    }
}

constexpr char16_t kMinus = u'\u2212';
constexpr char16_t kLe = u'\u2264';
constexpr char16_t kGe = u'\u2265';
constexpr char16_t kInf = u'\u221E';

TEST(FormulaSpacing, InsideOperandsAndAroundTheVariable)
{
    // The space before an x depends on the digit it follows: 0.375 pt after 3, 0.5625 after 5 and
    // 0.75 after 2. The abutting pairs check that no such space slips in within a number or before
    // a closing parenthesis.
    const SpaceCase cases[] = {
        {"'0' and '.' abut", "OLE4", {u'0'}, {u'.'}, 0},
        {"'.' and '5' abut", "OLE4", {u'.'}, {u'5'}, 0},
        {"'2' and ')' abut", "OLE7", {u'2'}, {u')'}, 0},
        {"x after 3", "OLE26", {u'3'}, {u'x', 1}, 0.375},
        {"x after 5", "OLE3", {u'5'}, {u'x'}, 0.5625},
        {"x after 5 in 0.5x", "OLE4", {u'5'}, {u'x'}, 0.5625},
        {"x after 2", "OLE2", {u'2'}, {u'x'}, 0.75},
        {"x after (", "OLE7", {u'('}, {u'x'}, 0.88},
        {"comma after a", "F3", {u'a'}, {u','}, 0.1875},
    };
    expectSpaces(std::begin(cases), std::end(cases));
    // "15" is one run: its digits abut.
    const Laid l = lay("OLE6");
    EXPECT_TRUE(std::any_of(l.layout.runs.begin(), l.layout.runs.end(), [](const auto& r) { return r.text == u"15"; }));
}

TEST(FormulaSpacing, BinarySigns)
{
    // The left space of a sign depends on what precedes it, the right space on what follows. A '+'
    // shares the minus's left space but has 0.1875 pt more on its right, so a 2 stands 2.4125 pt
    // after '−' and 2.6 pt after '+'.
    const SpaceCase cases[] = {
        {"'−' after 3", "OLE2", {u'3'}, {kMinus}, 1.875},
        {"'−' after 5", "OLE27", {u'5'}, {kMinus}, 2.0625},
        {"'−' after 2", "OLE12", {u'2'}, {kMinus, 2}, 2.25},
        {"'−' after x", "OLE3", {u'x'}, {kMinus}, 2.55},
        {"'+' after x: the left side as '−'", "OLE34", {u'x', 1}, {u'+'}, 2.55},
        {"'+' after 5", "OLE5", {u'5'}, {u'+'}, 2.0625},
        {"'−' after a closing bar", "OLE11", {kBar, 1}, {kMinus}, 3.3125},
        {"'+' after a closing bar", "OLE7", {kBar, 1}, {u'+', 2}, 3.3125},
        {"'+' after an exponent", "OLE6", {u'2', 0}, {u'+'}, 3.97},
        {"'−' after an exponent", "OLE7", {u'2', 1}, {kMinus}, 3.97},
        {"1 after '−'", "OLE6", {kMinus}, {u'1'}, 1.1},
        {"8 after '−'", "OLE5", {kMinus}, {u'8'}, 1.85},
        {"3 after '−'", "OLE4", {kMinus}, {u'3'}, 2.0375},
        {"5 after '−'", "OLE25", {kMinus, 1}, {u'5'}, 2.0375},
        {"2 after '−'", "OLE2", {kMinus}, {u'2'}, 2.4125},
        {"4 after '−'", "OLE3", {kMinus}, {u'4'}, 2.4125},
        {"x after '−'", "OLE8", {kMinus, 1}, {u'x', 1}, 2.975},
        {"opening bar after '−'", "OLE11", {kMinus}, {kBar, 2}, 2.85},
        {"2 after '+': 0.1875 more", "OLE34", {u'+'}, {u'2', 1}, 2.4125 + 0.1875},
        {"3 after '+'", "OLE9", {u'+'}, {u'3'}, 2.0375 + 0.1875},
        {"x after '+'", "OLE5", {u'+'}, {u'x', 1}, 2.975 + 0.1875},
    };
    expectSpaces(std::begin(cases), std::end(cases));
}

TEST(FormulaSpacing, RelationsHaveMoreThanABinaryMinus)
{
    // Each value is the binary minus's space beside the same neighbour plus the relation's extra.
    // '=' adds 0.75 pt on either side, so it stands 3.3 pt after an x; '≤' adds 0.5625 on its
    // left, 3.1125 pt after an x, and 0.75 on its right.
    const SpaceCase cases[] = {
        {"'=' after a closing bar", "OLE2", {kBar, 1}, {u'='}, 3.3125 + 0.75},
        {"opening bar after '='", "OLE26", {u'='}, {kBar, 2}, 2.85 + 0.75},
        {"5 after '='", "OLE2", {u'='}, {u'5'}, 2.0375 + 0.75},
        {"1 after '='", "OLE11", {u'='}, {u'1'}, 1.1 + 0.75},
        {"x after '='", "OLE34", {u'='}, {u'x', 1}, 2.975 + 0.75},
        {"'=' after x", "OLE12", {u'x', 2}, {u'='}, 2.55 + 0.75},
        {"'≤' after a closing bar", "F3", {kBar, 1}, {kLe}, 3.3125 + 0.5625},
        {"'≤' after x", "F6", {u'x'}, {kLe}, 2.55 + 0.5625},
        {"x after '≤'", "F4", {kLe}, {u'x'}, 2.975 + 0.75},
        {"a after '≥'", "F7", {kGe}, {u'a'}, 2.4125 + 0.75},
    };
    expectSpaces(std::begin(cases), std::end(cases));
}

TEST(FormulaSpacing, UnaryAndLeadingSigns)
{
    // The place of a minus decides its spacing: in F6, after a relation, the a follows at 0.35 pt,
    // but in F4, at the start of the formula, it follows at the binary 2.4125 pt.
    const SpaceCase cases[] = {
        {"= −2: none after the unary minus", "OLE4", {kMinus, 1}, {u'2'}, 0},
        {"x ≤ −a: 0.35 pt after the unary minus", "F6", {kMinus}, {u'a'}, 0.35},
        {"[5;+∞): none after ';'", "OLE16", {u';'}, {u'+'}, 0},
        {"[5;+∞): none between '+' and '∞'", "OLE16", {u'+'}, {kInf}, 0},
        {"−a ≤ x ≤ a: the leading minus spaced as binary", "F4", {kMinus}, {u'a'}, 2.4125},
    };
    expectSpaces(std::begin(cases), std::end(cases));
    // Before a unary sign stands what the relation gives on its right.
    const Laid l = lay("OLE4");
    // A lower bound and not a listed value: it catches a unary minus that is set tight on its left
    // as well. Index 1 picks the minus after '=', the first one being binary.
    EXPECT_GT(l.glyph(kMinus, 1).x - rightEdge(l, {u'='}), 2.0);
}

TEST(FormulaSpacing, BarsMeasuredFromTheirCentreLines)
{
    // Take off 0.25 pt, half a bar's thickness, for the clear gap. A right bar 0.25 pt after a 3
    // has its edge just where the digit's advance ends, and nested bars 1.6875 pt apart leave
    // 1.1875 pt between them.
    const SpaceCase cases[] = {
        {"3 after a left bar", "OLE2", {kBar, 0}, {u'3'}, 0.875},
        {"5 after a left bar", "OLE27", {kBar, 0}, {u'5'}, 0.875},
        {"0 after a left bar", "OLE4", {kBar, 0}, {u'0'}, 1.0625},
        {"2 after a left bar", "OLE34", {kBar, 0}, {u'2'}, 1.25},
        {"x after a left bar", "OLE5", {kBar, 0}, {u'x'}, 1.8125},
        {"right bar after 3", "OLE9", {u'3'}, {kBar, 2}, 0.25},
        {"right bar after 8", "OLE5", {u'8'}, {kBar, 1}, 0.4375},
        {"right bar after 4", "OLE3", {u'4'}, {kBar, 1}, 0.625},
        {"right bar after 2", "OLE11", {u'2'}, {kBar, 1}, 0.625},
        {"right bar after x", "OLE2", {u'x'}, {kBar, 1}, 0.925},
        {"inner left bar after the outer", "OLE9", {kBar, 0}, {kBar, 1}, 1.6875},
        {"inner left bar after the outer", "OLE10", {kBar, 0}, {kBar, 1}, 1.6875},
        {"coefficient 5 before a bar", "OLE7", {u'5'}, {kBar, 0}, 0.4375},
        {"coefficient 2 before a bar", "OLE6", {u'2', 1}, {kBar, 0}, 0.625},
    };
    expectSpaces(std::begin(cases), std::end(cases));
}

TEST(FormulaSpacing, ExponentsFollowTheirBase)
{
    const SpaceCase cases[] = {
        {"exponent after ')'", "OLE7", {u')'}, {u'2', 1}, 0.97},
        {"exponent after x", "OLE6", {u'x'}, {u'2'}, 1.14},
        {"exponent after x under the radical", "F2", {u'x'}, {u'2'}, 1.14},
    };
    expectSpaces(std::begin(cases), std::end(cases));
    struct Exponent {
        const char* id;
        int nth; // which "2" is the exponent
    };
    // A wrong index would pick a full-size "2" and fail on the em. The rise of 5.375 pt is 172
    // whole grid steps, so it is compared exactly.
    for (const Exponent& c : {Exponent{"OLE6", 0}, Exponent{"OLE7", 1}, Exponent{"F2", 0}}) {
        const Laid l = lay(c.id);
        const Glyph& e = l.glyph(u'2', c.nth);
        EXPECT_EQ(e.em, 7.0) << c.id;
        EXPECT_DOUBLE_EQ(l.baseline() - e.y, 5.375) << c.id;
    }
    // The parentheses keep their full size.
    const Laid l = lay("OLE7");
    EXPECT_EQ(l.glyph(u'(').em, 12.0);
    EXPECT_EQ(l.glyph(u')').em, 12.0);
}

TEST(FormulaLayout, FirstItemStandsAtItsDistanceFromTheLeftEdge)
{
    struct Case {
        const char* what;
        const char* id;
        double x;
        double expected;
    };
    const auto glyphX = [](const char* id, char16_t ch) { return lay(id).glyph(ch).x; };
    const auto strokeX = [](const char* id, StrokeRole role) { return pt(lay(id).stroke(role).from.x); };
    // Distances are from the box's left edge at x = 0 and are whole grid steps (1.8125 pt is 58),
    // hence the exact comparison. A bar centred at 2.25 pt has its left side at 2.0, where a
    // leading fraction line begins.
    const Case cases[] = {
        {"a bar's centre line", "OLE2", pt(lay("OLE2").bars.front().from.x), 2.25},
        {"a leading minus", "F4", glyphX("F4", kMinus), 1.8125},
        {"a leading minus before a fraction", "OLE17", glyphX("OLE17", kMinus), 1.8125},
        {"a leading digit", "OLE14", glyphX("OLE14", u'2'), 1.8125},
        {"'('", "OLE7", glyphX("OLE7", u'('), 1.625},
        {"the variable", "OLE6", glyphX("OLE6", u'x'), 2.375},
        {"the variable", "F7", glyphX("F7", u'x'), 2.375},
        {"'['", "OLE16", glyphX("OLE16", u'['), 1.3125},
        {"a leading fraction line", "OLE15", strokeX("OLE15", StrokeRole::FractionLine), 2.0},
        {"the radical's left end", "F2", strokeX("F2", StrokeRole::Radical), 2.25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.x, c.expected) << c.what << " in " << c.id;
}

TEST(FormulaLayout, BoxGoesOnAfterAFinalRelation)
{
    const Laid l = lay("F1");
    // The box is an input to the layout and does not stretch with the content, so a wrong space
    // anywhere before the final '=' shows up in this remainder.
    EXPECT_NEAR(l.box.width / 20.0 - rightEdge(l, {u'='}), 2.04, kUnit / 2);
}

TEST(FormulaLayout, EverythingLiesInsideTheNaturalBoxOnTheBaseline)
{
    for (const auto& entry : content::formulas()) {
        const Laid l = lay(entry.id.data());
        const double w = l.box.width / 20.0, h = l.box.height / 20.0;
        for (const auto& g : l.glyphs) {
            EXPECT_GE(g.x, 0) << entry.id;
            // Passing the class makes OLE16's fences count with their condensed width; in
            // proportion to their larger em they would measure wider than they are set.
            EXPECT_LE(g.x + designWidth(g.ch, g.em, g.cls), w) << entry.id;
            EXPECT_GT(g.y, 0) << entry.id;
            EXPECT_LT(g.y, h) << entry.id;
        }
        for (const auto& s : l.layout.strokes)
            for (const auto& p : {s.from, s.to}) {
                // End points lie on a stroke's centre line, so half its thickness is not part of
                // this check.
                EXPECT_GE(pt(p.x), 0) << entry.id;
                EXPECT_LE(pt(p.x), w) << entry.id;
                EXPECT_GE(pt(p.y), 0) << entry.id;
                EXPECT_LE(pt(p.y), h) << entry.id;
            }
        // Characters outside fractions and exponents stand on the box's baseline.
        if (entry.id != "OLE28" && entry.id != "OLE14" && entry.id != "OLE15" && entry.id != "OLE17") {
            // The four formulas left out hold fractions, whose numerators and denominators are
            // also 12 pt in size but stand off the baseline, so the size test below could not tell
            // them apart.
            for (const auto& g : l.glyphs) {
                // Passes over 7 pt exponents, which are raised, and the enlarged fences, which
                // stand 1/32 and 2/32 pt above the baseline.
                if (g.em == 12.0) {
                    EXPECT_EQ(g.y, l.baseline()) << entry.id;
                }
            }
        }
    }
}

TEST(FormulaBars, CentredOnTheAxisAndHalfAsLongAsTheContentIsHighPlusOnePoint)
{
    struct Case {
        const char* what;
        const char* id;
        int bar;
        double above; // top above the baseline
        double below; // bottom below it
    };
    // Half a bar's length is the content's reach above the axis plus 1 pt, the axis being 3 pt
    // above the baseline. Characters reach 9.1875 pt, so 6.1875 + 1 = 7.1875, which gives 10.1875
    // above the baseline and 4.1875 below. An outer bar adds 1 pt to the inner bar's 7.1875. A
    // numerator reaches 7.5625 + 9.1875 = 16.75 pt, so 13.75 + 1 = 14.75 to each side of the axis,
    // 29.5 in all.
    const Case cases[] = {
        {"around characters: 14.375 pt", "OLE2", 0, 10.1875, 4.1875},
        {"around characters, right", "OLE2", 1, 10.1875, 4.1875},
        {"nested, outer", "OLE9", 0, 11.1875, 5.1875},
        {"nested, inner", "OLE9", 1, 10.1875, 4.1875},
        {"nested, outer right", "OLE10", 3, 11.1875, 5.1875},
        {"nested, inner right", "OLE10", 2, 10.1875, 4.1875},
        {"around the fraction: 29.5 pt", "OLE28", 0, 17.75, 11.75},
        {"around the fraction, right", "OLE28", 1, 17.75, 11.75},
        {"after the radical", "F2", 0, 10.1875, 4.1875},
    };
    for (const auto& c : cases) {
        const Laid l = lay(c.id);
        const auto& bar = l.bars.at(c.bar);
        EXPECT_EQ(bar.from.x, bar.to.x) << c.what;
        // The smaller y is the top. Taking the minimum here and the maximum below leaves it open
        // which end the layout names first.
        EXPECT_DOUBLE_EQ(l.baseline() - pt(std::min(bar.from.y, bar.to.y)), c.above) << c.what << " in " << c.id;
        EXPECT_DOUBLE_EQ(pt(std::max(bar.from.y, bar.to.y)) - l.baseline(), c.below) << c.what << " in " << c.id;
    }
    for (const auto& entry : content::formulas()) {
        const Laid l = lay(entry.id.data());
        for (const auto& bar : l.bars) {
            EXPECT_DOUBLE_EQ(pt(bar.thickness), 0.5) << entry.id;
            // The ends are added while still in grid units, then halved as points, which gives the
            // bar's midpoint.
            EXPECT_DOUBLE_EQ(l.baseline() - pt(bar.from.y + bar.to.y) / 2, 3.0) << entry.id << " off the axis";
        }
    }
}

TEST(FormulaFraction, LineOnTheAxisWithNumeratorAndDenominatorBaselines)
{
    struct Case {
        const char* id;
        double length;
    };
    // The line's excess over its content is small: in OLE17 a digit takes 6 of the 6.5 pt, which
    // leaves 0.5 pt for both ends together.
    const Case cases[] = {{"OLE17", 6.5}, {"OLE14", 7.25}, {"OLE15", 7.25}, {"OLE28", 24.6875}};
    for (const auto& [id, length] : cases) {
        const Laid l = lay(id);
        const auto& line = l.stroke(StrokeRole::FractionLine);
        EXPECT_DOUBLE_EQ(pt(line.to.x - line.from.x), length) << id;
        EXPECT_EQ(line.from.y, line.to.y) << id;
        EXPECT_DOUBLE_EQ(l.baseline() - pt(line.from.y), 3.0) << id;
        EXPECT_DOUBLE_EQ(pt(line.thickness), 0.5) << id;
        // Numerator glyphs above the line, denominator glyphs below; both at full size.
        double numLeft = 1e9, numRight = -1e9, denLeft = 1e9, denRight = -1e9;
        for (const auto& g : l.glyphs) {
            // A glyph belongs to the fraction if its origin lies between the line's ends; this
            // passes over OLE17's minus and the whole number in OLE14.
            if (g.x < pt(line.from.x) || g.x > pt(line.to.x))
                continue;
            EXPECT_EQ(g.em, 12.0) << id;
            // The outer baseline, not the line, parts the two slots. A glyph left standing on that
            // baseline would count as denominator and fail, its distance being 0 and not 9.375.
            if (g.y < l.baseline()) {
                EXPECT_DOUBLE_EQ(l.baseline() - g.y, 7.5625) << id;
                numLeft = std::min(numLeft, g.x);
                numRight = std::max(numRight, g.x + designWidth(g.ch, g.em));
            } else {
                EXPECT_DOUBLE_EQ(g.y - l.baseline(), 9.375) << id;
                denLeft = std::min(denLeft, g.x);
                denRight = std::max(denRight, g.x + designWidth(g.ch, g.em));
            }
        }
        // A little longer than the wider slot at both ends.
        const double left = std::min(numLeft, denLeft) - pt(line.from.x);
        const double right = pt(line.to.x) - std::max(numRight, denRight);
        EXPECT_GT(left, 0) << id;
        EXPECT_GT(right, 0) << id;
        // Also fails when no glyph was found under or over the line, since the extremes then keep
        // their starting values of ±1e9.
        EXPECT_LT(left + right, 2.5) << id;
    }
}

TEST(FormulaFraction, WhatStandsBeforeIt)
{
    {
        const Laid l = lay("OLE17");
        const double start = pt(l.stroke(StrokeRole::FractionLine).from.x);
        // The space ends at the fraction line and not at the digits, which begin a little further
        // right.
        EXPECT_NEAR(start - rightEdge(l, {kMinus}), 2.6, kUnit / 2);
        // The minus stands on the outer baseline, level with the line.
        EXPECT_EQ(l.glyph(kMinus).y, l.baseline());
        EXPECT_EQ(l.glyph(kMinus).em, 12.0);
    }
    {
        const Laid l = lay("OLE14");
        const double start = pt(l.stroke(StrokeRole::FractionLine).from.x);
        EXPECT_NEAR(start - rightEdge(l, {u'2'}), 1.6875, kUnit / 2);
    }
}

TEST(FormulaRadical, FourStrokesFromItsLeftEndAndTheRadicandAfterThem)
{
    const Laid l = lay("F2");
    const auto strokes = l.strokes(StrokeRole::Radical);
    ASSERT_EQ(strokes.size(), 4u);
    // Points as listed: from the radical's left end, which stands 2.25 pt from
    // the box's left edge, and up from the baseline.
    const double left = 2.25;
    struct Listed {
        const char* what;
        double thickness, x0, y0, x1, y1;
    };
    // The radicand "x²" ends in its exponent; the overline reaches past its box.
    const double overlineEnd = rightEdge(l, {u'2'}) + 2.15625 - left;
    // Heights are positive upward, so -0.6875 lies below the baseline. The first three strokes do
    // not share end points: the down-stroke starts 0.25 pt below the tick's end, and the up-stroke
    // starts 0.25 pt right of where the down-stroke stops. The up-stroke and the overline do meet
    // in one point.
    const Listed listed[] = {
        {"the short rising tick", 0.5, 0, 3.375, 1.53125, 4.25},
        {"the heavy down-stroke", 1.0, 1.53125, 4.0, 3.75, -0.6875},
        {"the long up-stroke", 0.5, 4.0, -0.6875, 6.9375, 12.96875},
        {"the overline, 2.15625 pt past the radicand's last box", 0.5, 6.9375, 12.96875, overlineEnd, 12.96875},
    };
    // The overline's end can be compared exactly too: the exponent's advance of 7 × 1024 / 2048 =
    // 3.5 pt is a whole number of grid steps.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& s = strokes[i];
        const Listed& e = listed[i];
        EXPECT_DOUBLE_EQ(pt(s.thickness), e.thickness) << e.what;
        EXPECT_DOUBLE_EQ(pt(s.from.x) - left, e.x0) << e.what;
        EXPECT_DOUBLE_EQ(l.baseline() - pt(s.from.y), e.y0) << e.what;
        EXPECT_DOUBLE_EQ(pt(s.to.x) - left, e.x1) << e.what;
        EXPECT_DOUBLE_EQ(l.baseline() - pt(s.to.y), e.y1) << e.what;
    }
    // The overline is a rule like the bars of the same formula.
    EXPECT_EQ(strokes[3].thickness, l.bars.at(0).thickness);
    // The radicand on the outer baseline at full size, 8.25 pt right of the left end.
    EXPECT_DOUBLE_EQ(l.glyph(u'x').x - left, 8.25);
    EXPECT_EQ(l.glyph(u'x').y, l.baseline());
    EXPECT_EQ(l.glyph(u'x').em, 12.0);
}

// Points into the runs of the Laid it was read from, so that object must outlive it and keep its
// runs unchanged. A fence that was not found stays null.
struct Fences {
    const formula::TextRun* open = nullptr;
    const formula::TextRun* close = nullptr;
};

// Takes a fence other than "[" as the closing one, and the last of several wins, so it suits
// formulas with a single interval.
Fences fencesOf(const Laid& l)
{
    Fences f;
    for (const auto& r : l.layout.runs) {
        if (r.cls != CharClass::Fence)
            continue;
        (r.text == u"[" ? f.open : f.close) = &r;
    }
    return f;
}

TEST(FormulaInterval, CondensedFencesOnTheBaselineAroundFullSizeContent)
{
    const Laid l = lay("OLE16");
    const Fences f = fencesOf(l);
    ASSERT_NE(f.open, nullptr);
    ASSERT_NE(f.close, nullptr);
    // Larger than full size, and condensed: both keep the average character
    // width that the symbol face has at 12 pt.
    EXPECT_DOUBLE_EQ(pt(f.open->size), 16.40625);
    EXPECT_DOUBLE_EQ(pt(f.close->size), 15.84375);
    for (const auto* fence : {f.open, f.close}) {
        EXPECT_EQ(fence->face, formula::Face::Symbol);
        // Equal average widths at unequal sizes are what condenses the fences: the taller "[" is
        // squeezed more than the ")".
        EXPECT_DOUBLE_EQ(pt(fence->averageWidth), 7.09375);
    }
    // Standing on the baseline: "[" 1/32 pt above it, ")" 2/32 pt.
    EXPECT_DOUBLE_EQ(l.baseline() - pt(f.open->origin.y), 1 * kUnit);
    EXPECT_DOUBLE_EQ(l.baseline() - pt(f.close->origin.y), 2 * kUnit);
    // The content between them, at full size.
    for (const auto& g : l.glyphs) {
        if (g.cls != CharClass::Fence) {
            EXPECT_EQ(g.em, 12.0) << char(g.ch);
        }
    }
    // Less than the bracket's 3.996 pt design width, so the 5 begins about 1 pt inside it.
    EXPECT_DOUBLE_EQ(l.glyph(u'5').x - pt(f.open->origin.x), 2.96875);
    EXPECT_NEAR(pt(f.close->origin.x) - rightEdge(l, {kInf}), 0.61, kUnit / 2);
    // Negative because the ';' starts 0.5625 pt before the advance of the 5 ends.
    EXPECT_NEAR(l.glyph(u';').x - rightEdge(l, {u'5'}), -0.5625, kUnit / 2);
}

// No built-in interval holds more than a line of characters. For taller
// content its fences grow by how far the content reaches above the baseline,
// and still stand on it.
TEST(FormulaInterval, FencesGrowWithContentTallerThanALine)
{
    // 50 × 35 pt with the baseline 20 pt down, which leaves room for a numerator reaching 16.75 pt
    // above it. Both formulas share the box, so their origins can be compared directly.
    const formula::NaturalBox box{1000, 700, 400};
    const Laid line = layOut(u"[5;+∞)", box);
    const Laid tall = layOut(u"[{1}/{2};3)", box);
    const Fences lf = fencesOf(line), tf = fencesOf(tall);
    ASSERT_TRUE(lf.open && lf.close && tf.open && tf.close);
    // A line of characters reaches 9.1875 pt; the numerator's top stands
    // 7.5625 pt + 9.1875 pt above the baseline.
    const double growth = (7.5625 + 9.1875) / 9.1875;
    // The factor is 16.75 / 9.1875 = 1.823, so a "[" of 16.40625 pt grows to about 29.91 pt. The
    // tolerance is a whole grid step, since the plain size being multiplied is itself a rounded
    // one.
    EXPECT_NEAR(pt(tf.open->size), pt(lf.open->size) * growth, kUnit);
    EXPECT_NEAR(pt(tf.close->size), pt(lf.close->size) * growth, kUnit);
    // Growth is in height alone: the place on the baseline, the set width and the advance stay
    // those of the plain fence, so taller content does not push its neighbours aside.
    for (const auto& [grown, plain] : {std::pair{tf.open, lf.open}, std::pair{tf.close, lf.close}}) {
        EXPECT_EQ(grown->origin.y, plain->origin.y);
        EXPECT_EQ(grown->averageWidth, plain->averageWidth);
        EXPECT_EQ(grown->advance, plain->advance);
    }
}

} // namespace
