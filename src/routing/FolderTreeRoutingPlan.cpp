/*
 * Keeps, per root, a growing list of folders that were chosen but may not exist yet, and answers
 * two kinds of question from it. One merges the list into a scanned catalog, so reserved folders
 * can be offered like real ones; the other finds a reserved folder whose name means the same as a
 * given path. Lookups see only what reserve stored earlier under the identical root text. Both
 * name lookups end in the same search, which compares keys made by one helper.
 */
#include "routing/FolderTreeRoutingPlan.hpp"

#include "routing/FolderStructurePattern.hpp"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

using Entry = FolderTreeCatalog::Entry;

// Two paths count as the same folder when both fields are equal. Keeping the parent exact stops
// equal names under different parents from being merged.
struct NameKey {
    std::string parent; // compared byte for byte
    std::string name;   // the last segment: NFC, simplified white space, case-folded
};

// Splits the validated path at its last slash and folds only the part after it: "Finance/Tax
// Reports" gives parent "Finance" and name "tax reports", and a path of one segment gets an empty
// parent. Nothing is returned for an invalid path, so such a path matches no reservation.
std::optional<NameKey> proposal_identity(std::string_view path, bool ignore_numbering)
{
    const FolderTreeCatalog::ValidationResult validation = FolderTreeCatalog::validate_relative_folder_path(path);
    if (!validation.valid) {
        return std::nullopt;
    }
    const std::string& normalized = validation.normalized_path;
    const std::size_t slash = normalized.rfind('/');
    NameKey key;
    std::string last;
    if (slash == std::string::npos) {
        last = normalized;
    } else {
        key.parent = normalized.substr(0, slash);
        last = normalized.substr(slash + 1);
    }
    // Only the last segment loses its numbering; numbers in the parent still have to agree.
    if (ignore_numbering) {
        last = FolderStructurePattern::human_label_path(last);
    }
    // Composed and decomposed accents become equal, outer white space goes, inner runs shrink to
    // one space, and letter case stops counting.
    key.name = QString::fromUtf8(last.data(), static_cast<qsizetype>(last.size()))
                   .normalized(QString::NormalizationForm_C)
                   .simplified()
                   .toCaseFolded()
                   .toStdString();
    return key;
}

} // namespace

FolderTreeCatalog::Catalog FolderTreeRoutingPlan::planning_catalog(const std::string& root,
                                                                   const FolderTreeCatalog::Catalog& catalog) const
{
    std::vector<Entry> entries = catalog.entries;
    // Uses find because the subscript operator would insert a list, which a const method cannot
    // do. A root without reservations gets a plain copy of the catalog.
    if (const auto found = reserved_.find(root); found != reserved_.end()) {
        for (const Entry& entry : found->second) {
            // Once a reserved folder turns up in the scan, the scanned entry stands for it and the
            // reservation is left out, so the folder is not offered twice.
            if (!catalog.find_existing(entry.relative_path)) {
                entries.push_back(entry);
            }
        }
    }
    return FolderTreeCatalog::Catalog(std::move(entries));
}

bool FolderTreeRoutingPlan::reserve(const std::string& root, std::string_view path)
{
    // Checked before the map is touched, so a refused path leaves no empty list behind for the
    // root.
    const FolderTreeCatalog::ValidationResult validation = FolderTreeCatalog::validate_relative_folder_path(path);
    if (!validation.valid) {
        return false;
    }
    const std::string& normalized = validation.normalized_path;
    std::vector<Entry>& entries = reserved_[root];
    // Compares exact text, so reserving the same path again, or a sibling below the same parent,
    // adds no duplicates.
    auto add = [&entries](std::string prefix, std::int32_t depth) {
        const bool known = std::any_of(entries.begin(), entries.end(),
                                       [&](const Entry& entry) { return entry.relative_path == prefix; });
        if (!known) {
            entries.push_back(Entry{std::move(prefix), depth, {}});
        }
    };
    // Walks the slashes from left to right: "A/B/C" adds "A" with depth 1, "A/B" with depth 2 and
    // finally the whole path with depth 3. A parent therefore stands before its children in the
    // list.
    std::int32_t depth = 1;
    for (std::size_t slash = normalized.find('/'); slash != std::string::npos;
         slash = normalized.find('/', slash + 1)) {
        add(normalized.substr(0, slash), depth++);
    }
    add(normalized, depth);
    return true;
}

std::optional<std::string> FolderTreeRoutingPlan::find_equivalent_proposal(const std::string& root,
                                                                           std::string_view path,
                                                                           bool ignore_numbering) const
{
    const std::optional<NameKey> key = proposal_identity(path, ignore_numbering);
    if (!key) {
        return std::nullopt;
    }
    // The key's name is already folded and, if asked for, free of numbering, which is the form the
    // search below expects for its child.
    return find_proposed_child(root, key->parent, key->name, ignore_numbering);
}

std::optional<std::string> FolderTreeRoutingPlan::find_proposed_child(const std::string& root,
                                                                      std::string_view parent,
                                                                      std::string_view child,
                                                                      bool ignore_numbering) const
{
    // The child must be a single segment. A separator inside it would move part of the name into
    // the parent when the joined path is split again.
    if (child.empty() || child.find_first_of("/\\") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string path = parent.empty() ? std::string(child) : std::string(parent) + "/" + std::string(child);
    // The flag is false here on purpose of the comparison: the child is taken with whatever
    // numbering it has, and ignore_numbering strips only the reserved names in the loop.
    const std::optional<NameKey> target = proposal_identity(path, false);
    if (!target) {
        return std::nullopt;
    }
    const auto found = reserved_.find(root);
    if (found == reserved_.end()) {
        return std::nullopt;
    }
    // The earliest reservation wins when several share a key. The result is the reserved spelling,
    // not the caller's, so later files land in the same folder.
    for (const Entry& entry : found->second) {
        const std::optional<NameKey> key = proposal_identity(entry.relative_path, ignore_numbering);
        if (key && key->parent == target->parent && key->name == target->name) {
            return entry.relative_path;
        }
    }
    return std::nullopt;
}
