// An analysis started from the window against the same analysis run as a
// headless job: the real program on a real X display (Xvfb and openbox),
// its folder of small files analysed against an instant OpenAI-compatible
// endpoint on loopback, from the click on "Analyze folder" until the review
// window appears; the headless categorize job of the same folder from its
// start to its exit. The click comes once the window has listed the folder
// and is quiet. Reports both times, their ratio and the processor time each
// used (the window's from the click on).
//
// With TESSARY_BENCH_PING_METER naming an outside stall meter (a script that
// sends _NET_WM_PING to a window id every 10 ms, writes a line
// "<seconds since its start> pings=<n> max_rtt_ms=<ms>" every second and
// ends with a line "END ... longest_rtt_ms=<ms>"), it also reports the
// longest time the window took to answer, over all and in each phase by the
// second in which the answer came: the click (until a second and a half
// after the progress window has appeared), the run (until the progress
// window has gone) and the review's open (from then until its rows are
// loaded, a few seconds after it appears).
#include "IsolatedEnvironment.hpp"
#include "RealDisplay.hpp"
#include "ScriptedHttpServer.hpp"
#include "ui/ScriptedAnalysisFolder.hpp"
#include "headless/ScriptedCategorizeJob.hpp"

#include "config/Utils.hpp"
#include "config/Version.hpp"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using tessary::bench::ScriptedCategorizeJob;

void prepare_settings(const std::string& base_url, const fs::path& folder)
{
    Settings settings = ScriptedCategorizeJob::endpoint_settings(base_url);
    settings.set_sort_folder(Utils::path_to_utf8(folder));
    settings.set_destination_folder(std::string());
    settings.set_show_file_explorer(true);
    settings.set_whats_new_version_shown(APP_VERSION.to_numeric_string());
    settings.save();
}

// Processor seconds a running process has used so far.
double process_cpu_seconds(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double user = 0;
    double system = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) user = std::stod(field);
        if (index == 15) system = std::stod(field);
    }
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

struct HeadlessRun {
    double seconds = -1;
    double cpu_seconds = 0;
};

HeadlessRun run_headless(const fs::path& folder, const fs::path& root)
{
    const auto job = ScriptedCategorizeJob::run(TESSARY_EXECUTABLE,
                                                {"--headless", "--operation", "categorize", "--review-only", "--path",
                                                 Utils::path_to_utf8(folder), "--status-file",
                                                 Utils::path_to_utf8(root / "job.json")},
                                                "/dev/null", root / "job.log");
    if (job.code != 0) {
        std::ifstream log(root / "job.log");
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "the headless job ended with %d:\n%s\n", job.code,
                     text.substr(text.size() > 2000 ? text.size() - 2000 : 0).c_str());
        return {};
    }
    return {job.seconds, job.cpu_seconds};
}

struct WindowRun {
    double seconds = -1;
    double cpu_seconds = 0;
    double longest_stall_ms = -1;
    double click_stall_ms = -1;
    double run_stall_ms = -1;
    double review_stall_ms = -1;
    std::string error;
};

using Clock = std::chrono::steady_clock;

// The meter's seconds lines as (the end of the second on this clock, the
// longest answer in that second); zero is when the meter's time began.
std::vector<std::pair<Clock::time_point, double>> meter_seconds(const QString& output, Clock::time_point zero)
{
    std::vector<std::pair<Clock::time_point, double>> seconds;
    static const QRegularExpression line(QStringLiteral("^([0-9.]+) pings=[0-9]+ max_rtt_ms=([0-9.]+)$"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(output); it.hasNext();) {
        const auto match = it.next();
        const auto at = zero + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(match.captured(1).toDouble()));
        seconds.emplace_back(at, match.captured(2).toDouble());
    }
    return seconds;
}

