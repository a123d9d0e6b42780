/*
 * Collects what a spdlog logger writes in a string stream, so a test can read it back. The
 * constructor builds a logger over that stream and, when registered, puts it in the registry under
 * its name; the destructor undoes that. The readers all go through text(), which flushes the
 * logger first.
 */
#include "CapturedLog.hpp"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace tessary::test {

CapturedLog::CapturedLog(std::string name, std::string pattern, spdlog::level::level_enum level,
                         Registration registration)
    : name_(std::move(name))
    , registration_(registration)
    , stream_(std::make_shared<std::ostringstream>())
{
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(*stream_, true);
    sink->set_pattern(pattern);
    logger_ = std::make_shared<spdlog::logger>(name_, sink);
    logger_->set_level(level);
    if (registration_ == Registration::Registered) {
        // Fetched before the drop, because register_logger throws when the name is still taken;
        // null when no logger had the name.
        previous_ = spdlog::get(name_);
        spdlog::drop(name_);
        spdlog::register_logger(logger_);
    }
}

CapturedLog::~CapturedLog()
{
    if (registration_ == Registration::Registered) {
        spdlog::drop(name_);
        if (previous_) {
            spdlog::register_logger(previous_);
        }
    }
}

std::string CapturedLog::text() const
{
    logger_->flush();
    return stream_->str();
}

std::vector<std::string> CapturedLog::lines() const
{
    std::vector<std::string> result;
    std::istringstream in(text());
    for (std::string line; std::getline(in, line);) {
        // getline removes only the \n, so a Windows line end would leave its \r here.
        while (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        result.push_back(std::move(line));
    }
    return result;
}

bool CapturedLog::has_line(const std::string& line) const
{
    const auto all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
}

std::size_t CapturedLog::count(const std::string& needle) const
{
    const std::string all = text();
    std::size_t n = 0;
    // Moving on by one character counts overlapping matches too: "aa" is found twice in "aaa".
    for (auto pos = all.find(needle); pos != std::string::npos; pos = all.find(needle, pos + 1)) {
        ++n;
    }
    return n;
}

void CapturedLog::clear()
{
    logger_->flush();
    stream_->str({});
}

} // namespace tessary::test
