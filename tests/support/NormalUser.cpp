#include "NormalUser.hpp"

#include "config/Utils.hpp"

#include <QDir>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

namespace tessary::test {

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

bool NormalUser::is_root()
{
    return ::geteuid() == 0;
}

void NormalUser::run_as_normal_user(QProcess& process)
{
    if (!is_root()) {
        return;
    }
    // Runs in the child between fork and exec: plain system calls only.
    process.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(127);
        }
    });
}

bool NormalUser::can_rerun_current_test()
{
    namespace fs = std::filesystem;
    const fs::path self = fs::read_symlink("/proc/self/exe");
    std::error_code ec;
    if ((fs::status(self, ec).permissions() & fs::perms::others_exec) == fs::perms::none) return false;
    for (fs::path folder = self.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if ((fs::status(folder, ec).permissions() & fs::perms::others_exec) == fs::perms::none) return false;
        if (folder == folder.root_path()) break;
    }
    return normal_user_can_write(QDir::tempPath().toStdString());
}

bool NormalUser::normal_user_can_write(const std::string& folder)
{
    // Asked of the kernel as that user: permission bits, ACLs and a
    // read-only mount all count, which no reading of the mode can tell.
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        ::_exit(::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ProgramOutcome NormalUser::rerun_current_test()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()));
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    QProcess process;
    run_as_normal_user(process);
    // The normal user may not enter the working folder of a root test.
    process.setWorkingDirectory(QStringLiteral("/"));
    start_program(process, QString::fromStdString(Utils::path_to_utf8(self)), {filter}, true);
    return finish_program(process, std::chrono::minutes(3));
}

} // namespace tessary::test
