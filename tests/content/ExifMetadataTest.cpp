/*
 * Checks which capture date and GPS position ImageRenameMetadataService reports for small files
 * made to order. A test composes bytes with the fixtures, the test class writes them below the
 * root of its isolated environment, and the service, created on first use, reads them back from
 * that path. For HEIF files a shell script takes the place of exiftool on the search path.
 * Readings that must get by with little memory run in a child process with a limited address
 * space. Refused input is expected to show up as empty optionals.
 */
#include "ExifFixtures.hpp"
#include "IsolatedTest.hpp"

#include "content/ImageRenameMetadataService.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

using tessary::test::Bytes;
using tessary::test::TiffBuilder;
using Ifd = tessary::test::TiffBuilder::Ifd;
namespace fs = std::filesystem;
namespace t = tessary::test;

namespace {

constexpr std::uint16_t kDateTime = 306;
constexpr std::uint16_t kDateTimeOriginal = 36867;
constexpr std::uint16_t kDateTimeDigitized = 36868;

// The position is 48 + 51/60 + 24/3600 = 48.856667 north and 2 + 21/60 = 2.35 east. The seconds
// are given as 2400/100, so a reader that ignored the denominator would be far off.
TiffBuilder paris_photo()
{
    return TiffBuilder::photo("2021:06:05 14:33:10", "N", {{48, 1}, {51, 1}, {2400, 100}}, "E",
                              {{2, 1}, {21, 1}, {0, 1}});
}

// GoogleTest makes a new object for each test, so neither the service nor a changed timeout
// carries over to the next one.
class ExifMetadataTest : public t::IsolatedTest {
protected:
    fs::path write(const std::string& name, const Bytes& bytes)
    {
        const fs::path path = env().root() / name;
        t::write_file(path, bytes);
        return path;
    }

    ExifMetadata read(const std::string& name, const Bytes& bytes)
    {
        return service().extract_exif_metadata(write(name, bytes));
    }

    // Each call overwrites photo.jpg, so tests that loop over cases read the same path again with
    // the same service. The last photo stays on disk for further calls in that test.
    ExifMetadata read_jpeg(const TiffBuilder& builder)
    {
        return read("photo.jpg", t::jpeg_with_segments({{0xE1, t::exif_segment(builder.build())}}));
    }

    // The options are filled in once, on the first call. A test that changes exiftool_timeout_ms_
    // has to do so before anything that gets here, read() included.
    ImageRenameMetadataService& service()
    {
        if (!service_) {
            ImageRenameMetadataService::Options options;
            options.exiftool_timeout_ms = exiftool_timeout_ms_;
            service_ = std::make_unique<ImageRenameMetadataService>(
                (env().config_dir()).string(), std::move(options));
        }
        return *service_;
    }

    // A scripted exiftool, alone on the search path.
    fs::path install_exiftool(const std::string& script)
    {
        const fs::path bin = env().make_dir("bin");
        const fs::path tool = bin / "exiftool";
        // Rewritten on each call, so a test can change the tool's answer between two readings. The
        // mode is set below because a newly created file has no execute bits.
        t::write_text_file(tool, "#!/bin/sh\n" + script);
        ::chmod(tool.c_str(), 0755);
        // With bin as the whole search path, an exiftool installed on the machine is not found
        // there. Scripts must then keep to shell built-ins or absolute paths such as /bin/sleep.
        env().set("PATH", bin.string());
        return bin;
    }

