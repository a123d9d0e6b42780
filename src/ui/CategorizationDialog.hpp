#pragma once

#include <QDialog>

// The review table of an analysis' proposals. Not built yet: it only keeps
// the subcategory-column state the main window hands it.
class CategorizationDialog : public QDialog {
public:
    explicit CategorizationDialog(bool show_subcategory_column, QWidget* parent = nullptr);

    // Nothing when the state is unchanged.
    void set_show_subcategory_column(bool show);
    bool show_subcategory_column() const { return show_subcategory_column_; }

private:
    bool show_subcategory_column_;
};
