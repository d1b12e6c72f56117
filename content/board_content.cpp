/*
 * Answers lookups by control name from two constant tables, one of questions and one of blank
 * answers. The list functions give a view of a whole table, while the find functions scan it row
 * by row and return a pointer to the first match. Nothing is allocated or changed, so views and
 * pointers stay valid while the program runs.
 */
#include "content/board_content.h"

#include <array>

namespace content {

namespace {

// clang-format off
constexpr std::array kQuestions{
    QuestionCell{1, 1, "OLE2",  "OLE2",  {0,   0,   1440, 555}},
    QuestionCell{1, 2, "OLE3",  "OLE3",  {0,   0,   1440, 540}},
    QuestionCell{1, 3, "OLE34", "OLE34", {0,   0,   1806, 502}},
    QuestionCell{1, 4, "OLE4",  "OLE4",  {70,  140, 1806, 518}},
    QuestionCell{2, 1, "OLE5",  "OLE5",  {0,   0,   1701, 522}},
    QuestionCell{2, 2, "OLE6",  "OLE6",  {0,   0,   1613, 435}},
    QuestionCell{2, 3, "OLE7",  "OLE7",  {0,   0,   1986, 360}},
    QuestionCell{2, 4, "OLE8",  "OLE8",  {0,   0,   1625, 474}},
    QuestionCell{3, 1, "OLE9",  "OLE9",  {120, 70,  1625, 513}},
    QuestionCell{3, 2, "OLE10", "OLE10", {120, 0,   1626, 476}},
    QuestionCell{3, 3, "OLE11", "OLE11", {0,   70,  1805, 432}},
    QuestionCell{3, 4, "OLE12", "OLE12", {60,  0,   1914, 380}},
    QuestionCell{4, 1, "OLE25", "OLE25", {0,   0,   1625, 457}},
    QuestionCell{4, 2, "OLE26", "OLE26", {0,   0,   1626, 447}},
    QuestionCell{4, 3, "OLE27", "OLE27", {0,   0,   1626, 499}},
    QuestionCell{4, 4, "OLE28", "OLE28", {0,   0,   1086, 718}},
};

// The leading spaces of each document only set where the answer starts;
// they draw nothing, so the table keeps the positions they lead to.
constexpr std::array kAnswers{
    BlankAnswer{"Command15", "OLE14", "",       0,   0,   "OLE14", {960,  0,  380, 620}},
    BlankAnswer{"Command14", "OLE15", "6 и ",   780, 225, "OLE15", {1150, 10, 179, 458}},
    BlankAnswer{"Command11", "OLE16", "",       0,   0,   "OLE16", {660,  0,  669, 340}},
    BlankAnswer{"Command8",  "OLE17", "9 и ",   780, 381, "OLE17", {1150, 0,  400, 620}},
};
// clang-format on

} // namespace

// Table order is kept: row by row from the top left of the grid.
std::span<const QuestionCell> questionCells() { return kQuestions; }
std::span<const BlankAnswer> blankAnswers() { return kAnswers; }

// The match is exact, case included: "OLE34" gives the third cell of row 1, and an answer document
// such as "OLE14" gives nullptr.
const QuestionCell* findQuestion(std::string_view document)
{
    for (const auto& q : kQuestions)
        if (q.document == document)
            return &q;
    return nullptr;
}

// Keyed by document, so "OLE15" finds the row of Command14.
const BlankAnswer* findAnswer(std::string_view document)
{
    for (const auto& a : kAnswers)
        if (a.document == document)
            return &a;
    return nullptr;
}

// Searches the same rows by button: "Command8" finds the row of OLE17.
const BlankAnswer* findBlankAnswer(std::string_view button)
{
    for (const auto& a : kAnswers)
        if (a.button == button)
            return &a;
    // A button with its own caption, such as "Command1", ends here, so callers must test the
    // result before using it.
    return nullptr;
}

} // namespace content
