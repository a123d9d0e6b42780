// The archive installer: an archive must hold exactly the files the pack list
// names, as regular unencrypted files of the listed size and digest.

#include "IsolatedTest.hpp"
#include "ZipFixture.hpp"
#include "support/FakeBackendPacks.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "llm/BackendArchiveInstaller.hpp"
#include "llm/BackendMaintenance.hpp"
#include "llm/BackendPackCatalog.hpp"

#include <zip.h>

#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <functional>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Changes the archive's bytes where the local and central headers keep a
// field of every entry (what a hand-crafted archive would carry).
void patch_headers(const fs::path& path, const std::function<void(char* local, char* central)>& patch)
{
    // The archive is read whole, changed in memory and written back at the end. The edits keep its
    // length, so the offsets stored inside the ZIP stay right.
    std::string bytes = read_text(path);
    std::vector<std::size_t> locals;
    std::vector<std::size_t> centrals;
    // The scan looks at every byte position and knows nothing of the ZIP layout, so entry data
    // that held a signature by chance would be taken for a header. Fixture contents must not
    // contain one. The bound i + 4 keeps the four-byte copy inside the string, and a file shorter
    // than that skips the loop.
    for (std::size_t i = 0; i + 4 <= bytes.size(); ++i) {
        std::uint32_t signature = 0;
        std::memcpy(&signature, &bytes[i], 4);
        // These are the ZIP signatures of a local file header and of a central directory header.
        // They are stored little-endian, so copying the bytes into an integer matches on a
        // little-endian host.
        if (signature == 0x04034b50) locals.push_back(i);
        if (signature == 0x02014b50) centrals.push_back(i);
    }
    // A failed ASSERT leaves this helper and not the calling test: the archive then stays
    // unpatched, and the test goes on with the failure recorded.
    ASSERT_EQ(locals.size(), centrals.size());
    // Headers are paired by position: the first local header with the first central one, and so
    // on. That holds as long as the central directory lists the entries in the order of their
    // data.
    for (std::size_t i = 0; i < locals.size(); ++i) {
        patch(&bytes[locals[i]], &bytes[centrals[i]]);
    }
    write_text(path, bytes);
}

// Copies the field out and back because a header field may lie at an unaligned address. A negative
// delta works through unsigned wrap-around: -1 becomes 4294967295, and 16 plus that is 15 modulo
// 2^32.
void add_to_u32(char* field, std::int32_t delta)
{
    std::uint32_t value = 0;
    std::memcpy(&value, field, 4);
    value += static_cast<std::uint32_t>(delta);
    std::memcpy(field, &value, 4);
}

// Edits the raw bytes of the archive, so both texts must have the same length, or the name lengths
// and offsets in the ZIP would no longer fit. The search goes on behind the inserted text, which
// is therefore not searched again.
void replace_all(const fs::path& path, const std::string& from, const std::string& to)
{
    std::string bytes = read_text(path);
    for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
        bytes.replace(at, from.size(), to);
    }
    write_text(path, bytes);
}

