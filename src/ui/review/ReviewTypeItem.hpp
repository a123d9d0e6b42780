#pragma once

#include <QStandardItem>

// The Type cell of the review table. It shows only an icon, so its header
// sorts by the kind of entry the icon stands for: folders, documents,
// pictures, then everything else, and within one kind by the name in the
// row's File cell.
class ReviewTypeItem : public QStandardItem {
public:
    enum class Kind : int { Folder = 0, Document = 1, Image = 2, Other = 3 };

    ReviewTypeItem(Kind kind, int name_column);

    Kind kind() const { return kind_; }
    bool operator<(const QStandardItem& other) const override;
    // The icon says nothing to a screen reader: the cell's accessible text
    // is the kind's name, in the interface language of the moment.
    QVariant data(int role = Qt::UserRole + 1) const override;
    QStandardItem* clone() const override;
    int type() const override { return UserType + 1; }

private:
    const QStandardItem* file_item() const;

    Kind kind_;
    int name_column_;
};
