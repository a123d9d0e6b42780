#include "app/Application.hpp"

#include "analysis/DefaultImageAnalyzerFactory.hpp"
#include "app/AppTestRunner.hpp"
#include "ui/widgets/ApplicationRestart.hpp"
#include "app/ArgumentParser.hpp"
#include "app/LlmChoiceReadiness.hpp"
#include "app/SingleInstanceCoordinator.hpp"
#include "app/StandardStreams.hpp"
#include "app/WindowCloseSignals.hpp"
#include "app/Utf8ProcessArguments.hpp"
#include "config/EmbeddedEnv.hpp"
#include "config/SystemMessages.hpp"
#include "config/TranslationManager.hpp"
#include "config/PrivateProfileFiles.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "config/Version.hpp"
#include "config/UnicodeText.hpp"
#include "content/ImageAnalyzerFactory.hpp"
#include "content/VisualLlmRuntime.hpp"
#include "llm/BackendMaintenance.hpp"
#include "headless/HeadlessAnalysisCommand.hpp"
#include "headless/HeadlessAnalysisWorkflowHost.hpp"
#include "llm/CurlTls.hpp"
#include "llm/UnixGgmlRuntime.hpp"
#include "ui/model_selection/LLMSelectionDialog.hpp"
#include "ui/model_selection/LLMSelectionStore.hpp"
#include "ui/main_window/MainApp.hpp"
#include "ui/widgets/BatchActivity.hpp"
#include "ui/widgets/SettingsSaver.hpp"
#include "ui/widgets/ActiveWindowKeeper.hpp"
#include "ui/widgets/CurrentItemAnnouncer.hpp"
#include "ui/widgets/ScreenFit.hpp"
#include "ui/widgets/ComboBoxAccessible.hpp"
#include "ui/widgets/AlertLabelAccessible.hpp"
#include "ui/widgets/KeyboardLinkAccessible.hpp"
#include "ui/widgets/FocusRingStyle.hpp"
#include "ui/widgets/MessageBoxIconAccessible.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <curl/curl.h>
#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace {

constexpr const char* kEmbeddedDefaultsResource = ":/dev/quennet/Tessary/.env";
constexpr const char* kInstanceId = "dev.quennet.Tessary";
constexpr const char* kTestInstanceId = "dev.quennet.Tessary.Test";
constexpr const char* kTestProfileFolder = "test_mode_profile";

