// The record pass: what the review table shows goes back into the
// categorization cache (and, for an applied batch, into the learning store
// and the routing decisions), so a later analysis reuses the reviewed labels.
#include "ui/review/CategorizationDialog.hpp"

#include "analysis/FolderTreeRoutingRecordBuilder.hpp"
#include "analysis/ReviewNameValidator.hpp"
#include "config/TextConversions.hpp"
#include "config/CallWithBreaks.hpp"
#include "config/StepWorker.hpp"
#include "config/Utils.hpp"
#include "routing/FolderTreeCatalog.hpp"
#include "storage/IStorageProvider.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/FlagScope.hpp"
#include "ui/review/ReviewBatchProgress.hpp"
#include "ui/widgets/TestHooks.hpp"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItem>
#include <QStandardItemModel>

#include <spdlog/logger.h>

#include <algorithm>
#include <optional>

namespace {

using text_conversions::to_utf8;
using text_conversions::from_utf8;

bool is_missing(const std::string& label)
{
    return ReviewNameValidator::is_missing_category_label(label);
}

// Sets the cell's text and label roles; true when anything changed.
bool set_label_cell(QStandardItem* item, const std::string& shown, const std::string& canonical,
                    bool set_canonical, int original_role, int canonical_role)
{
    if (item == nullptr) return false;
    bool changed = false;
    const QString text = from_utf8(shown);
    if (item->text() != text) {
        item->setText(text);
        changed = true;
    }
    if (item->data(original_role).toString() != text) {
        item->setData(text, original_role);
        changed = true;
    }
    if (set_canonical && item->data(canonical_role).toString() != from_utf8(canonical)) {
        item->setData(from_utf8(canonical), canonical_role);
        changed = true;
    }
    return changed;
}

bool already_equal(const std::optional<CategorizedFile>& cached, bool rename_only, const std::string& suggested,
                   bool used_hints, const DatabaseManager::ResolvedCategory& resolved)
{
    if (!cached) return false;
    if (cached->renameOnly != rename_only || cached->suggestedName != suggested ||
        cached->usedConsistencyHints != used_hints || cached->category != resolved.category ||
        cached->subcategory != resolved.subcategory) {
        return false;
    }
    return resolved.category.empty() || cached->taxonomyId == resolved.taxonomy_id;
}

} // namespace

void CategorizationDialog::keep_review_on_exit()
{
    // Tens of thousands of rows take a while to record: the window paints
    // between them, and a request to close or quit meanwhile waits for the
    // end of the pass, so the program never leaves with the review half kept.
    const FlagScope leaving(leaving_review);
    std::optional<ReviewBatchProgress> progress;
    if (batch_progress == nullptr && model != nullptr) {
        progress.emplace(this, batch_progress_label, batch_progress_bar, ReviewBatchProgress::Kind::Recording,
                         model->rowCount(), false);
        progress->window_closing();
        batch_progress = &*progress;
    }
    std::optional<std::pair<std::string, std::string>> failure;
    const bool kept = record_categorization_to_db(false, &failure);
    if (progress) {
        batch_progress = nullptr;
        progress.reset();
    }
    if (!kept) report_record_failure(failure->first, failure->second);
}

void CategorizationDialog::closeEvent(QCloseEvent* event)
{
    keep_review_on_exit();
    // The base close rejects a shown dialog; the table is already kept.
    const FlagScope kept(review_kept_on_close);
    QDialog::closeEvent(event);
}

void CategorizationDialog::done(int result)
{
    // Escape, Continue Later and Close all end here: what the user
    // corrected survives however the review is left.
    if (!review_kept_on_close) keep_review_on_exit();
    QDialog::done(result);
}

