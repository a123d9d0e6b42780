#pragma once

#include "records/CategorizedFile.hpp"
#include "records/FileEntry.hpp"

#include <functional>
#include <string>
#include <vector>

// The progress lines both front ends write when a run has sorted its
// entries: the highlights of what the cache already knew ("[ARCHIVE]") and
// the entries still to do ("[QUEUE]", or "[DONE]" when there are none).
// Headings and the kind labels go through the host's translation; the item
// patterns do not.
class AnalysisQueueLog {
public:
    using Translate = std::function<std::string(const char* text)>;

    // Nothing for an empty list.
    static std::vector<std::string> cached_highlights(const std::vector<CategorizedFile>& cached,
                                                      const Translate& translate);
    static std::vector<std::string> pending_queue(const std::vector<FileEntry>& pending, const Translate& translate);
};
