#include "categorize/WhitelistStore.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include "CapturedLog.hpp"
#include "FullFileSystem.hpp"
#include "IsolatedTest.hpp"

#include <gtest/gtest.h>

#include <QSettings>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

using List = std::vector<std::string>;

class WhitelistStoreTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        dir = env().make_dir("wl");
        path = dir / "whitelists.ini";
    }

    void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    std::string read() const
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    WhitelistStore store() const { return WhitelistStore(Utils::path_to_utf8(dir)); }
    int stored_seed_version() const
    {
        QSettings file(QString::fromStdString(Utils::path_to_utf8(path)), QSettings::IniFormat);
        return file.value("__meta__/BuiltInSeedVersion", 0).toInt();
    }

    fs::path dir;
    fs::path path;
};

} // namespace

TEST_F(WhitelistStoreTest, NoFileGivesTheSeededFile)
{
    Settings settings;
    auto whitelists = store();
    whitelists.initialize_from_settings(settings);

    EXPECT_EQ(whitelists.list_names(), (List{"Default", "Documents"}));
    const auto standard = whitelists.get("Default");
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->categories, WhitelistStore::built_in_categories());
    ASSERT_EQ(standard->categories.size(), 23u);
    EXPECT_EQ(standard->categories[15], "Audio");
    EXPECT_TRUE(standard->subcategories.empty());
    EXPECT_TRUE(standard->subcategories_by_category.empty());
    const auto documents = whitelists.get("Documents");
    ASSERT_TRUE(documents);
    EXPECT_EQ(documents->categories, List{"Documents"});
    EXPECT_EQ(documents->subcategories_by_category.at("Documents").size(), 17u);
    EXPECT_EQ(documents->subcategories_by_category.at("Documents").back(), "Banking");

    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(stored_seed_version(), 4);
    EXPECT_EQ(settings.get_active_whitelist(), "Default");
    EXPECT_EQ(settings.get_allowed_categories(), WhitelistStore::built_in_categories());

    // What was written reads back the same.
    auto again = store();
    again.load();
    EXPECT_EQ(again.get("Documents"), documents);
    EXPECT_EQ(again.get("Default"), standard);
    EXPECT_EQ(again.built_in_seed_version(), 4);
}

TEST_F(WhitelistStoreTest, VersionThreeIsUpgradedOnce)
{
    write("[__meta__]\nBuiltInSeedVersion=3\n\n[Documents]\nCategories=\"Invoices, Receipts, Taxes, Contracts, Reports, "
          "Statements, Letters, Forms, Certificates, Policies, Manuals, Notes, Presentations, Spreadsheets, Legal, "
          "Insurance, Banking\"\nSubcategories=\n");
    auto whitelists = store();
    whitelists.load();
    EXPECT_EQ(whitelists.get("Documents"), WhitelistStore::built_in_documents());
    EXPECT_EQ(stored_seed_version(), 4);
    EXPECT_EQ(whitelists.list_names(), List{"Documents"});

    // At version 4 the file is left as it is, even when a user removed the
    // built-in list.
    const std::string saved = read();
    whitelists.remove("Documents");
    whitelists.set("Mine", WhitelistEntry{{"A"}, {}, {}});
    ASSERT_TRUE(whitelists.save());
    const std::string mine = read();
    auto reloaded = store();
    reloaded.load();
    EXPECT_EQ(reloaded.list_names(), List{"Mine"});
    EXPECT_EQ(read(), mine);
    EXPECT_NE(saved, mine);

    // A user's own "Documents" survives an old version; a missing one is added.
    write("[__meta__]\nBuiltInSeedVersion=2\n[Documents]\nCategories=Documents\nSubcategories=Scans\n");
    reloaded.load();
    EXPECT_EQ(reloaded.get("Documents")->subcategories, List{"Scans"});
    write("[Mine]\nCategories=A\n");
    reloaded.load();
    EXPECT_EQ(reloaded.list_names(), (List{"Documents", "Mine"}));
}

