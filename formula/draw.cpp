#include "formula/draw.h"

#include "formula/faces.h"
#include "formula/geometry.h"
#include "formula/metrics.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <mutex>

namespace formula {

namespace {

constexpr qreal kPixelsPerUnit = toolkit::pointsToPixels(1.0) / kUnitsPerPoint;

qreal factor(qreal boxPx, int naturalTwips)
{
    return naturalTwips > 0 ? boxPx * toolkit::kTwipsPerPixel / naturalTwips : 1.0;
}

SizeLevel levelOf(Unit size) { return size == kSizes.superscript ? SizeLevel::Superscript : SizeLevel::Full; }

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

// Outline boxes of every glyph a formula can hold, in ems, measured once:
// unhinted outlines scale with the em, so one measure serves every size.
// Empty for a character no face has.
class GlyphInk {
public:
    static QRectF em(char16_t ch, CharClass cls)
    {
        static const GlyphInk* table = new GlyphInk();
        if (cls == CharClass::Fence)
            return ch == chars::kOpenBracket ? table->openFence_ : table->closeFence_;
        if (ch < table->ascii_.size())
            return table->ascii_[ch];
        for (const auto& [c, box] : table->others_)
            if (c == ch)
                return box;
        return {};
    }

private:
    GlyphInk()
    {
        const Faces& faces = Faces::instance();
        const auto measure = [&](char16_t ch, CharClass cls) {
            const ResolvedGlyph g = faces.glyph(ch, cls);
            if (g.face < 0)
                return QRectF();
            QRawFont f = faces.face(g.face);
            f.setPixelSize(kEm);
            const QRectF r = f.boundingRect(g.index);
            return QRectF(r.x() / kEm, r.y() / kEm, r.width() / kEm, r.height() / kEm);
        };
        // A line character has one class; only the fences share characters.
        for (char16_t ch : lineCharacters()) {
            const QRectF box = measure(ch, *classify(ch));
            if (ch < ascii_.size())
                ascii_[ch] = box;
            else
                others_.emplace_back(ch, box);
        }
        openFence_ = measure(chars::kOpenBracket, CharClass::Fence);
        closeFence_ = measure(chars::kCloseParen, CharClass::Fence);
    }
    // The metrics' box, on whole pixels of an em this large, is the outline's
    // within 1/8000 em, and much quicker to have than the outline itself.
    static constexpr qreal kEm = 8192;
    std::array<QRectF, 128> ascii_{};
    std::vector<std::pair<char16_t, QRectF>> others_;
    QRectF openFence_, closeFence_;
};

// The one rounding rule: to the nearest whole device pixel, halves towards
// the top left. A half that floating error nudges either way is still a half.
constexpr qreal kHalfTolerance = 1.0 / 1024;

qreal toPixel(qreal v) { return std::ceil(v - 0.5 - kHalfTolerance); }

// The raster engine draws a glyph at its position rounded to a 64th of a
// device pixel and then down to a quarter, so its ink may stand up to a
// quarter pixel left of its outline and a 64th right of it.
constexpr qreal kGlyphQuantum = 0.25;
constexpr qreal kGlyphRounding = 1.0 / 64;

// Moves a rounded rule, centred at `centre` across its direction and running
// from `alongLo` to `alongHi`, off the ink of the glyphs beside it; a glyph
// the rule crosses by design has no side.
qreal offInk(qreal lead, qreal width, qreal centre, qreal alongLo, qreal alongHi, const std::vector<QRectF>& inks,
             Qt::Orientation rule)
{
    qreal lowest = -std::numeric_limits<qreal>::infinity();
    qreal highest = std::numeric_limits<qreal>::infinity();
    const bool horizontal = rule == Qt::Horizontal;
    for (const QRectF& ink : inks) {
        // The ink's extent across the rule, and along it.
        const qreal lo = horizontal ? ink.top() : ink.left(), hi = horizontal ? ink.bottom() : ink.right();
        const qreal from = horizontal ? ink.left() : ink.top(), to = horizontal ? ink.right() : ink.bottom();
        if (to <= alongLo || from >= alongHi || (lo < centre && centre < hi))
            continue;
        if (hi <= centre)
            lowest = std::max(lowest, std::ceil(hi - kHalfTolerance));
        else
            highest = std::min(highest, std::floor(lo + kHalfTolerance) - width);
    }
    if (lowest > highest)
        return lead; // no room between them: the rounded place
    return std::clamp(lead, lowest, highest);
}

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
    p.baseline = boxPx.top() + baselineInBox(natural, boxPx.height());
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

void alignToPixels(Placement& p, const QTransform& device)
{
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0)
        return;
    const qreal sx = device.m11(), sy = device.m22(), tx = device.dx(), ty = device.dy();
    // Device rows the whole formula moves by, so that its baseline lies on a
    // row boundary: what stands at the same height above it then comes out
    // on the same row wherever the formula is.
    const qreal baseline = p.baseline * sy + ty, row = toPixel(baseline);
    const qreal shift = row - baseline;
    p.baseline = (row - ty) / sy;
    const auto deviceY = [&](qreal y) { return y * sy + ty + shift; };

