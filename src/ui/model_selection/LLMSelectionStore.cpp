/*
 * Writes the dialog's state to the settings in one pass, split by the completeness check: the
 * values above it are taken in every case, those below only from a complete selection. The choice
 * is read once and then decides which custom ids are written.
 */
#include "ui/model_selection/LLMSelectionStore.hpp"

#include "config/SecureErase.hpp"
#include "config/Settings.hpp"
#include "ui/model_selection/LLMSelectionDialog.hpp"

void LLMSelectionStore::store(const LLMSelectionDialog& dialog, Settings& settings)
{
    settings.set_llm_downloads_expanded(dialog.get_llm_downloads_expanded());
    settings.set_llm_storage_dir(dialog.get_llm_storage_dir());
    if (!dialog.selection_complete()) return;

    std::string openai_key = dialog.get_openai_api_key();
    std::string gemini_key = dialog.get_gemini_api_key();
    settings.set_openai_api_key(openai_key);
    settings.set_gemini_api_key(gemini_key);
    // These locals are copies of the keys, so they are wiped here, after both setters have read
    // them.
    SecureErase::wipe(openai_key);
    SecureErase::wipe(gemini_key);
    settings.set_openai_model(dialog.get_openai_model());
    settings.set_gemini_model(dialog.get_gemini_model());
    const LLMChoice choice = dialog.get_selected_llm_choice();
    settings.set_llm_choice(choice);
    settings.set_visual_model_id(dialog.get_selected_visual_model_id());
    // Any other choice clears the stored custom model id, unlike the endpoint id below.
    settings.set_active_custom_llm_id(choice == LLMChoice::Custom ? dialog.get_selected_custom_llm_id()
                                                                  : std::string());
    // The endpoint chosen last stays known while another model is in use:
    // the selection offers it again. Only a custom choice reads it.
    if (choice == LLMChoice::Remote_Custom) settings.set_active_custom_api_id(dialog.get_selected_custom_api_id());
}
