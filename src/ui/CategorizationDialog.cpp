#include "ui/CategorizationDialog.hpp"

CategorizationDialog::CategorizationDialog(bool show_subcategory_column, QWidget* parent)
    : QDialog(parent), show_subcategory_column_(show_subcategory_column)
{
}

void CategorizationDialog::set_show_subcategory_column(bool show) { show_subcategory_column_ = show; }
