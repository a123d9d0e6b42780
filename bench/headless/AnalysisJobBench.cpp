// A whole headless categorize job run by the program over a folder of small
// files, against a scripted OpenAI-compatible endpoint on loopback. Reports
// the time per file and the job's peak resident memory, for folders of
// 1,000 to 10,000 files (the time per file should stay flat).
#include "IsolatedEnvironment.hpp"
#include "ScriptedHttpServer.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* kReply = R"({"choices":[{"message":{"role":"assistant","content":"Finance : Taxes"}}]})";

void prepare_settings(const std::string& base_url)
{
    Settings settings;
    settings.load();
    CustomApiEndpoint endpoint;
    endpoint.name = "Scripted";
    endpoint.base_url = base_url;
    endpoint.model = "scripted";
    settings.set_active_custom_api_id(settings.upsert_custom_api_endpoint(endpoint));
    settings.set_llm_choice(LLMChoice::Remote_Custom);
    settings.set_sorting_mode(SortingMode::GeneratedCategories);
    settings.set_remote_requests_per_minute(0);
    settings.save();
}

// Runs the program with an argument vector and returns its exit code and
// peak resident size in KiB and the CPU time it used.
struct JobRun {
    int code = -1;
    long rss_kib = 0;
    double cpu_seconds = 0;
};

JobRun run_job(const std::vector<std::string>& arguments, const fs::path& output)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(TESSARY_EXECUTABLE));
        for (const auto& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        if (!freopen(output.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr)) {
            _exit(127);
        }
        ::execv(TESSARY_EXECUTABLE, argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss,
            seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

void BM_HeadlessCategorizeJob(benchmark::State& state)
{
    const auto files = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        tessary::test::IsolatedEnvironment env;
        tessary::test::ScriptedHttpServer server;
        server.server().Post("/v1/chat/completions", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kReply, "application/json");
        });
        server.start();
        prepare_settings(server.base_url() + "/v1");
        const fs::path folder = env.make_dir("in");
        for (int i = 0; i < files; ++i) {
            std::ofstream(folder / ("note_" + std::to_string(i) + ".txt")) << "note " << i;
        }
        state.ResumeTiming();

        const auto started = std::chrono::steady_clock::now();
        const JobRun run =
            run_job({"--headless", "--operation", "categorize", "--review-only", "--path",
                     Utils::path_to_utf8(folder), "--status-file", Utils::path_to_utf8(env.root() / "job.json")},
                    env.root() / "stdout.txt");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (run.code != 0) {
            state.SkipWithError("the job failed");
            return;
        }
        state.counters["ms_per_file"] = seconds * 1000.0 / files;
        state.counters["peak_rss_mib"] = static_cast<double>(run.rss_kib) / 1024.0;
        state.counters["job_cpu_ms_per_file"] = run.cpu_seconds * 1000.0 / files;
        state.counters["stdout_mib"] =
            static_cast<double>(fs::file_size(env.root() / "stdout.txt")) / (1024.0 * 1024.0);
    }
}

} // namespace

BENCHMARK(BM_HeadlessCategorizeJob)->Arg(1000)->Arg(3000)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);
