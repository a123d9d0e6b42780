// The background check of installed runtime packs against the machine: it
// calls back once, on the monitor's thread, when the recorded capabilities
// changed and a change of packs would help.

#include "IsolatedTest.hpp"
#include "support/FakeBackendPacks.hpp"

#include "llm/BackendHardwareMonitor.hpp"
#include "llm/BackendMaintenance.hpp"

#include <QCoreApplication>
#include <QThread>

#include <memory>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class BackendHardwareMonitorTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) {
            app_ = std::make_unique<QCoreApplication>(argc, argv);
        }
        folder_ = write_fake_application(env().root() / "app", fake_pack_files());
    }
    void TearDown() override
    {
        app_.reset();
        IsolatedTest::TearDown();
    }

    std::unique_ptr<QCoreApplication> app_;
    fs::path folder_;
};

} // namespace

TEST_F(BackendHardwareMonitorTest, CallsBackOnceWhenAnInstalledPackCannotRunHere)
{
    // An installed CUDA runtime on a machine without CUDA: the CPU pack
    // would be the right one.
    BackendMaintenance maintenance(folder_, {});
    fs::create_directories(maintenance.runtime_path("cuda"));

    int calls = 0;
    {
        BackendHardwareMonitor monitor(folder_);
        const auto callback = [&](const BackendHardwareSupport&) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            ++calls;
        };
        monitor.start(callback);
        monitor.start(callback);
        for (int i = 0; i < 60000 && calls == 0; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
    }
    EXPECT_EQ(calls, 1);
    EXPECT_NE(read_text(maintenance.maintenance_folder() / "hardware.json").find("\"capabilities\": \"cpu\""),
              std::string::npos);

    // The same capabilities again: nothing to offer.
    {
        BackendHardwareMonitor monitor(folder_);
        monitor.start([&](const BackendHardwareSupport&) { ++calls; });
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

TEST_F(BackendHardwareMonitorTest, NoCallbackWithoutInstalledPacksOrWhileChangesWait)
{
    BackendMaintenance maintenance(folder_, {});
    int calls = 0;
    {
        BackendHardwareMonitor monitor(folder_);
        monitor.start([&](const BackendHardwareSupport&) { ++calls; });
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fs::exists(maintenance.maintenance_folder() / "hardware.json")) << "the text is recorded";

    // Useful, but a change already waits for a restart.
    fs::remove(maintenance.maintenance_folder() / "hardware.json");
    fs::create_directories(maintenance.runtime_path("cuda"));
    fs::create_directories(maintenance.runtime_path("cpu"));
    maintenance.schedule_remove("cuda");
    {
        BackendHardwareMonitor monitor(folder_);
        monitor.start([&](const BackendHardwareSupport&) { ++calls; });
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

TEST_F(BackendHardwareMonitorTest, DamagedPackListEndsTheCheckQuietly)
{
    write_text(folder_ / "BackendPacks.json", "not json");
    int calls = 0;
    {
        BackendHardwareMonitor monitor(folder_);
        monitor.start([&](const BackendHardwareSupport&) { ++calls; });
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}
