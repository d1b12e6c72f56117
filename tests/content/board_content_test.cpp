#include "board/answer_check.h"
#include "board/layout.h"
#include "content/board_content.h"
#include "content/formulas.h"
#include "documents/catalogue.h"
#include "formula/draw.h"
#include "formula/parser.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using content::TwipsBox;
using formula::CharClass;
using formula::Item;
using formula::ItemKind;
using formula::Line;

// ---------------------------------------------------------------- the table

struct ExpectedQuestion {
    const char* document;
    int row, column;
    TwipsBox box;
};

// clang-format off
const ExpectedQuestion kExpectedQuestions[] = {
    {"OLE2", 1, 1, {0, 0, 1440, 555}},     {"OLE3", 1, 2, {0, 0, 1440, 540}},
    {"OLE34", 1, 3, {0, 0, 1806, 502}},    {"OLE4", 1, 4, {70, 140, 1806, 518}},
    {"OLE5", 2, 1, {0, 0, 1701, 522}},     {"OLE6", 2, 2, {0, 0, 1613, 435}},
    {"OLE7", 2, 3, {0, 0, 1986, 360}},     {"OLE8", 2, 4, {0, 0, 1625, 474}},
    {"OLE9", 3, 1, {120, 70, 1625, 513}},  {"OLE10", 3, 2, {120, 0, 1626, 476}},
    {"OLE11", 3, 3, {0, 70, 1805, 432}},   {"OLE12", 3, 4, {60, 0, 1914, 380}},
    {"OLE25", 4, 1, {0, 0, 1625, 457}},    {"OLE26", 4, 2, {0, 0, 1626, 447}},
    {"OLE27", 4, 3, {0, 0, 1626, 499}},    {"OLE28", 4, 4, {0, 0, 1086, 718}},
};
// clang-format on

TEST(BoardContent, QuestionCellsHoldTheirOwnFormulaInTheirBox)
{
    ASSERT_EQ(content::questionCells().size(), std::size(kExpectedQuestions));
    for (const auto& e : kExpectedQuestions) {
        SCOPED_TRACE(e.document);
        const auto* q = content::findQuestion(e.document);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->row, e.row);
        EXPECT_EQ(q->column, e.column);
        EXPECT_EQ(q->box, e.box);
        EXPECT_EQ(q->formula, e.document);
        ASSERT_NE(content::findFormula(q->formula), nullptr);

        // The catalogue puts the document in the same cell, and the box
        // lies inside what the control shows.
        const auto* d = documents::find("Form1", e.document);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->kind, documents::Kind::Question);
        EXPECT_EQ(d->row, e.row);
        EXPECT_EQ(d->column, e.column);
        const auto visible = documents::visibleArea(*d);
        EXPECT_LE(q->box.right(), visible.width);
        EXPECT_LE(q->box.bottom(), visible.height);
    }
    // The widest, OLE7's, ends 9 twips short of the visible area's right edge.
    const auto* d = documents::find("Form1", "OLE7");
    EXPECT_EQ(documents::visibleArea(*d).width - content::findQuestion("OLE7")->box.right(), 9);
}

TEST(BoardContent, NoQuestionLookupForOtherDocuments)
{
    for (const char* name : {"OLE1", "OLE13", "OLE14", "OLE17", "Command1", ""})
        EXPECT_EQ(content::findQuestion(name), nullptr) << name;
    for (const char* name : {"OLE1", "OLE2", "OLE28", "Command15", ""})
        EXPECT_EQ(content::findAnswer(name), nullptr) << name;
}

struct ExpectedAnswer {
    const char* document;
    const char* button;
    const char* text;
    int textLeft, textBaseline;
    TwipsBox box;
};

const ExpectedAnswer kExpectedAnswers[] = {
    {"OLE14", "Command15", "", 0, 0, {960, 0, 380, 620}},
    {"OLE15", "Command14", "6 и ", 780, 225, {1150, 10, 179, 458}},
    {"OLE16", "Command11", "", 0, 0, {660, 0, 669, 340}},
    {"OLE17", "Command8", "9 и ", 780, 381, {1150, 0, 400, 620}},
};

