#pragma once

#include <string>

// Which text model is in use, stored in config.ini by name.
enum class LLMChoice : int {
    Unset = 0,
    Remote_OpenAI = 1,
    Remote_Gemini = 2,
    Remote_Custom = 3,   // a user-added OpenAI-compatible endpoint
    Local_4b_Gemma = 4,  // built-in local models: 4 to 7 and 9
    Local_3b_legacy = 5,
    Local_7b = 6,
    Local_7b_Gemma = 7,
    Custom = 8,          // a user-added local model
    Local_4b_Qwen35 = 9,
};

// Exact, case-sensitive names; "Remote" and "Local_3b" are earlier names of
// the OpenAI service and of the built-in Gemma model. Unknown text is Unset.
LLMChoice parse_llm_choice(const std::string& text);
// A value outside 1 to 9 is written "Unset".
std::string llm_choice_to_string(LLMChoice choice);
// One of the three remote services; every other choice (Unset included)
// runs on this computer.
bool is_remote_llm_choice(LLMChoice choice);
