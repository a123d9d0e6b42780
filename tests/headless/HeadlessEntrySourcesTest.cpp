#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "headless/HeadlessEntrySources.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class HeadlessEntrySourcesTest : public IsolatedTest {};

// Which entries lie within the reviewed paths: a reviewed folder takes what
// lies below it, however deep and through a link that stays inside; a
// reviewed file takes itself and none of its neighbours, reached directly
// or through a link. Each folder is looked at once, so the cases share
// folders on purpose.
TEST_F(HeadlessEntrySourcesTest, AnEntryLiesWithinAReviewedFolderOrIsAReviewedFile)
{
    const fs::path root = env().make_dir("sources");
    const fs::path folder = root / "folder";
    const fs::path other = root / "other";
    fs::create_directories(folder / "deep");
    fs::create_directories(other);
    fs::create_directory_symlink(folder / "deep", folder / "link-in");
    fs::create_directory_symlink(other, folder / "link-out");
    for (const fs::path& made : {other / "picked.txt", other / "neighbour.txt"}) std::ofstream(made) << "x";

    struct Case {
        fs::path folder;
        std::string name;
        bool within;
    };
    const Case cases[] = {
        {folder, "a.txt", true},
        {folder / "deep", "b.txt", true},
        {folder / "link-in", "c.txt", true},
        {other, "picked.txt", true},
        {other, "neighbour.txt", false},
        {folder / "link-out", "neighbour.txt", false},
        {root, "folder-sibling.txt", false},
        {folder, "d.txt", true},
    };
    HeadlessEntrySources sources(
        std::vector<std::string>{Utils::path_to_utf8(folder), Utils::path_to_utf8(other / "picked.txt")});
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE((c.folder / c.name).string());
        CategorizedFile entry;
        entry.filePath = Utils::path_to_utf8(c.folder);
        entry.fileName = c.name;
        sources.add(entry);
        if (c.within) {
            EXPECT_FALSE(sources.refusal(i).has_value()) << *sources.refusal(i);
        } else {
            ASSERT_TRUE(sources.refusal(i).has_value());
            EXPECT_EQ(*sources.refusal(i), "Entry lies outside the reviewed paths.");
        }
    }
}

} // namespace
