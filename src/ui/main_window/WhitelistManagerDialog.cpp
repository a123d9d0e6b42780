/*
 * Lets the user add, edit and remove category whitelists, and writes the changes through a
 * WhitelistStore. The manager dialog lists the names; adding and editing both go through
 * edit_entry, which opens the modal form of show_edit_dialog, puts the result in the store, saves
 * it and refills the list. The form turns comma-separated text into entries and back, and lets
 * either the global subcategories or the category-specific ones count, never both. A change is
 * announced through on_changed only after it has been saved.
 */
#include "ui/main_window/WhitelistManagerDialog.hpp"

#include "categorize/WhitelistStore.hpp"
#include "config/Logger.hpp"
#include "config/QObjectText.hpp"
#include "config/TextConversions.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/LanguageChangeWatcher.hpp"
#include "ui/widgets/WindowMnemonics.hpp"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <spdlog/logger.h>

namespace {

// The context has to be the one given to QT_TRANSLATE_NOOP at the call, or the lookup finds no
// translation and returns the source text. The edit form uses the "QObject" context through
// tr_qobject instead.
QString tr_manager(const char* text) { return QCoreApplication::translate("WhitelistManagerDialog", text); }
using QObjectText::tr_qobject;
using text_conversions::to_utf8;
using text_conversions::from_utf8;

// The counterpart of split_lines: the blank after the comma is trimmed off again there, so text
// that is shown and read back unchanged gives the same entries. This holds as long as no entry
// contains a separator itself.
QString join_lines(const std::vector<std::string>& list)
{
    QStringList parts;
    for (const auto& item : list) parts << from_utf8(item);
    return parts.join(QStringLiteral(", "));
}

// Entries are separated by commas, the full-width, ideographic and Arabic
// ones included. A tab, a line break or any other control
// character separates them too: an entry becomes a folder name and a model
// label, where such a character has no place, and a user who puts one
// between two names means two entries.
std::vector<std::string> split_lines(const QString& text)
{
    QString separated = text;
    for (QChar& c : separated) {
        // The line and paragraph separators are tested by name because Unicode gives them
        // categories of their own, outside Other_Control.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
            WhitelistStore::is_list_comma(c.unicode())) {
            c = QLatin1Char(',');
        }
    }
    std::vector<std::string> result;
    // Blank parts are dropped, while order and repeats are kept. "Docs,<tab>Photos,, Music" first
    // becomes "Docs,,Photos,, Music" and then yields Docs, Photos and Music.
    for (const QString& part : separated.split(QLatin1Char(','))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty()) result.push_back(to_utf8(trimmed));
    }
    return result;
}

using RowEdits = std::map<std::string, QPointer<QLineEdit>>;

// Rows without an entry are left out, so an empty result means that no category has subcategories
// of its own. show_edit_dialog relies on this when it decides whether the global ones count.
std::map<std::string, std::vector<std::string>> collect_category_row_values(const RowEdits& row_edits)
{
    std::map<std::string, std::vector<std::string>> result;
    for (const auto& [category, editor] : row_edits) {
        // The map holds QPointers, so an editor that has been destroyed reads null and is passed
        // over.
        if (!editor) continue;
        auto values = split_lines(editor->text());
        if (!values.empty()) result[category] = std::move(values);
    }
    return result;
}

// Empties a layout and destroys its widgets at once, not through deleteLater. The rebuild depends
// on that: old editors must be gone from the parent's children before the Tab order is set from
// them.
void clear_layout(QLayout* layout)
{
    // Asking an empty form layout for its first item makes Qt complain, so
    // the count decides when to stop.
    while (layout->count() > 0) {
        QLayoutItem* item = layout->takeAt(0);
        if (item == nullptr) break;
        if (QLayout* nested = item->layout()) {
            clear_layout(nested);
            delete nested; // the item and the layout are one object
            continue;
        }
        // The widget goes first because it is reached through the item. For a spacer the pointer
        // is null, and deleting null does nothing.
        delete item->widget();
        delete item;
    }
}

QLabel* wrapped_label(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    return label;
}

