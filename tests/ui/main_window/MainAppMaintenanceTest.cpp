#include "MainAppTestSupport.hpp"

#include "AnalysisLockHolder.hpp"
#include "CapturedLog.hpp"
#include "HeldRenames.hpp"
#include "HeldStatements.hpp"
#include "MessageBoxAnswerer.hpp"
#include "SyncRecordingVfs.hpp"
#include "ModalDialogDriver.hpp"
#include "WaitFor.hpp"
#include "llm/BackendHardwareSupport.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UndoManager.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/widgets/BatchActivity.hpp"
#include "ui/review/ReviewHistoryDialog.hpp"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

void write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class MainAppMaintenanceTest : public MainAppTest {
protected:
    // Two files moved from in/ to out/ with their plan and history rows.
    QString applied_batch(MainApp& w)
    {
        in = env().root() / "in";
        out = env().root() / "out";
        std::vector<UndoManager::Entry> entries;
        LocalFsProvider provider;
        for (const std::string name : {"a.pdf", "b.pdf"}) {
            write(in / name, name);
            fs::create_directories(out);
            const auto moved = provider.move_entry((in / name).string(), (out / name).string());
            EXPECT_TRUE(moved.success) << moved.message;
            entries.push_back(UndoManager::Entry{(in / name).string(), (out / name).string(),
                                                 static_cast<std::int64_t>(moved.metadata.size_bytes),
                                                 moved.metadata.mtime, moved.metadata.stable_identity,
                                                 moved.metadata.revision_token, {}});
            ReviewHistoryStore::Entry row;
            row.provider_id = "local_fs";
            row.source_path = (in / name).string();
            row.destination_path = (out / name).string();
            row.original_file_name = name;
            row.final_file_name = name;
            EXPECT_TRUE(w.review_history.record_entry(row).has_value());
        }
        std::string path;
        EXPECT_TRUE(w.undo_manager.save_plan(in.string(), "local_fs", entries, nullptr, &path));
        return QString::fromStdString(path);
    }

    fs::path in;
    fs::path out;
};

} // namespace

TEST_F(MainAppMaintenanceTest, UndoLastRunAsksFirstRestoresAndKeepsWhatWasLeft)
{
    CapturedLog ui_log("ui_logger");
    MainApp& w = open();
    {
        MessageBoxAnswerer answerer;
        w.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, "No undo plans available.");
        // Nothing went wrong: it says so as information.
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Information);
        EXPECT_EQ(answerer.seen[0].title, "Undo last run");
    }
    const QString plan = applied_batch(w);
    {
        // Cancel is the default: Return takes nothing back.
        MessageBoxAnswerer answerer({"<Return>"});
        w.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Undo last run");
        EXPECT_EQ(answerer.seen[0].default_button, "Cancel");
        EXPECT_TRUE(answerer.seen[0].text.endsWith("Plan file: " + plan));
        EXPECT_TRUE(fs::exists(out / "a.pdf"));
    }
    {
        // b's old place is taken again: only a comes back, the plan keeps b.
        write(in / "b.pdf", "NEW");
        MessageBoxAnswerer answerer({"OK", "OK"});
        // The summary box waits for its OK with the undo over: the lock is
        // free for another analysis, and the title is not cut.
        std::vector<bool> locked_while_open;
        answerer.while_open = [&](const QMessageBox&) {
            locked_while_open.push_back(w.analysis_runtime_lock.is_locked());
        };
        w.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].title, "Undo complete");
        EXPECT_EQ(locked_while_open, (std::vector<bool>{false, false}));
        EXPECT_TRUE(answerer.seen[1].fits_title);
        EXPECT_TRUE(answerer.seen[1].text.startsWith("Restored 1 file(s). Skipped 1.\n")) << answerer.seen[1].text.toStdString();
        EXPECT_TRUE(answerer.seen[1].text.contains("Source already exists")) << answerer.seen[1].text.toStdString();
        EXPECT_TRUE(fs::exists(in / "a.pdf"));
        ASSERT_TRUE(QFile::exists(plan));
        QFile file(plan);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonArray left = QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray();
        ASSERT_EQ(left.size(), 1);
        EXPECT_EQ(left[0].toObject().value("source").toString().toStdString(), (in / "b.pdf").string());
        for (const auto& row : w.review_history.entries(0)) {
            EXPECT_EQ(row.undone, row.original_file_name == "a.pdf") << row.original_file_name;
        }
    }
    {
        fs::remove(in / "b.pdf");
        AnalysisLockHolder holder(data_dir / "runtime");
        ASSERT_TRUE(holder.locked());
        MessageBoxAnswerer answerer({"OK", "OK"});
        w.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_TRUE(answerer.seen[1].text.startsWith("Analysis is already running")) << answerer.seen[1].text.toStdString();
        EXPECT_TRUE(fs::exists(out / "b.pdf"));
    }
    {
        MessageBoxAnswerer answerer({"OK", "OK"});
        w.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].text, "Restored 1 file(s). Skipped 0.");
        EXPECT_EQ(fs::exists(in / "b.pdf"), true);
        EXPECT_FALSE(QFile::exists(plan));
        for (const auto& row : w.review_history.entries(0)) EXPECT_TRUE(row.undone) << row.original_file_name;
    }
    EXPECT_TRUE(ui_log.contains("Restored 1 file(s). Skipped 0.")) << ui_log.text();
}

