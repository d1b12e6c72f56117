#pragma once

#include <QRectF>
#include <QSizeF>
#include <string_view>

class QImage;
class QPainter;

namespace toolkit {

// A document's presentation picture: a drawing with a natural size that a
// document control plays at that size, never scaled to the control.
class Picture {
public:
    virtual ~Picture() = default;
    // Natural size in hundredths of a millimetre.
    virtual QSizeF naturalSize() const = 0;
    // Draws the picture stretched onto `target` (logical pixels). Paints only
    // its ink: the caller's background shows everywhere else.
    virtual void play(QPainter& painter, const QRectF& target) const = 0;
};

// Where a window's controls take their pictures from, by control name: the
// documents their presentation pictures, the image controls their images.
// Without a source, or where it gives nullptr, a control shows none.
struct PictureSources {
    const Picture* (*pictureFor)(std::string_view control) = nullptr;
    const QImage* (*imageFor)(std::string_view control) = nullptr;
};

} // namespace toolkit
