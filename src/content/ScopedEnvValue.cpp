/*
 * Overrides one environment variable for a scope: the initialiser list saves the old value before
 * the constructor body changes it, and the destructor restores it.
 */
#include "content/ScopedEnvValue.hpp"

#include "config/Utils.hpp"

ScopedEnvValue::ScopedEnvValue(const char* name, std::optional<std::string> value)
    : name_(name), previous_(Utils::getenv_utf8(name))
{
    if (value) {
        Utils::setenv_utf8(name_, *value);
    } else {
        Utils::unsetenv_utf8(name_);
    }
}

ScopedEnvValue::~ScopedEnvValue()
{
    if (previous_) {
        Utils::setenv_utf8(name_, *previous_);
    } else {
        Utils::unsetenv_utf8(name_);
    }
}
