#pragma once

#include <QStyledItemDelegate>

// An item delegate whose in-place editors are named for their column (the
// column's header), so that a screen reader says what is being edited
// instead of a bare "edit text".
class NamedEditorDelegate : public QStyledItemDelegate {
public:
    explicit NamedEditorDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
