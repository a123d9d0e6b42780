#pragma once

#include "analysis/AnalysisProgressStageId.hpp"
#include "analysis/AnalysisProgressStagePlan.hpp"
#include "analysis/AnalysisRunResult.hpp"
#include "analysis/AnalysisRuntimeLock.hpp"
#include "analysis/AnalysisWorkflowContext.hpp"
#include "analysis/DefaultImageAnalyzerFactory.hpp"
#include "records/CategorizedFile.hpp"
#include "records/FileEntry.hpp"
#include "records/FileScanOptions.hpp"
#include "analysis/ResultsCoordinator.hpp"
#include "categorize/CategorizationService.hpp"
#include "categorize/ConsistencyPassService.hpp"
#include "categorize/WhitelistStore.hpp"
#include "config/Language.hpp"
#include "config/Settings.hpp"
#include "routing/FolderTreeCatalog.hpp"
#include "storage/ExplorerExtensionManager.hpp"
#include "storage/StoragePluginLoader.hpp"
#include "storage/StorageProviderDetection.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "records/CategoryLanguage.hpp"
#include "store/DatabaseManager.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UndoManager.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/main_window/FolderTreeView.hpp"
#include "ui/main_window/MainAppProgressController.hpp"
#include "ui/main_window/MainAppServices.hpp"
#include "ui/plugins/StorageSupportResolution.hpp"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace spdlog {
class logger;
}

class BackendHardwareMonitor;
struct BackendHardwareSupport;
class CategorizationDialog;
class CategorizationProgressDialog;
class DestinationTreeScanner;
class FolderStructurePluginManager;
class ILLMClient;
class IStorageProvider;
class MainWindowStateBinder;
class MenuMnemonicController;
class Settings;
class SortingRulesDialog;
class StoragePluginManager;
class SuitabilityBenchmarkDialog;
class UiTranslator;
class WhitelistManagerDialog;

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QDockWidget;
class FolderViewModel;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMessageBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QStandardItemModel;
class QTimer;
class QToolButton;
class QTreeView;
class QTreeWidgetItem;

// The main window of the windowed application and, while it runs, the owner
// of every store and service. All its operations run on the GUI thread; an
// analysis worker reaches it only through run_on_ui and run_on_ui_blocking.
//
// The members are public: the window builder creates the widgets into them,
// and the translator and the settings binder work on them by name. Widgets
// are guarded pointers (every use checks them); menus and actions are plain
// pointers owned by their Qt parents.
class MainApp : public QMainWindow {
public:
    // Throws std::runtime_error when data_dir cannot be created. An empty
    // data_dir means the configuration folder; empty services are the real ones.
    MainApp(Settings& settings, bool development_mode, bool test_mode, std::string data_dir = {},
            QWidget* parent = nullptr, MainAppServices services = {});
    ~MainApp() override;

    void run();
    void shutdown();
    void stop_running_analysis();
    void load_settings();
    // False when writing config.ini failed; true in test mode, which writes nothing.
    bool save_settings();
    void retranslate_ui();
    void update_settings_action_states();
    void apply_theme_styles();
    void connect_signals();
    void connect_edit_actions();
    // Copy, Cut and Delete are enabled while the folder entry has a
    // selection, Paste while the clipboard holds text for it.
    void update_edit_action_states();
    void set_app_icon();
    void start_updater();
    void initialize_whitelists();
    void rebuild_storage_provider_registry();
    void start_analysis_runtime_lock_polling();
    void refresh_backend_status_label();
    // Queues refresh_backend_status_label to the GUI thread; any thread.
    void schedule_backend_status_label_refresh();
    void maybe_show_suitability_benchmark();
    void populate_network_locations();
    void select_network_location(QTreeWidgetItem* item);
    void remember_recent_network_location(const QString& location);

