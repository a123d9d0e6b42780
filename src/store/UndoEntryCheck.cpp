/*
 * Goes through the checks in a fixed order and returns at the first failure, so the outcome names
 * the earliest mismatch. A content verdict from the provider's inspection is final either way;
 * time, identity and revision are compared only without one.
 */
#include "store/UndoEntryCheck.hpp"

#include "config/Utils.hpp"
#include "storage/IStorageProvider.hpp"

#include <sys/stat.h>

UndoEntryCheck::Result UndoEntryCheck::run(const IStorageProvider& provider, const Expected& expected)
{
    Result result;
    // Returns a copy of the shared result, so failures after the inspection also carry its status.
    const auto fail = [&result](Outcome outcome) {
        result.outcome = outcome;
        return result;
    };
    if (!provider.path_exists(expected.destination)) return fail(Outcome::MissingDestination);
    if (provider.path_exists(expected.source)) return fail(Outcome::SourceExists);

    // A folder's size says nothing about what it holds (a provider may have
    // summed its contents), so only regular files are sized.
    struct stat st {};
    // A failed stat skips the size check but fails the time check below.
    const bool have_stat = ::stat(Utils::utf8_to_path(expected.destination).c_str(), &st) == 0;
    if (expected.size >= 1 && have_stat && S_ISREG(st.st_mode) &&
        static_cast<std::int64_t>(st.st_size) != expected.size) {
        return fail(Outcome::SizeMismatch);
    }

    const StorageUndoCheck check = provider.inspect_for_undo(expected.destination, expected.revision_token);
    result.status = check.status;
    if (check.content_revision_matches.has_value()) {
        return *check.content_revision_matches && check.status.exists ? result : fail(Outcome::ContentMismatch);
    }
    // Whole seconds only: a recorded 100 matches 100.9 but not 101.
    if (expected.mtime > 0 && !provider.capabilities().should_relax_undo_mtime_validation &&
        (!have_stat || static_cast<std::int64_t>(st.st_mtim.tv_sec) != expected.mtime)) {
        return fail(Outcome::TimestampMismatch);
    }
    // An identity missing on either side is not compared, whereas a recorded revision token fails
    // against an empty one.
    if (!expected.stable_identity.empty() && !check.status.stable_identity.empty() &&
        expected.stable_identity != check.status.stable_identity) {
        return fail(Outcome::IdentityMismatch);
    }
    if (!expected.revision_token.empty() && expected.revision_token != check.status.revision_token) {
        return fail(Outcome::RevisionMismatch);
    }
    return result;
}
