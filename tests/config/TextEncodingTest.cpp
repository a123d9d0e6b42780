/*
 * Pins down the text rules of TextEncoding with tables of inputs and expected results: reading
 * numbers, finding letters, limiting labels, making file name pieces and classifying bytes. Each
 * table test walks its cases in one loop and uses EXPECT, so a failing case is reported and the
 * rest still run. Inputs outside ASCII are written as byte escapes, which lets the tables hold
 * invalid UTF-8 as well. No state is shared between the tests, so their order does not matter.
 */
#include "config/TextEncoding.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

std::string repeat(const std::string& piece, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i) result += piece;
    return result;
}

} // namespace

TEST(TextEncodingParseNumber, IsStrictAndLocaleFree)
{
    struct Case { std::string in; std::optional<double> out; };
    // Spaces around the number are accepted, but anything left over rejects the whole text:
    // "12abc" gives no value, not 12, and "4,2" fails because only a point separates decimals.
    // "1e999" is too large for a double and gives no value instead of infinity.
    const Case cases[] = {
        {" 42 ", 42.0}, {"1e3", 1000.0}, {"-0.5", -0.5}, {".5", 0.5}, {"2.5E-3", 0.0025}, {"+3", 3.0},
        {"4,2", std::nullopt}, {"12abc", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt},
        {"1e999", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextEncoding::parse_number(c.in), c.out) << '"' << c.in << '"';
    }
}

// The one integer reading of the settings file and the environment's limits.
TEST(TextEncodingParseLeadingInt, ReadsLeadingDigitsWithin32Bits)
{
    struct Case { std::string in; std::optional<int> out; std::string error; };
    // Unlike parse_number, this reading stops at the first character that is no digit, so " 30s"
    // gives 30. The sign must stand directly before the digits, and a no-break space is not
    // skipped as leading space. The 32-bit limits themselves are accepted; one above the upper
    // limit is an error.
    const Case cases[] = {
        {" 30s", 30, ""}, {"\t+7", 7, ""}, {"-2147483648", INT_MIN, ""}, {"2147483647", INT_MAX, ""},
        {"007", 7, ""}, {"2147483648", std::nullopt, "value out of range"},
        {"-99999999999999999999", std::nullopt, "value out of range"}, {"", std::nullopt, "no digits to read"},
        {"- 5", std::nullopt, "no digits to read"}, {"\xC2\xA0" "5", std::nullopt, "no digits to read"},
    };
    for (const auto& c : cases) {
        // Declared anew for each case, so an expected empty error shows that a successful reading
        // writes no message.
        std::string error;
        EXPECT_EQ(TextEncoding::parse_leading_int(c.in, &error), c.out) << '"' << c.in << '"';
        EXPECT_EQ(error, c.error) << '"' << c.in << '"';
    }
    // The error argument may be left out.
    EXPECT_EQ(TextEncoding::parse_leading_int("x"), std::nullopt);
}

TEST(TextEncodingContainsLetter, CountsLettersOfValidTextOnly)
{
    EXPECT_FALSE(TextEncoding::contains_letter("2024-01"));
    EXPECT_TRUE(TextEncoding::contains_letter("\xC3\x9C")); // Ü
    // One invalid byte makes the answer false for the whole text, although letters stand before
    // it.
    EXPECT_FALSE(TextEncoding::contains_letter("abc\xFF"));
    EXPECT_FALSE(TextEncoding::contains_letter(""));
    EXPECT_FALSE(TextEncoding::contains_letter("\xCC\x81")); // a lone combining mark
}

TEST(TextEncodingLabelWithinLimits, AppliesBytesAndGraphemeClusters)
{
    struct Case { const char* name; std::string label; bool ok; };
    // Two limits apply together. 80 letters with a combining accent take 240 bytes and pass, while
    // 100 two-byte letters take only 200 bytes but exceed 80 clusters. 63 emoji make 252 bytes and
    // pass; 64 make 256 and fail on bytes alone. CR LF counts as one cluster, so 79 letters plus
    // CR LF are 81 bytes but 80 clusters.
    const Case cases[] = {
        {"empty", "", true},
        {"80 clusters", repeat("a", 80), true},
        {"81 clusters", repeat("a", 81), false},
        {"81 bytes ending in CR LF are 80 clusters", repeat("a", 79) + "\r\n", true},
        {"80 bytes with a byte that is not ASCII", repeat("a", 79) + "\xFF", false},
        {"letter with combining accent is one cluster", repeat("e\xCC\x81", 80), true},
        {"100 two-byte letters", repeat("\xC3\xA9", 100), false},
        {"64 four-byte emoji", repeat("\xF0\x9F\x98\x80", 64), false},
        {"63 four-byte emoji", repeat("\xF0\x9F\x98\x80", 63), true},
        {"invalid byte", "Finance\xFF", false},
        {"incomplete tail", "Finance\xE2\x82", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextEncoding::label_within_limits(c.label), c.ok) << c.name;
    }
}

TEST(TextEncodingPlaceSlug, MakesAFileNamePiece)
{
    struct Case { std::string in; std::string out; };
    // A run of separators becomes a single underscore, so ", " in "New York, NY" gives one, and
    // none is left at the end. A "u" followed by a combining diaeresis is composed into one
    // character, while a mark with no base letter before it is dropped. Invalid UTF-8 gives an
    // empty piece, as does text of punctuation only, so callers have to expect an empty result.
    const Case cases[] = {
        {"S\xC3\xA3o Paulo", "s\xC3\xA3o_paulo"},
        {"New York, NY", "new_york_ny"},
        {"?!,.", ""},
        {"\xCC\x81" "abc", "abc"},
        {"Zu\xCC\x88rich", "z\xC3\xBCrich"},
        {"  Trailing -- ", "trailing"},
        {"bad\xFF", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextEncoding::place_slug(c.in), c.out) << c.in;
    }
}

// The byte tests the media and document readers share: only 10xxxxxx
// continues a character; a text is ASCII while no byte is 0x80 or above.
TEST(TextEncodingBytes, TellContinuationsAndAsciiApart)
{
    struct Case { char byte; bool continuation; };
    // The values sit on both sides of the range 0x80 to 0xBF: 0x7F is still ASCII, and 0xC0
    // already has the bit pattern of a lead byte.
    const Case cases[] = {{'a', false}, {'\x7F', false}, {'\x80', true}, {'\xBF', true},
                          {'\xC0', false}, {'\xC3', false}, {'\xF0', false}, {'\xFF', false}};
    // On failure the byte is printed through unsigned char, since a plain char may be signed and
    // would show 0x80 as -128.
    for (const auto& c : cases) {
        EXPECT_EQ(TextEncoding::is_utf8_continuation(c.byte), c.continuation)
            << static_cast<int>(static_cast<unsigned char>(c.byte));
    }
    EXPECT_TRUE(TextEncoding::is_ascii(""));
    EXPECT_TRUE(TextEncoding::is_ascii("/home/user/clip.mp4"));
    EXPECT_FALSE(TextEncoding::is_ascii("/home/user/cl\xC3\xADp.mp4"));
    EXPECT_FALSE(TextEncoding::is_ascii("\x80"));
}
