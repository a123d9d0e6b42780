/*
 * Opens the program's windows one after another for the language tests and hands each to a visitor
 * callback. interface_windows() is the table that pairs a name with its opener, and a test case
 * refers to a window by its index there. Openers go through visit_shown for windows that do not
 * block and through visit_modal for dialogs that run their own event loop. Both call settle()
 * first, so the visitor sees finished layouts. The openers take their language from the
 * translation manager, so switch_interface_language has to run before them.
 */
#include "InterfaceWindows.hpp"


#include "IsolatedEnvironment.hpp"
#include "ScriptedModelEndpoint.hpp"
#include "WaitFor.hpp"
#include "config/Settings.hpp"
#include "config/TranslationManager.hpp"
#include "config/Utils.hpp"
#include "folder_structures/FolderStructurePluginManager.hpp"
#include "storage/StoragePluginManager.hpp"
#include "support/LocalRuntimeSupport.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/review/BulkEditDialog.hpp"
#include "ui/review/DryRunPreviewDialog.hpp"
#include "ui/main_window/CategorizationProgressDialog.hpp"
#include "ui/model_selection/CustomApiDialog.hpp"
#include "ui/model_selection/CustomLLMDialog.hpp"
#include "ui/folder_structure/FolderStructureInitializerDialog.hpp"
#include "ui/folder_structure/FolderStructurePluginDialog.hpp"
#include "ui/model_selection/LLMSelectionDialog.hpp"
#include "ui/main_window/MainApp.hpp"
#include "ui/main_window/MainAppHelpActions.hpp"
#include "ui/plugins/PluginsDialog.hpp"
#include "ui/main_window/SortingRulesDialog.hpp"
#include "ui/plugins/StoragePluginDialog.hpp"
#include "ui/benchmark/SuitabilityBenchmarkDialog.hpp"
#include "ui/main_window/WhitelistManagerDialog.hpp"
#include "updates/BackendManagementDialog.hpp"
#include "updates/BackendSetupDialog.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tessary::test {

namespace {

// Settings as the user left them, in the language the test switched to: the
// main window applies its settings' language when it is built, and would
// otherwise come up in English whatever the case's language.
void load_in_interface_language(Settings& settings)
{
    // The language is set after the load, which could otherwise bring the saved one back.
    settings.load();
    settings.set_language(TranslationManager::instance().current_language());
}

// Runs `show`, which opens a modal dialog and returns once it is closed;
// visits the first modal dialog (one for which `wanted` holds) once it
// shows, then rejects it.
void visit_modal(const std::function<void()>& show, const std::function<void(QWidget&)>& visit,
                 const std::function<bool(QDialog&)>& wanted = {})
{
    // The timer's lambda refers to these locals. That holds because show() blocks until the dialog
    // is closed, and the timer, with its connection, is destroyed on return.
    bool visited = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A tick is passed over while no dialog is modal, while it is not yet visible, or while
        // `wanted` refuses it; the next tick looks again 20 ms later. An empty `wanted` accepts
        // the first dialog.
        if (visited || dialog == nullptr || !dialog->isVisible() || (wanted && !wanted(*dialog))) return;
        // Marked and stopped before settle(), which runs events itself: another tick in there
        // would otherwise visit the same dialog a second time.
        visited = true;
        timer.stop();
        settle();
        visit(*dialog);
        // Ends the dialog's event loop, which lets the blocked show() return.
        dialog->reject();
    });
    timer.start();
    show();
    // Reached without a visit when show() returned and no dialog came up. Without the exception
    // the test would pass with nothing checked.
    if (!visited) throw std::runtime_error("the dialog did not open");
}

// For windows whose show() returns at once. The dialog is hidden but not destroyed, as it belongs
// to the caller, and nothing entered in it is accepted.
template <typename Dialog>
void visit_shown(Dialog& dialog, const std::function<void(QWidget&)>& visit)
{
    dialog.show();
    settle();
    visit(dialog);
    dialog.hide();
}