// A file the store cannot read, one QSettings rejects or bytes that are no
// INI text at all (which QSettings reads, without an error, as no lists),
// stays as it is with a copy beside it; the built-in lists serve in memory.
TEST_F(WhitelistStoreTest, UnreadableFileIsKeptWithACopy)
{
    std::string random_bytes;
    for (int i = 0; i < 4096; ++i) random_bytes += static_cast<char>((i * 7919 + 13) % 251);
    random_bytes.erase(std::remove(random_bytes.begin(), random_bytes.end(), '['), random_bytes.end());
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"an unterminated section", "[__meta__]\nBuiltInSeedVersion=4\n[Mine\nCategories=A, B\n"},
        {"random bytes", random_bytes},
        {"keys without any section", "Categories=A, B\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "whitelists.ini.bak");
        write(c.bytes);
        Settings settings;
        settings.set_active_whitelist("Mine");
        auto whitelists = store();
        whitelists.initialize_from_settings(settings);

        EXPECT_TRUE(whitelists.file_unreadable());
        EXPECT_EQ(read(), c.bytes);
        std::ifstream copy(dir / "whitelists.ini.bak", std::ios::binary);
        std::ostringstream copied;
        copied << copy.rdbuf();
        EXPECT_EQ(copied.str(), c.bytes);
        // The built-in lists serve in memory; an unknown active name leaves
        // the settings' lists alone.
        EXPECT_EQ(whitelists.list_names(), (List{"Default", "Documents"}));
        EXPECT_EQ(settings.get_active_whitelist(), "Mine");
    }
    // An empty or blank file is only new: seeded and written.
    for (const std::string blank : {"", " \n\r\n\t"}) {
        write(blank);
        auto whitelists = store();
        whitelists.load();
        EXPECT_FALSE(whitelists.file_unreadable());
        EXPECT_EQ(stored_seed_version(), WhitelistStore::kBuiltInSeedVersion);
    }
}

// Lists whose names QSettings cannot take as written ("/" nests groups, "\\"
// stands for "/") and lists with text that is not UTF-8 are left out, with a
// warning naming them; the file is kept as it is, with a copy, so that
// nothing the user wrote is lost.
TEST_F(WhitelistStoreTest, ListsThatCannotBeTakenAsWrittenAreLeftOutAndTheFileIsKept)
{
    const std::string original = "[__meta__]\nBuiltInSeedVersion=4\n"
                                 "[A%2FB]\nCategories=\"One, Two\"\n"
                                 "[Home]\nCategories=\"Kitchen, Garden\"\n"
                                 "[Latin]\nCategories=\"Caf\xE9, Bar\"\n"
                                 "[Back\\slash]\nCategories=X\n"
                                 "[Caf\xE9s]\nCategories=Y\n";
    write(original);
    CapturedLog log;
    Settings settings;
    settings.set_active_whitelist("Home");
    auto whitelists = store();
    whitelists.initialize_from_settings(settings);

    EXPECT_TRUE(whitelists.lists_skipped());
    EXPECT_FALSE(whitelists.file_unreadable());
    EXPECT_EQ(whitelists.list_names(), List{"Home"});
    EXPECT_EQ(settings.get_allowed_categories(), (List{"Kitchen", "Garden"}));
    EXPECT_EQ(read(), original);
    std::ifstream copy(dir / "whitelists.ini.bak", std::ios::binary);
    std::ostringstream copied;
    copied << copy.rdbuf();
    EXPECT_EQ(copied.str(), original);
    for (const char* named : {"\"A/B\" (written [A%2FB])", "\"Latin\"", "\"Back/slash\" (written [Back\\slash])",
                              "\"Caf\\xE9s\""}) {
        EXPECT_TRUE(log.contains(named)) << named << "\n" << log.text();
    }
    EXPECT_FALSE(log.contains("\"Home\""));

    // A later load of a fixed file saves again as usual.
    write("[Home]\nCategories=Kitchen\n");
    whitelists.initialize_from_settings(settings);
    EXPECT_FALSE(whitelists.lists_skipped());
    EXPECT_NE(read().find("BuiltInSeedVersion=4"), std::string::npos);
}

