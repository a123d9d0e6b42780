/*
 * Turns one categorized row into a routing record for the destination tree, keeping the costly
 * parts between rows. build checks its input before it touches the tree, then draws on three
 * layers: the scanned catalog, the semantic index built from it, and the matches found per
 * category pair. Each layer is filled on first use and derives from the one before, so invalidate
 * has to drop them together.
 */
#include "analysis/FolderTreeRoutingRecordBuilder.hpp"

#include "config/Utils.hpp"

FolderTreeRoutingRecordBuilder::FolderTreeRoutingRecordBuilder(std::string destination_root)
    : destination_root_(std::move(destination_root))
{
}

void FolderTreeRoutingRecordBuilder::invalidate()
{
    // fingerprint_ may keep its old value here, because it is read only after catalog() has run
    // and a new scan overwrites it.
    catalog_.reset();
    index_.reset();
    matches_.clear();
}

const FolderTreeCatalog::Catalog& FolderTreeRoutingRecordBuilder::catalog()
{
    // An empty root gives an empty catalog without touching the disk, so the accessors also work
    // where build would return nothing.
    if (!catalog_) {
        catalog_ = destination_root_.empty()
                       ? FolderTreeCatalog::Catalog{}
                       : FolderTreeCatalog::Catalog::scan(Utils::utf8_to_path(destination_root_), 8, 500);
        fingerprint_ = catalog_->fingerprint();
    }
    return *catalog_;
}

const std::string& FolderTreeRoutingRecordBuilder::fingerprint()
{
    catalog();
    return fingerprint_;
}

std::optional<DatabaseManager::FolderTreeRoutingRecord> FolderTreeRoutingRecordBuilder::build(
    const std::string& category, const std::string& subcategory, const std::string& target_text,
    bool allow_new_folders, bool target_exists)
{
    if (destination_root_.empty() || target_text.empty() || category.empty() || subcategory.empty()) {
        return std::nullopt;
    }
    const auto validation = FolderTreeCatalog::validate_relative_folder_path(target_text);
    if (!validation.valid) {
        return std::nullopt;
    }
    // This call has to come before fingerprint_ is read below, since the scan is what sets it.
    const FolderTreeCatalog::Catalog& tree = catalog();
    DatabaseManager::FolderTreeRoutingRecord record;
    record.destination_root = destination_root_;
    record.tree_fingerprint = fingerprint_;
    record.allow_new_folders = allow_new_folders;
    record.semantic_category = category;
    record.semantic_subcategory = subcategory;
    record.semantic_target_folder = FolderTreeCatalog::semantic_target_path(category, subcategory);
    if (!index_) index_.emplace(tree);
    auto known = matches_.find({category, subcategory});
    // A pair without a match is stored too, as an empty optional, so a second row with the same
    // labels does not search again.
    if (known == matches_.end()) {
        known = matches_.emplace(std::make_pair(category, subcategory), index_->best_match(category, subcategory)).first;
    }
    if (const auto& match = known->second) {
        record.best_existing_folder = match->entry.relative_path;
        record.best_existing_score = match->score;
    }
    record.target_folder_relative_path = validation.normalized_path;
    record.target_folder_suggested_new = !target_exists;
    record.target_folder_exists = target_exists;
    return record;
}
