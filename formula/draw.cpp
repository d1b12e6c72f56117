#include "formula/draw.h"

#include "formula/faces.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <cmath>
#include <mutex>

namespace formula {

namespace {

// 1/32 pt at 96 dpi: 1 pt is 4/3 px.
constexpr qreal kPixelsPerUnit = 4.0 / 3.0 / kUnitsPerPoint;

qreal factor(qreal boxPx, int naturalTwips)
{
    return naturalTwips > 0 ? boxPx * kTwipsPerPixel / naturalTwips : 1.0;
}

SizeLevel levelOf(Unit size) { return size == kSizes.superscript ? SizeLevel::Superscript : SizeLevel::Full; }

// Bars and fraction lines cover whole device pixels across their width, so
// that a thin line is drawn crisp instead of as a grey smear; their ends and
// every glyph keep their exact positions.
QLineF snapAcross(const QLineF& line, qreal& width, const QTransform& device)
{
    const bool vertical = line.x1() == line.x2();
    const bool horizontal = line.y1() == line.y2();
    if (device.type() > QTransform::TxScale || (!vertical && !horizontal))
        return line;
    const qreal scale = vertical ? device.m11() : device.m22();
    if (scale <= 0)
        return line;
    const qreal deviceWidth = std::max<qreal>(1.0, std::round(width * scale));
    const qreal centre = vertical ? line.x1() * device.m11() + device.dx() : line.y1() * device.m22() + device.dy();
    const qreal snapped = (std::round(centre - deviceWidth / 2) + deviceWidth / 2);
    width = deviceWidth / scale;
    if (vertical) {
        const qreal x = (snapped - device.dx()) / device.m11();
        return QLineF(x, line.y1(), x, line.y2());
    }
    const qreal y = (snapped - device.dy()) / device.m22();
    return QLineF(line.x1(), y, line.x2(), y);
}

// Raw fonts at the sizes drawing needs, made once each: a new size is a new
// font engine with an empty glyph cache. Shared by all painting threads and
// kept past the application's end, like the faces themselves.
class SizedFonts {
public:
    static QRawFont get(int face, qreal pixelSize)
    {
        static auto* cache = new SizedFonts();
        const std::lock_guard lock(cache->mutex_);
        for (const auto& e : cache->fonts_)
            if (e.face == face && e.pixelSize == pixelSize)
                return e.font;
        if (cache->fonts_.size() >= kCapacity)
            cache->fonts_.erase(cache->fonts_.begin());
        QRawFont f = Faces::instance().face(face);
        f.setPixelSize(pixelSize);
        cache->fonts_.push_back(Entry{face, pixelSize, f});
        return f;
    }

private:
    // Every formula at its board scale needs two or three sizes.
    static constexpr std::size_t kCapacity = 96;
    struct Entry {
        int face;
        qreal pixelSize;
        QRawFont font;
    };
    std::mutex mutex_;
    std::vector<Entry> fonts_;
};

void paintRun(QPainter& painter, const PlacedRun& run)
{
    const Faces& faces = Faces::instance();
    // One glyph run per stretch of glyphs from the same face.
    std::size_t i = 0;
    while (i < run.text.size()) {
        const ResolvedGlyph first = faces.glyph(run.text[i], run.cls);
        QList<quint32> indexes;
        QList<QPointF> positions;
        const QPointF origin = run.origins[i];
        std::size_t j = i;
        for (; j < run.text.size(); ++j) {
            const ResolvedGlyph g = faces.glyph(run.text[j], run.cls);
            if (g.face != first.face)
                break;
            indexes.push_back(g.index);
            positions.push_back(QPointF((run.origins[j].x() - origin.x()) / run.horizontalScale, 0));
        }
        i = j;
        if (first.face < 0)
            continue; // no face has it: better nothing than a box
        QGlyphRun glyphs;
        glyphs.setRawFont(SizedFonts::get(first.face, run.pixelSize));
        glyphs.setGlyphIndexes(indexes);
        glyphs.setPositions(positions);
        if (run.horizontalScale == 1.0) {
            painter.drawGlyphRun(origin, glyphs);
        } else {
            painter.save();
            painter.translate(origin);
            painter.scale(run.horizontalScale, 1.0);
            painter.drawGlyphRun(QPointF(0, 0), glyphs);
            painter.restore();
        }
    }
}

} // namespace

Placement place(const Layout& layout, const NaturalBox& natural, const QRectF& boxPx)
{
    Placement p;
    p.horizontal = factor(boxPx.width(), natural.width);
    p.vertical = factor(boxPx.height(), natural.height);
    const qreal kx = p.horizontal * kPixelsPerUnit;
    const qreal ky = p.vertical * kPixelsPerUnit;
    const auto at = [&](Point u) { return QPointF(boxPx.left() + u.x * kx, boxPx.top() + u.y * ky); };

    p.runs.reserve(layout.runs.size());
    for (const TextRun& run : layout.runs) {
        PlacedRun r;
        r.text = run.text;
        r.cls = run.cls;
        r.face = run.face;
        r.style = run.style;
        r.pixelSize = run.size * ky;
        if (run.averageWidth != 0 && run.size != 0) {
            // The width asked for, over what the face would give at this em,
            // and the difference of the two display factors on top.
            const qreal condensed = qreal(run.averageWidth) * kFences.naturalEm
                / (qreal(kFences.naturalAverageWidth) * run.size);
            r.horizontalScale = condensed * p.horizontal / p.vertical;
        }
        // Each glyph's origin is a position too ("15" spreads like "1" and
        // "5" apart), so the spaces around a run scale like all others.
        QPointF o = at(run.origin);
        const SizeLevel level = levelOf(run.size);
        for (char16_t ch : run.text) {
            r.origins.push_back(o);
            o.rx() += advanceOf(ch, level) * kx;
        }
        p.runs.push_back(std::move(r));
    }
    p.strokes.reserve(layout.strokes.size());
    for (const Stroke& s : layout.strokes)
        p.strokes.push_back(PlacedStroke{QLineF(at(s.from), at(s.to)), s.thickness * ky, s.role});
    return p;
}

void paint(QPainter& painter, const Placement& placement)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black));

    for (const PlacedRun& run : placement.runs)
        paintRun(painter, run);

    const QTransform device = painter.deviceTransform();
    for (const PlacedStroke& s : placement.strokes) {
        qreal width = s.width;
        QLineF line = s.line;
        // The radical's strokes meet end to end; round ends close the joints.
        Qt::PenCapStyle cap = Qt::RoundCap;
        if (s.role != StrokeRole::Radical) {
            cap = Qt::FlatCap;
            line = snapAcross(line, width, device);
        }
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, cap, Qt::RoundJoin));
        painter.drawLine(line);
    }
    painter.restore();
}

void draw(QPainter& painter, const Layout& layout, const NaturalBox& natural, const QRectF& boxPx)
{
    paint(painter, place(layout, natural, boxPx));
}

double lineBoxTopTwips(double textBaselineTwips, const NaturalBox& natural, double boxHeightTwips)
{
    return textBaselineTwips + natural.depth() - boxHeightTwips;
}

double lineBoxTopPx(double textBaselinePx, const NaturalBox& natural, double boxHeightPx)
{
    return textBaselinePx + double(natural.depth()) / kTwipsPerPixel - boxHeightPx;
}

double baselineInBox(const NaturalBox& natural, double boxHeight)
{
    return natural.height > 0 ? boxHeight * natural.baseline / natural.height : 0.0;
}

} // namespace formula