void warn_plain(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // By default a message box guesses whether its text is markup. The text can hold a name the
    // user typed, which has to appear letter for letter.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Whether the list may take new_name: a name the file cannot hold, or one
// that another list has (or one the file cannot keep apart from it, as
// "default" beside "Default"), is refused with a warning, and the form stays
// open with everything as typed. An empty name is taken as "no change".
bool new_name_is_free(QWidget* dialog, const QString& new_name, const QString& old_name, const WhitelistStore* store)
{
    if (new_name.isEmpty() || store == nullptr) return true;
    const std::string utf8 = to_utf8(new_name);
    if (!WhitelistStore::is_valid_name(utf8)) {
        warn_plain(dialog, tr_qobject(QT_TRANSLATE_NOOP("QObject", "Edit whitelist")), tr_qobject(QT_TRANSLATE_NOOP("QObject", "This name cannot be used for a whitelist.")));
        return false;
    }
    std::optional<std::string> taken;
    // Keeping the old name is no conflict, so the exact match counts only when the name has
    // changed. Renaming "Photos" to "Work" while a list "Work" exists sets taken to "Work" and
    // ends in the warning.
    if (new_name != old_name && store->get(utf8)) taken = utf8;
    if (!taken) taken = store->clashing_name(utf8, to_utf8(old_name));
    if (taken) {
        warn_plain(dialog, tr_qobject(QT_TRANSLATE_NOOP("QObject", "Edit whitelist")),
                   tr_qobject(QT_TRANSLATE_NOOP("QObject", "A whitelist named \"%1\" already exists.")).arg(from_utf8(*taken)));
        return false;
    }
    return true;
}

} // namespace

