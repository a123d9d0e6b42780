/*
 * Runs one analysis as a sequence of phases that hand data to each other through member fields
 * rather than return values. Options are read before the cache is loaded, because loading, routing
 * and sorting cached entries all branch on them. Loading collects keys of settled files and of
 * files without content evidence, folder-tree routing may then drop entries, and sorting spreads
 * the rest over the context's cached list, the rename hold list and the two analysis queues. These
 * collections refer to the same file by the string from key_of. A phase can end the run early by
 * throwing Cancelled.
 */
#pragma once

#include "analysis/AnalysisRunResult.hpp"
#include "analysis/AnalysisWorkflowContext.hpp"
#include "categorize/CategorizationService.hpp"
#include "categorize/CategoryDateSuffix.hpp"
#include "config/SortingMode.hpp"
#include "content/FilenameLocalizationService.hpp"
#include "content/ImageRenameMetadataService.hpp"
#include "content/MediaRenameMetadataService.hpp"
#include "routing/FolderTreeRoutingPlan.hpp"
#include "records/CategoryLanguage.hpp"
#include "store/ContentAnalysisCache.hpp"

#include <fmt/format.h>
#include <spdlog/logger.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class DocumentTextAnalyzer;
class ILLMClient;
class ImageAnalyzer;
struct ImageAnalyzerSettings;
class RemoteTransportError;
struct ImageAnalysisResult;

// The working state and phases of one AnalysisCoordinator::execute call.
// Lives on the stack of that call; every member is local to the run.
class DatabaseWriteBatch;

class AnalysisRun {
public:
    explicit AnalysisRun(AnalysisWorkflowContext& context);
    // Declared without a body because ILLMClient is only forward-declared here: the unique_ptr
    // holding one can be destroyed only where that type is complete.
    ~AnalysisRun();
    AnalysisRun(const AnalysisRun&) = delete;
    AnalysisRun& operator=(const AnalysisRun&) = delete;

    AnalysisRunResult execute();

    // Ends a run as cancelled from inside a phase; the message says why.
    class Cancelled : public std::runtime_error {
    public:
        // Being a runtime_error, it must be caught ahead of any handler for std::runtime_error or
        // std::exception, or a cancelled run is taken for a failed one. route_cached_entries sets
        // the context's stop flag before throwing it.
        explicit Cancelled(const std::string& message) : std::runtime_error(message) {}
    };

private:
    // The run options, read once from the settings.
    struct Options {
        // With this and documents_enabled both off, cached entries skip the evidence check, so
        // missing_evidence_keys_ stays empty. With one on, entries of the other family keep their
        // learning context untouched.
        bool images_enabled = false;
        bool documents_enabled = false;
        // Combines with process_documents_only as a union: with both set, cached pictures and
        // documents stay and everything else is removed; with neither set, nothing is filtered.
        bool process_images_only = false;
        bool process_documents_only = false;
        // A cached picture with both labels and no missing evidence is then kept as rename-only if
        // it is settled or has a suggested name, and otherwise left out of the cached list.
        // Missing evidence takes precedence and queues the picture for analysis.
        bool rename_images_only = false;
        bool rename_documents_only = false;
        bool offer_image_renames = false;
        bool offer_document_renames = false;
        // Decides whether a stored suggestion may be used again, while offer_image_renames decides
        // whether a picture without one is analysed. A labelled entry that is not eligible loses
        // its suggestion first, so with this off and offer_image_renames on, an unsettled picture
        // that had a suggestion counts as having none and is queued.
        bool cached_image_rename_offer = false;
        bool cached_document_rename_offer = false;
        bool add_image_date_place = false;
        // Generated date suffixes are stripped from cached labels whatever this says, so an
        // earlier run's date does not linger once the option is off, nor get doubled while it is
        // on.
        bool add_image_date_to_category = false;
        bool add_media_metadata = false;
        bool add_document_date_to_category = false;
        bool include_subdirectories = false;
        // ExistingFolderTree sends cached entries through route_cached_entries; any other mode
        // clears their target folder and routing fields, so that a decision from an earlier tree
        // run cannot leak in.
        SortingMode sorting_mode = SortingMode::GeneratedCategories;
    };

    // What content analysis learned of one picture or document.
    struct AnalysisInfo {
        std::string suggested_name;
        std::optional<std::string> localized_name;
        std::string prompt_name;
        std::string prompt_path;
        bool translatable = false;
    };

    enum class Family { Image, Document };

