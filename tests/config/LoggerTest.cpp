/*
 * Checks where logs go, how the loggers are set up, when and how a log file rotates, and what
 * clearing the logs leaves behind. The tests set environment variables and work on real files
 * below the directories that IsolatedTest provides. The rotation tests drive the sink directly
 * with small limits and a bare format, so the size of each file can be worked out from the text
 * written.
 */
#include "IsolatedTest.hpp"

#include "config/Logger.hpp"
#include "config/NativeRotatingFileSink.hpp"
#include "config/Utils.hpp"

#include <spdlog/pattern_formatter.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using tessary::test::IsolatedTest;
namespace fs = std::filesystem;

namespace {

// A file that is not there reads as an empty string, so a check on its content fails without an
// exception. Binary mode keeps the bytes as they are on disk.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const fs::path& path, const std::string& text)
{
    // The temporary stream is closed at the end of the statement, so the text is on disk when the
    // function returns. The folder must exist already.
    std::ofstream(path, std::ios::binary) << text;
}

// A sink that writes the bare message and a line feed, so sizes are exact.
std::shared_ptr<NativeRotatingFileSink> make_sink(const fs::path& base, std::size_t max_size, std::size_t max_files = 3)
{
    auto sink = std::make_shared<NativeRotatingFileSink>(base, max_size, max_files);
    // The line end is given because spdlog's default is two bytes on Windows, which would upset
    // the sizes.
    sink->set_formatter(std::make_unique<spdlog::pattern_formatter>("%v", spdlog::pattern_time_type::local, "\n"));
    return sink;
}

void write_line(const std::shared_ptr<NativeRotatingFileSink>& sink, const std::string& text)
{
    spdlog::details::log_msg msg("test", spdlog::level::info, text);
    sink->log(msg);
    // Without the flush the text could still be in a buffer when a test reads the file or its
    // size.
    sink->flush();
}

} // namespace

class LoggerDirectoryTest : public IsolatedTest {};

TEST_F(LoggerDirectoryTest, FollowsXdgCacheHomeThenHome)
{
    env().set("XDG_CACHE_HOME", "/var/cache-x");
    EXPECT_EQ(Logger::get_log_directory(), "/var/cache-x/Tessary/logs");
    // An empty variable counts as one that is not set, so HOME decides next.
    env().set("XDG_CACHE_HOME", "");
    env().set("HOME", "/home/u");
    EXPECT_EQ(Logger::get_log_directory(), "/home/u/.cache/Tessary/logs");
    env().set("XDG_CACHE_HOME", std::nullopt);
    EXPECT_EQ(Logger::get_xdg_cache_home(), "/home/u/.cache/Tessary/logs");
    env().set("HOME", std::nullopt);
    // Caught by hand because the message is checked too, not just the type.
    try {
        Logger::get_log_directory();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to determine XDG_CACHE_HOME or HOME environment variable.");
    }
    env().set("APPDATA", std::nullopt);
    EXPECT_THROW(Logger::get_windows_log_directory(), std::runtime_error);
}

TEST_F(LoggerDirectoryTest, SetupCreatesThreeLoggersWithTheirFiles)
{
    // Loggers last as long as the process, so this test can only run where nothing has set them up
    // before.
    if (Logger::get_logger("core_logger")) {
        GTEST_SKIP() << "loggers already set up in this process";
    }
    EXPECT_EQ(Logger::get_logger("core_logger"), nullptr);
    Logger::setup_loggers(Logger::ConsoleOutput::StandardError);

    const fs::path dir = env().cache_home() / "Tessary" / "logs";
    for (const char* name : {"core_logger", "db_logger", "ui_logger"}) {
        auto logger = Logger::get_logger(name);
        ASSERT_NE(logger, nullptr) << name;
        EXPECT_EQ(logger->level(), spdlog::level::debug);
        // An info line is flushed as it is logged, which is why the files can be read right after
        // it below.
        EXPECT_EQ(logger->flush_level(), spdlog::level::info);
        ASSERT_EQ(logger->sinks().size(), 2u);
    }
    Logger::get_logger("db_logger")->info("a database line");
    EXPECT_NE(read_file(dir / "core.log").find("Loggers initialized."), std::string::npos);
    EXPECT_NE(read_file(dir / "db.log").find("a database line"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "ui.log"));
    EXPECT_THROW(Logger::setup_loggers(), std::exception); // a second set-up is refused
}

class RotatingSinkTest : public IsolatedTest {
protected:
    fs::path base() const { return env().root() / "logs" / "core.log"; }
};

