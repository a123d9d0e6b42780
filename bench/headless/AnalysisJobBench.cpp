// A whole headless categorize job run by the program over a folder of small
// files, against a scripted OpenAI-compatible endpoint on loopback, paired
// with its floor: a bare libcurl loop that POSTs the job's own first request
// body to the same server once per file, over one kept connection (floor_s,
// as the program's remote clients keep theirs) and with a connection per
// request (floor_new_connections_s). Reports the times, the job's ratio to
// floor_s (its overhead over the requests it cannot avoid), its processor
// time per file, the job's peak resident memory (also per file) and how much
// it wrote on standard output, for folders of 1,000 to 50,000 files with an
// endpoint that answers at once, and for 200 files with one that takes 20 ms
// or 100 ms per answer, as real servers do (the second argument).
//
// Where the job's time goes, from its own status lines: start_s from the
// start of the program to the first "[SORT]" line (the first file put to
// the model), loop_ms_per_file from there to the last "[AI]" line (the last
// answer), end_s from there to the program's exit (the final dry run, the
// plan and the status files, the stores' last commits), and
// loop_over_floor, the loop's time per file over the POST loop's time per
// request (what each request costs the job beyond the floor's own). The
// lines carry their time in milliseconds, so these figures are good to a
// few milliseconds. gap_ms and floor_gap_ms are taken by the server itself:
// the median time from one answer to the next request, for the job and for
// the POST loop; their difference is what the job does between requests.
//
// TESSARY_BENCH_PROGRAMS (a ":"-separated list of program files) runs each of
// them on the same folder and server, one after the other, before the POST
// loop, so that two builds are compared side by side under the same load;
// each gets its own set of counters (job_s_1, job_over_floor_1, ...).
#include "IsolatedEnvironment.hpp"
#include "ScriptedHttpServer.hpp"
#include "headless/ScriptedCategorizeJob.hpp"

#include "config/Utils.hpp"

#include <QDateTime>
#include <QString>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tessary::bench::ScriptedCategorizeJob;

