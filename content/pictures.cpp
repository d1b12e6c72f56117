#include "content/pictures.h"

#include "tools/clipart/clipart_shapes.h"

#include <QResource>

namespace content {

const QImage& winterPhotograph()
{
    // Raw 24-bit rows stored uncompressed, so the image reads them in place.
    // The resource is compiled in: a wrong size is a build fault and shows
    // as a null image.
    static const QImage photograph = [] {
        const QResource raw(QStringLiteral(":/pictures/winter.rgb"));
        if (raw.compressionAlgorithm() != QResource::NoCompression ||
            raw.size() != qint64(kPhotographWidth) * kPhotographHeight * 3)
            return QImage();
        return QImage(raw.data(), kPhotographWidth, kPhotographHeight, kPhotographWidth * 3,
                      QImage::Format_RGB888);
    }();
    return photograph;
}

const QImage& winterPhotographOnScreen()
{
    static const QImage photograph = [] {
        constexpr QSize size(623, 479); // as tools/winter_photo writes it
        const QResource raw(QStringLiteral(":/pictures/winter_623x479.rgb32"));
        if (raw.compressionAlgorithm() != QResource::NoCompression ||
            raw.size() != qint64(size.width()) * size.height() * 4)
            return QImage();
        return QImage(raw.data(), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32);
    }();
    return photograph;
}

std::span<const ClipArtShape> clipArtShapes()
{
    return clipart::shapes();
}

} // namespace content
