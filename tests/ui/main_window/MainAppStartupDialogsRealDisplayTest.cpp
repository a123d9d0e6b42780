// The windows the real program opens by itself at its start, on a real X
// display with a screen reader listening: the release notes and the
// compatibility check come one after the other, each taking the keyboard,
// never both at once (a window-modal check over the modal notes left
// neither answering a key).
#include "IsolatedTest.hpp"
#include "RealDisplayProgramTest.hpp"
#include "RealDisplay.hpp"
#include "TinyModel.hpp"

#include "config/CustomLLM.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/BackendInstallPaths.hpp"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class MainAppStartupDialogsRealDisplayTest : public RealDisplayProgramTest {
protected:
    void SetUp() override
    {
        RealDisplayProgramTest::SetUp();
        Settings settings;
        settings.load();
        // The CPU runtime where the program looks for an installed one: the
        // profile's folder named after the program's pack list.
        const fs::path program_folder = fs::path(TESSARY_EXECUTABLE).parent_path();
        const fs::path runtime = BackendInstallPaths::root(program_folder) / "lib" / "ggml" / "wocuda";
        fs::create_directories(runtime);
        for (const auto& file : fs::directory_iterator(fs::path(TESSARY_PACK_STAGE_DIR) / "wocuda")) {
            fs::copy(file.path(), runtime / file.path().filename());
        }
        CustomLLM model;
        model.name = "Tiny";
        model.path = Utils::path_to_utf8(TinyModel::path());
        const std::string id = settings.upsert_custom_llm(model);
        settings.set_active_custom_llm_id(id);
        settings.set_llm_choice(LLMChoice::Custom);
        settings.set_whats_new_version_shown("1.0.0");
        settings.set_suitability_benchmark_completed(false);
        settings.set_suitability_benchmark_suppressed(false);
        ASSERT_TRUE(settings.save());
    }
};

TEST_F(MainAppStartupDialogsRealDisplayTest, TheNotesAndTheCheckComeOneAfterTheOther)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    RealDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
    ASSERT_TRUE(display.start_screen_reader()) << display.error();
    QProcess program;
    display.start(program, QStringLiteral(TESSARY_EXECUTABLE), {});
    const auto notes = display.wait_for_window(QStringLiteral("^What's new"), 30s);
    ASSERT_TRUE(notes.has_value()) << program.readAll().toStdString();
    display.capture(pictures / "1-notes.png");
    display.activate(*notes);
    display.key(QStringLiteral("Return"));
    const bool notes_closed = display.wait_for_no_window(QStringLiteral("^What's new"), 10s);
    display.capture(pictures / "2-after-notes.png");
    EXPECT_TRUE(notes_closed) << "Return did not close the release notes";
    const auto check = display.wait_for_window(QStringLiteral("^Compatibility Benchmark"), 20s);
    ASSERT_TRUE(check.has_value());
    display.key(QStringLiteral("Escape"));
    EXPECT_TRUE(display.wait_for_no_window(QStringLiteral("^Compatibility Benchmark"), 10s))
        << "Escape did not close the compatibility check";
    program.kill();
    program.waitForFinished(5000);
}

} // namespace
