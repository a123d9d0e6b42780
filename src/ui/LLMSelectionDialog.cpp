/*
 * Answers each getter straight from the Settings object given at construction, without a copy of
 * its own. A change to the settings is therefore visible at the next call, and the settings must
 * outlive the dialog.
 */
#include "ui/LLMSelectionDialog.hpp"

#include "config/Settings.hpp"

LLMSelectionDialog::LLMSelectionDialog(Settings& settings, QWidget* parent) : QDialog(parent), settings_(settings) {}

int LLMSelectionDialog::exec()
{
    // No event loop runs here; the stored result is set so that result() agrees with the returned
    // value.
    setResult(QDialog::Accepted);
    return QDialog::Accepted;
}

std::string LLMSelectionDialog::get_openai_api_key() const { return settings_.get_openai_api_key(); }
std::string LLMSelectionDialog::get_openai_model() const { return settings_.get_openai_model(); }
std::string LLMSelectionDialog::get_gemini_api_key() const { return settings_.get_gemini_api_key(); }
std::string LLMSelectionDialog::get_gemini_model() const { return settings_.get_gemini_model(); }
LLMChoice LLMSelectionDialog::get_selected_llm_choice() const { return settings_.get_llm_choice(); }
bool LLMSelectionDialog::get_llm_downloads_expanded() const { return settings_.get_llm_downloads_expanded(); }
std::string LLMSelectionDialog::get_llm_storage_dir() const { return settings_.get_llm_storage_dir(); }
std::string LLMSelectionDialog::get_selected_visual_model_id() const { return settings_.get_visual_model_id(); }
// The two custom ids come from the entries the settings hold as active.
std::string LLMSelectionDialog::get_selected_custom_llm_id() const { return settings_.get_active_custom_llm_id(); }
std::string LLMSelectionDialog::get_selected_custom_api_id() const { return settings_.get_active_custom_api_id(); }
