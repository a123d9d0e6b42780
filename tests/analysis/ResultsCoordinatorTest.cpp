/*
 * Checks how a coordinator lists a folder through a storage provider, picks the entries that still
 * need a category and pairs stored results with listed entries. Names and paths are compared by
 * keys that come from the provider, so the same calls match differently under another provider.
 * Tests on real files use the local provider; the others script a listing, which fixes its order
 * and needs no disk. The usual path is records to known keys, keys to pending entries, then
 * listing plus records to the results to sort.
 */
#include "analysis/ResultsCoordinator.hpp"

#include "IsolatedTest.hpp"
#include "ScriptedStorageProvider.hpp"
#include "config/Utils.hpp"
#include "storage/LocalFsProvider.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using analysis_test::ScriptedStorageProvider;

namespace {

// "é" composed (NFC) and decomposed (NFD).
const std::string kCafeNfc = "caf\xC3\xA9.txt";
// The two spellings differ as bytes (C3 A9 against a plain e followed by CC 81), so comparing the
// raw strings would not match them; only a normalizing key does.
const std::string kCafeNfd = "cafe\xCC\x81.txt";

const FileScanOptions kFilesAndDirs = FileScanOptions::Files | FileScanOptions::Directories;

// Folder and name stay apart, as the coordinator joins them itself when it matches by full path.
CategorizedFile record(std::string folder, std::string name, FileType type = FileType::File,
                       std::string category = "Docs")
{
    CategorizedFile file;
    file.filePath = std::move(folder);
    file.fileName = std::move(name);
    file.type = type;
    file.category = std::move(category);
    file.subcategory = "Misc";
    return file;
}

// The folder must come without a trailing slash: "/r" and "a.txt" give "/r/a.txt".
FileEntry entry(const std::string& folder, const std::string& name, FileType type = FileType::File)
{
    return FileEntry{folder + "/" + name, name, type};
}

// Keeps the order of the entries, so comparing the result checks order as well as content.
std::vector<std::string> names_of(const std::vector<FileEntry>& entries)
{
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.file_name);
    return names;
}

class ResultsCoordinatorTest : public tessary::test::IsolatedTest {
protected:
    // Parent folders come first because an ofstream does not create them. The temporary stream
    // closes at the end of its statement, so the file is complete before a test lists the folder.
    void touch(const fs::path& path)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
    LocalFsProvider local_;
};

TEST_F(ResultsCoordinatorTest, EmptyFolderGivesEmptyResults)
{
    const fs::path dir = env().make_dir("empty");
    const std::string folder = Utils::path_to_utf8(dir);
    ResultsCoordinator coordinator(local_);
    EXPECT_TRUE(coordinator.list_directory(folder, kFilesAndDirs).empty());
    // A known name that is not in the folder must not turn up as pending, and on the next line a
    // record without a listed entry must give no result.
    EXPECT_TRUE(coordinator.find_files_to_categorize(folder, kFilesAndDirs, {"a.txt"}, false).empty());
    EXPECT_TRUE(coordinator.compute_files_to_sort(folder, kFilesAndDirs, {}, {record(folder, "a.txt")}, false).empty());
}

