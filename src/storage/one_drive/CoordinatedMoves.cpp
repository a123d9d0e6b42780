/*
 * Creates folders and moves files or folders within one device, under a time budget. Both public
 * operations first plan by path, then change the disk inside coordinate() through open directory
 * descriptors, comparing device and inode to make sure that each item is still the one planned
 * for. Folders made on the way are removed again unless the operation succeeds. The result starts
 * as a time-out and is overwritten once a step fails or the work is done. A successful move can
 * also clear the recorded folders it left empty.
 */
#include "storage/one_drive/CoordinatedMoves.hpp"

#include "storage/DisableMaterialization.hpp"
#include "storage/LocalFileTransfer.hpp"
#include "storage/one_drive/MacPathInspection.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace one_drive {

namespace {

using Clock = std::chrono::steady_clock;
// Checked between steps, so a system call already under way is not interrupted when the budget
// runs out.
constexpr auto kOperationBudget = std::chrono::milliseconds(2500);

std::mutex& step_mutex()
{
    static std::mutex mutex;
    return mutex;
}

// Read and written only with step_mutex() held.
CoordinationStep& step_slot()
{
    static CoordinationStep step;
    return step;
}

// Runs the change through the installed step, or directly when there is none. A step may return
// without running it, so the public operations keep a flag of their own instead of relying on the
// return value.
bool coordinate(const std::function<void()>& change)
{
    CoordinationStep step;
    {
        std::lock_guard lock(step_mutex());
        // Copied so that the change runs without the lock held.
        step = step_slot();
    }
    if (step) return step(change);
    change();
    return true;
}

bool has_nul(const fs::path& path)
{
    // c_str() would end at the NUL and the system calls would act on a different, shorter path.
    return path.native().find('\0') != std::string::npos;
}

MacMutationResult success_result()
{
    return {};
}

MacMutationResult timeout_result()
{
    MacMutationResult result;
    result.error_code = QStringLiteral("coordination_timeout");
    result.message = QStringLiteral("Another process is using this location. Try again shortly.");
    result.skipped = true;
    result.should_retry = true;
    return result;
}

QString system_text(int error_number)
{
    return QString::fromStdString(std::generic_category().message(error_number));
}

// Turns an errno value into a result under the caller's code. Besides the text, the choice of case
// decides whether the item counts as skipped and whether a retry is suggested.
MacMutationResult native_failure(const QString& code, int error_number)
{
    MacMutationResult result;
    result.error_code = code;
    switch (error_number) {
    case EPERM:
    case EACCES:
    case EROFS:
        result.message = QStringLiteral("macOS denied access to change this path: %1").arg(system_text(error_number));
        break;
    case EDEADLK:
        result.message = QStringLiteral("Download the item or containing folder in Finder before moving it.");
        result.skipped = true;
        break;
    case EEXIST:
    case ENOTEMPTY:
        result.message = QStringLiteral("Destination path already exists.");
        result.skipped = true;
        break;
    case EXDEV:
        result.message = QStringLiteral("Moves on macOS require the same volume.");
        result.skipped = true;
        break;
    case ENODEV:
        result.message = QStringLiteral("The destination volume is unavailable. Reconnect it and retry.");
        result.skipped = true;
        result.should_retry = true;
        break;
    case ENOTSUP:
        result.message = QStringLiteral("This filesystem does not support a move that protects existing destinations.");
        break;
    default:
        result.message = system_text(error_number);
        // ESTALE and ETIMEDOUT raised in this file arrive here as well; both flags take the one
        // answer.
        result.skipped = result.should_retry = is_retryable_macos_error(error_number);
        break;
    }
    return result;
}

MacMutationResult refusal(const char* message)
{
    MacMutationResult result;
    result.error_code = QStringLiteral("move_failed");
    result.message = QString::fromUtf8(message);
    result.skipped = true;
    return result;
}

MacMutationResult coordination_failure()
{
    MacMutationResult result;
    result.error_code = QStringLiteral("coordination_failed");
    result.message = QStringLiteral("macOS could not coordinate this operation.");
    return result;
}

// Owns one descriptor and closes it at the end of its scope. A negative value means none. Copying
// is off because two owners would close the same number twice.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    ~FileHandle() { reset(-1); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    void reset(int descriptor)
    {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = descriptor;
    }
    int get() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

// Opens an absolute directory path without following a link anywhere in it.
int open_directory_path(const fs::path& path)
{
    struct open_how how{};
    how.flags = O_DIRECTORY | O_CLOEXEC | O_RDONLY;
    // Applies to each component of the path, whereas O_NOFOLLOW covers only the last. Callers
    // therefore pass paths whose links were resolved beforehand.
    how.resolve = RESOLVE_NO_SYMLINKS;
    const long descriptor = ::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof(how));
    // Only a kernel without openat2 leads to the plain open; another failure returns -1 with errno
    // left for the caller.
    if (descriptor >= 0 || errno != ENOSYS) return static_cast<int>(descriptor);
    return ::open(path.c_str(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_RDONLY);
}

// The name is a single component below an open folder, so O_NOFOLLOW is enough to refuse a link.
int open_child_directory(int directory, const char* name)
{
    return ::openat(directory, name, O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_RDONLY);
}

// Device and inode stay the same through a rename, while a replacement under the old name differs.
bool same_item(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes a folder this layer made, only while it is that very folder and empty.
bool remove_empty_directory(const fs::path& path, const struct stat& expected)
{
    const FileHandle parent(open_directory_path(path.parent_path()));
    if (parent.get() < 0) return false;
    struct stat st{};
    const std::string name = path.filename().native();
    if (::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !same_item(st, expected)) return false;
    // AT_REMOVEDIR behaves like rmdir: a folder that has gained an entry stays, and so does its
    // content.
    return ::unlinkat(parent.get(), name.c_str(), AT_REMOVEDIR) == 0;
}

// What plan_directory() found: the resolved target, the nearest folder that exists, and the names
// still to be made below it. create_directories() uses ancestor_stat to recognise that folder
// again.
struct DirectoryPlan {
    fs::path target;
    fs::path existing_ancestor;
    // Deepest first: the last one lies directly below the existing ancestor.
    std::vector<fs::path> missing_components;
    struct stat ancestor_stat{};
};

// The folders one operation made itself; those still listed when it ends
// are removed again, deepest first.
class CreatedDirectories {
public:
    CreatedDirectories() = default;
    CreatedDirectories(const CreatedDirectories&) = delete;
    CreatedDirectories& operator=(const CreatedDirectories&) = delete;
    ~CreatedDirectories() { remove_all(); }
    void add(fs::path path, const struct stat& st) { entries_.emplace_back(std::move(path), st); }
    // Forgets the entries, so the destructor has nothing to remove.
    void keep() { entries_.clear(); }
    void remove_all()
    {
        // Folders are added parent first, so the reverse order empties each parent before its
        // turn.
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) remove_empty_directory(it->first, it->second);
        entries_.clear();
    }

private:
    std::vector<std::pair<fs::path, struct stat>> entries_;
};

// Looks only, creating nothing, and returns 0 or an errno value. The plan is complete only when it
// returns 0.
int plan_directory(const fs::path& target, DirectoryPlan& plan)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(target, error);
    if (error) return error.value();
    // Resolves links in the part that exists, so that the later open, which refuses links, is
    // given a path without them.
    fs::path canonical = fs::weakly_canonical(absolute, error);
    if (error) return error.value();
    if (canonical.filename().empty() && canonical != canonical.root_path()) canonical = canonical.parent_path();
    plan.target = canonical;
    plan.existing_ancestor = canonical;
    plan.missing_components.clear();
    struct stat st{};
    // For "/data/a/b" with only "/data" present this leaves the names "b", "a" and the ancestor
    // "/data", with st describing "/data".
    while (::lstat(plan.existing_ancestor.c_str(), &st) != 0) {
        const int lookup_error = errno;
        if (lookup_error == ENOENT && plan.existing_ancestor != plan.existing_ancestor.root_path()) {
            plan.missing_components.push_back(plan.existing_ancestor.filename());
            plan.existing_ancestor = plan.existing_ancestor.parent_path();
            continue;
        }
        return lookup_error;
    }
    // A missing name directly below /Volumes is taken for a volume that is not mounted, so no
    // ordinary folder is made in its place.
    if (plan.existing_ancestor == "/Volumes" && !plan.missing_components.empty()) return ENODEV;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    plan.ancestor_stat = st;
    return 0;
}

