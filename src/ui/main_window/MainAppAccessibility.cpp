// Accessible names and descriptions of the main window's controls, taken
// from the texts the translator has just put on them, so that a screen
// reader follows the interface language without translations of its own.
#include "ui/main_window/MainApp.hpp"
#include "ui/main_window/MainAppText.hpp"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDockWidget>
#include <QToolButton>
#include <QTreeView>

namespace {

using MainAppText::tr_main;

// Drops the mnemonic markers: a single "&" goes, "&&" becomes "&".
QString without_mnemonics(const QString& text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                cleaned += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        cleaned += text[i];
    }
    return cleaned.trimmed();
}

// An empty text leaves what was set before.
void describe(QWidget* widget, const QString& name, const QString& description)
{
    if (widget == nullptr) return;
    const QString cleaned = without_mnemonics(name);
    if (!cleaned.isEmpty()) widget->setAccessibleName(cleaned);
    const QString trimmed = description.trimmed();
    if (!trimmed.isEmpty()) widget->setAccessibleDescription(trimmed);
}

template <typename Button>
void describe_button(const QPointer<Button>& button, bool with_tool_tip = true)
{
    if (!button) return;
    describe(button.data(), button->text(), with_tool_tip ? button->toolTip() : QString());
}

void describe_expander(const QPointer<QToolButton>& toggle)
{
    if (toggle) describe(toggle.data(), toggle->toolTip(), toggle->toolTip());
}

} // namespace

QString MainApp::accessible_name_text(const QString& text) { return without_mnemonics(text); }

void MainApp::apply_accessibility_metadata()
{
    const auto tip = [](QWidget* widget) { return widget != nullptr ? widget->toolTip() : QString(); };
    const auto label_text = [](const QPointer<QLabel>& label) { return label ? label->text() : QString(); };

    if (folder_label && folder_path_edit) folder_label->setBuddy(folder_path_edit);
    describe(folder_path_edit.data(), label_text(folder_label), tip(folder_path_edit.data()));
    if (destination_label && destination_path_edit) destination_label->setBuddy(destination_path_edit);
    describe(destination_path_edit.data(), label_text(destination_label), tip(destination_path_edit.data()));
    // Both Browse buttons read the same on screen; their names say which
    // folder each one picks.
    describe(browse_button.data(), tr_main(QT_TRANSLATE_NOOP("MainApp", "Browse for the folder to sort")),
             without_mnemonics(label_text(folder_label)));
    describe(destination_browse_button.data(), tr_main(QT_TRANSLATE_NOOP("MainApp", "Browse for the destination folder")),
             without_mnemonics(label_text(destination_label)));
    describe_button(use_analyzed_folder_checkbox);
    describe_button(use_subcategories_checkbox);
    describe_button(categorize_files_checkbox);
    describe_button(categorize_directories_checkbox);
    describe_button(include_subdirectories_checkbox);
    describe_button(categorization_style_refined_radio);
    describe_button(categorization_style_consistent_radio);
    // Named for what it sets: its current item is its value, which the box
    // itself reports on every change.
    describe(sorting_mode_combo.data(), tr_main(QT_TRANSLATE_NOOP("MainApp", "Sorting mode")), tip(sorting_mode_combo.data()));
    describe_button(suggest_new_folders_checkbox);
    describe_button(create_folder_structure_button);
    describe_button(use_whitelist_checkbox);
    describe(whitelist_selector.data(), use_whitelist_checkbox ? use_whitelist_checkbox->text() : QString(),
             tip(whitelist_selector.data()));
    describe_button(analyze_images_checkbox);
    describe_button(process_images_only_checkbox);
    describe_button(add_image_date_to_category_checkbox);
    describe_button(add_image_date_place_to_filename_checkbox);
    describe_button(add_audio_video_metadata_checkbox);
    describe_button(offer_rename_images_checkbox);
    describe_button(rename_images_only_checkbox);
    describe_expander(image_options_toggle);
    describe_button(analyze_documents_checkbox);
    describe_button(process_documents_only_checkbox);
    describe_button(offer_rename_documents_checkbox);
    describe_button(rename_documents_only_checkbox);
    describe_button(add_document_date_to_category_checkbox);
    describe_expander(document_options_toggle);
    describe_button(analyze_button, false);

    // The views have no label on screen: the File Explorer's is its dock's
    // title, the results area's says which page is showing.
    if (file_explorer_dock) describe(file_explorer_view.data(), file_explorer_dock->windowTitle(), QString());
    describe(folder_contents_view.data(), tr_main(QT_TRANSLATE_NOOP("MainApp", "Folder contents")), QString());
    describe(categorized_results_view.data(), tr_main(QT_TRANSLATE_NOOP("MainApp", "Analysis results")), QString());
}
