// Loading results into the review table, column visibility and the two
// rename-only switches.
#include "ui/review/CategorizationDialog.hpp"

#include "config/UnicodeText.hpp"

#include "analysis/ReviewFileNaming.hpp"
#include "analysis/ReviewNameValidator.hpp"
#include "config/TextConversions.hpp"
#include "ui/widgets/FlagScope.hpp"
#include "ui/review/ReviewBatchProgress.hpp"
#include "ui/review/ReviewTableIcons.hpp"
#include "ui/review/ReviewFileItem.hpp"
#include "ui/review/ReviewProcessItem.hpp"
#include "ui/review/ReviewTypeItem.hpp"

#include <QScreen>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QCoreApplication>
#include <QList>
#include <QPushButton>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <optional>

namespace {

// From this many rows on, the review opens first and loads in view: filling
// the table and its checks costs a fraction of a millisecond per row, and
// the window must keep painting while a long list is filled.
constexpr std::size_t kLoadInOpenWindowRows = 200;

using text_conversions::from_utf8;

bool is_blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

void set_label_editable(QStandardItem* item, bool editable)
{
    if (item == nullptr) return;
    item->setEditable(editable);
    item->setData(editable ? ReviewTableIcons::edit_icon() : QIcon(), Qt::DecorationRole);
}

// One text for a label shown and kept as it came, and for its canonical
// form when that is the same: the copies share their storage.
QStandardItem* label_item(const std::string& text, const std::string& canonical, int original_role,
                          int canonical_role, bool editable)
{
    const QString shown = from_utf8(text);
    auto* item = new QStandardItem(shown);
    item->setData(shown, original_role);
    item->setData(canonical == text ? shown : from_utf8(canonical), canonical_role);
    set_label_editable(item, editable);
    return item;
}

// A role is stored only when it holds more than its reading of nothing
// gives (false, 0, an empty text): every stored role costs each row.
void set_unless_empty(QStandardItem* item, const QString& value, int role)
{
    if (!value.isEmpty()) item->setData(value, role);
}
void set_if_true(QStandardItem* item, bool value, int role)
{
    if (value) item->setData(true, role);
}

// The folder of the row before, as text and bytes: a batch's rows mostly
// share their folder, and the rows then share its storage.
struct SharedFolder {
    std::string path;
    QString text;
    QByteArray bytes;
    bool set = false;

    void take(const std::string& folder)
    {
        if (set && folder == path) return;
        path = folder;
        text = from_utf8(folder);
        bytes = QByteArray::fromStdString(folder);
        set = true;
    }
};

} // namespace

