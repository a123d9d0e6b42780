/*
 * Builds the main window, wires its services and widgets together, and governs how the window's
 * thread and the single analysis worker thread live side by side. The worker reaches the window
 * through queued closures, blocking closures, or a failure event that event() turns into an
 * outcome. stop_analysis and window_closing end a run: blocking posts are declined once either is
 * set, so the window can wait for the worker without the two waiting on each other. The Analyze
 * button, the status line and the settings actions follow analysis_in_progress and
 * analysis_lock_held_elsewhere, the latter kept up to date by a poll of the shared runtime lock.
 * On closing, the order is flags, join, progress dialog, lock, settings.
 */
#include "ui/main_window/MainApp.hpp"

#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "config/SystemMessages.hpp"
#include "config/TranslationManager.hpp"
#include "config/Utils.hpp"
#include "folder_structures/FolderStructurePluginManager.hpp"
#include "plugin_packages/PluginPublicKeyList.hpp"
#include "llm/BackendHardwareMonitor.hpp"
#include "llm/BackendHardwareSupport.hpp"
#include "llm/LocalBackendRuntime.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StoragePluginManager.hpp"
#include "ui/main_window/MainAppText.hpp"
#include "ui/widgets/BatchActivity.hpp"
#include "ui/widgets/AppIconResources.hpp"
#include "ui/widgets/AlertLabelAccessible.hpp"
#include "ui/widgets/AppTheme.hpp"
#include "ui/widgets/WindowMnemonics.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/main_window/CategorizationProgressDialog.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/main_window/MainAppEditActions.hpp"
#include "ui/main_window/MainAppUiBuilder.hpp"
#include "ui/main_window/MainWindowStateBinder.hpp"
#include "ui/widgets/MenuMnemonicController.hpp"
#include "ui/widgets/ComboBoxAccessible.hpp"
#include "ui/main_window/SortingRulesDialog.hpp"
#include "ui/benchmark/SuitabilityBenchmarkDialog.hpp"
#include "ui/main_window/UiTranslator.hpp"
#include "ui/main_window/WhitelistManagerDialog.hpp"
#include "updates/Updater.hpp"
#include "ui/widgets/SettingsSaver.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QTreeView>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <filesystem>
#include <stdexcept>

namespace {


// Called from the constructor's initialiser list, so the directory exists before the database,
// stores and plugin managers are given its path. An empty argument falls back to the settings'
// directory; if that is empty too, nothing is created and an empty path is returned. A failure to
// create throws, and the window is then not constructed at all.
std::string prepare_data_dir(const Settings& settings, std::string data_dir)
{
    if (data_dir.empty()) data_dir = settings.get_config_dir();
    if (!data_dir.empty()) {
        std::error_code ec;
        // A directory that exists already leaves ec clear, so a second start passes here without
        // an error.
        std::filesystem::create_directories(Utils::utf8_to_path(data_dir), ec);
        if (ec) {
            throw std::runtime_error(
                fmt::format("Could not create app data directory '{}': {}", data_dir, ec.message()));
        }
    }
    return data_dir;
}

// Falls back to spdlog's default logger when none is registered under the name, because
// core_logger and ui_logger are used without a null check.
std::shared_ptr<spdlog::logger> logger_or_default(const char* name)
{
    if (auto logger = Logger::get_logger(name)) return logger;
    return spdlog::default_logger();
}

using MainAppText::tr_main;

// From the system message catalogue, in the domain the start-up binds.
std::string invalid_directory_message() { return SystemMessages::invalid_directory_path(); }

// A failure thrown inside a run, posted to the window at high priority.
class AnalysisFailureEvent : public QEvent {
public:
    // registerEventType hands out a new number at each call; the static keeps the first one, so
    // that the events posted and the comparison in event() agree on it.
    static QEvent::Type type_id()
    {
        static const auto id = static_cast<QEvent::Type>(QEvent::registerEventType());
        return id;
    }
    AnalysisFailureEvent(std::string message, std::uint64_t generation)
        : QEvent(type_id()), message(std::move(message)), generation(generation)
    {
    }
    std::string message;
    // The run the failure belongs to. event() passes it on with the message, so that a failure
    // arriving late can be told from one of the current run.
    std::uint64_t generation;
};
const QEvent::Type kAnalysisFailureEventType = AnalysisFailureEvent::type_id();

// The update checkers live until the process ends; the window does not keep them.
std::vector<std::unique_ptr<Updater>>& running_updaters()
{
    // Lives in the function, so it is made at first use and destroyed after main returns, later
    // than a window that main owns.
    static std::vector<std::unique_ptr<Updater>> updaters;
    return updaters;
}

} // namespace

