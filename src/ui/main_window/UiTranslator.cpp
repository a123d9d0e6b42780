/*
 * Writes the main window's texts again in the current interface language, on widgets and actions
 * it reaches through the dependencies handed to the constructor. retranslate_all() is the full
 * pass: title, controls, result table, menus, help texts, status bar and the check marks of the
 * language menus. What depends on the moment, such as a running analysis, comes in as State, so
 * the class stores no progress of its own. Targets that are absent are skipped, which lets a pass
 * run while parts of the window do not exist.
 */
#include "ui/main_window/UiTranslator.hpp"

#include "config/Settings.hpp"
#include "ui/widgets/MenuMnemonicController.hpp"
#include "ui/widgets/GeneratedMnemonics.hpp"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Two things can be missing: the address of the QPointer, when no such control was supplied, and
// the widget itself, which QPointer turns to null once it is destroyed. Both come out as null, so
// callers need a single check.
template <typename Widget>
Widget* alive(QPointer<Widget>* pointer)
{
    return pointer != nullptr ? pointer->data() : nullptr;
}

// Reads the pointer through its address on each call, so an action or menu created after the
// translator is still found. A raw pointer does not reset itself when its object dies, so the
// variable behind the address must hold a live object or null.
template <typename T>
T* at(T** address)
{
    return address != nullptr ? *address : nullptr;
}

// A null text or tip means "leave that part as it is". This matters for input fields: on a line
// edit, setText() would replace what the user entered, so such a field gets a tip and no text.
template <typename Widget>
void set_text_and_tip(QPointer<Widget>* pointer, const QString* text, const QString* tip)
{
    Widget* widget = alive(pointer);
    if (widget == nullptr) return;
    // Widget types without a setText() taking a string, such as QComboBox, drop this branch at
    // compile time. The same helper can then set their tooltip.
    if constexpr (requires { widget->setText(*text); }) {
        if (text != nullptr) widget->setText(*text);
    }
    if (tip != nullptr) widget->setToolTip(*tip);
}

void set_action_text(QAction** address, const QString& text)
{
    if (QAction* action = at(address)) action->setText(text);
}

// One text serves three places: the tooltip, the "What's This?" help and the status bar line shown
// while the pointer is over the entry. A null action is accepted, so callers can pass the result
// of at() unchecked.
void set_help(QAction* action, const QString& help)
{
    if (action == nullptr) return;
    action->setToolTip(help);
    action->setWhatsThis(help);
    action->setStatusTip(help);
}

// The category languages that are also interface languages share the text.
constexpr std::pair<CategoryLanguage, Language> kSharedLanguages[] = {
    {CategoryLanguage::Danish, Language::Danish},
    {CategoryLanguage::Dutch, Language::Dutch},
    {CategoryLanguage::English, Language::English},
    {CategoryLanguage::Finnish, Language::Finnish},
    {CategoryLanguage::French, Language::French},
    {CategoryLanguage::German, Language::German},
    {CategoryLanguage::Hindi, Language::Hindi},
    {CategoryLanguage::Icelandic, Language::Icelandic},
    {CategoryLanguage::Italian, Language::Italian},
    {CategoryLanguage::Korean, Language::Korean},
    {CategoryLanguage::Norwegian, Language::Norwegian},
    {CategoryLanguage::SimplifiedChinese, Language::SimplifiedChinese},
    {CategoryLanguage::Spanish, Language::Spanish},
    {CategoryLanguage::Swedish, Language::Swedish},
    {CategoryLanguage::Turkish, Language::Turkish},
};

