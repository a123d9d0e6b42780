// Model answers become short, safe file-name stems with the image's extension.

#include "content/ImageFilenamePolicy.hpp"
#include "content/LlavaImageAnalyzer.hpp"

#include <gtest/gtest.h>

TEST(ImageFilenamePolicyTest, SanitizesModelAnswers)
{
    struct Case {
        const char* what;
        std::string text;
        std::size_t words;
        std::size_t chars;
        std::string expected;
    };
    // The word limit counts what is left after stop words go: "Sunset Over the Mountains" loses
    // "the" and its three remaining words all fit a limit of 3. The length cut comes after
    // joining: "garden_party" cut to 7 is "garden_", and the dangling separator is then dropped.
    // The NUL case passes its length of 10 explicitly, since a plain literal would end at "tree"
    // before the code under test saw the rest.
    const Case cases[] = {
        {"prefix, quotes, stop word", "FILENAME: \"Sunset Over the Mountains\"", 3, 50, "sunset_over_mountains"},
        {"only stop words", "a photo of the image", 3, 50, ""},
        {"repeats kept once", "beach beach beach", 3, 50, "beach"},
        {"first line only", "red car\nblue boat", 5, 50, "red_car"},
        {"carriage return ends the line", "red car\rblue boat", 5, 50, "red_car"},
        {"cut without a trailing separator", "garden party tonight", 3, 7, "garden"},
        {"word limit", "one two three four five", 3, 50, "one_two_three"},
        {"no words allowed", "garden party", 0, 50, ""},
        {"no characters allowed", "garden party", 3, 0, ""},
        {"emoji separates and vanishes", "cat\xF0\x9F\x98\x80" "dog", 3, 50, "cat_dog"},
        {"other scripts lower-cased", "\xC3\x89T\xC3\x89 \xD0\x9C\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90", 3, 50,
         "\xC3\xA9t\xC3\xA9_\xD0\xBC\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"},
        {"combining accent composes", "cafe\xCC\x81 noir", 3, 50, "caf\xC3\xA9_noir"},
        {"combining mark without composed form stays on its letter", "x\xCC\x81y", 3, 50, "x\xCC\x81y"},
        {"invalid bytes dropped", "sun\xFFset", 3, 50, "sunset"},
        {"text after NUL ignored", std::string("tree\0house", 10), 3, 50, "tree"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ImageFilenamePolicy::sanitize_filename(c.text, c.words, c.chars), c.expected);
    }
    // The analyzer's function of the same name must give the policy's result; the later tests
    // check its other helpers in the same way.
    EXPECT_EQ(LlavaImageAnalyzer::sanitize_filename("Blue Whale", 3, 50), "blue_whale");
}

TEST(ImageFilenamePolicyTest, SlugifiesAnyText)
{
    // Text without a usable character gives "item" here, where sanitize_filename gives an empty
    // string.
    EXPECT_EQ(ImageFilenamePolicy::slugify("  ,;!? "), "item");
    EXPECT_EQ(ImageFilenamePolicy::slugify(""), "item");
    EXPECT_EQ(ImageFilenamePolicy::slugify(" IMG, 0042 , Holiday, "), "img_0042_holiday");
    EXPECT_EQ(LlavaImageAnalyzer::slugify("IMG 0042"), "img_0042");
}

TEST(ImageFilenamePolicyTest, NormalizesWithTheImagesExtension)
{
    EXPECT_EQ(ImageFilenamePolicy::normalize_filename("blue_whale", "/photos/IMG_1.JPG"), "blue_whale.JPG");
    // An empty stem falls back to the image's whole current name, so no file ends up named by its
    // extension alone.
    EXPECT_EQ(ImageFilenamePolicy::normalize_filename("", "/photos/IMG_1.JPG"), "IMG_1.JPG");
    EXPECT_EQ(ImageFilenamePolicy::normalize_filename("blue_whale", "/photos/scan"), "blue_whale");
    // Just the last extension counts, so "a.tar.gz" hands on ".gz".
    EXPECT_EQ(LlavaImageAnalyzer::normalize_filename("x", "a.tar.gz"), "x.gz");
}

TEST(ImageFilenamePolicyTest, TrimRemovesAsciiWhitespaceOnly)
{
    // The space between the letters stays; trimming works on both ends only.
    EXPECT_EQ(LlavaImageAnalyzer::trim(" \t\r\n\v\f a b \n"), "a b");
    EXPECT_EQ(LlavaImageAnalyzer::trim(" \n\t "), "");
}
