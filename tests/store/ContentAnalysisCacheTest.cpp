/*
 * Runs the content analysis cache against a real database and real files, both made anew for each
 * test. A test builds a key from a file (path text, analyzer label and content hash), stores
 * evidence or a failure reason under it, and looks it up again. Storing hashes the file once more
 * and refuses a key that no longer fits it, while a look-up goes by the key alone, so the tests
 * change files between the two steps. Some tests use a second, raw SQL connection to plant or
 * inspect rows directly.
 */
#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "config/Utils.hpp"
#include "store/ContentAnalysisCache.hpp"
#include "store/DatabaseManager.hpp"

#include <QCryptographicHash>

#include <sys/stat.h>

#include <chrono>
#include <fstream>

using namespace tessary::test;
using Key = ContentAnalysisCache::Key;
using Evidence = ContentAnalysisCache::Evidence;

namespace {

// Owns the database and a folder for test files. The cache is handed out by value on each call, so
// whatever one call leaves for the next lives in the database and not in a cache object.
class ContentAnalysisCacheTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        db_ = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()));
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, so
        // TearDown has to cope with a half-finished set-up.
        ASSERT_TRUE(db_->is_open());
        files_ = env().make_dir("files");
    }
    void TearDown() override
    {
        // The database is closed before the base class tears down; left to the member's
        // destructor, it would stay open until after that.
        db_.reset();
        IsolatedTest::TearDown();
    }
    ContentAnalysisCache cache() const { return db_->content_analysis_cache(); }
    DatabaseManager& db() { return *db_; }

    std::filesystem::path write_file(const std::string& name, const std::string& bytes) const
    {
        // The name may hold subfolders, as in "sub/deep.jpg"; the missing ones are created before
        // the file is opened.
        const auto path = files_ / Utils::utf8_to_path(name);
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the path is returned. An existing file is truncated, which is how a test changes
        // a file's content.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string files_dir() const { return Utils::path_to_utf8(files_); }

private:
    std::unique_ptr<DatabaseManager> db_;
    std::filesystem::path files_;
};

} // namespace

TEST_F(ContentAnalysisCacheTest, MakeKeyHashesTheFileUnderItsAbsolutePath)
{
    const auto path = write_file("photo.jpg", "pixels");
    const auto key = ContentAnalysisCache::make_key(path, "image-v2:model");
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->source_path, Utils::path_to_utf8(path));
    EXPECT_EQ(key->analyzer, "image-v2:model");
    EXPECT_EQ(key->sha256,
              QCryptographicHash::hash("pixels", QCryptographicHash::Sha256).toHex().toStdString());

    // The analyzer label is a separate part of the key and does not enter the hash: another label
    // over the same bytes gives the same hash.
    const auto other = ContentAnalysisCache::make_key(path, "document-v2:x");
    EXPECT_EQ(other->sha256, key->sha256);
    EXPECT_EQ(other->source_path, key->source_path);

    // An empty label and a missing file both give an empty optional and no exception.
    EXPECT_FALSE(ContentAnalysisCache::make_key(path, ""));
    EXPECT_FALSE(ContentAnalysisCache::make_key(path.parent_path() / "missing.jpg", "image-v2:model"));

    // A relative path with ".." is made absolute and resolved lexically.
    const auto cwd = std::filesystem::current_path();
    // The working directory belongs to the whole process. It is changed for one call and put back
    // before the assertions, since a fatal one would return with it still changed.
    std::filesystem::current_path(path.parent_path());
    // No folder "sub" exists here, so resolving this path through the file system would fail.
    const auto relative = ContentAnalysisCache::make_key("sub/../photo.jpg", "image-v2:model");
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(relative.has_value());
    EXPECT_EQ(relative->source_path, Utils::path_to_utf8(path));

    // Names that are not UTF-8 hash like any other.
    const auto odd = write_file("bad\xFFname.jpg", "x");
    EXPECT_TRUE(ContentAnalysisCache::make_key(odd, "image-v2:model").has_value());
    std::filesystem::remove(odd); // the temporary folder's clean-up cannot name it
}

TEST_F(ContentAnalysisCacheTest, OnlyRegularFilesHaveAKey)
{
    const auto target = write_file("photo.jpg", "pixels");
    const auto link = files_dir() + "/photo-link.jpg";
    std::filesystem::create_symlink(target, link);
    // The link's target is a regular file that has a key of its own, so the refusal concerns the
    // link itself.
    EXPECT_FALSE(ContentAnalysisCache::make_key(link, "image-v2:model"));
    // An ordinary open for reading would wait here for a writer that never comes.
    ASSERT_EQ(::mkfifo((files_dir() + "/pipe.txt").c_str(), 0600), 0);
    EXPECT_FALSE(ContentAnalysisCache::make_key(files_dir() + "/pipe.txt", "document-v2:x")); // does not block
    EXPECT_FALSE(ContentAnalysisCache::make_key(files_dir(), "document-v2:x"));
}

