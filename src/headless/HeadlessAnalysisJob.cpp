#include "headless/HeadlessAnalysisJob.hpp"

#include "config/Settings.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "headless/HeadlessAnalysisWorkflowHost.hpp"
#include "headless/HeadlessJobPaths.hpp"
#include "headless/HeadlessReviewApplyService.hpp"
#include "headless/HeadlessReviewPreview.hpp"
#include "headless/HeadlessSettingsOverridesJson.hpp"
#include "headless/HeadlessStatusJson.hpp"
#include "headless/HeadlessStatusReporter.hpp"
#include "headless/HeadlessStopFileCheck.hpp"
#include "headless/HeadlessStopRequestMonitor.hpp"
#include "store/DatabaseBusyWaitStop.hpp"
#include "store/ReviewHistoryStore.hpp"

#include <QJsonObject>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <variant>

namespace fs = std::filesystem;
using Command = HeadlessAnalysisCommand;
using Host = HeadlessAnalysisWorkflowHost;

namespace {

struct ResolvedHeadlessTarget {
    std::string folder;
    std::vector<fs::path> selected_paths;
};

fs::path normalized_absolute_path(const fs::path& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error || absolute.empty()) {
        absolute = path;
    }
    return absolute.lexically_normal();
}

// A target, or the text that explains why it is not supported.
std::variant<ResolvedHeadlessTarget, std::string> resolve_target(const std::vector<fs::path>& paths)
{
    static const std::string kOneFolder = "This build supports one folder target or same-folder file selections.";
    if (paths.size() == 1) {
        std::error_code error;
        if (fs::is_directory(paths.front(), error) && !error) {
            return ResolvedHeadlessTarget{Utils::path_to_utf8(paths.front()), {}};
        }
    }
    if (paths.empty()) {
        return kOneFolder;
    }
    ResolvedHeadlessTarget target;
    std::optional<std::string> first_parent;
    for (const auto& path : paths) {
        std::error_code error;
        const auto status = fs::status(path, error);
        if (error || !fs::is_regular_file(status)) {
            return std::string("This build supports either one folder target or same-folder file selections.");
        }
        const fs::path absolute = normalized_absolute_path(path);
        const std::string parent = Utils::path_to_utf8(normalized_absolute_path(absolute.parent_path()));
        if (!first_parent) {
            first_parent = parent;
            target.folder = parent;
        } else if (*first_parent != parent) {
            return std::string("This build supports same-folder file selections. Search-results or cross-folder "
                               "aggregation will be added in a later plugin slice.");
        }
        target.selected_paths.push_back(absolute);
    }
    if (!first_parent) {
        return kOneFolder;
    }
    return target;
}

Host::Operation host_operation(Command::Operation operation)
{
    switch (operation) {
    case Command::Operation::Rename:
        return Host::Operation::Rename;
    case Command::Operation::CategorizeAndRename:
        return Host::Operation::CategorizeAndRename;
    default:
        return Host::Operation::Categorize;
    }
}

HeadlessReviewApplyService::Options apply_options_for(const Command::Options& options, const Host& host)
{
    HeadlessReviewApplyService::Options apply;
    apply.base_dir = host.destination_folder();
    apply.base_identity = StorageEntryIdentity::at_path(apply.base_dir);
    apply.undo_dir = host.undo_dir();
    apply.use_subcategories = host.use_subcategories();
    apply.include_subdirectories = host.include_subdirectories();
    apply.apply_suggested_names = options.operation == Command::Operation::Rename ||
                                  options.operation == Command::Operation::CategorizeAndRename;
    apply.move_categorized_entries = options.operation == Command::Operation::Categorize ||
                                     options.operation == Command::Operation::CategorizeAndRename;
    apply.allow_new_folder_targets = host.suggest_new_folders();
    apply.category_language = host.category_language();
    apply.apply_changes = false;
    return apply;
}

// The dry-run preview that running statuses carry. Each one lists the
// entries that follow those the previous one listed ("entries", from the
// batch position "firstEntryIndex"), as many as keep the line short, with
// the counts of the whole preview so far, so that a preview costs time and
// output in proportion to what it lists, and a folder whose cached results
// all arrive at once still gives lines of a few dozen kilobytes. The dry run
// itself is kept from one preview to the next and grows with the batch. The
// final status lists the whole batch. Between previews at least a second
// passes; the lines in between carry their message alone.
class RunningPreview {
public:
    static constexpr std::chrono::milliseconds kPreviewInterval{1000};
    // A status lists its entries twice ("entries" and "review"): with the
    // rest of the status, a message of listed entries among it
    // (HeadlessAnalysisWorkflowHost::kProgressLinesBytes), a line stays
    // under 64 KiB.
    static constexpr std::size_t kEntryBytesPerLine = 20 * 1024;