TEST_F(ResultsCoordinatorTest, LocalProviderMatchesUnicodeSpellingsButKeepsLetterCase)
{
    const fs::path dir = env().make_dir("listing");
    touch(dir / kCafeNfc);
    touch(dir / "report.pdf");
    touch(dir / "new.txt");
    const std::string folder = Utils::path_to_utf8(dir);
    ResultsCoordinator coordinator(local_);

    // The first record differs from the disk only in Unicode form and must match; the second
    // differs in letter case and must not, so report.pdf stays pending beside new.txt.
    const std::vector<CategorizedFile> cached = {record(folder, kCafeNfd), record(folder, "Report.pdf")};
    const auto known = coordinator.extract_file_names(cached, false);
    EXPECT_TRUE(known.contains(kCafeNfc));

    auto pending = coordinator.find_files_to_categorize(folder, FileScanOptions::Files, known, false);
    // Sorted because the order in which a real directory is listed is not fixed.
    std::sort(pending.begin(), pending.end(), [](auto& a, auto& b) { return a.file_name < b.file_name; });
    EXPECT_EQ(names_of(pending), (std::vector<std::string>{"new.txt", "report.pdf"}));

    const auto listing = coordinator.list_directory(folder, FileScanOptions::Files);
    // Only the accented name has a record with an equal key, hence a single result out of three
    // listed files.
    const auto to_sort = coordinator.compute_files_to_sort(folder, FileScanOptions::Files, listing, cached, false);
    ASSERT_EQ(to_sort.size(), 1u);
    EXPECT_EQ(to_sort[0].fileName, kCafeNfc); // the spelling on disk
    EXPECT_EQ(to_sort[0].category, "Docs");

    // Raw names and keys are accepted alike as known keys.
    EXPECT_EQ(coordinator.find_files_to_categorize(folder, FileScanOptions::Files, {kCafeNfd, "new.txt", "report.pdf"},
                                                   false)
                  .size(),
              0u);
}

TEST_F(ResultsCoordinatorTest, TypesNeverMatchAcrossFilesAndDirectories)
{
    ScriptedStorageProvider provider;
    ResultsCoordinator coordinator(provider);
    const std::vector<FileEntry> listing = {entry("/r", "Projects", FileType::File),
                                            entry("/r", "Notes", FileType::Directory)};
    const std::vector<CategorizedFile> results = {record("/r", "Projects", FileType::Directory),
                                                  record("/r", "Notes", FileType::File)};
    // Each name has a record, but of the other type, so neither pair may match.
    EXPECT_TRUE(coordinator.compute_files_to_sort("/r", kFilesAndDirs, listing, results, false).empty());

    // The directory record stands first, so a lookup by name alone would return "Dir"; the type
    // has to be part of the match.
    const std::vector<CategorizedFile> matching = {record("/r", "Projects", FileType::Directory, "Dir"),
                                                   record("/r", "Projects", FileType::File, "File")};
    const auto to_sort = coordinator.compute_files_to_sort("/r", kFilesAndDirs, listing, matching, false);
    ASSERT_EQ(to_sort.size(), 1u);
    EXPECT_EQ(to_sort[0].category, "File");
}

TEST_F(ResultsCoordinatorTest, FullPathModeTellsSameNamesInSubfoldersApart)
{
    ScriptedStorageProvider provider;
    provider.listing = {entry("/r/a", "x.txt"), entry("/r/b", "x.txt"), entry("/r", "y.txt")};
    ResultsCoordinator coordinator(provider);
    const std::vector<CategorizedFile> cached = {record("/r/a", "x.txt", FileType::File, "A")};

    const auto by_name = coordinator.extract_file_names(cached, false);
    EXPECT_EQ(names_of(coordinator.find_files_to_categorize("/r", kFilesAndDirs, by_name, false)),
              (std::vector<std::string>{"y.txt"}));
    const auto by_path = coordinator.extract_file_names(cached, true);
    EXPECT_TRUE(by_path.contains("/r/a/x.txt"));
    // By path, only /r/a/x.txt is known, so the x.txt in /r/b is pending again, and the listing
    // order is kept.
    const auto pending = coordinator.find_files_to_categorize("/r", kFilesAndDirs, by_path, true);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].full_path, "/r/b/x.txt");
    EXPECT_EQ(pending[1].full_path, "/r/y.txt");

    // By name one record serves every listed entry of that name; by path only its own.
    EXPECT_EQ(coordinator.compute_files_to_sort("/r", kFilesAndDirs, provider.listing, cached, false).size(), 2u);
    const auto own = coordinator.compute_files_to_sort("/r", kFilesAndDirs, provider.listing, cached, true);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].filePath, "/r/a");

    // An absolute name replaces the folder when the full path is built.
    EXPECT_EQ(ResultsCoordinator::full_path_of(record("/r/a", "/elsewhere/z.txt")), "/elsewhere/z.txt");
}