// Gives each test a fake application with its pack list, an empty staging folder and a path for
// the archive. A test writes the archive, calls prepare() and compares the message. files_ is the
// source for the pack list, the archive entries and the expected runtime, so a test that changes
// it must write the application again.
class BackendArchiveInstallerTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        files_ = fake_pack_files();
        app_ = write_fake_application(env().root() / "app", files_);
        // The staging folder belongs to the application in app_, so the application has to be
        // written first.
        staging_ = BackendMaintenance(app_, {}).create_staging_directory();
        archive_ = env().root() / "pack.zip";
    }

    // Entries come in the order of files_, whatever the order of the runtimes given. Tests rely on
    // this when they damage the front or the back entry to choose between a fault met first and
    // one met last.
    std::vector<ZipEntry> entries_for(const std::vector<std::string>& runtimes) const
    {
        std::vector<ZipEntry> entries;
        for (const auto& file : files_) {
            if (std::find(runtimes.begin(), runtimes.end(), file.runtime) != runtimes.end()) {
                entries.push_back({file.runtime + "/" + file.name, file.content});
            }
        }
        return entries;
    }

    // Turns the outcome into text: the message of the exception, or an empty string for success. A
    // comparison with "" thus prints the reason when an installation fails unexpectedly. The pack
    // list path is passed on each call, so a test can rewrite that file between two calls.
    std::string prepare(const std::string& pack_id = "cpu") const
    {
        try {
            BackendArchiveInstaller::prepare(archive_, app_ / "BackendPacks.json", staging_, pack_id, cancel_);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    // fs::is_empty throws for a folder that does not exist, so a test that deletes the staging
    // folder has to create it again before asking.
    bool staging_empty() const { return fs::is_empty(staging_); }

    std::vector<FakePackFile> files_;
    fs::path app_;
    fs::path staging_;
    fs::path archive_;
    std::atomic<bool> cancel_{false};
};

} // namespace

TEST_F(BackendArchiveInstallerTest, CpuPackIsUnpackedWithItsModes)
{
    write_zip(archive_, entries_for({"wocuda"}));
    ASSERT_EQ(prepare(), "");
    const fs::path runtime = staging_ / "lib/ggml/wocuda";
    EXPECT_TRUE(holds_runtime(runtime, files_, "wocuda"));
    // The whole permission value is compared, so a missing bit and an extra one both fail: 0644
    // for the licence text, 0755 for the library.
    EXPECT_EQ(fs::status(runtime / "LICENSE-llama.txt").permissions(), static_cast<fs::perms>(0644));
    EXPECT_EQ(fs::status(runtime / "libllama.so.0").permissions(), static_cast<fs::perms>(0755));
    // Scheduling verifies the staged files on its own account, which shows that the installer
    // leaves them in the layout that the maintenance code expects.
    BackendMaintenance maintenance(app_, {});
    EXPECT_NO_THROW(maintenance.schedule_install("cpu", staging_));
}

TEST_F(BackendArchiveInstallerTest, GpuPackCarriesTheCpuRuntime)
{
    write_fake_application(app_, files_, "macos-arm64");
    write_zip(archive_, entries_for({"wocuda", "wmetal"}));
    // This build is for another architecture.
    EXPECT_EQ(prepare("metal"), "This backend manifest does not match the application architecture.");

    // The same pack list for this build's architecture lists cuda, not metal.
    auto files = files_;
    // Moves the Metal files to the CUDA runtime with names and contents unchanged. files_ takes
    // the result, because entries_for and holds_runtime must agree with the rewritten pack list.
    for (auto& file : files) {
        if (file.runtime == "wmetal") file.runtime = "wcuda";
    }
    files_ = files;
    write_fake_application(app_, files_);
    EXPECT_EQ(prepare("metal"), "Backend is not supported on this platform.");
    write_zip(archive_, entries_for({"wocuda", "wcuda"}));
    ASSERT_EQ(prepare("cuda"), "");
    EXPECT_TRUE(holds_runtime(staging_ / "lib/ggml/wocuda", files_, "wocuda"));
    EXPECT_TRUE(holds_runtime(staging_ / "lib/ggml/wcuda", files_, "wcuda"));
}

