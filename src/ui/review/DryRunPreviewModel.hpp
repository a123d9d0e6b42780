#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

// The dry run's list as a table of three columns: where an entry is now, an
// arrow, where it would go, with the full paths as tooltips. A cell's text
// is made when a view asks for it, so that a list of a hundred thousand
// entries opens at once.
class DryRunPreviewModel : public QAbstractTableModel {
public:
    struct Entry {
        std::string from_label;
        std::string to_label;
        std::string from_path; // tooltip of the From cell
        std::string to_path;   // tooltip of the To cell
    };

    DryRunPreviewModel(std::vector<Entry> entries, QObject* parent = nullptr);
    // Lets go of a long list a slice per turn of the event loop once the
    // model goes, rather than in one piece.
    ~DryRunPreviewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Entry> entries_;
};
