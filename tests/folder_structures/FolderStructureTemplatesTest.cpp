// The starter folder structures: the built-in list, plugin structures, and
// creating a structure under a destination (repeatable, stopping at the first
// entry that cannot be made).
#include "IsolatedTest.hpp"

#include "folder_structures/FolderStructureTemplates.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;
using T = FolderStructureTemplates;

namespace {

// Ids and folder counts are collected in list order and compared as two parallel vectors, so a
// moved entry and a changed folder set both fail. Position 0, for example, must be id 6 with 46
// folders, and position 1 id 0 with 28.
TEST(FolderStructureTemplatesListTest, TheTenBuiltInStructuresInTheirOrder)
{
    const auto& all = T::all();
    std::vector<int> ids;
    std::vector<std::size_t> counts;
    for (const auto& descriptor : all) {
        ids.push_back(static_cast<int>(descriptor.id));
        counts.push_back(descriptor.relative_folders.size());
        EXPECT_TRUE(descriptor.key.empty());
        // A built-in structure is available exactly when it has folders. The two entries with a
        // count of 0, ids 3 and 4, are therefore listed but marked unavailable.
        EXPECT_EQ(descriptor.available, !descriptor.relative_folders.empty()) << descriptor.name;
    }
    EXPECT_EQ(ids, (std::vector<int>{6, 0, 1, 2, 3, 4, 5, 7, 8, 9}));
    EXPECT_EQ(counts, (std::vector<std::size_t>{46, 28, 11, 7, 0, 0, 10, 8, 8, 10}));

    const auto& media = all[0].relative_folders;
    EXPECT_NE(std::find(media.begin(), media.end(), "Videos/Recordings"), media.end());
    EXPECT_NE(std::find(media.begin(), media.end(), "Audio/Recordings"), media.end());
    // The prefix test sees the start of the whole relative path, so it rules out top-level folders
    // beginning with 6, 7 or 8 in the structure with id 0.
    for (const auto& folder : all[1].relative_folders) {
        EXPECT_FALSE(folder.starts_with("6") || folder.starts_with("7") || folder.starts_with("8")) << folder;
    }
    ASSERT_NE(T::find(T::Id::JohnnyDecimalStarter), nullptr);
    EXPECT_EQ(T::find(T::Id::JohnnyDecimalStarter)->name, "Johnny.Decimal starter");
    // No entry has id 42, and the lookup answers with a null pointer. That is why the known id is
    // asserted non-null before its name is read.
    EXPECT_EQ(T::find(static_cast<T::Id>(42)), nullptr);
}

TEST(FolderStructureTemplatesListTest, PluginProfilesWithDirectoriesAddAStructure)
{
    EXPECT_EQ(T::all_with_plugins({}).size(), 10u);
    // This profile has no template directories and so adds nothing: ten built-ins plus two
    // profiles give 11 entries, not 12.
    FolderStructurePluginProfile empty{.id = "none", .name = "None"};
    FolderStructurePluginProfile jd{.id = "jd_profile",
                                    .name = "Ordwick",
                                    .description = "Numbered",
                                    .available = false,
                                    .template_directories = {"10-19 A", "10-19 A/11 B"}};
    const auto with = T::all_with_plugins({empty, jd});
    ASSERT_EQ(with.size(), 11u);
    const auto& plugin = with.back();
    // A plugin entry carries the numeric id 0, which a built-in also has, so only the non-empty
    // key tells the two apart.
    EXPECT_EQ(static_cast<int>(plugin.id), 0);
    EXPECT_EQ(plugin.key, "jd_profile");
    EXPECT_EQ(plugin.name, "Ordwick");
    EXPECT_EQ(plugin.description, "Numbered");
    // The flag comes from the profile and not from the folder count: it stays false although two
    // directories are listed.
    EXPECT_FALSE(plugin.available);
    EXPECT_EQ(plugin.relative_folders, jd.template_directories);
    // Looking up by id must still give the built-in, even after a plugin list was made.
    EXPECT_EQ(T::find(T::Id::JohnnyDecimalStarter)->name, "Johnny.Decimal starter");
}

// An own suite name is needed because GoogleTest does not let TEST and TEST_F share one.
class FolderStructureTemplatesCreateTest : public IsolatedTest {};

TEST_F(FolderStructureTemplatesCreateTest, CreatingIsRepeatableAndStopsAtTheFirstBadEntry)
{
    const fs::path root = env().make_dir("dest");
    const auto first = T::create(root, T::Id::MediaTypeFolders);
    ASSERT_TRUE(first.success) << first.error_message;
    EXPECT_EQ(first.created_folders.size(), 46u);
    EXPECT_EQ(first.created_folders.front(), root / "Documents");
    // The second run finds all 46 folders in place. It succeeds, and the paths move from the
    // created list to the existing list.
    const auto second = T::create(root, T::Id::MediaTypeFolders);
    ASSERT_TRUE(second.success);
    EXPECT_EQ(second.created_folders.size(), 0u);
    EXPECT_EQ(second.existing_folders.size(), 46u);

    const fs::path blocked = env().make_dir("blocked");
    // The temporary stream closes at the end of the statement, so a regular file named Images is
    // on disk before the structure is created. The 11 entries ahead of it are made and stay in the
    // result.
    std::ofstream(blocked / "Images") << "a file";
    const auto stopped = T::create(blocked, T::Id::MediaTypeFolders);
    EXPECT_FALSE(stopped.success);
    EXPECT_EQ(stopped.error_message, "A file already exists where a folder should be created.");
    EXPECT_EQ(stopped.created_folders.size(), 11u);

    // Neither level of this destination exists yet. Creation makes them, but the result lists the
    // structure's own 11 folders and leaves the destination out.
    const fs::path missing = env().root() / "new" / "deeper";
    const auto made = T::create(missing, T::Id::Para);
    ASSERT_TRUE(made.success);
    EXPECT_EQ(made.created_folders.size(), 11u);
    EXPECT_TRUE(std::find(made.created_folders.begin(), made.created_folders.end(), missing) ==
                made.created_folders.end());
}

TEST_F(FolderStructureTemplatesCreateTest, EveryRefusalHasItsMessage)
{
    std::ofstream(env().root() / "file") << "x";
    const fs::path empty = env().make_dir("empty");
    struct Case {
        fs::path root;
        T::Descriptor descriptor;
        std::string error;
        std::size_t created;
    };
    const T::Descriptor chronological = *T::find(T::Id::Chronological);
    // Entries are checked as they are reached. A is made, ../x is refused for leaving the
    // destination, and B is never tried, which gives one created folder.
    T::Descriptor plugin{T::Id::JohnnyDecimalStarter, "p", "P", "", true, {"A", "../x", "B"}};
    const std::vector<Case> cases = {
        {empty, chronological, "This folder structure is not available yet.", 0},
        {fs::path(), *T::find(T::Id::Para), "Choose a destination folder.", 0},
        {"Documents", *T::find(T::Id::Para), "Choose an absolute destination folder.", 0},
        {env().root() / "file", *T::find(T::Id::Para), "The destination path is not a folder.", 0},
        {empty, plugin, "The folder structure contains an invalid folder path.", 1},
    };
    for (const auto& c : cases) {
        const auto result = T::create(c.root, c.descriptor);
        EXPECT_FALSE(result.success) << c.error;
        EXPECT_EQ(result.error_message, c.error);
        EXPECT_EQ(result.created_folders.size(), c.created) << c.error;
    }
    // A failed run does not undo its earlier work: A remains on disk.
    EXPECT_TRUE(fs::is_directory(empty / "A"));
    EXPECT_FALSE(fs::exists(empty / "B"));
    EXPECT_EQ(T::create(empty, static_cast<T::Id>(42)).error_message, "Unknown folder structure.");

    const fs::path nested = env().make_dir("nested");
    // X is made as a parent on the way to X/Y, but only the entry itself is reported as created.
    const auto result = T::create(nested, T::Descriptor{T::Id::JohnnyDecimalStarter, "p", "P", "", true, {"X/Y"}});
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.created_folders, (std::vector<fs::path>{nested / "X" / "Y"}));
    EXPECT_TRUE(fs::is_directory(nested / "X"));
}

} // namespace
