/*
 * Checks which paths a preview opens and which it only shows in their folder, and how the launcher
 * hands a path to an external opener. The service tests put a recording opener in place of the
 * desktop; it writes into a log the test owns, so the decision is read from which of the two lists
 * grew. The process test starts a real helper program instead, which leaves its argument in a
 * record file, and compares that text with the launcher's own URL.
 */
#include "analysis/FilePreviewService.hpp"
#include "analysis/XdgOpenLauncher.hpp"

#include "IsolatedTest.hpp"
#include "config/Utils.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Notes each call and gives a fixed answer, so a desktop that refuses can be played with answer
// set to false. The service takes ownership of the opener, which is why the notes live outside it:
// the Log is held by reference and must outlive the service.
class RecordingOpener : public DesktopOpener {
public:
    struct Log {
        std::vector<fs::path> opened;
        std::vector<fs::path> revealed;
    };
    explicit RecordingOpener(Log& log, bool answer = true) : log_(log), answer_(answer) {}
    bool open_file(const fs::path& path) override
    {
        log_.opened.push_back(path);
        return answer_;
    }
    bool show_in_folder(const fs::path& path) override
    {
        log_.revealed.push_back(path);
        return answer_;
    }

private:
    Log& log_;
    bool answer_;
};

void write_file(const fs::path& path, const std::string& content, fs::perms perms)
{
    // The temporary stream closes at the end of this statement, so the content is written before
    // the mode changes. The permissions call replaces the whole mode, leaving the umask no say in
    // it.
    std::ofstream(path, std::ios::binary) << content;
    fs::permissions(path, perms);
}

// Mode 0640 has no execute bit, so such a file can only be judged by its name and content.
constexpr auto kPlain = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
constexpr auto kExecutable = kPlain | fs::perms::owner_exec;

class FilePreviewServiceTest : public tessary::test::IsolatedTest {};

TEST_F(FilePreviewServiceTest, DocumentsOpenButAnythingThatWouldRunIsOnlyShownInItsFolder)
{
    const fs::path dir = env().make_dir("preview");
    struct Case {
        std::string name;
        std::string content;
        fs::perms perms;
        bool reveal;
    };
    // Each row lets one sign decide. "script" has neither an extension nor an execute bit, so its
    // first bytes must give it away, while "notes" lacks both as well and still opens. The literal
    // of "program" is split because E is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    const std::vector<Case> cases = {
        {"photo.jpg", "jpeg", kPlain, false},
        {"r\xC3\xA9sum\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC.pdf", "%PDF", kPlain, false},
        {"notes", "plain words", kPlain, false},
        {"install.sh", "echo hi", kPlain, true},
        {"Setup.EXE", "MZ", kPlain, true},
        {"launcher.desktop", "[Desktop Entry]", kPlain, true},
        {"Tool.AppImage", "AI", kPlain, true},
        {"tool", "binary", kExecutable, true},
        {"report.pdf", "%PDF", kExecutable, true}, // an execute bit is enough
        {"script", "#!/bin/sh\nrm -rf ~\n", kPlain, true},
        {"program", "\x7f" "ELF\x02", kPlain, true},
    };
    for (const auto& c : cases) write_file(dir / c.name, c.content, c.perms);
    fs::create_directories(dir / "Editor.app" / "Contents");
    fs::create_directories(dir / "Photos");
    // The name ends in .txt but the target is a script, so the link has to be judged by what it
    // points to; photo-link.jpg is the opposite case and opens.
    fs::create_symlink(dir / "install.sh", dir / "harmless.txt");
    fs::create_symlink(dir / "photo.jpg", dir / "photo-link.jpg");

    RecordingOpener::Log log;
    auto service = create_file_preview_service(std::make_unique<RecordingOpener>(log));
    for (const auto& c : cases) {
        // The log is emptied in place, since the opener keeps a reference to this very object.
        log = {};
        EXPECT_TRUE(service->preview_file(dir / c.name, nullptr)) << c.name;
        EXPECT_EQ(log.revealed.size(), c.reveal ? 1u : 0u) << c.name;
        EXPECT_EQ(log.opened.size(), c.reveal ? 0u : 1u) << c.name;
        const auto& handed = c.reveal ? log.revealed : log.opened;
        ASSERT_FALSE(handed.empty());
        EXPECT_EQ(handed.front(), dir / c.name); // the very path, non-ASCII bytes included
    }
    const std::vector<std::pair<std::string, bool>> others = {
        {"Editor.app", true}, {"Photos", false}, {"harmless.txt", true}, {"photo-link.jpg", false}};
    for (const auto& [name, reveal] : others) {
        log = {};
        EXPECT_TRUE(service->preview_file(dir / name, nullptr)) << name;
        EXPECT_EQ(log.revealed.size(), reveal ? 1u : 0u) << name;
        EXPECT_EQ(log.opened.size(), reveal ? 0u : 1u) << name;
    }
}

