// The row readers of the review table and the preview record: what applying
// one row would do, computed from the table as it stands.
#include "ui/review/CategorizationDialog.hpp"

#include "analysis/MovableCategorizedFile.hpp"
#include "config/UnicodeText.hpp"
#include "analysis/ReviewFileNaming.hpp"
#include "analysis/ReviewNameValidator.hpp"
#include "analysis/ReviewedEntryCheck.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "routing/FolderTreeCatalog.hpp"
#include "storage/IStorageProvider.hpp"
#include "ui/review/ReviewBatchProgress.hpp"
#include "ui/widgets/AppTheme.hpp"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPalette>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QVariantList>

#include <exception>
#include <filesystem>

namespace {

using text_conversions::to_utf8;
using text_conversions::join_utf8;

} // namespace

// The cell's text, or, when a rename-only switch has blanked it, the label
// kept aside under role.
std::string CategorizationDialog::read_item_or_hidden_text(const QStandardItem* item, int role)
{
    // Callers pass model->item(...) straight in, and that returns null for a cell never filled, so
    // a missing cell has to read as an empty label here. Without this check, unassigned_reason and
    // build_preview_record_for_row would need one of their own.
    if (item == nullptr) return {};
    const QString text = item->text();
    // Shown text wins over the stashed label, so a label typed after the cell was blanked is the
    // one used. The stash counts only while the cell is empty.
    if (!text.isEmpty()) return to_utf8(text);
    const QVariant hidden = item->data(role);
    return hidden.isValid() ? to_utf8(hidden.toString()) : std::string();
}

bool CategorizationDialog::row_is_supported_image(int row) const
{
    // QStandardItemModel::item returns null for a position outside the table, but the model
    // pointer itself may be null too, so it is tested before rowCount is asked. The same guard
    // opens the other row readers.
    if (row < 0 || model == nullptr || row >= model->rowCount()) return false;
    const QStandardItem* file = model->item(row, kColumnFile);
    if (file == nullptr) return false;
    return ReviewFileNaming::is_supported_image_entry(folder_of(file), file_name_of(file),
                                                      static_cast<FileType>(file->data(kRoleFileType).toInt()));
}

bool CategorizationDialog::row_is_supported_document(int row) const
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return false;
    const QStandardItem* file = model->item(row, kColumnFile);
    if (file == nullptr) return false;
    return ReviewFileNaming::is_supported_document_entry(folder_of(file),
                                                         file_name_of(file),
                                                         static_cast<FileType>(file->data(kRoleFileType).toInt()));
}

// Returns false, with the three outputs untouched, when the row or its file item does not exist.
// Callers therefore set defaults first and must check the result before using the flags.
bool CategorizationDialog::resolve_row_flags(int row, bool& rename_only, bool& used_consistency_hints,
                                             FileType& file_type) const
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return false;
    const QStandardItem* file = model->item(row, kColumnFile);
    if (file == nullptr) return false;
    rename_only = file->data(kRoleRenameOnly).toBool();
    used_consistency_hints = file->data(kRoleUsedConsistencyHints).toBool();
    file_type = static_cast<FileType>(file->data(kRoleFileType).toInt());
    // A picture or document without a category is renamed where it is, unless
    // the analysis said it had nothing for it (no labels, or no folder of the
    // tree): that row has nothing to apply.
    if (!rename_only && file->data(kRoleUnassignedReason).toString().isEmpty() &&
        (row_is_supported_image(row) || row_is_supported_document(row))) {
        const QStandardItem* category = model->item(row, kColumnCategory);
        // This looks at the text shown in the category cell, not at a label stashed by a
        // rename-only switch. The readers that need the label itself go through
        // read_item_or_hidden_text instead.
        if (category != nullptr && ReviewNameValidator::is_missing_category_label(to_utf8(category->text()))) {
            // The flag is raised only in the caller's variable. kRoleRenameOnly on the item stays
            // as it was, so giving the row a category later makes it a row to be moved again, with
            // nothing to undo.
            rename_only = true;
        }
    }
    return true;
}