    // Starting and stopping an analysis.
    void on_analyze_clicked();
    void request_stop_analysis();
    void update_analyze_button_state(bool running);
    void refresh_analysis_runtime_lock_state();
    // With painting, the lock's files are deleted on a thread of their own
    // while the window paints, as they are written (a disk another program
    // fills holds both for seconds). False when the window was closed
    // meanwhile.
    bool release_analysis_runtime_lock(bool painting = false);
    void close_progress_dialog();
    void run_on_ui(std::function<void()> closure);
    void run_on_ui_blocking(std::function<void()> closure);
    void post_analysis_failure(std::string message);
    void post_analysis_failure(std::string message, std::uint64_t generation);
    // Starts body on analysis_thread. The window's waits for the worker
    // (cancel, close, shutdown) keep serving run_on_ui_blocking until the
    // body has returned, so a worker waiting for the window can still end.
    void start_analysis_worker(std::function<void()> body);
    void show_error_dialog(const std::string& message);
    std::string get_folder_path() const;
    std::string get_destination_folder_path() const;
    // Asks whether to restart now for a backend that is installed or queued;
    // true when the user chose the restart.
    static bool ask_to_restart_for_backend(QWidget* parent, bool queued);
    bool ensure_local_backend_ready(bool local_runtime_needed);
    std::optional<std::string> analysis_connection_error(const std::function<bool()>& network_check);
    bool ensure_folder_categorization_style(const std::string& folder);
    // Runs ask on a thread of its own and serves the window's events, input
    // held back, until it has returned: a question to the store that reads
    // the whole cache, or a lock written to a busy disk, does not stop the
    // window's paint. False when the window was closed meanwhile.
    bool ask_while_painting(const std::function<void()>& ask);
    bool acquire_analysis_runtime_lock(const std::string& folder);
    void perform_analysis();
    AnalysisWorkflowContext make_analysis_workflow_context();
    // Throws std::runtime_error with a user-facing message.
    std::unique_ptr<ILLMClient> make_llm_client();
    bool should_log_prompts() const;
    // The three run-time questions; callable from any thread.
    bool prompt_text_cpu_fallback(const std::string& reason);
    bool prompt_visual_cpu_fallback(const std::string& reason);
    bool prompt_continue_without_visual_analysis(const std::string& reason);
    // Forwarders to the progress controller.
    void append_progress(const std::string& message);
    void report_progress(const std::string& message);
    bool should_show_progress_message_in_dialog(const std::string& message) const;
    void configure_progress_stages(const std::vector<AnalysisProgressStagePlan>& stages);
    void set_progress_stage_items(AnalysisProgressStageId stage, const std::vector<FileEntry>& items);
    void set_progress_active_stage(AnalysisProgressStageId stage);
    void mark_progress_stage_item_in_progress(AnalysisProgressStageId stage, const FileEntry& item);
    void mark_progress_stage_item_completed(AnalysisProgressStageId stage, const FileEntry& item);
    void mark_progress_stage_item_skipped(AnalysisProgressStageId stage, const FileEntry& item);
    bool should_abort_analysis() const;
    // Outcome and results.
    void handle_no_files_to_sort();
    void populate_tree_view(const std::vector<CategorizedFile>& files);
    void populate_tree_view(std::shared_ptr<const std::vector<CategorizedFile>> files);
    // Adds the results from one index on, a slice per turn of the event
    // loop; a newer list stops the slices of an older one.
    void append_result_rows(std::shared_ptr<const std::vector<CategorizedFile>> files, std::size_t from,
                            std::uint64_t generation);
    std::uint64_t result_rows_generation = 0;
    void show_results_dialog(const std::vector<CategorizedFile>& files);
    void prune_empty_cached_entries_for(const std::string& folder);
    void notify_recategorization_reset(const std::vector<CategorizedFile>& files, const std::string& reason);
    void notify_recategorization_reset(const CategorizedFile& file, const std::string& reason);
    void log_cached_highlights();
    void log_pending_queue();
    void run_consistency_pass();
    void schedule_destination_depth_validation();
    bool maybe_show_johnny_decimal_plugin_suggestion(const std::string& folder);
    // Trims, expands a leading "~", folds dot segments and doubled
    // separators, and drops trailing separators below the root.
    static std::string normalize_directory_path(std::string text);
    // The clean absolute form of an existing directory; empty otherwise.
    static QString normalized_existing_directory_path(const QString& text);

