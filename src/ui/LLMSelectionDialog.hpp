#pragma once

#include "config/LLMChoice.hpp"

#include <QDialog>

#include <string>

class Settings;

// The model choice. Not built yet: running it accepts at once, and the
// getters hand back what the settings already hold, so an opener that
// copies them changes nothing.
class LLMSelectionDialog : public QDialog {
public:
    LLMSelectionDialog(Settings& settings, QWidget* parent = nullptr);

    int exec() override;

    std::string get_openai_api_key() const;
    std::string get_openai_model() const;
    std::string get_gemini_api_key() const;
    std::string get_gemini_model() const;
    LLMChoice get_selected_llm_choice() const;
    bool get_llm_downloads_expanded() const;
    std::string get_llm_storage_dir() const;
    std::string get_selected_visual_model_id() const;
    std::string get_selected_custom_llm_id() const;
    std::string get_selected_custom_api_id() const;
    // A runtime set-up started from the dialog asked for a restart.
    bool restart_requested() const { return false; }

private:
    Settings& settings_;
};
