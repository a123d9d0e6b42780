/*
 * Carries one analysis from options to a finished review list without a window. The constructor
 * layers the job's overrides over the saved settings and builds the stores and services from the
 * result; execute() then runs the coordinator, filters its entries, adds rename suggestions and
 * frees the intermediate lists. Paths are compared as normalised text, so selections, exclusions
 * and entries all have to pass through the same normalisation. The preview methods read the cached
 * and new entry lists, which hold entries only until execute() finishes successfully. A stop
 * request is latched in a flag and noticed both by direct checks and by progress messages.
 */
#include "headless/HeadlessAnalysisWorkflowHost.hpp"

#include "analysis/AnalysisCoordinator.hpp"
#include "analysis/DefaultImageAnalyzerFactory.hpp"
#include "analysis/ResultsCoordinator.hpp"
#include "categorize/CategorizationService.hpp"
#include "categorize/WhitelistStore.hpp"
#include "config/Logger.hpp"
#include "config/TranslationManager.hpp"
#include "config/Utils.hpp"
#include "content/ImageAnalyzer.hpp"
#include "folder_structures/FolderStructurePluginManager.hpp"
#include "headless/HeadlessEntrySources.hpp"
#include "headless/HeadlessJobPaths.hpp"
#include "plugin_packages/PluginPublicKeyList.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/DatabaseManager.hpp"
#include "store/UserLearningStore.hpp"

#include <QCoreApplication>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

bool already_normal(std::string_view text);

// The entry's folder and name joined and normalised; the text alone when it
// is its own normal form, as nearly every entry's is (no path object made).
std::string entry_key(const CategorizedFile& entry)
{
    std::string joined = HeadlessEntrySources::joined(entry.filePath, entry.fileName);
    if (already_normal(joined)) {
        return joined;
    }
    return HeadlessAnalysisWorkflowHost::normalize_folder_path(Utils::utf8_to_path(joined));
}

// A listed entry's path text normalised; the text alone when it is its own
// normal form (a path object splits every text into its elements, and the
// filters meet each of 100,000 entries).
std::string listed_key(const std::string& full_path)
{
    if (already_normal(full_path)) {
        return full_path;
    }
    return HeadlessAnalysisWorkflowHost::normalize_folder_path(Utils::utf8_to_path(full_path));
}

// Tells by text alone whether normalising would change nothing. Walks the elements between
// slashes: "/a/b" yields "a" and "b" and passes, while "/a//b" yields an empty element and
// "/a/../b" yields "..", so both fail. A false answer only costs the slower route through a path
// object, so "/" and relative or empty texts may fail here without harm.
bool already_normal(std::string_view text)
{
    if (text.size() < 2 || text.front() != '/' || text.back() == '/') {
        return false;
    }
    for (std::size_t begin = 1; begin <= text.size();) {
        std::size_t end = text.find('/', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view element = text.substr(begin, end - begin);
        if (element.empty() || element == "." || element == "..") {
            return false;
        }
        // For a last element, end is the text's size, so begin becomes size + 1 and the loop ends.
        begin = end + 1;
    }
    return true;
}

// The text of a path without the separators it ends with ("/" stays).
std::string without_trailing_separators(std::string text)
{
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

} // namespace

// Gives the text form under which paths are compared: absolute, without "." or ".." and without a
// trailing separator. The work is lexical, so links are not resolved and two spellings of one
// folder through a link stay different.
std::string HeadlessAnalysisWorkflowHost::normalize_folder_path(const fs::path& path)
{
    // Nearly every path the job meets is absolute, with single separators,
    // no "." or ".." and no trailing separator: already its own normal form.
    if (const std::string& text = path.native(); already_normal(text)) {
        return text;
    }
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    // Without an absolute form the path is still normalised as given, so the result may then be
    // relative.
    if (error || absolute.empty()) {
        absolute = path;
    }
    fs::path normal = absolute.lexically_normal();
    // "/a/b/" and "/a/b" name the same folder.
    if (normal.has_relative_path() && !normal.has_filename()) {
        normal = normal.parent_path();
    }
    return Utils::path_to_utf8(normal);
}

// Selected paths get the same normal form as the entries' keys, because the filters look them up
// as exact text.
std::string HeadlessAnalysisWorkflowHost::selected_path_key(const fs::path& path)
{
    return normalize_folder_path(path);
}

HeadlessAnalysisWorkflowHost::HeadlessAnalysisWorkflowHost(Options options)
    : options_(std::move(options)), local_provider_(std::make_shared<LocalFsProvider>())
{
    // A factory passed in the options is kept; the default one only fills the gap.
    if (!options_.image_analyzer_factory) options_.image_analyzer_factory = DefaultImageAnalyzerFactory::get();
    prepare_excluded_paths();
    // Loading comes first so that the folder and the overrides set below replace the saved values
    // rather than being replaced by them.
    settings_.load();
    settings_.set_sort_folder(normalize_folder_path(options_.folder));
    // The saved destination is the window's; a headless job only takes one
    // from its overrides.
    settings_.set_destination_folder(std::string());
    if (options_.include_subdirectories) {
        settings_.set_include_subdirectories(*options_.include_subdirectories);
    }
    apply_settings_overrides();
    // Comes after the overrides, so the language read here is the one the job ends up with.
    TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), settings_.get_language());
    apply_operation_settings_overlay();

    config_dir_ = settings_.get_config_dir();
    logger_ = Logger::get_logger("core_logger");
    if (!logger_) {
        logger_ = spdlog::default_logger();
    }
    database_ = std::make_unique<DatabaseManager>(config_dir_);
    database_->set_storage_provider(local_provider_);
    learning_store_ = std::make_unique<UserLearningStore>(config_dir_);
    whitelist_store_ = std::make_unique<WhitelistStore>(config_dir_);
    // Keys from config.ini replace the built-in list when they yield one.
    plugin_manager_ = std::make_unique<FolderStructurePluginManager>(
        config_dir_, PluginPublicKeyList::configured_folder_structure_keys(settings_.get_config_path()));
    // The service is given the database and a plain pointer to the learning store, so both have to
    // be created before it.
    categorization_service_ =
        std::make_unique<CategorizationService>(settings_, *database_, logger_, learning_store_.get());
    // The callback holds this host's address and asks the plugin manager at each call, so the host
    // must stay where it is for as long as the service may call it.
    categorization_service_->folder_structure_profile_provider = [this]() {
        return plugin_manager_ ? plugin_manager_->installed_profiles()
                               : std::vector<FolderStructurePluginProfile>{};
    };
    results_coordinator_ = std::make_unique<ResultsCoordinator>(*local_provider_);
    const LLMChoice choice = settings_.get_llm_choice();
    local_model_selected_ = !is_remote_llm_choice(choice);
    initialize_whitelists();
}