bool CategorizationDialog::record_categorization_to_db(bool applying,
                                                       std::optional<std::pair<std::string, std::string>>* failure)
{
    if (database == nullptr || model == nullptr) return true;
    // The file the pass is at, for the message when something fails.
    std::string current_file;
    std::optional<std::pair<std::string, std::string>> stopped;
    try {
        record_reviewed_rows(applying, current_file);
        return true;
    } catch (const std::exception& error) {
        stopped.emplace(current_file, error.what());
    } catch (...) {
        stopped.emplace(current_file, "unknown error");
    }
    if (failure != nullptr) {
        *failure = stopped;
    } else {
        report_record_failure(stopped->first, stopped->second);
    }
    return false;
}

void CategorizationDialog::report_record_failure(const std::string& file_name, const std::string& reason)
{
    if (db_logger) db_logger->error("Recording the review stopped at '{}': {}", file_name, reason);
    const QString why = from_utf8(reason);
    const QString text =
        file_name.empty()
            ? QCoreApplication::translate("CategorizationDialog", "The review could not be recorded: %1").arg(why)
            : QCoreApplication::translate("CategorizationDialog", "The review could not be recorded at \"%1\": %2")
                  .arg(from_utf8(file_name), why);
    DialogUtils::show_error_dialog(this, text.toStdString());
}

// One row of the record pass: its cells and the labels they show, read on
// the window's thread; then what the store makes of them, worked out on the
// pass's worker.
struct CategorizationDialog::ReviewedRow {
    int row = 0;
    QStandardItem* file_item = nullptr;
    QStandardItem* category_item = nullptr;
    QStandardItem* subcategory_item = nullptr;
    bool selected = false;
    bool rename_only = false;
    std::string category;
    std::string subcategory;
    std::string suggested;
    std::string file_name;
    std::string folder;
    bool used_hints = false;
    FileType file_type = FileType::File;
    std::string type_letter;
    // The Target folder cell (folder-tree mode) and the labels the row came
    // with, as the cells hold them.
    std::string target_folder;
    bool target_suggested_new = false;
    bool target_exists = false;
    bool target_allows_new_folders = false;
    std::string original_category;
    std::string original_subcategory;
    std::string canonical_category;
    std::string canonical_subcategory;
    // The store's part.
    std::optional<CategorizedFile> cached;
    DatabaseManager::ResolvedCategory resolved;
    // What the cells show after an applied batch: the cached labels in the
    // review's language (a rename-only row), or the resolved ones (a row
    // whose labels the user changed).
    std::optional<CategorizedFile> localized_cached;
    std::optional<DatabaseManager::ResolvedCategory> localized;
    bool written = false;
};

void CategorizationDialog::record_reviewed_rows(bool applying, std::string& current_file)
{
    const std::function<void()> wait_step = [this] { take_batch_break(); };
    // One scan of the destination serves every row of the pass.
    FolderTreeRoutingRecordBuilder routing(folder_tree_mode ? base_dir : std::string());
    // The cache writes of the pass go in a few commits, not one per row.
    DatabaseWriteBatch write_batch(*database, DatabaseWriteBatch::kDefaultCommitInterval, wait_step);
    // A row's statements wait for pages that another program's writes to
    // the same disk may have pushed out of memory, and its folder-tree
    // target for the disk itself: on a worker, the window painting
    // meanwhile. The cells are read before and written after, here.
    StepWorker store;
    // The label cells this pass rewrites must not reach automatic selection
    // (a row the user unchecked would be checked again); the rows it changed
    // get their Destination refreshed instead.
    const FlagScope rewriting(updating_model);
    std::vector<int> changed_rows;
    pending_learning.clear();
    // At most one entry a row: grown by doubling, it would hold up to twice that.
    pending_learning.reserve(static_cast<std::size_t>(model->rowCount()));

    for (int row = 0; row < model->rowCount(); ++row) {
        write_batch.step();
        if (batch_progress != nullptr) {
            batch_progress->advance(row);
            // A close request ends the batch before anything moved; the rest
            // is recorded as the window closes (that pass runs to its end).
            if (!leaving_review && batch_progress->close_requested()) break;
        }
        ReviewedRow reviewed;
        if (!read_reviewed_row(row, reviewed, current_file)) continue;
        store.run([&] { store_reviewed_row(reviewed, applying, routing); }, wait_step);
        if (reviewed.rename_only) {
            show_rename_only_row(reviewed, applying, changed_rows);
        } else {
            show_labelled_row(reviewed, applying, changed_rows);
        }
    }
    write_batch.finish();
    current_file.clear();
    // Thousands of Destinations take a while to follow: the window paints
    // meanwhile.
    for (const int row : changed_rows) {
        update_preview_column(row);
        take_batch_break();
    }
}