TEST_F(ResultsCoordinatorTest, ResultsFollowListingOrderFirstMatchWinsAndEntriesWithoutResultAreLeftOut)
{
    ScriptedStorageProvider provider;
    ResultsCoordinator coordinator(provider);
    const std::vector<FileEntry> listing = {entry("/r", "c.txt"), entry("/r", "a.txt"), entry("/r", "b.txt")};
    // The order differs from the listing on purpose: c.txt is last here but first in the output.
    // The record for gone.txt has no listed entry and b.txt has no record, so both drop out.
    const std::vector<CategorizedFile> results = {record("/r", "a.txt", FileType::File, "first"),
                                                  record("/r", "gone.txt"),
                                                  record("/r", "a.txt", FileType::File, "second"),
                                                  record("/r", "c.txt", FileType::File, "c")};
    const auto to_sort = coordinator.compute_files_to_sort("/r", kFilesAndDirs, listing, results, false);
    ASSERT_EQ(to_sort.size(), 2u);
    EXPECT_EQ(to_sort[0].fileName, "c.txt");
    EXPECT_EQ(to_sort[1].fileName, "a.txt");
    EXPECT_EQ(to_sort[1].category, "first");

    const auto pending = coordinator.find_files_to_categorize("/r", kFilesAndDirs, {"a.txt", "c.txt"}, false);
    EXPECT_TRUE(pending.empty()); // the scripted listing is empty here
    // The search for pending files asks the provider for its listing, while compute_files_to_sort
    // takes the one handed in. The coordinator refers to this very provider object, so a listing
    // set after construction counts in the next call.
    provider.listing = listing;
    EXPECT_EQ(names_of(coordinator.find_files_to_categorize("/r", kFilesAndDirs, {"a.txt", "c.txt"}, false)),
              (std::vector<std::string>{"b.txt"}));
}

TEST_F(ResultsCoordinatorTest, ReboundProviderServesListingsAndKeys)
{
    ScriptedStorageProvider first;
    first.listing = {entry("/r", "one.txt")};
    ScriptedStorageProvider second;
    second.listing = {entry("/r", "TWO.txt")};
    second.key = [](const std::string& text) {
        std::string lowered = text;
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF, which bytes above 0x7F can be where char is signed.
        for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lowered;
    };

    ResultsCoordinator coordinator(first);
    EXPECT_EQ(coordinator.cache_key("ABC"), "ABC");
    coordinator.set_storage_provider(second);
    EXPECT_EQ(coordinator.cache_key("ABC"), "abc");
    EXPECT_EQ(names_of(coordinator.list_directory("/r", kFilesAndDirs)), (std::vector<std::string>{"TWO.txt"}));
    // Both sides go through the new key: "two.TXT" and the listed "TWO.txt" become "two.txt", so
    // nothing is pending.
    EXPECT_TRUE(coordinator.find_files_to_categorize("/r", kFilesAndDirs, {"two.TXT"}, false).empty());
    // One listing came from list_directory and one from find_files_to_categorize; asking for a
    // cache key lists nothing.
    EXPECT_EQ(second.listed_folders.size(), 2u);
    EXPECT_TRUE(first.listed_folders.empty());

    // The record matches through the lowered key, but the result carries the listed spelling.
    const auto to_sort =
        coordinator.compute_files_to_sort("/r", kFilesAndDirs, second.listing, {record("/r", "two.txt")}, false);
    ASSERT_EQ(to_sort.size(), 1u);
    EXPECT_EQ(to_sort[0].fileName, "TWO.txt");
}

TEST_F(ResultsCoordinatorTest, ListingErrorsPassThrough)
{
    ResultsCoordinator coordinator(local_);
    // The path is never created. An unreadable folder must raise an error in both calls, as an
    // empty list would look like a folder with nothing to do.
    const std::string missing = Utils::path_to_utf8(env().root() / "missing");
    EXPECT_THROW(coordinator.list_directory(missing, kFilesAndDirs), std::exception);
    EXPECT_THROW(coordinator.find_files_to_categorize(missing, kFilesAndDirs, {}, false), std::exception);
}

} // namespace
