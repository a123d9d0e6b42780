#include "llm/LLMRequestRunner.hpp"

#include "llm/ILLMRequestControl.hpp"
#include "llm/RemoteTransportError.hpp"
#include "llm/RequestTimedOutError.hpp"

#include <future>
#include <optional>
#include <stdexcept>

namespace {

// Clears the client's deadline on every way out of run.
class DeadlineScope {
public:
    DeadlineScope(ILLMRequestControl* control, std::chrono::steady_clock::time_point deadline) : control_(control)
    {
        if (control_ != nullptr) {
            control_->set_request_deadline(deadline);
        }
    }
    ~DeadlineScope()
    {
        if (control_ != nullptr) {
            try {
                control_->set_request_deadline(std::nullopt);
            } catch (...) {
            }
        }
    }
    DeadlineScope(const DeadlineScope&) = delete;
    DeadlineScope& operator=(const DeadlineScope&) = delete;

private:
    ILLMRequestControl* control_;
};

// A task whose client ends it at the deadline runs on the caller's thread:
// there is nothing to wait for beside it, and no thread to start per request.
// Its outcome is judged as a worker's would be.
std::string run_here(const std::function<std::string()>& task, std::chrono::steady_clock::time_point deadline,
                     const std::shared_ptr<spdlog::logger>& logger)
{
    std::string text;
    try {
        text = task();
    } catch (const RemoteTransportError&) {
        // Before the deadline as any failure; after it, the transfer's own
        // time-out (or failure), which names the server, is passed on.
        throw;
    } catch (...) {
        if (std::chrono::steady_clock::now() < deadline) {
            throw;
        }
        text.clear();
    }
    if (std::chrono::steady_clock::now() < deadline) {
        return text;
    }
    if (logger) {
        logger->warn("LLM request deadline expired; its late result is discarded");
    }
    throw RequestTimedOutError();
}

} // namespace

std::string LLMRequestRunner::run(ILLMClient& client, std::function<std::string()> task,
                                  std::chrono::milliseconds timeout, const std::shared_ptr<spdlog::logger>& logger)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto* control = dynamic_cast<ILLMRequestControl*>(&client);
    DeadlineScope scope(control, deadline);
    if (control != nullptr && control->ends_requests_at_deadline()) {
        return run_here(task, deadline, logger);
    }

    auto future = std::async(std::launch::async, std::move(task));
    const auto status = future.wait_until(deadline);
    if (status == std::future_status::ready && std::chrono::steady_clock::now() < deadline) {
        return future.get();
    }

    if (logger) {
        logger->warn("LLM request deadline expired; waiting for active inference to stop before reusing its client");
    }
    future.wait();
    try {
        (void)future.get();
    } catch (const RemoteTransportError&) {
        // A remote request ends with its transfer's own time-out (or
        // failure), which names the server: that account is passed on.
        throw;
    } catch (...) {
        // A late result or failure is discarded: the request already timed out.
    }
    throw RequestTimedOutError();
}
