/*
 * Builds real folder trees on disk and checks what FolderTreeCatalog reads back: the scan of a
 * whole tree, the depth check and the listing of one folder's direct children. The fixture gives
 * each test a root and a second folder outside it, so links can stay inside, leave the root or
 * lead nowhere. Expected path lists are compared whole, so order counts as much as content. The
 * three walks answer a dangling link differently, and the tests pin down how.
 */
#include "CapturedLog.hpp"
#include "IsolatedTest.hpp"

#include "routing/FolderPurposeMetadata.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using tessary::test::IsolatedTest;
namespace fs = std::filesystem;
using Status = FolderTreeCatalog::DepthValidationResult::Status;

namespace {

std::vector<std::string> paths_of(const std::vector<FolderTreeCatalog::Entry>& entries)
{
    std::vector<std::string> paths;
    for (const auto& entry : entries) paths.push_back(entry.relative_path);
    return paths;
}

// chain(3) gives "n1/n2/n3" and a count of 0 an empty string; the slash goes in only before later
// segments, so the path has none at either end.
std::string chain(int count, const std::string& stem = "n")
{
    std::string path;
    for (int i = 1; i <= count; ++i) {
        if (!path.empty()) path += "/";
        path += stem + std::to_string(i);
    }
    return path;
}

// Captures core_logger from info level up as "level message", so a test can compare the complete
// output, or check that there was none.
class CapturedCoreLog : public tessary::test::CapturedLog {
public:
    CapturedCoreLog() : CapturedLog("core_logger", "%l %v", spdlog::level::info) {}
};

} // namespace

class FolderTreeScanTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        root_ = env().make_dir("dest");
        outside_ = env().make_dir("outside");
        fs::create_directories(outside_ / "elsewhere");
    }

    // Creates missing parents and accepts existing ones, so a test can deepen a tree it has
    // already checked.
    fs::path mkdirs(const std::string& relative)
    {
        fs::create_directories(root_ / relative);
        return root_ / relative;
    }

    fs::path root_;
    fs::path outside_;
};

TEST_F(FolderTreeScanTest, FixtureTreeGivesBoundedRoutableList)
{
    // Hidden folders are skipped with all below them, at the top and further down (a/.cache), so
    // neither this 13-level branch nor "deep" is listed.
    mkdirs(".git/" + chain(12, "g"));
    mkdirs("a/b/c");
    // Nine levels against a limit of 8: the first eight folders are listed and only the ninth is
    // dropped.
    mkdirs(chain(9));
    mkdirs("a/.cache/deep");
    std::ofstream(root_ / "a" / "notes.txt") << "x";
    fs::create_directory_symlink(outside_, root_ / "leaves-root");
    fs::create_directory_symlink(root_ / "missing-target", root_ / "dangling");

    const auto catalog = FolderTreeCatalog::Catalog::scan(root_, 8, 500);
    std::vector<std::string> expected = {"a", "a/b", "a/b/c"};
    for (int i = 1; i <= 8; ++i) expected.push_back(chain(i));
    EXPECT_EQ(paths_of(catalog.entries), expected);
    for (const auto& entry : catalog.entries) {
        EXPECT_EQ(entry.depth, std::count(entry.relative_path.begin(), entry.relative_path.end(), '/') + 1);
        EXPECT_TRUE(entry.purpose.empty());
    }
}

TEST_F(FolderTreeScanTest, DepthAndEntryLimits)
{
    mkdirs("a/b/c");
    mkdirs("x/y");
    // The complete tree has five folders (a, a/b, a/b/c, x, x/y), so each limit here cuts
    // something off. A limit of 0 gives an empty list; it does not mean unlimited.
    EXPECT_EQ(paths_of(FolderTreeCatalog::Catalog::scan(root_, 1, 500).entries), (std::vector<std::string>{"a", "x"}));
    EXPECT_TRUE(FolderTreeCatalog::Catalog::scan(root_, 0, 500).entries.empty());
    EXPECT_EQ(FolderTreeCatalog::Catalog::scan(root_, 8, 3).entries.size(), 3u);
    EXPECT_TRUE(FolderTreeCatalog::Catalog::scan(root_, 8, 0).entries.empty());
}

