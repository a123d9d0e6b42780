// The window's opener of the model selection.
#include "ui/main_window/MainApp.hpp"

#include "config/Settings.hpp"
#include "ui/model_selection/LLMSelectionDialog.hpp"
#include "ui/model_selection/LLMSelectionStore.hpp"
#include "ui/widgets/SettingsSaver.hpp"

#include <fmt/format.h>

#include <exception>

void MainApp::show_llm_selection_dialog()
{
    try {
        LLMSelectionDialog dialog(settings, this);
        if (dialog.exec() != QDialog::Accepted) return;
        LLMSelectionStore::store(dialog, settings);
        // Read back from the settings after the store, so the flag follows what was stored, not
        // the dialog's own state.
        const LLMChoice choice = settings.get_llm_choice();
        local_llm_selected = !is_remote_llm_choice(choice);
        refresh_category_language_menu();
        const bool saved = SettingsSaver::save(settings, this);
        // The requester runs only if the dialog asked for a restart and one is set. When it
        // returns true, the label refresh, the probe and the recommendation are skipped.
        if (dialog.restart_requested && restart_requester && restart_requester(this, saved)) return;
        refresh_backend_status_label();
        schedule_backend_status_probe();
        maybe_recommend_existing_folder_llm();
    } catch (const std::exception& error) {
        show_error_dialog(fmt::format("LLM selection error: {}", error.what()));
    }
}