bool CategorizationDialog::read_reviewed_row(int row, ReviewedRow& out, std::string& current_file)
{
    QStandardItem* file_item = model->item(row, kColumnFile);
    if (file_item == nullptr) return false;
    // A row this dialog has applied is no longer where the table says
    // it was: recording it again would bring back its old folder and name.
    if (const QStandardItem* status = model->item(row, kColumnStatus)) {
        const auto applied = static_cast<ReviewRowStatus>(status->data(kRoleStatus).toInt());
        if (applied == ReviewRowStatus::Moved || applied == ReviewRowStatus::Renamed ||
            applied == ReviewRowStatus::RenamedAndMoved) {
            return false;
        }
    }
    out.row = row;
    out.file_item = file_item;
    const QStandardItem* process = model->item(row, kColumnProcess);
    out.selected = process == nullptr || process->checkState() == Qt::Checked;
    out.category_item = model->item(row, kColumnCategory);
    out.subcategory_item = model->item(row, kColumnSubcategory);
    out.rename_only = file_item->data(kRoleRenameOnly).toBool();
    out.category = read_item_or_hidden_text(out.category_item, kRoleStashedCategory);
    out.subcategory = read_item_or_hidden_text(out.subcategory_item, kRoleStashedSubcategory);
    if (row_is_supported_image(row) || row_is_supported_document(row)) {
        if (is_missing(out.category)) out.category.clear();
        if (is_missing(out.subcategory)) out.subcategory.clear();
        out.rename_only = out.rename_only || out.category.empty();
    }
    const QStandardItem* suggested_item = model->item(row, kColumnSuggestedName);
    out.suggested = suggested_item != nullptr ? to_utf8(suggested_item->text()) : std::string();
    out.file_name = file_name_of(file_item);
    current_file = out.file_name;
    out.folder = folder_of(file_item);
    out.used_hints = file_item->data(kRoleUsedConsistencyHints).toBool();
    out.file_type = static_cast<FileType>(file_item->data(kRoleFileType).toInt());
    out.type_letter = out.file_type == FileType::Directory ? "D" : "F";
    if (const QStandardItem* target = model->item(row, kColumnTargetFolder); folder_tree_mode && target != nullptr) {
        out.target_folder = to_utf8(target->text());
        out.target_suggested_new = target->data(kRoleTargetFolderSuggestedNew).toBool();
        out.target_exists = target->data(kRoleTargetFolderExists).toBool();
        out.target_allows_new_folders = target->data(kRoleFolderTreeAllowNewFolders).toBool();
    }
    if (const QStandardItem* category_item = out.category_item) {
        out.original_category = to_utf8(category_item->data(kRoleOriginalCategory).toString());
        out.canonical_category = to_utf8(category_item->data(kRoleCanonicalCategory).toString());
    }
    if (const QStandardItem* subcategory_item = out.subcategory_item) {
        out.original_subcategory = to_utf8(subcategory_item->data(kRoleOriginalSubcategory).toString());
        out.canonical_subcategory = to_utf8(subcategory_item->data(kRoleCanonicalSubcategory).toString());
    }
    return true;
}

bool CategorizationDialog::labels_unchanged(const ReviewedRow& reviewed)
{
    return reviewed.category == reviewed.original_category && reviewed.subcategory == reviewed.original_subcategory &&
           !reviewed.canonical_category.empty();
}

