#pragma once

#include "ui/review/DryRunPreviewModel.hpp"

#include <QDialog>

#include <string>
#include <vector>

class QTableView;

// The read-only list of what a dry run of the review would do: where each
// entry is now, an arrow, where it would go.
class DryRunPreviewDialog : public QDialog {
public:
    using Entry = DryRunPreviewModel::Entry;

    explicit DryRunPreviewDialog(std::vector<Entry> entries, QWidget* parent = nullptr);

    QTableView* table = nullptr;

private:
    void setup_ui(std::vector<Entry> entries);
};
