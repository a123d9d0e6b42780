/*
 * Copy, cut and delete share get_selection, which reads the selected text and can remove it in the
 * same call, while paste inserts at the cursor or over the selection.
 */
#include "ui/main_window/MainAppEditActions.hpp"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace MainAppEditActions {

QString get_selection(QLineEdit* edit, bool remove)
{
    if (edit == nullptr || !edit->hasSelectedText()) return {};
    const QString selected = edit->selectedText();
    // Inserting an empty string deletes the selection. The text must be read first, and read-only
    // edits are ruled out by can_cut, not here.
    if (remove) edit->insert(QString());
    return selected;
}

void on_copy(QLineEdit* edit)
{
    const QString selected = get_selection(edit, false);
    if (!selected.isEmpty()) QApplication::clipboard()->setText(selected, QClipboard::Clipboard);
}

void on_cut(QLineEdit* edit)
{
    const QString selected = get_selection(edit, true);
    if (!selected.isEmpty()) QApplication::clipboard()->setText(selected, QClipboard::Clipboard);
}

void on_paste(QLineEdit* edit)
{
    if (edit == nullptr) return;
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    if (!text.isEmpty()) edit->insert(text);
}

void on_delete(QLineEdit* edit) { get_selection(edit, true); }

bool can_copy(const QLineEdit* edit) { return edit != nullptr && edit->isEnabled() && edit->hasSelectedText(); }

bool can_cut(const QLineEdit* edit) { return can_copy(edit) && !edit->isReadOnly(); }

bool can_paste(const QLineEdit* edit)
{
    // Only text counts: a clipboard holding just an image gives an empty string, so paste is not
    // offered.
    return edit != nullptr && edit->isEnabled() && !edit->isReadOnly()
        && !QApplication::clipboard()->text(QClipboard::Clipboard).isEmpty();
}

} // namespace MainAppEditActions