void CategorizationDialog::store_reviewed_row(ReviewedRow& reviewed, bool applying,
                                              FolderTreeRoutingRecordBuilder& routing)
{
    reviewed.cached = database->get_categorized_file(reviewed.folder, reviewed.file_name, reviewed.file_type);
    const std::optional<CategorizedFile>& cached = reviewed.cached;
    if (reviewed.rename_only) {
        if (cached) {
            // Only an applied batch shows them.
            if (applying) reviewed.localized_cached = database->localize_categorized_file(*cached, category_language);
            if (!cached->category.empty()) {
                reviewed.resolved.taxonomy_id = cached->taxonomyId;
                reviewed.resolved.category = cached->category;
                reviewed.resolved.subcategory = cached->subcategory;
            }
        }
        record_row_routing(reviewed, routing);
        if (!already_equal(cached, true, reviewed.suggested, reviewed.used_hints, reviewed.resolved)) {
            write_reviewed_row(reviewed, true);
        }
        return;
    }
    if (reviewed.category_item == nullptr) return;
    // A row without labels (the analysis could not categorize it) has
    // nothing to record: resolving it would turn it into a placeholder
    // pair that then looks like a real answer in the table and the cache.
    if (ReviewNameValidator::trim_copy(reviewed.category).empty()) return;
    const bool unchanged = labels_unchanged(reviewed);
    reviewed.resolved =
        unchanged ? database->resolve_category(reviewed.canonical_category, reviewed.canonical_subcategory)
                  : database->resolve_category_for_language(reviewed.category, reviewed.subcategory, category_language);
    record_row_routing(reviewed, routing);
    if (already_equal(cached, false, reviewed.suggested, reviewed.used_hints, reviewed.resolved)) return;
    write_reviewed_row(reviewed, false);
    if (applying && !unchanged) reviewed.localized = database->localize_category(reviewed.resolved, category_language);
}

void CategorizationDialog::record_row_routing(const ReviewedRow& reviewed, FolderTreeRoutingRecordBuilder& routing)
{
    if (!folder_tree_mode || base_dir.empty()) return;
    const DatabaseManager::ResolvedCategory& resolved = reviewed.resolved;
    if (reviewed.target_folder.empty() || resolved.category.empty() || resolved.subcategory.empty()) return;
    const auto validation = FolderTreeCatalog::validate_relative_folder_path(reviewed.target_folder);
    if (!validation.valid) return;
    const bool allow_new = reviewed.target_allows_new_folders || folder_tree_allows_new_folders;
    const bool exists = storage_provider != nullptr &&
                        storage_provider->path_exists(Utils::path_to_utf8(
                            Utils::utf8_to_path(base_dir) / Utils::utf8_to_path(validation.normalized_path)));
    if (auto record = routing.build(resolved.category, resolved.subcategory, validation.normalized_path, allow_new,
                                    exists)) {
        database->insert_or_update_folder_tree_routing(reviewed.file_name, reviewed.type_letter, reviewed.folder,
                                                       *record);
    }
}

void CategorizationDialog::write_reviewed_row(ReviewedRow& reviewed, bool rename_only)
{
    if (const auto& probe = TestHooks::categorization_cache_write_probe()) probe(reviewed.file_name);
    // The row's folder-tree target travels with its cache row.
    DatabaseManager::ResolvedCategory value = reviewed.resolved;
    if (folder_tree_mode && !reviewed.target_folder.empty()) {
        value.target_folder = reviewed.target_folder;
        value.folder_tree_mode = true;
        value.target_folder_suggested_new = reviewed.target_suggested_new;
        value.target_folder_exists = reviewed.target_exists;
        value.folder_tree_allow_new_folders = reviewed.target_allows_new_folders;
    }
    database->insert_or_update_file_with_categorization(reviewed.file_name, reviewed.type_letter, reviewed.folder,
                                                        value, reviewed.used_hints, reviewed.suggested, rename_only,
                                                        false);
    reviewed.written = true;
}

