// Time from process start to the first complete paint: the board against a
// bare window built the same way (the same application set-up, the toolkit's
// maximised window with the board's menu bar, no controls), each measured on
// a fresh process so that library loading and font set-up count.
#include "app/program.h"
#include "board/layout.h"
#include "toolkit/platform.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string selfPath;

// Tells the parent, through `fd`, once the watched widget's first paint is done.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(int fd) : fd_(fd) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs after the paint event and the flush that follows it.
            QTimer::singleShot(0, [this] {
                const char done = 1;
                [[maybe_unused]] auto n = write(fd_, &done, 1);
                _exit(0);
            });
        }
        return false;
    }

private:
    int fd_;
    bool seen_ = false;
};

int runChild(const char* what, int fd)
{
    int argc = 1;
    char name[] = "firano";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    toolkit::initialisePlatform(application);
    FirstPaint watcher(fd);
    if (std::strcmp(what, "board") == 0) {
        app::Program program([] {});
        program.form1().surface()->installEventFilter(&watcher);
        program.start();
        return application.exec();
    }
    toolkit::WindowSpec spec = board::form1Design();
    spec.controls = {};
    toolkit::Window bare(spec);
    bare.surface()->installEventFilter(&watcher);
    toolkit::require(bare.show());
    return application.exec();
}

double spawnAndWait(const char* what)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const std::string fd = std::to_string(fds[1]);
    char* argv[] = {selfPath.data(), const_cast<char*>("--child"), const_cast<char*>(what), const_cast<char*>(fd.c_str()),
                    nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, selfPath.c_str(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    close(fds[1]);
    char done = 0;
    const bool ok = read(fds[0], &done, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ok ? std::chrono::duration<double>(end - start).count() : -1;
}

void measure(benchmark::State& state, const char* what)
{
    for (auto _ : state) {
        const double seconds = spawnAndWait(what);
        if (seconds < 0) {
            state.SkipWithError("the child did not paint");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartupBareWindow(benchmark::State& state) { measure(state, "bare"); }
void BM_StartupBoard(benchmark::State& state) { measure(state, "board"); }

BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_StartupBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argv[2], std::atoi(argv[3]));
    selfPath = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