    // --- Phases (in execution order) -----------------------------------------
    AnalysisRunResult run_phases();
    void check_context() const;
    std::optional<AnalysisRunResult> check_destination_depth();
    std::optional<AnalysisRunResult> check_cache();
    // Must run before load_cached_results: with the defaults, the evidence check would be skipped
    // and stored folder routing cleared.
    void read_options();
    // Records applied renames as settled before routing, so a file that routing drops still counts
    // as settled. An entry with evidence gets its learning context rebuilt from the stored
    // description, for instance "Image description: " followed by that text; one without has it
    // cleared.
    void load_cached_results();                  // cached results of the run
    // Shrinks the list in place. Entries lacking a category or subcategory are dropped, as are
    // those whose stored decision was made for another tree fingerprint. The lookup uses a copy
    // with date suffixes stripped, because the decision is looked up by undated labels.
    void route_cached_entries(std::vector<CategorizedFile>& entries);
    // Takes the list by value so that entries can be moved out of it. Relies on
    // missing_evidence_keys_ being filled already, and clears the context's cached list before
    // refilling it.
    void sort_cached_entries(std::vector<CategorizedFile> entries);
    void list_pending_entries();
    void split_and_plan_stages();
    void analyse_content();                      // pictures, then documents
    void after_content_analysis();
    void run_categorization_passes();
    void merge_and_store();
    void suggest_media_names_and_translate();
    AnalysisRunResult finish();

    // --- Content analysis ----------------------------------------------------
    void image_pass_stored_evidence();
    void image_pass_analysis();
    ImageAnalyzerSettings image_analyzer_settings(const std::optional<bool>& gpu_override);
    std::unique_ptr<ImageAnalyzer> first_image_analyzer(
        const std::function<std::unique_ptr<ImageAnalyzer>()>& create, ImageAnalyzerSettings& analyzer_settings);
    // The pictures an image pass goes through, in order, each with its key
    // and whether its labels are settled: a settled one is left out when
    // only pictures are renamed.
    struct ImagePassEntry {
        // Borrowed, not owned: the container holding the FileEntry must not grow or be reordered
        // while the pass entry is in use.
        const FileEntry* entry;
        std::string key;
        bool settled;
    };
    std::vector<ImagePassEntry> image_pass_entries() const;
    void analyse_one_image(const FileEntry& entry, ImageAnalyzer& analyzer,
                           const std::optional<ContentAnalysisCache::Key>& key, bool settled, bool cached);
    void report_image_diagnostics(const FileEntry& entry, const ImageAnalysisResult& result);
    void document_pass();
    void record_capture_date(const FileEntry& entry);
    void store_rename_only(const FileEntry& entry, const std::string& name);
    void store_suggestion(const FileEntry& entry, const std::string& name);
    bool reset_cached_categorization(const FileEntry& entry, bool rename_only);
    void update_cached_suggestion(const FileEntry& entry, Family family, const std::string& name);
    void store_cached_record(const CategorizedFile& record, const std::string& name);
    void fail_image(const FileEntry& entry, const std::string& reason, bool settled, bool report, bool cached);
    void fail_document(const FileEntry& entry, const std::string& reason, bool settled, bool report, bool cached);
    std::string localize_name(const std::string& key, const std::string& current_name,
                              const std::string& suggestion, bool translatable);
    std::string enriched_name(const FileEntry& entry, const std::string& name);

    // --- Categorization hand-over ---------------------------------------------
    std::optional<CategorizationService::PromptOverride> prompt_override(Family family,
                                                                          const FileEntry& entry) const;
    std::string suggested_name_for(const FileEntry& entry);
    std::vector<CategorizedFile> run_pass(const std::vector<FileEntry>& entries,
                                          const CategorizationService::StopFlag& stop,
                                          std::optional<Family> override_family);
    std::vector<CategorizedFile> rename_only_records(Family family);

    // --- Dates in category labels ---------------------------------------------
    void apply_picture_dates(std::vector<CategorizedFile>& entries);
    void apply_document_dates(std::vector<CategorizedFile>& entries);
    void apply_dates(std::vector<CategorizedFile>& entries);
    static std::optional<std::string> document_year_month(const std::filesystem::path& path);

    // --- Helpers --------------------------------------------------------------
    bool poll_stop();
    bool host_stop_set() const;
    // A remote client's requests end as soon as the host asks to stop.
    void stop_requests_on_host_stop(ILLMClient& client) const;
    // Must yield the same key as the CategorizedFile overload for the same file: the sets and
    // position maps are filled from cached records, whereas the queues hold FileEntry values.
    std::string key_of(const FileEntry& entry) const;
    std::string key_of(const CategorizedFile& file) const;
    void progress(const char* source, std::initializer_list<std::string> arguments = {});
    QString tr(const char* source) const;
    void store_entry(const CategorizedFile& entry);
    bool stored_as_is(const CategorizedFile& entry);
    DatabaseManager::ResolvedCategory resolved_category_of(const CategorizedFile& entry);
    static std::string type_text(FileType type);
    static bool is_blank_label(const std::string& label);
    static std::string parent_of(const std::string& full_path);
    // Builds the queue item for a cached record. Sorting calls it after adding the record to the
    // cached list, which is why the record is copied there and not moved.
    static FileEntry entry_of(const CategorizedFile& file);

