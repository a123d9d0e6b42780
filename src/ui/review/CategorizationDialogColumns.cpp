// The derived cells of the review table: unique suggested names, type icons,
// status texts and the Destination column.
#include "ui/review/CategorizationDialog.hpp"

#include "config/ShownReasonText.hpp"
#include "config/UnicodeText.hpp"

#include "analysis/MovableCategorizedFile.hpp"
#include "analysis/ReviewFileNaming.hpp"
#include "analysis/ReviewNameValidator.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "ui/widgets/FlagScope.hpp"
#include "ui/review/ReviewBatchProgress.hpp"
#include "ui/review/ReviewPathDelegate.hpp"
#include "ui/review/ReviewTableIcons.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <utility>

namespace {

using text_conversions::to_utf8;

std::string label_or_empty(const QStandardItem* item)
{
    if (item == nullptr) return {};
    std::string text = to_utf8(item->text());
    return ReviewNameValidator::is_missing_category_label(text) ? std::string() : text;
}

// The columns that hold names and labels of any length, with the most
// average characters each may take before its text is elided.
struct TextColumn {
    int column;
    int characters;
};
constexpr TextColumn kTextColumns[] = {
    {CategorizationDialog::kColumnFile, 32},     {CategorizationDialog::kColumnSuggestedName, 32},
    {CategorizationDialog::kColumnCategory, 28}, {CategorizationDialog::kColumnSubcategory, 28},
    {CategorizationDialog::kColumnTargetFolder, 32},
    // A failed row's reason is a sentence: the cell shows its start, the
    // tooltip all of it.
    {CategorizationDialog::kColumnStatus, 40},
};

// How many rows a column measures to fit its contents.
constexpr int kColumnFitRows = 300;
// How many texts of changed cells keep the width they were measured at.
constexpr qsizetype kMeasuredTexts = 256;

int widest_for(const QTableView& table, const TextColumn& text)
{
    return QFontMetrics(table.font()).averageCharWidth() * text.characters;
}

} // namespace

void CategorizationDialog::fit_columns_to_contents()
{
    if (table_view == nullptr) return;
    // A path stays on one line, elided in its middle where it does not fit;
    // its cell's tip holds it in full.
    table_view->setWordWrap(false);
    if (dynamic_cast<ReviewPathDelegate*>(table_view->itemDelegateForColumn(kColumnDestination)) == nullptr) {
        table_view->setItemDelegateForColumn(kColumnDestination, new ReviewPathDelegate(table_view));
        table_view->setItemDelegateForColumn(kColumnFile, new ReviewPathDelegate(table_view));
        // The existing-tree mode's target is a path of folders too.
        table_view->setItemDelegateForColumn(kColumnTargetFolder, new ReviewPathDelegate(table_view));
        // A label or name changed later (an edit, a bulk edit) may need more
        // room than its column has; only the changed cell is measured.
        if (model != nullptr) {
            connect(model, &QStandardItemModel::itemChanged, table_view,
                    [this](QStandardItem* item) { widen_column_for(item); });
        }
    }
    // A column fits the rows in view and a few hundred around them, not all
    // of a long list (each row's text is laid out), one column at a time:
    // a list that loads in the open review lets the window paint between
    // two columns.
    table_view->horizontalHeader()->setResizeContentsPrecision(kColumnFitRows);
    measured_widths.clear();
    for (int column = 0; column < kColumnCount; ++column) {
        if (table_view->isColumnHidden(column)) continue;
        take_batch_break();
        table_view->resizeColumnToContents(column);
    }
    for (const TextColumn& text : kTextColumns) {
        const int widest = widest_for(*table_view, text);
        if (table_view->columnWidth(text.column) > widest) table_view->setColumnWidth(text.column, widest);
    }
}

void CategorizationDialog::widen_column_for(const QStandardItem* item)
{
    if (table_view == nullptr || item == nullptr || item->model() != model || holding_column_widths) return;
    const int column = item->column();
    for (const TextColumn& text : kTextColumns) {
        if (text.column != column || table_view->isColumnHidden(column)) continue;
        const int widest = widest_for(*table_view, text);
        if (table_view->columnWidth(column) >= widest) return;
        // A batch writes the same few texts (a status, a label) into row
        // after row: each text is laid out once, not once per row.
        const QString shown = item->text();
        const auto known = measured_widths.constFind(shown);
        const bool seen = known != measured_widths.constEnd() && known->contains(column);
        if (seen && table_view->columnWidth(column) >= known->value(column)) return;
        const int grid = table_view->showGrid() ? 1 : 0;
        const int needed = std::min(table_view->sizeHintForIndex(item->index()).width() + grid, widest);
        if (known != measured_widths.constEnd() || measured_widths.size() < kMeasuredTexts) {
            measured_widths[shown].insert(column, needed);
        }
        if (table_view->columnWidth(column) < needed) table_view->setColumnWidth(column, needed);
    }
}

