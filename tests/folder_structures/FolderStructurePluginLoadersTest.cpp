/*
 * Writes small JSON manifests and profiles to disk and checks what the folder-structure plugin
 * loaders accept, normalize or refuse, down to the exact error text. The tests are mostly tables:
 * each row holds the JSON, the expected error and the expected fields, where an empty error means
 * the load must succeed. A manifest is loaded first, and its name, description and profile paths
 * then feed the profile loader, so the later tests build on manifest values. The platform rules
 * are tried through whole manifests on the running machine and also directly, with the platform
 * passed in.
 */
#include "folder_structures/FolderStructurePluginManifestLoader.hpp"
#include "folder_structures/FolderStructurePluginProfileLoader.hpp"

#include "plugin_packages/PluginPlatform.hpp"

#include "IsolatedTest.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders first, because an output stream does not create them. The
// temporary stream is closed at the end of the statement, so the text is on disk before a loader
// opens the file.
void write_text(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The fields shared by the manifest rows, without braces, so that a row can append its own fields
// after a comma. It has no description and no profile path; a row that needs one adds it.
const std::string kBase = R"("id": "p", "name": "P", "version": "1", "entry_point_kind": "folder_structure_profile")";

class FolderStructurePluginLoadersTest : public tessary::test::IsolatedTest {
protected:
    // Gives each manifest a numbered folder of its own, so no row can read the file of the row
    // before it.
    std::optional<FolderStructurePluginManifest> manifest_of(const std::string& json, std::string* error)
    {
        const fs::path file = env().make_dir("pkg-" + std::to_string(counter_++)) / "manifest.json";
        write_text(file, json);
        return load_folder_structure_plugin_manifest_from_file(file, error);
    }
    int counter_ = 0;
};

TEST_F(FolderStructurePluginLoadersTest, ManifestCases)
{
    struct Case {
        const char* name;
        std::string json;
        std::string error;  // empty: loads
        std::vector<std::string> profile_paths;
        std::vector<std::string> platforms;
    };
    // The rows lean on the running machine being Linux on x86_64. Platform is judged before
    // architecture: the Darwin and AArch64 row misses on both and reports the platform. A present
    // profile_paths wins over profile_path even when it is empty, so that row ends with no path at
    // all. Paths are trimmed, so " b.json " becomes "b.json". Platform names are normalized and
    // then made unique: mac, osx and macos collapse to "macos", and "*" becomes "any", which
    // admits this machine. The entry point kind, in contrast, is compared with its case.
    const Case cases[] = {
        {"one profile_path string", "{" + kBase + R"(, "profile_path": "a.json"})", "", {"a.json"}, {}},
        {"empty profile_paths hides the alias", "{" + kBase + R"(, "profile_paths": [], "profile_path": "a.json"})",
         "Folder-structure plugin manifest is missing required fields.", {}, {}},
        {"Darwin and AArch64 are macos and arm64, not here",
         "{" + kBase + R"(, "profile_path": "a.json", "platforms": ["Darwin"], "arch": "AArch64"})",
         "Plugin targets a different platform.", {}, {}},
        {"windows and macos", "{" + kBase + R"(, "profile_path": "a.json", "platforms": ["windows", "macos"]})",
         "Plugin targets a different platform.", {}, {}},
        {"linux with x64", "{" + kBase + R"(, "profile_path": "a.json", "platform": "Linux", "architecture": "x64"})",
         "", {"a.json"}, {"linux"}},
        {"linux with arm64", "{" + kBase + R"(, "profile_path": "a.json", "platform": "linux", "architectures": ["aarch64"]})",
         "Plugin targets a different CPU architecture.", {}, {}},
        {"mac, osx and macos read as one name, any admits",
         "{" + kBase + R"(, "profile_path": "a.json", "platforms": ["mac", "osx", "macos", "*"]})", "", {"a.json"},
         {"macos", "any"}},
        {"no description", "{" + kBase + R"(, "profile_paths": ["a.json", " b.json "]})", "", {"a.json", "b.json"}, {}},
        {"entry point kind in other case",
         R"({"id": "p", "name": "P", "version": "1", "entry_point_kind": "Folder_Structure_Profile", "profile_path": "a.json"})",
         "Folder-structure plugin manifest must use folder_structure_profile entry point kind.", {}, {}},
        {"profile path ../outside.json", "{" + kBase + R"(, "profile_path": "../outside.json"})",
         "Folder-structure plugin manifest contains an invalid profile path.", {}, {}},
        {"profile path /abs.json", "{" + kBase + R"(, "profile_paths": ["ok.json", "/abs.json"]})",
         "Folder-structure plugin manifest contains an invalid profile path.", {}, {}},
        {"id of another type", R"({"id": 7, "name": "P", "version": "1", "entry_point_kind": "folder_structure_profile", "profile_path": "a"})",
         "Folder-structure plugin manifest is missing required fields.", {}, {}},
        {"not an object", "[1]", "Invalid JSON object.", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto manifest = manifest_of(c.json, &error);
        // The message starts out empty for each row, so this also shows that a successful load
        // leaves no text behind.
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(manifest.has_value(), c.error.empty());
        if (manifest) {
            EXPECT_EQ(manifest->profile_paths, c.profile_paths);
            EXPECT_EQ(manifest->platforms, c.platforms);
            // Reading a manifest names no signer. The key id appears on plugins that went through
            // signature verification, as the manager's tests show.
            EXPECT_TRUE(manifest->signing_key_id.empty());
        }
    }
    std::string error;
    // For an absent file the test asks for some message, not for a fixed wording.
    EXPECT_FALSE(load_folder_structure_plugin_manifest_from_file(env().root() / "absent.json", &error));
    EXPECT_FALSE(error.empty());
}

// The match takes the platform as an argument, so the rules run as they
// would on a macOS arm64 build too.
TEST_F(FolderStructurePluginLoadersTest, RuntimeMatchTakesThePlatformAsAnArgument)
{
    struct Case {
        std::vector<std::string> platforms;
        std::vector<std::string> architectures;
        std::string error;
    };
    // Empty lists place no limit, and "all" and "*" admit any platform and architecture. The third
    // row has the right platform, so its refusal can come from the architecture alone.
    const Case cases[] = {
        {{"Darwin"}, {"AArch64"}, ""},
        {{"windows", "linux"}, {}, "Plugin targets a different platform."},
        {{"macos"}, {"x64"}, "Plugin targets a different CPU architecture."},
        {{"all"}, {"*"}, ""},
        {{}, {}, ""},
    };
    for (const auto& c : cases) {
        FolderStructurePluginManifest manifest;
        // The manifest is built by hand here, so the names are normalized as the file loader would
        // have left them. The raw "Darwin" has to become "macos" before it can equal the argument.
        for (const auto& p : c.platforms) manifest.platforms.push_back(PluginPlatform::normalize_platform_name(p));
        for (const auto& a : c.architectures) {
            manifest.architectures.push_back(PluginPlatform::normalize_architecture_name(a));
        }
        std::string error;
        EXPECT_EQ(folder_structure_plugin_manifest_matches_runtime(manifest, "macos", "arm64", &error), c.error.empty());
        EXPECT_EQ(error, c.error);
    }
    // These are the values the manifest rows depend on: "x64" loads there because it is another
    // name for x86_64. On another platform or architecture this test and those rows need other
    // expectations.
    EXPECT_EQ(folder_structure_plugin_current_platform(), "linux");
    EXPECT_EQ(folder_structure_plugin_current_architecture(), "x86_64");
}

TEST_F(FolderStructurePluginLoadersTest, ProfileCases)
{
    // Serves as the source of fallbacks: a profile without its own id, name or description takes
    // them from here.
    FolderStructurePluginManifest manifest;
    manifest.id = "m";
    manifest.name = "Manifest name";
    manifest.description = "Manifest text";
    struct Case {
        const char* name;
        std::string json;
        std::string error;
        // Null in the rows that expect an error, since there is no profile to look at.
        std::function<void(const FolderStructurePluginProfile&)> check;
    };
    // Many rows set available to false to avoid the rule that an available profile needs template
    // directories. Only a real false does that: the string "no" counts as true, and null fails for
    // lack of directories. Template directories are cleaned, so A\B becomes A/B and the quotes
    // around C go away. Guidance becomes one "- " line per entry: from "First", an empty string, 3
    // and " Second " two lines remain. Detectors are collected from the top level and from
    // recognition, where the number 5 is ignored.
    const Case cases[] = {
        {"kind from recognition", R"({"recognition": {"kind": "johnny_decimal"}, "available": false})", "",
         [](const auto& p) { EXPECT_EQ(p.structure_kind, "johnny_decimal"); }},
        {"a string available counts as true",
         R"({"structure_kind": "k", "available": "no", "initial_directories": ["A"]})", "",
         [](const auto& p) { EXPECT_TRUE(p.available); }},
        {"available without directories",
         R"({"structure_kind": "k", "available": null})",
         "Available folder-structure plugin profiles must include template directories.", nullptr},
        {"empty initial_directories uses template_directories",
         R"({"structure_kind": "k", "initial_directories": [], "template_directories": ["A\\B", "\"C\""]})", "",
         [](const auto& p) { EXPECT_EQ(p.template_directories, (std::vector<std::string>{"A/B", "C"})); }},
        {"an invalid template directory", R"({"structure_kind": "k", "initial_directories": ["ok", "../up"]})",
         "Folder-structure plugin profile contains an invalid template directory.", nullptr},
        {"guidance string and array",
         R"({"structure_kind": "k", "available": false, "prompt_guidance": "  One line.  ",
             "new_folder_guidance": ["First", "", 3, " Second "]})",
         "",
         [](const auto& p) {
             EXPECT_EQ(p.prompt_guidance, "- One line.\n");
             EXPECT_EQ(p.new_folder_guidance, "- First\n- Second\n");
         }},
        {"guidance from recognition",
         R"({"structure_kind": "k", "available": false, "prompt_guidance": [], "recognition": {"prompt_guidance": "R"}})",
         "", [](const auto& p) { EXPECT_EQ(p.prompt_guidance, "- R\n"); }},
        {"detectors joined, sorted and unique",
         R"({"structure_kind": "k", "available": false, "detectors": ["numbered_prefix"],
             "recognition": {"detector": "alphabetic_prefix", "detectors": 5}})",
         "",
         [](const auto& p) {
             EXPECT_EQ(p.detectors, (std::vector<std::string>{"alphabetic_prefix", "numbered_prefix"}));
         }},
        {"names from the manifest", R"({"structure_kind": "k", "available": false})", "",
         [](const auto& p) {
             EXPECT_EQ(p.id, "m");
             EXPECT_EQ(p.name, "Manifest name");
             EXPECT_EQ(p.description, "Manifest text");
         }},
        {"no structure kind", R"({"available": false})", "Folder-structure plugin profile is missing structure_kind.",
         nullptr},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = env().make_dir("profile-" + std::to_string(index++)) / "profile.json";
        write_text(file, c.json);
        std::string error;
        const auto profile = load_folder_structure_plugin_profile_from_file(file, manifest, &error);
        EXPECT_EQ(error, c.error);
        // An assertion rather than an expectation: a profile returned for an error row must end
        // the test here, because calling that row's empty check would throw.
        ASSERT_EQ(profile.has_value(), c.error.empty());
        if (profile) {
            EXPECT_EQ(profile->profile_path, file.string());
            c.check(*profile);
        }
    }

    // Without a description of its own, a profile of a manifest without one
    // lacks user-facing metadata.
    FolderStructurePluginManifest bare = manifest;
    // The manifest's name stays, so the description alone decides the refusal.
    bare.description.clear();
    const fs::path file = env().make_dir("bare") / "profile.json";
    write_text(file, R"({"structure_kind": "k", "available": false})");
    std::string error;
    EXPECT_FALSE(load_folder_structure_plugin_profile_from_file(file, bare, &error));
    EXPECT_EQ(error, "Folder-structure plugin profile is missing user-facing metadata.");
}