    // Reads the file in a child whose address space is held to 1 GiB above
    // what it already uses: a reader that allocated what a crafted file
    // declares (gigabytes) would die there instead of giving the date.
    void expect_date_within_little_memory(const fs::path& path, const std::optional<std::string>& expected)
    {
        const auto read_with_little_memory = [&] {
            // The first field of statm is the total size of the process in pages. It is read
            // inside the child, so what the child has mapped already is not charged against the
            // allowance.
            std::ifstream statm("/proc/self/statm");
            unsigned long long pages = 0;
            statm >> pages;
            // With 4096-byte pages, a process of 25600 pages (100 MiB) gets a limit of 1124 MiB.
            const rlim_t limit = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 30);
            rlimit address_space{};
            address_space.rlim_cur = limit;
            address_space.rlim_max = limit;
            ::setrlimit(RLIMIT_AS, &address_space);
            // Turns the comparison into the exit status, as an expectation failing in the child
            // would not reach the parent. _Exit skips static destructors and exit handlers, which
            // belong to the parent's run.
            std::_Exit(service().extract_exif_metadata(path).capture_date == expected ? 0 : 1);
        };
        // The statement runs in a child process, so the lowered limit does not stay with the
        // remaining tests. The empty pattern accepts whatever the child prints to stderr; the
        // verdict is the status alone, so a crash fails as well.
        EXPECT_EXIT(read_with_little_memory(), ::testing::ExitedWithCode(0), "") << path;
    }

    int exiftool_timeout_ms_ = 10000;

private:
    std::unique_ptr<ImageRenameMetadataService> service_;
};

TEST(ExifDateTest, NormalisesTheFirstDateOfTheText)
{
    // The separators may differ within one date, and text around it is ignored. All zeros pass, so
    // the result is not necessarily a calendar date. Slashes and two-digit years do not match.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"2021:06:05 14:33:10", "2021-06-05"},
        {"2021-06-05T14:33:10Z", "2021-06-05"},
        {"taken on 2021:06-05 at noon", "2021-06-05"},
        {"0000:00:00 00:00:00", "0000-00-00"},
        {"2021/06/05", std::nullopt},
        {"21:06:05", std::nullopt},
        // Digits of other scripts never make a date.
        {"\xd9\xa2\xd9\xa0\xd9\xa2\xd9\xa1:06:05", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ImageRenameMetadataService::normalize_exif_date(text), expected) << text;
    }
}

TEST_F(ExifMetadataTest, JpegWithDateAndGpsGivesBoth)
{
    const ExifMetadata metadata = read_jpeg(paris_photo());
    EXPECT_EQ(metadata.capture_date, "2021-06-05");
    // An assertion that ends the test, because dereferencing an empty optional below would be
    // undefined behaviour.
    ASSERT_TRUE(metadata.latitude && metadata.longitude);
    // The literal is rounded to six decimals and lies about 3.3e-7 from the exact value, hence the
    // wider tolerance than for 2.35.
    EXPECT_NEAR(*metadata.latitude, 48.856667, 1e-6);
    EXPECT_NEAR(*metadata.longitude, 2.35, 1e-9);
    EXPECT_EQ(service().extract_capture_date(env().root() / "photo.jpg"), "2021-06-05");
}

TEST_F(ExifMetadataTest, NoMetadataIsReadThroughASymbolicLink)
{
    // Called for its side effect of writing photo.jpg; the result is not needed.
    read_jpeg(paris_photo());
    const fs::path link = env().make_dir("folder") / "photo-link.jpg";
    fs::create_symlink(env().root() / "photo.jpg", link);
    EXPECT_EQ(service().extract_capture_date(link), std::nullopt);
    // The control: the target itself still gives its date, so the empty result above is due to the
    // link.
    EXPECT_EQ(service().extract_capture_date(env().root() / "photo.jpg"), "2021-06-05");
}

// Covers the negative hemispheres along with the byte order: S and W turn 33 degrees 52 minutes
// into -33.866667 and 70 degrees 30 minutes into -70.5.
TEST_F(ExifMetadataTest, BigEndianPayloadReadsTheSame)
{
    TiffBuilder builder(false);
    builder.ascii(Ifd::Exif, kDateTimeOriginal, "2019:12:31 23:59:59")
        .ascii(Ifd::Gps, 1, "S")
        .rationals(Ifd::Gps, 2, {{33, 1}, {52, 1}, {0, 1}})
        .ascii(Ifd::Gps, 3, "W")
        .rationals(Ifd::Gps, 4, {{70, 1}, {30, 1}, {0, 1}});
    const ExifMetadata metadata = read_jpeg(builder);
    EXPECT_EQ(metadata.capture_date, "2019-12-31");
    ASSERT_TRUE(metadata.latitude);
    EXPECT_NEAR(*metadata.latitude, -(33 + 52.0 / 60), 1e-9);
    EXPECT_NEAR(*metadata.longitude, -70.5, 1e-9);
}

