/*
 * Captures three variables, one unset, one empty and one with non-ASCII text, and checks that each
 * returns to exactly that state. The restore is tried both ways: through ScopedEnvRestore at the
 * end of a scope, and by calling apply() directly.
 */
#include "config/EnvSnapshot.hpp"
#include "config/ScopedEnvRestore.hpp"

#include "IsolatedTest.hpp"

#include "config/Utils.hpp"

#include <gtest/gtest.h>

using namespace tessary::test;

namespace {

// The snapshot keeps this order, and the test reads its entries by index.
constexpr const char* kNames[] = {"TSRY_SNAP_UNSET", "TSRY_SNAP_EMPTY", "TSRY_SNAP_SET"};

class EnvSnapshotTest : public IsolatedTest {};

} // namespace

TEST_F(EnvSnapshotTest, UnsetEmptyAndSetVariablesComeBackExactly)
{
    env().set("TSRY_SNAP_UNSET", std::nullopt);
    env().set("TSRY_SNAP_EMPTY", "");
    env().set("TSRY_SNAP_SET", "Metal \xc3\xa9");

    const EnvSnapshot start = EnvSnapshot::capture(kNames);
    ASSERT_EQ(start.entries.size(), 3u);
    EXPECT_EQ(start.entries[0].name, "TSRY_SNAP_UNSET");
    EXPECT_FALSE(start.entries[0].value.has_value());
    EXPECT_EQ(start.entries[1].value, std::optional<std::string>(""));
    EXPECT_EQ(start.entries[2].value, std::optional<std::string>("Metal \xc3\xa9"));

    {
        // Inside the scope each variable moves to a different state: unset to set, empty to unset,
        // set to empty. The closing brace undoes all three.
        ScopedEnvRestore restore(&start);
        Utils::setenv_utf8("TSRY_SNAP_UNSET", "now set");
        Utils::unsetenv_utf8("TSRY_SNAP_EMPTY");
        Utils::setenv_utf8("TSRY_SNAP_SET", "");
    }
    EXPECT_FALSE(Utils::getenv_utf8("TSRY_SNAP_UNSET").has_value());
    EXPECT_EQ(Utils::getenv_utf8("TSRY_SNAP_EMPTY"), std::optional<std::string>(""));
    EXPECT_EQ(Utils::getenv_utf8("TSRY_SNAP_SET"), std::optional<std::string>("Metal \xc3\xa9"));

    // Applying is idempotent.
    start.apply();
    start.apply();
    const EnvSnapshot again = EnvSnapshot::capture(kNames);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(again.entries[i].value, start.entries[i].value) << i;
    }
}
