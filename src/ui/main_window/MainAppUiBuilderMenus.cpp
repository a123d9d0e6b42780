// The menu bar of the main window: menus, actions, icons, shortcuts, groups
// and what each action calls.
#include "ui/main_window/MainAppUiBuilder.hpp"

#include "config/Settings.hpp"
#include "llm/CategoryLanguagesByModel.hpp"
#include "ui/main_window/MainApp.hpp"
#include "ui/main_window/MainAppEditActions.hpp"
#include "ui/main_window/MainAppHelpActions.hpp"
#include "ui/main_window/MainAppMenuIcons.hpp"
#include "ui/main_window/SortingRulesDialog.hpp"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDockWidget>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

// The order of the calls is the order of the menus from left to right. The two mode flags are read
// once, here, so they must be set before the menus are built; changing them later neither adds nor
// removes a menu.
void MainAppUiBuilder::build_menus(MainApp& window)
{
    build_file_menu(window);
    build_edit_menu(window);
    build_view_menu(window);
    build_settings_menu(window);
    build_extensions_menu(window);
    build_plugins_menu(window);
    if (window.development_mode) build_development_menu(window);
    if (window.test_mode) build_test_menu(window);
    build_help_menu(window);
}

// Menus and actions are created with empty texts, which are filled in afterwards. The handlers
// here and in the other menus capture the plain window pointer; the window is also the context
// object of each connection, so Qt drops the connection when the window is destroyed and the
// pointer is not used after that.
void MainAppUiBuilder::build_file_menu(MainApp& window)
{
    MainApp* w = &window;
    window.file_menu = window.menuBar()->addMenu(QString());
    window.folder_structure_action =
        window.file_menu->addAction(icon_for(window, "folder-new", QStyle::SP_DirIcon), QString());
    QObject::connect(window.folder_structure_action, &QAction::triggered, w,
                     [w] { w->show_folder_structure_initializer_dialog(); });
    window.file_menu->addSeparator();
    window.suitability_benchmark_action =
        window.file_menu->addAction(icon_for(window, "view-statistics", QStyle::SP_MediaPlay), QString());
    QObject::connect(window.suitability_benchmark_action, &QAction::triggered, w,
                     [w] { w->show_suitability_benchmark_dialog(false); });
    window.file_menu->addSeparator();
    window.quit_action =
        window.file_menu->addAction(icon_for(window, "application-exit", QStyle::SP_DialogCloseButton), QString());
    // Platforms without a standard Quit binding get the usual Ctrl+Q.
    const QList<QKeySequence> quit_keys = QKeySequence::keyBindings(QKeySequence::Quit);
    // A platform may list several bindings for Quit; the first one is the shortcut.
    window.quit_action->setShortcut(quit_keys.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit_keys.first());
    // On macOS this role moves the entry into the application menu. Setting it explicitly avoids
    // Qt's guess from the entry's text, which is empty here and translated later.
    window.quit_action->setMenuRole(QAction::QuitRole);
    QObject::connect(window.quit_action, &QAction::triggered, w, [] { QCoreApplication::quit(); });
}

// The first two entries concern earlier runs and call the window; the four after the separator are
// text editing and call MainAppEditActions with the folder field.
void MainAppUiBuilder::build_edit_menu(MainApp& window)
{
    MainApp* w = &window;
    window.edit_menu = window.menuBar()->addMenu(QString());
    window.undo_last_run_action =
        window.edit_menu->addAction(icon_for(window, "edit-undo", QStyle::SP_ArrowBack), QString());
    QObject::connect(window.undo_last_run_action, &QAction::triggered, w, [w] { w->undo_last_run(); });
    window.review_history_action =
        window.edit_menu->addAction(icon_for(window, "view-history", QStyle::SP_FileDialogDetailedView), QString());
    QObject::connect(window.review_history_action, &QAction::triggered, w, [w] { w->show_review_history_dialog(); });
    window.edit_menu->addSeparator();

    // The four edit actions always work on the folder entry, whichever
    // widget has the focus.
    const auto edit_action = [&](const char* theme, QStyle::StandardPixmap fallback, QKeySequence::StandardKey key,
                                 void (*operation)(QLineEdit*)) {
        QAction* action = window.edit_menu->addAction(icon_for(window, theme, fallback), QString());
        // The standard key is resolved to the platform's own binding, so Copy is Ctrl+C on Windows
        // and Linux and Cmd+C on macOS.
        action->setShortcut(key);
        // The window pointer and the operation are captured by value because the helper's
        // parameters are gone once it returns, while the handler stays. The field itself is
        // fetched from the window at each trigger.
        QObject::connect(action, &QAction::triggered, w, [w, operation] { operation(w->folder_path_edit.data()); });
        return action;
    };
    // The calls run in menu order: copy, cut, paste, delete. Each pairs a theme icon, a fallback,
    // a shortcut and the function to run on the field.
    window.copy_action = edit_action("edit-copy", QStyle::SP_FileDialogContentsView, QKeySequence::Copy,
                                     &MainAppEditActions::on_copy);
    window.cut_action =
        edit_action("edit-cut", QStyle::SP_FileDialogDetailedView, QKeySequence::Cut, &MainAppEditActions::on_cut);
    window.paste_action = edit_action("edit-paste", QStyle::SP_FileDialogListView, QKeySequence::Paste,
                                      &MainAppEditActions::on_paste);
    window.delete_action =
        edit_action("edit-delete", QStyle::SP_TrashIcon, QKeySequence::Delete, &MainAppEditActions::on_delete);
}