// Each interface language by its own name, the same in every interface
// language: whoever switched to a language by mistake finds their own again.
QString native_language_name(Language language)
{
    // There is no default label, so a compiler that checks switches over enums can report a
    // language without a name. The return after the switch catches a value outside the enum, for
    // example one cast from a number.
    switch (language) {
    case Language::English: return QStringLiteral("English");
    case Language::French: return QStringLiteral("Français");
    case Language::German: return QStringLiteral("Deutsch");
    case Language::Hindi: return QStringLiteral("हिन्दी");
    case Language::Italian: return QStringLiteral("Italiano");
    case Language::Spanish: return QStringLiteral("Español");
    case Language::Turkish: return QStringLiteral("Türkçe");
    case Language::Korean: return QStringLiteral("한국어");
    case Language::SimplifiedChinese: return QStringLiteral("简体中文");
    case Language::Dutch: return QStringLiteral("Nederlands");
    case Language::Swedish: return QStringLiteral("Svenska");
    case Language::Icelandic: return QStringLiteral("Íslenska");
    case Language::Norwegian: return QStringLiteral("Norsk bokmål");
    case Language::Finnish: return QStringLiteral("Suomi");
    case Language::Danish: return QStringLiteral("Dansk");
    case Language::Portuguese: return QStringLiteral("Português (Portugal)");
    case Language::Polish: return QStringLiteral("Polski");
    case Language::Russian: return QStringLiteral("Русский");
    case Language::Ukrainian: return QStringLiteral("Українська");
    }
    return QStringLiteral("English");
}

// Compares labels as the user reads them: the "&" markers and outer spaces would otherwise take
// part in the ordering. An action without text, such as a plain separator, gets an empty key and
// sorts to the front.
QString menu_action_sort_key(const QAction* action)
{
    if (action == nullptr) return {};
    return MenuMnemonicController::strip_mnemonic_markers(action->text()).trimmed();
}

} // namespace

UiTranslator::UiTranslator(Dependencies dependencies) : deps_(std::move(dependencies))
{
    // A caller may supply its own translation function. Without one, the application's installed
    // translators are asked, under the same "UiTranslator" context that the literals of
    // language_menu_text() are marked with.
    if (!deps_.tr) {
        deps_.tr = [](const char* text) { return QCoreApplication::translate("UiTranslator", text); };
    }
}

QString UiTranslator::tr(const char* text) const
{
    return deps_.tr ? deps_.tr(text) : QCoreApplication::translate("UiTranslator", text);
}

// Returns the English source text, not a translation: QT_TRANSLATE_NOOP just marks the literal for
// lupdate. The result has to go through tr() before it is shown, as translate_menus_and_actions()
// does for the category languages. The interface language menu uses native_language_name()
// instead.
const char* UiTranslator::language_menu_text(Language language)
{
    switch (language) {
    case Language::English: return QT_TRANSLATE_NOOP("UiTranslator", "&English");
    case Language::French: return QT_TRANSLATE_NOOP("UiTranslator", "&French");
    case Language::German: return QT_TRANSLATE_NOOP("UiTranslator", "&German");
    case Language::Hindi: return QT_TRANSLATE_NOOP("UiTranslator", "&Hindi");
    case Language::Italian: return QT_TRANSLATE_NOOP("UiTranslator", "&Italian");
    case Language::Spanish: return QT_TRANSLATE_NOOP("UiTranslator", "&Spanish");
    case Language::Turkish: return QT_TRANSLATE_NOOP("UiTranslator", "&Turkish");
    case Language::Korean: return QT_TRANSLATE_NOOP("UiTranslator", "&Korean");
    case Language::SimplifiedChinese: return QT_TRANSLATE_NOOP("UiTranslator", "&Simplified Chinese");
    case Language::Dutch: return QT_TRANSLATE_NOOP("UiTranslator", "&Dutch");
    case Language::Swedish: return QT_TRANSLATE_NOOP("UiTranslator", "&Swedish");
    case Language::Icelandic: return QT_TRANSLATE_NOOP("UiTranslator", "&Icelandic");
    case Language::Norwegian: return QT_TRANSLATE_NOOP("UiTranslator", "&Norwegian");
    case Language::Finnish: return QT_TRANSLATE_NOOP("UiTranslator", "&Finnish");
    case Language::Danish: return QT_TRANSLATE_NOOP("UiTranslator", "&Danish");
    case Language::Portuguese: return QT_TRANSLATE_NOOP("UiTranslator", "&Portuguese");
    case Language::Polish: return QT_TRANSLATE_NOOP("UiTranslator", "&Polish");
    case Language::Russian: return QT_TRANSLATE_NOOP("UiTranslator", "&Russian");
    case Language::Ukrainian: return QT_TRANSLATE_NOOP("UiTranslator", "&Ukrainian");
    }
    return QT_TRANSLATE_NOOP("UiTranslator", "&English");
}

