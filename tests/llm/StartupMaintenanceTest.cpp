// Queued runtime-pack changes at start-up: a pack staged and queued the way
// the runtime setup does it is installed by the next start before the runtime
// loads; another running instance keeps the queue waiting.

#include "ChildProgram.hpp"
#include "IsolatedTest.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"
#include "llm/BackendArchiveInstaller.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/BackendMaintenance.hpp"
#include "llm/BackendPackCatalog.hpp"

#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

constexpr const char* kBusyText = "Close other Tessary instances before applying backend changes.";

class StartupMaintenanceTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", Utils::path_to_utf8(env().root() / "runtime"));
        for (const char* name : {"TESSARY_GPU_BACKEND", "GGML_DISABLE_CUDA", "LLAMA_ARG_DEVICE", "TESSARY_GGML_DIR",
                                 "TESSARY_BACKEND_MAINTENANCE_ERROR"}) {
            env().set(name, std::nullopt);
        }
    }

    static fs::path application_folder() { return fs::path(TESSARY_EXECUTABLE).parent_path(); }

    static std::string read_file(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs a program with the test's environment; its exit code.
    static int run(const QString& program, const QStringList& arguments, std::string* output = nullptr)
    {
        const ProgramOutcome outcome = run_program(program, arguments, std::chrono::minutes(2), true);
        if (output != nullptr) {
            *output = outcome.out;
        }
        return outcome.exit_code;
    }

    // A quick mode of the program; its core log.
    std::string start_program(int& exit_code) const
    {
        exit_code = run(QStringLiteral(TESSARY_EXECUTABLE), {QStringLiteral("--self-test=tls")});
        return read_file(env().cache_home() / "Tessary/logs/core.log");
    }

    // Stage, prepare the build's archive, schedule: what the runtime setup does.
    static fs::path queue_build_pack(BackendMaintenance& maintenance)
    {
        const fs::path staging = maintenance.create_staging_directory();
        const std::atomic<bool> cancel{false};
        BackendArchiveInstaller::prepare(BuildPack::archive(), BackendInstallPaths::manifest_path(application_folder()),
                                         staging, "cpu", cancel);
        maintenance.schedule_install("cpu", staging);
        return staging;
    }
};

} // namespace

TEST_F(StartupMaintenanceTest, QueuedPackIsInstalledBeforeTheRuntimeLoads)
{
    BackendMaintenance maintenance(application_folder(), {});
    const fs::path staging = queue_build_pack(maintenance);

    const QJsonObject queue =
        QJsonDocument::fromJson(QByteArray::fromStdString(read_file(maintenance.maintenance_folder() / "pending.json")))
            .object();
    EXPECT_EQ(queue.keys(), (QStringList{"build_id", "changes", "schema_version"}));
    EXPECT_EQ(queue.value("schema_version").toInt(), 1);
    EXPECT_EQ(queue.value("build_id").toString().toStdString(),
              BackendInstallPaths::build_id_of(read_file(application_folder() / "BackendPacks.json")));
    EXPECT_EQ(queue.value("changes").toObject(),
              (QJsonObject{{"cpu", QString::fromStdString(staging.filename().string())}}));

    int exit_code = -1;
    const std::string log = start_program(exit_code);
    EXPECT_EQ(exit_code, 0);
    const auto applied = log.find("Applied queued local backend changes before runtime initialization.");
    const auto loaded = log.find("Loaded Linux local runtime from '" +
                                 Utils::path_to_utf8(maintenance.runtime_path("cpu")) + "'");
    ASSERT_NE(applied, std::string::npos) << log;
    ASSERT_NE(loaded, std::string::npos) << log;
    EXPECT_LT(applied, loaded);
    EXPECT_FALSE(fs::exists(staging));
    EXPECT_FALSE(fs::exists(maintenance.maintenance_folder() / "previous"));
    EXPECT_FALSE(maintenance.has_pending());
    EXPECT_TRUE(BackendPackCatalog::matches_runtime(maintenance.runtime_path("cpu"),
                                                    application_folder() / "BackendPacks.json"));
}

