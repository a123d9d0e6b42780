#pragma once

#include "updates/BackendDialogTestHooks.hpp"
#include "updates/BackendSetupDialog.hpp"

class QWidget;

// Builds and runs a runtime-pack dialog modally and reads back what its
// opener needs; a test runner (BackendDialogTestHooks) takes its place when
// one is set. Whatever the dialog throws reaches the caller.
class BackendDialogRunner {
public:
    using Outcome = TestHooks::BackendDialogOutcome;

    static Outcome run_setup(const BackendSetupDialog::Options& options, QWidget* parent);
    // backend_ready is always false: the management dialog does not report it.
    static Outcome run_management(const BackendSetupDialog::Options& options, QWidget* parent);
};