// Turns typed text into a path in one form: blanks at both ends go, a leading ~ becomes the home
// folder, dots and doubled separators are folded, trailing separators are dropped. With /home/u as
// home, " ~/a/../b/ " becomes "~/a/../b/", then "/home/u/a/../b/", then "/home/u/b/" and at last
// "/home/u/b". The folding is lexical: the disk is not asked whether the path exists, and symbolic
// links are not resolved.
std::string MainApp::normalize_directory_path(std::string text)
{
    // Compares plain characters: bytes of UTF-8 text beyond ASCII can be negative as char, and
    // std::isspace is undefined for those.
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (!text.empty() && blank(text.front())) text.erase(text.begin());
    while (!text.empty() && blank(text.back())) text.pop_back();
    // Empty stays empty. get_destination_folder_path relies on it: an empty destination there
    // means the analyzed folder.
    if (text.empty()) return text;
    // Only ~ alone or ~ followed by a separator stands for the home folder; "~name/x" is left as
    // typed. If the home folder is unknown, the ~ stays too.
    if (text[0] == '~') {
        const std::string home = QDir::homePath().toStdString();
        if (!home.empty()) {
            if (text.size() == 1) text = home;
            else if (text[1] == '/' || text[1] == '\\') text = home + text.substr(1);
        }
    }
    std::string normal = Utils::path_to_utf8(Utils::utf8_to_path(text).lexically_normal());
    // A bare root has no relative part and keeps its separator: "/" must not become empty, and on
    // Windows "C:\" without its separator would mean the drive's current folder. "/usr/" has the
    // relative part "usr/" and is cut to "/usr".
    if (Utils::utf8_to_path(normal).has_relative_path()) {
        while (normal.size() >= 2 && (normal.back() == '/' || normal.back() == '\\')) normal.pop_back();
    }
    return normal;
}

// The parameter data_dir is moved from while the member is initialised, so later initialisers must
// read this->data_dir. Members are initialised in the order of their declaration in the class, not
// of this list: data_dir has to come before the members built from it, storage_plugins before
// storage_plugin_loader, and storage_provider before results_coordinator. In the body, the widgets
// are built first, then the translator that names them, then the signals, and the settings are
// loaded into them near the end.
MainApp::MainApp(Settings& settings, bool development_mode, bool test_mode, std::string data_dir, QWidget* parent,
                 MainAppServices services)
    : QMainWindow(parent),
      settings(settings),
      data_dir(prepare_data_dir(settings, std::move(data_dir))),
      analysis_runtime_lock(Utils::utf8_to_path(this->data_dir) / "runtime"),
      database(this->data_dir),
      learning_store(this->data_dir),
      core_logger(logger_or_default("core_logger")),
      ui_logger(logger_or_default("ui_logger")),
      whitelist_store(this->data_dir),
      folder_structure_plugins(services.folder_structure_plugins
                                   ? std::move(services.folder_structure_plugins)
                                   : std::make_shared<FolderStructurePluginManager>(
                                         this->data_dir, PluginPublicKeyList::configured_folder_structure_keys(
                                                             settings.get_config_path()))),
      storage_plugins(services.storage_plugins
                          ? std::move(services.storage_plugins)
                          : std::make_shared<StoragePluginManager>(
                                this->data_dir, PluginPackageFetcher::DownloadFunction{},
                                PluginPublicKeyList::configured_storage_keys(settings.get_config_path()))),
      storage_plugin_loader(StoragePluginManager::manifest_directory_for_config_dir(this->data_dir),
                            storage_plugins->program_gate()),
      categorization_service(settings, database, core_logger, &learning_store),
      consistency_service(database, core_logger, &settings),
      storage_provider(std::make_shared<LocalFsProvider>()),
      results_coordinator(*storage_provider),
      review_history(this->data_dir),
      undo_manager(this->data_dir + "/undo", &storage_registry),
      progress_controller([this](std::function<void()> closure) { run_on_ui(std::move(closure)); },
                          [this](std::function<void()> closure) { run_on_ui_blocking(std::move(closure)); }),
      development_mode(development_mode),
      test_mode(test_mode)
{
    // Before any combo box is built, so each announces the name it is given.
    ComboBoxAccessible::install();
    development_prompt_logging = development_mode && settings.get_development_prompt_logging();
    state_binder = std::make_unique<MainWindowStateBinder>(*this);

    // The lambda holds its own share of the manager, so the service can ask for profiles without
    // going through the window's member.
    std::shared_ptr<FolderStructurePluginManager> plugins = folder_structure_plugins;
    categorization_service.folder_structure_profile_provider = [plugins] {
        return plugins ? plugins->installed_profiles() : std::vector<FolderStructurePluginProfile>{};
    };
    // Fills the registry whose address undo_manager was given while it was still empty, and gives
    // the database its provider.
    rebuild_storage_provider_registry();
    progress_controller.set_show_vision_diagnostics(development_mode || test_mode);
    // Uses the language the settings hold at this point; load_settings sets it again once the
    // settings have been read.
    TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), settings.get_language());
    initialize_whitelists();
    local_llm_selected = !is_remote_llm_choice(settings.get_llm_choice());

    MainAppUiBuilder builder;
    builder.build(*this);
    mnemonic_controller = std::make_unique<MenuMnemonicController>(menuBar(), this);

    auto* alert_label = new QLabel(this);
    alert_label->setObjectName(QStringLiteral("tsryStatusAlertLabel"));
    AlertLabelAccessible::mark(alert_label);
    alert_label->hide();
    // Permanent widgets are not covered by showMessage texts. Stretch 1 here against 0 for the
    // backend label gives the spare width to the alert.
    statusBar()->addPermanentWidget(alert_label, 1);
    status_alert_label = alert_label;

    auto* backend_label = new QLabel(this);
    backend_label->setObjectName(QStringLiteral("backendStatusLabel"));
    backend_label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    statusBar()->addPermanentWidget(backend_label, 0);
    backend_status_label = backend_label;

    // Comes after the builder and both status labels have been made; until this object exists,
    // retranslate_ui returns without doing anything.
    ui_translator = std::make_unique<UiTranslator>(builder.build_translator_dependencies(*this));
    retranslate_ui();
    update_settings_action_states();
    setup_file_explorer();
    WindowMnemonics::enable(this);
    apply_theme_styles();
    connect_signals();
    BatchActivity::watch(this, [this](bool moving) {
        hold_folder_views(moving);
        // A review's batch held the shared lock: once it has ended and let
        // the lock go (right after, as its call returns), the status line and
        // Analyze say so at once instead of at the poll's next round.
        if (!moving) {
            QMetaObject::invokeMethod(this, [this] { refresh_analysis_runtime_lock_state(); }, Qt::QueuedConnection);
        }
    });
    connect_edit_actions();
    if (!test_mode) start_updater();
    // Needs the widgets, since it copies the settings into them, and the translator, since it
    // renders the texts again in the loaded language.
    load_settings();
    refresh_backend_status_label();
    set_app_icon();
    start_analysis_runtime_lock_polling();
    initialize_destination_depth_validation();
}

