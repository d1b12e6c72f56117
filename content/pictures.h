#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <span>

// The built-in pictures, made by the generators in tools/ at build time.
namespace content {

inline constexpr int kPhotographWidth = 1024;
inline constexpr int kPhotographHeight = 768;

// The hidden photograph of the board: a winter landscape, 1024 x 768, 24-bit.
const QImage& winterPhotograph();

// The same photograph resampled at build time to the size the board draws
// it on a 96-dpi screen (32-bit pixels), so that the first paint shows it
// without resampling; null if it is not built in.
const QImage& winterPhotographOnScreen();

// One flat-colour filled shape of the board's decorative drawing, in the
// drawing's logical units (extent 1864 x 839), filled by the even-odd rule.
struct ClipArtShape {
    QRgb colour;
    std::span<const QPoint> points;
};

inline constexpr int kClipArtExtentWidth = 1864;
inline constexpr int kClipArtExtentHeight = 839;

// The shapes in painting order, first painted first.
std::span<const ClipArtShape> clipArtShapes();

} // namespace content
