/*
 * Checks formula::parse in both directions, from text to tree and from tree back to text. describe
 * writes a tree as one plain string, so a table row can hold the whole expected tree and a failure
 * shows both forms; a second recursive walk covers the sizes and character classes that this
 * string leaves out. The built-in formulas go through parse and print, and small hand-written
 * tables cover spacing, bars, sign roles, error messages and the nesting limit. Each test asserts
 * that a parse succeeded before it reads the tree, because the result holds either a tree or an
 * error.
 */
#include "content/formulas.h"
#include "formula/characters.h"
#include "formula/formula.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using formula::CharClass;
using formula::Item;
using formula::ItemKind;
using formula::Line;
using formula::SizeLevel;

std::string utf8(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())).toStdString(); }

// A tree written out: items apart by spaces, templates by name.
std::string describe(const Line& line);

// Calls the Line overload for each slot, and that overload calls this one for each item, so the
// text nests as deep as the tree; the forward declaration above makes the cycle possible.
std::string describe(const Item& item)
{
    // at() throws when a template has fewer slots than its kind needs, so a malformed tree fails
    // the test instead of reading past the end.
    const auto slot = [&](std::size_t i) { return describe(item.slotLines.at(i)); };
    switch (item.kind) {
    case ItemKind::Character:
        return utf8(std::u16string(1, item.ch));
    case ItemKind::AbsoluteValue:
        return "abs(" + slot(0) + ")";
    case ItemKind::Interval:
        return "interval(" + slot(0) + ")";
    case ItemKind::Fraction:
        return "frac(" + slot(0) + "; " + slot(1) + ")";
    case ItemKind::SquareRoot:
        return "sqrt(" + slot(0) + ")";
    case ItemKind::Superscript:
        return "sup(" + slot(0) + ")";
    }
    // The switch has no default label, so a compiler that checks enum switches can point out a new
    // ItemKind without a case here.
    return "?";
}

std::string describe(const Line& line)
{
    std::string s;
    // The separator goes before each item except the first, so x with a superscript 2 gives "x
    // sup(2)" and an empty line gives "".
    for (const auto& item : line.items)
        s += (s.empty() ? "" : " ") + describe(item);
    return s;
}

// Every item has the size of where it stands, and every character its class.
void checkSizesAndClasses(const Line& line, SizeLevel expected, const std::string& id)
{
    for (const auto& item : line.items) {
        EXPECT_EQ(item.size, expected) << id;
        if (item.isCharacter()) {
            // The result of classify is dereferenced without a check, so this relies on the parser
            // accepting just characters that classify knows.
            EXPECT_EQ(item.cls, *formula::classify(item.ch)) << id;
        }
        // A superscript item itself is checked at the size of its surroundings; the smaller size
        // begins with its slot. Anything nested in that slot inherits Superscript through
        // expected, so an absolute value inside an exponent is checked at that size too.
        const SizeLevel inner = item.kind == ItemKind::Superscript ? SizeLevel::Superscript : expected;
        for (const auto& slot : item.slotLines)
            checkSizesAndClasses(slot, inner, id);
    }
}

// For kTrees, id names a built-in formula; in the bar rule test it holds the input text itself.
struct TreeCase {
    const char* id;
    const char* tree;
};

// Digits are separate items, so 15 reads "1 5" and 0.5 reads "0 . 5". A formula added to the
// content needs a row here, because the tree test compares the two counts.
const TreeCase kTrees[] = {
    {"OLE2", "abs(3 − 2 x) = 5"},
    {"OLE3", "abs(5 x − 4) = 0"},
    {"OLE34", "abs(2 x − 4) = x + 2"},
    {"OLE4", "abs(0 . 5 x − 3) = − 2"},
    {"OLE5", "abs(x − 8) = 5 + x"},
    {"OLE6", "x sup(2) + 2 abs(x) − 1 5 = 0"},
    {"OLE7", "( x + 2 ) sup(2) − 5 abs(x + 2) + 6 = 0"},
    {"OLE8", "abs(1 − 2 x) = 5 − x"},
    {"OLE9", "abs(abs(x + 3) − 2) = 5"},
    {"OLE10", "abs(abs(x + 2) − 2 x) = 1"},
    {"OLE11", "abs(x + 2) − abs(x − 3) = 1"},
    {"OLE12", "abs(x − 3) − abs(2 − x) + x = 5"},
    {"OLE25", "abs(x − 3) = 2 x − 5"},
    {"OLE26", "abs(x + 4) = abs(3 x − 8)"},
    {"OLE27", "abs(5 − x) = x − 5"},
    {"OLE28", "abs(frac(x + 5; x − 2)) = 2"},
    {"OLE14", "2 frac(2; 3)"},
    {"OLE15", "frac(2; 3)"},
    {"OLE16", "interval(5 ; + ∞)"},
    {"OLE17", "− frac(1; 3)"},
    {"F1", "abs(x) ="},
    {"F2", "sqrt(x sup(2)) = abs(x)"},
    {"F3", "abs(x) ≤ a ,"},
    {"F4", "− a ≤ x ≤ a"},
    {"F5", "abs(x) ≥ a"},
    {"F6", "x ≤ − a"},
    {"F7", "x ≥ a"},
};