void CategorizationDialog::show_rename_only_row(const ReviewedRow& reviewed, bool applying,
                                                std::vector<int>& changed_rows)
{
    // Only an applied batch refreshes the cells: a dry run, Continue
    // Later and closing change nothing the user sees.
    if (!applying) return;
    const std::optional<CategorizedFile>& cached = reviewed.cached;
    QStandardItem* category_item = reviewed.category_item;
    QStandardItem* subcategory_item = reviewed.subcategory_item;
    std::string shown_category;
    std::string shown_subcategory;
    if (const std::optional<CategorizedFile>& localized = reviewed.localized_cached) {
        shown_category = is_missing(localized->category) ? std::string() : localized->category;
        shown_subcategory = is_missing(localized->subcategory) ? std::string() : localized->subcategory;
    }
    bool changed = false;
    if (category_item != nullptr && category_item->text() != from_utf8(shown_category)) {
        category_item->setText(from_utf8(shown_category));
        changed = true;
    }
    if (show_subcategories && subcategory_item != nullptr &&
        subcategory_item->text() != from_utf8(shown_subcategory)) {
        subcategory_item->setText(from_utf8(shown_subcategory));
        changed = true;
    }
    if (cached) {
        changed |= set_label_cell(category_item, shown_category, cached->category, true, kRoleOriginalCategory,
                                  kRoleCanonicalCategory);
        changed |= set_label_cell(subcategory_item, shown_subcategory, cached->subcategory, true,
                                  kRoleOriginalSubcategory, kRoleCanonicalSubcategory);
    }
    if (changed) changed_rows.push_back(reviewed.row);
}

void CategorizationDialog::show_labelled_row(const ReviewedRow& reviewed, bool applying,
                                             std::vector<int>& changed_rows)
{
    if (reviewed.category_item == nullptr || ReviewNameValidator::trim_copy(reviewed.category).empty()) return;
    if (applying && reviewed.selected) queue_row_learning(reviewed);
    if (!reviewed.written || !applying) return;
    if (refresh_label_cells(reviewed)) changed_rows.push_back(reviewed.row);
}

void CategorizationDialog::queue_row_learning(const ReviewedRow& reviewed)
{
    const DatabaseManager::ResolvedCategory& resolved = reviewed.resolved;
    // Only labels the row shows teach: a row nobody categorised (empty,
    // "Uncategorized", a fallback pair) or whose label is only stashed
    // behind a rename-only switch teaches nothing.
    if (learning_store == nullptr || resolved.category.empty() ||
        is_missing(to_utf8(reviewed.category_item->text())) ||
        UserLearningStore::is_placeholder_pair(resolved.category, resolved.subcategory)) {
        return;
    }
    UserLearningStore::ApprovedMapping mapping;
    mapping.file_name = reviewed.file_name;
    mapping.file_type = reviewed.file_type;
    mapping.dir_path = reviewed.folder;
    mapping.category = resolved.category;
    mapping.subcategory = resolved.subcategory;
    mapping.suggested_name = reviewed.suggested;
    mapping.context_text = to_utf8(reviewed.file_item->data(kRoleLearningContext).toString());
    mapping.used_consistency_hints = reviewed.used_hints;
    mapping.source = UserLearningStore::kReviewConfirmedSource;
    pending_learning.push_back({QPersistentModelIndex(reviewed.file_item->index()), std::move(mapping)});
}

