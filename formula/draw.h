#pragma once

#include "formula/layout.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <string>
#include <vector>

class QPainter;
class QTransform;

// Drawing a laid-out formula scaled into its formula box: positions scale by
// the horizontal and vertical factors apart, glyphs by the vertical factor in
// their own proportions, line thickness by the vertical factor too (as the
// glyphs' strokes do). Black, on whatever lies beneath.
//
// On the device, glyph baselines and rules are rounded to whole pixels by one
// rule, so that what the layout puts level, touching or apart stays so: the
// formula first moves so that its baseline lies on a pixel boundary; then each
// glyph baseline and each rule's edge goes to the nearest pixel boundary,
// halves upward and leftward. A rule covers at least one logical pixel across
// and keeps off the ink of the glyphs beside it; a stroke that meets a rule's
// end keeps meeting it.
namespace formula {

struct PlacedRun {
    std::u16string text;
    CharClass cls = CharClass::Function;
    Face face = Face::TimesNewRoman;
    Style style = Style::Upright;
    std::vector<QPointF> origins; // each glyph's, on the baseline, in logical pixels
    qreal pixelSize = 0;          // em height
    qreal horizontalScale = 1;    // < 1 for condensed fences, relative to the glyph's own proportions
};

struct PlacedStroke {
    QLineF line;
    qreal width = 0;
    StrokeRole role = StrokeRole::Bar;
};

struct Placement {
    qreal horizontal = 1; // display factors: formula box over natural box
    qreal vertical = 1;
    qreal baseline = 0; // the formula's baseline, in logical pixels
    std::vector<PlacedRun> runs;
    std::vector<PlacedStroke> strokes;
};

// Where everything goes in a formula box given in logical pixels.
Placement place(const Layout& layout, const NaturalBox& natural, const QRectF& boxPx);

// Moves glyph baselines and rules onto the pixel grid of a device that the
// transform (logical to device) maps onto by scaling and moving; under any
// other transform the placement stays as it is.
void alignToPixels(Placement& placement, const QTransform& device);

// Paints a placement aligned to the painter's device pixels: antialiased,
// black, no background; the painter's state is left as it was.
void paint(QPainter& painter, Placement placement);

void draw(QPainter& painter, const Layout& layout, const NaturalBox& natural, const QRectF& boxPx);

// Placement on a line of text: the box's bottom lies the formula's depth at
// 100 % below the text's baseline, whatever the display scale, so the top of a
// box `boxHeight` high is returned. Twips in, twips out; or pixels throughout.
double lineBoxTopTwips(double textBaselineTwips, const NaturalBox& natural, double boxHeightTwips);
double lineBoxTopPx(double textBaselinePx, const NaturalBox& natural, double boxHeightPx);

// Distance of the drawn baseline below the top of a box `boxHeight` high (same unit).
double baselineInBox(const NaturalBox& natural, double boxHeight);

} // namespace formula