TEST_F(FilePreviewServiceTest, MissingFilesAndRefusalsReportFalse)
{
    const fs::path dir = env().make_dir("preview");
    RecordingOpener::Log log;
    auto service = create_file_preview_service(std::make_unique<RecordingOpener>(log));
    EXPECT_FALSE(service->preview_file(dir / "gone.pdf", nullptr));
    EXPECT_TRUE(log.opened.empty() && log.revealed.empty());

    write_file(dir / "a.pdf", "%PDF", kPlain);
    auto refusing = create_file_preview_service(std::make_unique<RecordingOpener>(log, false));
    EXPECT_FALSE(refusing->preview_file(dir / "a.pdf", nullptr));
    // Both services share this log. The count is 1 because the missing file was never handed over,
    // while the refused one was, and the desktop's false came back to the caller.
    EXPECT_EQ(log.opened.size(), 1u);

    // A dangling link is never followed into an open.
    fs::create_symlink(dir / "nowhere.pdf", dir / "dangling.pdf");
    log = {};
    // The link itself exists although its target does not, so the answer is true, unlike for
    // gone.pdf.
    EXPECT_TRUE(service->preview_file(dir / "dangling.pdf", nullptr));
    EXPECT_TRUE(log.opened.empty());
}

TEST(XdgOpenLauncherTest, FileUrlKeepsEveryByteOfTheName)
{
    EXPECT_EQ(XdgOpenLauncher::file_url("/tmp/a b/r\xC3\xA9sum\xC3\xA9.pdf").toStdString(),
              "file:///tmp/a%20b/r%C3%A9sum%C3%A9.pdf");
    // The byte FF is not valid UTF-8 and must still come out as %FF, so the name cannot take a
    // detour through text decoding that replaces bad bytes.
    EXPECT_EQ(XdgOpenLauncher::file_url("/tmp/odd\xFF;$(x)#?.txt").toStdString(),
              "file:///tmp/odd%FF%3B%24%28x%29%23%3F.txt");
    EXPECT_EQ(XdgOpenLauncher::file_url("/-rf").toStdString(), "file:///-rf");
}

class XdgOpenLauncherProcessTest : public tessary::test::IsolatedTest {
protected:
    // Waits for the recorder to finish; the detached process is not ours to wait on.
    std::string wait_for_record(const fs::path& record)
    {
        // At most 2000 waits of 10 ms, about 20 seconds; after that the text read is empty and the
        // caller's comparison fails instead of hanging.
        for (int i = 0; i < 2000 && !fs::exists(record); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(record, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

TEST_F(XdgOpenLauncherProcessTest, StartsTheOpenerWithOneUrlArgument)
{
    const fs::path dir = env().make_dir("files");
    // Quotes, spaces and a semicolon would be split or interpreted by a shell; the record must
    // still hold a single URL.
    const fs::path file = dir / "it's a \"file\"; echo pwned.txt";
    write_file(file, "x", kPlain);
    const fs::path record = env().root() / "record.txt";
    env().set("TESSARY_TEST_OPENER_RECORD", Utils::path_to_utf8(record));

    XdgOpenLauncher launcher(QStringLiteral(TESSARY_TEST_OPENER_RECORDER));
    ASSERT_TRUE(launcher.open_file(file));
    EXPECT_EQ(wait_for_record(record), XdgOpenLauncher::file_url(file).toStdString() + "\n");

    // Without this removal the next wait would return at once with the record of the first call.
    fs::remove(record);
    ASSERT_TRUE(launcher.show_in_folder(file));
    EXPECT_EQ(wait_for_record(record), XdgOpenLauncher::file_url(dir).toStdString() + "\n");

    // An opener that cannot be started has to be reported as false, not only one that starts and
    // fails.
    XdgOpenLauncher missing(QString::fromStdString(Utils::path_to_utf8(env().root() / "no-such-opener")));
    EXPECT_FALSE(missing.open_file(file));
}

} // namespace
