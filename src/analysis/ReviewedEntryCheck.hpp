#pragma once

#include "records/FileType.hpp"
#include "storage/StorageEntryIdentity.hpp"

#include <cstdint>
#include <optional>
#include <string>

struct stat;

// The one rule for "the entry is no longer what the user reviewed", shared
// by the review window and the headless apply: what an entry was when it was
// analysed and shown (its type, size and modification time), and whether
// the entry at a path is still that. A changed entry is not applied: the
// user approved something else.
class ReviewedEntryCheck {
public:
    // What an entry was when it was reviewed; each part is checked only
    // when it is known.
    struct State {
        std::optional<FileType> type;
        std::optional<std::int64_t> size;
        std::optional<std::int64_t> mtime; // seconds since the epoch
        std::optional<std::int64_t> mtime_nsec;
        // Which object it was: a file of the same name, size and time put
        // in its place (or reached through a folder swapped for a link) is
        // another.
        StorageEntryIdentity identity{};

        bool operator==(const State&) const = default;
    };

    // The entry at path as it is now, for a later check. A folder keeps only
    // its type (its size and time change with anything inside it); an entry
    // that cannot be looked at gives its type alone.
    static State snapshot(const std::string& path, FileType type);

    // Why the entry at path is no longer what state describes, as the
    // sentence both front ends report, or nothing. A path that cannot be
    // looked at is left to the move, which reports it.
    static std::optional<std::string> changed_since(const State& state, const std::string& path);
    // Whether state describes an entry reviewed as a file, whose check
    // needs nothing but a look at it (a folder may be listed through a
    // link, which a look that follows none cannot tell).
    static bool checks_as_file(const State& state);
    // changed_since for an entry reviewed as a file, from a look at it the
    // caller took already (links not followed, as lstat): a move looks at
    // its source anyway.
    static std::optional<std::string> file_changed_since(const State& state, const struct stat& looked_at);
};