MainApp::~MainApp()
{
    // The probe reports to this window: it ends before any member goes.
    backend_probe_thread.request_stop();
    if (backend_probe_thread.joinable()) backend_probe_thread.join();
    // The depth check is only told to stop; it is not waited for here.
    if (depth_validation_cancel) depth_validation_cancel->store(true);
    // The caller should have run shutdown; a run still going is stopped
    // and joined rather than left to terminate the process.
    if (analysis_thread.joinable()) {
        // Both flags are set before the join, so that a worker waiting in run_on_ui_blocking gives
        // up and can reach its end.
        window_closing.store(true);
        stop_analysis.store(true);
        join_analysis_thread();
    }
    progress_controller.set_dialog(nullptr);
}

// Shows the window and queues the start-up checks on zero timers. They begin only when the event
// loop turns, so a modal box opened by one of them does not keep this method from returning.
void MainApp::run()
{
    show();
    if (!test_mode) {
        const auto maintenance_error = Utils::getenv_utf8("TESSARY_BACKEND_MAINTENANCE_ERROR");
        // Only whether the variable is set and not empty counts; its text is not used here. The
        // management offer is then made with a default BackendHardwareSupport instead of the
        // monitor's findings.
        if (maintenance_error && !maintenance_error->empty()) {
            QTimer::singleShot(0, this, [this] { offer_backend_management(BackendHardwareSupport{}); });
        }
        backend_hardware_monitor = std::make_unique<BackendHardwareMonitor>(
            Utils::utf8_to_path(QCoreApplication::applicationDirPath().toStdString()));
        backend_hardware_monitor->start(
            [this](const BackendHardwareSupport& support) { offer_backend_management(support); });
    }
    QTimer::singleShot(0, this, [this] { schedule_backend_status_probe(); });
    QTimer::singleShot(0, this, [this] { report_unusable_cache(); });
    QTimer::singleShot(0, this, [this] { report_unreadable_whitelists(); });
    // The release notes wait for their OK; the compatibility check comes
    // after them. Shown while the notes are open, the window-modal check
    // and the modal notes blocked each other and no key reached either.
    QTimer::singleShot(0, this, [this] {
        maybe_show_whats_new_popup();
        maybe_show_suitability_benchmark();
    });
}

// Says once at start why the cache cannot be used. The status line gets the reason before the box
// opens, so it stands there while the box waits for an answer.
void MainApp::report_unusable_cache()
{
    if (database.is_open()) return;
    const QString file = QString::fromStdString(database.database_path());
    const QString reason = QString::fromStdString(database.unavailable_reason());
    statusBar()->showMessage(tr_main(QT_TRANSLATE_NOOP("MainApp", "Categorization cache unavailable: %1")).arg(reason));
    // Both values go in through a single arg call, which replaces the markers in one pass: a "%2"
    // inside the file's path is not taken for the place of the reason.
    QMessageBox::warning(
        this, tr_main(QT_TRANSLATE_NOOP("MainApp", "Categorization cache unavailable")),
        tr_main(QT_TRANSLATE_NOOP("MainApp",
                                  "The categorization cache %1 cannot be used: %2\n\nNo analysis starts without "
                                  "it, so that no answer of the model is lost. Check the file and its folder (or "
                                  "move it away, and a new cache is made), then restart."))
            .arg(file, reason));
}

void MainApp::report_unreadable_whitelists()
{
    if (!whitelist_store.file_unreadable()) return;
    const QString file = QString::fromStdString(whitelist_store.file_path());
    const QString backup = file + QString::fromLatin1(WhitelistStore::kBackupSuffix);
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("WhitelistManagerDialog", "Category whitelists"),
                    tr_main(QT_TRANSLATE_NOOP("MainApp", "The whitelist file %1 could not be read. It is left as it "
                                                         "was, with a copy at %2; the built-in whitelists are used "
                                                         "until you save a change to them."))
                        .arg(file, backup),
                    QMessageBox::Ok, this);
    // The text contains file paths. Without this, the box would guess the format, and a path that
    // looks like markup could be rendered as such.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Ends what can still call into the window, then saves. The poll stops before the lock is let go,
// so no tick comes in between. The probe is only asked to stop; the destructor joins it. If
// closeEvent has already stopped the run, this finds no thread, dialog or lease left and just
// saves again.
void MainApp::shutdown()
{
    backend_probe_thread.request_stop();
    if (runtime_lock_poll_timer) runtime_lock_poll_timer->stop();
    stop_running_analysis();
    save_settings();
}

