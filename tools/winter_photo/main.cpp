// Writes the winter photograph to the file named by the first argument: as
// raw 24-bit RGB rows (what the program embeds, so that it starts without
// decoding anything), or as PNG when the name ends in ".png" (to look at).
// With SCREEN_FILE after it, also writes the photograph resampled to the
// board's drawn size on a 96-dpi screen as raw 32-bit pixels, so that the
// first paint need not resample it.

#include "scene.h"

#include "documents/catalogue.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>

namespace {

// Written aside and renamed, so that a failed run never leaves a truncated file behind.
bool writeWhole(const QString& target, const QByteArray& bytes)
{
    const QString partial = target + QStringLiteral(".partial");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(partial));
        return false;
    }
    file.close();
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        std::fprintf(stderr, "cannot rename %s\n", qPrintable(partial));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.rgb|OUTPUT.png [SCREEN.rgb32]\n", argv[0]);
        return 2;
    }
    const std::vector<std::uint8_t> pixels = winter::render();
    QImage image(winter::kWidth, winter::kHeight, QImage::Format_RGB888);
    for (int y = 0; y < winter::kHeight; ++y)
        std::memcpy(image.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * winter::kWidth * 3,
                    static_cast<std::size_t>(winter::kWidth) * 3);

    const QString target = QString::fromLocal8Bit(argv[1]);
    QByteArray bytes;
    if (target.endsWith(QStringLiteral(".png"))) {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            return 1;
    } else {
        bytes = QByteArray(reinterpret_cast<const char*>(pixels.data()), qsizetype(pixels.size()));
    }
    if (!writeWhole(target, bytes))
        return 1;
    if (argc == 3) {
        // The same resampling the program would do at run time.
        constexpr documents::Size drawn = documents::photographOnScreen();
        const QSize size(drawn.width, drawn.height);
        const QImage screen = image.convertToFormat(QImage::Format_RGB32)
                                  .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Its size first, as two 32-bit words, so the program needs no copy of it.
        QByteArray raw;
        for (const quint32 v : {quint32(size.width()), quint32(size.height())})
            raw.append(reinterpret_cast<const char*>(&v), sizeof v);
        for (int y = 0; y < screen.height(); ++y)
            raw.append(reinterpret_cast<const char*>(screen.constScanLine(y)), screen.width() * 4);
        if (screen.size() != size || !writeWhole(QString::fromLocal8Bit(argv[2]), raw))
            return 1;
    }
    return 0;
}
