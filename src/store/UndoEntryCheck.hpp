#pragma once

#include "storage/StoragePathStatus.hpp"

#include <cstdint>
#include <string>

class IStorageProvider;

// Whether a moved entry may be moved back: it must still be at its
// destination, its original place must be free, and it must still be the
// entry that was moved there (size, then the provider's own comparison, or
// time, identity and revision). Every undo (a saved plan, a history entry)
// asks this one check through the provider that made the move; each caller
// words the outcome itself.
class UndoEntryCheck {
public:
    enum class Outcome {
        Passed,
        MissingDestination,
        SourceExists,
        SizeMismatch,
        // The provider compared the content and found it changed (or the
        // path gone); the status carries its message.
        ContentMismatch,
        TimestampMismatch,
        IdentityMismatch,
        RevisionMismatch,
    };

    struct Expected {
        std::string source;
        std::string destination;
        std::int64_t size = 0;  // 0 or less: unknown, not compared
        std::int64_t mtime = 0; // seconds since the epoch; 0 or less: unknown
        std::string stable_identity;
        std::string revision_token;
    };

    struct Result {
        Outcome outcome = Outcome::Passed;
        // The provider's view of the destination (filled from the
        // inspection on; empty for the first three outcomes).
        StoragePathStatus status;
        bool passed() const { return outcome == Outcome::Passed; }
    };

    static Result run(const IStorageProvider& provider, const Expected& expected);
};
