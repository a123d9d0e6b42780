/*
 * Keeps one replaceable runner per dialog in a function-local static, which the setters fill and
 * BackendDialogRunner looks up at each run.
 */
#include "updates/BackendDialogTestHooks.hpp"

#include <utility>

namespace TestHooks {

namespace {

BackendDialogRunner& setup_slot()
{
    static BackendDialogRunner runner;
    return runner;
}

BackendDialogRunner& management_slot()
{
    static BackendDialogRunner runner;
    return runner;
}

} // namespace

void set_backend_setup_dialog_runner(BackendDialogRunner runner) { setup_slot() = std::move(runner); }
// An empty std::function tests as false, so the next run builds the real dialog.
void reset_backend_setup_dialog_runner() { setup_slot() = nullptr; }
// Refers to the slot itself: a later set or reset shows through it.
const BackendDialogRunner& backend_setup_dialog_runner() { return setup_slot(); }

void set_backend_management_dialog_runner(BackendDialogRunner runner) { management_slot() = std::move(runner); }
void reset_backend_management_dialog_runner() { management_slot() = nullptr; }
const BackendDialogRunner& backend_management_dialog_runner() { return management_slot(); }

} // namespace TestHooks
