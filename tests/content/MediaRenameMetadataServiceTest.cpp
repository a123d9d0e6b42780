#include "ContentFixtures.hpp"
#include "IsolatedTest.hpp"

#include "content/MediaRenameMetadataService.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using tessary::test::Id3Tags;
using tessary::test::IsolatedTest;

using Fields = MediaRenameMetadataService::MetadataFields;

class MediaRenameTest : public IsolatedTest {
protected:
    std::filesystem::path write_mp3(const std::string& name, const Id3Tags& tags)
    {
        const std::filesystem::path path = env().make_dir("media") / name;
        tessary::test::write_file(path, tessary::test::mp3_with_tags(tags));
        return path;
    }
};

TEST_F(MediaRenameTest, TaggedMp3GetsYearArtistAlbumAndTitle)
{
    const auto path = write_mp3("track01.mp3", {"1984", "The Lanterns", "Night Roads", "Harbour Bells"});
    const std::optional<Fields> fields = MediaRenameMetadataService::extract_metadata(path);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(fields->year, "1984");
    EXPECT_EQ(fields->artist, "The Lanterns");
    EXPECT_EQ(fields->album, "Night Roads");
    EXPECT_EQ(fields->title, "Harbour Bells");
    EXPECT_EQ(MediaRenameMetadataService().suggest_name(path), "1984_the_lanterns_night_roads_harbour_bells.mp3");
}

TEST_F(MediaRenameTest, NamesFromTagsInFilesOfEveryKind)
{
    struct Case {
        std::string file_name;
        Id3Tags tags;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        // The title falls back to the current stem.
        {"intro.mp3", {"", "The Lanterns", "", ""}, "the_lanterns_intro.mp3"},
        // The extension is matched without case and kept as it is.
        {"Song.MP3", {"2001", "", "", "Blue Hour"}, "2001_blue_hour.MP3"},
        // Accents kept in composed form; a name below the BMP separates.
        {"x.mp3", {"", "Zoë", "", "Café \xF0\x9F\x8E\xB5 Noir"}, "zoë_café_noir.mp3"},
        // The same name apart from ASCII case is no suggestion.
        {"The_Lanterns_Intro.mp3", {"", "The Lanterns", "", "Intro"}, std::nullopt},
        // No tags at all.
        {"untagged.mp3", {}, std::nullopt},
        // Only a year out of range: a field is present but gives nothing new.
        {"old.mp3", {"1850", "", "", ""}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto path = write_mp3(c.file_name, c.tags);
        EXPECT_EQ(MediaRenameMetadataService().suggest_name(path), c.expected) << c.file_name;
    }
}

// Non-ASCII names are read whatever the process locale, and a name that is
// not UTF-8 at all (a Latin-1 byte) is read byte for byte.
TEST_F(MediaRenameTest, NonAsciiAndNonUtf8Names)
{
    const std::filesystem::path folder = env().make_dir("Musik \xC3\x9C");
    for (const std::string name : {"Gr\xC3\xBC\xC3\x9F" "e.mp3", "caf\xE9.mp3"}) {
        const std::filesystem::path path = folder / name;
        tessary::test::write_file(path, tessary::test::mp3_with_tags({"1999", "Nord", "", "Welle"}));
        EXPECT_EQ(MediaRenameMetadataService().suggest_name(path), "1999_nord_welle.mp3") << name;
        // The temporary folder's clean-up cannot name a file that is not UTF-8.
        std::filesystem::remove(path);
    }
}

TEST_F(MediaRenameTest, UnreadableAndUnsupportedFilesGiveNothing)
{
    const std::filesystem::path folder = env().make_dir("other");
    tessary::test::write_file(folder / "clip.mkv", std::string(4096, 'x'));
    tessary::test::write_file(folder / "notes.txt", "hello");
    EXPECT_FALSE(MediaRenameMetadataService().suggest_name(folder / "clip.mkv").has_value());
    EXPECT_FALSE(MediaRenameMetadataService().suggest_name(folder / "notes.txt").has_value());
    EXPECT_FALSE(MediaRenameMetadataService().suggest_name(folder / "missing.mp3").has_value());
    EXPECT_FALSE(MediaRenameMetadataService::extract_metadata(folder / "notes.txt").has_value());
}

TEST(MediaRenameRules, SupportedExtensions)
{
    for (const char* name : {"a.mp3", "a.MP3", "b.FLAC", "c.opus", "d.m2ts", "e.webm", "f.3gp", "g.wma"}) {
        EXPECT_TRUE(MediaRenameMetadataService::is_supported_media(name)) << name;
    }
    for (const char* name : {"mp3", ".mp3", "a.mp3.txt", "a.mid", "a.jpg", "a"}) {
        EXPECT_FALSE(MediaRenameMetadataService::is_supported_media(name)) << name;
    }
}

TEST(MediaRenameRules, NormalizeYear)
{
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"1984", "1984"},
        {"UTC 2019-05-03 10:00:00", "2019"},
        {"20190503", std::nullopt}, // eight digits form no four-digit run
        {"1850", std::nullopt},
        {"1850-2003", "2003"},     // out of range is skipped, the search goes on
        {"2101 or 1900", "1900"},
        {"198", std::nullopt},
        {"", std::nullopt},
        {"x2100y", "2100"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(MediaRenameMetadataService::normalize_year(text), expected) << text;
    }
}

TEST(MediaRenameRules, Slugify)
{
    const std::pair<std::string, std::string> cases[] = {
        {"The Lanterns", "the_lanterns"},
        {"  AC/DC -- Live!  ", "ac_dc_live"},
        {"Cafe\xCC\x81", "café"},                 // decomposed input comes out composed
        {"Tea \xF0\x9F\x8D\xB5 Time", "tea_time"}, // emoji in the middle: one separator
        {"Tea \xF0\x9F\x8D\xB5", "tea"},           // at the end: none
        {"a\xFF" "b", "ab"},                       // an undecodable byte vanishes
        {"!!!", ""},
        {"Ñandú ２０２０", "ñandú_２０２０"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(MediaRenameMetadataService::slugify(text), expected) << text;
}

TEST(MediaRenameRules, ComposeFilename)
{
    Fields fields;
    EXPECT_EQ(MediaRenameMetadataService::compose_filename("/m/track.ogg", fields), "track.ogg");
    fields.title = "???";
    fields.artist = "";
    EXPECT_EQ(MediaRenameMetadataService::compose_filename("/m/My Track.ogg", fields), "my_track.ogg");
    fields.year = "Recorded 1977-03-01";
    fields.album = "Side B";
    EXPECT_EQ(MediaRenameMetadataService::compose_filename("/m/noext", fields), "1977_side_b_noext");
}

} // namespace