void CategorizationDialog::ensure_unique_suggested_names_in_model()
{
    if (model == nullptr) return;
    std::vector<CategorizedFile> entries;
    std::vector<int> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        take_batch_break();
        const QStandardItem* file_item = model->item(row, kColumnFile);
        const QStandardItem* suggested_item = model->item(row, kColumnSuggestedName);
        if (file_item == nullptr || suggested_item == nullptr || suggested_item->text().isEmpty()) continue;
        CategorizedFile entry;
        entry.type = static_cast<FileType>(file_item->data(kRoleFileType).toInt());
        if (entry.type != FileType::File) continue;
        entry.filePath = folder_of(file_item);
        if (entry.filePath.empty()) entry.filePath = base_dir;
        entry.fileName = file_name_of(file_item);
        entry.renameOnly = file_item->data(kRoleRenameOnly).toBool();
        entry.renameApplied = file_item->data(kRoleRenameApplied).toBool();
        entry.category = label_or_empty(model->item(row, kColumnCategory));
        entry.subcategory = label_or_empty(model->item(row, kColumnSubcategory));
        if (const QStandardItem* target = model->item(row, kColumnTargetFolder)) {
            entry.targetFolder = to_utf8(target->text());
        }
        entry.folderTreeMode = !entry.targetFolder.empty();
        entry.suggestedName = to_utf8(suggested_item->text());
        entries.push_back(std::move(entry));
        rows.push_back(row);
    }
    ReviewFileNaming::ensure_unique_suggested_names(entries, base_dir, show_subcategories, true);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QStandardItem* suggested_item = model->item(rows[i], kColumnSuggestedName);
        const QString name = QString::fromStdString(entries[i].suggestedName);
        if (suggested_item != nullptr && suggested_item->text() != name) suggested_item->setText(name);
    }
}

void CategorizationDialog::update_type_icon(QStandardItem* item)
{
    if (item == nullptr) return;
    const QString kind = item->data(kRoleEntryKind).toString();
    QIcon icon;
    if (QApplication::style() != nullptr) {
        if (kind == QLatin1String("D")) {
            icon = ReviewTableIcons::folder_icon();
        } else {
            QString folder;
            QString name;
            if (model != nullptr && item->model() == model && item->row() >= 0) {
                if (const QStandardItem* file = model->item(item->row(), kColumnFile)) {
                    folder = file->data(kRoleDirPath).toString();
                    name = QString::fromStdString(file_name_of(file));
                }
            }
            if (folder.isEmpty()) folder = QString::fromStdString(base_dir);
            const QString path = folder.isEmpty() ? name : QDir(folder).filePath(name);
            // Any other file shows its type's icon, as in the folder views.
            icon = kind == QLatin1String("I") ? ReviewTableIcons::image_icon(path) : ReviewTableIcons::type_icon(path);
        }
    }
    item->setData(icon, Qt::DecorationRole);
    item->setText(QString());
}

int CategorizationDialog::status_from_item(const QStandardItem* item) const
{
    if (item == nullptr) return 0;
    bool ok = false;
    const int value = item->data(kRoleStatus).toInt(&ok);
    return ok && value >= 0 && value <= static_cast<int>(ReviewRowStatus::Failed) ? value : 0;
}

void CategorizationDialog::apply_status_text(QStandardItem* item) const
{
    if (item == nullptr) return;
    const int status = status_from_item(item);
    const QString reason = item->data(kRoleStatusReason).toString();
    // The reason is stored as the analysis's English sentence and shown in
    // the window's language.
    if (!reason.isEmpty()) item->setToolTip(ShownReasonText::translated(reason));
    if (status == static_cast<int>(ReviewRowStatus::Failed) && !reason.isEmpty()) {
        item->setText(QCoreApplication::translate("CategorizationDialog", "Failed: %1")
                          .arg(ShownReasonText::translated(reason)));
        return;
    }
    // A move carries a reason only when it copied the file and the original
    // is still where it was (the tooltip says why).
    const bool moved = status == static_cast<int>(ReviewRowStatus::Moved) ||
                       status == static_cast<int>(ReviewRowStatus::RenamedAndMoved);
    if (moved && !reason.isEmpty()) {
        item->setText(QCoreApplication::translate("CategorizationDialog", "Copied; the original was kept"));
        return;
    }
    item->setText(status_text(status));
}

std::optional<std::string> CategorizationDialog::compute_preview_path(int row) const
{
    const std::optional<PreviewRecord> record = build_preview_record_for_row(row, nullptr);
    if (!record) return std::nullopt;
    return record->destination_path;
}

void CategorizationDialog::update_preview_column(int row)
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return;
    if (model->item(row, kColumnDestination) == nullptr) return;
    // The change that asks for this row may have given other rows other
    // move names (a file that no longer goes to their folder): they follow.
    sync_move_names();
    write_destination_cell(row);
}

