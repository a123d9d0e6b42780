#pragma once

#include <string>

// The name-value pairs compiled into the program as a Qt resource. Every pair
// is set into the process environment at start-up, replacing a value already
// there, before any component reads its configuration.
class EmbeddedEnv {
public:
    explicit EmbeddedEnv(const std::string& resource_path);

    // Throws a runtime error when the resource is missing or a line is malformed.
    void load_env();

    std::string extract_env_content() const;
    // Lines: "name = value", split at the first "="; empty lines and lines
    // starting with "#" are skipped; no quoting, escaping or expansion.
    void parse_env(const std::string& content) const;
    static std::string trim(const std::string& text);

private:
    std::string resource_path_;
};
