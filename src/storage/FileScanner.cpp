/*
 * Turns one folder, or a whole tree below it, into a list of file and folder entries by reading
 * directories straight from the system. A scan builds one context, reads the root once, gives up
 * with an empty result if the root is a protected project, and otherwise walks it either alone or
 * with a stack of pending subfolders. Each name read becomes a candidate that first passes the
 * skip rules and is then classified; both steps share the types cached in the candidate, so their
 * order saves system calls. Reading errors travel inside the listing and are judged only when the
 * folder is walked, where the root's failure may throw and a subfolder's is logged or passed over.
 */
#include "storage/FileScanner.hpp"

#include "storage/DisableMaterialization.hpp"
#include "config/Logger.hpp"
#include "config/Utils.hpp"
#include "storage/TransientFileNames.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>

namespace {

// Compared byte for byte, so "thumbs.db" does not match "Thumbs.db". These names are dropped even
// when hidden entries are asked for.
constexpr std::array<std::string_view, 4> kJunkNames = {
    ".DS_Store", "Thumbs.db", "desktop.ini", ".tsry-folder-purposes.json"};

// Folder extensions that mark an application or package bundle, which is
// listed as one file and never opened.
constexpr std::array<std::string_view, 17> kBundleExtensions = {
    ".app", ".utm", ".vmwarevm", ".pvm", ".vbox", ".pkg", ".mpkg", ".prefPane", ".plugin",
    ".framework", ".kext", ".qlgenerator", ".mdimporter", ".wdgt", ".scptd", ".nib", ".xib"};

// Folds only A to Z, independent of the locale; bytes outside ASCII must match exactly. Both sides
// are folded because the bundle table itself holds mixed case: ".PREFPANE" and ".prefPane" both
// become ".prefpane".
bool ascii_iequals(std::string_view a, std::string_view b)
{
    // Equal lengths are what allow the loop to index b with a's range.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// File names read from a folder are native text. On Linux the native text of
// a path is its UTF-8 form exactly as Utils::path_to_utf8 returns it (the
// bytes unchanged); building the texts directly avoids a path object per
// entry, which would dominate the cost of a large listing.
std::string utf8_from_native(std::string native)
{
    return native;
}

// Adds a slash only where one is missing: "/" and "a" give "/a", "/data" and "a" give "/data/a".
// The name must stay the exact tail of the result, because walk_folder cuts its view of the name
// from there.
std::string join_native(const std::string& folder, std::string_view name)
{
    std::string joined;
    joined.reserve(folder.size() + 1 + name.size());
    joined = folder;
    if (!joined.empty() && joined.back() != '/') joined.push_back('/');
    joined.append(name);
    return joined;
}

// Gives nothing for DT_UNKNOWN, which some file systems report for their entries; callers then
// fall back to stat or lstat.
std::optional<mode_t> type_from_dirent(unsigned char d_type)
{
    switch (d_type) {
    case DT_REG: return S_IFREG;
    case DT_DIR: return S_IFDIR;
    case DT_LNK: return S_IFLNK;
    case DT_FIFO: return S_IFIFO;
    case DT_SOCK: return S_IFSOCK;
    case DT_CHR: return S_IFCHR;
    case DT_BLK: return S_IFBLK;
    default: return std::nullopt;
    }
}

std::error_code errno_code(int value)
{
    return std::error_code(value, std::generic_category());
}

// The longest path the system takes in one call (PATH_MAX counts the final
// NUL).
constexpr std::size_t kLongestPath = PATH_MAX - 1;

// Counts bytes, not characters. With the Linux PATH_MAX of 4096, a path of 4095 bytes still fits
// and one of 4096 does not.
bool longer_than_the_system_allows(const std::string& path)
{
    return path.size() > kLongestPath;
}

// An entry the walk reaches but no program can open by its path: it is
// listed with this, so that the user sees it was left where it is.
std::string too_long_reason(const std::string& path)
{
    return "Not analysed or moved: its path is longer than the system allows (" + std::to_string(path.size()) +
           " bytes, at most " + std::to_string(kLongestPath) + ").";
}

// A folder whose path the system refuses as too long, opened one name at a
// time below the longest part of it the system takes. The walk enters only
// real folders, so no link is followed below that part.
int open_folder_by_names(const std::string& folder)
{
    // Finds the last slash that leaves a head short enough for one call. If a 5000-byte path has
    // slashes at 4090 and 4100 around that limit, the head is the first 4090 bytes and the names
    // from 4091 on are opened one by one.
    const std::size_t cut = folder.rfind('/', kLongestPath - 1);
    // Without a slash in range there is no head to start from; errno is set by hand because
    // read_listing takes its open error from there.
    if (cut == std::string::npos) {
        errno = ENAMETOOLONG;
        return -1;
    }
    // A cut at 0 would leave an empty head, so the root folder is named explicitly.
    const std::string head = cut == 0 ? std::string("/") : folder.substr(0, cut);
    int current = ::open(head.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Stops as soon as one open fails, leaving current at -1, or when the names are used up. For
    // the last name, slash becomes the size and from ends one past it.
    for (std::size_t from = cut + 1; current >= 0 && from < folder.size();) {
        std::size_t slash = folder.find('/', from);
        if (slash == std::string::npos) slash = folder.size();
        const std::string name = folder.substr(from, slash - from);
        from = slash + 1;
        // Doubled slashes give empty names, which openat would refuse, and "." would only reopen
        // the same folder.
        if (name.empty() || name == ".") continue;
        // Each call passes a single name relative to the folder above, so the length of the whole
        // path no longer matters.
        const int next = ::openat(current, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // The error of openat is kept across the close of the parent, which may overwrite errno.
        // Closing the parent each round also keeps the number of open descriptors constant however
        // deep the path is.
        const int error = errno;
        ::close(current);
        current = next;
        errno = error;
    }
    // The caller owns the returned descriptor; on failure it is -1 with errno telling why.
    return current;
}

} // namespace

std::vector<FileEntry> FileScanner::get_directory_entries(const std::string& dir, FileScanOptions options,
                                                          const FileScannerBehavior& behavior) const
{
    // Built anew for each call and handed down by const reference, so calls running at the same
    // time share no scan state through it.
    ScanContext context;
    context.include_files = has_flag(options, FileScanOptions::Files);
    context.include_directories = has_flag(options, FileScanOptions::Directories);
    context.include_hidden = has_flag(options, FileScanOptions::Hidden);
    context.behavior = behavior;
    context.logger = Logger::get_logger("core_logger");

    if (context.logger) {
        context.logger->debug("Scanning directory '{}' with options mask {}", dir, static_cast<std::int32_t>(options));
    }

    const std::filesystem::path root_path = Utils::utf8_to_path(dir);
    // A reference into root_path, which therefore has to outlive the whole walk.
    const std::string& root = root_path.native();
    try {
        // Declared at the top of the try block so that it stays alive until the last folder has
        // been read. If it is not in force, the scan is refused before any folder is opened.
        mac_dataless::DisableMaterialization guard;
        if (!guard.in_force()) {
            throw std::filesystem::filesystem_error("Disable automatic downloads for scan", root_path,
                                                    std::make_error_code(std::errc::operation_not_supported));
        }

        // Online-only scan roots do not exist on this platform (no dataless
        // files), so there is nothing to check before the walk.

        // The root is listed once, for the project markers and the walk: a
        // folder of 100,000 files is not read twice.
        Listing listing = read_listing(root);
        // Has to come before the listing is moved into the walk below. A protected root gives an
        // empty result, not an error.
        if (auto match = strong_protected_project_match(root, listing, context)) {
            log_protected_project_skip(context, *match);
            return {};
        }

        std::vector<FileEntry> entries = has_flag(options, FileScanOptions::Recursive)
                                             ? scan_recursive(context, root, std::move(listing))
                                             : scan_non_recursive(context, root, std::move(listing));
        if (context.logger) {
            context.logger->info("Directory scan complete for '{}': {} item(s) queued", dir, entries.size());
        }
        return entries;
    } catch (const std::filesystem::filesystem_error& error) {
        // Logged here for the folder asked for, then passed on, so the caller still has to handle
        // the failure.
        if (context.logger) {
            context.logger->warn("Error while scanning '{}': {}", dir, error.what());
        }
        throw;
    }
}

// The null subfolders pointer keeps the walk to one level and turns off reading ahead; with a
// single folder there is also nothing to remember as visited.
std::vector<FileEntry> FileScanner::scan_non_recursive(const ScanContext& context, const std::string& root,
                                                       Listing listing) const
{
    std::vector<FileEntry> out;
    walk_folder(context, root, std::move(listing), true, nullptr, out, nullptr);
    return out;
}

// Uses its own stack instead of recursion, so a deep tree does not use up the call stack. The last
// subfolder found is walked first: for a root holding folders a then b, the root's own entries
// come out first, then everything below b, then everything below a.
std::vector<FileEntry> FileScanner::scan_recursive(const ScanContext& context, const std::string& root,
                                                   Listing listing) const
{
    std::vector<FileEntry> out;
    VisitedSet visited;
    std::vector<PendingFolder> stack;
    stack.push_back(PendingFolder{root, std::move(listing)});
    bool is_root = true;
    while (!stack.empty()) {
        PendingFolder folder = std::move(stack.back());
        stack.pop_back();
        // A listing is present for the root and for subfolders read during the protected-project
        // check. With that check off, a subfolder is read only now, when its turn comes.
        Listing listing = folder.listing ? std::move(*folder.listing) : read_listing(folder.path);
        walk_folder(context, folder.path, std::move(listing), is_root, &visited, out, &stack);
        // The root is the first folder taken from the stack; clearing the flag afterwards turns
        // later open failures into warnings instead of exceptions.
        is_root = false;
    }
    return out;
}

// Does not throw for system errors but records them, so the caller decides what they mean. Names
// and types are filled in pairs and share their index.
FileScanner::Listing FileScanner::read_listing(const std::string& folder)
{
    Listing listing;
    DIR* handle = ::opendir(folder.c_str());
    if (!handle && errno == ENAMETOOLONG) {
        const int fd = open_folder_by_names(folder);
        handle = fd >= 0 ? ::fdopendir(fd) : nullptr;
        // fdopendir takes over the descriptor only when it succeeds; after a failure it is still
        // ours to close, with errno kept for the open error below.
        if (fd >= 0 && !handle) {
            const int error = errno;
            ::close(fd);
            errno = error;
        }
    }
    if (!handle) {
        listing.open_error = errno;
        return listing;
    }
    struct stat st{};
    // Asks the open handle rather than the path, so the identity belongs to the folder actually
    // being read. If this fails, the listing stays unidentified and the visited check is left out
    // for it.
    if (::fstat(::dirfd(handle), &st) == 0) {
        listing.device = st.st_dev;
        listing.inode = st.st_ino;
        listing.identified = true;
    }
    for (;;) {
        // readdir returns null both at the end and on an error; only errno tells them apart, so it
        // is cleared before each call. At a normal end read_error is then 0, and after an error
        // the names already read are kept.
        errno = 0;
        const dirent* raw = ::readdir(handle);
        if (!raw) {
            listing.read_error = errno;
            break;
        }
        const char* name = raw->d_name;
        // Drops exactly "." and "..", which would lead the walk back into the folder itself and
        // its parent. Names such as "..a" or ".config" pass.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        // Copied at once, because the next readdir or closedir may invalidate the entry.
        listing.names.emplace_back(name);
        listing.types.push_back(raw->d_type);
    }
    ::closedir(handle);
    return listing;
}

// Judges the listing's errors, turns each name into an entry and gathers the folders to open next.
// A null visited turns off the check for folders met twice, and a null subfolders turns off
// descending.
void FileScanner::walk_folder(const ScanContext& context, const std::string& folder, Listing listing,
                              bool is_root, VisitedSet* visited, std::vector<FileEntry>& out,
                              std::vector<PendingFolder>* subfolders) const
{
    if (listing.open_error != 0) {
        const int error = listing.open_error;
        // Tested before the root check, so a refusal of permission does not throw here for the
        // root either.
        if (error == EACCES || error == EPERM) {
            // An unreadable folder is simply empty.
            return;
        }
        if (error == EDEADLK) {
            log_scan_warning(context, folder, errno_code(error), "Skipping online-only directory");
            return;
        }
        if (is_root) {
            throw std::filesystem::filesystem_error("directory_iterator", Utils::utf8_to_path(folder),
                                                    errno_code(error));
        }
        log_scan_warning(context, folder, errno_code(error), "Skipping directory after filesystem error");
        return;
    }
    // The device belongs to the key because inode numbers are unique only within one file system.
    // emplace reports false for a pair already present, and the folder then adds nothing a second
    // time.
    if (visited && listing.identified && !visited->emplace(listing.device, listing.inode).second) {
        return;
    }

    std::vector<PendingFolder> found_subfolders;
    for (std::size_t i = 0; i < listing.names.size(); ++i) {
        const std::string& name = listing.names[i];
        Candidate candidate;
        candidate.path = join_native(folder, name);
        // A view into candidate.path: for "/data/ab" and a name of 2 bytes it starts at offset 6.
        // The path must not be changed or moved away while the name is still in use.
        candidate.name = std::string_view(candidate.path).substr(candidate.path.size() - name.size());
        candidate.d_type = listing.types[i];
        candidate.read_ahead = subfolders != nullptr;

        bool descend = false;
        // Entry and descend are independent: when only files are asked for, a folder gives no
        // entry but is still walked.
        if (auto entry = build_entry(context, candidate, subfolders ? &descend : nullptr)) {
            out.push_back(std::move(*entry));
        }
        if (descend) {
            // Moving the path out ends the use of candidate.name, so this stays the last step for
            // the candidate.
            found_subfolders.push_back(PendingFolder{std::move(candidate.path), std::move(candidate.listing)});
        }
    }
    if (listing.read_error != 0) {
        log_scan_warning(context, folder, errno_code(listing.read_error),
                         "Stopping scan of directory after filesystem error");
    }

    // Also reached after a read error, so subfolders found before it are still walked.
    if (subfolders) {
        for (auto& sub : found_subfolders) subfolders->push_back(std::move(sub));
    }
}

std::optional<FileEntry> FileScanner::build_entry(const ScanContext& context, Candidate& candidate,
                                                  bool* descend) const
{
    if (should_skip_entry(context, candidate)) return std::nullopt;
    return classify_entry(context, candidate, descend);
}

// Name rules come first because they need no system call, then the link rule, and last the project
// check, which may read a whole folder. A skipped folder takes everything below it along, since
// descend is set only in classify_entry.
bool FileScanner::should_skip_entry(const ScanContext& context, Candidate& candidate) const
{
    if (is_junk_file(candidate.name)) return true;
    if (TransientFileNames::is_transient(candidate.name)) {
        // Another program is still making it; the finished file is analysed
        // once it has its own name.
        if (context.logger) context.logger->debug("Skipping partial download or lock file '{}'", candidate.path);
        return true;
    }
    if (is_additional_junk_file(candidate.name, context)) {
        if (context.logger) context.logger->trace("Skipping provider-specific entry '{}'", candidate.path);
        return true;
    }
    if (!context.include_hidden && is_file_hidden(candidate.name)) {
        if (context.logger) context.logger->trace("Skipping hidden entry '{}'", candidate.path);
        return true;
    }
    // When lstat fails the entry does not count as a link and goes on to the next rules, with the
    // error kept in own_error.
    if (context.behavior.skip_reparse_points && is_reparse_point_or_symlink(candidate)) {
        if (context.logger) context.logger->trace("Skipping reparse or symlink entry '{}'", candidate.path);
        return true;
    }
    if (is_online_only(candidate)) {
        if (context.logger) context.logger->trace("Skipping online-only entry '{}'", candidate.path);
        return true;
    }
    // Only folders can be projects; the followed type is read anyway to
    // classify the entry, so asking it first saves the detector's own stat
    // for every plain file.
    if (context.behavior.detect_protected_projects) {
        read_followed_type(candidate);
        if (candidate.followed_type && *candidate.followed_type == S_IFDIR) {
            std::optional<ProtectedProjectMatch> match;
            // Reads ahead only where classify_entry will also descend, so the listing is not
            // wasted. The link test must precede the look at own_error, because it is what fills
            // that field. Links to folders and bundles go to the check by path instead.
            if (candidate.read_ahead && !is_reparse_point_or_symlink(candidate) && candidate.own_error == 0
                && !is_file_bundle(candidate.name, true)) {
                candidate.listing = read_listing(candidate.path);
                match = strong_protected_project_match(candidate.path, *candidate.listing, context);
            } else {
                match = strong_protected_project_match(candidate.path, context);
            }
            if (match) {
                log_protected_project_skip(context, *match);
                candidate.listing.reset();
                return true;
            }
        }
    }
    return false;
}

std::optional<FileEntry> FileScanner::classify_entry(const ScanContext& context, Candidate& candidate,
                                                     bool* descend) const
{
    // Costs nothing when the project check has already read the type.
    read_followed_type(candidate);
    const bool too_long = longer_than_the_system_allows(candidate.path);
    // Reached when the folder's listing gave no final type, so stat was needed and failed. A plain
    // file with a known d_type needs no stat and gets its reason at the end instead. If files are
    // not asked for, the entry falls to the warning below.
    if (!candidate.followed_type && too_long && context.include_files) {
        // A link whose target cannot be asked for: listed as the file it
        // most often is, with why nothing is done to it.
        FileEntry entry{utf8_from_native(candidate.path), utf8_from_native(std::string(candidate.name)),
                        FileType::File, too_long_reason(candidate.path)};
        log_too_long(context, candidate.path);
        return entry;
    }
    if (!candidate.followed_type) {
        // A link with a missing target ends here: stat fails with ENOENT, a warning is logged and
        // nothing is listed.
        const int error = candidate.followed_error != 0 ? candidate.followed_error : ENOENT;
        log_scan_warning(context, candidate.path, errno_code(error), "Skipping entry after filesystem error");
        return std::nullopt;
    }

    const bool is_directory = *candidate.followed_type == S_IFDIR;
    const bool is_bundle = is_file_bundle(candidate.name, is_directory);

    // Descend only into real folders: a link to a folder is listed as what it
    // points to but never opened, so the walk cannot loop through a link to
    // an ancestor and never lists files from outside the scanned folder.
    if (descend && is_directory && !is_bundle) {
        *descend = !is_reparse_point_or_symlink(candidate) && candidate.own_error == 0;
    }

    std::optional<FileEntry> entry;
    // A bundle is a folder on disk but counts as a file: with only folders asked for it is not
    // listed at all, as the next branch excludes it. Sockets, pipes and devices match neither
    // branch and give no entry.
    if (context.include_files && (*candidate.followed_type == S_IFREG || is_bundle)) {
        entry = FileEntry{utf8_from_native(candidate.path), utf8_from_native(std::string(candidate.name)),
                          FileType::File};
    } else if (is_directory && context.include_directories && !is_bundle) {
        entry = FileEntry{utf8_from_native(candidate.path), utf8_from_native(std::string(candidate.name)),
                          FileType::Directory};
    }
    // Only marks the entry; a real folder with such a path is still descended into, and
    // read_listing opens it name by name.
    if (entry && too_long) {
        entry->left_out_reason = too_long_reason(candidate.path);
        log_too_long(context, candidate.path);
    }
    return entry;
}

void FileScanner::read_followed_type(Candidate& candidate)
{
    // Either a type or an error means the question was already answered, so a failed stat is not
    // repeated.
    if (candidate.followed_type || candidate.followed_error != 0) return;
    candidate.followed_type = type_from_dirent(candidate.d_type);
    if (candidate.followed_type && *candidate.followed_type != S_IFLNK) return;
    // Clears both the unknown case and S_IFLNK, so that a failing stat cannot leave the link's own
    // type behind as the followed one.
    candidate.followed_type.reset();
    struct stat st{};
    if (::stat(candidate.path.c_str(), &st) == 0) {
        // Keeps only the type bits, for example octal 100644 becomes 100000, which is S_IFREG and
        // comparable with the values from the listing.
        candidate.followed_type = st.st_mode & S_IFMT;
    } else {
        candidate.followed_error = errno;
    }
}

bool FileScanner::is_file_bundle(std::string_view name, bool is_directory) const
{
    // A plain file named "Tool.pkg" is no bundle; it is listed as a file anyway.
    if (!is_directory) return false;
    const auto dot = name.rfind('.');
    // As for std::filesystem::path::extension: a name that only starts with
    // a dot (".app") has no extension.
    if (dot == std::string_view::npos || dot == 0) return false;
    // Only the last extension counts: "Tool.app" gives ".app", while "Tool.app.bak" gives ".bak"
    // and stays an ordinary folder.
    const std::string_view extension = name.substr(dot);
    for (const auto bundle : kBundleExtensions) {
        if (ascii_iequals(extension, bundle)) return true;
    }
    return false;
}

bool FileScanner::is_file_hidden(std::string_view name) const
{
    return !name.empty() && name.front() == '.';
}

bool FileScanner::is_junk_file(std::string_view name) const
{
    for (const auto junk : kJunkNames) {
        if (name == junk) return true;
    }
    return false;
}

bool FileScanner::is_additional_junk_file(std::string_view name, const ScanContext& context) const
{
    for (const auto& junk : context.behavior.additional_junk_names) {
        if (name == junk) return true;
    }
    for (const auto& prefix : context.behavior.additional_junk_prefixes) {
        // An empty prefix would match every name and empty the listing, so it is ignored. A name
        // shorter than the prefix is compared whole and does not match.
        if (!prefix.empty() && name.substr(0, prefix.size()) == prefix) return true;
    }
    return false;
}

// Looks at the entry itself without following it, and calls lstat only when d_type is unknown.
// False can also mean that lstat failed, so callers that need a real folder check own_error
// afterwards.
bool FileScanner::is_reparse_point_or_symlink(Candidate& candidate) const
{
    if (!candidate.own_type && candidate.own_error == 0) {
        candidate.own_type = type_from_dirent(candidate.d_type);
        if (!candidate.own_type) {
            struct stat st{};
            if (::lstat(candidate.path.c_str(), &st) == 0) {
                candidate.own_type = st.st_mode & S_IFMT;
            } else {
                candidate.own_error = errno;
            }
        }
    }
    return candidate.own_type && *candidate.own_type == S_IFLNK;
}

bool FileScanner::is_online_only(Candidate&) const
{
    // Linux has no online-only (dataless) placeholders that a stat could
    // reveal; every listed entry is local.
    return false;
}

std::optional<ProtectedProjectMatch> FileScanner::strong_protected_project_match(const std::string& path,
                                                                                 const ScanContext& context) const
{
    if (!context.behavior.detect_protected_projects) return std::nullopt;
    auto match = context.detector.detect(Utils::utf8_to_path(path));
    // A match the detector does not want skipped is dropped here, so callers can treat every
    // returned match as a reason to leave the folder out.
    if (match && ProtectedProjectDetector::should_skip(*match)) return match;
    return std::nullopt;
}

std::optional<ProtectedProjectMatch> FileScanner::strong_protected_project_match(const std::string& path,
                                                                                 const Listing& listing,
                                                                                 const ScanContext& context) const
{
    if (!context.behavior.detect_protected_projects) return std::nullopt;
    // A folder that could not be listed whole is left to the detector's own
    // look.
    if (listing.open_error != 0 || listing.read_error != 0) return strong_protected_project_match(path, context);
    // Hands over the names already read, which spares the detector a second listing of the same
    // folder.
    auto match = context.detector.detect(Utils::utf8_to_path(path), listing.names);
    if (match && ProtectedProjectDetector::should_skip(*match)) return match;
    return std::nullopt;
}

void FileScanner::log_protected_project_skip(const ScanContext& context, const ProtectedProjectMatch& match) const
{
    if (context.logger) {
        context.logger->info("Skipping protected {} at '{}': {}", match.display_name,
                             Utils::path_to_utf8(match.path), match.reason);
    }
}

void FileScanner::log_too_long(const ScanContext& context, std::string_view path) const
{
    if (context.logger) {
        context.logger->warn("Listing '{}' as left out: its path is {} bytes, longer than the system allows",
                             path, path.size());
    }
}

void FileScanner::log_scan_warning(const ScanContext& context, std::string_view path, std::error_code error,
                                   std::string_view text) const
{
    if (context.logger) {
        context.logger->warn("{} '{}': {}", text, path, error.message());
    }
}
