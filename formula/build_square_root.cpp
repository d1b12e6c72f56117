#include "formula/build.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

namespace formula::build {

// The radical's four strokes and the radicand on the outer baseline; the
// overline stands a fixed clearance above the radicand's top, which the long
// up-stroke reaches.
Fragment squareRoot(Builder& b, const Item& item)
{
    const SizeLevel size = item.size;
    const auto at = [size](Unit fullSize) { return atSize(fullSize, size); };
    Fragment f = b.begin();

    Fragment radicand = b.line(slotOf(item, 0), size, false);
    const Unit start = at(kRadical.radicandOffset);
    b.shift(radicand, start, 0);
    const Unit overline = radicand.top + at(kRadical.overlineClearance);
    const Unit end = start + radicand.width + at(kRadical.overlineEndGap);

    const auto stroke = [&](const RadicalStroke& s, Unit y1) {
        b.addStroke({at(s.x0), at(s.y0)}, {at(s.x1), y1}, at(s.thickness), StrokeRole::Radical);
    };
    stroke(kRadical.tick, at(kRadical.tick.y1));
    stroke(kRadical.downStroke, at(kRadical.downStroke.y1));
    stroke(kRadical.upStroke, overline);
    b.addStroke({at(kRadical.upStroke.x1), overline}, {end, overline}, at(kRadical.overlineThickness),
                StrokeRole::Radical);

    f.width = end;
    f.top = overline + at(kRadical.overlineThickness) / 2;
    f.left = Side{Edge::Radical, -at(kRadical.inkOutside), CharClass::Function, 0};
    f.right = f.left;
    b.end(f);
    return f;
}

} // namespace formula::build
