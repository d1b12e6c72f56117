#include "tests/documents/qt_geometry_printers.h"
#include "toolkit/controls.h"
#include "toolkit/picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <optional>

namespace {

using toolkit::ControlKind;

const QColor kInk(255, 0, 0);

// A picture that fills whatever it is given and remembers where that was.
class Probe : public toolkit::Picture {
public:
    explicit Probe(QSizeF hundredths) : natural_(hundredths) {}
    QSizeF naturalSize() const override { return natural_; }
    void play(QPainter& painter, const QRectF& target) const override
    {
        target_ = target;
        painter.fillRect(target, kInk);
    }
    QRectF target() const { return target_; }

private:
    QSizeF natural_;
    mutable QRectF target_;
};

QImage paint(QWidget& w)
{
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w.render(&img);
    return img;
}

QImage sunkenEdge(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    toolkit::drawSunkenEdge(painter, QRect(QPoint(0, 0), size), QApplication::palette());
    return img;
}

// 100 x 60 pixels, visible area (2, 2) 96 x 56.
const toolkit::ControlSpec kFace{.name = "OLE", .kind = ControlKind::Document, .rect = {150, 150, 1500, 900},
                                 .back = toolkit::syscolour::ButtonFace};
const toolkit::ControlSpec kDefault{.name = "OLE", .kind = ControlKind::Document, .rect = {150, 150, 1500, 900}};

TEST(DocumentControl, BorderBackColourAndPictureAtItsNaturalSize)
{
    struct Case {
        const char* what;
        const toolkit::ControlSpec* spec;
        std::optional<QSizeF> hundredths; // none: no picture
        QRect ink;                        // where the picture shows, in the control
    };
    const Case cases[] = {
        // 48 x 24 px: from the visible area's top left, back colour right of and below it.
        {"smaller", &kFace, QSizeF(1270, 635), QRect(2, 2, 48, 24)},
        // 96 x 96 px: cut at the bottom border, not squeezed into 96 x 56.
        {"taller", &kFace, QSizeF(2540, 2540), QRect(2, 2, 96, 56)},
        // 192 x 24 px: cut at the right.
        {"wider", &kDefault, QSizeF(5080, 635), QRect(2, 2, 96, 24)},
        {"none", &kDefault, std::nullopt, QRect()},
    };
    const QImage edge = sunkenEdge(QSize(100, 60));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Probe> probe;
        if (c.hundredths)
            probe.emplace(*c.hundredths);
        toolkit::DocumentControl control(*c.spec, probe ? &*probe : nullptr, nullptr);
        ASSERT_EQ(control.size(), QSize(100, 60));
        EXPECT_EQ(control.visibleArea(), QRect(2, 2, 96, 56));
        const QImage img = paint(control);
        if (probe) { // the natural size in pixels, never the control's
            EXPECT_EQ(probe->target(), QRectF(QPointF(2, 2), *c.hundredths * 96.0 / 2540.0));
        }
        const QColor back = toolkit::resolve(toolkit::resolveDefaults(*c.spec).back);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool border = !control.visibleArea().contains(x, y);
                const QColor want = border ? edge.pixelColor(x, y) : c.ink.contains(x, y) ? kInk : back;
                ASSERT_EQ(img.pixelColor(x, y), want) << x << "," << y;
            }
    }
}

} // namespace