// A walk asked to stop gives up at once and keeps nothing of what it saw.
TEST_F(FolderTreeScanTest, AWalkAskedToStopGivesNothing)
{
    mkdirs("a/b/c");
    mkdirs("x/y");
    int asked = 0;
    // Resets the shared counter and returns a predicate that turns true on call number at. As
    // asked is captured by reference, its value after a scan is the number of polls; when it
    // equals at, the walk did not ask again after being told to stop.
    const auto stop_at = [&asked](int at) {
        asked = 0;
        return [&asked, at] { return ++asked >= at; };
    };
    EXPECT_TRUE(FolderTreeCatalog::Catalog::scan(root_, 8, 500, stop_at(1)).entries.empty());
    EXPECT_EQ(asked, 1) << "asked before the first entry";
    EXPECT_TRUE(FolderTreeCatalog::Catalog::scan(root_, 8, 500, stop_at(3)).entries.empty());
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(FolderTreeCatalog::Catalog::scan(root_, 8, 500, [] { return false; }).entries.size(), 5u);
}

// A root that is missing, a plain file or an empty path is no error for scan: the catalog is empty
// and nothing is logged at info level or above.
TEST_F(FolderTreeScanTest, MissingOrFileRootScansEmpty)
{
    CapturedCoreLog log;
    EXPECT_TRUE(FolderTreeCatalog::Catalog::scan(root_ / "nope", 8, 500).entries.empty());
    std::ofstream(root_ / "file") << "x";
    EXPECT_TRUE(FolderTreeCatalog::Catalog::scan(root_ / "file", 8, 500).entries.empty());
    EXPECT_TRUE(FolderTreeCatalog::Catalog::scan(fs::path(), 8, 500).entries.empty());
    EXPECT_EQ(log.text(), "");
}

// The catalog can hold the same path twice, once for the folder and once for the link, while
// real/sub appears only once.
TEST_F(FolderTreeScanTest, LinkInsideRootCountsAsItsTarget)
{
    mkdirs("real/sub");
    fs::create_directory_symlink(root_ / "real", root_ / "alias");
    // The link is routable but resolves to the folder it points at; the walk
    // does not descend through it.
    EXPECT_EQ(paths_of(FolderTreeCatalog::Catalog::scan(root_, 8, 500).entries),
              (std::vector<std::string>{"real", "real", "real/sub"}));
}

TEST_F(FolderTreeScanTest, RootSpelledAnotherWayGivesTheSameTree)
{
    mkdirs("a/b");
    const fs::path link = env().root() / "dest-link";
    fs::create_directory_symlink(root_, link);
    const std::vector<std::string> expected = {"a", "a/b"};
    EXPECT_EQ(paths_of(FolderTreeCatalog::Catalog::scan(link, 8, 500).entries), expected);
    EXPECT_EQ(paths_of(FolderTreeCatalog::Catalog::scan(root_ / "", 8, 500).entries), expected);
    EXPECT_EQ(paths_of(FolderTreeCatalog::Catalog::scan(root_ / "a" / "..", 8, 500).entries), expected);
    EXPECT_EQ(FolderTreeCatalog::validate_depth(link, {}, 1).path, "a/b");

    // nullptr means that no error text is wanted. The child comes back as "a/b", relative to the
    // root and not to the parent.
    auto children = FolderTreeCatalog::scan_direct_children(link / "", "a", nullptr);
    ASSERT_TRUE(children);
    EXPECT_EQ(paths_of(*children), (std::vector<std::string>{"a/b"}));
    // A parent reached through a link inside the root lists the folder it resolves to.
    fs::create_directory_symlink(root_ / "a", root_ / "alias");
    children = FolderTreeCatalog::scan_direct_children(root_, "alias", nullptr);
    ASSERT_TRUE(children);
    EXPECT_EQ(paths_of(*children), (std::vector<std::string>{"a/b"}));
}

