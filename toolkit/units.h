#pragma once

class QPointF;
class QRect;

// The program's units, in one place. Every position in a window design is in
// twips; the designs assume 96 dpi, where 15 twips make one logical pixel and
// a point is 4/3 of one. Qt's device pixel ratio takes care of screens with
// more pixels per logical pixel. Only the standard library is needed here, so
// that the formula engine can be built on its own.
namespace toolkit {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kTwipsPerPoint = 20;
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kHundredthsMmPerInch = 2540.0;

// A rectangle in twips: left, top, width x height.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool operator==(const TwipsRect&) const = default;
};

struct TwipsPoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const TwipsPoint&) const = default;
};

constexpr double twipsToPixels(double twips) { return twips / kTwipsPerPixel; }

// Rectangles land on whole pixels; edges are rounded, not sizes, so that
// controls that share an edge in twips share it in pixels.
QRect toPixels(const TwipsRect& r);
QPointF toPixels(const TwipsPoint& p);

constexpr double hundredthsMmToTwips(double h) { return h * kTwipsPerInch / kHundredthsMmPerInch; }
constexpr double hundredthsMmToPixels(double h) { return twipsToPixels(hundredthsMmToTwips(h)); }
constexpr double pointsToPixels(double pt) { return pt * kTwipsPerPoint / kTwipsPerPixel; }

} // namespace toolkit