// Runs the form modally and returns what was entered, or nothing when it is cancelled or the name
// is left empty. The store is used for checks alone and is not changed here; with a null store,
// neither the name check nor the protection of the default name applies.
std::optional<EditDialogResult> show_edit_dialog(QWidget* parent, const QString& name, const WhitelistEntry& entry,
                                                 const WhitelistStore* store)
{
    QDialog dialog(parent);
    auto* layout = new QVBoxLayout(&dialog);

    auto* name_label = wrapped_label(&dialog);
    layout->addWidget(name_label);
    auto* name_edit = new QLineEdit(name, &dialog);
    name_edit->setObjectName(QStringLiteral("whitelistNameEdit"));
    name_label->setBuddy(name_edit);
    // Renaming the default list would get round its protection from removal.
    const bool is_default = store != nullptr && to_utf8(name) == store->default_name();
    name_edit->setReadOnly(is_default);
    layout->addWidget(name_edit);

    auto* categories_label = wrapped_label(&dialog);
    layout->addWidget(categories_label);
    auto* categories_edit = new QPlainTextEdit(join_lines(entry.categories), &dialog);
    categories_edit->setObjectName(QStringLiteral("whitelistCategoriesEdit"));
    // Tab moves on to the next field instead of being typed, where split_lines would read it as a
    // separator.
    categories_edit->setTabChangesFocus(true);
    categories_label->setBuddy(categories_edit);
    layout->addWidget(categories_edit);

    auto* global_label = wrapped_label(&dialog);
    layout->addWidget(global_label);
    auto* global_edit = new QPlainTextEdit(join_lines(entry.subcategories), &dialog);
    global_edit->setObjectName(QStringLiteral("whitelistGlobalSubcategoriesEdit"));
    global_edit->setTabChangesFocus(true);
    global_label->setBuddy(global_edit);
    layout->addWidget(global_edit);

    auto* rows_label = wrapped_label(&dialog);
    layout->addWidget(rows_label);
    auto* scroll = new QScrollArea(&dialog);
    scroll->setObjectName(QStringLiteral("whitelistCategoryRows"));
    scroll->setWidgetResizable(true);
    scroll->setMinimumHeight(120);
    // Its rows take the focus; the area itself would be an invisible stop.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* rows_widget = new QWidget(scroll);
    auto* rows = new QFormLayout(rows_widget);
    // The default growth policy depends on the platform's style; this one lets the editors fill
    // the row everywhere.
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    scroll->setWidget(rows_widget);
    layout->addWidget(scroll);

    // The same function sets the first texts and is handed to the watcher, so a language switch
    // while the form is open goes through the same code.
    const auto retranslate = [&dialog, name_label, categories_label, global_label, rows_label] {
        dialog.setWindowTitle(tr_qobject(QT_TRANSLATE_NOOP("QObject", "Edit whitelist")));
        name_label->setText(tr_qobject(QT_TRANSLATE_NOOP("QObject", "Name:")));
        categories_label->setText(
            tr_qobject(QT_TRANSLATE_NOOP("QObject", "Main categories / top-level folders (comma separated):")));
        global_label->setText(tr_qobject(
            QT_TRANSLATE_NOOP("QObject", "Global subcategories (optional; active when category-specific rows are empty):")));
        rows_label->setText(tr_qobject(QT_TRANSLATE_NOOP(
            "QObject", "Category-specific subcategories (optional; active when global subcategories are empty):")));
    };
    retranslate();
    new LanguageChangeWatcher(&dialog, retranslate);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    dialog.resize(520, 560);

    RowEdits row_edits;
    // Remembers subcategories by category name while rows come and go. With "Photos" holding
    // "Trips, Family", deleting the final "s" replaces its row by an empty one for "Photo"; typing
    // the "s" again finds "Photos" here and fills the row as before.
    std::map<std::string, std::vector<std::string>> pending_values(entry.subcategories_by_category.begin(),
                                                                   entry.subcategories_by_category.end());
    // While this is set, update_field_states does nothing. The rebuild runs it once at its end,
    // when row_edits is complete again.
    bool rebuilding = false;

    // Keeps the two kinds of subcategories apart. With text only in the global field, the rows are
    // disabled; with text in a row, the global field is; with both empty, both are open. If a
    // stored entry has both, the rows stay enabled and the global field is locked, in line with
    // the result built after the dialog closes. Text of blanks and commas alone counts as empty.
    const auto update_field_states = [&] {
        if (rebuilding) return;
        const bool global_empty = split_lines(global_edit->toPlainText()).empty();
        bool any_row = false;
        for (const auto& [category, editor] : row_edits) {
            if (editor && !split_lines(editor->text()).empty()) any_row = true;
        }
        global_edit->setEnabled(!any_row);
        scroll->setEnabled(global_empty || any_row);
    };

    const auto rebuild_category_rows = [&] {
        rebuilding = true;
        // The typed values are saved before the editors that hold them are destroyed.
        for (auto& [category, values] : collect_category_row_values(row_edits)) pending_values[category] = values;
        // collect_category_row_values leaves empty rows out, so a row the user has cleared must be
        // erased here, or its earlier subcategories would come back with the next rebuild.
        for (const auto& [category, editor] : row_edits) {
            if (editor && split_lines(editor->text()).empty()) pending_values.erase(category);
        }
        // A rebuild is started by the categories field or by the direct call below, not by a row's
        // own signal, so no editor is destroyed while it is still reporting a change.
        clear_layout(rows);
        row_edits.clear();
        for (const auto& category : split_lines(categories_edit->toPlainText())) {
            auto* editor = new QLineEdit(rows_widget);
            const auto pending = pending_values.find(category);
            // The text is set before the signal is connected, so filling a row does not count as
            // an edit.
            if (pending != pending_values.end()) editor->setText(join_lines(pending->second));
            QObject::connect(editor, &QLineEdit::textChanged, &dialog, [&] { update_field_states(); });
            // A category name is shown as typed, never as markup.
            auto* label = new QLabel(from_utf8(category) + QLatin1Char(':'), rows_widget);
            label->setTextFormat(Qt::PlainText);
            // The label names the row for a screen reader (a form sets no
            // buddy for a label widget of its own).
            label->setBuddy(editor);
            rows->addRow(label, editor);
            row_edits[category] = editor;
        }
        // Rows made after the buttons would come after OK and Cancel in the
        // Tab order; they follow the fields above them, as on screen.
        QWidget* previous = global_edit;
        // Children come in the order they were created, which is the order of the rows. Labels and
        // the layout fail the cast and are skipped, so the chain runs from the global field to the
        // first editor, then to the second, and so on.
        for (QObject* child : rows_widget->children()) {
            auto* editor = qobject_cast<QLineEdit*>(child);
            if (editor == nullptr) continue;
            QWidget::setTabOrder(previous, editor);
            previous = editor;
        }
        rebuilding = false;
        update_field_states();
    };

    // This runs on every change of the text, so rows also appear for half-typed names;
    // pending_values keeps the contents safe meanwhile.
    QObject::connect(categories_edit, &QPlainTextEdit::textChanged, &dialog, [&] { rebuild_category_rows(); });
    QObject::connect(global_edit, &QPlainTextEdit::textChanged, &dialog, [&] { update_field_states(); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // OK does not lead straight to accept: a refused name only shows its warning, and the form
    // stays open. The name is trimmed here just as it is for the result, so the name checked is
    // the name returned.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (new_name_is_free(&dialog, name_edit->text().trimmed(), name, store)) dialog.accept();
    });
    // The fields received their text in their constructors, before the signals were connected, so
    // the first rows have to be built by hand.
    rebuild_category_rows();

    WindowMnemonics::enable(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString new_name = name_edit->text().trimmed();
    // new_name_is_free lets an empty name pass, and it ends here like Cancel, with nothing for the
    // caller to store.
    if (new_name.isEmpty()) return std::nullopt;
    EditDialogResult result;
    result.name = new_name;
    result.categories = split_lines(categories_edit->toPlainText());
    result.subcategories_by_category = collect_category_row_values(row_edits);
    // The rows win over the global field, whose text may still be there although it is disabled.
    // At most one of the two kinds is therefore filled in the result.
    if (result.subcategories_by_category.empty()) result.subcategories = split_lines(global_edit->toPlainText());
    return result;
}

WhitelistManagerDialog::WhitelistManagerDialog(WhitelistStore& store, QWidget* parent) : QDialog(parent), store(store)
{
    auto* layout = new QVBoxLayout(this);
    list_widget = new QListWidget(this);
    list_widget->setObjectName(QStringLiteral("whitelistList"));
    // Return on a highlighted list edits it; it never reaches the buttons,
    // where it would open a blank form that adds a list instead.
    list_widget->installEventFilter(this);
    layout->addWidget(list_widget);

    auto* row = new QHBoxLayout;
    add_button = new QPushButton(this);
    edit_button = new QPushButton(this);
    remove_button = new QPushButton(this);
    // Has to follow the creation of the list and the buttons, as it skips what does not exist yet
    // and they would stay without text.
    retranslate_ui();
    row->addWidget(add_button);
    row->addWidget(edit_button);
    row->addWidget(remove_button);
    row->addStretch();
    layout->addLayout(row);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(420, 360);

    connect(add_button, &QPushButton::clicked, this, [this] { on_add_clicked(); });
    connect(edit_button, &QPushButton::clicked, this, [this] { on_edit_clicked(); });
    connect(remove_button, &QPushButton::clicked, this, [this] { on_remove_clicked(); });
    connect(list_widget, &QListWidget::currentRowChanged, this, [this](int current) { on_selection_changed(current); });

    refresh_list();
    WindowMnemonics::enable(this);
}

WhitelistManagerDialog::~WhitelistManagerDialog() = default;

void WhitelistManagerDialog::retranslate_ui()
{
    const QString title = tr_manager(QT_TRANSLATE_NOOP("WhitelistManagerDialog", "Category whitelists"));
    setWindowTitle(title);
    // The list has no label of its own on screen; the window's title says what it holds.
    if (list_widget) list_widget->setAccessibleName(title);
    if (add_button) add_button->setText(tr_manager(QT_TRANSLATE_NOOP("WhitelistManagerDialog", "Add")));
    if (edit_button) edit_button->setText(tr_manager(QT_TRANSLATE_NOOP("WhitelistManagerDialog", "Edit")));
    if (remove_button) remove_button->setText(tr_manager(QT_TRANSLATE_NOOP("WhitelistManagerDialog", "Remove")));
}

void WhitelistManagerDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The manager is kept between openings, so it follows every switch.
    if (event->type() == QEvent::LanguageChange) retranslate_ui();
}

