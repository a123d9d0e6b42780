// The progress dialog under a full plan: the cost per item at 1,000 and
// 10,000 items (it should not grow with the plan), and the longest stall of
// the GUI thread while a worker reports a 1,000-file run through the
// progress controller (the lateness of a 10 ms timer).
#include "ui/main_window/CategorizationProgressDialog.hpp"
#include "ui/main_window/MainAppProgressController.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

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

void BM_GuiStallDuringRun(benchmark::State& state)
{
    const auto entries = make_entries(1000);
    for (auto _ : state) {
        QObject window;
        CategorizationProgressDialog dialog(nullptr, nullptr, false);
        dialog.show();
        MainAppProgressController controller(
            [&window](std::function<void()> closure) {
                QMetaObject::invokeMethod(&window, std::move(closure), Qt::QueuedConnection);
            },
            [&window](std::function<void()> closure) {
                QMetaObject::invokeMethod(&window, std::move(closure), Qt::BlockingQueuedConnection);
            });
        controller.set_dialog(&dialog);

        qint64 longest_late_ms = 0;
        QElapsedTimer since_tick;
        since_tick.start();
        QTimer tick;
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest_late_ms = std::max(longest_late_ms, since_tick.elapsed() - 10);
            since_tick.restart();
        });
        tick.start();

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
        state.counters["longest_gui_stall_ms"] = static_cast<double>(longest_late_ms);
    }
}
BENCHMARK(BM_GuiStallDuringRun)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
