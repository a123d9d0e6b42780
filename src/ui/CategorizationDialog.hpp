#pragma once

#include "records/CategorizedFile.hpp"

#include <QDialog>

#include <string>
#include <vector>

// The review table of an analysis' proposals. Not built yet: it keeps the
// subcategory-column state the main window hands it, and show_results runs
// it modally with the review's auto-approve choices, which it hands back.
class CategorizationDialog : public QDialog {
public:
    explicit CategorizationDialog(bool show_subcategory_column, QWidget* parent = nullptr);

    // Nothing when the state is unchanged.
    void set_show_subcategory_column(bool show);
    bool show_subcategory_column() const { return show_subcategory_column_; }

    // Runs the dialog modally; returns when it closes.
    void show_results(const std::vector<CategorizedFile>& files, const std::string& destination,
                      bool include_subdirectories, bool offer_rename_images, bool offer_rename_documents,
                      bool auto_approve_filename_changes, bool auto_approve_categorization);
    const std::vector<CategorizedFile>& results() const { return files_; }
    void set_review_auto_approve(bool filename_changes, bool categorization);
    bool review_auto_approve_filename_changes_enabled() const { return auto_approve_filename_changes_; }
    bool review_auto_approve_categorization_enabled() const { return auto_approve_categorization_; }

private:
    bool show_subcategory_column_;
    std::vector<CategorizedFile> files_;
    bool auto_approve_filename_changes_ = false;
    bool auto_approve_categorization_ = false;
};
