#include "config/TextConversions.hpp"

#include <gtest/gtest.h>

#include <string>

using text_conversions::fail;
using text_conversions::from_utf8;
using text_conversions::qpath;
using text_conversions::to_utf8;

// Every file that used to carry its own copy read UTF-8 the way Qt does: a
// leading byte-order mark is dropped, odd bytes become U+FFFD, a NUL inside
// the text stays. The shared copy keeps exactly that.
TEST(TextConversions, ReadsUtf8AsQtDoes)
{
    struct Case { std::string bytes; QString text; };
    const Case cases[] = {
        {"\xEF\xBB\xBF" "ab", QStringLiteral("ab")},
        {"a\xFF" "b", QStringLiteral("a\uFFFDb")},
        {std::string("a\0b", 3), QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b")},
        {"K\xC3\xA4se", QStringLiteral("K\u00E4se")},
        {"", QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(from_utf8(c.bytes), c.text) << c.bytes;
    }
    EXPECT_EQ(UnicodeText::decode_lossy("\xEF\xBB\xBF" "ab").size(), 3) << "the text rules keep the mark";
}

TEST(TextConversions, WritesUtf8AndPathsRoundTrip)
{
    const QString text = QString(QStringLiteral("Caf\u00E9 ")) + QChar(0) + QStringLiteral(" \U0001F600");
    EXPECT_EQ(from_utf8(to_utf8(text)), text);
    EXPECT_EQ(to_utf8(text).size(), 12u);
    EXPECT_EQ(qpath(std::filesystem::path("/tmp/K\xC3\xA4se/a b.txt")), QStringLiteral("/tmp/K\u00E4se/a b.txt"));
    EXPECT_EQ(text_conversions::join_utf8("/data/Fotos", "b\xC3\xA4r.png"), "/data/Fotos/b\xC3\xA4r.png");
}

TEST(TextConversions, FailWritesTheReasonWhenAsked)
{
    std::string error;
    EXPECT_FALSE(fail(&error, "No package."));
    EXPECT_EQ(error, "No package.");
    EXPECT_FALSE(fail(nullptr, "ignored"));
}
