#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"
#include "SyncRecordingVfs.hpp"

#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <thread>

using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

class DatabaseWriteBatchTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        db_ = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()), 50ms);
        ASSERT_TRUE(db_->is_open());
        raw_ = std::make_unique<RawConnection>(db_->database_path());
        sqlite3_busy_timeout(raw_->get(), 2000);
    }
    void TearDown() override
    {
        raw_.reset();
        db_.reset();
        IsolatedTest::TearDown();
    }

    bool store(const std::string& name)
    {
        DatabaseManager::ResolvedCategory resolved;
        resolved.category = "Finance";
        resolved.subcategory = "Invoices";
        return db_->insert_or_update_file_with_categorization(name, "F", "/in", resolved, false, "", false, false);
    }
    // What another process sees.
    std::size_t visible_rows() { return raw_->rows("SELECT file_name FROM file_categorization;").size(); }

    std::unique_ptr<DatabaseManager> db_;
    std::unique_ptr<RawConnection> raw_;
};

TEST_F(DatabaseWriteBatchTest, RowsReachOtherConnectionsAtTheFinish)
{
    DatabaseWriteBatch batch(*db_, std::chrono::hours(1));
    ASSERT_TRUE(batch.active());
    ASSERT_TRUE(store("a.pdf"));
    ASSERT_TRUE(store("b.pdf"));
    batch.step(); // the interval has not passed
    EXPECT_EQ(db_->get_categorized_files("/in").size(), 2u); // the writer reads its own rows
    EXPECT_EQ(visible_rows(), 0u);
    EXPECT_TRUE(batch.finish());
    EXPECT_FALSE(batch.active());
    EXPECT_EQ(visible_rows(), 2u);
}

TEST_F(DatabaseWriteBatchTest, EachPassedIntervalCommitsAndTheBatchGoesOn)
{
    DatabaseWriteBatch batch(*db_, 0ms);
    ASSERT_TRUE(store("a.pdf"));
    batch.step();
    EXPECT_TRUE(batch.active());
    EXPECT_EQ(visible_rows(), 1u);
    ASSERT_TRUE(store("b.pdf"));
    batch.step();
    EXPECT_EQ(visible_rows(), 2u);
}

TEST_F(DatabaseWriteBatchTest, AnUnfinishedBatchCommitsWhenItEnds)
{
    {
        DatabaseWriteBatch batch(*db_, std::chrono::hours(1));
        ASSERT_TRUE(store("a.pdf"));
    }
    EXPECT_EQ(visible_rows(), 1u);
}

TEST_F(DatabaseWriteBatchTest, WithoutTheWriteLockEveryCallCommitsOnItsOwn)
{
    ASSERT_TRUE(raw_->exec("BEGIN IMMEDIATE;"));
    DatabaseWriteBatch batch(*db_, std::chrono::hours(1));
    EXPECT_FALSE(batch.active());
    ASSERT_TRUE(raw_->exec("COMMIT;"));
    ASSERT_TRUE(store("a.pdf"));
    EXPECT_EQ(visible_rows(), 1u);
    EXPECT_TRUE(batch.finish());
}

TEST_F(DatabaseWriteBatchTest, AClosedManagerGivesAnInactiveBatch)
{
    // A regular file where the configuration folder should be.
    const auto blocker = env().root() / "not-a-folder";
    std::ofstream(blocker) << "x";
    DatabaseManager closed(Utils::path_to_utf8(blocker));
    ASSERT_FALSE(closed.is_open());
    DatabaseWriteBatch batch(closed);
    EXPECT_FALSE(batch.active());
    EXPECT_TRUE(batch.finish());
}

// Another process's connection, as a window beside a headless job opens it.
class SecondProcess {
public:
    SecondProcess(const std::string& config_dir, std::chrono::milliseconds busy_timeout)
        : db_(config_dir, busy_timeout)
    {
    }
    bool store(const std::string& name)
    {
        DatabaseManager::ResolvedCategory resolved;
        resolved.category = "Travel";
        resolved.subcategory = "Tickets";
        return db_.insert_or_update_file_with_categorization(name, "F", "/other", resolved, false, "", false, false);
    }
    DatabaseManager& db() { return db_; }

private:
    DatabaseManager db_;
};

