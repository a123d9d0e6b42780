/*
 * Fills the main window with its widgets and stores each one in a member of the window, so the
 * rest of the program reaches them there. build() runs three stages that depend on one another:
 * the sorting-rules dialog, then the central panel, whose rules button opens that dialog, then the
 * menus, which reuse that button's icon. Qt parents own what is created; the builder holds nothing
 * itself. Widgets are left without text, and build_translator_dependencies() hands the translator
 * the places where it finds them, so it has to be called after build().
 */
#include "ui/main_window/MainAppUiBuilder.hpp"

#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "ui/main_window/FolderViewModel.hpp"
#include "ui/widgets/AppTheme.hpp"
#include "ui/widgets/ContentSizedPushButton.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/DisclosureToggleButton.hpp"
#include "ui/main_window/FolderTreeView.hpp"
#include "ui/main_window/MainApp.hpp"
#include "ui/main_window/SortingRulesDialog.hpp"
#include "ui/widgets/SettingsSaver.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <spdlog/spdlog.h>

// The order matters. build_central_panel() copies the pointer to the rules dialog into the click
// handler of its button, so a dialog made later would never be opened by it. build_settings_menu()
// reads the icon of that button, so the menus come last.
void MainAppUiBuilder::build(MainApp& window)
{
    build_sorting_rules(window);
    build_central_panel(window);
    build_menus(window);
    // The window starts idle; both flags are set once the widgets and menus exist.
    window.analysis_in_progress = false;
    window.status_ready = true;
}

// Looks the name up in the desktop's icon theme first. QIcon::fromTheme gives a null icon when the
// theme has no such name, as is common outside Linux desktops, and then the style's built-in
// pixmap is used. The name is read as Latin-1, so keep it to plain ASCII.
QIcon MainAppUiBuilder::icon_for(MainApp& window, const char* theme_name, QStyle::StandardPixmap fallback)
{
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(theme_name));
    if (icon.isNull()) icon = window.style()->standardIcon(fallback);
    return icon;
}

