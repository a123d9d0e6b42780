#pragma once

#include "analysis/AnalysisProgressStageId.hpp"
#include "analysis/AnalysisProgressStagePlan.hpp"
#include "records/CategorizedFile.hpp"
#include "records/FileEntry.hpp"
#include "records/FileScanOptions.hpp"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace spdlog {
class logger;
}

class CategorizationService;
class DatabaseManager;
class ILLMClient;
class ImageAnalyzer;
class ResultsCoordinator;
class Settings;
struct ImageAnalyzerSettings;

namespace VisualLlmRuntime {
struct Backend;
}

// Everything a host hands one analysis run: its services, the host's lists
// the run fills, the host's flags, and the callbacks through which the run
// reports and asks. Built by the host as a whole, with designated
// initializers, and moved into the run; it cannot be copied.
//
// The list and flag pointers point into the host, which keeps them alive
// until the run returns and does not touch them meanwhile except inside its
// own callbacks. Callbacks run on the run's thread; one that asks the user
// blocks the run until answered. All callbacks but filter_entries,
// offer_johnny_decimal_plugin and make_image_analyzer must be set.
struct AnalysisWorkflowContext {
    // Services.
    Settings& settings;
    DatabaseManager& database;
    CategorizationService& categorization_service;
    ResultsCoordinator& results_coordinator;
    std::shared_ptr<spdlog::logger> logger{}; // must not be empty

    // Host state.
    bool* local_model_selected = nullptr; // read before each categorization pass
    std::vector<CategorizedFile>* cached_entries = nullptr; // new results are appended at the end
    std::vector<CategorizedFile>* new_entries = nullptr;
    std::vector<FileEntry>* pending_entries = nullptr;
    std::vector<CategorizedFile>* files_to_sort = nullptr; // the review list
    std::atomic<bool>* stop_requested = nullptr; // set by the host from any thread
    std::optional<bool>* text_cpu_fallback_answer = nullptr; // no value: not asked yet

    // Callbacks 0 to 18.
    std::function<std::string()> folder_path{};
    std::function<QString(const char* source_text)> translate{};
    std::function<bool()> should_stop{};
    std::function<void(const std::string& line)> append_message{};
    std::function<void(const std::string& folder)> prune_empty_cached_entries{};
    std::function<void()> log_cached_summary{};
    std::function<void()> log_pending_queue{};
    std::function<FileScanOptions()> scan_options{};
    std::function<void(std::vector<FileEntry>& entries)> filter_entries{}; // optional
    std::function<void()> results_changed{};
    std::function<bool()> offer_johnny_decimal_plugin{}; // optional
    std::function<void(const std::vector<AnalysisProgressStagePlan>& stages)> configure_stages{};
    std::function<void(AnalysisProgressStageId stage, const std::vector<FileEntry>& items)> set_stage_items{};
    std::function<void(AnalysisProgressStageId stage)> set_active_stage{};
    std::function<void(AnalysisProgressStageId stage, const FileEntry& item)> mark_stage_item_in_progress{};
    std::function<void(AnalysisProgressStageId stage, const FileEntry& item)> mark_stage_item_completed{};
    std::function<void(AnalysisProgressStageId stage, const FileEntry& item)> mark_stage_item_skipped{};
    // An item the stage gave no usable result (optional: without it such an
    // item is marked skipped).
    std::function<void(AnalysisProgressStageId stage, const FileEntry& item)> mark_stage_item_failed{};
    std::function<std::unique_ptr<ILLMClient>()> make_llm_client{}; // may return nothing
    std::function<bool()> prompt_logging_enabled{};

    bool localize_suggested_names = true;

    // Callbacks 19 to 21.
    std::function<bool(const std::string& reason)> prompt_visual_cpu_fallback{};
    std::function<bool(const std::string& reason)> prompt_continue_without_visual_analysis{};
    std::function<void(const CategorizedFile& file, const std::string& reason)> notify_recategorization_reset{};

    bool process_only_filters_always = false;
    bool rename_without_content_analysis = false;

    // Builds the picture analyzer for a resolved backend (the host passes
    // ImageAnalyzerFactory::create, which lives outside the core because it
    // decodes pixels). Throws a std::exception with a user-readable message
    // when the model cannot run. Left empty, picture analysis is unavailable
    // and the run falls back to file names after asking the host.
    std::function<std::unique_ptr<ImageAnalyzer>(const VisualLlmRuntime::Backend& backend,
                                                 const ImageAnalyzerSettings& settings)>
        make_image_analyzer{};

    // Optional: called once the categorization passes are over, before the
    // results are merged and the review list is built. From then on no
    // entry of the run gets new labels, so a host that previews the batch as
    // it grows can let its preview go before the run's largest lists exist.
    std::function<void()> categorization_passes_done{};

    // Makes the context move-only while keeping it an aggregate.
    struct MoveOnly {
        MoveOnly() = default;
        MoveOnly(MoveOnly&&) = default;
        MoveOnly& operator=(MoveOnly&&) = default;
    };
    MoveOnly move_only_{};
};
