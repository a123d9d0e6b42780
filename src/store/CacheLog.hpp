#pragma once

#include "config/Logger.hpp"

#include <cstdio>
#include <string>

// Logging of the categorization cache: "core_logger", or standard error
// while that logger is not set up.
class CacheLog {
public:
    template <typename... Args>
    static void write(spdlog::level::level_enum level, const char* format, const Args&... args)
    {
        const std::string message = fmt::format(fmt::runtime(format), args...);
        if (auto logger = Logger::get_logger("core_logger")) {
            logger->log(level, "{}", message);
        } else {
            std::fputs((message + "\n").c_str(), stderr);
        }
    }
};
