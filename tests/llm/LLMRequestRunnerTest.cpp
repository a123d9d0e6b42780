/*
 * Runs LLMRequestRunner::run against stub clients and checks which of three outcomes reaches the
 * caller: the task's text, the task's own exception or the fixed time-out error. The stubs form a
 * ladder: one has no deadline control, one stores and records the deadlines it is handed, and one
 * also reports that it ends its requests itself. A task reads the client's deadline while run is
 * in progress and the test reads it again afterwards, so a deadline that was never set, or was
 * left behind, shows up. One further test takes RequestDeadline alone and pins the exact moment at
 * which it expires.
 */
#include "llm/BackoffError.hpp"
#include "llm/ILLMRequestControl.hpp"
#include "llm/LLMRequestRunner.hpp"
#include "llm/PromptBudgetError.hpp"
#include "llm/RemoteTransportError.hpp"
#include "llm/RequestDeadline.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A remote-style client: no deadline control.
class PlainClient : public ILLMClient {
public:
    std::string categorize_file(const std::string&, const std::string&, FileType, const std::string&) override
    {
        return "plain";
    }
    std::string complete_prompt(const std::string& prompt, int) override { return prompt; }
    void set_prompt_logging_enabled(bool) override {}
};

// A local-style client that records every deadline it is given.
class DeadlineClient : public PlainClient, public ILLMRequestControl {
public:
    // Keeps the value twice: deadline_ is the current one, which a running task can poll, and
    // seen_ is the whole sequence, which tells "set, then cleared" apart from "never set". The
    // mutex covers seen_ only.
    void set_request_deadline(std::optional<std::chrono::steady_clock::time_point> deadline) override
    {
        deadline_.set(deadline);
        std::lock_guard lock(mutex_);
        seen_.push_back(deadline);
    }

    // Returns a copy made under the lock, so a test can index the list without holding the mutex.
    std::vector<std::optional<std::chrono::steady_clock::time_point>> seen() const
    {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    // Public so that a task lambda can read or poll the deadline from inside run.
    RequestDeadline deadline_;

private:
    mutable std::mutex mutex_;
    std::vector<std::optional<std::chrono::steady_clock::time_point>> seen_;
};

// A remote-style client that ends its own requests at the deadline.
class SelfEndingClient : public DeadlineClient {
public:
    // Everything else is inherited, recording included, so the tests can check that the deadline
    // is still set and cleared for a client that answers true here.
    bool ends_requests_at_deadline() const override { return true; }
};

} // namespace

TEST(RequestRunner, ReturnsTheTaskTextAndClearsTheDeadlineAfterwards)
{
    DeadlineClient client;
    std::optional<std::chrono::steady_clock::time_point> during;
    // Read before run takes its own clock reading. The deadline is therefore at or after before +
    // 60s, which is why the check below is "not less than" and not equality.
    const auto before = std::chrono::steady_clock::now();
    const auto text = LLMRequestRunner::run(
        client,
        [&] {
            during = client.deadline_.get();
            return client.categorize_file("a", "b", FileType::File, "c");
        },
        60s, nullptr);
    EXPECT_EQ(text, "plain");
    ASSERT_TRUE(during.has_value());
    EXPECT_GE(*during, before + 60s);
    const auto seen = client.seen();
    // One call sets the deadline and one clears it. The first entry equals what the task saw, so
    // the deadline was in place before the task started.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], during);
    EXPECT_FALSE(seen[1].has_value());
    EXPECT_FALSE(client.deadline_.get().has_value());
}

TEST(RequestRunner, PassesTheTaskExceptionOnUnchanged)
{
    DeadlineClient client;
    try {
        // The body only throws, so the return type must be spelled out; deduced, it would be void
        // and would not give the text a task returns. With 60s to go, the failure counts as one in
        // time.
        LLMRequestRunner::run(client, []() -> std::string { throw BackoffError("slow down", 7); }, 60s, nullptr);
        FAIL();
    } catch (const BackoffError& e) {
        EXPECT_STREQ(e.what(), "slow down");
        EXPECT_EQ(e.retry_after_seconds, 7);
    }
    EXPECT_FALSE(client.deadline_.get().has_value());
    // Two entries again: the clearing call happens on the way out of an exception too, not just
    // after a normal return.
    EXPECT_EQ(client.seen().size(), 2u);

    // The same pass-through for a client without ILLMRequestControl, where there is no deadline to
    // set or clear.
    PlainClient plain;
    EXPECT_THROW(
        LLMRequestRunner::run(plain, []() -> std::string { throw PromptBudgetError("too big", 100); }, 60s, nullptr),
        PromptBudgetError);
}