void MainApp::stop_running_analysis()
{
    // Not reset here: from now on blocking posts are declined, even if a new run clears
    // stop_analysis.
    window_closing.store(true);
    if (store_question_pending) store_question_abandoned = true;
    // The worker is waited for first; the dialog it reports to and the lock it runs under go only
    // after that.
    end_run_for_window();
    close_progress_dialog();
    release_analysis_runtime_lock();
}

// Stops a run and waits for its thread, leaving the progress dialog and the runtime lock to the
// caller.
void MainApp::end_run_for_window()
{
    // Noted only if there is a thread to end, and before the join: the closures served while
    // waiting may already deal with the run's outcome.
    if (analysis_thread.joinable()) analysis_ended_by_window = true;
    stop_analysis.store(true);
    // An open question is answered as declined.
    if (active_question_box) active_question_box->done(QMessageBox::Cancel);
    join_analysis_thread();
}

// Waits for the worker on the window's thread while still serving events. Those events can lead
// back here, for instance through closeEvent; joining_worker makes such an inner call return at
// once, with the thread possibly still running, and the outer call finishes the join.
void MainApp::join_analysis_thread()
{
    if (!analysis_thread.joinable() || joining_worker) return;
    joining_worker = true;
    // The worker may wait for this thread (its blocking posts return once
    // stop is set, but a closure may be under way); keep serving posted work
    // until it has ended, so it can reach the stop flag.
    while (analysis_thread.joinable() && !analysis_worker_finished.load()) {
        // Looked at in every round, and only once a stop is asked for: the plain join in
        // start_analysis_worker leaves an open question to the user.
        if (active_question_box && stop_analysis.load()) active_question_box->done(QMessageBox::Cancel);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Keeps the loop from taking a whole processor core while no events are waiting.
        QThread::msleep(1);
    }
    // The finished flag is the last thing the worker's lambda sets, so this waits only for the
    // thread to unwind and does not hold up the window for long.
    if (analysis_thread.joinable()) analysis_thread.join();
    joining_worker = false;
}

// Runs body on a new thread, one worker at a time. body must not let an exception out, as that
// would terminate the process; failures are meant to travel through post_analysis_failure.
void MainApp::start_analysis_worker(std::function<void()> body)
{
    // Assigning to a std::thread that is still joinable terminates the process, so even a worker
    // that has finished must be joined first.
    join_analysis_thread();
    // Cleared before the thread starts. Cleared afterwards, it could overwrite the true set by a
    // very short body, and join_analysis_thread would then loop without end.
    analysis_worker_finished.store(false);
    analysis_thread = std::thread([this, body = std::move(body)] {
        if (body) body();
        analysis_worker_finished.store(true);
    });
}

// Reads the settings and carries them into everything derived from them. A failed load is only
// logged, and the steps below go on with the defaults. The constructor worked out
// local_llm_selected and the prompt logging from the settings before they were read, so both are
// worked out again here.
void MainApp::load_settings()
{
    if (!settings.load()) core_logger->info("Failed to load settings, using defaults.");
    local_llm_selected = !is_remote_llm_choice(settings.get_llm_choice());
    development_prompt_logging = development_mode && settings.get_development_prompt_logging();
    apply_development_logging();
    // Before the menu and texts below, which are made in the language set here.
    TranslationManager::instance().set_language(settings.get_language());
    state_binder->sync_settings_to_ui();
    refresh_category_language_menu();
    retranslate_ui();
}

bool MainApp::save_settings()
{
    // In test mode neither the widgets are read nor anything written, and the caller is told it
    // succeeded.
    if (test_mode) return true;
    // The widgets hold the newer values, so they are copied into the settings before these are
    // written.
    state_binder->sync_ui_to_settings();
    return SettingsSaver::save(settings, this);
}

void MainApp::retranslate_ui()
{
    // A LanguageChange event can arrive while the constructor is still running, before there is a
    // translator.
    if (!ui_translator) return;
    ui_translator->retranslate_all({analysis_in_progress, stop_analysis.load(), status_ready});
    // Blocked by another holder: its name in the new language too.
    if (!analysis_in_progress && analysis_lock_held_elsewhere) show_analyzing_status();
    if (manage_local_backends_action != nullptr) {
        manage_local_backends_action->setText(
            QCoreApplication::translate("BackendManagementDialog", "Manage local &backends..."));
    }
    if (mnemonic_controller) mnemonic_controller->refresh_titles();
    retranslate_folder_views();
    refresh_category_language_menu();
    refresh_windows_explorer_extension_actions();
    refresh_backend_status_label();
    apply_accessibility_metadata();
    DialogUtils::name_size_grips(this);
    update_destination_depth_status();
}

// Closes the settings actions while a run is going and opens them again afterwards;
// update_analyze_button_state calls it at each change. Actions and widgets that do not exist are
// passed over.
void MainApp::update_settings_action_states()
{
    const bool idle = !analysis_in_progress;
    for (QAction* action : {manage_local_backends_action, sorting_rules_action, folder_structure_action,
                            reset_learned_behavior_action, clear_cache_action, whitelist_llm_test_action}) {
        if (action != nullptr) action->setEnabled(idle);
    }
    if (sorting_rules_button) sorting_rules_button->setEnabled(idle);
    if (sorting_rules_dialog) sorting_rules_dialog->setEnabled(idle);
    if (create_folder_structure_button) {
        // In ExistingFolderTree mode the button is visible, and greyed during a run; in any other
        // sorting mode it is hidden as well as disabled.
        const bool existing_tree = settings.get_sorting_mode() == SortingMode::ExistingFolderTree;
        create_folder_structure_button->setVisible(existing_tree);
        create_folder_structure_button->setEnabled(existing_tree && idle);
    }
}