int CategorizationDialog::show_results(const std::vector<CategorizedFile>& files_in, const std::string& destination_root,
                                       bool include_subdirectories_in, bool offer_rename_images_in,
                                       bool offer_rename_documents_in, bool auto_approve_renames_in,
                                       bool auto_approve_sorting_in)
{
    // The rows of a review closed a moment ago go before new ones come.
    finish_releasing_rows();
    if (&files_in != &files) files = files_in;
    include_subdirectories = include_subdirectories_in;
    folder_tree_mode = host_folder_tree.has_value() ||
                       std::any_of(files.begin(), files.end(), [](const CategorizedFile& f) { return f.folderTreeMode; });
    folder_tree_allows_new_folders =
        host_folder_tree.value_or(false) ||
        std::any_of(files.begin(), files.end(), [](const CategorizedFile& f) { return f.folderTreeAllowNewFolders; });

    offer_rename_images = offer_rename_images_in;
    offer_rename_documents = offer_rename_documents_in;
    auto_approve_renames = auto_approve_renames_in;
    auto_approve_sorting = auto_approve_sorting_in;
    for (auto [box, value] : {std::pair{auto_approve_renames_checkbox.data(), auto_approve_renames},
                              std::pair{auto_approve_sorting_checkbox.data(), auto_approve_sorting}}) {
        if (box == nullptr) continue;
        const QSignalBlocker blocker(box);
        box->setChecked(value);
    }
    if (create_subfolders_checkbox != nullptr) {
        create_subfolders_checkbox->setVisible(!folder_tree_mode);
        create_subfolders_checkbox->setEnabled(!folder_tree_mode);
    }

    base_dir = destination_root;
    if (base_dir.empty() && !files.empty()) base_dir = files.front().filePath;
    base_identity = StorageEntryIdentity::at_path(base_dir);

    ReviewFileNaming::ensure_unique_suggested_names(files, base_dir, show_subcategories, true);

    const bool any_suggestion =
        std::any_of(files.begin(), files.end(), [](const CategorizedFile& f) { return !f.suggestedName.empty(); });
    if (any_suggestion != show_rename_column) {
        show_rename_column = any_suggestion;
        apply_rename_visibility();
    }

    update_rename_only_checkbox_state();
    apply_category_visibility();
    apply_subcategory_visibility();

    move_history.clear();
    if (undo_button != nullptr) {
        undo_button->setEnabled(false);
        undo_button->setVisible(false);
    }

    // Opened over a window, a long list is loaded in the open review, which
    // shows how far it got and keeps painting meanwhile; a short one is
    // there at once.
    if (!isVisible()) {
        // Set again here: the window flags set after the first size made
        // the window forget it, and it opened at two thirds of the screen.
        const QScreen* current = screen();
        resize(opening_size(current != nullptr ? current->availableGeometry().size() : QSize(), remembered_size));
    }
    std::optional<ReviewBatchProgress> progress;
    if (files.size() >= kLoadInOpenWindowRows && parentWidget() != nullptr && !isVisible()) {
        setWindowModality(Qt::ApplicationModal);
        show();
        progress.emplace(this, batch_progress_label, batch_progress_bar, ReviewBatchProgress::Kind::Loading,
                         static_cast<int>(files.size()));
        batch_progress = &*progress;
        progress->take_break_now();
    }

    {
        const FlagScope loading(updating_model);
        populate_model();
    }

    // A box loaded checked treats its rows as rename-only from the start.
    // The toggles select automatically themselves when a choice is on; with
    // both choices off meanwhile, that happens once, below.
    {
        const bool renames = auto_approve_renames;
        const bool sorting = auto_approve_sorting;
        auto_approve_renames = false;
        auto_approve_sorting = false;
        on_rename_images_only_toggled(rename_images_only_checkbox != nullptr
                                      && rename_images_only_checkbox->isChecked());
        on_rename_documents_only_toggled(rename_documents_only_checkbox != nullptr
                                         && rename_documents_only_checkbox->isChecked());
        auto_approve_renames = renames;
        auto_approve_sorting = sorting;
    }
    update_subcategory_checkbox_state();
    if (auto_approve_renames || auto_approve_sorting) apply_auto_approval_to_rows();
    batch_progress = nullptr;
    progress.reset();
    show_loaded_summary();
    std::vector<CategorizedFile>().swap(files);
    // The review opens on its rows: a dialog whose first control is a
    // button would otherwise give the focus to Apply, where one Space
    // applies every row.
    if (table_view != nullptr) table_view->setFocus(Qt::OtherFocusReason);
    return exec();
}

