/*
 * Plans and carries out the move of one file into a category folder, with or without a subcategory
 * folder below it. The constructor and the setters check labels, folders and names before any path
 * is joined, so an existing object always holds paths made from accepted parts. Previews and moves
 * take their paths from build_move_paths and therefore agree. Folder creation, moves and the
 * containment check go through one StorageMoveBatch, either the caller's or one made on first
 * need. Constructor, setters and create_cat_dirs report a refusal by throwing, while move_file
 * returns it in its result.
 */
#include "analysis/MovableCategorizedFile.hpp"

#include "categorize/CategoryLabelText.hpp"
#include "config/Logger.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "storage/DestinationContainment.hpp"
#include "storage/IStorageProvider.hpp"

#include <optional>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;
using text_conversions::join_utf8;

namespace {

// Callers test the result before use, so a missing logger costs the log line and never the move.
std::shared_ptr<spdlog::logger> core_logger()
{
    return Logger::get_logger("core_logger");
}

// The label checks of a move, in their order; the first failure's reason.
std::optional<std::string> label_refusal(const std::string& category, const std::string& subcategory)
{
    using Text = CategoryLabelText;
    // Empty labels are ruled out first, so the checks below always get text to look at. Each check
    // covers both labels, and the reason does not say which one failed.
    if (category.empty() || subcategory.empty()) {
        return "Category or subcategory is empty";
    }
    if (!TextEncoding::label_within_limits(category) || !TextEncoding::label_within_limits(subcategory)) {
        return "Category or subcategory exceeds max length";
    }
    if (!Text::contains_only_allowed_chars(category) || !Text::contains_only_allowed_chars(subcategory)) {
        return "Category or subcategory contains disallowed characters";
    }
    if (Text::looks_like_extension_label(category) || Text::looks_like_extension_label(subcategory)) {
        return "Category or subcategory looks like a file extension";
    }
    if (Text::is_reserved_windows_name(category) || Text::is_reserved_windows_name(subcategory)) {
        return "Category or subcategory is a reserved name";
    }
    if (Text::has_leading_or_trailing_space_or_dot(category) || Text::has_leading_or_trailing_space_or_dot(subcategory)) {
        return "Category or subcategory has leading/trailing space or dot";
    }
    return std::nullopt;
}

// A name joined to a folder must stay inside it. Names that exist on disk
// may hold anything Linux allows (colons, a leading dot), so only what would
// leave the folder, or name none, is refused.
std::optional<std::string> name_refusal(const std::string& name)
{
    if (name.empty()) {
        return "File name is empty";
    }
    if (name == "." || name == "..") {
        return "File name is . or ..";
    }
    // A NUL is refused along with the slash because system calls take C strings: "a\0b" would name
    // the file "a".
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        return "File name contains a path separator";
    }
    return std::nullopt;
}

// Absolute in the POSIX sense, a leading slash; an empty path is not absolute.
bool is_absolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

// Logs the reason with all parts, then throws what and reason joined into one text. It never
// returns, so the checks that call it need no return of their own.
[[noreturn]] void refuse(const std::string& dir, const std::string& category, const std::string& subcategory,
                         const std::string& file, const std::string& what, const std::string& reason)
{
    if (auto logger = core_logger()) {
        logger->error("Invalid path components while constructing MovableCategorizedFile (dir='{}', category='{}', "
                      "subcategory='{}', file='{}'): {}",
                      dir, category, subcategory, file, reason);
    }
    throw std::runtime_error(what + reason);
}

} // namespace

// An empty destination_file_name means the file keeps its name. A given batch is held as a plain
// pointer and not owned, so it must outlive this object; with null the object makes its own.
// Throws std::runtime_error when a part is refused.
MovableCategorizedFile::MovableCategorizedFile(const IStorageProvider& provider, const std::string& source_dir_path,
                                               const std::string& dir_path, const std::string& category,
                                               const std::string& subcategory, const std::string& file_name,
                                               const std::string& destination_file_name, StorageMoveBatch* batch)
    : provider_(provider),
      file_name_(file_name),
      destination_file_name_(destination_file_name.empty() ? file_name : destination_file_name),
      source_dir_path_(source_dir_path),
      dir_path_(dir_path),
      category_(category),
      subcategory_(subcategory),
      batch_(batch)
{
    check_and_compute_paths();
}

// The own batch is begun at the first call and kept, so the later checks and moves of this object
// share it. This writes own_batch_ from a const method, so without a caller's batch two threads
// must not use one object at the same time.
StorageMoveBatch& MovableCategorizedFile::batch() const
{
    if (batch_ != nullptr) return *batch_;
    if (!own_batch_) own_batch_ = provider_.begin_move_batch(dir_path_);
    return *own_batch_;
}

// For a file that is sorted within its own folder: source and destination root are the same.
MovableCategorizedFile::MovableCategorizedFile(const IStorageProvider& provider, const std::string& dir_path,
                                               const std::string& category, const std::string& subcategory,
                                               const std::string& file_name, const std::string& destination_file_name)
    : MovableCategorizedFile(provider, dir_path, dir_path, category, subcategory, file_name, destination_file_name)
{
}

