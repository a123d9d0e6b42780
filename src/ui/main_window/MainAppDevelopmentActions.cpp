// The development and test-mode actions of the window: prompt logging and
// the large-whitelist preset that exercises a real model end to end.
#include "ui/main_window/MainApp.hpp"

#include "categorize/WhitelistTestFixtures.hpp"
#include "config/Utils.hpp"
#include "ui/main_window/MainWindowStateBinder.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>

#include <fmt/format.h>

// Outside development mode a request to switch logging on is undone: the action loses its check
// mark and both flags go off, while the stored setting is left alone.
void MainApp::handle_development_prompt_logging(bool on)
{
    if (development_mode) {
        development_prompt_logging = on;
        settings.set_development_prompt_logging(on);
        consistency_service.set_prompt_logging_enabled(on);
        return;
    }
    if (log_prompts_action) {
        // Without the blocker, clearing the check mark would emit the action's signals and could
        // lead back into this handler.
        const QSignalBlocker blocker(log_prompts_action);
        log_prompts_action->setChecked(false);
    }
    development_prompt_logging = false;
    consistency_service.set_prompt_logging_enabled(false);
}

// Writes the sample files, asks the user, then stores the preset in the whitelist store and the
// settings and runs the normal analysis on the sample folder. Cancelling leaves the settings and
// the whitelist as they were, though the sample files are already on disk.
void MainApp::run_large_whitelist_llm_test()
{
    if (!test_mode) return;
    // A thread that has finished but has not been joined still counts as running here.
    if (analysis_in_progress || analysis_thread.joinable()) {
        QMessageBox::information(this, QCoreApplication::translate("MainApp", "Test mode"),
                                 QCoreApplication::translate(
                                     "MainApp", "An analysis is already running. Stop it before starting a test preset."));
        return;
    }

    const WhitelistTestFixtures::Preset preset = WhitelistTestFixtures::large_whitelist_preset();
    const std::filesystem::path sample_dir = Utils::utf8_to_path(data_dir) / "large_whitelist_llm_samples";
    try {
        WhitelistTestFixtures::write_sample_files(sample_dir, preset);
    } catch (const std::exception& e) {
        show_error_dialog(fmt::format("Could not prepare the large whitelist test preset: {}", e.what()));
        return;
    }
    // The same string goes into the settings, the cache clearing and the folder selection, so all
    // three name one folder.
    const std::string sample_folder = Utils::path_to_utf8(sample_dir);

    QString expected;
    for (const auto& sample : preset.sample_files) {
        // A sample a.pdf expected under Documents gives the line "- a.pdf -> Documents". Both
        // values go in through one arg call, so a %2 within a file name is not taken for a
        // placeholder.
        expected += QStringLiteral("- %1 -> %2\n")
                        .arg(QString::fromStdString(sample.file_name), QString::fromStdString(sample.expected_category));
    }

    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("MainApp", "Run large whitelist LLM test?"),
                    QCoreApplication::translate("MainApp",
                                                "This will configure a temporary large whitelist, create sample "
                                                "files, and run the normal analysis flow with the currently selected "
                                                "real LLM."),
                    QMessageBox::NoButton, this);
    box.setInformativeText(QCoreApplication::translate("MainApp",
                                                       "Previous cached results for this sample folder will be cleared "
                                                       "so the LLM is called again.\n\nThe sample folder is:\n%1\n\n"
                                                       "Expected broad categories:\n%2")
                               .arg(QString::fromStdString(sample_folder), expected.trimmed()));
    QPushButton* run = box.addButton(QCoreApplication::translate("MainApp", "Run test"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.exec();
    // Escape or closing the box counts as Cancel, so only a press of the run button goes on.
    if (box.clickedButton() != run) return;

    WhitelistEntry entry{preset.categories, preset.subcategories, preset.subcategories_by_category};
    whitelist_store.set(preset.name, entry);
    whitelist_store.save();
    settings.set_active_whitelist(preset.name);
    settings.set_allowed_categories(preset.categories);
    settings.set_allowed_subcategories(preset.subcategories);
    settings.set_allowed_subcategories_by_category(preset.subcategories_by_category);

    // Sets every option the test depends on, so that earlier choices do not carry over: files
    // only, no subfolders, whitelist and subcategories on, and content analysis and renaming off
    // for images and documents.
    settings.set_use_whitelist(true);
    settings.set_use_subcategories(true);
    settings.set_use_consistency_hints(false);
    settings.set_categorize_files(true);
    settings.set_categorize_directories(false);
    settings.set_include_subdirectories(false);
    settings.set_analyze_images_by_content(false);
    settings.set_process_images_only(false);
    settings.set_offer_rename_images(false);
    settings.set_rename_images_only(false);
    settings.set_analyze_documents_by_content(false);
    settings.set_process_documents_only(false);
    settings.set_offer_rename_documents(false);
    settings.set_rename_documents_only(false);
    settings.set_sort_folder(sample_folder);
    settings.set_destination_folder("");

    // The clearing has to come before the run, or stored results could stand in for the model's
    // answers. If it fails, no analysis starts.
    if (!database.clear_directory_categorizations(sample_folder, true)) {
        show_error_dialog(QCoreApplication::translate(
            "MainApp", "Could not clear previous cached results for the large whitelist test preset.")
                              .toStdString());
        return;
    }

    // The widgets take over the new settings before the folder is selected and the run begins, so
    // that the window and the settings agree when the analysis is started as if by a click.
    if (state_binder) state_binder->sync_settings_to_ui();
    refresh_category_language_menu();
    on_directory_selected(QString::fromStdString(sample_folder), false);
    statusBar()->showMessage(QCoreApplication::translate("MainApp", "Running large whitelist LLM test…"), 4000);
    on_analyze_clicked();
}