TEST(FormulaContent, HoldsTheTwentySevenFormulasOnceEach)
{
    std::set<std::string_view> ids;
    for (const auto& f : content::formulas())
        ids.insert(f.id);
    // The set drops duplicates, so equal counts for the list and the set mean that no id occurs
    // twice.
    EXPECT_EQ(content::formulas().size(), 27u);
    EXPECT_EQ(ids.size(), 27u);
    ASSERT_NE(content::findFormula("OLE28"), nullptr);
    EXPECT_EQ(content::findFormula("OLE28")->box, (formula::NaturalBox{1020, 680, 400}));
    EXPECT_EQ(content::findFormula("F2")->linear, u"√{x^{2}} = |x|");
    EXPECT_EQ(content::findFormula("OLE1"), nullptr);
}

TEST(FormulaParse, EveryFormulaGivesItsTree)
{
    // Without this check a formula missing from kTrees would go untested unnoticed, since the loop
    // below walks the table and not the content.
    ASSERT_EQ(std::size(kTrees), content::formulas().size());
    for (const auto& c : kTrees) {
        const auto* entry = content::findFormula(c.id);
        ASSERT_NE(entry, nullptr) << c.id;
        const auto tree = formula::parse(entry->linear);
        // The streamed text is evaluated just on failure, so error() is not called on a result
        // that holds a tree.
        ASSERT_TRUE(tree) << c.id << ": " << tree.error().describe();
        EXPECT_EQ(describe(tree->line), c.tree) << c.id;
        checkSizesAndClasses(tree->line, SizeLevel::Full, c.id);
    }
}

TEST(FormulaParse, PrintingGivesEachStringBack)
{
    for (const auto& entry : content::formulas()) {
        const auto tree = formula::parse(entry.linear);
        ASSERT_TRUE(tree) << entry.id;
        EXPECT_EQ(utf8(formula::print(*tree)), utf8(entry.linear)) << entry.id;
    }
}

TEST(FormulaParse, SpacesCarryNoMeaning)
{
    struct Case {
        std::u16string_view loose;
        std::u16string_view canonical;
    };
    // The canonical form puts spaces around relations and binary signs but keeps a sign without a
    // left operand tight: "x≤− a" becomes "x ≤ −a", and the plus after the semicolon in "[5;+∞)"
    // gets no space.
    const Case cases[] = {
        {u"|3−2x|=5", u"|3 − 2x| = 5"},
        {u"  | x |  =  ", u"|x| ="},
        {u"x ^ {2} +2|x|−15=0", u"x^{2} + 2|x| − 15 = 0"},
        {u"{ 2 } / { 3 }", u"{2}/{3}"},
        {u"[ 5 ; + ∞ )", u"[5;+∞)"},
        {u"x≤− a", u"x ≤ −a"},
        {u"√ {x^{2}}=|x|", u"√{x^{2}} = |x|"},
    };
    for (const auto& c : cases) {
        const auto tree = formula::parse(c.loose);
        ASSERT_TRUE(tree) << utf8(c.loose) << ": " << tree.error().describe();
        EXPECT_EQ(utf8(formula::print(*tree)), utf8(c.canonical));
    }
}

// The bar rule: a bar closes only an absolute value whose content ends in an
// operand; anything else opens one.
TEST(FormulaParse, BarRuleDecidesBetweenOpeningAndClosing)
{
    // In "||x||" the first two bars open, since neither has an operand before it; the third
    // follows x and closes the inner value, and the fourth follows that finished value and closes
    // the outer one. In "|x||x|" the third bar finds no open value, so it starts a second one.
    const TreeCase cases[] = {
        {"2|x|", "2 abs(x)"},
        {"||x + 2| − 2x|", "abs(abs(x + 2) − 2 x)"},
        {"||x||", "abs(abs(x))"},
        {"|x||x|", "abs(x) abs(x)"},
        {"|(x)|", "abs(( x ))"},
        {"|{1}/{2}|", "abs(frac(1; 2))"},
        {"|−x|", "abs(− x)"},
    };
    for (const auto& c : cases) {
        const auto text = QString::fromUtf8(c.id);
        const auto tree = formula::parse(text);
        ASSERT_TRUE(tree) << c.id << ": " << tree.error().describe();
        EXPECT_EQ(describe(tree->line), c.tree) << c.id;
    }
}

