/*
 * Lets benchmark tests decide how long a model request takes and what it answers. The fake clock
 * replaces the benchmark's time source for as long as it lives, and the scripted client moves that
 * clock forward by the time of each turn, so durations come out exact without any waiting.
 */
#pragma once

#include "llm/ILLMClient.hpp"
#include "ui/benchmark/BenchmarkTestHooks.hpp"

#include <QString>

#include <chrono>
#include <ostream>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tessary::test {

// A steady clock that only moves when told to.
class FakeSteadyClock {
public:
    FakeSteadyClock()
    {
        BenchmarkTestHooks::set_steady_clock([this] { return now_; });
    }
    ~FakeSteadyClock() { BenchmarkTestHooks::reset_steady_clock(); }
    // The installed hook captures this object's address, and the destructor removes the hook. A
    // copy going out of scope would take the clock away from the original.
    FakeSteadyClock(const FakeSteadyClock&) = delete;
    FakeSteadyClock& operator=(const FakeSteadyClock&) = delete;

    void advance(std::chrono::nanoseconds by) { now_ += by; }

private:
    std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
};

// A model client whose every request takes a scripted time on the fake
// clock and gives a scripted reply (or throws).
class ScriptedBenchmarkClient : public ILLMClient {
public:
    struct Turn {
        std::chrono::nanoseconds takes{0};
        std::string reply = "Finance : Reports";
        std::string throws; // non-empty: throw std::runtime_error with this text
        std::function<void()> during;
    };

    // The clock is not owned and must outlive the client. With a null pointer the turns take no
    // time.
    ScriptedBenchmarkClient(FakeSteadyClock* clock, std::deque<Turn> turns) : clock_(clock), turns_(std::move(turns)) {}

    std::vector<std::string> file_names;
    std::vector<std::string> file_paths;
    int document_requests = 0;

    std::string categorize_file(const std::string& file_name, const std::string& file_path, FileType,
                                const std::string&) override
    {
        file_names.push_back(file_name);
        file_paths.push_back(file_path);
        return take();
    }
    std::string complete_prompt(const std::string&, int) override { return take(); }
    std::string complete_document_prompt(const std::string&, int) override
    {
        ++document_requests;
        return take();
    }
    void set_prompt_logging_enabled(bool) override {}

private:
    // Plays the turns in order; once they run out, a default turn answers "Finance : Reports" in
    // no time. The clock moves first, so the callback sees the time after the request, and a turn
    // that throws has still used its time.
    std::string take()
    {
        Turn turn;
        if (!turns_.empty()) {
            turn = turns_.front();
            turns_.pop_front();
        }
        if (clock_ != nullptr) clock_->advance(turn.takes);
        if (turn.during) turn.during();
        if (!turn.throws.empty()) throw std::runtime_error(turn.throws);
        return turn.reply;
    }

    FakeSteadyClock* clock_;
    std::deque<Turn> turns_;
};

} // namespace tessary::test
