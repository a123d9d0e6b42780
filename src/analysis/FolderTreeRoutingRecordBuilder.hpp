#pragma once

#include "routing/FolderTreeCatalog.hpp"
#include "store/DatabaseManager.hpp"

#include <map>
#include <optional>
#include <string>
#include <utility>

// Builds the routing decisions of one apply batch or record pass over one
// destination tree. The tree is scanned once (depth 8, at most 500 entries)
// when the first record needs it, and again only after the batch created a
// folder in it (invalidate), whatever the number of rows; the best existing
// folder is worked out once per category pair, not once per row.
class FolderTreeRoutingRecordBuilder {
public:
    explicit FolderTreeRoutingRecordBuilder(std::string destination_root);

    // Nothing without a destination root, a valid target text or both
    // labels. target_text is validated and normalized here.
    std::optional<DatabaseManager::FolderTreeRoutingRecord> build(const std::string& category,
                                                                  const std::string& subcategory,
                                                                  const std::string& target_text,
                                                                  bool allow_new_folders, bool target_exists);
    // The tree changed (a folder was created): the next record scans again.
    void invalidate();
    // The tree's catalog and fingerprint, scanned when not held.
    const FolderTreeCatalog::Catalog& catalog();
    const std::string& fingerprint();

private:
    std::string destination_root_;
    std::optional<FolderTreeCatalog::Catalog> catalog_;
    std::optional<FolderTreeCatalog::SemanticIndex> index_;
    std::map<std::pair<std::string, std::string>, std::optional<FolderTreeCatalog::SemanticMatch>> matches_;
    std::string fingerprint_;
};