TEST(FormulaParse, SignsAreBinaryOnlyAfterAnOperand)
{
    using formula::SignRole;
    // The top-level items are 0 −, 1 a, 2 ≤, 3 x, 4 −, 5 the absolute value, 6 + and 7 the
    // interval. The interval's slot holds 5, the semicolon, + and ∞, which puts its sign at index
    // 2. The last argument is true for the main line and false for a slot: a sign at index 0 is
    // Leading in the first and Unary in the second.
    const auto tree = formula::parse(u"−a ≤ x − |−2| + [5;+∞)");
    ASSERT_TRUE(tree);
    const Line& line = tree->line;
    EXPECT_EQ(formula::signRole(line, 0, true), SignRole::Leading);
    EXPECT_EQ(formula::signRole(line, 4, true), SignRole::Binary);
    EXPECT_EQ(formula::signRole(line, 6, true), SignRole::Binary);
    EXPECT_EQ(formula::signRole(line.items[5].slotLines[0], 0, false), SignRole::Unary);
    EXPECT_EQ(formula::signRole(line.items[7].slotLines[0], 2, false), SignRole::Unary);
    EXPECT_EQ(formula::signRole(line, 1, true), SignRole::NotASign);
}

TEST(FormulaParse, RejectsWhatIsNotLinearFormWithPositionAndMessage)
{
    struct Case {
        std::u16string_view text;
        std::size_t position;
        std::string message;
    };
    // Positions count UTF-16 units from 0, and a missing closing mark is reported at the end of
    // the input, such as 2 for "|x". In "|x + |" the second bar follows a plus and so opens a new
    // value at 5; the message names that innermost one, not the one at 0.
    const Case cases[] = {
        {u"|x", 2, "expected '|' closing the absolute value opened at 0, found end of input"},
        {u"|x + |", 6, "expected '|' closing the absolute value opened at 5, found end of input"},
        {u"[5;+∞", 5, "expected ')' closing the interval opened at 0, found end of input"},
        {u"√{x", 3, "expected '}' closing the radicand opened at 1, found end of input"},
        {u"x - 2", 2, "expected '−' (U+2212) for a minus sign, found the hyphen-minus '-'"},
        {u"y = 2", 0, "expected a character of the linear form, found 'y'"},
        {u"x\t= 2", 1, "expected a character of the linear form, found U+0009"},
        {u"x × 2", 2, "expected a character of the linear form, found '×' (U+00D7)"},
        {u"{2}3", 3, "expected '/' after the numerator opened at 0, found '3'"},
        {u"{2}/3", 4, "expected '{' opening the denominator, found '3'"},
        {u"2/3", 1, "expected a character of the linear form, found '/' outside a fraction "
                    "(a fraction is written {numerator}/{denominator})"},
        {u"√x", 1, "expected '{' after '√', found 'x'"},
        {u"x^2", 2, "expected '{' after '^', found '2'"},
        {u"+^{2}", 1, "expected a variable, a digit or ')' before '^', found '+'"},
        {u"|x|^{2}", 3, "expected a variable, a digit or ')' before '^', found an absolute value"},
        {u"x}", 1, "expected a character of the linear form, found '}' with no slot open"},
        {u"{|x}/{2}", 3, "expected '|' closing the absolute value opened at 1, found '}'"},
        {u"[5]", 2, "expected ')' closing an interval, found ']'"},
    };
    for (const auto& c : cases) {
        const auto result = formula::parse(c.text);
        ASSERT_FALSE(result) << utf8(c.text);
        EXPECT_EQ(result.error().position, c.position) << utf8(c.text);
        EXPECT_EQ(result.error().message, c.message) << utf8(c.text);
    }
}

TEST(FormulaParse, RefusesNestingBeyondTheLimitInsteadOfRecursing)
{
    // No bar here follows an operand, so each one would open another absolute value. Those at 0 to
    // kMaxNesting − 1 use up the limit, and the error falls on the bar at index kMaxNesting.
    const std::u16string deep(10000, u'|');
    const auto result = formula::parse(deep);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().position, formula::kMaxNesting);
    EXPECT_EQ(result.error().message, "expected at most 32 nested templates, found more");

    std::u16string fine;
    // Builds fractions nested through their numerators, as in {{1}/{2}}/{2} for two levels, to
    // exactly kMaxNesting levels. This shows that the limit itself is still accepted.
    for (std::size_t i = 0; i < formula::kMaxNesting; ++i)
        fine += u"{";
    fine += u"1";
    for (std::size_t i = 0; i < formula::kMaxNesting; ++i)
        fine += u"}/{2}";
    EXPECT_TRUE(formula::parse(fine)) << formula::parse(fine).error().describe();
}

} // namespace
