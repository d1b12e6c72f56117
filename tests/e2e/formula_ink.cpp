// What the end-to-end tests hold a screenshot's formula rules against: one
// document control drawn as the program draws it, at a device pixel ratio,
// but with its formulas' rules (bars, fraction lines, the radical's strokes)
// left out, so that only the glyphs leave ink. Printed as JSON:
//   {"rect": [x0, y0, x1, y1], "visible": [...], "boxes": [[x0, y0, x1, y1], ...],
//    "ink": ["..#..", ...]}
// the control's rectangle, the area inside its border and its formula boxes
// in device pixels of the window's client area (the board's below its menu
// bar), and one string per device row of the rectangle, "#" where a glyph
// leaves ink.
//   firano_formula_ink Form1 OLE12 2
#include "board/layout.h"
#include "documents/drawing.h"
#include "documents/pictures.h"
#include "help_windows/designs.h"
#include "toolkit/controls.h"
#include "toolkit/units.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace {

// The same drawing with every formula's strokes left out.
documents::Drawing withoutRules(const documents::Drawing& drawing)
{
    documents::Drawing bare(drawing.extent(), drawing.naturalHundredths());
    for (documents::Primitive p : drawing.primitives()) {
        if (auto* f = std::get_if<documents::FormulaBox>(&p); f && f->layout) {
            auto layout = std::make_shared<formula::Layout>(*f->layout);
            layout->strokes.clear();
            f->layout = std::move(layout);
        }
        bare.add(std::move(p));
    }
    return bare;
}

std::string edges(const QRectF& r)
{
    char s[96];
    std::snprintf(s, sizeof s, "[%d, %d, %d, %d]", int(std::lround(r.left())), int(std::lround(r.top())),
                  int(std::lround(r.right())), int(std::lround(r.bottom())));
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: firano_formula_ink Form1|Form3 CONTROL DEVICE-PIXEL-RATIO\n");
        return 2;
    }
    const std::string_view window = argv[1], name = argv[2];
    const int ratio = std::atoi(argv[3]);
    const bool board = window == "Form1";
    const toolkit::WindowSpec& design = board ? board::form1Design() : help_windows::form3Design();
    const toolkit::ControlSpec* spec = toolkit::findControl(design, name);
    const auto* drawing = dynamic_cast<const documents::Drawing*>(board ? documents::pictureFor(name)
                                                                          : documents::hintPictureFor(name));
    if (!spec || !drawing || ratio < 1) {
        std::fprintf(stderr, "firano_formula_ink: no document %s of %s\n", argv[2], argv[1]);
        return 2;
    }

    const documents::Drawing bare = withoutRules(*drawing);
    toolkit::DocumentControl control(*spec, &bare, nullptr);
    const QRect rect = toolkit::toPixels(spec->rect);
    control.setGeometry(rect);
    QImage image(rect.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    control.render(&image);

    // Glyph ink: whatever differs from the control's back colour inside its border.
    const QRect area = control.visibleArea();
    const QRgb back = image.pixel(area.left() * ratio, area.top() * ratio);
    const QRectF visible(rect.topLeft() + area.topLeft(), area.size());
    std::printf("{\"rect\": %s,\n \"visible\": %s,\n \"boxes\": [",
                edges(QRectF(rect.topLeft() * ratio, rect.size() * ratio)).c_str(),
                edges(QRectF(visible.topLeft() * ratio, visible.size() * ratio)).c_str());
    const char* separator = "";
    for (const auto& p : bare.primitives())
        if (const auto* f = std::get_if<documents::FormulaBox>(&p)) {
            // Twips of the picture, which stands at the visible area's corner.
            const QRectF box(visible.topLeft() + f->boxTwips.topLeft() / toolkit::kTwipsPerPixel,
                             f->boxTwips.size() / toolkit::kTwipsPerPixel);
            std::printf("%s%s", separator, edges(QRectF(box.topLeft() * ratio, box.size() * ratio)).c_str());
            separator = ", ";
        }
    std::printf("],\n \"ink\": [");
    for (int y = 0; y < image.height(); ++y) {
        std::string row(std::size_t(image.width()), '.');
        for (int x = 0; x < image.width(); ++x)
            if (area.contains(x / ratio, y / ratio) && image.pixel(x, y) != back)
                row[std::size_t(x)] = '#';
        std::printf("%s\n  \"%s\"", y ? "," : "", row.c_str());
    }
    std::printf("]}\n");
    return 0;
}
