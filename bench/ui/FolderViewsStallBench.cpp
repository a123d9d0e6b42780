// How long the main window stops answering while its folder views (the
// folder contents view and the File Explorer dock) list a large folder, and
// while they read it afresh after a batch moved files in it: the longest
// lateness of a 10 ms timer, until the views have been quiet for a second;
// after a batch that moved every file out of the folder, and one that
// brought them back (as an Apply and its undo leave it); and a change of the
// interface language while they show the folder; and another folder chosen
// after it.
#include "ui/widgets/BatchActivity.hpp"

#include "StallMeter.hpp"
#include "WindowOnFolder.hpp"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

void BM_FolderViewsStall(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QTemporaryDir dir;
        const fs::path root(dir.path().toStdString());
        const fs::path folder = root / "in";
        fs::create_directories(folder);
        for (int i = 0; i < files; ++i) std::ofstream(folder / ("file" + std::to_string(i) + ".txt")) << i;
        std::unique_ptr<StallMeter> listing;
        // The window's own start is not the views' work.
        WindowOnFolder shown(root, folder, [&listing] { listing = std::make_unique<StallMeter>(); });
        if (!shown.ready()) return state.SkipWithError(shown.error().c_str());
        const qint64 list_ms = listing->longest_ms();
        qint64 refresh_ms = 0;
        {
            StallMeter meter;
            // A batch that moved files has ended: the views read the folder
            // afresh.
            { const BatchActivity::Scope moving(true); }
            if (!shown.settle()) return state.SkipWithError(shown.error().c_str());
            refresh_ms = meter.longest_ms();
        }
        // Every file moved out of the folder by a batch, and back again by
        // the next: the views drop every row at once, then list them anew.
        const fs::path away = root / "out";
        fs::create_directories(away);
        const auto move_all = [files](const fs::path& from, const fs::path& to) {
            const BatchActivity::Scope moving(true);
            for (int i = 0; i < files; ++i) {
                const std::string name = "file" + std::to_string(i) + ".txt";
                fs::rename(from / name, to / name);
            }
        };
        qint64 emptied_ms = 0;
        {
            move_all(folder, away);
            StallMeter after;
            if (!shown.settle()) return state.SkipWithError(shown.error().c_str());
            emptied_ms = after.longest_ms();
        }
        qint64 refilled_ms = 0;
        {
            move_all(away, folder);
            StallMeter after;
            if (!shown.settle()) return state.SkipWithError(shown.error().c_str());
            refilled_ms = after.longest_ms();
        }
        // A change of the interface language while the folder is shown: the
        // whole switch, and the folder views' part of it.
        qint64 language_ms = 0;
        qint64 views_ms = 0;
        for (const Language language : {Language::German, Language::English}) {
            StallMeter meter;
            shown.window().on_language_selected(language);
            QElapsedTimer views;
            views.start();
            shown.window().retranslate_folder_views();
            views_ms = std::max(views_ms, views.elapsed());
            if (!shown.settle()) return state.SkipWithError(shown.error().c_str());
            language_ms = std::max(language_ms, meter.longest_ms());
        }
        // Another folder chosen: the contents view lets go of every row of
        // the large one.
        qint64 turned_ms = 0;
        {
            StallMeter meter;
            shown.window().on_directory_selected(QString::fromStdString(away.string()), false);
            QElapsedTimer quiet;
            quiet.start();
            while (quiet.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            turned_ms = meter.longest_ms();
        }
        state.counters["turned_away_longest_stall_ms"] = static_cast<double>(turned_ms);
        state.counters["language_longest_stall_ms"] = static_cast<double>(language_ms);
        state.counters["language_folder_views_ms"] = static_cast<double>(views_ms);
        state.counters["list_longest_stall_ms"] = static_cast<double>(list_ms);
        state.counters["refresh_longest_stall_ms"] = static_cast<double>(refresh_ms);
        state.counters["emptied_longest_stall_ms"] = static_cast<double>(emptied_ms);
        state.counters["refilled_longest_stall_ms"] = static_cast<double>(refilled_ms);
        double load[1] = {0};
        if (getloadavg(load, 1) == 1) state.counters["load_1min"] = load[0];
    }
}

BENCHMARK(BM_FolderViewsStall)
    ->ArgName("files")
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless a platform is given (a real display paints as a user sees it).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
