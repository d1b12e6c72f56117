/*
 * Converts design twips to Qt pixels, rounding rectangles to whole pixels but leaving points
 * fractional.
 */
#include "toolkit/units.h"

#include <QPointF>
#include <QRect>
#include <cmath>

namespace toolkit {

namespace {
int edge(int twips) { return static_cast<int>(std::lround(twipsToPixels(twips))); }
} // namespace

QRect toPixels(const TwipsRect& r)
{
    // Left 10 and width 25 give edges 1 and 2, so one pixel wide, not two.
    const int l = edge(r.left);
    const int t = edge(r.top);
    return QRect(l, t, edge(r.right()) - l, edge(r.bottom()) - t);
}

QPointF toPixels(const TwipsPoint& p)
{
    return QPointF(twipsToPixels(p.x), twipsToPixels(p.y));
}

} // namespace toolkit
