// Writes the winter photograph to the file named by the only argument: as
// raw 24-bit RGB rows (what the program embeds, so that it starts without
// decoding anything), or as PNG when the name ends in ".png" (to look at).

#include "scene.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.rgb|OUTPUT.png\n", argv[0]);
        return 2;
    }
    const std::vector<std::uint8_t> pixels = winter::render();
    QImage image(winter::kWidth, winter::kHeight, QImage::Format_RGB888);
    for (int y = 0; y < winter::kHeight; ++y)
        std::memcpy(image.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * winter::kWidth * 3,
                    static_cast<std::size_t>(winter::kWidth) * 3);

    // Written aside and renamed, so that a failed run never leaves a truncated picture behind.
    const QString target = QString::fromLocal8Bit(argv[1]);
    const QString partial = target + QStringLiteral(".partial");
    const bool png = target.endsWith(QStringLiteral(".png"));
    bool written = false;
    if (png) {
        written = image.save(partial, "PNG");
    } else {
        QFile raw(partial);
        written = raw.open(QIODevice::WriteOnly) &&
                  raw.write(reinterpret_cast<const char*>(pixels.data()), qint64(pixels.size())) ==
                      qint64(pixels.size()) &&
                  raw.flush();
    }
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(partial));
        return 1;
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        std::fprintf(stderr, "cannot rename %s\n", qPrintable(partial));
        return 1;
    }
    return 0;
}