TEST_F(FolderStructurePluginLoadersTest, ProfilesOfAManifestAreAllOrNothing)
{
    const fs::path root = env().make_dir("package");
    // The second path holds a single backslash once the JSON is parsed. It must be turned into a
    // slash for the file in the "sub" folder to be found.
    write_text(root / "manifest.json",
               "{" + kBase + R"(, "description": "D", "profile_paths": ["one.json", "sub\\two.json"]})");
    write_text(root / "one.json", R"({"structure_kind": "a", "available": false})");
    write_text(root / "sub" / "two.json", R"({"structure_kind": "b", "available": false})");
    std::string error;
    auto manifest = load_folder_structure_plugin_manifest_from_file(root / "manifest.json", &error);
    ASSERT_TRUE(manifest) << error;
    // Paths are resolved against the folder of the manifest file, and the profiles come back in
    // the order the manifest lists them.
    auto profiles = load_folder_structure_plugin_profiles(*manifest, &error);
    ASSERT_EQ(profiles.size(), 2u) << error;
    EXPECT_EQ(profiles[1].structure_kind, "b");

    // Damages the second profile while the first stays valid. The manifest is not loaded again, so
    // the empty result shows that profiles are read from disk on each call and that one bad
    // profile discards the good one too.
    write_text(root / "sub" / "two.json", R"({"available": false})");
    profiles = load_folder_structure_plugin_profiles(*manifest, &error);
    EXPECT_TRUE(profiles.empty());
    EXPECT_EQ(error, "Folder-structure plugin profile is missing structure_kind.");

    // The package root is derived from this path; without it the relative profile paths have
    // nothing to start from.
    manifest->manifest_path.clear();
    EXPECT_TRUE(load_folder_structure_plugin_profiles(*manifest, &error).empty());
    EXPECT_EQ(error, "Folder-structure plugin manifest has no package root.");
}

} // namespace
