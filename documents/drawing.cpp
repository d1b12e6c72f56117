/*
 * Keeps a picture as a list of primitives in logical units and replays it on a painter, scaled
 * into a target rectangle. add() stores each primitive with a Prepared slot at the same index, and
 * play() sets the mapping and picks the drawing code by the primitive's type. Text runs and
 * bitmaps fill their slot when first played and reuse it later, so play() changes the slots
 * although it is const. Formula boxes are placed in twips, apart from the logical mapping.
 */
#include "documents/drawing.h"

#include "content/formulas.h"
#include "formula/draw.h"
#include "formula/formula.h"
#include "toolkit/fonts.h"
#include "toolkit/units.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <optional>

namespace documents {

namespace {

// Joins one lambda per primitive type into a single callable for std::visit; a primitive type that
// no lambda accepts stops the build.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

QPen blackPen(double width)
{
    // Solid, with round ends and joins, as the stored pictures draw them.
    return QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The device pixels a logical rectangle covers, when the transform only
// scales and moves (no mirror, no rotation).
std::optional<QRect> devicePixels(const QTransform& t, const QRectF& r)
{
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return std::nullopt;
    const QRectF d = t.mapRect(r);
    // Rounds the edges rather than the width, so rectangles that share an edge still meet: 10.4 to
    // 20.6 becomes 10 to 21, 11 pixels wide.
    const QPoint topLeft(int(std::lround(d.left())), int(std::lround(d.top())));
    const QPoint end(int(std::lround(d.right())), int(std::lround(d.bottom())));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

} // namespace

namespace detail {

// What one primitive keeps between plays. textReady guards the text half, and bitmapSize tells
// whether the bitmap half still fits.
struct Prepared {
    // A text run: its font at a whole pixel size in logical units, and the
    // scale from that font's space to logical units.
    bool textReady = false;
    QFont font;
    double kx = 1, ky = 1;
    QGlyphRun glyphs;
    std::vector<std::pair<QPointF, QString>> fallback; // characters the face lacks

    // A bitmap: the last resampling and the device size it was made for.
    QSize bitmapSize;
    QImage bitmap;
};

} // namespace detail

using detail::Prepared;

namespace {

void prepareText(const TextRun& run, Prepared& p)
{
    p.textReady = true;
    // The font gets a whole pixel size and the scale makes up the difference: a height of 28.7
    // gives 29 pixels and a ky of about 0.99. The lower limit of 1 also keeps the division below
    // from meeting zero.
    const int pixels = std::max(1, int(std::lround(run.height)));
    const QFont font = toolkit::makeFontAtPixels({run.face, 0, run.weight, run.italic, run.charset}, pixels);
    p.font = font;
    p.ky = run.height / pixels;
    p.kx = p.ky;
    // A positive averageWidth sets the horizontal scale on its own: 9 units against a natural 12
    // gives a kx of 0.75. Otherwise the face keeps its proportions.
    if (run.averageWidth > 0) {
        const qreal natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0)
            p.kx = run.averageWidth / natural;
    }

    const QList<uint> characters = run.text.toUcs4();
    const QRawFont raw = QRawFont::fromFont(font);
    QList<quint32> indexes;
    QList<QPointF> positions;
    double x = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        // x adds up in logical units, but playText() scales the painter by kx, so dividing here
        // cancels that and keeps the advances exact.
        const QPointF at(x / p.kx, 0);
        const QString s = QString::fromUcs4(&c, 1);
        const QList<quint32> glyph = raw.isValid() ? raw.glyphIndexesForString(s) : QList<quint32>();
        // Index 0 is the face's missing glyph. Such characters are left to drawText(), which can
        // take them from another font.
        if (glyph.size() == 1 && glyph.front() != 0) {
            indexes.push_back(glyph.front());
            positions.push_back(at);
        } else {
            p.fallback.emplace_back(at, s);
        }
        if (size_t(i) < run.advances.size())
            x += run.advances[size_t(i)];
    }
    p.glyphs.setRawFont(raw);
    p.glyphs.setGlyphIndexes(indexes);
    p.glyphs.setPositions(positions);
}

} // namespace

FormulaBox formulaBox(std::string_view id, const QRectF& boxTwips)
{
    FormulaBox f{nullptr, {}, boxTwips};
    // Built-in content: a missing or malformed formula is a build fault and
    // the box stays empty.
    if (const auto* entry = content::findFormula(id)) {
        f.natural = entry->box;
        // Laid out once here and held by a shared pointer, so copies of the box share the work. If
        // parsing fails the pointer stays null, and play() skips the box.
        if (const auto tree = formula::parse(entry->linear))
            f.layout = std::make_shared<const formula::Layout>(formula::layout(*tree, entry->box));
    }
    return f;
}

Drawing::Drawing(QSize extent, QSize natural) : extent_(extent), natural_(natural) {}
// Defaulted here because destroying the slots needs the complete Prepared, which is defined in
// this file.
Drawing::~Drawing() = default;
Drawing::Drawing(Drawing&&) noexcept = default;
Drawing& Drawing::operator=(Drawing&&) noexcept = default;

Drawing& Drawing::add(Primitive primitive)
{
    // Both vectors must grow together, since play() pairs them by index. The order of adding is
    // the painting order.
    primitives_.push_back(std::move(primitive));
    prepared_.push_back(std::make_unique<Prepared>());
    return *this;
}

// Sends the logical origin to the target's top left corner and the extent to its size: an extent
// 3905 wide on a target 781 wide scales by 0.2. The extent must not be empty, as it is the
// divisor.
QTransform Drawing::mapping(const QRectF& target) const
{
    return QTransform(target.width() / extent_.width(), 0, 0, target.height() / extent_.height(), target.left(),
                      target.top());
}

namespace {

void playText(QPainter& painter, const TextRun& run, Prepared& prep)
{
    if (!prep.textReady)
        prepareText(run, prep);
    painter.save();
    // Moves before scaling, because the origin is in logical units while the glyph positions are
    // in the font's own space.
    painter.translate(run.origin);
    painter.scale(prep.kx, prep.ky);
    painter.setPen(run.colour);
    if (!prep.glyphs.glyphIndexes().isEmpty())
        painter.drawGlyphRun(QPointF(0, 0), prep.glyphs);
    if (!prep.fallback.empty()) {
        painter.setFont(prep.font);
        for (const auto& [at, character] : prep.fallback)
            painter.drawText(at, character);
    }
    painter.restore();
}

void playBitmap(QPainter& painter, const Bitmap& bitmap, Prepared& prep)
{
    const QTransform full = painter.deviceTransform();
    const auto pixels = devicePixels(full, bitmap.target);
    // A turned or mirrored bitmap has no plain pixel rectangle, so the painter resamples it at
    // every play and the slot stays unused.
    if (!pixels) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(bitmap.target, bitmap.image);
        painter.restore();
        return;
    }
    if (pixels->isEmpty())
        return;
    // Resampled once for the device's pixels, then copied as it is.
    if (prep.bitmapSize != pixels->size()) {
        // A ready-made copy serves only if its size matches exactly, and it saves the scaling
        // below.
        const auto ready = std::find_if(bitmap.resampled.begin(), bitmap.resampled.end(),
                                        [&](const QImage& r) { return r.size() == pixels->size(); });
        if (ready != bitmap.resampled.end()) {
            prep.bitmap = *ready;
            prep.bitmapSize = pixels->size();
        }
    }
    // Only the last size is kept, so playing in turn at two sizes with no ready copies resamples
    // every time.
    if (prep.bitmapSize != pixels->size()) {
        const QImage::Format format =
            bitmap.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        prep.bitmap = bitmap.image.convertToFormat(format).scaled(pixels->size(), Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
        prep.bitmapSize = pixels->size();
    }
    // Qt applies the left factor first: the translation gives device pixels, the inverse takes
    // them back to logical units, and the world transform with the painter's later steps undoes
    // that inverse. Image pixel (0, 0) thus lands on the rectangle's first device pixel.
    painter.save();
    // One unit to the device pixel, origin on the bitmap's first pixel.
    painter.setWorldTransform(QTransform::fromTranslate(pixels->left(), pixels->top()) * full.inverted() *
                              painter.worldTransform());
    painter.drawImage(QPoint(0, 0), prep.bitmap);
    painter.restore();
}

} // namespace

void Drawing::play(QPainter& painter, const QRectF& target) const
{
    if (extent_.isEmpty() || target.isEmpty())
        return;
    painter.save();
    // The caller's transform, taken before the mapping is combined with it, for the formula boxes
    // to return to.
    const QTransform outer = painter.transform();
    painter.setTransform(mapping(target), /*combine=*/true);
    // Pen, brush and clip carry over from one primitive to the next, so a branch sets those it
    // uses, and a ClipRect narrows everything after it until the final restore.
    for (size_t i = 0; i < primitives_.size(); ++i) {
        Prepared& prep = *prepared_[i];
        std::visit(Overloaded{
                       [&](const TextRun& run) { playText(painter, run, prep); },
                       [&](const Line& line) {
                           painter.setPen(blackPen(line.width));
                           painter.drawLine(line.from, line.to);
                       },
                       [&](const Polyline& line) {
                           painter.setPen(blackPen(line.width));
                           painter.setBrush(Qt::NoBrush);
                           painter.drawPolyline(line.points);
                       },
                       [&](const Polygon& shape) {
                           painter.setPen(Qt::NoPen);
                           painter.setBrush(shape.colour);
                           painter.drawPolygon(shape.points, Qt::OddEvenFill);
                       },
                       [&](const FilledRect& r) { painter.fillRect(r.rect, r.colour); },
                       [&](const Bitmap& bitmap) { playBitmap(painter, bitmap, prep); },
                       [&](const ClipRect& clip) { painter.setClipRect(clip.rect, Qt::IntersectClip); },
                       [&](const FormulaBox& f) {
                           if (!f.layout)
                               return;
                           // Twips of the picture onto the target, as the natural size maps them.
                           const double kx = target.width() / toolkit::hundredthsMmToTwips(natural_.width());
                           // For example, a natural width of 2540 hundredths is 1440 twips; on a
                           // target 96 units wide, a box 300 twips from the left stands 20 units
                           // in.
                           const double ky = target.height() / toolkit::hundredthsMmToTwips(natural_.height());
                           const QRectF box(target.left() + f.boxTwips.left() * kx,
                                            target.top() + f.boxTwips.top() * ky, f.boxTwips.width() * kx,
                                            f.boxTwips.height() * ky);
                           painter.save();
                           // The box is already in the caller's coordinates, so leaving the
                           // mapping on would scale it twice. The clip stays in force.
                           painter.setTransform(outer);
                           formula::draw(painter, *f.layout, f.natural, box);
                           painter.restore();
                       },
                   },
                   primitives_[i]);
    }
    painter.restore();
}

} // namespace documents
