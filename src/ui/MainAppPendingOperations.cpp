// Window operations whose behaviour belongs to features still to come
// (analysis runs, results, folder selection, the File Explorer, the dialogs
// of the menus). Each is wired already and does nothing, or the least that
// keeps the window consistent, until its feature lands.
#include "ui/MainApp.hpp"

#include "ui/MainAppHelpActions.hpp"

void MainApp::on_about_activate() { MainAppHelpActions::show_about(this); }
