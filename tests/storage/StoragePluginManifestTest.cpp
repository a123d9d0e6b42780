#include "StorageTestSupport.hpp"
#include "storage/StoragePluginManifest.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace storage_test;

class ManifestTest : public StorageTest {};

TEST_F(ManifestTest, FileManifestKeepsItsSourcePath)
{
    const fs::path file = env().make_dir("p") / "manifest.json";
    write_file(file, R"({"id":"acme","name":"Acme","version":"2","entry_point_kind":"external_process",
        "entry_point":"bin/acme","provider_ids":["acme","",5,"acme"],"platform":"  Linux ",
        "architectures":["AMD64","x64","arm64"],"verified_signer_key_id":" k1 "})");
    std::string error;
    const auto manifest = load_storage_plugin_manifest_from_file(file, &error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->source_path, file);
    EXPECT_EQ(manifest->entry_point, "bin/acme");
    EXPECT_EQ(manifest->provider_ids, (std::vector<std::string>{"acme", "acme"}));
    EXPECT_EQ(manifest->platforms, (std::vector<std::string>{"linux"}));
    EXPECT_EQ(manifest->architectures, (std::vector<std::string>{"x86_64", "arm64"}));
    EXPECT_EQ(manifest->verified_signer_key_id, "k1");
}

TEST_F(ManifestTest, MissingFileReportsTheOpenError)
{
    std::string error;
    EXPECT_FALSE(load_storage_plugin_manifest_from_file(env().root() / "none.json", &error));
    EXPECT_FALSE(error.empty());
}

struct ManifestRow {
    const char* name;
    const char* json;
    const char* error;       // empty: accepted
    const char* entry_point; // when accepted
};

class ManifestParseTest : public ManifestTest, public ::testing::WithParamInterface<ManifestRow> {};

TEST_P(ManifestParseTest, ReadsOrRefuses)
{
    std::string error;
    const auto manifest = load_storage_plugin_manifest_from_json(GetParam().json, &error);
    if (*GetParam().error) {
        EXPECT_FALSE(manifest);
        EXPECT_EQ(error, GetParam().error);
    } else {
        ASSERT_TRUE(manifest) << error;
        EXPECT_EQ(manifest->entry_point, GetParam().entry_point);
        EXPECT_TRUE(manifest->source_path.empty());
    }
}

#define BASE R"("id":"x","name":"X","version":"1",)"

INSTANTIATE_TEST_SUITE_P(
    Rows, ManifestParseTest,
    ::testing::Values(
        ManifestRow{"NotAnObject", "[]", "Invalid plugin manifest JSON.", ""},
        ManifestRow{"MissingVersion", R"({"id":"x","name":"X","entry_point_kind":"external_process","entry_point":"p"})",
                    "Manifest is missing required fields.", ""},
        ManifestRow{"BuiltinWithPackagePath",
                    "{" BASE R"("entry_point_kind":"builtin_bundle","entry_point":"b","package_path":"lib.so"})",
                    "Built-in storage bundles must name an app provider without runtime files.", ""},
        ManifestRow{"BuiltinWithEmptyRuntimes",
                    "{" BASE R"("entry_point_kind":"builtin_bundle","entry_point":"b","runtimes":[]})",
                    "Built-in storage bundles must name an app provider without runtime files.", ""},
        ManifestRow{"MostSpecificRuntimeWins",
                    "{" BASE R"("entry_point_kind":"external_process","entry_point":"top","runtimes":[
                        {"platform":"linux","entry_point":"linux-any"},
                        {"platforms":["linux"],"arch":"amd64","entry_point":" linux-x64 "},
                        {"platform":"any","entry_point":"anything"}]})",
                    "", "linux-x64"},
        ManifestRow{"OnlyOtherPlatformsWithoutTopEntry",
                    "{" BASE R"("entry_point_kind":"external_process","runtimes":[{"platform":"win","entry_point":"a.exe"}]})",
                    "Plugin package does not contain an entry point for this runtime.", ""},
        ManifestRow{"OnlyOtherPlatformsKeepTopEntry",
                    "{" BASE R"("entry_point_kind":"external_process","entry_point":"top",
                        "runtimes":[{"platform":"darwin","entry_point":"mac"}]})",
                    "", "top"},
        ManifestRow{"BuiltinById", R"({"id":"cloud_storage_compat","name":"C","version":"1"})", "",
                    "cloud_storage_compat_bundle"},
        ManifestRow{"UnknownIdWithoutEntry", R"({"id":"nope","name":"C","version":"1"})",
                    "Manifest is missing required fields.", ""}),
    [](const auto& info) { return std::string(info.param.name); });

#undef BASE

TEST_F(ManifestTest, BuiltinCatalogHasBothBundles)
{
    const auto& catalog = builtin_storage_plugin_manifests();
    ASSERT_EQ(catalog.size(), 2u);
    EXPECT_EQ(catalog[0].id, "onedrive_storage_support");
    EXPECT_EQ(catalog[0].provider_ids, (std::vector<std::string>{"onedrive", "dropbox_native"}));
    EXPECT_EQ(catalog[1].entry_point, "cloud_storage_compat_bundle");
    EXPECT_EQ(catalog[1].provider_ids, (std::vector<std::string>{"dropbox", "pcloud"}));
}

} // namespace