TEST_F(FolderTreeScanTest, NamesTheRuleCannotSayAreLeftOutButDescendedInto)
{
    mkdirs("CON/inner");
    mkdirs(" padded");
    mkdirs("'quoted'");
    mkdirs("back\\slash/child");
    mkdirs("ok");
    // Every descendant of CON has the reserved segment too; a name that the
    // rule would change (blanks, quotes) or split (a backslash) never
    // appears under another folder's name.
    EXPECT_EQ(paths_of(FolderTreeCatalog::Catalog::scan(root_, 8, 500).entries), (std::vector<std::string>{"ok"}));
}

TEST_F(FolderTreeScanTest, PurposesAttachByExactPath)
{
    mkdirs("Finance/Invoices");
    mkdirs("Legal");
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the scan reads it. Only the first key takes effect: "finance" differs from Finance in
    // letter case, and "Gone" names no folder and adds no entry.
    std::ofstream(root_ / FolderPurposeMetadata::kFileName)
        << R"({"version":1,"folders":{"Finance/Invoices":"  Supplier bills  ","finance":"wrong case","Gone":"x"}})";
    const auto catalog = FolderTreeCatalog::Catalog::scan(root_, 8, 500);
    ASSERT_EQ(catalog.entries.size(), 3u);
    EXPECT_EQ(catalog.entries[0].purpose, "");
    EXPECT_EQ(catalog.entries[1].relative_path, "Finance/Invoices");
    EXPECT_EQ(catalog.entries[1].purpose, "Supplier bills");
    EXPECT_EQ(catalog.entries[2].purpose, "");
}

// An empty description is invalid. The folder stays in the catalog without a purpose, and exactly
// one warning is written.
TEST_F(FolderTreeScanTest, BadPurposeFileIsLoggedAndIgnored)
{
    mkdirs("Finance");
    std::ofstream(root_ / FolderPurposeMetadata::kFileName) << R"({"version":1,"folders":{"Finance":""}})";
    CapturedCoreLog log;
    const auto catalog = FolderTreeCatalog::Catalog::scan(root_, 8, 500);
    ASSERT_EQ(catalog.entries.size(), 1u);
    EXPECT_EQ(catalog.entries[0].purpose, "");
    EXPECT_EQ(log.text(),
              "warning Ignoring folder-purpose metadata: Folder-purpose entry has an unsafe/nonliteral path or an "
              "invalid, empty or oversized description\n");
}

TEST_F(FolderTreeScanTest, DepthCheck)
{
    mkdirs("a/b/c");
    mkdirs(".git/" + chain(12, "g"));
    // The limit is inclusive: a/b/c has depth 3 and passes, and the hidden .git branch does not
    // count.
    EXPECT_EQ(FolderTreeCatalog::validate_depth(root_, {}, 3).status, Status::Ok);
    mkdirs("a/b/c/d/e");
    const auto deep = FolderTreeCatalog::validate_depth(root_, {}, 3);
    EXPECT_EQ(deep.status, Status::TooDeep);
    // The path names the first folder past the limit, not the deepest one, which is a/b/c/d/e.
    EXPECT_EQ(deep.path, "a/b/c/d");
    EXPECT_TRUE(deep.error.empty());
}

TEST_F(FolderTreeScanTest, DepthCheckErrorsAndUnreadableEntries)
{
    const auto missing = FolderTreeCatalog::validate_depth(root_ / "nope", {}, 3);
    EXPECT_EQ(missing.status, Status::Error);
    // For a root that cannot be walked, path holds the full root path; for TooDeep it is relative
    // to the root.
    EXPECT_EQ(missing.path, (root_ / "nope").string());
    EXPECT_EQ(missing.error, std::make_error_code(std::errc::no_such_file_or_directory).message());

    std::ofstream(root_ / "file") << "x";
    const auto file = FolderTreeCatalog::validate_depth(root_ / "file", {}, 3);
    EXPECT_EQ(file.status, Status::Error);
    EXPECT_EQ(file.error, std::make_error_code(std::errc::not_a_directory).message());

    mkdirs("a");
    fs::create_directory_symlink(root_ / "missing-target", root_ / "a" / "dangling");
    // A link leading nowhere is left out and named; the walk goes on.
    const auto dangling = FolderTreeCatalog::validate_depth(root_, {}, 3);
    EXPECT_EQ(dangling.status, Status::Ok);
    EXPECT_EQ(dangling.unreadable, (std::vector<std::string>{(root_ / "a" / "dangling").string()}));
    // Four levels now exceed the limit of 3; the dangling link beside them does not keep the walk
    // from finding that.
    mkdirs("a/b/c/d");
    EXPECT_EQ(FolderTreeCatalog::validate_depth(root_, {}, 3).status, Status::TooDeep);
    fs::remove_all(root_ / "a" / "b");
    // The scan skips the same link quietly.
    EXPECT_EQ(paths_of(FolderTreeCatalog::Catalog::scan(root_, 8, 500).entries), (std::vector<std::string>{"a"}));
}