void CategorizationDialog::populate_model()
{
    if (model == nullptr) return;
    const FlagScope filling(updating_model);
    {
        const FlagScope appending(updating_checks);
        // The move names are planned once every row is there.
        const FlagScope planning_later(holding_move_names);
        model->removeRows(0, model->rowCount());
        if (table_view != nullptr) {
            table_view->setColumnWidth(kColumnType, table_view->iconSize().width() + 12);
        }
        SharedFolder folder;
        for (const CategorizedFile& entry : files) {
            if (batch_progress != nullptr) batch_progress->advance(model->rowCount());
            auto* process = new ReviewProcessItem();

            const bool settled =
                entry.renameApplied
                || (!entry.suggestedName.empty()
                    && ReviewFileNaming::to_lower_copy_str(entry.suggestedName)
                           == ReviewFileNaming::to_lower_copy_str(entry.fileName));
            folder.take(entry.filePath);
            const QString name = from_utf8(entry.fileName);
            auto* file = new ReviewFileItem(UnicodeText::visible_form(name));
            file->setEditable(false);
            file->setData(folder.text, kRoleDirPath);
            file->setData(name, kRoleFileName);
            file->setData(folder.bytes, kRoleDirPathBytes);
            file->setData(QByteArray::fromStdString(entry.fileName), kRoleFileNameBytes);
            set_if_true(file, entry.usedConsistencyHints, kRoleUsedConsistencyHints);
            set_if_true(file, entry.renameOnly, kRoleRenameOnly);
            file->setData(static_cast<int>(entry.type), kRoleFileType);
            set_unless_empty(file, from_utf8(entry.learningContext), kRoleLearningContext);
            set_if_true(file, entry.renameApplied, kRoleRenameApplied);
            set_if_true(file, settled, kRoleRenameSettled);
            set_unless_empty(file, from_utf8(entry.unassignedReason), kRoleUnassignedReason);

            QString kind = QStringLiteral("F");
            if (entry.type == FileType::Directory) {
                kind = QStringLiteral("D");
            } else if (ReviewFileNaming::is_supported_image_entry(entry.filePath, entry.fileName, entry.type)) {
                kind = QStringLiteral("I");
            }
            ReviewTypeItem::Kind sort_kind = ReviewTypeItem::Kind::Other;
            if (kind == QLatin1String("D")) {
                sort_kind = ReviewTypeItem::Kind::Folder;
            } else if (kind == QLatin1String("I")) {
                sort_kind = ReviewTypeItem::Kind::Image;
            } else if (ReviewFileNaming::is_supported_document_entry(entry.filePath, entry.fileName, entry.type)) {
                sort_kind = ReviewTypeItem::Kind::Document;
            }
            auto* type = new ReviewTypeItem(sort_kind, kColumnFile);
            type->setEditable(false);
            type->setTextAlignment(Qt::AlignCenter);
            type->setData(kind, kRoleEntryKind);

            auto* suggested = new QStandardItem(settled ? QString() : from_utf8(entry.suggestedName));
            suggested->setEditable(!suggested->text().isEmpty());
            if (suggested->isEditable()) suggested->setData(ReviewTableIcons::edit_icon(), Qt::DecorationRole);

            const bool picture = kind == QLatin1String("I");
            const auto shown_label = [picture](const std::string& label) {
                return picture && ReviewNameValidator::is_missing_category_label(label) ? std::string() : label;
            };
            auto* category = label_item(shown_label(entry.category),
                                        entry.canonicalCategory.empty() ? entry.category : entry.canonicalCategory,
                                        kRoleOriginalCategory, kRoleCanonicalCategory, !entry.renameOnly);
            auto* subcategory =
                label_item(shown_label(entry.subcategory),
                           entry.canonicalSubcategory.empty() ? entry.subcategory : entry.canonicalSubcategory,
                           kRoleOriginalSubcategory, kRoleCanonicalSubcategory, !entry.renameOnly);

            const QString target_folder = from_utf8(entry.targetFolder);
            auto* target = new QStandardItem(target_folder);
            set_unless_empty(target, target_folder, kRoleTargetFolder);
            set_if_true(target, entry.targetFolderSuggestedNew, kRoleTargetFolderSuggestedNew);
            set_if_true(target, entry.targetFolderExists, kRoleTargetFolderExists);
            set_if_true(target, entry.folderTreeAllowNewFolders, kRoleFolderTreeAllowNewFolders);
            set_unless_empty(target, from_utf8(entry.folderTreeRoutingExplanation), kRoleRoutingExplanation);
            const bool target_editable = entry.folderTreeMode && !entry.renameOnly;
            target->setEditable(target_editable);
            if (entry.folderTreeMode) {
                QString tooltip = from_utf8(entry.folderTreeRoutingExplanation);
                if (tooltip.isEmpty() && entry.targetFolderSuggestedNew) {
                    tooltip = QCoreApplication::translate("CategorizationDialog",
                                                          "This folder will be created if approved.");
                }
                target->setToolTip(tooltip);
            }
            if (target_editable) target->setData(ReviewTableIcons::edit_icon(), Qt::DecorationRole);

            auto* status = new QStandardItem();
            status->setEditable(false);
            status->setData(0, kRoleStatus);
            status->setForeground(QBrush());
            apply_status_text(status);

            auto* destination = new QStandardItem();
            destination->setEditable(false);

            model->appendRow(QList<QStandardItem*>{process, file, type, suggested, category, subcategory, target,
                                                   status, destination});
            const int row = model->rowCount() - 1;
            update_type_icon(type);
            remember_reviewed_state(row);
            // A row the analysis could give nothing says why and is not
            // selected: applying it would only be refused.
            if (!entry.unassignedReason.empty() && !entry.renameOnly) {
                process->setCheckState(Qt::Unchecked);
                mark_row_failed(row, entry.unassignedReason);
            }
            update_preview_column(row);
        }
    }
    apply_subcategory_visibility();
    apply_rename_visibility();
    fit_columns_to_contents();
    update_select_all_state();
    update_preview_button_state();
}

