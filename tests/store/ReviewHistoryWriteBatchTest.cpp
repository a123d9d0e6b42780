#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"
#include "SyncRecordingVfs.hpp"

#include "config/Utils.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/ReviewHistoryWriteBatch.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

class ReviewHistoryWriteBatchTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        history_ = std::make_unique<ReviewHistoryStore>(Utils::path_to_utf8(env().config_dir()));
        ASSERT_TRUE(history_->is_open());
        raw_ = std::make_unique<RawConnection>(history_->database_path());
        sqlite3_busy_timeout(raw_->get(), 2000);
    }
    void TearDown() override
    {
        raw_.reset();
        history_.reset();
        IsolatedTest::TearDown();
    }

    bool record(const std::string& name)
    {
        ReviewHistoryStore::Entry entry;
        entry.file_description = description_;
        entry.source_path = "/in/" + name;
        entry.destination_path = "/out/" + name;
        entry.original_file_name = name;
        entry.final_file_name = name;
        entry.created_directories = {"/out", "/out/a \"quoted\" \\ name", "/out/caf\xC3\xA9"};
        return history_->record_entry(entry).has_value();
    }
    // What another process sees.
    std::size_t visible_rows() { return raw_->rows("SELECT id FROM review_history;").size(); }

    std::unique_ptr<ReviewHistoryStore> history_;
    std::unique_ptr<RawConnection> raw_;
    std::string description_;
};

} // namespace

TEST_F(ReviewHistoryWriteBatchTest, RowsReachOtherConnectionsAtEachIntervalAndAtTheFinish)
{
    {
        ReviewHistoryWriteBatch batch(*history_, std::chrono::hours(1));
        ASSERT_TRUE(batch.active());
        ASSERT_TRUE(record("a.txt"));
        batch.step(); // the interval has not passed
        EXPECT_EQ(history_->entries(0).size(), 1u); // the writer reads its own rows
        EXPECT_EQ(visible_rows(), 0u);
        EXPECT_TRUE(batch.finish());
        EXPECT_FALSE(batch.active());
        EXPECT_EQ(visible_rows(), 1u);
    }
    ReviewHistoryWriteBatch batch(*history_, 40ms);
    ASSERT_TRUE(record("b.txt"));
    std::this_thread::sleep_for(60ms);
    batch.step();
    EXPECT_TRUE(batch.active()); // and the next transaction is open
    EXPECT_EQ(visible_rows(), 2u);
    ASSERT_TRUE(record("c.txt"));
    EXPECT_EQ(visible_rows(), 2u);
    EXPECT_TRUE(batch.finish());
    EXPECT_EQ(visible_rows(), 3u);
    // The folders read back as written, escapes and all.
    EXPECT_EQ(history_->entries(0).front().created_directories,
              (std::vector<std::string>{"/out", "/out/a \"quoted\" \\ name", "/out/caf\xC3\xA9"}));
}

// Plain folder names are written without the JSON document model; the text
// is the same as Qt's compact writer gives.
TEST_F(ReviewHistoryWriteBatchTest, FolderListsReadTheSameWhicheverWayTheyAreWritten)
{
    const std::vector<std::vector<std::string>> lists = {
        {}, {"/out"}, {"/out", "/out/x y", "/out/x y/~!@#$%^&*()"}, {"/out/tab\there"}, {"/out/caf\xC3\xA9"}};
    for (const auto& list : lists) {
        ReviewHistoryStore::Entry entry;
        entry.created_directories = list;
        const auto id = history_->record_entry(entry);
        ASSERT_TRUE(id.has_value());
        QJsonArray array;
        for (const auto& folder : list) array.append(QString::fromStdString(folder));
        const auto stored =
            raw_->rows("SELECT created_directories FROM review_history WHERE id = ?1;", {std::to_string(*id)});
        EXPECT_EQ(stored.at(0).at(0), QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(history_->entry_by_id(*id)->created_directories, list);
    }
}

TEST_F(ReviewHistoryWriteBatchTest, AnExceptionEndingTheBatchStillCommitsItsRows)
{
    try {
        ReviewHistoryWriteBatch batch(*history_, std::chrono::hours(1));
        ASSERT_TRUE(record("a.txt"));
        throw std::runtime_error("the batch broke");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(visible_rows(), 1u);
}

TEST_F(ReviewHistoryWriteBatchTest, WithoutTheWriteLockEveryRowCommitsOnItsOwn)
{
    ASSERT_TRUE(raw_->exec("BEGIN IMMEDIATE;"));
    ReviewHistoryWriteBatch batch(*history_);
    EXPECT_FALSE(batch.active());
    ASSERT_TRUE(raw_->exec("COMMIT;"));
    ASSERT_TRUE(record("a.txt"));
    EXPECT_EQ(visible_rows(), 1u);
    EXPECT_TRUE(batch.finish());

    // A closed store gives an inactive batch.
    ReviewHistoryStore closed("");
    ReviewHistoryWriteBatch none(closed);
    EXPECT_FALSE(none.active());
    EXPECT_TRUE(none.finish());
}

// A headless batch records move after move on its own thread, which waits
// for every checkpoint SQLite runs in its commits (a sync of the log and one
// of the database file, each a good part of a second on a busy disk). Its
// checkpoints come once, at its end, and the log is written back then.
TEST_F(ReviewHistoryWriteBatchTest, ASpacedBatchWaitsForTheDiskOnlyAtItsEnd)
{
    raw_.reset();
    history_.reset();
    std::filesystem::remove_all(env().config_dir());
    SyncRecordingVfs files;
    history_ = std::make_unique<ReviewHistoryStore>(Utils::path_to_utf8(env().config_dir()));
    ASSERT_TRUE(history_->is_open());
    raw_ = std::make_unique<RawConnection>(history_->database_path());
    sqlite3_busy_timeout(raw_->get(), 2000);
    ASSERT_TRUE(raw_->exec("PRAGMA wal_checkpoint(TRUNCATE);"));
    // The first write to an empty log synchronises its header, as every
    // log's start does; the batch starts on a log under way.
    ASSERT_TRUE(record("first.txt"));
    description_.assign(1200, 'x');
    const auto owner = std::this_thread::get_id();
    const auto syncs = [&] { return files.syncs_on(owner) + files.syncs_off(owner); };
    const std::size_t syncs_before = syncs();
    std::size_t written = 0;
    {
        ReviewHistoryWriteBatch batch(*history_, 5ms, {}, ReviewHistoryWriteBatch::Checkpoints::Spaced);
        ASSERT_TRUE(batch.active());
        // Commits all along, and a log past SQLite's own checkpoint size
        // (1,000 pages) three times over.
        int commits = 0;
        for (std::size_t seen = 0; commits < 20 || written < 2400; ++written) {
            ASSERT_TRUE(record(std::to_string(written) + ".txt"));
            batch.step();
            if (written % 100 == 0 && visible_rows() > seen) {
                seen = visible_rows();
                ++commits;
            }
        }
        EXPECT_EQ(syncs(), syncs_before) << "the batch waited for a checkpoint";
        EXPECT_TRUE(batch.finish());
        EXPECT_GT(files.syncs_on(owner), syncs_before) << "the batch's log was not written back at its end";
    }
    EXPECT_EQ(visible_rows(), written + 1);
    // Nothing is left in the log that the database file lacks.
    const auto checkpoint = raw_->rows("PRAGMA wal_checkpoint(PASSIVE);").at(0);
    EXPECT_EQ(checkpoint.at(1), checkpoint.at(2));
    raw_.reset();
    history_.reset();
}
