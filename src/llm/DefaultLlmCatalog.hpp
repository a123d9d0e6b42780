#pragma once

#include "config/LLMChoice.hpp"

#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The built-in local text models. Each row names the environment variables
// that hold the model's download address and display name (the embedded
// defaults fill them); a downloaded model is the file of the address's name in
// the model folder. Two models are the language half of a visual model and
// share that model's stored file.
struct DefaultLlmEntry {
    LLMChoice choice;
    const char* download_url_env_var;
    const char* display_name_env_var;
    const char* default_display_name;
    const char* shared_visual_model_id;     // null: no sharing
    const char* shared_visual_url_env_var;  // null: no sharing
    // 0: always offered; 1: offered once downloaded; 2: offered when it is
    // the current choice or once downloaded.
    std::int32_t visibility;
};

const std::vector<DefaultLlmEntry>& default_llm_entries();
const DefaultLlmEntry* default_llm_entry_for_choice(LLMChoice choice);
bool builtin_llm_choice_visible(LLMChoice choice, LLMChoice current);
bool builtin_llm_artifact_available(LLMChoice choice);
QString default_llm_name(const DefaultLlmEntry& entry);
QString default_llm_label(const DefaultLlmEntry& entry);
QString default_llm_label_for_choice(LLMChoice choice);
std::string default_llm_download_env_var_for_choice(LLMChoice choice);
// Where the model is or will be stored.
std::optional<std::filesystem::path> preferred_builtin_llm_path(LLMChoice choice);
// The downloaded file, when one exists.
std::optional<std::filesystem::path> resolve_downloaded_builtin_llm_path(LLMChoice choice);
