#pragma once

#include "llm/ILLMClient.hpp"
#include "llm/ILLMRequestControl.hpp"

#include <cstddef>
#include <memory>

// The model client of one categorization pass, watched: when the first
// requests of the pass all fail on the server's side (HTTP 500 and above,
// as a proxy in front of a dead server answers too) and none was answered,
// the server is taken as failing, and the request that reaches the limit
// throws RemoteTransportError of kind ServerErrors, which ends the pass as a
// server that went away does. Once one request was answered, a server error
// fails only its own request. A request deadline reaches the watched client
// when it takes one, and the watch ends its requests at the deadline when the
// watched client does, as it would without the watch.
class ServerFailureWatch : public ILLMClient, public ILLMRequestControl {
public:
    static constexpr std::size_t kFailuresBeforeGivingUp = 3;

    explicit ServerFailureWatch(ILLMClient& client) : client_(client) {}

    std::string categorize_file(const std::string& file_name, const std::string& file_path, FileType file_type,
                                const std::string& context) override;
    std::string categorize_file_constrained(const std::string& file_name, const std::string& file_path,
                                            FileType file_type, const std::string& context,
                                            const LLMResponseConstraint& constraint) override;
    std::string complete_prompt(const std::string& prompt, int max_tokens) override;
    std::optional<CompletionBudget> completion_budget(const std::string& prompt, int max_tokens) const override;
    std::string complete_document_prompt(const std::string& prompt, int max_tokens) override;
    void set_prompt_logging_enabled(bool enabled) override;
    void set_request_deadline(std::optional<std::chrono::steady_clock::time_point> deadline) override;
    bool ends_requests_at_deadline() const override;

private:
    template <typename Request>
    std::string watched(Request&& request);

    ILLMClient& client_;
    bool answered_ = false;
    std::size_t failures_ = 0;
};