TEST_F(MainAppMaintenanceTest, UndoLastRunOfAWholePlanReportsEveryFile)
{
    CapturedLog ui_log("ui_logger");
    MainApp& w = open();
    const QString plan = applied_batch(w);
    MessageBoxAnswerer answerer({"OK", "OK"});
    w.undo_last_run();
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Restored 2 file(s). Skipped 0.");
    EXPECT_TRUE(ui_log.contains("Restored 2 file(s). Skipped 0."));
    EXPECT_EQ(read_text(in / "a.pdf"), "a.pdf");
    EXPECT_EQ(read_text(in / "b.pdf"), "b.pdf");
    EXPECT_FALSE(QFile::exists(plan));
}

namespace {

// The local provider, a millisecond slower at every move back: a plan of a
// few hundred entries then takes long enough to need its progress.
class SlowUndoProvider : public LocalFsProvider {
public:
    // Its moves are the scripted calls, batch or not.
    std::unique_ptr<StorageMoveBatch> begin_move_batch(const std::string& base) const override
    {
        return IStorageProvider::begin_move_batch(base);
    }
    using LocalFsProvider::undo_move;
    std::string id() const override { return "slow_undo"; }
    StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                    const std::vector<std::string>& created_directories) const override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return LocalFsProvider::undo_move(source, destination, created_directories);
    }
};

} // namespace