bool WhitelistManagerDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_widget && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the Enter key of the number pad are separate key codes. The key is consumed
        // even when no list is current, in which case on_edit_clicked does nothing.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            on_edit_clicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Fills the list from the store. An empty store is first asked for its default list; if saving
// that fails, the failure is logged without a message box, since this also runs while the dialog
// is being built.
void WhitelistManagerDialog::refresh_list()
{
    if (!list_widget) return;
    if (store.list_names().empty()) {
        store.ensure_default_from_legacy({}, {});
        if (!store.save()) {
            if (auto logger = Logger::get_logger("core_logger")) {
                logger->error("Could not save the whitelists to '{}'.", store.file_path());
            }
        }
    }
    list_widget->clear();
    for (const auto& name : store.list_names()) {
        auto* item = new QListWidgetItem(from_utf8(name), list_widget);
        item->setData(Qt::UserRole, from_utf8(name));
    }
    // clear() has dropped the current item, so the buttons are set again from the row that is
    // current now, where -1 stands for none.
    on_selection_changed(list_widget->currentRow());
}

// The empty name tells edit_entry that there is no old list to replace.
void WhitelistManagerDialog::on_add_clicked() { edit_entry(QString(), WhitelistEntry{}); }

void WhitelistManagerDialog::on_edit_clicked()
{
    if (!list_widget || list_widget->currentItem() == nullptr) return;
    // The name is taken out as a string because edit_entry ends in refresh_list, which destroys
    // the item.
    const QString name = list_widget->currentItem()->text();
    if (const auto entry = store.get(to_utf8(name))) edit_entry(name, *entry);
}

