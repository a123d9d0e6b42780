// Starting, running and stopping an analysis from the window: the Analyze
// button's checks, the worker, the run's context and questions, the model
// client factory and the outcome.
#include "ui/main_window/MainApp.hpp"

#include "analysis/AnalysisCoordinator.hpp"
#include "analysis/AnalysisProgressTranslation.hpp"
#include "analysis/AnalysisQueueLog.hpp"
#include "analysis/LlmClientFactory.hpp"
#include "config/Settings.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "llm/ILLMClient.hpp"
#include "llm/LocalBackendRuntime.hpp"
#include "records/VisualModelIds.hpp"
#include "ui/main_window/MainAppText.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/main_window/CategorizationProgressDialog.hpp"
#include "ui/main_window/MainWindowStateBinder.hpp"
#include "ui/widgets/AlertLabelAccessible.hpp"
#include "ui/widgets/SettingsSaver.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include <libintl.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <condition_variable>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// The gettext domain that catalogue() looks its messages up in. Texts passed through tr_main come
// back as QString instead, so a string moved from one call to the other also needs its translation
// moved.
constexpr const char* kMessageDomain = "dev.quennet.Tessary";

using MainAppText::tr_main;
using text_conversions::to_utf8;

// dgettext hands back the English text itself when there is no translation, so the result is
// always usable. The copy into std::string frees callers from gettext's own storage.
std::string catalogue(const char* text) { return dgettext(kMessageDomain, text); }

// One yes/no box with what follows from its answer. The user-facing texts are kept untranslated
// and go through tr_main when the box is shown, so they follow the language of that moment.
// detailed_reason decides whether the failure text is offered as the box's details; the two log
// fields are format strings for that same text.
struct Question {
    QMessageBox::Icon icon;
    const char* title;
    const char* text;
    const char* informative;
    bool detailed_reason;
    const char* decline_line;
    const char* accept_log;
    const char* decline_log;
};

// Indexed by the kind that the three prompt methods pass to ask_question: 0 for text on CPU, 1 for
// images on CPU, 2 for going on without images. Reordering the rows without changing those numbers
// would show the wrong question. QT_TRANSLATE_NOOP just marks a literal for extraction. Each log
// string needs its one {} placeholder, because it is formatted at run time and the compiler does
// not check it.
constexpr Question kQuestions[] = {
    {QMessageBox::Question, QT_TRANSLATE_NOOP("MainApp", "Switch local AI to CPU?"), QT_TRANSLATE_NOOP("MainApp", "The local model encountered a GPU error or ran out of memory."),
     QT_TRANSLATE_NOOP("MainApp", "Retry on CPU instead? Cancel will stop this analysis."), false,
     QT_TRANSLATE_NOOP("MainApp", "[WARN] GPU fallback to CPU declined. Cancelling analysis."), "GPU fallback accepted: {}",
     "GPU fallback declined: {}"},
    {QMessageBox::Question, QT_TRANSLATE_NOOP("MainApp", "Switch image analysis to CPU?"), QT_TRANSLATE_NOOP("MainApp", "Image analysis failed to start with the GPU backend."),
     QT_TRANSLATE_NOOP("MainApp", "Retry on CPU instead? Cancel will stop this analysis."), false,
     QT_TRANSLATE_NOOP("MainApp", "[WARN] GPU fallback to CPU declined. Cancelling analysis."), "Visual GPU fallback accepted: {}",
     "Visual GPU fallback declined: {}"},
    {QMessageBox::Warning, QT_TRANSLATE_NOOP("MainApp", "Continue without visual analysis?"), QT_TRANSLATE_NOOP("MainApp", "Image analysis is unavailable."),
     QT_TRANSLATE_NOOP("MainApp", "Continue this analysis using filenames only? Cancel will stop this analysis."), true,
     QT_TRANSLATE_NOOP("MainApp", "[WARN] Continue without visual analysis declined. Cancelling analysis."),
     "Continuing without visual analysis after failure: {}", "Continuation without visual analysis declined: {}"},
};

} // namespace

// --- Starting -------------------------------------------------------------------