// Defined here, where the types behind the unique_ptr members are complete, as deleting them
// requires.
HeadlessAnalysisWorkflowHost::~HeadlessAnalysisWorkflowHost() = default;

// Any value other than the two rename operations counts as plain categorising.
HeadlessAnalysisWorkflowHost::Operation HeadlessAnalysisWorkflowHost::operation() const
{
    switch (options_.operation) {
    case Operation::Rename:
    case Operation::CategorizeAndRename:
        return options_.operation;
    default:
        return Operation::Categorize;
    }
}

// Only the job's override counts; without one the answer is false, whatever the saved settings
// say.
bool HeadlessAnalysisWorkflowHost::respect_rename_preferences() const
{
    return options_.settings_overrides.respectRenamePreferences.value_or(false);
}

IStorageProvider& HeadlessAnalysisWorkflowHost::storage_provider()
{
    return *local_provider_;
}

std::string HeadlessAnalysisWorkflowHost::destination_folder() const
{
    return settings_.get_effective_destination_folder(normalize_folder_path(options_.folder));
}

std::string HeadlessAnalysisWorkflowHost::undo_dir() const
{
    return Utils::path_to_utf8(Utils::utf8_to_path(config_dir_) / "undo");
}

// Once a stop has been seen it stays: the flag answers from then on and the callback is not asked
// again.
bool HeadlessAnalysisWorkflowHost::should_stop()
{
    if (stop_flag_.load()) {
        return true;
    }
    if (!options_.stop_callback) {
        return false;
    }
    if (options_.stop_callback()) {
        stop_flag_.store(true);
        return true;
    }
    return false;
}

// Each message also polls for a stop, so a long run that mostly reports progress still notices
// one. The message is passed on even when the stop was just found.
void HeadlessAnalysisWorkflowHost::append_progress(const std::string& message)
{
    if (!stop_flag_.load() && options_.stop_callback && options_.stop_callback()) {
        stop_flag_.store(true);
    }
    last_progress_ = message;
    if (options_.progress_callback) {
        options_.progress_callback(message);
    }
}

void HeadlessAnalysisWorkflowHost::notify_review_preview_changed()
{
    if (options_.review_preview_callback) {
        options_.review_preview_callback();
    }
}

