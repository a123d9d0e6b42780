#pragma once

#include <string>
#include <string_view>

struct llama_model;

// Wraps one system and one user message in a model's chat template through
// the chat library of the runtime pack.
class NativeChatTemplate {
public:
    // The prompt text, ending where the assistant's reply begins.
    static std::string format(const llama_model* model, std::string_view system, std::string_view user);
    static std::string render(std::string_view chat_template, std::string_view system, std::string_view user);
};
