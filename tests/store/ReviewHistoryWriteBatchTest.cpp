#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "config/Utils.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/ReviewHistoryWriteBatch.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <chrono>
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