// Makes the planned folders one by one, each relative to the descriptor of its parent. On success
// the handle refers to the target folder. On failure the folders already made stay listed in
// created, whose owner removes them.
int create_directories(const DirectoryPlan& plan, FileHandle& handle, CreatedDirectories& created,
                       Clock::time_point deadline)
{
    // The callers pass an empty handle, so reset() closes nothing that could change errno before
    // the check.
    handle.reset(open_directory_path(plan.existing_ancestor));
    if (handle.get() < 0) return errno;
    struct stat st{};
    if (::fstat(handle.get(), &st) != 0) return errno;
    // The folder at this path is no longer the one planned for, so nothing is made inside it.
    if (!same_item(st, plan.ancestor_stat)) return ESTALE;
    fs::path so_far = plan.existing_ancestor;
    // The names are stored deepest first, so walking backwards starts next to the ancestor.
    for (auto it = plan.missing_components.rbegin(); it != plan.missing_components.rend(); ++it) {
        if (Clock::now() >= deadline) return ETIMEDOUT;
        const std::string name = it->native();
        bool made = true;
        if (::mkdirat(handle.get(), name.c_str(), 0777) != 0) {
            if (errno != EEXIST) return errno;
            // Someone else made the folder in the meantime. It is used, but not listed, so a
            // failure will not remove it.
            made = false;
        }
        struct stat child{};
        if (::fstatat(handle.get(), name.c_str(), &child, AT_SYMLINK_NOFOLLOW) != 0) return errno;
        if (!S_ISDIR(child.st_mode)) return ENOTDIR;
        so_far /= *it;
        // Listed before it is opened, so that it is also cleaned up when the open fails.
        if (made) created.add(so_far, child);
        const int next = open_child_directory(handle.get(), name.c_str());
        // Tested before reset(), whose close() could overwrite errno.
        if (next < 0) return errno;
        handle.reset(next);
        struct stat opened{};
        if (::fstat(handle.get(), &opened) != 0) return errno;
        // The name was replaced between the look and the open.
        if (!same_item(opened, child)) return ESTALE;
    }
    return 0;
}

