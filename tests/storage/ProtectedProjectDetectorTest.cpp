/*
 * Checks which project type the detector reports for a folder, from the marker files and folders
 * inside it. A parameterised test builds one folder per table row and compares the reported rule
 * with the expected one, both when the detector reads the folder itself and when it is handed a
 * listing. The single tests after it cover paths that cannot match, links, rule strength, custom
 * rule lists and a folder that cannot be listed. All of them work on real files in an isolated
 * directory.
 */
#include "storage/ProtectedProjectDetector.hpp"

#include "IsolatedTest.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A marker ending in "/" is made as a folder, anything else as a file.
void make_markers(const fs::path& folder, const std::vector<std::string>& markers)
{
    // Made even when there are no markers, so an empty list still gives an existing folder.
    fs::create_directories(folder);
    for (const auto& marker : markers) {
        if (!marker.empty() && marker.back() == '/') {
            fs::create_directories(folder / marker);
        } else {
            // A marker may lie deeper: "ProjectSettings/ProjectVersion.txt" needs its parent
            // folder first, or the stream would fail to open without a word.
            fs::create_directories((folder / marker).parent_path());
            std::ofstream(folder / marker) << "x";
        }
    }
}

struct RuleCase {
    const char* name;
    std::vector<std::string> markers;
    const char* expected_rule; // nullptr: no match
};

class ProtectedProjectRuleTest : public tessary::test::IsolatedTest,
                                 public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ProtectedProjectRuleTest, FirstMatchingRuleNamesTheFolder)
{
    const auto& c = GetParam();
    const fs::path folder = env().make_dir("project");
    make_markers(folder, c.markers);

    const auto match = ProtectedProjectDetector().detect(folder);
    // A caller that already read the folder gets the same answer.
    std::vector<std::string> listing;
    // The listing holds bare names such as "go.mod", not full paths.
    for (const auto& entry : fs::directory_iterator(folder)) listing.push_back(entry.path().filename().native());
    const auto from_listing = ProtectedProjectDetector().detect(folder, listing);
    EXPECT_EQ(from_listing.has_value(), match.has_value());
    if (match && from_listing) {
        EXPECT_EQ(from_listing->rule_id, match->rule_id);
    }

    if (!c.expected_rule) {
        // The message is built only when the expectation fails, so match is dereferenced only when
        // it holds a value.
        EXPECT_FALSE(match.has_value()) << "matched " << match->rule_id;
        return;
    }
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->rule_id, c.expected_rule);
    EXPECT_EQ(match->path, folder);
}