// A list beyond the cap (a hand-edited line of millions of labels, or of
// megabytes) leaves its whitelist out, with a warning that names the list and
// the cap, and the file kept as it is, with a copy; the other lists load, and
// a list of ten thousand labels is fine.
TEST_F(WhitelistStoreTest, AListBeyondTheCapLeavesItsWhitelistOutAndTheFileIsKept)
{
    const auto labels = [](std::size_t count, const std::string& separator) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            if (i) text += separator;
            text += "L" + std::to_string(i % 1000);
        }
        return text;
    };
    struct Case {
        const char* name;
        std::string section; // the oversized whitelist as written
        const char* list;
        std::size_t entries;
    };
    const Case cases[] = {
        {"five million categories", "[Big]\nCategories=" + labels(5'000'000, ", ") + "\n", "Categories", 5'000'000},
        {"quoted, with semicolons", "[Big]\nSubcategories=\"" + labels(100'001, "; ") + "\"\n", "Subcategories",
         100'001},
        {"one label of five megabytes",
         "[Big]\nCategories=A\nSubcategoriesByCategory\\1\\Category=A\nSubcategoriesByCategory\\1\\Subcategories=" +
             std::string(5 * 1024 * 1024, 'x') + "\nSubcategoriesByCategory\\size=1\n",
         "SubcategoriesByCategory\\1\\Subcategories", 1},
    };
    const std::string ten_thousand = labels(10'000, ", ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string original = "[__meta__]\nBuiltInSeedVersion=3\n[Home]\nCategories=\"" + ten_thousand + "\"\n" +
                                     c.section + "[Work]\nCategories=Desk\n";
        write(original);
        fs::remove(dir / "whitelists.ini.bak");
        CapturedLog log;
        Settings settings;
        settings.set_active_whitelist("Home");
        auto whitelists = store();
        whitelists.initialize_from_settings(settings);

        EXPECT_TRUE(whitelists.lists_skipped());
        EXPECT_FALSE(whitelists.file_unreadable());
        // Seeded in memory as for any version 3 file, but never saved.
        EXPECT_EQ(whitelists.list_names(), (List{"Documents", "Home", "Work"}));
        EXPECT_EQ(settings.get_allowed_categories().size(), 10'000u);
        EXPECT_EQ(read(), original);
        std::ifstream copy(dir / "whitelists.ini.bak", std::ios::binary);
        std::ostringstream copied;
        copied << copy.rdbuf();
        EXPECT_EQ(copied.str(), original);
        EXPECT_TRUE(log.contains("Whitelist \"Big\" in '" + Utils::path_to_utf8(path) + "' was not loaded: its list \"" +
                                 c.list + "\" holds " + std::to_string(c.entries) + " entries"))
            << log.text().substr(0, 2000);
        EXPECT_TRUE(log.contains("beyond the cap of 100000 entries or 4194304 bytes; the file is kept unchanged and "
                                 "copied to '" + Utils::path_to_utf8(path) + ".bak'"));
    }
}

TEST_F(WhitelistStoreTest, ListsAreSplitTrimmedAndMigrated)
{
    write("[__meta__]\nBuiltInSeedVersion=4\n"
          "[A]\nCategories=\"Music, Photos, Audio\"\n"
          "[B]\nCategories=\"Photos, Photos\"\n"
          "[C]\nCategories=\"Invoices; Receipts, Taxes\"\nSubcategories=\" , A,, B,\"\n"
          "[D]\nCategories=\"music, MUSIC, Musics\"\n"
          "[E]\nCategories=\nSubcategories=\n"
          "[G]\nCategories=\"文档，图片、音频 , Docs\"\nSubcategories=\"مستندات، صور\"\n"
          "[H]\nCategories=\"文档，图片; 音频\"\n"
          "[F]\nSubcategoriesByCategory\\1\\Category=Music\nSubcategoriesByCategory\\1\\Subcategories=\"Rock, Jazz\"\n"
          "SubcategoriesByCategory\\2\\Category=Audio\nSubcategoriesByCategory\\2\\Subcategories=\"Jazz, Podcasts\"\n"
          "SubcategoriesByCategory\\3\\Category=\" \"\nSubcategoriesByCategory\\3\\Subcategories=X\n"
          "SubcategoriesByCategory\\size=3\n");
    const std::string original = read();
    auto whitelists = store();
    whitelists.load();

    EXPECT_EQ(whitelists.get("A")->categories, (List{"Audio", "Photos"}));
    EXPECT_EQ(whitelists.get("B")->categories, (List{"Photos", "Photos"}));
    EXPECT_EQ(whitelists.get("C")->categories, (List{"Invoices", "Receipts, Taxes"}));
    EXPECT_EQ(whitelists.get("C")->subcategories, (List{"A", "B"}));
    EXPECT_EQ(whitelists.get("D")->categories, (List{"Audio", "Musics"}));
    EXPECT_FALSE(whitelists.get("E"));
    // The commas a Chinese or Arabic keyboard types separate entries as ","
    // does; with ";" as the separator they stay inside an entry.
    EXPECT_EQ(whitelists.get("G")->categories, (List{"文档", "图片", "音频", "Docs"}));
    EXPECT_EQ(whitelists.get("G")->subcategories, (List{"مستندات", "صور"}));
    EXPECT_EQ(whitelists.get("H")->categories, (List{"文档，图片", "音频"}));
    const auto f = whitelists.get("F");
    ASSERT_TRUE(f);
    ASSERT_EQ(f->subcategories_by_category.size(), 1u);
    auto merged = f->subcategories_by_category.at("Audio");
    std::sort(merged.begin(), merged.end());
    EXPECT_EQ(merged, (List{"Jazz", "Podcasts", "Rock"}));
    EXPECT_NE(read(), original) << "the renames are written back at once";

    // Nothing to migrate: no save.
    write("[__meta__]\nBuiltInSeedVersion=4\n[B]\nCategories=\"Photos, Photos\"\n");
    const std::string untouched = read();
    whitelists.load();
    EXPECT_EQ(read(), untouched);
}

TEST_F(WhitelistStoreTest, NamesAreCheckedAndListedInByteOrder)
{
    auto whitelists = store();
    for (const std::string bad : {"", "__meta__", "a/b", "a\\b"}) {
        EXPECT_FALSE(whitelists.set(bad, WhitelistEntry{{"A"}, {}, {}})) << bad;
    }
    EXPECT_TRUE(whitelists.list_names().empty());
    for (const std::string name : {"Default", "Documents", "Ärger"}) {
        EXPECT_TRUE(whitelists.set(name, WhitelistEntry{{" Padded "}, {}, {{" Key ", {"x"}}}}));
    }
    // A name that differs from a stored one only in letter case would be a
    // second section the file cannot keep apart from the first; the stored
    // one itself may be replaced.
    for (const std::string clash : {"default", "DOCUMENTS", "ärger"}) {
        EXPECT_FALSE(whitelists.set(clash, WhitelistEntry{{"A"}, {}, {}})) << clash;
    }
    EXPECT_EQ(whitelists.clashing_name("default"), "Default");
    EXPECT_EQ(whitelists.clashing_name("default", "Default"), std::nullopt);
    EXPECT_EQ(whitelists.clashing_name("Default"), std::nullopt);
    EXPECT_TRUE(whitelists.set("Default", WhitelistEntry{{" Padded "}, {}, {{" Key ", {"x"}}}}));
    EXPECT_EQ(whitelists.list_names(), (List{"Default", "Documents", "Ärger"}));
    whitelists.remove("missing");
    EXPECT_FALSE(whitelists.get("missing"));
    ASSERT_TRUE(whitelists.save());

    auto reloaded = store();
    reloaded.load();
    EXPECT_EQ(reloaded.list_names(), whitelists.list_names());
    EXPECT_EQ(reloaded.get("Ärger")->categories, List{"Padded"});
    EXPECT_EQ(reloaded.get("Ärger")->subcategories_by_category.count("Key"), 1u);
}

// On a full disk whitelists.ini keeps its old bytes (Qt's own writer would
// put an empty file in its place and report success), no scratch copy is
// left beside it, and the failure is logged.
TEST_F(WhitelistStoreTest, AFullDiskKeepsTheFile)
{
    FullFileSystem disk;
    const fs::path file = disk.root() / "whitelists.ini";
    WhitelistStore lists(Utils::path_to_utf8(disk.root()));
    ASSERT_TRUE(lists.load());
    std::ifstream in(file, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_NE(before.find("[Default]"), std::string::npos);

    disk.fill();
    ASSERT_TRUE(lists.set("Mine", WhitelistEntry{{"Alpha", "Beta"}, {}, {}}));
    CapturedLog log;
    EXPECT_FALSE(lists.save());
    EXPECT_TRUE(log.contains("Could not save whitelists to '" + Utils::path_to_utf8(file) + "'")) << log.text();
    std::ifstream again(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>()), before);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(disk.root())) left.push_back(entry.path().filename().string());
    std::erase(left, ".filler");
    EXPECT_EQ(left, std::vector<std::string>{"whitelists.ini"});

    disk.release();
    EXPECT_TRUE(lists.save());
    WhitelistStore reloaded(Utils::path_to_utf8(disk.root()));
    ASSERT_TRUE(reloaded.load());
    ASSERT_TRUE(reloaded.get("Mine").has_value());
    EXPECT_EQ(reloaded.get("Mine")->categories, (List{"Alpha", "Beta"}));
}

// Saves and loads in quick succession, each change keeping the file's size:
// every load sees the last save.
TEST_F(WhitelistStoreTest, EachLoadSeesTheLastSaveOfTheSameSize)
{
    for (const char* label : {"Abc", "Xyz", "Qrs", "Abc"}) {
        WhitelistStore lists = store();
        ASSERT_TRUE(lists.load());
        ASSERT_TRUE(lists.set("Mine", WhitelistEntry{{label}, {}, {}}));
        ASSERT_TRUE(lists.save());
        WhitelistStore back = store();
        ASSERT_TRUE(back.load());
        ASSERT_TRUE(back.get("Mine").has_value());
        EXPECT_EQ(back.get("Mine")->categories, List{label});
    }
}
