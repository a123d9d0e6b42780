// Window operations whose behaviour belongs to features still to come
// (analysis runs, results, folder selection, the File Explorer, the dialogs
// of the menus). Each is wired already and does nothing, or the least that
// keeps the window consistent, until its feature lands.
#include "ui/MainApp.hpp"

#include "ui/MainAppHelpActions.hpp"

void MainApp::offer_backend_management(const BackendHardwareSupport&) {}
void MainApp::undo_last_run() {}
void MainApp::show_review_history_dialog() {}
void MainApp::open_review_history_dialog() { show_review_history_dialog(); }
void MainApp::reset_learned_behavior() {}
void MainApp::show_cache_cleanup_dialog() {}
void MainApp::open_cache_cleanup_dialog() { show_cache_cleanup_dialog(); }
void MainApp::on_about_activate() { MainAppHelpActions::show_about(this); }
