#pragma once

#include <QByteArrayView>
#include <QImage>

// The help window's built-in picture, made by tools/planet_picture at build time.
namespace content {

inline constexpr int kPlanetPictureWidth = 1024;
inline constexpr int kPlanetPictureHeight = 768;

// The picture's file as embedded: a baseline JFIF JPEG.
QByteArrayView planetPictureFile();

// The picture decoded, on first use: a planet in space, 1024 x 768.
const QImage& planetPicture();

} // namespace content
