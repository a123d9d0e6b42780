/*
 * Records what an entry was at review time and later tells whether the path still leads to it.
 * snapshot fills a State from one lstat; changed_since takes a fresh lstat, passes entries
 * reviewed as files to file_changed_since and judges folders itself. Both routes end with the
 * identity comparison, after the tests that can name a more specific difference. Parts of a State
 * without a value are skipped, so an empty answer means that no difference was found, not that the
 * entry is proven the same.
 */
#include "analysis/ReviewedEntryCheck.hpp"

#include "config/Utils.hpp"

#include <sys/stat.h>

#include <filesystem>

ReviewedEntryCheck::State ReviewedEntryCheck::snapshot(const std::string& path, FileType type)
{
    State state;
    state.type = type;
    const std::filesystem::path native = Utils::utf8_to_path(path);
    struct stat st{};
    // lstat describes a link itself, not its target; changed_since looks the same way, so the
    // recorded and the later values are comparable.
    if (::lstat(native.c_str(), &st) != 0) {
        return state;
    }
    // Taken before the return for folders, so a folder keeps its identity as well as its type.
    state.identity = StorageEntryIdentity::of(st);
    // The type given by the caller counts too: a folder listed through a link is no directory to
    // lstat.
    if (type == FileType::Directory || S_ISDIR(st.st_mode)) {
        return state;
    }
    state.size = static_cast<std::int64_t>(st.st_size);
    state.mtime = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    state.mtime_nsec = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    return state;
}

namespace {

// Last of the checks: the specific ones say more where they apply.
std::optional<std::string> another_object(const ReviewedEntryCheck::State& reviewed, const struct stat& st)
{
    if (reviewed.identity.known() && StorageEntryIdentity::of(st) != reviewed.identity) {
        return std::string("Entry changed after review: it is another file than the one reviewed.");
    }
    return std::nullopt;
}

} // namespace

bool ReviewedEntryCheck::checks_as_file(const State& reviewed)
{
    // An unset type also differs from Directory, so a State with a size but no type is checked as
    // a file, while one with nothing known is not checked at all.
    return reviewed.type != FileType::Directory && (reviewed.type || reviewed.size || reviewed.mtime ||
                                                    reviewed.mtime_nsec || reviewed.identity.known());
}

std::optional<std::string> ReviewedEntryCheck::file_changed_since(const State& reviewed, const struct stat& st)
{
    if (!checks_as_file(reviewed)) {
        return std::nullopt;
    }
    // Goes first, so that a folder put in the file's place is reported as such and not as a change
    // of size.
    if (S_ISDIR(st.st_mode)) {
        return "Entry changed after review: it was a file and is now a folder.";
    }
    if (reviewed.size && *reviewed.size != static_cast<std::int64_t>(st.st_size)) {
        return "Entry changed after review: its size was " + std::to_string(*reviewed.size) + " bytes and is now " +
               std::to_string(static_cast<std::int64_t>(st.st_size)) + " bytes.";
    }
    // Seconds and nanoseconds are tested separately, each only when recorded. Any difference
    // counts, so a time set back is a change as well.
    if ((reviewed.mtime && *reviewed.mtime != static_cast<std::int64_t>(st.st_mtim.tv_sec)) ||
        (reviewed.mtime_nsec && *reviewed.mtime_nsec != static_cast<std::int64_t>(st.st_mtim.tv_nsec))) {
        return std::string("Entry changed after review: it was modified after the review.");
    }
    return another_object(reviewed, st);
}

std::optional<std::string> ReviewedEntryCheck::changed_since(const State& reviewed, const std::string& source)
{
    const bool reviewed_folder = reviewed.type == FileType::Directory;
    if (!reviewed_folder && !checks_as_file(reviewed)) {
        return std::nullopt;
    }
    const std::filesystem::path path = Utils::utf8_to_path(source);
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    if (!reviewed_folder) {
        return file_changed_since(reviewed, st);
    }
    bool folder = S_ISDIR(st.st_mode);
    // Tells only whether the link leads to a folder. The identity is still compared with st, the
    // link itself, as snapshot recorded it. A link whose target cannot be reached counts as no
    // folder.
    struct stat target{};
    if (!folder && S_ISLNK(st.st_mode)) {
        folder = ::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode); // listed through its link
    }
    // A folder's size and time change with anything inside it.
    return folder ? another_object(reviewed, st)
                  : std::optional<std::string>("Entry changed after review: it was a folder and is now a file.");
}
