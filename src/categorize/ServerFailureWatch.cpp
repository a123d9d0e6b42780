#include "categorize/ServerFailureWatch.hpp"

#include "llm/RemoteServerError.hpp"
#include "llm/RemoteTransportError.hpp"

template <typename Request>
std::string ServerFailureWatch::watched(Request&& request)
{
    try {
        std::string answer = request();
        answered_ = true;
        return answer;
    } catch (const RemoteServerError& error) {
        if (!answered_ && ++failures_ >= kFailuresBeforeGivingUp) {
            throw RemoteTransportError(error.what(), RemoteTransportError::Kind::ServerErrors, error.host);
        }
        throw;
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
