#pragma once

#include "analysis/AnalysisRuntimeLock.hpp"
#include "headless/HeadlessAnalysisCommand.hpp"

#include <filesystem>

class HeadlessStatusReporter;

// The analysis branch of a headless job ("--headless"): runs after the
// options were checked, the runtime lock taken and the first "running"
// status written; writes the job's final status and returns its exit code.
class HeadlessAnalysisJob {
public:
    static int run(const HeadlessAnalysisCommand::Options& options, const std::filesystem::path& runtime_dir,
                   const AnalysisRuntimeLock::Metadata& lock, HeadlessStatusReporter& status);
};
