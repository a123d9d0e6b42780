#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QAbstractItemView;
class QBoxLayout;
class QDialogButtonBox;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QTableView;
class QTabWidget;
class QWidget;

// The common error box of every window.
namespace DialogUtils {

// A modal critical box titled "Error" with one OK button; returns when it is
// closed. The message is shown as plain text, so markup inside an exception
// text is never interpreted.
void show_error_dialog(QWidget* parent, const std::string& message);

// The text of a menu entry or button that opens a window, as that window's
// title: the ellipsis that promises a further step ("...", "…") and the
// blanks before it are dropped.
QString window_title(const QString& menu_text);

// The width a window needs for its title in a title bar: the window manager
// shows it with the application's name, often in bold, beside the window's
// icon and buttons.
int title_bar_width(const QWidget& window);

// Widens a message box whose short text would cut its title.
void make_room_for_title(QMessageBox& box);

// Fills a box that reports what an undo did: the summary line, then at most
// the first three messages and a line saying how many more there are; the
// whole list goes in the box's scrollable details, so a long one never runs
// the box off the screen. The texts are plain (they hold file names), and
// the box is widened for its title.
void set_undo_report(QMessageBox& box, const QString& summary, const QStringList& messages);

// Tab and Shift+Tab leave the view for the window's next and previous
// control instead of moving between its cells (the arrow keys do that), so
// the keyboard is never caught in a table.
void leave_on_tab(QAbstractItemView* view);

// A screen reader hears a tick set or cleared on the view's current cell
// (Space on a Process cell): the item views send no state change for a
// cell whose check state changes in the model.
void announce_tick_changes(QTableView* view);

// A tab list is named after the tab it shows; a screen reader is told when
// that changes, or it keeps saying the tab shown before.
void announce_tab_changes(QTabWidget* tabs);

// A centred row at the foot of a window: action buttons (never the default,
// never pressed by Return), then a button box holding Close. The actions
// are made first, so Tab reaches them before Close: inside the box they
// came before the box itself in the Tab order, and the box hands its focus
// to its first button, so Tab from the last of them went back to the first.
struct ActionRow {
    std::vector<QPushButton*> actions; // in the order of the labels
    QDialogButtonBox* close_box = nullptr;
};
ActionRow add_action_row(QBoxLayout& layout, QWidget& parent, const QStringList& labels);

// Names each page of the tabs after its tab: a screen reader meets the page
// as a pane of its own.
void name_tab_pages(QTabWidget* tabs);

// Turns on the field's clear button and names it ("Clear"), which Qt leaves
// without a name for a screen reader.
void enable_named_clear_button(QLineEdit* edit);

// Names the grips that resize the window (a dialog's, its status bar's),
// which Qt leaves without a name for a screen reader. Called again when the
// language changes.
void name_size_grips(QWidget* window);

} // namespace DialogUtils