TEST(RequestRunner, ATaskPastItsDeadlineTimesOutOnlyAfterItHasEnded)
{
    std::ostringstream log;
    auto logger = std::make_shared<spdlog::logger>("runner_test", std::make_shared<spdlog::sinks::ostream_sink_mt>(log));

    struct Case {
        const char* what;
        std::chrono::milliseconds timeout;
        bool throws_late;
    };
    // With 50ms the task polls for about 50ms, sleeps 100ms more and ends near 150ms. With 0ms or
    // -5ms the deadline has passed at the first poll, yet the task is still started and still runs
    // its 100ms. The expected outcome is the same for all four.
    const Case cases[] = {
        {"a late result", 50ms, false},
        {"a late failure", 50ms, true},
        {"a zero time-out", 0ms, false},
        {"a negative time-out", -5ms, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeadlineClient client;
        // The atomic flag may be read whatever thread the task runs on. The plain bool next to it
        // relies on run having waited for the task before it returns.
        std::atomic<bool> finished{false};
        bool saw_expired_deadline = false;
        try {
            LLMRequestRunner::run(
                client,
                [&]() -> std::string {
                    // Behaves like the local client: works until the deadline passes, a little beyond.
                    while (!client.deadline_.expired()) {
                        std::this_thread::sleep_for(5ms);
                    }
                    saw_expired_deadline = true;
                    std::this_thread::sleep_for(100ms);
                    finished = true;
                    if (c.throws_late) {
                        throw std::runtime_error("late failure");
                    }
                    return "late";
                },
                c.timeout, logger);
            FAIL() << "no time-out";
        } catch (const std::runtime_error& e) {
            // The task's "late failure" is a runtime_error as well, so only the text shows that
            // the time-out replaced it.
            EXPECT_STREQ(e.what(), "Timed out waiting for LLM response");
        }
        // Proves that run did not return while the task was still using the client, which would
        // otherwise be destroyed at the end of this iteration.
        EXPECT_TRUE(finished.load());
        EXPECT_TRUE(saw_expired_deadline);
        EXPECT_FALSE(client.deadline_.get().has_value());
    }
    // The four cases share one logger, so this shows that the line was written at least once, not
    // once for each case.
    EXPECT_NE(log.str().find(
                  "LLM request deadline expired; waiting for active inference to stop before reusing its client"),
              std::string::npos);
}

TEST(RequestRunner, AClientWithoutDeadlineControlStillTimesOut)
{
    PlainClient client;
    std::atomic<bool> finished{false};
    EXPECT_THROW(LLMRequestRunner::run(
                     client,
                     [&] {
                         // This client cannot tell its task about a deadline, so the task sleeps
                         // its full 200ms against a limit of 10ms. The caller gets the time-out
                         // only after that, as the flag below confirms.
                         std::this_thread::sleep_for(200ms);
                         finished = true;
                         return std::string("late");
                     },
                     10ms, nullptr),
                 std::runtime_error);
    EXPECT_TRUE(finished.load());
}

TEST(RequestDeadlineValue, HoldsOneTimePointOrNone)
{
    RequestDeadline deadline;
    EXPECT_FALSE(deadline.get().has_value());
    EXPECT_FALSE(deadline.expired());
    const auto now = std::chrono::steady_clock::now();
    deadline.set(now + 1h);
    EXPECT_EQ(deadline.get(), now + 1h);
    // The limit is inclusive: one hour before the deadline it has not expired, at exactly now + 1h
    // it has.
    EXPECT_FALSE(deadline.expired_at(now));
    EXPECT_TRUE(deadline.expired_at(now + 1h));
    deadline.set(std::nullopt);
    // With no deadline even the latest time point there is does not count as expired.
    EXPECT_FALSE(deadline.expired_at(std::chrono::steady_clock::time_point::max()));
}

// A remote transfer that gives up as the deadline passes says which server
// did not answer; that account wins over the runner's own words.
TEST(RequestRunner, ARemoteTimeOutPastTheDeadlineKeepsItsServer)
{
    PlainClient client;
    try {
        LLMRequestRunner::run(
            client,
            []() -> std::string {
                // Ends at about 60ms against a limit of 10ms, so the request is already late when
                // the transport error is thrown.
                std::this_thread::sleep_for(60ms);
                throw RemoteTransportError("Network Error: Timeout was reached", RemoteTransportError::Kind::TimedOut,
                                           "127.0.0.1:8080");
            },
            10ms, nullptr);
        FAIL() << "no time-out";
    } catch (const RemoteTransportError& e) {
        EXPECT_EQ(e.kind(), RemoteTransportError::Kind::TimedOut);
        EXPECT_EQ(e.host(), "127.0.0.1:8080");
    }
}

// A client that ends its requests at the deadline is judged as one on a
// worker: an answer or failure in time is passed on, a late answer or failure
// is a time-out, a late transfer failure keeps its server, and the deadline
// is set while the task runs and cleared after it.
TEST(RequestRunner, AClientThatEndsItsOwnRequestsKeepsEveryOutcome)
{
    enum class Outcome { Text, Backoff, TimedOut, Transport };
    struct Case {
        const char* what;
        std::chrono::milliseconds timeout;
        std::function<std::string()> body;
        Outcome outcome;
    };
    // Delays any body by 80ms, well past the 20ms limit of the late cases. The body is captured by
    // value because the returned lambda outlives this call and is stored in the table.
    const auto late = [](auto then) {
        return [then]() -> std::string {
            std::this_thread::sleep_for(80ms);
            return then();
        };
    };
    // The same BackoffError appears twice: under 60s it comes out as itself, under 20ms it turns
    // into the time-out. Of the late failures only the transport error survives.
    const Case cases[] = {
        {"an answer in time", 60s, [] { return std::string("plain"); }, Outcome::Text},
        {"a failure in time", 60s, []() -> std::string { throw BackoffError("slow down", 7); }, Outcome::Backoff},
        {"a late answer", 20ms, late([] { return std::string("late"); }), Outcome::TimedOut},
        {"a late failure", 20ms, late([]() -> std::string { throw BackoffError("slow down", 7); }),
         Outcome::TimedOut},
        {"a late transfer time-out", 20ms, late([]() -> std::string {
             throw RemoteTransportError("Network Error: Timeout was reached", RemoteTransportError::Kind::TimedOut,
                                        "127.0.0.1:8080");
         }),
         Outcome::Transport},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SelfEndingClient client;
        bool deadline_set = false;
        // Notes the deadline before the body runs, since it is gone again by the time run returns.
        const auto task = [&] {
            deadline_set = client.deadline_.get().has_value();
            return c.body();
        };
        // The specific handlers stand before runtime_error, which would take any exception derived
        // from it. Each branch compares the case's expected outcome, so a wrong kind of ending
        // fails in whichever branch it lands.
        try {
            const auto text = LLMRequestRunner::run(client, task, c.timeout, nullptr);
            EXPECT_EQ(c.outcome, Outcome::Text);
            EXPECT_EQ(text, "plain");
        } catch (const BackoffError& e) {
            EXPECT_EQ(c.outcome, Outcome::Backoff);
            EXPECT_EQ(e.retry_after_seconds, 7);
        } catch (const RemoteTransportError& e) {
            EXPECT_EQ(c.outcome, Outcome::Transport);
            EXPECT_EQ(e.host(), "127.0.0.1:8080");
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(c.outcome, Outcome::TimedOut);
            EXPECT_STREQ(e.what(), "Timed out waiting for LLM response");
        }
        EXPECT_TRUE(deadline_set);
        EXPECT_FALSE(client.deadline_.get().has_value());
    }
}
