// Taking the last applied batch back from inside the review dialog.
#include "ui/review/CategorizationDialog.hpp"

#include "config/StepWorker.hpp"
#include "config/Utils.hpp"
#include "storage/IStorageProvider.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/ReviewHistoryWriteBatch.hpp"
#include "ui/widgets/FlagScope.hpp"
#include "ui/review/ReviewBatchProgress.hpp"
#include "ui/review/TableSortingPause.hpp"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QPushButton>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItem>
#include <QStandardItemModel>

#include <spdlog/logger.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <utility>

void CategorizationDialog::on_undo_button_clicked()
{
    if (active_batch != nullptr) return;
    std::optional<AnalysisRuntimeLock::Lease> lease;
    std::optional<std::string> refused;
    std::optional<std::pair<std::string, std::string>> failure;
    bool undone = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        const TableSortingPause sorting_pause(table_view);
        // A long undo shows its count and lets the window paint; closing the
        // window stops it after the file in progress.
        ReviewBatchProgress progress(this, batch_progress_label, batch_progress_bar,
                                     ReviewBatchProgress::Kind::Undoing, static_cast<int>(move_history.size()));
        batch_progress = &progress;
        // When another process holds the lock, nothing moves back; a close
        // while it is taken moves nothing back either.
        if (analysis_lock) {
            std::string lock_error;
            lease = take_analysis_lock("GUI undo", lock_error);
            if (!lease) refused = lock_error;
        }
        if (refused || progress.close_requested()) {
            batch_progress = nullptr;
        } else {
            undo_under_lock(progress, undone, failure);
            let_go_of_analysis_lock(lease);
            batch_progress = nullptr;
        }
    }
    QApplication::restoreOverrideCursor();
    if (refused) {
        report_lock_refusal("GUI undo", *refused);
        return;
    }
    show_undo_outcome(undone, failure);
}

void CategorizationDialog::undo_under_lock(ReviewBatchProgress& progress, bool& undone,
                                           std::optional<std::pair<std::string, std::string>>& failure)
{
    try {
        undone = undo_move_history(&failure);
        if (undone) {
            const FlagScope rewriting(updating_model);
            const FlagScope planning_later(holding_move_names);
            update_status_after_undo();
        }
    } catch (const std::exception& error) {
        if (!failure) failure.emplace(std::string(), error.what());
    } catch (...) {
        if (!failure) failure.emplace(std::string(), "unknown error");
    }
    if (undone) {
        try {
            // The saved plan keeps only the moves still out, or goes.
            persist_move_plan();
        } catch (const std::exception& error) {
            if (!failure) failure.emplace(std::string(), error.what());
        }
        // The summary takes the focus once the buttons are as they stay.
        progress.focus_afterwards(nullptr);
    }
}

void CategorizationDialog::show_undo_outcome(bool undone,
                                             const std::optional<std::pair<std::string, std::string>>& failure)
{
    if (undone) {
        batch_interrupted = false;
        const int taken_back = static_cast<int>(last_undone.size());
        const int still_out = static_cast<int>(move_history.size());
        set_summary_line([taken_back, still_out] {
            const QString undone_text =
                QCoreApplication::translate("CategorizationDialog", "Undone: %n change(s) taken back.", nullptr,
                                            taken_back);
            if (still_out == 0) return undone_text;
            return undone_text + QLatin1Char(' ') +
                   QCoreApplication::translate("CategorizationDialog",
                                               "%n could not be taken back; their Status says why.", nullptr,
                                               still_out);
        });
        // Said once, wherever the focus was, before the Undo button (which
        // may have it) goes; Tab goes on from there to the buttons.
        say_summary();
        if (move_history.empty()) {
            restore_action_buttons();
            if (undo_button != nullptr) {
                undo_button->setEnabled(false);
                undo_button->setVisible(false);
            }
        }
    }
    // Otherwise the moves that could not come back keep the undo button and
    // Close, for another attempt.
    if (failure) show_batch_failure(*failure, true);
}

