/*
 * Holds a reference to the main window, which must outlive the binder, and reads one thing through
 * it: the scan options. The other operations have empty bodies or a fixed answer.
 */
#include "ui/MainWindowStateBinder.hpp"

#include "ui/MainApp.hpp"

MainWindowStateBinder::MainWindowStateBinder(MainApp& window) : window_(window) {}

void MainWindowStateBinder::connect_checkbox_signals() {}
void MainWindowStateBinder::connect_whitelist_signals() {}
void MainWindowStateBinder::sync_settings_to_ui() {}
void MainWindowStateBinder::sync_ui_to_settings() {}
void MainWindowStateBinder::update_file_scan_option(FileScanOptions, bool) {}
// Read from the window at each call, so changes made there show up without a sync.
FileScanOptions MainWindowStateBinder::effective_scan_options() const { return window_.scan_options; }
bool MainWindowStateBinder::visual_llm_files_available() const { return false; }
void MainWindowStateBinder::update_image_analysis_controls() {}
void MainWindowStateBinder::update_document_analysis_controls() {}
void MainWindowStateBinder::update_image_only_controls() {}
