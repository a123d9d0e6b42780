#pragma once

#include "records/FileType.hpp"

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class DatabaseManager;

// What similar entries were filed under recently, so that one batch of files
// of the same kind ends up under the same labels. Similar means the same
// signature: entry kind and extension. The batch memory lives for one
// categorization pass; the database adds the recent labels of stored entries.
class ConsistencyHints {
public:
    using LabelPair = std::pair<std::string, std::string>;
    using AssignmentQueue = std::deque<LabelPair>; // most recent first
    using BatchMemory = std::unordered_map<std::string, AssignmentQueue>;

    static constexpr std::size_t kMaxRememberedPerSignature = 5;
    static constexpr std::size_t kMaxHints = 5;

    // From the last "." to the end, A-Z lowered; empty without a dot or when
    // the name ends with it.
    static std::string extract_extension(const std::string& file_name);
    // "FILE:.pdf", "DIR:<none>".
    static std::string make_file_signature(FileType type, const std::string& extension);

    static void record_session_assignment(AssignmentQueue& queue, const LabelPair& pair);
    static bool append_unique_hint(std::vector<LabelPair>& hints, const LabelPair& pair);
    // The batch's own pairs first, then the database's (when one is given)
    // for whatever is still missing.
    static std::vector<LabelPair> collect_consistency_hints(const std::string& signature, const BatchMemory& memory,
                                                            const std::string& extension, FileType type,
                                                            const DatabaseManager* database);
};