// A long "Undo last run" keeps the window alive: a bar counts the entries
// done of the plan's entries while the window's timers and paints go on,
// and the bar is gone when the summary shows.
TEST_F(MainAppMaintenanceTest, ALongUndoShowsItsProgressAndKeepsTheWindowPainting)
{
    MainApp& w = open();
    w.storage_registry.register_builtin(std::make_shared<SlowUndoProvider>());
    in = env().root() / "in";
    out = env().root() / "out";
    constexpr int kEntries = 600;
    std::vector<UndoManager::Entry> entries;
    LocalFsProvider provider;
    fs::create_directories(out);
    for (int i = 0; i < kEntries; ++i) {
        const std::string name = "file" + std::to_string(i) + ".txt";
        write(in / name, name);
        const auto moved = provider.move_entry((in / name).string(), (out / name).string());
        ASSERT_TRUE(moved.success) << moved.message;
        entries.push_back(UndoManager::Entry{(in / name).string(), (out / name).string(),
                                             static_cast<std::int64_t>(moved.metadata.size_bytes),
                                             moved.metadata.mtime, moved.metadata.stable_identity,
                                             moved.metadata.revision_token, {}});
    }
    ASSERT_TRUE(w.undo_manager.save_plan(in.string(), "slow_undo", entries, nullptr));

    int ticks = 0;
    int shown_maximum = 0;
    bool partly_done = false; // a value between none and all was shown
    QString shown_title;
    // The folder views hold still while files come back (following each of
    // them made a long undo slower the further it got).
    bool views_held = true;
    // Every value the bar takes, with the step it names and whether the
    // files were all back by then: the stores that follow the files are a
    // step of their own, counted from none, not a full bar that waits.
    struct Shown {
        QString step;
        int value;
        int maximum;
        bool files_back;
    };
    std::vector<Shown> values;
    QProgressBar* watched = nullptr;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        for (QProgressDialog* progress : w.findChildren<QProgressDialog*>()) {
            auto* bar = progress->findChild<QProgressBar*>();
            if (bar != nullptr && bar != watched) {
                watched = bar;
                QObject::connect(bar, &QProgressBar::valueChanged, bar, [&, progress, bar](int value) {
                    values.push_back({progress->labelText(), value, bar->maximum(),
                                      fs::exists(in / "file0.txt") && fs::exists(in / "file599.txt")});
                });
            }
            if (!progress->isVisible()) continue;
            views_held = views_held && BatchActivity::running();
            shown_maximum = progress->maximum();
            partly_done = partly_done || (progress->value() > 0 && progress->value() < kEntries);
            shown_title = progress->windowTitle();
        }
    });
    ticker.start();
    MessageBoxAnswerer answerer({"OK", "OK"});
    w.undo_last_run();
    ticker.stop();

    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Restored 600 file(s). Skipped 0.");
    EXPECT_GT(ticks, 10);
    EXPECT_EQ(shown_title, "Undo last run");
    EXPECT_EQ(shown_maximum, kEntries);
    EXPECT_TRUE(partly_done);
    EXPECT_TRUE(views_held);
    EXPECT_FALSE(BatchActivity::running());
    EXPECT_TRUE(w.findChildren<QProgressDialog*>().isEmpty());
    EXPECT_EQ(read_text(in / "file599.txt"), "file599.txt");

    const auto seen = [&values](const QString& step, bool files_back, const auto& value_is) {
        return std::any_of(values.begin(), values.end(), [&](const Shown& shown) {
            return shown.step == step && shown.files_back == files_back && value_is(shown.value, shown.maximum);
        });
    };
    const auto partly = [](int value, int maximum) { return value < maximum; };
    const auto full = [](int value, int maximum) { return value == maximum; };
    EXPECT_TRUE(seen("Moving the files back", false, partly));
    EXPECT_TRUE(seen("Updating the history and the cache", true, partly)) << "the bar stood full meanwhile";
    EXPECT_TRUE(seen("Updating the history and the cache", true, full));
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back().step, "Updating the history and the cache");
}