// The main window as "tessary --test" builds it (development menus too).
void main_window(const std::function<void(QWidget&)>& visit)
{
    // Declared before the window, so that the settings outlive it.
    Settings settings;
    load_in_interface_language(settings);
    MainApp window(settings, true, true);
    visit_shown(window, visit);
    window.shutdown();
}

// Three text files analysed against a scripted endpoint: the progress
// dialog while the first answer is held, then the review of the plan.
void analysis(const std::function<void(QWidget&)>& visit)
{
    // Runs in two halves around the held answer. While the endpoint holds it, the progress dialog
    // stays up and can be visited; once it is released, the analysis goes on to the review, which
    // a polling timer catches.
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    Settings settings;
    load_in_interface_language(settings);
    CustomApiEndpoint custom;
    custom.name = "Scripted";
    custom.base_url = endpoint.base_url();
    custom.model = "scripted";
    // The upsert returns the id under which the endpoint was stored, and that id is what makes it
    // the active one.
    settings.set_active_custom_api_id(settings.upsert_custom_api_endpoint(custom));
    settings.set_llm_choice(LLMChoice::Remote_Custom);
    settings.set_sorting_mode(SortingMode::GeneratedCategories);
    // The second visit waits for the review dialog, so approval must not happen without it.
    settings.set_review_auto_approve_categorization(false);
    QTemporaryDir root;
    const fs::path folder = fs::path(root.path().toStdString()) / "sort-me";
    fs::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the analysis reads them. Each holds its own name as its text.
    for (const char* name : {"tax-2025.txt", "invoice.txt", "notes.txt"}) std::ofstream(folder / name) << name;

    // The profile lies beside "sort-me", not inside it, so the program's own files are not among
    // those analysed.
    MainApp window(settings, false, true, (fs::path(root.path().toStdString()) / "profile").string());
    window.show();
    window.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
    // Must precede the click: an answer that came at once could finish the analysis before the
    // progress dialog was visited.
    endpoint.hold_until_released();
    window.on_analyze_clicked();
    // Both conditions are needed, since the dialog pointer alone does not show that a request has
    // reached the endpoint.
    if (!wait_for([&] { return endpoint.started_requests() >= 1 && window.progress_dialog != nullptr; })) {
        throw std::runtime_error("the analysis did not start");
    }
    settle();
    visit(*window.progress_dialog);
    bool reviewed = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The cast picks out the review, as another dialog, such as the progress dialog, may be
        // the active modal widget on earlier ticks.
        auto* review = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget());
        if (reviewed || review == nullptr || !review->isVisible()) return;
        reviewed = true;
        poll.stop();
        settle();
        visit(*review);
        review->reject();
    });
    // Started before the answers are released, so the timer is already running when the review
    // opens and blocks in its own event loop.
    poll.start();
    endpoint.release_answers();
    // The review alone is not the end: the worker thread must also have been joined, which is when
    // joinable() turns false. Both together get 30 seconds.
    const bool ended = wait_for([&] { return reviewed && !window.analysis_thread.joinable(); }, 30s);
    // After a timeout the timer is still active, and its lambda must not fire during the shutdown.
    poll.stop();
    window.shutdown();
    // Thrown after the shutdown, so that a failed run has also shut its window down.
    if (!ended) throw std::runtime_error("the analysis did not reach its review");
}

