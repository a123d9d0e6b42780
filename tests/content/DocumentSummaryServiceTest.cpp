/*
 * Checks how DocumentSummaryService turns model replies into a summary and a file name, and how it
 * copes when the text is too large or the reply is no use. A scripted client stands for the model:
 * its reply function gives the answer, its optional budget function reports token counts, and
 * prompts records what was sent. The tests compare those prompts with the counters in the result.
 * Text that does not fit is sent in pieces, whose summaries go into one combining request; if no
 * usable summary comes back, the first words of the text serve instead.
 */
#include "ContentFixtures.hpp"

#include "content/DocumentSummaryService.hpp"
#include "llm/PromptBudgetError.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using tessary::test::ScriptedDocumentClient;

// Prompts of the tests: a marker for the form, then the text itself.
std::string test_prompt(const std::string& text, bool combine)
{
    // Either marker is two bytes long, which the size tests count on: an allowance of 3000 leaves
    // 2998 bytes for the text.
    return (combine ? "C:" : "E:") + text;
}

// A count of 3 gives word0 word1 word2. Numbering makes the words distinct, so a dropped, repeated
// or reordered piece shows in a comparison.
std::string words(std::size_t count, const std::string& word = "word")
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += (i ? " " : "") + word + std::to_string(i);
    return out;
}

DocumentSummaryResult run(ScriptedDocumentClient& client, const std::string& text, std::function<bool()> cancel = {})
{
    return DocumentSummaryService::summarize(text, client, test_prompt, 256, cancel);
}

// The whole prompt counts one token per byte; 3000 tokens are allowed.
std::optional<CompletionBudget> byte_budget(const std::string& prompt)
{
    // The output reserve is added to the limit so that exactly 3000 remain for the prompt: 3256 -
    // 256. With one token per byte the expected piece sizes can be worked out by hand.
    CompletionBudget budget;
    budget.prompt_tokens = static_cast<std::int64_t>(prompt.size());
    budget.output_tokens = 256;
    budget.context_limit = 3000 + 256;
    return budget;
}

TEST(DocumentSummaryService, RepliesAreReadInTheirUsualForms)
{
    struct Case {
        const char* name;
        std::string reply;
        std::string summary;
        std::string filename;
    };
    // Surrounding blanks are trimmed from the summary. A file name of the wrong type with no other
    // key to try ends up empty, but the reply still counts as usable because the summary alone
    // decides that.
    const Case cases[] = {
        {"json", R"({"summary":" Tax return 2023 ","filename":"tax_return_2023"})", "Tax return 2023", "tax_return_2023"},
        {"prose around json", "Here is the answer:\n{\"summary\": \"Lease\", \"filename\": \"lease\"}\nThanks!", "Lease",
         "lease"},
        {"alternative keys", R"({"description":"Invoice for March","name":"march_invoice"})", "Invoice for March",
         "march_invoice"},
        {"suggested_name", R"({"summary":"Plan","suggested_name":"plan_b"})", "Plan", "plan_b"},
        // Members of the wrong type count as missing: the next key is tried.
        {"non-string summary", R"({"summary":42,"description":"Real one","filename":["a"],"name":"n"})", "Real one",
         "n"},
        {"non-string filename", R"({"summary":"S","filename":{"x":1}})", "S", ""},
    };
    for (const Case& c : cases) {
        ScriptedDocumentClient client;
        client.reply = [&](const std::string&) { return c.reply; };
        const DocumentSummaryResult result = run(client, "some document text");
        EXPECT_EQ(result.summary, c.summary) << c.name;
        EXPECT_EQ(result.filename, c.filename) << c.name;
        EXPECT_EQ(result.attempts, 1u) << c.name;
        EXPECT_EQ(result.excerpt_requests, 1u) << c.name;
        EXPECT_FALSE(result.extractive_fallback) << c.name;
        ASSERT_EQ(client.prompts.size(), 1u) << c.name;
        EXPECT_EQ(client.prompts[0], "E:some document text") << c.name;
    }
}

