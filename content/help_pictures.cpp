#include "content/help_pictures.h"

#include <QResource>

namespace content {

QByteArrayView planetPictureFile()
{
    // Stored uncompressed, so the bytes are read in place.
    static const QResource file(QStringLiteral(":/pictures/planet.jpg"));
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArrayView(file.data(), file.size());
}

const QImage& planetPicture()
{
    // Decoded only when the help window is first made: the board never needs it.
    static const QImage picture = [] {
        const QByteArrayView file = planetPictureFile();
        return QImage::fromData(file, "JPEG");
    }();
    return picture;
}

} // namespace content
