#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Some process-environment variables as they were seen, and putting them
// back. Reads and writes go through the program's environment lock
// (Utils::getenv_utf8 / setenv_utf8 / unsetenv_utf8).
struct EnvSnapshot {
    struct Entry {
        std::string name;
        // Present when the variable was set, also when set to the empty text.
        std::optional<std::string> value;
    };

    std::vector<Entry> entries;

    template <std::size_t N>
    static EnvSnapshot capture(const char* const (&names)[N])
    {
        return capture(std::span<const char* const>(names, N));
    }
    static EnvSnapshot capture(std::span<const char* const> names);

    // Each variable in order: set to its value, or removed when it had none.
    void apply() const;
};

using EnvEntry = EnvSnapshot::Entry;
