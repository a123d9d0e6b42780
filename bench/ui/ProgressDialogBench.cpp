// The progress dialog under a full plan, shown on a real X display (an Xvfb
// server with a window manager, started by the bench; offscreen only when
// none can be started, which the output says): the cost per item at 1,000
// and 10,000 items (it should not grow with the plan); a run of 5,000 and
// 20,000 items reported by a worker through the progress controller, each
// state waited for as a run waits, against the same run with no dialog
// attached (the round trips alone); and the longest stall of the GUI thread
// while a worker reports a 1,000-file run (the lateness of a 10 ms timer);
// and the longest stalls while a worker hands over a plan of 20,000 items
// with a log line for each (as a run lists its queue), and while the host
// closes the window on it, until it has been deleted.
#include "RealDisplay.hpp"
#include "StallMeter.hpp"

#include "ui/main_window/CategorizationProgressDialog.hpp"
#include "ui/main_window/MainAppProgressController.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

namespace {

constexpr const char* kOnDisplayVariable = "TESSARY_BENCH_ON_REAL_DISPLAY";

std::vector<FileEntry> make_entries(int count)
{
    std::vector<FileEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string name = "file" + std::to_string(i) + (i % 3 == 0 ? ".png" : ".txt");
        entries.push_back(FileEntry{"/data/" + name, name, FileType::File});
    }
    return entries;
}