// Builds the contents of the sorting-rules dialog. The boxes are children of the dialog's rules
// area, yet their pointers are stored in the window, so other code reads and sets the options
// without going through the dialog. The dialog is created once, as a child of the window, and is
// reused each time it opens.
void MainAppUiBuilder::build_sorting_rules(MainApp& window)
{
    auto* dialog = new SortingRulesDialog(window.settings, &window);
    window.sorting_rules_dialog = dialog;
    QWidget* area = dialog->rules_widget();
    auto* rules_layout = new QVBoxLayout(area);
    rules_layout->setContentsMargins(0, 0, 0, 0);

    auto* general = new QGridLayout;
    window.use_subcategories_checkbox = new QCheckBox(area);
    window.include_subdirectories_checkbox = new QCheckBox(area);
    window.categorize_files_checkbox = new QCheckBox(area);
    // Files start ticked; the other three boxes of this grid keep Qt's unticked default.
    window.categorize_files_checkbox->setChecked(true);
    window.categorize_directories_checkbox = new QCheckBox(area);
    general->addWidget(window.use_subcategories_checkbox, 0, 0);
    general->addWidget(window.include_subdirectories_checkbox, 0, 1);
    general->addWidget(window.categorize_files_checkbox, 1, 0);
    general->addWidget(window.categorize_directories_checkbox, 1, 1);

    // One section: the analyse box with its fold arrow, and the sub-options
    // in an indented container that starts folded away.
    const auto section = [area](QCheckBox*& head, QToolButton*& toggle, QWidget*& container,
                                std::initializer_list<QCheckBox**> options) {
        // This layout has no parent yet. The caller receives it and adds it to rules_layout, which
        // then owns it; the widgets in it already belong to the rules area.
        auto* layout = new QVBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        auto* first = new QHBoxLayout;
        first->setContentsMargins(0, 0, 0, 0);
        first->setSpacing(6);
        // head, toggle and container are references, so these assignments fill the caller's
        // variables.
        head = new QCheckBox(area);
        toggle = new DisclosureToggleButton(area);
        // Unchecked has to match the hidden container below: the arrow's state and the visibility
        // are linked by a signal that fires on changes, not for the starting state.
        toggle->setChecked(false);
        first->addWidget(head);
        first->addWidget(toggle);
        first->addStretch(1);
        layout->addLayout(first);
        container = new QWidget(area);
        auto* inner = new QVBoxLayout(container);
        // The left margin of 24 pixels sets the sub-options in from the analyse box above them.
        inner->setContentsMargins(24, 0, 0, 0);
        inner->setSpacing(2);
        // Each list entry is the address of a caller's pointer, so the new box is written back to
        // the caller. The order of the list is the order on screen from top to bottom.
        for (QCheckBox** option : options) {
            *option = new QCheckBox(container);
            inner->addWidget(*option);
        }
        // An explicit hide() is remembered by Qt, so the container stays folded when the dialog is
        // shown. Without it the sub-options would be visible under an arrow that says they are
        // folded.
        container->hide();
        layout->addWidget(container);
        return layout;
    };

    // Plain local pointers, since section() fills its arguments by reference to raw pointers. The
    // window's members are set from them once the call returns.
    QCheckBox* analyze_documents = nullptr;
    QToolButton* document_toggle = nullptr;
    QWidget* document_container = nullptr;
    QCheckBox *process_documents_only = nullptr, *offer_rename_documents = nullptr,
              *rename_documents_only = nullptr, *add_document_date = nullptr;
    // The options appear in this order, so process_documents_only comes first and
    // add_document_date last. Reordering the list moves the boxes without affecting which member
    // gets which box.
    QVBoxLayout* documents = section(analyze_documents, document_toggle, document_container,
                                     {&process_documents_only, &offer_rename_documents, &rename_documents_only,
                                      &add_document_date});
    window.analyze_documents_checkbox = analyze_documents;
    window.document_options_toggle = document_toggle;
    window.document_options_container = document_container;
    window.process_documents_only_checkbox = process_documents_only;
    window.offer_rename_documents_checkbox = offer_rename_documents;
    window.rename_documents_only_checkbox = rename_documents_only;
    window.add_document_date_to_category_checkbox = add_document_date;

    // The image section is built the same way, with five sub-options instead of four. A new option
    // needs a local pointer, a place in the list and an assignment to its member.
    QCheckBox* analyze_images = nullptr;
    QToolButton* image_toggle = nullptr;
    QWidget* image_container = nullptr;
    QCheckBox *process_images_only = nullptr, *add_image_date = nullptr, *add_image_place = nullptr,
              *offer_rename_images = nullptr, *rename_images_only = nullptr;
    QVBoxLayout* images = section(analyze_images, image_toggle, image_container,
                                  {&process_images_only, &add_image_date, &add_image_place, &offer_rename_images,
                                   &rename_images_only});
    window.analyze_images_checkbox = analyze_images;
    window.image_options_toggle = image_toggle;
    window.image_options_container = image_container;
    window.process_images_only_checkbox = process_images_only;
    window.add_image_date_to_category_checkbox = add_image_date;
    window.add_image_date_place_to_filename_checkbox = add_image_place;
    window.offer_rename_images_checkbox = offer_rename_images;
    window.rename_images_only_checkbox = rename_images_only;

    // The fold arrows open and close their sections.
    QObject::connect(document_toggle, &QToolButton::toggled, document_container, &QWidget::setVisible);
    QObject::connect(image_toggle, &QToolButton::toggled, image_container, &QWidget::setVisible);

    // This box has no sub-options, so it gets a plain row instead of a section; the stretch keeps
    // it at the left.
    auto* audio_row = new QHBoxLayout;
    audio_row->setContentsMargins(0, 0, 0, 0);
    window.add_audio_video_metadata_checkbox = new QCheckBox(area);
    audio_row->addWidget(window.add_audio_video_metadata_checkbox);
    audio_row->addStretch(1);

    auto* style = new QVBoxLayout;
    window.categorization_style_label = new QLabel(area);
    style->addWidget(window.categorization_style_label);
    auto* radios = new QHBoxLayout;
    // The two radio buttons exclude each other because they share a parent: Qt makes sibling radio
    // buttons exclusive by default. Moving one into another container would let both be selected.
    // Neither is selected here.
    window.categorization_style_refined_radio = new QRadioButton(area);
    window.categorization_style_consistent_radio = new QRadioButton(area);
    radios->addWidget(window.categorization_style_refined_radio);
    radios->addWidget(window.categorization_style_consistent_radio);
    radios->addStretch();
    style->addLayout(radios);

    // Fixes the order of the groups from top to bottom. The layouts had no parent until now;
    // adding them gives them to rules_layout, which places their widgets in the rules area.
    rules_layout->addLayout(general);
    rules_layout->addLayout(documents);
    rules_layout->addLayout(images);
    rules_layout->addLayout(audio_row);
    rules_layout->addLayout(style);

    // Every way of closing saves the word limits; a failed save is reported
    // instead of being lost silently.
    MainApp* owner = &window;
    // QDialog emits finished for accept, for reject and for closing with the window's button, so
    // one connection covers them. The dialog is also the context object, so the connection ends
    // with it, and as a child of the window it does not outlive its owner.
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [owner, dialog](int) { SettingsSaver::save(owner->settings, dialog); });
}

