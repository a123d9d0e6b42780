#pragma once

#include "CapturedLog.hpp"
#include "categorize/RequestTiming.hpp"
#include "llm/BackoffError.hpp"
#include "llm/ILLMClient.hpp"
#include "llm/RequestRefusedError.hpp"
#include "llm/RequestTimedOutError.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/ostream_sink.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessary::test {

// One request as the scripted model saw it.
struct ScriptedRequest {
    std::string name;
    std::string context;
    std::string schema; // empty for a plain categorization request
};

// A model client driven by a script: every categorization request takes the
// next step (an answer, or a rate-limit error); folder choices and free
// prompts are answered by functions. Everything asked is recorded.
class ScriptedClient : public ILLMClient {
public:
    struct Step {
        std::string answer;
        bool backoff = false;
        std::optional<std::int32_t> retry_after;
        // When set, the request fails as one the local model could not
        // process, with this text.
        std::string refusal = {};
        // When set, the request ends at its time limit without an answer.
        bool time_out = false;
    };

    struct Script {
        std::deque<Step> steps;
        std::string fallback_answer = "NO_MATCH";
        // When set, answers every categorization request instead of the steps.
        std::function<std::string(const ScriptedRequest&)> answer_for;
        std::function<std::string(const ScriptedRequest&)> choose_folder;
        std::function<std::string(const std::string&)> complete;
        std::vector<ScriptedRequest> requests;
        std::vector<std::string> prompts;
    };

    explicit ScriptedClient(std::shared_ptr<Script> script) : script_(std::move(script)) {}

    static Step answer(std::string text) { return {std::move(text), false, std::nullopt}; }
    static Step rate_limit(std::optional<std::int32_t> retry_after = std::nullopt)
    {
        return {{}, true, retry_after};
    }
    static Step refuse(std::string text) { return {{}, false, std::nullopt, std::move(text)}; }
    static Step time_out() { return {{}, false, std::nullopt, {}, true}; }

    std::string categorize_file(const std::string& name, const std::string&, FileType,
                                const std::string& context) override
    {
        script_->requests.push_back({name, context, {}});
        if (script_->answer_for) {
            return script_->answer_for(script_->requests.back());
        }
        if (script_->steps.empty()) {
            return script_->fallback_answer;
        }
        Step step = script_->steps.front();
        script_->steps.pop_front();
        if (step.backoff) {
            throw BackoffError("Too many requests", step.retry_after);
        }
        if (!step.refusal.empty()) {
            throw RequestRefusedError(step.refusal, step.refusal);
        }
        if (step.time_out) {
            throw RequestTimedOutError();
        }
        return step.answer;
    }

    std::string categorize_file_constrained(const std::string& name, const std::string&, FileType,
                                            const std::string& context,
                                            const LLMResponseConstraint& constraint) override
    {
        script_->requests.push_back({name, context, constraint.json_schema});
        if (!script_->choose_folder) {
            throw std::runtime_error("no folder script");
        }
        return script_->choose_folder(script_->requests.back());
    }

    std::string complete_prompt(const std::string& prompt, int) override
    {
        script_->prompts.push_back(prompt);
        return script_->complete ? script_->complete(prompt) : std::string();
    }

    void set_prompt_logging_enabled(bool) override {}

private:
    std::shared_ptr<Script> script_;
};

// A clock that only moves when slept on.
struct SimulatedClock {
    RequestTiming::Clock::time_point now{std::chrono::hours(1)};
    std::vector<std::chrono::milliseconds> sleeps;
    std::function<void()> on_sleep;

    RequestTiming timing()
    {
        RequestTiming timing;
        timing.now = [this] { return now; };
        timing.sleep = [this](std::chrono::milliseconds duration) {
            sleeps.push_back(duration);
            now += duration;
            if (on_sleep) {
                on_sleep();
            }
        };
        return timing;
    }

    std::chrono::milliseconds slept() const
    {
        std::chrono::milliseconds total{0};
        for (const auto& duration : sleeps) {
            total += duration;
        }
        return total;
    }
};

// A logger handed to the service directly, not registered by name.
class ServiceLog : public CapturedLog {
public:
    ServiceLog()
        : CapturedLog("captured", "%l %v", spdlog::level::trace, Registration::Unregistered)
    {
    }
};

} // namespace tessary::test
