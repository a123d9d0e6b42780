#pragma once

#include <QString>
#include <QStyledItemDelegate>

class QStyleOptionViewItem;

// Shows a path on one line, elided in the middle, so that both where it
// starts and the file name at its end stay readable in a narrow column.
class ReviewPathDelegate : public QStyledItemDelegate {
public:
    explicit ReviewPathDelegate(QObject* parent = nullptr);
    ~ReviewPathDelegate() override;

    // The path as a cell shows it: its names in their order from the root
    // to the file, in right-to-left scripts too (see
    // UnicodeText::path_in_reading_order). Display only: the cell's text,
    // the stored and the moved paths stay as they are.
    static QString shown_text(const QString& path);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
