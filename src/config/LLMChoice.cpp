/*
 * Turns model choices into their configuration names and back through one table. Reading searches
 * the rows while writing uses the enum value as the row index, so the row order must follow the
 * enum values.
 */
#include "config/LLMChoice.hpp"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char*, LLMChoice>, 10> kNames{{
    {"Unset", LLMChoice::Unset},
    {"Remote_OpenAI", LLMChoice::Remote_OpenAI},
    {"Remote_Gemini", LLMChoice::Remote_Gemini},
    {"Remote_Custom", LLMChoice::Remote_Custom},
    {"Local_4b_Gemma", LLMChoice::Local_4b_Gemma},
    {"Local_3b_legacy", LLMChoice::Local_3b_legacy},
    {"Local_7b", LLMChoice::Local_7b},
    {"Local_7b_Gemma", LLMChoice::Local_7b_Gemma},
    {"Custom", LLMChoice::Custom},
    {"Local_4b_Qwen35", LLMChoice::Local_4b_Qwen35},
}};

} // namespace

LLMChoice parse_llm_choice(const std::string& text)
{
    for (const auto& [name, choice] : kNames) {
        if (text == name) {
            return choice;
        }
    }
    // Earlier names are read but never written: "Local_3b" becomes Local_4b_Gemma, which is
    // written back as "Local_4b_Gemma".
    if (text == "Remote") {
        return LLMChoice::Remote_OpenAI;
    }
    if (text == "Local_3b") {
        return LLMChoice::Local_4b_Gemma;
    }
    return LLMChoice::Unset;
}

std::string llm_choice_to_string(LLMChoice choice)
{
    const int value = static_cast<int>(choice);
    // 9 is the last row index, so a new choice needs its row and this bound changed together.
    if (value < 1 || value > 9) {
        return "Unset";
    }
    return kNames[static_cast<std::size_t>(value)].first;
}

bool is_remote_llm_choice(LLMChoice choice)
{
    return choice == LLMChoice::Remote_OpenAI || choice == LLMChoice::Remote_Gemini ||
           choice == LLMChoice::Remote_Custom;
}