// The owner of a batch waits for a slow model: the write lock goes back
// once the interval has passed, without a step.
TEST_F(DatabaseWriteBatchTest, AnIdleBatchGivesTheWriteLockBack)
{
    DatabaseWriteBatch batch(*db_, 100ms);
    ASSERT_TRUE(store("a.pdf"));
    SecondProcess other(Utils::path_to_utf8(env().config_dir()), 2s);
    ASSERT_TRUE(other.db().is_open());
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(other.store("ticket.pdf"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    EXPECT_EQ(visible_rows(), 2u);
    EXPECT_TRUE(batch.active());
    // The owner's next rows go on as before.
    ASSERT_TRUE(store("b.pdf"));
    batch.step();
    EXPECT_TRUE(batch.finish());
    EXPECT_EQ(visible_rows(), 3u);
}

// The owner writes without pause (a cached run of thousands of rows):
// between its commits the lock is free long enough for another process's
// statements to get in well within their wait, whether the owner waits out
// the pause after a commit or writes on through it.
TEST_F(DatabaseWriteBatchTest, ABusyBatchLetsAnotherProcessInBetweenItsCommits)
{
    int round = 0;
    for (const auto pause : {DatabaseWriteBatch::Pause::Wait, DatabaseWriteBatch::Pause::WriteOn}) {
        SCOPED_TRACE(static_cast<int>(pause));
        const std::string prefix = "r" + std::to_string(round++) + "_";
        const std::size_t before = visible_rows();
        std::atomic<bool> writing{true};
        std::atomic<int> written{0};
        std::thread owner([&] {
            DatabaseWriteBatch batch(*db_, 100ms, {}, pause);
            while (writing.load()) {
                if (store(prefix + "n" + std::to_string(written.load()) + ".pdf")) ++written;
                batch.step();
            }
            batch.finish();
        });
        while (written.load() < 10) std::this_thread::sleep_for(1ms);
        SecondProcess other(Utils::path_to_utf8(env().config_dir()), 1s);
        int stored = 0;
        for (int i = 0; i < 5; ++i) {
            if (other.store(prefix + "ticket" + std::to_string(i) + ".pdf")) ++stored;
        }
        writing.store(false);
        owner.join();
        EXPECT_EQ(stored, 5);
        EXPECT_EQ(visible_rows(), before + static_cast<std::size_t>(written.load()) + 5u);
    }
}

// An owner that writes on through the pause after a commit holds no
// transaction until its first step after the pause: another process may
// write meanwhile, and the owner's rows in between are committed one by one.
TEST_F(DatabaseWriteBatchTest, AnOwnerThatWritesOnHoldsNothingThroughThePause)
{
    // Long enough that the batch's timer commits nothing while the test
    // looks into the reopened batch; a look that came later is left out.
    constexpr auto kInterval = 200ms;
    DatabaseWriteBatch batch(*db_, kInterval, {}, DatabaseWriteBatch::Pause::WriteOn);
    ASSERT_TRUE(batch.active());
    ASSERT_TRUE(store("a.pdf"));
    std::this_thread::sleep_for(kInterval);
    batch.step(); // commits, and opens nothing: only a later step does
    sqlite3_busy_timeout(raw_->get(), 0);
    EXPECT_TRUE(raw_->exec("BEGIN IMMEDIATE;") && raw_->exec("COMMIT;"));
    ASSERT_TRUE(store("b.pdf"));
    EXPECT_EQ(visible_rows(), 2u);

    // The first step after the pause opens a transaction again.
    std::this_thread::sleep_for(DatabaseWriteBatch::kLockPause);
    const auto opened = std::chrono::steady_clock::now();
    batch.step();
    ASSERT_TRUE(store("c.pdf"));
    const std::size_t seen_in_batch = visible_rows();
    if (std::chrono::steady_clock::now() - opened < kInterval) {
        EXPECT_EQ(seen_in_batch, 2u);
    }
    EXPECT_TRUE(batch.finish());
    EXPECT_EQ(visible_rows(), 3u);
}

} // namespace

// Inside a batch the entries' frequencies are counted at each commit, not at
// each row; what another connection reads after a commit is the exact count.
TEST_F(DatabaseWriteBatchTest, FrequenciesAreExactAtEveryCommit)
{
    const auto resolved = db_->resolve_category("Finance", "Invoices");
    ASSERT_GT(resolved.taxonomy_id, 0);
    const auto stored = [&](const std::string& name) {
        return db_->insert_or_update_file_with_categorization(name, "F", "/in", resolved, false, "", false, false);
    };
    const auto frequency = [&] {
        return raw_->rows("SELECT frequency FROM category_taxonomy WHERE id = ?1;",
                          {std::to_string(resolved.taxonomy_id)});
    };
    {
        DatabaseWriteBatch batch(*db_, 40ms);
        ASSERT_TRUE(batch.active());
        ASSERT_TRUE(stored("a.pdf"));
        ASSERT_TRUE(stored("b.pdf"));
        ASSERT_TRUE(stored("a.pdf")); // the same row again
        std::this_thread::sleep_for(60ms);
        batch.step();
        EXPECT_EQ(frequency(), (std::vector<std::vector<std::string>>{{"2"}}));
        ASSERT_TRUE(stored("c.pdf"));
        EXPECT_TRUE(db_->remove_file_categorization("/in", "a.pdf", FileType::File));
        ASSERT_TRUE(stored("d.pdf"));
    }
    EXPECT_EQ(frequency(), (std::vector<std::vector<std::string>>{{"3"}}));
    // Without a batch every row counts at once, as before.
    ASSERT_TRUE(stored("e.pdf"));
    EXPECT_EQ(frequency(), (std::vector<std::vector<std::string>>{{"4"}}));
}

namespace {

// Counts the label recounts run on the connections opened while it lives
// (an automatic extension traces each new connection of the process).
class CountedRecounts {
public:
    CountedRecounts()
    {
        current() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&CountedRecounts::on_open));
    }
    ~CountedRecounts()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&CountedRecounts::on_open));
        current() = nullptr;
    }
    CountedRecounts(const CountedRecounts&) = delete;
    CountedRecounts& operator=(const CountedRecounts&) = delete;

    int take() { return recounts_.exchange(0); }

