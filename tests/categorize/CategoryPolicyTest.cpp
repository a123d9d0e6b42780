/*
 * Pins two tables that work on file names. The first sorts a name by its extension into a family,
 * with the ordered main categories for that family and sometimes one preferred category. The
 * second takes a free-form category and subcategory for software and archive files and maps them
 * onto canonical labels, or gives nullopt when it has no mapping. Neither test needs a real file,
 * since names and labels are the whole input.
 */
#include "categorize/ArtifactCategoryPolicy.hpp"
#include "categorize/FileCategoryPolicy.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Labels = ArtifactCategoryPolicy::NormalizedCategoryLabels;

// The order counts, because the lists are compared as vectors. This is the list expected for a
// name without a known extension.
const std::vector<std::string> kGenericList = {"Documents", "Images", "Videos", "Audio", "Software",
                                               "Archives", "Data Exports", "Configs", "Drivers",
                                               "Operating Systems", "Ebooks", "Fonts", "Other"};

// The preferred category is set for images and documents in the table below, and is nullopt for
// the other families.
struct FamilyCase {
    std::string name;
    std::string family;
    std::optional<std::string> preferred;
};

TEST(FileCategoryPolicy, SortsNamesIntoFamilies)
{
    // Case does not matter, and a name that is just a dot and an extension still has a family.
    // Only document extensions split into different preferred categories, such as Presentations
    // for pptx. An empty name, a trailing dot or a line break inside the name falls back to
    // generic.
    const std::vector<FamilyCase> cases = {
        {"photo.JPG", "image", "Images"},
        {".svg", "image", "Images"},
        {"report.PDF", "document", "Documents"},
        {"notes.md", "document", "Documents"},
        {"deck.pptx", "document", "Presentations"},
        {"budget.xls", "document", "Spreadsheets"},
        {"export.csv", "document", "Data Exports"},
        {"settings.ini", "document", "Configs"},
        {"Setup.EXE", "software", std::nullopt},
        {"backup.tar.gz", "archive", std::nullopt},
        {"disk.7z", "archive", std::nullopt},
        {".7z", "archive", std::nullopt},
        {"movie.webm", "video", std::nullopt},
        {"clip.m2ts", "video", std::nullopt},
        {".ts", "video", std::nullopt},
        {"song.flac", "audio", std::nullopt},
        {"song.mp3", "audio", std::nullopt},
        {"book.epub", "ebook", std::nullopt},
        {"font.woff2", "font", std::nullopt},
        {"README", "generic", std::nullopt},
        {"data.bin", "generic", std::nullopt},
        {"photo.", "generic", std::nullopt},
        {"", "generic", std::nullopt},
        {"scan\nfile.jpg", "generic", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto selection = FileCategoryPolicy::determine_main_category_selection(c.name, FileType::File);
        EXPECT_EQ(selection.family, c.family) << c.name;
        EXPECT_EQ(FileCategoryPolicy::preferred_main_category_for_file_name(c.name), c.preferred) << c.name;
        // The two predicates must agree with the family for every row, so a new extension has to
        // be known to both lookups.
        EXPECT_EQ(FileCategoryPolicy::is_supported_image_file_name(c.name), c.family == "image") << c.name;
        EXPECT_EQ(FileCategoryPolicy::is_supported_document_file_name(c.name), c.family == "document") << c.name;
    }
}

TEST(FileCategoryPolicy, FamiliesGiveTheirOrderedMainCategories)
{
    using List = std::vector<std::string>;
    EXPECT_EQ(FileCategoryPolicy::determine_main_category_selection("photo.JPG", FileType::File).main_categories,
              List{"Images"});
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments. The one-element list above has no comma and needs none.
    EXPECT_EQ(FileCategoryPolicy::determine_main_category_selection("Setup.EXE", FileType::File).main_categories,
              (List{"Software", "Installers", "Drivers", "Operating Systems", "Other"}));
    EXPECT_EQ(FileCategoryPolicy::determine_main_category_selection("a.zip", FileType::File).main_categories,
              (List{"Archives", "Software", "Data Exports", "Other"}));
    EXPECT_EQ(FileCategoryPolicy::determine_main_category_selection("a.epub", FileType::File).main_categories,
              (List{"Ebooks", "Documents", "Other"}));
    EXPECT_EQ(FileCategoryPolicy::determine_main_category_selection("README", FileType::File).main_categories,
              kGenericList);

    // For a directory the extension is ignored: photos.zip would be an archive as a file, but here
    // both the family and the list stay empty.
    const auto directory = FileCategoryPolicy::determine_main_category_selection("photos.zip", FileType::Directory);
    EXPECT_TRUE(directory.family.empty());
    EXPECT_TRUE(directory.main_categories.empty());
}

// An expected nullopt means that the policy offers no labels of its own for this answer.
struct ArtifactCase {
    std::string name;
    std::string category;
    std::string subcategory;
    std::optional<Labels> expected;
};

TEST(ArtifactCategoryPolicy, MapsArtifactAnswersOntoTheCanonicalSet)
{
    // Category matching ignores case, hyphens, outer spaces and punctuation, so " Setup-Files! "
    // becomes Installers. A subcategory that is blank, vague or only repeats the category becomes
    // General: Software with Apps gives Software / General. A category with no known meaning gives
    // nullopt even for an archive, as Backups does, and the photo and the PDF give nullopt
    // although their categories are mapped for executables.
    const std::vector<ArtifactCase> cases = {
        {"Setup.exe", "Apps", "Photo Editing", Labels{"Software", "Photo Editing"}},
        {"Setup.exe", "Apps", "Utilities", Labels{"Software", "General"}},
        {"Setup.exe", "Installer", "Setup Files", Labels{"Installers", "General"}},
        {"Setup.exe", " Setup-Files! ", "Photo Editing", Labels{"Installers", "Photo Editing"}},
        {"archive.zip", "Archive", "Other", Labels{"Archives", "General"}},
        {"archive.zip", "Backups", "Photos", std::nullopt},
        {"tool.dmg", "Operating-System", "Disk Images", Labels{"Operating Systems", "Disk Images"}},
        {"tool.exe", "Drivers", "Drivers", Labels{"Drivers", "General"}},
        {"tool.exe", "Software", "", Labels{"Software", "General"}},
        {"tool.exe", "Software", "  ", Labels{"Software", "General"}},
        {"tool.exe", "Misc", "Games", Labels{"Other", "Games"}},
        {"tool.exe", "Software", "Apps", Labels{"Software", "General"}},
        {"tool.exe", "Software", "\xC3\xA9\xC3\xA9", Labels{"Software", "General"}},
        {"data.tar.xz", "Data-Exports", "Sales", Labels{"Data Exports", "Sales"}},
        {"data.tar.xz", "Exports", "Sales", std::nullopt},
        {"data.tar.xz", "\xC3\xA9", "Sales", std::nullopt},
        {"photo.jpg", "Apps", "Games", std::nullopt},
        {"report.pdf", "Installer", "Setup", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArtifactCategoryPolicy::normalize_category_labels(c.name, c.category, c.subcategory), c.expected)
            << c.name << " " << c.category << " / " << c.subcategory;
    }
}

TEST(ArtifactCategoryPolicy, ArtifactsAreSoftwareAndArchivesOnly)
{
    // These names decide whether the mapping above applies at all; documents and audio files are
    // outside it.
    EXPECT_TRUE(ArtifactCategoryPolicy::is_supported_artifact_file_name("installer.msi"));
    EXPECT_TRUE(ArtifactCategoryPolicy::is_supported_artifact_file_name("backup.tar.gz"));
    EXPECT_FALSE(ArtifactCategoryPolicy::is_supported_artifact_file_name("report.pdf"));
    EXPECT_FALSE(ArtifactCategoryPolicy::is_supported_artifact_file_name("song.mp3"));
}

} // namespace
