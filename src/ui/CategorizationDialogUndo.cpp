// Taking the last applied batch back from inside the review dialog.
#include "ui/CategorizationDialog.hpp"

#include "config/Utils.hpp"
#include "storage/IStorageProvider.hpp"
#include "store/ReviewHistoryStore.hpp"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QPushButton>
#include <QStandardItem>
#include <QStandardItemModel>

#include <spdlog/logger.h>

#include <algorithm>
#include <filesystem>

// Takes the lock, moves the batch back, refreshes the table and the saved plan, then sets the
// summary and the buttons. When nothing came back it returns with the summary and buttons as they
// were.
void CategorizationDialog::on_undo_button_clicked()
{
    // The lease lives until the method returns, so the lock is held through the moves, the table
    // refresh and the saving of the plan. If it is refused, nothing has been touched yet.
    std::optional<AnalysisRuntimeLock::Lease> lease;
    if (analysis_lock) {
        lease = take_analysis_lock("GUI undo");
        if (!lease) return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool undone = undo_move_history();
    if (undone) {
        // The earlier value is put back instead of false, so a caller that had already set the
        // flag still finds it set.
        const bool was_updating = updating_model;
        updating_model = true;
        update_status_after_undo();
        updating_model = was_updating;
        // The saved plan keeps only the moves still out, or goes.
        persist_move_plan();
    }
    QApplication::restoreOverrideCursor();
    if (!undone) return;
    // The counts are captured by value, so the text does not depend on the two lists when it is
    // built. With five moves and two failures it reports 3 taken back and 2 that could not be.
    const int taken_back = static_cast<int>(last_undone.size());
    const int still_out = static_cast<int>(move_history.size());
    set_summary_line([taken_back, still_out] {
        const QString undone_text =
            QCoreApplication::translate("CategorizationDialog", "Undone: %1 change(s) taken back.").arg(taken_back);
        if (still_out == 0) return undone_text;
        return undone_text + QLatin1Char(' ') +
               QCoreApplication::translate("CategorizationDialog", "%1 could not be taken back; their Status says why.")
                   .arg(still_out);
    });
    if (move_history.empty()) {
        restore_action_buttons();
        if (undo_button != nullptr) {
            undo_button->setEnabled(false);
            undo_button->setVisible(false);
        }
    }
    // Otherwise the moves that could not come back keep the undo button and
    // Close, for another attempt.
}

// Splits move_history into last_undone, which update_status_after_undo reads, and the moves that
// failed, which become the new history. Returns true when at least one move came back, so true can
// still mean a partial undo.
bool CategorizationDialog::undo_move_history()
{
    last_undone.clear();
    if (move_history.empty()) return false;
    const std::size_t total = move_history.size();
    std::vector<MoveRecord> remaining;
    // Newest first: a file moved into a folder made earlier in the batch
    // comes back before that folder is removed.
    for (auto it = move_history.rbegin(); it != move_history.rend(); ++it) {
        std::string error;
        if (!move_file_back(it->source, it->destination, it->created_directories, &error)) {
            // The row may no longer exist in the table; then the tooltip is skipped, but the move
            // still stays in the history.
            if (model != nullptr && it->row >= 0 && it->row < model->rowCount()) {
                if (QStandardItem* status = model->item(it->row, kColumnStatus)) {
                    status->setToolTip(QString::fromStdString(error));
                }
            }
            remaining.push_back(*it);
            continue;
        }
        // Ids below 1 have no history row to mark. A failed mark is only logged: the file is
        // already back, so the move still counts as undone.
        if (history_store != nullptr && it->history_id >= 1) {
            std::string mark_error;
            if (!history_store->mark_undone(it->history_id, &mark_error) && core_logger) {
                core_logger->warn("Failed to mark review history row {} undone: {}", it->history_id, mark_error);
            }
        }
        last_undone.push_back(*it);
    }
    // Every move failed, so move_history still holds them all in their old order.
    if (last_undone.empty()) return false;
    // Both lists were filled newest first and are turned back to oldest first, so another attempt
    // again starts with the newest. With A, B, C and only B failing, last_undone goes from C, A to
    // A, C and the history keeps B.
    std::reverse(remaining.begin(), remaining.end());
    move_history = std::move(remaining);
    std::reverse(last_undone.begin(), last_undone.end());
    if (core_logger) core_logger->info("Undo completed for {} of {} moved file(s)", last_undone.size(), total);
    return true;
}

// Here source is the place the file came from and destination the place it was moved to, so the
// log prints them the other way round. On failure a non-null error gets a non-empty text, with
// "unknown error" standing in for an empty provider message; on success it is left alone.
bool CategorizationDialog::move_file_back(const std::string& source, const std::string& destination,
                                          const std::vector<std::string>& created_directories, std::string* error)
{
    if (storage_provider == nullptr) {
        if (core_logger) {
            core_logger->error("Undo move failed '{}' -> '{}': no storage provider available", destination, source);
        }
        if (error != nullptr) *error = "no storage provider available";
        return false;
    }
    const StorageMutationResult result = storage_provider->undo_move(source, destination, created_directories);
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
        if (record.row < 0 || record.row >= model->rowCount()) continue;
        // The row is back where it was before the batch: still selected (or
        // not) and not applied.
        const QStandardItem* process = model->item(record.row, kColumnProcess);
        // Unchecked rows go through the common status update. Checked rows, and rows without a
        // process item, are reset here, which also clears a tooltip left by an earlier failed
        // undo.
        if (process != nullptr && process->checkState() != Qt::Checked) {
            update_status_column(record.row, false, false, false, false);
        } else if (QStandardItem* status = model->item(record.row, kColumnStatus)) {
            status->setData(static_cast<int>(ReviewRowStatus::None), kRoleStatus);
            status->setData(QVariant(), kRoleStatusReason);
            status->setToolTip(QString());
            status->setForeground(QBrush());
            apply_status_text(status);
        }
        // The name is taken from the source path, so a row whose file was renamed by the batch
        // shows its former name again.
        const std::string name = Utils::path_to_utf8(Utils::utf8_to_path(record.source).filename());
        QStandardItem* file_item = model->item(record.row, kColumnFile);
        if (file_item != nullptr && !name.empty() && file_item->text() != QString::fromStdString(name)) {
            file_item->setText(QString::fromStdString(name));
        }
        update_preview_column(record.row);
    }
}