    std::vector<QRectF> inks; // device pixels, for the rules to keep off
    if (!p.strokes.empty()) {
        std::size_t glyphs = 0;
        for (const PlacedRun& run : p.runs)
            glyphs += run.origins.size();
        inks.reserve(glyphs);
    }
    for (PlacedRun& run : p.runs) {
        if (run.origins.empty())
            continue;
        const qreal y = (toPixel(deviceY(run.origins.front().y())) - ty) / sy;
        for (std::size_t i = 0; i < run.origins.size(); ++i) {
            run.origins[i].ry() = y;
            if (p.strokes.empty())
                continue;
            const QRectF em = GlyphInk::em(run.text[i], run.cls);
            if (em.isEmpty())
                continue;
            const qreal x = run.origins[i].x() * sx + tx, ex = run.pixelSize * run.horizontalScale * sx;
            const qreal ey = run.pixelSize * sy;
            inks.push_back(QRectF(x + em.x() * ex - kGlyphQuantum, y * sy + ty + em.y() * ey,
                                  em.width() * ex + kGlyphQuantum + kGlyphRounding, em.height() * ey));
        }
    }

    // One logical pixel at least, in whole device pixels.
    const auto ruleWidth = [](qreal width, qreal scale) {
        return std::max({qreal(1), toPixel(scale), toPixel(width * scale)});
    };
    struct Joint {
        QPointF was, is;
    };
    std::vector<Joint> joints;
    joints.reserve(2 * p.strokes.size());
    for (PlacedStroke& s : p.strokes) {
        const QLineF was = s.line;
        if (was.y1() == was.y2()) {
            const qreal width = ruleWidth(s.width, sy);
            const qreal centre = deviceY(was.y1());
            const auto [from, to] = std::minmax({was.x1() * sx + tx, was.x2() * sx + tx});
            const qreal top = offInk(toPixel(centre - width / 2), width, centre, from, to, inks, Qt::Horizontal);
            const qreal y = (top + width / 2 - ty) / sy;
            s.line = QLineF(was.x1(), y, was.x2(), y);
            s.width = width / sy;
        } else if (was.x1() == was.x2()) {
            const qreal width = ruleWidth(s.width, sx);
            const qreal centre = was.x1() * sx + tx;
            const auto [from, to] = std::minmax({deviceY(was.y1()), deviceY(was.y2())});
            const qreal left = offInk(toPixel(centre - width / 2), width, centre, from, to, inks, Qt::Vertical);
            const qreal x = (left + width / 2 - tx) / sx;
            s.line = QLineF(x, was.y1() + shift / sy, x, was.y2() + shift / sy);
            s.width = width / sx;
        } else {
            continue;
        }
        joints.push_back(Joint{was.p1(), s.line.p1()});
        joints.push_back(Joint{was.p2(), s.line.p2()});
    }
    // Slanted strokes move with the formula; an end that met a rule's end
    // goes where that end went.
    const auto follow = [&](QPointF end) {
        for (const Joint& j : joints)
            if (j.was == end)
                return j.is;
        return end + QPointF(0, shift / sy);
    };
    for (PlacedStroke& s : p.strokes)
        if (s.line.x1() != s.line.x2() && s.line.y1() != s.line.y2())
            s.line = QLineF(follow(s.line.p1()), follow(s.line.p2()));
}

void paint(QPainter& painter, Placement placement)
{
    alignToPixels(placement, painter.deviceTransform());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black));

    for (const PlacedRun& run : placement.runs)
        paintRun(painter, run);

    for (const PlacedStroke& s : placement.strokes) {
        // The radical's strokes meet end to end; round ends close the joints.
        const Qt::PenCapStyle cap = s.role == StrokeRole::Radical ? Qt::RoundCap : Qt::FlatCap;
        painter.setPen(QPen(Qt::black, s.width, Qt::SolidLine, cap, Qt::RoundJoin));
        painter.drawLine(s.line);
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
    return textBaselinePx + toolkit::twipsToPixels(natural.depth()) - boxHeightPx;
}

double baselineInBox(const NaturalBox& natural, double boxHeight)
{
    return natural.height > 0 ? boxHeight * natural.baseline / natural.height : 0.0;
}

} // namespace formula