    // The preview members of a status now, or nothing when none is due.
    std::optional<QJsonObject> take(const Command::Options& options, Host& host, std::chrono::steady_clock::time_point now)
    {
        if (finished_ || now < next_) {
            return std::nullopt;
        }
        const bool grew = host.preview_candidate_count() > candidates_;
        if (!grew && (!preview_ || listed_ >= preview_->size())) {
            return std::nullopt;
        }
        next_ = now + kPreviewInterval;
        if (grew) {
            candidates_ = host.preview_candidate_count();
            const std::size_t restarts = cursor_.restarts;
            auto entries = host.preview_review_entries_since(cursor_);
            if (!preview_ || cursor_.restarts != restarts) {
                // The run rebuilt its lists: the preview starts over with them.
                preview_.emplace(&host.db_manager(), host.storage_provider(), host.core_logger(),
                                 apply_options_for(options, host));
                listed_ = 0;
            }
            // As many as the batch will hold, once the run knows its queue.
            preview_->reserve(host.expected_entry_count());
            preview_->add(std::move(entries));
        }
        if (listed_ >= preview_->size()) {
            return std::nullopt;
        }
        std::size_t listed = 0;
        QJsonObject preview = preview_->members_from(listed_, kEntryBytesPerLine, &listed);
        preview.insert(QStringLiteral("firstEntryIndex"), static_cast<qint64>(listed_));
        listed_ += listed;
        return preview;
    }

    // The run's passes are over: the final status is made from the final
    // dry run, and the preview's memory goes before that is made. Later
    // lines carry their message alone.
    void finish()
    {
        finished_ = true;
        preview_.reset();
        cursor_ = Host::PreviewCursor{};
    }

private:
    Host::PreviewCursor cursor_;
    std::optional<HeadlessReviewPreview> preview_;
    std::size_t candidates_ = 0;
    std::size_t listed_ = 0; // entries the lines have listed so far
    bool finished_ = false;
    std::chrono::steady_clock::time_point next_{};
};

// A running status with the message, and with the preview when one is due.
// only_with_preview: nothing is written without one (the message was the
// last line already).
void emit_running_status(const Command::Options& options, const std::string& message, Host* host,
                         HeadlessStatusReporter& status, RunningPreview& preview, bool only_with_preview = false)
{
    const std::optional<QJsonObject> members =
        host != nullptr ? preview.take(options, *host, std::chrono::steady_clock::now()) : std::nullopt;
    if (!members) {
        if (!only_with_preview) {
            status.progress(message);
        }
        return;
    }
    status.progress(message, &*members);
}

bool names_missing_model(const std::string& error)
{
    const std::string lower = TextEncoding::to_lower_ascii(error);
    static constexpr std::array kPhrases = {
        "llm is not selected",
        "api key is missing",
        "credentials are missing",
        "selected custom api endpoint is missing",
        "selected custom llm is missing",
        "custom visual llm",
        "visual backend is missing required model",
        "required local llm model path is not configured",
        "failed to load model",
        "local backends are not installed",
    };
    for (const char* phrase : kPhrases) {
        if (lower.find(phrase) != std::string::npos) {
            return true;
        }
    }
    return lower.find("missing") != std::string::npos && lower.find("api key") != std::string::npos;
}

