#pragma once

#include <QRectF>
#include <QSizeF>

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

} // namespace toolkit
