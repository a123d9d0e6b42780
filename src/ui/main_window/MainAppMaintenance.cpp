// The window's maintenance operations: undoing the last applied batch from
// its undo plan, the review history, clearing caches, resetting what was
// learned, and the offer to manage the local backends.
#include "ui/main_window/MainApp.hpp"

#include "config/CallWithBreaks.hpp"
#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "config/StepWorker.hpp"
#include "llm/BackendHardwareSupport.hpp"
#include "storage/IStorageProvider.hpp"
#include "store/CacheMaintenanceService.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UndoManager.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/main_window/CacheMaintenanceDialog.hpp"
#include "ui/main_window/MainAppText.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/UndoProgressWindow.hpp"
#include "ui/review/ReviewHistoryDialog.hpp"
#include "updates/BackendManagementText.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

using MainAppText::tr_main;
using BackendManagementText::tr_manage;

// The stores follow the restored moves, a slice of the moves at a time:
// the review history's "Applied" rows (for each move, the newest row of it
// not undone yet is marked undone), then the cached rows, which go back
// with the files so that the next analysis of the folder finds the answers
// it already had. After each move the progress counts it; the window paints
// between.
void update_stores_of_restored(ReviewHistoryStore& history, DatabaseManager& database,
                               const UndoManager::UndoResult& result, const std::shared_ptr<spdlog::logger>& logger,
                               UndoProgressWindow& progress)
{
    constexpr std::size_t kMovesPerSlice = 2000;
    constexpr std::chrono::milliseconds kRowsFor{4};
    const std::vector<UndoManager::Entry>& restored = result.restored_entries;
    if (restored.empty()) return;
    const auto wait_step = [&progress] { progress.pump(); };
    std::optional<DatabaseWriteBatch> cache_rows;
    if (database.is_open()) cache_rows.emplace(database, DatabaseWriteBatch::kDefaultCommitInterval, wait_step);
    StepWorker disk;
    std::vector<std::pair<std::string, std::string>> moves;
    for (std::size_t from = 0; from < restored.size(); from += kMovesPerSlice) {
        const std::size_t to = std::min(restored.size(), from + kMovesPerSlice);
        if (history.is_open()) {
            moves.clear();
            for (std::size_t i = from; i < to; ++i) moves.emplace_back(restored[i].source, restored[i].destination);
            std::string error;
            // A slice's transaction commits, and may checkpoint, where the
            // disk can keep it waiting: on a thread of its own, the window
            // painting meanwhile. Nothing the window does in its breaks
            // touches the history.
            call_with_breaks([&] { return history.mark_moves_undone(moves, &error); }, wait_step);
            if (!error.empty() && logger) logger->warn("Failed to mark review history rows undone: {}", error);
            wait_step();
        }
        for (std::size_t i = from; i < to;) {
            std::size_t moved_to = i + 1;
            if (cache_rows) {
                // The rows' looks at the disk and their statements, whose
                // pages another program's writes may have pushed out of
                // memory, wait on the worker, a few milliseconds' worth of
                // rows at a time (a hand-over per row would cost the undo
                // more than the rows); the batch's pacing stays here.
                moved_to = disk.run(
                    [&] {
                        const auto until = std::chrono::steady_clock::now() + kRowsFor;
                        std::size_t next = i;
                        do {
                            database.move_categorization_back(restored[next].source, restored[next].destination);
                            ++next;
                        } while (next < to && std::chrono::steady_clock::now() < until);
                        return next;
                    },
                    wait_step);
            }
            for (; i < moved_to; ++i) {
                if (cache_rows) cache_rows->step();
                progress(i + 1, restored.size());
            }
        }
    }
    if (cache_rows && !cache_rows->finish() && logger) {
        logger->warn("Some cached categorizations of the undone files could not be moved back.");
    }
}

// The moves taken back take back what they taught the learning store.
void withdraw_restored_learning(UserLearningStore& learning, const UndoManager::UndoResult& result,
                                const std::shared_ptr<spdlog::logger>& logger, UndoProgressWindow& progress)
{
    if (!learning.is_open() || result.restored_entries.empty()) return;
    std::vector<UserLearningStore::AppliedMove> moves;
    moves.reserve(result.restored_entries.size());
    for (const UndoManager::Entry& restored : result.restored_entries) {
        moves.push_back({restored.source, restored.destination});
    }
    std::string error;
    // A long batch's teachings take a while to withdraw, each move's look-up
    // reading pages the disk may be slow to give back: the whole withdrawal
    // runs on a thread of its own, its transaction with it, while the window
    // paints. Nothing the window does meanwhile touches the learning store.
    const bool withdrawn = call_with_breaks([&] { return learning.withdraw_applied_moves(moves, nullptr, &error); },
                                            [&progress] { progress.pump(); });
    if (!withdrawn && logger) {
        logger->warn("Failed to withdraw learned categorizations of the undone moves: {}", error);
    }
}

} // namespace

