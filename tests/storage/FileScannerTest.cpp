/*
 * Scans real folder trees built in a temporary directory and checks which entries the scanner
 * lists, which it leaves out and what it logs. Tests build a tree, scan it with chosen option bits
 * and an optional behaviour, and mostly compare the result as a set of root-relative names, since
 * the order of a directory walk is not fixed. Three concerns run through them: system junk and
 * unfinished files stay out, projects and links are not entered, and one bad entry does not spoil
 * the rest of the scan. A log capture has to exist before the scan whose messages it checks.
 */
#include "CapturedLog.hpp"
#include "storage/FileScanner.hpp"

#include "IsolatedTest.hpp"
#include "LongPathTree.hpp"
#include "config/Utils.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// "core_logger" as bare messages; contains() asks for a whole line.
class CapturedLog : public tessary::test::CapturedLog {
public:
    // The pattern "%v" leaves only the message text, with no time or level, so that a whole line
    // can be compared with a fixed string.
    CapturedLog() : tessary::test::CapturedLog("core_logger", "%v") {}
    bool contains(const std::string& line) const { return has_line(line); }
    // Joins the lines with nothing between them. That suits substring checks and failure output;
    // whole messages are matched through contains().
    std::string joined() const
    {
        std::string out;
        for (const auto& line : lines()) out += line;
        return out;
    }
};

void touch(const fs::path& path, const std::string& content = "x")
{
    // An output stream does not create missing folders, so the parents have to exist first.
    fs::create_directories(path.parent_path());
    // The stream is a temporary and is closed at the end of the statement, so the content is in
    // the file before a scan starts.
    std::ofstream(path) << content;
}

// Entries as paths relative to the root, with a trailing "/" for directories.
std::set<std::string> relative(const std::vector<FileEntry>& entries, const fs::path& root)
{
    std::set<std::string> out;
    for (const auto& entry : entries) {
        const fs::path full = Utils::utf8_to_path(entry.full_path);
        // Checks on the side, for each listing, that file_name is the last part of full_path.
        EXPECT_EQ(Utils::path_to_utf8(full.filename()), entry.file_name);
        // Works on the text of the paths and does not resolve links, so an entry reached through a
        // link would show up under the name it was listed by.
        std::string rel = Utils::path_to_utf8(full.lexically_relative(root));
        if (entry.type == FileType::Directory) rel += "/";
        // A set would swallow duplicates silently; the check on insert makes an entry listed twice
        // fail the test.
        EXPECT_TRUE(out.insert(rel).second) << "listed twice: " << rel;
    }
    return out;
}

// Neither folders nor hidden entries are asked for; tests add those bits where they need them.
constexpr FileScanOptions kFilesRecursive = FileScanOptions::Files | FileScanOptions::Recursive;

// Gives the tests a short way to scan and one shared tree that holds an example of each kind of
// entry the scanner treats specially.
class FileScannerTest : public tessary::test::IsolatedTest {
protected:
    std::vector<FileEntry> scan(const fs::path& dir, FileScanOptions options,
                                const FileScannerBehavior& behavior = {}) const
    {
        // The scanner takes its folder as UTF-8 text. A default-made behaviour stands for a local
        // folder: links are kept and project protection is on.
        return FileScanner().get_directory_entries(Utils::path_to_utf8(dir), options, behavior);
    }

    // The fixture tree of junk, hidden, bundle, project and link entries.
    fs::path make_fixture_tree() const
    {
        const fs::path root = env().make_dir("tree");
        // Each junk name is placed both at the top and in a subfolder, so the filter is tested at
        // depth too.
        for (const char* junk : {".DS_Store", "Thumbs.db", "desktop.ini", ".tsry-folder-purposes.json"}) {
            touch(root / junk);
            touch(root / "sub" / junk);
        }
        // Differs from the junk name "desktop.ini" by its capital letter and is expected in the
        // listings: junk names are compared with regard to case.
        touch(root / "Desktop.ini");
        touch(root / ".env");
        touch(root / ".hidden" / "inside.txt");
        touch(root / "Tool.app" / "inner.txt");
        // The capital letters test the reverse for bundles, whose suffix is recognised whatever
        // its case.
        touch(root / "Settings.PREFPANE" / "Contents" / "x.plist");
        // A plain file with a bundle's suffix, which must be listed as the file it is.
        touch(root / "notes.app");
        // The .git folder makes "repo" a protected project, so main.c beside it must not appear.
        fs::create_directories(root / "repo" / ".git");
        touch(root / "repo" / "main.c");
        // This folder and "proj" below look like project folders, but what they hold here is not
        // enough to protect them; their files are listed.
        touch(root / "scene" / "x.blend");
        touch(root / "proj" / "package.json");
        touch(root / "sub" / "deeper" / "b.txt");
        touch(root / "a.txt");
        // A link to its own folder: a walk that followed it would go round in circles.
        fs::create_symlink(".", root / "loop");
        return root;
    }
};

