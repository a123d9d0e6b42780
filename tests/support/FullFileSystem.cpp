/*
 * Gives a test a folder that can run out of space, and a way to run without root's rights. The
 * constructor takes over a mount named in the environment, mounts its own tmpfs, or falls back to
 * a plain folder where fill() injects ENOSPC. run_unprivileged starts the current test again in a
 * child, where a static initialiser changes the user before main; a FullFileSystem made there
 * finds the mount of one its parent still holds.
 */
#include "FullFileSystem.hpp"

#include "ChildProgram.hpp"
#include "config/AtomicFileWriter.hpp"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace tessary::test {

namespace {

constexpr const char* kFullFsVariable = "TESSARY_TEST_FULL_FS";
constexpr const char* kUnprivilegedVariable = "TESSARY_TEST_UNPRIVILEGED";

// The slash at the end keeps neighbours out: for the root /tmp/a, /tmp/a/b is below it, but
// /tmp/ab and /tmp/a itself are not.
bool below(const fs::path& path, const fs::path& root)
{
    const std::string text = fs::absolute(path).lexically_normal().string();
    const std::string prefix = root.string() + "/";
    return text.rfind(prefix, 0) == 0;
}

// The child of run_unprivileged becomes "nobody" before anything else runs:
// before main, so no file of the test is made as root.
const bool dropped_privileges = [] {
    if (std::getenv(kUnprivilegedVariable) == nullptr || ::geteuid() != 0) return false;
    const passwd* user = ::getpwnam("nobody");
    // The user is changed last, because after setuid the process may no longer change its groups.
    if (user == nullptr || ::setgroups(0, nullptr) != 0 || ::setgid(user->pw_gid) != 0 ||
        ::setuid(user->pw_uid) != 0) {
        std::fprintf(stderr, "Could not switch to the user nobody\n");
        // Any code but 0 fails the parent's check, so the test never goes on as root.
        std::_Exit(3);
    }
    return true;
}();

} // namespace

FullFileSystem::FullFileSystem(std::size_t bytes)
{
    // owns_mount_ stays false on this path, so the child's destructor leaves the parent's mount
    // alone.
    if (const char* inherited = std::getenv(kFullFsVariable); inherited != nullptr && ::geteuid() != 0) {
        root_ = inherited;
        mounted_ = true;
        return;
    }
    holder_ = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/tessary-full-fs-XXXXXX"));
    root_ = fs::path(holder_->path().toStdString()) / "disk";
    fs::create_directories(root_);
    // Every user may reach the folder: an unprivileged child works in it.
    fs::permissions(root_.parent_path(), fs::perms(0755));
    // Set separately, because the umask would take rights away from a newly created folder.
    fs::permissions(root_, fs::perms(0777));
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", root_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
        mounted_ = true;
        owns_mount_ = true;
        handed_on_ = std::make_unique<ScopedEnvVar>(kFullFsVariable, root_.string());
    }
}

FullFileSystem::~FullFileSystem()
{
    release();
    AtomicFileWriter::set_write_fault_for_tests({});
    handed_on_.reset();
    // Detaches the mount even while files in it are open. holder_ is destroyed after this body, so
    // it removes the temporary folder once the mount is off it.
    if (owns_mount_) ::umount2(root_.c_str(), MNT_DETACH);
}

void FullFileSystem::fill()
{
    if (!mounted_) {
        const fs::path root = root_;
        AtomicFileWriter::set_write_fault_for_tests(
            [root](const fs::path& target) { return below(target, root) ? ENOSPC : 0; });
        return;
    }
    const fs::path filler = root_ / ".filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0) << "cannot create " << filler;
    std::vector<char> block(64 * 1024, 'x');
    // Large blocks first, then single bytes, until not one more fits.
    for (std::size_t size = block.size(); size >= 1; size /= 2) {
        // A short write ends this loop like a failed one, and the next smaller block is tried. The
        // sizes halve from 65536 to 1, then 1 / 2 gives 0 and ends the outer loop.
        while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    ::close(fd);
}

void FullFileSystem::release()
{
    AtomicFileWriter::set_write_fault_for_tests({});
    std::error_code ignored;
    fs::remove(root_ / ".filler", ignored);
}

bool run_unprivileged()
{
    if (::geteuid() != 0 || dropped_privileges) return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    ScopedEnvVar child(kUnprivilegedVariable, std::string("1"));
    const QString program = QFile::decodeName(fs::read_symlink("/proc/self/exe").c_str());
    const ProgramOutcome outcome =
        run_program(program, {QString::fromStdString("--gtest_filter=" + name)}, std::chrono::minutes(2), true);
    EXPECT_EQ(outcome.exit_code, 0) << "the test as the user nobody:\n" << outcome.out;
    // A filter that matched nothing would pass without running anything.
    EXPECT_NE(outcome.out.find("[  PASSED  ] 1 test"), std::string::npos) << outcome.out;
    return true;
}

} // namespace tessary::test
