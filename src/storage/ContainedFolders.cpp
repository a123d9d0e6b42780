#include "storage/ContainedFolders.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <deque>
#include <limits.h>

namespace fs = std::filesystem;

namespace {

// As many links as the kernel itself follows before it gives up.
constexpr int kMaxLinks = 40;

std::error_code errno_code(int value)
{
    return std::error_code(value, std::generic_category());
}

int open_directory_at(int folder, const char* name)
{
    return ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// openat2 refuses every link and every way out of the folder by itself, so
// a whole chain of existing folders opens in one call; kernels without it
// answer ENOSYS once and the walk does the work from then on.
std::atomic<bool> resolve_beneath_available{true};

int open_beneath(int folder, const fs::path& relative)
{
    if (!resolve_beneath_available.load(std::memory_order_relaxed)) {
        errno = ENOSYS;
        return -1;
    }
    open_how how{};
    how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    for (;;) {
        const long fd = ::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how);
        if (fd >= 0) return static_cast<int>(fd);
        if (errno == EAGAIN || errno == EINTR) continue; // a rename elsewhere raced the lookup
        if (errno == ENOSYS || errno == E2BIG) resolve_beneath_available.store(false, std::memory_order_relaxed);
        return -1;
    }
}

std::optional<fs::path> read_link_at(int folder, const char* name)
{
    std::string buffer(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(folder, name, buffer.data(), buffer.size());
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) return std::nullopt;
    buffer.resize(static_cast<std::size_t>(length));
    return fs::path(buffer);
}

} // namespace

ContainedFolders::ContainedFolders(const fs::path& base) : base_(written_form(base)) {}

ContainedFolders::~ContainedFolders()
{
    close_all();
    if (base_fd_ >= 0) ::close(base_fd_);
}

void ContainedFolders::close_all()
{
    for (const int fd : owned_) ::close(fd);
    owned_.clear();
    open_.clear();
    // The base stays pinned: looked up by its path again, it could be
    // another folder by now.
    if (base_fd_ >= 0) open_.emplace(base_.native(), Kept{base_fd_, ".", base_identity_});
}

fs::path ContainedFolders::written_form(const fs::path& path)
{
    std::error_code ignored;
    fs::path written = fs::absolute(path, ignored).lexically_normal();
    if (written.filename().empty() && written.has_relative_path()) written = written.parent_path();
    return written;
}

bool ContainedFolders::lies_at_or_below(const fs::path& path, const fs::path& root)
{
    const fs::path relative = path.lexically_relative(root);
    if (relative.empty()) return false;
    return relative == "." || *relative.begin() != "..";
}

const ContainedFolders::Form& ContainedFolders::form_of(const fs::path& folder) const
{
    // A relative folder is taken against the working folder, which may
    // change: worked out every time.
    if (!folder.is_absolute()) {
        relative_form_ = Form{written_form(folder), false};
        relative_form_.below = lies_at_or_below(relative_form_.written, base_);
        return relative_form_;
    }
    if (const auto known = forms_.find(folder.native()); known != forms_.end()) return known->second;
    constexpr std::size_t kFormsKept = 4096;
    if (forms_.size() >= kFormsKept) forms_.clear();
    Form form{written_form(folder), false};
    form.below = lies_at_or_below(form.written, base_);
    return forms_.emplace(folder.native(), std::move(form)).first->second;
}

bool ContainedFolders::holds(const fs::path& folder) const
{
    return form_of(folder).below;
}

int ContainedFolders::keep(int fd)
{
    owned_.push_back(fd);
    return fd;
}

StorageEntryIdentity ContainedFolders::remember(const fs::path& key, int fd, const fs::path& reached)
{
    Kept kept{fd, reached.lexically_relative(base_), {}};
    struct stat status{};
    if (::fstat(fd, &status) == 0) kept.identity = StorageEntryIdentity::of(status);
    const StorageEntryIdentity identity = kept.identity;
    open_.emplace(key.native(), std::move(kept));
    return identity;
}