TEST(BoardContent, AnswerDocumentsSitBesideTheirBlankButtons)
{
    const auto& design = board::form1Design();
    ASSERT_EQ(content::blankAnswers().size(), std::size(kExpectedAnswers));
    for (const auto& e : kExpectedAnswers) {
        SCOPED_TRACE(e.document);
        const auto* a = content::findAnswer(e.document);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(content::findBlankAnswer(e.button), a);
        EXPECT_EQ(a->button, e.button);
        EXPECT_EQ(a->text, e.text);
        EXPECT_EQ(a->box, e.box);
        EXPECT_EQ(a->formula, e.document);
        const auto* f = content::findFormula(a->formula);
        ASSERT_NE(f, nullptr);
        if (!a->text.empty()) {
            EXPECT_EQ(a->textLeft, e.textLeft);
            EXPECT_EQ(a->textBaseline, e.textBaseline);
            // On the text's line: the box is lowered by the formula's depth
            // at 100 %, its top given to the nearest 10 twips.
            EXPECT_NEAR(formula::lineBoxTopTwips(a->textBaseline, f->box, a->box.height), a->box.top, 5);
        }

        const auto* d = documents::find("Form1", e.document);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->kind, documents::Kind::Answer);
        EXPECT_STREQ(d->beside, e.button);
        // The button over the document's right end leaves the answer clear.
        const auto* button = toolkit::findControl(design, e.button);
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->caption, "");
        EXPECT_LE(documents::visibleArea(*d).left + a->box.right(), button->rect.left);
    }
    // Captioned buttons have no answer document.
    for (const auto& b : board::answerBindings()) {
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
    Evaluator(const Line& line, double x) : items_(line.items), x_(x) {}

    // Both sides of an equation; nullopt where a side is undefined.
    std::optional<std::pair<double, double>> sides()
    {
        const double lhs = expression();
        if (!at(u'='))
            return std::nullopt;
        ++i_;
        const double rhs = expression();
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

    double term()
    {
        double v = factor();
        while (i_ < items_.size() && !atSign() && !at(u'=') && !at(u')'))
            v *= factor();
        return v;
    }

    double factor()
    {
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
        if (i_ < items_.size() && items_[i_].kind == ItemKind::Superscript)
            v = std::pow(v, sub(items_[i_++].slotLines.at(0)));
        return v;
    }

    double sub(const Line& line)
    {
        const auto v = of(line, x_);
        defined_ = defined_ && v.has_value();
        return v.value_or(0);
    }

    const std::vector<Item>& items_;
    double x_;
    std::size_t i_ = 0;
    bool defined_ = true;
};

// Finitely many roots, or every x from a bound on.
struct Solutions {
    std::vector<double> roots;
    std::optional<double> from;
    bool operator==(const Solutions&) const = default;
};

formula::Formula parsed(std::string_view id)
{
    const auto* f = content::findFormula(id);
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
Solutions answerOf(const board::AnswerBinding& b)
{
    Solutions s;
    if (const auto* a = content::findBlankAnswer(b.button)) {
        s.roots = rootsIn(QString::fromUtf8(a->text.data(), qsizetype(a->text.size())));
        const formula::Formula f = parsed(a->formula);
        const auto& items = f.line.items;
        if (items.size() == 1 && items[0].kind == ItemKind::Interval) {
            // "[a;+∞)": every x from a on, a included.
            const Line& inside = items[0].slotLines.at(0);
            const auto semicolon = std::find_if(inside.items.begin(), inside.items.end(),
                                                [](const Item& i) { return i.isCharacter(u';'); });
            EXPECT_EQ(items[0].open, u'[');
            EXPECT_EQ(items[0].close, u')');
            EXPECT_EQ(std::distance(semicolon, inside.items.end()), 3);
            EXPECT_TRUE((semicolon + 2)->isCharacter(u'∞'));
            s.from = Evaluator::of(Line{{inside.items.begin(), semicolon}}, 0);
        } else {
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
    const auto s = Evaluator(f.line, x).sides();
    return s && std::abs(s->first - s->second) < 1e-9;
}

TEST(BoardAnswers, EachButtonCarriesExactlyTheSolutionSetOfItsCell)
{
    std::vector<Solutions> seen;
    for (const auto& b : board::answerBindings()) {
        SCOPED_TRACE(b.button);
        const auto* q = content::findQuestion(b.document);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->row, b.row);
        EXPECT_EQ(q->column, b.column);
        const formula::Formula equation = parsed(q->formula);
        const Solutions answer = answerOf(b);

        for (double root : answer.roots)
            EXPECT_TRUE(satisfies(equation, root)) << "x = " << root;
        // A sample of other values, thirds and quarters included, is no root.
        for (int k = -20 * 12; k <= 20 * 12; ++k) {
            const double x = k / 12.0;
            const bool listed = std::any_of(answer.roots.begin(), answer.roots.end(),
                                            [&](double r) { return std::abs(r - x) < 1e-9; }) ||
                                (answer.from && x >= *answer.from);
            EXPECT_EQ(satisfies(equation, x), listed) << "x = " << x;
        }
        seen.push_back(answer);
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_FALSE(seen[i] == seen[j]) << i << " and " << j << " carry the same answer";
}

TEST(BoardAnswers, EdgeCellsOfTheDrill)
{
    const auto binding = [](const char* button) {
        for (const auto& b : board::answerBindings())
            if (std::string_view(b.button) == button)
                return b;
        ADD_FAILURE() << button;
        return board::AnswerBinding{};
    };
    // (1, 4): no root at all.
    EXPECT_TRUE(answerOf(binding("Command3")).roots.empty());
    EXPECT_FALSE(answerOf(binding("Command3")).from);
    // (4, 3): every x from 5 on, 5 included.
    EXPECT_EQ(answerOf(binding("Command11")), (Solutions{{}, 5.0}));
    // (4, 4): x = 2 leaves the equation undefined, and is not an answer.
    const formula::Formula f = parsed("OLE28");
    EXPECT_FALSE(Evaluator(f.line, 2).sides());
    EXPECT_EQ(answerOf(binding("Command8")).roots, (std::vector<double>{-1.0 / 3, 9}));
    // (2, 3): four roots on one caption; (4, 1): the mixed number 8/3.
    EXPECT_EQ(answerOf(binding("Command2")).roots, (std::vector<double>{-5, -4, 0, 1}));
    EXPECT_NEAR(answerOf(binding("Command15")).roots.at(0), 8.0 / 3, 1e-12);
}

// Captions write "-" and ","; formulas write "−" and ".", and no spaces.
void expectFormulaCharacters(const Line& line, std::string_view id)
{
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
    for (const auto& b : board::answerBindings()) {
        const QString caption = QString::fromUtf8(toolkit::findControl(board::form1Design(), b.button)->caption);
        EXPECT_FALSE(caption.contains(u'−')) << b.button;
        EXPECT_FALSE(caption.contains(u'.')) << b.button;
    }
    for (const auto& q : content::questionCells())
        expectFormulaCharacters(parsed(q.formula).line, q.formula);
    for (const auto& a : content::blankAnswers())
        expectFormulaCharacters(parsed(a.formula).line, a.formula);
}

} // namespace
