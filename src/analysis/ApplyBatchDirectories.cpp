#include "analysis/ApplyBatchDirectories.hpp"

#include "storage/StorageUndoCleanup.hpp"

void ApplyBatchDirectories::attempt(const std::vector<std::string>& folders)
{
    for (const auto& folder : folders) {
        if (attempted_members.insert(folder).second) {
            attempted.push_back(folder);
        }
    }
}

const std::vector<std::string>& ApplyBatchDirectories::missing_for(const IStorageProvider& provider,
                                                                   const std::string& folder)
{
    auto it = missing_seen.find(folder);
    if (it == missing_seen.end()) {
        it = missing_seen.emplace(folder, StorageUndoCleanup::missing_directories_for_target(provider, folder)).first;
    }
    return it->second;
}

void ApplyBatchDirectories::add(const std::vector<std::string>& created)
{
    for (const auto& folder : created) {
        if (members.insert(folder).second) {
            list.push_back(folder);
            list_texts.push_back(StorageUndoCleanup::recorded_directory_text(folder));
            recorded.clear();
        }
    }
}

const std::vector<std::string>& ApplyBatchDirectories::recorded_for(const std::string& target)
{
    auto it = recorded.find(target);
    if (it == recorded.end()) {
        it = recorded.emplace(target, StorageUndoCleanup::recorded_among(list_texts, target)).first;
    }
    return it->second;
}
