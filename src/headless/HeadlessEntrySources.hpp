#pragma once

#include "records/CategorizedFile.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Where the entries of a batch come from, for the refusals that follow from
// it. The source is the entry's folder with its links resolved, joined with
// the entry's own name (the entry itself may be a link; it moves as one). So
// a link to a folder elsewhere, inside a reviewed path, does not carry an
// entry out of it; and two entries that name one file (spelled differently,
// or named through a link) are both refused, since nobody can tell which
// one the user approved.
//
// Entries are added in batch order, and a later one can refuse an earlier
// one (it names the same file): add() says which.
class HeadlessEntrySources {
public:
    // allowed_roots: when set, an entry is refused unless its source lies at
    // or below one of these absolute paths.
    explicit HeadlessEntrySources(const std::optional<std::vector<std::string>>& allowed_roots);

    // Why the entry may not be applied whatever its source: a folder that is
    // not absolute, a name that is not one path element. Such an entry takes
    // no part in the checks here.
    static std::optional<std::string> origin_refusal(const CategorizedFile& entry);
    // A folder and a name joined as a path joins them (the entry's source
    // is its folder joined with its name).
    static std::string joined(const std::string& folder, const std::string& name);

    // Adds the next entry of the batch; returns the positions of earlier
    // entries that it refuses from now on.
    std::vector<std::size_t> add(const CategorizedFile& entry);
    // Lets go of the sources met so far once the batch is complete; only
    // the refusals stay. No entry may be added after.
    void forget_sources();
    // Why the entry at index may not be applied for its source, or nothing.
    const std::optional<std::string>& refusal(std::size_t index) const { return refusals_[index]; }
    std::size_t size() const { return refusals_.size(); }

private:
    bool check_roots_ = false;
    std::vector<std::filesystem::path> roots_;
    struct Folder {
        std::filesystem::path resolved;
        bool within_roots = false; // the folder itself lies at or below a root
    };
    std::unordered_map<std::string, Folder> folders_; // folder text -> what it is
    struct Use {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    std::unordered_map<std::string, Use> uses_; // source -> its entries
    std::vector<std::optional<std::string>> refusals_;
};