void MainApp::apply_theme_styles()
{
    // Setting a style sheet can raise a palette change, which comes back here through changeEvent.
    // The flag ends that circle.
    if (applying_theme_styles) return;
    applying_theme_styles = true;
    const QPalette palette = QApplication::palette();
    // Setting a sheet makes Qt style the widget and its children anew, so an unchanged sheet is
    // left alone.
    const auto apply = [](QWidget* widget, const QString& sheet) {
        if (widget != nullptr && widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
    };
    apply(file_explorer_view.data(), AppTheme::file_explorer_panel_style_sheet(palette));
    apply(file_listing_panel.data(), AppTheme::file_listing_panel_style_sheet(palette));
    apply(folder_structure_plugin_status_label.data(), AppTheme::folder_structure_plugin_status_style_sheet(palette));
    apply(menuBar(), AppTheme::menu_bar_style_sheet(palette));
    applying_theme_styles = false;
}

void MainApp::connect_signals()
{
    if (analyze_button) connect(analyze_button, &QPushButton::clicked, this, [this] { on_analyze_clicked(); });
    if (browse_button) {
        // The pointers are tested again inside the handlers, since these run later than the test
        // made when connecting.
        connect(browse_button, &QPushButton::clicked, this, [this] {
            const QString start = folder_path_edit ? folder_path_edit->text() : QString();
            const QString chosen = QFileDialog::getExistingDirectory(this, tr_main(QT_TRANSLATE_NOOP("MainApp", "Select Directory")), start,
                                                                     QFileDialog::ShowDirsOnly);
            // An empty answer means the chooser was cancelled; the folder then stays as it is.
            if (!chosen.isEmpty()) on_directory_selected(chosen, false);
        });
    }
    if (destination_browse_button) {
        connect(destination_browse_button, &QPushButton::clicked, this, [this] {
            // The destination, else the folder, else home: a blank entry
            // would open the chooser in the working directory.
            QString start = destination_path_edit ? destination_path_edit->text().trimmed() : QString();
            if (start.isEmpty() && folder_path_edit) start = folder_path_edit->text().trimmed();
            if (start.isEmpty()) start = QDir::homePath();
            const QString chosen = QFileDialog::getExistingDirectory(
                this, tr_main(QT_TRANSLATE_NOOP("MainApp", "Select Destination Directory")), start, QFileDialog::ShowDirsOnly);
            if (!chosen.isEmpty()) on_destination_directory_selected(chosen);
        });
    }
    if (create_folder_structure_button) {
        connect(create_folder_structure_button, &QPushButton::clicked, this,
                [this] { show_folder_structure_initializer_dialog(); });
    }
    if (folder_path_edit) {
        connect(folder_path_edit, &QLineEdit::returnPressed, this, [this] {
            const QString text = folder_path_edit ? folder_path_edit->text() : QString();
            if (!text.isEmpty() && QFileInfo(text).isDir()) {
                on_directory_selected(text, false);
            } else {
                show_error_dialog(invalid_directory_message());
            }
        });
    }
    if (destination_path_edit) {
        connect(destination_path_edit, &QLineEdit::returnPressed, this, [this] {
            const QString text = destination_path_edit ? destination_path_edit->text() : QString();
            if (!text.isEmpty() && QFileInfo(text).isDir()) {
                on_destination_directory_selected(text);
            } else {
                show_error_dialog(invalid_directory_message());
            }
        });
    }
    connect_folder_contents_signals();
    state_binder->connect_checkbox_signals();
    state_binder->connect_whitelist_signals();
}

// Keeps the Edit menu's actions in step with the folder entry from three sides: its selection, the
// clipboard, and the moment the menu opens. The call at the end sets the first state, before any
// of these has fired.
void MainApp::connect_edit_actions()
{
    if (folder_path_edit) {
        folder_path_edit->setContextMenuPolicy(Qt::DefaultContextMenu);
        connect(folder_path_edit.data(), &QLineEdit::selectionChanged, this, [this] { update_edit_action_states(); });
    }
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { update_edit_action_states(); });
    // The entry may have been disabled or made read-only since.
    if (edit_menu) connect(edit_menu, &QMenu::aboutToShow, this, [this] { update_edit_action_states(); });
    update_edit_action_states();
}

void MainApp::update_edit_action_states()
{
    const QLineEdit* edit = folder_path_edit.data();
    if (copy_action) copy_action->setEnabled(MainAppEditActions::can_copy(edit));
    if (cut_action) cut_action->setEnabled(MainAppEditActions::can_cut(edit));
    // Deleting has the same condition as cutting.
    if (delete_action) delete_action->setEnabled(MainAppEditActions::can_cut(edit));
    if (paste_action) paste_action->setEnabled(MainAppEditActions::can_paste(edit));
}

// Tries the built icon, then the fallback image; if both are null, the icon in place is kept.
void MainApp::set_app_icon()
{
    QIcon icon = AppIconResources::build_window_icon();
    if (icon.isNull()) icon = QIcon(AppIconResources::fallback_image());
    if (icon.isNull()) return;
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
}

void MainApp::start_updater()
{
    auto updater = std::make_unique<Updater>(settings, development_mode);
    updater->begin();
    // Only the pointer moves into the list; the Updater stays at its address, so what begin() may
    // have tied to it still holds.
    running_updaters().push_back(std::move(updater));
}