// All checks come before the first assignment to a path, so a refused value leaves the old paths
// untouched. The setters rely on this: they restore only the label.
void MovableCategorizedFile::check_and_compute_paths()
{
    if (const auto reason = label_refusal(category_, subcategory_)) {
        refuse(dir_path_, category_, subcategory_, file_name_, "Invalid category/subcategory: ", *reason);
    }
    // The labels are known to be filled by now; an empty destination folder or file name is what
    // can still end here.
    if (dir_path_.empty() || category_.empty() || subcategory_.empty() || file_name_.empty()) {
        if (auto logger = core_logger()) {
            logger->error("Invalid path components while constructing MovableCategorizedFile (dir='{}', "
                          "category='{}', subcategory='{}', file='{}')",
                          dir_path_, category_, subcategory_, file_name_);
        }
        throw std::runtime_error("Invalid path component in CategorizedFile constructor.");
    }
    // A relative folder would resolve against whatever the working folder is.
    if (source_dir_path_.empty()) {
        refuse(dir_path_, category_, subcategory_, file_name_, "Invalid folder: ", "Source folder is empty");
    }
    if (!is_absolute(source_dir_path_)) {
        refuse(dir_path_, category_, subcategory_, file_name_, "Invalid folder: ",
               "Source folder is not an absolute path");
    }
    if (!is_absolute(dir_path_)) {
        refuse(dir_path_, category_, subcategory_, file_name_, "Invalid folder: ",
               "Destination folder is not an absolute path");
    }
    if (const auto reason = name_refusal(file_name_)) {
        refuse(dir_path_, category_, subcategory_, file_name_, "Invalid file name: ", *reason);
    }
    if (const auto reason = name_refusal(destination_file_name_)) {
        refuse(dir_path_, category_, subcategory_, file_name_, "Invalid destination file name: ", *reason);
    }
    // Each name is one element now (the labels and names were checked).
    category_path_ = join_utf8(dir_path_, category_);
    // Each path builds on the one before: "/d", "Docs", "Tax" and "a.pdf" give "/d/Docs",
    // "/d/Docs/Tax" and "/d/Docs/Tax/a.pdf".
    subcategory_path_ = join_utf8(category_path_, subcategory_);
    destination_path_ = join_utf8(subcategory_path_, destination_file_name_);
}

MovableCategorizedFile::MovePaths MovableCategorizedFile::build_move_paths(bool use_subcategories) const
{
    // The folders were joined when the labels were checked; a batch asks
    // for the paths of each entry more than once.
    std::string source = join_utf8(source_dir_path_, file_name_);
    // The stored destination includes the subcategory; without subcategories the name is joined to
    // the category folder instead.
    if (use_subcategories) {
        return MovePaths{std::move(source), destination_path_};
    }
    return MovePaths{std::move(source), join_utf8(category_path_, destination_file_name_)};
}

MovableCategorizedFile::PreviewPaths MovableCategorizedFile::preview_move_paths(bool use_subcategories) const
{
    MovePaths paths = build_move_paths(use_subcategories);
    return PreviewPaths{std::move(paths.source), std::move(paths.destination)};
}

