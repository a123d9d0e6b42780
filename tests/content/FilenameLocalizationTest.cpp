/*
 * Turns scripted model answers into file names and checks the result, so no real model is needed.
 * Tests that involve a model wrap a lambda in a client, hand it to localize_filename and compare
 * the returned name. The client also records prompts and token limits, which shows what was asked
 * and whether the model was asked at all. An answer without a usable stem, or a client that
 * throws, gives back the name that went in. The last test calls the static helpers directly,
 * without a client.
 */
#include "content/FilenameLocalizationService.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/ILLMClient.hpp"

#include <gtest/gtest.h>

#include <spdlog/sinks/ostream_sink.h>

#include <functional>
#include <sstream>
#include <stdexcept>

namespace {

// A model that gives a scripted answer (or throws) and keeps the prompts.
class ScriptedClient : public ILLMClient {
public:
    explicit ScriptedClient(std::function<std::string(const std::string&)> answer) : answer_(std::move(answer)) {}

    // Localization is expected to go through complete_prompt, so a call here throws instead of
    // returning a made-up category.
    std::string categorize_file(const std::string&, const std::string&, FileType, const std::string&) override
    {
        throw std::logic_error("not used");
    }
    std::string complete_prompt(const std::string& prompt, int max_tokens) override
    {
        // Recorded before the answer is produced, so the prompt is kept even when answer_ throws.
        prompts.push_back(prompt);
        token_limits.push_back(max_tokens);
        return answer_(prompt);
    }
    void set_prompt_logging_enabled(bool) override {}

    // Grows in step with token_limits: entries at the same index belong to the same call.
    std::vector<std::string> prompts;
    std::vector<int> token_limits;

private:
    std::function<std::string(const std::string&)> answer_;
};

ScriptedClient answering(std::string answer)
{
    // The text is captured by value because the client lives on after this function's parameter is
    // gone.
    return ScriptedClient([answer](const std::string&) { return answer; });
}

TEST(FilenameLocalizationTest, AnswerForms)
{
    const FilenameLocalizationService service(nullptr);
    struct Case {
        const char* name;
        std::string answer;
        std::string expected;
    };
    // An expected "beach_sunset.jpg" means the answer was rejected and the old name kept. The stem
    // "beach_sunset" has two words, so a longer answer is cut to two: "am strand bei
    // sonnenuntergang" gives "am_strand". An answer of several lines counts up to the first line
    // break, unless a closed fence wraps it.
    const std::vector<Case> cases{
        {"plain", "strand_sonnenuntergang", "strand_sonnenuntergang.jpg"},
        {"prefix and quotes", "Filename: \"Strand Sonnenuntergang\"", "strand_sonnenuntergang.jpg"},
        {"single quotes", "'strand sonnenuntergang'", "strand_sonnenuntergang.jpg"},
        {"fence", "```\nstrand_sonnenuntergang\n```", "strand_sonnenuntergang.jpg"},
        {"fence with language", "```text\nStrand-Sonnenuntergang\n```", "strand_sonnenuntergang.jpg"},
        {"unclosed fence", "```\nstrand_sonnenuntergang", "beach_sunset.jpg"},
        {"fence on one line", "```strand```", "beach_sunset.jpg"},
        {"json", R"({"filename": "strand_sonnenuntergang"})", "strand_sonnenuntergang.jpg"},
        {"fenced json", "```json\n{\"filename\":\"Strand Abend\"}\n```", "strand_abend.jpg"},
        {"json with a second member", R"({"filename":"strand","note":"x"})", "beach_sunset.jpg"},
        {"json with another key", R"({"name":"strand"})", "beach_sunset.jpg"},
        {"json array", R"(["strand"])", "beach_sunset.jpg"},
        {"json number", R"({"filename":3})", "beach_sunset.jpg"},
        {"broken json", R"({"filename":)", "beach_sunset.jpg"},
        {"three lines", "strand sonnenuntergang\nThis means beach sunset.\nHope it helps", "strand_sonnenuntergang.jpg"},
        {"no word characters", "!!! ---", "beach_sunset.jpg"},
        {"words beyond the limit", "am strand bei sonnenuntergang", "am_strand.jpg"},
        {"non-ascii letters kept and lowered", "ÜBER Strand", "über_strand.jpg"},
        {"invalid utf-8 dropped", "stra\xffnd abend", "strand_abend.jpg"},
    };
    for (const Case& c : cases) {
        // A fresh client per case. EXPECT lets the loop go on after a mismatch, and the case name
        // tells which one failed.
        ScriptedClient client = answering(c.answer);
        EXPECT_EQ(service.localize_filename("beach_sunset.jpg", CategoryLanguage::German, client), c.expected)
            << c.name;
    }
}

TEST(FilenameLocalizationTest, PromptAndLimits)
{
    const FilenameLocalizationService service(nullptr);
    ScriptedClient client = answering("strand_sonnenuntergang");
    EXPECT_EQ(service.localize_filename("beach_sunset.jpg", CategoryLanguage::German, client),
              "strand_sonnenuntergang.jpg");
    // Must be an ASSERT: front() on an empty vector below would be undefined behaviour.
    ASSERT_EQ(client.prompts.size(), 1u);
    // This is the token limit handed to the model, which is separate from the character limits
    // checked further down.
    EXPECT_EQ(client.token_limits.front(), 96);
    // The whole text is compared, so a change of wording in the service has to be made here too.
    // The extension is removed before the stem is sent, the language appears twice, and the limit
    // of 2 words comes from the two words in "beach_sunset".
    EXPECT_EQ(client.prompts.front(),
              "Translate the following filename stem into German.\n"
              "Return only the translated filename stem.\n"
              "Rules:\n"
              "- Preserve the original meaning.\n"
              "- Translate descriptive words; preserve proper nouns, acronyms and identifiers.\n"
              "- Use lowercase words separated by underscores.\n"
              "- Do not include a file extension.\n"
              "- Do not include quotes, JSON, or explanations.\n"
              "- If the stem is already natural in German, keep it unchanged.\n"
              "- Use no more than 2 words.\n"
              "\n"
              "filename: beach_sunset");

    // A stem of 20 words asks for at most 12.
    std::string long_stem;
    // Builds "w0_w1_..._w19"; the test on i leaves out the underscore before the first word.
    for (int i = 0; i < 20; ++i) {
        long_stem += (i ? "_" : "") + std::string("w") + std::to_string(i);
    }
    ScriptedClient many = answering("x");
    service.localize_filename(long_stem + ".txt", CategoryLanguage::French, many);
    EXPECT_NE(many.prompts.front().find("- Use no more than 12 words."), std::string::npos);

    // Default character limits: stem length + 24, at most 96.
    const std::string long_answer(200, 'a');
    ScriptedClient ten = answering(long_answer);
    // The stem has 10 letters, so 10 + 24 = 34 characters of the answer survive. The extension is
    // added after the cut and does not count.
    EXPECT_EQ(service.localize_filename("abcdefghij.png", CategoryLanguage::Spanish, ten),
              std::string(34, 'a') + ".png");
    ScriptedClient eighty = answering(long_answer);
    // Here 80 + 24 = 104 is over the cap, so 96 characters remain.
    EXPECT_EQ(service.localize_filename(std::string(80, 'b') + ".png", CategoryLanguage::Spanish, eighty),
              std::string(96, 'a') + ".png");
    // Given limits hold; a cut never leaves a trailing "_".
    ScriptedClient cut = answering("abc def ghi");
    // The 5 allows all three words, but the 4 limits characters: "abc_def_ghi" is cut to "abc_",
    // and the underscore left at the end is dropped.
    EXPECT_EQ(service.localize_filename("x.png", CategoryLanguage::Spanish, cut, {5, 4}), "abc.png");
}

TEST(FilenameLocalizationTest, NamesThatAreLeftAlone)
{
    const FilenameLocalizationService service(nullptr);
    ScriptedClient client = answering("strand");
    EXPECT_EQ(service.localize_filename("beach.jpg", CategoryLanguage::English, client), "beach.jpg");
    EXPECT_EQ(service.localize_filename("", CategoryLanguage::German, client), "");
    // Checked before the next call, which does ask the model: English as the target and an empty
    // name both return without a prompt.
    EXPECT_TRUE(client.prompts.empty());
    // Without an extension the result has none either.
    EXPECT_EQ(service.localize_filename("beach", CategoryLanguage::German, client), "strand");
}

TEST(FilenameLocalizationTest, ModelFailureKeepsTheNameAndIsLogged)
{
    // Declared before the sink and the logger because the sink keeps a reference to this stream,
    // which therefore has to be destroyed last.
    std::ostringstream log;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log);
    auto logger = std::make_shared<spdlog::logger>("localization_test", sink);
    const FilenameLocalizationService service(logger);

