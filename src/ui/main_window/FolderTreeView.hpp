#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

#include <functional>

// A tree view in which the user picks a folder. Its current row moves for
// many reasons besides the user's choice: focus coming back after a dialog
// closes makes the first row current, rows removed from under the current
// one move it to a neighbour, a release meant for a box that has just closed
// lands in the view. Only these count as the user's choice, and only they
// reach the choice handler:
// - a left click that starts and ends in the view and makes another row
//   current (reported at the release; a drag that ends on another row counts
//   as a click on that row);
// - a key press in the view that moves the current row;
// - Return or Enter on the current row (activation).
class FolderTreeView : public QTreeView {
public:
    using ChoiceHandler = std::function<void(const QModelIndex&)>;

    explicit FolderTreeView(QWidget* parent = nullptr);

    void set_choice_handler(ChoiceHandler handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void note_press(QMouseEvent* event);
    void choose(const QModelIndex& index);

    ChoiceHandler handler_;
    bool press_in_view_ = false;
    QPersistentModelIndex current_at_press_;
};