namespace {

// Whether a label column still matters: some row that a checked rename-only
// box leaves alone carries a category (shown, or kept aside in the stash).
template <typename IsAffected>
bool category_still_needed(const QStandardItemModel& model, int stash_role, const IsAffected& affected)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (affected(row)) continue;
        const QStandardItem* item = model.item(row, CategorizationDialog::kColumnCategory);
        if (item == nullptr) continue;
        if (!is_blank(item->text()) || !is_blank(item->data(stash_role).toString())) return true;
    }
    return false;
}

// Blanks the cell into its stash role, or gives a stashed text back.
void stash_or_restore(QStandardItem* item, int stash_role, bool blank)
{
    if (item == nullptr) return;
    const QVariant stash = item->data(stash_role);
    if (blank) {
        if (!stash.isValid() && !is_blank(item->text())) {
            item->setData(item->text(), stash_role);
            item->setText(QString());
        } else if (stash.isValid()) {
            item->setText(QString());
        }
    } else if (stash.isValid()) {
        item->setText(stash.toString());
        item->setData(QVariant(), stash_role);
    }
}

} // namespace

bool CategorizationDialog::row_covered_by_rename_only(int row) const
{
    const bool pictures = rename_images_only_checkbox != nullptr && rename_images_only_checkbox->isChecked();
    const bool documents = rename_documents_only_checkbox != nullptr && rename_documents_only_checkbox->isChecked();
    return (pictures && row_is_supported_image(row)) || (documents && row_is_supported_document(row));
}

bool CategorizationDialog::labels_still_needed() const
{
    const bool pictures = rename_images_only_checkbox != nullptr && rename_images_only_checkbox->isChecked();
    const bool documents = rename_documents_only_checkbox != nullptr && rename_documents_only_checkbox->isChecked();
    if (!(pictures || documents) || model == nullptr) return true;
    return category_still_needed(*model, kRoleStashedCategory,
                                 [this](int row) { return row_covered_by_rename_only(row); });
}

void CategorizationDialog::apply_category_visibility()
{
    if (table_view == nullptr) return;
    if (folder_tree_mode) {
        table_view->setColumnHidden(kColumnCategory, true);
        table_view->setColumnHidden(kColumnTargetFolder, false);
        if (bulk_edit_button != nullptr) bulk_edit_button->setEnabled(false);
        return;
    }
    const bool needed = labels_still_needed();
    table_view->setColumnHidden(kColumnCategory, !needed);
    if (bulk_edit_button != nullptr) bulk_edit_button->setEnabled(needed);
    if (model == nullptr) return;
    const FlagScope rewriting(updating_model);
    for (int row = 0; row < model->rowCount(); ++row) {
        take_batch_break();
        stash_or_restore(model->item(row, kColumnCategory), kRoleStashedCategory, needed && row_covered_by_rename_only(row));
    }
}

void CategorizationDialog::apply_subcategory_visibility()
{
    if (table_view == nullptr) return;
    if (folder_tree_mode) {
        table_view->setColumnHidden(kColumnSubcategory, true);
        table_view->setColumnHidden(kColumnTargetFolder, false);
        table_view->setColumnHidden(kColumnDestination, false);
        return;
    }
    const bool needed = labels_still_needed();
    table_view->setColumnHidden(kColumnSubcategory, !(show_subcategories && needed));
    table_view->setColumnHidden(kColumnDestination, false);
    if (model == nullptr) return;
    const FlagScope rewriting(updating_model);
    for (int row = 0; row < model->rowCount(); ++row) {
        take_batch_break();
        stash_or_restore(model->item(row, kColumnSubcategory), kRoleStashedSubcategory,
                         show_subcategories && needed && row_covered_by_rename_only(row));
    }
}

