/*
 * Holds a constant table that pairs each formula's id with its linear text and its box in twips,
 * and hands it out whole or one entry at a time. Both accessors refer to the same static array, so
 * nothing is copied and a result stays good for the program's life. formulaBox() in
 * documents/drawing.cpp finds an entry here, parses its text and lays it out in its box, so a
 * row's text and box belong together. The widths and heights of rows F1 to F7 stand again in the
 * boxes of content/hint_card.cpp.
 */
#include "content/formulas.h"

#include <algorithm>
#include <array>

namespace content {

namespace {

// clang-format off
constexpr std::array kFormulas{
    // Question formulas, cells (1, 1) to (4, 4).
    FormulaEntry{"OLE2",  u"|3 − 2x| = 5",                    {1080, 400, 260}},
    FormulaEntry{"OLE3",  u"|5x − 4| = 0",                    {1100, 400, 260}},
    FormulaEntry{"OLE34", u"|2x − 4| = x + 2",                {1460, 400, 260}},
    FormulaEntry{"OLE4",  u"|0.5x − 3| = −2",                 {1400, 400, 260}},
    FormulaEntry{"OLE5",  u"|x − 8| = 5 + x",                 {1320, 400, 260}},
    FormulaEntry{"OLE6",  u"x^{2} + 2|x| − 15 = 0",           {1660, 400, 260}},
    FormulaEntry{"OLE7",  u"(x + 2)^{2} − 5|x + 2| + 6 = 0",  {2420, 400, 260}},
    FormulaEntry{"OLE8",  u"|1 − 2x| = 5 − x",                {1400, 400, 260}},
    FormulaEntry{"OLE9",  u"||x + 3| − 2| = 5",               {1380, 440, 280}},
    FormulaEntry{"OLE10", u"||x + 2| − 2x| = 1",              {1480, 440, 280}},
    FormulaEntry{"OLE11", u"|x + 2| − |x − 3| = 1",           {1700, 400, 260}},
    FormulaEntry{"OLE12", u"|x − 3| − |2 − x| + x = 5",       {2079, 400, 260}},
    FormulaEntry{"OLE25", u"|x − 3| = 2x − 5",                {1440, 400, 260}},
    FormulaEntry{"OLE26", u"|x + 4| = |3x − 8|",              {1500, 400, 260}},
    FormulaEntry{"OLE27", u"|5 − x| = x − 5",                 {1320, 400, 260}},
    FormulaEntry{"OLE28", u"|{x + 5}/{x − 2}| = 2",           {1020, 680, 400}},
    // Answer formulas.
    FormulaEntry{"OLE14", u"2{2}/{3}",                        {380, 620, 380}},
    FormulaEntry{"OLE15", u"{2}/{3}",                         {240, 620, 380}},
    FormulaEntry{"OLE16", u"[5;+∞)",                          {680, 340, 240}},
    FormulaEntry{"OLE17", u"−{1}/{3}",                        {400, 620, 380}},
    // The hint card.
    FormulaEntry{"F1",    u"|x| =",                           {460, 400, 260}},
    FormulaEntry{"F2",    u"√{x^{2}} = |x|",                  {940, 460, 320}},
    FormulaEntry{"F3",    u"|x| ≤ a,",                        {700, 400, 260}},
    FormulaEntry{"F4",    u"−a ≤ x ≤ a",                      {1140, 260, 200}},
    FormulaEntry{"F5",    u"|x| ≥ a",                         {639, 400, 260}},
    FormulaEntry{"F6",    u"x ≤ −a",                          {720, 260, 200}},
    FormulaEntry{"F7",    u"x ≥ a",                           {580, 260, 200}},
};
// clang-format on

} // namespace

std::span<const FormulaEntry> formulas() { return kFormulas; }

const FormulaEntry* findFormula(std::string_view id)
{
    // Compares ids by their characters, case included, and stops at the first match, so a second
    // row with the same id would never be found.
    const auto it = std::ranges::find(kFormulas, id, &FormulaEntry::id);
    // The pointer leads into the static table: callers test it for null and never free it.
    return it == kFormulas.end() ? nullptr : &*it;
}

} // namespace content
