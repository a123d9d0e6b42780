#pragma once

#include <map>
#include <string>

// A small INI reader and writer. Holds the whole file as sections of
// key-value byte strings, ordered byte-wise; comments, blank lines and line
// order are not kept. Typing and defaults belong to the callers.
//
// Every value reads back as exactly the bytes that were set, whatever they
// hold: a value with a backslash, a line feed, a carriage return or a blank at
// either end is written with escapes (\\, \n, \r, \t, \s), and a file that
// holds such a value starts with the comment kEscapeMarker, which tells load
// to undo them. A file without that line (every file written before values
// were escaped, and any file without such a value) is read as written, so
// ordinary values look in the file as they always did.
class IniConfig {
public:
    using Section = std::map<std::string, std::string>;

    // Adds the file's keys to what the object holds; false when the file
    // cannot be opened.
    bool load(const std::string& utf8_path);
    // Replaces the file's content atomically (AtomicFileWriter, owner
    // read/write only): on any failure the file keeps its old bytes. False,
    // with the reason in *error, when the file cannot be written completely,
    // or when a section or key name cannot be written so that it reads back
    // as itself (a line break, "=" in a key, a "]" or "[" that would make
    // another header, a blank at either end, a comment sign in front).
    bool save(const std::string& utf8_path, std::string* error = nullptr) const;

    static constexpr const char* kEscapeMarker =
        "# Escaped values: \\\\ backslash, \\n line feed, \\r carriage return, \\t tab, \\s space";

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