TEST_F(FileScannerTest, RecursiveFilesOnlyListingKeepsWhatMayBeSorted)
{
    const fs::path root = make_fixture_tree();
    const auto listed = relative(scan(root, kFilesRecursive), root);
    // The bundle folders Tool.app and Settings.PREFPANE appear without a trailing slash, as single
    // items of type file, and nothing from inside them is listed. "loop" is absent because it
    // counts as a folder and only files were asked for.
    EXPECT_EQ(listed, (std::set<std::string>{"Desktop.ini", "Tool.app", "Settings.PREFPANE", "notes.app",
                                             "scene/x.blend", "proj/package.json", "sub/deeper/b.txt",
                                             "a.txt"}));
}

TEST_F(FileScannerTest, HiddenBitAddsHiddenEntriesButNeverJunk)
{
    const fs::path root = make_fixture_tree();
    const auto listed = relative(scan(root, kFilesRecursive | FileScanOptions::Hidden), root);
    EXPECT_TRUE(listed.count(".env"));
    EXPECT_TRUE(listed.count(".hidden/inside.txt"));
    EXPECT_FALSE(listed.count(".DS_Store"));
    // The lower-case junk name in the subfolder stays out, even though the hidden bit relaxes
    // other filters.
    EXPECT_FALSE(listed.count("sub/desktop.ini"));
    // Asking for hidden entries does not lift the protection of the repository either.
    EXPECT_FALSE(listed.count("repo/main.c"));
}

// A download still in progress or an office lock file is not the user's
// file yet: it is never listed for analysis (the finished file is), hidden
// entries asked for or not.
TEST_F(FileScannerTest, PartialDownloadsAndLockFilesAreNeverListed)
{
    const fs::path root = env().make_dir("downloads");
    for (const char* name : {"ubuntu.iso.part", "setup.exe.crdownload", "a.zip.download", "b.zip.opdownload",
                             "c.bin.partial", "film.mkv.!qB", "~$report.docx", ".~lock.notes.odt#"}) {
        touch(root / name);
    }
    touch(root / "report.docx");
    // A file named just "part" has no such suffix and must be listed; matching the bare word would
    // lose it.
    touch(root / "part");
    // The hidden bit is set on purpose: ".~lock.notes.odt#" starts with a dot, so without the bit
    // it would be missing for another reason and prove nothing.
    const auto listed = relative(scan(root, kFilesRecursive | FileScanOptions::Hidden), root);
    EXPECT_EQ(listed, (std::set<std::string>{"report.docx", "part"}));
}

TEST_F(FileScannerTest, DirectoriesOnlyLeavesOutBundlesAndProjects)
{
    const fs::path root = make_fixture_tree();
    // Bundles are missing because they count as files, "repo" because it is protected, and
    // ".hidden" because hidden entries were not asked for.
    const auto listed = relative(scan(root, FileScanOptions::Directories | FileScanOptions::Recursive), root);
    // The link to "." is listed once, as what it points to, and never opened.
    EXPECT_EQ(listed, (std::set<std::string>{"scene/", "proj/", "sub/", "sub/deeper/", "loop/"}));
}

