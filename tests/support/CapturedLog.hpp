#pragma once

#include <spdlog/logger.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tessary::test {

// Captures a named logger's output for the life of the object: the logger of
// that name is replaced in spdlog's registry (and the previous one put back
// afterwards), or, unregistered, handed to the code under test directly.
class CapturedLog {
public:
    enum class Registration { Registered, Unregistered };

    explicit CapturedLog(std::string name = "core_logger", std::string pattern = "%l|%v",
                         spdlog::level::level_enum level = spdlog::level::trace,
                         Registration registration = Registration::Registered);
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::shared_ptr<spdlog::logger>& logger() const { return logger_; }

    std::string text() const;
    // The captured lines without their line ends.
    std::vector<std::string> lines() const;
    bool contains(const std::string& needle) const { return text().find(needle) != std::string::npos; }
    bool has_line(const std::string& line) const;
    std::size_t count(const std::string& needle) const;
    // Where a text first appears, npos when absent (to check an order).
    std::size_t position(const std::string& needle) const { return text().find(needle); }
    void clear();

private:
    std::string name_;
    Registration registration_;
    std::shared_ptr<std::ostringstream> stream_;
    std::shared_ptr<spdlog::logger> logger_;
    std::shared_ptr<spdlog::logger> previous_;
};

} // namespace tessary::test
