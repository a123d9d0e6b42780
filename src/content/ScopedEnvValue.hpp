#pragma once

#include <optional>
#include <string>

// Sets (value present) or removes (absent) one environment variable for the
// object's lifetime and puts the earlier state back when destroyed. Every
// change goes through the program's environment lock; other threads may still
// read the overridden value meanwhile, so the owner keeps the scope short.
class ScopedEnvValue {
public:
    // `name` must outlive the object.
    ScopedEnvValue(const char* name, std::optional<std::string> value);
    ~ScopedEnvValue();
    ScopedEnvValue(const ScopedEnvValue&) = delete;
    ScopedEnvValue& operator=(const ScopedEnvValue&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};
