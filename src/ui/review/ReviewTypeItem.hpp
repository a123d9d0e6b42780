#pragma once

#include <QStandardItem>

// The Type cell of the review table. It shows only an icon, so its header
// sorts by the kind of entry the icon stands for: folders, documents,
// pictures, then everything else, and within one kind by the name in the
// row's File cell (name_column), which the review's model reads once per
// sort (ReviewTableModel).
class ReviewTypeItem : public QStandardItem {
public:
    enum class Kind : int { Folder = 0, Document = 1, Image = 2, Other = 3 };

    ReviewTypeItem(Kind kind, int name_column);

    Kind kind() const { return kind_; }
    int name_column() const { return name_column_; }
    // By kind alone: a cell never looks up another cell of its row.
    bool operator<(const QStandardItem& other) const override;
    // The icon says nothing to a screen reader: the cell's accessible text
    // is the kind's name, in the interface language of the moment.
    QVariant data(int role = Qt::UserRole + 1) const override;
    QStandardItem* clone() const override;
    int type() const override { return UserType + 1; }

private:
    Kind kind_;
    int name_column_;
};