bool CategorizationDialog::refresh_label_cells(const ReviewedRow& reviewed)
{
    const DatabaseManager::ResolvedCategory& resolved = reviewed.resolved;
    bool changed = false;
    if (!reviewed.localized) {
        changed |= set_label_cell(reviewed.category_item, reviewed.category, resolved.category, true,
                                  kRoleOriginalCategory, kRoleCanonicalCategory);
        if (show_subcategories) {
            changed |= set_label_cell(reviewed.subcategory_item, reviewed.subcategory, resolved.subcategory, true,
                                      kRoleOriginalSubcategory, kRoleCanonicalSubcategory);
        }
    } else {
        const DatabaseManager::ResolvedCategory& localized = *reviewed.localized;
        changed |= set_label_cell(reviewed.category_item, localized.category, resolved.category, true,
                                  kRoleOriginalCategory, kRoleCanonicalCategory);
        if (show_subcategories) {
            changed |= set_label_cell(reviewed.subcategory_item, localized.subcategory, resolved.subcategory, true,
                                      kRoleOriginalSubcategory, kRoleCanonicalSubcategory);
        }
    }
    return changed;
}

void CategorizationDialog::learn_applied_moves()
{
    std::vector<PendingLearning> pending = std::move(pending_learning);
    pending_learning.clear();
    if (learning_store == nullptr || pending.empty() || move_history.empty()) return;
    // The move of each row, by row: one block, where a hash of tens of
    // thousands of nodes took a long step to free.
    std::vector<const MoveRecord*> moves(model != nullptr ? static_cast<std::size_t>(model->rowCount()) : 0,
                                         nullptr);
    // Tens of thousands of rows: the window paints now and then.
    for (const MoveRecord& record : move_history) {
        const int row = row_of(record);
        if (row >= 0 && static_cast<std::size_t>(row) < moves.size()) moves[static_cast<std::size_t>(row)] = &record;
        take_batch_break();
    }
    // One pass over the batch: the store resolves each distinct pair once.
    std::vector<UserLearningStore::ApprovedMapping> learned;
    learned.reserve(std::min(pending.size(), move_history.size()));
    for (PendingLearning& entry : pending) {
        if (!entry.file_index.isValid()) continue;
        const int row = entry.file_index.row();
        const MoveRecord* move =
            row >= 0 && static_cast<std::size_t>(row) < moves.size() ? moves[static_cast<std::size_t>(row)] : nullptr;
        if (move == nullptr) continue;
        entry.mapping.moved_from = move->source;
        entry.mapping.moved_to = move->destination;
        learned.push_back(std::move(entry.mapping));
        take_batch_break();
    }
    if (learned.empty()) return;
    std::vector<std::pair<std::size_t, std::string>> failures;
    // Each pair's rows read pages that another program's writes to the same
    // disk may have pushed out of memory: the whole pass, its transaction
    // with it, runs on a thread of its own while the window paints. Nothing
    // the window does meanwhile touches the learning store.
    call_with_breaks([&] { learning_store->record_approved_mappings(learned, failures); },
                     [this] { take_batch_break(); });
    for (const auto& [index, error] : failures) {
        if (db_logger) {
            db_logger->warn("Failed to record learned categorization for '{}': {}", learned[index].file_name, error);
        }
    }
    // Tens of thousands of mappings and their texts: a worker frees them
    // while the window paints.
    call_with_breaks(
        [&] { std::vector<UserLearningStore::ApprovedMapping>().swap(learned); },
        [this] { take_batch_break(); });
}

void CategorizationDialog::withdraw_learning(const std::vector<MoveRecord>& undone)
{
    if (learning_store == nullptr || undone.empty()) return;
    std::vector<UserLearningStore::AppliedMove> moves;
    moves.reserve(undone.size());
    for (const MoveRecord& record : undone) moves.push_back({record.source, record.destination});
    std::string error;
    // As for learning them: the look-ups wait for the disk on a thread of
    // their own.
    const bool withdrawn = call_with_breaks(
        [&] { return learning_store->withdraw_applied_moves(moves, nullptr, &error); }, [this] { take_batch_break(); });
    if (!withdrawn && db_logger) {
        db_logger->warn("Failed to withdraw learned categorizations of the undone moves: {}", error);
    }
    // As many copies of the paths as moves undone: freed by a worker.
    call_with_breaks([&] { std::vector<UserLearningStore::AppliedMove>().swap(moves); },
                     [this] { take_batch_break(); });
}