// Turns the suggested name into the name the file would get. An empty or blank suggestion means
// the name is kept. A suggestion without an extension takes over that of the file: "holiday" for
// "IMG_1.jpg" gives "holiday.jpg".
std::string CategorizationDialog::resolve_destination_name(const std::string& file_name,
                                                           const std::string& suggested_name) const
{
    const std::string trimmed = ReviewNameValidator::trim_copy(suggested_name);
    if (trimmed.empty() || trimmed == file_name) return file_name;
    // A suggestion that already has an extension is taken as it stands, even when it differs from
    // the file's own: "scan.png" for "a.jpg" stays "scan.png".
    if (Utils::utf8_to_path(trimmed).has_extension()) return trimmed;
    const std::filesystem::path extension = Utils::utf8_to_path(file_name).extension();
    // The extension from std::filesystem includes its dot, so none is added. A name such as
    // ".profile" has no extension by that library's rules, and then the suggestion is returned
    // bare.
    if (!extension.empty()) return trimmed + Utils::path_to_utf8(extension);
    return trimmed;
}

bool CategorizationDialog::validate_filename(const std::string& name, std::string& error) const
{
    return ReviewNameValidator::validate_filename(name, error);
}

// The tests run in a fixed order: an unselected row is shown as not selected whatever success
// says, then a failure as skipped, and only then do renamed and moved count. For example, success
// with renamed true and moved false gives Renamed; with both true it gives RenamedAndMoved.
void CategorizationDialog::update_status_column(int row, bool success, bool selected, bool renamed, bool moved)
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return;
    QStandardItem* item = model->item(row, kColumnStatus);
    if (item == nullptr) return;
    ReviewRowStatus status = ReviewRowStatus::Moved;
    QBrush brush(AppTheme::status_colour_on_rows(QColor(QStringLiteral("#2e9d57")), QApplication::palette()));
    if (!selected) {
        status = ReviewRowStatus::NotSelected;
        brush = QBrush(QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    } else if (!success) {
        status = ReviewRowStatus::Skipped;
        brush = QBrush(AppTheme::status_colour_on_rows(QColor(QStringLiteral("#d64545")), QApplication::palette()));
    } else if (renamed) {
        status = moved ? ReviewRowStatus::RenamedAndMoved : ReviewRowStatus::Renamed;
    }
    // The status is kept as a number under its role, apart from the shown text, so code can ask
    // for a row's state without reading a translated word. These writes raise itemChanged, which
    // on_item_changed ignores for this column.
    item->setData(static_cast<int>(status), kRoleStatus);
    // A reason left from an earlier skip or failure would otherwise still be attached to the new
    // status when the text is built below.
    item->setData(QVariant(), kRoleStatusReason);
    // set_preview_status leaves the planned destination as the tooltip. Once the row has an
    // outcome, that plan no longer describes it.
    item->setToolTip(QString());
    item->setForeground(brush);
    apply_status_text(item);
}

void CategorizationDialog::mark_row_skipped(int row, const std::string& reason)
{
    // This has to come before the reason is stored, because update_status_column clears the
    // reason. The text is then built a second time, now with the reason in place.
    update_status_column(row, false, true, false, false);
    if (row < 0 || model == nullptr || row >= model->rowCount()) return;
    QStandardItem* item = model->item(row, kColumnStatus);
    if (item == nullptr) return;
    item->setData(QString::fromStdString(reason), kRoleStatusReason);
    apply_status_text(item);
}

void CategorizationDialog::mark_row_failed(int row, const std::string& reason)
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return;
    QStandardItem* item = model->item(row, kColumnStatus);
    if (item == nullptr) return;
    // Failed is not among the outcomes update_status_column can set, so it is written directly.
    // row_is_auto_approval_candidate looks for this value and never ticks such a row by itself.
    item->setData(static_cast<int>(ReviewRowStatus::Failed), kRoleStatus);
    item->setData(QString::fromStdString(reason), kRoleStatusReason);
    item->setForeground(
        QBrush(AppTheme::status_colour_on_rows(QColor(QStringLiteral("#d64545")), QApplication::palette())));
    apply_status_text(item);
}

