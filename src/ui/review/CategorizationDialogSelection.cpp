// Working in the review table: which rows are processed (Select all, Select
// highlighted, Ctrl+Space, the two automatic selections), in-place and bulk
// edits with what each sets off, preview, the rows a rename-only mode has
// nothing left to do for, and the subcategory switch.
#include "ui/review/CategorizationDialog.hpp"

#include "analysis/FilePreviewService.hpp"
#include "analysis/ReviewNameValidator.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "routing/FolderTreeCatalog.hpp"
#include "ui/review/BulkEditDialog.hpp"
#include "ui/review/CategorizationDialogText.hpp"
#include "ui/review/ReviewBatchProgress.hpp"
#include "ui/review/ReviewProcessItem.hpp"
#include "ui/widgets/FlagScope.hpp"

#include <QCheckBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QKeySequence>
#include <QMessageBox>
#include <QModelIndex>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>

#include <spdlog/logger.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

using CategorizationDialogText::tr_text;
using text_conversions::to_utf8;

bool is_label_column(int column)
{
    return column == CategorizationDialog::kColumnCategory || column == CategorizationDialog::kColumnSubcategory;
}

} // namespace

void CategorizationDialog::connect_editing_signals()
{
    if (select_all_checkbox != nullptr) {
        connect(select_all_checkbox, &QCheckBox::toggled, this, [this](bool checked) { on_select_all_toggled(checked); });
    }
    if (select_highlighted_button != nullptr) {
        connect(select_highlighted_button, &QPushButton::clicked, this, [this] { on_select_highlighted_clicked(); });
    }
    if (bulk_edit_button != nullptr) {
        connect(bulk_edit_button, &QPushButton::clicked, this, [this] { on_bulk_edit_clicked(); });
    }
    if (auto_approve_renames_checkbox != nullptr) {
        connect(auto_approve_renames_checkbox, &QCheckBox::toggled, this,
                [this](bool checked) { on_auto_approve_filename_changes_toggled(checked); });
    }
    if (auto_approve_sorting_checkbox != nullptr) {
        connect(auto_approve_sorting_checkbox, &QCheckBox::toggled, this,
                [this](bool checked) { on_auto_approve_categorization_toggled(checked); });
    }
    if (create_subfolders_checkbox != nullptr) {
        connect(create_subfolders_checkbox, &QCheckBox::toggled, this,
                [this](bool checked) { on_show_subcategories_toggled(checked); });
    }
    if (continue_later_button != nullptr) {
        connect(continue_later_button, &QPushButton::clicked, this, [this] { on_continue_later_button_clicked(); });
    }
    if (preview_button != nullptr) {
        connect(preview_button, &QPushButton::clicked, this, [this] { on_preview_button_clicked(); });
    }
    if (model != nullptr) {
        connect(model, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) { on_item_changed(item); });
    }
    if (table_view != nullptr) {
        connect(table_view, &QTableView::doubleClicked, this,
                [this](const QModelIndex& index) { on_table_double_clicked(index); });
    }
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] { on_select_highlighted_clicked(); });
}

// --- Selecting rows -----------------------------------------------------------

void CategorizationDialog::on_select_all_toggled(bool checked)
{
    apply_select_all(checked);
}

void CategorizationDialog::apply_select_all(bool checked)
{
    if (model == nullptr) return;
    {
        const FlagScope checking(updating_checks);
        {
            // One change for the views, not one per row of a long table:
            // each tick is set quietly, without a notice of its own.
            const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
            const QSignalBlocker quiet(model);
            for (int row = 0; row < model->rowCount(); ++row) {
                QStandardItem* process = model->item(row, kColumnProcess);
                if (process == nullptr) continue;
                if (process->type() == ReviewProcessItem::kType) {
                    static_cast<ReviewProcessItem*>(process)->set_tick_quietly(state);
                } else {
                    process->setCheckState(state);
                }
            }
        }
        if (model->rowCount() > 0) {
            Q_EMIT model->dataChanged(model->index(0, kColumnProcess),
                                      model->index(model->rowCount() - 1, kColumnProcess), {Qt::CheckStateRole});
        }
        // Once every tick is set: the move names follow the whole selection.
        // Only a batch from several folders plans its move names from the
        // selection; otherwise no row's destination depends on the ticks.
        if (include_subdirectories) {
            for (int row = 0; row < model->rowCount(); ++row) update_preview_column(row);
        }
    }
    update_select_all_state();
}

