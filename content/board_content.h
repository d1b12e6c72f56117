#pragma once

#include "toolkit/units.h"

#include <span>
#include <string_view>

// The board's question and answer content: where each question cell's
// formula stands in its question document, and what the four answer
// documents beside the blank answer buttons hold. The twelve captioned
// buttons carry their answers in the board's design.
namespace content {

// A formula box: twips from the top left corner of the document's picture.
using TwipsBox = toolkit::TwipsRect;

struct QuestionCell {
    int row, column;           // from the top left of the grid
    std::string_view document; // the question document
    std::string_view formula;  // id in content/formulas.h
    TwipsBox box;
};

struct BlankAnswer {
    std::string_view button;   // the blank button over the document's right end
    std::string_view document; // the answer document
    std::string_view text;     // UTF-8, before the formula; empty when none
    int textLeft = 0;          // twips; the text's left edge and baseline
    int textBaseline = 0;
    std::string_view formula;  // id in content/formulas.h
    TwipsBox box;
};

std::span<const QuestionCell> questionCells();
std::span<const BlankAnswer> blankAnswers();

// By document name; nullptr for any other document.
const QuestionCell* findQuestion(std::string_view document);
const BlankAnswer* findAnswer(std::string_view document);

// By blank button; nullptr for a captioned button.
const BlankAnswer* findBlankAnswer(std::string_view button);

} // namespace content