TEST_F(FileScannerTest, NonRecursiveListsOnlyTheTopFolder)
{
    const fs::path root = make_fixture_tree();
    // "sub/" is listed but "sub/deeper/" is not. Bundles still come out as files, so that does not
    // depend on the recursive bit.
    const auto listed = relative(scan(root, FileScanOptions::Files | FileScanOptions::Directories), root);
    EXPECT_EQ(listed, (std::set<std::string>{"Desktop.ini", "Tool.app", "Settings.PREFPANE", "notes.app",
                                             "a.txt", "scene/", "proj/", "sub/", "loop/"}));
}

TEST_F(FileScannerTest, ProtectedRootYieldsNothingAndSaysWhy)
{
    const fs::path root = make_fixture_tree();
    CapturedLog log;
    // Here the protected folder is the root of the scan itself. The result is an empty list and
    // not an exception, so the log line is what tells the reason.
    EXPECT_TRUE(scan(root / "repo", kFilesRecursive).empty());
    EXPECT_TRUE(log.contains("Skipping protected Git repository at '" + Utils::path_to_utf8(root / "repo")
                             + "': Source repositories depend on stable relative paths tracked by version control."))
        << log.joined();
}

TEST_F(FileScannerTest, NestedProtectedFolderIsLoggedAndSkipped)
{
    const fs::path root = make_fixture_tree();
    CapturedLog log;
    scan(root, kFilesRecursive);
    EXPECT_TRUE(log.contains("Skipping protected Git repository at '" + Utils::path_to_utf8(root / "repo")
                             + "': Source repositories depend on stable relative paths tracked by version control."));
    // The eight items are those that the recursive files-only listing of this tree gives; the
    // skipped repository is not counted.
    EXPECT_THAT(log.joined(), HasSubstr("Directory scan complete for '" + Utils::path_to_utf8(root) + "': 8 item(s) queued"));
}

TEST_F(FileScannerTest, LinksToOutsideFoldersAreNeverOpened)
{
    const fs::path root = env().make_dir("chosen");
    // Lies beside the scanned folder and not in it, so a name from it can reach the listing only
    // through a link.
    const fs::path outside = env().make_dir("outside");
    touch(outside / "secret.txt");
    touch(outside / "nested" / "deep.txt");
    touch(root / "own.txt");
    fs::create_directory_symlink(outside, root / "elsewhere");
    fs::create_symlink(outside / "secret.txt", root / "secret-link.txt");

    // Folders are asked for as well, so "elsewhere/" appears as an entry of its own, while
    // secret.txt and nested/deep.txt behind it do not.
    const auto listed = relative(scan(root, kFilesRecursive | FileScanOptions::Directories), root);
    // A link to a file is listed as the link itself (moving it moves the link).
    EXPECT_EQ(listed, (std::set<std::string>{"own.txt", "secret-link.txt", "elsewhere/"}));
}

TEST_F(FileScannerTest, DanglingLinkIsWarnedAboutAndLeftOut)
{
    const fs::path root = env().make_dir("d");
    touch(root / "kept.txt");
    // The target "gone" is never created, so finding out what the link points to fails.
    fs::create_symlink(root / "gone", root / "dangling");
    CapturedLog log;
    const auto listed = relative(scan(root, FileScanOptions::Files), root);
    EXPECT_EQ(listed, (std::set<std::string>{"kept.txt"}));
    // The message ends in the system's text for the missing target. The scan goes on, and kept.txt
    // is still returned.
    EXPECT_TRUE(log.contains("Skipping entry after filesystem error '" + Utils::path_to_utf8(root / "dangling")
                             + "': No such file or directory"))
        << log.joined();
}

