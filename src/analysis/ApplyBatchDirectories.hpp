#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class IStorageProvider;

// The folders an apply batch has created so far, each once, with the answer
// of "which of them lie on the way to this folder" kept per folder until the
// list grows. Every move records those of its own folder, so whichever move
// into a created folder is undone last finds it empty and removes it.
class ApplyBatchDirectories {
public:
    std::vector<std::string> list;
    std::unordered_set<std::string> members;
    // Each listed folder's normal text, worked out once as it is listed.
    std::vector<std::string> list_texts;
    std::unordered_map<std::string, std::vector<std::string>> recorded;
    // Every folder the batch set out to create, for an entry that moved or
    // not: those still empty when the batch ends can be removed again, so an
    // entry skipped after its folders were made leaves none behind.
    std::vector<std::string> attempted;
    std::unordered_set<std::string> attempted_members;
    // Destination folders a pass has already looked at: a planning pass
    // changes nothing, so a folder's missing ancestors stay what they were;
    // an applying pass has created (or found) the folder.
    std::unordered_map<std::string, std::vector<std::string>> missing_seen;
    std::unordered_set<std::string> ensured;

    void attempt(const std::vector<std::string>& folders);
    const std::vector<std::string>& missing_for(const IStorageProvider& provider, const std::string& folder);
    void add(const std::vector<std::string>& created);
    const std::vector<std::string>& recorded_for(const std::string& target);
};
