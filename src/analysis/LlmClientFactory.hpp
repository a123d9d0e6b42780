#pragma once

#include <functional>
#include <memory>
#include <string>

class ILLMClient;
class Settings;

// Builds the model client of the chosen LLMChoice for either front end. The
// selection is checked first and a failure is a std::runtime_error whose
// message tells the user what to fix; the two texts that differ between the
// front ends are passed in. Nothing is sent and no model file is opened
// before the client exists.
//
// Every client gets the run's stop: the remote clients hand it to their
// transport, the local client reads it where it reads its request deadline
// (decode abort included), so a request in flight ends once stop is set.
class LlmClientFactory {
public:
    struct Texts {
        // The message of the choice Unset.
        std::string unset_choice;
        // The message of a built-in model without a path.
        std::string missing_model_path;
    };

    struct Hooks {
        // The local client's GPU-failure question (true: go on on the CPU).
        std::function<bool(const std::string& reason)> text_cpu_fallback;
        // Receives the translated status lines of the local client.
        std::function<void(const std::string& line)> append_message;
        // Called at every status report of the local client, before its line.
        std::function<void()> status_reported;
        // Called after the checks, just before a local client is built.
        std::function<void()> before_local_client;
        // The run's stop; cheap and callable from any thread. Empty: none.
        std::function<bool()> stop_requested;
        // Translates the status lines; empty: the analysis run's translation.
        std::function<std::string(const char* text)> translate;
    };

    static std::unique_ptr<ILLMClient> create(const Settings& settings, const Texts& texts, const Hooks& hooks);

    // The status line of a local client's status, translated; empty for a
    // status that adds none.
    static std::string status_line(int status, const std::function<std::string(const char*)>& translate = {});
};
