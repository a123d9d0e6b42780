#pragma once

#include <QStringList>

class QWidget;

namespace tessary::test {

// What a screen-reader user would stumble over in a shown window, one line
// per fault:
//   - a control Tab reaches, a tab pane, a view (list, table, tree, text
//     view) or a picture (a label showing only an image) announced without
//     a name;
//   - a name holding an invisible character (a zero-width space) or a
//     mnemonic marker;
//   - a combo box announced by its current item instead of what it is;
//   - two enabled buttons of the window announced by the same name (they do
//     different things, so the user cannot tell them apart).
QStringList accessibility_faults(QWidget& window);

// What a keyboard user cannot reach by Alt+letter in a shown window: every
// button, check box and radio button with a text, every checkable group and
// every label of a field (one with a buddy, one of a form, or one ending in
// a colon) needs exactly one mnemonic, the label's buddy set, and no two of
// them the same letter. Buttons of a button box (OK, Cancel) keep Qt's own.
QStringList mnemonic_faults(QWidget& window);

// The views of a shown window that keep the Tab key for moving between
// their cells, so that the keyboard cannot leave them.
QStringList views_trapping_tab(QWidget& window);

// The other controls of a shown window that Tab or Shift+Tab does not move
// the focus from, or moves it to a control that is not shown.
QStringList controls_trapping_tab(QWidget& window);

// The buttons of a shown window that are not wholly on it: cut off by the
// window's edge or by a panel they sit in. Buttons inside a scroll area are
// reached by scrolling (the focus scrolls them into view) and do not count.
QStringList buttons_cut_off(QWidget& window);

// The controls of a shown window narrower than their text needs (a button,
// check box, radio button, tab, a label that does not wrap, a combo box's
// longest fixed item).
QStringList clipped_controls(QWidget& window);

} // namespace tessary::test
