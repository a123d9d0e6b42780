#pragma once

#include "updates/UpdaterLiveTestConfig.hpp"
#include "headless/HeadlessAnalysisCommand.hpp"

#include <optional>
#include <string>
#include <vector>

// What the command line asks for, owned by main and passed to
// run_application. The pointers point into the process arguments, which
// outlive it.
struct ParsedArguments {
    bool development = false;
    bool test = false;
    bool console_log = false;      // accepted, read by nothing
    bool force_direct_run = false; // accepted, read by nothing
    bool show_review_history = false;
    bool show_llm_selection = false;
    bool show_cache_maintenance = false;
    bool help = false; // "--help" or "-h"
    std::optional<std::string> self_test_suite;
    std::optional<std::string> visual_gpu_probe_model_id;

    // Filled by the headless command-line parser.
    bool headless_requested = false;
    bool headless_help_requested = false;
    std::string headless_error;
    std::vector<bool> consumed; // one per argument
    HeadlessAnalysisCommand::Options headless_options;

    UpdaterLiveTestConfig updater_live_test;

    // The program path, then every argument neither consumed nor recognised,
    // in order, then a null pointer.
    std::vector<char*> qt_arguments;
};
