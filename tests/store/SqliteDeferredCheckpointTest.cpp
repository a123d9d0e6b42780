#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "store/SqliteDeferredCheckpoint.hpp"

#include <filesystem>
#include <string>

using namespace tessary::test;

namespace {

class SqliteDeferredCheckpointTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        connection_ = std::make_unique<RawConnection>((env().root() / "log.db").string());
        ASSERT_EQ(connection_->rows("PRAGMA journal_mode = WAL;").at(0).at(0), "wal");
        ASSERT_TRUE(connection_->exec("CREATE TABLE t (v TEXT);"));
    }
    std::string automatic_size() { return connection_->rows("PRAGMA wal_autocheckpoint;").at(0).at(0); }
    // Commits of about 3 pages each: 500 take the log past SQLite's
    // checkpoint size.
    void write_rows(int rows)
    {
        const std::string row(3000, 'x');
        for (int i = 0; i < rows; ++i) ASSERT_TRUE(connection_->run("INSERT INTO t VALUES (?);", {row}));
    }
    // The log's file keeps its largest size; a log started over is
    // written from its beginning again.
    std::uintmax_t log_size() { return std::filesystem::file_size(env().root() / "log.db-wal"); }

    std::unique_ptr<RawConnection> connection_;
};

// Holds nest (a batch inside another of the same connection): commits check-
// point by themselves again only after the last release, at SQLite's size.
TEST_F(SqliteDeferredCheckpointTest, CommitsCheckpointAgainAfterTheLastRelease)
{
    sqlite3* db = connection_->get();
    ASSERT_EQ(automatic_size(), "1000");
    SqliteDeferredCheckpoint checkpoint;
    checkpoint.hold(db);
    checkpoint.hold(db);
    EXPECT_EQ(automatic_size(), "0");
    write_rows(1500);
    const auto held_log = log_size();
    checkpoint.run_if_due(db); // copies the log back; the next commit starts it over
    write_rows(100);
    EXPECT_EQ(log_size(), held_log) << "a due checkpoint did not run";

    checkpoint.release(db);
    EXPECT_EQ(automatic_size(), "0");
    checkpoint.release(db);
    EXPECT_EQ(automatic_size(), "1000");
    checkpoint.release(db); // one too many changes nothing
    EXPECT_EQ(automatic_size(), "1000");
}

// A connection that does not checkpoint by itself is left so.
TEST_F(SqliteDeferredCheckpointTest, AConnectionWithoutCheckpointsStaysWithout)
{
    sqlite3* db = connection_->get();
    ASSERT_TRUE(connection_->exec("PRAGMA wal_autocheckpoint = 0;"));
    SqliteDeferredCheckpoint checkpoint;
    checkpoint.hold(db);
    write_rows(1500);
    const auto log = log_size();
    checkpoint.run_if_due(db);
    write_rows(100);
    EXPECT_GT(log_size(), log);
    checkpoint.release(db);
    EXPECT_EQ(automatic_size(), "0");
}

} // namespace
