/*
 * Builds a formula's text runs and strokes from its tree and places them in the formula box. Each
 * item is appended to one shared Layout around its own origin and described by a Fragment, which
 * holds index ranges into the run and stroke lists plus width, top and edge outlines. The line
 * builder spaces neighbours by those edges and shifts each item into place. Until then y points up
 * from the baseline; the closing pass flips it once.
 */
#include "formula/layout.h"

#include "formula/build.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

#include <algorithm>

namespace formula {

namespace build {

Fragment Builder::begin() const
{
    Fragment f;
    f.firstRun = f.endRun = out_.runs.size();
    f.firstStroke = f.endStroke = out_.strokes.size();
    return f;
}

void Builder::end(Fragment& f) const
{
    f.endRun = out_.runs.size();
    f.endStroke = out_.strokes.size();
}

// Moves only what lies between the fragment's begin and end marks, so end() must have run first.
// The fragment's own top is not adjusted for dy.
void Builder::shift(const Fragment& f, Unit dx, Unit dy)
{
    if (dx == 0 && dy == 0)
        return;
    for (std::size_t i = f.firstRun; i < f.endRun; ++i) {
        out_.runs[i].origin.x += dx;
        out_.runs[i].origin.y += dy;
    }
    for (std::size_t i = f.firstStroke; i < f.endStroke; ++i) {
        auto& s = out_.strokes[i];
        s.from.x += dx;
        s.from.y += dy;
        s.to.x += dx;
        s.to.y += dy;
    }
}

Fragment Builder::item(const Line& line, std::size_t index, bool formulaStart)
{
    const Item& it = line.items[index];
    switch (it.kind) {
    case ItemKind::Character:
        return character(*this, it, signRole(line, index, formulaStart));
    case ItemKind::AbsoluteValue:
        return absoluteValue(*this, it);
    case ItemKind::Interval:
        return interval(*this, it);
    case ItemKind::Fraction:
        return fraction(*this, it);
    case ItemKind::SquareRoot:
        return squareRoot(*this, it);
    case ItemKind::Superscript:
        return superscript(*this, it);
    }
    return begin();
}

Fragment Builder::line(const Line& line, SizeLevel size, bool formulaStart)
{
    Fragment f = begin();
    // An empty slot stands as high as a line of characters would.
    f.top = atSize(kLine.characterReach, size);
    Unit x = 0;
    for (std::size_t i = 0; i < line.items.size(); ++i) {
        Fragment it = item(line, i, formulaStart);
        if (i == 0) {
            f.left = it.left;
            // Replaces the empty-slot height instead of taking the maximum, so a line of low items
            // reports its true top.
            f.top = it.top;
        } else {
            // f.right still describes the previous item here; it is updated only after the shift.
            x += spaceBetween(f.right, it.left, size);
            f.top = std::max(f.top, it.top);
        }
        shift(it, x, 0);
        x += it.width;
        f.right = it.right;
    }
    f.width = x;
    end(f);
    return f;
}

} // namespace build

namespace {

// Enough for every built-in formula, so that layout allocates twice.
constexpr std::size_t kRunsReserved = 16;
constexpr std::size_t kStrokesReserved = 8;

// Positions must match exactly: a run at 10 with advance 5 joins only one starting at 15.
bool joins(const TextRun& a, const TextRun& b)
{
    return a.cls == b.cls && a.cls != CharClass::Fence && a.face == b.face && a.style == b.style && a.size == b.size
        && a.averageWidth == 0 && b.averageWidth == 0 && a.origin.y == b.origin.y
        && a.origin.x + a.advance == b.origin.x;
}

} // namespace

Layout layout(const Formula& formula, const NaturalBox& box)
{
    Layout out;
    out.runs.reserve(kRunsReserved);
    out.strokes.reserve(kStrokesReserved);
    build::Builder b(out);
    const build::Fragment f = b.line(formula.line, SizeLevel::Full, true);
    // A first outline 0.375 pt left of its origin puts that origin at 2 + 0.375 = 2.375 pt.
    const Unit left = f.left.edge == Edge::None ? 0 : kBox.firstInk - f.left.ink;
    const Unit baseline = twipsToUnits(box.baseline);

    // From fragment space (y up from the baseline) to the box (y down from
    // its top), joining runs that abut as they go.
    std::size_t kept = 0;
    // Compacts in place: kept never passes i, so no unread run is overwritten. Fragment run
    // indexes no longer hold afterwards.
    for (std::size_t i = 0; i < out.runs.size(); ++i) {
        TextRun& run = out.runs[i];
        run.origin = Point{run.origin.x + left, baseline - run.origin.y};
        if (kept > 0 && joins(out.runs[kept - 1], run)) {
            out.runs[kept - 1].text += run.text;
            out.runs[kept - 1].advance += run.advance;
        } else {
            if (kept != i)
                out.runs[kept] = std::move(run);
            ++kept;
        }
    }
    out.runs.resize(kept);
    for (auto& s : out.strokes) {
        s.from = Point{s.from.x + left, baseline - s.from.y};
        s.to = Point{s.to.x + left, baseline - s.to.y};
    }
    return out;
}

} // namespace formula
