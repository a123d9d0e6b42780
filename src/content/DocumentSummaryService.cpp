#include "content/DocumentSummaryService.hpp"

#include "config/TextEncoding.hpp"
#include "llm/CompletionBudget.hpp"
#include "llm/ILLMClient.hpp"
#include "llm/PromptBudgetError.hpp"

#include <json/json.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* kCancelledMessage = "Document analysis cancelled.";

// n moved back so that the first n bytes of text end on a character boundary.
std::size_t back_to_boundary(const std::string& text, std::size_t n)
{
    while (n > 0 && n < text.size() && TextEncoding::is_utf8_continuation(text[n])) --n;
    // In a three-byte text of "a" and a two-byte character, n = 2 would split the character and
    // becomes 1. An n at or past the end is returned as it is.
    return n;
}

struct Reply {
    std::string summary;
    std::string filename;
};

std::optional<Json::Value> parse_json(const std::string& text)
{
    Json::CharReaderBuilder builder;
    Json::Value value;
    std::string errors;
    std::istringstream in(text);
    if (!Json::parseFromStream(builder, in, &value, &errors)) return std::nullopt;
    return value;
}

// The first member among names that holds a string; a member of another type
// counts as missing.
std::string string_member(const Json::Value& object, std::initializer_list<const char*> names)
{
    // Looking up a missing name in a const Json::Value gives null and adds nothing. The value must
    // be an object, which read_reply checks first. An empty string counts as found, so later names
    // are not tried.
    for (const char* name : names) {
        const Json::Value& member = object[name];
        if (member.isString()) return member.asString();
    }
    return {};
}

std::optional<Reply> read_reply(const std::string& reply)
{
    std::optional<Json::Value> value = parse_json(reply);
    if (!value) {
        // A model may wrap its JSON in prose or a code fence, so the second attempt parses from
        // the first "{" to the last "}".
        const std::size_t open = reply.find('{');
        const std::size_t close = reply.rfind('}');
        if (open != std::string::npos && close != std::string::npos && open < close) {
            value = parse_json(reply.substr(open, close - open + 1));
        }
    }
    if (!value || !value->isObject()) return std::nullopt;
    return Reply{string_member(*value, {"summary", "description"}),
                 string_member(*value, {"filename", "name", "suggested_name"})};
}

// The state of one run. It keeps references to the client, the prompt builder and the cancel
// function, which must outlive it, and serves a single run because take_result moves the result
// out.
class SummaryRun {
public:
    SummaryRun(ILLMClient& llm, const DocumentSummaryService::PromptBuilder& prompt_builder, int max_tokens,
               const std::function<bool()>& cancel)
        : llm_(llm), prompt_builder_(prompt_builder), max_tokens_(max_tokens), cancel_(cancel)
    {
    }

    std::pair<std::string, std::string> summarize(const std::string& text, bool combine, int depth)
    {
        check_stopped();
        if (depth > DocumentSummaryService::kMaxRequestDepth ||
            result_.attempts >= DocumentSummaryService::kMaxRequests) {
            return extractive(text);
        }

        const std::string prompt = prompt_builder_(text, combine);
        std::optional<CompletionBudget> budget = llm_.completion_budget(prompt, max_tokens_);
        std::int64_t allowance = allowance_of(budget);
        bool allowance_known = budget.has_value();

        // Without a budget the prompt is sent untested, and a PromptBudgetError then tells that it
        // was too long.
        if (!(budget && budget->prompt_tokens > allowance)) {
            try {
                // Counted before the call, so that a refused request also uses up part of
                // kMaxRequests.
                ++result_.attempts;
                const std::string reply = llm_.complete_document_prompt(prompt, max_tokens_);
                check_stopped();
                if (!combine) ++result_.excerpt_requests;
                if (const std::optional<Reply> read = read_reply(reply)) {
                    std::string summary = TextEncoding::trim_ascii(read->summary);
                    if (!summary.empty()) return {std::move(summary), TextEncoding::trim_ascii(read->filename)};
                }
                // A reply without a usable summary is neither asked for again nor split.
                return extractive(text);
            } catch (const PromptBudgetError& error) {
                check_stopped();
                // The limit reported with the refusal replaces the one worked out beforehand.
                // Exceptions of other types are not caught here and end the run.
                if (error.token_budget) {
                    allowance = static_cast<std::int64_t>(*error.token_budget);
                    allowance_known = true;
                }
                budget = llm_.completion_budget(prompt, max_tokens_);
                if (!allowance_known && budget) {
                    allowance = allowance_of(budget);
                    allowance_known = true;
                }
            }
        }
        return split(text, combine, depth, budget, allowance, allowance_known);
    }