    // Filled by the analysis, results and dialog features.
    void handle_analysis_finished();
    void handle_analysis_cancelled();
    void handle_analysis_failure(const std::string& message);
    void offer_backend_management(const BackendHardwareSupport& support);
    void maybe_show_whats_new_popup();
    // Says so when the categorization cache could not be opened: its file and
    // SQLite's reason, in a message box and the status bar.
    void report_unusable_cache();
    // A whitelists.ini the store could not read: where it is and where its
    // copy is, and that the built-in lists serve meanwhile.
    void report_unreadable_whitelists();
    void show_suitability_benchmark_dialog(bool from_menu);
    void on_directory_selected(const QString& path, bool from_folder_view);
    void on_destination_directory_selected(const QString& path);
    // Folder choice and storage providers. A switch asked for while a run
    // works is held back until its outcome (see resolve_held_back_folder_choice).
    void refresh_active_storage_provider(const std::string& path, bool prompt);
    StorageSupportResolution resolve_storage_support(const StorageProviderDetection& detection) const;
    // True only when a plugin was installed and the registry rebuilt.
    bool maybe_install_storage_support(const StorageProviderDetection& detection, const std::string& path);
    void maybe_warn_about_storage_detection(const StorageProviderDetection& detection, const std::string& path);
    void maybe_notify_storage_provider_switch(const StorageProviderDetection& detection, const std::string& path);
    void connect_folder_contents_signals();
    void connect_folder_contents_model_signals();
    // While a batch moves files, the folder views stop following the disk
    // (each move would have them read the whole folder again); once it has
    // ended they read it afresh, once.
    void hold_folder_views(bool holding);
    void refresh_windows_explorer_extension_actions();
    void open_windows_explorer_extension_install_page();
    void open_windows_explorer_extension_settings();
    void open_windows_explorer_extension_activity_window();
    void show_folder_structure_initializer_dialog();
    void initialize_destination_depth_validation();
    void poll_destination_depth_validation();
    void update_destination_depth_status();
    bool destination_depth_blocks_analysis() const;
    void schedule_backend_status_probe();
    QString current_backend_status_text() const;
    void sync_whitelists_to_learning_store();
    void refresh_category_language_menu();
    void on_language_selected(Language language);
    void on_category_language_selected(CategoryLanguage language);
    void schedule_category_language_menu_refresh();
    // Null for a value outside the 96 languages.
    QAction* category_language_action(CategoryLanguage language) const;
    void apply_accessibility_metadata();
    // A control's text as a screen reader should read it: without mnemonic
    // markers ("&&" stands for "&"), trimmed.
    static QString accessible_name_text(const QString& text);
    void setup_file_explorer();
    void create_file_explorer_dock();
    void setup_file_system_model();
    void setup_file_explorer_view();
    void connect_file_explorer_signals();
    void connect_file_explorer_model_signals();
    void apply_file_explorer_preferences();
    void focus_file_explorer_on_path(const QString& path);
    void undo_last_run();
    // Undoes the plan without asking; true when at least one entry came back.
    bool perform_undo_from_plan(const QString& plan_path);
    // Under the analysis lock: undoes the plan, marks the restored moves
    // undone in the history and shows the summary, which it returns (none
    // when the lock is held elsewhere).
    std::optional<QString> run_undo_plan(const QString& plan_path, int* restored = nullptr);
    std::optional<AnalysisRuntimeLock::Lease> take_undo_lock();
    void show_review_history_dialog();
    void open_review_history_dialog();
    void show_llm_selection_dialog();
    // Restarts the program (the application layer installs it; the window
    // cannot reach the restart itself). True when the restart started.
    std::function<bool(QWidget* parent, bool settings_saved)> restart_requester;
    void show_backend_management_dialog();
    void show_whitelist_manager();
    void reset_learned_behavior();
    void show_cache_cleanup_dialog();
    void open_cache_cleanup_dialog();
    void show_plugins_dialog();
    void handle_development_prompt_logging(bool on);
    void run_large_whitelist_llm_test();
    void on_about_activate();
    void update_folder_structure_plugin_status(const QString& folder);
    void maybe_recommend_existing_folder_llm();
    void maybe_suggest_johnny_decimal_plugin_for_current_folder_tree();
    // The Johnny.Decimal plugin offer. maybe_show_johnny_decimal_plugin_suggestion
    // is callable from any thread: the checks and the box run on the GUI thread.
    bool should_offer_johnny_decimal_plugin_for_root(const QString& root) const;
    // The offer's checks that need no walk of the tree.
    bool johnny_decimal_offer_allowed() const;
    DestinationTreeScanner& destination_scanner();
    bool install_johnny_decimal_plugin_from_suggestion();
    bool enable_johnny_decimal_plugin_from_suggestion();
    // Downloads the catalog on a helper thread while the window keeps serving
    // its events under the wait cursor.
    bool refresh_johnny_decimal_plugin_catalog_for_suggestion();
    QString johnny_decimal_plugin_page_url() const;
    bool johnny_decimal_plugin_active() const;

