#pragma once

#include "analysis/AnalysisRuntimeLock.hpp"
#include "store/ReviewHistoryStore.hpp"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class DatabaseManager;
class IStorageProvider;
class QEvent;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTimer;
class ReviewHistorySearch;
class StorageProviderRegistry;
class UserLearningStore;

// "Rename and Categorization History": every rename and move applied from a
// review, newest first, searchable, each entry undoable on its own long
// after its batch. An entry goes back only through the provider that moved
// it (found in the registry by the entry's provider id) and only after the
// checks every undo makes, under the analysis lock that keeps a headless
// apply from moving the same files at the same time.
//
// A long history is read a page at a time, newest first: the next page as
// the table is scrolled near its end. A search runs in the store once typing
// pauses, on a thread of its own; a newer search stops the one before.
//
// The caller runs it with exec() and destroys it afterwards.
class ReviewHistoryDialog : public QDialog {
public:
    static constexpr int kRoleEntryId = Qt::UserRole + 1;
    static constexpr int kRoleUndone = Qt::UserRole + 2;
    static constexpr int kColumnCount = 9;
    static constexpr int kColumnStatus = 6;

    // provider: the window's current one, used for entries of its id when
    // the registry (may be null) has none of that id.
    ReviewHistoryDialog(ReviewHistoryStore& store, IStorageProvider& provider,
                        const StorageProviderRegistry* registry, QWidget* parent = nullptr);
    ~ReviewHistoryDialog() override;

    // The lock an undo takes before anything moves; none: no lock is taken.
    void set_analysis_lock(std::optional<AnalysisRuntimeLock> lock);
    // Replaceable for tests: runs on the thread that takes the lock (taking)
    // or lets go of it, just before.
    std::function<void(bool taking)> analysis_lock_file_step;
    // The learning store an undone entry takes its teaching back from; none:
    // nothing is withdrawn.
    void set_learning_store(UserLearningStore* store) { learning_store = store; }
    // The categorization cache whose rows go back with the undone files;
    // none: the rows stay where the apply put them.
    void set_categorization_database(DatabaseManager* database) { categorization_database = database; }

    // The widgets, for the window's tests.
    QPointer<QLineEdit> search_edit;
    QPointer<QTableView> table_view;
    QPointer<QStandardItemModel> model;
    QPointer<QPushButton> undo_button;
    QPointer<QPushButton> close_button;

protected:
    void changeEvent(QEvent* event) override;

private:
    void setup_ui();
    void retranslate_ui();
    // The first page for the search text as it is now.
    void load_entries();
    // The next page, unless every row is shown or a page is on its way.
    void load_next_page();
    void append_page(const std::vector<ReviewHistoryStore::Entry>& page);
    void append_entry_row(const ReviewHistoryStore::Entry& entry);
    void update_undo_button_state();
    static QString display_date(const QString& text);
    static QString display_operation(ReviewHistoryStore::Operation operation);
    static QString display_category(const ReviewHistoryStore::Entry& entry);
    void undo_selected_entries();
    std::vector<std::int64_t> selected_entry_ids() const;
    // The provider that moved the entry, or null when this window has none.
    IStorageProvider* provider_for(const ReviewHistoryStore::Entry& entry) const;
    bool can_undo_entry(const ReviewHistoryStore::Entry& entry, const IStorageProvider& provider,
                        QStringList& problems) const;
    // The table row of each entry id, and the marks of an undone row.
    std::unordered_map<std::int64_t, int> row_of_each_entry() const;
    void mark_row_undone_at(int row);

    ReviewHistoryStore& history_store;
    IStorageProvider& storage_provider;
    const StorageProviderRegistry* registry = nullptr;
    std::optional<AnalysisRuntimeLock> analysis_lock;
    UserLearningStore* learning_store = nullptr;
    DatabaseManager* categorization_database = nullptr;

    QTimer* search_pause = nullptr;
    std::unique_ptr<ReviewHistorySearch> search;
    std::string shown_query;
    std::int64_t oldest_shown_id = 0;
    bool all_shown = false;
    std::uint64_t awaited_page = 0; // the search's ticket; 0: none on its way
};
