#pragma once

#include <QDialog>

class MainApp;

// The progress window of a running analysis. Not built yet: an empty
// dialog that knows its main window and the subcategory flag of the run.
class CategorizationProgressDialog : public QDialog {
public:
    CategorizationProgressDialog(QWidget* parent, MainApp* main_app, bool show_subcategory_col);

    MainApp* main_app() const { return main_app_; }
    bool show_subcategory_column() const { return show_subcategory_col_; }

private:
    MainApp* main_app_;
    bool show_subcategory_col_;
};