FileScanOptions HeadlessAnalysisWorkflowHost::effective_scan_options() const
{
    const bool recursive = settings_.get_include_subdirectories();
    // Renaming and the images-only and documents-only modes work on files alone, so the directory
    // setting is ignored here.
    if (operation() == Operation::Rename || settings_.get_process_images_only() ||
        settings_.get_process_documents_only()) {
        return recursive ? FileScanOptions::Files | FileScanOptions::Recursive : FileScanOptions::Files;
    }
    FileScanOptions options = FileScanOptions::None;
    const bool files = settings_.get_categorize_files() || settings_.get_analyze_images_by_content() ||
                       settings_.get_analyze_documents_by_content();
    if (files) {
        options = options | FileScanOptions::Files;
    }
    if (settings_.get_categorize_directories()) {
        options = options | FileScanOptions::Directories;
    }
    // Recursion needs files: with only directories to categorise, the scan stays at the top level
    // even if subdirectories are switched on.
    if (recursive && files) {
        options = options | FileScanOptions::Recursive;
    }
    return options;
}

std::vector<std::string> HeadlessAnalysisWorkflowHost::selected_keys() const
{
    std::vector<std::string> keys;
    keys.reserve(options_.selected_paths.size());
    for (const auto& path : options_.selected_paths) {
        keys.push_back(selected_path_key(path));
    }
    return keys;
}

// Stores two or three spellings of each excluded path: as normalised text, in comparable form and,
// when it lies below the job's folder, rebuilt under the folder's own spelling. If the folder
// "/link" compares as "/data" and the excluded path as "/data/x", the third spelling is "/link/x",
// which is how the entries are written.
void HeadlessAnalysisWorkflowHost::prepare_excluded_paths()
{
    // Entries are spelled below the folder as given; an excluded path may
    // be spelled another way (through a link, or relative).
    const fs::path folder = Utils::utf8_to_path(normalize_folder_path(options_.folder));
    const fs::path real_folder = HeadlessJobPaths::comparable(options_.folder);
    for (const auto& path : options_.excluded_paths) {
        const fs::path real = HeadlessJobPaths::comparable(path);
        excluded_.push_back(Utils::utf8_to_path(normalize_folder_path(path)));
        excluded_.push_back(real);
        if (real != real_folder && HeadlessJobPaths::lies_at_or_below(real, real_folder)) {
            excluded_.push_back((folder / real.lexically_relative(real_folder)).lexically_normal());
        }
    }
    // Runs parallel to excluded_, one prefix for each path at the same index. An empty prefix
    // means the quick text test can't be used for that path.
    for (const auto& excluded : excluded_) {
        const std::string& text = excluded.native();
        excluded_prefixes_.push_back(text.find("//") == std::string::npos ? without_trailing_separators(text)
                                                                          : std::string());
    }
}

bool HeadlessAnalysisWorkflowHost::is_excluded(const std::string& normalized_path) const
{
    if (excluded_.empty()) {
        return false;
    }
    // Every entry is checked against every excluded path, and nearly all
    // lie apart: with single separators, one path lies at or below another
    // only where its text begins with the other's, which is quick to rule
    // out before the paths are compared by their elements.
    const std::string path_prefix = normalized_path.find("//") == std::string::npos
                                        ? without_trailing_separators(normalized_path)
                                        : std::string();
    std::optional<fs::path> path;
    for (std::size_t i = 0; i < excluded_.size(); ++i) {
        const std::string& excluded_prefix = excluded_prefixes_[i];
        // Only rules out, never decides: "/a/bc" begins with "/a/b" and passes on to the
        // comparison by elements, which tells them apart.
        if (!path_prefix.empty() && !excluded_prefix.empty() && !path_prefix.starts_with(excluded_prefix) &&
            !excluded_prefix.starts_with(path_prefix)) {
            continue;
        }
        if (!path) {
            path = Utils::utf8_to_path(normalized_path);
        }
        // Checked both ways: an entry inside an excluded path is dropped, and so is a folder that
        // contains one, since handling that folder as a whole would take the excluded path along.
        if (HeadlessJobPaths::lies_at_or_below(*path, excluded_[i]) ||
            HeadlessJobPaths::lies_at_or_below(excluded_[i], *path)) {
            return true;
        }
    }
    return false;
}

void HeadlessAnalysisWorkflowHost::filter_file_entries_to_selected_paths(std::vector<FileEntry>& entries) const
{
    std::erase_if(entries, [this](const FileEntry& entry) {
        return is_excluded(listed_key(entry.full_path));
    });
    // An empty selection means everything that isn't excluded; exclusion has already run, so it
    // wins over selection.
    if (options_.selected_paths.empty()) {
        return;
    }
    const auto keys = selected_keys();
    const std::unordered_set<std::string> selected(keys.begin(), keys.end());
    std::erase_if(entries, [&](const FileEntry& entry) {
        // Only an exact match counts: selecting a folder does not select the entries below it.
        return !selected.contains(listed_key(entry.full_path));
    });
}