TEST(DocumentSummaryService, UnusableRepliesFallBackToTheFirstWords)
{
    // 300 words exceed the 120 the fallback keeps, and words(120) is an exact prefix of
    // words(300), so equality checks both the place and the length of the cut.
    const std::string text = words(300);
    // In the fourth reply the file name f is valid, but it is dropped along with the unusable
    // summary.
    for (const std::string& reply : {std::string("I cannot help"), std::string(R"({"summary":"   "})"),
                                    std::string(R"(["summary"])"), std::string(R"({"summary":["a"],"filename":"f"})"),
                                    std::string()}) {
        ScriptedDocumentClient client;
        client.reply = [&](const std::string&) { return reply; };
        const DocumentSummaryResult result = run(client, text);
        EXPECT_EQ(result.summary, words(120)) << reply;
        EXPECT_EQ(result.filename, "") << reply;
        EXPECT_TRUE(result.extractive_fallback) << reply;
        EXPECT_EQ(result.attempts, 1u) << reply;
    }
}

TEST(DocumentSummaryService, ExtractiveFallbackIsCappedOnACharacterBoundary)
{
    ScriptedDocumentClient client;
    client.reply = [](const std::string&) { return "no"; };
    // One 6001-byte word: "a" then three-byte characters; 1200 would split one.
    std::string word = "a";
    while (word.size() < 6000) word += "\xE2\x82\xAC";
    const DocumentSummaryResult result = run(client, "  " + word + " tail");
    // A single word cannot be shortened by counting words, so the byte cap of 1200 applies. One
    // byte for a plus 399 characters of three bytes makes 1198; the next would reach 1201.
    EXPECT_EQ(result.summary.size(), 1198u);
    EXPECT_EQ(result.summary, word.substr(0, 1198));
}

TEST(DocumentSummaryService, TextLargerThanTheAllowanceIsSplitAndCombined)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::size_t> piece_sizes;
    };
    const std::string spaced = words(1000).substr(0, 5000);
    const Case cases[] = {
        // Without spaces the cut falls exactly where the search ends.
        {"no spaces", std::string(5000, 'x'), {2998, 2002}},
        // With spaces the cut moves back behind the last space of the piece.
        {"words", spaced, {}},
    };
    for (const Case& c : cases) {
        ScriptedDocumentClient client;
        client.budget = byte_budget;
        int parts = 0;
        // Parts are numbered in the order they are asked for, which lets the combined prompt be
        // checked for order.
        client.reply = [&](const std::string& prompt) {
            if (prompt.rfind("C:", 0) == 0) return std::string(R"({"summary":"whole","filename":"final_name"})");
            return R"({"summary":"part )" + std::to_string(++parts) + R"(","filename":"ignored"})";
        };
        const DocumentSummaryResult result = run(client, c.text);
        EXPECT_EQ(result.summary, "whole") << c.name;
        EXPECT_EQ(result.filename, "final_name") << c.name;
        EXPECT_FALSE(result.extractive_fallback) << c.name;
        ASSERT_GE(client.prompts.size(), 3u) << c.name;
        EXPECT_EQ(result.attempts, client.prompts.size()) << c.name;
        EXPECT_EQ(result.excerpt_requests, client.prompts.size() - 1) << c.name;

        // Nothing too large was sent; the pieces cover the text in order; the
        // last request combines the part summaries.
        std::string covered;
        for (std::size_t i = 0; i + 1 < client.prompts.size(); ++i) {
            const std::string& prompt = client.prompts[i];
            EXPECT_LE(prompt.size(), 3000u) << c.name;
            ASSERT_EQ(prompt.rfind("E:", 0), 0u) << c.name;
            covered += prompt.substr(2);
            if (!c.piece_sizes.empty()) {
                EXPECT_EQ(prompt.size() - 2, c.piece_sizes.at(i)) << c.name;
            }
            if (c.piece_sizes.empty() && i + 2 < client.prompts.size()) {
                EXPECT_EQ(prompt.back(), ' ') << c.name << ": cut after a space";
            }
        }
        EXPECT_EQ(covered, c.text) << c.name;
        std::string combined;
        for (int i = 1; i <= parts; ++i) combined += (i > 1 ? "\n" : "") + ("part " + std::to_string(i));
        EXPECT_EQ(client.prompts.back(), "C:" + combined) << c.name;
    }
}