int finish_analysis_run(const Command::Options& options, const AnalysisRunResult& run,
                        const std::optional<HeadlessReviewApplyService::Result>& applied,
                        HeadlessStatusReporter& status, const std::optional<fs::path>& removed_plan = std::nullopt)
{
    switch (run.status) {
    case AnalysisRunResult::Status::Failed:
        if (names_missing_model(run.error)) {
            QJsonObject extra;
            extra.insert(QStringLiteral("actionRequired"), QStringLiteral("select_llm"));
            extra.insert(QStringLiteral("actionLabel"), QStringLiteral("Select LLM"));
            status.report("blocked",
                          "Tessary needs an LLM selection before this job can run. Choose or download an LLM in "
                          "the Tessary window (Settings > Select LLM), then run the job again.",
                          run.error, &extra);
            return Command::kExitFailed;
        }
        status.report("failed", "Headless categorization failed.", run.error);
        // The run's own account (a server that went away says which and what
        // to check), as the window shows it.
        status.tell(run.error);
        return Command::kExitFailed;
    case AnalysisRunResult::Status::Cancelled:
        status.report("cancelled", "Headless categorization was cancelled.", run.error);
        return Command::kExitFailed;
    case AnalysisRunResult::Status::Finished:
        break;
    default:
        status.report("failed", "Headless categorization failed.", "Unknown analysis result.");
        return Command::kExitFailed;
    }
    std::string message = "Headless " + Command::operation_to_string(options.operation) +
                          " completed. Review entries: " + std::to_string(applied ? applied->entry_count : 0) + ".";
    if (!applied) {
        status.report("completed", message);
        return Command::kExitDone;
    }
    message += " Moved: " + std::to_string(applied->moved_count) + ". Renamed: " +
               std::to_string(applied->renamed_count) + ". Skipped: " + std::to_string(applied->skipped_count) + "." +
               HeadlessReviewApplyService::history_failure_sentence(*applied);
    const HeadlessStatusJson::EntryArrays arrays(applied->entries);
    QJsonObject extra = arrays.members(*applied, false);
    if (removed_plan) {
        extra.insert(QStringLiteral("removedReviewFile"), HeadlessStatusJson::path_to_json_string(*removed_plan));
    }
    status.report("completed", message, std::string(), &extra, &arrays);
    return Command::kExitDone;
}

// The host's options for the target: the callbacks write the running
// statuses and ask for a stop; they see the host only once its constructor
// has returned (host_pointer).
Host::Options host_options_for(const Command::Options& options, const fs::path& runtime_dir,
                               ResolvedHeadlessTarget target, HeadlessSettingsOverrides overrides,
                               Host*& host_pointer, HeadlessStatusReporter& status, RunningPreview& running_preview,
                               HeadlessStopFileCheck& stop_check)
{
    Host::Options host_options;
    host_options.folder = Utils::utf8_to_path(target.folder);
    host_options.selected_paths = std::move(target.selected_paths);
    host_options.operation = host_operation(options.operation);
    host_options.include_subdirectories = options.include_subdirectories;
    host_options.settings_overrides = std::move(overrides);
    host_options.progress_callback = [&options, &host_pointer, &status, &running_preview](const std::string& message) {
        emit_running_status(options, message, host_pointer, status, running_preview);
    };
    // A changed preview is worth a status only when the preview goes with
    // it: without one the line would repeat the last progress message word
    // for word, once more for every file.
    host_options.review_preview_callback = [&options, &host_pointer, &status, &running_preview]() {
        if (host_pointer != nullptr) {
            const std::string last = host_pointer->last_progress_message();
            if (!last.empty()) {
                emit_running_status(options, last, host_pointer, status, running_preview, true);
            }
        }
    };
    // Asked a few times for every file: between two files the job notices a
    // stop file made while it worked on the first, so it sends no request
    // after that; the monitor the job keeps ends a request that waits meanwhile.
    host_options.stop_callback = [&stop_check]() { return stop_check.requested(); };
    // Once the passes are over the preview has seen every entry it will: it
    // goes before the run builds its review list, its fullest moment.
    host_options.categorization_passes_done_callback = [&running_preview]() { running_preview.finish(); };
    // The job's own files and the program's folders are never entries.
    for (const auto& own : HeadlessJobPaths::own_files(options)) {
        host_options.excluded_paths.push_back(own.path);
    }
    if (const auto plan = HeadlessStatusJson::review_file_path_for(options, runtime_dir)) {
        host_options.excluded_paths.push_back(*plan);
    }
    for (const auto& folder : HeadlessJobPaths::program_folders()) {
        host_options.excluded_paths.push_back(folder.path);
    }
    return host_options;
}

// Whether the batch is applied: the job's review mode says so, or else the
// settings' choice of a review before applying.
bool applies_changes(const Command::Options& options, const Host& host)
{
    if (options.review_mode == Command::kReviewModeApplyWithoutReview) {
        return true;
    }
    if (options.review_mode == Command::kReviewModeReviewOnly) {
        return false;
    }
    return !host.headless_review_before_apply();
}

