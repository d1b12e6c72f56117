#include "formula/build.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

namespace formula::build {

// The exponent at the superscript size, raised above its base's baseline;
// the gap to the base comes from the line's spacing (Edge::Superscript).
Fragment superscript(Builder& b, const Item& item)
{
    Fragment f = b.begin();
    Fragment exponent = b.line(slotOf(item, 0), SizeLevel::Superscript, false);
    const Unit shift = atSize(kSuperscript.shift, item.size);
    b.shift(exponent, 0, shift);

    f.width = exponent.width;
    f.top = shift + exponent.top;
    f.left = exponent.left;
    f.left.edge = Edge::Superscript;
    f.right = exponent.right;
    f.right.edge = Edge::Superscript;
    b.end(f);
    return f;
}

} // namespace formula::build
