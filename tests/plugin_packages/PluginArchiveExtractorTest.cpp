/*
 * Runs the plugin archive extractor on small ZIP files written by the tests and looks at both its
 * result and what is left on disk. The fixture's extract() writes an archive, unpacks it into a
 * separate folder and keeps both paths for later checks. The tests cover entry names, the search
 * for manifest.json, file modes, temporary files, damaged data and size limits. Tests that call
 * extract() again first remove both folders, because the names are the same each time.
 */
#include "plugin_packages/PluginArchiveExtractor.hpp"

#include "IsolatedTest.hpp"
#include "PluginPackageBuilder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace fs = std::filesystem;
using tessary::test::write_zip;
using tessary::test::ZipEntry;

namespace {

constexpr const char* kUnsafe = "The plugin archive contains an unsafe path.";
constexpr const char* kNoManifest = "The plugin archive does not contain a manifest.json file.";

// The mode is octal and includes the file type: 0100644 is a regular file with permissions 0644.
// Tests pass other values to store a link or special bits under the same helper.
ZipEntry file(const std::string& name, const std::string& data, zip_uint32_t mode = 0100644)
{
    return {name, data, ZIP_OPSYS_UNIX, mode};
}

// ZIP marks a folder by a slash at the end of its name, so callers pass names such as "pkg/".
// There is no data.
ZipEntry folder(const std::string& name)
{
    return {name, {}, ZIP_OPSYS_UNIX, 040755};
}

// A file that cannot be opened reads as an empty string, so comparing with a text that is not
// empty also proves that the file exists.
std::string read_text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The mask keeps the set-id and sticky bits, so a leftover 04755 would not pass for 0755. If
// stat() fails, the zeroed struct gives 0, which matches none of the expected modes.
unsigned mode_of(const fs::path& file)
{
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// Looks for ".part" anywhere in a name, so a temporary with something after that suffix is found
// too.
bool holds_temporary(const fs::path& root)
{
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().filename().string().find(".part") != std::string::npos) return true;
    }
    return false;
}

// The paths are members so that a test can inspect the destination after extract() has returned.
class PluginArchiveExtractorTest : public tessary::test::IsolatedTest {
protected:
    PluginArchiveExtractor::ExtractionResult extract(const std::vector<ZipEntry>& entries,
                                                     const std::string& name = "package.tsryplugin")
    {
        archive_ = env().make_dir("archives") / name;
        write_zip(archive_, entries);
        destination_ = env().make_dir("out");
        return PluginArchiveExtractor::extract_archive(archive_, destination_);
    }

    fs::path archive_;
    fs::path destination_;
};

struct NameCase {
    const char* entry_name;
    const char* expected_error;      // empty: extracted
    const char* expected_file;       // relative to the destination
};

