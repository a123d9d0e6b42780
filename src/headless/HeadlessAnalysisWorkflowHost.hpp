#pragma once

#include "analysis/AnalysisRunResult.hpp"
#include "analysis/AnalysisWorkflowContext.hpp"
#include "records/CategorizedFile.hpp"
#include "records/FileEntry.hpp"
#include "records/FileScanOptions.hpp"
#include "config/Settings.hpp"
#include "headless/HeadlessSettingsOverrides.hpp"
#include "records/CategoryLanguage.hpp"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace spdlog {
class logger;
}
namespace VisualLlmRuntime {
struct Backend;
}

class CategorizationService;
class DatabaseManager;
class FolderStructurePluginManager;
class ILLMClient;
class IStorageProvider;
class ImageAnalyzer;
class LocalFsProvider;
class ResultsCoordinator;
class UserLearningStore;
class WhitelistStore;
struct ImageAnalyzerSettings;

// Runs one analysis of a folder (or of selected files of one folder) for a
// headless job, on the caller's thread and without a window. Towards the
// analysis run it plays the main window's part: it owns the job's settings
// (the saved ones, adjusted for this job and never saved), the stores and
// services of the run, the lists the run fills and the callbacks through
// which the run reports and asks. Nobody is asked anything: every question is
// answered yes once and every report becomes a progress line.
//
// Only request_stop() may be called from another thread.
class HeadlessAnalysisWorkflowHost {
public:
    enum class Operation : int { Categorize = 0, Rename = 1, CategorizeAndRename = 2 };

    using ImageAnalyzerFactory = std::function<std::unique_ptr<ImageAnalyzer>(
        const VisualLlmRuntime::Backend& backend, const ImageAnalyzerSettings& settings)>;

    struct Options {
        std::filesystem::path folder;
        std::vector<std::filesystem::path> selected_paths; // empty: the whole folder
        Operation operation = Operation::Categorize;
        std::optional<bool> include_subdirectories;
        HeadlessSettingsOverrides settings_overrides;
        std::function<void(const std::string& message)> progress_callback;
        std::function<void()> review_preview_callback;
        std::function<bool()> stop_callback;
        // Called once the run's categorization passes are over: no entry
        // gets new labels after it (optional).
        std::function<void()> categorization_passes_done_callback;
        // Never entries, nor anything below them or any folder that holds
        // one: the job's own files and the program's folders.
        std::vector<std::filesystem::path> excluded_paths;
        // Builds picture analyzers; empty takes the process default
        // (DefaultImageAnalyzerFactory).
        ImageAnalyzerFactory image_analyzer_factory;
    };

    explicit HeadlessAnalysisWorkflowHost(Options options);
    ~HeadlessAnalysisWorkflowHost();
    HeadlessAnalysisWorkflowHost(const HeadlessAnalysisWorkflowHost&) = delete;
    HeadlessAnalysisWorkflowHost& operator=(const HeadlessAnalysisWorkflowHost&) = delete;

    AnalysisRunResult execute();
    AnalysisWorkflowContext make_context();
    std::unique_ptr<ILLMClient> make_llm_client();

    void request_stop() { stop_flag_.store(true); }
    // Raised by request_stop and by a stop the callback reports.
    const std::atomic<bool>& stop_flag() const { return stop_flag_; }
    bool should_stop();
    void append_progress(const std::string& message);
    void notify_review_preview_changed();

    FileScanOptions effective_scan_options() const;
    void filter_file_entries_to_selected_paths(std::vector<FileEntry>& entries) const;
    void filter_review_entries_to_selected_paths();
    std::vector<CategorizedFile> preview_review_entries() const;

    // Where a caller that previews the batch as it grows has got to: each
    // call of preview_review_entries_since hands out only the entries the
    // run added since the last one, so a preview costs what changed.
    struct PreviewCursor {
        std::size_t cached = 0; // positions in the run's two lists
        std::size_t fresh = 0;
        std::unordered_set<std::string> seen;
        std::optional<std::unordered_set<std::string>> selected;
        std::size_t restarts = 0; // how often the cursor started over
    };
    // The entries preview_review_entries would add to what the cursor has
    // handed out, in the same order and with the same rules. Lists that
    // shrank (a pass that rebuilt them) start the cursor over.
    std::vector<CategorizedFile> preview_review_entries_since(PreviewCursor& cursor) const;
    // How many entries the run holds so far, counted without building them.
    std::size_t preview_candidate_count() const { return cached_entries_.size() + new_entries_.size(); }
    // How many entries the batch will hold, as far as the run knows: its
    // cached results and, once it has listed them, those it categorizes.
    std::size_t expected_entry_count() const { return cached_entries_.size() + pending_entries_.size(); }

