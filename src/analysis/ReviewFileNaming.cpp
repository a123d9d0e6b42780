#include "analysis/ReviewFileNaming.hpp"

#include "analysis/MovableCategorizedFile.hpp"

#include "analysis/ReviewNameValidator.hpp"
#include "config/FileFamily.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "content/DocumentTextAnalyzer.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

struct NameParts {
    std::string stem;
    std::string extension;
};

// As a file-system path sees a name: the extension runs from the last dot
// unless that dot starts the name; "." and ".." have none.
NameParts split_name(const std::string& name)
{
    if (name == "." || name == "..") {
        return {name, {}};
    }
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        return {name, {}};
    }
    NameParts parts{name.substr(0, dot), name.substr(dot)};
    if (parts.stem.empty()) {
        return {name, {}};
    }
    return parts;
}

// Digits only, at least 1, within a signed 32-bit integer.
std::optional<std::int32_t> parse_suffix_number(std::string_view digits)
{
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    if (value < 1) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

struct Suffix {
    std::string base;
    std::int32_t number = 0;
};

// "IMG_0001": base "IMG", number 1.
std::optional<Suffix> parse_underscore_suffix(const std::string& stem)
{
    const auto underscore = stem.rfind('_');
    if (underscore == std::string::npos || underscore == 0) {
        return std::nullopt;
    }
    const auto number = parse_suffix_number(std::string_view(stem).substr(underscore + 1));
    if (!number) {
        return std::nullopt;
    }
    return Suffix{stem.substr(0, underscore), *number};
}

// "Report (3)": base "Report", number 3.
std::optional<Suffix> parse_parenthesized_suffix(const std::string& stem)
{
    if (stem.size() < 4 || stem.back() != ')') {
        return std::nullopt;
    }
    const auto open = stem.rfind('(');
    if (open == std::string::npos || open < 1 || stem[open - 1] != ' ') {
        return std::nullopt;
    }
    const auto number = parse_suffix_number(std::string_view(stem).substr(open + 1, stem.size() - open - 2));
    if (!number || open - 1 == 0) {
        return std::nullopt;
    }
    return Suffix{stem.substr(0, open - 1), *number};
}

bool file_exists_in_target_dir(const fs::path& target_dir, const std::string& name)
{
    if (target_dir.empty()) {
        return false;
    }
    std::error_code ec;
    const fs::file_status status = fs::status(target_dir / Utils::utf8_to_path(name), ec);
    return !ec && fs::exists(status);
}

bool is_taken(const std::string& name, const fs::path& target_dir, const ReviewFileNaming::UsedNames& used_names)
{
    return used_names.contains(ReviewFileNaming::to_lower_copy_str(name)) ||
           file_exists_in_target_dir(target_dir, name);
}

std::int32_t to_counter(std::int64_t value)
{
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

bool should_deduplicate_suggested_name(const CategorizedFile& file)
{
    return file.type == FileType::File && !file.suggestedName.empty() && !file.renameApplied &&
           ReviewFileNaming::to_lower_copy_str(file.suggestedName) != ReviewFileNaming::to_lower_copy_str(file.fileName);
}

} // namespace

namespace ReviewFileNaming {

std::string to_lower_copy_str(std::string text)
{
    return TextEncoding::to_lower_ascii(text);
}

bool is_supported_image_entry(const std::string& dir_path, const std::string& file_name, FileType type)
{
    return type == FileType::File &&
           FileFamily::is_analysable_image(Utils::utf8_to_path(dir_path) / Utils::utf8_to_path(file_name));
}

bool is_supported_document_entry(const std::string& dir_path, const std::string& file_name, FileType type)
{
    return type == FileType::File &&
           DocumentTextAnalyzer::is_supported_document(Utils::utf8_to_path(dir_path) / Utils::utf8_to_path(file_name));
}

std::string subcategory_or_category(const std::string& category, const std::string& subcategory)
{
    return ReviewNameValidator::is_missing_category_label(subcategory) ? category : subcategory;
}

std::optional<fs::path> move_target_dir(const CategorizedFile& file, const std::string& base_dir,
                                        bool use_subcategories)
{
    const fs::path base = Utils::utf8_to_path(base_dir.empty() ? file.filePath : base_dir);
    if (file.folderTreeMode && !file.targetFolder.empty()) {
        const auto validation = FolderTreeCatalog::validate_relative_folder_path(file.targetFolder);
        if (validation.valid) {
            return base / Utils::utf8_to_path(validation.normalized_path);
        }
    }
    const std::string& category = file.category.empty() ? file.canonicalCategory : file.category;
    if (ReviewNameValidator::is_missing_category_label(category)) {
        return std::nullopt;
    }
    fs::path target = base / Utils::utf8_to_path(category);
    if (use_subcategories) {
        const std::string& given = file.subcategory.empty() ? file.canonicalSubcategory : file.subcategory;
        target /= Utils::utf8_to_path(subcategory_or_category(category, given));
    }
    return target;
}

fs::path build_suggested_target_dir(const CategorizedFile& file, const std::string& base_dir, bool use_subcategories,
                                    bool move_to_category_folders)
{
    const fs::path own = Utils::utf8_to_path(file.filePath);
    if (!move_to_category_folders || file.renameOnly) {
        return own;
    }
    return move_target_dir(file, base_dir, use_subcategories).value_or(own);
}

std::string build_unique_suggested_name(const std::string& desired_name, const fs::path& target_dir,
                                        UsedNames& used_names, SuffixCounters& counters, bool force_suffix)
{
    const NameParts parts = split_name(desired_name);
    const auto suffix = parse_underscore_suffix(parts.stem);
    const std::string& stem = suffix ? suffix->base : parts.stem;
    std::int64_t n = suffix ? suffix->number : 1;

    const bool taken = is_taken(desired_name, target_dir, used_names);
    if (!taken && (!force_suffix || suffix)) {
        return desired_name;
    }
    const std::string key = suffix ? to_lower_copy_str(stem) + parts.extension : to_lower_copy_str(desired_name);
    if (const auto stored = counters.find(key); stored != counters.end()) {
        n = stored->second;
    }
    std::string candidate;
    do {
        candidate = stem + "_" + std::to_string(n) + parts.extension;
        ++n;
    } while (is_taken(candidate, target_dir, used_names));
    counters[key] = to_counter(n);
    return candidate;
}

std::string build_unique_move_name(const std::string& desired_name, const fs::path& target_dir, UsedNames& used_names,
                                   SuffixCounters& counters)
{
    if (!is_taken(desired_name, target_dir, used_names)) {
        return desired_name;
    }
    const NameParts parts = split_name(desired_name);
    const auto suffix = parse_parenthesized_suffix(parts.stem);
    const std::string& stem = suffix ? suffix->base : parts.stem;
    std::int64_t n = suffix ? suffix->number : 1;
    const std::string key = to_lower_copy_str(stem) + parts.extension;
    if (const auto stored = counters.find(key); stored != counters.end()) {
        n = std::max<std::int64_t>(n, stored->second);
    }
    std::string candidate;
    do {
        candidate = stem + " (" + std::to_string(n) + ")" + parts.extension;
        ++n;
    } while (is_taken(candidate, target_dir, used_names));
    counters[key] = to_counter(n);
    return candidate;
}

void ensure_unique_suggested_names(std::vector<CategorizedFile>& files, const std::string& base_dir,
                                   bool use_subcategories, bool move_to_category_folders)
{
    struct FolderState {
        UsedNames used_names;
        SuffixCounters counters;
    };
    const auto target_of = [&](const CategorizedFile& file) {
        return build_suggested_target_dir(file, base_dir, use_subcategories, move_to_category_folders);
    };
    // The folder text and the lower-cased proposal, joined by a byte that
    // neither can hold.
    const auto share_key = [](const std::string& folder, const std::string& name) {
        return folder + '\0' + to_lower_copy_str(name);
    };

    std::unordered_map<std::string, int> shared;
    for (const auto& file : files) {
        if (should_deduplicate_suggested_name(file)) {
            ++shared[share_key(Utils::path_to_utf8(target_of(file)), file.suggestedName)];
        }
    }

    std::unordered_map<std::string, FolderState> folders;
    for (auto& file : files) {
        if (!should_deduplicate_suggested_name(file)) {
            continue;
        }
        const fs::path target = target_of(file);
        const std::string folder = Utils::path_to_utf8(target);
        const int count = shared[share_key(folder, file.suggestedName)];
        FolderState& state = folders[folder];
        file.suggestedName =
            build_unique_suggested_name(file.suggestedName, target, state.used_names, state.counters, count > 1);
        state.used_names.insert(to_lower_copy_str(file.suggestedName));
    }
}

std::vector<std::string> plan_move_names(const std::vector<MoveNameRequest>& requests, const std::string& base_dir,
                                         bool use_subcategories)
{
    return plan_moves(requests, base_dir, use_subcategories, true).names;
}

MovePlan plan_moves(const std::vector<MoveNameRequest>& requests, const std::string& base_dir,
                    bool use_subcategories, bool plan_names)
{
    struct FolderState {
        UsedNames used_names;
        SuffixCounters counters;
        // The file in the place of this folder or of one on its way.
        std::optional<std::string> file_in_the_way;
    };
    // Folders compared as the move names them, without a final separator.
    const auto folder_key = [](const fs::path& folder) {
        std::string key = Utils::path_to_utf8(folder.lexically_normal());
        while (key.size() > 1 && key.back() == '/') key.pop_back();
        return key;
    };
    // A batch's entries share a few folders and label pairs: the target
    // folder and its key are worked out once for each set of the texts
    // move_target_dir reads, not once per entry.
    struct Target {
        std::optional<fs::path> folder;
        std::string key;
    };
    std::unordered_map<std::string, Target> targets;
    const auto target_of = [&](const CategorizedFile& file) -> const Target& {
        // Each text after its length, so that no two sets read alike.
        std::string texts(file.folderTreeMode ? "1" : "0");
        for (const std::string* text : {base_dir.empty() ? &file.filePath : &base_dir, &file.targetFolder,
                                        &file.category, &file.canonicalCategory, &file.subcategory,
                                        &file.canonicalSubcategory}) {
            texts += std::to_string(text->size());
            texts += ':';
            texts += *text;
        }
        auto [at, fresh] = targets.try_emplace(std::move(texts));
        if (fresh) {
            at->second.folder = move_target_dir(file, base_dir, use_subcategories);
            if (at->second.folder) {
                at->second.key = folder_key(*at->second.folder);
            }
        }
        return at->second;
    };
    MovePlan plan;
    plan.names.resize(requests.size());
    plan.blocked.resize(requests.size());
    std::unordered_map<std::string, FolderState> folders;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const MoveNameRequest& request = requests[i];
        if (request.file == nullptr || request.file->renameOnly) continue;
        const CategorizedFile& file = *request.file;
        const Target& found = target_of(file);
        const std::optional<fs::path>& target = found.folder;
        if (!target) continue;
        const std::string& key = found.key;
        auto [place, first_seen] = folders.try_emplace(key);
        FolderState& state = place->second;
        if (first_seen) {
            state.file_in_the_way = MovableCategorizedFile::file_in_the_way(
                base_dir.empty() ? file.filePath : base_dir, Utils::path_to_utf8(*target));
        }
        if (state.file_in_the_way) {
            plan.blocked[i] = MovableCategorizedFile::file_in_the_way_reason(*state.file_in_the_way);
            continue;
        }
        if (!plan_names || request.desired_name.empty()) continue;
        const std::string& desired = request.desired_name;
        const std::string lowered = to_lower_copy_str(desired);
        // A file already where it would go does not take its own name away.
        const bool stays = desired == file.fileName && folder_key(Utils::utf8_to_path(file.filePath)) == key;
        plan.names[i] = stays && !state.used_names.contains(lowered)
                            ? desired
                            : build_unique_move_name(desired, *target, state.used_names, state.counters);
        state.used_names.insert(to_lower_copy_str(plan.names[i]));
    }
    return plan;
}

} // namespace ReviewFileNaming
