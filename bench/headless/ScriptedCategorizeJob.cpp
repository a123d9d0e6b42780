/*
 * Runs a program as a child process and measures its exit code, wall time, CPU time and peak
 * memory; it also prepares the settings and the notes such a job works on. A run crosses two
 * forks: run() starts this same binary with a pipe, the static initializer in that new image
 * starts the job and waits for it, and one line of six numbers comes back through the pipe. run()
 * reads to the end of the pipe, reaps the launcher and parses that line, so the writing and the
 * parsing side must agree on the fields and their order.
 */
#include "headless/ScriptedCategorizeJob.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// What a forked child of this process reports as its peak memory includes
// the pages it shares with this process until it execs: a bench grown to
// hundreds of megabytes would see its own size as the job's. So the child
// execs this program again as a small launcher, before main runs (the
// variable below says so), and the launcher starts the job and reports the
// job's own usage on the descriptor the variable names.
constexpr const char* kLaunchVariable = "TESSARY_BENCH_LAUNCH_REPORT_FD";

// A static initializer gets no argc or argv, so the arguments are read back from the kernel. Each
// one ends in a NUL there, so splitting on NUL keeps spaces and empty arguments intact.
std::vector<std::string> own_arguments()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> arguments;
    std::string argument;
    while (std::getline(in, argument, '\0')) {
        arguments.push_back(argument);
    }
    return arguments;
}

// Initializing this constant is what runs the launcher. In an ordinary start the variable is
// absent and the value is false; in a launcher every path ends in _exit, so main is not reached.
[[maybe_unused]] const bool launched = [] {
    const char* report = std::getenv(kLaunchVariable);
    if (report == nullptr) {
        return false;
    }
    // The variable is removed before the fork so that the job does not inherit it.
    const int report_fd = std::atoi(report);
    ::unsetenv(kLaunchVariable);
    const std::vector<std::string> arguments = own_arguments(); // this program, then the job's
    if (arguments.size() < 2) {
        _exit(126);
    }
    const pid_t pid = ::fork();
    // The job gives up the write end of the pipe: run() reads until every copy of it is closed, so
    // a process left behind by the job would otherwise hold it up.
    if (pid == 0) {
        ::close(report_fd);
        std::vector<char*> argv;
        // Argument 0 is the launcher's own path, so the job's argv begins at 1. execv does not
        // search PATH.
        for (std::size_t i = 1; i < arguments.size(); ++i) argv.push_back(const_cast<char*>(arguments[i].c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    // A job that exits with 0 after 1.25 s of user and 0.5 s of system time at 50 MiB gives "0
    // 51200 1 250000 0 500000". A job ended by a signal has no exit status and reports -1.
    const std::string line = std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + " " +
                             std::to_string(usage.ru_maxrss) + " " + std::to_string(usage.ru_utime.tv_sec) + " " +
                             std::to_string(usage.ru_utime.tv_usec) + " " + std::to_string(usage.ru_stime.tv_sec) +
                             " " + std::to_string(usage.ru_stime.tv_usec) + "\n";
    [[maybe_unused]] const ssize_t written = ::write(report_fd, line.data(), line.size());
    _exit(0);
}();

} // namespace

namespace tessary::bench {

const char* const ScriptedCategorizeJob::kReply =
    R"({"choices":[{"message":{"role":"assistant","content":"Finance : Taxes"}}]})";

Settings ScriptedCategorizeJob::endpoint_settings(const std::string& base_url)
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
    return settings;
}

void ScriptedCategorizeJob::write_notes(const std::filesystem::path& folder, int files)
{
    for (int i = 0; i < files; ++i) {
        std::ofstream(folder / ("note_" + std::to_string(i) + ".txt")) << "note " << i;
    }
}

ScriptedCategorizeJob::Run ScriptedCategorizeJob::run(const std::string& program,
                                                      const std::vector<std::string>& arguments,
                                                      const std::filesystem::path& stdout_file,
                                                      const std::filesystem::path& stderr_file)
{
    int report[2];
    if (::pipe(report) != 0) {
        return {};
    }
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        ::setenv(kLaunchVariable, std::to_string(report[1]).c_str(), 1);
        std::vector<char*> argv;
        // A writable array because execv takes char* arguments. The link is resolved in the forked
        // child, which is still this binary.
        static char self[] = "/proc/self/exe";
        argv.push_back(self);
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // Redirected before the exec, so the launcher and then the job inherit both files.
        if (!freopen(stdout_file.c_str(), "w", stdout) || !freopen(stderr_file.c_str(), "w", stderr)) _exit(127);
        ::execv(self, argv.data());
        _exit(127);
    }
    ::close(report[1]);
    // The parent's write end is closed by now; with it open, the loop below would never see the
    // end of the pipe.
    std::string text;
    char buffer[256];
    for (ssize_t count = 0; (count = ::read(report[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Run run;
    // Wall time covers the launcher's start as well as the job, unlike the CPU time, which is the
    // job's own.
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    long user_s = 0, user_us = 0, system_s = 0, system_us = 0;
    // Fewer than six numbers means that the launcher ended without a report, for instance because
    // an output file could not be opened.
    if (std::sscanf(text.c_str(), "%d %ld %ld %ld %ld %ld", &run.code, &run.peak_rss_kib, &user_s, &user_us,
                    &system_s, &system_us) != 6) {
        run.code = -1;
    }
    run.cpu_seconds = static_cast<double>(user_s + system_s) + static_cast<double>(user_us + system_us) / 1e6;
    return run;
}

} // namespace tessary::bench