TEST_F(FolderTreeScanTest, DepthCheckCancels)
{
    // The tree is five deep, yet the answer is Cancelled and not TooDeep: the third poll, the
    // first to return true, comes before the walk can report a/b/c/d, and no poll follows it.
    mkdirs("a/b/c/d/e");
    EXPECT_EQ(FolderTreeCatalog::validate_depth(root_, [] { return true; }, 3).status, Status::Cancelled);
    int polls = 0;
    const auto later = FolderTreeCatalog::validate_depth(root_, [&] { return ++polls > 2; }, 3);
    EXPECT_EQ(later.status, Status::Cancelled);
    EXPECT_EQ(polls, 3);
}

// Three outcomes must be told apart: a list, an empty list when the parent does not exist, and no
// list at all when something failed, with the reason in error if a string was passed.
TEST_F(FolderTreeScanTest, DirectChildren)
{
    mkdirs("Finance/Invoices/2024");
    mkdirs("Finance/.hidden");
    mkdirs("Legal");
    std::ofstream(root_ / "Finance" / "file.txt") << "x";
    fs::create_directory_symlink(outside_, root_ / "Finance" / "out");
    fs::create_directory_symlink(outside_, root_ / "away");

    std::string error;
    auto top = FolderTreeCatalog::scan_direct_children(root_, "", &error);
    ASSERT_TRUE(top);
    EXPECT_EQ(paths_of(*top), (std::vector<std::string>{"Finance", "Legal"}));
    EXPECT_EQ((*top)[0].depth, 1);

    // Quotes around the parent are stripped. Only Invoices is left of Finance's contents: the
    // hidden folder, the file and the link out of the root are skipped, and 2024 lies one level
    // too deep.
    auto nested = FolderTreeCatalog::scan_direct_children(root_, "\"Finance\"", &error);
    ASSERT_TRUE(nested);
    ASSERT_EQ(paths_of(*nested), (std::vector<std::string>{"Finance/Invoices"}));
    EXPECT_EQ((*nested)[0].depth, 2);

    auto missing = FolderTreeCatalog::scan_direct_children(root_, "Missing/Folder", &error);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->empty());

    EXPECT_FALSE(FolderTreeCatalog::scan_direct_children(root_, "../x", &error));
    EXPECT_EQ(error, "Target folder contains an invalid path segment.");
    EXPECT_FALSE(FolderTreeCatalog::scan_direct_children(root_, "../x", nullptr));

    // A link out of the root is merely skipped as a child but refused as a parent.
    EXPECT_FALSE(FolderTreeCatalog::scan_direct_children(root_, "away", &error));
    EXPECT_EQ(error, "The allocation parent is outside the destination root.");

    std::ofstream(root_ / "plain-file") << "x";
    EXPECT_FALSE(FolderTreeCatalog::scan_direct_children(root_ / "plain-file", "", &error));
    EXPECT_EQ(error, "The destination root is not a directory.");
    EXPECT_FALSE(FolderTreeCatalog::scan_direct_children(root_ / "nope", "", &error));
    EXPECT_EQ(error, std::make_error_code(std::errc::no_such_file_or_directory).message());

    fs::create_directory_symlink(root_ / "missing-target", root_ / "Legal" / "dangling");
    // Catalog::scan skips a dangling link and validate_depth names it in unreadable, but here one
    // such child makes the whole listing fail.
    EXPECT_FALSE(FolderTreeCatalog::scan_direct_children(root_, "Legal", &error));
    EXPECT_EQ(error, std::make_error_code(std::errc::no_such_file_or_directory).message());
}