// Adds the entry that shows or hides the file explorer. Its check mark, the dock's visibility and
// the stored setting are kept together by one handler.
void MainAppUiBuilder::build_view_menu(MainApp& window)
{
    MainApp* w = &window;
    window.view_menu = window.menuBar()->addMenu(QString());
    window.file_explorer_action =
        window.view_menu->addAction(icon_for(window, "system-file-manager", QStyle::SP_DirOpenIcon), QString());
    window.file_explorer_action->setCheckable(true);
    // The saved state is applied before the handler is connected, so restoring it does not write
    // the setting back or refresh the results view while the window is still being built.
    window.file_explorer_action->setChecked(window.settings.get_show_file_explorer());
    // Uses toggled rather than triggered, so a change made by code through setChecked has the same
    // effect as a click.
    QObject::connect(window.file_explorer_action, &QAction::toggled, w, [w](bool visible) {
        // The dock is not created by this builder, so the handler checks for it; the setting is
        // stored even without one.
        if (w->file_explorer_dock) w->file_explorer_dock->setVisible(visible);
        w->settings.set_show_file_explorer(visible);
        // Comes last, when the dock and the setting already hold the new state.
        w->update_results_view_mode();
    });
    // A second name for the same action, not another entry: checking one checks the other.
    window.file_explorer_menu_action = window.file_explorer_action;
}

