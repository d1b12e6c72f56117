/*
 * Checks the board's content tables for layout and for mathematics. The layout tests compare
 * formula boxes with the visible areas and button rectangles of the form design. For the
 * mathematics, parsed turns a document's linear text into a tree, and Evaluator computes both
 * sides of the equation at a given x. answerOf reads the solutions a button shows, through rootsIn
 * for text and Evaluator for formulas, and satisfies links the two. The helpers report trouble
 * with non-fatal expectations and return a fallback, so a broken entry may fail in several places.
 */
#include "board/answer_check.h"
#include "board/layout.h"
#include "content/board_content.h"
#include "content/formulas.h"
#include "formula/draw.h"
#include "formula/parser.h"
#include "tests/documents/document_areas.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using formula::CharClass;
using formula::Item;
using formula::ItemKind;
using formula::Line;

// ---------------------------------------------------------------- the table

// The visible area of a board document, in twips of the board.
toolkit::TwipsRect visibleArea(std::string_view document)
{
    return documents_test::visibleArea("Form1", document);
}

TEST(BoardContent, EveryQuestionFormulaShowsWholeInItsDocument)
{
    int leastMargin = INT_MAX;
    std::string_view tightest;
    for (const auto& q : content::questionCells()) {
        SCOPED_TRACE(q.document);
        EXPECT_NE(content::findFormula(q.document), nullptr);
        // Box edges are given to the nearest 10 twips of the picture.
        EXPECT_EQ(q.box.left % 10, 0);
        EXPECT_EQ(q.box.top % 10, 0);
        const auto visible = visibleArea(q.document);
        EXPECT_LE(q.box.right(), visible.width);
        EXPECT_LE(q.box.bottom(), visible.height);
        // The strict comparison keeps the first document in table order when two margins are
        // equal.
        if (visible.width - q.box.right() < leastMargin) {
            leastMargin = visible.width - q.box.right();
            tightest = q.document;
        }
    }
    // The widest, OLE7's, ends 9 twips short of the visible area's right edge.
    EXPECT_EQ(tightest, "OLE7");
    EXPECT_EQ(leastMargin, 9);
}

// The three lookups use different keys: findQuestion and findAnswer take a document name,
// findCellOf a button name. A name of the wrong kind must give null, such as the equation OLE28
// asked for as an answer.
TEST(BoardContent, NoQuestionLookupForOtherDocuments)
{
    for (const char* name : {"OLE1", "OLE13", "OLE14", "OLE17", "Command1", ""})
        EXPECT_EQ(content::findQuestion(name), nullptr) << name;
    for (const char* name : {"OLE1", "OLE2", "OLE28", "Command15", ""})
        EXPECT_EQ(content::findAnswer(name), nullptr) << name;
    for (const char* name : {"Command17", "Check1", "OLE2", ""})
        EXPECT_EQ(content::findCellOf(name), nullptr) << name;
}

TEST(BoardContent, AnswerDocumentsSitBesideTheirBlankButtons)
{
    const auto& design = board::form1Design();
    for (const auto& a : content::blankAnswers()) {
        SCOPED_TRACE(a.document);
        // Compares addresses, so the lookup must return the table's own entry, and the loop must
        // bind a by reference for this to hold.
        EXPECT_EQ(content::findBlankAnswer(a.button), &a);
        const auto* f = content::findFormula(a.document);
        // Fatal because f is dereferenced below; a miss ends the whole test, not just this entry.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(a.box.left % 10, 0);
        EXPECT_EQ(a.box.top % 10, 0);
        // With no text the formula stands alone, and there is no baseline to align it with.
        if (!a.text.empty()) {
            // On the text's line: the box is lowered by the formula's depth
            // at 100 %, its top given to the nearest 10 twips.
            EXPECT_NEAR(formula::lineBoxTopTwips(a.textBaseline, f->box, a.box.height), a.box.top, 5);
            EXPECT_LT(a.textLeft, a.box.left);
        }
        // The blank button lies over the document's right end and leaves the
        // answer clear.
        const auto* button = toolkit::findControl(design, a.button);
        ASSERT_NE(button, nullptr);
        const auto document = toolkit::findControl(design, a.document)->rect;
        EXPECT_STREQ(button->caption, "");
        EXPECT_GT(document.right(), button->rect.left);
        EXPECT_LT(document.left, button->rect.left);
        // The box is measured from the visible area's left edge, so adding that edge gives a board
        // position that can be compared with the button's.
        EXPECT_LE(visibleArea(a.document).left + a.box.right(), button->rect.left);
    }
    // Captioned buttons have no answer document.
    for (const auto& b : content::questionCells()) {
        if (*toolkit::findControl(design, b.button)->caption) {
            EXPECT_EQ(content::findBlankAnswer(b.button), nullptr) << b.button;
        }
    }
}