    DocumentSummaryResult take_result(std::pair<std::string, std::string> final_summary)
    {
        // The name comes from the last reply alone; split() drops the names proposed for parts.
        result_.summary = std::move(final_summary.first);
        result_.filename = std::move(final_summary.second);
        return std::move(result_);
    }

private:
    // Tokens left for the prompt: a context of 4096 with 512 for output leaves 3584. Zero also
    // stands for an unknown budget, which is why callers carry allowance_known beside it.
    static std::int64_t allowance_of(const std::optional<CompletionBudget>& budget)
    {
        if (budget && budget->context_limit >= budget->output_tokens) {
            return budget->context_limit - budget->output_tokens;
        }
        return 0;
    }

    // Works through the text from front to back. Every piece is at least one byte long and shorter
    // than the text, so both the loop and the recursion come to an end.
    std::pair<std::string, std::string> split(const std::string& text, bool combine, int depth,
                                              const std::optional<CompletionBudget>& budget,
                                              std::int64_t allowance, bool allowance_known)
    {
        const std::size_t length = text.size();
        const std::size_t half = std::max<std::size_t>(1, length / 2);
        std::string combined;
        std::size_t position = 0;
        while (true) {
            if (position >= length) {
                if (!combined.empty()) return summarize(combined, true, depth + 1);
                return extractive(text);
            }
            check_stopped();
            const std::string rest = text.substr(position);

            std::size_t n = 0;
            if (budget && allowance_known) {
                // Bisects for the longest prefix whose prompt fits, taking it that longer text
                // needs more tokens. The middle is rounded up, otherwise low = 4 and high = 5
                // would give 4 forever; it is also never 0, so middle - 1 cannot wrap. Each step
                // only asks for a budget and sends no request.
                std::size_t low = 0;
                std::size_t high = rest.size();
                while (low < high) {
                    const std::size_t middle = low + (high - low + 1) / 2;
                    const std::string candidate =
                        rest.substr(0, back_to_boundary(rest, std::min(rest.size(), middle)));
                    const std::optional<CompletionBudget> candidate_budget =
                        llm_.completion_budget(prompt_builder_(candidate, combine), max_tokens_);
                    if (candidate_budget && candidate_budget->prompt_tokens <= allowance) {
                        low = middle;
                    } else {
                        high = middle - 1;
                    }
                }
                n = std::min(rest.size(), low);
            } else {
                // Half of the whole text, not of the rest: 1001 bytes without spaces give pieces
                // of 500, 500 and 1.
                n = std::min(half, rest.size());
            }
            n = back_to_boundary(rest, n);

            // Never hand the whole text down again unchanged.
            if (position == 0 && n == rest.size()) {
                if (n < 2) return extractive(text);
                // A text of one multi-byte character falls back to 0 here and cannot be split.
                n = back_to_boundary(rest, n / 2);
                if (n == 0) return extractive(text);
            } else if (n == 0) {
                // Not even one character fits. The summaries gathered so far are dropped and the
                // first words of the whole text are used.
                return extractive(text);
            }

            std::size_t cut = n;
            // Prefers to cut after a space, but only in the last quarter of the piece: with n =
            // 100 the space must lie past index 75, so pieces do not shrink much. n is at least 1
            // here, so n - 1 cannot wrap.
            const std::size_t space = rest.rfind(' ', n - 1);
            if (space != std::string::npos && n < rest.size() && space > (3 * n) / 4) cut = space + 1;

            const std::pair<std::string, std::string> part = summarize(rest.substr(0, cut), combine, depth + 1);
            if (!combined.empty()) combined += '\n';
            combined += part.first;
            position += cut;
        }
    }

    std::pair<std::string, std::string> extractive(const std::string& text)
    {
        result_.extractive_fallback = true;
        std::istringstream words(text);
        std::string word;
        std::string joined;
        for (std::size_t count = 0; count < DocumentSummaryService::kFallbackWords && (words >> word); ++count) {
            if (!joined.empty()) joined += ' ';
            joined += word;
        }
        joined = TextEncoding::trim_ascii(joined);
        // The word count alone does not bound the size, since a text without blanks is a single
        // word.
        if (joined.size() > DocumentSummaryService::kFallbackBytes) {
            joined.resize(back_to_boundary(joined, DocumentSummaryService::kFallbackBytes));
        }
        return {std::move(joined), std::string()};
    }

    void check_stopped() const
    {
        // An empty cancel function means the run cannot be cancelled.
        if (cancel_ && cancel_()) throw std::runtime_error(kCancelledMessage);
    }

    ILLMClient& llm_;
    const DocumentSummaryService::PromptBuilder& prompt_builder_;
    int max_tokens_;
    const std::function<bool()>& cancel_;
    DocumentSummaryResult result_;
};

} // namespace

DocumentSummaryResult DocumentSummaryService::summarize(const std::string& text, ILLMClient& llm,
                                                        const PromptBuilder& prompt_builder, int max_tokens,
                                                        const std::function<bool()>& cancel)
{
    SummaryRun run(llm, prompt_builder, max_tokens, cancel);
    std::pair<std::string, std::string> final_summary = run.summarize(text, false, 0);
    return run.take_result(std::move(final_summary));
}
