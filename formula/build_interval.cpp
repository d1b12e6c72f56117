/*
 * Lays out an interval as opening fence, content and closing fence, from left to right. The
 * opening run goes in before the content is laid out, and its size and position are filled in
 * afterwards, once the content's top has fixed how tall both fences are. Gaps inside the fences
 * are measured to the content's ink, not to its advance box.
 */
#include "formula/build.h"
#include "formula/characters.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

#include <algorithm>

namespace formula::build {

namespace {

TextRun fence(char16_t ch, Unit em, Unit averageWidth, Unit advance)
{
    const ClassStyle style = styleOf(CharClass::Fence);
    TextRun run;
    run.text.assign(1, ch);
    run.cls = CharClass::Fence;
    run.face = style.face;
    run.style = style.style;
    run.size = em;
    run.averageWidth = averageWidth;
    run.advance = advance;
    return run;
}

} // namespace

// "[" content ")": condensed fences of the symbol face on the baseline. For
// content taller than a line of characters the fences grow in proportion.
Fragment interval(Builder& b, const Item& item)
{
    const SizeLevel size = item.size;
    const auto at = [size](Unit fullSize) { return atSize(fullSize, size); };
    Fragment f = b.begin();

    // Kept as an index: laying out the content appends runs, which may move the vector's elements.
    const std::size_t openRun = f.firstRun;
    b.addRun(fence(item.open, at(kFences.openEm), at(kFences.averageWidth), at(kFences.openAdvance)));
    Fragment content = b.line(slotOf(item, 0), size, false);

    const Unit reach = at(kLine.characterReach);
    const Unit growTo = std::max(content.top, reach);
    // With a reach of 700 and content 1050 high, an em of 1000 becomes 1500; lower content leaves
    // it at 1000. Multiplying before dividing keeps the precision, and long long gives the product
    // room.
    const auto grown = [&](Unit em) { return static_cast<Unit>(static_cast<long long>(em) * growTo / reach); };

    Unit close = at(kFences.innerLeft) + at(kFences.innerRight);
    if (content.left.edge != Edge::None) {
        const Unit x = at(kFences.innerLeft) - content.left.ink;
        b.shift(content, x, 0);
        close = x + content.width + at(kFences.innerRight) - content.right.ink;
    }
    // The average width does not grow with the em, so place() condenses a taller fence more and
    // its glyph keeps its width.
    TextRun closing = fence(item.close, grown(at(kFences.closeEm)), at(kFences.averageWidth), at(kFences.closeAdvance));
    closing.origin = Point{close, at(kFences.closeRise)};
    b.addRun(std::move(closing));
    b.end(f);

    // The opening fence was added first, before its size was known.
    TextRun& opening = b.runAt(openRun);
    opening.origin = Point{0, at(kFences.openRise)};
    opening.size = grown(at(kFences.openEm));

    f.width = close + at(kFences.closeAdvance);
    f.top = std::max(content.top, grown(at(kFences.reach)) + at(kFences.openRise));
    f.left = Side{Edge::Fence, at(kFences.openInkLeft), CharClass::Fence, item.open};
    f.right = Side{Edge::Fence, at(kFences.closeInkRight), CharClass::Fence, item.close};
    return f;
}

} // namespace formula::build
