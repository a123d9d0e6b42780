#include "updates/BackendSetupDialog.hpp"

BackendSetupDialog::BackendSetupDialog(Options options, QWidget* parent) : QDialog(parent), options_(std::move(options))
{
    // Every install is staged and queued for the next start.
    options_.stage_for_restart = true;
}

int BackendSetupDialog::exec()
{
    setResult(QDialog::Rejected);
    return QDialog::Rejected;
}