TEST_F(ExifMetadataTest, CaptureDateChoiceBetweenTheThreeTags)
{
    struct Case {
        const char* name;
        std::optional<std::string> date_time;
        std::optional<std::string> original;
        std::optional<std::string> digitized;
        std::optional<std::string> expected;
    };
    // An original that is present decides over the IFD0 date even when it cannot be read, and then
    // leaves nothing behind. The digitized date fills in when no date is held at that point, so it
    // follows an unreadable original but does not displace a readable IFD0 date.
    const std::vector<Case> cases{
        {"ifd0 only", "2020:01:01 10:00:00", {}, {}, "2020-01-01"},
        {"original wins", "2020:01:01 10:00:00", "2019:12:31 23:59:59", {}, "2019-12-31"},
        {"unreadable original discards ifd0", "2020:01:01 10:00:00", "yesterday", {}, std::nullopt},
        {"digitized does not replace ifd0", "2020:01:01 10:00:00", {}, "2018:05:05 00:00:00", "2020-01-01"},
        {"digitized when nothing else", {}, {}, "2018:05:05 00:00:00", "2018-05-05"},
        {"digitized after unreadable original", {}, "yesterday", "2018:05:05 00:00:00", "2018-05-05"},
    };
    for (const Case& c : cases) {
        TiffBuilder builder;
        // An unset optional adds no entry at all, which is a different case from an entry whose
        // text holds no date.
        if (c.date_time) builder.ascii(Ifd::Zero, kDateTime, *c.date_time);
        if (c.original) builder.ascii(Ifd::Exif, kDateTimeOriginal, *c.original);
        if (c.digitized) builder.ascii(Ifd::Exif, kDateTimeDigitized, *c.digitized);
        // Keeps the Exif IFD from being empty, because build() would otherwise leave out both the
        // IFD and its pointer. The case then covers an Exif IFD that is present but holds no date.
        if (!c.original && !c.digitized) builder.inline_value(Ifd::Exif, 0x9000, 7, 4, 0x30323230);
        EXPECT_EQ(read_jpeg(builder).capture_date, c.expected) << c.name;
    }
}

// build() neither sorts nor merges entries, so both stay in the file in the order added. The
// readable date in second place must not make up for the first entry's wrong type.
TEST_F(ExifMetadataTest, OnlyTheFirstEntryOfATagCounts)
{
    TiffBuilder builder;
    builder.inline_value(Ifd::Zero, kDateTime, 3, 1, 7) // not ASCII: ends the search
        .ascii(Ifd::Zero, kDateTime, "2020:01:01 10:00:00");
    EXPECT_EQ(read_jpeg(builder).capture_date, std::nullopt);
}