std::optional<AnalysisRuntimeLock::Lease> MainApp::take_undo_lock()
{
    AnalysisRuntimeLock::Metadata metadata;
    metadata.owner = AnalysisRuntimeLock::Owner::Gui;
    metadata.description = "GUI undo";
    std::string error;
    std::optional<AnalysisRuntimeLock::Lease> lease;
    // Taking the lock writes its files durably, which waits for the file
    // system's journal while another program fills the disk: on a thread of
    // its own, the window painting. Closed meanwhile, the window undoes
    // nothing and the lease, if taken, goes at once.
    changing_analysis_lock = true;
    const bool still_open = ask_while_painting([&] {
        if (analysis_lock_file_step) analysis_lock_file_step(true);
        lease = analysis_runtime_lock.try_acquire(metadata, &error);
    });
    changing_analysis_lock = false;
    if (!still_open) return std::nullopt;
    if (!lease) {
        if (ui_logger) ui_logger->warn("Undo refused: {}", error.empty() ? std::string("unknown error") : error);
        show_error_dialog(error.empty() ? std::string("Analysis is already running.") : error);
    }
    return lease;
}

void MainApp::undo_last_run()
{
    const std::optional<QString> plan = undo_manager.latest_plan_path();
    if (!plan) {
        // Nothing to take back is no fault: an information box, not an error.
        QMessageBox none(this);
        none.setIcon(QMessageBox::Information);
        none.setWindowTitle(tr_main("Undo last run"));
        none.setTextFormat(Qt::PlainText);
        none.setText(QStringLiteral("No undo plans available."));
        none.setStandardButtons(QMessageBox::Ok);
        DialogUtils::make_room_for_title(none);
        none.exec();
        return;
    }
    QMessageBox confirm(this);
    confirm.setWindowTitle(tr_main("Undo last run"));
    confirm.setText(tr_main("This will attempt to move files back to their original locations based on the last "
                            "run.\n\nPlan file: %1")
                        .arg(*plan));
    confirm.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    confirm.setDefaultButton(QMessageBox::Cancel);
    if (confirm.exec() != QMessageBox::Ok) return;
    // The undo plan manager rewrites a partly undone plan to what is left
    // and removes an emptied one; the window never deletes a plan itself.
    const std::optional<QString> summary = run_undo_plan(*plan);
    if (summary && ui_logger) ui_logger->info("{}", summary->toStdString());
}

bool MainApp::perform_undo_from_plan(const QString& plan_path)
{
    int restored = 0;
    return run_undo_plan(plan_path, &restored).has_value() && restored > 0;
}

std::optional<QString> MainApp::run_undo_plan(const QString& plan_path, int* restored)
{
    std::optional<AnalysisRuntimeLock::Lease> lease = take_undo_lock();
    if (!lease) return std::nullopt;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    UndoManager::UndoResult result;
    {
        // The stores follow the files under the same window: their writes
        // take a while for a long plan too.
        UndoProgressWindow progress(this, tr_main("Undo last run"));
        progress.begin_step(tr_main("Moving the files back"), 0);
        result = undo_manager.undo_plan(plan_path, std::ref(progress));
        progress.begin_step(tr_main("Updating the history and the cache"), result.restored_entries.size());
        update_stores_of_restored(review_history, database, result, core_logger, progress);
        withdraw_restored_learning(learning_store, result, core_logger, progress);
        progress.pump();
    }
    QApplication::restoreOverrideCursor();
    if (restored != nullptr) *restored = result.restored_count;
    QString summary =
        QCoreApplication::translate("MainApp", "Restored %n file(s).", nullptr, result.restored_count) +
        QLatin1Char(' ') + QCoreApplication::translate("MainApp", "Skipped %n.", nullptr, result.skipped_count);
    if (result.restored_count == 0 && result.skipped_count == 0 && result.not_moved_count > 0) {
        // Every file of the plan is back already (undone from the history,
        // say): nothing was left to undo, and the plan is gone.
        summary = QCoreApplication::translate(
            "MainApp", "There was nothing left to undo: the files of the last run are already back in their places.");
    } else if (result.not_moved_count > 0) {
        summary += QLatin1Char(' ') + QCoreApplication::translate("MainApp", "%n listed file(s) had not been moved.",
                                                                  nullptr, result.not_moved_count);
    }
    // The undo is over: another analysis or apply may start while the box
    // waits for its OK. Letting go deletes the lock's files, on a thread of
    // its own as taking it; a window closed meanwhile shows no report.
    changing_analysis_lock = true;
    const bool still_open = ask_while_painting([&] {
        if (analysis_lock_file_step) analysis_lock_file_step(false);
        lease.reset();
    });
    changing_analysis_lock = false;
    if (!still_open) return summary;
    QMessageBox done(this);
    done.setIcon(QMessageBox::Information);
    done.setWindowTitle(tr_main("Undo complete"));
    done.setStandardButtons(QMessageBox::Ok);
    DialogUtils::set_undo_report(done, summary, result.messages);
    summary = done.text();
    done.exec();
    return summary;
}