void CategorizationDialog::write_destination_cell(int row)
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return;
    QStandardItem* item = model->item(row, kColumnDestination);
    if (item == nullptr) return;
    const auto rows = static_cast<std::size_t>(model->rowCount());
    if (shown_move_names.size() != rows) shown_move_names.resize(rows);
    const std::string shown = shown_move_name_for(row);
    if (holding_move_names) move_names_shown_stale = true;
    shown_move_names[static_cast<std::size_t>(row)] = shown;
    std::string reason;
    const std::optional<PreviewRecord> record = build_preview_record_for_row(row, &reason);
    if (!record) {
        // Nothing would happen to the row: no path, and why not.
        item->setText(QStringLiteral("-"));
        item->setToolTip(ShownReasonText::translated(reason));
        return;
    }
    // A file named like the folder the row goes to: no folder can be made
    // there, and the row says so before anything is applied. Apply skips
    // it whatever the order of the rows; the row is unticked once, when it
    // becomes blocked (a tick given back is the user's, and still skipped).
    const bool was_blocked = item->data(kRoleBlockedByFile).toBool();
    if (const auto file = file_blocking(*record)) {
        const QString text =
            QCoreApplication::translate("CategorizationDialog", "Cannot move here: %1 is a file, not a folder.")
                .arg(UnicodeText::path_in_reading_order(UnicodeText::visible_form(QString::fromStdString(*file))));
        item->setText(text);
        item->setToolTip(text);
        item->setData(true, kRoleBlockedByFile);
        QStandardItem* process = model->item(row, kColumnProcess);
        if (!was_blocked && process != nullptr && process->checkState() == Qt::Checked) {
            {
                const FlagScope checking(updating_checks);
                process->setCheckState(Qt::Unchecked);
            }
            post_select_all_sync();
        }
        return;
    }
    if (was_blocked) item->setData(QVariant(), kRoleBlockedByFile);
    // The name's hidden characters are written out, as in the File column.
    const QString path = UnicodeText::visible_form(QString::fromStdString(record->destination_path));
    item->setText(path);
    // The cell's delegate keeps right-to-left names in their order; the
    // tooltip gets the same marks in its text.
    QString tip = UnicodeText::path_in_reading_order(path);
    if (row_covered_by_rename_only(row)) {
        const QCheckBox* box = row_is_supported_image(row) && rename_images_only_checkbox != nullptr &&
                                       rename_images_only_checkbox->isChecked()
                                   ? rename_images_only_checkbox.data()
                                   : rename_documents_only_checkbox.data();
        QString label = box != nullptr ? box->text() : QString();
        label.remove(QLatin1Char('&'));
        tip += QLatin1Char('\n') +
               QCoreApplication::translate("CategorizationDialog", "Renamed in its own folder: \"%1\" is checked.")
                   .arg(label);
    }
    item->setToolTip(tip);
}

std::optional<std::string> CategorizationDialog::file_blocking(const PreviewRecord& record) const
{
    if (record.rename_only) return std::nullopt;
    const std::string folder = Utils::path_to_utf8(Utils::utf8_to_path(record.destination_path).parent_path());
    return MovableCategorizedFile::file_in_the_way(base_dir, folder);
}

void CategorizationDialog::post_select_all_sync()
{
    if (select_all_sync_posted) return;
    select_all_sync_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            select_all_sync_posted = false;
            update_select_all_state();
        },
        Qt::QueuedConnection);
}

void CategorizationDialog::refresh_all_destinations()
{
    if (model == nullptr) return;
    const FlagScope rewriting(updating_model);
    // Every row is written below: the move names are planned once, and no
    // row needs writing for them beforehand.
    if (include_subdirectories && !holding_move_names && model->rowCount() > 0) {
        planned_move_name(0, {});
        move_name_synced_generation = move_name_plan_generation;
        move_names_shown_stale = false;
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        if (batch_progress != nullptr) batch_progress->advance(row);
        update_preview_column(row);
    }
}

void CategorizationDialog::apply_rename_visibility()
{
    if (table_view != nullptr) table_view->setColumnHidden(kColumnSuggestedName, !show_rename_column);
}

void CategorizationDialog::update_select_all_state()
{
    if (select_all_checkbox == nullptr) return;
    bool all_checked = true;
    if (model != nullptr) {
        for (int row = 0; row < model->rowCount() && all_checked; ++row) {
            const QStandardItem* process = model->item(row, kColumnProcess);
            if (process != nullptr && process->checkState() != Qt::Checked) all_checked = false;
        }
    }
    const QSignalBlocker blocker(select_all_checkbox);
    select_all_checkbox->setChecked(all_checked);
}

void CategorizationDialog::update_preview_button_state()
{
    if (preview_button != nullptr) preview_button->setEnabled(model != nullptr && model->rowCount() > 0);
}
