#pragma once

#include <QString>

class QLineEdit;

// The Edit menu's operations on a line edit, through the general clipboard.
// A null edit, an empty selection or an empty clipboard does nothing.
namespace MainAppEditActions {

QString get_selection(QLineEdit* edit, bool remove);
void on_copy(QLineEdit* edit);
void on_cut(QLineEdit* edit);
void on_paste(QLineEdit* edit);
// Removes the selection; the clipboard keeps what it had.
void on_delete(QLineEdit* edit);

// Whether each operation would change anything now (the edit menu enables
// its entries by these).
bool can_copy(const QLineEdit* edit);
bool can_cut(const QLineEdit* edit); // Cut and Delete
bool can_paste(const QLineEdit* edit);

} // namespace MainAppEditActions
