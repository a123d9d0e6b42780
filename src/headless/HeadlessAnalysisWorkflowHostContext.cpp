// The analysis context of a headless job: every report becomes a progress
// line, every question is answered yes once, the window's progress stages
// are ignored. Also the two steps the host adds after the run.
#include "headless/HeadlessAnalysisWorkflowHost.hpp"

#include "analysis/AnalysisProgressTranslation.hpp"
#include "analysis/AnalysisQueueLog.hpp"
#include "analysis/ResultsCoordinator.hpp"
#include "categorize/CategorizationService.hpp"
#include "config/FileFamily.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "content/DocumentTextAnalyzer.hpp"
#include "content/ImageAnalyzer.hpp"
#include "content/MediaRenameMetadataService.hpp"
#include "llm/ILLMClient.hpp"

#include <QString>

#include <spdlog/logger.h>

#include <unordered_map>

namespace {

using text_conversions::to_utf8;

// Returns std::string rather than QString so that the result can be joined to progress lines. It
// is also passed as a plain function to the AnalysisQueueLog builders below, so its signature has
// to suit them too.
std::string translated(const char* text)
{
    return to_utf8(AnalysisProgressTranslation::translate(text));
}

// Answers a question once with yes, reporting it the first time.
bool answer_once(std::optional<bool>& answer, const std::shared_ptr<spdlog::logger>& logger,
                 const char* log_pattern, const std::string& reason, const std::string& line,
                 HeadlessAnalysisWorkflowHost& host)
{
    // Each question has its own optional in the host, so a repeat of one question ends here
    // without a second log entry or progress line. The stored value is returned, not a fixed yes,
    // so whatever the slot already holds stands.
    if (answer) {
        return *answer;
    }
    // Set before anything is reported, so the same question asked again from within the progress
    // callback finds its answer and does not report twice.
    answer = true;
    // An empty reason skips only the log entry; the progress line still goes out. The pattern
    // arrives as a variable, which fmt cannot check at compile time, hence fmt::runtime: callers
    // must pass exactly one placeholder, for the reason.
    if (logger && !reason.empty()) {
        logger->warn(fmt::runtime(log_pattern), reason);
    }
    host.append_progress(line);
    return true;
}

} // namespace

// The context points at the host's own lists, stop flag and answers, and its lambdas capture this,
// so it must not outlive the host. The database, the categorization service and the results
// coordinator are dereferenced here and must exist before the call. Designated initializers have
// to follow the order in which the struct declares its members, so a new entry cannot simply go at
// the end.
AnalysisWorkflowContext HeadlessAnalysisWorkflowHost::make_context()
{
    const bool rename = operation() == Operation::Rename;
    const bool combined = operation() == Operation::CategorizeAndRename;
    // A copy, because it is moved into the context below; options_ keeps its factory and a second
    // context gets the same one. An empty factory is passed on empty.
    ImageAnalyzerFactory image_factory = options_.image_analyzer_factory;
    return AnalysisWorkflowContext{
        .settings = settings_,
        .database = *database_,
        .categorization_service = *categorization_service_,
        .results_coordinator = *results_coordinator_,
        .logger = logger_,
        .local_model_selected = &local_model_selected_,
        .cached_entries = &cached_entries_,
        .new_entries = &new_entries_,
        .pending_entries = &pending_entries_,
        .files_to_sort = &files_to_sort_,
        .stop_requested = &stop_flag_,
        .text_cpu_fallback_answer = &text_cpu_fallback_answer_,
        .folder_path = [this]() { return normalize_folder_path(options_.folder); },
        .translate = [](const char* text) { return AnalysisProgressTranslation::translate(text); },
        .should_stop = [this]() { return should_stop(); },
        .append_message = [this](const std::string& line) { append_progress(line); },
        .prune_empty_cached_entries = [this](const std::string& folder) { prune_empty_cached_entries_for(folder); },
        .log_cached_summary = [this]() { log_cached_highlights(); },
        .log_pending_queue = [this]() { log_pending_queue(); },
        .scan_options = [this]() { return effective_scan_options(); },
        .filter_entries = [this](std::vector<FileEntry>& entries) { filter_file_entries_to_selected_paths(entries); },
        .results_changed = [this]() { notify_review_preview_changed(); },
        .offer_johnny_decimal_plugin = []() { return false; },
        .configure_stages = [](const std::vector<AnalysisProgressStagePlan>&) {},
        .set_stage_items = [](AnalysisProgressStageId, const std::vector<FileEntry>&) {},
        .set_active_stage = [](AnalysisProgressStageId) {},
        .mark_stage_item_in_progress = [](AnalysisProgressStageId, const FileEntry&) {},
        .mark_stage_item_completed = [](AnalysisProgressStageId, const FileEntry&) {},
        .mark_stage_item_skipped = [](AnalysisProgressStageId, const FileEntry&) {},
        .make_llm_client = [this]() { return make_llm_client(); },
        .prompt_logging_enabled = []() { return false; },
        .localize_suggested_names = !rename,
        .prompt_visual_cpu_fallback = [this](const std::string& reason) { return prompt_visual_cpu_fallback(reason); },
        .prompt_continue_without_visual_analysis =
            [this](const std::string& reason) { return prompt_continue_without_visual_analysis(reason); },
        .notify_recategorization_reset = [this](const CategorizedFile& entry,
                                                const std::string& reason) { notify_recategorization_reset(entry, reason); },
        .process_only_filters_always = true,
        .rename_without_content_analysis = combined && !respect_rename_preferences(),
        .make_image_analyzer = std::move(image_factory),
        .categorization_passes_done =
            [this]() {
                // Calling an empty std::function throws, and this callback is optional. It is
                // looked up when the run reaches this point, not when the context is built.
                if (options_.categorization_passes_done_callback) {
                    options_.categorization_passes_done_callback();
                }
            },
    };
}