void MainApp::initialize_whitelists()
{
    // The store has to be filled before its lists are passed on to the learning store.
    whitelist_store.initialize_from_settings(settings);
    sync_whitelists_to_learning_store();
}

void MainApp::rebuild_storage_provider_registry()
{
    // The running analysis holds on to the provider in use: replacing it now
    // would change the ground under the worker. The rebuild waits for the end.
    if (storage_switch_held_back()) {
        // Remembered for finish_held_back_storage_rebuild, which update_analyze_button_state calls
        // when a run is over.
        storage_registry_rebuild_pending = true;
        return;
    }
    storage_registry_rebuild_pending = false;
    // Starts from nothing, so providers of plugins removed since the last rebuild do not linger.
    // The local provider is registered first, then the detection providers, then those of the
    // installed plugins.
    storage_registry.clear();
    auto local = std::make_shared<LocalFsProvider>();
    storage_registry.register_builtin(local);
    for (auto& provider : storage_plugin_loader.create_detection_providers()) {
        storage_registry.register_builtin(std::move(provider));
    }
    if (storage_plugins) {
        for (auto& provider :
             storage_plugin_loader.create_providers_for_installed_plugins(storage_plugins->installed_plugin_manifests())) {
            storage_registry.register_builtin(std::move(provider));
        }
    }
    // The coordinator is handed the object and not a shared pointer, so the window's share in
    // storage_provider has to keep it alive. That member is therefore replaced last: the earlier
    // provider stays until the coordinator and the database have the new one.
    results_coordinator.set_storage_provider(*local);
    database.set_storage_provider(local);
    storage_provider = local;
}

void MainApp::start_analysis_runtime_lock_polling()
{
    // A second call changes nothing, so there is one timer at most.
    if (runtime_lock_poll_timer) return;
    auto* timer = new QTimer(this);
    timer->setInterval(2000);
    connect(timer, &QTimer::timeout, this, [this] { refresh_analysis_runtime_lock_state(); });
    runtime_lock_poll_timer = timer;
    timer->start();
    // Checks at once, as the first tick comes only after two seconds.
    refresh_analysis_runtime_lock_state();
}

void MainApp::refresh_backend_status_label()
{
    if (!backend_status_label) return;
    const QString text = current_backend_status_text();
    backend_status_label->setText(text);
    backend_status_label->setToolTip(text);
    backend_status_label->setAccessibleName(text);
    backend_status_label->setAccessibleDescription(text);
}

void MainApp::maybe_show_suitability_benchmark()
{
    // The settings are asked before the models, so the search for models is skipped once the check
    // was completed or suppressed. The dialog opens from a later turn of the event loop, after
    // this call has returned.
    if (LocalBackendRuntime::available() && !settings.get_suitability_benchmark_completed() &&
        !settings.get_suitability_benchmark_suppressed() && SuitabilityBenchmarkDialog::models_available(settings)) {
        QTimer::singleShot(0, this, [this] { show_suitability_benchmark_dialog(false); });
    }
}

void MainApp::populate_network_locations() {}
void MainApp::select_network_location(QTreeWidgetItem*) {}
void MainApp::remember_recent_network_location(const QString&) {}

// Only raises the flag and says so for four seconds. The run goes on until the worker notices the
// flag; nothing is waited for here, unlike in end_run_for_window.
void MainApp::request_stop_analysis()
{
    stop_analysis.store(true);
    statusBar()->showMessage(tr_main(QT_TRANSLATE_NOOP("MainApp", "Cancelling analysis…")), 4000);
    status_ready = false;
}

namespace {

// What holds the shared analysis lock, as the status line names it: the
// holders this program writes by their kind, any other by its own words.
QString lock_holder_text(const AnalysisRuntimeLock::Metadata& holder)
{
    // The descriptions compared below are fixed identifiers written by the lock's holders and must
    // match them letter for letter; only the text shown is translated. A known description wins
    // over the owner's kind, and Headless wins over an unknown description. "GUI undo" with pid
    // 4242 gives "held by an undo, process 4242"; without a positive pid the process is left out.
    const std::string& description = holder.description;
    QString what;
    if (description == "GUI undo") {
        what = tr_main(QT_TRANSLATE_NOOP("MainApp", "an undo"));
    } else if (description == "GUI analysis") {
        what = tr_main(QT_TRANSLATE_NOOP("MainApp", "an analysis"));
    } else if (description == "System compatibility check") {
        what = tr_main(QT_TRANSLATE_NOOP("MainApp", "the compatibility check"));
    } else if (description == "Folder structure translation") {
        what = tr_main(QT_TRANSLATE_NOOP("MainApp", "a folder structure translation"));
    } else if (holder.owner == AnalysisRuntimeLock::Owner::Headless) {
        what = tr_main(QT_TRANSLATE_NOOP("MainApp", "a job without a window"));
    } else if (!description.empty()) {
        what = QString::fromStdString(description);
    } else {
        what = QString::fromStdString(AnalysisRuntimeLock::owner_to_string(holder.owner));
    }
    return holder.pid > 0 ? tr_main(QT_TRANSLATE_NOOP("MainApp", "held by %1, process %2")).arg(what).arg(holder.pid)
                          : tr_main(QT_TRANSLATE_NOOP("MainApp", "held by %1")).arg(what);
}

} // namespace