// Can be repeated at each language change, since every step sets complete texts and does not build
// on the wording shown before. Apart from the texts, the pass reorders the interface language menu
// and sets the check marks from the settings.
void UiTranslator::retranslate_all(const State& state) const
{
    translate_window_title();
    translate_primary_controls(state.analysis_in_progress);
    translate_tree_view_labels();
    translate_menus_and_actions();
    translate_settings_help();
    translate_status_messages(state);
    update_language_checks();
}

void UiTranslator::translate_window_title() const
{
    if (deps_.window != nullptr) deps_.window->setWindowTitle(QStringLiteral("Tessary"));
}

// Sets labels and tooltips through three small helpers: both for text and tip, text_only, and
// tip_only for controls whose text is left alone. Each skips a control that is gone. The running
// state is needed for a single control, the analyze button at the end.
void UiTranslator::translate_primary_controls(bool analysis_in_progress) const
{
    const PrimaryControls& p = deps_.primary;
    // The callers translate, so that lupdate sees every literal.
    const auto both = [](auto* pointer, const QString& t, const QString& h) { set_text_and_tip(pointer, &t, &h); };
    const auto text_only = [this](auto* pointer, const QString& text) { set_text_and_tip(pointer, &text, nullptr); };
    const auto tip_only = [](auto* pointer, const QString& h) { set_text_and_tip(pointer, nullptr, &h); };

    // This member is itself used as a QPointer, not as the address of one like its neighbours, so
    // the helpers above do not fit and the null check is written out.
    if (QPushButton* button = p.sorting_rules_button.data()) {
        button->setText(tr("Sorting rules..."));
        button->setToolTip(tr("Choose what to sort, how to group files, and how to name pictures and documents."));
    }
    both(p.folder_label, tr("Folder:"), tr("Choose the folder containing the files you want to sort."));
    const QString browse = tr("Browse…");
    text_only(p.browse_button, browse);
    text_only(p.destination_label, tr("Destination:"));
    // A tip and no text: the content of this field is the user's chosen path, which a language
    // change must not touch.
    tip_only(p.destination_path_edit,
             tr("Choose where sorted files and folders should go. Leave this blank to sort within the folder you are "
             "analyzing. Renaming alone does not move files."));
    text_only(p.destination_browse_button, browse);
    both(p.use_subcategories_checkbox, tr("Use subcategories"),
         tr("Create subfolders within category folders, for example Documents > Invoices. Applies only when creating "
         "category folders."));
    both(p.categorization_style_label, tr("Sorting style"),
         tr("Choose More refined for detailed categories, or More consistent to group similar items under the same "
         "category names."));
    both(p.categorization_style_refined_radio, tr("More refined"),
         tr("Use more detailed category names to describe each item, even if similar items end up in different "
         "categories."));
    both(p.categorization_style_consistent_radio, tr("More consistent"),
         tr("Group similar items under the same category names to keep your folders more consistent."));
    // The items are renamed in place, which keeps the current index and any data attached to them;
    // clearing and refilling the box would lose the selection. The texts go by position, so item 0
    // must stay the category folder mode and item 1 the existing folder mode. With fewer than two
    // items just the tooltip is set.
    if (QComboBox* combo = alive(p.sorting_mode_combo)) {
        if (combo->count() >= 2) {
            combo->setItemText(0, tr("Create category folders"));
            combo->setItemText(1, tr("Use existing folder structure"));
        }
        combo->setToolTip(
            tr("Create new category folders, or sort into the existing folders at your chosen destination."));
    }
    both(p.suggest_new_folders_checkbox, tr("Suggest new folders when needed"),
         tr("When sorting into existing folders, suggest a new folder if none fits. New folders are created only when "
         "you apply the changes."));
    both(p.create_folder_structure_button, tr("Create folder structure..."),
         tr("Choose a starter folder structure and where to create it. You can then sort files into those folders."));
    both(p.use_whitelist_checkbox, tr("Use a whitelist"),
         tr("Use only category and subcategory names from a list you choose. This applies when sorting into category "
         "folders."));
    tip_only(p.whitelist_selector, tr("Choose the list of allowed category names to use when the whitelist is enabled."));
    both(p.categorize_files_checkbox, tr("Sort files"),
         tr("Sort individual files into suitable folders. You can review the suggested moves before applying them."));
    both(p.categorize_directories_checkbox, tr("Sort folders"), tr("Sort whole folders while keeping their contents together."));
    both(p.include_subdirectories_checkbox, tr("Scan subfolders"),
         tr("Also look inside subfolders when finding files and folders to sort."));
    both(p.analyze_images_checkbox, tr("Analyze picture files by content"),
         tr("Use an AI model to understand what your pictures show. Local models run on your computer; API "
            "connections send picture contents to the selected server."));
    both(p.process_images_only_checkbox, tr("Process picture files only (ignore any other files)"),
         tr("Work only with supported picture files in your selection."));
    both(p.add_image_date_to_category_checkbox, tr("Add image creation date (if available) to category name"),
         tr("Include a picture's creation date in its category folder name when the date is available. Existing "
         "folders keep their names."));
    both(p.add_image_date_place_to_filename_checkbox, tr("Add photo date and place to filename (if available)"),
         tr("Dates are read locally from photo metadata. Place lookup sends photo GPS coordinates rounded to three "
         "decimal places to OpenStreetMap's Nominatim service, including when using local AI models. Turn this "
         "option off to keep photo locations local."));
    both(p.add_audio_video_metadata_checkbox, tr("Add audio/video metadata to file name (if available)"),
         tr("Use details such as the year, artist, title, or album to suggest clearer names for music and video files "
         "when available."));
    both(p.offer_rename_images_checkbox, tr("Offer to rename picture files"),
         tr("Suggest clearer names for supported picture files. You can review the suggestions before applying them."));
    both(p.rename_images_only_checkbox, tr("Rename pictures without moving"),
         tr("Keep pictures in their current folders and suggest new names only. Picture renaming must also be "
         "enabled."));
    tip_only(p.image_options_toggle, tr("Show or hide picture analysis options"));
    both(p.analyze_documents_checkbox, tr("Analyze document files by content"),
         tr("Use the text inside supported documents to suggest suitable folders and clearer names. API connections "
         "send extracted document text to the selected server."));
    both(p.process_documents_only_checkbox, tr("Process document files only (ignore any other files)"),
         tr("Work only with supported document files in your selection."));
    both(p.offer_rename_documents_checkbox, tr("Offer to rename document files"),
         tr("Suggest clearer names for supported document files. You can review the suggestions before applying "
         "them."));
    both(p.rename_documents_only_checkbox, tr("Rename documents without moving"),
         tr("Keep documents in their current folders and suggest new names only. Document renaming must also be "
         "enabled."));
    both(p.add_document_date_to_category_checkbox, tr("Add document creation date (if available) to category name"),
         tr("Include a document's creation date in its category folder name when the date is available. Existing "
         "folders keep their names."));
    tip_only(p.document_options_toggle, tr("Show or hide document analysis options"));
    // The same button starts and stops a run, so its label follows the state passed in. A language
    // change in the middle of an analysis then still shows "Stop analyzing" in the new language.
    text_only(p.analyze_button, analysis_in_progress ? tr("Stop analyzing") : tr("Analyze folder"));
}

