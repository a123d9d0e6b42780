#include "updates/BackendManagementDialog.hpp"

BackendManagementDialog::BackendManagementDialog(BackendSetupDialog::Options options, QWidget* parent)
    : QDialog(parent), options_(std::move(options))
{
}

int BackendManagementDialog::exec()
{
    setResult(QDialog::Rejected);
    return QDialog::Rejected;
}
