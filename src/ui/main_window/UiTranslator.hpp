/*
 * Sets the texts and check marks of the main window through addresses gathered in one Dependencies
 * record. The owner fills that record, hands it over at construction, and then asks for a full
 * pass or for a narrower one, such as the menus or the status messages. What differs from call to
 * call, such as a running analysis or the chosen language, arrives as an argument, while the
 * record stays as it was built. The members behind the addresses therefore have to outlive the
 * translator.
 */
#pragma once

#include "config/Language.hpp"
#include "records/CategoryLanguage.hpp"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class Settings;
class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QToolButton;

// Puts every translatable text of the main window in place, in context
// "UiTranslator". It owns no widget: the record it is built from holds the
// addresses of the window's members, so each pass sees the widgets that
// exist at that moment, and skips the ones that do not.
class UiTranslator {
public:
    // The defaults describe an idle window: nothing runs, no stop is asked for, and the status is
    // the ready one. A caller sets only what differs.
    struct State {
        bool analysis_in_progress = false;
        bool stop_requested = false;
        bool status_is_ready = true;
    };

    // There are two ways for a control to be missing: the address itself is null, as it is by
    // default, or the QPointer behind it is empty because the widget is not made yet or is already
    // destroyed. Code that follows an address has to test both, in that order.
    struct PrimaryControls {
        QPointer<QLabel>* folder_label = nullptr;
        QPointer<QPushButton>* browse_button = nullptr;
        QPointer<QLabel>* destination_label = nullptr;
        QPointer<QLineEdit>* destination_path_edit = nullptr;
        QPointer<QPushButton>* destination_browse_button = nullptr;
        QPointer<QPushButton>* analyze_button = nullptr;
        QPointer<QCheckBox>* use_subcategories_checkbox = nullptr;
        QPointer<QLabel>* categorization_style_label = nullptr;
        QPointer<QRadioButton>* categorization_style_refined_radio = nullptr;
        QPointer<QRadioButton>* categorization_style_consistent_radio = nullptr;
        QPointer<QComboBox>* sorting_mode_combo = nullptr;
        QPointer<QCheckBox>* suggest_new_folders_checkbox = nullptr;
        QPointer<QPushButton>* create_folder_structure_button = nullptr;
        QPointer<QCheckBox>* use_whitelist_checkbox = nullptr;
        QPointer<QComboBox>* whitelist_selector = nullptr;
        QPointer<QCheckBox>* categorize_files_checkbox = nullptr;
        QPointer<QCheckBox>* categorize_directories_checkbox = nullptr;
        QPointer<QCheckBox>* include_subdirectories_checkbox = nullptr;
        QPointer<QCheckBox>* analyze_images_checkbox = nullptr;
        QPointer<QCheckBox>* process_images_only_checkbox = nullptr;
        QPointer<QCheckBox>* add_image_date_to_category_checkbox = nullptr;
        QPointer<QCheckBox>* add_image_date_place_to_filename_checkbox = nullptr;
        QPointer<QCheckBox>* add_audio_video_metadata_checkbox = nullptr;
        QPointer<QCheckBox>* offer_rename_images_checkbox = nullptr;
        QPointer<QCheckBox>* rename_images_only_checkbox = nullptr;
        QPointer<QToolButton>* image_options_toggle = nullptr;
        QPointer<QCheckBox>* analyze_documents_checkbox = nullptr;
        QPointer<QCheckBox>* process_documents_only_checkbox = nullptr;
        QPointer<QCheckBox>* offer_rename_documents_checkbox = nullptr;
        QPointer<QCheckBox>* rename_documents_only_checkbox = nullptr;
        QPointer<QCheckBox>* add_document_date_to_category_checkbox = nullptr;
        QPointer<QToolButton>* document_options_toggle = nullptr;
        // Held by value, unlike the fields above, so it is the button as it stood when the record
        // was filled. It has to be created before that; if the button is destroyed later, this
        // reads null.
        QPointer<QPushButton> sorting_rules_button;
    };