// Translates the headers and those cells whose text belongs to the interface. The shown text is in
// the old language and cannot be mapped back, so the choice rests on a language-neutral code kept
// under Qt::UserRole. Category and subcategory cells are left as they are.
void UiTranslator::translate_tree_view_labels() const
{
    QStandardItemModel* model = alive(deps_.results_model);
    if (model == nullptr) return;
    model->setHorizontalHeaderLabels(
        {tr("File"), tr("Type"), tr("Category"), tr("Subcategory"), tr("Status")});
    // Visits the top-level rows. Columns 1 and 4 are "Type" and "Status" in the header list above,
    // so a change to the column order has to be made in both places. item() gives null for a cell
    // that was not filled, hence the checks.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (QStandardItem* type = model->item(row, 1)) {
            const QString code = type->data(Qt::UserRole).toString();
            // A cell with code "D" becomes "Directory" and one with "F" becomes "File", each in
            // the new language. Any other code, or none, keeps its present text.
            if (code == QLatin1String("D")) type->setText(tr("Directory"));
            else if (code == QLatin1String("F")) type->setText(tr("File"));
        }
        if (QStandardItem* status = model->item(row, 4)) {
            if (status->data(Qt::UserRole).toString() == QLatin1String("ready")) status->setText(tr("Ready"));
        }
    }
}