void progress_dialog(const std::function<void(QWidget&)>& visit)
{
    // Needs no analysis: the stages are filled by hand. They list 3 pictures, 1 document and 5
    // entries in all, the fifth being a folder.
    CategorizationProgressDialog dialog(nullptr, nullptr, true);
    std::vector<FileEntry> pictures, documents;
    for (const char* name : {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"}) {
        pictures.push_back(FileEntry{std::string("/home/user/Pictures/") + name, name, FileType::File});
    }
    documents.push_back(FileEntry{"/home/user/Pictures/scan.pdf", "scan.pdf", FileType::File});
    std::vector<FileEntry> all = pictures;
    all.insert(all.end(), documents.begin(), documents.end());
    all.push_back(FileEntry{"/home/user/Pictures/Holiday", "Holiday", FileType::Directory});
    dialog.configure_stages({{AnalysisProgressStageId::ImageAnalysis, pictures},
                             {AnalysisProgressStageId::DocumentAnalysis, documents},
                             {AnalysisProgressStageId::FindingDestinations, all}});
    // Puts the three pictures in three different states, completed, skipped and in progress, while
    // the other two stages stay unmarked.
    dialog.mark_stage_item_completed(AnalysisProgressStageId::ImageAnalysis, pictures[0]);
    dialog.mark_stage_item_skipped(AnalysisProgressStageId::ImageAnalysis, pictures[1]);
    dialog.mark_stage_item_in_progress(AnalysisProgressStageId::ImageAnalysis, pictures[2]);
    visit_shown(dialog, visit);
}

void model_selection(const std::function<void(QWidget&)>& visit)
{
    Settings settings;
    load_in_interface_language(settings);
    settings.set_llm_choice(LLMChoice::Local_4b_Qwen35);
    settings.set_llm_downloads_expanded(true);
    // Answers that there is no network, whatever the machine has. The probe is set on Utils and
    // not on the dialog, so it is cleared below for the tests that follow; the inner block
    // destroys the dialog while the stub still stands.
    Utils::set_network_availability_probe([] { return false; });
    {
        LLMSelectionDialog dialog(settings);
        visit_shown(dialog, visit);
    }
    Utils::set_network_availability_probe({});
}

void custom_model_editor(const std::function<void(QWidget&)>& visit)
{
    // The values are matched by position, so a field inserted into CustomLLM would shift them, and
    // strings would still compile in the wrong place.
    CustomLLMDialog dialog(nullptr, CustomLLM{"", "My Llama 3.1 8B", "Good at file names.",
                                              "/home/user/models/llama-3.1-8b.gguf", ""});
    visit_shown(dialog, visit);
}

void custom_api_editor(const std::function<void(QWidget&)>& visit)
{
    CustomApiDialog dialog(nullptr, CustomApiEndpoint{"", "Ollama on this computer", "Vision model for photos.",
                                                      "http://localhost:11434/v1", "", "llava:13b", true});
    visit_shown(dialog, visit);
}

void whitelist_manager(const std::function<void(QWidget&)>& visit, bool form)
{
    Settings settings;
    load_in_interface_language(settings);
    MainApp window(settings, false, true);
    window.show();
    window.show_whitelist_manager();
    // The window keeps ownership; the pointer is valid while the window lives.
    WhitelistManagerDialog* manager = window.whitelist_dialog.get();
    if (manager == nullptr) throw std::runtime_error("no whitelist manager");
    manager->list_widget->setCurrentRow(0);
    settle();
    // With `form` set the visitor gets the edit form alone and not the manager behind it. The form
    // blocks until closed, hence visit_modal.
    if (form) {
        WhitelistEntry entry;
        entry.categories = {"Finance", "Travel"};
        // Finance has two subcategories and Travel has none, so the form gets a category of either
        // kind.
        entry.subcategories_by_category = {{"Finance", {"Invoices", "Taxes"}}};
        visit_modal([&] { show_edit_dialog(manager, QStringLiteral("Household"), entry, &window.whitelist_store); },
                    visit);
    } else {
        visit(*manager);
    }
    manager->hide();
    window.shutdown();
}

void sorting_rules(const std::function<void(QWidget&)>& visit)
{
    Settings settings;
    load_in_interface_language(settings);
    // Every group unfolded, so that every control shows.
    settings.set_sorting_mode(SortingMode::GeneratedCategories);
    // These are set before the window is built, because its sorting rules dialog already exists
    // when it is fetched below.
    settings.set_analyze_images_by_content(true);
    settings.set_image_options_expanded(true);
    settings.set_analyze_documents_by_content(true);
    settings.set_document_options_expanded(true);
    MainApp window(settings, false, true);
    window.show();
    SortingRulesDialog* dialog = window.sorting_rules_dialog.data();
    if (dialog == nullptr) throw std::runtime_error("no sorting rules dialog");
    visit_shown(*dialog, visit);
    window.shutdown();
}

void benchmark(const std::function<void(QWidget&)>& visit)
{
    // Comes before the dialog is built, so that the dialog finds the runtime loaded.
    ensure_runtime_loaded();
    Settings settings;
    load_in_interface_language(settings);
    // Declared before the dialog and so destroyed after it: the folder is deleted, with its
    // contents, once the dialog has gone.
    QTemporaryDir runtime;
    SuitabilityBenchmarkDialog dialog(settings, nullptr, fs::path(runtime.path().toStdString()));
    visit_shown(dialog, visit);
}

// An application folder holding the build's pack list.
BackendSetupDialog::Options backend_options(const fs::path& root)
{
    const fs::path app = root / "application";
    fs::create_directories(app);
    // Overwriting lets the options be made twice over the same root, where a plain copy would
    // throw because the file exists.
    fs::copy_file(TESSARY_TEST_BACKEND_PACKS_JSON, app / "BackendPacks.json", fs::copy_options::overwrite_existing);
    BackendSetupDialog::Options options;
    options.application_dir = app;
    options.downloads_dir = root / "downloads";
    // A default value in place of what the machine has, so the input to the dialog is the same
    // wherever the test runs.
    options.hardware = BackendHardwareSupport{};
    return options;
}

void runtime_setup(const std::function<void(QWidget&)>& visit)
{
    // Holds both the application and the downloads folder, so it has to outlive the dialog.
    QTemporaryDir root;
    BackendSetupDialog dialog(backend_options(fs::path(root.path().toStdString())));
    visit_shown(dialog, visit);
}

void runtime_management(const std::function<void(QWidget&)>& visit)
{
    QTemporaryDir root;
    BackendManagementDialog dialog(backend_options(fs::path(root.path().toStdString())));
    visit_shown(dialog, visit);
}

void plugins(const std::function<void(QWidget&)>& visit)
{
    // Has to be in place before the dialog is built, since its pages may be refreshing from then
    // on.
    ScopedEnvVar no_catalog("TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL", " ");
    QTemporaryDir root;
    const std::string config = root.path().toStdString() + "/config";
    PluginsDialog dialog(std::make_shared<FolderStructurePluginManager>(config),
                         std::make_shared<StoragePluginManager>(config));
    // Waits for both pages, because a refresh that ended during the visit could change the texts
    // being checked.
    wait_for([&] {
        return !dialog.folder_structure_page()->refresh_running() && !dialog.storage_page()->refresh_running();
    });
    visit_shown(dialog, visit);
}

void folder_structure(const std::function<void(QWidget&)>& visit)
{
    QTemporaryDir root;
    const fs::path archive = fs::path(root.path().toStdString()) / "Archive";
    // Creates the archive and the three levels under it in one call: the range 10-19, the number
    // 11 within it, and 11.01 within that.
    fs::create_directories(archive / "10-19 Finance/11 Taxes/11.01 Receipts");
    FolderStructurePluginProfile profile;
    profile.id = "johnny_decimal";
    profile.name = "Johnny.Decimal";
    profile.structure_kind = "johnny_decimal";
    FolderStructureInitializerDialog dialog(archive, {profile});
    visit_shown(dialog, visit);
}

// The main window's maintenance dialogs, opened as its menu opens them, over
// a history of one entry.
void maintenance(const std::function<void(QWidget&)>& visit, void (MainApp::*open)())
{
    Settings settings;
    load_in_interface_language(settings);
    MainApp window(settings, false, true);
    window.show();
    ReviewHistoryStore::Entry entry;
    entry.provider_id = "local_fs";
    entry.original_file_name = "invoice.pdf";
    entry.final_file_name = "invoice.pdf";
    entry.category = "Finance";
    entry.source_path = "/home/user/Downloads/invoice.pdf";
    entry.destination_path = "/home/user/Sorted/Finance/invoice.pdf";
    // Recorded before the dialog opens, so that the history is not empty when it is shown.
    window.review_history.record_entry(entry);
    // The parentheses around window.*open are required, as the call would otherwise bind to `open`
    // first.
    visit_modal([&] { (window.*open)(); }, visit);
    window.shutdown();
}

void dry_run_preview(const std::function<void(QWidget&)>& visit)
{
    // The first file keeps its name and moves to Finance; the second is also renamed, from
    // IMG_0001.jpg to "2025-06 Lisbon tram.jpg". The last path of each row is /home/user/Sorted/
    // followed by its second value.
    DryRunPreviewDialog dialog({{"invoice.pdf", "Finance/invoice.pdf", "/home/user/Downloads/invoice.pdf",
                                 "/home/user/Sorted/Finance/invoice.pdf"},
                                {"IMG_0001.jpg", "Travel/2025-06 Lisbon tram.jpg", "/home/user/Downloads/IMG_0001.jpg",
                                 "/home/user/Sorted/Travel/2025-06 Lisbon tram.jpg"}});
    visit_shown(dialog, visit);
}

void whats_new(const std::function<void(QWidget&)>& visit)
{
    // Outside test mode the window checks for updates: on a closed port.
    ScopedEnvVar no_feed("UPDATE_SPEC_FILE_URL", "http://127.0.0.1:9/feed.json");
    Settings settings;
    load_in_interface_language(settings);
    settings.set_language(TranslationManager::instance().current_language());
    MainApp window(settings, false, false);
    // A profile of an earlier version: the notes of this one are new to it.
    settings.set_whats_new_version_shown("1.0.0");
    // The window itself is not shown here; the popup is called for directly. If it finds nothing
    // new to show, visit_modal throws.
    visit_modal([&] { window.maybe_show_whats_new_popup(); }, visit);
    window.shutdown();
}

// What the shown windows show: each visible control's place, size and text.
QString shown_state()
{
    // The text serves to be compared with an earlier one for equality, not to be read. Only
    // buttons, labels and group boxes add their text; other widgets count by place and size.
    QString state;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        // findChildren leaves out the widget it is called on, so the window is added by hand.
        widgets.prepend(top);
        for (QWidget* widget : widgets) {
            if (!widget->isVisible()) continue;
            const QRect place = widget->geometry();
            // The address tells widgets apart, so two of them swapping places counts as a change.
            // The texts are appended afterwards instead of passed to arg(), so a "%1" inside a
            // label stays as it is.
            state += QStringLiteral("%1 %2,%3 %4x%5 ")
                         .arg(reinterpret_cast<quintptr>(widget))
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height());
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                state += button->text();
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                state += label->text();
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                state += group->title();
            }
            state += QLatin1Char('\n');
        }
    }
    return state;
}

} // namespace

