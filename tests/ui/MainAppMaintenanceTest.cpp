/*
 * Checks the window's maintenance actions: undoing the last run, the review history, resetting
 * learned behavior, the backend offer and clearing the cache. The tests call the window's methods
 * directly and then read the boxes it showed, where the first is usually the question and the
 * second the report. No analysis is run: applied_batch moves two files and writes the matching
 * plan and history rows, which stands for a finished run. Where a test has several blocks on one
 * window, each goes on from the files and stores the block before it left.
 */
#include "MainAppTestSupport.hpp"

#include "AnalysisLockHolder.hpp"
#include "CapturedLog.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ModalDialogDriver.hpp"
#include "WaitFor.hpp"
#include "llm/BackendHardwareSupport.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UndoManager.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/ReviewHistoryDialog.hpp"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

// Creates the parent folders when needed and replaces a file that is already there. Binary mode
// keeps the bytes as given, which the later comparisons rely on.
void write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keeps the source and destination folders of the batch, which are set only once applied_batch has
// run.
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
            // Each file contains its own name, so after an undo the content shows which file came
            // back where.
            write(in / name, name);
            fs::create_directories(out);
            // A real move through the provider, so that the size, time and identity written into
            // the plan are those of the file as it now lies in out/.
            const auto moved = provider.move_entry((in / name).string(), (out / name).string());
            // EXPECT and not ASSERT throughout this helper, because ASSERT returns without a value
            // and cannot be used in a function that returns one.
            EXPECT_TRUE(moved.success) << moved.message;
            entries.push_back(UndoManager::Entry{(in / name).string(), (out / name).string(),
                                                 static_cast<std::int64_t>(moved.metadata.size_bytes),
                                                 moved.metadata.mtime, moved.metadata.stable_identity,
                                                 moved.metadata.revision_token, {}});
            ReviewHistoryStore::Entry row;
            // The same provider id goes into the history rows and into the plan below.
            row.provider_id = "local_fs";
            row.source_path = (in / name).string();
            row.destination_path = (out / name).string();
            row.original_file_name = name;
            row.final_file_name = name;
            EXPECT_TRUE(w.review_history.record_entry(row).has_value());
        }
        std::string path;
        // The path of the saved plan comes back through the last argument; the tests use it to see
        // whether the plan was kept or deleted.
        EXPECT_TRUE(w.undo_manager.save_plan(in.string(), "local_fs", entries, nullptr, &path));
        return QString::fromStdString(path);
    }

    fs::path in;
    fs::path out;
};

} // namespace

// One sequence on one window: no plan, a refused question, a partial undo, an undo blocked by the
// lock, and finally the rest. The blocks depend on their order, because the plan shrinks from two
// entries to one to none.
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
    // Made only now, since the block above needs a window without any plan.
    const QString plan = applied_batch(w);
    {
        // Cancel is the default: Return takes nothing back.
        MessageBoxAnswerer answerer({"<Return>"});
        w.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Undo last run");
        EXPECT_EQ(answerer.seen[0].default_button, "Cancel");
        EXPECT_TRUE(answerer.seen[0].text.endsWith("Plan file: " + plan));
        // The file still lies in the destination, so the refused question moved nothing.
        EXPECT_TRUE(fs::exists(out / "a.pdf"));
    }
    {
        // b's old place is taken again: only a comes back, the plan keeps b.
        write(in / "b.pdf", "NEW");
        MessageBoxAnswerer answerer({"OK", "OK"});
        w.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].title, "Undo complete");
        EXPECT_TRUE(answerer.seen[1].text.startsWith("Restored 1 file(s). Skipped 1.\n")) << answerer.seen[1].text.toStdString();
        EXPECT_TRUE(answerer.seen[1].text.contains("Source already exists")) << answerer.seen[1].text.toStdString();
        EXPECT_TRUE(fs::exists(in / "a.pdf"));
        ASSERT_TRUE(QFile::exists(plan));
        QFile file(plan);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The plan is written anew with what could not be restored: of two entries only b's is
        // left, so a later undo can try it again.
        const QJsonArray left = QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray();
        ASSERT_EQ(left.size(), 1);
        EXPECT_EQ(left[0].toObject().value("source").toString().toStdString(), (in / "b.pdf").string());
        for (const auto& row : w.review_history.entries(0)) {
            // Compares both rows at once: a's must be marked undone and b's must not, since b was
            // skipped.
            EXPECT_EQ(row.undone, row.original_file_name == "a.pdf") << row.original_file_name;
        }
    }
    {
        // Frees b's old place, so that the held lock is the only thing left to stop the undo.
        fs::remove(in / "b.pdf");
        // Takes the lock in the window's own runtime folder and lives until the end of the block,
        // so the next block finds it free.
        AnalysisLockHolder holder(data_dir / "runtime");
        ASSERT_TRUE(holder.locked());
        MessageBoxAnswerer answerer({"OK", "OK"});
        w.undo_last_run();
        // The question is still asked first; the refusal because of the lock comes as the second
        // box.
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_TRUE(answerer.seen[1].text.startsWith("Analysis is already running")) << answerer.seen[1].text.toStdString();
        EXPECT_TRUE(fs::exists(out / "b.pdf"));
    }
    {
        MessageBoxAnswerer answerer({"OK", "OK"});
        // The same call as before, now without an obstacle: the remaining entry is restored, the
        // plan is deleted and both history rows count as undone.
        w.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].text, "Restored 1 file(s). Skipped 0.");
        EXPECT_EQ(fs::exists(in / "b.pdf"), true);
        EXPECT_FALSE(QFile::exists(plan));
        for (const auto& row : w.review_history.entries(0)) EXPECT_TRUE(row.undone) << row.original_file_name;
    }
    EXPECT_TRUE(ui_log.contains("Restored 1 file(s). Skipped 0.")) << ui_log.text();
}

