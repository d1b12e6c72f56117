#pragma once

#include "toolkit/units.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

// The board's question and answer content: the sixteen question cells, each
// with its controls, the answer button bound to it and where its formula
// stands in its question document, and what the four answer documents beside
// the blank answer buttons hold. The twelve captioned buttons carry their
// answers in the board's design.
//
// The cell table lives here, the lowest layer that reads it: the documents
// draw the cells' formulas, and the board lays the cells out and checks the
// answers.
namespace content {

// A formula box: twips from the top left corner of the document's picture.
using TwipsBox = toolkit::TwipsRect;

struct QuestionCell {
    int row, column;            // from the top left of the grid
    std::string_view label;     // the bordered cell label
    std::string_view checkBox;  // Check1 .. Check16, row by row
    std::string_view document;  // the question document, also its formula's id
    std::string_view button;    // the answer button bound to the cell
    TwipsBox box;               // the formula box
};

// clang-format off
// Row by row from the top left, so that the boxes stand in ascending order.
inline constexpr std::array kQuestionCells{
    QuestionCell{1, 1, "Label1",  "Check1",  "OLE2",  "Command4",  {0,   0,   1440, 555}},
    QuestionCell{1, 2, "Label2",  "Check2",  "OLE3",  "Command13", {0,   0,   1440, 540}},
    QuestionCell{1, 3, "Label6",  "Check3",  "OLE34", "Command14", {0,   0,   1806, 502}},
    QuestionCell{1, 4, "Label13", "Check4",  "OLE4",  "Command3",  {70,  140, 1806, 518}},
    QuestionCell{2, 1, "Label4",  "Check5",  "OLE5",  "Command6",  {0,   0,   1701, 522}},
    QuestionCell{2, 2, "Label5",  "Check6",  "OLE6",  "Command9",  {0,   0,   1613, 435}},
    QuestionCell{2, 3, "Label3",  "Check7",  "OLE7",  "Command2",  {0,   0,   1986, 360}},
    QuestionCell{2, 4, "Label14", "Check8",  "OLE8",  "Command5",  {0,   0,   1625, 474}},
    QuestionCell{3, 1, "Label7",  "Check9",  "OLE9",  "Command16", {120, 70,  1625, 513}},
    QuestionCell{3, 2, "Label8",  "Check10", "OLE10", "Command10", {120, 0,   1626, 476}},
    QuestionCell{3, 3, "Label9",  "Check11", "OLE11", "Command1",  {0,   70,  1805, 432}},
    QuestionCell{3, 4, "Label15", "Check12", "OLE12", "Command12", {60,  0,   1914, 380}},
    QuestionCell{4, 1, "Label10", "Check13", "OLE25", "Command15", {0,   0,   1625, 457}},
    QuestionCell{4, 2, "Label11", "Check14", "OLE26", "Command7",  {0,   0,   1626, 447}},
    QuestionCell{4, 3, "Label12", "Check15", "OLE27", "Command11", {0,   0,   1626, 499}},
    QuestionCell{4, 4, "Label16", "Check16", "OLE28", "Command8",  {0,   0,   1086, 718}},
};
// clang-format on

struct BlankAnswer {
    std::string_view button;   // the blank button over the document's right end
    std::string_view document; // the answer document, also its formula's id
    std::string_view text;     // UTF-8, before the formula; empty when none
    int textLeft = 0;          // twips; the text's left edge and baseline
    int textBaseline = 0;
    TwipsBox box;              // the formula box
};

// clang-format off
// The leading spaces of each document only set where the answer starts;
// they draw nothing, so the table keeps the positions they lead to.
inline constexpr std::array kBlankAnswers{
    BlankAnswer{"Command15", "OLE14", "",     0,   0,   {960,  0,  380, 620}},
    BlankAnswer{"Command14", "OLE15", "6 и ", 780, 225, {1150, 10, 179, 458}},
    BlankAnswer{"Command11", "OLE16", "",     0,   0,   {660,  0,  669, 340}},
    BlankAnswer{"Command8",  "OLE17", "9 и ", 780, 381, {1150, 0,  400, 620}},
};
// clang-format on

constexpr std::span<const QuestionCell> questionCells() { return kQuestionCells; }
constexpr std::span<const BlankAnswer> blankAnswers() { return kBlankAnswers; }

namespace detail {
// The row whose `field` is `key`, or nullptr.
template <class Row, std::size_t N>
constexpr const Row* findRow(const std::array<Row, N>& rows, std::string_view Row::*field, std::string_view key)
{
    const auto it = std::ranges::find(rows, key, field);
    return it == rows.end() ? nullptr : &*it;
}

// Whether some row's `field` is `key`. Compile-time checks ask this rather
// than compare a found row with nullptr, which GCC does not take as constant
// under -fsanitize=undefined.
template <class Row, std::size_t N>
constexpr bool hasRow(const std::array<Row, N>& rows, std::string_view Row::*field, std::string_view key)
{
    return std::ranges::find(rows, key, field) != rows.end();
}

// "Check7" is box 7.
constexpr bool isCheckBox(std::string_view name, int number)
{
    constexpr std::string_view prefix = "Check";
    if (!name.starts_with(prefix) || name.size() == prefix.size())
        return false;
    int n = 0;
    for (const char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9')
            return false;
        n = 10 * n + (c - '0');
    }
    return n == number;
}

constexpr bool cellsStandRowByRow()
{
    for (std::size_t i = 0; i < kQuestionCells.size(); ++i) {
        const QuestionCell& c = kQuestionCells[i];
        const int n = int(i) + 1;
        if (c.row != (n - 1) / 4 + 1 || c.column != (n - 1) % 4 + 1 || !isCheckBox(c.checkBox, n))
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            const QuestionCell& o = kQuestionCells[j];
            if (o.label == c.label || o.document == c.document || o.button == c.button)
                return false;
        }
    }
    return true;
}
static_assert(kQuestionCells.size() == 16 && cellsStandRowByRow(),
              "four rows of four cells, the boxes numbered row by row, each control in one cell");
} // namespace detail

// By document name; nullptr for any other document.
constexpr const QuestionCell* findQuestion(std::string_view document)
{
    return detail::findRow(kQuestionCells, &QuestionCell::document, document);
}
constexpr const BlankAnswer* findAnswer(std::string_view document)
{
    return detail::findRow(kBlankAnswers, &BlankAnswer::document, document);
}

// The cell an answer button answers; nullptr for any other control.
constexpr const QuestionCell* findCellOf(std::string_view button)
{
    return detail::findRow(kQuestionCells, &QuestionCell::button, button);
}

// By blank button; nullptr for a captioned button.
constexpr const BlankAnswer* findBlankAnswer(std::string_view button)
{
    return detail::findRow(kBlankAnswers, &BlankAnswer::button, button);
}

constexpr bool isQuestionDocument(std::string_view document)
{
    return detail::hasRow(kQuestionCells, &QuestionCell::document, document);
}
constexpr bool isAnswerDocument(std::string_view document)
{
    return detail::hasRow(kBlankAnswers, &BlankAnswer::document, document);
}
constexpr bool isBlankButton(std::string_view button)
{
    return detail::hasRow(kBlankAnswers, &BlankAnswer::button, button);
}

} // namespace content
