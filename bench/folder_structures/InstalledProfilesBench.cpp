// The cost of one installed_profiles() call, which routing makes for every
// file: each call verifies every installed package again (signature, digests
// of all files) and re-reads every manifest and profile, unless the package
// is unchanged since a listing that found it settled (then the remembered
// result is used). With 1 and 10 packages, freshly installed (every call
// verifies) and settled (remembered).
#include "IsolatedEnvironment.hpp"
#include "PluginPackageBuilder.hpp"

#include "folder_structures/FolderStructurePluginManager.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

void BM_InstalledProfiles(benchmark::State& state)
{
    tessary::test::IsolatedEnvironment env;
    tessary::test::TestSigningKey key("bench-key");
    const std::string config = env.config_dir().string();
    FolderStructurePluginManager manager(config, {key.public_key()});
    const auto packages = static_cast<int>(state.range(0));
    for (int i = 0; i < packages; ++i) {
        const auto archive = env.make_dir("archives") / ("plugin-" + std::to_string(i) + ".tsryplugin");
        tessary::test::PluginPackageBuilder::folder_structure_plugin("plugin_" + std::to_string(i), "1.0.0")
            .write_archive(archive, key);
        std::string error;
        if (!manager.install_from_archive(archive, nullptr, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    if (state.range(1) != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3200));
        manager.installed_profiles();
    }
    std::size_t profiles = 0;
    for (auto _ : state) {
        const auto loaded = manager.installed_profiles();
        profiles = loaded.size();
        benchmark::DoNotOptimize(loaded.data());
    }
    state.counters["profiles"] = static_cast<double>(profiles);
}

BENCHMARK(BM_InstalledProfiles)
    ->ArgNames({"packages", "settled"})
    ->Args({1, 0})
    ->Args({10, 0})
    ->Args({1, 1})
    ->Args({10, 1})
    ->MinTime(1.0)
    ->Unit(benchmark::kMicrosecond);

} // namespace