void MainApp::show_review_history_dialog()
{
    if (!storage_provider) {
        show_error_dialog("No storage provider is available for history undo.");
        return;
    }
    if (!review_history.is_open()) {
        show_error_dialog("The review history database is not available.");
        return;
    }
    // Each entry goes back through the provider that moved it, which the
    // registry finds by the entry's provider id.
    ReviewHistoryDialog dialog(review_history, *storage_provider, &storage_registry, this);
    dialog.set_analysis_lock(analysis_runtime_lock);
    dialog.set_learning_store(&learning_store);
    dialog.set_categorization_database(&database);
    dialog.exec();
}

void MainApp::open_review_history_dialog()
{
    show_review_history_dialog();
}

void MainApp::show_cache_cleanup_dialog()
{
    CacheMaintenanceService::Callbacks callbacks;
    callbacks.clear_categorization_cache = [this](std::string& error) {
        if (database.clear_all_categorizations(true)) return true;
        error = tr_main("Failed to clear the categorization cache.").toStdString();
        return false;
    };
    callbacks.clear_log_files = [](std::string& error) { return Logger::clear_logs(&error); };
    CacheMaintenanceService service(settings.get_config_dir(), std::move(callbacks));
    CacheMaintenanceDialog dialog(service, analysis_in_progress, this);
    dialog.exec();
}

void MainApp::open_cache_cleanup_dialog()
{
    show_cache_cleanup_dialog();
}

void MainApp::reset_learned_behavior()
{
    if (analysis_in_progress) return;
    const QString title = tr_main("Reset learned behavior?");
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(title);
    box.setText(tr_main("This removes category examples learned from your approved reviews. It does not clear "
                        "ordinary caches or touch your files."));
    box.setInformativeText(tr_main("Current whitelists will be re-imported afterwards so selected whitelists still work."));
    QPushButton* reset = box.addButton(tr_main("Reset"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() != reset) return;
    std::string error;
    if (learning_store.clear_all(&error)) {
        sync_whitelists_to_learning_store();
        QMessageBox::information(this, title, tr_main("Learned behavior reset. Current whitelists remain configured."));
    } else {
        QMessageBox::warning(this, title,
                             tr_main("Failed to reset learned behavior: %1").arg(QString::fromStdString(error)));
    }
}

void MainApp::offer_backend_management(const BackendHardwareSupport& support)
{
    // Never over a run or another modal window: asked again a second later.
    if (analysis_in_progress || QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(1000, this, [this, support] { offer_backend_management(support); });
        return;
    }
    const char* variable = std::getenv("TESSARY_BACKEND_MAINTENANCE_ERROR");
    const QString failure = variable != nullptr ? QString::fromLocal8Bit(variable) : QString();
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("backendManagementOffer"));
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(DialogUtils::window_title(tr_manage("Manage local backends...")));
    box.setText(failure.isEmpty()
                    ? tr_manage("Hardware support has changed. Review the local backends for this computer.")
                    : tr_manage("Backend changes could not be applied. Review pending changes in backend management."));
    if (!failure.isEmpty()) box.setDetailedText(failure);
    QPushButton* manage = box.addButton(tr_manage("Manage local backends..."), QMessageBox::AcceptRole);
    box.addButton(tr_manage("Not now"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == manage) show_backend_management_dialog();
}
