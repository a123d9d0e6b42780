#pragma once

#include <spdlog/logger.h>

#include <memory>
#include <string>

// The three named loggers of the program: "core_logger", "db_logger" and
// "ui_logger". They live in spdlog's registry; this class holds no state.
class Logger {
public:
    enum class ConsoleOutput { StandardOutput = 0, StandardError = 1 };

    static void setup_loggers();
    static void setup_loggers(ConsoleOutput console);
    static std::shared_ptr<spdlog::logger> get_logger(const std::string& name);

    static std::string get_log_directory();
    static std::string get_xdg_cache_home();
    static std::string get_windows_log_directory();

    static bool clear_logs(std::string* error = nullptr);

    static constexpr std::size_t kMaxLogFileSize = 5u * 1024u * 1024u;
    static constexpr std::size_t kMaxLogBackups = 3;
};
