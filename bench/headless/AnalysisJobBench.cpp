// A whole headless categorize job run by the program over a folder of small
// files, against a scripted OpenAI-compatible endpoint on loopback, paired
// with its floor: a bare libcurl loop that POSTs the job's own first request
// body to the same server once per file, over one kept connection (floor_s)
// and with a connection per request (floor_new_connections_s). Reports the
// times, the job's ratio to floor_s (its overhead over the requests it cannot
// avoid), its processor time per file, the job's peak
// resident memory (also per file) and how much it wrote on standard output,
// for folders of 1,000 to 50,000 files.
#include "IsolatedEnvironment.hpp"
#include "ScriptedHttpServer.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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

// TESSARY_BENCH_PROGRAM runs another build of the program (or a wrapper that
// traces it) against the same floor, for a before-and-after in one run.
const char* program_path()
{
    const char* chosen = std::getenv("TESSARY_BENCH_PROGRAM");
    return chosen != nullptr && *chosen != '\0' ? chosen : TESSARY_EXECUTABLE;
}

JobRun run_job(const std::vector<std::string>& arguments, const fs::path& output)
{
    const char* program = program_path();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program));
        for (const auto& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        if (!freopen(output.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr)) {
            _exit(127);
        }
        ::execv(program, argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss,
            seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

std::size_t discard(char*, std::size_t size, std::size_t count, void*)
{
    return size * count;
}

// The floor: one handle, one POST of body per file, nothing else. With reuse
// the handle keeps its connection alive across requests (the floor of a
// client that keeps its connection, as the program's remote clients do);
// without it every request opens a connection of its own.
bool post_loop(const std::string& url, const std::string& body, int count, bool reuse)
{
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        return false;
    }
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    // No "Expect: 100-continue" round trip for bodies over 1 KiB.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, reuse ? 0L : 1L);
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        ok = curl_easy_perform(curl) == CURLE_OK;
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return ok;
}

double timed_post_loop(const std::string& url, const std::string& body, int count, bool reuse)
{
    const auto started = std::chrono::steady_clock::now();
    if (!post_loop(url, body, count, reuse)) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void BM_HeadlessCategorizeJob(benchmark::State& state)
{
    const auto files = static_cast<int>(state.range(0));
    const char* keep = std::getenv("TESSARY_BENCH_KEEP_STDOUT");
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

        state.PauseTiming();
        const auto recorded = server.requests();
        if (recorded.empty()) {
            state.SkipWithError("the job sent no request");
            return;
        }
        const std::string body = recorded.front().body;
        const std::string url = server.base_url() + "/v1/chat/completions";
        const double floor_seconds = timed_post_loop(url, body, files, true);
        const double fresh_floor_seconds = timed_post_loop(url, body, files, false);
        if (floor_seconds < 0 || fresh_floor_seconds < 0) {
            state.SkipWithError("the POST loop failed");
            return;
        }
        state.ResumeTiming();

        state.counters["job_s"] = seconds;
        state.counters["floor_s"] = floor_seconds;
        state.counters["floor_new_connections_s"] = fresh_floor_seconds;
        state.counters["job_over_floor"] = seconds / floor_seconds;
        state.counters["ms_per_file"] = seconds * 1000.0 / files;
        state.counters["peak_rss_mib"] = static_cast<double>(run.rss_kib) / 1024.0;
        state.counters["rss_kib_per_file"] = static_cast<double>(run.rss_kib) / files;
        state.counters["job_cpu_ms_per_file"] = run.cpu_seconds * 1000.0 / files;
        if (keep != nullptr) {
            fs::copy_file(env.root() / "stdout.txt", keep, fs::copy_options::overwrite_existing);
        }
        state.counters["stdout_kib_per_file"] =
            static_cast<double>(fs::file_size(env.root() / "stdout.txt")) / 1024.0 / files;
    }
}

} // namespace

BENCHMARK(BM_HeadlessCategorizeJob)->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(1)->Unit(benchmark::kSecond);
