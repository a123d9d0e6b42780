/*
 * Shows the stored history of renames and categorizations page by page in a table, and moves the
 * selected entries back to their original paths. A typed search, a language change or the first
 * opening empties the table and reads from the newest entry; scrolling near the end reads on below
 * the oldest id shown. Pages without a search text are read directly, while searches go through a
 * helper that answers later with a ticket, and both ways end in the same method that adds rows.
 * Undoing works on entry ids taken from the selected cells, does its disk work on other threads
 * while a progress window paints, and then updates the rows already shown.
 */
#include "ui/widgets/DialogUtils.hpp"
#include "ui/review/ReviewHistoryDialog.hpp"

#include "config/UnicodeText.hpp"

#include "config/CallWithBreaks.hpp"
#include "config/Logger.hpp"
#include "config/StepWorker.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "storage/IStorageProvider.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"
#include "store/ReviewHistoryWriteBatch.hpp"
#include "store/UndoEntryCheck.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/review/ReviewHistorySearch.hpp"
#include "ui/review/ReviewPathDelegate.hpp"
#include "ui/widgets/UndoProgressWindow.hpp"
#include "ui/widgets/WindowMnemonics.hpp"

#include <QAbstractItemView>
#include <QBrush>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// Has to stay equal to the context written out in the QT_TRANSLATE_NOOP calls: translations are
// collected under that literal and looked up under this one, so a difference would leave the texts
// in their source language.
constexpr const char* kContext = "ReviewHistoryDialog";
// The label is not kept in a member; retranslate_ui finds it again by this object name.
constexpr const char* kSearchLabelName = "reviewHistorySearchLabel";
// Longest text of a description cell, in UTF-16 units; the cell's tooltip holds the whole
// description.
constexpr int kDescriptionLength = 180;
constexpr int kPathLength = 220;
// In the order of the header labels, so the sixth, 280, is the description. If kColumnCount grows
// without a new width here, the missing entries are 0 and those columns have no width on screen.
constexpr int kColumnWidths[ReviewHistoryDialog::kColumnCount] = {145, 160, 180, 180, 180, 280, 90, 240, 240};
// Rows read at a time: a screenful and more, never the whole history.
constexpr std::size_t kPageRows = 200;
// The search starts once typing has paused this long.
constexpr int kSearchPauseMs = 250;
// The next page is read when the table is scrolled within this many rows of
// its end.
constexpr int kRowsBeforeEnd = 40;

// Looks the text up at run time, so the literal has to be marked with QT_TRANSLATE_NOOP where it
// is written for the translation tools to collect it. A text with no translation comes back as it
// is.
QString tr_text(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

using text_conversions::from_utf8;

// The caller owns the item until it is put into a model. With an empty tooltip the tooltip role
// stays unset.
QStandardItem* make_read_only_item(const QString& text, const QString& tooltip = {})
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    if (!tooltip.isEmpty()) item->setToolTip(tooltip);
    return item;
}

// At most max UTF-16 units: a longer text keeps its first max - 1 and ends
// in an ellipsis.
QString elided_cell_text(const std::string& text, int max)
{
    // Converted before it is measured, so that the limit counts UTF-16 units and not UTF-8 bytes.
    // With a limit of 180, a text of 180 units stays whole and one of 181 becomes 179 units and
    // the ellipsis.
    const QString value = from_utf8(text);
    if (value.size() <= max) return value;
    return value.left(max - 1) + QChar(0x2026);
}

} // namespace

// The store and the provider are kept by reference and must outlive the dialog; the registry may
// be null. The order of the calls matters: the widgets are made without texts, then named, and
// only then can load_entries fill the model.
ReviewHistoryDialog::ReviewHistoryDialog(ReviewHistoryStore& store, IStorageProvider& provider,
                                         const StorageProviderRegistry* registry_in, QWidget* parent)
    : QDialog(parent), history_store(store), storage_provider(provider), registry(registry_in)
{
    resize(1100, 640);
    setSizeGripEnabled(true);
    setup_ui();
    retranslate_ui();
    load_entries();
    WindowMnemonics::enable(this);
}