// The final status of an apply that went no further (a destination that is
// not the one reviewed, an undo plan that could not be saved, a stop) and
// its exit code; nothing when the apply went through.
std::optional<int> report_ended_apply(const Command::Options& options, Host& host,
                                      const HeadlessReviewApplyService::Options& apply_options,
                                      const HeadlessReviewApplyService::Result& result, HeadlessStatusReporter& status)
{
    if (!result.base_refusal.empty()) {
        const QJsonObject extra = HeadlessStatusJson::apply_result_to_json(result, false);
        status.report("failed",
                      "Headless " + Command::operation_to_string(options.operation) +
                          " apply refused: the destination folder is not the one reviewed. Review entries: " +
                          std::to_string(result.entry_count) + ". Moved: 0. Renamed: 0. Skipped: " +
                          std::to_string(result.skipped_count) + ".",
                      result.base_refusal, &extra);
        return Command::kExitFailed;
    }
    if (!result.undo_plan_error.empty()) {
        const HeadlessStatusJson::EntryArrays arrays(result.entries);
        const QJsonObject extra = arrays.members(result, false);
        status.report("failed",
                      "Headless " + Command::operation_to_string(options.operation) +
                          " apply failed: the undo plan could not be saved. Review entries: " +
                          std::to_string(result.entry_count) + ". Moved: " + std::to_string(result.moved_count) +
                          ". Renamed: " + std::to_string(result.renamed_count) +
                          ". Skipped: " + std::to_string(result.skipped_count) + ".",
                      result.undo_plan_error, &extra, &arrays);
        return Command::kExitFailed;
    }
    if (result.stopped || (!apply_options.apply_changes && host.should_stop())) {
        // What was moved before the stop is in the result and the undo plan;
        // no review plan is written after the caller asked to stop.
        const HeadlessStatusJson::EntryArrays arrays(result.entries);
        const QJsonObject extra = apply_options.apply_changes ? arrays.members(result, false) : QJsonObject();
        status.report("cancelled", "Headless categorization was cancelled.", std::string(), &extra,
                      apply_options.apply_changes ? &arrays : nullptr);
        return Command::kExitFailed;
    }
    return std::nullopt;
}

// A job that leaves no plan this time: one left at the plan's place by an
// earlier job goes, or a caller's `analyse && apply` would apply it again;
// then the final status.
int finish_without_plan(const Command::Options& options, const fs::path& runtime_dir, const Host& host,
                        const AnalysisRunResult& run, const HeadlessReviewApplyService::Result& result,
                        HeadlessStatusReporter& status)
{
    std::optional<fs::path> removed_plan;
    if (const auto stale = HeadlessStatusJson::review_file_path_for(options, runtime_dir);
        stale && HeadlessJobPaths::holds_review_plan(*stale)) {
        std::error_code error;
        if (!fs::remove(*stale, error)) {
            status.report("failed", "Could not remove the review plan of an earlier job.",
                          Utils::path_to_utf8(*stale) + ": " + error.message());
            return Command::kExitFailed;
        }
        if (const auto logger = host.core_logger()) {
            logger->info("Removed the review plan of an earlier job: {}", Utils::path_to_utf8(*stale));
        }
        removed_plan = *stale;
    }
    return finish_analysis_run(options, run, result, status, removed_plan);
}

// The review plan of a batch that waits for review, and the final status
// that names it.
int write_review_plan(const Command::Options& options, const fs::path& runtime_dir, const Host& host,
                      const HeadlessReviewApplyService::Options& apply_options,
                      const HeadlessReviewApplyService::Result& result, HeadlessStatusReporter& status)
{
    const auto plan_path = HeadlessStatusJson::review_file_path_for(options, runtime_dir);
    std::string error;
    if (!plan_path) {
        status.report("failed", "Could not prepare headless review.", "A review plan path could not be resolved.");
        return Command::kExitFailed;
    }
    if (!HeadlessJobPaths::may_replace(*plan_path, &error)) {
        status.report("failed", "Could not write headless review plan.",
                      "The review file " + error + ": " + Utils::path_to_utf8(*plan_path));
        return Command::kExitFailed;
    }
    if (!HeadlessStatusJson::write_review_plan_file(*plan_path, options, host.review_entries(), apply_options,
                                                    &error, &result)) {
        status.report("failed", "Could not write headless review plan.", error);
        return Command::kExitFailed;
    }
    const HeadlessStatusJson::EntryArrays arrays(result.entries);
    QJsonObject extra = arrays.members(result, true);
    extra.insert(QStringLiteral("reviewFile"), HeadlessStatusJson::path_to_json_string(*plan_path));
    status.report("review_required",
                  "Headless " + Command::operation_to_string(options.operation) +
                      " prepared review. Review entries: " + std::to_string(result.entry_count) +
                      ". No files were moved or renamed.",
                  std::string(), &extra, &arrays);
    return Command::kExitDone;
}

} // namespace

