#include "updates/BackendSetupDialog.hpp"

BackendSetupDialog::BackendSetupDialog(Options options, QWidget* parent) : QDialog(parent), options_(std::move(options))
{
}

int BackendSetupDialog::exec()
{
    setResult(QDialog::Rejected);
    return QDialog::Rejected;
}
