#include "categorize/ServerFailureWatch.hpp"

#include "llm/BackoffError.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/PromptBudgetError.hpp"
#include "llm/RemoteHttpRequest.hpp"
#include "llm/RemoteServerError.hpp"
#include "llm/RemoteTransportError.hpp"
#include "llm/RequestRefusedError.hpp"
#include "llm/UnusableReplyError.hpp"

#include <QLocale>

#include <fmt/format.h>

namespace {

// "the server's context of 512 tokens is too small for these prompts of
// about 2,400 tokens", as much of it as the server said.
std::string context_too_small(const PromptBudgetError& error)
{
    std::string text = "the server's context";
    if (error.token_budget) {
        text += fmt::format(" of {} tokens", *error.token_budget);
    }
    text += " is too small for these prompts";
    if (error.prompt_tokens) {
        const auto rounded = static_cast<qlonglong>((*error.prompt_tokens + 50) / 100 * 100);
        text += " of about " + QLocale(QLocale::English).toString(rounded).toStdString() + " tokens";
    }
    return text;
}

} // namespace

template <typename Request>
std::string ServerFailureWatch::watched(Request&& request)
{
    try {
        std::string answer = request();
        answered_ = true;
        return answer;
    } catch (const UnusableReplyError&) {
        // Answered, if with nothing to use.
        answered_ = true;
        throw;
    } catch (const PromptBudgetError& error) {
        // A remote server's context is its own setting: when it is too small
        // for the first prompts, it is too small for the rest.
        if (!error.host.empty()) {
            RemoteTransportError giving_up(context_too_small(error), RemoteTransportError::Kind::RequestsRefused,
                                           error.host);
            giving_up.advice = "Start the server with a larger context for each request.";
            count_lost_request(giving_up);
        }
        throw;
    } catch (const RemoteTransportError& error) {
        if (error.kind() == RemoteTransportError::Kind::TooLarge) {
            RemoteTransportError giving_up(error.what(), error.kind(), error.host());
            giving_up.advice = fmt::format("The server was reached, and every answer it sent was larger than {} MiB. "
                                           "Check what it sends (its limit on the length of an answer).",
                                           RemoteHttpRequest::kMaxResponseBytes / (1024 * 1024));
            count_lost_request(giving_up);
        }
        throw;
    } catch (const RemoteServerError& error) {
        if (!error.temporarily_unavailable()) {
            count_failure(error);
        }
        throw;
    } catch (const RequestRefusedError& error) {
        count_refusal(error);
        throw;
    }
}

bool ServerFailureWatch::gives_up()
{
    return !answered_ && ++failures_ >= kFailuresBeforeGivingUp;
}

void ServerFailureWatch::count_failure(const RemoteServerError& error)
{
    if (gives_up()) {
        // The server was reached: what it said is the cause to give. A
        // gateway's 502 or 504 says that the server behind it was not.
        RemoteTransportError giving_up(error.what(), RemoteTransportError::Kind::ServerErrors, error.host);
        if (error.status != 502 && error.status != 504) {
            giving_up.advice = std::string("Its last answer: ") + error.what();
        }
        throw giving_up;
    }
}

void ServerFailureWatch::finish() const
{
    if (!answered_ && last_lost_ && lost_ == failures_) {
        std::rethrow_exception(last_lost_);
    }
}

void ServerFailureWatch::count_refusal(const RequestRefusedError& error)
{
    if (first_failure_.empty()) {
        first_failure_ = error.detail.empty() ? error.what() : error.detail;
    }
    if (!gives_up()) {
        return;
    }
    // The first files may all have been refused for what they carried (names
    // the model's tokenizer cannot take, say): a short request of plain text
    // tells such a model from one that refuses every request.
    if (accepts_plain_request()) {
        answered_ = true;
        return;
    }
    if (error.status != 0) {
        throw RemoteTransportError(error.what(), RemoteTransportError::Kind::RequestsRefused, error.host);
    }
    throw std::runtime_error(
        fmt::format("The local model could not process any of the first {} requests: {}", failures_, first_failure_));
}

bool ServerFailureWatch::accepts_plain_request()
{
    try {
        client_.complete_prompt(kPlainPrompt, kPlainPromptTokens);
        return true;
    } catch (const UnusableReplyError&) {
        // Answered, if with nothing to use: the request went through.
        return true;
    } catch (const ChatCompletionCancelled&) {
        // A stop is a stop, not a refusal.
        throw;
    } catch (const BackoffError&) {
        // Busy or not ready says nothing about refusing: the pass waits for
        // the server as it would for any request, and asks again.
        throw;
    } catch (const RemoteServerError& error) {
        if (error.temporarily_unavailable()) {
            throw;
        }
        return false;
    } catch (const RemoteTransportError& error) {
        if (error.server_unreachable()) {
            throw;
        }
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

std::string ServerFailureWatch::categorize_file(const std::string& file_name, const std::string& file_path,
                                                FileType file_type, const std::string& context)
{
    return watched([&] { return client_.categorize_file(file_name, file_path, file_type, context); });
}

std::string ServerFailureWatch::categorize_file_constrained(const std::string& file_name,
                                                            const std::string& file_path, FileType file_type,
                                                            const std::string& context,
                                                            const LLMResponseConstraint& constraint)
{
    return watched(
        [&] { return client_.categorize_file_constrained(file_name, file_path, file_type, context, constraint); });
}

std::string ServerFailureWatch::complete_prompt(const std::string& prompt, int max_tokens)
{
    return watched([&] { return client_.complete_prompt(prompt, max_tokens); });
}

std::optional<CompletionBudget> ServerFailureWatch::completion_budget(const std::string& prompt,
                                                                      int max_tokens) const
{
    return client_.completion_budget(prompt, max_tokens);
}

std::string ServerFailureWatch::complete_document_prompt(const std::string& prompt, int max_tokens)
{
    return watched([&] { return client_.complete_document_prompt(prompt, max_tokens); });
}

void ServerFailureWatch::set_prompt_logging_enabled(bool enabled)
{
    client_.set_prompt_logging_enabled(enabled);
}

bool ServerFailureWatch::ends_requests_at_deadline() const
{
    const auto* control = dynamic_cast<const ILLMRequestControl*>(&client_);
    return control != nullptr && control->ends_requests_at_deadline();
}

void ServerFailureWatch::set_request_deadline(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    if (auto* control = dynamic_cast<ILLMRequestControl*>(&client_)) {
        control->set_request_deadline(deadline);
    }
}
