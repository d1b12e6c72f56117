#include "content/pictures.h"

#include "content/clipart.h"

#include <QResource>
#include <cstring>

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
        // Its size, as two 32-bit words, then its rows of 32-bit pixels.
        const QResource raw(QStringLiteral(":/pictures/winter_screen.rgb32"));
        quint32 size[2] = {0, 0};
        if (raw.compressionAlgorithm() != QResource::NoCompression || raw.size() < qint64(sizeof size))
            return QImage();
        std::memcpy(size, raw.data(), sizeof size);
        if (raw.size() != qint64(sizeof size) + qint64(size[0]) * size[1] * 4)
            return QImage();
        return QImage(raw.data() + sizeof size, int(size[0]), int(size[1]), int(size[0]) * 4,
                      QImage::Format_RGB32);
    }();
    return photograph;
}

std::span<const ClipArtShape> clipArtShapes()
{
    return clipart::shapes();
}

} // namespace content