    // One interface language: its value and the address of its action.
    struct LanguageAction {
        // An entry left unfilled also says English, so the null action address is what tells it
        // from the real English entry.
        Language language = Language::English;
        QAction** action = nullptr;
    };

    struct Dependencies {
        QMainWindow* window = nullptr;
        PrimaryControls primary;
        QPointer<QStandardItemModel>* results_model = nullptr;

        // Menus and actions are reached through plain pointers, which Qt does not clear when the
        // object is destroyed. The member behind an address has to be null or valid whenever a
        // pass runs.
        QMenu** file_menu = nullptr;
        QMenu** edit_menu = nullptr;
        QMenu** view_menu = nullptr;
        QMenu** settings_menu = nullptr;
        QMenu** plugins_menu = nullptr;
        QMenu** development_menu = nullptr;
        QMenu** development_settings_menu = nullptr;
        QMenu** test_menu = nullptr;
        QMenu** interface_language_menu = nullptr;
        QMenu** category_language_menu = nullptr;
        QMenu** help_menu = nullptr;

        QAction** quit_action = nullptr;
        QAction** suitability_benchmark_action = nullptr;
        QAction** folder_structure_action = nullptr;
        QAction** copy_action = nullptr;
        QAction** cut_action = nullptr;
        QAction** undo_last_run_action = nullptr;
        QAction** review_history_action = nullptr;
        QAction** paste_action = nullptr;
        QAction** delete_action = nullptr;
        QAction** file_explorer_action = nullptr;
        QAction** select_llm_action = nullptr;
        QAction** manage_plugins_action = nullptr;
        QAction** manage_whitelists_action = nullptr;
        QAction** reset_learned_behavior_action = nullptr;
        QAction** clear_cache_action = nullptr;
        QAction** log_prompts_action = nullptr;
        QAction** whitelist_llm_test_action = nullptr;
        QAction** about_action = nullptr;
        QAction** quick_start_action = nullptr;
        QAction** faq_action = nullptr;
        QAction** about_qt_action = nullptr;
        QAction** about_agpl_action = nullptr;
        // The action itself and not the address of a member, so a value assigned to the window's
        // own pointer afterwards is not seen here.
        QAction* sorting_rules_action = nullptr;

        // The 19 interface-language actions, in the order their texts are set.
        QActionGroup** language_group = nullptr;
        std::array<LanguageAction, 19> language_actions{};

        QActionGroup** category_language_group = nullptr;
        // Points to the first element of an array, where the other double pointers lead to a
        // single member. An index from 0 to kCategoryLanguageCount - 1 is valid.
        QAction** category_language_actions = nullptr; // kCategoryLanguageCount entries
        QPointer<QDockWidget>* file_explorer_dock = nullptr;

        Settings* settings = nullptr;
        // Turns a source text into the shown one. An empty std::function throws when it is called,
        // so this has to be set before a text is looked up through it.
        std::function<QString(const char*)> tr;
    };

    // Takes the record by value, so the caller's own copy may go once the translator is built; the
    // members it points to may not.
    explicit UiTranslator(Dependencies dependencies);

    void retranslate_all(const State& state) const;
    void translate_window_title() const;
    void translate_primary_controls(bool analysis_in_progress) const;
    void translate_tree_view_labels() const;
    void translate_menus_and_actions() const;
    void translate_settings_help() const;
    void translate_status_messages(const State& state) const;
    void update_language_checks() const;
    // The two variants below take the language as an argument, so a caller can mark a choice it
    // already has at hand.
    void update_language_group_checks(Language language) const;
    void update_category_language_checks(CategoryLanguage language) const;
    QString tr(const char* text) const;

    // The menu text of an interface language ("&Danish").
    static const char* language_menu_text(Language language);
    // Sorts a menu's actions by their texts without mnemonic markers.
    static void sort_menu_actions_by_label(QMenu* menu);

private:
    Dependencies deps_;
};