// ---------------------------------------------------------------- the mathematics

// A test-only evaluator of the formula trees: numbers, x, "+", "−",
// juxtaposition as product (a whole number before a fraction is a mixed
// number), parentheses, absolute value, fraction and superscript.
class Evaluator {
public:
    // Keeps a reference to the line's items, so the line must outlive the evaluator. The cursor is
    // never rewound: build a new Evaluator for each evaluation.
    Evaluator(const Line& line, double x) : items_(line.items), x_(x) {}

    // Both sides of an equation; nullopt where a side is undefined.
    std::optional<std::pair<double, double>> sides()
    {
        // expression stops at "=" because term does, which leaves the cursor on the sign for the
        // check below.
        const double lhs = expression();
        if (!at(u'='))
            return std::nullopt;
        ++i_;
        const double rhs = expression();
        // Items left over, such as a second "=" or a stray ")", void the result just as an
        // undefined operation does.
        if (i_ != items_.size() || !defined_)
            return std::nullopt;
        return std::pair{lhs, rhs};
    }

    std::optional<double> value()
    {
        const double v = expression();
        if (i_ != items_.size() || !defined_)
            return std::nullopt;
        return v;
    }

    static std::optional<double> of(const Line& line, double x) { return Evaluator(line, x).value(); }

private:
    bool at(char16_t c) const { return i_ < items_.size() && items_[i_].isCharacter(c); }
    bool atSign() const { return at(u'+') || at(u'−'); }

    // Sum level of the recursive descent. A leading sign belongs to the first term alone: "−2x+3"
    // at x = 1 gives −2 + 3 = 1.
    double expression()
    {
        double sign = 1;
        if (atSign())
            sign = items_[i_++].ch == u'+' ? 1 : -1;
        double v = sign * term();
        while (atSign()) {
            const double s = items_[i_++].ch == u'+' ? 1 : -1;
            v += s * term();
        }
        return v;
    }

    // Product level: multiplies factors until a sign, "=", ")" or the end. Each pass moves the
    // cursor on, so the loop ends even on items that factor does not know.
    double term()
    {
        double v = factor();
        while (i_ < items_.size() && !atSign() && !at(u'=') && !at(u')'))
            v *= factor();
        return v;
    }

    double factor()
    {
        // term asks for a factor without looking first, so an empty side or a trailing sign
        // arrives here and makes the result undefined.
        if (i_ >= items_.size()) {
            defined_ = false;
            return 0;
        }
        double v = 0;
        const Item& item = items_[i_];
        if (item.isCharacter() && (item.cls == CharClass::Number || item.ch == u'.')) {
            QString digits;
            while (i_ < items_.size() && items_[i_].isCharacter() &&
                   (items_[i_].cls == CharClass::Number || items_[i_].ch == u'.'))
                digits += QChar(items_[i_++].ch);
            v = digits.toDouble();
            // A fraction right after a number is added, not multiplied: 2 followed by 2/3 gives
            // 8/3. This must happen here, before term could take the fraction as its next factor.
            if (i_ < items_.size() && items_[i_].kind == ItemKind::Fraction)
                v += factor();
            return v;
        }
        ++i_;
        if (item.isCharacter(u'x')) {
            v = x_;
        } else if (item.isCharacter(u'(')) {
            v = expression();
            if (!at(u')'))
                defined_ = false;
            // Without a ")" this may step one past the end, which is why the reads of items_ test
            // the cursor against the size first.
            ++i_;
        } else if (item.kind == ItemKind::AbsoluteValue) {
            v = std::abs(sub(item.slotLines.at(0)));
        } else if (item.kind == ItemKind::Fraction) {
            const double den = sub(item.slotLines.at(1));
            defined_ = defined_ && den != 0;
            v = den != 0 ? sub(item.slotLines.at(0)) / den : 0;
        } else {
            defined_ = false;
        }
        // The power binds to this one factor, before product and sign: at x = 3, "2x" squared
        // gives 2 · 9 = 18, and "−x" squared gives −9.
        if (i_ < items_.size() && items_[i_].kind == ItemKind::Superscript)
            v = std::pow(v, sub(items_[i_++].slotLines.at(0)));
        return v;
    }

