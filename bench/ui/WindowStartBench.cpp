// The main window's construction (the stores, the whitelists, the widgets)
// over a profile whose whitelists.ini is ordinary, against one that also
// holds a hand-edited line of 5,000,000 categories (about 34 MB). The line
// is beyond the store's cap: its whitelist is left out and the file kept, so
// the second figure should stay within a second of the first.
#include "config/Settings.hpp"
#include "ui/main_window/MainApp.hpp"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kHugeListEntries = 5'000'000;

// A profile of its own; with `huge` its whitelists.ini holds the long line.
struct Profile {
    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};

    explicit Profile(bool huge)
    {
        fs::create_directories(root / "config" / "Tessary");
        fs::create_directories(root / "home");
        ::setenv("HOME", (root / "home").c_str(), 1);
        ::setenv("TESSARY_CONFIG_DIR", (root / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
        std::ofstream file(root / "config" / "Tessary" / "whitelists.ini", std::ios::binary);
        file << "[__meta__]\nBuiltInSeedVersion=4\n[Home]\nCategories=\"Kitchen, Garden, Garage\"\n";
        if (huge) {
            file << "[Huge]\nCategories=";
            for (int i = 0; i < kHugeListEntries; ++i) {
                if (i > 0) file << ", ";
                file << "Category " << i;
            }
            file << "\n";
        }
    }
};

void BM_WindowStart(benchmark::State& state)
{
    const Profile profile(state.range(0) != 0);
    Settings settings;
    settings.load();
    for (auto _ : state) {
        auto window = std::make_unique<MainApp>(settings, false, true, std::string(), nullptr);
        benchmark::DoNotOptimize(window.get());
        window->shutdown();
    }
}
BENCHMARK(BM_WindowStart)->ArgName("huge_whitelist_line")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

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
