// Parsing and layout of all 27 built-in formulas (one iteration is all of
// them), and drawing them into an image at 100 % and at their display scale.
#include "content/formulas.h"
#include "formula/faces.h"
#include "formula/formula.h"
#include "toolkit/units.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

// Parsing alone, the baseline for the next benchmark.
void BM_ParseAll(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& f : content::formulas()) {
            auto tree = formula::parse(f.linear);
            // Keeps the compiler from dropping a result that nothing else reads.
            benchmark::DoNotOptimize(tree);
        }
    }
}

// Parses again in each pass, so the cost of layout is the difference from BM_ParseAll.
void BM_ParseAndLayoutAll(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& f : content::formulas()) {
            const auto tree = formula::parse(f.linear);
            auto laid = formula::layout(*tree, f.box);
            benchmark::DoNotOptimize(laid);
        }
    }
}

// Drawing needs the natural box as well as the layout, so the two are kept together.
struct Laid {
    formula::NaturalBox box;
    formula::Layout layout;
};

std::vector<Laid> layOutAll()
{
    std::vector<Laid> all;
    for (const auto& f : content::formulas())
        all.push_back(Laid{f.box, formula::layout(*formula::parse(f.linear), f.box)});
    return all;
}

// `zoom` scales every formula box; 1 is 100 % at 96 dpi.
void BM_DrawAll(benchmark::State& state, double zoom)
{
    // Laid out before the timed loop, so that only drawing is measured.
    const auto all = layOutAll();
    // The image grows with the zoom: 300 x 60 pixels at 1, 360 x 72 at 1.2.
    QImage image(int(300 * zoom), int(60 * zoom), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Called ahead of the loop to keep any first-use cost out of the timing.
    formula::Faces::instance();
    for (auto _ : state) {
        for (const auto& f : all) {
            // Every formula is drawn at the origin, over the ones before it; the image is not
            // cleared between passes.
            const QRectF box(0, 0, toolkit::twipsToPixels(f.box.width) * zoom,
                             toolkit::twipsToPixels(f.box.height) * zoom);
            formula::draw(painter, f.layout, f.box, box);
        }
    }
}

BENCHMARK(BM_ParseAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseAndLayoutAll)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawAll, natural, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawAll, board_scale, 1.2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawAll, zoom4x, 4.0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which reads the variable. A platform already chosen
    // in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
