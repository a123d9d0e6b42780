#include "store/SqliteStatementCache.hpp"

#include <gtest/gtest.h>

#include "store/SqliteConnectionLock.hpp"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace {

class SqliteStatementCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK); }
    void TearDown() override
    {
        cache_.clear();
        // Every statement the cache made is finalised: the close succeeds.
        EXPECT_EQ(sqlite3_close(db_), SQLITE_OK);
    }

    sqlite3* db_ = nullptr;
    SqliteStatementCache cache_;
};

TEST_F(SqliteStatementCacheTest, AStatementComesBackResetWithItsBindingsCleared)
{
    sqlite3_stmt* first = nullptr;
    {
        auto lease = cache_.acquire(db_, "SELECT ?1;");
        ASSERT_TRUE(lease->ok());
        first = lease->get();
        ASSERT_TRUE(lease->bind_text(1, "kept?"));
        ASSERT_EQ(lease->step(), SQLITE_ROW);
        EXPECT_EQ(lease->column_text(0), "kept?");
    }
    auto again = cache_.acquire(db_, "SELECT ?1;");
    EXPECT_EQ(again->get(), first); // parsed once
    ASSERT_EQ(again->step(), SQLITE_ROW);
    EXPECT_TRUE(again->column_is_null(0)); // nothing of the last use is left
}

TEST_F(SqliteStatementCacheTest, ANestedUseOfOneTextGetsItsOwnStatement)
{
    auto outer = cache_.acquire(db_, "SELECT ?1;");
    ASSERT_TRUE(outer->bind_text(1, "outer"));
    ASSERT_EQ(outer->step(), SQLITE_ROW);
    {
        auto inner = cache_.acquire(db_, "SELECT ?1;");
        EXPECT_NE(inner->get(), outer->get());
        ASSERT_TRUE(inner->bind_text(1, "inner"));
        ASSERT_EQ(inner->step(), SQLITE_ROW);
        EXPECT_EQ(inner->column_text(0), "inner");
    }
    EXPECT_EQ(outer->column_text(0), "outer");
}

TEST_F(SqliteStatementCacheTest, AStatementLeasedWhileTheCacheIsClearedStaysUsableAndIsFinalisedAfter)
{
    {
        auto lease = cache_.acquire(db_, "SELECT ?1;");
        ASSERT_TRUE(lease->ok());
        cache_.clear();
        ASSERT_TRUE(lease->bind_text(1, "still here"));
        ASSERT_EQ(lease->step(), SQLITE_ROW);
        EXPECT_EQ(lease->column_text(0), "still here");
    }
    // Nothing is kept for the connection any more: it closes.
    EXPECT_EQ(sqlite3_close(db_), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
}

TEST_F(SqliteStatementCacheTest, TextThatDoesNotPrepareIsReportedAndNotKept)
{
    {
        auto broken = cache_.acquire(db_, "SELEC nothing;");
        EXPECT_FALSE(broken->ok());
    }
    ASSERT_EQ(sqlite3_exec(db_, "CREATE TABLE later (x);", nullptr, nullptr, nullptr), SQLITE_OK);
    auto now = cache_.acquire(db_, "SELECT count(*) FROM later;");
    ASSERT_TRUE(now->ok());
    EXPECT_EQ(now->step(), SQLITE_ROW);
}

} // namespace

namespace {

// A writer holding the connection's mutex asks the cache for a statement
// while another thread clears it: clearing must not finalize (which needs
// the connection's mutex) while it holds the cache's own. A regression
// shows as a deadlock, caught by the test's time limit.
TEST_F(SqliteStatementCacheTest, ClearingWhileAWriterHoldsTheConnectionDoesNotDeadlock)
{
    if (sqlite3_db_mutex(db_) == nullptr) GTEST_SKIP() << "SQLite built without connection mutexes";
    { auto warm = cache_.acquire(db_, "SELECT 1;"); }
    std::thread clearer;
    {
        SqliteConnectionLock writer(db_);
        clearer = std::thread([this] { cache_.clear(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the clearer waits for the connection
        auto lease = cache_.acquire(db_, "SELECT 2;");
        EXPECT_TRUE(lease->ok());
    } // the writer lets go: the clearer can finish
    clearer.join();
}

} // namespace