void CategorizationDialog::update_rename_only_checkbox_state()
{
    const auto refresh = [this](QCheckBox* box, bool offered, auto is_kind) {
        if (box == nullptr) return;
        bool any = false;
        bool all_rename_only = true;
        // Not offered, the box is off whatever the rows are; once a row of
        // the kind is not rename-only, the rest cannot change the answer.
        for (auto it = files.begin(); offered && it != files.end() && all_rename_only; ++it) {
            if (!is_kind(it->filePath, it->fileName, it->type)) continue;
            any = true;
            all_rename_only = it->renameOnly;
        }
        const bool enabled = any && offered;
        const QSignalBlocker blocker(box);
        box->setEnabled(enabled);
        box->setChecked(enabled && all_rename_only);
    };
    refresh(rename_images_only_checkbox, offer_rename_images, &ReviewFileNaming::is_supported_image_entry);
    refresh(rename_documents_only_checkbox, offer_rename_documents, &ReviewFileNaming::is_supported_document_entry);
    update_subcategory_checkbox_state();
}

void CategorizationDialog::update_subcategory_checkbox_state()
{
    if (create_subfolders_checkbox == nullptr || model == nullptr) return;
    const QSignalBlocker blocker(create_subfolders_checkbox);
    // A folder tree has no subcategory level to switch: the box stays off
    // there whatever the rename-only boxes say.
    if (folder_tree_mode) {
        create_subfolders_checkbox->setEnabled(false);
        return;
    }
    const bool renaming_only = (rename_images_only_checkbox != nullptr && rename_images_only_checkbox->isChecked())
                               || (rename_documents_only_checkbox != nullptr
                                   && rename_documents_only_checkbox->isChecked());
    create_subfolders_checkbox->setEnabled(!renaming_only);
    if (renaming_only) {
        show_subcategories = false;
        create_subfolders_checkbox->setChecked(false);
        apply_subcategory_visibility();
    }
    explain_subcategory_switch();
}

void CategorizationDialog::explain_subcategory_switch()
{
    // Turning subcategories off for every row is a side effect of a
    // rename-only box: the disabled box says which one did it.
    if (create_subfolders_checkbox == nullptr) return;
    QString tip;
    for (const QCheckBox* box : {rename_images_only_checkbox.data(), rename_documents_only_checkbox.data()}) {
        if (folder_tree_mode || box == nullptr || !box->isChecked()) continue;
        QString label = box->text();
        label.remove(QLatin1Char('&'));
        tip = QCoreApplication::translate("CategorizationDialog",
                                          "Off while \"%1\" is checked: no row gets a subcategory folder.")
                  .arg(label);
        break;
    }
    create_subfolders_checkbox->setToolTip(tip);
}

void CategorizationDialog::take_batch_break()
{
    // A pass over every row of a long list lets the window paint now and
    // then, keeping the count it shows.
    if (batch_progress != nullptr) batch_progress->advance(batch_progress->done());
}

void CategorizationDialog::on_rename_images_only_toggled(bool checked)
{
    on_rename_only_toggled(checked, true);
}

void CategorizationDialog::on_rename_documents_only_toggled(bool checked)
{
    on_rename_only_toggled(checked, false);
}

void CategorizationDialog::on_rename_only_toggled(bool checked, bool pictures)
{
    if (model == nullptr) return;
    const FlagScope rewriting(updating_model);
    for (int row = 0; row < model->rowCount(); ++row) {
        take_batch_break();
        if (pictures ? !row_is_supported_image(row) : !row_is_supported_document(row)) continue;
        if (QStandardItem* file = model->item(row, kColumnFile)) file->setData(checked, kRoleRenameOnly);
        set_label_editable(model->item(row, kColumnCategory), !checked);
        set_label_editable(model->item(row, kColumnSubcategory), !checked);
    }
    ensure_unique_suggested_names_in_model();
    apply_category_visibility();
    apply_subcategory_visibility();
    apply_rename_only_row_visibility();
    update_subcategory_checkbox_state();
    // Only now is every switch the toggle moves final (subcategories may
    // have gone off, names of other rows may have changed): every row's
    // Destination follows.
    refresh_all_destinations();
    if (auto_approve_renames || auto_approve_sorting) apply_auto_approval_to_rows();
}