int ContainedFolders::kept(const fs::path& key, StorageEntryIdentity* identity)
{
    const auto found = open_.find(key.native());
    if (found == open_.end()) return -1;
    const Kept& kept = found->second;
    // A descriptor is of one folder for as long as it is open.
    if (identity != nullptr) *identity = kept.identity;
    if (kept.fd == base_fd_) return kept.fd;
    // The name as the walk reached it, from the base's descriptor: links on
    // the way are followed here, and whatever they lead to, only the very
    // folder that was opened passes.
    struct stat status{};
    if (kept.identity.known() && ::fstatat(base_fd_, kept.relative.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(status.st_mode) && StorageEntryIdentity::of(status) == kept.identity) {
        return kept.fd;
    }
    if (identity != nullptr) *identity = {};
    // Renamed, removed or replaced: this folder and those below it are
    // looked up afresh (their descriptors stay owned until close_all).
    const std::string prefix = key.native() + "/";
    for (auto it = open_.begin(); it != open_.end();) {
        if (it->first == key.native() || it->first.starts_with(prefix)) {
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
    return -1;
}

std::error_code ContainedFolders::pin_base(const StorageEntryIdentity& reviewed)
{
    if (base_fd_ < 0) {
        const std::error_code error = open_base(false);
        if (error == std::errc::no_such_file_or_directory && !reviewed.known()) return {};
        if (error) return reviewed.known() ? errno_code(ESTALE) : error;
    }
    if (reviewed.known() && base_identity_ != reviewed) {
        // Not the folder the user reviewed: nothing is opened below it.
        close_all();
        open_.clear();
        ::close(base_fd_);
        base_fd_ = -1;
        base_identity_ = {};
        refused_ = true;
        return errno_code(ESTALE);
    }
    return {};
}

std::error_code ContainedFolders::open_base(bool create)
{
    if (base_fd_ >= 0) return {};
    if (refused_) return errno_code(ESTALE);
    int fd = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
        std::error_code made;
        fs::create_directories(base_, made);
        if (made) return made;
        fd = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) return errno_code(errno);
    struct stat status{};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return errno_code(error);
    }
    base_fd_ = fd;
    base_identity_ = StorageEntryIdentity::of(status);
    open_.emplace(base_.native(), Kept{base_fd_, ".", base_identity_});
    // Where the descriptor really is, for links that name the base by its
    // resolved path.
    std::error_code ignored;
    resolved_base_ = fs::read_symlink("/proc/self/fd/" + std::to_string(base_fd_), ignored);
    if (ignored || resolved_base_.empty()) resolved_base_ = fs::weakly_canonical(base_, ignored);
    return {};
}

std::optional<fs::path> ContainedFolders::inside_target(const fs::path& target) const
{
    for (const fs::path& root : {base_, resolved_base_}) {
        if (!root.empty() && lies_at_or_below(target, root)) return target.lexically_relative(root);
    }
    return std::nullopt;
}

ContainedFolders::Opened ContainedFolders::open(const fs::path& folder, bool create)
{
    Opened opened;
    const Form& form = form_of(folder);
    if (!form.below) {
        opened.escape = folder;
        return opened;
    }
    const fs::path& written = form.written;
    if (const int known = kept(written, &opened.identity); known >= 0) {
        opened.fd = known;
        return opened;
    }
    if (const std::error_code error = open_base(create)) {
        opened.error = error;
        return opened;
    }
    const fs::path relative = written.lexically_relative(base_);
    if (relative != ".") {
        const int fd = open_beneath(base_fd_, relative);
        if (fd >= 0) {
            opened.fd = keep(fd);
            opened.identity = remember(written, opened.fd, written);
            return opened;
        }
    }

    // One name at a time: the way to tell which entry is a link, and to
    // make the folders that are missing.
    std::deque<Step> steps;
    for (const fs::path& name : relative) {
        if (!name.empty() && name != ".") steps.push_back({name, true});
    }
    int current = base_fd_;
    fs::path reached = base_;  // where current is, links inside taken
    fs::path walked = base_;   // the folder as asked for, so far
    int links = 0;
    while (!steps.empty()) {
        const Step step = steps.front();
        steps.pop_front();
        const fs::path next = reached / step.name;
        if (step.written) walked /= step.name;
        if (const int known = kept(next); known >= 0) {
            current = known;
            reached = next;
            continue;
        }
        int fd = open_directory_at(current, step.name.c_str());
        if (fd < 0 && errno == ENOENT && create) {
            if (::mkdirat(current, step.name.c_str(), 0777) != 0 && errno != EEXIST) {
                opened.error = errno_code(errno);
                return opened;
            }
            fd = open_directory_at(current, step.name.c_str());
        }
        if (fd >= 0) {
            current = keep(fd);
            reached = next;
            remember(reached, current, reached);
            continue;
        }
        const int open_error = errno;
        struct stat status{};
        if ((open_error != ELOOP && open_error != ENOTDIR) ||
            ::fstatat(current, step.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(status.st_mode)) {
            opened.error = errno_code(open_error);
            return opened;
        }
        const std::optional<fs::path> target = read_link_at(current, step.name.c_str());
        const std::optional<fs::path> inside =
            target ? inside_target((target->is_absolute() ? *target : reached / *target).lexically_normal())
                   : std::nullopt;
        if (!inside) {
            opened.escape = walked;
            return opened;
        }
        if (++links > kMaxLinks) {
            opened.error = errno_code(ELOOP);
            return opened;
        }
        // The link stays inside: walk what it names, from the base again.
        std::deque<Step> resolved;
        for (const fs::path& name : *inside) {
            if (!name.empty() && name != ".") resolved.push_back({name, false});
        }
        steps.insert(steps.begin(), resolved.begin(), resolved.end());
        current = base_fd_;
        reached = base_;
    }
    opened.fd = current;
    opened.identity = current != base_fd_ ? remember(written, current, reached) : base_identity_;
    return opened;
}
