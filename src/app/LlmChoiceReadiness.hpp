#pragma once

#include "config/LLMChoice.hpp"

#include <functional>
#include <string>

class Settings;

// What readiness needs to know about local inference. The defaults ask the
// runtime loader and the built-in model catalog; tests replace them.
struct LocalModelProbes {
    std::function<bool()> runtime_available;
    std::function<bool(LLMChoice)> builtin_artifact_available;

    static LocalModelProbes defaults();
};

// Whether the chosen model can be used without asking the user.
bool llm_choice_is_ready(const Settings& settings);
bool llm_choice_is_ready(const Settings& settings, const LocalModelProbes& probes);

// True when the UTF-8 path is not empty and names an existing entry of any
// type; errors count as "does not exist".
bool file_exists(const std::string& utf8_path);
