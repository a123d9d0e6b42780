#pragma once

#include "config/LLMChoice.hpp"

#include <QString>

#include <optional>
#include <string>

// The text of the status bar's backend label, from everything it depends on
// and nothing else, so that each state can be shown without a window.
class BackendStatusText {
public:
    struct Inputs {
        LLMChoice choice = LLMChoice::Unset;
        bool local_selected = false;
        bool runtime_loaded = false;
        bool runtime_installed = false;
        bool probe_done = false;
        std::optional<std::string> backend; // the probe's key, "cpu" when empty
        std::optional<std::string> library; // the CPU math library, "CPU" when empty
        // The pack waits in the queue and installs at the next start.
        bool runtime_queued = false;
    };

    static QString compose(const Inputs& inputs);
};