void MainApp::on_analyze_clicked()
{
    // ask_while_painting runs a nested event loop, so this handler could be entered again before
    // an earlier click has finished its checks. Both flags turn such a call away.
    if (joining_worker || store_question_pending) return;
    // The button serves two purposes: while the worker thread has not been joined, a click means
    // cancel.
    if (analysis_thread.joinable()) {
        cancel_analysis();
        return;
    }
    // Either half is enough. With a remote text model but image analysis on and a visual model
    // that is not reached over HTTP, this is true; with a remote text model and an HTTP visual
    // model it is false and the backend check below passes at once.
    const bool local_runtime_needed =
        (settings.get_analyze_images_by_content() && !is_http_visual_model_id(settings.get_visual_model_id())) ||
        local_llm_selected;
    if (!ensure_local_backend_ready(local_runtime_needed)) return;

    const std::string folder = get_folder_path();
    if (!Utils::is_valid_directory(folder.c_str())) {
        show_error_dialog(catalogue("Invalid directory path."));
        core_logger->warn("User supplied invalid directory '{}'", folder);
        return;
    }
    settings.set_sort_folder(folder);
    review_rows_not_reached = 0;
    const std::string destination = get_destination_folder_path();
    if (!Utils::is_valid_directory(destination.c_str())) {
        show_error_dialog(catalogue("Invalid directory path."));
        core_logger->warn("User supplied invalid destination directory '{}'", destination);
        return;
    }
    // An empty stored destination means "sort within the analyzed folder", so a destination equal
    // to the folder is saved as empty and keeps following the folder when that changes.
    settings.set_destination_folder(destination == folder ? std::string() : destination);
    if (destination_depth_blocks_analysis()) return;
    // The network test is handed over as a function, so it runs just for the choices that need it;
    // a local model never triggers it.
    if (const auto error = analysis_connection_error([] { return Utils::is_network_available(); })) {
        show_error_dialog(*error);
        core_logger->warn("Cannot start analysis for '{}': {}", folder, *error);
        return;
    }
    if (!ensure_folder_categorization_style(folder)) return;
    // Last of the checks on purpose: the returns above hold no lease and have nothing to give
    // back. From here on, a failed start has to release it, as the catch block below does.
    if (!acquire_analysis_runtime_lock(folder)) return;

    // Clears what the previous run left behind. A stop flag still set would end the new run at
    // once, analysis_ended_by_window would turn its outcome into a cancellation, and a remembered
    // answer would be reused without asking the user again.
    stop_analysis.store(false, std::memory_order_release);
    window_closing.store(false);
    analysis_ended_by_window = false;
    text_cpu_fallback_decision.reset();
    visual_cpu_fallback_decision.reset();
    visual_continue_decision.reset();

    // The run works on its own copy of the settings, taken now: toggles,
    // folder choices and the category-language menu write the window's
    // copy while the run goes on and count from the next run.
    auto run = std::make_shared<AnalysisRun>(settings);
    run->categorization_service =
        std::make_unique<CategorizationService>(run->settings, database, core_logger, &learning_store);
    // The constructor call above does not pass this provider, so it is carried over from the
    // window's service by hand. A further provider set on that service would need the same
    // treatment here.
    run->categorization_service->folder_structure_profile_provider =
        categorization_service.folder_structure_profile_provider;
    run->local_llm_selected = local_llm_selected;
    run->folder = folder;
    run->scan_options = state_binder->effective_scan_options();
    run->log_prompts = should_log_prompts();
    // Gives the run a number of its own. If the counter stood at 4, this run is 5; once a later
    // click has made it 6, an outcome still queued with 5 no longer matches in
    // handle_analysis_outcome and is dropped.
    run->generation = ++analysis_generation;
    // Must be set before the worker starts: perform_analysis and make_analysis_workflow_context
    // read the run from here, and without it the context would be built over the window's current
    // state.
    current_run = run;

    core_logger->info("Starting GUI analysis UI for '{}'.", folder);
    update_analyze_button_state(true);
    core_logger->info("GUI analysis button state updated for '{}'.", folder);
    try {
        const bool subcategories = use_subcategories_checkbox && use_subcategories_checkbox->isChecked();
        auto dialog = std::make_unique<CategorizationProgressDialog>(this, this, subcategories);
        dialog->set_sorting_mode(run->settings.get_sorting_mode());
        close_progress_dialog();
        progress_dialog = std::move(dialog);
        // The controller gets a plain pointer while progress_dialog keeps the ownership, so the
        // old dialog is closed first and the new one is stored before it is announced.
        progress_controller.set_dialog(progress_dialog.get());
        progress_dialog_open.store(true);
        progress_dialog->show();
        core_logger->info("GUI analysis progress dialog shown for '{}'.", folder);
        // Copied by value so that a failure is reported under the number of the run that started
        // this worker, whatever current_run points to by then.
        const std::uint64_t generation = run->generation;
        start_analysis_worker([this, generation] {
            // An exception that left a thread's function would end the whole program, so it is
            // caught on the worker and posted as a failure. The outer catch runs on the GUI thread
            // and covers just the start-up steps; it cannot see what the worker throws.
            try {
                perform_analysis();
            } catch (const std::exception& e) {
                core_logger->error("Exception during analysis: {}", e.what());
                post_analysis_failure(std::string("Analysis error: ") + e.what(), generation);
            }
        });
        core_logger->info("GUI analysis worker thread started for '{}'.", folder);
    } catch (const std::exception& e) {
        // Undoes the start: the lease goes back, the button returns to its idle state and a dialog
        // that may already be showing is closed, all before the error box waits for the user.
        release_analysis_runtime_lock();
        update_analyze_button_state(false);
        close_progress_dialog();
        core_logger->error("Could not start analysis: {}", e.what());
        show_error_dialog(std::string("Could not start analysis: ") + e.what());
    }
}

// Ends the run from the window without waiting for the worker's own outcome. The run is marked as
// ended before its dialog closes and its lease is released. When the release reports false, the
// window is no longer open for use, so the button, the status bar and the held-back folder choice
// are left alone.
void MainApp::cancel_analysis()
{
    end_run_for_window();
    close_progress_dialog();
    if (!release_analysis_runtime_lock(true)) return;
    update_analyze_button_state(false);
    say_in_status_bar(tr_main("Analysis cancelled"));
    status_ready = false;
    resolve_held_back_folder_choice();
}

// Returns true just for a click on the restart button; Escape or closing the box counts as
// "later". The texts are looked up in the BackendSetupDialog context, so they share that dialog's
// translations and must match its wording exactly.
bool MainApp::ask_to_restart_for_backend(QWidget* parent, bool queued)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("BackendSetupDialog", "Local model backends"),
                    queued ? QCoreApplication::translate("BackendSetupDialog",
                                                         "The local backend is queued and installs at the next start.")
                           : QCoreApplication::translate("BackendSetupDialog",
                                                         "Backend installed. Restart Tessary to use local models."),
                    QMessageBox::NoButton, parent);
    QPushButton* restart =
        box.addButton(QCoreApplication::translate("BackendSetupDialog", "Restart Tessary"), QMessageBox::AcceptRole);
    // A restart ends whatever the window holds: Return keeps it.
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("BackendSetupDialog", "Restart later"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == restart;
}

