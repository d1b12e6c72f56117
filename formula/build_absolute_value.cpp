#include "formula/build.h"
#include "formula/characters.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

namespace formula::build {

// Two bars on the math axis, reaching 1 pt beyond the content's top above
// the axis and as far below it; an inner absolute value's bars count as
// content, so nested bars grow by 1 pt at each end.
Fragment absoluteValue(Builder& b, const Item& item)
{
    const SizeLevel size = item.size;
    Fragment f = b.begin();
    const Unit thickness = atSize(kBars.thickness, size);
    const Side bar{Edge::Bar, -thickness / 2, CharClass::Fence, chars::kBar};

    Fragment content = b.line(slotOf(item, 0), size, false);
    Unit close = 0;
    if (content.left.edge == Edge::None) {
        close = spaceBetween(bar, bar, size);
    } else {
        const Unit at = spaceBetween(bar, content.left, size);
        b.shift(content, at, 0);
        close = at + content.width + spaceBetween(content.right, bar, size);
    }

    const Unit axis = atSize(kLine.mathAxis, size);
    const Unit half = content.top - axis + atSize(kBars.overshoot, size);
    b.addStroke({0, axis + half}, {0, axis - half}, thickness, StrokeRole::Bar);
    b.addStroke({close, axis + half}, {close, axis - half}, thickness, StrokeRole::Bar);

    f.width = close;
    f.top = axis + half;
    f.left = bar;
    f.right = bar;
    b.end(f);
    return f;
}

} // namespace formula::build