// Gives the analysis's reason only while it still holds. Once the user supplies a target folder or
// a category, or the row is marked rename-only, the result is nullopt and the row can be planned
// like the others.
std::optional<std::string> CategorizationDialog::unassigned_reason(int row) const
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return std::nullopt;
    const QStandardItem* file = model->item(row, kColumnFile);
    if (file == nullptr) return std::nullopt;
    const std::string reason = to_utf8(file->data(kRoleUnassignedReason).toString());
    if (reason.empty()) return std::nullopt;
    bool rename_only = false;
    bool used_hints = false;
    FileType type = FileType::File;
    if (!resolve_row_flags(row, rename_only, used_hints, type) || rename_only) return std::nullopt;
    // In tree mode the target folder alone decides whether the row has a place to go. The category
    // cell is not consulted, and a target of nothing but spaces counts as none.
    if (folder_tree_mode) {
        const QStandardItem* target = model->item(row, kColumnTargetFolder);
        if (target != nullptr && !ReviewNameValidator::trim_copy(to_utf8(target->text())).empty()) return std::nullopt;
        return reason;
    }
    // A label put aside by a rename-only switch still counts as a category here, so blanking the
    // cell does not bring the reason back.
    const std::string category = read_item_or_hidden_text(model->item(row, kColumnCategory), kRoleStashedCategory);
    if (!ReviewNameValidator::is_missing_category_label(category)) return std::nullopt;
    return reason;
}

void CategorizationDialog::remember_reviewed_state(int row)
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return;
    QStandardItem* file = model->item(row, kColumnFile);
    if (file == nullptr) return;
    std::string folder = to_utf8(file->data(kRoleDirPath).toString());
    if (folder.empty()) folder = base_dir;
    const auto type = static_cast<FileType>(file->data(kRoleFileType).toInt());
    const ReviewedEntryCheck::State state = ReviewedEntryCheck::snapshot(join_utf8(folder, file_name_of(file)), type);
    // An unknown value is stored as an invalid QVariant rather than as 0, since 0 is a real size
    // for an empty file. changed_since_review turns it back into nullopt.
    const auto part = [](const std::optional<std::int64_t>& value) {
        return value ? QVariant(static_cast<qlonglong>(*value)) : QVariant();
    };
    // The list is read by position: type, size, mtime, mtime_nsec, identity text.
    // expect_reviewed_sources and changed_since_review rely on this order, so a new value belongs
    // at the end and a reordering must be made in all three.
    file->setData(QVariantList{static_cast<int>(type), part(state.size), part(state.mtime), part(state.mtime_nsec),
                               QString::fromStdString(state.identity.text())},
                  kRoleReviewedState);
}

void CategorizationDialog::expect_reviewed_sources(StorageMoveBatch& batch) const
{
    if (model == nullptr) return;
    // This walks the whole table, not just the ticked rows. A row that is not part of the batch
    // can have an expectation registered as well.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* file = model->item(row, kColumnFile);
        if (file == nullptr) continue;
        const QVariantList parts = file->data(kRoleReviewedState).toList();
        // A row whose state was never remembered yields an empty list and is passed over. All five
        // parts are needed here because the identity is the last of them.
        if (parts.size() < 5) continue;
        const auto identity = StorageEntryIdentity::from_text(to_utf8(parts[4].toString()));
        // Without a known identity there is nothing to hold the source to, so the batch gets no
        // expectation for this row. changed_since_review can still compare its size and times.
        if (!identity.known()) continue;
        std::string folder = to_utf8(file->data(kRoleDirPath).toString());
        if (folder.empty()) folder = base_dir;
        batch.expect_source(join_utf8(folder, file_name_of(file)), identity);
        // Part of the apply's start: the window paints between rows.
        if (batch_progress != nullptr) batch_progress->advance(batch_progress->done());
    }
}

