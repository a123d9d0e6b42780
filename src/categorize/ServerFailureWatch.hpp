#pragma once

#include "llm/ILLMClient.hpp"
#include "llm/ILLMRequestControl.hpp"

#include <cstddef>
#include <exception>
#include <memory>
#include <string>

class RemoteServerError;
class RequestRefusedError;

// The model client of one categorization pass, watched: when the first
// requests of the pass all fail (on the server's side, HTTP 500 and above as
// a proxy in front of a dead server answers too; or refused by the server or
// the local model as requests it cannot process) and none was answered, the
// model is taken as failing every request (refusals only when it refuses a
// short request of plain text as well), and the request that reaches the
// limit ends the pass: RemoteTransportError of kind ServerErrors or
// RequestsRefused for a remote server, as a server that went away does, and
// a runtime error naming the first failure for the local model. Once one
// request was answered, each failure fails only its own request. A server
// still loading its model (HTTP 503) is not counted here: the pass waits for
// it, and counts it (count_failure) only when it outlasts the wait. A request
// deadline reaches the watched client when it takes one, and the watch ends
// its requests at the deadline when the watched client does, as it would
// without the watch.
//
// Some failures belong to one request, unless the server does the same to
// every request: no answer in time, an answer over the size cap, a prompt
// over a remote server's context. Each fails its own entry; counted as lost
// requests, the first few of them without any answer end the pass with what
// the pass knows about the cause, and so does a pass whose every request was
// lost that way (finish).
class ServerFailureWatch : public ILLMClient, public ILLMRequestControl {
public:
    static constexpr std::size_t kFailuresBeforeGivingUp = 3;
    // The request that tells a model refusing every request from one that
    // refused what the first ones carried.
    static constexpr const char* kPlainPrompt = "Reply with the word OK.";
    static constexpr int kPlainPromptTokens = 4;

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

    // Counts a server failure the pass met outside a watched request (a 503
    // that outlasted its wait); throws as above when it reaches the limit.
    void count_failure(const RemoteServerError& error);
    // Counts a lost request (see above); throws giving_up when it reaches the
    // limit, and keeps it for finish.
    template <typename Error>
    void count_lost_request(const Error& giving_up)
    {
        last_lost_ = std::make_exception_ptr(giving_up);
        ++lost_;
        if (gives_up()) {
            std::rethrow_exception(last_lost_);
        }
    }
    // At the end of the pass: throws the last lost request's giving_up when
    // every failed request was lost and none was answered.
    void finish() const;
    // Whether a request of the pass went through (its answer usable or not).
    bool answered() const { return answered_; }

private:
    template <typename Request>
    std::string watched(Request&& request);

    void count_refusal(const RequestRefusedError& error);
    // Whether the model goes through with kPlainPrompt.
    bool accepts_plain_request();
    // Whether a failure now ends the pass: none answered, the limit reached.
    bool gives_up();

    ILLMClient& client_;
    bool answered_ = false;
    std::size_t failures_ = 0;
    // The local model's first failure, named when the pass ends.
    std::string first_failure_;
    std::size_t lost_ = 0;
    std::exception_ptr last_lost_;
};
