#pragma once

#include "content/pictures.h"
#include "documents/catalogue.h"
#include "documents/drawing.h"
#include "toolkit/picture.h"

#include <QImage>
#include <span>
#include <string_view>
#include <vector>

// The presentation pictures of the documents, made once, when a window
// first asks for them.
namespace documents {

// The board's (Form1) and the hint window's (Form3) document pictures by
// control name; nullptr for a name that is not one of the window's documents.
const toolkit::Picture* pictureFor(std::string_view control);
const toolkit::Picture* hintPictureFor(std::string_view control);
// The help window's (Form2) image: the planet picture.
const QImage* helpImageFor(std::string_view control);

// Where a window, by its design's name, takes its pictures from: the
// documents of the catalogue and the built-in images.
toolkit::PictureSources picturesOf(std::string_view window);

// The hidden picture's drawing: nothing but `photograph`, stretched into
// kPhotographTarget; `resampled` are copies of it made beforehand for given
// screen sizes.
Drawing hiddenPicture(const QImage& photograph, std::vector<QImage> resampled = {});

// The decorative picture's drawing: `shapes` filled even-odd, in order.
Drawing decorativePicture(std::span<const content::ClipArtShape> shapes);

// Twips of a document's picture onto its drawing's logical units, x and y
// apart: the inverse of playing, which stretches the extent onto the natural
// size.
struct TwipsToLogical {
    double x, y; // logical units per twip

    static TwipsToLogical of(const Document& d)
    {
        return {d.extent.width / toolkit::hundredthsMmToTwips(d.naturalHundredths.width),
                d.extent.height / toolkit::hundredthsMmToTwips(d.naturalHundredths.height)};
    }
    QPointF at(double tx, double ty) const { return {tx * x, ty * y}; }
    QPointF at(toolkit::TwipsPoint p) const { return at(p.x, p.y); }
    QRectF rect(const toolkit::TwipsRect& r) const { return {at(r.left, r.top), at(r.right(), r.bottom())}; }
};

// A drawing with the document's natural size and extent and nothing in it.
Drawing emptyDrawing(const Document& d);

// A question or answer document of the board: its formula (and text).
Drawing boardDocumentDrawing(const Document& d);

// The hint window's reference card.
Drawing hintDocumentDrawing(const Document& d);

} // namespace documents