WindowRun run_window(const tessary::test::RealDisplay& display, const fs::path& root)
{
    WindowRun run;
    QProcess program;
    program.setStandardOutputFile(QString::fromStdString((root / "program.log").string()));
    display.start(program, QStringLiteral(TESSARY_EXECUTABLE), {});
    const auto stop_program = [&program] {
        program.terminate();
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished(3000);
        }
    };
    const auto window = display.wait_for_window(QStringLiteral("^Tessary$"), 60s);
    if (!window) {
        run.error = "no main window";
        stop_program();
        return run;
    }
    display.activate(*window);
    // The window lists the folder first (its views read every entry); the
    // click waits until it is quiet, so that the time is the analysis's:
    // under a tenth of a second of processor time in a second.
    double used = process_cpu_seconds(program.processId());
    for (int second = 0; second < 300; ++second) {
        std::this_thread::sleep_for(1s);
        const double now = process_cpu_seconds(program.processId());
        if (second >= 2 && now - used < 0.1) break;
        used = now;
    }
    const auto g = display.geometry(*window);
    if (!g) {
        run.error = "no window geometry";
        stop_program();
        return run;
    }

    QProcess meter;
    QString meter_output;
    Clock::time_point meter_zero = Clock::now();
    const char* meter_script = std::getenv("TESSARY_BENCH_PING_METER");
    if (meter_script != nullptr && *meter_script != '\0') {
        meter.setProcessEnvironment(display.environment());
        // The script runs under its own interpreter line (the system's Python,
        // which has the X library).
        meter.start(QString::fromLocal8Bit(meter_script), {QString::number(*window)});
        meter.waitForStarted();
        // Its first seconds line tells where its time starts on this clock.
        if (meter.waitForReadyRead(10000) && meter.canReadLine()) {
            const QString first = QString::fromLocal8Bit(meter.readLine()).trimmed();
            meter_output += first + QLatin1Char('\n');
            meter_zero = Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                            first.section(QLatin1Char(' '), 0, 0).toDouble()));
        }
    }

    // A click that reaches the window before it answers is tried again;
    // the time runs from the click that opened the progress window.
    std::optional<Clock::time_point> clicked;
    const double cpu_before_click = process_cpu_seconds(program.processId());
    for (int attempt = 0; attempt < 10 && !clicked; ++attempt) {
        const auto at = Clock::now();
        display.click(g->right() - 85, g->y + 136); // Analyze folder
        if (display.wait_for_window(QStringLiteral("^(Analyzing Files|Review and Confirm)"), 5s)) clicked = at;
    }
    if (!clicked) {
        run.error = "the analysis did not start";
        stop_program();
        return run;
    }
    const auto shown = Clock::now();
    display.wait_for_no_window(QStringLiteral("^Analyzing Files"), 30min);
    const auto gone = Clock::now();
    const auto review = display.wait_for_window(QStringLiteral("^Review and Confirm"), 30min);
    if (!review) {
        run.error = "no review";
        stop_program();
        return run;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - *clicked).count();
    run.cpu_seconds = process_cpu_seconds(program.processId()) - cpu_before_click;
    if (meter.state() != QProcess::NotRunning) {
        // The review loads its rows in the open window; the meter watches
        // that too.
        std::this_thread::sleep_for(5s);
        meter.terminate();
        meter.waitForFinished(10000);
        const QString output = meter_output + QString::fromLocal8Bit(meter.readAllStandardOutput());
        const auto match = QRegularExpression(QStringLiteral("longest_rtt_ms=([0-9.]+)")).match(output);
        if (match.hasMatch()) {
            run.longest_stall_ms = match.captured(1).toDouble();
            run.click_stall_ms = run.run_stall_ms = run.review_stall_ms = 0;
            for (const auto& [at, longest] : meter_seconds(output, meter_zero)) {
                if (at <= *clicked) continue;
                double& phase = at <= shown + 1500ms ? run.click_stall_ms
                                : at <= gone          ? run.run_stall_ms
                                                      : run.review_stall_ms;
                phase = std::max(phase, longest);
            }
        } else {
            std::fprintf(stderr, "the stall meter said nothing usable: %s %s\n", qPrintable(output),
                         qPrintable(QString::fromLocal8Bit(meter.readAllStandardError())));
        }
    }
    stop_program();
    return run;
}

