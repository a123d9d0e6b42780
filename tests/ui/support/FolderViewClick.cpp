/*
 * Turns a model index into a real mouse click at the centre of its row.
 */
#include "FolderViewClick.hpp"

#include <QModelIndex>
#include <QTest>
#include <QTreeView>

namespace tessary::test {

void click_folder_row(QTreeView& view, const QModelIndex& index)
{
    QWidget* top = view.window();
    if (!top->isVisible()) {
        top->show();
        (void)QTest::qWaitForWindowExposed(top);
    }
    bool below_root = false;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
        if (parent == view.rootIndex()) {
            below_root = true;
            break;
        }
    }
    // An invalid root already shows the whole model, so the loop finding no match then changes
    // nothing.
    if (!below_root && view.rootIndex().isValid()) view.setRootIndex(index.parent());
    view.setCurrentIndex(QModelIndex());
    // Scrolling comes before visualRect, whose result depends on the scroll position.
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(index).center());
}

} // namespace tessary::test