// "Ready" alone, unless a review was closed before its apply was through. With 3 rows of 12 not
// reached it reads "Ready — the review was closed during its apply: 3 of 12 rows were not
// reached".
QString MainApp::ready_status_text() const
{
    const QString ready = tr_main(QT_TRANSLATE_NOOP("MainApp", "Ready"));
    if (review_rows_not_reached <= 0) return ready;
    return ready + QStringLiteral(" \u2014 ") +
           tr_main(QT_TRANSLATE_NOOP("MainApp", "the review was closed during its apply: %1 of %2 rows were not reached"))
               .arg(review_rows_not_reached)
               .arg(review_rows_of_batch);
}

void MainApp::show_analyzing_status()
{
    QString text = tr_main(QT_TRANSLATE_NOOP("MainApp", "Analyzing…"));
    // Blocked by another holder of the lock: say which. The window's own
    // batches (a review's apply, an undo) hold it in this process: then the
    // line says what the window is doing.
    if (!analysis_in_progress && analysis_lock_held_elsewhere && analysis_lock_holder) {
        const AnalysisRuntimeLock::Metadata& holder = *analysis_lock_holder;
        // The same description can come from another instance of the program, so the process id
        // decides. An undo in this window reads "Undoing…", while one in process 812 reads
        // "Analyzing… (held by an undo, process 812)".
        const bool own = holder.owner == AnalysisRuntimeLock::Owner::Gui && holder.pid > 0 &&
                         holder.pid == QCoreApplication::applicationPid();
        if (own && holder.description == "GUI apply") {
            text = tr_main(QT_TRANSLATE_NOOP("MainApp", "Applying changes…"));
        } else if (own && holder.description == "GUI undo") {
            text = tr_main(QT_TRANSLATE_NOOP("MainApp", "Undoing…"));
        } else {
            text = QStringLiteral("%1 (%2)").arg(text, lock_holder_text(holder));
        }
    }
    statusBar()->showMessage(text);
    // The line no longer says it is ready, even when the window itself is idle and merely blocked;
    // retranslate_ui passes this on so that the right text is rendered again.
    status_ready = false;
}

void MainApp::update_analyze_button_state(bool running)
{
    // Set first, because show_analyzing_status and update_settings_action_states below read it.
    analysis_in_progress = running;
    if (running) {
        if (analyze_button) analyze_button->setText(tr_main(QT_TRANSLATE_NOOP("MainApp", "Stop analyzing")));
        show_analyzing_status();
    } else {
        if (analyze_button) analyze_button->setText(tr_main(QT_TRANSLATE_NOOP("MainApp", "Analyze folder")));
        statusBar()->showMessage(ready_status_text());
        status_ready = true;
    }
    if (analyze_button) {
        if (running) {
            // During a run this is the stop button, so it stays enabled whatever the lock or the
            // depth check says.
            analyze_button->setEnabled(true);
        } else if (analysis_lock_held_elsewhere) {
            analyze_button->setEnabled(false);
            // Replaces the ready text written just above, and sets status_ready back to false.
            show_analyzing_status();
        } else {
            analyze_button->setEnabled(!destination_depth_blocks_analysis());
        }
    }
    apply_accessibility_metadata();
    update_settings_action_states();
    // Comes last, when the run no longer counts as in progress and a rebuild put off during it can
    // go ahead.
    if (!running) finish_held_back_storage_rebuild();
}

// Brings the button and the status line in line with the shared lock; called by the poll and when
// a batch ends.
void MainApp::refresh_analysis_runtime_lock_state()
{
    // While release_analysis_runtime_lock serves events, the lease member is already empty but the
    // lock may still be held. A tick at that moment would take the window's own lock for someone
    // else's.
    if (!analyze_button || changing_analysis_lock) return;
    // With a lease or a run of its own the window does not ask the lock, which would only report
    // the window itself. A "held elsewhere" left over from before is cleared.
    if (analysis_lock_lease || analysis_in_progress) {
        if (analysis_lock_held_elsewhere) {
            analysis_lock_held_elsewhere = false;
            update_analyze_button_state(analysis_in_progress);
        }
        analyze_button->setEnabled(true);
        return;
    }
    AnalysisRuntimeLock::Metadata holder;
    const bool locked = analysis_runtime_lock.is_locked(&holder);
    if (locked) {
        analysis_lock_holder = holder;
    } else {
        analysis_lock_holder.reset();
    }
    // Only a change is logged and goes through the full update, so the poll does not fill the log
    // every two seconds.
    if (locked != analysis_lock_held_elsewhere) {
        analysis_lock_held_elsewhere = locked;
        if (locked) {
            ui_logger->info("Analyze button disabled by shared analysis runtime lock from owner '{}' pid {}.",
                            AnalysisRuntimeLock::owner_to_string(holder.owner), holder.pid);
        } else {
            ui_logger->info("Analyze button re-enabled after shared analysis runtime lock was released.");
        }
        update_analyze_button_state(false);
    } else if (locked) {
        analyze_button->setEnabled(false);
        // Still locked, but perhaps by another holder than at the last poll, so the line is
        // written again with the current name.
        show_analyzing_status();
    }
}