// Builds the settings entries in three groups split by separators: the sorting rules; the model,
// backend, whitelist and language choices; and the entries that reset or clear stored data. Needs
// the central panel to be built first for the rules icon.
void MainAppUiBuilder::build_settings_menu(MainApp& window)
{
    MainApp* w = &window;
    window.settings_menu = window.menuBar()->addMenu(QString());
    // Takes the icon from the button in the central panel, so both ways into the dialog look
    // alike. Without a button the entry simply has no icon.
    const QIcon rules_icon = window.sorting_rules_button ? window.sorting_rules_button->icon() : QIcon();
    window.sorting_rules_action = window.settings_menu->addAction(rules_icon, QString());
    window.sorting_rules_action->setObjectName(QStringLiteral("sortingRulesAction"));
    QObject::connect(window.sorting_rules_action, &QAction::triggered, w, [w] {
        // Opens the same dialog object as the button in the panel, so both show the same boxes.
        // open() returns at once and the dialog blocks its parent window while it is up.
        if (w->sorting_rules_dialog) w->sorting_rules_dialog->open();
    });
    window.settings_menu->addSeparator();

    // This icon and those of the whitelist and language entries come from MainAppMenuIcons instead
    // of the theme lookup in icon_for().
    window.select_llm_action = window.settings_menu->addAction(
        MainAppMenuIcons::draw_menu_icon(window, MainAppMenuIcons::llm_menu_icon), QString());
    QObject::connect(window.select_llm_action, &QAction::triggered, w, [w] { w->show_llm_selection_dialog(); });
    window.manage_local_backends_action = window.settings_menu->addAction(QString());
    window.manage_local_backends_action->setObjectName(QStringLiteral("manageLocalBackendsAction"));
    QObject::connect(window.manage_local_backends_action, &QAction::triggered, w,
                     [w] { w->show_backend_management_dialog(); });
    window.manage_whitelists_action = window.settings_menu->addAction(
        MainAppMenuIcons::draw_menu_icon(window, MainAppMenuIcons::whitelist_menu_icon), QString());
    QObject::connect(window.manage_whitelists_action, &QAction::triggered, w, [w] { w->show_whitelist_manager(); });

    window.interface_language_menu = window.settings_menu->addMenu(QString());
    const QIcon interface_icon =
        MainAppMenuIcons::draw_menu_icon(window, MainAppMenuIcons::interface_language_menu_icon);
    window.interface_language_menu->setIcon(interface_icon);
    window.interface_language_menu->menuAction()->setIcon(interface_icon);
    window.language_group = new QActionGroup(&window);
    // Exclusive means that checking one language unchecks the previous one, so no code here has to
    // clear the old mark.
    window.language_group->setExclusive(true);
    // Each row ties a language to the window member that will hold its action, by pointer to
    // member. The rows are in menu order, so Dutch comes first. A language added here also needs
    // its pair in build_translator_dependencies().
    const std::pair<QAction* MainApp::*, Language> languages[] = {
        {&MainApp::dutch_action, Language::Dutch},
        {&MainApp::english_action, Language::English},
        {&MainApp::french_action, Language::French},
        {&MainApp::german_action, Language::German},
        {&MainApp::hindi_action, Language::Hindi},
        {&MainApp::italian_action, Language::Italian},
        {&MainApp::simplified_chinese_action, Language::SimplifiedChinese},
        {&MainApp::swedish_action, Language::Swedish},
        {&MainApp::icelandic_action, Language::Icelandic},
        {&MainApp::korean_action, Language::Korean},
        {&MainApp::norwegian_action, Language::Norwegian},
        {&MainApp::finnish_action, Language::Finnish},
        {&MainApp::danish_action, Language::Danish},
        {&MainApp::spanish_action, Language::Spanish},
        {&MainApp::turkish_action, Language::Turkish},
        {&MainApp::portuguese_action, Language::Portuguese},
        {&MainApp::polish_action, Language::Polish},
        {&MainApp::russian_action, Language::Russian},
        {&MainApp::ukrainian_action, Language::Ukrainian},
    };
    for (const auto& [member, language] : languages) {
        QAction* action = window.interface_language_menu->addAction(QString());
        action->setCheckable(true);
        // The language travels with the action as an integer. For the Dutch row this is the value
        // of Language::Dutch, and the handler below casts it back to that language.
        action->setData(static_cast<int>(language));
        window.language_group->addAction(action);
        // Stores the action in the member named by the row, so the first pass sets dutch_action
        // and the second english_action.
        window.*member = action;
    }
    // The group's signal reports activation, not a change of the check mark. Marking the current
    // language with setChecked therefore does not count as the user choosing it.
    QObject::connect(window.language_group, &QActionGroup::triggered, w, [w](QAction* action) {
        if (action != nullptr) w->on_language_selected(static_cast<Language>(action->data().toInt()));
    });

    window.category_language_menu = window.settings_menu->addMenu(QString());
    const QIcon category_icon =
        MainAppMenuIcons::draw_menu_icon(window, MainAppMenuIcons::category_language_menu_icon);
    window.category_language_menu->setIcon(category_icon);
    window.category_language_menu->menuAction()->setIcon(category_icon);
    window.category_language_group = new QActionGroup(&window);
    window.category_language_group->setExclusive(true);
    // One action per category language, collected in the group but not inserted into the menu
    // here. They belong to the window, unlike the interface languages, which the menu created and
    // owns. Clearing the category menu therefore does not delete them, and they can be inserted
    // again.
    for (const CategoryLanguage value : all_category_languages()) {
        auto* action = new QAction(QString(), &window);
        action->setCheckable(true);
        action->setData(static_cast<int>(value));
        window.category_language_group->addAction(action);
        // The numeric value of the language is the slot, so value 3 lands in slot 3. The container
        // has to reach the highest value of the enum, and the translator relies on the same
        // indexing.
        window.category_language_actions[static_cast<std::size_t>(value)] = action;
    }
    QObject::connect(window.category_language_group, &QActionGroup::triggered, w, [w](QAction* action) {
        // Casts the stored integer back to the enum; this works because the data was written from
        // the same type above.
        if (action != nullptr) w->on_category_language_selected(static_cast<CategoryLanguage>(action->data().toInt()));
    });
    window.settings_menu->addSeparator();

    // The last group, set apart by the separator, holds the actions on stored data. Each handler
    // just calls the window, which does the work.
    window.reset_learned_behavior_action =
        window.settings_menu->addAction(icon_for(window, "edit-clear-history", QStyle::SP_BrowserReload), QString());
    QObject::connect(window.reset_learned_behavior_action, &QAction::triggered, w,
                     [w] { w->reset_learned_behavior(); });
    window.clear_cache_action =
        window.settings_menu->addAction(icon_for(window, "edit-clear", QStyle::SP_TrashIcon), QString());
    QObject::connect(window.clear_cache_action, &QAction::triggered, w, [w] { w->show_cache_cleanup_dialog(); });
}