// Takes the actions out and adds the same objects back in label order. removeAction() does not
// delete an action, so its connections, check mark and group membership survive. The labels must
// be final before the call, because the order is read from them.
void UiTranslator::sort_menu_actions_by_label(QMenu* menu)
{
    if (menu == nullptr) return;
    QList<QAction*> actions = menu->actions();
    std::sort(actions.begin(), actions.end(), [](const QAction* a, const QAction* b) {
        // Follows the collation rules of the user's locale rather than code point order, which
        // would put a name like "Íslenska" after all the names that start with a plain Latin
        // letter. Entries with equal keys may end up in either order, as std::sort is not stable.
        return QString::localeAwareCompare(menu_action_sort_key(a), menu_action_sort_key(b)) < 0;
    });
    for (QAction* action : actions) menu->removeAction(action);
    menu->addActions(actions);
}

void UiTranslator::translate_menus_and_actions() const
{
    // Titles go one of two ways: through MenuMnemonicController, or straight into setTitle(),
    // where Qt itself reads the "&" as the shortcut marker. Both helpers ignore a menu that does
    // not exist.
    const auto mnemonic = [](QMenu* menu, const QString& title) {
        if (menu != nullptr) MenuMnemonicController::set_mnemonic_title(menu, title);
    };
    const auto plain = [](QMenu* menu, const QString& title) {
        if (menu != nullptr) menu->setTitle(title);
    };
    mnemonic(at(deps_.file_menu), tr("&File"));
    mnemonic(at(deps_.edit_menu), tr("&Edit"));
    mnemonic(at(deps_.view_menu), tr("&View"));
    mnemonic(at(deps_.settings_menu), tr("&Settings"));
    mnemonic(at(deps_.plugins_menu), tr("&Plugins"));
    mnemonic(at(deps_.development_menu), tr("&Development"));
    plain(at(deps_.development_settings_menu), tr("&Settings"));
    mnemonic(at(deps_.test_menu), tr("&Tests"));
    plain(at(deps_.interface_language_menu), tr("&Interface language"));
    plain(at(deps_.category_language_menu), tr("&Category language"));

    if (deps_.sorting_rules_action != nullptr) deps_.sorting_rules_action->setText(tr("&Sorting Rules..."));
    set_action_text(deps_.quit_action, tr("&Quit"));
    set_action_text(deps_.suitability_benchmark_action, tr("System &compatibility check…"));
    set_action_text(deps_.folder_structure_action, tr("Create &folder structure..."));
    set_action_text(deps_.copy_action, tr("&Copy"));
    set_action_text(deps_.cut_action, tr("Cu&t"));
    set_action_text(deps_.undo_last_run_action, tr("&Undo last run"));
    set_action_text(deps_.review_history_action, tr("Rename and categorization &history…"));
    set_action_text(deps_.paste_action, tr("&Paste"));
    set_action_text(deps_.delete_action, tr("&Delete"));
    set_action_text(deps_.file_explorer_action, tr("File &Explorer"));
    set_action_text(deps_.select_llm_action, tr("Select &LLM…"));
    set_action_text(deps_.manage_plugins_action, tr("&Manage plugins"));
    set_action_text(deps_.manage_whitelists_action, tr("Manage category &whitelists…"));
    set_action_text(deps_.reset_learned_behavior_action, tr("&Reset learned behavior…"));
    set_action_text(deps_.clear_cache_action, tr("Cl&ear cache…"));
    set_action_text(deps_.log_prompts_action, tr("&Log prompts and responses to stdout"));
    set_action_text(deps_.whitelist_llm_test_action, tr("&Run large whitelist LLM test…"));
    // These names bypass tr() on purpose of staying the same in every language. They contain no
    // "&", so each pass starts from bare names. This has to come before the sort below, which
    // reads the texts set here.
    for (const LanguageAction& entry : deps_.language_actions) {
        set_action_text(entry.action, native_language_name(entry.language));
    }
    set_action_text(deps_.about_action, tr("&About Tessary"));
    set_action_text(deps_.quick_start_action, tr("&Quick Start Guide"));
    set_action_text(deps_.faq_action, tr("&FAQ"));
    set_action_text(deps_.about_qt_action, tr("About Q&t"));
    set_action_text(deps_.about_agpl_action, tr("About A&GPL"));

    sort_menu_actions_by_label(at(deps_.interface_language_menu));
    // The order changes with the language, so the letters are chosen anew.
    GeneratedMnemonics::assign(at(deps_.interface_language_menu));

    if (deps_.category_language_actions != nullptr) {
        // Category languages are named in the interface language.
        const auto interface_text = [this](CategoryLanguage value) -> std::optional<QString> {
            for (const auto& [category, language] : kSharedLanguages) {
                if (category == value) {
                    return MenuMnemonicController::strip_mnemonic_markers(tr(language_menu_text(language)));
                }
            }
            return std::nullopt;
        };
        // The position in the array is also the enum value, so the array needs
        // kCategoryLanguageCount entries in the order of CategoryLanguage, whose values must run
        // from 0 without gaps. A null entry is passed over.
        for (int i = 0; i < kCategoryLanguageCount; ++i) {
            QAction* action = deps_.category_language_actions[i];
            if (action == nullptr) continue;
            const auto value = static_cast<CategoryLanguage>(i);
            const auto shared = interface_text(value);
            // The fallback translates a name that is known only at run time, which lupdate cannot
            // collect from this call; a name without a translation appears as it is. The temporary
            // byte array lives until the end of the whole expression, so the pointer from
            // constData() is valid during tr().
            action->setText(shared ? *shared : tr(categoryLanguageToString(value).toUtf8().constData()));
        }
    }

    if (QMenu* help = at(deps_.help_menu)) {
#if defined(Q_OS_MACOS)
        // A menu titled "Help" gets the system's search field there; the
        // invisible space keeps the menu ours.
        MenuMnemonicController::set_mnemonic_title(help, QString(QChar(0x200B)) + tr("&Help"));
#else
        // Elsewhere a screen reader would say the invisible space.
        MenuMnemonicController::set_mnemonic_title(help, tr("&Help"));
#endif
    }
    if (QDockWidget* dock = alive(deps_.file_explorer_dock)) dock->setWindowTitle(tr("File Explorer"));
}

