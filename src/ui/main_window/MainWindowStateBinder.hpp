#pragma once

#include "records/FileScanOptions.hpp"

class MainApp;
class QCheckBox;

// Ties the window's sorting options (central panel and Sorting Rules dialog)
// and three window states to the settings: restores them at start, stores
// every change at once, writes them back before a save, and keeps the
// options consistent with one another (which are enabled, which groups
// show, the rename-only boxes with their offers, one of "Sort files" and
// "Sort folders" kept on). Every operation skips a control that does not
// exist. GUI thread only; the binder keeps no state of its own.
class MainWindowStateBinder {
public:
    explicit MainWindowStateBinder(MainApp& app);

    // The handlers of the option check boxes, radios and the sorting mode,
    // then those of "Use a whitelist" and the whitelist selector; each only
    // for a control that exists now, with the window as context.
    void connect_checkbox_signals();
    void connect_sorting_signals();
    void connect_scan_signals();
    void connect_image_signals();
    void connect_document_signals();
    void connect_whitelist_signals();

    void sync_settings_to_ui();
    void restore_tree_settings();
    void restore_sort_folder_state();
    void restore_file_scan_options();
    void restore_file_explorer_visibility();
    void restore_development_preferences();
    void sync_ui_to_settings();

    void update_file_scan_option(FileScanOptions option, bool enabled);
    // The scan mask of an analysis run, from the stored settings and the
    // window's file/folder bits. Read on the GUI thread: a call from another
    // thread is carried out on the GUI thread and waits for it, so it never
    // reads values a handler is writing at the same moment.
    FileScanOptions effective_scan_options() const;
    // Whether the configured visual model (built-in, custom or remote)
    // resolves with its files present.
    bool visual_llm_files_available() const;
    void run_llm_selection_dialog_for_visual();
    // Switching picture analysis on without the visual model files asks to
    // get them first and stays off unless they are there afterwards.
    void handle_image_analysis_toggle(bool on);

    // The option rules: the picture pass, the document pass (both end with
    // the full pass), the full pass, and the sort-files/sort-folders rule.
    void update_image_analysis_controls();
    void update_document_analysis_controls();
    void update_image_only_controls();
    void ensure_one_checkbox_active(QCheckBox* changed);

private:
    FileScanOptions compute_effective_scan_options() const;

    MainApp& app;
};
