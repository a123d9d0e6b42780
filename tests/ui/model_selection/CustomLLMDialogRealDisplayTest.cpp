// The custom local model editor on a real X display, driven by the keyboard
// alone with a screen reader listening: a model file chosen in the file
// dialog by typing its path (Return taken by the completion list) leaves the
// editor with a focused control, so the next field is one Tab away.
#include "IsolatedTest.hpp"
#include "RealDisplayProgramTest.hpp"
#include "RealDisplay.hpp"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class CustomLLMDialogRealDisplayTest : public RealDisplayProgramTest {
protected:
    fs::path gguf(const char* name)
    {
        const fs::path file = env().make_dir("models") / name;
        std::ofstream(file, std::ios::binary) << "GGUF" << std::string(60, '\0');
        return file;
    }

    static int count(const std::string& output, const std::string& text)
    {
        int found = 0;
        for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++found;
        return found;
    }

    // Until the program has said the text the given number of times.
    static bool wait_for_output(QProcess& program, std::string& output, const std::string& text, int times,
                                std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (count(output, text) < times) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            program.waitForReadyRead(100);
            output += program.readAll().toStdString();
        }
        return true;
    }
};

TEST_F(CustomLLMDialogRealDisplayTest, AFileTypedIntoTheFileDialogLeavesTheEditorFocused)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    const fs::path model = gguf("tiny-model.gguf");
    const fs::path projector = gguf("tiny-projector.gguf");
    RealDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
    ASSERT_TRUE(display.start_screen_reader()) << display.error();
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    display.start(program, QStringLiteral(TESSARY_CUSTOM_LLM_PROGRAM), {});
    const auto editor = display.wait_for_window(QStringLiteral("^Custom local LLM"), 30s);
    ASSERT_TRUE(editor.has_value()) << program.readAll().toStdString();
    display.activate(*editor);
    std::string output;
    ASSERT_TRUE(wait_for_output(program, output, "ACTIVE Custom local LLM", 1, 20s)) << output;
    const auto type = [&](const std::string& text) {
        display.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                                QString::fromStdString(text)});
    };
    // Name, Description, Model file, its Browse button.
    type("Tiny");
    for (int i = 0; i < 3; ++i) display.key(QStringLiteral("Tab"));
    // The focus comes back to Browse each time: Space opens the file dialog
    // again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        display.key(QStringLiteral("space"));
        ASSERT_TRUE(display.wait_for_window(QStringLiteral("^Select .gguf model"), 20s).has_value()) << output;
        type(model.string());
        // Return goes to the completion list once it shows the file; the
        // pause lets it fill as it does under a user's hand.
        ASSERT_TRUE(wait_for_output(program, output, "POPUP", round + 1, 20s)) << output;
        std::this_thread::sleep_for(1s);
        display.key(QStringLiteral("Return"));
        ASSERT_TRUE(display.wait_for_no_window(QStringLiteral("^Select .gguf model"), 20s));
        // The editor is the active window again, with the keyboard.
        ASSERT_TRUE(wait_for_output(program, output, "ACTIVE Custom local LLM", round + 2, 20s)) << output;
    }
    display.capture(pictures / "1-file-chosen.png");
    // From the Browse button, Tab reaches the projector's field.
    display.key(QStringLiteral("Tab"));
    type(projector.string());
    display.key(QStringLiteral("Return"));
    const bool ended = program.waitForFinished(20000);
    output += program.readAll().toStdString();
    if (!ended) {
        display.capture(pictures / "2-stuck.png");
        program.kill();
        program.waitForFinished(3000);
    }
    ASSERT_TRUE(ended) << output;
    EXPECT_NE(output.find("MODEL " + model.string() + "\n"), std::string::npos) << output;
    EXPECT_NE(output.find("MMPROJ " + projector.string() + "\n"), std::string::npos) << output;
}

} // namespace