// The framed listing below the controls: the analysis results and the
// folder's contents, one page each of a stack, and the folder-structure
// plugin's status under them.
QFrame* MainAppUiBuilder::build_file_listing_panel(MainApp& window, QWidget* central)
{
    // Starts with no rows and five columns. The model belongs to the window rather than to the
    // view, since a view does not take ownership of its model.
    window.results_model = new QStandardItemModel(0, 5, &window);
    auto* stack = new QStackedWidget(central);
    stack->setObjectName(QStringLiteral("tsryResultsStack"));
    window.results_stack = stack;

    auto* results_view = new QTreeView(stack);
    results_view->setObjectName(QStringLiteral("tsryCategorizedResultsView"));
    results_view->setModel(window.results_model);
    results_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The columns share the width evenly: at 1000 pixels each of the five gets about 200. In this
    // mode the user cannot resize them by hand.
    results_view->header()->setSectionResizeMode(QHeaderView::Stretch);
    results_view->setUniformRowHeights(true);
    window.categorized_results_view = results_view;
    // addWidget returns the page's index, 0 here and 1 for the folder contents below. Keeping the
    // indexes in the window lets other code switch pages without depending on the order in which
    // they were added.
    window.categorized_results_page = stack->addWidget(results_view);

    auto* contents_model = new FolderViewModel(stack);
    // Files and folders are listed, without the "." and ".." entries. Hidden entries stay out
    // because the filter does not ask for them.
    contents_model->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    contents_model->setRootPath(QDir::homePath());
    window.folder_contents_model = contents_model;
    auto* contents_view = new FolderTreeView(stack);
    contents_view->setObjectName(QStringLiteral("tsryFolderContentsView"));
    contents_view->setModel(contents_model);
    // A root path tells the model what to load and watch, but its tree still starts at the top of
    // the file system, so the view has to be pointed at the folder too. This must follow setModel,
    // which resets the view's root index.
    contents_view->setRootIndex(contents_model->index(QDir::homePath()));
    contents_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    contents_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without the branch decoration at the top level the tree reads like a flat folder listing.
    contents_view->setRootIsDecorated(false);
    contents_view->setUniformRowHeights(true);
    // Column widths follow the rows in view and a few hundred more, not all
    // of a folder of tens of thousands.
    contents_view->header()->setResizeContentsPrecision(FolderViewModel::kColumnFitRows);
    // Turning sorting on sorts at once by whatever the header's indicator holds, so the next line
    // sets the first column and ascending order explicitly.
    contents_view->setSortingEnabled(true);
    contents_view->sortByColumn(0, Qt::AscendingOrder);
    contents_view->setAlternatingRowColors(true);
    window.folder_contents_view = contents_view;
    window.folder_contents_page = stack->addWidget(contents_view);
    // The window opens on the results page, not on the folder contents.
    stack->setCurrentIndex(window.categorized_results_page);

    auto* panel = new QFrame(central);
    panel->setObjectName(QStringLiteral("tsryFileListingPanel"));
    // The style sheet is worked out from the palette as it is at this moment and then set as fixed
    // text.
    panel->setStyleSheet(AppTheme::file_listing_panel_style_sheet(window.palette()));
    auto* panel_layout = new QVBoxLayout(panel);
    panel_layout->setContentsMargins(2, 2, 2, 2);
    panel_layout->setSpacing(0);
    // The stack was created under the central widget; adding it to this layout makes the panel its
    // parent, so the frame surrounds it.
    panel_layout->addWidget(stack);
    auto* plugin_status = new QLabel(panel);
    plugin_status->setObjectName(QStringLiteral("tsryFolderStructurePluginStatusLabel"));
    // Hidden until there is something to say; a hidden widget takes no room in the layout, so the
    // listing reaches the bottom of the frame.
    plugin_status->hide();
    // Maximum keeps the label no wider than its text, and the left alignment below stops the
    // layout from stretching its styled background across the panel.
    plugin_status->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    plugin_status->setStyleSheet(AppTheme::folder_structure_plugin_status_style_sheet(window.palette()));
    panel_layout->addWidget(plugin_status, 0, Qt::AlignLeft);
    window.folder_structure_plugin_status_label = plugin_status;
    window.file_listing_panel = panel;
    return panel;
}