void BM_WindowAgainstHeadlessAnalysis(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tessary::bench::ScriptedAnalysisFolder scripted(files);
        tessary::test::IsolatedEnvironment& env = scripted.env;
        tessary::test::ScriptedHttpServer& server = scripted.server;
        const fs::path& folder = scripted.folder;
        prepare_settings(server.base_url() + "/v1", folder);
        const HeadlessRun headless = run_headless(folder, env.root());
        if (headless.seconds < 0) {
            state.SkipWithError("the headless job failed");
            return;
        }
        // The window starts from the same state: nothing cached by the job.
        for (const char* name : {"config", "data", "cache"}) {
            std::error_code ignored;
            fs::remove_all(env.root() / name, ignored);
        }
        prepare_settings(server.base_url() + "/v1", folder);

        tessary::test::RealDisplay display(1280, 900, false); // measured as a user runs it: no accessibility bus
        if (!display.ready()) {
            state.SkipWithError(("no real display: " + display.error()).c_str());
            return;
        }
        const WindowRun window = run_window(display, env.root());
        if (window.seconds < 0) {
            state.SkipWithError(window.error.c_str());
            return;
        }
        state.SetIterationTime(window.seconds);
        state.counters["headless_s"] = headless.seconds;
        state.counters["headless_cpu_s"] = headless.cpu_seconds;
        state.counters["window_s"] = window.seconds;
        state.counters["window_cpu_s"] = window.cpu_seconds;
        state.counters["window_over_headless"] = window.seconds / headless.seconds;
        if (window.longest_stall_ms >= 0) {
            state.counters["longest_stall_ms"] = window.longest_stall_ms;
            state.counters["click_stall_ms"] = window.click_stall_ms;
            state.counters["run_stall_ms"] = window.run_stall_ms;
            state.counters["review_open_stall_ms"] = window.review_stall_ms;
        }
    }
}
BENCHMARK(BM_WindowAgainstHeadlessAnalysis)
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// The same folder analysed again once every file's result is in the cache:
// the headless job fills it, runs again over it (headless_s, the cached
// rerun), and then the window's analysis runs over the same cache, from the
// click to the review (window_s).
void BM_WindowCachedAnalysis(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tessary::bench::ScriptedAnalysisFolder scripted(files);
        tessary::test::IsolatedEnvironment& env = scripted.env;
        tessary::test::ScriptedHttpServer& server = scripted.server;
        const fs::path& folder = scripted.folder;
        prepare_settings(server.base_url() + "/v1", folder);
        if (run_headless(folder, env.root()).seconds < 0) {
            state.SkipWithError("the headless job failed");
            return;
        }
        const HeadlessRun headless = run_headless(folder, env.root());
        if (headless.seconds < 0) {
            state.SkipWithError("the cached headless job failed");
            return;
        }
        prepare_settings(server.base_url() + "/v1", folder);

        tessary::test::RealDisplay display(1280, 900, false);
        if (!display.ready()) {
            state.SkipWithError(("no real display: " + display.error()).c_str());
            return;
        }
        const WindowRun window = run_window(display, env.root());
        if (window.seconds < 0) {
            state.SkipWithError(window.error.c_str());
            return;
        }
        state.SetIterationTime(window.seconds);
        state.counters["headless_s"] = headless.seconds;
        state.counters["window_s"] = window.seconds;
        state.counters["window_cpu_s"] = window.cpu_seconds;
        if (window.longest_stall_ms >= 0) {
            state.counters["longest_stall_ms"] = window.longest_stall_ms;
            state.counters["click_stall_ms"] = window.click_stall_ms;
            state.counters["run_stall_ms"] = window.run_stall_ms;
            state.counters["review_open_stall_ms"] = window.review_stall_ms;
        }
    }
}
BENCHMARK(BM_WindowCachedAnalysis)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