void HeadlessAnalysisWorkflowHost::filter_review_entries_to_selected_paths()
{
    std::erase_if(files_to_sort_, [this](const CategorizedFile& entry) { return is_excluded(entry_key(entry)); });
    if (options_.selected_paths.empty()) {
        return;
    }
    const auto keys = selected_keys();
    const std::unordered_set<std::string> selected(keys.begin(), keys.end());
    std::erase_if(files_to_sort_, [&](const CategorizedFile& entry) { return !selected.contains(entry_key(entry)); });
}

std::vector<CategorizedFile> HeadlessAnalysisWorkflowHost::preview_review_entries() const
{
    std::vector<CategorizedFile> list;
    list.reserve(cached_entries_.size() + new_entries_.size());
    std::unordered_set<std::string> seen;
    for (const auto* source : {&cached_entries_, &new_entries_}) {
        for (const auto& entry : *source) {
            // The cached list is read first, so for a path found in both lists the cached entry is
            // the one kept.
            if (seen.insert(entry_key(entry)).second) {
                list.push_back(entry);
            }
        }
    }
    apply_rename_only_preferences(list);
    std::erase_if(list, [this](const CategorizedFile& entry) { return is_excluded(entry_key(entry)); });
    if (!options_.selected_paths.empty()) {
        const auto keys = selected_keys();
        const std::unordered_set<std::string> selected(keys.begin(), keys.end());
        std::erase_if(list, [&](const CategorizedFile& entry) { return !selected.contains(entry_key(entry)); });
    }
    return list;
}

// Returns only what was added since the cursor's last call. With 2 cached and 1 new entry taken, a
// later call that finds 2 and 4 looks at just the last three new ones. An entry changed in place
// after it was taken is not returned again.
std::vector<CategorizedFile> HeadlessAnalysisWorkflowHost::preview_review_entries_since(PreviewCursor& cursor) const
{
    // A list shorter than the cursor's position was emptied or rebuilt, so reading starts over
    // with nothing marked as seen; the restart count survives the reset and goes up by one. This
    // check also keeps the subtractions in the reserve below from wrapping around.
    if (cursor.cached > cached_entries_.size() || cursor.fresh > new_entries_.size()) {
        const std::size_t restarts = cursor.restarts + 1;
        cursor = PreviewCursor{};
        cursor.restarts = restarts;
    }
    if (!cursor.selected && !options_.selected_paths.empty()) {
        const auto keys = selected_keys();
        cursor.selected.emplace(keys.begin(), keys.end());
    }
    std::vector<CategorizedFile> list;
    // At most every entry not yet taken, made room for at once: a folder's
    // cached results arrive together, and a list that doubles as it grows
    // moves each of them again.
    list.reserve(cached_entries_.size() - cursor.cached + new_entries_.size() - cursor.fresh);
    // Cached entries come first, as in the whole preview.
    for (auto [source, done] : {std::pair{&cached_entries_, &cursor.cached}, std::pair{&new_entries_, &cursor.fresh}}) {
        // done points into the cursor, so counting up here is what saves the position for the next
        // call, for skipped entries too.
        for (; *done < source->size(); ++*done) {
            const CategorizedFile& entry = (*source)[*done];
            const std::string key = entry_key(entry);
            // The key is remembered before the filters run, so a duplicate of a dropped entry
            // isn't checked again.
            if (cursor.seen.insert(key).second) {
                if (is_excluded(key) || (cursor.selected && !cursor.selected->contains(key))) {
                    continue;
                }
                list.push_back(entry);
            }
        }
    }
    apply_rename_only_preferences(list);
    return list;
}

AnalysisRunResult HeadlessAnalysisWorkflowHost::execute()
{
    // The inner block ends the coordinator's life before the review list is filtered and changed.
    AnalysisRunResult result;
    {
        AnalysisCoordinator coordinator(make_context());
        result = coordinator.execute();
    }
    if (result.status != AnalysisRunResult::Status::Finished) {
        return result;
    }
    // Comes before the rename suggestions, so dropped entries are no longer in the list when those
    // are added.
    filter_review_entries_to_selected_paths();
    try {
        append_media_rename_suggestions();
    } catch (const std::exception& error) {
        return {AnalysisRunResult::Status::Failed, std::string("Analysis error: ") + error.what()};
    }
    // A stop that arrives during the suggestions turns a finished analysis into a cancelled one.
    if (should_stop()) {
        return {AnalysisRunResult::Status::Cancelled, std::string()};
    }
    apply_rename_only_preferences(files_to_sort_);
    // The review list is all the job works with from here on; the lists it
    // was made from would hold every entry a second and a third time.
    std::vector<CategorizedFile>().swap(cached_entries_);
    std::vector<CategorizedFile>().swap(new_entries_);
    std::vector<FileEntry>().swap(pending_entries_);
    return result;
}