    // Whitelists, categorization style and scan options. The selector is
    // refilled with its signals blocked, so refilling never runs its handler.
    void set_categorization_style(bool consistent);
    void apply_whitelist_to_selector();
    void apply_development_logging();
    // Forwarders to the settings binder.
    void connect_checkbox_signals();
    void connect_whitelist_signals();
    void ensure_one_checkbox_active(QCheckBox* changed);
    void update_file_scan_option(FileScanOptions option, bool enabled);
    FileScanOptions effective_scan_options() const;
    bool visual_llm_files_available() const;
    void update_image_analysis_controls();
    void update_image_only_controls();
    void update_document_analysis_controls();
    void run_llm_selection_dialog_for_visual();
    void handle_image_analysis_toggle(bool on);
    void update_results_view_mode();
    void update_destination_folder_controls();
    void update_folder_contents(const QString& folder);
    // The folder views' headers, types, sizes and dates in the new interface
    // language, the columns fitted to them again.
    void retranslate_folder_views();
    void sync_settings_to_ui();
    void sync_ui_to_settings();
    void restore_tree_settings();
    void restore_sort_folder_state();
    void restore_file_scan_options();
    void restore_file_explorer_visibility();
    void restore_development_preferences();

    // 1.
    Settings& settings;
    // 2.
    std::string data_dir;
    // 3-5.
    AnalysisRuntimeLock analysis_runtime_lock;
    DatabaseManager database;
    UserLearningStore learning_store;
    // 6.
    bool local_llm_selected = false;
    // 7. The result lists of a run.
    std::vector<CategorizedFile> already_categorized_files;
    std::vector<CategorizedFile> new_files_with_categories;
    std::vector<FileEntry> files_to_categorize;
    std::vector<CategorizedFile> new_files_to_sort;

    // 8. The central panel and the sorting options.
    QPointer<SortingRulesDialog> sorting_rules_dialog;
    QPointer<QPushButton> sorting_rules_button;
    QAction* sorting_rules_action = nullptr;
    QPointer<QLineEdit> folder_path_edit;
    QPointer<QPushButton> analyze_button;
    QPointer<QPushButton> browse_button;
    QPointer<QLabel> backend_status_label;
    // An outcome no control takes the focus for ("Analysis cancelled"),
    // shown for a moment and announced as an alert.
    QPointer<QLabel> status_alert_label;
    void say_in_status_bar(const QString& text);
    QPointer<QLabel> folder_structure_plugin_status_label;
    QPointer<QLabel> folder_label;
    QPointer<QLabel> destination_label;
    QPointer<QLineEdit> destination_path_edit;
    QPointer<QLabel> destination_depth_status_label;
    QPointer<QPushButton> destination_browse_button;
    QPointer<QCheckBox> use_analyzed_folder_checkbox;
    QPointer<QCheckBox> use_subcategories_checkbox;
    QPointer<QLabel> categorization_style_label;
    QPointer<QRadioButton> categorization_style_refined_radio;
    QPointer<QRadioButton> categorization_style_consistent_radio;
    QPointer<QComboBox> sorting_mode_combo;
    QPointer<QCheckBox> suggest_new_folders_checkbox;
    QPointer<QPushButton> create_folder_structure_button;
    QPointer<QCheckBox> use_whitelist_checkbox;
    QPointer<QComboBox> whitelist_selector;
    QPointer<QCheckBox> categorize_files_checkbox;
    QPointer<QCheckBox> categorize_directories_checkbox;
    QPointer<QCheckBox> include_subdirectories_checkbox;
    QPointer<QCheckBox> analyze_images_checkbox;
    QPointer<QCheckBox> process_images_only_checkbox;
    QPointer<QCheckBox> add_image_date_to_category_checkbox;
    QPointer<QCheckBox> add_image_date_place_to_filename_checkbox;
    QPointer<QCheckBox> add_audio_video_metadata_checkbox;
    QPointer<QCheckBox> offer_rename_images_checkbox;
    QPointer<QCheckBox> rename_images_only_checkbox;
    QPointer<QToolButton> image_options_toggle;
    QPointer<QWidget> image_options_container;
    QPointer<QCheckBox> analyze_documents_checkbox;
    QPointer<QCheckBox> process_documents_only_checkbox;
    QPointer<QCheckBox> offer_rename_documents_checkbox;
    QPointer<QCheckBox> rename_documents_only_checkbox;
    QPointer<QCheckBox> add_document_date_to_category_checkbox;
    QPointer<QToolButton> document_options_toggle;
    QPointer<QWidget> document_options_container;
    QPointer<QTreeView> categorized_results_view;
    QPointer<QStandardItemModel> results_model;
    QPointer<QStackedWidget> results_stack;
    QPointer<FolderTreeView> folder_contents_view;
    QPointer<FolderViewModel> folder_contents_model;
    QPointer<QFrame> file_listing_panel;
    // 9.
    int categorized_results_page = -1;
    int folder_contents_page = -1;
    // 10.
    QPointer<QDockWidget> file_explorer_dock;
    QPointer<FolderTreeView> file_explorer_view;
    QPointer<FolderViewModel> file_explorer_model;