TEST_F(BackendArchiveInstallerTest, ArchivesWithAnythingElseAreRefusedBeforeExtraction)
{
    // Each case starts from a copy of the valid archive and makes one change, so the message can
    // be traced to that change.
    const auto good = entries_for({"wocuda"});
    auto with = [&](const std::function<void(std::vector<ZipEntry>&)>& change) {
        auto entries = good;
        change(entries);
        return entries;
    };
    // The two messages show the order of the checks. A case that changes the number of entries
    // gets the first one, even the extra file whose name is not listed; a case that keeps the
    // number gets the second one.
    const std::string count = "Backend archive is missing required files or contains unexpected entries.";
    const std::string unexpected = "Unexpected or incomplete backend archive entry.";
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
        std::string message;
    };
    // The faulty entry comes first, so any extraction would show.
    const std::vector<Case> cases{
        {"extra read-me", with([](auto& e) { e.push_back({"wocuda/README", "x"}); }), count},
        {"missing file", with([](auto& e) { e.pop_back(); }), count},
        {"parent folder name", with([](auto& e) { e.front().name = "../x"; }), unexpected},
        {"parent inside the name", with([](auto& e) { e.front().name = "wocuda/../x"; }), unexpected},
        {"absolute name", with([](auto& e) { e.front().name = "/abs"; }), unexpected},
        {"folder entry", with([](auto& e) { e.front() = {"wocuda/", "", ZIP_OPSYS_UNIX, 040755}; }), unexpected},
        {"file of a runtime the pack does not need",
         with([](auto& e) { e.front().name = "wmetal/libggml-metal.so"; }), unexpected},
        {"size other than listed", with([](auto& e) { e.front().data += "!"; }), unexpected},
        {"symbolic link made on Unix", with([](auto& e) { e.front().mode = 0120777; }),
         "Backend archives must contain regular files only."},
    };
    // An empty staging folder is also what the next case needs, since preparation refuses a folder
    // that holds anything.
    for (const auto& c : cases) {
        write_zip(archive_, c.entries);
        EXPECT_EQ(prepare(), c.message) << c.what;
        EXPECT_TRUE(staging_empty()) << c.what;
    }
}

TEST_F(BackendArchiveInstallerTest, RefusalsInstallNothing)
{
    // A refused last entry leaves the earlier extracted files to the caller
    // (it deletes the staging folder); nothing is queued.
    auto entries = entries_for({"wocuda"});
    // The type bits 0120000 of a Unix mode mean a symbolic link; 0777 are its permissions.
    entries.back().mode = 0120777;
    write_zip(archive_, entries);
    EXPECT_EQ(prepare(), "Backend archives must contain regular files only.");
    EXPECT_FALSE(fs::exists(staging_ / "lib/ggml/wocuda" / files_[2].name));
    BackendMaintenance maintenance(app_, {});
    EXPECT_FALSE(maintenance.has_pending());
    // The staging folder lacks the refused file, so scheduling it fails verification and must
    // leave no queue behind.
    EXPECT_THROW(maintenance.schedule_install("cpu", staging_), std::runtime_error);
    EXPECT_FALSE(maintenance.has_pending());
}

TEST_F(BackendArchiveInstallerTest, LinkEntryMadeElsewhereIsAnOrdinaryFile)
{
    auto entries = entries_for({"wocuda"});
    entries.back().mode = 0120777;
    // The upper attribute bits are a Unix mode just for entries marked as made on Unix. Under the
    // DOS mark the same bits say nothing about links.
    entries.back().system = ZIP_OPSYS_DOS;
    write_zip(archive_, entries);
    EXPECT_EQ(prepare(), "");
    // symlink_status does not follow a link, so a link to a regular file would fail here, while
    // fs::status would accept it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(staging_ / "lib/ggml/wocuda/LICENSE-llama.txt")));
}

TEST_F(BackendArchiveInstallerTest, DuplicateEntriesAreRefusedAtTheSecond)
{
    // Two entries with one name, the count still right.
    auto entries = entries_for({"wocuda"});
    // libzip does not add a name twice by default, so the second entry gets a different name of
    // equal length first, and the bytes are changed afterwards. It carries the data of the first
    // entry, so size and digest fit and the repeated name is the one fault left.
    entries[1] = {"wocuda/libggml.so.X", entries[0].data};
    write_zip(archive_, entries);
    replace_all(archive_, "wocuda/libggml.so.X", "wocuda/libggml.so.0");
    EXPECT_EQ(prepare(), "Unexpected or incomplete backend archive entry.");
    // The repetition is noticed during extraction, when the first copy has already been written.
    EXPECT_TRUE(fs::exists(staging_ / "lib/ggml/wocuda/libggml.so.0"));
}

