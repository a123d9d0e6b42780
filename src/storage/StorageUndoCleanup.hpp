#pragma once

#include <cstddef>
#include <string>
#include <vector>

class IStorageProvider;

// Keeps track of the folders a batch creates so that undo removes those
// again, and no others. Paths are UTF-8 texts, compared in lexically normal
// form (no link resolved, the file system not asked).
class StorageUndoCleanup {
public:
    // The target and its missing ancestors, outermost first (what creating
    // the target will create). Existence is asked through the provider.
    static std::vector<std::string> missing_directories_for_target(const IStorageProvider& provider,
                                                                   const std::string& target_directory);

    // Those recorded directories that are the target or one of its
    // ancestors, normalised, without duplicates, shortest first.
    static std::vector<std::string> recorded_directories_for_target(const std::vector<std::string>& recorded_directories,
                                                                    const std::string& target_directory);
    // The same in two steps, for a batch that asks for many targets: each
    // recorded directory's normal text once (empty for none and for a root),
    // then the choice among those texts.
    static std::string recorded_directory_text(const std::string& recorded_directory);
    static std::vector<std::string> recorded_among(const std::vector<std::string>& recorded_texts,
                                                   const std::string& target_directory);

    // Removes each listed directory that is still a real, empty directory,
    // deepest first; returns how many were removed. A folder that holds
    // anything is never removed.
    static std::size_t remove_empty_created_directories(const std::vector<std::string>& created_directories);

    // Removes the empty parent folders of path, climbing upward, but only
    // folders strictly inside stop_directory: the stop folder itself and
    // everything above it stay. An empty stop_directory removes nothing.
    static std::size_t remove_empty_parent_directories(const std::string& path, const std::string& stop_directory);
};