// Defaulted here, where ReviewHistorySearch is a complete type, as the smart pointer that owns it
// needs for deleting it.
ReviewHistoryDialog::~ReviewHistoryDialog() = default;

// With no lock set, undo_selected_entries goes ahead without taking one.
void ReviewHistoryDialog::set_analysis_lock(std::optional<AnalysisRuntimeLock> lock)
{
    analysis_lock = std::move(lock);
}

// Builds the widgets and their connections but sets no visible text: that is left to
// retranslate_ui, which can then run again for another language.
void ReviewHistoryDialog::setup_ui()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    auto* search_row = new QHBoxLayout();
    search_row->setContentsMargins(0, 0, 0, 0);
    search_row->setSpacing(8);
    auto* search_label = new QLabel(this);
    search_label->setObjectName(QString::fromLatin1(kSearchLabelName));
    search_edit = new QLineEdit(this);
    search_edit->setObjectName(QStringLiteral("reviewHistorySearchEdit"));
    // As the label's buddy, the field gets the focus when the label's mnemonic key is pressed.
    search_label->setBuddy(search_edit);
    search_row->addWidget(search_label);
    search_row->addWidget(search_edit, 1);
    layout->addLayout(search_row);

    model = new QStandardItemModel(0, kColumnCount, this);
    table_view = new QTableView(this);
    table_view->setObjectName(QStringLiteral("reviewHistoryTable"));
    // Setting the model also gives the view a new selection model. The connection to
    // selectionChanged below is made to that one, so setting another model later would mean
    // connecting again.
    table_view->setModel(model);
    // Names, categories and paths keep the order of their parts whatever
    // script those are in (columns: original and new filename, category,
    // original and new path).
    for (const int column : {2, 3, 4, 7, 8}) table_view->setItemDelegateForColumn(column, new ReviewPathDelegate(table_view));
    table_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons; the arrows move between rows.
    DialogUtils::leave_on_tab(table_view);
    table_view->setAlternatingRowColors(true);
    // Rows have to stay in the order the pages arrive in: the next page continues below the last
    // row's id, and an undo keeps row numbers while it runs.
    table_view->setSortingEnabled(false);
    table_view->verticalHeader()->setVisible(false);
    table_view->horizontalHeader()->setStretchLastSection(false);
    table_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 0; column < kColumnCount; ++column) table_view->setColumnWidth(column, kColumnWidths[column]);
    layout->addWidget(table_view, 1);

    auto* button_row = new QHBoxLayout();
    button_row->setContentsMargins(0, 0, 0, 0);
    button_row->setSpacing(8);
    button_row->addStretch();
    undo_button = new QPushButton(this);
    // Nothing is selected yet; update_undo_button_state enables it once the selection holds an
    // entry that is still applied.
    undo_button->setEnabled(false);
    close_button = new QPushButton(this);
    button_row->addWidget(undo_button);
    button_row->addWidget(close_button);
    layout->addLayout(button_row);

    search = std::make_unique<ReviewHistorySearch>(
        history_store.directory(), this, [this](std::uint64_t ticket, std::vector<ReviewHistoryStore::Entry> page) {
            // A page asked for before the search text changed may still arrive. Its ticket is no
            // longer the awaited one, so its rows are dropped instead of being mixed with those of
            // the new search.
            if (ticket != awaited_page) return;
            // Zero means that no page is on its way. Until it is cleared, load_next_page returns
            // at once and no further page could be asked for.
            awaited_page = 0;
            append_page(page);
        });
    search_pause = new QTimer(this);
    search_pause->setSingleShot(true);
    search_pause->setInterval(kSearchPauseMs);
    connect(search_pause, &QTimer::timeout, this, [this] { load_entries(); });
    // Starting a running single-shot timer begins its interval anew, so each change of the text
    // puts the search off by another 250 ms and a word typed quickly is searched for once.
    connect(search_edit, &QLineEdit::textChanged, search_pause, qOverload<>(&QTimer::start));
    connect(table_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        const QScrollBar* bar = table_view->verticalScrollBar();
        // With a maximum of 180, reaching 140 asks for the next page. Many such signals can come
        // during one scroll; load_next_page ignores them while a page is awaited or when all rows
        // are shown.
        if (value >= bar->maximum() - kRowsBeforeEnd) load_next_page();
    });
    connect(close_button, &QPushButton::clicked, this, &QDialog::accept);
    connect(undo_button, &QPushButton::clicked, this, [this] { undo_selected_entries(); });
    connect(table_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { update_undo_button_state(); });
}

