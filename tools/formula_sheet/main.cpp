// Draws every built-in formula in its natural box and at the display scale
// of its document, at 96 dpi and at four times that, with the boxes outlined.
// With --dump it prints each layout in points instead.
#include "content/formulas.h"
#include "formula/faces.h"
#include "formula/formula.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Display factors of the board's formulas (formula box over natural box).
struct Scale {
    std::string_view id;
    double horizontal;
    double vertical;
};
constexpr std::array kScales{
    Scale{"OLE2", 1.333, 1.3875}, Scale{"OLE3", 1.309, 1.35},   Scale{"OLE34", 1.237, 1.255},
    Scale{"OLE4", 1.29, 1.295},   Scale{"OLE5", 1.289, 1.305},  Scale{"OLE6", 0.972, 1.088},
    Scale{"OLE7", 0.821, 0.90},   Scale{"OLE8", 1.161, 1.185},  Scale{"OLE9", 1.178, 1.166},
    Scale{"OLE10", 1.099, 1.082}, Scale{"OLE11", 1.062, 1.08},  Scale{"OLE12", 0.921, 0.95},
    Scale{"OLE25", 1.129, 1.143}, Scale{"OLE26", 1.084, 1.118}, Scale{"OLE27", 1.232, 1.248},
    Scale{"OLE28", 1.065, 1.057}, Scale{"OLE15", 0.746, 0.74},  Scale{"OLE16", 0.984, 1.0},
};

Scale scaleOf(std::string_view id)
{
    for (const auto& s : kScales)
        if (s.id == id)
            return s;
    return Scale{id, 1.0, 1.0};
}

QString qs(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }

void dump()
{
    for (const auto& entry : content::formulas()) {
        const auto tree = formula::parse(entry.linear);
        std::printf("%s  %s\n", entry.id.data(), qPrintable(qs(entry.linear)));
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
    const double px = zoom / 15.0; // pixels per twip
    const double rowGap = 14 * zoom, colGap = 24 * zoom, labelWidth = 70 * zoom;
    double height = rowGap, widest = 0;
    for (const auto& e : content::formulas()) {
        const Scale s = scaleOf(e.id);
        height += std::max(e.box.height, int(e.box.height * s.vertical)) * px + rowGap;
        widest = std::max(widest, e.box.width * px + colGap + e.box.width * s.horizontal * px);
    }
    QImage image(int(labelWidth + widest + 2 * colGap), int(height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont label(QStringLiteral("DejaVu Sans"));
    label.setPixelSize(int(10 * zoom));
    painter.setFont(label);

    double y = rowGap;
    for (const auto& e : content::formulas()) {
        const auto tree = formula::parse(e.linear);
        const auto laid = formula::layout(*tree, e.box);
        const Scale s = scaleOf(e.id);
        const QRectF natural(labelWidth, y, e.box.width * px, e.box.height * px);
        const QRectF scaled(natural.right() + colGap, y, e.box.width * s.horizontal * px,
                            e.box.height * s.vertical * px);
        painter.setPen(QColor(160, 160, 160));
        painter.drawText(QPointF(6 * zoom, y + e.box.baseline * px), QString::fromLatin1(e.id.data(), e.id.size()));
        for (const QRectF& box : {natural, scaled}) {
            painter.setPen(QPen(QColor(200, 220, 255), 1));
            painter.drawRect(box.adjusted(-0.5, -0.5, 0.5, 0.5));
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
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--dump") == 0) {
        dump();
        return 0;
    }
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const bool ok = sheet(1).save(out.filePath(QStringLiteral("formula_sheet.png")))
        && sheet(4).save(out.filePath(QStringLiteral("formula_sheet_4x.png")));
    if (!ok)
        std::fprintf(stderr, "formula_sheet: cannot write to %s\n", qPrintable(out.absolutePath()));
    return ok ? 0 : 1;
}