TEST_F(BackendArchiveInstallerTest, EncryptedEntriesAreRefused)
{
    write_zip(archive_, entries_for({"wocuda"}));
    // The "encrypted" bit of the general-purpose flags of every entry.
    patch_headers(archive_, [](char* local, char* central) {
        // The flags start at byte 6 of a local header and at byte 8 of a central one, which has
        // one more two-byte version field before them. Bit 0 marks encryption.
        local[6] = static_cast<char>(local[6] | 1);
        central[8] = static_cast<char>(central[8] | 1);
    });
    EXPECT_EQ(prepare(), "Unexpected or incomplete backend archive entry.");
    EXPECT_TRUE(staging_empty());
}

TEST_F(BackendArchiveInstallerTest, StoredDataLongerOrShorterThanItsHeaderSays)
{
    struct Case {
        std::int32_t delta; // change of the uncompressed size in the headers
        std::string message;
    };
    for (const Case& c : {Case{-1, "Invalid backend ZIP file size or checksum."},
                          Case{+1, "Backend checksum mismatch. Use the pack supplied with this Tessary build for Linux."}}) {
        SCOPED_TRACE(c.delta);
        // The pack list agrees with the (lying) headers about the size.
        auto files = files_;
        // Example with 16 stored bytes: for -1 the pack list and the headers both say 15, for +1
        // both say 17. The listed size thus agrees with the headers, and the difference can show
        // up only when the data is read.
        files[0].content = c.delta < 0 ? files[0].content.substr(0, files[0].content.size() - 1)
                                       : files[0].content + "!";
        write_fake_application(app_, files);
        // The archive gets the true contents, so the stored data and its checksum belong together
        // until the size fields are patched.
        std::vector<ZipEntry> entries{{"wocuda/" + files_[0].name, files_[0].content}};
        for (std::size_t i = 1; i < 3; ++i) {
            entries.push_back({"wocuda/" + files_[i].name, files_[i].content});
        }
        write_zip(archive_, entries);
        bool first = true;
        patch_headers(archive_, [&](char* local, char* central) {
            if (first) {
                // The uncompressed size lies at byte 22 of the local header and at byte 24 of the
                // central one. Just the first entry is changed.
                add_to_u32(local + 22, c.delta);
                add_to_u32(central + 24, c.delta);
            }
            first = false;
        });
        EXPECT_EQ(prepare(), c.message);
        // A failed read may leave part of a file, and the second case needs an empty folder.
        fs::remove_all(staging_);
        fs::create_directories(staging_);
    }
}

TEST_F(BackendArchiveInstallerTest, PackListAndStagingFolderChecks)
{
    write_zip(archive_, entries_for({"wocuda"}));
    struct Case {
        const char* what;
        std::string manifest;
        std::string message;
    };
    // 64 hexadecimal digits are a well-formed digest, so the cases that use it fail for their
    // other field.
    const std::string digest(64, 'A');
    const std::vector<Case> cases{
        {"not JSON", "not json", "This backend manifest does not match the application architecture."},
        {"other schema", R"({"schema_version": 2, "architecture": "linux-x64", "runtimes": {}})",
         "This backend manifest does not match the application architecture."},
        {"no CPU runtime", R"({"schema_version": 1, "architecture": "linux-x64", "runtimes": {}})",
         "Missing matching backend metadata."},
        {"negative size",
         R"({"schema_version": 1, "architecture": "linux-x64", "runtimes": {"wocuda": [{"name": "a", "size": -1, "sha256": ")" +
             digest + R"("}]}})",
         "Invalid backend manifest entry."},
        {"short digest",
         R"({"schema_version": 1, "architecture": "linux-x64", "runtimes": {"wocuda": [{"name": "a", "size": 1, "sha256": "abc"}]}})",
         "Invalid backend manifest entry."},
        {"name with a slash",
         R"({"schema_version": 1, "architecture": "linux-x64", "runtimes": {"wocuda": [{"name": "x/a", "size": 1, "sha256": ")" +
             digest + R"("}]}})",
         "Invalid backend manifest entry."},
        {"duplicate name",
         R"({"schema_version": 1, "architecture": "linux-x64", "runtimes": {"wocuda": [{"name": "a", "size": 1, "sha256": ")" +
             digest + R"("}, {"name": "a", "size": 1, "sha256": ")" + digest + R"("}]}})",
         "Invalid backend manifest entry."},
    };
    for (const auto& c : cases) {
        write_text(app_ / "BackendPacks.json", c.manifest);
        EXPECT_EQ(prepare(), c.message) << c.what;
    }
    fs::remove(app_ / "BackendPacks.json");
    EXPECT_EQ(prepare(), "Cannot read the bundled backend manifest.");

    // The valid pack list comes back first, so the next two messages come from the staging folder
    // and the archive.
    write_fake_application(app_, files_);
    write_text(staging_ / "left-over", "x");
    EXPECT_EQ(prepare(), "Backend preparation requires an empty maintenance staging directory.");
    fs::remove(staging_ / "left-over");
    write_text(archive_, "not a zip archive");
    EXPECT_EQ(prepare(), "Cannot open backend ZIP archive.");
}

