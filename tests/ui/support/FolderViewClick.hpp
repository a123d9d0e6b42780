#pragma once

class QModelIndex;
class QTreeView;

namespace tessary::test {

// Chooses a row of a folder view as the user does: a left click on it. The
// view's window is shown first; a row outside the view's root is reached by
// rooting the view at the row's parent, and an earlier current row is
// cleared, so the same folder can be chosen twice in a row.
void click_folder_row(QTreeView& view, const QModelIndex& index);

} // namespace tessary::test