TEST(DocumentSummaryService, BudgetErrorOnEveryRequestEndsWithinTheLimits)
{
    ScriptedDocumentClient client;
    // The error carries no token budget, so the service gets no hint about a size that would fit
    // and has to keep trying smaller pieces.
    client.reply = [](const std::string&) -> std::string { throw PromptBudgetError("prompt too long"); };
    const std::string text = words(2000);
    const DocumentSummaryResult result = run(client, text);
    EXPECT_EQ(result.attempts, DocumentSummaryService::kMaxRequests);
    EXPECT_EQ(client.prompts.size(), DocumentSummaryService::kMaxRequests);
    // Refused requests count as attempts but not as excerpt requests, hence 0 here beside a full
    // count of attempts.
    EXPECT_EQ(result.excerpt_requests, 0u);
    EXPECT_TRUE(result.extractive_fallback);
    EXPECT_FALSE(result.summary.empty());
    EXPECT_EQ(result.filename, "");

    // A short text bottoms out at the depth limit or when no halving is left.
    ScriptedDocumentClient small;
    small.reply = client.reply;
    const DocumentSummaryResult short_result = run(small, "abcdefgh");
    EXPECT_LE(short_result.attempts, DocumentSummaryService::kMaxRequests);
    EXPECT_TRUE(short_result.extractive_fallback);
    EXPECT_FALSE(short_result.summary.empty());
}

TEST(DocumentSummaryService, BudgetErrorWithItsTokenBudgetSizesThePieces)
{
    ScriptedDocumentClient client;
    // The client counts tokens but is wrong about the room: the error tells.
    client.budget = [](const std::string& prompt) {
        CompletionBudget budget;
        budget.prompt_tokens = static_cast<std::int64_t>(prompt.size());
        budget.output_tokens = 256;
        budget.context_limit = 100000;
        return std::optional<CompletionBudget>(budget);
    };
    client.reply = [](const std::string& prompt) -> std::string {
        if (prompt.size() > 1000) throw PromptBudgetError("too long", 1000);
        return R"({"summary":"ok","filename":"f"})";
    };
    // By the client's own count 2500 bytes fit into 100000, so the text first goes out whole and
    // is refused. The 1000 in the error less the marker gives 998, and 2500 splits into 998, 998
    // and 504. The combining prompt with three times ok is tiny and passes.
    const DocumentSummaryResult result = run(client, std::string(2500, 'y'));
    EXPECT_EQ(result.summary, "ok");
    EXPECT_FALSE(result.extractive_fallback);
    // One refused request, three pieces of at most 998 bytes, one combine.
    EXPECT_EQ(result.attempts, 5u);
    EXPECT_EQ(result.excerpt_requests, 3u);
}

TEST(DocumentSummaryService, CancellationAndClientErrors)
{
    ScriptedDocumentClient client;
    bool stop = false;
    // Cancellation becomes true while the one request is being answered, so the flag has to be
    // looked at again after the reply; the usable summary is then given up.
    client.reply = [&](const std::string&) {
        stop = true;
        return std::string(R"({"summary":"s"})");
    };
    try {
        run(client, "text", [&] { return stop; });
        FAIL() << "expected cancellation";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Document analysis cancelled.");
    }

    ScriptedDocumentClient failing;
    // This error passes through unchanged and does not lead to the extractive fallback, which
    // would hide a connection failure.
    failing.reply = [](const std::string&) -> std::string { throw std::runtime_error("Connection refused"); };
    try {
        run(failing, "text");
        FAIL() << "expected the client's error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Connection refused");
    }

    // A budget error while counting tokens is the client's failure, not a cue to split.
    ScriptedDocumentClient uncountable;
    uncountable.budget = [](const std::string&) -> std::optional<CompletionBudget> {
        throw PromptBudgetError("cannot count");
    };
    EXPECT_THROW(run(uncountable, "text"), PromptBudgetError);
    // Counting comes before sending, so no prompt has gone out.
    EXPECT_TRUE(uncountable.prompts.empty());
}

} // namespace
