/*
 * Builds the loggers from one table, each writing to the console and to its own rotating file, and
 * empties the log folder on request. Setup creates the loggers first, then registers them in
 * spdlog's registry, where get_logger finds them. Clearing uses the same table to tell the files
 * the sinks write to from everything else in the folder.
 */
#include "config/Logger.hpp"

#include "config/NativeRotatingFileSink.hpp"
#include "config/Utils.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

struct LoggerFile {
    const char* name;
    const char* file;
};

// The first row becomes the default logger, and the file names also decide which files clear_logs
// empties instead of deleting.
constexpr std::array<LoggerFile, 3> kLoggers{{
    {"core_logger", "core.log"},
    {"db_logger", "db.log"},
    {"ui_logger", "ui.log"},
}};

bool is_own_log_file(const std::string& name)
{
    for (const auto& entry : kLoggers) {
        if (name == entry.file) {
            return true;
        }
    }
    return false;
}

} // namespace

void Logger::setup_loggers()
{
    setup_loggers(ConsoleOutput::StandardOutput);
}

void Logger::setup_loggers(ConsoleOutput console)
{
    const std::string log_dir = get_log_directory();
    Utils::ensure_directory_exists(log_dir);

    // Loggers are collected before the first is registered, so a sink constructor that throws
    // leaves the registry as it was.
    std::vector<std::shared_ptr<spdlog::logger>> loggers;
    for (const auto& entry : kLoggers) {
        spdlog::sink_ptr console_sink;
        if (console == ConsoleOutput::StandardError) {
            console_sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
            // The error stream of a headless job is read by people (a cron
            // mail, a terminal): the details stay in the log file.
            console_sink->set_level(spdlog::level::info);
        } else {
            console_sink = std::make_shared<spdlog::sinks::stdout_color_sink_mt>();
        }
        auto file_sink = std::make_shared<NativeRotatingFileSink>(
            Utils::utf8_to_path(log_dir) / entry.file, kMaxLogFileSize, kMaxLogBackups);
        loggers.push_back(std::make_shared<spdlog::logger>(
            entry.name, spdlog::sinks_init_list{console_sink, file_sink}));
    }
    for (const auto& logger : loggers) {
        // spdlog throws on a name that is already registered, so a second setup in the same
        // process fails here unless the registry was emptied.
        spdlog::register_logger(logger);
    }
    // "core_logger" is the default logger whichever stream carries the
    // console copy, so the start-up line reaches core.log in every mode.
    spdlog::set_default_logger(loggers.front());
    for (const auto& logger : loggers) {
        // The loggers let debug messages through; a sink with a higher level of its own still
        // drops them.
        logger->set_level(spdlog::level::debug);
        // Messages at info and above are flushed at once. Debug lines may stay buffered until the
        // periodic flush below or the next flushing message.
        logger->flush_on(spdlog::level::info);
    }
    spdlog::flush_every(std::chrono::seconds(2));
    spdlog::set_level(spdlog::level::debug);
    spdlog::info("Loggers initialized.");
}

std::shared_ptr<spdlog::logger> Logger::get_logger(const std::string& name)
{
    return spdlog::get(name);
}

std::string Logger::get_log_directory()
{
    return get_xdg_cache_home();
}

// Returns the program's log folder, not the bare cache folder. An empty variable counts as unset:
// with XDG_CACHE_HOME empty and HOME=/home/u the result is /home/u/.cache/Tessary/logs.
std::string Logger::get_xdg_cache_home()
{
    std::filesystem::path base;
    if (auto cache = Utils::getenv_utf8("XDG_CACHE_HOME"); cache && !cache->empty()) {
        base = Utils::utf8_to_path(*cache);
    } else if (auto home = Utils::getenv_utf8("HOME"); home && !home->empty()) {
        base = Utils::utf8_to_path(*home) / ".cache";
    } else {
        throw std::runtime_error("Failed to determine XDG_CACHE_HOME or HOME environment variable.");
    }
    return Utils::path_to_utf8(base / "Tessary" / "logs");
}

std::string Logger::get_windows_log_directory()
{
    auto appdata = Utils::getenv_utf8("APPDATA");
    if (!appdata || appdata->empty()) {
        throw std::runtime_error("Failed to determine APPDATA environment variable.");
    }
    return Utils::path_to_utf8(Utils::utf8_to_path(*appdata) / "Tessary" / "logs");
}

bool Logger::clear_logs(std::string* error)
{
    // Returns false so that a failing step can report and leave in one statement; callers that
    // pass null get only the result.
    const auto fail = [error](std::string text) {
        if (error != nullptr) {
            *error = std::move(text);
        }
        return false;
    };

    std::filesystem::path dir;
    try {
        dir = Utils::utf8_to_path(get_log_directory());
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    std::error_code ec;
    // With no folder there is nothing to clear, which counts as success.
    if (!std::filesystem::exists(dir, ec)) {
        return true;
    }
    for (const auto& entry : kLoggers) {
        if (auto logger = get_logger(entry.name)) {
            // Buffered text has to reach the files before they are emptied, or a later flush would
            // write old lines into the cleared log.
            logger->flush();
        }
    }

    std::filesystem::directory_iterator it(dir, ec);
    if (ec) {
        return fail("Failed to enumerate log directory '" + Utils::path_to_utf8(dir) + "'.");
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops and the error
    // is seen only by the check after it.
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const auto path = it->path();
        const auto text = Utils::path_to_utf8(path);
        std::error_code entry_ec;
        // The entry itself is examined, not a link's target: a link to a folder takes the last
        // branch and only the link is removed.
        const auto status = it->symlink_status(entry_ec);
        if (std::filesystem::is_directory(status)) {
            std::filesystem::remove_all(path, entry_ec);
            if (entry_ec) {
                return fail("Failed to remove log directory '" + text + "'.");
            }
        } else if (std::filesystem::is_regular_file(status)) {
            // Rotated backups such as core.1.log do not match the table and are deleted below.
            if (is_own_log_file(Utils::path_to_utf8(path.filename()))) {
                // The sinks keep these files open: empty them, never delete them.
                std::ofstream truncate(path, std::ios::out | std::ios::trunc | std::ios::binary);
                if (!truncate.is_open()) {
                    return fail("Failed to truncate log file '" + text + "'.");
                }
            } else if (!std::filesystem::remove(path, entry_ec) || entry_ec) {
                return fail("Failed to remove log file '" + text + "'.");
            }
        } else if (!std::filesystem::remove(path, entry_ec) || entry_ec) {
            return fail("Failed to remove log entry '" + text + "'.");
        }
    }
    if (ec) {
        return fail("Failed to enumerate log directory '" + Utils::path_to_utf8(dir) + "'.");
    }
    return true;
}
