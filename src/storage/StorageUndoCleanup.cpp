/*
 * Works out which folders a batch will create, picks the recorded ones that matter for a target,
 * and removes them again once they are empty. Before creation the missing folders are listed
 * through the provider; on undo the removal goes to the file system directly. Choosing and
 * ordering rest on path text alone, and rmdir has the last word on whether a folder goes.
 */
#include "storage/StorageUndoCleanup.hpp"

#include "config/Utils.hpp"
#include "storage/IStorageProvider.hpp"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path normalised(const std::string& text)
{
    return Utils::utf8_to_path(text).lexically_normal();
}

bool is_root(const fs::path& path)
{
    // An empty path equals its empty root path, so it counts as a root too.
    return path == path.root_path();
}

bool ends_with_separator(const std::string& text)
{
    return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

// True when path lies strictly inside folder (both lexically normal).
bool strictly_inside(const fs::path& path, const fs::path& folder)
{
    std::string folder_text = Utils::path_to_utf8(folder);
    const std::string path_text = Utils::path_to_utf8(path);
    // The separator makes the prefix end at a whole name: "/a/b" lies inside "/a", "/ab" does not.
    // A folder such as "/" already ends with one and gets no second.
    if (!ends_with_separator(folder_text)) folder_text.push_back('/');
    return path_text.size() > folder_text.size() && path_text.compare(0, folder_text.size(), folder_text) == 0;
}

// Removes path when it is an empty folder. rmdir never removes a link (or
// a file) standing where the folder was, and refuses, atomically, a folder
// that holds anything: asking it directly costs one call, where listing the
// folder first would read through every entry of a large one.
bool remove_if_empty_directory(fs::path path)
{
    // Drops a trailing separator, because lstat on "link/" would look at the folder behind the
    // link instead of the link itself.
    if (path.filename().empty() && path.has_relative_path()) path = path.parent_path();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return ::rmdir(path.c_str()) == 0;
}

} // namespace

std::vector<std::string> StorageUndoCleanup::missing_directories_for_target(const IStorageProvider& provider,
                                                                            const std::string& target_directory)
{
    std::vector<std::string> missing;
    fs::path current = normalised(target_directory);
    // "a/b/" names the same folder as "a/b"; listing both would record one
    // folder twice.
    if (!current.empty() && current.filename().empty() && current.has_relative_path()) {
        current = current.parent_path();
    }
    // Climbs until something exists: for "/a/b/c" with only "/a" present it collects "/a/b/c" and
    // "/a/b". A relative path ends the loop when its parent becomes empty.
    while (!current.empty()) {
        if (is_root(current)) break;
        if (provider.path_exists(Utils::path_to_utf8(current))) break;
        missing.push_back(Utils::path_to_utf8(current));
        fs::path parent = current.parent_path();
        if (parent == current) break;
        current = std::move(parent);
    }
    // Collected from the inside out, so turned round to put the outermost folder first.
    std::reverse(missing.begin(), missing.end());
    return missing;
}

std::vector<std::string> StorageUndoCleanup::recorded_directories_for_target(
    const std::vector<std::string>& recorded_directories, const std::string& target_directory)
{
    std::vector<std::string> texts;
    texts.reserve(recorded_directories.size());
    for (const auto& recorded : recorded_directories) {
        texts.push_back(recorded_directory_text(recorded));
    }
    return recorded_among(texts, target_directory);
}

std::string StorageUndoCleanup::recorded_directory_text(const std::string& recorded_directory)
{
    const fs::path path = normalised(recorded_directory);
    if (path.empty() || is_root(path)) return {};
    return Utils::path_to_utf8(path.lexically_normal());
}

std::vector<std::string> StorageUndoCleanup::recorded_among(const std::vector<std::string>& recorded_texts,
                                                            const std::string& target_directory)
{
    const std::string target = Utils::path_to_utf8(normalised(target_directory).lexically_normal());
    std::vector<std::string> retained;
    std::set<std::string> seen;
    std::string prefix;
    for (const std::string& text : recorded_texts) {
        // recorded_directory_text() gives an empty text for an entry that must not take part, such
        // as a root.
        if (text.empty()) continue;
        prefix = text;
        if (!ends_with_separator(prefix)) prefix.push_back('/');
        // For target "/d/2024/05" the text "/d/2024" belongs, since "/d/2024/" begins the target;
        // "/d/20" does not, since "/d/20/" differs from it.
        const bool belongs = text == target || target.compare(0, prefix.size(), prefix) == 0;
        if (belongs && seen.insert(text).second) retained.push_back(text);
    }
    // An ancestor's text is shorter than that of a folder below it, so parents come before their
    // children.
    std::stable_sort(retained.begin(), retained.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    return retained;
}

std::size_t StorageUndoCleanup::remove_empty_created_directories(const std::vector<std::string>& created_directories)
{
    std::vector<fs::path> retained;
    std::set<std::string> seen;
    for (const auto& created : created_directories) {
        if (created.empty()) continue;
        fs::path path = normalised(created);
        if (path.empty() || is_root(path)) continue;
        if (seen.insert(Utils::path_to_utf8(path)).second) retained.push_back(std::move(path));
    }
    // A child's path is longer than its parent's, so the child goes first and may leave the parent
    // empty for its own turn.
    std::stable_sort(retained.begin(), retained.end(), [](const fs::path& a, const fs::path& b) {
        return a.native().size() > b.native().size();
    });

    std::size_t removed = 0;
    for (const auto& path : retained) {
        // A folder that cannot be removed is passed over and the others are still tried.
        if (remove_if_empty_directory(path)) ++removed;
    }
    return removed;
}

std::size_t StorageUndoCleanup::remove_empty_parent_directories(const std::string& path,
                                                                const std::string& stop_directory)
{
    if (stop_directory.empty()) return 0;
    const fs::path stop = normalised(stop_directory);
    std::size_t removed = 0;
    fs::path current = normalised(path).parent_path();
    // For path "/a/b/c/f.txt" and stop "/a" this tries "/a/b/c", then "/a/b", and ends at "/a".
    while (!current.empty() && !is_root(current) && strictly_inside(current, stop)) {
        // A folder that stays keeps its parents non-empty, so climbing further would be pointless.
        if (!remove_if_empty_directory(current)) break;
        ++removed;
        current = current.parent_path();
    }
    return removed;
}