private:
    static CountedRecounts*& current()
    {
        static CountedRecounts* instance = nullptr;
        return instance;
    }
    static int on_open(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &CountedRecounts::on_statement, current());
        return SQLITE_OK;
    }
    static int on_statement(unsigned, void* self, void*, void* sql)
    {
        if (self != nullptr && sql != nullptr &&
            std::string_view(static_cast<const char*>(sql)).starts_with("UPDATE category_taxonomy SET frequency")) {
            ++static_cast<CountedRecounts*>(self)->recounts_;
        }
        return 0;
    }

    std::atomic<int> recounts_{0};
};

} // namespace

// An owner that writes on through the pause commits those rows one by one,
// but their label is counted once for all of them: a recount reads every
// row of the label, and one per row made a long run of one label take time
// that grew with the square of its length. The count is exact again once
// the next transaction opens, and at the finish.
TEST_F(DatabaseWriteBatchTest, RowsWrittenThroughThePauseCountTheirLabelOnce)
{
    CountedRecounts recounts;
    db_.reset();
    db_ = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()), 50ms);
    ASSERT_TRUE(db_->is_open());
    const auto resolved = db_->resolve_category("Finance", "Invoices");
    ASSERT_GT(resolved.taxonomy_id, 0);
    const auto stored = [&](const std::string& name) {
        return db_->insert_or_update_file_with_categorization(name, "F", "/in", resolved, false, "", false, false);
    };
    const auto frequency = [&] {
        return raw_->rows("SELECT frequency FROM category_taxonomy WHERE id = ?1;",
                          {std::to_string(resolved.taxonomy_id)});
    };
    // As a run writes (a step after each row), and without steps, where
    // the pause cannot end before the rows are written.
    for (const bool steps : {true, false}) {
        SCOPED_TRACE(steps ? "a step after each row" : "no step until the pause is over");
        ASSERT_TRUE(raw_->exec("DELETE FROM file_categorization;"));
        constexpr auto kInterval = 20ms;
        DatabaseWriteBatch batch(*db_, kInterval, {}, DatabaseWriteBatch::Pause::WriteOn);
        ASSERT_TRUE(batch.active());
        ASSERT_TRUE(stored("first.pdf"));
        std::this_thread::sleep_for(kInterval);
        batch.step(); // commits; the pause begins
        recounts.take();
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(stored("paused_" + std::to_string(i) + ".pdf"));
            if (steps) {
                batch.step(); // a step after the pause opens the next transaction
            }
        }
        EXPECT_LE(recounts.take(), 1);
        if (!steps) {
            EXPECT_EQ(visible_rows(), 21u); // committed one by one
            std::this_thread::sleep_for(DatabaseWriteBatch::kLockPause);
            batch.step();
            EXPECT_EQ(recounts.take(), 1);
            EXPECT_EQ(frequency(), (std::vector<std::vector<std::string>>{{"21"}}));
        }
        EXPECT_TRUE(batch.finish());
        EXPECT_LE(recounts.take(), 1);
        EXPECT_EQ(frequency(), (std::vector<std::vector<std::string>>{{"21"}}));
    }
}

