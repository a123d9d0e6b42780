#pragma once

#include "records/FileEntry.hpp"

#include <string>
#include <unordered_set>
#include <vector>

// Divides the pending entries of a run into pictures to analyse by content,
// documents to analyse by content and entries that go straight to
// categorization, honouring the only-filters and the settled renames.
class AnalysisEntryRouter {
public:
    AnalysisEntryRouter() = delete;

    // The three output lists are replaced. An entry is settled when its full
    // path (use_full_path_keys) or its name, taken verbatim, is in
    // settled_keys.
    static void split_entries_for_analysis(const std::vector<FileEntry>& entries, bool analyze_images,
                                           bool analyze_documents, bool process_images_only,
                                           bool process_documents_only, bool rename_images_only,
                                           bool rename_documents_only, bool categorize_files,
                                           bool use_full_path_keys,
                                           const std::unordered_set<std::string>& settled_keys,
                                           std::vector<FileEntry>& image_entries,
                                           std::vector<FileEntry>& document_entries,
                                           std::vector<FileEntry>& other_entries);
};