    // Evaluates a slot as a line of its own, with a fresh cursor and the same x. An undefined slot
    // makes the enclosing line undefined too; the 0 returned merely lets the computation finish.
    double sub(const Line& line)
    {
        const auto v = of(line, x_);
        defined_ = defined_ && v.has_value();
        return v.value_or(0);
    }

    const std::vector<Item>& items_;
    double x_;
    std::size_t i_ = 0;
    // Once false it stays false, so a later valid part cannot hide an undefined one.
    bool defined_ = true;
};

// Finitely many roots, or every x from a bound on.
struct Solutions {
    // answerOf sorts these, so the element-by-element comparison below does not depend on the
    // order in which a text names them.
    std::vector<double> roots;
    std::optional<double> from;
    bool operator==(const Solutions&) const = default;
};

formula::Formula parsed(std::string_view id)
{
    const auto* f = content::findFormula(id);
    // Fatal assertions need a function returning void, so failures are recorded here and the
    // caller gets an empty formula.
    EXPECT_NE(f, nullptr) << id;
    auto tree = formula::parse(f ? f->linear : u"");
    EXPECT_TRUE(tree.has_value()) << id;
    return tree ? tree.value() : formula::Formula{};
}

// "-1 и 4", "-5; -4; 0; 1", "1,5", "нет корней": the roots a text names.
std::vector<double> rootsIn(QString text)
{
    text = text.trimmed();
    if (text == QStringLiteral("нет корней"))
        return {};
    std::vector<double> roots;
    // The last alternative serves texts whose final root is a formula: "9 и " is trimmed to "9 и",
    // and the split leaves just "9". Empty text yields no roots.
    const QStringList parts = text.split(QRegularExpression(QStringLiteral(" и |; | и$")), Qt::SkipEmptyParts);
    for (QString part : parts) {
        bool ok = false;
        roots.push_back(part.replace(u',', u'.').toDouble(&ok));
        EXPECT_TRUE(ok) << part.toStdString();
    }
    return roots;
}

// What an answer button carries: its caption, or its answer document's text
// and formula.
Solutions answerOf(const content::QuestionCell& b)
{
    Solutions s;
    if (const auto* a = content::findBlankAnswer(b.button)) {
        s.roots = rootsIn(QString::fromUtf8(a->text.data(), qsizetype(a->text.size())));
        const formula::Formula f = parsed(a->document);
        const auto& items = f.line.items;
        if (items.size() == 1 && items[0].kind == ItemKind::Interval) {
            // "[a;+∞)": every x from a on, a included.
            const Line& inside = items[0].slotLines.at(0);
            const auto semicolon = std::find_if(inside.items.begin(), inside.items.end(),
                                                [](const Item& i) { return i.isCharacter(u';'); });
            EXPECT_EQ(items[0].open, u'[');
            EXPECT_EQ(items[0].close, u')');
            // From the semicolon on there must be exactly three items, ";", "+" and "∞", which
            // puts "∞" at semicolon + 2.
            EXPECT_EQ(std::distance(semicolon, inside.items.end()), 3);
            EXPECT_TRUE((semicolon + 2)->isCharacter(u'∞'));
            // The items before the semicolon are evaluated as a line of their own; "[5;+∞)" gives
            // from = 5.
            s.from = Evaluator::of(Line{{inside.items.begin(), semicolon}}, 0);
        } else {
            // An answer is a constant, so the x passed here is a mere filler.
            const auto v = Evaluator::of(f.line, 0);
            EXPECT_TRUE(v.has_value()) << b.button;
            s.roots.push_back(v.value_or(NAN));
        }
    } else {
        s.roots = rootsIn(QString::fromUtf8(toolkit::findControl(board::form1Design(), b.button)->caption));
    }
    std::sort(s.roots.begin(), s.roots.end());
    return s;
}

bool satisfies(const formula::Formula& f, double x)
{
    // An undefined side counts as not satisfied. The tolerance absorbs rounding, since thirds have
    // no exact binary form.
    const auto s = Evaluator(f.line, x).sides();
    return s && std::abs(s->first - s->second) < 1e-9;
}