// Near misses sit beside the matches to pin each rule's limits: "Assets/" alone is not unity, and
// package.json needs a lock file or "src/". Where several rules could fit, the order decides:
// ".git/" with package.json and yarn.lock gives git. Suffixes ignore case ("Game.UPROJECT",
// "App.SLN") but need their dot, so a file called "sln" matches nothing. The row name becomes part
// of the test name, so it must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BuiltInTable, ProtectedProjectRuleTest,
    ::testing::Values(
        RuleCase{"unity_needs_both", {"Assets/"}, nullptr},
        RuleCase{"unity", {"Assets/", "ProjectSettings/ProjectVersion.txt"}, "unity"},
        RuleCase{"unreal", {"Config/", "Content/", "Game.UPROJECT"}, "unreal"},
        RuleCase{"unreal_without_uproject", {"Config/", "Content/"}, nullptr},
        RuleCase{"godot", {"project.godot"}, "godot"},
        RuleCase{"git", {".git/"}, "git"},
        RuleCase{"git_before_node", {".git/", "package.json", "yarn.lock"}, "git"},
        RuleCase{"package_json_alone", {"package.json"}, nullptr},
        RuleCase{"node_with_lock", {"package.json", "pnpm-lock.yaml"}, "node"},
        RuleCase{"node_with_src", {"package.json", "src/"}, "node"},
        RuleCase{"python", {"pyproject.toml"}, "python"},
        RuleCase{"rust", {"Cargo.toml"}, "rust"},
        RuleCase{"go", {"go.mod"}, "go"},
        RuleCase{"gradle_kts", {"settings.gradle.kts", "gradlew"}, "gradle"},
        RuleCase{"gradle_build_alone", {"build.gradle"}, nullptr},
        RuleCase{"dotnet_upper_case", {"App.SLN"}, "dotnet"},
        RuleCase{"dotnet_fsproj", {"lib.fsproj"}, "dotnet"},
        RuleCase{"sln_without_dot", {"sln"}, nullptr},
        RuleCase{"xcode", {"App.xcodeproj/"}, "xcode"},
        RuleCase{"xcode_workspace", {"App.xcworkspace/"}, "xcode"},
        RuleCase{"blender_with_textures", {"scene.blend", "textures/"}, "blender"},
        RuleCase{"blend_alone_is_weak", {"scene.blend"}, "blender-file"},
        RuleCase{"plain_folder", {"notes.txt", "photos/"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

class ProtectedProjectDetectorTest : public tessary::test::IsolatedTest {};

TEST_F(ProtectedProjectDetectorTest, MissingPathsAndFilesNeverMatch)
{
    // The root does hold a package.json, so the second check asks about a path that exists but is
    // a file.
    const fs::path root = env().make_dir("x");
    std::ofstream(root / "package.json") << "{}";
    EXPECT_FALSE(ProtectedProjectDetector().detect(root / "absent").has_value());
    EXPECT_FALSE(ProtectedProjectDetector().detect(root / "package.json").has_value());
    EXPECT_FALSE(ProtectedProjectDetector().detect(fs::path()).has_value());
}

TEST_F(ProtectedProjectDetectorTest, MarkersAreFollowedThroughLinks)
{
    const fs::path root = env().make_dir("x");
    make_markers(root / "elsewhere", {"marker.txt"});
    fs::create_directories(root / "project");
    fs::create_symlink(root / "elsewhere" / "marker.txt", root / "project" / "go.mod");
    // This link points at nothing. If its mere presence counted, the result could be rust instead
    // of go.
    fs::create_symlink(root / "missing", root / "project" / "Cargo.toml");
    const auto match = ProtectedProjectDetector().detect(root / "project");
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->rule_id, "go"); // the dangling Cargo.toml does not count
}

TEST_F(ProtectedProjectDetectorTest, OnlyTheWeakBlenderRuleDoesNotSkip)
{
    // Walks the real table, so a new rule must either skip its folder or be added to the exception
    // here.
    for (const auto& rule : built_in_protected_project_rules()) {
        ProtectedProjectMatch match{"/x", rule.id, rule.display_name, rule.strength, rule.reason};
        EXPECT_EQ(ProtectedProjectDetector::should_skip(match), rule.id != "blender-file") << rule.id;
    }
    // The count equals the number of distinct rule ids expected in the table test above; a new
    // rule needs a row there and a new number here.
    EXPECT_EQ(built_in_protected_project_rules().size(), 13u);
}

TEST_F(ProtectedProjectDetectorTest, GitMatchCarriesTheTextsForTheLogLine)
{
    const fs::path folder = env().make_dir("repo");
    make_markers(folder, {".git/"});
    const auto match = ProtectedProjectDetector().detect(folder);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->display_name, "Git repository");
    EXPECT_EQ(match->reason, "Source repositories depend on stable relative paths tracked by version control.");
    EXPECT_EQ(match->strength, ProtectedProjectStrength::Strong);
}

TEST_F(ProtectedProjectDetectorTest, OwnRulesReplaceTheTableAndSurviveCopies)
{
    const fs::path folder = env().make_dir("p");
    make_markers(folder, {"marker", ".git/"});
    // A rule with an id but no markers could be taken as having all its requirements met, and it
    // stands first in the list, so it would win if it ever matched.
    ProtectedProjectRule empty_rule;
    empty_rule.id = "nothing";
    ProtectedProjectRule own;
    own.id = "own";
    own.required_markers = {"marker"};
    own.strength = ProtectedProjectStrength::Weak;

    auto detector = std::make_unique<ProtectedProjectDetector>(std::vector<ProtectedProjectRule>{empty_rule, own});
    const ProtectedProjectDetector copy = *detector;
    // The original is destroyed before the copy is used, so a copy that still pointed into the
    // original's rules would fail here.
    detector.reset();
    const auto match = copy.detect(folder);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->rule_id, "own"); // the rule without criteria never reports; ".git" is not in this list

    // An empty list means no rules at all; it does not fall back to the built-in table, which
    // would find ".git".
    EXPECT_FALSE(ProtectedProjectDetector(std::vector<ProtectedProjectRule>{}).detect(folder).has_value());
}

TEST_F(ProtectedProjectDetectorTest, UnreadableFolderStillMatchesMarkerRules)
{
    // Root can list the folder whatever its mode, and the result would then be unreal.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const fs::path folder = env().make_dir("locked");
    // Unreal would match first, but its suffix needs a listing.
    make_markers(folder, {"Config/", "Content/", "Game.uproject", "go.mod"});
    ::chmod(folder.c_str(), 0311); // searchable, not listable
    // With search permission alone a fixed name like "go.mod" can still be looked up, while
    // finding a name by its suffix takes a directory listing. The mode is restored before the
    // assertions, so a failing one cannot leave a locked folder behind.
    const auto match = ProtectedProjectDetector().detect(folder);
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->rule_id, "go");
}

} // namespace