// The stores follow an undo's files back on a busy disk: the history's and
// the cache's commits wait for it, but never on the window's thread. Each
// sync of either database is held until the window has turned its event
// loop again, as a busy disk holds it; a sync the window itself waits for is
// let go only by the watchdog. Both logs start empty, so the first commit
// of each synchronises the log's new header.
TEST_F(MainAppMaintenanceTest, TheStoresFollowingAnUndoNeverWaitForTheDiskOnTheWindowsThread)
{
    SyncRecordingVfs files;
    std::atomic<std::uint64_t> turns{0};
    std::atomic<bool> holding{false};
    files.hold_syncs_until_turns(turns, holding);
    MainApp& w = open();
    applied_batch(w);
    for (const std::string& path : {w.review_history.database_path(), w.database.database_path()}) {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, "PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    }
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
    turn.start();
    MessageBoxAnswerer answerer({"OK", "OK"});
    holding = true;
    w.undo_last_run();
    holding = false;
    turn.stop();

    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Restored 2 file(s). Skipped 0.");
    EXPECT_EQ(files.waited_for(), 0) << "the window waited for a sync";
    for (const auto& row : w.review_history.entries(0)) EXPECT_TRUE(row.undone) << row.original_file_name;
    // Its stores were opened through the recording file system.
    window->shutdown();
    window.reset();
}

// On a disk another program keeps busy, each move back of "Undo last run"
// waits for the file system's journal: it is held until the window has
// turned its event loop again, and one the window itself waits for is let
// go only by the watchdog, which fails the case.
TEST_F(MainAppMaintenanceTest, EachFileOfAnUndoGoesBackWhileTheWindowTurns)
{
    MainApp& w = open();
    const QString plan = applied_batch(w);
    std::atomic<std::uint64_t> turns{0};
    HeldRenames renames(turns);
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
    turn.start();
    MessageBoxAnswerer answerer({"OK", "OK"});
    renames.hold(true);
    w.undo_last_run();
    renames.hold(false);
    turn.stop();

    EXPECT_EQ(renames.waited_for(), 0) << "the window waited for a move back";
    EXPECT_EQ(renames.let_go(), 2);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Restored 2 file(s). Skipped 0.");
    for (const std::string name : {"a.pdf", "b.pdf"}) EXPECT_EQ(read_text(in / name), name);
    EXPECT_FALSE(fs::exists(plan.toStdString()));
    for (const auto& row : w.review_history.entries(0)) EXPECT_TRUE(row.undone) << row.original_file_name;
}

// The same busy disk holds the stores that follow an undo: the cache's and
// the learning store's pages, pushed out of memory by the other program's
// writes, are read back for as long as the disk takes. Each file's cached
// row moving back, its history row marked undone and the look-up of what
// its move taught are held until the window has turned again; one the
// window itself waits for is let go only by the watchdog, which fails the
// case. The rows are back with their files.
TEST_F(MainAppMaintenanceTest, TheStoresFollowAnUndoWhileTheWindowTurns)
{
    std::atomic<std::uint64_t> turns{0};
    // Made first: the window's stores open their connections under it.
    HeldStatements statements(turns, {"SELECT 1 FROM file_categorization", "UPDATE OR REPLACE file_categorization",
                                      "UPDATE review_history", "SELECT id, file_name, file_type, dir_path"});
    MainApp& w = open();
    const QString plan = applied_batch(w);
    const DatabaseManager::ResolvedCategory resolved = w.database.resolve_category("Finance", "Taxes");
    for (const std::string name : {"a.pdf", "b.pdf"}) {
        ASSERT_TRUE(w.database.insert_or_update_file_with_categorization(name, "F", out.string(), resolved, false, "",
                                                                         false, false));
    }
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
    turn.start();
    MessageBoxAnswerer answerer({"OK", "OK"});
    statements.hold(true);
    w.undo_last_run();
    statements.hold(false);
    turn.stop();

    EXPECT_EQ(statements.waited_for(), 0) << "the window waited for a store";
    // Two rows' look-ups and moves, the history's marks, two withdrawals.
    EXPECT_GE(statements.let_go(), 7);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Restored 2 file(s). Skipped 0.");
    for (const std::string name : {"a.pdf", "b.pdf"}) {
        EXPECT_EQ(read_text(in / name), name);
        EXPECT_TRUE(w.database.get_categorized_file(in.string(), name, FileType::File)) << name;
        EXPECT_FALSE(w.database.get_categorized_file(out.string(), name, FileType::File)) << name;
    }
    for (const auto& row : w.review_history.entries(0)) EXPECT_TRUE(row.undone) << row.original_file_name;
}

// Taking the analysis lock for "Undo last run", and letting go of it,
// write and delete its files durably, which on a busy disk waits for the
// file system's journal. Each step is held, as the disk holds it, until the
// window has served a call posted from the thread that holds it; a window
// waiting on its own thread serves none, and the watchdog lets it go. A
// close while the lock is taken undoes nothing.
TEST_F(MainAppMaintenanceTest, UndoLastRunTakesAndLetsGoOfItsLockWhileTheWindowAnswers)
{
    struct Case {
        const char* name;
        bool taking;
        bool close;
    };
    const Case cases[] = {
        {"taking", true, false},
        {"letting go", false, false},
        {"taking, a close meanwhile", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainApp& w = open();
        const QString plan = applied_batch(w);
        const fs::path lock = data_dir / "runtime" / "analysis-runtime.lock.json";
        std::atomic<bool> served{false};
        bool while_held = false;
        w.analysis_lock_file_step = [&](bool taking) {
            if (taking != c.taking) return;
            QMetaObject::invokeMethod(
                &w,
                [&] {
                    // Held before the files change: none yet when taking,
                    // still there when letting go.
                    while_held = fs::exists(lock) != c.taking && w.changing_analysis_lock;
                    if (c.close) w.close();
                    served.store(true);
                },
                Qt::QueuedConnection);
            for (int i = 0; i < 300 && !served.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        };
        MessageBoxAnswerer answerer({"OK", "OK"});
        w.undo_last_run();
        w.analysis_lock_file_step = nullptr;

        EXPECT_TRUE(served.load()) << "the window waited for the lock's files";
        EXPECT_TRUE(while_held);
        for (const std::string name : {"a.pdf", "b.pdf"}) EXPECT_EQ(fs::exists(in / name), !c.close) << name;
        EXPECT_EQ(QFile::exists(plan), c.close);
        EXPECT_FALSE(fs::exists(lock));
        EXPECT_FALSE(w.analysis_runtime_lock.is_locked());
        // The question, then the report unless the window was closed.
        EXPECT_EQ(answerer.seen.size(), c.close ? 1u : 2u);
    }
}

TEST_F(MainAppMaintenanceTest, TheHistoryOpenerNeedsAProviderAndItsDatabase)
{
    {
        MainApp& w = open();
        ReviewHistoryStore::Entry recorded;
        recorded.original_file_name = "seen.pdf";
        recorded.final_file_name = "seen.pdf";
        ASSERT_TRUE(w.review_history.record_entry(recorded).has_value());
        MessageBoxAnswerer answerer;
        int rows = -1;
        ModalDialogDriver driver("Rename and Categorization History", [&rows](QDialog& dialog) {
            rows = static_cast<ReviewHistoryDialog&>(dialog).model->rowCount();
            dialog.accept();
        });
        w.show_review_history_dialog();
        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(rows, 1);
        EXPECT_TRUE(answerer.seen.empty());
        w.storage_provider.reset();
        w.show_review_history_dialog();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, "No storage provider is available for history undo.");
    }
    window->shutdown();
    window.reset();
    fs::remove(data_dir / ReviewHistoryStore::kDatabaseFileName);
    fs::create_directories(data_dir / ReviewHistoryStore::kDatabaseFileName / "blocked");
    MainApp& w = open();
    MessageBoxAnswerer answerer;
    w.open_review_history_dialog();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, "The review history database is not available.");
}

TEST_F(MainAppMaintenanceTest, ResettingLearnedBehaviorAsksAndBringsTheWhitelistsBack)
{
    MainApp& w = open();
    const auto whitelist_entries = [&w] {
        std::size_t count = 0;
        for (const auto& entry : w.learning_store.taxonomy_entries()) {
            if (entry.source.rfind("whitelist:", 0) == 0) ++count;
        }
        return count;
    };
    UserLearningStore::ApprovedMapping mapping;
    mapping.file_name = "a.pdf";
    mapping.dir_path = "/tmp";
    mapping.category = "Finance";
    mapping.subcategory = "Taxes";
    ASSERT_TRUE(w.learning_store.record_approved_mapping(mapping));
    w.sync_whitelists_to_learning_store();
    const std::size_t candidates = whitelist_entries();
    {
        MessageBoxAnswerer answerer({"<Return>"});
        w.reset_learned_behavior();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Reset learned behavior?");
        EXPECT_EQ(answerer.seen[0].default_button, "Cancel");
        EXPECT_EQ(w.learning_store.approved_example_count(), 1u);
    }
    MessageBoxAnswerer answerer({"Reset", "OK"});
    w.reset_learned_behavior();
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Learned behavior reset. Current whitelists remain configured.");
    EXPECT_EQ(w.learning_store.approved_example_count(), 0u);
    EXPECT_EQ(whitelist_entries(), candidates);
}

TEST_F(MainAppMaintenanceTest, TheBackendOfferWaitsForTheRunAndSaysWhatFailed)
{
    struct Case {
        const char* variable;
        QString text;
    };
    for (const Case& test_case :
         {Case{nullptr, "Hardware support has changed. Review the local backends for this computer."},
          Case{"queued install failed", "Backend changes could not be applied. Review pending changes in backend "
                                        "management."}}) {
        SCOPED_TRACE(test_case.text.toStdString());
        if (test_case.variable != nullptr) {
            ::setenv("TESSARY_BACKEND_MAINTENANCE_ERROR", test_case.variable, 1);
        } else {
            ::unsetenv("TESSARY_BACKEND_MAINTENANCE_ERROR");
        }
        MainApp& w = open();
        MessageBoxAnswerer answerer({"Not now"});
        w.analysis_in_progress = true;
        w.offer_backend_management(BackendHardwareSupport{});
        QApplication::processEvents();
        EXPECT_TRUE(answerer.seen.empty());
        QTimer::singleShot(1500, &w, [&w] { w.analysis_in_progress = false; });
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(wait_for([&answerer] { return !answerer.seen.empty(); }, std::chrono::milliseconds(5000)));
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
        EXPECT_EQ(answerer.seen[0].title, "Manage local backends");
        EXPECT_EQ(answerer.seen[0].text, test_case.text);
        EXPECT_TRUE(answerer.seen[0].buttons.contains("Not now"));
    }
    ::unsetenv("TESSARY_BACKEND_MAINTENANCE_ERROR");
}

TEST_F(MainAppMaintenanceTest, AFailingCacheClearSaysSo)
{
    // The stores in the configuration folder, where the cache dialog looks.
    window = std::make_unique<MainApp>(*settings, false, true);
    MainApp& w = *window;
    DatabaseManager::ResolvedCategory resolved = w.database.resolve_category("Finance", "Taxes");
    ASSERT_TRUE(w.database.insert_or_update_file_with_categorization("a.pdf", "F", "/tmp/in", resolved, false, "",
                                                                     false, false));
    // Another connection makes every delete of a cached row fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(w.database.database_path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse_clear BEFORE DELETE ON file_categorization "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    MessageBoxAnswerer answerer({"Clear", "OK"});
    ModalDialogDriver driver("Clear cache", [](QDialog& dialog) {
        auto* clear = dialog.findChild<QPushButton*>("categorizationClearButton");
        if (clear != nullptr) clear->click();
        dialog.accept();
    });
    w.show_cache_cleanup_dialog();
    EXPECT_TRUE(driver.acted());
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Failed to clear the categorization cache.");
    EXPECT_TRUE(w.database.get_categorized_file("/tmp/in", "a.pdf", FileType::File).has_value());
}

TEST_F(MainAppMaintenanceTest, UndoingAKilledBatchCountsWhatWasNeverMovedAndKeepsTheBoxShort)
{
    MainApp& w = open();
    in = env().root() / "in";
    out = env().root() / "out";
    fs::create_directories(out);
    LocalFsProvider provider;
    std::vector<UndoManager::Entry> entries;
    const auto moved_entry = [&](const std::string& name) {
        write(in / name, name);
        const auto moved = provider.move_entry((in / name).string(), (out / name).string());
        EXPECT_TRUE(moved.success) << moved.message;
        entries.push_back(UndoManager::Entry{(in / name).string(), (out / name).string(),
                                             static_cast<std::int64_t>(moved.metadata.size_bytes),
                                             moved.metadata.mtime, moved.metadata.stable_identity,
                                             moved.metadata.revision_token, {}});
    };
    // The batch was killed after two moves: the plan still lists the six it
    // meant to make next (their files never left), and five moved files
    // were taken away since (they cannot come back).
    moved_entry("a.pdf");
    moved_entry("b.pdf");
    for (int i = 0; i < 6; ++i) {
        const std::string name = "pending" + std::to_string(i) + ".pdf";
        write(in / name, name);
        entries.push_back(UndoManager::Entry{(in / name).string(), (out / name).string(), 0, 0, {}, {}, {}});
    }
    for (int i = 0; i < 5; ++i) {
        const std::string name = "lost" + std::to_string(i) + ".pdf";
        moved_entry(name);
        fs::remove(out / name);
    }
    std::string path;
    ASSERT_TRUE(w.undo_manager.save_plan(in.string(), "local_fs", entries, nullptr, &path));
    {
        MessageBoxAnswerer answerer({"OK", "OK"});
        w.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 2u);
        const SeenBox& done = answerer.seen[1];
        EXPECT_EQ(done.title, "Undo complete");
        const QStringList lines = done.text.split('\n');
        EXPECT_EQ(lines[0], "Restored 2 file(s). Skipped 5. 6 listed file(s) had not been moved.");
        EXPECT_LE(lines.size(), 5) << done.text.toStdString();
        EXPECT_EQ(lines.back(), "2 more not restored: see the details.");
        EXPECT_FALSE(done.text.contains("pending"));
        // Every entry that could not come back is in the scrollable details.
        EXPECT_EQ(done.detailed.count("Missing destination: "), 5) << done.detailed.toStdString();
        EXPECT_FALSE(done.detailed.contains("pending"));
    }
    EXPECT_EQ(read_text(in / "a.pdf"), "a.pdf");
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(fs::exists(in / ("pending" + std::to_string(i) + ".pdf")));
    // What is left to undo is the lost files only; once they are given up
    // on, no plan with nothing to undo is offered.
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray left = QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray();
    file.close();
    EXPECT_EQ(left.size(), 5);
    for (const auto& value : left) EXPECT_TRUE(value.toObject().value("source").toString().contains("lost"));
}