TEST_F(FileScannerTest, ProviderBehaviourDropsLinksAndBookkeeping)
{
    const fs::path root = env().make_dir("box");
    touch(root / "report.docx");
    touch(root / "~$report.docx");
    touch(root / ".dropbox.cache" / "blob");
    touch(root / ".dropbox");
    fs::create_symlink(root / "report.docx", root / "link.docx");

    FileScannerBehavior behavior;
    // Drops link.docx, which the plain scan at the end of this test does list.
    behavior.skip_reparse_points = true;
    behavior.additional_junk_names = {".dropbox", ".dropbox.attr", ".dropbox.cache"};
    // Every name starts with the empty string, so an empty prefix has to be ignored; taken
    // literally it would drop report.docx too.
    behavior.additional_junk_prefixes = {"", "~$"};
    // Hidden entries are asked for, so .dropbox and the blob in .dropbox.cache can only be missing
    // because of the junk names. A junk folder takes its contents with it.
    const auto listed = relative(scan(root, kFilesRecursive | FileScanOptions::Hidden, behavior), root);
    EXPECT_EQ(listed, (std::set<std::string>{"report.docx"}));

    // The local default keeps the link; an office lock file is never
    // listed, by any provider (PartialDownloadsAndLockFilesAreNeverListed).
    EXPECT_EQ(relative(scan(root, FileScanOptions::Files), root),
              (std::set<std::string>{"report.docx", "link.docx"}));
}

TEST_F(FileScannerTest, ProtectionCanBeSwitchedOff)
{
    const fs::path root = make_fixture_tree();
    FileScannerBehavior behavior;
    // With detection off the same folder that gives nothing in
    // ProtectedRootYieldsNothingAndSaysWhy lists its file. The .git folder is still missing, since
    // only files were asked for.
    behavior.detect_protected_projects = false;
    const auto listed = relative(scan(root / "repo", FileScanOptions::Files, behavior), root);
    EXPECT_EQ(listed, (std::set<std::string>{"repo/main.c"}));
}

TEST_F(FileScannerTest, UnusableRootsThrowAfterAWarning)
{
    const fs::path root = env().make_dir("r");
    touch(root / "file.txt");
    CapturedLog log;
    // A root that cannot be scanned throws, unlike a bad entry further down: an empty list would
    // look like an empty folder. The warning is logged before the exception leaves.
    EXPECT_THROW(scan(root / "missing", FileScanOptions::Files), fs::filesystem_error);
    EXPECT_THAT(log.joined(), HasSubstr("Error while scanning '" + Utils::path_to_utf8(root / "missing") + "': "));
    // A plain file is no usable root either, although it exists.
    EXPECT_THROW(scan(root / "file.txt", kFilesRecursive), fs::filesystem_error);
    // The first check in this test has shown that this call throws, so the block needs no failure
    // for the case of a normal return.
    try {
        scan(root / "missing", FileScanOptions::Files);
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
        // The exception names the folder, so a caller can report it without having kept the path.
        EXPECT_EQ(error.path1(), root / "missing");
    }
}

TEST_F(FileScannerTest, UnreadableSubfolderIsSimplyEmpty)
{
    // The superuser can read a folder of mode 0, so the tree would hold nothing unreadable.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const fs::path root = env().make_dir("r");
    touch(root / "locked" / "x.txt");
    touch(root / "open.txt");
    ::chmod((root / "locked").c_str(), 0);
    // The result is stored and not checked yet, because the folder's mode has to be restored first
    // for the temporary tree to be removable.
    const auto listed = relative(scan(root, kFilesRecursive), root);
    ::chmod((root / "locked").c_str(), 0755);
    EXPECT_EQ(listed, (std::set<std::string>{"open.txt"}));
}

