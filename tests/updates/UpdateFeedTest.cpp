// The update feed: which offer each distribution stream reads from the three
// feed layouts, and how an offer's fields are cleaned.
#include "updates/UpdateFeed.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using P = UpdateFeed::Platform;

// The order is part of the test data: a case's versions[i] belongs to kAllPlatforms[i]. Adding or
// moving a platform here means changing every row below in the same way, because the loop runs to
// the size of this array and would read past the end of a shorter versions list.
constexpr P kAllPlatforms[] = {P::Windows, P::WindowsVessa, P::WindowsVessaPortable, P::MacOS, P::Linux};

// One feed text with the answer expected for each platform. The name is used only in the failure
// message, so it states the rule that the row pins down.
struct StreamCase {
    const char* name;
    const char* json;
    // The current_version each platform reads, in the order of kAllPlatforms;
    // "" is no offer.
    std::vector<std::string> versions;
};

// Turns a missing offer into "" so that a whole row can be checked with plain string comparisons.
// An offer with an empty current_version would look the same as no offer here.
std::string offered_version(const std::string& json, P platform)
{
    const auto info = UpdateFeed::parse_for_platform(json, platform);
    return info ? info->current_version : std::string();
}

TEST(UpdateFeedTest, EachStreamReadsItsOwnOfferFromEveryLayout)
{
    // Together the rows fix the order of lookup: a stream's own entry under "streams" first, then
    // its keyed member, then the flat keys. The two Vessa streams get nothing from the flat keys.
    // An entry for windows, under "streams" or keyed, also shuts the flat keys off for macOS and
    // Linux, while one for windows_vessa alone does not: with flat version 9 beside it, the row
    // reads 9, 2, none, 9, 9.
    const std::vector<StreamCase> cases = {
        {"flat layout: every non-Vessa stream",
         R"({"update":{"current_version":"2.1.3","download_url":"https://d"}})",
         {"2.1.3", "", "", "2.1.3", "2.1.3"}},
        {"keyed layout",
         R"({"update":{"windows":{"current_version":"1","download_url":"u"},
                       "windows_vessa":{"current_version":"2","download_url":"u"},
                       "windows_vessa_portable":{"current_version":"3","download_url":"u"},
                       "macos":{"current_version":"4","download_url":"u"},
                       "linux":{"current_version":"5","download_url":"u"}}})",
         {"1", "2", "3", "4", "5"}},
        {"stream layout",
         R"({"update":{"streams":{"windows":{"current_version":"1","download_url":"u"},
                                  "linux":{"current_version":"5","download_url":"u"}}}})",
         {"1", "", "", "", "5"}},
        {"stream layout with only windows, flat keys beside it: nothing for macOS or Linux",
         R"({"update":{"streams":{"windows":{"current_version":"1","download_url":"u"}},
                       "current_version":"9","download_url":"u"}})",
         {"1", "", "", "", ""}},
        {"streams with only windows_vessa: the others fall through to keyed members, then flat",
         R"({"update":{"streams":{"windows_vessa":{"current_version":"2","download_url":"u"}},
                       "macos":{"current_version":"4","download_url":"u"}}})",
         {"", "2", "", "4", ""}},
        {"streams with only windows_vessa and flat keys: flat for the main streams",
         R"({"update":{"streams":{"windows_vessa":{"current_version":"2","download_url":"u"}},
                       "current_version":"9","download_url":"u"}})",
         {"9", "2", "", "9", "9"}},
        {"a keyed windows stream hides the flat keys from the other main streams",
         R"({"update":{"windows":{"current_version":"1","download_url":"u"},"current_version":"9",
                       "download_url":"u"}})",
         {"1", "", "", "", ""}},
        {"no update member", R"({"other":{}})", {"", "", "", "", ""}},
        {"update is not an object", R"({"update":"2.1.3"})", {"", "", "", "", ""}},
        {"null document", "null", {"", "", "", "", ""}},
        {"a version that is a number counts as missing",
         R"({"update":{"current_version":2,"download_url":"u"}})",
         {"", "", "", "", ""}},
        {"neither download_url nor installer_url", R"({"update":{"current_version":"2"}})", {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        // Twelve rows by five platforms make 60 checks. A failed EXPECT_EQ does not end the loop,
        // so one run shows every stream that a change has broken.
        for (std::size_t i = 0; i < std::size(kAllPlatforms); ++i) {
            EXPECT_EQ(offered_version(c.json, kAllPlatforms[i]), c.versions[i])
                << c.name << ", platform " << static_cast<int>(kAllPlatforms[i]);
        }
    }
}

