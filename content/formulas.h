#pragma once

#include "formula/layout.h"

#include <span>
#include <string_view>

// The built-in formulas: the sixteen question formulas and four answer
// formulas of the board, and F1 to F7 of the hint card, in linear form with
// their natural boxes.
namespace content {

struct FormulaEntry {
    std::string_view id;          // the document ("OLE2", "OLE28", …) or "F1".."F7" of the hint card
    std::u16string_view linear;   // the formula in linear form
    formula::NaturalBox box;      // width, height, baseline from the top, in twips
};

std::span<const FormulaEntry> formulas();

// The entry with this id, or nullptr.
const FormulaEntry* findFormula(std::string_view id);

} // namespace content