// Climbs from start and removes folders as long as each is a recorded one and empty. With "/d/x"
// and "/d/x/y" recorded, a start at "/d/x/y" can remove both and then ends at "/d". Failures are
// not reported, since the move itself has already succeeded.
void clean_undo_directories(const fs::path& start, const std::vector<fs::path>& recorded, Clock::time_point deadline)
{
    // Identities are gathered before the first removal and compared instead of paths, so a
    // different spelling of the same folder still matches.
    std::vector<struct stat> remembered;
    for (const auto& path : recorded) {
        if (Clock::now() >= deadline) return;
        struct stat st{};
        if (!path.empty() && !has_nul(path) && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            remembered.push_back(st);
        }
    }
    fs::path folder = start;
    while (!folder.empty() && folder != folder.root_path() && Clock::now() < deadline) {
        struct stat st{};
        if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
        const bool known = std::any_of(remembered.begin(), remembered.end(),
                                       [&](const struct stat& r) { return same_item(r, st); });
        if (!known) return;
        bool removed = false;
        // Each folder gets its own coordinated step, and the deadline is tested again because
        // entering the step may have taken time.
        coordinate([&] {
            if (Clock::now() < deadline) removed = remove_empty_directory(folder, st);
        });
        if (!removed) return;
        folder = folder.parent_path();
    }
}

} // namespace

void set_coordination_step_for_tests(CoordinationStep step)
{
    std::lock_guard lock(step_mutex());
    step_slot() = std::move(step);
}

MacMutationResult ensure_macos_directory(const fs::path& target)
{
    const QString code = QStringLiteral("ensure_directory_failed");
    const mac_dataless::DisableMaterialization guard;
    // The guard has to be in force before the path is looked at, and it lives until the function
    // returns.
    if (!guard.in_force() || target.empty() || has_nul(target)) return native_failure(code, EINVAL);
    DirectoryPlan plan;
    if (const int error = plan_directory(target, plan); error != 0) return native_failure(code, error);
    // The folder exists already, so no coordination is needed.
    if (plan.missing_components.empty()) return success_result();

    const auto deadline = Clock::now() + kOperationBudget;
    // Stands when the change returns early because the time is up.
    MacMutationResult result = timeout_result();
    bool called = false;
    coordinate([&] {
        called = true;
        if (Clock::now() >= deadline) return;
        FileHandle handle;
        CreatedDirectories created;
        if (const int error = create_directories(plan, handle, created, deadline); error != 0) {
            result = native_failure(code, error);
            return;
        }
        // Without this the destructor would remove the new folders again as the change ends.
        created.keep();
        result = success_result();
    });
    // A step that never ran the change counts as a time-out once the deadline has passed, and as a
    // coordination failure before that.
    if (called || Clock::now() >= deadline) return result;
    return coordination_failure();
}

