#include "config/IniConfig.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/Logger.hpp"
#include "config/Utils.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace {

std::string trim_blanks(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

void report_open_failure(const std::string& utf8_path)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->error("Failed to open config file: {}", utf8_path);
    } else {
        std::fprintf(stderr, "Failed to open config file: %s\n", utf8_path.c_str());
    }
}

void report_write_failure(const std::string& utf8_path, const std::string& reason)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->error("Failed to write config file: {} ({})", utf8_path, reason);
    } else {
        std::fprintf(stderr, "Failed to write config file: %s (%s)\n", utf8_path.c_str(), reason.c_str());
    }
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

bool needs_escapes(const std::string& value)
{
    if (value.empty()) return false;
    return is_blank(value.front()) || is_blank(value.back()) ||
           value.find_first_of("\\\n\r") != std::string::npos;
}

std::string escape_blank(char c)
{
    return c == ' ' ? "\\s" : "\\t";
}

std::string escaped(const std::string& value)
{
    std::string out;
    out.reserve(value.size() + 8);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (is_blank(c) && (i == 0 || i + 1 == value.size())) {
            // Blanks inside stay as they are: once the first and the last
            // character are no blanks, trimming leaves them alone.
            out += escape_blank(c);
        } else {
            out += c;
        }
    }
    return out;
}

// An unknown escape or a backslash at the end stays as written.
std::string unescaped(const std::string& text)
{
    if (text.find('\\') == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[i + 1]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 's': out += ' '; break;
        default: out += '\\'; continue;
        }
        ++i;
    }
    return out;
}

// Why a name cannot be written so that load reads it back as itself.
std::optional<std::string> unwritable_name(const std::string& name, bool is_key)
{
    if (name.find_first_of("\n\r") != std::string::npos) return std::string("holds a line break");
    // A section name sits between brackets, which keep its blanks and any
    // further brackets; a key is trimmed and ends at the first "=".
    if (is_key) {
        if (name.empty()) return std::string("is empty");
        if (is_blank(name.front()) || is_blank(name.back())) return std::string("begins or ends with a blank");
        if (name.find('=') != std::string::npos) return std::string("holds \"=\"");
        if (name.front() == '#' || name.front() == ';' || name.front() == '[') {
            return std::string("begins with a comment sign or \"[\"");
        }
    }
    return std::nullopt;
}

} // namespace

bool IniConfig::load(const std::string& utf8_path)
{
    const std::filesystem::path path = Utils::utf8_to_path(utf8_path);
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        // A fresh profile has no file yet: its defaults are no failure.
        std::error_code ec;
        if (std::filesystem::exists(path, ec) || ec) {
            report_open_failure(utf8_path);
        }
        return false;
    }
    std::string section;
    std::string raw;
    // The marker is written on the first line, but a hand edit may put blank
    // lines or comments above it: it counts anywhere among the comments that
    // lead the file, before its first section or key.
    bool leading = true;
    bool escapes = false;
    bool first_line = true;
    while (std::getline(in, raw, '\n')) {
        // A file saved by a Windows editor is the same file: its byte-order
        // mark and the carriage return of each line end are no part of the
        // text (the program writes a carriage return in a value as "\r").
        if (first_line && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            raw.erase(0, 3);
        }
        first_line = false;
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        const std::string line = trim_blanks(raw);
        if (line.empty() || line.front() == '#' || line.front() == ';') {
            if (leading && line == kEscapeMarker) escapes = true;
            continue;
        }
        leading = false;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        const std::string key = trim_blanks(line.substr(0, eq));
        if (key.empty()) {
            continue;
        }
        const std::string value = trim_blanks(line.substr(eq + 1));
        data_[section][key] = escapes ? unescaped(value) : value;
    }
    return true;
}

bool IniConfig::save(const std::string& utf8_path, std::string* error) const
{
    const auto refuse = [&](const std::string& reason) {
        report_write_failure(utf8_path, reason);
        if (error != nullptr) *error = reason;
        return false;
    };
    bool escapes = false;
    for (const auto& [section, keys] : data_) {
        if (const auto why = unwritable_name(section, false)) {
            return refuse("the section name '" + section + "' " + *why);
        }
        for (const auto& [key, value] : keys) {
            if (const auto why = unwritable_name(key, true)) {
                return refuse("the key '" + key + "' in section '" + section + "' " + *why);
            }
            escapes = escapes || needs_escapes(value);
        }
    }

    std::string content;
    if (escapes) {
        content += kEscapeMarker;
        content += '\n';
    }
    for (const auto& [section, keys] : data_) {
        content += '[';
        content += section;
        content += "]\n";
        for (const auto& [key, value] : keys) {
            content += key;
            content += " = ";
            content += escapes ? escaped(value) : value;
            content += '\n';
        }
        content += '\n';
    }

    // The file holds API keys: owner-only from the first byte on.
    AtomicFileWriter::Options options;
    options.owner_only = true;
    std::string reason;
    if (!AtomicFileWriter::write(Utils::utf8_to_path(utf8_path), content, options, &reason)) {
        return refuse(reason);
    }
    if (error != nullptr) error->clear();
    return true;
}

std::string IniConfig::getValue(const std::string& section, const std::string& key,
                                const std::string& default_value) const
{
    const auto s = data_.find(section);
    if (s == data_.end()) {
        return default_value;
    }
    const auto k = s->second.find(key);
    return k == s->second.end() ? default_value : k->second;
}

void IniConfig::setValue(const std::string& section, const std::string& key, const std::string& value)
{
    data_[section][key] = value;
}

bool IniConfig::hasValue(const std::string& section, const std::string& key) const
{
    const auto s = data_.find(section);
    return s != data_.end() && s->second.count(key) != 0;
}

bool IniConfig::hasSection(const std::string& section) const
{
    return data_.count(section) != 0;
}

void IniConfig::removeSection(const std::string& section)
{
    data_.erase(section);
}
