#include "formula/build.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

#include <algorithm>

namespace formula::build {

namespace {

// Width of a slot's outlines, which the fraction line covers.
Unit inkWidth(const Fragment& f)
{
    if (f.left.edge == Edge::None)
        return 0;
    return f.width - f.left.ink - f.right.ink;
}

} // namespace

// Numerator over denominator, both at the fraction's size and centred on a
// line on the math axis that overhangs the wider of them at both ends.
Fragment fraction(Builder& b, const Item& item)
{
    const SizeLevel size = item.size;
    const auto at = [size](Unit fullSize) { return atSize(fullSize, size); };
    Fragment f = b.begin();

    Fragment num = b.line(slotOf(item, 0), size, false);
    Fragment den = b.line(slotOf(item, 1), size, false);
    const Unit length = std::max(inkWidth(num), inkWidth(den)) + 2 * at(kFraction.overhang);
    const Unit axis = at(kLine.mathAxis);
    // Slots are centred by their advance boxes, as the glyphs sit in them.
    const auto centre = [&](const Fragment& slot) { return (length - slot.width) / 2; };
    const Unit numBaseline = axis + at(kFraction.numeratorRise);
    b.shift(num, centre(num), numBaseline);
    b.shift(den, centre(den), axis - at(kFraction.denominatorDrop));
    b.addStroke({0, axis}, {length, axis}, at(kFraction.thickness), StrokeRole::FractionLine);

    f.width = length;
    f.top = numBaseline + num.top;
    f.left = Side{Edge::Fraction, 0, CharClass::Function, 0};
    f.right = f.left;
    b.end(f);
    return f;
}

} // namespace formula::build
