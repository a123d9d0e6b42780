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

    // The path as a cell shows it. A path that holds right-to-left text gets
    // each of its names set apart (a first-strong isolate per name) in a
    // left-to-right line, so that the names keep their order from the root
    // to the file: without it two Arabic or Hebrew folder names in a row run
    // together and read as if the second came first. Display only: the
    // cell's text, the stored and the moved paths stay as they are.
    static QString shown_text(const QString& path);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
