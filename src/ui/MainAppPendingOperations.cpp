// Window operations whose behaviour belongs to features still to come
// (analysis runs, results, folder selection, the File Explorer, the dialogs
// of the menus). Each is wired already and does nothing, or the least that
// keeps the window consistent, until its feature lands.
#include "ui/MainApp.hpp"

#include "ui/MainAppHelpActions.hpp"

void MainApp::on_directory_selected(const QString&, bool) {}
void MainApp::connect_folder_contents_signals() {}
void MainApp::refresh_windows_explorer_extension_actions() {}
void MainApp::open_windows_explorer_extension_install_page() {}
void MainApp::open_windows_explorer_extension_settings() {}
void MainApp::open_windows_explorer_extension_activity_window() {}
void MainApp::initialize_destination_depth_validation() {}
void MainApp::update_destination_depth_status() {}
bool MainApp::destination_depth_blocks_analysis() const { return false; }
void MainApp::schedule_destination_depth_validation() {}
bool MainApp::maybe_show_johnny_decimal_plugin_suggestion(const std::string&) { return false; }
void MainApp::schedule_backend_status_probe() {}
QString MainApp::current_backend_status_text() const { return {}; }
void MainApp::refresh_category_language_menu() {}
void MainApp::on_language_selected(Language) {}
void MainApp::on_category_language_selected(CategoryLanguage) {}
void MainApp::apply_accessibility_metadata() {}
void MainApp::setup_file_explorer()
{
    create_file_explorer_dock();
    setup_file_system_model();
    setup_file_explorer_view();
    connect_file_explorer_signals();
    apply_file_explorer_preferences();
}
void MainApp::create_file_explorer_dock() {}
void MainApp::setup_file_system_model() {}
void MainApp::setup_file_explorer_view() {}
void MainApp::connect_file_explorer_signals() {}
void MainApp::apply_file_explorer_preferences() {}
void MainApp::focus_file_explorer_on_path(const QString&) {}
void MainApp::on_about_activate() { MainAppHelpActions::show_about(this); }
void MainApp::update_results_view_mode() {}
void MainApp::update_destination_folder_controls() {}
void MainApp::update_folder_contents(const QString&) {}
void MainApp::update_folder_structure_plugin_status(const QString&) {}
void MainApp::maybe_recommend_existing_folder_llm() {}
void MainApp::maybe_suggest_johnny_decimal_plugin_for_current_folder_tree() {}