namespace {

// Holds every commit of a connection opened while it lives until a break of
// the waiting owner has begun, so the owner really waits in its breaks
// however fast the disk is. It watches each new connection of the process
// (an automatic extension) for a COMMIT starting to run, which it holds on
// the committing thread; only commits made while it is armed are held, and
// never longer than a minute.
class HeldCommits {
public:
    HeldCommits()
    {
        current() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&HeldCommits::on_open));
    }
    ~HeldCommits()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&HeldCommits::on_open));
        current() = nullptr;
    }
    HeldCommits(const HeldCommits&) = delete;
    HeldCommits& operator=(const HeldCommits&) = delete;

    void arm() { armed_ = true; }
    // Called by a break: lets the held commit go on.
    void break_began() { break_began_ = true; }
    int held() const { return held_; }

private:
    static HeldCommits*& current()
    {
        static HeldCommits* instance = nullptr;
        return instance;
    }
    static int on_open(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &HeldCommits::on_statement, current());
        return SQLITE_OK;
    }
    static int on_statement(unsigned, void* self, void*, void* sql)
    {
        auto* held = static_cast<HeldCommits*>(self);
        if (held == nullptr || !held->armed_ || sql == nullptr ||
            !std::string_view(static_cast<const char*>(sql)).starts_with("COMMIT")) {
            return 0;
        }
        ++held->held_;
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!held->break_began_ && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(1ms);
        }
        return 0; // the commit goes on
    }

    std::atomic<bool> armed_{false};
    std::atomic<bool> break_began_{false};
    std::atomic<int> held_{0};
};

} // namespace