int HeadlessAnalysisJob::run(const Command::Options& options, const fs::path& runtime_dir,
                             const AnalysisRuntimeLock::Metadata& /*lock*/, HeadlessStatusReporter& status)
{
    auto resolved = resolve_target(options.paths);
    if (auto* explanation = std::get_if<std::string>(&resolved)) {
        status.report("failed", "Unsupported headless target.", *explanation);
        return Command::kExitUnsupportedTarget;
    }
    ResolvedHeadlessTarget target = std::get<ResolvedHeadlessTarget>(std::move(resolved));

    HeadlessSettingsOverrides overrides = options.settings_overrides;
    if (options.settings_overrides_file) {
        std::string error;
        if (!HeadlessSettingsOverridesJson::read_file(*options.settings_overrides_file, options.job_id, &overrides,
                                                      &error)) {
            status.report("failed", "Could not load headless settings.", error);
            return Command::kExitFailed;
        }
    }

    Host* host_pointer = nullptr;
    RunningPreview running_preview;
    HeadlessStopFileCheck stop_check(options.status_file);
    Host host(host_options_for(options, runtime_dir, std::move(target), std::move(overrides), host_pointer, status,
                               running_preview, stop_check));
    host_pointer = &host;
    // Ends a request that waits while the stop file is made.
    HeadlessStopRequestMonitor monitor(stop_check, [&host]() { host.request_stop(); });

    AnalysisRunResult run = host.execute();
    running_preview.finish();
    // A stopped run still returns what it categorized before the stop; the
    // job never applies or plans a batch after the caller asked it to stop.
    if (run.status == AnalysisRunResult::Status::Finished && host.should_stop()) {
        run.status = AnalysisRunResult::Status::Cancelled;
    }
    if (run.status != AnalysisRunResult::Status::Finished) {
        const int code = finish_analysis_run(options, run, std::nullopt, status);
        monitor.finish();
        return code;
    }

    HeadlessReviewApplyService::Options apply_options = apply_options_for(options, host);
    apply_options.apply_changes = applies_changes(options, host);
    Settings settings;
    settings.load();
    ReviewHistoryStore history(settings.get_config_dir());
    const HeadlessReviewApplyService service(&host.db_manager(), host.storage_provider(), host.core_logger(),
                                             &history);
    // A stop during the apply ends it after the move in progress. A dry run
    // moves nothing and is followed by a look of its own: it looks for the
    // stop file every few hundred entries rather than before each one (a
    // file system call each, a tenth of a large batch's dry run).
    std::size_t stop_questions = 0;
    apply_options.stop_requested = [&host, &stop_questions, dry_run = !apply_options.apply_changes]() {
        if (dry_run && ++stop_questions % 256 != 0) {
            return host.stop_flag().load();
        }
        return host.should_stop();
    };
    std::optional<DatabaseBusyWaitStop> busy_wait_stop(std::in_place, host.db_manager(), host.stop_flag());
    const HeadlessReviewApplyService::Result result = service.apply(host.review_entries(), apply_options);
    busy_wait_stop.reset();
    if (const std::optional<int> code = report_ended_apply(options, host, apply_options, result, status)) {
        monitor.finish();
        return *code;
    }

    const bool all_skipped = std::all_of(result.entries.begin(), result.entries.end(),
                                         [](const auto& entry) { return entry.skipped; });
    const int code = apply_options.apply_changes || result.entries.empty() || all_skipped
                         ? finish_without_plan(options, runtime_dir, host, run, result, status)
                         : write_review_plan(options, runtime_dir, host, apply_options, result, status);
    monitor.finish();
    return code;
}
