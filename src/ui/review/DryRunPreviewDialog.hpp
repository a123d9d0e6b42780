#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QTableWidget;

// The read-only list of what a dry run of the review would do: where each
// entry is now, an arrow, where it would go. Keeps nothing of the entries
// beyond its table.
class DryRunPreviewDialog : public QDialog {
public:
    struct Entry {
        std::string from_label;
        std::string to_label;
        std::string from_path; // tooltip of the From cell
        std::string to_path;   // tooltip of the To cell
    };

    explicit DryRunPreviewDialog(const std::vector<Entry>& entries, QWidget* parent = nullptr);

    QTableWidget* table = nullptr;

private:
    void setup_ui(const std::vector<Entry>& entries);
};