std::optional<std::string> CategorizationDialog::changed_since_review(int row, const std::string& source) const
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return std::nullopt;
    const QStandardItem* file = model->item(row, kColumnFile);
    if (file == nullptr) return std::nullopt;
    const QVariantList parts = file->data(kRoleReviewedState).toList();
    // Four parts are enough for a comparison; the identity is added below if it is there. A row
    // with no remembered state gives nullopt, the same answer as a row that does not exist.
    if (parts.size() < 4) return std::nullopt;
    const auto part = [](const QVariant& value) {
        return value.isValid() ? std::optional<std::int64_t>(value.toLongLong()) : std::nullopt;
    };
    ReviewedEntryCheck::State state;
    state.type = static_cast<FileType>(parts[0].toInt());
    state.size = part(parts[1]);
    state.mtime = part(parts[2]);
    state.mtime_nsec = part(parts[3]);
    if (parts.size() > 4) state.identity = StorageEntryIdentity::from_text(to_utf8(parts[4].toString()));
    return ReviewedEntryCheck::changed_since(state, source);
}

// Shows a plan, not an outcome: nothing is applied here. The next call to update_status_column for
// the row replaces the status, its colour and the tooltip.
void CategorizationDialog::set_preview_status(int row, const std::string& destination_path)
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return;
    QStandardItem* item = model->item(row, kColumnStatus);
    if (item == nullptr) return;
    item->setData(static_cast<int>(ReviewRowStatus::Preview), kRoleStatus);
    item->setData(QVariant(), kRoleStatusReason);
    item->setText(QCoreApplication::translate("CategorizationDialog", "Preview"));
    item->setForeground(QBrush(QApplication::palette().color(QPalette::Current, QPalette::Link)));
    item->setToolTip(UnicodeText::path_in_reading_order(QString::fromStdString(destination_path)));
}