// Builds the window's rows from top to bottom: mode and rules, source folder, destination, depth
// status, whitelist and analyse button, then the listing. Needs sorting_rules_dialog to be set
// already. The rows are laid out first and joined to the main layout at the end.
void MainAppUiBuilder::build_central_panel(MainApp& window)
{
    window.setWindowTitle(QStringLiteral("Tessary"));
    window.resize(1000, 800);

    auto* central = new QWidget(&window);
    auto* main_layout = new QVBoxLayout(central);
    main_layout->setContentsMargins(12, 12, 12, 12);
    main_layout->setSpacing(8);

    auto* first_row = new QHBoxLayout;
    window.sorting_mode_combo = new QComboBox(central);
    // The items get their texts later; the numbers 0 and 1 are item data that identify the modes,
    // so a mode can be recognised whatever the language.
    window.sorting_mode_combo->addItem(QString(), 0);
    window.sorting_mode_combo->addItem(QString(), 1);
    // Its two modes are the window's own words: the box is never narrower
    // than the longer of them in the chosen language. A minimum contents
    // length would let the row squeeze it to that many characters instead.
    window.sorting_mode_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    window.suggest_new_folders_checkbox = new QCheckBox(central);
    auto* rules_button = new ContentSizedPushButton(central);
    rules_button->setObjectName(QStringLiteral("sortingRulesButton"));
    rules_button->setIcon(icon_for(window, "preferences-system", QStyle::SP_FileDialogDetailedView));
    window.sorting_rules_button = rules_button;
    // A guarded copy taken now: it turns null by itself when the dialog is deleted, and a click
    // then does nothing. Because the handler keeps this copy and not the window's member, a dialog
    // assigned to the member afterwards would not be opened.
    QPointer<SortingRulesDialog> dialog = window.sorting_rules_dialog;
    QObject::connect(rules_button, &QPushButton::clicked, rules_button, [dialog] {
        if (dialog) dialog->open();
    });
    first_row->addWidget(window.sorting_mode_combo);
    first_row->addWidget(window.suggest_new_folders_checkbox);
    // The stretch takes the spare width and pushes the rules button to the right edge.
    first_row->addStretch();
    first_row->addWidget(rules_button);

    auto* second_row = new QHBoxLayout;
    window.folder_label = new QLabel(central);
    window.folder_path_edit = new QLineEdit(central);
    window.browse_button = new ContentSizedPushButton(central);
    // Alt and the label's letter reach the field it names.
    window.folder_label->setBuddy(window.folder_path_edit);
    second_row->addWidget(window.folder_label);
    // The stretch factor of 1 gives the path field the spare width; the label and button keep
    // their own size. The destination row works the same way.
    second_row->addWidget(window.folder_path_edit, 1);
    second_row->addWidget(window.browse_button);

    auto* third_row = new QHBoxLayout;
    window.destination_label = new QLabel(central);
    window.destination_path_edit = new QLineEdit(central);
    window.destination_path_edit->setObjectName(QStringLiteral("destinationPathEntry"));
    window.destination_browse_button = new ContentSizedPushButton(central);
    window.destination_label->setBuddy(window.destination_path_edit);
    window.create_folder_structure_button = new ContentSizedPushButton(central);
    window.create_folder_structure_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    third_row->addWidget(window.destination_label);
    third_row->addWidget(window.destination_path_edit, 1);
    third_row->addWidget(window.destination_browse_button);
    third_row->addWidget(window.create_folder_structure_button);

    window.destination_depth_status_label = new QLabel(central);
    window.destination_depth_status_label->setObjectName(QStringLiteral("destinationDepthStatus"));
    // Plain text shows the message literally, so a folder name with angle brackets is not taken
    // for markup.
    window.destination_depth_status_label->setTextFormat(Qt::PlainText);
    window.destination_depth_status_label->setWordWrap(true);
    // Starts hidden and takes no height until it is shown, so the rows around it close up.
    window.destination_depth_status_label->hide();

    window.use_whitelist_checkbox = new QCheckBox(central);
    window.whitelist_selector = new QComboBox(central);
    window.whitelist_selector->setObjectName(QStringLiteral("whitelistSelector"));
    // Disabled to match the whitelist box beside it, which starts unticked.
    window.whitelist_selector->setEnabled(false);
    window.whitelist_selector->setMinimumContentsLength(16);
    window.whitelist_selector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Sets a floor on the width that holds even while the list is empty: sixteen times the width
    // of a W plus 5 pixels. With a W of 12 pixels that is 16 * 12 + 5 = 197. Longer names can
    // still widen the box through AdjustToContents.
    window.whitelist_selector->setMinimumWidth(
        window.whitelist_selector->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('W'))) + 5);

    auto* analyze = new ContentSizedPushButton(central);
    // Tries two theme names before the style's play symbol. icon_for() takes a single name, so the
    // chain is written out here.
    QIcon analyze_icon = QIcon::fromTheme(QStringLiteral("sparkle"));
    if (analyze_icon.isNull()) analyze_icon = QIcon::fromTheme(QStringLiteral("applications-education"));
    if (analyze_icon.isNull()) analyze_icon = window.style()->standardIcon(QStyle::SP_MediaPlay);
    analyze->setIcon(analyze_icon);
    analyze->setIconSize(QSize(20, 20));
    analyze->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    window.analyze_button = analyze;

    auto* fourth_row = new QHBoxLayout;
    auto* options_column = new QVBoxLayout;
    auto* whitelist_row = new QHBoxLayout;
    whitelist_row->addWidget(window.use_whitelist_checkbox);
    whitelist_row->addWidget(window.whitelist_selector);
    whitelist_row->addStretch();
    options_column->addLayout(whitelist_row);
    fourth_row->addLayout(options_column);
    fourth_row->addSpacing(12);
    // The button sits at the bottom right of its row, at its own size.
    fourth_row->addWidget(analyze, 0, Qt::AlignRight | Qt::AlignBottom);

    QFrame* panel = build_file_listing_panel(window, central);

    main_layout->addLayout(first_row);
    main_layout->addLayout(second_row);
    main_layout->addLayout(third_row);
    main_layout->addWidget(window.destination_depth_status_label);
    main_layout->addLayout(fourth_row);
    // The listing is the one item with a stretch factor, so extra window height goes to it while
    // the rows above stay compact.
    main_layout->addWidget(panel, 1);
    // The window takes ownership of the central widget here, and with it of the controls and rows
    // inside.
    window.setCentralWidget(central);
}