// A file above 16 MiB is keyed from a bounded read; smaller files keep the
// whole-content hash of earlier versions (checked above).
TEST_F(ContentAnalysisCacheTest, AHugeFileIsKeyedFromSamplesItsSizeAndTime)
{
    // Up to the limit the key is the whole content's hash, as before.
    const std::string limit(16 * 1024 * 1024, 'a');
    // Exactly 16,777,216 bytes still counts as a small file; the single extra byte below moves the
    // next file to the sampled key.
    const auto at_limit = write_file("limit.bin", limit);
    EXPECT_EQ(ContentAnalysisCache::make_key(at_limit, "document-v2:x")->sha256,
              QCryptographicHash::hash(QByteArray::fromStdString(limit), QCryptographicHash::Sha256)
                  .toHex()
                  .toStdString());
    const auto above = write_file("above.bin", limit + "a");
    EXPECT_NE(ContentAnalysisCache::make_key(above, "document-v2:x")->sha256,
              QCryptographicHash::hash(QByteArray::fromStdString(limit + "a"), QCryptographicHash::Sha256)
                  .toHex()
                  .toStdString());

    const auto path = Utils::utf8_to_path(files_dir()) / "huge.txt";
    {
        std::ofstream(path, std::ios::binary) << "start";
    }
    // The five written bytes stay at the start and the rest reads as zeros without filling the
    // disk.
    std::filesystem::resize_file(path, 20ull * 1024 * 1024 * 1024); // sparse
    const auto key = ContentAnalysisCache::make_key(path, "document-v2:x");
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->sha256.size(), 64u);
    EXPECT_EQ(ContentAnalysisCache::make_key(path, "document-v2:x")->sha256, key->sha256);

    // Bytes within a sample, the size and the time each change the key.
    const auto sha_after = [&](auto change) {
        change();
        return ContentAnalysisCache::make_key(path, "document-v2:x")->sha256;
    };
    // Kept so that the first change can alter bytes alone and leave the time as it was.
    const auto times = std::filesystem::last_write_time(path);
    std::string previous = key->sha256;
    // The list's elements are evaluated from left to right before the loop body runs, and each
    // hash is taken right after its own change. Every hash is then compared with the one before
    // it.
    for (const std::string& next : {sha_after([&] {
                                        // Opening for both reading and writing keeps the 20 GiB
                                        // content; output alone would truncate it.
                                        std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
                                        out << "Start";
                                        // Closing writes out the buffered bytes, which sets a new
                                        // modification time, so it must come before the time is
                                        // restored.
                                        out.close();
                                        std::filesystem::last_write_time(path, times);
                                    }),
                                    sha_after([&] { std::filesystem::last_write_time(path, times + std::chrono::seconds(5)); }),
                                    sha_after([&] { std::filesystem::resize_file(path, 20ull * 1024 * 1024 * 1024 + 1); })}) {
        EXPECT_NE(next, previous);
        previous = next;
    }
    std::filesystem::remove(path);
}

TEST_F(ContentAnalysisCacheTest, StoreAndFindEvidenceAndFailures)
{
    const auto path = write_file("scan.pdf", "text");
    const auto key = *ContentAnalysisCache::make_key(path, "document-v2:a");

    // A description of blanks alone is refused and leaves no row; a blank failure reason is
    // refused likewise.
    EXPECT_FALSE(cache().store(key, Evidence{"name", "   "}));
    EXPECT_FALSE(cache().find(key));
    EXPECT_FALSE(cache().store_unavailable(key, " \t "));

    ASSERT_TRUE(cache().store_unavailable(key, "  too short  "));
    // Blanks are ignored only when judging whether a reason is empty: the stored text keeps its
    // outer spaces.
    EXPECT_EQ(cache().find_unavailable(key), std::optional<std::string>("  too short  "));
    EXPECT_FALSE(cache().find(key));

    ASSERT_TRUE(cache().store(key, Evidence{"invoice_march", "An invoice for March."}));
    const auto found = cache().find(key);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->suggested_name, "invoice_march");
    EXPECT_EQ(found->description, "An invoice for March.");
    // Evidence takes the place of an earlier failure under the same key.
    EXPECT_FALSE(cache().find_unavailable(key));

    Key other_analyzer = key;
    other_analyzer.analyzer = "document-v2:b";
    EXPECT_FALSE(cache().find(other_analyzer));

    // An incomplete row written by an older version is never returned.
    RawConnection raw(db().database_path());
    // Written through raw SQL because store() refuses a blank description.
    ASSERT_TRUE(raw.run("UPDATE content_analysis_cache SET description = ' ';"));
    EXPECT_FALSE(cache().find(key));
}

