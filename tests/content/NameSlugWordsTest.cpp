/*
 * Runs names in many scripts through the slug functions of five classes and checks that words stay
 * whole. One table of inputs and expected slugs is crossed with one table of rules, so the slug
 * functions must agree on each result. Two further tests check the word limit and the length
 * limit, which only some of the functions take.
 */
#include "content/DocumentTextAnalyzer.hpp"
#include "content/FilenameLocalizationService.hpp"
#include "content/ImageFilenamePolicy.hpp"
#include "content/MediaRenameMetadataService.hpp"
#include "config/TextEncoding.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Names in many scripts, as a model answers them, and the slug each name
// rule makes of them: a vowel sign, virama, point or joiner belongs to its
// letter and never ends a word.
struct ScriptCase {
    const char* script;
    std::string text;
    std::string slug;
};

// Separators collapse: in the emoji case the ZWJ sequence, the spaces and the thumb each leave a
// single underscore between words, giving team_notes_ok.
const ScriptCase kCases[] = {
    {"Devanagari", "2013 प्लक", "2013_प्लक"},
    {"Devanagari conjunct with ZWJ", "क्‍ष फ़ाइल", "क्‍ष_फ़ाइल"},
    {"Bengali", "2013 টোকা", "2013_টোকা"},
    {"Tamil", "2013 மீட்டல்", "2013_மீட்டல்"},
    {"Thai", "2013 ดีด", "2013_ดีด"},
    {"Arabic with vowel points", "كِتَاب مُفِيد", "كِتَاب_مُفِيد"},
    {"Persian with ZWNJ", "می‌خواهم", "می‌خواهم"},
    {"Hebrew with points", "סֵפֶר טוֹב", "סֵפֶר_טוֹב"},
    {"Hangul", "오디오 파일", "오디오_파일"},
    {"CJK", "音频、文件", "音频_文件"},
    {"CJK beyond the first plane", "𠀀𠀁 文", "𠀀𠀁_文"},
    {"combining Latin (NFD)", "Cafe\xCC\x81 Noe\xCC\x88l", "café_noël"},
    {"Latin with a mark that has no composed form", "Q\xCC\x83uality", "q\xCC\x83uality"},
    {"emoji with ZWJ", "team👩‍💻notes 👍🏽 ok", "team_notes_ok"},
};

using Slug = std::function<std::string(const std::string&)>;

// Gives functions with different parameters one shape; the lambdas fill in the limits. A word
// limit of 0 means no limit, and 8 exceeds the longest case, so neither shortens a slug here.
struct SlugRule {
    const char* name;
    Slug slug;
};

const SlugRule kRules[] = {
    {"localized name", [](const std::string& text) { return FilenameLocalizationService::sanitize_stem(text, 0, 96); }},
    {"image name", [](const std::string& text) { return ImageFilenamePolicy::sanitize_filename(text, 8, 96); }},
    {"image slug", [](const std::string& text) { return ImageFilenamePolicy::slugify(text); }},
    {"document slug", [](const std::string& text) { return DocumentTextAnalyzer::slugify(text); }},
    {"media slug", [](const std::string& text) { return MediaRenameMetadataService::slugify(text); }},
    {"place slug", [](const std::string& text) { return TextEncoding::place_slug(text); }},
};

TEST(NameSlugWordsTest, EveryScriptKeepsItsWordsWhole)
{
    for (const SlugRule& rule : kRules) {
        for (const ScriptCase& c : kCases) {
            EXPECT_EQ(rule.slug(c.text), c.slug) << rule.name << ": " << c.script;
        }
    }
}

// A limit of 2 keeps the first two words and drops the third, with no underscore left at the end.
TEST(NameSlugWordsTest, TheWordLimitCountsWordsNotLetters)
{
    EXPECT_EQ(FilenameLocalizationService::sanitize_stem("2013 प्लक", 2, 96), "2013_प्लक");
    EXPECT_EQ(FilenameLocalizationService::sanitize_stem("ดีด กีตาร์ เพลง", 2, 96), "ดีด_กีตาร์");
    EXPECT_EQ(ImageFilenamePolicy::sanitize_filename("சூரிய அஸ்தமனம் கடல்", 2, 96), "சூரிய_அஸ்தமனம்");
}

TEST(NameSlugWordsTest, TheLengthLimitNeverCutsALetterFromItsMarks)
{
    // A cut inside a cluster takes the whole cluster off: "प्" is one
    // cluster of two code units, "q" with a combining tilde another.
    struct LengthCase {
        std::string text;
        // Not a count of UTF-8 bytes: "प्लक" takes 12 bytes and still fits a limit of 4. With
        // limit 3, "q" and its tilde use two and "u" the third.
        std::size_t max_chars;
        std::string expected;
    };
    const LengthCase cases[] = {
        {"प्लक", 1, ""},
        {"प्लक", 4, "प्लक"},
        {"कि नारा", 1, ""},
        {"Q\xCC\x83uality", 1, ""},
        {"Q\xCC\x83uality", 3, "q\xCC\x83u"},
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(FilenameLocalizationService::sanitize_stem(c.text, 0, c.max_chars), c.expected)
            << c.text << " / " << c.max_chars;
    }
}

} // namespace