// The commit of a window's batch runs on a worker while the window answers;
// a store call from one of those answers would share the connection with
// the commit. Every build stops there instead of corrupting the batch;
// calls from the breaks that leave the store alone go through.
TEST_F(DatabaseWriteBatchTest, AStoreCallFromABreakOfItsOwnCommitIsCaught)
{
    int breaks = 0;
    {
        HeldCommits held;
        DatabaseManager database(Utils::path_to_utf8(env().config_dir()), 50ms);
        ASSERT_TRUE(database.is_open());
        DatabaseWriteBatch batch(database, std::chrono::hours(1), [&breaks, &held] {
            ++breaks;
            held.break_began();
        });
        DatabaseManager::ResolvedCategory resolved;
        resolved.category = "Finance";
        resolved.subcategory = "Invoices";
        ASSERT_TRUE(database.insert_or_update_file_with_categorization("a.pdf", "F", "/in", resolved, false, "",
                                                                        false, false));
        held.arm();
        EXPECT_TRUE(batch.finish());
        EXPECT_EQ(held.held(), 1);
    }
    EXPECT_GT(breaks, 0);
    EXPECT_EQ(visible_rows(), 1u);
    EXPECT_DEATH(
        {
            HeldCommits held;
            DatabaseManager database(Utils::path_to_utf8(env().config_dir()), 50ms);
            DatabaseManager::ResolvedCategory resolved;
            resolved.category = "Finance";
            resolved.subcategory = "Invoices";
            const auto store_in = [&](const char* name) {
                return database.insert_or_update_file_with_categorization(name, "F", "/in", resolved, false, "",
                                                                          false, false);
            };
            DatabaseWriteBatch batch(database, std::chrono::hours(1), [&] {
                held.break_began();
                store_in("from-a-break.pdf");
            });
            store_in("b.pdf");
            held.arm();
            batch.finish();
        },
        "waits for its commit");
}

// A window's batch writes row by row between paints. Any write to the log
// can wait for the disk, far longer than a frame when the disk is busy: a
// checkpoint (SQLite copies the log back into the file and synchronises
// both), and the first write after a checkpoint has copied it all, which
// starts the log over and synchronises its header. None of those may run
// where the window waits: in the window's own rows, or in the batch's timer
// while the window needs the connection. Here the disk holds every sync
// until the window's next break, as a busy one does; a sync that the window
// itself waits for is let go only by the watchdog.
TEST_F(DatabaseWriteBatchTest, AWindowsBatchNeverWaitsForTheDiskOnItsOwnThread)
{
    constexpr auto kInterval = 10ms;
    static_assert(5 * kInterval < DatabaseWriteBatch::kOwnerAway);
    const std::string padding(1200, 'x');
    enum class Rows {
        // Slices of rows, the window painting between them long enough for
        // the timer to commit, and the log passing its checkpoint size
        // three times over: it is still checkpointed, and stays near that.
        InSlices,
        // More rows in one transaction than the connection's page cache
        // holds, on an empty log.
        InOneLongTransaction,
        // The window away from a batch it has just opened until the timer
        // has committed and the pause after it is over, then a row, on an
        // empty log.
        AfterTheTimersCommit,
    };
    for (const Rows rows : {Rows::InSlices, Rows::InOneLongTransaction, Rows::AfterTheTimersCommit}) {
        SCOPED_TRACE(static_cast<int>(rows));
        raw_.reset();
        db_.reset();
        std::filesystem::remove_all(env().config_dir());
        SyncRecordingVfs files;
        std::atomic<std::uint64_t> breaks{0};
        std::atomic<bool> holding{false};
        files.hold_syncs_until_turns(breaks, holding);
        db_ = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()), 50ms);
        ASSERT_TRUE(db_->is_open());
        raw_ = std::make_unique<RawConnection>(db_->database_path());
        sqlite3_busy_timeout(raw_->get(), 2000);
        ASSERT_TRUE(raw_->exec("PRAGMA wal_checkpoint(TRUNCATE);"));
        const std::string log = db_->database_path() + "-wal";
        int written = 0;
        const auto write_row = [&] { return store(padding + std::to_string(written++) + ".pdf"); };

        holding = true;
        {
            DatabaseWriteBatch batch(*db_, rows == Rows::InOneLongTransaction ? std::chrono::hours(1) : kInterval,
                                     [&] { ++breaks; });
            ASSERT_TRUE(batch.active());
            switch (rows) {
            case Rows::InSlices:
                for (int slice = 0; slice < 30; ++slice) {
                    for (int i = 0; i < 60; ++i) {
                        ASSERT_TRUE(write_row());
                        batch.step();
                    }
                    // The window paints: no step until the timer has
                    // committed, or has left the commit to the window.
                    const auto until = std::chrono::steady_clock::now() + 5 * kInterval;
                    while (visible_rows() < static_cast<std::size_t>(written) &&
                           std::chrono::steady_clock::now() < until) {
                        std::this_thread::sleep_for(1ms);
                    }
                    // The slice's first row before its step.
                    ASSERT_TRUE(write_row());
                }
                break;
            case Rows::InOneLongTransaction:
                for (int i = 0; i < 3000; ++i) ASSERT_TRUE(write_row());
                break;
            case Rows::AfterTheTimersCommit: {
                // Another process can write once the timer has committed,
                // and no longer once the next transaction has opened.
                sqlite3_busy_timeout(raw_->get(), 0);
                const auto other_writes = [&] { return raw_->exec("BEGIN IMMEDIATE;") && raw_->exec("COMMIT;"); };
                const auto until = std::chrono::steady_clock::now() + 30s;
                while (!other_writes() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
                while (other_writes() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
                ASSERT_TRUE(write_row());
                break;
            }
            }
            EXPECT_TRUE(batch.finish());
        }
        holding = false;
        EXPECT_EQ(files.waited_for(), 0) << "the window waited for a sync";
        if (rows == Rows::InSlices) {
            // SQLite's own checkpoint size is 1,000 pages; each page in the
            // log has a 24-byte header. Without checkpoints this log grows to
            // three times it.
            const auto page_size = std::stoull(raw_->rows("PRAGMA page_size;").at(0).at(0));
            std::error_code ec;
            EXPECT_LT(std::filesystem::file_size(log, ec), 2 * 1000 * (page_size + 24))
                << "the log was not checkpointed";
        }
        EXPECT_EQ(visible_rows(), static_cast<std::size_t>(written));
        raw_.reset(); // both opened through the recording file system
        db_.reset();
    }
}

