// One full paint of the board, maximised on a 1920 x 1080 screen: every
// control and document, the hidden photograph and the clip art.
#include "board/layout.h"
#include "documents/pictures.h"
#include "toolkit/platform.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

const QSize kScreen(1920, 1080);

void BM_BoardPaint(benchmark::State& state)
{
    toolkit::Window board(board::form1Design(), documents::picturesOf("Form1"));
    board.topLevel()->setWindowState(Qt::WindowNoState);
    board.topLevel()->resize(kScreen);
    if (!board.show().ok) {
        state.SkipWithError("cannot show the board");
        return;
    }
    QApplication::processEvents();
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    board.topLevel()->render(&image); // first paint: pictures prepared for the device
    for (auto _ : state) {
        board.topLevel()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BoardPaint)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    toolkit::initialisePlatform(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