// Plans one row without changing the table or the disk. Checks run from the general to the
// particular, and the first that fails supplies the reason. The plan then ends in one of three
// ways: a rename in place, a folder of the tree, or a category path.
std::optional<CategorizationDialog::PreviewRecord> CategorizationDialog::build_preview_record_for_row(
    int row, std::string* error) const
{
    // The error pointer is optional: row_is_auto_approval_candidate passes null because it needs
    // only yes or no. The text is written on failure alone, so a caller must not take an old
    // message for a new one after success.
    const auto fail = [error](std::string reason) -> std::optional<PreviewRecord> {
        if (error != nullptr) *error = std::move(reason);
        return std::nullopt;
    };
    if (row < 0 || model == nullptr || row >= model->rowCount()) return fail("Invalid model or row");
    if (base_dir.empty()) return fail("Base dir empty");
    const QStandardItem* file_item = model->item(row, kColumnFile);
    const QStandardItem* category_item = model->item(row, kColumnCategory);
    if (file_item == nullptr || category_item == nullptr) return fail("Missing file/category item");

    // Path conversions and storage queries can throw. Catching here makes one bad row a row
    // without a record, so loops over the table go on to the next.
    try {
        const std::string file_name = file_name_of(file_item);
        std::string folder = folder_of(file_item);
        // A row without a folder of its own lies directly in the base directory.
        if (folder.empty()) folder = base_dir;
        const QStandardItem* suggested_item = model->item(row, kColumnSuggestedName);
        const std::string suggested = suggested_item != nullptr ? to_utf8(suggested_item->text()) : std::string();
        const std::string destination_name = resolve_destination_name(file_name, suggested);
        const bool same_name = destination_name == file_name;

        bool rename_only = false;
        bool used_hints = false;
        FileType file_type = FileType::File;
        if (!resolve_row_flags(row, rename_only, used_hints, file_type)) return fail("Missing row metadata");
        // Asked before the name is checked, so a row the analysis could not place reports that
        // reason and not a complaint about its suggested name.
        if (const auto reason = unassigned_reason(row)) return fail(*reason);

        // Only a new name is validated. A file that keeps its name can still be moved even if that
        // name would not pass as a typed one.
        if (!same_name) {
            std::string reason;
            if (!ReviewNameValidator::validate_filename(destination_name, reason)) {
                return fail("Invalid rename: " + reason);
            }
        }

        PreviewRecord record;
        record.source_path = join_utf8(folder, file_name);
        record.source_name = file_name;
        record.destination_name = destination_name;
        // Leaves before the move name, the labels and the target folder are looked at, so gaps in
        // those cannot stop a rename. The destination is built from the file's own folder, not
        // from base_dir.
        if (rename_only) {
            record.destination_path = join_utf8(folder, destination_name);
            record.rename_only = true;
            return record;
        }

        // A batch from several folders may number the name in its folder.
        const std::string move_name = planned_move_name(row, destination_name);
        // From here the record carries the planned name, which can differ from the source name
        // even when the suggestion did not change it. row_is_auto_approval_candidate compares the
        // two, and its callers hold the planning of names back while they ask.
        record.destination_name = move_name;
        const std::string category = read_item_or_hidden_text(category_item, kRoleStashedCategory);
        const std::string subcategory =
            read_item_or_hidden_text(model->item(row, kColumnSubcategory), kRoleStashedSubcategory);
        const std::string effective_subcategory = ReviewFileNaming::subcategory_or_category(category, subcategory);

        if (folder_tree_mode) {
            const QStandardItem* target_item = model->item(row, kColumnTargetFolder);
            if (target_item == nullptr) return fail("Missing target folder item");
            // The containment check keeps a typed or proposed target that runs
            // through a link out of the destination from ever being planned.
            auto validation =
                FolderTreeCatalog::validate_target_within_root(Utils::utf8_to_path(base_dir), to_utf8(target_item->text()));
            if (!validation.valid) return fail("Invalid target folder: " + validation.error);
            // A typed name in its other normal form is the folder on disk.
            const std::string spelled =
                FolderTreeCatalog::spelled_on_disk(Utils::utf8_to_path(base_dir), validation.normalized_path);
            // The spelling found on disk is a different string from the one just checked, so it
            // goes through the same check again before it is used in a path.
            if (spelled != validation.normalized_path) {
                validation = FolderTreeCatalog::validate_target_within_root(Utils::utf8_to_path(base_dir), spelled);
                if (!validation.valid) return fail("Invalid target folder: " + validation.error);
            }
            const std::string target_dir = join_utf8(base_dir, validation.normalized_path);
            const bool exists = storage_provider->path_exists(target_dir);
            const bool new_allowed =
                target_item->data(kRoleFolderTreeAllowNewFolders).toBool() || folder_tree_allows_new_folders;
            // An existing folder is accepted whatever the settings; a new one needs permission
            // from the row or from the whole dialog. With exists false and new_allowed true, the
            // row passes and is marked as a new folder below.
            if (!new_allowed && !exists) return fail("Target folder does not exist");
            // In tree mode the labels in the record come from the folder path, so they agree with
            // the destination even if the label cells say something else.
            const auto [derived_category, derived_subcategory] =
                FolderTreeCatalog::derive_category_pair(validation.normalized_path);
            record.destination_path = join_utf8(target_dir, move_name);
            record.category = derived_category;
            record.subcategory = derived_subcategory;
            record.target_folder = validation.normalized_path;
            // True only as of this call. The folder is not created here, and another row or
            // program may create it before the plan is carried out.
            record.target_folder_is_new = !exists;
            return record;
        }

        std::string reason;
        if (!ReviewNameValidator::validate_labels(category, effective_subcategory, reason, !show_subcategories)) {
            return fail("Validation failed: " + reason);
        }
        const MovableCategorizedFile move(*storage_provider, folder, base_dir, category, effective_subcategory,
                                          file_name, move_name);
        const MovableCategorizedFile::PreviewPaths paths = move.preview_move_paths(show_subcategories);
        // The source path set earlier is replaced so that both ends of the move come from the same
        // object. The same subcategory switch is passed to it and kept in the record, so the
        // preview label matches the path.
        record.source_path = paths.source;
        record.destination_path = paths.destination;
        record.category = category;
        record.subcategory = effective_subcategory;
        record.use_subcategory = show_subcategories;
        return record;
    } catch (const std::exception&) {
        return fail("Exception building preview record");
    }
}

