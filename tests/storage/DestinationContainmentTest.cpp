/*
 * Lays out a base folder with links that stay inside it, leave it or lead nowhere, and checks
 * which of them would carry a destination folder out of the base. Each case is put both to
 * DestinationContainment::escape and to LocalFsProvider::destination_escape, and the two must
 * agree on whether there is an escape and on the path they name.
 */
#include "storage/DestinationContainment.hpp"
#include "storage/LocalFsProvider.hpp"

#include "config/Utils.hpp"

#include "IsolatedTest.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {
class DestinationContainmentTest : public IsolatedTest {};
} // namespace

// Where a move into a folder below the base would really land, for links at
// each place on the way; the local provider answers with the same rule.
TEST_F(DestinationContainmentTest, FollowsEveryLinkOnTheWay)
{
    const fs::path root = env().make_dir("containment");
    const fs::path base = root / "base";
    fs::create_directories(base / "Real" / "Inner");
    fs::create_directories(root / "outside");
    // A relative link target is resolved from the folder holding the link. "Away" sits one level
    // deeper than "Out", so it needs "../../outside" to reach the same place.
    fs::create_directory_symlink("../outside", base / "Out");
    fs::create_directory_symlink("Real", base / "Alias");
    fs::create_directory_symlink("../../outside", base / "Real" / "Away");
    fs::create_directory_symlink("../nowhere", base / "Dangling");
    fs::create_directory_symlink("base", root / "via-link");

    struct Case {
        const char* name;
        fs::path base;
        fs::path folder;
        // Empty when the folder stays inside; otherwise the path at which it leaves the base.
        std::optional<fs::path> through;
    };
    // The reported path is the link as written, not its target or the full folder: base/Out/Notes
    // gives base/Out. A folder that isn't below the base to begin with is reported whole.
    const std::vector<Case> cases = {
        {"real folders", base, base / "Real" / "Inner", std::nullopt},
        {"folders still to be made", base, base / "New" / "Deeper", std::nullopt},
        {"a link that stays inside", base, base / "Alias" / "Inner", std::nullopt},
        {"the base written with a trailing separator", base / "", base / "Real", std::nullopt},
        {"the base behind a link", root / "via-link", root / "via-link" / "Real", std::nullopt},
        {"a link out as the last folder", base, base / "Out", base / "Out"},
        {"a link out above new folders", base, base / "Out" / "Notes", base / "Out"},
        {"a link out below a real folder", base, base / "Real" / "Away" / "Notes", base / "Real" / "Away"},
        {"a link leading nowhere outside", base, base / "Dangling" / "Notes", base / "Dangling"},
        {"a folder not below the base", base, root / "outside" / "Notes", root / "outside" / "Notes"},
    };
    const LocalFsProvider provider;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto escape = DestinationContainment::escape(c.base, c.folder);
        // Both presence checks are assertions because the optionals are dereferenced below, which
        // is undefined when they are empty.
        ASSERT_EQ(escape.has_value(), c.through.has_value());
        const auto told = provider.destination_escape(Utils::path_to_utf8(c.base), Utils::path_to_utf8(c.folder));
        ASSERT_EQ(told.has_value(), c.through.has_value());
        if (c.through) {
            EXPECT_EQ(escape->through, *c.through);
            EXPECT_EQ(*told, Utils::path_to_utf8(*c.through));
        }
    }
}
