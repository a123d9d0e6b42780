/*
 * Holds categorization results and review flags for a modal dialog; show_results stores both
 * before it opens the dialog.
 */
#include "ui/CategorizationDialog.hpp"

CategorizationDialog::CategorizationDialog(bool show_subcategory_column, QWidget* parent)
    : QDialog(parent), show_subcategory_column_(show_subcategory_column)
{
    setObjectName(QStringLiteral("categorizationDialog"));
}

void CategorizationDialog::set_show_subcategory_column(bool show) { show_subcategory_column_ = show; }

// The unnamed string and three unnamed flags have no effect here.
void CategorizationDialog::show_results(const std::vector<CategorizedFile>& files, const std::string&, bool, bool,
                                        bool, bool auto_approve_filename_changes, bool auto_approve_categorization)
{
    files_ = files;
    set_review_auto_approve(auto_approve_filename_changes, auto_approve_categorization);
    // Blocks in a nested event loop until the dialog closes; the result code is dropped.
    exec();
}

void CategorizationDialog::set_review_auto_approve(bool filename_changes, bool categorization)
{
    auto_approve_filename_changes_ = filename_changes;
    auto_approve_categorization_ = categorization;
}
