/*
 * Makes, fills and removes a folder chain whose full path is too long for a single system call.
 * Each step works relative to an open folder descriptor and names one entry, so the kernel never
 * sees the whole path. The names kept from the constructor are the way back down: open_deepest()
 * walks them again for each file operation. The joined path is kept only as text for callers.
 */
#include "LongPathTree.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace tessary::test {

namespace {

// Removes the entry `name` of the folder open as `folder`, and all below it.
void remove_at(int folder, const char* name)
{
    // A plain file or a symbolic link fails to open here and is unlinked itself, so a link's
    // target is never entered.
    const int fd = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ::unlinkat(folder, name, 0);
        return;
    }
    if (DIR* listing = ::fdopendir(fd)) {
        // Names are gathered before anything is deleted, because removing entries during a listing
        // can disturb what readdir returns.
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string child = entry->d_name;
            if (child != "." && child != "..") names.push_back(child);
        }
        // The listing now owns fd, and closedir closes it. It stays open during the recursion, so
        // one descriptor is in use per level.
        for (const std::string& child : names) remove_at(::dirfd(listing), child.c_str());
        ::closedir(listing);
    } else {
        ::close(fd);
    }
    ::unlinkat(folder, name, AT_REMOVEDIR);
}

} // namespace

LongPathTree::LongPathTree(std::filesystem::path root, std::size_t length) : root_(std::move(root))
{
    std::filesystem::create_directories(root_);
    deepest_ = root_.native();
    int current = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Each level adds 201 bytes, the slash included: a root path of 20 bytes and a length of 500
    // give 221, 422, then 623, so three folders.
    for (int level = 0; current >= 0 && deepest_.size() < length; ++level) {
        std::string name = "level" + std::to_string(level) + "-";
        name.resize(200, 'd');
        if (::mkdirat(current, name.c_str(), 0700) != 0) break;
        const int next = ::openat(current, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(current);
        current = next;
        names_.push_back(name);
        deepest_ += "/" + name;
    }
    if (current >= 0) ::close(current);
    if (deepest_.size() < length) throw std::runtime_error("could not make the long folder chain");
}

LongPathTree::~LongPathTree()
{
    if (names_.empty()) return;
    const int root = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) return;
    // Removing the first folder takes the whole chain with it; the root itself stays.
    remove_at(root, names_.front().c_str());
    ::close(root);
}

// The caller owns the descriptor returned and must close it. Only one is open between steps,
// however deep the chain is.
int LongPathTree::open_deepest() const
{
    int current = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const std::string& name : names_) {
        if (current < 0) break;
        const int next = ::openat(current, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(current);
        current = next;
    }
    return current;
}

std::string LongPathTree::write_file(const std::string& name, const std::string& content) const
{
    const int folder = open_deepest();
    if (folder < 0) throw std::runtime_error("the long folder chain is gone");
    // O_EXCL makes a name that already exists an error instead of overwriting it.
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ::close(folder);
    if (fd < 0) throw std::runtime_error("could not write " + name);
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    ::close(fd);
    if (!written) throw std::runtime_error("could not write " + name);
    return deepest_ + "/" + name;
}

bool LongPathTree::holds(const std::string& name) const
{
    const int folder = open_deepest();
    if (folder < 0) return false;
    struct stat status{};
    // A symbolic link counts as present even if its target is gone.
    const bool found = ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    ::close(folder);
    return found;
}

} // namespace tessary::test
