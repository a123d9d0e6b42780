/*
 * Checks how a folder-structure plugin catalog is parsed, where its address comes from, and how it
 * is downloaded and cached. The parser tests pass JSON text directly to the loaders and look at
 * both the entries and the error text, since one call can give both. The address test changes an
 * environment variable, and the download test talks to a local HTTP server, so these two run in an
 * isolated environment. The same minimal entry serves the parser and the download tests.
 */
#include "folder_structures/FolderStructurePluginCatalog.hpp"
#include "folder_structures/FolderStructurePluginCatalogFetcher.hpp"

#include "IsolatedTest.hpp"
#include "ScriptedHttpServer.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// The smallest entry that is accepted: the three required fields and no package data.
constexpr const char* kValid = R"({"id": "jd", "name": "JD", "version": "1.0"})";

TEST(FolderStructurePluginCatalogTest, ParserCases)
{
    // Ids and error are independent. A bad entry in a list is skipped and reported while the good
    // ones are kept, so a row can expect "jd" together with an error text.
    struct Case {
        const char* name;
        std::string json;
        std::vector<std::string> ids;
        std::string error;
    };
    // A catalog may be an object with a plugins list, a bare array or a single entry. The version
    // is compared after trimming and only when present; an unknown one rejects the whole catalog,
    // even with a valid entry in it. A download URL without its digest is an error, but leaving
    // out both is fine. Repeated ids are kept, not merged.
    const Case cases[] = {
        {"plugins without version", R"({"plugins": []})", {}, ""},
        {"another version", R"({"version": "v2", "plugins": [)" + std::string(kValid) + "]}", {},
         "Unsupported folder-structure plugin catalog version."},
        {"the known version", R"({"version": " tsry.folder_structure_plugin_catalog.v1 ", "plugins": [)"
                                  + std::string(kValid) + "]}",
         {"jd"}, ""},
        {"plugins not an array", R"({"version": "tsry.folder_structure_plugin_catalog.v1", "plugins": {}})", {},
         "Folder-structure plugin catalog plugins field must be an array."},
        {"non-object element", "[1, " + std::string(kValid) + "]", {"jd"},
         "Folder-structure plugin catalog contains a non-object entry."},
        {"URL without digest",
         R"([{"id": "a", "name": "A", "version": "1", "package_download_url": "https://x.invalid/a.zip"}, )"
             + std::string(kValid) + "]",
         {"jd"}, "Folder-structure plugin catalog entry has incomplete package metadata."},
        {"neither URL nor digest", "[" + std::string(kValid) + "]", {"jd"}, ""},
        {"a name of two blanks", R"([{"id": "a", "name": "  ", "version": "1"}])", {},
         "Folder-structure plugin catalog entry is missing required fields."},
        {"a number as id", R"({"id": 5, "name": "A", "version": "1"})", {},
         "Folder-structure plugin catalog entry is missing required fields."},
        {"one entry object", kValid, {"jd"}, ""},
        {"two entries of one id", "[" + std::string(kValid) + R"(, {"id": "jd", "name": "Second", "version": "2"}])",
         {"jd", "jd"}, ""},
        {"not JSON", "nope", {}, "Invalid folder-structure plugin catalog JSON."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto entries = load_folder_structure_plugin_catalog_entries_from_json(c.json, &error);
        std::vector<std::string> ids;
        // Comparing the whole list checks the order and the duplicates as well as the ids.
        for (const auto& entry : entries) ids.push_back(entry.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(error, c.error);
    }
    // Passes no error string, which the loader must accept. The second entry's name shows that it
    // was kept with its own data and is not a copy of the first.
    const auto both = load_folder_structure_plugin_catalog_entries_from_json(
        "[" + std::string(kValid) + R"(, {"id": "jd", "name": "Second", "version": "2"}])", nullptr);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].name, "Second");

    std::string error;
    // Unlike the catalog loader, the loader for a single entry takes only an object, so even an
    // empty array is invalid.
    EXPECT_FALSE(load_folder_structure_plugin_catalog_entry_from_json("[]", &error));
    EXPECT_EQ(error, "Invalid folder-structure plugin catalog entry JSON.");
    // Blanks around the values are removed: " jd " becomes "jd" and " u " becomes "u". URL and
    // digest are both given, so the entry counts as complete.
    const auto single = load_folder_structure_plugin_catalog_entry_from_json(
        R"({"id": " jd ", "name": "JD", "version": "1", "package_download_url": " u ", "package_sha256": " d "})",
        &error);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->id, "jd");
    EXPECT_EQ(single->package_download_url, "u");
}

class CatalogUrlTest : public tessary::test::IsolatedTest {};

// The value is trimmed, so a line break at its end does no harm. A value of blanks alone gives an
// empty address and not the built-in one, which is used only when the variable is empty or unset.
TEST_F(CatalogUrlTest, VariableCases)
{
    struct Case {
        std::optional<std::string> value;
        std::string url;
    };
    const std::string builtin = "https://downloads.tessary.invalid/api/plugins/folder-structures/catalog/";
    const Case cases[] = {
        {"http://127.0.0.1:9/catalog.json\n", "http://127.0.0.1:9/catalog.json"},
        {" \t\n", ""},
        {"", builtin},
        {std::nullopt, builtin},
    };
    for (const auto& c : cases) {
        env().set("TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL", c.value);
        EXPECT_EQ(default_folder_structure_plugin_catalog_url(), c.url);
    }
}

class CatalogFetcherTest : public tessary::test::IsolatedTest {};

TEST_F(CatalogFetcherTest, CatalogLandsInTheCacheFileAndAFailureKeepsIt)
{
    tessary::test::ScriptedHttpServer server;
    // The handlers are registered before start(), and base_url() is read only after it.
    server.server().Get("/catalog", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string("[") + kValid + "]", "application/json");
    });
    server.server().Get("/gone", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    server.start();
    const fs::path downloads = env().config_dir() / "plugins" / "folder-structures" / "downloads";
    const FolderStructurePluginCatalogFetcher fetcher(downloads, {});
    std::string error;
    const auto entries = fetcher.fetch_catalog_entries(server.base_url() + "/catalog", &error);
    // ASSERT, because without a successful download there is no cache file for the rest of the
    // test to examine.
    ASSERT_EQ(entries.size(), 1u) << error;
    const fs::path cache = downloads / "catalog" / "folder-structure-plugin-catalog.json";
    EXPECT_EQ(FolderStructurePluginCatalogFetcher::catalog_cache_path(downloads), cache);
    std::ifstream in(cache, std::ios::binary);
    // The cache holds the server's reply byte for byte; it is not written anew from the parsed
    // entries.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string("[") + kValid + "]");

    // After the 404 the result is empty although a cached catalog exists: the fetcher reports the
    // failure and does not answer from the cache.
    EXPECT_TRUE(fetcher.fetch_catalog_entries(server.base_url() + "/gone", &error).empty());
    EXPECT_EQ(error, "Plugin download returned HTTP 404 for " + server.base_url() + "/gone.");
    // The earlier catalog survives the failed download, and no partial file stays beside it.
    EXPECT_TRUE(fs::exists(cache));
    EXPECT_FALSE(fs::exists(cache.string() + ".part"));
    error.clear();
    // An empty address, which a variable of blanks alone produces, is refused with its own
    // message.
    EXPECT_TRUE(fetcher.fetch_catalog_entries("", &error).empty());
    EXPECT_EQ(error, "No folder-structure plugin catalog URL is configured.");
}

} // namespace