// Reached through the hook that make_llm_client installs. Of the three questions this is the one
// whose progress line carries the reason: "out of memory" adds " Reason: out of memory." to the
// translated sentence, while an empty reason adds nothing.
bool HeadlessAnalysisWorkflowHost::prompt_text_cpu_fallback(const std::string& reason)
{
    std::string line = translated("[WARN] GPU acceleration failed. Continuing text analysis on CPU.");
    if (!reason.empty()) {
        line += " Reason: " + reason + ".";
    }
    return answer_once(text_cpu_fallback_answer_, logger_, "Headless text GPU fallback accepted: {}", reason, line,
                       *this);
}

// The reason goes to the log alone; the progress line has fixed text.
bool HeadlessAnalysisWorkflowHost::prompt_visual_cpu_fallback(const std::string& reason)
{
    return answer_once(visual_cpu_fallback_answer_, logger_, "Headless visual GPU fallback accepted: {}", reason,
                       translated("[WARN] Image analysis GPU initialization failed. Continuing on CPU."), *this);
}

// Has a separate answer from the visual CPU fallback, so a job that first falls back to the CPU
// and then loses image analysis altogether reports both.
bool HeadlessAnalysisWorkflowHost::prompt_continue_without_visual_analysis(const std::string& reason)
{
    return answer_once(without_visual_answer_, logger_,
                       "Headless continuation without visual analysis accepted: {}", reason,
                       translated("[WARN] Image analysis is unavailable. Continuing with filenames only."), *this);
}

// The service does the pruning and returns the entries concerned; here each of them just gets its
// own warning line.
void HeadlessAnalysisWorkflowHost::prune_empty_cached_entries_for(const std::string& folder)
{
    for (const auto& entry : categorization_service_->prune_empty_cached_entries(folder)) {
        notify_recategorization_reset(entry, "Cached category was empty. The item will be analyzed again.");
    }
}

// Only reports: neither the entry nor the run's lists change. The run also calls it through the
// context, with reasons of its own.
void HeadlessAnalysisWorkflowHost::notify_recategorization_reset(const CategorizedFile& entry,
                                                                 const std::string& reason)
{
    append_progress("[WARN] " + entry.fileName + " will be re-categorized: " + reason);
}

void HeadlessAnalysisWorkflowHost::append_progress_lines(const std::vector<std::string>& lines)
{
    std::string message;
    for (const auto& line : lines) {
        // The 1 is the joining line break. With 8000 bytes collected, a line of 191 makes 8192 and
        // still fits, while one of 192 makes 8193 and starts a new message. The check for an empty
        // message lets a line longer than the limit go out whole and alone, without an empty
        // message before it.
        if (!message.empty() && message.size() + 1 + line.size() > kProgressLinesBytes) {
            append_progress(message);
            message.clear();
        }
        if (!message.empty()) {
            message += '\n';
        }
        message += line;
    }
    // Sends the last run of lines, which the loop never does itself. An empty list therefore
    // reports nothing.
    if (!message.empty()) {
        append_progress(message);
    }
}