// A while for the windows' own start (polish, their first timers), then
// until a round of posted events changes nothing on screen. A window gives
// its controls their keys from a queued call and their layouts adapt to the
// longer texts only in the rounds after; under load the while alone ended
// before, and a label was measured narrower than its new text.
void settle()
{
    // The condition is never true, so this takes the full 100 ms.
    wait_for([] { return false; }, 100ms);
    QString before = shown_state();
    // Ends at the first round that matches the one before. If the screen goes from A to B and
    // stays there, round one compares B with A and goes on, and round two compares B with B and
    // stops.
    wait_for([&] {
        deliver_posted_calls();
        QString now = shown_state();
        // Compared before the move below, which leaves `now` without its text.
        const bool same = now == before;
        before = std::move(now);
        return same;
    });
}

std::vector<InterfaceWindow> interface_windows()
{
    // Builds the table anew on each call but opens nothing; a window is made when its `open` is
    // called. An empty {} is an invalid QSize, which means no fixed size. A case holds a position
    // in this list, so the order must not vary between calls.
    return {
        {"main window", {}, main_window},
        {"analysis", {}, analysis},
        {"progress dialog", {}, progress_dialog},
        {"model selection", {}, model_selection},
        {"custom model editor", {}, custom_model_editor},
        {"custom API editor", {}, custom_api_editor},
        {"whitelist manager", {}, [](const auto& visit) { whitelist_manager(visit, false); }},
        {"whitelist form", {}, [](const auto& visit) { whitelist_manager(visit, true); }},
        {"sorting rules", QSize(650, 640), sorting_rules},
        {"benchmark", QSize(820, 560), benchmark},
        {"runtime setup", {}, runtime_setup},
        {"runtime management", {}, runtime_management},
        {"plugins", {}, plugins},
        {"folder structure", {}, folder_structure},
        {"about", QSize(600, 420), [](const auto& visit) { visit_modal([] { MainAppHelpActions::show_about(nullptr); }, visit); }},
        {"quick start", {}, [](const auto& visit) { visit_modal([] { MainAppHelpActions::show_quick_start(nullptr); }, visit); }},
        {"licence", QSize(520, 320), [](const auto& visit) { visit_modal([] { MainAppHelpActions::show_agpl_info(nullptr); }, visit); }},
        {"what's new", QSize(680, 520), whats_new},
        {"clear cache", {}, [](const auto& visit) { maintenance(visit, &MainApp::show_cache_cleanup_dialog); }},
        {"review history", {}, [](const auto& visit) { maintenance(visit, &MainApp::show_review_history_dialog); }},
        {"dry run preview", {}, dry_run_preview},
        {"bulk edit", {}, [](const auto& visit) {
             BulkEditDialog dialog(true);
             visit_shown(dialog, visit);
         }},
    };
}