MacMutationResult move_macos_path(const fs::path& source, const fs::path& destination,
                                  const std::vector<fs::path>& created_directories)
{
    const QString code = QStringLiteral("move_failed");
    const mac_dataless::DisableMaterialization guard;
    // The move works on a parent folder plus a final name, so "dir/", "." and ".." give it nothing
    // to rename.
    const auto bad_name = [](const fs::path& p) {
        const fs::path name = p.filename();
        return name.empty() || name == "." || name == "..";
    };
    if (!guard.in_force() || source.empty() || destination.empty() || has_nul(source) || has_nul(destination)
        || bad_name(source) || bad_name(destination)) {
        return native_failure(code, EINVAL);
    }
    // Taken before the paths are resolved, so planning uses up part of the same budget.
    const auto start = Clock::now();
    std::error_code error;
    const fs::path absolute_source = fs::absolute(source, error);
    if (error) return native_failure(code, error.value());
    // Only the parent is resolved. The last name stays as given, so a link there is seen as a link
    // and refused below.
    const fs::path source_parent = fs::canonical(absolute_source.parent_path(), error);
    if (error) return native_failure(code, error.value());
    const std::string source_name = absolute_source.filename().native();
    const fs::path source_item = source_parent / source_name;

    struct stat source_stat{};
    if (::lstat(source_item.c_str(), &source_stat) != 0) return native_failure(code, errno);
    if (!S_ISREG(source_stat.st_mode) && !S_ISDIR(source_stat.st_mode)) {
        return refusal("Only regular files and folders can be moved on macOS.");
    }

    DirectoryPlan plan;
    // A bare name such as "b.txt" has no parent path and means the current folder.
    const fs::path destination_parent = destination.has_parent_path() ? destination.parent_path() : fs::path(".");
    if (const int plan_error = plan_directory(destination_parent, plan); plan_error != 0) {
        return native_failure(QStringLiteral("create_destination_failed"), plan_error);
    }
    // Compared with the nearest existing folder, so a move to another device is refused before any
    // folder is made.
    if (source_stat.st_dev != plan.ancestor_stat.st_dev) return refusal("Moves on macOS require the same volume.");
    const std::string destination_name = destination.filename().native();

    const auto deadline = start + kOperationBudget;
    MacMutationResult result = timeout_result();
    bool called = false;
    coordinate([&] {
        called = true;
        if (Clock::now() >= deadline) return;
        const FileHandle parent(open_directory_path(source_parent));
        if (parent.get() < 0) {
            result = native_failure(code, errno);
            return;
        }
        // A reference to the item that neither reads it nor needs read permission.
        const FileHandle item(::openat(parent.get(), source_name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (item.get() < 0) {
            result = native_failure(code, errno);
            return;
        }
        struct stat item_stat{};
        if (::fstat(item.get(), &item_stat) != 0) {
            result = native_failure(code, errno);
            return;
        }
        // The item was replaced while waiting for coordination, so it is not the one that was
        // checked.
        if (!same_item(item_stat, source_stat)) {
            result = native_failure(code, ESTALE);
            return;
        }
        FileHandle destination_folder;
        CreatedDirectories made;
        if (const int create_error = create_directories(plan, destination_folder, made, deadline); create_error != 0) {
            result = native_failure(QStringLiteral("create_destination_failed"), create_error);
            return;
        }
        if (Clock::now() >= deadline) return; // made folders go again; the result stays the time-out
        // Making the folders took time, so the name is looked up once more just before the rename.
        struct stat again{};
        if (::fstatat(parent.get(), source_name.c_str(), &again, AT_SYMLINK_NOFOLLOW) != 0) {
            result = native_failure(code, errno);
            return;
        }
        if (!same_item(again, item_stat)) {
            result = native_failure(code, ESTALE);
            return;
        }
        if (S_ISREG(again.st_mode)) {
            std::error_code flags_error;
            const FinderFlags flags = read_macos_finder_flags(source_item, flags_error);
            if (flags_error) {
                result = native_failure(code, flags_error.value());
                return;
            }
            if (flags.alias) {
                result = refusal("Finder aliases cannot be moved by this connector.");
                return;
            }
        }
        std::error_code rename_error;
        // Both folders are passed as open descriptors, so replacing a path in the meantime does
        // not redirect the rename.
        LocalFileTransfer::rename_exclusively_at(parent.get(), source_name.c_str(), destination_folder.get(),
                                                 destination_name.c_str(), rename_error);
        if (rename_error) {
            result = native_failure(code, rename_error.value());
            return;
        }
        // From here the new folders belong to the moved item; each earlier return leaves them to
        // the destructor.
        made.keep();
        result = success_result();
        // The descriptor still refers to the same item after the rename, whatever its name is now.
        PathInspection moved = macos_metadata_for_descriptor(item.get());
        struct stat arrived{};
        if (::fstatat(destination_folder.get(), destination_name.c_str(), &arrived, AT_SYMLINK_NOFOLLOW) != 0
            || !same_item(arrived, item_stat)) {
            // The destination name no longer leads to the moved item, so its metadata must not
            // pass as a revision of what is there. The move still counts as done.
            moved.info.write_revision = QStringLiteral("mac-unavailable-v1");
            moved.info.content_hashable = false;
        }
        result.inspection = moved;
    });
    if (!called && Clock::now() < deadline) return coordination_failure();
    // Runs after the move's own step has ended, under what is left of the same deadline, and
    // leaves the result as it is.
    if (result.succeeded() && !created_directories.empty()) {
        clean_undo_directories(source_parent, created_directories, deadline);
    }
    return result;
}

} // namespace one_drive