// The plain case with nothing in the way. Both files return with their own content, and the report
// appears in the box as well as in the log.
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

// Three openings: one that works, one without a storage provider and one whose database cannot be
// opened.
TEST_F(MainAppMaintenanceTest, TheHistoryOpenerNeedsAProviderAndItsDatabase)
{
    {
        MainApp& w = open();
        ReviewHistoryStore::Entry recorded;
        recorded.original_file_name = "seen.pdf";
        recorded.final_file_name = "seen.pdf";
        ASSERT_TRUE(w.review_history.record_entry(recorded).has_value());
        MessageBoxAnswerer answerer;
        // Stays -1 if the dialog never appears, so that case cannot pass for an empty history.
        int rows = -1;
        ModalDialogDriver driver("Rename and Categorization History", [&rows](QDialog& dialog) {
            // The driver acts on the dialog with this title, which is the history dialog, so the
            // cast needs no check.
            rows = static_cast<ReviewHistoryDialog&>(dialog).model->rowCount();
            dialog.accept();
        });
        w.show_review_history_dialog();
        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(rows, 1);
        EXPECT_TRUE(answerer.seen.empty());
        // Without a provider the same call shows a message, and the dialog does not open.
        w.storage_provider.reset();
        w.show_review_history_dialog();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, "No storage provider is available for history undo.");
    }
    // The window goes first, so that its database is closed before the file is replaced.
    window->shutdown();
    window.reset();
    fs::remove(data_dir / ReviewHistoryStore::kDatabaseFileName);
    // A folder with the database's name stands where the file should be, so SQLite can neither
    // open nor create it. The entry inside keeps the folder from being empty, so a plain remove
    // would not clear it away.
    fs::create_directories(data_dir / ReviewHistoryStore::kDatabaseFileName / "blocked");
    MainApp& w = open();
    MessageBoxAnswerer answerer;
    w.open_review_history_dialog();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, "The review history database is not available.");
}

// A reset has to drop what was learned from approvals but keep the entries that come from the
// configured whitelists.
TEST_F(MainAppMaintenanceTest, ResettingLearnedBehaviorAsksAndBringsTheWhitelistsBack)
{
    MainApp& w = open();
    // Counts the entries whose source begins with "whitelist:"; rfind with position 0 can match
    // only at the start, so it works as a prefix test.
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
    // Brings the whitelist entries in before they are counted, which gives the number the reset
    // must arrive at again.
    w.sync_whitelists_to_learning_store();
    const std::size_t candidates = whitelist_entries();
    {
        MessageBoxAnswerer answerer({"<Return>"});
        w.reset_learned_behavior();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Reset learned behavior?");
        EXPECT_EQ(answerer.seen[0].default_button, "Cancel");
        // Return picked Cancel, so the one approved example is still there.
        EXPECT_EQ(w.learning_store.approved_example_count(), 1u);
    }
    MessageBoxAnswerer answerer({"Reset", "OK"});
    w.reset_learned_behavior();
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Learned behavior reset. Current whitelists remain configured.");
    EXPECT_EQ(w.learning_store.approved_example_count(), 0u);
    // The same number as before the reset, although the approved example is gone.
    EXPECT_EQ(whitelist_entries(), candidates);
}

