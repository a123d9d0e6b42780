#pragma once

#include "records/FileScanOptions.hpp"

class MainApp;

// Binds the main window's sorting options to the settings. Not built yet:
// every operation leaves controls and settings as they are.
class MainWindowStateBinder {
public:
    explicit MainWindowStateBinder(MainApp& window);

    void connect_checkbox_signals();
    void connect_whitelist_signals();
    void sync_settings_to_ui();
    void sync_ui_to_settings();
    void update_file_scan_option(FileScanOptions option, bool enabled);
    FileScanOptions effective_scan_options() const;
    bool visual_llm_files_available() const;
    void update_image_analysis_controls();
    void update_document_analysis_controls();
    void update_image_only_controls();

private:
    MainApp& window_;
};
