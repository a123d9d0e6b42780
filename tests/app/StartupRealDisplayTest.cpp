// The window start of the real program on a real X display, where a box it
// shows is seen and answered as a user does.
#include "ChildProgram.hpp"
#include "IsolatedTest.hpp"
#include "RealDisplay.hpp"

#include "app/SingleInstanceCoordinator.hpp"
#include "config/Utils.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class StartupRealDisplayTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "test_app_real_display";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
        fs::create_directories(env().home());
        pictures = fs::path(TESSARY_TEST_PICTURE_DIR) /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    fs::path pictures;
};

} // namespace

// A runtime folder that takes no lock file is no sign of another instance:
// the start shows which lock and why in a box, like its other start-up
// failures, and ends once it is answered. Before, it ended without a window
// or a box over an instance that did not run.
TEST_F(StartupRealDisplayTest, ALockThatCannotBeCreatedIsShownInABox)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    RealDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
    // A file where the runtime folder belongs: nothing can be made there,
    // root included.
    const fs::path runtime = env().root() / "runtime";
    std::ofstream(runtime) << "not a folder";
    env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", Utils::path_to_utf8(runtime));
    const std::string lock =
        Utils::path_to_utf8(runtime) + "/" +
        SingleInstanceCoordinator::build_server_name(QStringLiteral("dev.quennet.Tessary")).toStdString() + ".lock";

    QProcess program;
    display.start(program, QStringLiteral(TESSARY_EXECUTABLE), {});
    const auto box = display.wait_for_window(QStringLiteral("^Tessary$"), 30s);
    ASSERT_TRUE(box.has_value()) << program.readAll().toStdString();
    ASSERT_TRUE(display.widgets().wait_for(QStringLiteral("Tessary"), QStringLiteral("push button"), QStringLiteral("OK")))
        << "the box shows no OK button taking input";
    fs::create_directories(pictures);
    display.capture(pictures / "box.png");
    display.activate(*box);
    display.key(QStringLiteral("Return"));
    const ProgramOutcome outcome = finish_program(program, 30s);
    EXPECT_EQ(outcome.exit_code, 1) << outcome.out;
    EXPECT_NE(outcome.out.find("Error: Could not create the single-instance lock '" + lock + "': Not a directory"),
              std::string::npos)
        << outcome.out;
    EXPECT_EQ(outcome.out.find("Another Tessary instance"), std::string::npos) << outcome.out;
}