// Returns true when no local runtime is needed or one is already available. Every other path
// returns false, even after the user has just chosen a model or agreed to restart, so the analysis
// does not go on by itself and needs another click.
bool MainApp::ensure_local_backend_ready(bool local_runtime_needed)
{
    if (!local_runtime_needed || LocalBackendRuntime::available()) return true;
    const auto application_folder = Utils::utf8_to_path(QCoreApplication::applicationDirPath().toStdString());
    // A pack queued with "Restart later" is as good as installed: one
    // restart away.
    const bool queued = LocalBackendRuntime::queued(application_folder);
    if (queued || LocalBackendRuntime::installed(application_folder)) {
        if (ask_to_restart_for_backend(this, queued) && restart_requester) {
            // The settings are saved first, since the argument is evaluated before the call, and
            // the requester is told how the save went.
            restart_requester(this, SettingsSaver::save(settings, this));
        }
    } else if (llm_selection_opener) {
        llm_selection_opener();
    } else {
        show_llm_selection_dialog();
    }
    return false;
}

// Returns the message to show, or nullopt when the analysis may start. A custom endpoint may sit
// on this machine or the local network, so it skips the internet test but still has to pass the
// credentials check. An empty network_check skips the internet test for every choice.
std::optional<std::string> MainApp::analysis_connection_error(const std::function<bool()>& network_check)
{
    const LLMChoice choice = settings.get_llm_choice();
    if (!is_remote_llm_choice(choice)) return std::nullopt;
    if (choice != LLMChoice::Remote_Custom && network_check && !network_check()) {
        return catalogue("No internet connection. Please check your network and try again.");
    }
    std::string error;
    if (categorization_service.ensure_remote_credentials(&error)) return std::nullopt;
    // The service may refuse without giving a reason. The caller shows whatever comes back, so an
    // empty text would open an empty error box.
    if (error.empty()) error = "Remote model credentials are missing or invalid. Please configure your API key and try again.";
    return error;
}