void prepare_settings(const std::string& base_url)
{
    ScriptedCategorizeJob::endpoint_settings(base_url).save();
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

// Connections the kernel still keeps after their close (TIME_WAIT, a
// minute): every request of a job leaves one, and tens of thousands of them
// make each new connection search longer for a free local port.
long sockets_in_time_wait()
{
    std::ifstream in("/proc/net/sockstat");
    std::string word;
    while (in >> word) {
        if (word == "tw") {
            long count = 0;
            in >> count;
            return count;
        }
    }
    return 0;
}

// Each measured part (every program, the POST loop) starts with the ports
// as free as the first did, or the later ones pay for the earlier ones.
void wait_for_free_ports()
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(75);
    while (sockets_in_time_wait() > 500 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

// The "updatedAtUtc" of the status line holding position (ISO 8601 with
// milliseconds, UTC) as a time on the system clock.
std::optional<std::chrono::system_clock::time_point> line_time(const std::string& text, std::size_t position)
{
    static const std::string kKey = "\"updatedAtUtc\":\"";
    const std::size_t line_end = std::min(text.find('\n', position), text.size());
    const std::size_t newline_before = text.rfind('\n', position);
    const std::size_t line_start = newline_before == std::string::npos ? 0 : newline_before + 1;
    const std::size_t key = text.rfind(kKey, line_end);
    constexpr std::size_t kTimeLength = 24; // 2026-01-31T23:59:59.999Z
    if (key == std::string::npos || key < line_start || key + kKey.size() + kTimeLength > text.size()) {
        return std::nullopt;
    }
    const auto at = QDateTime::fromString(QString::fromLatin1(text.data() + key + kKey.size(), kTimeLength), Qt::ISODateWithMs);
    if (!at.isValid()) {
        return std::nullopt;
    }
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(at.toMSecsSinceEpoch()));
}

// When each request reached the scripted server and when its answer was
// made: the time from one answer to the next request is what the client
// spends between requests, measured without its own clock or output.
class AnswerTimes {
public:
    void record(std::chrono::steady_clock::time_point arrived, std::chrono::steady_clock::time_point answered)
    {
        const std::lock_guard lock(mutex_);
        times_.emplace_back(arrived, answered);
    }

    // The median time in milliseconds from an answer to the next request,
    // over the requests recorded since the last call.
    double take_median_gap_ms()
    {
        const std::lock_guard lock(mutex_);
        std::vector<double> gaps;
        for (std::size_t i = 1; i < times_.size(); ++i) {
            gaps.push_back(std::chrono::duration<double, std::milli>(times_[i].first - times_[i - 1].second).count());
        }
        times_.clear();
        if (gaps.empty()) {
            return -1;
        }
        std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
        return gaps[gaps.size() / 2];
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::chrono::steady_clock::time_point>> times_;
};

struct Phases {
    double start_s = -1;
    double loop_s = -1;
    double end_s = -1;
};

// Splits a job's time between its start, its requests and its end by the
// times of its first "[SORT]" line and its last "[AI]" line.
Phases phases_of(const fs::path& output, std::chrono::system_clock::time_point started,
                 std::chrono::system_clock::time_point ended)
{
    std::ifstream in(output, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t first = text.find("\"message\":\"[SORT]");
    const std::size_t last = text.rfind("\"message\":\"[AI]");
    if (first == std::string::npos || last == std::string::npos) {
        return {};
    }
    const auto first_time = line_time(text, first);
    const auto last_time = line_time(text, last);
    if (!first_time || !last_time) {
        return {};
    }
    const auto seconds = [](auto duration) { return std::chrono::duration<double>(duration).count(); };
    return {seconds(*first_time - started), seconds(*last_time - *first_time), seconds(ended - *last_time)};
}

// cpp-httplib closes a kept connection after its fifth request by default:
// the "kept connection" floor would then open one every fifth request, and
// so would the job. The model servers the program talks to keep theirs.
void lift_keep_alive_limit(tessary::test::ScriptedHttpServer& server)
{
    server.server().set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
}

struct OutputShape {
    std::uintmax_t bytes = 0;
    std::size_t lines = 0;
    std::size_t longest_line = 0;
};

OutputShape shape_of(const fs::path& output)
{
    std::ifstream in(output, std::ios::binary);
    OutputShape shape;
    std::string line;
    while (std::getline(in, line)) {
        ++shape.lines;
        shape.bytes += line.size() + 1;
        shape.longest_line = std::max(shape.longest_line, line.size());
    }
    return shape;
}

std::vector<std::string> programs_to_run()
{
    std::vector<std::string> programs;
    if (const char* list = std::getenv("TESSARY_BENCH_PROGRAMS"); list != nullptr && *list != '\0') {
        std::string text(list);
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(':', start), text.size());
            if (end > start) {
                programs.push_back(text.substr(start, end - start));
            }
            start = end + 1;
        }
    }
    if (programs.empty()) {
        programs.emplace_back(TESSARY_EXECUTABLE);
    }
    return programs;
}

void BM_HeadlessCategorizeJob(benchmark::State& state)
{
    const auto files = static_cast<int>(state.range(0));
    const auto answer_delay = std::chrono::milliseconds(state.range(1));
    const char* keep = std::getenv("TESSARY_BENCH_KEEP_STDOUT");
    const std::vector<std::string> programs = programs_to_run();
    for (auto _ : state) {
        state.PauseTiming();
        tessary::test::IsolatedEnvironment env;
        tessary::test::ScriptedHttpServer server;
        lift_keep_alive_limit(server);
        auto times = std::make_shared<AnswerTimes>();
        server.server().Post("/v1/chat/completions", [answer_delay, times](const httplib::Request&, httplib::Response& res) {
            const auto arrived = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(answer_delay);
            res.set_content(ScriptedCategorizeJob::kReply, "application/json");
            times->record(arrived, std::chrono::steady_clock::now());
        });
        server.start();
        prepare_settings(server.base_url() + "/v1");
        const fs::path folder = env.make_dir("in");
        ScriptedCategorizeJob::write_notes(folder, files);
        wait_for_free_ports();
        state.ResumeTiming();

        struct Measured {
            double seconds = 0;
            Phases phases;
            ScriptedCategorizeJob::Run run;
            std::uintmax_t stdout_bytes = 0;
            OutputShape shape;
            double gap_ms = -1;
        };
        std::vector<Measured> measured;
        for (std::size_t p = 0; p < programs.size(); ++p) {
            if (p > 0) {
                // The next program starts from the same state: no cache,
                // no plan, no status of the one before, free ports.
                state.PauseTiming();
                wait_for_free_ports();
                for (const char* name : {"config", "data", "cache", "home"}) {
                    std::error_code ignored;
                    fs::remove_all(env.root() / name, ignored);
                }
                for (const char* name : {"job.json", "job.review.json", "stdout.txt"}) {
                    std::error_code ignored;
                    fs::remove(env.root() / name, ignored);
                }
                prepare_settings(server.base_url() + "/v1");
                state.ResumeTiming();
            }
            const auto started = std::chrono::steady_clock::now();
            const auto started_at = std::chrono::system_clock::now();
            Measured one;
            const char* error_file = std::getenv("TESSARY_BENCH_STDERR");
            one.run = ScriptedCategorizeJob::run(programs[p],
                                                 {"--headless", "--operation", "categorize", "--review-only",
                                                  "--path", Utils::path_to_utf8(folder), "--status-file",
                                                  Utils::path_to_utf8(env.root() / "job.json")},
                                                 env.root() / "stdout.txt",
                                                 error_file != nullptr ? error_file : "/dev/null");
            one.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            const auto ended_at = std::chrono::system_clock::now();
            if (one.run.code != 0) {
                state.SkipWithError("the job failed");
                return;
            }
            one.gap_ms = times->take_median_gap_ms();
            one.stdout_bytes = fs::file_size(env.root() / "stdout.txt");
            one.shape = shape_of(env.root() / "stdout.txt");
            one.phases = phases_of(env.root() / "stdout.txt", started_at, ended_at);
            if (keep != nullptr) {
                fs::copy_file(env.root() / "stdout.txt", std::string(keep) + (p > 0 ? "." + std::to_string(p) : ""),
                              fs::copy_options::overwrite_existing);
            }
            measured.push_back(one);
        }

        state.PauseTiming();
        const auto recorded = server.requests();
        if (recorded.empty()) {
            state.SkipWithError("the job sent no request");
            return;
        }
        const std::string body = recorded.front().body;
        const std::string url = server.base_url() + "/v1/chat/completions";
        wait_for_free_ports();
        times->take_median_gap_ms();
        const double floor_seconds = timed_post_loop(url, body, files, true);
        const double floor_gap_ms = times->take_median_gap_ms();
        wait_for_free_ports();
        const double fresh_floor_seconds = timed_post_loop(url, body, files, false);
        if (floor_seconds < 0 || fresh_floor_seconds < 0) {
            state.SkipWithError("the POST loop failed");
            return;
        }
        state.ResumeTiming();

        state.counters["floor_s"] = floor_seconds;
        state.counters["floor_new_connections_s"] = fresh_floor_seconds;
        state.counters["floor_gap_ms"] = floor_gap_ms;
        for (std::size_t p = 0; p < measured.size(); ++p) {
            const std::string suffix = p == 0 ? std::string() : "_" + std::to_string(p);
            const Measured& one = measured[p];
            state.counters["job_s" + suffix] = one.seconds;
            state.counters["job_over_floor" + suffix] = one.seconds / floor_seconds;
            state.counters["ms_per_file" + suffix] = one.seconds * 1000.0 / files;
            state.counters["peak_rss_mib" + suffix] = static_cast<double>(one.run.peak_rss_kib) / 1024.0;
            state.counters["rss_kib_per_file" + suffix] = static_cast<double>(one.run.peak_rss_kib) / files;
            state.counters["gap_ms" + suffix] = one.gap_ms;
            state.counters["job_cpu_ms_per_file" + suffix] = one.run.cpu_seconds * 1000.0 / files;
            state.counters["stdout_kib_per_file" + suffix] = static_cast<double>(one.stdout_bytes) / 1024.0 / files;
            state.counters["stdout_lines" + suffix] = static_cast<double>(one.shape.lines);
            state.counters["longest_line_kib" + suffix] = static_cast<double>(one.shape.longest_line) / 1024.0;
            if (one.phases.loop_s >= 0) {
                state.counters["start_s" + suffix] = one.phases.start_s;
                state.counters["loop_ms_per_file" + suffix] = one.phases.loop_s * 1000.0 / files;
                state.counters["end_s" + suffix] = one.phases.end_s;
                state.counters["loop_over_floor" + suffix] = one.phases.loop_s / floor_seconds;
            }
        }
    }
}

// A rerun over a folder whose every file is in the cache already: no
// request goes out, so the floor is reading the same facts bare, the folder
// with `find` and the cache rows with `sqlite3`. Each program gets the same
// cache (its own first run makes it, unmeasured).
void BM_HeadlessCachedRerun(benchmark::State& state)
{
    const auto files = static_cast<int>(state.range(0));
    const std::vector<std::string> programs = programs_to_run();
    for (auto _ : state) {
        state.PauseTiming();
        tessary::test::IsolatedEnvironment env;
        tessary::test::ScriptedHttpServer server;
        lift_keep_alive_limit(server);
        server.server().Post("/v1/chat/completions", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(ScriptedCategorizeJob::kReply, "application/json");
        });
        server.start();
        const fs::path folder = env.make_dir("in");
        ScriptedCategorizeJob::write_notes(folder, files);
        const std::vector<std::string> arguments = {"--headless", "--operation", "categorize", "--review-only",
                                                    "--path", Utils::path_to_utf8(folder), "--status-file",
                                                    Utils::path_to_utf8(env.root() / "job.json")};
        // Where the program keeps its cache below the configuration folder.
        const auto find_database = [&env]() {
            std::error_code ignored;
            for (const auto& item : fs::recursive_directory_iterator(env.root() / "config", ignored)) {
                if (item.path().filename() == "categorization_results.db") {
                    return item.path();
                }
            }
            return fs::path();
        };
        std::vector<ScriptedCategorizeJob::Run> reruns;
        std::vector<OutputShape> shapes;
        for (const std::string& program : programs) {
            for (const char* name : {"config", "data", "cache", "home"}) {
                std::error_code ignored;
                fs::remove_all(env.root() / name, ignored);
                fs::create_directories(env.root() / name, ignored);
            }
            prepare_settings(server.base_url() + "/v1");
            wait_for_free_ports();
            if (ScriptedCategorizeJob::run(program, arguments, env.root() / "stdout.txt").code != 0) {
                state.SkipWithError("the first job failed");
                return;
            }
            const std::size_t requests = server.requests().size();
            // The first job's capture of its output goes before the rerun
            // is timed: opening it for the rerun would truncate 250 MB of
            // pages still being written back, the bench's work, not the
            // program's (a cron job's rerun writes to a pipe or a new file).
            {
                std::error_code ignored;
                fs::remove(env.root() / "stdout.txt", ignored);
            }
            state.ResumeTiming();
            const auto rerun = ScriptedCategorizeJob::run(program, arguments, env.root() / "stdout.txt");
            state.PauseTiming();
            if (rerun.code != 0 || server.requests().size() != requests) {
                state.SkipWithError("the rerun failed or sent a request");
                return;
            }
            reruns.push_back(rerun);
            shapes.push_back(shape_of(env.root() / "stdout.txt"));
        }
        const fs::path database = find_database();
        if (database.empty()) {
            state.SkipWithError("no cache database where it was looked for");
            return;
        }
        const auto started = std::chrono::steady_clock::now();
        const auto find = ScriptedCategorizeJob::run("/usr/bin/find", {Utils::path_to_utf8(folder), "-type", "f"},
                                                     "/dev/null");
        const auto rows = ScriptedCategorizeJob::run(
            "/usr/bin/sqlite3",
            {Utils::path_to_utf8(database),
             "SELECT dir_path, file_name, file_type, category, subcategory, suggested_name FROM file_categorization;"},
            "/dev/null");
        const double floor_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (find.code != 0 || rows.code != 0) {
            state.SkipWithError("the floor failed");
            return;
        }
        state.ResumeTiming();
        state.counters["floor_s"] = floor_seconds;
        for (std::size_t p = 0; p < reruns.size(); ++p) {
            const std::string suffix = p == 0 ? std::string() : "_" + std::to_string(p);
            state.counters["rerun_s" + suffix] = reruns[p].seconds;
            state.counters["rerun_over_floor" + suffix] = reruns[p].seconds / floor_seconds;
            // The rerun's processor time: steadier than its wall time on a
            // loaded machine, where two builds are compared.
            state.counters["rerun_cpu_s" + suffix] = reruns[p].cpu_seconds;
            state.counters["peak_rss_mib" + suffix] = static_cast<double>(reruns[p].peak_rss_kib) / 1024.0;
            state.counters["stdout_mib" + suffix] = static_cast<double>(shapes[p].bytes) / 1024.0 / 1024.0;
            state.counters["stdout_lines" + suffix] = static_cast<double>(shapes[p].lines);
            state.counters["longest_line_kib" + suffix] = static_cast<double>(shapes[p].longest_line) / 1024.0;
        }
    }
}

} // namespace

BENCHMARK(BM_HeadlessCachedRerun)->Arg(10000)->Arg(100000)->ArgNames({"files"})->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK(BM_HeadlessCategorizeJob)
    ->ArgsProduct({{1000, 10000, 50000, 100000}, {0}})
    ->Args({200, 20})
    ->Args({200, 100})
    ->ArgNames({"files", "answer_ms"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