bool CategorizationDialog::undo_move_history(std::optional<std::pair<std::string, std::string>>* failure)
{
    last_undone.clear();
    if (move_history.empty()) return false;
    const std::size_t total = move_history.size();
    std::vector<MoveRecord> remaining;
    // Newest first: a file moved into a folder made earlier in the batch
    // comes back before that folder is removed. An error stops the walk:
    // that record and the older ones stay for another attempt.
    std::optional<std::pair<std::string, std::string>> stopped;
    // The history rows marked undone go in a few commits, not one per row.
    std::optional<ReviewHistoryWriteBatch> history_rows;
    if (history_store != nullptr && history_store->is_open()) {
        history_rows.emplace(*history_store, ReviewHistoryWriteBatch::kDefaultCommitInterval,
                             [this] { take_batch_break(); });
    }
    // The cached rows go back with the files, as the apply moved them.
    std::optional<DatabaseWriteBatch> cache_rows;
    if (database != nullptr) {
        cache_rows.emplace(*database, DatabaseWriteBatch::kDefaultCommitInterval, [this] { take_batch_break(); });
    }
    // The moves back go into the folders below the one that holds every
    // source, each opened once, never through a link that leads out.
    std::unique_ptr<StorageMoveBatch> moves_back;
    if (storage_provider != nullptr) moves_back = storage_provider->begin_move_batch(common_source_folder());
    // Each move back waits for the disk on a worker while the window paints:
    // another program writing to the same disk can hold a rename for most of
    // a second. The records and the rows stay on this thread.
    StepWorker disk;
    const std::function<void()> wait_step = [this] { take_batch_break(); };
    std::size_t index = move_history.size();
    while (index > 0) {
        if (history_rows) history_rows->step();
        if (cache_rows) cache_rows->step();
        if (batch_progress != nullptr) {
            batch_progress->advance(static_cast<int>(total - index));
            if (batch_progress->close_requested()) break;
        }
        MoveRecord& record = move_history[index - 1];
        std::string error;
        bool back = false;
        const std::string name = Utils::path_to_utf8(Utils::utf8_to_path(record.source).filename());
        try {
            back = disk.run(
                [&] {
                    return move_file_back(record.source, record.destination, record.created_directories, &error,
                                          moves_back.get(), record.identity, static_cast<std::int64_t>(record.size),
                                          record.mtime);
                },
                wait_step);
            // The stores follow on the same worker: their pages may have to be
            // read back from the same busy disk.
            if (back) {
                disk.run(
                    [&] {
                        if (database != nullptr) database->move_categorization_back(record.source, record.destination);
                        if (history_store == nullptr || record.history_id < 1) return;
                        std::string mark_error;
                        if (!history_store->mark_undone(record.history_id, &mark_error) && core_logger) {
                            core_logger->warn("Failed to mark review history row {} undone: {}", record.history_id,
                                              mark_error);
                        }
                    },
                    wait_step);
            }
        } catch (const std::exception& thrown) {
            stopped.emplace(name, thrown.what());
            if (core_logger) core_logger->error("Undo stopped at '{}': {}", record.source, thrown.what());
        } catch (...) {
            stopped.emplace(name, "unknown error");
            if (core_logger) core_logger->error("Undo stopped at '{}': unknown error", record.source);
        }
        if (stopped) {
            if (back) {
                last_undone.push_back(std::move(record));
                --index;
            }
            break;
        }
        --index;
        if (!back) {
            const int row = row_of(record);
            if (model != nullptr && row >= 0) {
                if (QStandardItem* status = model->item(row, kColumnStatus)) {
                    status->setToolTip(QString::fromStdString(error));
                }
            }
            remaining.push_back(std::move(record));
            continue;
        }
        // Moved, not copied: the walk is done with the record, and freeing
        // tens of thousands of copies at the end is one long step.
        last_undone.push_back(std::move(record));
    }
    if (history_rows) history_rows->finish();
    if (cache_rows && !cache_rows->finish() && core_logger) {
        core_logger->warn("Some cached categorizations of the undone files could not be moved back.");
    }
    if (stopped && failure != nullptr) *failure = stopped;
    // The records the walk did not reach stay, oldest first.
    std::reverse(remaining.begin(), remaining.end());
    remaining.insert(remaining.begin(), std::make_move_iterator(move_history.begin()),
                     std::make_move_iterator(move_history.begin() + static_cast<std::ptrdiff_t>(index)));
    move_history = std::move(remaining);
    if (last_undone.empty()) return false;
    withdraw_learning(last_undone);
    std::reverse(last_undone.begin(), last_undone.end());
    if (core_logger) core_logger->info("Undo completed for {} of {} moved file(s)", last_undone.size(), total);
    return true;
}

bool CategorizationDialog::move_file_back(const std::string& source, const std::string& destination,
                                          const std::vector<std::string>& created_directories, std::string* error,
                                          StorageMoveBatch* batch, const StorageMoveIdentity& identity,
                                          std::int64_t size, std::int64_t mtime)
{
    if (storage_provider == nullptr) {
        if (core_logger) {
            core_logger->error("Undo move failed '{}' -> '{}': no storage provider available", destination, source);
        }
        if (error != nullptr) *error = "no storage provider available";
        return false;
    }
    // Only the file the move put there goes back.
    const StorageMutationResult result =
        batch != nullptr ? batch->undo_moved_entry(source, destination, created_directories, {identity, size, mtime})
                         : storage_provider->undo_move(source, destination, created_directories);
    if (result.success) return true;
    const std::string message = result.message.empty() ? std::string("unknown error") : result.message;
    if (core_logger) core_logger->error("Undo move failed '{}' -> '{}': {}", destination, source, message);
    if (error != nullptr) *error = message;
    return false;
}

void CategorizationDialog::update_status_after_undo()
{
    if (model == nullptr) return;
    for (const MoveRecord& record : last_undone) {
        if (batch_progress != nullptr) batch_progress->advance(static_cast<int>(last_undone.size()));
        const int row = row_of(record);
        if (row < 0) continue;
        // The row is back where it was before the batch: still selected (or
        // not) and not applied.
        const QStandardItem* process = model->item(row, kColumnProcess);
        if (process != nullptr && process->checkState() != Qt::Checked) {
            update_status_column(row, false, false, false, false);
        } else if (QStandardItem* status = model->item(row, kColumnStatus)) {
            status->setData(static_cast<int>(ReviewRowStatus::None), kRoleStatus);
            status->setData(QVariant(), kRoleStatusReason);
            status->setToolTip(QString());
            status->setForeground(QBrush());
            apply_status_text(status);
        }
        const std::string name = Utils::path_to_utf8(Utils::utf8_to_path(record.source).filename());
        QStandardItem* file_item = model->item(row, kColumnFile);
        if (file_item != nullptr && !name.empty() && file_name_of(file_item) != name) set_file_name_of(file_item, name);
        update_preview_column(row);
    }
}