TEST_F(RotatingSinkTest, RotatesOnlyWhenTheLimitWouldBePassed)
{
    constexpr std::size_t kMax = Logger::kMaxLogFileSize;
    fs::create_directories(base().parent_path());
    // Written before the sink is made: the sink must count the bytes it finds in the file.
    write_file(base(), std::string(kMax - 10, 'x'));
    auto sink = make_sink(base(), kMax);

    write_line(sink, "123456789"); // ten bytes with the line feed: exactly at the limit
    EXPECT_EQ(fs::file_size(base()), kMax);
    EXPECT_FALSE(fs::exists(sink->backup_path(1)));

    // Five more bytes would pass the limit, so the full file moves to the first backup and the
    // line starts a new one.
    write_line(sink, "next");
    EXPECT_EQ(fs::file_size(sink->backup_path(1)), kMax);
    EXPECT_EQ(read_file(base()), "next\n");
}

TEST_F(RotatingSinkTest, KeepsExactlyThreeBackupsAndDropsTheOldest)
{
    // Each text has 7 characters and a line feed, 8 bytes in all. Five lines make four rotations,
    // so the first line has passed through all three backups and is gone. The logs folder is not
    // created here, so the sink has to do it.
    auto sink = make_sink(base(), 8);
    for (const char* text : {"first12", "second1", "third12", "fourth1", "fifth12"}) {
        write_line(sink, text); // each line fills the file, so every next one rotates
    }
    EXPECT_EQ(sink->backup_path(1), base().parent_path() / "core.1.log");
    EXPECT_EQ(read_file(base()), "fifth12\n");
    EXPECT_EQ(read_file(base().parent_path() / "core.1.log"), "fourth1\n");
    EXPECT_EQ(read_file(base().parent_path() / "core.2.log"), "third12\n");
    EXPECT_EQ(read_file(base().parent_path() / "core.3.log"), "second1\n");
    EXPECT_FALSE(fs::exists(base().parent_path() / "core.4.log"));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(base().parent_path())) ++files;
    // The current file and three backups, with nothing else left over from the renames.
    EXPECT_EQ(files, 4u);
}

TEST_F(RotatingSinkTest, AMessageLongerThanTheLimitStillGoesIntoAnEmptyFile)
{
    // The first line takes 18 bytes, but rotating an empty file would only make an empty backup.
    // The file is then over its limit, so even the 2 bytes of the next line rotate it.
    auto sink = make_sink(base(), 4);
    write_line(sink, "a long first line");
    EXPECT_EQ(read_file(base()), "a long first line\n");
    EXPECT_FALSE(fs::exists(sink->backup_path(1)));
    write_line(sink, "b");
    EXPECT_EQ(read_file(sink->backup_path(1)), "a long first line\n");
}

TEST_F(RotatingSinkTest, ASecondStartAppendsAndCountsTheOldText)
{
    {
        // The inner scope destroys the first sink, so its file is closed before the second one
        // opens it.
        auto sink = make_sink(base(), 12);
        write_line(sink, "old text"); // 9 bytes
    }
    auto sink = make_sink(base(), 12);
    write_line(sink, "four"); // 9 + 5 > 12: rotates although this sink wrote nothing yet
    EXPECT_EQ(read_file(sink->backup_path(1)), "old text\n");
    EXPECT_EQ(read_file(base()), "four\n");
}

TEST_F(RotatingSinkTest, RefusesZeroLimits)
{
    // Each limit is zero in turn while the other is valid, and both give the same error.
    for (auto [size, files] : {std::pair<std::size_t, std::size_t>{0, 3}, {100, 0}}) {
        try {
            NativeRotatingFileSink sink(base(), size, files);
            FAIL();
        } catch (const spdlog::spdlog_ex& e) {
            EXPECT_STREQ(e.what(), "Invalid log rotation limits");
        }
    }
}

class ClearLogsTest : public IsolatedTest {
protected:
    fs::path log_dir() const { return env().cache_home() / "Tessary" / "logs"; }
};

TEST_F(ClearLogsTest, AnAbsentFolderIsClearAndStaysAbsent)
{
    // Nothing to clear is a success, and clearing must not create the folder.
    std::string error;
    EXPECT_TRUE(Logger::clear_logs(&error));
    EXPECT_FALSE(fs::exists(log_dir()));
}

TEST_F(ClearLogsTest, EmptiesOwnFilesAndRemovesEverythingElse)
{
    fs::create_directories(log_dir() / "crash-dumps" / "inner");
    // The three current logs stay as empty files; numbered backups and files of other names are
    // removed.
    for (const char* name : {"core.log", "db.log", "ui.log", "core.1.log", "db.3.log", "other.txt"}) {
        write_file(log_dir() / name, "content");
    }
    write_file(log_dir() / "crash-dumps" / "inner" / "d.bin", "x");
    // A link to a log that is kept: the link itself must go, though its target stays.
    fs::create_symlink("core.log", log_dir() / "link");

    std::string error;
    ASSERT_TRUE(Logger::clear_logs(&error)) << error;
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(log_dir())) {
        left.insert(entry.path().filename().string());
        EXPECT_EQ(fs::file_size(entry.path()), 0u);
    }
    EXPECT_EQ(left, (std::set<std::string>{"core.log", "db.log", "ui.log"}));
}
