#pragma once

#include "llm/CompletionBudget.hpp"
#include "records/FileType.hpp"
#include "llm/LLMResponseConstraint.hpp"

#include <optional>
#include <string>

// Every request to a language model goes through this interface, so callers
// never know whether the model runs in-process or behind a remote service.
class ILLMClient {
public:
    virtual ~ILLMClient() = default;

    // The model's answer to one categorization request, meant to be one line
    // "<Main category> : <Subcategory>" or "NO_MATCH"; the caller parses it.
    virtual std::string categorize_file(const std::string& file_name, const std::string& file_path,
                                        FileType file_type, const std::string& context) = 0;

    // The same request with an answer that must satisfy the constraint's JSON
    // Schema. Clients that cannot enforce it send the plain request.
    virtual std::string categorize_file_constrained(const std::string& file_name, const std::string& file_path,
                                                    FileType file_type, const std::string& context,
                                                    const LLMResponseConstraint& constraint)
    {
        (void)constraint;
        return categorize_file(file_name, file_path, file_type, context);
    }

    // A free completion of prompt as the user message; max_tokens below 1
    // leaves the cap to the client.
    virtual std::string complete_prompt(const std::string& prompt, int max_tokens) = 0;

    // How prompt, sent through complete_document_prompt, would fit the
    // client's context; empty when the client cannot tell.
    virtual std::optional<CompletionBudget> completion_budget(const std::string& prompt, int max_tokens) const
    {
        (void)prompt;
        (void)max_tokens;
        return std::nullopt;
    }

    // Like complete_prompt, for prompts that carry document text.
    virtual std::string complete_document_prompt(const std::string& prompt, int max_tokens)
    {
        return complete_prompt(prompt, max_tokens);
    }

    // Development printing of every prompt and answer on standard output.
    virtual void set_prompt_logging_enabled(bool enabled) = 0;
};
