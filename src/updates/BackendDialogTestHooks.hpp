#pragma once

#include "updates/BackendSetupDialog.hpp"

#include <functional>

class QWidget;

// Process-wide replacements of the two runtime-pack dialogs for tests; both
// empty in normal runs. A runner stands for building and running the dialog:
// it returns what the opener reads afterwards, or throws as the dialog may.
namespace TestHooks {

struct BackendDialogOutcome {
    int exec_result = 0; // QDialog::DialogCode
    bool backend_ready = false; // read only from the set-up dialog
    bool restart_requested = false;
};

using BackendDialogRunner =
    std::function<BackendDialogOutcome(const BackendSetupDialog::Options& options, QWidget* parent)>;

void set_backend_setup_dialog_runner(BackendDialogRunner runner);
void reset_backend_setup_dialog_runner();
const BackendDialogRunner& backend_setup_dialog_runner();

void set_backend_management_dialog_runner(BackendDialogRunner runner);
void reset_backend_management_dialog_runner();
const BackendDialogRunner& backend_management_dialog_runner();

} // namespace TestHooks
