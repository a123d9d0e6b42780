// Window operations whose behaviour belongs to features still to come
// (analysis runs, results, folder selection, the File Explorer, the dialogs
// of the menus). Each is wired already and does nothing, or the least that
// keeps the window consistent, until its feature lands.
#include "ui/MainApp.hpp"

#include "ui/MainAppHelpActions.hpp"

bool MainApp::maybe_show_johnny_decimal_plugin_suggestion(const std::string&) { return false; }
void MainApp::schedule_backend_status_probe() {}
QString MainApp::current_backend_status_text() const { return {}; }
void MainApp::refresh_category_language_menu() {}
void MainApp::on_language_selected(Language) {}
void MainApp::on_category_language_selected(CategoryLanguage) {}
void MainApp::apply_accessibility_metadata() {}
void MainApp::on_about_activate() { MainAppHelpActions::show_about(this); }
void MainApp::update_folder_structure_plugin_status(const QString&) {}
void MainApp::maybe_recommend_existing_folder_llm() {}
void MainApp::maybe_suggest_johnny_decimal_plugin_for_current_folder_tree() {}