TEST_F(ExifMetadataTest, GpsPositionRules)
{
    using Triplet = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    const Triplet lat{{48, 1}, {51, 1}, {2400, 100}};
    const Triplet lon{{2, 1}, {21, 1}, {0, 1}};
    // An empty expected_latitude means that no position at all is expected, longitude included.
    struct Case {
        const char* name;
        std::string lat_ref;
        Triplet latitude;
        std::string lon_ref;
        Triplet longitude;
        std::optional<double> expected_latitude;
    };
    // The limit is inclusive: 90 degrees is accepted and 95 is not. The empty reference still
    // produces an entry, with a count of 1 and just the zero byte, so that case is about a blank
    // letter and not a missing tag.
    const std::vector<Case> cases{
        {"north east", "N", lat, "E", lon, 48.856667},
        {"lower-case s is south", "s", lat, "E", lon, -48.856667},
        {"another letter", "X", lat, "E", lon, std::nullopt},
        {"empty reference", "", lat, "E", lon, std::nullopt},
        {"zero seconds denominator", "N", {{48, 1}, {51, 1}, {24, 0}}, "E", lon, std::nullopt},
        {"only two values", "N", {{48, 1}, {51, 1}}, "E", lon, std::nullopt},
        {"latitude of 95 degrees", "N", {{95, 1}, {0, 1}, {0, 1}}, "E", lon, std::nullopt},
        {"exactly 90 degrees", "N", {{90, 1}, {0, 1}, {0, 1}}, "E", lon, 90.0},
    };
    for (const Case& c : cases) {
        const ExifMetadata metadata = read_jpeg(TiffBuilder::photo("", c.lat_ref, c.latitude, c.lon_ref, c.longitude));
        // A position is given whole or not at all: the longitude is valid in all these cases, yet
        // it has to disappear together with a refused latitude.
        EXPECT_EQ(metadata.latitude.has_value(), metadata.longitude.has_value()) << c.name;
        if (c.expected_latitude) {
            ASSERT_TRUE(metadata.latitude) << c.name;
            EXPECT_NEAR(*metadata.latitude, *c.expected_latitude, 1e-6) << c.name;
        } else {
            EXPECT_FALSE(metadata.latitude) << c.name;
        }
    }
}

// The pointer entry still holds the correct offset, so its type is the sole reason to ignore it.
// The date shows that the Exif pointer is unaffected.
TEST_F(ExifMetadataTest, GpsPointerOfTypeShortIsIgnored)
{
    TiffBuilder builder = paris_photo();
    builder.pointer_type(Ifd::Gps, 3);
    const ExifMetadata metadata = read_jpeg(builder);
    EXPECT_EQ(metadata.capture_date, "2021-06-05");
    EXPECT_FALSE(metadata.latitude);
}

TEST_F(ExifMetadataTest, RationalsWhoseDeclaredCountOverrunsThePayloadAreRefused)
{
    Bytes payload = paris_photo().build();
    // Find the GPSLatitude entry (tag 2, type 5) and declare a huge count.
    for (std::size_t i = 8; i + 12 <= payload.size(); ++i) {
        if (payload[i] == 2 && payload[i + 1] == 0 && payload[i + 2] == 5 && payload[i + 3] == 0) {
            // The count is little-endian and was 03 00 00 00, so this makes it 0x00FFFFFF. At 8
            // bytes per rational that claims 134217720 bytes from a payload of 178.
            payload[i + 4] = payload[i + 5] = payload[i + 6] = 0xFF;
            break;
        }
    }
    const ExifMetadata metadata = read("photo.jpg", t::jpeg_with_segments({{0xE1, t::exif_segment(payload)}}));
    EXPECT_FALSE(metadata.latitude);
    EXPECT_EQ(metadata.capture_date, "2021-06-05");
}

TEST_F(ExifMetadataTest, MalformedIfdsGiveNothingFromThem)
{
    // IFD0 starts at offset 8; a count that reaches past the end fails IFD0
    // and with it everything, the readable Exif IFD included.
    Bytes payload = paris_photo().build();
    // The entry count becomes 0x7FFF, or 32767 entries. At 12 bytes each they would need 393204
    // bytes.
    payload[8] = 0xFF;
    payload[9] = 0x7F;
    ExifMetadata metadata = read("a.jpg", t::jpeg_with_segments({{0xE1, t::exif_segment(payload)}}));
    EXPECT_FALSE(metadata.capture_date);
    EXPECT_FALSE(metadata.latitude);

    // A first IFD offset past the end.
    payload = paris_photo().build();
    // Bytes 4 to 7 of the header hold the offset of IFD0, which becomes 0xFFFFFFFF here. The Exif
    // and GPS IFDs are intact but can be found only through IFD0.
    payload[4] = payload[5] = payload[6] = payload[7] = 0xFF;
    metadata = read("b.jpg", t::jpeg_with_segments({{0xE1, t::exif_segment(payload)}}));
    EXPECT_FALSE(metadata.capture_date);
}

