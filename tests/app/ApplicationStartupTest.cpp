#include "IsolatedTest.hpp"
#include "MessageBoxAnswerer.hpp"

#include "app/Application.hpp"
#include "config/Utils.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// The start-up makes its own application object; a recorder of message
// boxes is put in place from that object's constructor.
std::unique_ptr<MessageBoxAnswerer>& answerer()
{
    static std::unique_ptr<MessageBoxAnswerer> recorder;
    return recorder;
}

void record_message_boxes()
{
    answerer() = std::make_unique<MessageBoxAnswerer>();
}

class ApplicationStartupTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", Utils::path_to_utf8(env().root() / "runtime"));
        env().set("TESSARY_RESTART_PARENT_PID", std::nullopt);
        env().set("QT_QPA_PLATFORM", "offscreen");
        qAddPreRoutine(record_message_boxes);
    }

    // The whole window start, in this process, as the program runs it.
    int start()
    {
        static char name[] = "tessary";
        char* argv[] = {name, nullptr};
        ::testing::internal::CaptureStderr();
        const int code = tessary_main(1, argv);
        error_output = ::testing::internal::GetCapturedStderr();
        if (answerer()) boxes = answerer()->seen;
        return code;
    }

    std::vector<SeenBox> boxes;
    std::string error_output;
};

} // namespace

// Failures of the window start that used to reach standard error only: each
// is shown in a box as well, and standard error keeps the line.
TEST_F(ApplicationStartupTest, ALogThatCannotBeOpenedIsShownInABox)
{
    // A folder where the log file belongs: no log for anyone, root included.
    const fs::path log = env().cache_home() / "Tessary" / "logs" / "core.log";
    fs::create_directories(log);
    EXPECT_EQ(start(), 1);
    const std::string failure = "Failed to initialize loggers: Cannot open log: " + Utils::path_to_utf8(log);
    ASSERT_EQ(boxes.size(), 1u) << error_output;
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].text.toStdString(), "Tessary could not start.");
    EXPECT_EQ(boxes[0].informative.toStdString(), failure);
    EXPECT_NE(error_output.find(failure + "\n"), std::string::npos) << error_output;
}

TEST_F(ApplicationStartupTest, NeitherACacheFolderNorAHomeIsShownInABox)
{
    env().set("XDG_CACHE_HOME", std::nullopt);
    env().set("HOME", std::nullopt);
    EXPECT_EQ(start(), 1);
    const std::string failure =
        "Failed to initialize loggers: Failed to determine XDG_CACHE_HOME or HOME environment variable.";
    ASSERT_EQ(boxes.size(), 1u) << error_output;
    EXPECT_EQ(boxes[0].informative.toStdString(), failure);
    EXPECT_NE(error_output.find(failure + "\n"), std::string::npos) << error_output;
}