// Lets go of the lock if the window holds it. With painting, the release runs through
// ask_while_painting and the result is what that returned; in the other cases, having no lease
// included, it is true.
bool MainApp::release_analysis_runtime_lock(bool painting)
{
    if (!analysis_lock_lease) return true;
    // The member is emptied before the release starts, so a second call made while events are
    // served finds no lease and returns. let_go refers to this local lease, so the release has to
    // be over before the method ends.
    std::optional<AnalysisRuntimeLock::Lease> lease = std::exchange(analysis_lock_lease, std::nullopt);
    const auto let_go = [this, &lease] {
        if (analysis_lock_file_step) analysis_lock_file_step(false);
        lease->release();
    };
    bool still_open = true;
    if (painting) {
        changing_analysis_lock = true;
        still_open = ask_while_painting(let_go);
        changing_analysis_lock = false;
    } else {
        let_go();
    }
    core_logger->info("Released shared analysis runtime lock.");
    return still_open;
}

void MainApp::close_progress_dialog()
{
    progress_controller.set_dialog(nullptr);
    progress_dialog_open.store(false);
    // The controller has let go of the dialog above. release() empties the member without
    // deleting, and dispose() takes over the dialog's end.
    if (progress_dialog) progress_dialog.release()->dispose();
}

// Queued even when called on the window's own thread, so the closure does not run before this
// returns. With the window as context, a closure still waiting when the window is destroyed is
// dropped.
void MainApp::run_on_ui(std::function<void()> closure)
{
    QMetaObject::invokeMethod(
        this, [closure = std::move(closure)] { if (closure) closure(); }, Qt::QueuedConnection);
}

bool MainApp::blocking_posts_declined() const { return stop_analysis.load() || window_closing.load(); }

void MainApp::run_on_ui_blocking(std::function<void()> closure)
{
    // A closure queued from the window's own thread could not run while that thread waits for it,
    // so it is called directly, whether or not a stop is set.
    if (QThread::currentThread() == thread()) {
        if (closure) closure();
        return;
    }
    // Once stop is set or the window closes, a blocking post returns at once
    // (declined): the window may be waiting for this very thread to end. A
    // wait already under way gives up as soon as that happens; the closure
    // then does not run.
    if (blocking_posts_declined()) return;
    struct Handoff {
        std::mutex mutex;
        std::condition_variable done_signal;
        bool done = false;
        bool abandoned = false;
    };
    // Shared by the waiting thread and the queued closure: the waiter may give up and return while
    // the closure is still in the queue, and whichever is last frees it.
    auto handoff = std::make_shared<Handoff>();
    QMetaObject::invokeMethod(
        this,
        [handoff, closure = std::move(closure)] {
            {
                std::lock_guard lock(handoff->mutex);
                if (handoff->abandoned) return;
            }
            if (closure) closure();
            std::lock_guard lock(handoff->mutex);
            handoff->done = true;
            handoff->done_signal.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(handoff->mutex);
    while (!handoff->done) {
        // Setting stop_analysis or window_closing does not signal this condition, so the wait
        // wakes every 20 ms to look at them itself.
        handoff->done_signal.wait_for(lock, std::chrono::milliseconds(20));
        // done is looked at first: a closure that has finished counts as run, even if a stop was
        // asked for meanwhile.
        if (!handoff->done && blocking_posts_declined()) {
            handoff->abandoned = true;
            return;
        }
    }
}

void MainApp::post_analysis_failure(std::string message)
{
    // Stamps the failure with the generation current at the time of the call; the other overload
    // takes one noted earlier.
    post_analysis_failure(std::move(message), analysis_generation);
}

void MainApp::post_analysis_failure(std::string message, std::uint64_t generation)
{
    // Can be called from any thread; Qt owns the event from here on. At high priority it overtakes
    // closures queued by run_on_ui, so a failure may be handled before progress posted ahead of
    // it.
    QCoreApplication::postEvent(this, new AnalysisFailureEvent(std::move(message), generation),
                                Qt::HighEventPriority);
}

void MainApp::show_error_dialog(const std::string& message) { DialogUtils::show_error_dialog(this, message); }

std::string MainApp::get_folder_path() const
{
    return folder_path_edit ? normalize_directory_path(folder_path_edit->text().toStdString()) : std::string();
}

// The ticked checkbox wins over anything typed; then the typed destination counts, or the analyzed
// folder if it is blank. The settings are asked only when there is no destination entry.
std::string MainApp::get_destination_folder_path() const
{
    if (use_analyzed_folder_checkbox && use_analyzed_folder_checkbox->isChecked()) return get_folder_path();
    if (destination_path_edit) {
        const std::string destination = normalize_directory_path(destination_path_edit->text().toStdString());
        return destination.empty() ? get_folder_path() : destination;
    }
    return normalize_directory_path(settings.get_effective_destination_folder(get_folder_path()));
}

bool MainApp::event(QEvent* event)
{
    // The number is registered for AnalysisFailureEvent alone, which is what makes the static_cast
    // below valid.
    if (event->type() == kAnalysisFailureEventType) {
        auto* failure = static_cast<AnalysisFailureEvent*>(event);
        handle_analysis_outcome(failure->generation, {AnalysisRunResult::Status::Failed, failure->message});
        return true;
    }
    return QMainWindow::event(event);
}

// Ends the run before the window closes, serving events until the worker has finished. The close
// goes on whatever save_settings returns.
void MainApp::closeEvent(QCloseEvent* event)
{
    stop_running_analysis();
    save_settings();
    QMainWindow::closeEvent(event);
}

void MainApp::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    switch (event->type()) {
    // apply_theme_styles may itself cause such an event; its own flag keeps that from going round
    // in circles.
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange: apply_theme_styles(); break;
    case QEvent::LanguageChange: retranslate_ui(); break;
    default: break;
    }
}
