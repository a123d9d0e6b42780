// The window's About opener; the dialog itself is the help actions' own.
#include "ui/main_window/MainApp.hpp"

#include "ui/main_window/MainAppHelpActions.hpp"

void MainApp::on_about_activate() { MainAppHelpActions::show_about(this); }