void log_critical(const std::string& message)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->critical("{}", message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

// Message catalogues live in a "locale" folder beside the executable (build
// tree, portable install) or in the install's share folder.
std::string message_catalogue_folder()
{
    const auto exe_dir = Utils::utf8_to_path(Utils::get_executable_path()).parent_path();
    std::error_code ec;
    const auto beside = exe_dir / "locale";
    if (std::filesystem::is_directory(beside, ec)) {
        return Utils::path_to_utf8(beside);
    }
    return Utils::path_to_utf8(exe_dir.parent_path() / "share" / "locale");
}

// A window start that fails before it can say so in a window: the text
// (already on standard error) is shown in a box as well, since a start from
// the desktop has no terminal. Without an application object yet, one is
// made for the box, in the user's language; without any display the
// standard error output stays the only report.
void show_startup_failure(const std::string& failure, std::vector<char*> qt_arguments)
{
    const auto display = [](const char* name) {
        const auto value = Utils::getenv_utf8(name);
        return value && !value->empty();
    };
    if (QApplication::instance() == nullptr
        && !display("QT_QPA_PLATFORM") && !display("DISPLAY") && !display("WAYLAND_DISPLAY")) {
        return;
    }
    int qt_argc = static_cast<int>(qt_arguments.size()) - 1;
    std::unique_ptr<QApplication> own;
    if (QApplication::instance() == nullptr) {
        own = std::make_unique<QApplication>(qt_argc, qt_arguments.data());
        QApplication::setApplicationDisplayName(QStringLiteral("Tessary"));
        Settings settings;
        if (!settings.get_config_dir().empty()) {
            settings.load();
        }
        TranslationManager::instance().initialize_for_app(own.get(), settings.get_language());
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tessary"),
                    QCoreApplication::translate("Application", "Tessary could not start."), QMessageBox::Ok);
    box.setInformativeText(QString::fromStdString(failure));
    box.exec();
}

void bring_to_front(QWidget* widget)
{
    if (widget == nullptr) {
        return;
    }
    if (widget->isMinimized()) {
        widget->showNormal();
    } else {
        widget->show();
    }
    widget->raise();
    widget->activateWindow();
}

// Each brings the main window forward and then opens one of its dialogs,
// from the event loop, so the caller returns first; while a review batch
// runs, once it has ended (a dialog's own event loop must never run inside
// one of the batch's breaks).
void open_when_idle(MainApp& window, void (MainApp::*open)())
{
    QTimer::singleShot(0, &window, [&window, open] {
        BatchActivity::when_idle(&window, [&window, open] {
            bring_to_front(&window);
            (window.*open)();
        });
    });
}

void open_llm_selection_later(MainApp& window)
{
    open_when_idle(window, &MainApp::show_llm_selection_dialog);
}

void open_review_history_later(MainApp& window)
{
    open_when_idle(window, &MainApp::open_review_history_dialog);
}

void open_cache_maintenance_later(MainApp& window)
{
    open_when_idle(window, &MainApp::open_cache_cleanup_dialog);
}

// A profile needs a folder; without HOME (and without the variables that
// name one) there is none, and a path built anyway would land below "/" or
// in the working folder.
void require_config_folder(const Settings& settings)
{
    if (settings.get_config_dir().empty()) {
        throw std::runtime_error("No folder for the profile: HOME, XDG_DATA_HOME and TESSARY_CONFIG_DIR are unset "
                                 "or empty.");
    }
}

int run_self_test(const ParsedArguments& arguments, std::vector<char*> qt_arguments)
{
    int qt_argc = static_cast<int>(qt_arguments.size()) - 1;
    QCoreApplication app(qt_argc, qt_arguments.data());
    const AppTestRunner::Result result = AppTestRunner().run({*arguments.self_test_suite});
    std::cout << "Tessary self-test suite: " << result.suite << '\n';
    if (!result.error.empty()) {
        std::cout << "ERROR: " << result.error << '\n' << std::flush;
        return 1;
    }
    for (const auto& check : result.cases) {
        std::cout << (check.passed ? "[PASS] " : "[FAIL] ") << check.name;
        if (!check.detail.empty()) {
            std::cout << " - " << check.detail;
        }
        std::cout << '\n';
    }
    std::cout << (result.passed() ? "Self-test result: PASS" : "Self-test result: FAIL") << '\n' << std::flush;
    return result.passed() ? 0 : 1;
}

int run_visual_gpu_probe(const std::string& model_id_argument, std::vector<char*> qt_arguments)
{
    int qt_argc = static_cast<int>(qt_arguments.size()) - 1;
    QCoreApplication app(qt_argc, qt_arguments.data());
    Utils::setenv_utf8("TESSARY_VISUAL_SKIP_GPU_PREFLIGHT", "1");
    Utils::setenv_utf8("TESSARY_VISUAL_USE_GPU", "1");
    Settings settings;
    settings.load();
    const std::string model_id = model_id_argument.empty() ? settings.get_visual_model_id() : model_id_argument;
    std::string error;
    const auto backend = VisualLlmRuntime::resolve_active_backend(model_id, settings.get_custom_llms(), &error);
    if (!backend) {
        std::fprintf(stderr, "%s\n",
                     error.empty() ? "Visual GPU probe could not resolve a backend." : error.c_str());
        return 1;
    }
    ImageAnalyzerSettings analyzer_settings;
    if (const auto required = Utils::getenv_utf8("TESSARY_VISUAL_REQUIRED_BACKEND")) {
        analyzer_settings.required_backend = *required;
    }
    try {
        ImageAnalyzerFactory::create(*backend, analyzer_settings);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// One job without a window: usage, a command error, or the job itself.
int run_headless(const ParsedArguments& arguments, std::vector<char*> qt_arguments)
{
    int qt_argc = static_cast<int>(qt_arguments.size()) - 1;
    QCoreApplication app(qt_argc, qt_arguments.data());
    if (arguments.headless_help_requested) {
        std::cout << HeadlessAnalysisCommand::usage_text() << std::flush;
        return 0;
    }
    if (!arguments.headless_error.empty()) {
        std::cerr << arguments.headless_error << '\n' << HeadlessAnalysisCommand::usage_text() << std::flush;
        return HeadlessAnalysisCommand::kExitInvalidCommand;
    }
    Settings settings;
    require_config_folder(settings);
    settings.load();
    const auto runtime_dir = Utils::utf8_to_path(settings.get_config_dir()) / "runtime";
    return HeadlessAnalysisCommand::run(arguments.headless_options, runtime_dir, std::cout, std::cerr);
}

int run_window(QApplication& app, const ParsedArguments& arguments);

int run_windowed(const ParsedArguments& arguments, std::vector<char*> qt_arguments)
{
    if (!arguments.test) {
        apply_updater_live_test(arguments.updater_live_test, Utils::utf8_to_path(Utils::get_executable_path()));
    }

    int qt_argc = static_cast<int>(qt_arguments.size()) - 1;
    QApplication app(qt_argc, qt_arguments.data());
    QApplication::setApplicationDisplayName(QStringLiteral("Tessary"));
    // Every window, whichever opens first, fits its screen, names its
    // combo boxes and message-box icons for a screen reader and keeps the
    // keyboard when a popup closes with its window; a view that takes the
    // focus is heard with the item the keyboard is on.
    // A focus ring a keyboard user can find, over the platform's style.
    QApplication::setStyle(new FocusRingStyle());
    ScreenFit::install();
    ComboBoxAccessible::install();
    MessageBoxIconAccessible::install();
    AlertLabelAccessible::install();
    KeyboardLinkAccessible::install();
    ActiveWindowKeeper::install();
    CurrentItemAnnouncer::install();
    try {
        return run_window(app, arguments);
    } catch (const std::exception& e) {
        log_critical(std::string("Error: ") + e.what());
        show_startup_failure(std::string("Error: ") + e.what(), qt_arguments);
        return 1;
    }
}

int run_window(QApplication& app, const ParsedArguments& arguments)
{
    // The configuration folder is known before anything is read from it:
    // the single-instance guard keys on it.
    Settings settings;
    require_config_folder(settings);
    SingleInstanceCoordinator coordinator(QString::fromLatin1(arguments.test ? kTestInstanceId : kInstanceId),
                                          QString::fromStdString(settings.get_config_dir()));
    QString message;
    if (arguments.show_llm_selection) {
        message = QStringLiteral("show-llm-selection");
    } else if (arguments.show_cache_maintenance) {
        message = QStringLiteral("show-cache-maintenance");
    } else if (arguments.show_review_history) {
        message = QStringLiteral("show-review-history");
    }
    coordinator.set_activation_message(message);
    coordinator.set_activation_callback([] { bring_to_front(preferred_activation_target()); });
    if (!coordinator.acquire_primary_instance()) {
        // A lock that cannot be made is no other instance: say where and why.
        if (!coordinator.failure().isEmpty()) throw std::runtime_error(coordinator.failure().toStdString());
        return 0;
    }

    settings.load();
    TranslationManager::instance().initialize_for_app(&app, settings.get_language());

    std::string profile_path;
    if (arguments.test) {
        const auto profile = Utils::utf8_to_path(settings.get_config_dir()) / kTestProfileFolder;
        std::filesystem::create_directories(profile);
        profile_path = Utils::path_to_utf8(profile);
    }
    const bool ready = llm_choice_is_ready(settings);
    if (!ready) {
        LLMSelectionDialog dialog(settings, nullptr);
        if (dialog.exec() != QDialog::Accepted) {
            return 0;
        }
        LLMSelectionStore::store(dialog, settings);
        const bool saved = SettingsSaver::save(settings, nullptr);
        if (dialog.restart_requested && ApplicationRestart::request(nullptr, saved)) {
            return 0;
        }
    }
    const bool reopen_llm_selection = message == QLatin1String("show-llm-selection") && ready;

    MainApp window(settings, arguments.development || arguments.test, arguments.test, profile_path, nullptr);
    window.restart_requester = [](QWidget* parent, bool saved) { return ApplicationRestart::request(parent, saved); };
    QPointer<MainApp> guarded(&window);
    // What a later start asks for arrives with each activation.
    coordinator.set_activation_callback([guarded](QString received) { handle_window_activation(guarded, received); });
    // SIGTERM, SIGINT and SIGHUP close the window as its close button does.
    WindowCloseSignals close_signals([guarded] { WindowCloseSignals::close_window(guarded.data()); });
    window.run();
    if (reopen_llm_selection) {
        open_llm_selection_later(window);
    }
    if (message == QLatin1String("show-review-history")) {
        open_review_history_later(window);
    } else if (message == QLatin1String("show-cache-maintenance")) {
        open_cache_maintenance_later(window);
    }
    const int exit_code = QApplication::exec();
    window.shutdown();
    return exit_code;
}

} // namespace

bool initialize_loggers(Logger::ConsoleOutput console, std::string* failure)
{
    try {
        Logger::setup_loggers(console);
        // Owner-only from the start, and so are those an earlier version
        // left readable by everyone: the logs and the profile's databases
        // name every file the user sorted.
        PrivateProfileFiles::tighten(Utils::utf8_to_path(Logger::get_log_directory()).parent_path());
        PrivateProfileFiles::tighten(Utils::utf8_to_path(Settings().get_config_dir()));
        return true;
    } catch (const std::exception& e) {
        if (failure) *failure = std::string("Failed to initialize loggers: ") + e.what();
        if (auto logger = Logger::get_logger("core_logger")) {
            logger->critical("Failed to initialize loggers: {}", e.what());
        } else {
            std::fprintf(stderr, "Failed to initialize loggers: %s\n", e.what());
        }
        return false;
    }
}

void handle_window_activation(MainApp* window, const QString& message)
{
    bring_to_front(preferred_activation_target());
    if (window == nullptr) {
        return;
    }
    if (message == QLatin1String("show-cache-maintenance")) {
        open_cache_maintenance_later(*window);
    } else if (message == QLatin1String("show-review-history")) {
        open_review_history_later(*window);
    } else if (message == QLatin1String("show-llm-selection")) {
        open_llm_selection_later(*window);
    }
}

QWidget* preferred_activation_target()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

int run_application(const ParsedArguments& arguments)
{
    EmbeddedEnv(kEmbeddedDefaultsResource).load_env();
    const auto application_folder = Utils::utf8_to_path(Utils::get_executable_path()).parent_path();
    // Queued runtime-pack changes land before the loader takes its shared
    // lock on the pack folder; the maintenance step needs it exclusively.
    // Clears TESSARY_BACKEND_MAINTENANCE_ERROR, or sets it on failure.
    BackendMaintenance::apply_queued_changes_at_startup(application_folder);
    UnixGgmlRuntime::initialize(application_folder);

    std::setlocale(LC_ALL, "");
    // The catalogues are UTF-8, as is every text the program shows, whatever
    // the locale's own encoding.
    bindtextdomain(SystemMessages::kDomain, message_catalogue_folder().c_str());
    bind_textdomain_codeset(SystemMessages::kDomain, "UTF-8");
    QCoreApplication::setApplicationName(QStringLiteral("Tessary"));
    // Picture analysis decodes pixels, which only the program links; both
    // the headless job and the window hand this factory to their runs.
    DefaultImageAnalyzerFactory::install(
        [](const VisualLlmRuntime::Backend& backend, const ImageAnalyzerSettings& image_settings) {
            return ImageAnalyzerFactory::create(backend, image_settings);
        });

    if (arguments.self_test_suite) {
        return run_self_test(arguments, arguments.qt_arguments);
    }
    if (arguments.visual_gpu_probe_model_id) {
        return run_visual_gpu_probe(*arguments.visual_gpu_probe_model_id, arguments.qt_arguments);
    }
    if (arguments.headless_requested) {
        return run_headless(arguments, arguments.qt_arguments);
    }
    return run_windowed(arguments, arguments.qt_arguments);
}

int tessary_main(int argc, char** argv)
{
    StandardStreams::open_closed_on_null();
    Utf8ProcessArguments process_arguments(argc, argv);
    // The headless parser runs first and marks the arguments it takes, so the
    // program's own options and Qt never see them.
    HeadlessAnalysisCommand::ParseResult headless =
        HeadlessAnalysisCommand::parse(process_arguments.count(), process_arguments.data());
    if (headless.requested) {
        // A reader that goes away (`2>&1 | head -1`) must not end the job,
        // not even before its first status: the write fails instead, and
        // the status file still gets the final status.
        std::signal(SIGPIPE, SIG_IGN);
    }
    ApplicationRestart::remember_arguments(process_arguments.count(), process_arguments.data());
    if (!ApplicationRestart::wait_for_previous_instance()) {
        return 1;
    }

    ParsedArguments arguments;
    arguments.headless_requested = headless.requested;
    arguments.headless_help_requested = headless.help;
    arguments.headless_error = std::move(headless.error);
    arguments.consumed = std::move(headless.consumed);
    arguments.consumed.resize(static_cast<std::size_t>(std::max(process_arguments.count(), 0)), false);
    arguments.headless_options = std::move(headless.options);
    parse_own_options(process_arguments.count(), process_arguments.data(), arguments);

    // Help is printed, never a window opened for it, whatever the mode and
    // whether or not there is a display.
    if (arguments.help) {
        std::cout << program_usage_text() << std::flush;
        return 0;
    }
    if (arguments.headless_requested && !arguments.headless_help_requested) {
        if (auto error = headless_argument_error(arguments)) {
            arguments.headless_error = std::move(*error);
        }
    }

    const bool windowed =
        !arguments.self_test_suite && !arguments.visual_gpu_probe_model_id && !arguments.headless_requested;
    // An option the window does not know is refused as the headless mode
    // refuses one, never silently taken for a start of the window.
    if (windowed) {
        if (const auto error = window_argument_error(arguments)) {
            std::cerr << *error << '\n' << program_usage_text() << std::flush;
            return 2;
        }
    }
    // Without a display Qt aborts while it builds the application object; a
    // start from a cron job or an SSH session is told what to use instead.
    if (windowed && !window_display_available(arguments.qt_arguments)) {
        std::cerr << "No display was found: the window cannot open. For a job without a window use --headless; see "
                     "--headless-help.\n"
                  << std::flush;
        return 1;
    }
    std::string failure;
    if (!initialize_loggers(arguments.headless_requested ? Logger::ConsoleOutput::StandardError
                                                         : Logger::ConsoleOutput::StandardOutput,
                            &failure)) {
        if (windowed) show_startup_failure(failure, arguments.qt_arguments);
        return 1;
    }

    try {
        CurlTls::initialize();
    } catch (const std::exception& e) {
        log_critical(std::string("TLS initialization failed: ") + e.what());
        if (windowed) show_startup_failure(std::string("TLS initialization failed: ") + e.what(), arguments.qt_arguments);
        return 1;
    }
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->info("TLS certificate verification uses the system trust store: {}", CurlTls::runtime_description());
    }

    int exit_code = 1;
    try {
        exit_code = run_application(arguments);
    } catch (const std::exception& e) {
        log_critical(std::string("Error: ") + e.what());
        exit_code = 1;
    }
    curl_global_cleanup();
    return exit_code;
}