TEST_F(StartupMaintenanceTest, DevelopmentToolQueuesThePackOnce)
{
    const QString tool = QStringLiteral(TESSARY_STAGE_TOOL);
    const QStringList arguments{QString::fromStdString(application_folder().string()),
                                QString::fromStdString(BuildPack::archive().string())};
    std::string output;
    ASSERT_EQ(run(tool, arguments, &output), 0) << output;
    BackendMaintenance maintenance(application_folder(), {});
    EXPECT_EQ(maintenance.pending("cpu"), BackendMaintenance::PendingChange::Install);
    ASSERT_EQ(run(tool, arguments, &output), 0) << output;
    EXPECT_NE(output.find("already queued"), std::string::npos) << output;

    int exit_code = -1;
    const std::string log = start_program(exit_code);
    EXPECT_NE(log.find("Loaded Linux local runtime from"), std::string::npos) << log;
    ASSERT_EQ(run(tool, arguments, &output), 0) << output;
    EXPECT_NE(output.find("is installed"), std::string::npos) << output;
    EXPECT_FALSE(maintenance.has_pending());
}

TEST_F(StartupMaintenanceTest, AnotherRunningInstanceKeepsTheQueueWaiting)
{
    BackendMaintenance maintenance(application_folder(), {});
    queue_build_pack(maintenance);
    // What a running instance holds: the installation lock, shared.
    const int fd = ::open((maintenance.backends_root() / "backend-install.lock").c_str(),
                          O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_SH | LOCK_NB), 0);

    int exit_code = -1;
    const std::string log = start_program(exit_code);
    EXPECT_EQ(exit_code, 0) << "start-up goes on";
    EXPECT_NE(log.find(std::string("Could not apply queued backend changes: ") + kBusyText), std::string::npos)
        << log;
    EXPECT_NE(log.find("TLS certificate verification uses the system trust store"), std::string::npos);
    EXPECT_TRUE(fs::exists(maintenance.maintenance_folder() / "pending.json"));

    // The same step in this process: the text waits in the variable for the main window.
    {
        RuntimeLog captured;
        BackendMaintenance::apply_queued_changes_at_startup(application_folder());
        EXPECT_TRUE(captured.contains(std::string("[warning] Could not apply queued backend changes: ") + kBusyText))
            << captured.text();
        EXPECT_EQ(Utils::getenv_utf8("TESSARY_BACKEND_MAINTENANCE_ERROR"), std::optional<std::string>(kBusyText));
    }
    ::close(fd);

    RuntimeLog captured;
    BackendMaintenance::apply_queued_changes_at_startup(application_folder());
    EXPECT_TRUE(captured.contains("[info] Applied queued local backend changes before runtime initialization."));
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_BACKEND_MAINTENANCE_ERROR"), std::nullopt);
    EXPECT_FALSE(maintenance.has_pending());
}

TEST_F(StartupMaintenanceTest, StartAfterACrashMidTransactionEndsWithTheLoadedPack)
{
    // The pack is installed and queued again; the crash comes right after the
    // installed copy was moved aside for the staged one.
    const fs::path installed = install_cpu_pack(application_folder());
    BackendMaintenance maintenance(application_folder(), {});
    queue_build_pack(maintenance);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        BackendMaintenance::set_step_hook([](std::string_view step) {
            if (step == "after-first-rename") {
                ::_exit(0);
            }
        });
        BackendMaintenance(application_folder(), {}).apply_pending();
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_FALSE(fs::exists(installed)) << "the old pack was moved aside";
    ASSERT_TRUE(fs::exists(maintenance.maintenance_folder() / "previous/cpu"));

    int exit_code = -1;
    const std::string log = start_program(exit_code);
    EXPECT_EQ(exit_code, 0);
    EXPECT_NE(log.find("Applied queued local backend changes before runtime initialization."), std::string::npos)
        << log;
    EXPECT_NE(log.find("Loaded Linux local runtime from '" + Utils::path_to_utf8(installed) + "'"), std::string::npos)
        << log;
    EXPECT_FALSE(maintenance.has_pending());
}
