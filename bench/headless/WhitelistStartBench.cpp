// The start of a headless job (the workflow host's construction) with
// whitelists of 40,000 categories that did not change since the last start,
// against a start with the built-in whitelists only. The figure that matters
// is the difference of the two (the lists are imported into the learning
// store only when they changed).
#include "headless/HeadlessAnalysisWorkflowHost.hpp"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

void ensure_application()
{
    static int argc = 1;
    static char name[] = "bench_whitelist_start";
    static char* argv[] = {name, nullptr};
    static const auto application = std::make_unique<QCoreApplication>(argc, argv);
}

// A profile of its own: configuration, data and cache folders, and a folder
// to analyse; with `categories` > 0 a whitelist of that many categories.
struct Profile {
    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};

    explicit Profile(int categories)
    {
        fs::create_directories(root / "config" / "Tessary");
        fs::create_directories(root / "in");
        ::setenv("TESSARY_CONFIG_DIR", (root / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
        if (categories > 0) {
            std::string list;
            for (int i = 0; i < categories; ++i) {
                if (i > 0) list += ", ";
                list += "Category " + std::to_string(i);
            }
            std::ofstream(root / "config" / "Tessary" / "whitelists.ini")
                << "[__meta__]\nBuiltInSeedVersion=4\n[Large]\nCategories=\"" << list << "\"\n";
        }
    }

    void start() const
    {
        HeadlessAnalysisWorkflowHost::Options options;
        options.folder = root / "in";
        const HeadlessAnalysisWorkflowHost host(std::move(options));
        benchmark::DoNotOptimize(&host);
    }
};

void BM_StartWithUnchangedWhitelists(benchmark::State& state)
{
    ensure_application();
    const Profile profile(static_cast<int>(state.range(0)));
    profile.start(); // the first start imports the lists
    for (auto _ : state) {
        profile.start();
    }
}

} // namespace

BENCHMARK(BM_StartWithUnchangedWhitelists)->Arg(0)->Arg(40000)->Unit(benchmark::kMillisecond);
