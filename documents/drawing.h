#pragma once

#include "formula/layout.h"
#include "toolkit/picture.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

// A document's presentation picture as a scalable drawing: primitives in
// logical units (origin at the top left, x right, y down) inside a logical
// extent, played with the extent stretched onto the target, x and y apart.
// A drawing paints only its ink.
namespace documents {

namespace detail {
struct Prepared;
}

// A run of characters placed one by one on a common baseline.
struct TextRun {
    const char* face = "Times New Roman"; // design face; the toolkit picks the stand-in
    double height = 0;                    // em height, logical units
    int weight = 400;                     // 100..900
    bool italic = false;
    int charset = 0;                      // for the record, as on the board's fonts
    QColor colour = Qt::black;
    QPointF origin;                       // first character's origin, on the baseline
    QString text;                         // one advance per character (code point)
    std::vector<double> advances;         // logical units from one origin to the next
    double averageWidth = 0;              // average character width; 0: the face's own
};

// A straight line in a solid black pen; `width` in logical units.
struct Line {
    QPointF from, to;
    double width = 1;
};

// Connected straight segments in a solid black pen.
struct Polyline {
    QPolygonF points;
    double width = 1;
};

// A polygon filled by the even-odd rule, without outline.
struct Polygon {
    QPolygonF points;
    QColor colour;
};

struct FilledRect {
    QRectF rect;
    QColor colour;
};

// A bitmap stretched into `target`, resampled smoothly, pixels copied as
// they are.
struct Bitmap {
    QImage image;
    QRectF target;
    // Resamplings made beforehand; one whose size is the device pixels the
    // target covers is drawn as it is.
    std::vector<QImage> resampled{};
};

// Intersects the clip with `rect` for the primitives that follow.
struct ClipRect {
    QRectF rect;
};

// A formula drawn scaled into its formula box. Formula boxes are measured in
// twips from the picture's top left corner, so the box is kept in twips.
struct FormulaBox {
    std::shared_ptr<const formula::Layout> layout; // null draws nothing
    formula::NaturalBox natural;
    QRectF boxTwips;
};

// The built-in formula `id` (see content/formulas.h) in the box given.
FormulaBox formulaBox(std::string_view id, const QRectF& boxTwips);

using Primitive = std::variant<TextRun, Line, Polyline, Polygon, FilledRect, Bitmap, ClipRect, FormulaBox>;

class Drawing : public toolkit::Picture {
public:
    // `extent` in logical units, `natural` in hundredths of a millimetre.
    Drawing(QSize extent, QSize natural);
    ~Drawing() override;
    Drawing(Drawing&&) noexcept;
    Drawing& operator=(Drawing&&) noexcept;

    Drawing& add(Primitive primitive);

    QSize extent() const { return extent_; }
    QSize naturalHundredths() const { return natural_; }
    const std::vector<Primitive>& primitives() const { return primitives_; }

    QSizeF naturalSize() const override { return QSizeF(natural_); }
    void play(QPainter& painter, const QRectF& target) const override;

    // Logical units onto `target`: the extent stretched onto it, x and y apart.
    QTransform mapping(const QRectF& target) const;

private:
    QSize extent_;
    QSize natural_;
    std::vector<Primitive> primitives_;
    // What playing needs but the primitives do not change: glyph runs, the
    // bitmap resampled for the device it was last drawn on.
    mutable std::vector<std::unique_ptr<detail::Prepared>> prepared_;
};

} // namespace documents
