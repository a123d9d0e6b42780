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
        auto statement = cache_.acquire(db_, "SELECT ?1;");
        ASSERT_TRUE(statement->ok());
        first = statement->get();
        ASSERT_TRUE(statement->bind_text(1, "kept?"));
        ASSERT_EQ(statement->step(), SQLITE_ROW);
        EXPECT_EQ(statement->column_text(0), "kept?");
    }
    auto again = cache_.acquire(db_, "SELECT ?1;");
    EXPECT_EQ(again->get(), first); // parsed once
    ASSERT_EQ(again->step(), SQLITE_ROW);
    EXPECT_TRUE(again->column_is_null(0)); // nothing of the last use is left
}

// A step that failed (here a broken constraint) leaves the statement to be
// reset; it comes back usable, without the failed use's bindings.
TEST_F(SqliteStatementCacheTest, AStatementWhoseStepFailedComesBackUsable)
{
    ASSERT_EQ(sqlite3_exec(db_, "CREATE TABLE names (name TEXT UNIQUE);", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string insert = "INSERT INTO names (name) VALUES (?1);";
    sqlite3_stmt* first = nullptr;
    {
        auto statement = cache_.acquire(db_, insert);
        first = statement->get();
        ASSERT_TRUE(statement->bind_text(1, "taken"));
        ASSERT_EQ(statement->step(), SQLITE_DONE);
    }
    {
        auto statement = cache_.acquire(db_, insert);
        ASSERT_TRUE(statement->bind_text(1, "taken"));
        EXPECT_EQ(statement->step(), SQLITE_CONSTRAINT);
    }
    {
        auto statement = cache_.acquire(db_, insert);
        EXPECT_EQ(statement->get(), first);
        EXPECT_EQ(statement->step(), SQLITE_DONE); // the name bound before is gone: NULL goes in
    }
    auto statement = cache_.acquire(db_, insert);
    EXPECT_EQ(statement->get(), first);
    ASSERT_TRUE(statement->bind_text(1, "free"));
    EXPECT_EQ(statement->step(), SQLITE_DONE);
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

TEST_F(SqliteStatementCacheTest, AStatementInUseWhileTheCacheIsClearedStaysUsableAndIsFinalisedAfter)
{
    {
        auto statement = cache_.acquire(db_, "SELECT ?1;");
        ASSERT_TRUE(statement->ok());
        cache_.clear();
        ASSERT_TRUE(statement->bind_text(1, "still here"));
        ASSERT_EQ(statement->step(), SQLITE_ROW);
        EXPECT_EQ(statement->column_text(0), "still here");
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
        auto statement = cache_.acquire(db_, "SELECT 2;");
        EXPECT_TRUE(statement->ok());
    } // the writer lets go: the clearer can finish
    clearer.join();
}

} // namespace
