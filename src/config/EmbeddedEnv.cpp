/*
 * Reads a whole text resource, cuts it into lines and sets one process environment variable from
 * each name-value line. load_env runs the two steps in that order, so nothing is set unless the
 * resource could be opened. Both failures, an unopened resource and a line without "=", end in an
 * exception, logged first when a logger exists.
 */
#include "config/EmbeddedEnv.hpp"

#include "config/Logger.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <QFile>

#include <stdexcept>

EmbeddedEnv::EmbeddedEnv(const std::string& resource_path)
    : resource_path_(resource_path)
{
}

void EmbeddedEnv::load_env()
{
    parse_env(extract_env_content());
}

std::string EmbeddedEnv::extract_env_content() const
{
    QFile file(QString::fromStdString(resource_path_));
    if (!file.open(QIODevice::ReadOnly)) {
        const std::string message = "Failed to load embedded .env file from resource: " + resource_path_;
        if (auto logger = Logger::get_logger("core_logger")) {
            logger->error("{}", message);
        }
        throw std::runtime_error(message);
    }
    const QByteArray bytes = file.readAll();
    // The size is passed so that a zero byte in the resource does not cut the text short.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void EmbeddedEnv::parse_env(const std::string& content) const
{
    auto logger = Logger::get_logger("core_logger");
    std::size_t loaded = 0;
    std::size_t start = 0;
    while (start < content.size()) {
        auto end = content.find('\n', start);
        if (end == std::string::npos) {
            end = content.size();
        }
        const std::string line = content.substr(start, end - start);
        // After a last line without a line feed this is one past the size, which ends the loop.
        start = end + 1;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            // Variables from earlier lines are already set by now and stay set after the throw.
            const std::string message = "Invalid .env line: " + line;
            if (logger) {
                logger->warn("{}", message);
            }
            throw std::runtime_error(message);
        }
        const std::string name = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        Utils::setenv_utf8(name.c_str(), value);
        ++loaded;
    }
    if (logger) {
        logger->info("Loaded {} environment variable(s) from embedded resource", loaded);
    }
}

std::string EmbeddedEnv::trim(const std::string& text)
{
    return TextEncoding::trim_ascii(text);
}