void WhitelistManagerDialog::on_remove_clicked()
{
    if (!list_widget || list_widget->currentItem() == nullptr) return;
    const QString name = list_widget->currentItem()->text();
    // The same rule makes the name read-only in the edit form, so the default list can be neither
    // removed nor renamed from these dialogs.
    if (to_utf8(name) == store.default_name()) {
        warn_plain(this, tr_manager(QT_TRANSLATE_NOOP("WhitelistManagerDialog", "Cannot remove")), tr_manager(QT_TRANSLATE_NOOP("WhitelistManagerDialog", "The default list cannot be removed.")));
        return;
    }
    QMessageBox question(QMessageBox::Question, tr_manager(QT_TRANSLATE_NOOP("WhitelistManagerDialog", "Remove whitelist")),
                         tr_manager(QT_TRANSLATE_NOOP("WhitelistManagerDialog", "Remove the whitelist \"%1\"?")).arg(name), QMessageBox::NoButton, this);
    question.setTextFormat(Qt::PlainText);
    QPushButton* remove = question.addButton(tr_manager(QT_TRANSLATE_NOOP("WhitelistManagerDialog", "Remove")), QMessageBox::DestructiveRole);
    QPushButton* cancel = question.addButton(QMessageBox::Cancel);
    // Cancel answers both Return and Escape, so a hasty key press keeps the list.
    question.setDefaultButton(cancel);
    question.setEscapeButton(cancel);
    question.exec();
    if (question.clickedButton() != remove) return;

    store.remove(to_utf8(name));
    const bool saved = save_store();
    // The list is refilled even after a failed save, because the store in memory has already lost
    // the entry. Only the notification depends on the save.
    refresh_list();
    if (saved) notify_changed();
}

void WhitelistManagerDialog::on_selection_changed(int row)
{
    if (edit_button) edit_button->setEnabled(row >= 0);
    if (remove_button) remove_button->setEnabled(row >= 0);
}

// Stores the result of the form under its new name and returns true only when it has also been
// saved. An empty name means a new list; any other is the name of the list being edited.
bool WhitelistManagerDialog::edit_entry(const QString& name, const WhitelistEntry& entry)
{
    const auto result = show_edit_dialog(this, name, entry, &store);
    if (!result) return false;
    WhitelistEntry edited;
    edited.categories = result->categories;
    edited.subcategories = result->subcategories;
    edited.subcategories_by_category.insert(result->subcategories_by_category.begin(),
                                            result->subcategories_by_category.end());
    const std::string new_name = to_utf8(result->name);
    const std::string old_name = to_utf8(name);
    // The new entry first: the old one goes only once the new one is stored,
    // so a refused name never loses the list. A new spelling of the same
    // name ("invoices" for "Invoices") cannot stand beside the old one, so
    // the old one steps aside and comes back when the new one is refused.
    std::optional<WhitelistEntry> stepped_aside;
    // For "Invoices" changed to "invoices", the store reports "Invoices" as the clash, which is
    // the edited list itself, so it may step aside. A clash with a different list does not pass
    // this test, and the old entry stays where it is.
    if (!old_name.empty() && old_name != new_name && store.clashing_name(new_name) == old_name) {
        stepped_aside = store.get(old_name);
        store.remove(old_name);
    }
    if (!store.set(new_name, std::move(edited))) {
        // Puts the old entry back under its old name, so a refusal leaves the list as it was.
        if (stepped_aside) store.set(old_name, std::move(*stepped_aside));
        DialogUtils::show_error_dialog(this, to_utf8(tr_qobject(QT_TRANSLATE_NOOP("QObject", "This name cannot be used for a whitelist."))));
        return false;
    }
    // Completes a plain rename, such as "Work" to "Office", once "Office" is stored. A new list
    // has no old name, and with an unchanged name this would remove the entry just written.
    if (!old_name.empty() && old_name != new_name) store.remove(old_name);
    const bool saved = save_store();
    refresh_list();
    if (!saved) return false;
    notify_changed();
    return true;
}

void WhitelistManagerDialog::notify_changed()
{
    // The callback is optional; without one, a change is saved and nobody is told.
    if (on_changed) on_changed();
}

// Unlike the save in refresh_list, this one follows a change the user has just made, so a failure
// is shown as well as logged. The result lets the callers hold back the notification.
bool WhitelistManagerDialog::save_store()
{
    if (store.save()) return true;
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->error("Could not save the whitelists to '{}'.", store.file_path());
    }
    DialogUtils::show_error_dialog(
        this, to_utf8(tr_manager(QT_TRANSLATE_NOOP("WhitelistManagerDialog", "Could not save the whitelists to '%1'.")).arg(from_utf8(store.file_path()))));
    return false;
}
