#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace tessary::test {

// One text a shown window puts before the user, and where: a path of the
// widgets down to it (class and object name, or the child's position among
// its like siblings) and what of the widget holds it ("text", "tooltip",
// "cell 2,1", "menu File/Open"). The path stays the same when the window is
// built again in another language.
struct ShownText {
    QString where;
    QString text;
};

// Every text of a shown window and its visible children: window titles,
// labels (rich text as read), buttons, group and tab titles, combo items,
// placeholders, tooltips, the headers and cells of item views, the lines of
// read-only text views (an editable one holds the user's text), status-bar messages and the menus of a menu bar. Mnemonic
// markers are dropped.
std::vector<ShownText> shown_texts(QWidget& window);

} // namespace tessary::test
