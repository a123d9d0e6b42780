/*
 * Lets the base class build the editor, then names it from the model's horizontal header.
 */
#include "ui/widgets/NamedEditorDelegate.hpp"

#include <QAbstractItemModel>
#include <QWidget>

NamedEditorDelegate::NamedEditorDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* NamedEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // An invalid index yields neither an editor nor a model, so null goes back as it came.
    if (editor != nullptr && index.model() != nullptr) {
        editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    }
    return editor;
}
