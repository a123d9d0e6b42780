/*
 * Runs the set-up or the management dialog to its end and copies its answers into an Outcome while
 * the dialog still exists; a test runner, when one is set, answers in its place.
 */
#include "updates/BackendDialogRunner.hpp"

#include "updates/BackendManagementDialog.hpp"

BackendDialogRunner::Outcome BackendDialogRunner::run_setup(const BackendSetupDialog::Options& options,
                                                            QWidget* parent)
{
    if (const auto& runner = TestHooks::backend_setup_dialog_runner()) return runner(options, parent);
    BackendSetupDialog dialog(options, parent);
    Outcome outcome;
    outcome.exec_result = dialog.exec();
    outcome.backend_ready = dialog.backend_ready();
    outcome.restart_requested = dialog.restart_requested();
    return outcome;
}

BackendDialogRunner::Outcome BackendDialogRunner::run_management(const BackendSetupDialog::Options& options,
                                                                 QWidget* parent)
{
    if (const auto& runner = TestHooks::backend_management_dialog_runner()) {
        Outcome outcome = runner(options, parent);
        // A test runner may have filled this in. Clearing it gives callers the same answer as the
        // real path below, where Outcome's default of false stays.
        outcome.backend_ready = false;
        return outcome;
    }
    BackendManagementDialog dialog(options, parent);
    Outcome outcome;
    outcome.exec_result = dialog.exec();
    outcome.restart_requested = dialog.restart_requested();
    return outcome;
}