    // 11. Menus and actions.
    QMenu* file_menu = nullptr;
    QMenu* edit_menu = nullptr;
    QMenu* view_menu = nullptr;
    QMenu* settings_menu = nullptr;
    QMenu* interface_language_menu = nullptr;
    QMenu* category_language_menu = nullptr;
    QMenu* extensions_menu = nullptr;
    QMenu* explorer_extension_menu = nullptr;
    QMenu* plugins_menu = nullptr;
    QMenu* development_menu = nullptr;
    QMenu* development_settings_menu = nullptr;
    QMenu* test_menu = nullptr;
    QMenu* help_menu = nullptr;
    QAction* folder_structure_action = nullptr;
    QAction* suitability_benchmark_action = nullptr;
    QAction* quit_action = nullptr;
    QAction* undo_last_run_action = nullptr;
    QAction* review_history_action = nullptr;
    QAction* copy_action = nullptr;
    QAction* cut_action = nullptr;
    QAction* paste_action = nullptr;
    QAction* delete_action = nullptr;
    QAction* file_explorer_action = nullptr;
    QAction* file_explorer_menu_action = nullptr;
    QAction* select_llm_action = nullptr;
    QAction* manage_local_backends_action = nullptr;
    QAction* manage_whitelists_action = nullptr;
    QAction* reset_learned_behavior_action = nullptr;
    QAction* clear_cache_action = nullptr;
    QAction* manage_plugins_action = nullptr;
    QAction* explorer_extension_install_action = nullptr;
    QAction* explorer_extension_settings_action = nullptr;
    QAction* explorer_extension_activity_action = nullptr;
    QAction* log_prompts_action = nullptr;
    QAction* whitelist_llm_test_action = nullptr;
    QAction* about_action = nullptr;
    QAction* quick_start_action = nullptr;
    QAction* faq_action = nullptr;
    QAction* about_qt_action = nullptr;
    QAction* about_agpl_action = nullptr;
    QActionGroup* language_group = nullptr;
    QAction* english_action = nullptr;
    QAction* french_action = nullptr;
    QAction* german_action = nullptr;
    QAction* hindi_action = nullptr;
    QAction* italian_action = nullptr;
    QAction* spanish_action = nullptr;
    QAction* turkish_action = nullptr;
    QAction* korean_action = nullptr;
    QAction* simplified_chinese_action = nullptr;
    QAction* dutch_action = nullptr;
    QAction* swedish_action = nullptr;
    QAction* icelandic_action = nullptr;
    QAction* norwegian_action = nullptr;
    QAction* finnish_action = nullptr;
    QAction* danish_action = nullptr;
    QAction* portuguese_action = nullptr;
    QAction* polish_action = nullptr;
    QAction* russian_action = nullptr;
    QAction* ukrainian_action = nullptr;
    QActionGroup* category_language_group = nullptr;
    std::array<QAction*, kCategoryLanguageCount> category_language_actions{};
    std::vector<QMenu*> category_language_group_menus;