// Gives the entries that need explaining a longer text through set_help(). It touches neither
// titles nor labels, so it does not depend on the menu pass having run before it.
void UiTranslator::translate_settings_help() const
{
    set_help(deps_.sorting_rules_action,
             tr("Choose what to sort, how to group files, and how to name pictures and documents."));
    set_help(at(deps_.select_llm_action),
             tr("Choose the AI models used to sort and rename files. Local models run on your computer; API "
                "connections send analysis data to the selected server."));
    set_help(at(deps_.manage_whitelists_action),
             tr("Create or edit lists of category names to use when sorting into category folders."));
    set_help(at(deps_.reset_learned_behavior_action),
             tr("Forget sorting preferences learned from your approved changes. Your files stay in place, and saved "
                "analysis results are kept. You will be asked to confirm first."));
    set_help(at(deps_.clear_cache_action),
             tr("Review or clear results saved from earlier analyses. This does not delete your files."));
    // A QMenu does not show the tooltips of its actions by default, so the texts set here would
    // not appear as tooltips in these menus without this switch.
    for (QMenu* menu : {at(deps_.settings_menu), at(deps_.interface_language_menu), at(deps_.category_language_menu)}) {
        if (menu != nullptr) menu->setToolTipsVisible(true);
    }
    if (QMenu* menu = at(deps_.interface_language_menu)) {
        const QString help = tr("Choose the language for the app's windows and menus.");
        // A submenu's own entry in its parent menu is its menuAction(), so the help goes there as
        // well as on the languages inside.
        set_help(menu->menuAction(), help);
        for (QAction* action : menu->actions()) set_help(action, help);
    }
    const QString category_help = tr("Choose the language for category folder names and suggested filenames. "
                                     "Existing folders keep their names.");
    if (QMenu* menu = at(deps_.category_language_menu)) set_help(menu->menuAction(), category_help);
    if (deps_.category_language_actions != nullptr) {
        // Goes through the array and not through the menu's actions, so the languages get their
        // help even when the menu itself is absent. set_help() skips null entries.
        for (int i = 0; i < kCategoryLanguageCount; ++i) set_help(deps_.category_language_actions[i], category_help);
    }
}

