#include "config/Version.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(VersionParse, ReadsComponentsAndTags)
{
    struct Case { const char* in; std::vector<int> components; const char* tag; };
    const Case cases[] = {
        {"2.1.2", {2, 1, 2}, ""},
        {"2.1.2-beta", {2, 1, 2}, "beta"},
        {"2.1.2 beta", {2, 1, 2}, "beta"},
        {"2.1.2 --beta", {2, 1, 2}, "beta"},
        {"2.1.2-rc.1", {2, 1, 2}, "rc.1"},
        {"1.2.", {1, 2}, ""},
        {"   ", {0, 0, 0}, ""},
    };
    for (const auto& c : cases) {
        const Version v = Version::parse(c.in);
        EXPECT_EQ(v.components(), c.components) << c.in;
        EXPECT_EQ(v.prerelease_tag(), c.tag) << c.in;
    }
}

TEST(VersionParse, RefusesMalformedText)
{
    for (const char* bad : {".1", "1..2", "v2.1", "beta"}) {
        try {
            Version::parse(bad);
            FAIL() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Invalid version string: ") + bad);
        }
    }
    EXPECT_THROW(Version::parse("99999999999.1"), std::out_of_range);
}

TEST(VersionCompare, OrdersNumbersThenTags)
{
    struct Case { const char* a; const char* b; int result; };
    const Case cases[] = {
        {"1.2", "1.2.0", 0},
        {"1.10", "1.9", 1},
        {"2.0", "1.99.99", 1},
        {"2.1.2", "2.1.2 beta", 1},
        {"2.1.2 Beta", "2.1.2 beta", 0},
        {"2.1.2 alpha", "2.1.2 beta", -1},
        {"2.1.2 rc10", "2.1.2 rc2", -1}, // tags compare as text
        {"2.1.2 rc", "2.1.2 rc1", -1},   // a proper prefix is smaller
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Version::parse(c.a).compare(Version::parse(c.b)), c.result) << c.a << " vs " << c.b;
        EXPECT_EQ(Version::parse(c.b).compare(Version::parse(c.a)), -c.result) << c.b << " vs " << c.a;
    }
    EXPECT_TRUE(Version::parse("2.0") >= Version::parse("2.0.0"));
    EXPECT_TRUE(Version::parse("2.0.1") > Version::parse("2.0"));
    EXPECT_TRUE(Version::parse("2.0 rc1") <= Version::parse("2.0"));
}

TEST(VersionStrings, PrintNumbersAndTag)
{
    EXPECT_EQ(Version({2, 1, 2}, "rc1").to_string(), "2.1.2 rc1");
    EXPECT_EQ(Version({2, 1, 2}, "  rc1 ").prerelease_tag(), "rc1");
    EXPECT_EQ(APP_VERSION.to_string(), "2.1.2");
    EXPECT_FALSE(APP_VERSION.has_prerelease());
    const Version empty(std::vector<int>{});
    EXPECT_EQ(empty.to_numeric_string(), "0");
    EXPECT_EQ(empty.compare(Version::parse("0.0.0")), 0);
}