TEST_F(MainAppMaintenanceTest, APlanWhoseOtherEntriesWereNeverMovedIsNotOfferedAgain)
{
    MainApp& w = open();
    const QString plan = applied_batch(w);
    // b was listed but never moved: it is back at its source, not at out/.
    fs::rename(out / "b.pdf", in / "b.pdf");
    {
        MessageBoxAnswerer answerer({"OK", "OK"});
        w.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].text, "Restored 1 file(s). Skipped 0. 1 listed file(s) had not been moved.");
    }
    EXPECT_FALSE(QFile::exists(plan));
    MessageBoxAnswerer answerer;
    w.undo_last_run();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, "No undo plans available.");
}

// Every file of the last run was taken back already (from the history): the
// undo says there was nothing left to undo, not that it restored nothing.
TEST_F(MainAppMaintenanceTest, APlanWhoseFilesAreAllBackSaysThereWasNothingLeftToUndo)
{
    MainApp& w = open();
    const QString plan = applied_batch(w);
    for (const std::string name : {"a.pdf", "b.pdf"}) fs::rename(out / name, in / name);
    {
        MessageBoxAnswerer answerer({"OK", "OK"});
        w.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].text,
                  "There was nothing left to undo: the files of the last run are already back in their places.");
    }
    EXPECT_FALSE(QFile::exists(plan));
}
