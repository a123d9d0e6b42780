/*
 * Keeps a reference to the store, which must outlive the dialog.
 */
#include "ui/WhitelistManagerDialog.hpp"

WhitelistManagerDialog::WhitelistManagerDialog(WhitelistStore& store, QWidget* parent)
    : QDialog(parent), store_(store)
{
}
