// Draws every built-in formula in its natural box and at the display scale
// of its document, at 96 dpi and at four times that, with the boxes outlined.
// With --dump it prints each layout in points instead.
#include "content/board_content.h"
#include "content/formulas.h"
#include "content/hint_card.h"
#include "formula/faces.h"
#include "formula/formula.h"
#include "toolkit/units.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// The display factor of a formula: its box in its document over its natural
// box, x and y apart.
struct Scale {
    double horizontal;
    double vertical;
};

// Questions are searched before answers, and the hint loop runs either way, so a matching hint
// formula replaces a box found earlier, and the last matching hint wins.
Scale scaleOf(const content::FormulaEntry& e)
{
    std::optional<toolkit::TwipsRect> box;
    if (const auto* q = content::findQuestion(e.id))
        box = q->box;
    else if (const auto* a = content::findAnswer(e.id))
        box = a->box;
    for (const auto& f : content::hintFormulas())
        if (e.id == f.id)
            box = f.box;
    // A formula that no document places keeps factor 1, so its row shows two boxes of the same
    // size.
    if (!box)
        return {1.0, 1.0};
    // The casts force floating-point division: a box 300 wide over a natural 200 gives 1.5, not 1.
    return {double(box->width) / e.box.width, double(box->height) / e.box.height};
}

// The length is passed explicitly, so the view need not end in a zero.
QString qs(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }

void dump()
{
    for (const auto& entry : content::formulas()) {
        const auto tree = formula::parse(entry.linear);
        std::printf("%s  %s\n", entry.id.data(), qPrintable(qs(entry.linear)));
        // A formula that fails to parse prints its error and is skipped, so the rest are still
        // listed.
        if (!tree) {
            std::printf("  error %s\n", tree.error().describe().c_str());
            continue;
        }
        const auto laid = formula::layout(*tree, entry.box);
        for (const auto& r : laid.runs)
            std::printf("  run %-4s x %8.5f  y %8.5f  size %8.5f  advance %8.5f\n", qPrintable(qs(r.text)),
                        formula::unitsToPoints(r.origin.x), formula::unitsToPoints(r.origin.y),
                        formula::unitsToPoints(r.size), formula::unitsToPoints(r.advance));
        for (const auto& s : laid.strokes)
            std::printf("  line (%8.5f, %8.5f) - (%8.5f, %8.5f)  %7.5f\n", formula::unitsToPoints(s.from.x),
                        formula::unitsToPoints(s.from.y), formula::unitsToPoints(s.to.x),
                        formula::unitsToPoints(s.to.y), formula::unitsToPoints(s.thickness));
    }
    const auto& faces = formula::Faces::instance();
    for (const auto& f : faces.fallbacks())
        std::printf("fallback: %s\n", qPrintable(f));
    for (const auto& f : faces.missing())
        std::printf("missing: %s\n", qPrintable(f));
}

// One row per formula: its id, the natural box, the box at its display scale.
QImage sheet(double zoom)
{
    // A twip is 1/1440 inch, so at 96 dpi this is 1/15 for zoom 1 and 4/15 for zoom 4: 300 twips
    // become 20 or 80 pixels.
    const double px = toolkit::twipsToPixels(zoom); // pixels per twip
    const double rowGap = 14 * zoom, colGap = 24 * zoom, labelWidth = 70 * zoom;
    // A first pass measures the rows, because the image needs its size before anything is painted.
    // Its row heights and gaps must follow those of the drawing loop below, or the last rows get
    // cut off.
    double height = rowGap, widest = 0;
    for (const auto& e : content::formulas()) {
        const Scale s = scaleOf(e);
        height += std::max(e.box.height, int(e.box.height * s.vertical)) * px + rowGap;
        widest = std::max(widest, e.box.width * px + colGap + e.box.width * s.horizontal * px);
    }
    // The widest row already includes the gap between its two boxes; the two extra gaps here are
    // the right margin.
    QImage image(int(labelWidth + widest + 2 * colGap), int(height), QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont label(QStringLiteral("DejaVu Sans"));
    // Sized in pixels, so the label follows the zoom and not the image's own resolution.
    label.setPixelSize(int(10 * zoom));
    painter.setFont(label);

    double y = rowGap;
    for (const auto& e : content::formulas()) {
        const auto tree = formula::parse(e.linear);
        // One layout serves both boxes; only the target rectangle given to draw differs.
        const auto laid = formula::layout(*tree, e.box);
        const Scale s = scaleOf(e);
        const QRectF natural(labelWidth, y, e.box.width * px, e.box.height * px);
        const QRectF scaled(natural.right() + colGap, y, e.box.width * s.horizontal * px,
                            e.box.height * s.vertical * px);
        painter.setPen(QColor(160, 160, 160));
        painter.drawText(QPointF(6 * zoom, y + e.box.baseline * px), QString::fromLatin1(e.id.data(), e.id.size()));
        for (const QRectF& box : {natural, scaled}) {
            painter.setPen(QPen(QColor(200, 220, 255), 1));
            // Moved out by half a pixel, the one-pixel pen lies just outside the box and covers
            // none of the formula.
            painter.drawRect(box.adjusted(-0.5, -0.5, 0.5, 0.5));
            // Worked out per box, since the baseline's offset depends on the height drawn.
            const double baseline = box.top() + formula::baselineInBox(e.box, box.height());
            painter.setPen(QPen(QColor(255, 210, 210), 1));
            painter.drawLine(QPointF(box.left(), baseline), QPointF(box.right(), baseline));
            formula::draw(painter, laid, e.box, box);
        }
        y += std::max(natural.height(), scaled.height()) + rowGap;
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QGuiApplication, which picks its platform plugin when constructed. A value
    // already set is kept; otherwise no display is needed.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    // QGuiApplication has by now removed the options it recognises from argc and argv.
    if (argc > 1 && std::strcmp(argv[1], "--dump") == 0) {
        dump();
        return 0;
    }
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // If the first image cannot be saved, the larger one is not drawn at all.
    const bool ok = sheet(1).save(out.filePath(QStringLiteral("formula_sheet.png")))
        && sheet(4).save(out.filePath(QStringLiteral("formula_sheet_4x.png")));
    if (!ok)
        std::fprintf(stderr, "formula_sheet: cannot write to %s\n", qPrintable(out.absolutePath()));
    return ok ? 0 : 1;
}
