/*
 * Puts four filesystem failures through the same steps: a good save creates the settings file, the
 * case's function breaks it, and a window then tries to save while a MessageBoxAnswerer records
 * the boxes. Each round has its own config folder and a new Settings object, and ends by
 * destroying the window and lifting the restrictions.
 */
#include "FullFileSystem.hpp"
#include "MainAppTestSupport.hpp"
#include "MessageBoxAnswerer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class MainAppSettingsSaveTest : public MainAppTest {};

} // namespace

// Settings that cannot be saved are said once per session, with the file's
// path and the reason, however often the window saves (after a dialog, when
// it closes, at shutdown); the file keeps what it held. Run as a normal
// user: root may write a read-only file.
TEST_F(MainAppSettingsSaveTest, UnsaveableSettingsShowOneBox)
{
    FullFileSystem disk;
    if (run_unprivileged()) return;

    // break_it receives the path of the file just saved, and reason is the system's wording that
    // the box has to contain.
    struct Case {
        std::string name;
        fs::path config_dir;
        std::function<void(const fs::path& file)> break_it;
        std::string reason;
    };
    const fs::path plain = env().make_dir("profiles");
    // The first two cases differ in where writing is refused. Mode 0400 takes it from the file
    // while its folder stays writable; 0500 takes it from the folder, so no entry can be created
    // or replaced there, while the file keeps its mode.
    const std::vector<Case> cases = {
        {"read-only file", plain / "a", [](const fs::path& file) { fs::permissions(file, fs::perms(0400)); },
         "Permission denied"},
        {"read-only folder", plain / "b",
         [](const fs::path& file) { fs::permissions(file.parent_path(), fs::perms(0500)); }, "Permission denied"},
        {"a directory", plain / "c",
         [](const fs::path& file) {
             // A folder cannot be created under a name that a regular file still holds.
             fs::remove(file);
             fs::create_directory(file);
         },
         "Is a directory"},
        {"full disk", disk.root(), [&disk](const fs::path&) { disk.fill(); }, "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env().set("TESSARY_CONFIG_DIR", Utils::path_to_utf8(c.config_dir));
        settings = std::make_unique<Settings>();
        settings->load();
        settings->set_image_filename_words(4);
        // This save must succeed, as it puts the file there to be broken. It stores 4, so if the
        // later 5 got through, the text would differ from before.
        ASSERT_TRUE(settings->save()) << settings->last_save_error();
        const fs::path file = config_path();
        c.break_it(file);
        const std::string before = fs::is_regular_file(file) ? read_text(file) : std::string();

        // Created before the window opens, so a box raised at any point from here on is recorded
        // and answered.
        MessageBoxAnswerer answerer;
        open(false, false);
        settings->set_image_filename_words(5);
        EXPECT_FALSE(window->save_settings());
        EXPECT_FALSE(window->save_settings());
        window->close();
        window->shutdown();
        ASSERT_EQ(answerer.seen.size(), 1u);
        const QString text = answerer.seen.front().text;
        EXPECT_TRUE(text.contains(QString::fromStdString("Could not save settings to '" + file.string() + "'.")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromStdString(c.reason))) << text.toStdString();
        if (fs::is_regular_file(file)) { EXPECT_EQ(read_text(file), before); }

        window.reset();
        disk.release();
        // Entries of a 0500 folder cannot be deleted, so the owner's rights come back for later
        // cleanup.
        fs::permissions(file.parent_path(), fs::perms(0700));
    }
}