// Gathers what the translator needs, nearly always as the address of a window member rather than
// the widget in it. The translator thus sees whatever the member holds when it runs. The result
// points into the window and must not be used after the window is gone. A new control with
// translated text needs a line here as well as its creation.
UiTranslator::Dependencies MainAppUiBuilder::build_translator_dependencies(MainApp& w) const
{
    UiTranslator::Dependencies d;
    d.window = &w;
    UiTranslator::PrimaryControls& p = d.primary;
    p.folder_label = &w.folder_label;
    p.browse_button = &w.browse_button;
    p.destination_label = &w.destination_label;
    p.destination_path_edit = &w.destination_path_edit;
    p.destination_browse_button = &w.destination_browse_button;
    p.analyze_button = &w.analyze_button;
    p.use_subcategories_checkbox = &w.use_subcategories_checkbox;
    p.categorization_style_label = &w.categorization_style_label;
    p.categorization_style_refined_radio = &w.categorization_style_refined_radio;
    p.categorization_style_consistent_radio = &w.categorization_style_consistent_radio;
    p.sorting_mode_combo = &w.sorting_mode_combo;
    p.suggest_new_folders_checkbox = &w.suggest_new_folders_checkbox;
    p.create_folder_structure_button = &w.create_folder_structure_button;
    p.use_whitelist_checkbox = &w.use_whitelist_checkbox;
    p.whitelist_selector = &w.whitelist_selector;
    p.categorize_files_checkbox = &w.categorize_files_checkbox;
    p.categorize_directories_checkbox = &w.categorize_directories_checkbox;
    p.include_subdirectories_checkbox = &w.include_subdirectories_checkbox;
    p.analyze_images_checkbox = &w.analyze_images_checkbox;
    p.process_images_only_checkbox = &w.process_images_only_checkbox;
    p.add_image_date_to_category_checkbox = &w.add_image_date_to_category_checkbox;
    p.add_image_date_place_to_filename_checkbox = &w.add_image_date_place_to_filename_checkbox;
    p.add_audio_video_metadata_checkbox = &w.add_audio_video_metadata_checkbox;
    p.offer_rename_images_checkbox = &w.offer_rename_images_checkbox;
    p.rename_images_only_checkbox = &w.rename_images_only_checkbox;
    p.image_options_toggle = &w.image_options_toggle;
    p.analyze_documents_checkbox = &w.analyze_documents_checkbox;
    p.process_documents_only_checkbox = &w.process_documents_only_checkbox;
    p.offer_rename_documents_checkbox = &w.offer_rename_documents_checkbox;
    p.rename_documents_only_checkbox = &w.rename_documents_only_checkbox;
    p.add_document_date_to_category_checkbox = &w.add_document_date_to_category_checkbox;
    p.document_options_toggle = &w.document_options_toggle;
    // Passed by value, unlike its neighbours, so the button must already exist when this method
    // runs. The same holds for sorting_rules_action below.
    p.sorting_rules_button = w.sorting_rules_button;
    d.results_model = &w.results_model;

    d.file_menu = &w.file_menu;
    d.edit_menu = &w.edit_menu;
    d.view_menu = &w.view_menu;
    d.settings_menu = &w.settings_menu;
    d.plugins_menu = &w.plugins_menu;
    // The development and test menus are built only in their modes, but the addresses of their
    // members are passed either way.
    d.development_menu = &w.development_menu;
    d.development_settings_menu = &w.development_settings_menu;
    d.test_menu = &w.test_menu;
    d.interface_language_menu = &w.interface_language_menu;
    d.category_language_menu = &w.category_language_menu;
    d.help_menu = &w.help_menu;

    d.quit_action = &w.quit_action;
    d.suitability_benchmark_action = &w.suitability_benchmark_action;
    d.folder_structure_action = &w.folder_structure_action;
    d.copy_action = &w.copy_action;
    d.cut_action = &w.cut_action;
    d.undo_last_run_action = &w.undo_last_run_action;
    d.review_history_action = &w.review_history_action;
    d.paste_action = &w.paste_action;
    d.delete_action = &w.delete_action;
    d.file_explorer_action = &w.file_explorer_action;
    d.select_llm_action = &w.select_llm_action;
    d.manage_plugins_action = &w.manage_plugins_action;
    d.manage_whitelists_action = &w.manage_whitelists_action;
    d.reset_learned_behavior_action = &w.reset_learned_behavior_action;
    d.clear_cache_action = &w.clear_cache_action;
    d.log_prompts_action = &w.log_prompts_action;
    d.whitelist_llm_test_action = &w.whitelist_llm_test_action;
    d.about_action = &w.about_action;
    d.quick_start_action = &w.quick_start_action;
    d.faq_action = &w.faq_action;
    d.about_qt_action = &w.about_qt_action;
    d.about_agpl_action = &w.about_agpl_action;
    d.sorting_rules_action = w.sorting_rules_action;

    d.language_group = &w.language_group;
    // Each action is paired with its language, so the order may differ from the menu's. The
    // nineteen languages are the same as in the table in build_settings_menu(); a new one has to
    // be added in both places.
    d.language_actions = {{
        {Language::English, &w.english_action},
        {Language::Dutch, &w.dutch_action},
        {Language::French, &w.french_action},
        {Language::German, &w.german_action},
        {Language::Hindi, &w.hindi_action},
        {Language::Italian, &w.italian_action},
        {Language::SimplifiedChinese, &w.simplified_chinese_action},
        {Language::Swedish, &w.swedish_action},
        {Language::Icelandic, &w.icelandic_action},
        {Language::Norwegian, &w.norwegian_action},
        {Language::Finnish, &w.finnish_action},
        {Language::Danish, &w.danish_action},
        {Language::Spanish, &w.spanish_action},
        {Language::Turkish, &w.turkish_action},
        {Language::Korean, &w.korean_action},
        {Language::Portuguese, &w.portuguese_action},
        {Language::Polish, &w.polish_action},
        {Language::Russian, &w.russian_action},
        {Language::Ukrainian, &w.ukrainian_action},
    }};
    d.category_language_group = &w.category_language_group;
    // A bare pointer to the first element, with no length. The slots are indexed by the numeric
    // value of CategoryLanguage, as build_settings_menu() fills them.
    d.category_language_actions = w.category_language_actions.data();
    d.file_explorer_dock = &w.file_explorer_dock;
    d.settings = &w.settings;
    // Looks texts up in the "UiTranslator" context. The main window's own helper uses "MainApp",
    // and a translation stored under one context is not found under the other.
    d.tr = [](const char* text) { return QCoreApplication::translate("UiTranslator", text); };
    return d;
}
