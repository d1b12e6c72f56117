#include "content/hint_card.h"
#include "documents/pictures.h"
#include "toolkit/fonts.h"
#include "toolkit/units.h"

#include <QColor>
#include <QFont>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace documents {

namespace {

// The stand-in face's advances for `text` at `height` logical units, one
// per code point.
std::vector<double> faceAdvances(const toolkit::FontSpec& spec, const QString& text, double height)
{
    // Measured at the whole pixel size the run is played at, then scaled.
    const int pixels = std::max(1, int(std::lround(height)));
    const QRawFont raw = QRawFont::fromFont(toolkit::makeFontAtPixels(spec, pixels));
    std::vector<double> advances;
    for (const uint c : text.toUcs4()) {
        const char32_t ch = c;
        const QList<quint32> glyph = raw.glyphIndexesForString(QString::fromUcs4(&ch, 1));
        const QList<QPointF> a = raw.advancesForGlyphIndexes(glyph);
        // Anything but exactly one glyph counts as 0, keeping one advance per code point. At
        // height 38.4 the font has 38 pixels, so an advance of 19 becomes 19 * 38.4 / 38 = 19.2.
        advances.push_back(a.size() == 1 ? a.front().x() * height / pixels : 0);
    }
    return advances;
}

TextRun textRun(const content::HintRun& run, const content::HintTextStyle& style, int baseline, TwipsToLogical s)
{
    TextRun t;
    t.face = style.font.face;
    t.height = style.font.points * toolkit::kTwipsPerPoint * s.y;
    t.weight = style.font.weight;
    t.italic = style.font.italic;
    t.charset = style.font.charset;
    t.colour = QColor::fromRgb(style.colour);
    t.origin = s.at(run.left, baseline);
    t.text = QString::fromStdU16String(std::u16string(run.text));
    t.advances = faceAdvances(style.font, t.text, t.height);
    // A `right` of 0 or less sets no width, and the measured advances stay.
    if (run.right > 0) {
        // The face's advances stretched or squeezed onto the card's extent.
        const double natural = std::accumulate(t.advances.begin(), t.advances.end(), 0.0);
        // With 200 measured and 180 wanted, each advance is multiplied by 0.9. A measured sum of 0
        // is left alone, as it cannot be divided by.
        const double wanted = (run.right - run.left) * s.x;
        if (natural > 0)
            for (double& a : t.advances)
                a *= wanted / natural;
    }
    return t;
}

// The brace's cubic segments flattened finely enough that no chord shows.
QPolygonF braceOutline(const content::HintBrace& brace, TwipsToLogical s)
{
    constexpr int kStepsPerCurve = 24;
    QPolygonF points;
    points.push_back(s.at(brace.upperArm));
    for (const auto& c : brace.outline) {
        const QPointF p0 = s.at(c.from), p1 = s.at(c.control1), p2 = s.at(c.control2), p3 = s.at(c.to);
        // Starts at 1 because a curve's first point is taken to be the one already in the list; at
        // i = 24, u is 0 and the point is p3 exactly.
        for (int i = 1; i <= kStepsPerCurve; ++i) {
            const double t = double(i) / kStepsPerCurve, u = 1 - t;
            points.push_back(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
        }
    }
    return points;
}

} // namespace

Drawing hintDocumentDrawing(const Document& d)
{
    Drawing drawing = emptyDrawing(d);
    const TwipsToLogical s = TwipsToLogical::of(d);
    // Goes in first, since a clip affects only the primitives after it.
    drawing.add(ClipRect{QRectF(QPointF(0, 0), QSizeF(d.extent.width, d.extent.height))});

    const auto lines = content::hintLines();
    for (const auto& run : content::hintRuns()) {
        const auto& line = lines[size_t(run.line - 1)];
        drawing.add(textRun(run, *line.style, line.baseline, s));
    }
    drawing.add(FilledRect{s.rect(content::kHintUnderline), QColor::fromRgb(content::kHintBodyStyle.colour)});

    const auto& brace = content::hintBrace();
    drawing.add(Polyline{braceOutline(brace, s), brace.penPoints * toolkit::kTwipsPerPoint * s.y});

    for (const auto& f : content::hintFormulas())
        drawing.add(formulaBox(f.id, QRectF(f.box.left, f.box.top, f.box.width, f.box.height)));
    return drawing;
}

} // namespace documents
