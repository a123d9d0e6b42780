#pragma once

#include "IsolatedEnvironment.hpp"
#include "ScriptedHttpServer.hpp"

#include <filesystem>

namespace tessary::bench {

// What the window's analysis benches start from: an isolated home with a
// private runtime folder, an endpoint on loopback answering every file with
// the same category (ScriptedCategorizeJob::kReply), and a folder "in" of
// `files` small notes.
class ScriptedAnalysisFolder {
public:
    explicit ScriptedAnalysisFolder(int files);

    tessary::test::IsolatedEnvironment env;
    tessary::test::ScriptedHttpServer server;
    std::filesystem::path folder;
};

} // namespace tessary::bench
