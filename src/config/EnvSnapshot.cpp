/*
 * Records each named variable's value or absence, and writes that same state back in the order
 * captured.
 */
#include "config/EnvSnapshot.hpp"

#include "config/Utils.hpp"

EnvSnapshot EnvSnapshot::capture(std::span<const char* const> names)
{
    EnvSnapshot snapshot;
    snapshot.entries.reserve(names.size());
    for (const char* name : names) {
        snapshot.entries.push_back(Entry{name, Utils::getenv_utf8(name)});
    }
    return snapshot;
}

void EnvSnapshot::apply() const
{
    for (const Entry& entry : entries) {
        if (entry.value) {
            Utils::setenv_utf8(entry.name.c_str(), *entry.value);
        } else {
            // Setting empty text instead would leave a variable that was absent before.
            Utils::unsetenv_utf8(entry.name.c_str());
        }
    }
}