// The offer must not interrupt a run. It is made while the flag says one is active and may appear
// only after the flag is cleared.
TEST_F(MainAppMaintenanceTest, TheBackendOfferWaitsForTheRunAndSaysWhatFailed)
{
    struct Case {
        // Holds the value for the environment variable set below, or null when the variable is to
        // be unset.
        const char* variable;
        QString text;
    };
    for (const Case& test_case :
         {Case{nullptr, "Hardware support has changed. Review the local backends for this computer."},
          Case{"queued install failed", "Backend changes could not be applied. Review pending changes in backend "
                                        "management."}}) {
        SCOPED_TRACE(test_case.text.toStdString());
        // Set or cleared before the window opens, so that each case sees its own state and not one
        // left by the case before.
        if (test_case.variable != nullptr) {
            ::setenv("TESSARY_BACKEND_MAINTENANCE_ERROR", test_case.variable, 1);
        } else {
            ::unsetenv("TESSARY_BACKEND_MAINTENANCE_ERROR");
        }
        MainApp& w = open();
        MessageBoxAnswerer answerer({"Not now"});
        // Only the flag is set; no run exists behind it.
        w.analysis_in_progress = true;
        w.offer_backend_management(BackendHardwareSupport{});
        QApplication::processEvents();
        EXPECT_TRUE(answerer.seen.empty());
        // Tied to the window, so the callback cannot run after the window is gone.
        QTimer::singleShot(1500, &w, [&w] { w.analysis_in_progress = false; });
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(wait_for([&answerer] { return !answerer.seen.empty(); }, std::chrono::milliseconds(5000)));
        // The limit is a little below 1500 ms because the clock is read after the timer was
        // started, which can make the measured span slightly shorter.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
        EXPECT_EQ(answerer.seen[0].title, "Manage local backends");
        EXPECT_EQ(answerer.seen[0].text, test_case.text);
        EXPECT_TRUE(answerer.seen[0].buttons.contains("Not now"));
    }
    ::unsetenv("TESSARY_BACKEND_MAINTENANCE_ERROR");
}

// Makes the deletion fail inside the database and checks that the user is told and that the cached
// row survives.
TEST_F(MainAppMaintenanceTest, AFailingCacheClearSaysSo)
{
    // The stores in the configuration folder, where the cache dialog looks.
    window = std::make_unique<MainApp>(*settings, false, true);
    MainApp& w = *window;
    DatabaseManager::ResolvedCategory resolved = w.database.resolve_category("Finance", "Taxes");
    // The row is needed for the failure itself: a delete trigger fires once per row, so clearing
    // an empty table would succeed.
    ASSERT_TRUE(w.database.insert_or_update_file_with_categorization("a.pdf", "F", "/tmp/in", resolved, false, "",
                                                                     false, false));
    // Another connection makes every delete of a cached row fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(w.database.database_path().c_str(), &other), SQLITE_OK);
    // A trigger is stored in the database file, so it also applies to the window's connection and
    // stays after this one is closed. RAISE(ABORT) makes the delete fail and undoes what the
    // statement had changed.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse_clear BEFORE DELETE ON file_categorization "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    MessageBoxAnswerer answerer({"Clear", "OK"});
    ModalDialogDriver driver("Clear cache", [](QDialog& dialog) {
        auto* clear = dialog.findChild<QPushButton*>("categorizationClearButton");
        // The confirmation and the report are both shown during this click and answered by the
        // answerer, so the dialog is accepted only afterwards.
        if (clear != nullptr) clear->click();
        dialog.accept();
    });
    w.show_cache_cleanup_dialog();
    EXPECT_TRUE(driver.acted());
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Failed to clear the categorization cache.");
    // The cached entry can still be read, which shows that the failed clear removed nothing.
    EXPECT_TRUE(w.database.get_categorized_file("/tmp/in", "a.pdf", FileType::File).has_value());
}