// Names are judged by where they lead, not by whether they contain "..": "a/../b" stays inside and
// becomes "b", while "a/../../x" climbs above the destination and is refused. "./" names nothing
// once it is reduced, and a backslash counts as a folder separator.
TEST_F(PluginArchiveExtractorTest, EntryNamesAreMadeSafeOrRefused)
{
    const NameCase cases[] = {
        {"../evil", kUnsafe, nullptr},
        {"/etc/x", kUnsafe, nullptr},
        {"a/../../x", kUnsafe, nullptr},
        {"./", kUnsafe, nullptr},
        {"a/../b", "", "b"},
        {"sub\\file.txt", "", "sub/file.txt"},
        {"./extra/./file.txt", "", "extra/file.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry_name);
        // The manifest goes into each archive so that an accepted name is not failed for a missing
        // manifest.json.
        const auto result = extract({file("manifest.json", "{}"), file(c.entry_name, "data")});
        EXPECT_EQ(result.error, c.expected_error);
        if (c.expected_file) {
            ASSERT_TRUE(result.ok());
            EXPECT_EQ(read_text(destination_ / c.expected_file), "data");
        } else {
            // "../evil" taken literally would land beside the destination folder, so that is where
            // this looks.
            EXPECT_FALSE(fs::exists(destination_.parent_path() / "evil"));
        }
        fs::remove_all(destination_);
        fs::remove_all(archive_.parent_path());
    }
}

// The manifest may be at the top or in a subfolder, but there must be exactly one. For
// "pkg/manifest.json" the extracted root remains the destination itself and only manifest_path
// points into "pkg".
TEST_F(PluginArchiveExtractorTest, FindsTheOneManifest)
{
    auto top = extract({file("./manifest.json", "{}")});
    ASSERT_TRUE(top.ok()) << top.error;
    EXPECT_EQ(top.manifest_path, destination_ / "manifest.json");
    fs::remove_all(archive_.parent_path());
    fs::remove_all(destination_);

    auto result = extract({folder("pkg/"), file("pkg/manifest.json", "{}"), file("pkg/profile.json", "{}")});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.extracted_root, destination_);
    EXPECT_EQ(result.manifest_path, destination_ / "pkg" / "manifest.json");

    fs::remove_all(archive_.parent_path());
    fs::remove_all(destination_);
    result = extract({file("manifest.json", "{}"), file("other/manifest.json", "{}")});
    EXPECT_EQ(result.error, "The plugin archive contains multiple manifest.json files.");

    fs::remove_all(archive_.parent_path());
    fs::remove_all(destination_);
    // Folder entries alone make a valid archive with nothing to find, which has to end in the
    // missing-manifest error.
    result = extract({folder("a/"), folder("a/b/")});
    EXPECT_EQ(result.error, kNoManifest);
    EXPECT_FALSE(result.ok());
}

TEST_F(PluginArchiveExtractorTest, ExtensionIsCheckedBeforeTheArchiveIsOpened)
{
    EXPECT_TRUE(PluginArchiveExtractor::supports_archive("x.ZIP"));
    EXPECT_TRUE(PluginArchiveExtractor::supports_archive("x.TsryPlugin"));
    const auto upper = extract({file("manifest.json", "{}")}, "package.ZIP");
    EXPECT_TRUE(upper.ok()) << upper.error;
    // Neither file exists, so getting the extension text and not an open error proves the order of
    // the checks. "zipx" shows that a name merely beginning like a supported extension is not
    // enough.
    for (const char* name : {"missing.zipx", "missing.tar"}) {
        const fs::path out = env().make_dir(std::string("refused-") + name);
        const auto result = PluginArchiveExtractor::extract_archive(env().root() / name, out);
        EXPECT_EQ(result.error, "Only .tsryplugin and .zip plugin packages are supported.");
    }
}

// Stored permissions are reduced to two outcomes: 0600 becomes 0644, while 04755 and 0710 both
// become 0755, the first without its set-id bit. The DOS entry carries no Unix mode and ends as
// 0644.
TEST_F(PluginArchiveExtractorTest, ModesBecomeExecutableOrNotAndLinksBecomeFiles)
{
    const auto result = extract({
        file("manifest.json", "{}", 0100600),
        file("setid", "x", 0104755),
        file("group-exec", "x", 0100710),
        {"windows", "x", ZIP_OPSYS_DOS, 0},
        file("link", "/etc/passwd", 0120777),
    });
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(mode_of(destination_ / "manifest.json"), 0644u);
    EXPECT_EQ(mode_of(destination_ / "setid"), 0755u);
    EXPECT_EQ(mode_of(destination_ / "group-exec"), 0755u);
    EXPECT_EQ(mode_of(destination_ / "windows"), 0644u);
    EXPECT_FALSE(fs::is_symlink(destination_ / "link"));
    // A ZIP link stores its target as its data. Reading back the target's name, and not the
    // content of that file, shows that a plain file was written.
    EXPECT_EQ(read_text(destination_ / "link"), "/etc/passwd");
}