// Returns whether the analysis may go on. Without a conflict, or with "Keep existing", it returns
// true and the cache stays as it is. "Recategorize" clears the cached entries first and returns
// true if that worked. Cancel, Escape or a window closed during either store call gives false.
bool MainApp::ensure_folder_categorization_style(const std::string& folder)
{
    const bool consistent = settings.get_use_consistency_hints();
    const bool recursive = settings.get_include_subdirectories();
    // Over a cache another program has just written, the store first keys
    // every path it holds: that is its own thread's work.
    bool conflict = false;
    // The lambda writes conflict and reads the locals above by reference from another thread. That
    // works because ask_while_painting joins the thread before it returns, on every path.
    if (!ask_while_painting(
            [&] { conflict = database.has_categorization_style_conflict(folder, consistent, recursive); })) {
        return false;
    }
    if (!conflict) return true;
    // The conflict means the folder was categorized in the mode opposite to the current setting.
    // With consistency hints on now, %1 becomes "More refined", the old mode, and %2 "More
    // consistent", the one to recategorize with; hence arg(other, current).
    const QString current = consistent ? tr_main("More consistent") : tr_main("More refined");
    const QString other = consistent ? tr_main("More refined") : tr_main("More consistent");
    QMessageBox box(QMessageBox::Question, tr_main("Recategorize folder?"),
                    tr_main("This folder was categorized using the %1 mode. Do you want to recategorize it now using "
                            "the %2 mode?")
                        .arg(other, current),
                    QMessageBox::NoButton, this);
    QPushButton* recategorize = box.addButton(tr_main("Recategorize"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(tr_main("Keep existing"), QMessageBox::RejectRole);
    box.addButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == keep) return true;
    if (box.clickedButton() != recategorize) return false;
    bool cleared = false;
    // Two separate failures: a false return means the window gave up the question while waiting
    // and needs no message, while cleared staying false means the store refused and is reported
    // below.
    if (!ask_while_painting([&] { cleared = database.clear_directory_categorizations(folder, recursive); })) {
        return false;
    }
    if (!cleared) {
        show_error_dialog(to_utf8(tr_main("Failed to reset cached categorization for this folder.")));
        return false;
    }
    return true;
}

// Runs ask on a thread of its own and waits for it in a nested event loop, so the window repaints
// but takes no clicks or keys. Returns false when the question was abandoned meanwhile; ask has
// then still run to its end, so callers must drop its result themselves.
bool MainApp::ask_while_painting(const std::function<void()>& ask)
{
    store_question_pending = true;
    store_question_abandoned = false;
    QEventLoop loop;
    std::atomic<bool> answered{false};
    std::thread asker([&] {
        ask();
        // Set before the quit is posted, so a loop that wakes sees the answer. The quit is queued
        // rather than called: if ask finishes before exec has begun, a direct quit would be lost
        // and the loop would wait on, while a queued one is delivered once the loop runs.
        answered.store(true);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // An application's quit ends this loop too; the answer is waited for
    // all the same, so that nothing the thread uses goes before it (plainly
    // once no loop may run any more).
    while (!answered.load()) {
        // A negative result means the loop could not run at all, as when the application is
        // already quitting. Trying again would spin, so the code falls through to the join, which
        // waits without painting. User input is held back, not discarded, and arrives later.
        if (loop.exec(QEventLoop::ExcludeUserInputEvents) < 0) break;
    }
    asker.join();
    store_question_pending = false;
    return !store_question_abandoned;
}

// Returns true with the lease stored in analysis_lock_lease, and false with nothing newly held. A
// lock known to be held elsewhere ends it early without a message; the refresh at the top makes
// sure that knowledge is current.
bool MainApp::acquire_analysis_runtime_lock(const std::string& folder)
{
    refresh_analysis_runtime_lock_state();
    if (analysis_lock_held_elsewhere) return false;
    AnalysisRuntimeLock::Metadata metadata;
    metadata.owner = AnalysisRuntimeLock::Owner::Gui;
    metadata.description = "GUI analysis";
    std::string error;
    // Starts as Held, so unless the attempt reports NotCreated the failure is treated as another
    // holder and goes to the refresh below instead of the error box.
    auto failure = AnalysisRuntimeLock::Failure::Held;
    std::optional<AnalysisRuntimeLock::Lease> lease;
    // Taking the lock writes its files durably: while another program fills
    // the disk that waits for the file system's journal, so it is done on a
    // thread of its own with the window painting. Closed meanwhile, the
    // window starts nothing and the lease, if taken, is let go here.
    changing_analysis_lock = true;
    const bool still_open = ask_while_painting([&] {
        if (analysis_lock_file_step) analysis_lock_file_step(true);
        lease = analysis_runtime_lock.try_acquire(metadata, &error, &failure);
    });
    changing_analysis_lock = false;
    if (!still_open) return false;
    if (!lease) {
        core_logger->warn("Could not acquire shared analysis runtime lock for '{}': {}", folder,
                          error.empty() ? std::string("unknown error") : error);
        if (failure == AnalysisRuntimeLock::Failure::NotCreated) {
            // Nobody holds it and the button stays usable; without a word
            // the click would seem to do nothing.
            const QString lead = tr_main("The analysis cannot start because its lock file could not be created.");
            show_error_dialog(to_utf8(lead) + "\n\n" + error);
            return false;
        }
        // Taken since the poll: the poll sees the new holder, logs it and
        // disables the button.
        refresh_analysis_runtime_lock_state();
        return false;
    }
    // A lease the window may still hold is let go through the usual path first. The new one is
    // still in the local variable at this point; stored earlier, it would be the one released.
    release_analysis_runtime_lock();
    analysis_lock_lease = std::move(lease);
    analysis_lock_held_elsewhere = false;
    core_logger->info("Acquired shared analysis runtime lock for GUI analysis of '{}'.", folder);
    return true;
}

// --- The worker -------------------------------------------------------------------

void MainApp::perform_analysis()
{
    AnalysisCoordinator coordinator(make_analysis_workflow_context());
    const AnalysisRunResult result = coordinator.execute();
    const std::uint64_t generation = current_run ? current_run->generation : 0;
    QPointer<MainApp> guard(this);
    QMetaObject::invokeMethod(
        this,
        [guard, generation, result] {
            // The window may have been destroyed between posting and delivery; the QPointer is
            // then null and the outcome is dropped.
            if (guard) guard->handle_analysis_outcome(generation, result);
        },
        Qt::QueuedConnection);
}

// Wires the coordinator to the window. Folder, scan options, settings and the categorization
// service come from the run, and the callbacks that capture run keep it alive as long as the
// context, even after current_run has moved on.
AnalysisWorkflowContext MainApp::make_analysis_workflow_context()
{
    std::shared_ptr<AnalysisRun> run = current_run;
    if (!run) {
        // Outside a run (a context asked for on its own): over the window's state.
        run = std::make_shared<AnalysisRun>(settings);
        run->categorization_service =
            std::make_unique<CategorizationService>(run->settings, database, core_logger, &learning_store);
        run->local_llm_selected = local_llm_selected;
        run->folder = get_folder_path();
        run->scan_options = state_binder->effective_scan_options();
        run->log_prompts = should_log_prompts();
    }
    // A factory set on the window takes precedence over the default one.
    DefaultImageAnalyzerFactory::Factory image_factory =
        image_analyzer_factory ? image_analyzer_factory : DefaultImageAnalyzerFactory::get();
    // The entry lists, the stop flag and the remembered CPU answer are pointers to the window's
    // own members, so the worker fills the window's lists directly. That is why
    // handle_analysis_finished reads new_files_to_sort just after finish_outcome has joined the
    // worker.
    return AnalysisWorkflowContext{
        .settings = run->settings,
        .database = database,
        .categorization_service = *run->categorization_service,
        .results_coordinator = results_coordinator,
        .logger = core_logger,
        .local_model_selected = &run->local_llm_selected,
        .cached_entries = &already_categorized_files,
        .new_entries = &new_files_with_categories,
        .pending_entries = &files_to_categorize,
        .files_to_sort = &new_files_to_sort,
        .stop_requested = &stop_analysis,
        .text_cpu_fallback_answer = &text_cpu_fallback_decision,
        .folder_path = [run] { return run->folder; },
        .translate = [](const char* text) { return AnalysisProgressTranslation::translate(text); },
        .should_stop = [this] { return stop_analysis.load(); },
        .append_message = [this](const std::string& line) { progress_controller.append_message(line); },
        .prune_empty_cached_entries = [this](const std::string& folder) { prune_empty_cached_entries_for(folder); },
        .log_cached_summary = [this] { log_cached_highlights(); },
        .log_pending_queue = [this] { log_pending_queue(); },
        .scan_options = [run] { return run->scan_options; },
        .filter_entries = [](std::vector<FileEntry>&) {},
        .results_changed = [] {},
        // Hands the checks and the box to the GUI thread itself.
        .offer_johnny_decimal_plugin = [this] { return maybe_show_johnny_decimal_plugin_suggestion({}); },
        .configure_stages = [this](const std::vector<AnalysisProgressStagePlan>& stages) {
            progress_controller.configure_stages(stages);
        },
        .set_stage_items = [this](AnalysisProgressStageId stage, const std::vector<FileEntry>& items) {
            progress_controller.set_stage_items(stage, items);
        },
        .set_active_stage = [this](AnalysisProgressStageId stage) { progress_controller.set_active_stage(stage); },
        .mark_stage_item_in_progress = [this](AnalysisProgressStageId stage, const FileEntry& item) {
            progress_controller.mark_stage_item_in_progress(stage, item);
        },
        .mark_stage_item_completed = [this](AnalysisProgressStageId stage, const FileEntry& item) {
            progress_controller.mark_stage_item_completed(stage, item);
        },
        .mark_stage_item_skipped = [this](AnalysisProgressStageId stage, const FileEntry& item) {
            progress_controller.mark_stage_item_skipped(stage, item);
        },
        .mark_stage_item_failed = [this](AnalysisProgressStageId stage, const FileEntry& item) {
            progress_controller.mark_stage_item_failed(stage, item);
        },
        .make_llm_client =
            [this, run] {
                // Built from the run's settings, not the window's, so a model chosen in the window
                // during the run does not change the client. A null client is passed on to the
                // coordinator as it is.
                auto client = make_llm_client_for(run->settings);
                if (client) client->set_prompt_logging_enabled(run->log_prompts);
                return client;
            },
        .prompt_logging_enabled = [run] { return run->log_prompts; },
        .localize_suggested_names = true,
        .prompt_visual_cpu_fallback = [this](const std::string& reason) { return prompt_visual_cpu_fallback(reason); },
        .prompt_continue_without_visual_analysis =
            [this](const std::string& reason) { return prompt_continue_without_visual_analysis(reason); },
        .notify_recategorization_reset =
            [this](const CategorizedFile& file, const std::string& reason) {
                notify_recategorization_reset(file, reason);
            },
        .process_only_filters_always = false,
        .rename_without_content_analysis = false,
        .make_image_analyzer = std::move(image_factory),
    };
}

// --- The model client factory ----------------------------------------------------

namespace {

// The window names one cause for both: the choice's files are not set up.
LlmClientFactory::Texts window_client_texts()
{
    const std::string missing = "Required environment variable for selected model is not set";
    return {.unset_choice = missing, .missing_model_path = missing};
}

} // namespace

// Uses the window's settings as they stand now, in contrast to the client a run's context makes
// from its own copy. run_consistency_pass takes its client from here.
std::unique_ptr<ILLMClient> MainApp::make_llm_client()
{
    auto client = make_llm_client_for(settings);
    if (client) client->set_prompt_logging_enabled(should_log_prompts());
    return client;
}

// Creates a client tied to this window: it can ask the CPU question, which blocks the calling
// thread until answered, write progress lines and notice a stop request. Label updates go through
// run_on_ui, since the client may be made and used on the worker. The label is refreshed once more
// after creation, also when no client came back.
std::unique_ptr<ILLMClient> MainApp::make_llm_client_for(const Settings& run_settings)
{
    LlmClientFactory::Hooks hooks;
    hooks.text_cpu_fallback = [this](const std::string& reason) { return prompt_text_cpu_fallback(reason); };
    hooks.append_message = [this](const std::string& line) { progress_controller.append_message(line); };
    hooks.status_reported = [this] { run_on_ui([this] { refresh_backend_status_label(); }); };
    hooks.stop_requested = [this] { return stop_analysis.load(std::memory_order_acquire); };
    hooks.translate = [](const char* text) { return to_utf8(tr_main(text)); };
    auto client = LlmClientFactory::create(run_settings, window_client_texts(), hooks);
    run_on_ui([this] { refresh_backend_status_label(); });
    return client;
}

// A client with empty hooks: it asks no question, writes no progress lines to this window and does
// not watch its stop flag. Prompt logging is not switched on here either.
std::unique_ptr<ILLMClient> MainApp::make_plain_llm_client(const Settings& client_settings)
{
    return LlmClientFactory::create(client_settings, window_client_texts(), {});
}

bool MainApp::should_log_prompts() const { return development_mode && development_prompt_logging; }

// --- The questions ------------------------------------------------------------------

bool MainApp::prompt_text_cpu_fallback(const std::string& reason)
{
    return ask_question(text_cpu_fallback_decision, 0, reason);
}

bool MainApp::prompt_visual_cpu_fallback(const std::string& reason)
{
    return ask_question(visual_cpu_fallback_decision, 1, reason);
}

bool MainApp::prompt_continue_without_visual_analysis(const std::string& reason)
{
    return ask_question(visual_continue_decision, 2, reason);
}

// Asks once and remembers: the first answer goes into remembered and later failures of the same
// kind get it back without a box, until on_analyze_clicked resets it for the next run. It may be
// called from either thread and blocks until there is an answer or the run is being stopped.
bool MainApp::ask_question(std::optional<bool>& remembered, int kind, const std::string& reason)
{
    if (remembered) return *remembered;
    // A run being stopped or a closing window asks nothing more.
    if (blocking_posts_declined()) return false;
    const Question& question = kQuestions[kind];
    struct Answer {
        std::mutex mutex;
        std::condition_variable signal;
        bool done = false;
        bool ok = false;
    };
    // Shared, because the waiting worker can give up and return while the queued box is still to
    // come or still open. The box then writes into an Answer that lives on. The reason is copied
    // for the same cause, and question refers to a constant table that outlasts both.
    auto answer = std::make_shared<Answer>();
    auto show = [this, &question, answer, reason] {
        // Checked again because the run may have been stopped between posting and showing. Setting
        // done with ok left false wakes the worker with a refusal.
        if (blocking_posts_declined()) {
            std::lock_guard lock(answer->mutex);
            answer->done = true;
            answer->signal.notify_all();
            return;
        }
        QMessageBox box(question.icon, tr_main(question.title), tr_main(question.text),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Ok);
        box.setInformativeText(tr_main(question.informative));
        if (question.detailed_reason && !reason.empty()) box.setDetailedText(QString::fromStdString(reason));
        box.setWindowModality(Qt::ApplicationModal);
        // Lets other code of the window reach the open box. The box lives on this stack frame, so
        // the pointer is cleared as soon as exec returns.
        active_question_box = &box;
        const int result = box.exec();
        active_question_box = nullptr;
        std::lock_guard lock(answer->mutex);
        answer->ok = result == QMessageBox::Ok;
        answer->done = true;
        answer->signal.notify_all();
    };
    // On the GUI thread the box has to be shown directly: queuing it and then waiting here would
    // block the very thread that should show it.
    if (QThread::currentThread() == thread()) {
        show();
    } else {
        QMetaObject::invokeMethod(this, show, Qt::QueuedConnection);
        std::unique_lock lock(answer->mutex);
        while (!answer->done) {
            // A stop request does not signal this condition, so the wait ends every 20 ms to look
            // for one; a cancelled run is thus let go within about that time. The loop around it
            // also covers spurious wake-ups.
            answer->signal.wait_for(lock, std::chrono::milliseconds(20));
            if (!answer->done && blocking_posts_declined()) return false;
        }
    }
    bool ok = false;
    {
        std::lock_guard lock(answer->mutex);
        ok = answer->ok;
    }
    // Closed by the window (cancel, close): declined without a word.
    if (!ok && blocking_posts_declined()) return false;
    // Reached just for an answer that counts as the user's own. A box closed by a stop or a
    // closing window returned above and leaves nothing remembered.
    remembered = ok;
    if (!ok) {
        // Declining any of the three questions stops the run, as the box text says. Kind 0 also
        // asks the window to stop, on the GUI thread.
        stop_analysis.store(true);
        progress_controller.append_message(to_utf8(tr_main(question.decline_line)));
        if (kind == 0) run_on_ui([this] { request_stop_analysis(); });
    }
    // The format string is picked at run time, so fmt::runtime is needed to skip the compile-time
    // check. An empty reason writes no log line at all.
    if (!reason.empty()) core_logger->warn(fmt::runtime(ok ? question.accept_log : question.decline_log), reason);
    return ok;
}

// --- Forwarders ---------------------------------------------------------------------

void MainApp::append_progress(const std::string& message) { progress_controller.append_message(message); }
void MainApp::report_progress(const std::string& message) { progress_controller.append_message(message); }
bool MainApp::should_show_progress_message_in_dialog(const std::string& message) const
{
    return progress_controller.should_show_message_in_dialog(message);
}
void MainApp::configure_progress_stages(const std::vector<AnalysisProgressStagePlan>& stages)
{
    progress_controller.configure_stages(stages);
}
void MainApp::set_progress_stage_items(AnalysisProgressStageId stage, const std::vector<FileEntry>& items)
{
    progress_controller.set_stage_items(stage, items);
}
void MainApp::set_progress_active_stage(AnalysisProgressStageId stage) { progress_controller.set_active_stage(stage); }
void MainApp::mark_progress_stage_item_in_progress(AnalysisProgressStageId stage, const FileEntry& item)
{
    progress_controller.mark_stage_item_in_progress(stage, item);
}
void MainApp::mark_progress_stage_item_completed(AnalysisProgressStageId stage, const FileEntry& item)
{
    progress_controller.mark_stage_item_completed(stage, item);
}
void MainApp::mark_progress_stage_item_skipped(AnalysisProgressStageId stage, const FileEntry& item)
{
    progress_controller.mark_stage_item_skipped(stage, item);
}
bool MainApp::should_abort_analysis() const { return stop_analysis.load(); }

// --- The outcome ----------------------------------------------------------------------

void MainApp::handle_analysis_outcome(std::uint64_t generation, AnalysisRunResult result)
{
    // A stale outcome must not join the next run's thread, free its lease
    // or close its dialog.
    if (generation != analysis_generation) {
        core_logger->info("Dropped the outcome of an earlier analysis run.");
        return;
    }
    // A run the window ended may still come back Finished with partial
    // results: it was cancelled and opens no review.
    if (analysis_ended_by_window) {
        handle_analysis_cancelled();
        return;
    }
    switch (result.status) {
    case AnalysisRunResult::Status::Finished: handle_analysis_finished(); break;
    case AnalysisRunResult::Status::Cancelled: handle_analysis_cancelled(); break;
    case AnalysisRunResult::Status::Failed: handle_analysis_failure(result.error); break;
    }
}

// The clean-up shared by all three outcomes, and its order matters. The worker is joined before
// the lease is released, so the lock covers its last work. The stop flag is cleared after the
// join, or a worker still running could miss the stop. Returns false when the window did not stay
// open, and callers then show nothing more.
bool MainApp::finish_outcome(bool failed)
{
    update_analyze_button_state(false);
    join_analysis_thread();
    finish_held_back_storage_rebuild();
    const bool still_open = release_analysis_runtime_lock(true);
    if (failed) schedule_destination_depth_validation();
    close_progress_dialog();
    stop_analysis.store(false);
    return still_open;
}

void MainApp::handle_analysis_finished()
{
    if (!finish_outcome(false)) return;
    if (new_files_to_sort.empty()) {
        handle_no_files_to_sort();
        resolve_held_back_folder_choice();
        return;
    }
    // The run's list is taken, not copied (the next run makes its own): at
    // 100,000 results each copy held the window for tens of milliseconds.
    const auto files = std::make_shared<const std::vector<CategorizedFile>>(std::move(new_files_to_sort));
    // A moved-from vector is valid but its content is not specified; clear makes it surely empty
    // for the next check of the list.
    new_files_to_sort.clear();
    // The tree's slices and the review share one list. The rows appended later hold their own
    // share of it, and the local pointer keeps it alive for the review, which takes it by
    // reference.
    populate_tree_view(files);
    show_results_dialog(*files);
    resolve_held_back_folder_choice();
}

void MainApp::say_in_status_bar(const QString& text)
{
    AlertLabelAccessible::say(status_alert_label, text);
    // It stays as long as a status message did; a later one replaces it.
    QTimer::singleShot(4000, status_alert_label.data(), [label = status_alert_label, text] {
        // Clears the label just when it still shows this message. With "A" said at 0 s and "B" at
        // 3 s, the first timer finds "B" at 4 s and leaves it, and the second clears it at 7 s.
        // The label is also the timer's context, so no call arrives after it is gone.
        if (label != nullptr && label->text() == text) AlertLabelAccessible::say(label, QString());
    });
}

// Serves both a run that reported itself cancelled and one the window had ended, whatever status
// that one came back with.
void MainApp::handle_analysis_cancelled()
{
    if (!finish_outcome(false)) return;
    say_in_status_bar(tr_main("Analysis cancelled"));
    status_ready = false;
    resolve_held_back_folder_choice();
}

void MainApp::handle_analysis_failure(const std::string& message)
{
    if (!finish_outcome(true)) return;
    show_error_dialog(message);
    resolve_held_back_folder_choice();
}

void MainApp::handle_no_files_to_sort() { show_error_dialog(catalogue("There are no files or directories to categorize.")); }

// For callers that keep their own vector: the rows are made over several turns, so the list is
// copied once into shared ownership. The overload below avoids that copy.
void MainApp::populate_tree_view(const std::vector<CategorizedFile>& files)
{
    populate_tree_view(std::make_shared<const std::vector<CategorizedFile>>(files));
}

void MainApp::populate_tree_view(std::shared_ptr<const std::vector<CategorizedFile>> files)
{
    if (!results_model) return;
    // Old rows go before the new fill starts, and the raised generation number then stops slices
    // of an earlier fill that are still queued; without it they would append old rows among the
    // new ones.
    results_model->removeRows(0, results_model->rowCount());
    // Tens of thousands of results are five cells each, made a slice at a
    // time so the window keeps painting: the review opens while the rest
    // follow.
    append_result_rows(std::move(files), 0, ++result_rows_generation);
}

void MainApp::append_result_rows(std::shared_ptr<const std::vector<CategorizedFile>> files, std::size_t from,
                                 std::uint64_t generation)
{
    // A few milliseconds of rows per turn: the results view takes each row
    // as it comes, and the review opens in the same turn as the first slice.
    constexpr qint64 kMsPerTurn = 6;
    constexpr std::size_t kRowsPerCheck = 100;
    if (!results_model || generation != result_rows_generation) return;
    QElapsedTimer turn;
    turn.start();
    std::size_t index = from;
    // The index == from test guarantees at least one batch per turn, so even a slow machine gets
    // ahead. The clock is read once per 100 rows. For 250 files, a turn that runs out of time
    // after the first batch stops at 100, and the next one goes on with 100 to 199.
    while (index < files->size() && (index == from || turn.elapsed() < kMsPerTurn)) {
        const std::size_t end = std::min(files->size(), index + kRowsPerCheck);
        for (; index < end; ++index) {
            const CategorizedFile& file = (*files)[index];
            const bool directory = file.type == FileType::Directory;
            auto* name = new QStandardItem(QString::fromStdString(file.fileName));
            auto* type = new QStandardItem(directory ? tr_main("Directory") : tr_main("File"));
            // The shown text is translated, so the kind is also stored under UserRole as a fixed
            // "D" or "F" that code can compare in any language. The status cell does the same with
            // "ready".
            type->setData(directory ? QStringLiteral("D") : QStringLiteral("F"), Qt::UserRole);
            auto* category = new QStandardItem(QString::fromStdString(file.category));
            auto* subcategory = new QStandardItem(QString::fromStdString(file.subcategory));
            auto* status = new QStandardItem(tr_main("Ready"));
            status->setData(QStringLiteral("ready"), Qt::UserRole);
            // The model takes ownership of the five items, which is why they are created with new
            // and not deleted here.
            results_model->appendRow({name, type, category, subcategory, status});
        }
    }
    if (index < files->size()) {
        // The zero timer lets waiting events through before the next slice and is dropped if the
        // window goes first. Moving files into it is fine here because the loop above has finished
        // with the list.
        QTimer::singleShot(0, this, [this, files = std::move(files), index, generation] {
            append_result_rows(files, index, generation);
        });
    }
}

// Makes the review, shows it, and once show_results has returned stores the user's choices back in
// the window's settings. A std::exception on the way is logged and shown instead of leaving the
// event handler.
void MainApp::show_results_dialog(const std::vector<CategorizedFile>& files)
{
    // The run's end (its window closed, the results' first rows) has taken
    // this turn already: the window paints and answers before the review is
    // made; what the user does meanwhile waits for the review.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        const bool subcategories = use_subcategories_checkbox && use_subcategories_checkbox->isChecked();
        // The dialog shares the provider: a registry rebuild while it is open
        // cannot pull the ground from under it.
        auto dialog = std::make_unique<CategorizationDialog>(&database, storage_provider, subcategories,
                                                             data_dir + "/undo", settings.get_category_language(),
                                                             this, &learning_store, &review_history);
        // Applying and undoing in the dialog take the window's analysis lock.
        dialog->analysis_lock = analysis_runtime_lock;
        // A run into an existing folder tree reviews in that mode, also when
        // no entry could be routed (then no entry may go to category folders).
        const Settings& run_settings = current_run ? current_run->settings : settings;
        // Taken from the run's settings where there is a run, since the window's mode may have
        // been switched while it worked. host_folder_tree is assigned just in this mode and
        // carries whether new folders may be suggested.
        if (run_settings.get_sorting_mode() == SortingMode::ExistingFolderTree) {
            dialog->host_folder_tree = run_settings.get_suggest_new_folders();
        }
        dialog->remembered_size = settings.get_review_window_size();
        review_dialog = std::move(dialog);
        review_dialog->show_results(files, get_destination_folder_path(), settings.get_include_subdirectories(),
                                    settings.get_offer_rename_images(), settings.get_offer_rename_documents(),
                                    settings.get_review_auto_approve_filename_changes(),
                                    settings.get_review_auto_approve_categorization());
        // The values are read back after the review, as the user can change them there. They go to
        // the window's settings, so they count for the next review and the next run.
        settings.set_review_auto_approve_filename_changes(
            review_dialog->review_auto_approve_filename_changes_enabled());
        settings.set_review_auto_approve_categorization(review_dialog->review_auto_approve_categorization_enabled());
        settings.set_review_window_size(review_dialog->size_to_remember());
        review_rows_not_reached = review_dialog->rows_not_reached;
        review_rows_of_batch = review_dialog->rows_of_last_batch;
        // The ready text is brought up to date just when rows were left over and no analysis, here
        // or elsewhere, has a claim on the status bar.
        if (review_rows_not_reached > 0 && !analysis_in_progress && !analysis_lock_held_elsewhere) {
            statusBar()->showMessage(ready_status_text());
            status_ready = true;
        }
        // The closed review stays (a language switch still reaches it), but
        // without its rows; once they have gone, the freed memory goes back
        // to the system.
        review_dialog->release_rows([] {
#ifdef __GLIBC__
            // Asks glibc to return free heap pages to the system. It sits in the callback because
            // calling it before the rows are gone would find little to give back. The call is
            // specific to glibc, hence the same guard as around its header.
            malloc_trim(0);
#endif
        });
    } catch (const std::exception& e) {
        ui_logger->error("Error showing results dialog: {}", e.what());
        show_error_dialog(fmt::format("Failed to show results dialog: {}", e.what()));
    }
}

// --- The run's cache reports (worker) -----------------------------------------------------

void MainApp::prune_empty_cached_entries_for(const std::string& folder)
{
    CategorizationService& service =
        current_run && current_run->categorization_service ? *current_run->categorization_service
                                                            : categorization_service;
    const std::vector<CategorizedFile> removed = service.prune_empty_cached_entries(folder);
    if (removed.empty()) return;
    core_logger->warn("Cleared {} cached categorization entr{} with empty values for '{}'", removed.size(),
                      removed.size() == 1 ? "y" : "ies", folder);
    for (const auto& entry : removed) core_logger->warn("  - {}", entry.fileName);
    std::string reason = "Cached category was empty. The item will be analyzed again.";
    const bool local = current_run ? current_run->local_llm_selected : local_llm_selected;
    if (!local) reason += " Configure your remote API key before analyzing.";
    notify_recategorization_reset(removed, reason);
}

// Called from the worker, so the list and the reason are copied into shared pointers that outlive
// the caller. The dialog is tested inside the posted call, on the GUI thread, because it may have
// been closed by then.
void MainApp::notify_recategorization_reset(const std::vector<CategorizedFile>& files, const std::string& reason)
{
    if (files.empty()) return;
    auto shared_files = std::make_shared<const std::vector<CategorizedFile>>(files);
    auto shared_reason = std::make_shared<const std::string>(reason);
    run_on_ui([this, shared_files, shared_reason] {
        if (!progress_dialog) return;
        for (const auto& file : *shared_files) {
            // Both values go into one arg call, which replaces the markers in a single pass. A
            // file called "50%2.txt" therefore keeps its name; with two chained calls, the reason
            // would land inside it.
            progress_dialog->append_text(to_utf8(tr_main("[WARN] %1 will be re-categorized: %2")
                                                     .arg(QString::fromStdString(file.fileName),
                                                          QString::fromStdString(*shared_reason))));
        }
    });
}

void MainApp::notify_recategorization_reset(const CategorizedFile& file, const std::string& reason)
{
    notify_recategorization_reset(std::vector<CategorizedFile>{file}, reason);
}

void MainApp::log_cached_highlights()
{
    const auto translate = [](const char* text) { return to_utf8(tr_main(text)); };
    for (const auto& line : AnalysisQueueLog::cached_highlights(already_categorized_files, translate)) {
        progress_controller.append_message(line);
    }
}

// Checks the atomic flag instead of progress_dialog itself, because this runs on the worker while
// the GUI thread owns that pointer. With the dialog closed, no lines are built for the queue.
void MainApp::log_pending_queue()
{
    if (!progress_dialog_open.load()) return;
    const auto translate = [](const char* text) { return to_utf8(tr_main(text)); };
    for (const auto& line : AnalysisQueueLog::pending_queue(files_to_categorize, translate)) {
        progress_controller.append_message(line);
    }
}

// Does nothing once a stop is requested or when there are no categorized entries to work on. The
// remembered CPU answer is cleared first, so a GPU failure in this pass asks the user anew. The
// client is made through a callback, when the service calls for it, and the stop flag is handed
// over so the pass can watch it.
void MainApp::run_consistency_pass()
{
    if (stop_analysis.load() || already_categorized_files.empty()) return;
    text_cpu_fallback_decision.reset();
    consistency_service.run(
        already_categorized_files, new_files_with_categories, [this] { return make_llm_client(); }, stop_analysis,
        settings.get_category_language(),
        [this](const std::string& line) { progress_controller.append_message(line); });
}