// A headless batch writes row after row on its own thread, which has
// nothing to answer meanwhile but waits for every checkpoint SQLite runs in
// its commits: a sync of the log and one of the database file, each a good
// part of a second on a busy disk, every few commits of a long batch. Its
// checkpoints come once, at its end, and the log is written back then.
TEST_F(DatabaseWriteBatchTest, ASpacedBatchWaitsForTheDiskOnlyAtItsEnd)
{
    raw_.reset();
    db_.reset();
    std::filesystem::remove_all(env().config_dir());
    SyncRecordingVfs files;
    db_ = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()), 50ms);
    ASSERT_TRUE(db_->is_open());
    raw_ = std::make_unique<RawConnection>(db_->database_path());
    sqlite3_busy_timeout(raw_->get(), 2000);
    ASSERT_TRUE(raw_->exec("PRAGMA wal_checkpoint(TRUNCATE);"));
    // The first write to an empty log synchronises its header, as every
    // log's start does; the batch starts on a log under way.
    ASSERT_TRUE(store("first.pdf"));
    const std::string padding(1200, 'x');
    const auto owner = std::this_thread::get_id();
    const auto syncs = [&] { return files.syncs_on(owner) + files.syncs_off(owner); };
    const std::size_t syncs_before = syncs();
    int written = 0;
    {
        DatabaseWriteBatch batch(*db_, 10ms, {}, DatabaseWriteBatch::Pause::Wait,
                                 DatabaseWriteBatch::Checkpoints::Spaced);
        ASSERT_TRUE(batch.active());
        // Commits all along, and a log past SQLite's own checkpoint size
        // (1,000 pages) three times over.
        int commits = 0;
        for (std::size_t seen = 0; commits < 20 || written < 1800; ++written) {
            ASSERT_TRUE(store(padding + std::to_string(written) + ".pdf"));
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
    EXPECT_EQ(visible_rows(), static_cast<std::size_t>(written) + 1);
    // Nothing is left in the log that the database file lacks.
    const auto checkpoint = raw_->rows("PRAGMA wal_checkpoint(PASSIVE);").at(0);
    EXPECT_EQ(checkpoint.at(1), checkpoint.at(2));
    raw_.reset();
    db_.reset();
}
