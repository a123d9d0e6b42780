/*
 * Prepares the private folder a benchmark run writes to, and supplies small helpers for sizes and
 * file identity. create_temp_dir walks the candidate bases, has ensure_writable_directory create
 * and check a shared base folder, then makes a fresh run folder inside it that passes the same
 * check. The check works on an open descriptor and ends with a real write through write_probe.
 */
#include "ui/benchmark/BenchmarkRunEnvironment.hpp"

#include "config/Utils.hpp"
#include "ui/benchmark/BenchmarkTestHooks.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace SuitabilityBenchmark {

namespace {

constexpr const char* kProbeName = ".tsry-write-probe";
constexpr int kRunAttempts = 16;

// Owns one descriptor and closes it on every way out. Copying is deleted because two owners would
// close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Leaves -1 behind, so the destructor does nothing once the caller has taken over the
    // descriptor.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool write_probe(int dir_fd)
{
    // O_EXCL below refuses an existing name, so a probe left by an interrupted run must go first.
    // Its absence is the normal case.
    if (::unlinkat(dir_fd, kProbeName, 0) != 0 && errno != ENOENT) {
        return false;
    }
    FileDescriptor probe(
        ::openat(dir_fd, kProbeName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (probe.get() < 0) {
        return false;
    }
    const bool written = ::write(probe.get(), "ok", 2) == 2;
    // Closing is done by hand because some file systems report a write error only then. release()
    // keeps the destructor from closing again.
    const bool closed = ::close(probe.release()) == 0;
    ::unlinkat(dir_fd, kProbeName, 0);
    return written && closed;
}

// The order is the order of preference. A folder may appear twice, which costs no more than a
// repeated attempt.
std::vector<fs::path> candidate_bases()
{
    std::vector<fs::path> bases;
    std::error_code ec;
    const fs::path system_temp = fs::temp_directory_path(ec);
    if (!ec && !system_temp.empty()) {
        bases.push_back(system_temp);
    }
    if (const auto tmpdir = Utils::getenv_utf8("TMPDIR"); tmpdir && !tmpdir->empty()) {
        bases.push_back(Utils::utf8_to_path(*tmpdir));
    }
    if (const auto home = Utils::getenv_utf8("HOME"); home && !home->empty()) {
        bases.push_back(Utils::utf8_to_path(*home) / ".cache");
    }
    ec.clear();
    const fs::path working = fs::current_path(ec);
    if (!ec && !working.empty()) {
        bases.push_back(working);
    }
    return bases;
}

} // namespace

std::string format_mib(std::uint64_t bytes)
{
    // The unit is 1048576 bytes, so 1572864 gives "1.5 MiB".
    return fmt::format("{:.1f} MiB", static_cast<double>(bytes) / 1048576.0);
}

// Joins path, size and write time, as in "/m/a.gguf|1024|5000", so replacing or editing a file
// changes its identity. An empty result means that a part could not be read.
std::string file_identity(const fs::path& file)
{
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(file, ec);
    if (ec) return {};
    const auto size = fs::file_size(file, ec);
    if (ec) return {};
    const auto written = fs::last_write_time(file, ec);
    if (ec) return {};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::file_clock::to_sys(written).time_since_epoch())
                        .count();
    return Utils::path_to_utf8(canonical) + "|" + std::to_string(size) + "|" + std::to_string(ms);
}

bool ensure_writable_directory(const fs::path& dir)
{
    std::error_code ec;
    if (dir.has_parent_path()) {
        fs::create_directories(dir.parent_path(), ec);
        if (ec) return false;
    }
    // An existing entry is accepted here, since the checks below decide whether it can be used.
    if (::mkdir(dir.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        return false;
    }
    // Everything below works on the opened folder, so a link swapped in
    // after the checks cannot redirect the probe.
    FileDescriptor folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) {
        return false;
    }
    // The folder must belong to the effective user and be closed to writes by group and others:
    // mode 0775 is refused.
    struct stat st {};
    if (::fstat(folder.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return false;
    }
    // A folder that others can merely read is tightened instead: 0755 becomes 0700.
    if ((st.st_mode & 07777) != S_IRWXU && ::fchmod(folder.get(), S_IRWXU) != 0) {
        return false;
    }
    return write_probe(folder.get());
}

fs::path create_temp_dir()
{
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           BenchmarkTestHooks::system_now().time_since_epoch())
                           .count();
    for (const fs::path& candidate : candidate_bases()) {
        const fs::path base = candidate / "tsry-benchmark";
        if (!ensure_writable_directory(base)) {
            continue;
        }
        for (int n = 0; n < kRunAttempts; ++n) {
            const fs::path dir = base / ("run-" + std::to_string(stamp) + "-" + std::to_string(n));
            // Here an existing name is not accepted, so a run never shares a folder with another;
            // the next number is tried, as in run-5000-0 and then run-5000-1.
            if (::mkdir(dir.c_str(), S_IRWXU) != 0) {
                continue;
            }
            if (ensure_writable_directory(dir)) {
                return dir;
            }
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    }
    // An empty path tells the caller that no candidate worked.
    return {};
}

} // namespace SuitabilityBenchmark