TEST(BoardAnswers, EachButtonCarriesExactlyTheSolutionSetOfItsCell)
{
    std::vector<Solutions> seen;
    for (const auto& b : content::questionCells()) {
        SCOPED_TRACE(b.button);
        const formula::Formula equation = parsed(b.document);
        const Solutions answer = answerOf(b);

        for (double root : answer.roots)
            EXPECT_TRUE(satisfies(equation, root)) << "x = " << root;
        // A sample of other values, thirds and quarters included, is no root.
        for (int k = -20 * 12; k <= 20 * 12; ++k) {
            // Steps of 1/12 from −20 to 20 hit both thirds and quarters: k = −4 gives −1/3, k = 3
            // gives 1/4. k = 60 gives exactly 5, so an interval's included end is sampled as well.
            const double x = k / 12.0;
            const bool listed = std::any_of(answer.roots.begin(), answer.roots.end(),
                                            [&](double r) { return std::abs(r - x) < 1e-9; }) ||
                                (answer.from && x >= *answer.from);
            // Equality works both ways: a root missing from the button fails here, and so does a
            // listed value that solves nothing.
            EXPECT_EQ(satisfies(equation, x), listed) << "x = " << x;
        }
        seen.push_back(answer);
    }
    // Two equal solution sets would let one button's answer fit another cell's question.
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_FALSE(seen[i] == seen[j]) << i << " and " << j << " carry the same answer";
}

TEST(BoardAnswers, EdgeCellsOfTheDrill)
{
    const auto binding = [](const char* button) {
        const auto* cell = content::findCellOf(button);
        // The lambda returns a value and so cannot use a fatal assertion; the exception makes this
        // test fail instead.
        if (!cell)
            throw std::runtime_error(std::string("no cell for ") + button);
        return *cell;
    };
    // (1, 4): no root at all.
    EXPECT_TRUE(answerOf(binding("Command3")).roots.empty());
    // An interval answer has no roots either, so both parts must be empty to mean "no solution".
    EXPECT_FALSE(answerOf(binding("Command3")).from);
    // (4, 3): every x from 5 on, 5 included.
    EXPECT_EQ(answerOf(binding("Command11")), (Solutions{{}, 5.0}));
    // (4, 4): x = 2 leaves the equation undefined, and is not an answer.
    const formula::Formula f = parsed("OLE28");
    EXPECT_FALSE(Evaluator(f.line, 2).sides());
    EXPECT_EQ(answerOf(binding("Command8")).roots, (std::vector<double>{-1.0 / 3, 9}));
    // (2, 3): four roots on one caption; (4, 1): the mixed number 8/3.
    EXPECT_EQ(answerOf(binding("Command2")).roots, (std::vector<double>{-5, -4, 0, 1}));
    // Compared with a tolerance because adding a whole number and a rounded fraction may differ
    // from 8.0 / 3 in the last bits.
    EXPECT_NEAR(answerOf(binding("Command15")).roots.at(0), 8.0 / 3, 1e-12);
}

// Captions write "-" and ","; formulas write "−" and ".", and no spaces.
void expectFormulaCharacters(const Line& line, std::string_view id)
{
    // Recurses into the slots, so characters inside fractions, powers and brackets are checked
    // too. Evaluator relies on these signs: it takes "−" for minus and "." for the decimal point,
    // and a hyphen would make a formula undefined.
    for (const auto& item : line.items) {
        if (item.isCharacter()) {
            EXPECT_NE(item.ch, u'-') << id;
            EXPECT_NE(item.ch, u',') << id;
            EXPECT_NE(item.ch, u' ') << id;
        }
        for (const auto& slot : item.slotLines)
            expectFormulaCharacters(slot, id);
    }
}

TEST(BoardAnswers, CaptionsAndFormulasKeepTheirOwnSigns)
{
    for (const auto& b : content::questionCells()) {
        const QString caption = QString::fromUtf8(toolkit::findControl(board::form1Design(), b.button)->caption);
        EXPECT_FALSE(caption.contains(u'−')) << b.button;
        EXPECT_FALSE(caption.contains(u'.')) << b.button;
    }
    for (const auto& q : content::questionCells())
        expectFormulaCharacters(parsed(q.document).line, q.document);
    for (const auto& a : content::blankAnswers())
        expectFormulaCharacters(parsed(a.document).line, a.document);
}

} // namespace
