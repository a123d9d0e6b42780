/*
 * The constructor keeps main_app as a plain pointer it does not own and sets a fixed object name.
 */
#include "ui/CategorizationProgressDialog.hpp"

CategorizationProgressDialog::CategorizationProgressDialog(QWidget* parent, MainApp* main_app,
                                                           bool show_subcategory_col)
    : QDialog(parent), main_app_(main_app), show_subcategory_col_(show_subcategory_col)
{
    setObjectName(QStringLiteral("analysisProgressDialog"));
}
