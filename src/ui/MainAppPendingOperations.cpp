// The window's About opener; the dialog itself is the help actions' own.
#include "ui/MainApp.hpp"

#include "ui/MainAppHelpActions.hpp"

void MainApp::on_about_activate() { MainAppHelpActions::show_about(this); }