    template <typename... Args>
    void log(spdlog::level::level_enum level, fmt::format_string<Args...> format, Args&&... args) const
    {
        // A run without a logger is valid: messages are then dropped, though the caller's
        // arguments are still evaluated.
        if (logger_) {
            logger_->log(level, format, std::forward<Args>(args)...);
        }
    }

    // Held by reference, so the context must outlive the run. Sorted cached entries and the stop
    // flag are written through it and are therefore visible outside the run.
    AnalysisWorkflowContext& ctx_;
    std::shared_ptr<spdlog::logger> logger_;
    std::string folder_;
    Options opt_;
    bool stop_latched_ = false;
    FileScanOptions scan_options_ = FileScanOptions::None;
    // The folder as listed for the queue, kept for the review list only
    // when the run has nothing to analyse (see finish()).
    std::optional<std::vector<FileEntry>> queue_listing_;

    // A file is settled when its rename was applied or its suggestion equals its current name,
    // ignoring ASCII case: "Report.PDF" with the suggestion "report.pdf" needs no rename.
    std::unordered_set<std::string> settled_keys_;
    // Holds files whose evidence is neither stored nor recorded as unavailable. A file known to be
    // unavailable is left out, so it is not queued again on this ground in every run.
    std::unordered_set<std::string> missing_evidence_keys_;
    // The subset of missing_evidence_keys_ that was actually queued; entries without both labels
    // are passed over before that point.
    std::unordered_set<std::string> reanalysis_keys_;
    std::unordered_set<std::string> reset_keys_;
    // Indexes into the context's cached list, taken right after the append: the fifth entry gets
    // 4. Removing or reordering earlier entries would make them point at the wrong record. For a
    // duplicate key the first position stays.
    std::unordered_map<std::string, std::size_t> cached_image_positions_;
    std::unordered_map<std::string, std::size_t> cached_document_positions_;
    std::vector<FileEntry> image_queue_;
    std::vector<FileEntry> document_queue_;
    // Unsettled entries without a full pair of labels that wait just for a rename. They are kept
    // out of the cached list, so code that walks only that list misses them.
    std::vector<CategorizedFile> rename_hold_list_;

    std::vector<FileEntry> image_entries_;
    std::vector<FileEntry> document_entries_;
    std::vector<FileEntry> other_entries_;
    std::vector<FileEntry> image_categorization_entries_;
    std::vector<FileEntry> document_categorization_entries_;
    std::vector<FileEntry> analysed_images_;
    std::vector<FileEntry> analysed_documents_;
    std::unordered_map<std::string, AnalysisInfo> image_results_;
    std::unordered_map<std::string, AnalysisInfo> document_results_;
    std::unordered_map<std::string, std::string> image_capture_dates_;
    std::unordered_map<std::string, std::string> document_dates_;
    std::vector<FileEntry> image_stage_items_;
    std::vector<FileEntry> document_stage_items_;
    FolderTreeRoutingPlan routing_plan_;
    std::vector<CategorizedFile> pass1_;
    std::vector<CategorizedFile> pass2_;
    std::vector<CategorizedFile> pass3_;

    // The run's cache writes go in transactions of a quarter second, not one
    // synchronised commit per row (set while the phases run).
    DatabaseWriteBatch* write_batch_ = nullptr;
    void step_write_batch();
    // The user's message for a run that a model server out of reach ended.
    std::string server_failure_text(const RemoteTransportError& error) const;

    // Services of content analysis, kept until the run ends.
    std::unique_ptr<ImageRenameMetadataService> image_metadata_;
    std::optional<MediaRenameMetadataService> media_metadata_;
    std::unique_ptr<FilenameLocalizationService> localization_;
    CategoryLanguage category_language_ = CategoryLanguage::English;
    std::unique_ptr<ILLMClient> localization_client_;
    std::unordered_map<std::string, std::string> localized_names_;
    std::unordered_map<std::string, std::string> media_names_;

    // The picture analyzer's state within the run.
    struct VisualState {
        bool cpu_fallback_allowed = false;
        bool cpu_fallback_spent = false;
        bool cpu_question_asked = false;
        bool cpu_accepted = false;
        bool runtime_reported = false;
        bool visual_disabled = false;
    } visual_;
    std::string visual_backend_name_;
    std::string visual_backend_id_;
};
