/*
 * Builds the log lines for cached results and for pending entries: a heading, then one line per
 * entry in the order of the list. Only headings and kind labels pass through the translate
 * callback; names and categories are written as they are.
 */
#include "analysis/AnalysisQueueLog.hpp"

namespace {

std::string kind_label(FileType type, const AnalysisQueueLog::Translate& translate)
{
    return translate(type == FileType::Directory ? "Directory" : "File");
}

} // namespace

std::vector<std::string> AnalysisQueueLog::cached_highlights(const std::vector<CategorizedFile>& cached,
                                                             const Translate& translate)
{
    std::vector<std::string> lines;
    if (cached.empty()) return lines;
    lines.reserve(cached.size() + 1);
    lines.push_back(translate("[ARCHIVE] Already categorized highlights:"));
    for (const auto& entry : cached) {
        // A file a.pdf in category Work without a subcategory reads "  - [File] a.pdf -> Work / -"
        // when the label is untranslated.
        lines.push_back("  - [" + kind_label(entry.type, translate) + "] " + entry.fileName + " -> " +
                        entry.category + " / " + (entry.subcategory.empty() ? std::string("-") : entry.subcategory));
    }
    return lines;
}

std::vector<std::string> AnalysisQueueLog::pending_queue(const std::vector<FileEntry>& pending,
                                                         const Translate& translate)
{
    // An empty queue still gives one line, where cached_highlights gives none.
    if (pending.empty()) return {translate("[DONE] No files to categorize.")};
    std::vector<std::string> lines;
    lines.reserve(pending.size() + 1);
    lines.push_back(translate("[QUEUE] Items waiting for categorization:"));
    for (const auto& entry : pending) {
        lines.push_back("  - [" + kind_label(entry.type, translate) + "] " + entry.file_name);
    }
    return lines;
}