// Walks from base down to folder and returns the first step that exists and is not a directory.
// For "/d" and "/d/Docs/Tax" it looks at "/d/Docs", then "/d/Docs/Tax"; a plain file "Docs" gives
// "/d/Docs". Nothing is returned when the way is free or folder does not lie below base.
std::optional<std::string> MovableCategorizedFile::file_in_the_way(const std::string& base, const std::string& folder)
{
    const fs::path base_path = Utils::utf8_to_path(base);
    const fs::path relative = Utils::utf8_to_path(folder).lexically_relative(base_path);
    // The comparison is purely textual. An empty result means that no relative path exists, and a
    // leading ".." that folder lies outside base; neither has steps to walk.
    if (relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    fs::path step = base_path;
    for (const fs::path& part : relative) {
        // When folder equals base the relative path is ".", so base itself is not examined.
        if (part == ".") continue;
        step /= part;
        std::error_code ec;
        // status follows links, so a link to a directory counts as a directory and is not in the
        // way.
        const fs::file_status status = fs::status(step, ec);
        if (status.type() == fs::file_type::not_found) {
            // Nothing below a missing folder can be in the way.
            return std::nullopt;
        }
        // A step whose status cannot be read is passed over and the walk goes on; only a known
        // type other than directory is reported.
        if (!ec && status.type() != fs::file_type::directory) {
            return Utils::path_to_utf8(step);
        }
    }
    return std::nullopt;
}

std::string MovableCategorizedFile::file_in_the_way_reason(const std::string& file)
{
    return "The destination folder cannot be made: '" + file + "' is a file.";
}

// Returns the reason why the target folder cannot be used, or nothing when it can. An escape from
// the destination root is asked about first, and the search for a file in the way runs only when
// there is none.
std::optional<std::string> MovableCategorizedFile::destination_refusal(bool use_subcategories) const
{
    const std::string& folder = use_subcategories ? subcategory_path_ : category_path_;
    const auto through = batch().destination_escape(folder);
    if (!through) {
        if (const auto file = file_in_the_way(dir_path_, folder)) {
            if (auto logger = core_logger()) {
                logger->warn("Refusing to move '{}' into '{}': '{}' is a file", file_name_, folder, *file);
            }
            return file_in_the_way_reason(*file);
        }
        return std::nullopt;
    }
    if (auto logger = core_logger()) {
        logger->warn("Refusing to move '{}' into '{}': '{}' leads outside '{}'", file_name_, folder, *through,
                     dir_path_);
    }
    return DestinationContainment::refusal(*through);
}

// Makes the category folder and, if wanted, the subcategory folder inside it, in that order. If
// the second one fails, the first stays in place. Each failure is thrown as std::runtime_error.
void MovableCategorizedFile::create_cat_dirs(bool use_subcategories) const
{
    if (const auto refusal = destination_refusal(use_subcategories)) {
        throw std::runtime_error(*refusal);
    }
    // log_line is a parameter and not a constant the compiler could check, hence fmt::runtime;
    // each text passed must have exactly two placeholders, for the file name and the error. An
    // empty error from the batch is replaced by the fallback, so the exception always has a text.
    const auto ensure = [this](const std::string& folder, const char* log_line, const char* fallback) {
        std::string error;
        if (batch().ensure_directory(folder, &error)) {
            return;
        }
        if (auto logger = core_logger()) {
            logger->error(fmt::runtime(log_line), file_name_, error);
        }
        throw std::runtime_error(error.empty() ? std::string(fallback) : error);
    };
    ensure(category_path_, "Failed to create category directory for '{}': {}", "Failed to create category directory.");
    if (use_subcategories) {
        ensure(subcategory_path_, "Failed to create subcategory directory for '{}': {}",
               "Failed to create subcategory directory.");
    }
}

StorageMutationResult MovableCategorizedFile::move_file(bool use_subcategories) const
{
    // The batch's move refuses a folder that leads out by itself, at the
    // moment of the move.
    const MovePaths paths = build_move_paths(use_subcategories);
    StorageMutationResult result = perform_move(paths.source, paths.destination);
    // A result already marked as skipped keeps its own message; only a plain failure is looked
    // into further.
    if (!result.success && !result.skipped) {
        // A file where a category folder should be fails the move in the
        // system's words ("Not a directory"); the row names the file, as
        // the plan did. Asked only after a failure, so a move costs no
        // look at its folders.
        if (auto refusal = destination_refusal(use_subcategories)) {
            // The failure becomes a refusal with a readable reason. perform_move has already
            // logged the system's own error by then, so that detail is still in the log.
            result.skipped = true;
            result.message = std::move(*refusal);
        }
    }
    return result;
}

// Logs each outcome at its own level: a refusal as a warning, a success as info, any other failure
// as an error. A move with moved_with_warning is still a success and gets a second line with its
// message. The result goes back unchanged.
StorageMutationResult MovableCategorizedFile::perform_move(const std::string& from, const std::string& to) const
{
    const auto logger = core_logger();

    const StorageMutationResult result = batch().move_entry(from, to);
    if (logger && !result.success && result.skipped) {
        // A refusal, whether the checks before the move or the move
        // itself found it.
        logger->warn("Preflight blocked move '{}' -> '{}': {}", from, to, result.message);
    }
    if (logger) {
        if (result.success) {
            logger->info("Moved '{}' to '{}'", from, to);
            if (result.moved_with_warning) {
                logger->warn("Moved '{}' to '{}' but: {}", from, to, result.message);
            }
        } else if (!result.skipped) {
            logger->error("Failed to move '{}' to '{}': {}", from, to, result.message);
        }
    }
    return result;
}

std::string MovableCategorizedFile::get_category_path() const
{
    return category_path_;
}

std::string MovableCategorizedFile::get_subcategory_path() const
{
    return subcategory_path_;
}

// This path always includes the subcategory folder. For a move without subcategories,
// preview_move_paths(false) gives the real destination.
std::string MovableCategorizedFile::get_destination_path() const
{
    return destination_path_;
}

// The new label is put in place first because the checks read the members. If they refuse it, the
// old label returns and the exception goes on to the caller, so label and paths still belong
// together.
void MovableCategorizedFile::set_category(const std::string& category)
{
    std::string previous = std::exchange(category_, category);
    try {
        check_and_compute_paths();
    } catch (...) {
        category_ = std::move(previous);
        throw;
    }
}

// Works like set_category: after a refused label, such as an empty one, the object can still be
// used with its previous subcategory and paths.
void MovableCategorizedFile::set_subcategory(const std::string& subcategory)
{
    std::string previous = std::exchange(subcategory_, subcategory);
    try {
        check_and_compute_paths();
    } catch (...) {
        subcategory_ = std::move(previous);
        throw;
    }
}