// Each branch takes the path from the record and differs only in the label. A renamed file shows
// its name, a tree row "Work/Plans/a.pdf", a sorted row "Documents/Invoices/a.pdf", or
// "Documents/a.pdf" when subcategories are off or empty.
DryRunPreviewDialog::Entry CategorizationDialog::preview_entry_for_record(int row, const PreviewRecord& record) const
{
    DryRunPreviewDialog::Entry entry;
    // The whole path: rows of one name from several folders differ there.
    entry.from_label = record.source_path;
    entry.from_path = record.source_path;
    // A picture renamed without moving stays in its own folder: the record's
    // destination names it, whatever the batch's destination root is.
    const bool renamed_picture =
        rename_images_only_checkbox != nullptr && rename_images_only_checkbox->isChecked() && row_is_supported_image(row);
    if (renamed_picture || record.rename_only) {
        entry.to_label = record.destination_name;
        // The order of these tests matters: a rename in place is recognised first, so its label
        // never gains a folder it will not be moved to.
        entry.to_path = record.destination_path;
    } else if (!record.target_folder.empty()) {
        entry.to_label = record.target_folder + "/" + record.destination_name;
        entry.to_path = record.destination_path;
    } else {
        entry.to_label = record.category;
        if (record.use_subcategory && !record.subcategory.empty()) entry.to_label += "/" + record.subcategory;
        entry.to_label += "/" + record.destination_name;
        entry.to_path = record.destination_path;
    }
    return entry;
}

namespace {

// The bytes kept beside a shown text, while that text still shows them (a
// name's hidden characters are shown written out); a text set anew since
// (it is always UTF-8) stands for itself.
std::string bytes_or_text(const QVariant& bytes, const QString& shown)
{
    // The comparison goes from bytes to text because the reverse can lose data. A name holding the
    // lone byte E9 is not valid UTF-8 and decodes to a replacement character; the shown text still
    // matches, and the raw byte is returned so the path finds the file.
    if (bytes.isValid()) {
        std::string raw = bytes.toByteArray().toStdString();
        const QString text = QString::fromStdString(raw);
        if (text == shown || UnicodeText::visible_form(text) == shown) return raw;
    }
    return shown.toStdString();
}

} // namespace

std::string CategorizationDialog::file_name_of(const QStandardItem* file_item)
{
    if (file_item == nullptr) return {};
    // Names for paths must be read through here, not from the cell's text, which may spell out
    // hidden characters that the name on disk contains as such.
    return bytes_or_text(file_item->data(kRoleFileNameBytes), file_item->text());
}

std::string CategorizationDialog::folder_of(const QStandardItem* file_item)
{
    if (file_item == nullptr) return {};
    // Unlike the name, the folder has no cell text of its own in this item: the form to compare
    // with is the one under kRoleDirPath.
    return bytes_or_text(file_item->data(kRoleDirPathBytes), file_item->data(kRoleDirPath).toString());
}

void CategorizationDialog::set_file_name_of(QStandardItem* file_item, const std::string& name)
{
    if (file_item == nullptr) return;
    // Bytes and text are set together so that bytes_or_text finds them in agreement. If only the
    // text were changed, the old bytes would no longer match it and the shown form would be used
    // as the name.
    file_item->setData(QByteArray::fromStdString(name), kRoleFileNameBytes);
    file_item->setText(UnicodeText::visible_form(QString::fromStdString(name)));
}