TEST(UpdateFeedTest, TheRunningPlatformReadsTheLinuxStream)
{
    // Holds only in a Linux build, and the offer read below depends on it.
    EXPECT_EQ(UpdateFeed::current_platform(), P::Linux);
    // The two entries have different download URLs, "m" and "l", so the URL that comes back shows
    // which stream was chosen.
    const auto info = UpdateFeed::parse_for_current_platform(
        R"({"update":{"streams":{"macos":{"current_version":"4","download_url":"m"},
                                 "linux":{"current_version":"5","download_url":"l"}}}})");
    // ASSERT ends the test here when there is no offer, before the empty optional is dereferenced.
    ASSERT_TRUE(info);
    EXPECT_EQ(info->download_url, "l");
}

TEST(UpdateFeedTest, OfferFieldsAreTrimmedDefaultedAndCleaned)
{
    const std::string json = R"({"update":{
        "current_version":" 2.1.3\t", "min_version":"   ", "installer_url":"https://x/Setup.exe",
        "installer_sha256":"  AB CD\n", "release_notes_url":"https://notes",
        "changelog":"first\r\n\r\n  -  \r\n  \u2022 bullet text\r\n** starred\r\n- \u2022 kept bullet\r\n"}})";
    const auto info = UpdateFeed::parse_for_platform(json, P::Linux);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->current_version, "2.1.3");
    // A min_version of blanks only is treated like a missing one and becomes "0.0.0"; the second
    // offer below leaves the member out and gets the same value.
    EXPECT_EQ(info->min_version, "0.0.0");
    EXPECT_EQ(info->download_url, "https://x/Setup.exe");
    EXPECT_EQ(info->installer_url, "https://x/Setup.exe");
    // The digest is trimmed at both ends and put in lower case, but the space inside it stays: "
    // AB CD\n" becomes "ab cd".
    EXPECT_EQ(info->installer_sha256, "ab cd");
    EXPECT_EQ(info->release_notes_url, "https://notes");
    EXPECT_EQ(info->changelog,
              (std::vector<std::string>{"first", "bullet text", "starred", "\xE2\x80\xA2 kept bullet"}));

    // A changelog may also be an array. The number 7 and the empty string are skipped without
    // failing the offer, and the markers come off as they do for text.
    const auto array = UpdateFeed::parse_for_platform(
        R"({"update":{"current_version":"2","download_url":"u","changelog":["- a", 7, "", "* b"]}})", P::Linux);
    ASSERT_TRUE(array);
    EXPECT_EQ(array->changelog, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(array->min_version, "0.0.0");
}

TEST(UpdateFeedTest, ThePortableVessaStreamNeverReadsInstallerFields)
{
    const std::string json = R"({"update":{"windows_vessa_portable":{"current_version":"3","download_url":"d",
        "installer_url":"https://i","installer_sha256":"AA"}}})";
    const auto portable = UpdateFeed::parse_for_platform(json, P::WindowsVessaPortable);
    ASSERT_TRUE(portable);
    // Both installer fields come back empty although the feed fills them in, so nothing later can
    // take this stream for one with an installer.
    EXPECT_EQ(portable->installer_url, "");
    EXPECT_EQ(portable->installer_sha256, "");
    // For Linux an installer_url alone was enough to make an offer. Here it does not count as a
    // download link, so there is no offer at all.
    EXPECT_FALSE(UpdateFeed::parse_for_platform(
        R"({"update":{"windows_vessa_portable":{"current_version":"3","installer_url":"https://i"}}})",
        P::WindowsVessaPortable));
}

TEST(UpdateFeedTest, TextThatIsNotAnObjectFails)
{
    try {
        // FAIL is reached only if parsing returns normally. The check looks at the prefix alone,
        // since the rest of the message describes the particular syntax error.
        UpdateFeed::parse_for_platform("{not json", P::Linux);
        FAIL() << "broken text was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("JSON Parse Error: ")) << e.what();
    }
    // An array has no members: the library's own type error.
    EXPECT_THROW(UpdateFeed::parse_for_platform("[]", P::Linux), std::exception);
    // Valid JSON of the wrong kind throws as well, unlike the document "null" in the table above,
    // which just means no offer.
    EXPECT_THROW(UpdateFeed::parse_for_platform("\"text\"", P::Linux), std::exception);
}

} // namespace
