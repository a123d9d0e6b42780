#pragma once

#include "storage/StorageEntryIdentity.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

// Folders below one base folder, opened from the base's own descriptor one
// name at a time, never through a link the kernel follows on its own. A
// move made into a folder opened here lands in that very folder, whatever
// is renamed, exchanged or linked on the way meanwhile: the folder that was
// checked is the folder moved into.
//
// A link met on the way is read, and walked again from the base's
// descriptor when what it names lies below the base (written or resolved);
// one that leads out, or cannot be read, is the escape. The base itself is
// opened as written and may lie behind links (that is the user's choice),
// once: pinned to its descriptor, it is never looked up by its path again,
// and pin_base compares it with the folder the user reviewed, so a base
// swapped for another folder or a link is refused, not moved into.
//
// Every folder opened stays open until the object goes, so one batch opens
// each of its folders once; before a kept folder is handed out again, its
// name is checked to still lead to it from the base (same device and
// inode), so a folder renamed or removed meanwhile is opened (or made)
// again by the same walk instead of receiving files under a name it no
// longer has. Not thread-safe.
class ContainedFolders {
public:
    struct Opened {
        int fd = -1; // owned by this object; -1 when the folder was not opened
        // The entry on the way through which the folder would lie outside
        // the base: a link that leads out, or the folder itself when it is
        // not below the base even as written. fd is -1 then.
        std::optional<std::filesystem::path> escape;
        // Why the folder could not be opened otherwise (ENOENT: a folder on
        // the way does not exist and was not to be made).
        std::error_code error;
        // What the folder opened is (fd's device and inode), known where fd is.
        StorageEntryIdentity identity;
    };

    // base absolute; nothing is opened before the first folder is asked for.
    explicit ContainedFolders(const std::filesystem::path& base);
    ~ContainedFolders();
    ContainedFolders(const ContainedFolders&) = delete;
    ContainedFolders& operator=(const ContainedFolders&) = delete;

    // folder absolute. With create, the missing folders on the way are made
    // (mkdirat on the chain; the base with its ancestors as written).
    Opened open(const std::filesystem::path& folder, bool create);

    // Opens the base now (a missing base is left to the first open that may
    // make it) and, when reviewed is known, compares it: a base that is
    // another folder than the reviewed one gives ESTALE and stays
    // closed, and so does a reviewed base that
    // is gone. The base's identity is then base_identity().
    std::error_code pin_base(const StorageEntryIdentity& reviewed);
    StorageEntryIdentity base_identity() const { return base_identity_; }

    // Whether folder lies below the base as written (or is the base).
    bool holds(const std::filesystem::path& folder) const;

    // How many descriptors are open, and closing all of them but the
    // base's (every other Opened handed out goes with them): a batch over
    // thousands of folders keeps below the process's limit of open files.
    std::size_t open_count() const { return owned_.size(); }
    void close_all();

    // Absolute, normal, and without a trailing separator.
    static std::filesystem::path written_form(const std::filesystem::path& path);
    static bool lies_at_or_below(const std::filesystem::path& path, const std::filesystem::path& root);

private:
    struct Step {
        std::filesystem::path name;
        bool written = true; // a component of the folder as asked for, not of a link's target
    };

    // A folder kept from an earlier walk: its descriptor, where it lies
    // below the base, and what it is.
    struct Kept {
        int fd = -1;
        std::filesystem::path relative; // from the base, links inside it taken
        StorageEntryIdentity identity;
    };

    // An absolute folder's written form and whether it lies at or below
    // the base, worked out once for each text: every move asks for the
    // same few folders.
    struct Form {
        std::filesystem::path written;
        bool below = false;
    };
    // Valid until the next call.
    const Form& form_of(const std::filesystem::path& folder) const;

    std::error_code open_base(bool create);
    // The kept folder's descriptor while its name still leads to it from
    // the base; otherwise it and every kept folder below it are forgotten,
    // and -1.
    int kept(const std::filesystem::path& key, StorageEntryIdentity* identity = nullptr);
    // Returns what the folder is.
    StorageEntryIdentity remember(const std::filesystem::path& key, int fd, const std::filesystem::path& reached);
    // The base-relative components of where a link leads, or none when it
    // leads out of the base.
    std::optional<std::filesystem::path> inside_target(const std::filesystem::path& target) const;
    int keep(int fd);

    std::filesystem::path base_;           // written form
    std::filesystem::path resolved_base_;  // where the base's descriptor really is
    int base_fd_ = -1; // owned apart from owned_: it stays for the object's life
    StorageEntryIdentity base_identity_;
    bool refused_ = false; // pin_base found another folder: nothing opens
    // Folders by their written form below the base (after links inside it
    // were taken); several names may share one descriptor.
    std::unordered_map<std::string, Kept> open_;
    std::vector<int> owned_;
    mutable std::unordered_map<std::string, Form> forms_;
    mutable Form relative_form_; // form_of's answer for a relative folder
};
