#include "toolkit/colour.h"
#include "toolkit/design.h"
#include "toolkit/window.h"

#include <QImage>
#include <QPainter>
#include <optional>

#include <gtest/gtest.h>

namespace {

using enum toolkit::ControlKind;

// A 40 x 30 picture with a distinct colour in each pixel, so that any
// scaling or shift shows.
const QImage& testPicture()
{
    static const QImage picture = [] {
        QImage image(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(4 * x, 8 * y, 200));
        return image;
    }();
    return picture;
}

const QImage* imageFor(std::string_view control) { return control == "Image1" || control == "Image2" ? &testPicture() : nullptr; }

// Image1: at the picture's size, partly above the client area. Image2: a rectangle
// larger than the picture. Label1 lies over Image1, Label2 under it.
const toolkit::ControlSpec kControls[] = {
    {.name = "Label1", .kind = Label, .rect = {150, 150, 150, 150}, .back = 0x000000FF},
    {.name = "Image1", .kind = Image, .rect = {0, -150, 600, 450}},
    {.name = "Label2", .kind = Label, .rect = {300, 0, 900, 150}, .back = 0x0000FF00},
    {.name = "Image2", .kind = Image, .rect = {1500, 0, 1200, 900}},
    {.name = "Image3", .kind = Image, .rect = {1500, 1050, 600, 300}}, // no picture
};
const toolkit::WindowSpec kWindow{.name = "Test",
                                  .caption = "Test",
                                  .client = {3000, 1500},
                                  .back = 0x00FFFFFF,
                                  .controls = kControls};

class ImageControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_.emplace(kWindow, toolkit::PictureSources{.imageFor = imageFor});
        ASSERT_TRUE(window_->show().ok);
    }
    QImage paint() { return window_->surface()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    std::optional<toolkit::Window> window_;
};

TEST_F(ImageControl, DrawsAtNaturalSizeFromItsTopLeftClippedAndNeverStretched)
{
    const QImage shot = paint();
    const QImage& p = testPicture();
    // Image1 starts 10 pixels above the client area: its top rows are cut off.
    EXPECT_EQ(shot.pixel(0, 0), p.pixel(0, 10));
    EXPECT_EQ(shot.pixel(5, 15), p.pixel(5, 25));
    EXPECT_EQ(shot.pixel(9, 19), p.pixel(9, 29));
    // Image2's rectangle is larger than its picture: the rest stays window colour.
    EXPECT_EQ(shot.pixel(100, 0), p.pixel(0, 0));
    EXPECT_EQ(shot.pixel(139, 29), p.pixel(39, 29));
    EXPECT_EQ(shot.pixel(140, 10), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(120, 30), qRgb(255, 255, 255));
    // No picture, nothing drawn.
    EXPECT_EQ(shot.pixel(110, 75), qRgb(255, 255, 255));
}

TEST_F(ImageControl, StacksInDesignOrderAmongLabelsAndNeverOwnsAWindow)
{
    const QImage shot = paint();
    EXPECT_EQ(shot.pixel(12, 12), qRgb(255, 0, 0)) << "Label1, earlier, lies over the image";
    EXPECT_EQ(shot.pixel(25, 5), testPicture().pixel(25, 15)) << "the image lies over Label2, later";
    EXPECT_EQ(shot.pixel(50, 5), qRgb(0, 255, 0)) << "Label2 beyond the image";
    EXPECT_EQ(window_->widgetOf("Image1"), nullptr);
}

TEST_F(ImageControl, HidesOnRequest)
{
    ASSERT_TRUE(window_->hideControl("Image1").ok);
    EXPECT_FALSE(window_->isControlVisible("Image1"));
    EXPECT_EQ(paint().pixel(25, 5), qRgb(0, 255, 0)) << "Label2 shows where the image was";
    EXPECT_FALSE(window_->setLabelCaption("Image1", QStringLiteral("x")).ok) << "an image has no caption";
}

} // namespace
