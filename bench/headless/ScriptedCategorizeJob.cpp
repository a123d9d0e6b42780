#include "headless/ScriptedCategorizeJob.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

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
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (!freopen(stdout_file.c_str(), "w", stdout) || !freopen(stderr_file.c_str(), "w", stderr)) _exit(127);
        ::execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    Run run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peak_rss_kib = usage.ru_maxrss;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

} // namespace tessary::bench