// A plan of two stages over every item, each item then in progress and done
// in both stages, as a run reports it.
void BM_FullPlanPerItem(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const auto entries = make_entries(count);
    for (auto _ : state) {
        CategorizationProgressDialog dialog(nullptr, nullptr, false);
        dialog.show();
        dialog.configure_stages({{AnalysisProgressStageId::DocumentAnalysis, entries},
                                 {AnalysisProgressStageId::FindingDestinations, entries}});
        for (const auto stage : {AnalysisProgressStageId::DocumentAnalysis, AnalysisProgressStageId::FindingDestinations}) {
            dialog.set_active_stage(stage);
            for (const auto& entry : entries) {
                dialog.mark_stage_item_in_progress(stage, entry);
                dialog.mark_stage_item_completed(stage, entry);
            }
        }
        QCoreApplication::processEvents();
        dialog.hide();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FullPlanPerItem)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The window's two posting functions over an object of the GUI thread: log
// lines queued, stage changes waited for.
std::unique_ptr<MainAppProgressController> controller_posting_to(QObject& window)
{
    return std::make_unique<MainAppProgressController>(
        [&window](std::function<void()> closure) {
            QMetaObject::invokeMethod(&window, std::move(closure), Qt::QueuedConnection);
        },
        [&window](std::function<void()> closure) {
            QMetaObject::invokeMethod(&window, std::move(closure), Qt::BlockingQueuedConnection);
        });
}

struct ControllerRun {
    double seconds = 0;
    qint64 longest_stall_ms = 0;
};

// A worker reports a run of one stage over the entries through the
// controller, as the analysis does: the plan, then per item its state in
// progress, a log line and its state done, each state waited for. The GUI
// thread runs its event loop meanwhile. Without a dialog the posts find
// nothing to do: the round trips alone.
ControllerRun run_through_controller(const std::vector<FileEntry>& entries, bool with_dialog)
{
    QObject window;
    std::optional<CategorizationProgressDialog> dialog;
    if (with_dialog) {
        dialog.emplace(nullptr, nullptr, false);
        dialog->show();
    }
    const auto posting = controller_posting_to(window);
    MainAppProgressController& controller = *posting;
    if (dialog) controller.set_dialog(&*dialog);
    // The window shows and settles before the run starts.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    StallMeter stalls;
    QEventLoop loop;
    const auto start = std::chrono::steady_clock::now();
    std::thread worker([&] {
        const auto stage = AnalysisProgressStageId::FindingDestinations;
        controller.configure_stages({{stage, entries}});
        controller.set_active_stage(stage);
        for (const auto& entry : entries) {
            controller.mark_stage_item_in_progress(stage, entry);
            controller.append_message("[AI] " + entry.file_name + " -> Finance / Taxes");
            controller.mark_stage_item_completed(stage, entry);
        }
        QMetaObject::invokeMethod(&window, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    ControllerRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.longest_stall_ms = stalls.longest_ms();
    controller.set_dialog(nullptr);
    if (dialog) dialog->hide();
    return run;
}

void BM_RunThroughController(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const auto entries = make_entries(count);
    for (auto _ : state) {
        const ControllerRun bare = run_through_controller(entries, false);
        const ControllerRun shown = run_through_controller(entries, true);
        state.SetIterationTime(shown.seconds);
        state.counters["us_per_item"] = shown.seconds * 1e6 / count;
        state.counters["bare_us_per_item"] = bare.seconds * 1e6 / count;
        state.counters["over_bare"] = shown.seconds / bare.seconds;
        state.counters["longest_gui_stall_ms"] = static_cast<double>(shown.longest_stall_ms);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RunThroughController)->Arg(5000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GuiStallDuringRun(benchmark::State& state)
{
    const auto entries = make_entries(1000);
    for (auto _ : state) {
        QObject window;
        CategorizationProgressDialog dialog(nullptr, nullptr, false);
        dialog.show();
        const auto posting = controller_posting_to(window);
        MainAppProgressController& controller = *posting;
        controller.set_dialog(&dialog);
        StallMeter stalls;

        std::atomic<bool> done{false};
        std::thread worker([&] {
            controller.configure_stages({{AnalysisProgressStageId::DocumentAnalysis, entries},
                                         {AnalysisProgressStageId::FindingDestinations, entries}});
            for (const auto stage :
                 {AnalysisProgressStageId::DocumentAnalysis, AnalysisProgressStageId::FindingDestinations}) {
                controller.set_active_stage(stage);
                for (const auto& entry : entries) {
                    controller.mark_stage_item_in_progress(stage, entry);
                    controller.append_message("[INFO] Processing " + entry.file_name);
                    controller.mark_stage_item_completed(stage, entry);
                }
            }
            done.store(true);
        });
        while (!done.load()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        worker.join();
        QCoreApplication::processEvents();
        state.counters["longest_gui_stall_ms"] = static_cast<double>(stalls.longest_ms());
    }
}
BENCHMARK(BM_GuiStallDuringRun)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_StallOfLargePlanAndClose(benchmark::State& state)
{
    const auto entries = make_entries(static_cast<int>(state.range(0)));
    const auto run_events_for = [](int ms) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    for (auto _ : state) {
        QObject window;
        QPointer<CategorizationProgressDialog> dialog = new CategorizationProgressDialog(nullptr, nullptr, false);
        dialog->show();
        const auto posting = controller_posting_to(window);
        MainAppProgressController& controller = *posting;
        controller.set_dialog(dialog);
        run_events_for(300);

        std::optional<StallMeter> plan_stalls(std::in_place);
        std::atomic<bool> done{false};
        std::thread worker([&] {
            controller.configure_stages({{AnalysisProgressStageId::DocumentAnalysis, entries},
                                         {AnalysisProgressStageId::FindingDestinations, entries}});
            for (const auto& entry : entries) controller.append_message("  - [File] " + entry.file_name);
            controller.set_active_stage(AnalysisProgressStageId::DocumentAnalysis);
            done.store(true);
        });
        while (!done.load()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        worker.join();
        // The rows and lines still to show come over the next frames.
        run_events_for(2000);
        const qint64 plan_ms = plan_stalls->longest_ms();
        plan_stalls.reset();

        StallMeter close_stalls;
        controller.set_dialog(nullptr);
        dialog->dispose();
        QElapsedTimer closing;
        closing.start();
        while (dialog && closing.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (dialog) {
            state.SkipWithError("the closed window was not deleted");
            delete dialog;
            return;
        }
        state.counters["plan_longest_gui_stall_ms"] = static_cast<double>(plan_ms);
        state.counters["close_longest_gui_stall_ms"] = static_cast<double>(close_stalls.longest_ms());
        state.counters["close_ms"] = static_cast<double>(closing.elapsed());
    }
}
BENCHMARK(BM_StallOfLargePlanAndClose)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int run_benchmarks(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

// The benches run in a child on the display this process starts, so that
// the dialog is painted and flushed to a real X server as a user sees it.
int main(int argc, char** argv)
{
    if (std::getenv(kOnDisplayVariable) != nullptr) return run_benchmarks(argc, argv);
    int display_argc = 1;
    QCoreApplication host(display_argc, argv);
    tessary::test::RealDisplay display(1280, 900, false); // measured as a user runs it: no accessibility bus
    if (!display.ready()) {
        std::printf("no real display (%s): measured offscreen\n", display.error().c_str());
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return run_benchmarks(argc, argv);
    }
    QProcessEnvironment environment = display.environment();
    environment.insert(QString::fromLatin1(kOnDisplayVariable), QStringLiteral("1"));
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit) return 1;
    return child.exitCode();
}
