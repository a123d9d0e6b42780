#include "config/IniConfig.hpp"

#include "config/Logger.hpp"
#include "config/Utils.hpp"

#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <fstream>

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

void report_write_failure(const std::string& utf8_path, const QString& reason)
{
    const std::string text = reason.toStdString();
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->error("Failed to write config file: {} ({})", utf8_path, text);
    } else {
        std::fprintf(stderr, "Failed to write config file: %s (%s)\n", utf8_path.c_str(), text.c_str());
    }
}

} // namespace

bool IniConfig::load(const std::string& utf8_path)
{
    std::ifstream in(Utils::utf8_to_path(utf8_path), std::ios::binary);
    if (!in.is_open()) {
        report_open_failure(utf8_path);
        return false;
    }
    std::string section;
    std::string raw;
    while (std::getline(in, raw, '\n')) {
        const std::string line = trim_blanks(raw);
        if (line.empty() || line.front() == '#' || line.front() == ';') {
            continue;
        }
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
        data_[section][key] = trim_blanks(line.substr(eq + 1));
    }
    return true;
}

bool IniConfig::save(const std::string& utf8_path) const
{
    std::string content;
    for (const auto& [section, keys] : data_) {
        content += '[';
        content += section;
        content += "]\n";
        for (const auto& [key, value] : keys) {
            content += key;
            content += " = ";
            content += value;
            content += '\n';
        }
        content += '\n';
    }

    const QString path = QString::fromStdString(utf8_path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        report_open_failure(utf8_path);
        return false;
    }
    // The file holds API keys: restrict the temporary file before any byte is
    // written, so the final file is never readable by others, not even briefly.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        report_write_failure(utf8_path, file.errorString());
        file.cancelWriting();
        return false;
    }
    const auto written = file.write(content.data(), static_cast<qint64>(content.size()));
    if (written != static_cast<qint64>(content.size())) {
        report_write_failure(utf8_path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        report_write_failure(utf8_path, file.errorString());
        return false;
    }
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
