#pragma once

#include "updates/BackendSetupDialog.hpp"

#include <QDialog>

// The dialog that lists, installs and removes runtime packs. Not built yet:
// it closes at once as cancelled and asks for no restart.
class BackendManagementDialog : public QDialog {
public:
    BackendManagementDialog(BackendSetupDialog::Options options, QWidget* parent = nullptr);

    int exec() override;

    bool restart_requested() const { return restart_requested_; }

private:
    BackendSetupDialog::Options options_;
    bool restart_requested_ = false;
};
