#pragma once

#include "records/FileType.hpp"

#include <string>

// One analysed entry with its labels, rename suggestion and routing outcome.
// The field order is fixed: every writer of the record (and its JSON form,
// which uses these names as keys) follows it.
struct CategorizedFile {
    std::string filePath; // the folder holding the entry, without its name
    std::string fileName;
    FileType type = FileType::File;
    std::string category;
    std::string subcategory;
    int taxonomyId = 0; // 0 or less: none
    bool fromCache = false;
    bool usedConsistencyHints = false;
    std::string suggestedName;
    bool renameOnly = false;
    bool renameApplied = false;
    std::string canonicalCategory;
    std::string canonicalSubcategory;
    std::string learningContext;
    std::string targetFolder;
    std::string folderTreeRoutingExplanation;
    bool folderTreeMode = false;
    bool targetFolderSuggestedNew = false;
    bool targetFolderExists = false;
    bool folderTreeAllowNewFolders = false;
    // Why an entry without labels has none (the model's error, an answer that
    // could not be used, no target folder), as a sentence; empty otherwise.
    std::string unassignedReason;

    bool operator==(const CategorizedFile&) const = default;
};