TEST_F(ExifMetadataTest, JpegSegmentsAreScannedToTheFirstExifSegment)
{
    const Bytes exif = t::exif_segment(paris_photo().build());
    // The zero byte is added as a char, because a std::string made from a literal stops at the
    // first zero. This segment shares marker 0xE1 with Exif, so the reader has to tell them apart
    // by how the body begins.
    const Bytes xmp = t::to_bytes(std::string("http://ns.adobe.com/xap/1.0/") + '\0' + "<x:xmpmeta/>");
    const Bytes jfif = t::to_bytes(std::string("JFIF") + '\0' + "\x01\x02");

    EXPECT_EQ(read("xmp_first.jpg", t::jpeg_with_segments({{0xE0, jfif}, {0xE1, xmp}, {0xE1, exif}})).capture_date,
              "2021-06-05");
    // Only "Exif" 00 00: an empty payload, so nothing.
    const ExifMetadata bare = read("bare.jpg", t::jpeg_with_segments({{0xE1, t::exif_segment({})}}));
    EXPECT_FALSE(bare.capture_date);
    EXPECT_FALSE(bare.latitude);

    // An Exif segment after the start of scan is never reached.
    Bytes late{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02};
    const Bytes after = t::jpeg_with_segments({{0xE1, exif}});
    // Skips the two SOI bytes of the second image, so that its Exif segment directly follows the
    // scan header.
    late.insert(late.end(), after.begin() + 2, after.end());
    EXPECT_FALSE(read("late.jpg", late).capture_date);
}

TEST_F(ExifMetadataTest, ReadersByFormatAndTheFallbackChain)
{
    const Bytes payload = paris_photo().build();
    // The payload from build() starts with its own TIFF header, so it is a complete file for the
    // TIFF reader. The second name shows that the case of the extension does not matter.
    EXPECT_EQ(read("scan.tiff", payload).capture_date, "2021-06-05");
    EXPECT_EQ(read("scan.TIF", payload).capture_date, "2021-06-05");

    // An "Exif" 00 00 prefix before a big-endian TIFF header.
    TiffBuilder big_endian(false);
    big_endian.ascii(Ifd::Zero, kDateTime, "2020:01:01 10:00:00");
    EXPECT_EQ(read("raw.tif", t::exif_segment(big_endian.build())).capture_date, "2020-01-01");

    EXPECT_EQ(read("image.png", t::png_with_chunks({{"eXIf", payload}})).capture_date, "2021-06-05");
    // Also shows that an unrelated chunk in front is skipped and that the "Exif" 00 00 prefix is
    // accepted inside eXIf, where the case above had none.
    EXPECT_EQ(read("image2.png", t::png_with_chunks({{"tEXt", t::to_bytes("a=b")}, {"eXIf", t::exif_segment(payload)}}))
                  .capture_date,
              "2021-06-05");
    // A PNG named .jpg: the JPEG reader finds nothing, the chain goes on.
    EXPECT_EQ(read("not_really.jpg", t::png_with_chunks({{"eXIf", payload}})).capture_date, "2021-06-05");
    // An extension without a reader of its own.
    EXPECT_EQ(read("photo.webp", t::jpeg_with_segments({{0xE1, t::exif_segment(payload)}})).capture_date,
              "2021-06-05");
    // A PNG whose eXIf chunk comes after IEND.
    Bytes after_end = t::png_with_chunks({});
    const Bytes late = t::png_chunk("eXIf", payload);
    after_end.insert(after_end.end(), late.begin(), late.end());
    EXPECT_FALSE(read("late.png", after_end).capture_date);

    EXPECT_FALSE(read("empty.jpg", {}).capture_date);
    EXPECT_FALSE(service().extract_exif_metadata(env().root() / "missing.jpg").capture_date);
    // A named pipe is never opened (it would wait for a writer).
    const fs::path pipe = env().root() / "pipe.jpg";
    // Asserted because, without the pipe, the next line would merely repeat the missing-file case
    // and pass.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(service().extract_exif_metadata(pipe).capture_date);
    // The root directory itself is passed here, as another path that is not a regular file.
    EXPECT_FALSE(service().extract_exif_metadata(env().root()).capture_date);
}

