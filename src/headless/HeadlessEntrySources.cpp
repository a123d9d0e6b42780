#include "headless/HeadlessEntrySources.hpp"

#include "config/TextConversions.hpp"
#include "config/Utils.hpp"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool is_single_component(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Whether path is root or lies below it, compared lexically.
bool lies_at_or_below(const fs::path& path, const fs::path& root)
{
    fs::path normal_root = root.lexically_normal();
    if (normal_root.filename().empty() && normal_root.has_relative_path()) {
        normal_root = normal_root.parent_path();
    }
    const fs::path normal_path = path.lexically_normal();
    auto root_it = normal_root.begin();
    auto path_it = normal_path.begin();
    for (; root_it != normal_root.end(); ++root_it, ++path_it) {
        if (root_it->empty()) {
            continue; // the empty last element of a path ending in "/"
        }
        if (path_it == normal_path.end() || *path_it != *root_it) {
            return false;
        }
    }
    return true;
}

fs::path without_trailing_separator(fs::path path)
{
    if (path.filename().empty() && path.has_relative_path()) {
        path = path.parent_path();
    }
    return path;
}

// The path with every link resolved (as far as it exists), else as written.
fs::path resolved_or_normal(const fs::path& path)
{
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(path, error);
    if (error || resolved.empty()) {
        resolved = path;
    }
    return without_trailing_separator(resolved.lexically_normal());
}

const std::string kSameFile = "Another entry names the same file.";

} // namespace

HeadlessEntrySources::HeadlessEntrySources(const std::optional<std::vector<std::string>>& allowed_roots)
    : check_roots_(allowed_roots.has_value())
{
    if (!allowed_roots) {
        return;
    }
    for (const auto& root : *allowed_roots) {
        const fs::path root_path = without_trailing_separator(Utils::utf8_to_path(root).lexically_normal());
        if (!root_path.is_absolute()) {
            continue;
        }
        roots_.push_back(resolved_or_normal(root_path));
        // A reviewed path that is itself a link (a selected file that is
        // one) is also taken by its own name.
        if (root_path.has_filename()) {
            roots_.push_back(resolved_or_normal(root_path.parent_path()) / root_path.filename());
        }
    }
}

std::string HeadlessEntrySources::joined(const std::string& folder, const std::string& name)
{
    return text_conversions::join_utf8(folder, name);
}

std::optional<std::string> HeadlessEntrySources::origin_refusal(const CategorizedFile& entry)
{
    // A path is absolute here when it starts at the root.
    if (entry.filePath.empty() || entry.filePath.front() != '/') {
        return "Entry folder is not an absolute path.";
    }
    if (!is_single_component(entry.fileName)) {
        return "Entry file name is not a single path component.";
    }
    return std::nullopt;
}

std::vector<std::size_t> HeadlessEntrySources::add(const CategorizedFile& entry)
{
    const std::size_t index = refusals_.size();
    refusals_.emplace_back();
    if (origin_refusal(entry)) {
        return {}; // refused on its own
    }
    auto folder = folders_.find(entry.filePath);
    if (folder == folders_.end()) {
        Folder made{resolved_or_normal(Utils::utf8_to_path(entry.filePath))};
        made.within_roots = check_roots_ && std::any_of(roots_.begin(), roots_.end(), [&made](const fs::path& root) {
                                return lies_at_or_below(made.resolved, root);
                            });
        folder = folders_.emplace(entry.filePath, std::move(made)).first;
    }
    std::string source = joined(folder->second.resolved.native(), entry.fileName);
    // The folder is resolved and normal, and the name one element of its
    // own: outside every root, the source lies at or below one only when it
    // is that root (a reviewed file).
    if (check_roots_ && !folder->second.within_roots &&
        std::none_of(roots_.begin(), roots_.end(), [&source](const fs::path& root) {
            return lies_at_or_below(Utils::utf8_to_path(source), root);
        })) {
        refusals_[index] = "Entry lies outside the reviewed paths.";
        return {};
    }
    auto [use, fresh] = uses_.try_emplace(std::move(source), Use{index, 0});
    ++use->second.count;
    if (use->second.count == 1) {
        return {};
    }
    refusals_[index] = kSameFile;
    if (use->second.count == 2) {
        refusals_[use->second.first] = kSameFile;
        return {use->second.first};
    }
    return {};
}

void HeadlessEntrySources::forget_sources()
{
    std::unordered_map<std::string, Folder>().swap(folders_);
    std::unordered_map<std::string, Use>().swap(uses_);
}