// Sets texts only and skips a widget that does not exist yet, so it can be repeated. The rows' own
// translated texts are not touched here; they change when load_entries builds the rows again.
void ReviewHistoryDialog::retranslate_ui()
{
    setWindowTitle(tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Rename and Categorization History")));
    // The table has no label on screen; the window's title says what it lists.
    if (table_view != nullptr) table_view->setAccessibleName(windowTitle());
    DialogUtils::name_size_grips(this);
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(kSearchLabelName))) {
        label->setText(tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Search:")));
    }
    if (search_edit != nullptr) {
        search_edit->setPlaceholderText(
            tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Search filenames, categories, descriptions, or paths")));
        search_edit->setAccessibleName(tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Search review history")));
    }
    if (model != nullptr) {
        // The labels must keep the order in which append_entry_row lists its cells, and the status
        // must stay at kColumnStatus, where mark_row_undone_at writes.
        model->setHorizontalHeaderLabels({
            tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Date")),
            tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Operation")),
            tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Original filename")),
            tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "New filename")),
            tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Category")),
            tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Description")),
            tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Status")),
            tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Original path")),
            tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "New path")),
        });
    }
    if (undo_button != nullptr) undo_button->setText(tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Undo selected")));
    if (close_button != nullptr) close_button->setText(tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Close")));
}

// Operation and status cells hold translated text, so new headers alone would leave a table in two
// languages. Reading the entries again goes back to the first page and loses the selection, but
// keeps the search text, which is still in its field.
void ReviewHistoryDialog::changeEvent(QEvent* event)
{
    if (event != nullptr && event->type() == QEvent::LanguageChange) {
        retranslate_ui();
        load_entries();
    }
    QDialog::changeEvent(event);
}

// Starts the list over for the text now in the search field. Everything that belongs to the
// previous list is reset before the first page is asked for, since load_next_page decides by these
// members.
void ReviewHistoryDialog::load_entries()
{
    if (model == nullptr) return;
    // A pause still running would otherwise load the same list a second time, for instance after a
    // language change in the middle of typing.
    if (search_pause != nullptr) search_pause->stop();
    if (search) search->cancel();
    // Together with the cancelling, this makes the ticket check refuse a late page, and lets
    // load_next_page send a new request at once.
    awaited_page = 0;
    model->removeRows(0, model->rowCount());
    // Kept apart from the field, so that later pages of this list use the text it was started with
    // even while the user is typing another. A text of spaces only becomes empty and lists the
    // whole history.
    shown_query = search_edit != nullptr ? search_edit->text().trimmed().toStdString() : std::string();
    // No row is shown yet, so the first page is asked for with 0 instead of the id of a last row.
    oldest_shown_id = 0;
    all_shown = false;
    load_next_page();
    // A search has not answered yet at this point, so append_page has not run: the button is
    // updated here for the emptied table.
    update_undo_button_state();
}

// Asks for at most one page at a time. Two requests sent with the same oldest_shown_id would bring
// the same rows twice.
void ReviewHistoryDialog::load_next_page()
{
    if (model == nullptr || all_shown || awaited_page != 0) return;
    // The newest rows come through their key at once; a search may read
    // the whole history for them.
    if (shown_query.empty() || !search) {
        append_page(history_store.search_page(shown_query, oldest_shown_id, kPageRows));
        return;
    }
    // Only the ticket comes back here; the rows follow through the callback given to the search in
    // setup_ui.
    awaited_page = search->request(shown_query, oldest_shown_id, kPageRows);
}

// Both the direct reading and the search end here, so the paging state is moved on in this one
// place.
void ReviewHistoryDialog::append_page(const std::vector<ReviewHistoryStore::Entry>& page)
{
    for (const ReviewHistoryStore::Entry& entry : page) append_entry_row(entry);
    // The next page continues from the last entry of this one. An empty page has no last entry and
    // leaves the position as it was.
    if (!page.empty()) oldest_shown_id = page.back().id;
    // A page that is not full is the last one. If exactly 200 entries match, the first page is
    // full, a second request brings none, and only that one ends the paging.
    all_shown = page.size() < kPageRows;
    update_undo_button_state();
    // Until the rows fill the table, there is no scrolling to ask for more.
    if (!all_shown && table_view != nullptr && table_view->verticalScrollBar()->maximum() <= kRowsBeforeEnd) {
        // Queued instead of called, so that pages do not nest in one another and the event loop
        // gets a turn between them. If a new list was started meanwhile, load_next_page goes by
        // the state it finds then; if the dialog is gone, the call is dropped.
        QTimer::singleShot(0, this, [this] { load_next_page(); });
    }
}

void ReviewHistoryDialog::append_entry_row(const ReviewHistoryStore::Entry& entry)
{
    // Names show every character they hold: one that shows nothing or
    // reorders the rest (a right-to-left override) is written out.
    const QString source = UnicodeText::visible_form(from_utf8(entry.source_path));
    const QString destination = UnicodeText::visible_form(from_utf8(entry.destination_path));
    // A tooltip is no cell: its path gets the marks that keep right-to-left
    // names in their order here.
    const QString source_tip = UnicodeText::path_in_reading_order(source);
    const QString destination_tip = UnicodeText::path_in_reading_order(destination);
    // One cell for each column, in the order of the header labels. The filename cells carry the
    // whole path as their tooltip, and the path cells, which may be cut, carry it too.
    QList<QStandardItem*> row{
        make_read_only_item(display_date(from_utf8(entry.created_at_utc))),
        make_read_only_item(display_operation(entry.operation)),
        make_read_only_item(UnicodeText::visible_form(from_utf8(entry.original_file_name)), source_tip),
        make_read_only_item(UnicodeText::visible_form(from_utf8(entry.final_file_name)), destination_tip),
        make_read_only_item(display_category(entry)),
        make_read_only_item(elided_cell_text(entry.file_description, kDescriptionLength),
                            from_utf8(entry.file_description)),
        make_read_only_item(entry.undone ? tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Undone"))
                                         : tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Applied"))),
        make_read_only_item(elided_cell_text(source.toStdString(), kPathLength), source_tip),
        make_read_only_item(elided_cell_text(destination.toStdString(), kPathLength), destination_tip),
    };
    for (QStandardItem* item : row) {
        // Every cell gets the id and the undone state, though the readers below look only at the
        // first column of a row. The table's text is never parsed to find an entry.
        item->setData(QVariant::fromValue<qint64>(entry.id), kRoleEntryId);
        item->setData(entry.undone, kRoleUndone);
        if (entry.undone) item->setForeground(QBrush(Qt::gray, Qt::SolidPattern));
    }
    // The model takes ownership of the cells here.
    model->appendRow(row);
}

// One applied entry in the selection is enough. Undone ones selected beside it do not disable the
// button; undo_selected_entries skips them with a message.
void ReviewHistoryDialog::update_undo_button_state()
{
    if (undo_button == nullptr) return;
    bool any_applied = false;
    if (table_view != nullptr && model != nullptr && table_view->selectionModel() != nullptr) {
        // The selection lists cells, not rows, so a selected row comes up once for each of its
        // columns; the loop ends at the first applied entry.
        for (const QModelIndex& index : table_view->selectionModel()->selectedIndexes()) {
            const QStandardItem* item = model->item(index.row(), 0);
            if (item != nullptr && !item->data(kRoleUndone).toBool()) {
                any_applied = true;
                break;
            }
        }
    }
    undo_button->setEnabled(any_applied);
}

// Shows a stored time in the user's time zone and short format: one ending in 12:00:00Z reads as
// 14:00 where the clock is two hours ahead of UTC. A text that does not parse is shown unchanged,
// so the cell is not left blank.
QString ReviewHistoryDialog::display_date(const QString& text)
{
    QDateTime stamp = QDateTime::fromString(text, Qt::ISODate);
    if (!stamp.isValid()) stamp = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!stamp.isValid()) return text;
    return QLocale().toString(stamp.toLocalTime(), QLocale::ShortFormat);
}

QString ReviewHistoryDialog::display_operation(ReviewHistoryStore::Operation operation)
{
    switch (operation) {
    case ReviewHistoryStore::Operation::Rename:
        return tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Rename"));
    case ReviewHistoryStore::Operation::RenameAndCategorize:
        return tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Rename and categorize"));
    default:
        return tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Categorize"));
    }
}

// Gives "Documents / Invoices" for a category and a different subcategory, and "Documents" alone
// if the subcategory is empty or the same. Without a category the cell shows a dash, whatever the
// subcategory.
QString ReviewHistoryDialog::display_category(const ReviewHistoryStore::Entry& entry)
{
    if (entry.category.empty()) return QStringLiteral("-");
    if (!entry.subcategory.empty() && entry.subcategory != entry.category) {
        return from_utf8(entry.category) + QStringLiteral(" / ") + from_utf8(entry.subcategory);
    }
    return from_utf8(entry.category);
}

std::vector<std::int64_t> ReviewHistoryDialog::selected_entry_ids() const
{
    std::vector<std::int64_t> ids;
    if (table_view == nullptr || model == nullptr || table_view->selectionModel() == nullptr) return ids;
    // Any selected cell selects its row's entry, once, in the order of the
    // selection.
    std::unordered_set<std::int64_t> seen;
    for (const QModelIndex& index : table_view->selectionModel()->selectedIndexes()) {
        const QStandardItem* item = model->item(index.row(), 0);
        if (item == nullptr) continue;
        const std::int64_t id = item->data(kRoleEntryId).toLongLong();
        // A cell without an id reads as 0 and is passed over. The set refuses an id it has seen,
        // so three whole rows of nine cells, 27 indexes, give three ids.
        if (id < 1 || !seen.insert(id).second) continue;
        ids.push_back(id);
    }
    return ids;
}

// Asks the registry first and falls back to the dialog's own provider only if its id is the
// entry's; null tells the caller to skip the entry. The result is a plain pointer that keeps
// nothing alive, so it is valid only while the registry or another owner holds the provider.
IStorageProvider* ReviewHistoryDialog::provider_for(const ReviewHistoryStore::Entry& entry) const
{
    if (registry != nullptr) {
        if (const std::shared_ptr<IStorageProvider> found = registry->find_by_id(entry.provider_id)) return found.get();
    }
    return storage_provider.id() == entry.provider_id ? &storage_provider : nullptr;
}

// Checks the entry without moving anything. It is run on the disk worker during an undo, so it
// must not touch widgets: a refusal is handed back as one message in problems, which the caller
// shows.
bool ReviewHistoryDialog::can_undo_entry(const ReviewHistoryStore::Entry& entry, const IStorageProvider& provider,
                                         QStringList& problems) const
{
    using Outcome = UndoEntryCheck::Outcome;
    const UndoEntryCheck::Result check =
        UndoEntryCheck::run(provider, {entry.source_path, entry.destination_path,
                                       static_cast<std::int64_t>(entry.size_bytes), entry.mtime,
                                       entry.stable_identity, entry.revision_token});
    // Names show every character they hold: one that shows nothing or
    // reorders the rest (a right-to-left override) is written out.
    const QString source = UnicodeText::path_in_reading_order(UnicodeText::visible_form(from_utf8(entry.source_path)));
    const QString destination =
        UnicodeText::path_in_reading_order(UnicodeText::visible_form(from_utf8(entry.destination_path)));
    // There is no default case, so an outcome added later would refuse the undo without a message
    // until it gets a case here.
    switch (check.outcome) {
    case Outcome::Passed:
        return true;
    case Outcome::MissingDestination:
        problems << tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Missing destination: %1")).arg(destination);
        break;
    case Outcome::SourceExists:
        problems << tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Original path already exists: %1")).arg(source);
        break;
    case Outcome::SizeMismatch:
        problems << tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Size mismatch: %1")).arg(destination);
        break;
    case Outcome::ContentMismatch:
        // The check's own message is preferred if there is one, with the path in brackets after
        // it. Both parts are given to one arg call, so a "%2" inside the message is not taken for
        // a placeholder.
        problems << (check.status.message.empty()
                         ? tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Revision mismatch: %1")).arg(destination)
                         : QStringLiteral("%1 (%2)").arg(from_utf8(check.status.message), destination));
        break;
    case Outcome::TimestampMismatch:
        problems << tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Timestamp mismatch: %1")).arg(destination);
        break;
    case Outcome::IdentityMismatch:
        problems << tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Identity mismatch: %1")).arg(destination);
        break;
    case Outcome::RevisionMismatch:
        problems << tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Revision mismatch: %1")).arg(destination);
        break;
    }
    return false;
}

// Undoes the selected entries one by one; a failing entry is skipped with a message and does not
// stop the rest. Each id ends up counted as either restored or skipped, so the two counts in the
// summary add up to the number selected.
void ReviewHistoryDialog::undo_selected_entries()
{
    const std::vector<std::int64_t> ids = selected_entry_ids();
    if (ids.empty()) {
        QMessageBox none(QMessageBox::Information,
                         tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "No history items selected")),
                         tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Select one or more history rows to undo.")),
                         QMessageBox::Ok, this);
        DialogUtils::make_room_for_title(none);
        none.exec();
        return;
    }
    const QString title = tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Undo selected history"));
    const QString question =
        ids.size() == 1 ? tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Undo the selected history item?"))
                        : tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Undo %1 selected history items?"))
                              .arg(static_cast<qulonglong>(ids.size()));
    // The question is short; its box is widened so that the title is not cut.
    QMessageBox confirm(QMessageBox::Question, title, question, QMessageBox::Ok | QMessageBox::Cancel, this);
    // Pressing Enter at once cancels, since the undo moves files.
    confirm.setDefaultButton(QMessageBox::Cancel);
    DialogUtils::make_room_for_title(confirm);
    if (confirm.exec() != QMessageBox::Ok) return;

    int restored = 0;
    int skipped = 0;
    QStringList messages;
    // Only moves that were really taken back are gathered here; the learning store gets them in
    // one call after the loop.
    std::vector<UserLearningStore::AppliedMove> undone_moves;
    // Every undone entry changes a history row and a cache row: they are
    // committed together now and then, not one commit per entry, while the
    // progress window keeps the dialog painting.
    std::optional<UndoProgressWindow> progress(std::in_place, this, title);
    // Handed to everything below that waits, so that the window is pumped during the wait. It
    // looks at the optional each time and does nothing once the window is closed.
    const auto wait_step = [&progress] {
        if (progress) progress->pump();
    };
    // A headless apply moves files under this lock; undoing beside it could
    // move an entry back while the apply takes its place. Taking it writes
    // its files durably, which on a busy disk waits for the file system's
    // journal: on a thread of its own while the window paints.
    std::optional<AnalysisRuntimeLock::Lease> lease;
    if (analysis_lock) {
        AnalysisRuntimeLock::Metadata metadata;
        metadata.owner = AnalysisRuntimeLock::Owner::Gui;
        metadata.description = "GUI undo";
        std::string error;
        lease = call_with_breaks(
            [&] {
                // An optional hook, told true before the lock is taken and false before it is
                // released. It runs inside the same call as the lock's file work, not before it on
                // the dialog's thread.
                if (analysis_lock_file_step) analysis_lock_file_step(true);
                return analysis_lock->try_acquire(std::move(metadata), &error);
            },
            wait_step);
        // Without the lease no entry has been touched yet, so leaving here needs no clean-up. The
        // progress window is closed first so that it does not stay beside the message.
        if (!lease) {
            progress.reset();
            QMessageBox busy(QMessageBox::Warning, title, from_utf8(error), QMessageBox::Ok, this);
            DialogUtils::make_room_for_title(busy);
            busy.exec();
            return;
        }
    }

    // Held in an optional so that the batch can be ended right after the loop, before the learning
    // store is changed, and not only when the method returns.
    std::optional<ReviewHistoryWriteBatch> history_rows;
    history_rows.emplace(history_store, ReviewHistoryWriteBatch::kDefaultCommitInterval, wait_step);
    std::optional<DatabaseWriteBatch> cache_rows;
    if (categorization_database != nullptr) {
        cache_rows.emplace(*categorization_database, DatabaseWriteBatch::kDefaultCommitInterval, wait_step);
    }
    // Each entry's look-up, its checks and its move back wait for the disk
    // on a worker, as do its rows' updates, whose pages another program's
    // writes to the same disk may have pushed out of memory; the table and
    // the messages stay on this thread.
    StepWorker disk;
    // Built once, as searching the table for each id would cost ids times rows: 1,000 entries in
    // 5,000 rows would take up to five million look-ups instead of 5,000. The numbers hold as long
    // as rows are only added at the end.
    const std::unordered_map<std::int64_t, int> rows_by_id = row_of_each_entry();
    const auto mark_row = [&](std::int64_t id) {
        if (const auto found = rows_by_id.find(id); found != rows_by_id.end()) mark_row_undone_at(found->second);
    };
    std::size_t handled = 0;
    for (const std::int64_t id : ids) {
        (*progress)(handled++, ids.size());
        // Read anew from the store and not from the table, which shows the state at the time its
        // page was loaded; the entry may have been undone or removed since.
        const std::optional<ReviewHistoryStore::Entry> entry =
            disk.run([&] { return history_store.entry_by_id(id); }, wait_step);
        if (!entry) {
            messages << tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Missing history row: %1")).arg(id);
            ++skipped;
            continue;
        }
        if (entry->undone) {
            messages << tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Already undone: %1"))
                            .arg(from_utf8(entry->final_file_name));
            ++skipped;
            continue;
        }
        IStorageProvider* provider = provider_for(*entry);
        if (provider == nullptr) {
            messages << tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Missing storage provider: %1"))
                            .arg(from_utf8(entry->provider_id));
            ++skipped;
            continue;
        }
        QStringList problems;
        // problems is filled on the worker and read here only after run has returned, so the two
        // threads do not use it at the same time.
        if (!disk.run([&] { return can_undo_entry(*entry, *provider, problems); }, wait_step)) {
            messages << problems;
            ++skipped;
            continue;
        }
        // Both ends opened once, and only the file the move put there goes
        // back: from the folder it went into, into the folder it came from.
        const StorageMutationResult moved = disk.run(
            [&] {
                // The batch is begun for the folder the file came from: for an entry whose source
                // path is /a/in/x.txt that is /a/in. The recorded identity, size and time go along
                // to say which file is meant.
                return provider
                    ->begin_move_batch(Utils::path_to_utf8(Utils::utf8_to_path(entry->source_path).parent_path()))
                    ->undo_moved_entry(entry->source_path, entry->destination_path, entry->created_directories,
                                       {entry->identity, static_cast<std::int64_t>(entry->size_bytes), entry->mtime});
            },
            wait_step);
        // The history row has not been changed at this point, so the entry stays applied and can
        // be tried again later.
        if (!moved.success) {
            messages << (moved.message.empty() ? QStringLiteral("Undo failed.") : from_utf8(moved.message));
            ++skipped;
            continue;
        }
        std::string error;
        bool marked = false;
        // Comes only after the move has succeeded: marking first would leave an entry shown as
        // undone if the move then failed. Both rows are written in one turn of the worker.
        disk.run(
            [&] {
                marked = history_store.mark_undone(id, &error);
                if (categorization_database != nullptr) {
                    categorization_database->move_categorization_back(entry->source_path, entry->destination_path);
                }
            },
            wait_step);
        // The file is already back in its place, so a failure to record it adds a message but the
        // entry still counts as restored.
        if (!marked) {
            messages << tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Restored but could not update history row %1: %2"))
                            .arg(id)
                            .arg(from_utf8(error));
        }
        // Tells the batch that one more entry is written, which it counts towards its next commit.
        history_rows->step();
        mark_row(id);
        if (cache_rows) cache_rows->step();
        undone_moves.push_back({entry->source_path, entry->destination_path});
        ++restored;
    }
    (*progress)(ids.size(), ids.size());
    // Commits the updates made since the last full interval, which would otherwise wait for
    // entries that do not come.
    history_rows->finish();
    history_rows.reset();
    if (cache_rows) {
        cache_rows->finish();
        cache_rows.reset();
    }
    // What the undone moves taught goes with them.
    if (learning_store != nullptr && !undone_moves.empty()) {
        std::string error;
        // Its look-ups too, on a thread of their own while the window paints.
        if (!call_with_breaks([&] { return learning_store->withdraw_applied_moves(undone_moves, nullptr, &error); },
                              wait_step)) {
            // A failure here is only logged: the files and the history are already back, and the
            // summary speaks of those alone.
            if (auto logger = Logger::get_logger("db_logger")) {
                logger->warn("Failed to withdraw learned categorizations of the undone moves: {}", error);
            }
        }
    }
    // Letting go deletes the lock's files: as taking it, while the window
    // paints.
    if (lease) {
        // Let go only after the last file, history, cache and learning change, so that no apply
        // can begin in the middle of them.
        call_with_breaks(
            [&] {
                if (analysis_lock_file_step) analysis_lock_file_step(false);
                lease->release();
            },
            wait_step);
    }
    progress.reset();

    // Each sentence is translated on its own because %n takes one number, by which the plural form
    // is chosen. With two restored and one skipped, a language with plural forms can use the
    // plural in the first and the singular in the second.
    QString summary =
        QCoreApplication::translate("ReviewHistoryDialog", "Restored %n item(s).", nullptr, restored) + QLatin1Char(' ') +
        QCoreApplication::translate("ReviewHistoryDialog", "Skipped %n.", nullptr, skipped);
    QMessageBox done(QMessageBox::Information, tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Undo complete")),
                     QString(), QMessageBox::Ok, this);
    DialogUtils::set_undo_report(done, summary, messages);
    done.exec();
    // The selection itself has not changed, so no signal does this: its rows are now undone, and
    // the button must be disabled if none of them is still applied.
    update_undo_button_state();
}