// The file-manager extension's entries; the window shows those its platform
// offers (none here) and names them itself.
void MainAppUiBuilder::build_extensions_menu(MainApp& window)
{
    MainApp* w = &window;
    window.extensions_menu = window.menuBar()->addMenu(QString());
    window.explorer_extension_install_action = window.extensions_menu->addAction(QString());
    QObject::connect(window.explorer_extension_install_action, &QAction::triggered, w,
                     [w] { w->open_windows_explorer_extension_install_page(); });
    // The settings and activity entries sit in a submenu of their own, while the install entry
    // stands directly in the menu, so the window can treat the two parts separately.
    window.explorer_extension_menu = window.extensions_menu->addMenu(QString());
    window.explorer_extension_settings_action = window.explorer_extension_menu->addAction(QString());
    QObject::connect(window.explorer_extension_settings_action, &QAction::triggered, w,
                     [w] { w->open_windows_explorer_extension_settings(); });
    window.explorer_extension_activity_action = window.explorer_extension_menu->addAction(QString());
    QObject::connect(window.explorer_extension_activity_action, &QAction::triggered, w,
                     [w] { w->open_windows_explorer_extension_activity_window(); });
    // Has to come last, since the actions and the submenu it deals with are created above.
    window.refresh_windows_explorer_extension_actions();
}

// Holds a single entry, which opens the plugin dialog of the window.
void MainAppUiBuilder::build_plugins_menu(MainApp& window)
{
    MainApp* w = &window;
    window.plugins_menu = window.menuBar()->addMenu(QString());
    window.manage_plugins_action =
        window.plugins_menu->addAction(icon_for(window, "preferences-plugin", QStyle::SP_DriveFDIcon), QString());
    QObject::connect(window.manage_plugins_action, &QAction::triggered, w, [w] { w->show_plugins_dialog(); });
}

// Runs only when development_mode is set. The logging switch sits one level down, in a settings
// submenu.
void MainAppUiBuilder::build_development_menu(MainApp& window)
{
    MainApp* w = &window;
    window.development_menu = window.menuBar()->addMenu(QString());
    window.development_settings_menu = window.development_menu->addMenu(QString());
    window.log_prompts_action = window.development_settings_menu->addAction(QString());
    window.log_prompts_action->setCheckable(true);
    // As with the file explorer entry, the present state is set before connecting, so building the
    // menu does not call the logging handler.
    window.log_prompts_action->setChecked(window.development_prompt_logging);
    QObject::connect(window.log_prompts_action, &QAction::toggled, w,
                     [w](bool on) { w->handle_development_prompt_logging(on); });
}

// Runs only when test_mode is set, and offers a single entry that starts the whitelist test.
void MainAppUiBuilder::build_test_menu(MainApp& window)
{
    MainApp* w = &window;
    window.test_menu = window.menuBar()->addMenu(QString());
    window.whitelist_llm_test_action =
        window.test_menu->addAction(icon_for(window, "system-run", QStyle::SP_MediaPlay), QString());
    QObject::connect(window.whitelist_llm_test_action, &QAction::triggered, w,
                     [w] { w->run_large_whitelist_llm_test(); });
}

// Builds the help entries through a small helper that gives each the same menu role. The about and
// quick-start handlers need the window, while the FAQ handler captures nothing.
void MainAppUiBuilder::build_help_menu(MainApp& window)
{
    MainApp* w = &window;
    window.help_menu = window.menuBar()->addMenu(QString());
    window.help_menu->menuAction()->setMenuRole(QAction::ApplicationSpecificRole);
    const auto entry = [&](const char* theme, QStyle::StandardPixmap fallback) {
        QAction* action = window.help_menu->addAction(icon_for(window, theme, fallback), QString());
        // On macOS Qt moves entries whose text looks like "About" into the application menu.
        // NoRole switches that guess off, so the three about entries stay in this menu whatever
        // their translated text.
        action->setMenuRole(QAction::NoRole);
        return action;
    };
    window.about_action = entry("help-about", QStyle::SP_MessageBoxInformation);
    QObject::connect(window.about_action, &QAction::triggered, w, [w] { w->on_about_activate(); });
    window.quick_start_action = entry("help-contents", QStyle::SP_DialogHelpButton);
    QObject::connect(window.quick_start_action, &QAction::triggered, w,
                     [w] { MainAppHelpActions::show_quick_start(w); });
    window.faq_action = entry("help-faq", QStyle::SP_DialogHelpButton);
    // The handler does not use the window, but the window is still the context object, so the
    // connection ends with it.
    QObject::connect(window.faq_action, &QAction::triggered, w, [] { MainAppHelpActions::open_faq_page(); });
    window.about_qt_action = entry("help-about", QStyle::SP_MessageBoxInformation);
    // Qt's own about box, opened as a modal dialog over the main window.
    QObject::connect(window.about_qt_action, &QAction::triggered, w, [w] { QMessageBox::aboutQt(w, QString()); });
    window.about_agpl_action = entry("help-about", QStyle::SP_MessageBoxInformation);
    QObject::connect(window.about_agpl_action, &QAction::triggered, w,
                     [w] { MainAppHelpActions::show_agpl_info(w); });
}