TEST_F(ContentAnalysisCacheTest, AChangedFileIsNeitherStoredNorFound)
{
    const auto path = write_file("a.png", "before");
    const auto old_key = *ContentAnalysisCache::make_key(path, "image-v2:m");
    ASSERT_TRUE(cache().store(old_key, Evidence{"n", "d"}));
    write_file("a.png", "after");
    // Storing hashes the file again and finds "after" where the key stands for "before", so
    // neither evidence nor a failure is written.
    EXPECT_FALSE(cache().store(old_key, Evidence{"n2", "d2"}));
    EXPECT_FALSE(cache().store_unavailable(old_key, "x"));
    const auto new_key = *ContentAnalysisCache::make_key(path, "image-v2:m");
    EXPECT_FALSE(cache().find(new_key));
    EXPECT_EQ(cache().find(old_key)->suggested_name, "n"); // the old row still answers the old bytes only
    std::filesystem::remove(path);
    EXPECT_FALSE(cache().store(old_key, Evidence{"n", "d"}));
}

TEST_F(ContentAnalysisCacheTest, NfdEvidenceIsFoundWithTheNfcKeyAndOneRowRemains)
{
    const auto nfd_path = write_file(kCafeNfd + "/menu.jpg", "bytes");
    const auto nfd_key = *ContentAnalysisCache::make_key(nfd_path, "image-v2:m");
    ASSERT_TRUE(cache().store(nfd_key, Evidence{"menu", "A menu."}));

    // Only the path's Unicode spelling differs; the hash and the analyzer are copied.
    Key nfc_key = nfd_key;
    nfc_key.source_path = files_dir() + "/" + kCafeNfc + "/menu.jpg";
    const auto found = cache().find(nfc_key);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->suggested_name, "menu");

    // Storing under the other text leaves one row, under that text. The NFC
    // path must exist for the re-hash, so give it the same bytes.
    write_file(kCafeNfc + "/menu.jpg", "bytes");
    ASSERT_TRUE(cache().store(nfc_key, Evidence{"menu2", "A menu again."}));
    RawConnection raw(db().database_path());
    // The whole table is compared, so a row left under the NFD path would show up as a second one.
    EXPECT_EQ(raw.rows("SELECT source_path, suggested_name FROM content_analysis_cache;"),
              (std::vector<std::vector<std::string>>{{nfc_key.source_path, "menu2"}}));
}

TEST_F(ContentAnalysisCacheTest, ClearDirectoryHonoursRecursion)
{
    const auto top = *ContentAnalysisCache::make_key(write_file("top.jpg", "1"), "image-v2:m");
    const auto deep = *ContentAnalysisCache::make_key(write_file("sub/deep.jpg", "2"), "image-v2:m");
    ASSERT_TRUE(cache().store(top, Evidence{"a", "b"}));
    ASSERT_TRUE(cache().store(deep, Evidence{"a", "b"}));

    ASSERT_TRUE(cache().clear_directory(files_dir(), false));
    EXPECT_FALSE(cache().find(top));
    // The subfolder's row outlasts the first clearing and goes only with the recursive one.
    EXPECT_TRUE(cache().find(deep));
    ASSERT_TRUE(cache().clear_directory(files_dir(), true));
    EXPECT_FALSE(cache().find(deep));
}

TEST_F(ContentAnalysisCacheTest, WithoutAConnectionEverythingFailsQuietly)
{
    // make_key() needs no connection, so the key below is valid and the failures come from the
    // missing database.
    ContentAnalysisCache none(nullptr, {});
    const auto key = *ContentAnalysisCache::make_key(write_file("x.jpg", "x"), "image-v2:m");
    CapturedLog log;
    EXPECT_FALSE(none.find(key));
    EXPECT_FALSE(none.store(key, Evidence{"a", "b"}));
    EXPECT_FALSE(none.clear_directory(files_dir(), true));
    EXPECT_FALSE(none.initialize());
    // A lower bound: at least three of the four calls must log the message.
    EXPECT_GE(log.count("Content analysis cache statement failed: database unavailable"), 3u) << log.text();
}
