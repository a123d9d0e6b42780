// The window's longest stall while it analyses a folder whose every result
// is already cached, in process (offscreen): the headless job of the real
// program fills the cache first (another process's writes, as a user has
// them after a job), then the main window, listing the folder, gets the
// click on "Analyze folder". Reports the longest lateness of a 10 ms timer
// in each phase: the click (until the call returns), the run (until the
// review shows) and the review's open (until it holds every row).
#include "IsolatedEnvironment.hpp"
#include "ScriptedHttpServer.hpp"
#include "ui/ScriptedAnalysisFolder.hpp"
#include "StallMeter.hpp"
#include "WindowOnFolder.hpp"
#include "headless/ScriptedCategorizeJob.hpp"

#include "config/Utils.hpp"
#include "config/Version.hpp"
#include "ui/review/CategorizationDialog.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardItemModel>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

using tessary::bench::ScriptedCategorizeJob;

// However loaded the machine, a cached run of 100,000 files ends well
// within this; past it something is wrong.
constexpr qint64 kDeadlineMs = 600000;

// Runs the window until the condition holds; false past the deadline.
bool run_until(const std::function<bool()>& condition)
{
    QElapsedTimer since;
    since.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (condition() || since.elapsed() > kDeadlineMs) loop.quit();
    });
    poll.start();
    if (!condition()) loop.exec();
    return condition();
}

void BM_CachedAnalyzeClickStall(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tessary::bench::ScriptedAnalysisFolder scripted(files);
        tessary::test::IsolatedEnvironment& env = scripted.env;
        tessary::test::ScriptedHttpServer& server = scripted.server;
        const fs::path& folder = scripted.folder;
        Settings settings = ScriptedCategorizeJob::endpoint_settings(server.base_url() + "/v1");
        settings.set_sort_folder(Utils::path_to_utf8(folder));
        settings.set_destination_folder(std::string());
        settings.set_whats_new_version_shown(APP_VERSION.to_numeric_string());
        settings.save();
        const auto job = ScriptedCategorizeJob::run(
            TESSARY_EXECUTABLE,
            {"--headless", "--operation", "categorize", "--review-only", "--path", Utils::path_to_utf8(folder),
             "--status-file", Utils::path_to_utf8(env.root() / "job.json")},
            "/dev/null", env.root() / "job.log");
        if (job.code != 0) return state.SkipWithError("the headless job failed");

        WindowOnFolder shown(env.root(), folder);
        if (!shown.ready()) return state.SkipWithError(shown.error().c_str());
        MainApp& window = shown.window();

        StallMeter clicking;
        window.on_analyze_clicked();
        const qint64 click_ms = clicking.longest_ms();
        if (!window.analysis_in_progress) return state.SkipWithError("the analysis did not start");

        // The review opens inside the run's outcome and holds the window's
        // loop until it is closed: each phase ends on a tick of that loop.
        qint64 run_ms = -1;
        qint64 open_ms = -1;
        auto running = std::make_unique<StallMeter>();
        std::unique_ptr<StallMeter> opening;
        const bool ended = run_until([&] {
            CategorizationDialog* review = window.review_dialog.get();
            const bool shown = review != nullptr && review->isVisible();
            if (running && shown) {
                run_ms = running->longest_ms();
                running.reset();
                opening = std::make_unique<StallMeter>();
            }
            if (opening && shown && review->batch_progress == nullptr && review->model->rowCount() == files) {
                open_ms = opening->longest_ms();
                opening.reset();
                review->reject();
            }
            return !window.analysis_in_progress && !running && !opening;
        });
        if (!ended || run_ms < 0) return state.SkipWithError("no review");
        if (open_ms < 0) return state.SkipWithError("the review did not show every row");

        state.counters["click_stall_ms"] = static_cast<double>(click_ms);
        state.counters["run_stall_ms"] = static_cast<double>(run_ms);
        state.counters["review_open_stall_ms"] = static_cast<double>(open_ms);
        double load[1] = {0};
        if (getloadavg(load, 1) == 1) state.counters["load_1min"] = load[0];
    }
}
BENCHMARK(BM_CachedAnalyzeClickStall)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