    // The return type has to be spelled out: a lambda that just throws would be deduced as void
    // and would not convert to a function returning a string.
    ScriptedClient remote_error([](const std::string&) -> std::string { throw std::runtime_error("HTTP 503"); });
    EXPECT_EQ(service.localize_filename("beach_sunset.jpg", CategoryLanguage::German, remote_error),
              "beach_sunset.jpg");
    // A cancellation is handled here like other failures, with the name kept and a log entry
    // written. The image analyzer, by contrast, lets it through to the caller.
    ScriptedClient cancelled([](const std::string&) -> std::string { throw ChatCompletionCancelled(); });
    EXPECT_EQ(service.localize_filename("beach.jpg", CategoryLanguage::Japanese, cancelled), "beach.jpg");
    logger->flush();
    // Searched for, not compared as a whole, because the logger puts its own prefix before the
    // message.
    EXPECT_NE(log.str().find("Filename localization failed for 'beach_sunset.jpg' to German: HTTP 503"),
              std::string::npos)
        << log.str();
    EXPECT_NE(log.str().find("Filename localization failed for 'beach.jpg' to Japanese: API request cancelled."),
              std::string::npos)
        << log.str();
    // Without a logger a failure is quiet.
    const FilenameLocalizationService quiet(nullptr);
    EXPECT_EQ(quiet.localize_filename("beach.jpg", CategoryLanguage::German, remote_error), "beach.jpg");
}

TEST(FilenameLocalizationTest, SanitizeStemAndLanguageNames)
{
    // A word limit of 0 means no limit, so all three words stay. The prefix is recognized in
    // capitals too, and a run such as " & " becomes a single underscore.
    EXPECT_EQ(FilenameLocalizationService::sanitize_stem("  FILENAME:  Strand, Sonne & Meer  ", 0, 96),
              "strand_sonne_meer");
    // The helper reports "nothing usable" as an empty string; falling back to the old name is left
    // to localize_filename.
    EXPECT_EQ(FilenameLocalizationService::sanitize_stem("\"\"", 0, 96), "");
    // "a_b_c" has five characters, and the first three are "a_b".
    EXPECT_EQ(FilenameLocalizationService::sanitize_stem("a b c", 0, 3), "a_b");
    EXPECT_EQ(FilenameLocalizationService::sanitize_stem("line one\r\nline two", 0, 96), "line_one");
    EXPECT_EQ(FilenameLocalizationService::categoryLanguageDisplay(CategoryLanguage::German), "German");
    // A number cast to the enum without a matching language falls back to English.
    EXPECT_EQ(FilenameLocalizationService::categoryLanguageDisplay(static_cast<CategoryLanguage>(96)), "English");
}

} // namespace
