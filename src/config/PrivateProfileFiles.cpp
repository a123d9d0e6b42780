/*
 * Removes group and other permissions from a profile folder and its contents, and creates single
 * files owner-only. Both entry points rely on tighten_entry, which changes one path and reports
 * whether it is a folder.
 */
#include "config/PrivateProfileFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {

// Group and other bits off; an entry that is not a folder or a regular
// file (a link, a socket) is left alone.
void tighten_entry(const fs::path& path, bool* is_folder)
{
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0) return;
    if (is_folder != nullptr) *is_folder = S_ISDIR(status.st_mode);
    if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) return;
    // Entries already closed to others are skipped. Otherwise the mask keeps the owner and special
    // bits: 0644 becomes 0600 and 0755 becomes 0700.
    if ((status.st_mode & 077) == 0) return;
    ::fchmodat(AT_FDCWD, path.c_str(), status.st_mode & 07700, 0);
}

void tighten_folder(const fs::path& folder, int depth)
{
    bool is_folder = false;
    tighten_entry(folder, &is_folder);
    if (!is_folder) return;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        bool child_is_folder = false;
        tighten_entry(it->path(), &child_is_folder);
        // Starting at depth 1, a folder two levels down is itself tightened but not entered.
        if (child_is_folder && depth > 0) tighten_folder(it->path(), depth - 1);
    }
}

} // namespace

void PrivateProfileFiles::tighten(const fs::path& folder)
{
    if (folder.empty()) return;
    tighten_folder(folder, 1);
}

void PrivateProfileFiles::prepare_file(const fs::path& file)
{
    // O_EXCL makes the open succeed only for a file created here, with its narrow mode from the
    // start.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    tighten_entry(file, nullptr);
}