// Entries whose path is longer than the system allows (a file just past the
// limit in a folder that can still be opened, and a file in a folder past it)
// are listed with why nothing can be done to them; the walk goes on below,
// and the entries beside them are listed as ever.
TEST_F(FileScannerTest, EntriesWithPathsLongerThanTheSystemAllowsAreListedWithWhy)
{
    const fs::path root = env().make_dir("long");
    touch(root / "short.txt");
    // Its deepest folder lies between 3,850 and 4,050 bytes, so a name of
    // 55 to 255 bytes there takes the file 10 bytes past the limit.
    const tessary::test::LongPathTree near(root / "near", 3850);
    std::string past_name = "past-";
    // The name fills the gap that the folder leaves: with a folder of 3,900 bytes it gets 4,105 −
    // 3,900 = 205 bytes, within the 255 that a single name may have. It is at least 55 bytes long,
    // so resizing pads "past-" and cannot cut it.
    past_name.resize(4095 + 10 - near.deepest().size(), 'p');
    const std::string past = near.write_file(past_name, "x");
    // Sits in the same folder as the overlong entry and stays within the limit: 4,050 + 1 + 10
    // bytes is 4,061 at most.
    const std::string within = near.write_file("within.txt", "x");
    const tessary::test::LongPathTree deep(root / "deep", 4500);
    const std::string inside = deep.write_file("report.pdf", "x");

    // Every folder of the deep chain whose own path is past the limit.
    std::vector<std::pair<std::string, FileType>> folders_past;
    // A slash at index n ends a folder path of n bytes, so starting at 4,096 picks the folders
    // whose own path is more than 4,095 bytes long.
    for (std::size_t slash = deep.deepest().find('/', 4096); slash != std::string::npos;
         slash = deep.deepest().find('/', slash + 1)) {
        folders_past.emplace_back(deep.deepest().substr(0, slash), FileType::Directory);
    }
    // The deepest folder has no slash after it, so the loop does not reach it.
    folders_past.emplace_back(deep.deepest(), FileType::Directory);

    // Holds the option bits and the entries, with their type, that must carry a reason in that
    // scan.
    struct Case {
        const char* name;
        FileScanOptions options;
        std::vector<std::pair<std::string, FileType>> left_out;
    };
    std::vector<Case> cases = {
        {"files", kFilesRecursive, {{past, FileType::File}, {inside, FileType::File}}},
        {"files and folders", kFilesRecursive | FileScanOptions::Directories,
         {{past, FileType::File}, {inside, FileType::File}}},
    };
    // Folders past the limit are expected only where folders were asked for; the files inside them
    // are expected in both cases.
    cases[1].left_out.insert(cases[1].left_out.end(), folders_past.begin(), folders_past.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so a message from the first scan cannot satisfy the check of
        // the second.
        CapturedLog log;
        std::vector<std::pair<std::string, FileType>> left_out;
        std::set<std::string> listed;
        for (const FileEntry& entry : scan(root, c.options)) {
            listed.insert(entry.full_path);
            // An empty reason marks an ordinary entry; only entries with a reason are collected.
            if (entry.left_out_reason.empty()) continue;
            left_out.emplace_back(entry.full_path, entry.type);
            EXPECT_EQ(entry.left_out_reason, "Not analysed or moved: its path is longer than the system allows (" +
                                                 std::to_string(entry.full_path.size()) + " bytes, at most 4095).");
            EXPECT_EQ(entry.file_name, entry.full_path.substr(entry.full_path.rfind('/') + 1));
        }
        // Both sides are sorted because the walk's order is open. They are vectors and not sets,
        // so an entry listed twice would make them differ.
        std::sort(left_out.begin(), left_out.end());
        auto expected = c.left_out;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(left_out, expected);
        EXPECT_TRUE(listed.count(within)) << "an entry within the limit is listed as ever";
        EXPECT_TRUE(listed.count(Utils::path_to_utf8(root / "short.txt")));
        EXPECT_THAT(log.joined(), HasSubstr("longer than the system allows"));
    }
}

TEST_F(FileScannerTest, SocketsAndPipesAreNeverListed)
{
    const fs::path root = env().make_dir("r");
    // The pipe must really be there; otherwise the listing would hold just "plain" and the test
    // would prove nothing.
    ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
    touch(root / "plain");
    EXPECT_EQ(relative(scan(root, FileScanOptions::Files | FileScanOptions::Directories), root),
              (std::set<std::string>{"plain"}));
}

TEST_F(FileScannerTest, EntryTextsKeepNonUtf8Bytes)
{
    const fs::path root = env().make_dir("r");
    // The byte E9 announces a longer UTF-8 sequence that does not follow, so the name is not valid
    // UTF-8. The escape ends at the dot, which is no hexadecimal digit.
    const std::string odd = "caf\xE9.txt"; // Latin-1, not UTF-8
    touch(root / odd);
    const auto entries = scan(root, FileScanOptions::Files);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].file_name, odd);
    // The text must lead back to the same bytes. If the odd byte were replaced on the way, the
    // path would name a file that does not exist.
    EXPECT_EQ(Utils::utf8_to_path(entries[0].full_path), root / odd);
    fs::remove(root / odd); // the temporary folder's own clean-up cannot name it
}

} // namespace