void HeadlessAnalysisWorkflowHost::log_cached_highlights()
{
    append_progress_lines(AnalysisQueueLog::cached_highlights(cached_entries_, translated));
}

void HeadlessAnalysisWorkflowHost::log_pending_queue()
{
    // Reads the list the run fills through the context's pointer, so the line count reflects what
    // is queued at the moment of the call.
    append_progress_lines(AnalysisQueueLog::pending_queue(pending_entries_, translated));
}

// Works on the review list the run has left in files_to_sort_, so it belongs after the run:
// earlier, it could not see which files already have a suggested name. It fills in missing names
// and adds entries for media files that have none.
void HeadlessAnalysisWorkflowHost::append_media_rename_suggestions()
{
    if (operation() != Operation::Rename) {
        return;
    }
    // Lists the folder afresh, with the job's scan options and selection, because the review list
    // alone would not show media files the run made no entry for.
    std::vector<FileEntry> listed =
        results_coordinator_->list_directory(normalize_folder_path(options_.folder), effective_scan_options());
    filter_file_entries_to_selected_paths(listed);

    // Holds positions rather than pointers, since the push_back at the end of the loop may move
    // the entries. Keys on both sides go through normalize_folder_path, so different spellings of
    // a path still meet; of two entries with one path, the first is kept.
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < files_to_sort_.size(); ++i) {
        index.emplace(normalize_folder_path(Utils::utf8_to_path(files_to_sort_[i].filePath) /
                                            Utils::utf8_to_path(files_to_sort_[i].fileName)),
                      i);
    }
    const MediaRenameMetadataService media;
    for (const auto& item : listed) {
        // A stop ends the loop but keeps the suggestions made so far.
        if (should_stop()) {
            break;
        }
        const std::filesystem::path full_path = Utils::utf8_to_path(item.full_path);
        if (item.type == FileType::Directory || !MediaRenameMetadataService::is_supported_media(full_path)) {
            continue;
        }
        const auto found = index.find(normalize_folder_path(full_path));
        // A name the run has already suggested takes precedence over one made from metadata.
        if (found != index.end() && !files_to_sort_[found->second].suggestedName.empty()) {
            continue;
        }
        const auto suggestion = media.suggest_name(full_path);
        // No suggestion, or one equal to the present name, leaves nothing to rename, so no entry
        // is made or changed.
        if (!suggestion || *suggestion == item.file_name) {
            continue;
        }
        if (found != index.end()) {
            files_to_sort_[found->second].suggestedName = *suggestion;
            files_to_sort_[found->second].renameOnly = true;
            continue;
        }
        // Folder and name are stored apart, as the index above joins them. No category is set:
        // renameOnly marks the entry as one to rename and not to sort.
        CategorizedFile entry;
        entry.filePath = Utils::path_to_utf8(full_path.parent_path());
        entry.fileName = item.file_name;
        entry.type = FileType::File;
        entry.suggestedName = *suggestion;
        entry.renameOnly = true;
        files_to_sort_.push_back(std::move(entry));
    }
}

// Works on the list it is given, so it is not tied to files_to_sort_. It acts only in the combined
// operation with rename preferences respected; otherwise the flags stay as they were.
void HeadlessAnalysisWorkflowHost::apply_rename_only_preferences(std::vector<CategorizedFile>& entries) const
{
    if (operation() != Operation::CategorizeAndRename || !respect_rename_preferences()) {
        return;
    }
    for (auto& entry : entries) {
        if (entry.type != FileType::File) {
            continue;
        }
        // The kind is judged from the file name, without opening the file. Images are tested
        // first, so a name that counted as both would follow the image setting. The flag is
        // overwritten either way, true or false; files of other kinds keep theirs.
        const std::filesystem::path name = Utils::utf8_to_path(entry.fileName);
        if (FileFamily::is_analysable_image(name)) {
            entry.renameOnly = settings_.get_rename_images_only();
        } else if (DocumentTextAnalyzer::is_supported_document(name)) {
            entry.renameOnly = settings_.get_rename_documents_only();
        }
    }
}
