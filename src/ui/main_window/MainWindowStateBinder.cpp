/*
 * Keeps the main window's option widgets, the settings and the scan mask in step. After the
 * signals are connected, a user's toggle runs a handler that stores the new value and then
 * recomputes which controls are enabled or visible. sync_settings_to_ui carries stored values to
 * the widgets, and sync_ui_to_settings carries them back. Both analysis update methods end in
 * update_image_only_controls, which has the final word on enabled states and reads the sorting
 * mode from the settings, so a handler must store that mode before it updates the controls.
 */
#include "ui/main_window/MainWindowStateBinder.hpp"

#include "config/Settings.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "content/VisualLlmRuntime.hpp"
#include "ui/main_window/MainAppText.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/main_window/MainApp.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QThread>
#include <QToolButton>

#include <spdlog/logger.h>

namespace {

using MainAppText::tr_main;

// A QPointer turns null when its widget is destroyed. A missing control therefore counts as
// unticked, and callers can ask without a check of their own.
template <typename Control>
bool is_checked(const QPointer<Control>& control)
{
    return control && control->isChecked();
}

template <typename Control>
void set_enabled(const QPointer<Control>& control, bool enabled)
{
    if (control) control->setEnabled(enabled);
}

// Sets a box with its signals blocked; the previous blocking state comes back.
template <typename Control>
void set_checked_blocked(const QPointer<Control>& control, bool checked)
{
    if (!control) return;
    const QSignalBlocker blocker(control.data());
    control->setChecked(checked);
}

// A box set with its signals on, so its handler runs when the state changes.
template <typename Control>
void set_checked_live(const QPointer<Control>& control, bool checked)
{
    if (control) control->setChecked(checked);
}

// An item without data sorts into the existing folder structure.
int sorting_mode_of_item(const QComboBox& combo, int index)
{
    // Index -1, which a combo box without a selection reports, has no data either and so also
    // gives the existing folder structure.
    const QVariant data = combo.itemData(index, Qt::UserRole);
    return data.isValid() ? data.toInt() : static_cast<int>(SortingMode::ExistingFolderTree);
}

SortingMode sorting_mode_from_int(int mode)
{
    // Any number other than the one for generated categories becomes the existing folder tree, so
    // an unknown value cannot reach the settings as a mode.
    return mode == static_cast<int>(SortingMode::GeneratedCategories) ? SortingMode::GeneratedCategories
                                                                       : SortingMode::ExistingFolderTree;
}

bool is_existing_directory(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

using text_conversions::from_utf8;

} // namespace

// The binder keeps a reference to the window and works directly on its widgets and settings, so
// the window must outlive it.
MainWindowStateBinder::MainWindowStateBinder(MainApp& app) : app(app) {}

// Call this once per window: the handlers are lambdas, and a second call would add a second set,
// so each toggle would be handled twice.
void MainWindowStateBinder::connect_checkbox_signals()
{
    connect_sorting_signals();
    connect_scan_signals();
    connect_image_signals();
    connect_document_signals();
}

// How files are sorted: subcategories, the style, the sorting mode.
void MainWindowStateBinder::connect_sorting_signals()
{
    // The window is the context object of the connections, so they end when it is destroyed. The
    // lambdas capture s by reference, which binds them to the settings object itself and not to
    // this local name; they stay valid after the method returns.
    MainApp* w = &app;
    Settings& s = app.settings;

    if (app.use_subcategories_checkbox) {
        QObject::connect(app.use_subcategories_checkbox, &QCheckBox::toggled, w, [w, &s](bool on) {
            s.set_use_subcategories(on);
            if (w->review_dialog) w->review_dialog->set_show_subcategory_column(on);
        });
    }
    // The off branch acts only when neither radio is checked, and then moves the choice to the
    // other one. If the other radio is already checked, its own signal stores the choice.
    // set_categorization_style blocks both radios, so these handlers do not set each other off.
    if (app.categorization_style_refined_radio) {
        QObject::connect(app.categorization_style_refined_radio, &QRadioButton::toggled, w, [w, &s](bool on) {
            if (on) {
                w->set_categorization_style(false);
                s.set_use_consistency_hints(false);
            } else if (w->categorization_style_consistent_radio && !w->categorization_style_consistent_radio->isChecked()) {
                w->set_categorization_style(true);
                s.set_use_consistency_hints(true);
            }
        });
    }
    if (app.categorization_style_consistent_radio) {
        QObject::connect(app.categorization_style_consistent_radio, &QRadioButton::toggled, w, [w, &s](bool on) {
            if (on) {
                w->set_categorization_style(true);
                s.set_use_consistency_hints(true);
            } else if (w->categorization_style_refined_radio && !w->categorization_style_refined_radio->isChecked()) {
                w->set_categorization_style(false);
                s.set_use_consistency_hints(false);
            }
        });
    }
    if (app.sorting_mode_combo) {
        QObject::connect(app.sorting_mode_combo, &QComboBox::currentIndexChanged, w, [this, w, &s](int index) {
            const int mode = w->sorting_mode_combo ? sorting_mode_of_item(*w->sorting_mode_combo, index)
                                                   : static_cast<int>(SortingMode::ExistingFolderTree);
            // Stored before the updates below, because update_image_only_controls reads the
            // sorting mode from the settings and not from the combo box. In the reverse order the
            // controls would follow the previous mode.
            s.set_sorting_mode(sorting_mode_from_int(mode));
            update_image_only_controls();
            update_document_analysis_controls();
            w->update_folder_structure_plugin_status(w->folder_path_edit ? w->folder_path_edit->text() : QString());
            w->maybe_recommend_existing_folder_llm();
            w->maybe_suggest_johnny_decimal_plugin_for_current_folder_tree();
        });
    }
    if (app.suggest_new_folders_checkbox) {
        QObject::connect(app.suggest_new_folders_checkbox, &QCheckBox::toggled, w,
                         [&s](bool on) { s.set_suggest_new_folders(on); });
    }
}

// What a run looks at: files, folders, subfolders.
void MainWindowStateBinder::connect_scan_signals()
{
    MainApp* w = &app;
    Settings& s = app.settings;

    if (app.categorize_files_checkbox) {
        QObject::connect(app.categorize_files_checkbox, &QCheckBox::toggled, w, [this, w, &s](bool on) {
            // Runs first, so the other box is already on before this one's bit is cleared. With
            // only files ticked and subfolders off, unticking files ticks folders, whose handler
            // runs to its end inside this call; the mask goes from files to files and folders,
            // then to folders alone, and is not empty in between.
            ensure_one_checkbox_active(w->categorize_files_checkbox);
            update_file_scan_option(FileScanOptions::Files, on);
            s.set_categorize_files(on);
        });
    }
    if (app.categorize_directories_checkbox) {
        QObject::connect(app.categorize_directories_checkbox, &QCheckBox::toggled, w, [this, w, &s](bool on) {
            ensure_one_checkbox_active(w->categorize_directories_checkbox);
            update_file_scan_option(FileScanOptions::Directories, on);
            s.set_categorize_directories(on);
            // Sorting folders excludes subfolders. The box is cleared with its signals blocked, so
            // the subfolder handler does not run within this one.
            if (on) set_checked_blocked(w->include_subdirectories_checkbox, false);
            // Comes after the setting is stored, since the subfolder box is enabled or disabled by
            // the stored folder option.
            update_image_only_controls();
        });
    }
    if (app.include_subdirectories_checkbox) {
        QObject::connect(app.include_subdirectories_checkbox, &QCheckBox::toggled, w, [this, w, &s](bool on) {
            s.set_include_subdirectories(on);
            // Refused while folders are sorted: the box shows what was kept.
            if (on && !s.get_include_subdirectories()) set_checked_blocked(w->include_subdirectories_checkbox, false);
            update_image_only_controls();
        });
    }
}

// The picture options: analysis, dates and places, renaming.
void MainWindowStateBinder::connect_image_signals()
{
    MainApp* w = &app;
    Settings& s = app.settings;

    if (app.analyze_images_checkbox) {
        // Nothing is stored here, because the toggle may open a download question and be taken
        // back; handle_image_analysis_toggle decides what is kept.
        QObject::connect(app.analyze_images_checkbox, &QCheckBox::toggled, w,
                         [this](bool on) { handle_image_analysis_toggle(on); });
    }
    if (app.process_images_only_checkbox) {
        QObject::connect(app.process_images_only_checkbox, &QCheckBox::toggled, w, [this, &s](bool on) {
            s.set_process_images_only(on);
            update_image_only_controls();
        });
    }
    if (app.add_image_date_to_category_checkbox) {
        QObject::connect(app.add_image_date_to_category_checkbox, &QCheckBox::toggled, w,
                         [&s](bool on) { s.set_add_image_date_to_category(on); });
    }
    if (app.add_image_date_place_to_filename_checkbox) {
        QObject::connect(app.add_image_date_place_to_filename_checkbox, &QCheckBox::toggled, w,
                         [&s](bool on) { s.set_add_image_date_place_to_filename(on); });
    }
    if (app.add_audio_video_metadata_checkbox) {
        QObject::connect(app.add_audio_video_metadata_checkbox, &QCheckBox::toggled, w,
                         [&s](bool on) { s.set_add_audio_video_metadata_to_filename(on); });
    }
    if (app.offer_rename_images_checkbox) {
        QObject::connect(app.offer_rename_images_checkbox, &QCheckBox::toggled, w, [this, w, &s](bool on) {
            // Renaming without moving needs the offer to rename.
            if (!on && is_checked(w->rename_images_only_checkbox)) set_checked_blocked(w->rename_images_only_checkbox, false);
            // The rename-only box may just have changed with its signals blocked, so its own
            // handler did not store it and this one has to. With both boxes ticked, unticking the
            // offer leaves both settings false.
            s.set_offer_rename_images(on);
            s.set_add_image_date_place_to_filename(is_checked(w->add_image_date_place_to_filename_checkbox));
            s.set_rename_images_only(is_checked(w->rename_images_only_checkbox));
            update_image_analysis_controls();
        });
    }
    if (app.rename_images_only_checkbox) {
        QObject::connect(app.rename_images_only_checkbox, &QCheckBox::toggled, w, [this, w, &s](bool on) {
            // The same rule from the other side: ticking rename-only with the offer off also ticks
            // the offer, and both settings are then stored as true.
            if (on && w->offer_rename_images_checkbox && !w->offer_rename_images_checkbox->isChecked()) {
                set_checked_blocked(w->offer_rename_images_checkbox, true);
            }
            s.set_rename_images_only(on);
            s.set_offer_rename_images(is_checked(w->offer_rename_images_checkbox));
            update_image_analysis_controls();
        });
    }
    if (app.image_options_toggle) {
        QObject::connect(app.image_options_toggle, &QToolButton::toggled, w, [this, w, &s](bool) {
            // Only whether the option panel is unfolded is stored; the update that follows shows
            // or hides its container.
            s.set_image_options_expanded(is_checked(w->image_options_toggle));
            update_image_analysis_controls();
        });
    }
}

// The document options: analysis, dates, renaming.
void MainWindowStateBinder::connect_document_signals()
{
    MainApp* w = &app;
    Settings& s = app.settings;

    if (app.analyze_documents_checkbox) {
        QObject::connect(app.analyze_documents_checkbox, &QCheckBox::toggled, w, [this, &s](bool on) {
            s.set_analyze_documents_by_content(on);
            update_document_analysis_controls();
        });
    }
    if (app.process_documents_only_checkbox) {
        QObject::connect(app.process_documents_only_checkbox, &QCheckBox::toggled, w, [this, &s](bool on) {
            s.set_process_documents_only(on);
            update_document_analysis_controls();
        });
    }
    if (app.offer_rename_documents_checkbox) {
        QObject::connect(app.offer_rename_documents_checkbox, &QCheckBox::toggled, w, [this, w, &s](bool on) {
            // Documents follow the same rule as pictures: rename-only cannot stay ticked without
            // the offer to rename. The box is changed silently, so both settings are written
            // below.
            if (!on && is_checked(w->rename_documents_only_checkbox)) {
                set_checked_blocked(w->rename_documents_only_checkbox, false);
            }
            s.set_offer_rename_documents(on);
            s.set_rename_documents_only(is_checked(w->rename_documents_only_checkbox));
            update_document_analysis_controls();
        });
    }
    if (app.rename_documents_only_checkbox) {
        QObject::connect(app.rename_documents_only_checkbox, &QCheckBox::toggled, w, [this, w, &s](bool on) {
            // Ticking rename-only brings the offer with it. The offer's setting is then read from
            // its box, which may have changed one line earlier.
            if (on && w->offer_rename_documents_checkbox && !w->offer_rename_documents_checkbox->isChecked()) {
                set_checked_blocked(w->offer_rename_documents_checkbox, true);
            }
            s.set_rename_documents_only(on);
            s.set_offer_rename_documents(is_checked(w->offer_rename_documents_checkbox));
            update_document_analysis_controls();
        });
    }
    if (app.add_document_date_to_category_checkbox) {
        QObject::connect(app.add_document_date_to_category_checkbox, &QCheckBox::toggled, w,
                         [&s](bool on) { s.set_add_document_date_to_category(on); });
    }
    if (app.document_options_toggle) {
        QObject::connect(app.document_options_toggle, &QToolButton::toggled, w, [this, w, &s](bool) {
            s.set_document_options_expanded(is_checked(w->document_options_toggle));
            update_document_analysis_controls();
        });
    }
}

// Like the checkbox connections, these are to be made once. The first handler refills the
// selector, the second reacts to a name picked in it.
void MainWindowStateBinder::connect_whitelist_signals()
{
    MainApp* w = &app;
    Settings& s = app.settings;
    if (app.use_whitelist_checkbox) {
        QObject::connect(app.use_whitelist_checkbox, &QCheckBox::toggled, w, [w, &s](bool on) {
            if (w->whitelist_selector) w->whitelist_selector->setEnabled(on);
            s.set_use_whitelist(on);
            // Refills the selector and copies the selected whitelist into the settings. It blocks
            // the selector's signals, so the handler below does not run as well.
            w->apply_whitelist_to_selector();
        });
    }
    if (app.whitelist_selector) {
        QObject::connect(app.whitelist_selector, &QComboBox::currentTextChanged, w, [w, &s](const QString& name) {
            const std::string utf8 = name.toUtf8().toStdString();
            s.set_active_whitelist(utf8);
            // The allowed lists in the settings are a copy of the chosen whitelist, so they must
            // change along with the name. For a name missing from the store, only the active name
            // changes.
            if (const auto entry = w->whitelist_store.get(utf8)) {
                s.set_allowed_categories(entry->categories);
                s.set_allowed_subcategories(entry->subcategories);
                s.set_allowed_subcategories_by_category(entry->subcategories_by_category);
            }
        });
    }
}

// Connect the signals before this call, since restoring the tree settings relies on some handlers
// running. Those handlers can change both settings and scan mask, which is why the mask is rebuilt
// from the settings in a later step.
void MainWindowStateBinder::sync_settings_to_ui()
{
    restore_tree_settings();
    restore_sort_folder_state();
    restore_file_scan_options();
    restore_file_explorer_visibility();
    restore_development_preferences();
}

void MainWindowStateBinder::restore_tree_settings()
{
    // The order matters: five controls are set live, and their handlers
    // change settings that later controls read when they are set.
    Settings& s = app.settings;
    set_checked_live(app.use_subcategories_checkbox, s.get_use_subcategories());
    app.set_categorization_style(s.get_use_consistency_hints());
    if (app.sorting_mode_combo) {
        QComboBox& combo = *app.sorting_mode_combo;
        const int wanted = static_cast<int>(s.get_sorting_mode());
        int index = -1;
        // The first item with the stored mode wins. The second loop runs only if none matched and
        // looks for the existing folder tree, which an item without data also stands for. If that
        // fails too, index -1 leaves the combo box without a selection.
        for (int i = 0; i < combo.count() && index < 0; ++i) {
            if (sorting_mode_of_item(combo, i) == wanted) index = i;
        }
        for (int i = 0; i < combo.count() && index < 0; ++i) {
            if (sorting_mode_of_item(combo, i) == static_cast<int>(SortingMode::ExistingFolderTree)) index = i;
        }
        // Restoring is not a user's choice: the handler would store the mode again and run the
        // recommendation and suggestion calls. After a fallback, the stored mode also stays as it
        // was.
        const QSignalBlocker blocker(&combo);
        combo.setCurrentIndex(index);
    }
    set_checked_blocked(app.suggest_new_folders_checkbox, s.get_suggest_new_folders());
    set_checked_live(app.use_whitelist_checkbox, s.get_use_whitelist());
    // Called directly because the box above emits toggled only when its state changes. If it
    // already had the stored value, no handler has filled the selector.
    if (app.whitelist_selector) app.apply_whitelist_to_selector();
    set_checked_live(app.categorize_files_checkbox, s.get_categorize_files());
    set_checked_live(app.categorize_directories_checkbox, s.get_categorize_directories());
    set_checked_live(app.include_subdirectories_checkbox, s.get_include_subdirectories());

    // From here on the signals are blocked, because some handlers store neighbouring boxes that
    // are not restored yet. Suppose the offer to rename and rename-only are both stored as true: a
    // live offer box would run its handler while rename-only is still unticked, store that as
    // false, and the next read would return false.
    set_checked_blocked(app.analyze_images_checkbox, s.get_analyze_images_by_content());
    set_checked_blocked(app.process_images_only_checkbox, s.get_process_images_only());
    set_checked_blocked(app.add_image_date_place_to_filename_checkbox, s.get_add_image_date_place_to_filename());
    set_checked_blocked(app.add_audio_video_metadata_checkbox, s.get_add_audio_video_metadata_to_filename());
    set_checked_blocked(app.add_image_date_to_category_checkbox, s.get_add_image_date_to_category());
    set_checked_blocked(app.offer_rename_images_checkbox, s.get_offer_rename_images());
    set_checked_blocked(app.rename_images_only_checkbox, s.get_rename_images_only());
    set_checked_blocked(app.image_options_toggle, s.get_image_options_expanded());
    set_checked_blocked(app.analyze_documents_checkbox, s.get_analyze_documents_by_content());
    set_checked_blocked(app.process_documents_only_checkbox, s.get_process_documents_only());
    set_checked_blocked(app.offer_rename_documents_checkbox, s.get_offer_rename_documents());
    set_checked_blocked(app.rename_documents_only_checkbox, s.get_rename_documents_only());
    set_checked_blocked(app.add_document_date_to_category_checkbox, s.get_add_document_date_to_category());
    set_checked_blocked(app.document_options_toggle, s.get_document_options_expanded());

    // The blocked boxes ran no handler, so enabled and visible states are brought up to date here,
    // once every box has its value.
    update_image_analysis_controls();
    update_document_analysis_controls();
    update_image_only_controls();
}

// Shows the stored sort folder, or the home directory if that path is empty or no longer a
// directory, and then settles the destination against the result.
void MainWindowStateBinder::restore_sort_folder_state()
{
    Settings& s = app.settings;
    const QString stored = from_utf8(s.get_sort_folder());
    const QString folder = is_existing_directory(stored) ? stored : QDir::homePath();
    if (app.folder_path_edit) app.folder_path_edit->setText(folder);

    if (app.destination_path_edit) {
        const std::string destination = s.get_destination_folder();
        const QString dest = from_utf8(destination);
        // A blank destination means the same folder as the sort folder, so that folder is shown.
        // This matches sync_ui_to_settings, which stores an empty string when the two are equal.
        if (dest.trimmed().isEmpty()) {
            app.destination_path_edit->setText(folder);
        } else if (QFileInfo(dest).isDir()) {
            app.destination_path_edit->setText(dest);
        } else {
            app.core_logger->warn("Destination folder path is invalid: {}", destination);
            // A path that is no longer a directory is dropped from the settings too, so the next
            // start treats the destination as following the sort folder.
            s.set_destination_folder(std::string());
            app.destination_path_edit->setText(folder);
        }
        app.update_destination_folder_controls();
    }

    if (is_existing_directory(folder)) {
        // The message stays for 3000 milliseconds. The folder is checked again because the home
        // directory used as a fallback need not exist either.
        app.statusBar()->showMessage(tr_main(QT_TRANSLATE_NOOP("MainApp", "Loaded folder %1")).arg(folder), 3000);
        app.status_ready = false;
        app.update_folder_contents(folder);
        app.focus_file_explorer_on_path(folder);
    } else if (!stored.isEmpty()) {
        app.core_logger->warn("Sort folder path is invalid: {}", s.get_sort_folder());
    }
}

// Replaces the whole mask with what the two settings say. The recursive flag is left out on
// purpose of this mask: compute_effective_scan_options adds it from its own setting when a caller
// asks.
void MainWindowStateBinder::restore_file_scan_options()
{
    FileScanOptions options = FileScanOptions::None;
    if (app.settings.get_categorize_files()) options = options | FileScanOptions::Files;
    if (app.settings.get_categorize_directories()) options = options | FileScanOptions::Directories;
    app.scan_options = options;
}

void MainWindowStateBinder::restore_file_explorer_visibility()
{
    const bool visible = app.settings.get_show_file_explorer();
    if (app.file_explorer_dock) app.file_explorer_dock->setVisible(visible);
    // The menu action must show the state as well as the dock, since sync_ui_to_settings reads the
    // action and not the dock.
    if (app.file_explorer_menu_action != nullptr) app.file_explorer_menu_action->setChecked(visible);
    app.update_results_view_mode();
}

void MainWindowStateBinder::restore_development_preferences()
{
    // The action matters only in development mode. Its tick comes from the window's own flag, and
    // signals are blocked because showing the flag is not a change to it.
    if (!app.development_mode || app.log_prompts_action == nullptr) return;
    const QSignalBlocker blocker(app.log_prompts_action);
    app.log_prompts_action->setChecked(app.development_prompt_logging);
}

// A control that does not exist leaves its setting alone. Greyed boxes are still read, so a tick
// the user cannot reach at the moment is kept. The unfolded state of the two option panels is not
// copied here; their toggled handlers store it.
void MainWindowStateBinder::sync_ui_to_settings()
{
    Settings& s = app.settings;
    if (app.use_subcategories_checkbox) s.set_use_subcategories(app.use_subcategories_checkbox->isChecked());
    if (app.categorization_style_consistent_radio) {
        // Reading one radio is enough, as the pair holds a single yes-or-no choice.
        s.set_use_consistency_hints(app.categorization_style_consistent_radio->isChecked());
    }
    if (app.sorting_mode_combo) {
        s.set_sorting_mode(
            sorting_mode_from_int(sorting_mode_of_item(*app.sorting_mode_combo, app.sorting_mode_combo->currentIndex())));
    }
    if (app.suggest_new_folders_checkbox) s.set_suggest_new_folders(app.suggest_new_folders_checkbox->isChecked());
    if (app.use_whitelist_checkbox) s.set_use_whitelist(app.use_whitelist_checkbox->isChecked());
    // Only the name is written. The allowed lists were copied when the whitelist was selected.
    if (app.whitelist_selector) s.set_active_whitelist(app.whitelist_selector->currentText().toUtf8().toStdString());
    // Folders before subfolders: sorted folders turn subfolders off.
    if (app.categorize_files_checkbox) s.set_categorize_files(app.categorize_files_checkbox->isChecked());
    if (app.categorize_directories_checkbox) {
        s.set_categorize_directories(app.categorize_directories_checkbox->isChecked());
    }
    if (app.include_subdirectories_checkbox) {
        s.set_include_subdirectories(app.include_subdirectories_checkbox->isChecked());
    }
    if (app.analyze_images_checkbox) s.set_analyze_images_by_content(app.analyze_images_checkbox->isChecked());
    if (app.process_images_only_checkbox) s.set_process_images_only(app.process_images_only_checkbox->isChecked());
    if (app.add_image_date_place_to_filename_checkbox) {
        s.set_add_image_date_place_to_filename(app.add_image_date_place_to_filename_checkbox->isChecked());
    }
    if (app.add_audio_video_metadata_checkbox) {
        s.set_add_audio_video_metadata_to_filename(app.add_audio_video_metadata_checkbox->isChecked());
    }
    if (app.add_image_date_to_category_checkbox) {
        s.set_add_image_date_to_category(app.add_image_date_to_category_checkbox->isChecked());
    }
    if (app.offer_rename_images_checkbox) s.set_offer_rename_images(app.offer_rename_images_checkbox->isChecked());
    if (app.rename_images_only_checkbox) s.set_rename_images_only(app.rename_images_only_checkbox->isChecked());
    if (app.analyze_documents_checkbox) {
        s.set_analyze_documents_by_content(app.analyze_documents_checkbox->isChecked());
    }
    if (app.process_documents_only_checkbox) {
        s.set_process_documents_only(app.process_documents_only_checkbox->isChecked());
    }
    if (app.offer_rename_documents_checkbox) {
        s.set_offer_rename_documents(app.offer_rename_documents_checkbox->isChecked());
    }
    if (app.rename_documents_only_checkbox) {
        s.set_rename_documents_only(app.rename_documents_only_checkbox->isChecked());
    }
    if (app.add_document_date_to_category_checkbox) {
        s.set_add_document_date_to_category(app.add_document_date_to_category_checkbox->isChecked());
    }

    if (app.folder_path_edit) s.set_sort_folder(app.folder_path_edit->text().toUtf8().toStdString());
    if (app.destination_path_edit) {
        const std::string destination = app.get_destination_folder_path();
        const std::string folder = app.get_folder_path();
        // Equal paths are stored as an empty destination, so it follows the sort folder when that
        // changes later. With /data/in for both, an empty string is stored; with /data/out as
        // destination, /data/out is stored. The comparison is by text.
        s.set_destination_folder(destination == folder ? std::string() : destination);
    }
    if (app.file_explorer_menu_action != nullptr) s.set_show_file_explorer(app.file_explorer_menu_action->isChecked());
    if (app.development_mode && app.log_prompts_action != nullptr) {
        // The window's flag, the setting and the consistency service are updated together, so a
        // changed tick takes effect without a restart.
        app.development_prompt_logging = app.log_prompts_action->isChecked();
        s.set_development_prompt_logging(app.development_prompt_logging);
        app.apply_development_logging();
    }
    if (app.language_group != nullptr) {
        // With no language checked, the stored language is kept. Each action carries its language
        // as an integer.
        if (QAction* checked = app.language_group->checkedAction()) {
            s.set_language(static_cast<Language>(checked->data().toInt()));
        }
    }
}

// Sets or clears just the bits of one option and keeps the rest. Taking a mask of binary 11 and an
// option of binary 01, enabling gives 11 and disabling gives 11 & ~01 = 10.
void MainWindowStateBinder::update_file_scan_option(FileScanOptions option, bool enabled)
{
    const auto bits = static_cast<std::int32_t>(option);
    auto mask = static_cast<std::int32_t>(app.scan_options);
    mask = enabled ? (mask | bits) : (mask & ~bits);
    app.scan_options = static_cast<FileScanOptions>(mask);
}

FileScanOptions MainWindowStateBinder::effective_scan_options() const
{
    if (QThread::currentThread() == app.thread()) return compute_effective_scan_options();
    // The handlers write these settings on the GUI thread; reading them here
    // at the same moment would race. The window keeps serving posted work
    // while it waits for a worker, so this wait always ends.
    FileScanOptions result = FileScanOptions::None;
    // The lambda fills a local variable by reference, which works only because this call does not
    // return until the lambda has run.
    app.run_on_ui_blocking([this, &result] { result = compute_effective_scan_options(); });
    return result;
}

// Must run on the GUI thread, as it reads settings and the mask without a lock. The result is
// computed afresh and not written back to the mask.
FileScanOptions MainWindowStateBinder::compute_effective_scan_options() const
{
    const Settings& s = app.settings;
    const bool pictures = s.get_analyze_images_by_content();
    const bool documents = s.get_analyze_documents_by_content();
    const bool recursive = s.get_include_subdirectories();
    // An only-pictures or only-documents restriction counts while its analysis is on, and it
    // overrides the mask. With only-pictures active, folders ticked and subfolders on, the result
    // is files and recursive; the folder option is dropped.
    if ((pictures && s.get_process_images_only()) || (documents && s.get_process_documents_only())) {
        return recursive ? (FileScanOptions::Files | FileScanOptions::Recursive) : FileScanOptions::Files;
    }
    FileScanOptions mask = app.scan_options;
    // Content analysis needs files, so they are added even when the files box is off. A mask of
    // folders alone with picture analysis on becomes files and folders.
    if (pictures || documents) mask = mask | FileScanOptions::Files;
    // Folders alone are never listed recursively.
    if (has_flag(mask, FileScanOptions::Files) && recursive) mask = mask | FileScanOptions::Recursive;
    return mask;
}

// Asks whether a backend can be resolved for the chosen visual model, with custom models and
// custom API endpoints taken into account. The storage directory from the settings is put in place
// first, ahead of the lookup.
bool MainWindowStateBinder::visual_llm_files_available() const
{
    const Settings& s = app.settings;
    Utils::set_llm_storage_directory_override(s.get_llm_storage_dir());
    return VisualLlmRuntime::resolve_active_backend(s.get_visual_model_id(), s.get_custom_llms(),
                                                    s.get_custom_api_endpoints(), nullptr)
        .has_value();
}

void MainWindowStateBinder::run_llm_selection_dialog_for_visual() { app.show_llm_selection_dialog(); }

// Switching on succeeds only if a visual backend can be resolved. Otherwise the user is asked, the
// selection dialog runs, and the lookup is repeated; each way out without a backend unticks the
// box and stores false.
void MainWindowStateBinder::handle_image_analysis_toggle(bool on)
{
    if (!app.analyze_images_checkbox) return;
    const auto turn_off = [this] {
        // Unticked with signals blocked, because toggled leads back into this method. The setting
        // and the controls are therefore updated by hand.
        set_checked_blocked(app.analyze_images_checkbox, false);
        app.settings.set_analyze_images_by_content(false);
        update_image_analysis_controls();
    };
    if (on && !visual_llm_files_available()) {
        QMessageBox box(&app);
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(tr_main(QT_TRANSLATE_NOOP("MainApp", "Download required")));
        box.setTextFormat(Qt::PlainText);
        box.setText(tr_main(QT_TRANSLATE_NOOP("MainApp", "Image analysis requires visual LLM files. Download them now?")));
        QPushButton* ok = box.addButton(tr_main(QT_TRANSLATE_NOOP("MainApp", "OK")), QMessageBox::AcceptRole);
        // The download is gigabytes: Return keeps the disk as it is.
        box.setDefaultButton(box.addButton(QMessageBox::Cancel));
        box.exec();
        // Anything but the OK button, including closing the box with Escape, counts as a refusal.
        if (box.clickedButton() != ok) {
            turn_off();
            return;
        }
        run_llm_selection_dialog_for_visual();
        // The selection dialog can be closed without a usable choice, so the result is checked and
        // not assumed.
        if (!visual_llm_files_available()) {
            turn_off();
            return;
        }
    }
    // The dialogs above run their own event loops, in which the checkbox may disappear or change.
    // The pointer is tested again, and the stored value is the box's present state instead of the
    // argument.
    if (!app.analyze_images_checkbox) return;
    app.settings.set_analyze_images_by_content(app.analyze_images_checkbox->isChecked());
    update_image_analysis_controls();
}

// Works only when all six picture boxes exist; otherwise it returns without touching anything, and
// the general update at the end is skipped too.
void MainWindowStateBinder::update_image_analysis_controls()
{
    if (!app.analyze_images_checkbox || !app.process_images_only_checkbox || !app.add_image_date_to_category_checkbox ||
        !app.add_image_date_place_to_filename_checkbox || !app.offer_rename_images_checkbox ||
        !app.rename_images_only_checkbox) {
        return;
    }
    const bool on = app.analyze_images_checkbox->isChecked();
    app.process_images_only_checkbox->setEnabled(on);
    app.offer_rename_images_checkbox->setEnabled(on);
    app.rename_images_only_checkbox->setEnabled(on);
    // The date in the category is of no use when files are only renamed, and the date and place in
    // the file name depend on the offer to rename.
    app.add_image_date_to_category_checkbox->setEnabled(on && !app.rename_images_only_checkbox->isChecked());
    app.add_image_date_place_to_filename_checkbox->setEnabled(on && app.offer_rename_images_checkbox->isChecked());
    if (app.image_options_toggle) {
        app.image_options_toggle->setEnabled(on);
        app.image_options_toggle->update();
        // The options show only while analysis is on and the toggle is unfolded. Without a toggle
        // to unfold them, they follow the analysis box alone.
        if (app.image_options_container) {
            app.image_options_container->setVisible(on && app.image_options_toggle->isChecked());
        }
    } else if (app.image_options_container) {
        app.image_options_container->setVisible(on);
    }
    if (on && app.rename_images_only_checkbox->isChecked() && !app.offer_rename_images_checkbox->isChecked()) {
        set_checked_blocked(app.offer_rename_images_checkbox, true);
    }
    // Has to come last: it sets the same boxes again with the only-pictures and only-documents
    // restrictions applied, and it sees the offer box after the correction above. It does not call
    // back, so there is no loop.
    update_image_only_controls();
}

// The document side of update_image_analysis_controls, with five required boxes. It too ends in
// the general update, so a change to documents also refreshes the picture controls.
void MainWindowStateBinder::update_document_analysis_controls()
{
    if (!app.analyze_documents_checkbox || !app.process_documents_only_checkbox ||
        !app.offer_rename_documents_checkbox || !app.rename_documents_only_checkbox ||
        !app.add_document_date_to_category_checkbox) {
        return;
    }
    const bool on = app.analyze_documents_checkbox->isChecked();
    app.process_documents_only_checkbox->setEnabled(on);
    app.offer_rename_documents_checkbox->setEnabled(on);
    app.rename_documents_only_checkbox->setEnabled(on);
    if (on) {
        app.add_document_date_to_category_checkbox->setEnabled(!app.rename_documents_only_checkbox->isChecked());
        // Keeps rename-only from standing without the offer. The box is ticked silently, since its
        // handler calls this method again.
        if (app.rename_documents_only_checkbox->isChecked() && !app.offer_rename_documents_checkbox->isChecked()) {
            set_checked_blocked(app.offer_rename_documents_checkbox, true);
        }
    } else {
        app.add_document_date_to_category_checkbox->setEnabled(false);
    }
    if (app.document_options_toggle) {
        app.document_options_toggle->setEnabled(on);
        app.document_options_toggle->update();
        if (app.document_options_container) {
            app.document_options_container->setVisible(on && app.document_options_toggle->isChecked());
        }
    } else if (app.document_options_container) {
        app.document_options_container->setVisible(on);
    }
    update_image_only_controls();
}

// Derives every state from the boxes and the settings at the moment of the call, so it can be
// repeated at will. It changes no tick and no setting, only what is enabled or visible.
void MainWindowStateBinder::update_image_only_controls()
{
    if (!app.process_images_only_checkbox && !app.process_documents_only_checkbox) return;

    const bool pictures_on = is_checked(app.analyze_images_checkbox);
    const bool documents_on = is_checked(app.analyze_documents_checkbox);
    // A restriction counts only while its analysis box is ticked, so a tick left on a greyed box
    // has no effect.
    const bool pictures_only = pictures_on && is_checked(app.process_images_only_checkbox);
    const bool documents_only = documents_on && is_checked(app.process_documents_only_checkbox);
    const bool rename_pictures_only = pictures_on && is_checked(app.rename_images_only_checkbox);
    const bool rename_documents_only = documents_on && is_checked(app.rename_documents_only_checkbox);
    const bool existing_tree = app.settings.get_sorting_mode() == SortingMode::ExistingFolderTree;

    // With no restriction, or with both, pictures and documents are both allowed. With
    // only-pictures alone, documents are not allowed and their controls are greyed.
    const bool no_only = !pictures_only && !documents_only;
    const bool pictures_allowed = pictures_only || no_only;
    const bool documents_allowed = documents_only || no_only;
    // Every only-pictures or only-documents restriction also renames without
    // moving: such a run moves no file.
    const bool rename_only_run = (pictures_only || documents_only) && (rename_pictures_only || !pictures_allowed) &&
                                 (rename_documents_only || !documents_allowed);
    // Categories matter only when files move into generated ones. Take only-pictures with
    // rename-pictures-only: documents are not allowed, so this is a rename-only run and the
    // category options are off. Add only-documents without rename-documents-only, and documents
    // still move: it is no longer a rename-only run, and the options depend on the sorting mode
    // alone.
    const bool category_options = !rename_only_run && !existing_tree;
    const bool pictures_editable = pictures_on && pictures_allowed;
    const bool documents_editable = documents_on && documents_allowed;

    set_enabled(app.use_subcategories_checkbox, category_options);
    set_enabled(app.categorize_files_checkbox, !rename_only_run);
    // Matches compute_effective_scan_options, which leaves folders out as soon as a restriction is
    // active.
    set_enabled(app.categorize_directories_checkbox, no_only);
    // Follows the stored folder option, in line with the handlers, which clear the subfolder box
    // when folders are sorted.
    set_enabled(app.include_subdirectories_checkbox, !app.settings.get_categorize_directories());
    set_enabled(app.categorization_style_label, category_options);
    set_enabled(app.categorization_style_refined_radio, category_options);
    set_enabled(app.categorization_style_consistent_radio, category_options);
    set_enabled(app.sorting_mode_combo, !rename_only_run);
    set_enabled(app.suggest_new_folders_checkbox, existing_tree && !rename_only_run);
    if (app.create_folder_structure_button) {
        app.create_folder_structure_button->setVisible(existing_tree);
        // The running analysis is read only at this moment, so the button changes with it only
        // when this method is called again.
        app.create_folder_structure_button->setEnabled(existing_tree && !app.analysis_in_progress);
    }
    set_enabled(app.use_whitelist_checkbox, category_options);
    set_enabled(app.whitelist_selector, category_options && is_checked(app.use_whitelist_checkbox));
    set_enabled(app.add_audio_video_metadata_checkbox, no_only);

    // Depends on being allowed, not on being ticked. If the box needed its own tick to be enabled,
    // once unticked it could not be ticked again.
    set_enabled(app.analyze_images_checkbox, pictures_allowed);
    // While only-pictures is active, pictures are allowed, so this box stays enabled and the user
    // can lift the restriction again.
    set_enabled(app.process_images_only_checkbox, pictures_editable);
    set_enabled(app.offer_rename_images_checkbox, pictures_editable);
    set_enabled(app.rename_images_only_checkbox, pictures_editable);
    set_enabled(app.add_image_date_to_category_checkbox, pictures_editable && !rename_pictures_only);
    set_enabled(app.add_image_date_place_to_filename_checkbox,
                pictures_editable && is_checked(app.offer_rename_images_checkbox));
    if (app.image_options_toggle) {
        app.image_options_toggle->setEnabled(pictures_editable);
        app.image_options_toggle->update();
    }
    if (app.image_options_container) {
        app.image_options_container->setEnabled(pictures_allowed);
        // A missing toggle counts as unfolded. Visibility needs analysis to be on as well, while
        // the enabled state above depends only on pictures being allowed.
        app.image_options_container->setVisible(pictures_editable &&
                                                (!app.image_options_toggle || app.image_options_toggle->isChecked()));
    }

    // The document controls mirror the picture controls: the analysis box needs only to be
    // allowed, the others also need it to be ticked.
    set_enabled(app.analyze_documents_checkbox, documents_allowed);
    set_enabled(app.process_documents_only_checkbox, documents_editable);
    set_enabled(app.offer_rename_documents_checkbox, documents_editable);
    set_enabled(app.rename_documents_only_checkbox, documents_editable);
    set_enabled(app.add_document_date_to_category_checkbox, documents_editable && !rename_documents_only);
    if (app.document_options_toggle) {
        app.document_options_toggle->setEnabled(documents_editable);
        app.document_options_toggle->update();
    }
    if (app.document_options_container) {
        app.document_options_container->setEnabled(documents_allowed);
        app.document_options_container->setVisible(
            documents_editable && (!app.document_options_toggle || app.document_options_toggle->isChecked()));
    }
}

// Keeps files and folders from both being off unless subfolders are on. The argument is the box
// just toggled, and the handlers call this before they store their own change.
void MainWindowStateBinder::ensure_one_checkbox_active(QCheckBox* changed)
{
    if (!app.categorize_files_checkbox || !app.categorize_directories_checkbox) return;
    if (app.categorize_files_checkbox->isChecked() || app.categorize_directories_checkbox->isChecked()) return;
    // Subfolders alone are a valid choice: both boxes may stay off then.
    if (is_checked(app.include_subdirectories_checkbox)) return;
    // If the files box was just unticked, folders are chosen; for any other argument, files are.
    QCheckBox* other =
        changed == app.categorize_files_checkbox ? app.categorize_directories_checkbox.data() : app.categorize_files_checkbox.data();
    // Ticked with its signals on, so that box's handler updates the mask and the setting. The
    // handler calls this method again, which finds a ticked box and returns at once.
    other->setChecked(true);
}