TEST_F(ExifMetadataTest, HugeDeclaredPngChunksAreNotRead)
{
    // A small file that declares a 4 GiB "eXIf" chunk is refused at once.
    Bytes huge = t::png_with_chunks({});
    // An empty chunk is 12 bytes: length, type and CRC of 4 each. It has to go so that the reader
    // meets the oversized chunk before any end marker.
    huge.resize(huge.size() - 12); // drop IEND
    // The real data is a readable photo of 184 bytes, so a reader that took what is there despite
    // the declared length would return a date and fail the test.
    const Bytes chunk = t::png_chunk("eXIf", t::exif_segment(paris_photo().build()), 0xFFFFFFFFu);
    huge.insert(huge.end(), chunk.begin(), chunk.end());
    const fs::path path = write("huge.png", huge);
    EXPECT_FALSE(service().extract_exif_metadata(path).capture_date);
    // The refusal comes before any allocation of the declared size.
    expect_date_within_little_memory(path, std::nullopt);

    // Other chunks are skipped by seeking: a 4 GiB chunk in a small file
    // ends the reading without a read of its length.
    Bytes skipped = t::png_with_chunks({});
    skipped.resize(skipped.size() - 12);
    // Declares 4294967280 bytes and holds one, so the position after the chunk lies far beyond the
    // end of the file.
    const Bytes text = t::png_chunk("tEXt", t::to_bytes("x"), 0xFFFFFFF0u);
    skipped.insert(skipped.end(), text.begin(), text.end());
    EXPECT_FALSE(read("skipped.png", skipped).capture_date);
}

TEST_F(ExifMetadataTest, TiffLargerThanTheReadCeilingIsReadFromItsHead)
{
    // The 178 bytes of the payload stay at the start when the file is extended to 4 GiB. Loading
    // all of it would exceed the 1 GiB allowance of the child.
    const fs::path path = write("large.tif", paris_photo().build());
    // A sparse file far beyond the 64 MiB read: the head still gives the date.
    fs::resize_file(path, std::uintmax_t{1} << 32);
    expect_date_within_little_memory(path, "2021-06-05");
}

TEST_F(ExifMetadataTest, HeifPhotosAreDatedByExiftool)
{
    const fs::path args_file = env().root() / "args.txt";
    // The script records its arguments one per line, then answers with a number for the latitude
    // and a string for the longitude. Both forms have to be accepted.
    install_exiftool("printf '%s\\n' \"$@\" > '" + args_file.string() + "'\n"
                     "echo '[{\"SourceFile\":\"x\",\"CreateDate\":\"2022:08:09 10:11:12\",'\n"
                     "echo '\"GPSLatitude\":48.8566,\"GPSLongitude\":\"2.3522\"}]'\n");
    // The name combines a quote, spaces, a dash and an upper-case extension. The content is no
    // image, so the values below can come only from the script.
    const fs::path photo = env().root() / "it's a -photo.HEIC";
    t::write_text_file(photo, "not parseable here");
    const ExifMetadata metadata = service().extract_exif_metadata(photo);
    EXPECT_EQ(metadata.capture_date, "2022-08-09");
    ASSERT_TRUE(metadata.latitude && metadata.longitude);
    EXPECT_DOUBLE_EQ(*metadata.latitude, 48.8566);
    EXPECT_DOUBLE_EQ(*metadata.longitude, 2.3522);

    // The file name reaches the tool as one argument, quote and all, after "--".
    std::ifstream args(args_file);
    // A name split at its spaces would give extra lines, and one changed by quoting would differ,
    // so comparing the whole list catches both.
    std::vector<std::string> lines;
    for (std::string line; std::getline(args, line);) {
        lines.push_back(line);
    }
    const std::vector<std::string> expected{"-j",          "-n",           "-DateTimeOriginal", "-CreateDate",
                                            "-DateTime",   "-GPSLatitude", "-GPSLongitude",     "--",
                                            photo.string()};
    EXPECT_EQ(lines, expected);
}

