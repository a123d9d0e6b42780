#include "headless/HeadlessAnalysisJob.hpp"

#include "headless/HeadlessStatusReporter.hpp"

int HeadlessAnalysisJob::run(const HeadlessAnalysisCommand::Options& /*options*/,
                             const std::filesystem::path& /*runtime_dir*/,
                             const AnalysisRuntimeLock::Metadata& /*lock*/, HeadlessStatusReporter& status)
{
    // The analysis itself (workflow host, model client, callbacks) is not
    // part of this build. Say so plainly instead of pretending to succeed.
    status.report("failed", "Headless analysis is not available in this build.",
                "Only --headless-apply of an approved review plan can run in this build.");
    return HeadlessAnalysisCommand::kExitFailed;
}
