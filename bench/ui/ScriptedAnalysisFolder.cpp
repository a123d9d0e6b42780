/*
 * The constructor prepares the environment first, then the endpoint, then the notes to analyse.
 */
#include "ui/ScriptedAnalysisFolder.hpp"

#include "headless/ScriptedCategorizeJob.hpp"

#include "config/Utils.hpp"

#include <sys/stat.h>

namespace tessary::bench {

ScriptedAnalysisFolder::ScriptedAnalysisFolder(int files)
{
    // The XDG specification wants the runtime folder open to its owner alone, hence mode 0700
    // before the variable names it.
    const std::filesystem::path runtime = env.make_dir("xdg-runtime");
    ::chmod(runtime.c_str(), 0700);
    env.set("XDG_RUNTIME_DIR", Utils::path_to_utf8(runtime));
    std::filesystem::create_directories(env.home());
    // Registered before the server starts, so that no request can come in ahead of its handler.
    server.server().Post("/v1/chat/completions", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(ScriptedCategorizeJob::kReply, "application/json");
    });
    server.start();
    folder = env.make_dir("in");
    ScriptedCategorizeJob::write_notes(folder, files);
}

} // namespace tessary::bench