    // The questions; each is answered yes and reported once per job.
    bool prompt_text_cpu_fallback(const std::string& reason);
    bool prompt_visual_cpu_fallback(const std::string& reason);
    bool prompt_continue_without_visual_analysis(const std::string& reason);

    void prune_empty_cached_entries_for(const std::string& folder);
    void notify_recategorization_reset(const CategorizedFile& entry, const std::string& reason);
    void log_cached_highlights();
    void log_pending_queue();
    // Lists (a heading, then a line per entry) go out as a few progress
    // messages, each a run of whole lines joined by line breaks and at most
    // this long: one message per entry would make one whole status line per
    // entry, 100,000 of them for a folder of that size.
    static constexpr std::size_t kProgressLinesBytes = 8 * 1024;
    void append_progress_lines(const std::vector<std::string>& lines);
    void append_media_rename_suggestions();
    void apply_rename_only_preferences(std::vector<CategorizedFile>& entries) const;

    // The job's settings.
    void apply_settings_overrides();
    void apply_operation_settings_overlay();
    void apply_combined_operation_settings();
    void apply_direct_whitelist_overrides();
    void sync_whitelists_to_learning_store();
    void initialize_whitelists();

    // Absolute and lexically normal, as UTF-8.
    static std::string normalize_folder_path(const std::filesystem::path& path);
    static std::string selected_path_key(const std::filesystem::path& path);

    std::string folder_path() const { return normalize_folder_path(options_.folder); }
    // After a finished execute() the host keeps the review list alone: the
    // run's cached and new results, which it was made from, are let go.
    const std::vector<CategorizedFile>& review_entries() const { return files_to_sort_; }
    std::size_t review_entry_count() const { return files_to_sort_.size(); }
    std::string last_progress_message() const { return last_progress_; }
    std::string destination_folder() const;
    std::string undo_dir() const;
    bool use_subcategories() const { return settings_.get_use_subcategories(); }
    bool include_subdirectories() const { return settings_.get_include_subdirectories(); }
    bool suggest_new_folders() const { return settings_.get_suggest_new_folders(); }
    CategoryLanguage category_language() const { return settings_.get_category_language(); }
    bool headless_review_before_apply() const { return settings_.get_headless_review_before_apply(); }
    DatabaseManager& db_manager() { return *database_; }
    IStorageProvider& storage_provider();
    std::shared_ptr<spdlog::logger> core_logger() const { return logger_; }
    const Settings& settings() const { return settings_; }
    UserLearningStore& learning_store() { return *learning_store_; }

private:
    Operation operation() const;
    bool respect_rename_preferences() const;
    std::vector<std::string> selected_keys() const;
    void prepare_excluded_paths();
    bool is_excluded(const std::string& normalized_path) const;

    Options options_;
    Settings settings_;
    std::string config_dir_;
    std::shared_ptr<LocalFsProvider> local_provider_;
    std::unique_ptr<DatabaseManager> database_;
    std::unique_ptr<UserLearningStore> learning_store_;
    std::unique_ptr<WhitelistStore> whitelist_store_;
    std::unique_ptr<FolderStructurePluginManager> plugin_manager_;
    std::shared_ptr<spdlog::logger> logger_;
    std::unique_ptr<CategorizationService> categorization_service_;
    std::unique_ptr<ResultsCoordinator> results_coordinator_;
    bool local_model_selected_ = true;
    std::vector<CategorizedFile> cached_entries_;
    std::vector<CategorizedFile> new_entries_;
    std::vector<FileEntry> pending_entries_;
    std::vector<CategorizedFile> files_to_sort_;
    std::atomic<bool> stop_flag_{false};
    std::optional<bool> text_cpu_fallback_answer_;
    std::optional<bool> visual_cpu_fallback_answer_;
    std::optional<bool> without_visual_answer_;
    std::string last_progress_;
    // excluded_paths, each in every spelling an entry path may have.
    std::vector<std::filesystem::path> excluded_;
    // Beside each: its text without trailing separators, for a quick
    // refusal of paths that cannot lie at, above or below it (empty when
    // the text has doubled separators and only the full check will do).
    std::vector<std::string> excluded_prefixes_;
};
