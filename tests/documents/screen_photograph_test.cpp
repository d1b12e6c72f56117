#include "content/pictures.h"
#include "documents/catalogue.h"
#include "documents/pictures.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The hidden picture played as the board's OLE1 plays it on a 96-dpi screen:
// at its natural size from the top left corner of the visible area.
QImage playAsOnTheBoard(const documents::Drawing& d)
{
    const auto* ole1 = documents::find("Form1", "OLE1");
    const QRect area = toolkit::toPixels(documents::visibleArea(*ole1));
    QImage img(area.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    const QSizeF natural = d.naturalSize();
    d.play(painter, QRectF(QPointF(0, 0), QSizeF(toolkit::hundredthsMmToPixels(natural.width()),
                                                  toolkit::hundredthsMmToPixels(natural.height()))));
    return img;
}

TEST(ScreenPhotograph, IsTheSizeTheBoardDrawsAndIsUsedAsItIs)
{
    const QImage& screen = content::winterPhotographOnScreen();
    ASSERT_FALSE(screen.isNull());
    // A stand-in of that size in red: if the board drew anything else, no red.
    QImage red(screen.size(), QImage::Format_RGB32);
    red.fill(Qt::red);
    const QImage drawn = playAsOnTheBoard(documents::hiddenPicture(content::winterPhotograph(), {red}));
    EXPECT_EQ(drawn.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1), QColor(Qt::red));
}

TEST(ScreenPhotograph, HasThePixelsTheProgramWouldResample)
{
    const QImage ready =
        playAsOnTheBoard(documents::hiddenPicture(content::winterPhotograph(), {content::winterPhotographOnScreen()}));
    const QImage resampled = playAsOnTheBoard(documents::hiddenPicture(content::winterPhotograph()));
    EXPECT_EQ(ready, resampled);
}

} // namespace