TEST_F(BackendArchiveInstallerTest, UpperCaseDigestMatchesAndCancelStops)
{
    auto text = read_text(app_ / "BackendPacks.json");
    for (const auto& file : files_) {
        const std::string lower = sha256_hex(file.content);
        std::string upper = lower;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // If a digest were not in the text, find would return npos and replace would throw, so the
        // test cannot pass with an unchanged pack list.
        text.replace(text.find(lower), lower.size(), upper);
    }
    write_text(app_ / "BackendPacks.json", text);
    write_zip(archive_, entries_for({"wocuda"}));
    EXPECT_EQ(prepare(), "");

    fs::remove_all(staging_);
    fs::create_directories(staging_);
    // The flag is set before the call, so preparation has to notice it before it writes its first
    // file.
    cancel_ = true;
    EXPECT_EQ(prepare(), "Backend installation cancelled.");
    EXPECT_TRUE(staging_empty());
}

TEST_F(BackendArchiveInstallerTest, TheBuildsCpuArchiveInstallsTheBuildsPack)
{
    const fs::path app = make_application_folder(env().root() / "build-app");
    const fs::path staging = BackendMaintenance(app, {}).create_staging_directory();
    const std::atomic<bool> cancel{false};
    // Called directly and not through the fixture's prepare(), which would use the fake
    // application and archive. An exception fails the test.
    BackendArchiveInstaller::prepare(BuildPack::archive(), app / "BackendPacks.json", staging, "cpu", cancel);
    EXPECT_TRUE(BackendPackCatalog::matches_runtime(staging / "lib/ggml/wocuda", app / "BackendPacks.json"));
}

TEST_F(BackendArchiveInstallerTest, OnlyLicenceTextsWithADashLoseTheExecuteBits)
{
    // The three names differ from the pattern in one point each: no dash, a match, and lower case.
    // Just the match gets 0644.
    files_ = {{"wocuda", "LICENSE", "plain licence"}, {"wocuda", "LICENSE-ggml.txt", "ggml licence"},
              {"wocuda", "license-lower.txt", "lower-case name"}};
    write_fake_application(app_, files_);
    write_zip(archive_, entries_for({"wocuda"}));
    ASSERT_EQ(prepare(), "");
    const fs::path runtime = staging_ / "lib/ggml/wocuda";
    EXPECT_EQ(fs::status(runtime / "LICENSE").permissions(), static_cast<fs::perms>(0755));
    EXPECT_EQ(fs::status(runtime / "LICENSE-ggml.txt").permissions(), static_cast<fs::perms>(0644));
    EXPECT_EQ(fs::status(runtime / "license-lower.txt").permissions(), static_cast<fs::perms>(0755));
}