    // 12. Dialogs the window keeps (Qt parent the window, owned here).
    std::unique_ptr<CategorizationDialog> review_dialog;
    std::unique_ptr<CategorizationProgressDialog> progress_dialog;
    std::unique_ptr<SuitabilityBenchmarkDialog> benchmark_dialog;
    // 13.
    std::shared_ptr<spdlog::logger> core_logger;
    std::shared_ptr<spdlog::logger> ui_logger;
    // 14.
    WhitelistStore whitelist_store;
    std::unique_ptr<WhitelistManagerDialog> whitelist_dialog;
    // 15-18.
    std::shared_ptr<FolderStructurePluginManager> folder_structure_plugins;
    std::shared_ptr<StoragePluginManager> storage_plugins;
    StoragePluginLoader storage_plugin_loader;
    ExplorerExtensionManager explorer_extension;
    // 19-26.
    CategorizationService categorization_service;
    ConsistencyPassService consistency_service;
    StorageProviderRegistry storage_registry;
    std::shared_ptr<IStorageProvider> storage_provider;
    ResultsCoordinator results_coordinator;
    ReviewHistoryStore review_history;
    UndoManager undo_manager;
    MainAppProgressController progress_controller;
    // 27.
    bool development_mode;
    bool test_mode;
    bool development_prompt_logging = false;
    // 28.
    FileScanOptions scan_options = FileScanOptions::Files;
    // 29.
    std::thread analysis_thread;
    // 30. Destination depth check.
    std::future<FolderTreeCatalog::DepthValidationResult> depth_validation_future;
    std::shared_ptr<std::atomic<bool>> depth_validation_cancel;
    std::optional<FolderTreeCatalog::DepthValidationResult> depth_validation_result;
    std::string depth_validation_requested_root;
    std::string depth_validation_running_root;
    QPointer<QTimer> depth_validation_timer;
    // How many checks were started; a burst of edits starts one.
    std::uint64_t depth_validation_checks_started = 0;
    // Replaceable for tests: runs on the check's task before every entry it
    // looks at (a pause there stands in for a slow or very large tree).
    std::function<void()> depth_validation_step;
    // 31.
    std::jthread backend_probe_thread;
    std::unique_ptr<BackendHardwareMonitor> backend_hardware_monitor;
    // 32-34.
    std::atomic<bool> stop_analysis{false};
    std::optional<AnalysisRuntimeLock::Lease> analysis_lock_lease;
    QPointer<QTimer> runtime_lock_poll_timer;
    // The other holder the last poll saw, named by the status line.
    std::optional<AnalysisRuntimeLock::Metadata> analysis_lock_holder;
    // Replaceable for tests: runs on the thread that takes the lock (taking)
    // or lets go of it, just before; when taking, between the lock poll and
    // the attempt (a holder taking it there is the race the attempt meets).
    std::function<void(bool taking)> analysis_lock_file_step;
    // While the window itself takes or lets go of the lock: the lock the
    // poll would see is its own.
    bool changing_analysis_lock = false;
    // 35.
    bool analysis_in_progress = false;
    bool analysis_lock_held_elsewhere = false;
    bool status_ready = true;
    // The last review was closed in the middle of its apply: the rows it
    // left, of those it had to do; the status line says so while it reads
    // "Ready".
    int review_rows_not_reached = 0;
    int review_rows_of_batch = 0;
    QString ready_status_text() const;
    bool syncing_file_explorer = false;
    // The folder the File Explorer was last focused on: rows of its parents
    // arrive in the background and push it out of view, so it is centred
    // again as they load while it is still the current row.
    QString file_explorer_focus_path;
    // A scroll back to it is due on the next turn of the event loop.
    bool file_explorer_scroll_due = false;
    bool syncing_folder_contents = false;
    bool backend_probe_running = false;
    bool backend_probe_done = false;
    bool category_language_refresh_pending = false;
    bool applying_theme_styles = false;
    // 36-38.
    std::string last_johnny_decimal_check_root;
    // The walks behind the plugin status and the plugin offer; made on first use.
    DestinationTreeScanner* destination_tree_scanner = nullptr;
    std::string last_storage_support_prompt;
    std::string last_storage_provider_notice;
    std::optional<std::string> probed_backend;
    std::optional<std::string> probed_device;
    std::optional<bool> text_cpu_fallback_decision;
    std::optional<bool> visual_cpu_fallback_decision;
    std::optional<bool> visual_continue_decision;
    // 39.
    std::unique_ptr<UiTranslator> ui_translator;
    std::unique_ptr<MenuMnemonicController> mnemonic_controller;
    std::unique_ptr<MainWindowStateBinder> state_binder;
    // 40. What one run works on, taken on the GUI thread at its start: its
    // own copy of the settings (the window's may change meanwhile), a
    // categorization service over that copy, and the GUI state the run's
    // callbacks read. Shared with the worker until it ends.
    struct AnalysisRun {
        explicit AnalysisRun(const Settings& window_settings) : settings(window_settings) {}
        Settings settings;
        std::unique_ptr<CategorizationService> categorization_service;
        bool local_llm_selected = false;
        std::string folder;
        FileScanOptions scan_options = FileScanOptions::Files;
        bool log_prompts = false;
        std::uint64_t generation = 0;
    };
    std::shared_ptr<AnalysisRun> current_run;
    // Counts the runs; an outcome or failure of another run is dropped.
    std::uint64_t analysis_generation = 0;
    // The window ended the current run (cancel, close, shutdown): its late
    // outcome is handled as cancelled and opens no review.
    bool analysis_ended_by_window = false;
    std::atomic<bool> window_closing{false};
    // Read by the worker instead of the dialog pointer.
    std::atomic<bool> progress_dialog_open{false};
    QPointer<QMessageBox> active_question_box;
    // Replaceable for tests: opens the model selection; builds picture
    // analyzers (empty takes the program's default).
    std::function<void()> llm_selection_opener;
    // Opens web pages (empty: the desktop's URL handler).
    std::function<bool(const QString& url)> url_opener;
    DefaultImageAnalyzerFactory::Factory image_analyzer_factory;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show_analyzing_status();
    void join_analysis_thread();
    void cancel_analysis();
    void end_run_for_window();
    void handle_analysis_outcome(std::uint64_t generation, AnalysisRunResult result);
    // False when the window was closed meanwhile: the outcome is not shown.
    bool finish_outcome(bool failed);
    bool blocking_posts_declined() const;
    bool show_johnny_decimal_plugin_suggestion(const std::string& place);
    void open_johnny_decimal_plugin_page();
    bool ask_question(std::optional<bool>& remembered, int kind, const std::string& reason);
    std::unique_ptr<ILLMClient> make_llm_client_for(const Settings& run_settings);
    // The window's model client outside an analysis run: no status lines,
    // questions or stop of a run. Callable from any thread.
    static std::unique_ptr<ILLMClient> make_plain_llm_client(const Settings& client_settings);
    bool joining_worker = false;
    // While the Analyze click waits for the store or the lock: a second
    // click does nothing, and a close meanwhile starts nothing once the
    // answer is in.
    bool store_question_pending = false;
    bool store_question_abandoned = false;

    // A rebuild asked for while a run uses the provider; done when it ends.
    bool storage_registry_rebuild_pending = false;
    // The worker keys paths through the database and the results
    // coordinator, which follow the provider in use: while a run works (and
    // until its thread is joined) the provider must not change.
    bool storage_switch_held_back() const;
    // After the worker is joined: the held-back rebuild, followed by the
    // silent choice of the analysed folder's provider, before any review.
    void finish_held_back_storage_rebuild();
    // After the outcome and any review dialog: the folder chosen during the
    // run gets its provider, with the prompts when a folder view chose it.
    void resolve_held_back_folder_choice();
    struct HeldBackFolderChoice {
        std::string path;
        bool prompt = false;
    };
    std::optional<HeldBackFolderChoice> held_back_folder_choice;
    // Set by the worker as its last step, so a wait for it can end.
    std::atomic<bool> analysis_worker_finished{true};
};
