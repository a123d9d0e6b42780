// The window's side of the category whitelists (the selector, the manager,
// the copy in the learning store), the categorization style radios, prompt
// logging of the consistency pass, and the forwarders to the settings binder.
#include "ui/main_window/MainApp.hpp"

#include "categorize/WhitelistTaxonomyMirror.hpp"
#include "config/Settings.hpp"
#include "ui/main_window/MainWindowStateBinder.hpp"
#include "ui/main_window/WhitelistManagerDialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <spdlog/logger.h>

// Rebuilds the selector from the store, picks one entry and copies its lists into the settings. It
// runs on restore, when the whitelist box is toggled and after a change in the manager dialog.
void MainApp::apply_whitelist_to_selector()
{
    if (!whitelist_selector) return;
    std::vector<std::string> names = whitelist_store.list_names();
    // An empty store is seeded from the category lists held in the settings. The names are then
    // read again, because the first list was taken before the seeding.
    if (names.empty()) {
        whitelist_store.ensure_default_from_legacy(settings.get_allowed_categories(),
                                                   settings.get_allowed_subcategories());
        whitelist_store.save();
        names = whitelist_store.list_names();
    }
    const QString active = QString::fromUtf8(settings.get_active_whitelist());

    QComboBox& combo = *whitelist_selector;
    // Clearing and refilling would otherwise emit currentTextChanged, whose handler overwrites the
    // active whitelist with passing values. With signals blocked, that handler's work has to be
    // done by hand below.
    const QSignalBlocker blocker(&combo);
    combo.clear();
    for (const auto& name : names) combo.addItem(QString::fromUtf8(name));
    combo.setEnabled(use_whitelist_checkbox && use_whitelist_checkbox->isChecked());

    int index = -1;
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemText(i) == active) {
            index = i;
            break;
        }
    }
    // The choice falls back in steps: the active name, the store's default name, then the first
    // item. With items A, B, C, an active name X and default B, index 1 is taken; if the default
    // is absent too, index 0.
    if (index < 0 && combo.count() > 0) {
        index = combo.findText(QString::fromUtf8(whitelist_store.default_name()), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) index = 0;
    }
    if (index < 0) return;
    combo.setCurrentIndex(index);
    const std::string selected = combo.itemText(index).toUtf8().toStdString();
    settings.set_active_whitelist(selected);
    // A name the store does not know leaves the three allowed lists as they were.
    if (const auto entry = whitelist_store.get(selected)) {
        settings.set_allowed_categories(entry->categories);
        settings.set_allowed_subcategories(entry->subcategories);
        settings.set_allowed_subcategories_by_category(entry->subcategories_by_category);
    }
}

void MainApp::show_whitelist_manager()
{
    // The dialog is built on first use and then reused, so its callback is set once. The callback
    // reloads the store before the selector and the learning store read from it.
    if (!whitelist_dialog) {
        whitelist_dialog = std::make_unique<WhitelistManagerDialog>(whitelist_store, this);
        whitelist_dialog->on_changed = [this] {
            whitelist_store.load();
            whitelist_store.save();
            apply_whitelist_to_selector();
            sync_whitelists_to_learning_store();
        };
    }
    whitelist_dialog->show();
    whitelist_dialog->raise();
    whitelist_dialog->activateWindow();
}

void MainApp::sync_whitelists_to_learning_store()
{
    WhitelistTaxonomyMirror::sync(whitelist_store, learning_store, core_logger.get());
}

void MainApp::set_categorization_style(bool consistent)
{
    if (!categorization_style_refined_radio || !categorization_style_consistent_radio) return;
    // The toggled handlers of both radios call this method, so both are silenced while the pair
    // changes. Callers store the matching setting themselves.
    const QSignalBlocker refined(categorization_style_refined_radio.data());
    const QSignalBlocker consistent_blocker(categorization_style_consistent_radio.data());
    categorization_style_refined_radio->setChecked(!consistent);
    categorization_style_consistent_radio->setChecked(consistent);
}

void MainApp::apply_development_logging()
{
    consistency_service.set_prompt_logging_enabled(development_mode && development_prompt_logging);
}

// The forwarders use the binder without a check, so it must exist before any of them is called.
void MainApp::connect_checkbox_signals() { state_binder->connect_checkbox_signals(); }
void MainApp::connect_whitelist_signals() { state_binder->connect_whitelist_signals(); }
void MainApp::ensure_one_checkbox_active(QCheckBox* changed) { state_binder->ensure_one_checkbox_active(changed); }
void MainApp::update_file_scan_option(FileScanOptions option, bool enabled)
{
    state_binder->update_file_scan_option(option, enabled);
}
FileScanOptions MainApp::effective_scan_options() const { return state_binder->effective_scan_options(); }
bool MainApp::visual_llm_files_available() const { return state_binder->visual_llm_files_available(); }
void MainApp::update_image_analysis_controls() { state_binder->update_image_analysis_controls(); }
void MainApp::update_image_only_controls() { state_binder->update_image_only_controls(); }
void MainApp::update_document_analysis_controls() { state_binder->update_document_analysis_controls(); }
void MainApp::run_llm_selection_dialog_for_visual() { state_binder->run_llm_selection_dialog_for_visual(); }
void MainApp::handle_image_analysis_toggle(bool on) { state_binder->handle_image_analysis_toggle(on); }