// Shows the message for the present state again in the new language. If no analysis is running and
// the status is not marked as ready, nothing is written, so a message from elsewhere stays on the
// bar.
void UiTranslator::translate_status_messages(const State& state) const
{
    if (deps_.window == nullptr) return;
    QStatusBar* bar = deps_.window->statusBar();
    // Tested first because a run that is being stopped still counts as in progress and would
    // otherwise show "Analyzing…". This message disappears after 4000 ms, while the other two stay
    // until something replaces them.
    if (state.analysis_in_progress && state.stop_requested) {
        bar->showMessage(tr("Cancelling analysis…"), 4000);
    } else if (state.analysis_in_progress) {
        bar->showMessage(tr("Analyzing…"));
    } else if (state.status_is_ready) {
        bar->showMessage(tr("Ready"));
    }
}

// Brings the check marks of both language menus in line with the stored settings. Without settings
// the marks stay as they are.
void UiTranslator::update_language_checks() const
{
    if (deps_.settings == nullptr) return;
    update_language_group_checks(deps_.settings->get_language());
    update_category_language_checks(deps_.settings->get_category_language());
}

// Checks the entry of the given language and unchecks the others. A language without an entry in
// language_actions leaves the whole group unchecked.
void UiTranslator::update_language_group_checks(Language language) const
{
    QActionGroup* group = at(deps_.language_group);
    if (group == nullptr) return;
    // Silences the group's own signals while the marks move. The actions are not blocked:
    // setChecked() still emits their toggled() on a change, though not triggered(), which is kept
    // for real activation. The earlier blocking state is put back afterwards, so an outer block is
    // not lifted.
    const bool was_blocked = group->blockSignals(true);
    for (const LanguageAction& entry : deps_.language_actions) {
        if (QAction* action = at(entry.action)) action->setChecked(entry.language == language);
    }
    group->blockSignals(was_blocked);
}

// Works like the interface language version, but over the plain array: the index stands for the
// enum value, as in translate_menus_and_actions(). If the group or the array is missing, no mark
// is changed.
void UiTranslator::update_category_language_checks(CategoryLanguage language) const
{
    QActionGroup* group = at(deps_.category_language_group);
    if (group == nullptr || deps_.category_language_actions == nullptr) return;
    const bool was_blocked = group->blockSignals(true);
    for (int i = 0; i < kCategoryLanguageCount; ++i) {
        if (QAction* action = deps_.category_language_actions[i]) {
            action->setChecked(i == static_cast<int>(language));
        }
    }
    group->blockSignals(was_blocked);
}