QStringList complete_language_codes()
{
    // Empty parts are dropped, so "de,,fr," gives de and fr, and an empty list gives no codes.
    return QString::fromUtf8(TESSARY_TEST_COMPLETE_TRANSLATIONS).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

Language language_of_code(const QString& code) { return languageFromString(code); }

std::vector<LanguageWindowCase> language_window_cases(const QStringList& codes)
{
    std::vector<LanguageWindowCase> all;
    const std::size_t windows = interface_windows().size();
    for (const QString& code : codes) {
        // Goes through all windows of one language before the next. With 22 windows, the codes de
        // and fr give 44 cases: de with 0 to 21, then fr with 0 to 21.
        for (std::size_t i = 0; i < windows; ++i) all.emplace_back(code, i);
    }
    return all;
}

std::string language_window_case_name(const LanguageWindowCase& c)
{
    // "what's new" in German becomes "de_what_s_new". Window names that differ only in punctuation
    // would end up the same, so they have to differ in letters or digits. An index outside the
    // table makes at() throw.
    std::string name = std::get<0>(c).toStdString() + "_" + interface_windows().at(std::get<1>(c)).name;
    for (char& ch : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can have.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

void switch_interface_language(Language language)
{
    // The application object must exist by now, as it is handed to the manager.
    TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), language);
    // Without its catalogue the manager stays in English, and every check
    // would pass on the English texts.
    if (TranslationManager::instance().current_language() != language) {
        throw std::runtime_error("the catalogue of " + languageToString(language) + " did not load");
    }
    // Lets posted language-change events reach the windows already open before the caller looks at
    // them.
    settle();
}

} // namespace tessary::test
