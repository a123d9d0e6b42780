/*
 * Compares the current row before and after each key press or mouse click and passes it to the
 * handler when the user moved it. A click spans two events: the press notes the button and the
 * current row, and the release decides.
 */
#include "ui/main_window/FolderTreeView.hpp"

#include <QKeyEvent>
#include <QMouseEvent>

FolderTreeView::FolderTreeView(QWidget* parent) : QTreeView(parent) {}

void FolderTreeView::set_choice_handler(ChoiceHandler handler) { handler_ = std::move(handler); }

void FolderTreeView::keyPressEvent(QKeyEvent* event)
{
    // Persistent, so that it follows its row if rows shift while the key is handled.
    const QPersistentModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    const QModelIndex current = currentIndex();
    const bool activation = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (current.isValid() && (activation || QPersistentModelIndex(current) != before)) choose(current);
}

void FolderTreeView::note_press(QMouseEvent* event)
{
    press_in_view_ = event->button() == Qt::LeftButton;
    current_at_press_ = currentIndex();
}

void FolderTreeView::mousePressEvent(QMouseEvent* event)
{
    note_press(event);
    QTreeView::mousePressEvent(event);
}

void FolderTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    note_press(event);
    QTreeView::mouseDoubleClickEvent(event);
}

void FolderTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so that the current row read below is the one the click leaves.
    QTreeView::mouseReleaseEvent(event);
    const bool click = press_in_view_ && event->button() == Qt::LeftButton &&
                       viewport()->rect().contains(event->position().toPoint());
    // Cleared at each release, so that a release without its own press counts for nothing.
    press_in_view_ = false;
    if (!click) return;
    const QModelIndex current = currentIndex();
    if (current.isValid() && QPersistentModelIndex(current) != current_at_press_) choose(current);
}

void FolderTreeView::choose(const QModelIndex& index)
{
    if (handler_) handler_(index);
}