// Maps entry ids to row numbers for the rows loaded so far. If an id came up twice, emplace would
// keep the first row.
std::unordered_map<std::int64_t, int> ReviewHistoryDialog::row_of_each_entry() const
{
    std::unordered_map<std::int64_t, int> rows;
    if (model == nullptr) return rows;
    rows.reserve(static_cast<std::size_t>(model->rowCount()));
    for (int row = 0; row < model->rowCount(); ++row) {
        if (const QStandardItem* first = model->item(row, 0)) rows.emplace(first->data(kRoleEntryId).toLongLong(), row);
    }
    return rows;
}

// Changes a shown row in place, which keeps the scroll position and the selection that
// load_entries would lose. The row number was taken earlier, so it is checked against the table as
// it is now.
void ReviewHistoryDialog::mark_row_undone_at(int row)
{
    if (model == nullptr || row < 0 || row >= model->rowCount()) return;
    for (int column = 0; column < kColumnCount; ++column) {
        if (QStandardItem* item = model->item(row, column)) {
            // Role and colour must match what append_entry_row gives an undone entry, so that the
            // row looks and behaves the same when it is next loaded from the store.
            item->setData(true, kRoleUndone);
            item->setForeground(QBrush(Qt::gray, Qt::SolidPattern));
        }
    }
    if (QStandardItem* status = model->item(row, kColumnStatus)) {
        status->setText(tr_text(QT_TRANSLATE_NOOP("ReviewHistoryDialog", "Undone")));
    }
}