// "x.part" comes first on purpose: if "x" were written through a temporary of exactly that name,
// the finished first file would be lost.
TEST_F(PluginArchiveExtractorTest, EntriesNamedLikeEachOthersTemporariesBothArrive)
{
    const auto result = extract({file("manifest.json", "{}"), file("x.part", "first"), file("x", "second")});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(read_text(destination_ / "x.part"), "first");
    EXPECT_EQ(read_text(destination_ / "x"), "second");
}

TEST_F(PluginArchiveExtractorTest, CorruptEntryGivesLibzipTextAndLeavesNoTemporary)
{
    archive_ = env().make_dir("archives") / "corrupt.zip";
    write_zip(archive_, {file("manifest.json", "{}"), file("data.txt", std::string(200000, 'a') + "tail")});
    // Damage the compressed data of the second entry, keeping the directory.
    std::fstream file(archive_, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), {});
    // The first match is the name in the entry's local header, because the central directory comes
    // at the end of a ZIP file.
    const auto data = bytes.find("data.txt");
    ASSERT_NE(data, std::string::npos);
    // Flips the bytes at offsets 20 to 59 from the start of the name. Starting at 20 leaves the 8
    // bytes of the name itself intact.
    for (std::size_t i = data + 20; i < data + 60 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(~bytes[i]);
    // A file stream needs a seek between reading and writing. Going back to the start lets the
    // changed bytes replace the old ones at the same length.
    file.seekp(0);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    destination_ = env().make_dir("out");
    const auto result = PluginArchiveExtractor::extract_archive(archive_, destination_);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(result.error.find("plugin"), std::string::npos) << result.error;  // libzip's own words
    EXPECT_FALSE(holds_temporary(destination_));
    EXPECT_FALSE(fs::exists(destination_ / "data.txt"));
}

TEST_F(PluginArchiveExtractorTest, SizeAndCountLimitsCountBytesWritten)
{
    archive_ = env().make_dir("archives") / "bomb.zip";
    tessary::test::write_zip_with_zero_entry(archive_, "zeros.bin", 1ull << 30);
    // One GiB of zeros packs into less than 2 MiB, so the refusal below cannot come from the size
    // of the archive file.
    ASSERT_LT(fs::file_size(archive_), 2u * 1024 * 1024);
    destination_ = env().make_dir("out");
    auto result = PluginArchiveExtractor::extract_archive(archive_, destination_);
    EXPECT_EQ(result.error, "The plugin archive is larger than plugin packages may be.");
    EXPECT_FALSE(fs::exists(destination_ / "zeros.bin"));
    EXPECT_FALSE(holds_temporary(destination_));

    // The limits are arguments: entries, one entry, and all entries together.
    const fs::path small = env().make_dir("small") / "small.zip";
    write_zip(small, {file("manifest.json", "{}"), file("a", std::string(600, 'a')), file("b", std::string(600, 'b'))});
    struct LimitCase {
        PluginArchiveExtractor::Limits limits;
        bool passes;
    };
    // The archive has 3 entries of 2, 600 and 600 bytes, 1202 in total. The first row allows them,
    // with the entry count exactly at its limit. The others each lower one limit below what is
    // needed: 2 entries, 500 bytes for one entry, 1000 bytes together.
    const LimitCase limit_cases[] = {
        {{3, 1000, 2000}, true},
        {{2, 1000, 2000}, false},
        {{3, 500, 2000}, false},
        {{3, 1000, 1000}, false},
    };
    for (const auto& c : limit_cases) {
        // The three limits form the folder name, so each case unpacks into a folder of its own.
        const fs::path out = env().make_dir("limits-" + std::to_string(c.limits.max_entries) + "-"
                                            + std::to_string(c.limits.max_entry_bytes) + "-"
                                            + std::to_string(c.limits.max_total_bytes));
        result = PluginArchiveExtractor::extract_archive(small, out, c.limits);
        EXPECT_EQ(result.ok(), c.passes) << result.error;
    }
}

} // namespace