std::vector<int> CategorizationDialog::selected_row_indices() const
{
    std::vector<int> rows;
    if (table_view == nullptr || table_view->selectionModel() == nullptr) return rows;
    // Read from the ranges: asking for the highlighted rows asks each cell
    // of every row, which with a whole long review highlighted takes long.
    // A range that spans the row's columns (rows are highlighted whole)
    // needs no question.
    const QItemSelectionModel& selection = *table_view->selectionModel();
    const int last_column = model != nullptr ? model->columnCount() - 1 : -1;
    for (const QItemSelectionRange& range : selection.selection()) {
        if (range.parent().isValid()) continue;
        const bool whole_rows = range.left() == 0 && range.right() == last_column;
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (whole_rows || selection.isRowSelected(row)) rows.push_back(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CategorizationDialog::on_select_highlighted_clicked()
{
    const std::vector<int> rows = selected_row_indices();
    if (rows.empty()) {
        QMessageBox::information(this, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "No items selected")),
                                 tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Highlight one or more rows to select them for processing.")));
        return;
    }
    apply_check_state_to_rows(rows, Qt::Checked);
}

void CategorizationDialog::apply_check_state_to_rows(const std::vector<int>& rows, Qt::CheckState state)
{
    if (model == nullptr) return;
    {
        const FlagScope checking(updating_checks);
        for (const int row : rows) {
            if (row < 0 || row >= model->rowCount()) continue;
            if (QStandardItem* process = model->item(row, kColumnProcess)) process->setCheckState(state);
        }
        for (const int row : rows) update_preview_column(row);
    }
    update_select_all_state();
}

// --- Automatic selection --------------------------------------------------------

bool CategorizationDialog::row_is_auto_approval_candidate(int row) const
{
    // What the analysis could not categorize is for the user to look at.
    if (model != nullptr && row >= 0 && row < model->rowCount() &&
        status_from_item(model->item(row, kColumnStatus)) == static_cast<int>(ReviewRowStatus::Failed)) {
        return false;
    }
    const std::optional<PreviewRecord> record = build_preview_record_for_row(row, nullptr);
    if (!record) return false;
    // Apply skips a row whose folder a file blocks.
    if (file_blocking(*record)) return false;
    const bool renames = record->destination_name != record->source_name;
    const bool sorts = !record->rename_only && (!record->category.empty() || !record->target_folder.empty());
    if (!renames && !sorts) return false;
    if (renames && !auto_approve_renames) return false;
    if (sorts && !auto_approve_sorting) return false;
    return true;
}

void CategorizationDialog::apply_auto_approval_to_rows()
{
    if (model == nullptr) return;
    int approved = 0;
    {
        const FlagScope checking(updating_checks);
        // Whether a row renames or sorts is its own matter, not the numbering
        // the selection gives its name; the Destinations follow once.
        const FlagScope planning_later(holding_move_names);
        for (int row = 0; row < model->rowCount(); ++row) {
            const bool candidate = row_is_auto_approval_candidate(row);
            if (candidate) ++approved;
            if (QStandardItem* process = model->item(row, kColumnProcess)) {
                process->setCheckState(candidate ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
    update_select_all_state();
    if (ui_logger) {
        ui_logger->info("Auto-approved {} of {} review item(s) by operation policy.", approved, model->rowCount());
    }
}

void CategorizationDialog::update_auto_approval_for_row(int row)
{
    if (!(auto_approve_renames || auto_approve_sorting)) return;
    if (model == nullptr || row < 0 || row >= model->rowCount()) return;
    {
        const FlagScope checking(updating_checks);
        const FlagScope planning_later(holding_move_names);
        if (QStandardItem* process = model->item(row, kColumnProcess)) {
            process->setCheckState(row_is_auto_approval_candidate(row) ? Qt::Checked : Qt::Unchecked);
        }
    }
    update_select_all_state();
}

void CategorizationDialog::on_auto_approve_filename_changes_toggled(bool checked)
{
    auto_approve_renames = checked;
    if (auto_approve_renames || auto_approve_sorting) apply_auto_approval_to_rows();
}

void CategorizationDialog::on_auto_approve_categorization_toggled(bool checked)
{
    auto_approve_sorting = checked;
    if (auto_approve_renames || auto_approve_sorting) apply_auto_approval_to_rows();
}

void CategorizationDialog::set_review_auto_approve_filename_changes_enabled(bool value)
{
    auto_approve_renames = value;
    if (auto_approve_renames_checkbox != nullptr) {
        const QSignalBlocker blocker(auto_approve_renames_checkbox);
        auto_approve_renames_checkbox->setChecked(value);
    }
    if ((auto_approve_renames || auto_approve_sorting) && model != nullptr && model->rowCount() > 0) {
        apply_auto_approval_to_rows();
    }
}

void CategorizationDialog::set_review_auto_approve_categorization_enabled(bool value)
{
    auto_approve_sorting = value;
    if (auto_approve_sorting_checkbox != nullptr) {
        const QSignalBlocker blocker(auto_approve_sorting_checkbox);
        auto_approve_sorting_checkbox->setChecked(value);
    }
    if ((auto_approve_renames || auto_approve_sorting) && model != nullptr && model->rowCount() > 0) {
        apply_auto_approval_to_rows();
    }
}

// --- Edits ---------------------------------------------------------------------------

void CategorizationDialog::on_item_changed(QStandardItem* item)
{
    if (item == nullptr || updating_checks || updating_model) return;
    const int column = item->column();
    const int row = item->row();
    if (column == kColumnProcess) {
        update_select_all_state();
        return;
    }
    if (column != kColumnSuggestedName && !is_label_column(column) && column != kColumnTargetFolder) return;

    {
        // What follows from an edit changes the table too; none of it is an
        // edit of its own.
        const FlagScope rewriting(updating_model);
        if (is_label_column(column) && (row_is_supported_image(row) || row_is_supported_document(row)) &&
            ReviewNameValidator::is_missing_category_label(to_utf8(item->text())) && !item->text().isEmpty()) {
            item->setText(QString());
        }
        if (column == kColumnTargetFolder) {
            // The routing's explanation was about the folder it chose, not
            // about one the user typed.
            item->setData(QString(), kRoleRoutingExplanation);
            item->setToolTip(item->data(kRoleTargetFolderSuggestedNew).toBool()
                                 ? tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "This folder will be created if approved."))
                                 : QString());
        }
    }
    if (is_label_column(column)) update_subcategory_checkbox_state();
    {
        const FlagScope rewriting(updating_model);
        update_preview_column(row);
    }
    update_auto_approval_for_row(row);
}

void CategorizationDialog::on_bulk_edit_clicked()
{
    if (model == nullptr || table_view == nullptr) return;
    if (table_view->isColumnHidden(kColumnCategory)) {
        QMessageBox::information(this, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Bulk edit unavailable")),
                                 tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Bulk editing categories is unavailable while picture rename-only mode is active.")));
        return;
    }
    std::vector<int> rows = selected_row_indices();
    // Nothing highlighted: the row the keyboard is on (a review just opened
    // has its cursor on a row and no highlight) is the one meant.
    const QModelIndex current =
        table_view != nullptr && table_view->selectionModel() != nullptr ? table_view->selectionModel()->currentIndex()
                                                                          : QModelIndex();
    if (rows.empty() && current.isValid()) rows.push_back(current.row());
    if (rows.empty()) {
        QMessageBox::information(this, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "No items selected")),
                                 tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Highlight one or more rows to edit their categories.")));
        return;
    }
    // A row renamed without moving has no labels to change.
    const auto editable_row = [this](int row) {
        bool rename_only = false;
        bool used_hints = false;
        FileType file_type = FileType::File;
        return resolve_row_flags(row, rename_only, used_hints, file_type) && !rename_only;
    };
    // One editable row is enough to open the editor at once; the others are
    // found once it is accepted (the table cannot change while it is open).
    if (std::none_of(rows.begin(), rows.end(), editable_row)) {
        QMessageBox::information(
            this, tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Nothing to edit")),
            tr_text(QT_TRANSLATE_NOOP("CategorizationDialog",
                                      "The highlighted rows are renamed without moving, so they have no "
                                      "category to edit.")));
        return;
    }
    const bool subcategories_shown = !table_view->isColumnHidden(kColumnSubcategory);
    BulkEditDialog editor(subcategories_shown, this);
    if (editor.exec() != QDialog::Accepted) return;
    const QString category = QString::fromStdString(editor.category());
    const QString subcategory = QString::fromStdString(editor.subcategory());
    if (category.isEmpty() && subcategory.isEmpty()) return;

    // Tens of thousands of rows take a while: the window paints between
    // them and shows how far the edit got. A request to close meanwhile
    // waits for the last row, so the table is never kept half edited.
    std::optional<ReviewBatchProgress> progress;
    if (batch_progress == nullptr) {
        progress.emplace(this, batch_progress_label, batch_progress_bar, ReviewBatchProgress::Kind::Editing,
                         static_cast<int>(rows.size()), false);
        batch_progress = &*progress;
    }
    int changed = 0;
    {
        // Every row gets the same labels: their columns are measured once,
        // after the last row, instead of each edited cell.
        const FlagScope measuring_later(holding_column_widths);
        for (std::size_t done = 0; done < rows.size(); ++done) {
            const int row = rows[done];
            if (editable_row(row)) {
                ++changed;
                if (!category.isEmpty()) {
                    if (QStandardItem* cell = model->item(row, kColumnCategory)) cell->setText(category);
                }
                if (subcategories_shown && !subcategory.isEmpty()) {
                    if (QStandardItem* cell = model->item(row, kColumnSubcategory)) cell->setText(subcategory);
                }
            }
            batch_progress->advance(static_cast<int>(done) + 1);
        }
    }
    if (progress) {
        batch_progress = nullptr;
        progress.reset();
    }
    for (const int row : rows) {
        if (!editable_row(row)) continue;
        if (!category.isEmpty()) widen_column_for(model->item(row, kColumnCategory));
        if (subcategories_shown && !subcategory.isEmpty()) widen_column_for(model->item(row, kColumnSubcategory));
        break;
    }
    const int left_alone = static_cast<int>(rows.size()) - changed;
    if (left_alone > 0) {
        set_summary_line([changed, left_alone] {
            return QCoreApplication::translate("CategorizationDialog", "Edited %n row(s);", nullptr, changed) +
                   QLatin1Char(' ') +
                   QCoreApplication::translate("CategorizationDialog",
                                               "%n highlighted row(s) left unchanged: they are renamed without "
                                               "moving.",
                                               nullptr, left_alone);
        });
    }
}

// --- Preview -----------------------------------------------------------------------------

std::optional<int> CategorizationDialog::current_preview_row() const
{
    if (model == nullptr || model->rowCount() == 0) return std::nullopt;
    const std::vector<int> rows = selected_row_indices();
    if (!rows.empty()) return rows.front();
    if (table_view != nullptr && table_view->currentIndex().isValid()) return table_view->currentIndex().row();
    return 0;
}

void CategorizationDialog::on_preview_button_clicked()
{
    if (const std::optional<int> row = current_preview_row()) preview_row(*row);
}

void CategorizationDialog::on_table_double_clicked(const QModelIndex& index)
{
    // Editable cells open their editor through the edit triggers.
    if (!index.isValid()) return;
    if (index.column() == kColumnFile || index.column() == kColumnType) preview_row(index.row());
}

bool CategorizationDialog::preview_row(int row)
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return false;
    const QStandardItem* file = model->item(row, kColumnFile);
    if (file == nullptr) return false;
    std::string folder = folder_of(file);
    if (folder.empty()) folder = base_dir;
    const std::string name = file_name_of(file);
    if (folder.empty() || name.empty()) return false;
    if (!preview_service) preview_service = create_file_preview_service();
    const std::filesystem::path path = Utils::utf8_to_path(folder) / Utils::utf8_to_path(name);
    const bool shown = preview_service->preview_file(path, this);
    if (!shown && ui_logger) ui_logger->warn("Preview launch failed for '{}'", Utils::path_to_utf8(path));
    return shown;
}

// --- Rows with nothing left to do ---------------------------------------------------------

bool CategorizationDialog::row_is_already_renamed_with_category(int row) const
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return false;
    const QStandardItem* file = model->item(row, kColumnFile);
    if (file == nullptr || !file->data(kRoleRenameSettled).toBool()) return false;
    if (folder_tree_mode) {
        const QStandardItem* target = model->item(row, kColumnTargetFolder);
        return target != nullptr && FolderTreeCatalog::validate_relative_folder_path(to_utf8(target->text())).valid;
    }
    // A rename-only box puts the labels of its rows aside; they still say
    // whether the row was sorted.
    const auto label = [this, row](int column, int stash_role) {
        std::string text = read_item_or_hidden_text(model->item(row, column), stash_role);
        return ReviewNameValidator::is_missing_category_label(text) ? std::string() : text;
    };
    if (label(kColumnCategory, kRoleStashedCategory).empty()) return false;
    if (show_subcategories) return !label(kColumnSubcategory, kRoleStashedSubcategory).empty();
    return true;
}

void CategorizationDialog::apply_rename_only_row_visibility()
{
    if (table_view == nullptr || model == nullptr) return;
    const bool pictures = rename_images_only_checkbox != nullptr && rename_images_only_checkbox->isChecked();
    const bool documents = rename_documents_only_checkbox != nullptr && rename_documents_only_checkbox->isChecked();
    for (int row = 0; row < model->rowCount(); ++row) {
        take_batch_break();
        const bool hidden = ((pictures && row_is_supported_image(row)) || (documents && row_is_supported_document(row))) &&
                            row_is_already_renamed_with_category(row);
        table_view->setRowHidden(row, hidden);
    }
}

void CategorizationDialog::on_show_subcategories_toggled(bool checked)
{
    show_subcategories = checked;
    apply_subcategory_visibility();
    apply_rename_only_row_visibility();
    refresh_all_destinations();
    if (auto_approve_renames || auto_approve_sorting) apply_auto_approval_to_rows();
}

void CategorizationDialog::on_continue_later_button_clicked()
{
    // Leaving the dialog records the table without applying anything.
    accept();
}
