#pragma once

#include <map>
#include <string>

// A small INI reader and writer. Holds the whole file as sections of
// key-value byte strings, ordered byte-wise; comments, blank lines and line
// order are not kept. Typing, escaping and defaults belong to the callers.
class IniConfig {
public:
    using Section = std::map<std::string, std::string>;

    // Adds the file's keys to what the object holds; false when the file
    // cannot be opened.
    bool load(const std::string& utf8_path);
    // Replaces the file's content atomically: written to a temporary file in
    // the same folder (owner read/write only from its creation), then renamed
    // over the target. False when the file cannot be written completely.
    bool save(const std::string& utf8_path) const;

    std::string getValue(const std::string& section, const std::string& key,
                         const std::string& default_value) const;
    void setValue(const std::string& section, const std::string& key, const std::string& value);
    bool hasValue(const std::string& section, const std::string& key) const;

    bool hasSection(const std::string& section) const;
    // Drops a section with all its keys (no effect when absent).
    void removeSection(const std::string& section);
    const std::map<std::string, Section>& sections() const { return data_; }

private:
    std::map<std::string, Section> data_;
};