TEST_F(ExifMetadataTest, ExiftoolAnswersThatGiveNothing)
{
    const fs::path photo = env().root() / "photo.heif";
    t::write_text_file(photo, "x");
    // Some of these answers are well-formed but still refused: the object is not wrapped in an
    // array, and the failing script prints a usable date before it exits with 1.
    const std::vector<std::pair<std::string, std::string>> scripts{
        {"object instead of array", "echo '{\"CreateDate\":\"2022:08:09\"}'\n"},
        {"empty array", "echo '[]'\n"},
        {"not json", "echo 'Error: file not found'\n"},
        {"failure exit", "echo '[{\"CreateDate\":\"2022:08:09\"}]'; exit 1\n"},
        {"no output", "exit 0\n"},
        {"latitude out of range", "echo '[{\"GPSLatitude\":91,\"GPSLongitude\":2}]'\n"},
    };
    for (const auto& [name, script] : scripts) {
        install_exiftool(script);
        const ExifMetadata metadata = service().extract_exif_metadata(photo);
        EXPECT_FALSE(metadata.capture_date) << name;
        EXPECT_FALSE(metadata.latitude) << name;
    }
    // The first key that normalises wins; a date-less text is passed over.
    install_exiftool("echo '[{\"DateTimeOriginal\":\"unknown\",\"CreateDate\":\" 2022:08:09 \",\"DateTime\":\"2001:01:01\"}]'\n");
    // CreateDate is chosen ahead of DateTime, and the spaces around its text do no harm. Unlike an
    // unreadable original in the file's own tags, "unknown" discards nothing here.
    EXPECT_EQ(service().extract_capture_date(photo), "2022-08-09");
}

TEST_F(ExifMetadataTest, WithoutExiftoolAHeicGivesNothing)
{
    // An empty directory as the whole search path makes the lookup of the tool fail, whatever the
    // machine has installed.
    env().set("PATH", env().make_dir("empty_bin").string());
    const fs::path photo = env().root() / "photo.heic";
    t::write_text_file(photo, "x");
    const ExifMetadata metadata = service().extract_exif_metadata(photo);
    EXPECT_FALSE(metadata.capture_date);
    EXPECT_FALSE(metadata.latitude);
}

TEST_F(ExifMetadataTest, ExiftoolThatNeverEndsIsStopped)
{
    // Set before the first use of service(), which copies the value into the options. The default
    // of 10 seconds would only make the test slower.
    exiftool_timeout_ms_ = 300;
    // The script prints a complete answer before it sleeps, so the test also shows that output
    // from a tool that had to be stopped is not used.
    install_exiftool("echo '[{\"CreateDate\":\"2022:08:09\"}]'\n/bin/sleep 600\n");
    const fs::path photo = env().root() / "photo.hif";
    t::write_text_file(photo, "x");
    EXPECT_FALSE(service().extract_exif_metadata(photo).capture_date);
}

TEST_F(ExifMetadataTest, OtherExtensionsNeverRunExiftool)
{
    // $0 is the path of the script, so a run leaves exiftool.ran beside it. The script would also
    // supply a date, which makes both checks below fail if the tool is started for a .jpg.
    const fs::path bin = install_exiftool(": > \"$0.ran\"\necho '[{\"CreateDate\":\"2022:08:09\"}]'\n");
    const fs::path photo = env().root() / "photo.jpg";
    t::write_text_file(photo, "no metadata");
    EXPECT_FALSE(service().extract_exif_metadata(photo).capture_date);
    EXPECT_FALSE(fs::exists(bin / "exiftool.ran"));
}

} // namespace
