/*
 * Makes the documents' drawings on demand and hands them to the windows. A request goes from the
 * callbacks in picturesOf through madeFor, which finds the catalogue entry by window and control
 * name and builds its drawing once, according to the entry's kind. Later requests get the same
 * object. The help window stands apart: its one image comes straight from the content, without a
 * catalogue lookup.
 */
#include "documents/pictures.h"

#include "content/help_pictures.h"

#include <memory>
#include <vector>

namespace documents {

namespace {

QSize toQSize(Size s) { return QSize(s.width, s.height); }

// Both names must be in the catalogue: Q_ASSERT tests this only where asserts are compiled in.
const Document& entry(const char* window, const char* control)
{
    // The catalogue holds both pictures; a miss is a broken table.
    const Document* d = find(window, control);
    Q_ASSERT(d);
    return *d;
}

Drawing drawingOf(const Document& d)
{
    // The two picture kinds do not pass `d` on: hiddenPicture and decorativePicture look up OLE1
    // and OLE13 of Form1 themselves, so an entry of either kind under another name would still get
    // the size of those.
    switch (d.kind) {
    case Kind::HiddenPicture: {
        std::vector<QImage> resampled;
        if (!content::winterPhotographOnScreen().isNull())
            resampled.push_back(content::winterPhotographOnScreen());
        return hiddenPicture(content::winterPhotograph(), std::move(resampled));
    }
    case Kind::DecorativePicture: return decorativePicture(content::clipArtShapes());
    case Kind::Question:
    case Kind::Answer: return boardDocumentDrawing(d);
    case Kind::Hint: return hintDocumentDrawing(d);
    }
    return emptyDrawing(d);
}

const toolkit::Picture* madeFor(std::string_view window, std::string_view control)
{
    // Each drawing is made the first time its window asks for it: the hint
    // card's fonts need not load before the board's first paint.
    static std::vector<std::unique_ptr<Drawing>> made(catalogue().size());
    const auto all = catalogue();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (window != all[i].window || control != all[i].control)
            continue;
        // Slot i belongs to catalogue entry i. The vector holds pointers and is not resized, so a
        // drawing keeps its address while others are made.
        if (!made[i])
            made[i] = std::make_unique<Drawing>(drawingOf(all[i]));
        return made[i].get();
    }
    return nullptr;
}

} // namespace

// The callbacks receive a control name only, so each wrapper fixes the window.
const toolkit::Picture* pictureFor(std::string_view control) { return madeFor("Form1", control); }
const toolkit::Picture* hintPictureFor(std::string_view control) { return madeFor("Form3", control); }
const QImage* helpImageFor(std::string_view control)
{
    return control == "Image1" ? &content::planetPicture() : nullptr;
}

toolkit::PictureSources picturesOf(std::string_view window)
{
    if (window == "Form1")
        return {.pictureFor = pictureFor};
    if (window == "Form2")
        return {.imageFor = helpImageFor};
    if (window == "Form3")
        return {.pictureFor = hintPictureFor};
    return {};
}

Drawing hiddenPicture(const QImage& photograph, std::vector<QImage> resampled)
{
    const Document& d = entry("Form1", "OLE1");
    Drawing drawing(toQSize(d.extent), toQSize(d.naturalHundredths));
    const LogicalRect& t = kPhotographTarget;
    drawing.add(Bitmap{photograph, QRectF(t.left, t.top, t.width, t.height), std::move(resampled)});
    return drawing;
}

Drawing decorativePicture(std::span<const content::ClipArtShape> shapes)
{
    const Document& d = entry("Form1", "OLE13");
    Drawing drawing(toQSize(d.extent), toQSize(d.naturalHundredths));
    // Later shapes paint over earlier ones, so the span's order has to be kept.
    for (const auto& shape : shapes) {
        QPolygonF points;
        points.reserve(qsizetype(shape.points.size()));
        for (const QPoint& p : shape.points)
            points.push_back(QPointF(p));
        // Flat colours: whatever the alpha byte says, a shape is opaque.
        drawing.add(Polygon{std::move(points), QColor(qRed(shape.colour), qGreen(shape.colour), qBlue(shape.colour))});
    }
    return drawing;
}

Drawing emptyDrawing(const Document& d) { return Drawing(toQSize(d.extent), toQSize(d.naturalHundredths)); }

} // namespace documents
