#include "analysis/ResultsCoordinator.hpp"

#include "config/Utils.hpp"
#include "storage/IStorageProvider.hpp"

#include <cstddef>
#include <functional>
#include <unordered_map>

namespace {

struct TypedKey {
    FileType type;
    std::string key;

    bool operator==(const TypedKey&) const = default;
};

struct TypedKeyHash {
    std::size_t operator()(const TypedKey& value) const noexcept
    {
        return std::hash<std::string>{}(value.key) * 31u + static_cast<std::size_t>(value.type);
    }
};

} // namespace

ResultsCoordinator::ResultsCoordinator(IStorageProvider& provider) : provider_(&provider) {}

void ResultsCoordinator::set_storage_provider(IStorageProvider& provider)
{
    provider_ = &provider;
}

std::string ResultsCoordinator::cache_key(const std::string& text) const
{
    return provider_->comparison_key(text);
}

std::vector<FileEntry> ResultsCoordinator::list_directory(const std::string& directory,
                                                          FileScanOptions options) const
{
    return provider_->list_directory(directory, options);
}

std::string ResultsCoordinator::full_path_of(const CategorizedFile& file)
{
    return Utils::path_to_utf8(Utils::utf8_to_path(file.filePath) / Utils::utf8_to_path(file.fileName));
}

std::unordered_set<std::string> ResultsCoordinator::extract_file_names(const std::vector<CategorizedFile>& files,
                                                                       bool full_paths) const
{
    std::unordered_set<std::string> keys;
    keys.reserve(files.size());
    for (const auto& file : files) {
        keys.insert(cache_key(full_paths ? full_path_of(file) : file.fileName));
    }
    return keys;
}

std::vector<FileEntry> ResultsCoordinator::find_files_to_categorize(const std::string& directory,
                                                                    FileScanOptions options,
                                                                    const std::unordered_set<std::string>& known_keys,
                                                                    bool full_paths) const
{
    return files_to_categorize_in(provider_->list_directory(directory, options), known_keys, full_paths);
}

std::vector<FileEntry> ResultsCoordinator::files_to_categorize_in(const std::vector<FileEntry>& listing,
                                                                  const std::unordered_set<std::string>& known_keys,
                                                                  bool full_paths) const
{
    std::unordered_set<std::string> lookup;
    lookup.reserve(known_keys.size());
    for (const auto& key : known_keys) {
        lookup.insert(cache_key(key));
    }
    std::vector<FileEntry> pending;
    for (const auto& entry : listing) {
        // Nothing can read it; the review lists it with why.
        if (!entry.left_out_reason.empty()) continue;
        if (!lookup.contains(cache_key(full_paths ? entry.full_path : entry.file_name))) {
            pending.push_back(entry);
        }
    }
    return pending;
}

std::vector<CategorizedFile> ResultsCoordinator::compute_files_to_sort(
    const std::string& /*directory*/, FileScanOptions /*options*/, const std::vector<FileEntry>& entries,
    const std::vector<CategorizedFile>& categorized, bool full_paths) const
{
    // One pass over the results: the first of each type and key wins.
    std::unordered_map<TypedKey, std::size_t, TypedKeyHash> first_result;
    first_result.reserve(categorized.size());
    for (std::size_t i = 0; i < categorized.size(); ++i) {
        const auto& file = categorized[i];
        first_result.try_emplace(TypedKey{file.type, cache_key(full_paths ? full_path_of(file) : file.fileName)}, i);
    }

    std::vector<CategorizedFile> to_sort;
    to_sort.reserve(entries.size());
    for (const auto& entry : entries) {
        if (!entry.left_out_reason.empty()) {
            // Listed, never analysed: the review shows it unlabelled, with
            // the reason, and an apply skips it.
            CategorizedFile left_out;
            left_out.filePath = Utils::path_to_utf8(Utils::utf8_to_path(entry.full_path).parent_path());
            left_out.fileName = entry.file_name;
            left_out.type = entry.type;
            left_out.unassignedReason = entry.left_out_reason;
            to_sort.push_back(std::move(left_out));
            continue;
        }
        const auto found =
            first_result.find(TypedKey{entry.type, cache_key(full_paths ? entry.full_path : entry.file_name)});
        if (found == first_result.end()) {
            continue;
        }
        CategorizedFile copy = categorized[found->second];
        copy.fileName = entry.file_name;
        to_sort.push_back(std::move(copy));
    }
    return to_sort;
}
