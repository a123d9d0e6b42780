#pragma once

#include "routing/FolderTreeCatalog.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The new folders chosen so far in one analysis run, per destination root.
// They do not exist until the user approves the review; the plan lets later
// files of the run see them as candidates and reuse them instead of
// proposing a near-duplicate. Lives for one run on its worker thread; no
// locks, nothing persisted.
class FolderTreeRoutingPlan {
public:
    // The scanned catalog of root extended by the folders reserved for root
    // that the scan does not hold (in any letter case).
    FolderTreeCatalog::Catalog planning_catalog(const std::string& root,
                                                const FolderTreeCatalog::Catalog& catalog) const;

    // Reserves path and all its ancestors for root; false (and no change)
    // when the path is invalid.
    bool reserve(const std::string& root, std::string_view path);

    // The reserved folder that path means: the same parent, byte for byte,
    // and the same last segment up to normalization, white space and letter
    // case (and numbering prefixes when ignore_numbering).
    std::optional<std::string> find_equivalent_proposal(const std::string& root, std::string_view path,
                                                        bool ignore_numbering) const;
    std::optional<std::string> find_proposed_child(const std::string& root, std::string_view parent,
                                                   std::string_view child, bool ignore_numbering) const;

private:
    // Root text exactly as the caller gives it -> reservations in order.
    std::unordered_map<std::string, std::vector<FolderTreeCatalog::Entry>> reserved_;
};
