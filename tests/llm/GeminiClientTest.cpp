/*
 * Drives GeminiClient over HTTP against a local scripted server and checks what it sends and how
 * it turns answers into text or errors. The fixture registers a route for each API version; a test
 * scripts the answers, makes its calls, then reads back the requests the server recorded. That
 * record grows for the whole test, so repeated calls compare counts or look at the last entry.
 * Endpoint building and the base address from the environment are checked without a request.
 */
#include "RemoteTestSupport.hpp"

#include "config/UnicodeText.hpp"
#include "llm/BackoffError.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/ChatCompletionTransport.hpp"
#include "llm/GeminiClient.hpp"
#include "llm/LLMClient.hpp"
#include "llm/LocalLLMPromptBuilder.hpp"

#include <map>
#include <optional>

using namespace tessary::test;

namespace {

const FileType kFile = FileType::File;
const std::string kKey = "AIza-test-key-0123";
const std::string kModelPath = "/models/gemini-2.5-flash-lite:generateContent";

// The second part holds another text, so a client that joined the parts instead of taking the
// first would fail the comparisons. The JSON writer escapes the text, which may therefore hold
// quotes or line breaks.
std::string gemini_reply(const std::string& text)
{
    Json::Value root;
    root["candidates"][0]["content"]["parts"][0]["text"] = text;
    root["candidates"][0]["content"]["parts"][1]["text"] = "ignored";
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, root);
}

// A fake Gemini service with one scripted answer per API version.
class GeminiTest : public RemoteClientTest {
protected:
    void SetUp() override
    {
        RemoteClientTest::SetUp();
        for (const std::string version : {"v1", "v1beta"}) {
            // The handler copies version, because the loop variable is gone when a request
            // arrives, but reaches answers_ through this, so a test can change the script while
            // the server runs. The pattern takes one path segment after /models/, such as
            // gemini-2.5-flash-lite:generateContent.
            server_.server().Post("/" + version + R"(/models/([^/]+))",
                                  [this, version](const httplib::Request&, httplib::Response& res) {
                                      answers_[version].get().apply(res);
                                  });
        }
        server_.start();
    }

    GeminiClient client(const std::string& key = kKey, const std::string& model = "")
    {
        return GeminiClient(key, model, server_.base_url());
    }

    std::vector<std::string> paths() const
    {
        std::vector<std::string> result;
        for (const auto& request : server_.requests()) {
            result.push_back(request.path);
        }
        return result;
    }

    ScriptedHttpServer server_;
    std::map<std::string, ScriptedAnswers> answers_;
};

} // namespace

TEST_F(GeminiTest, FallsBackFromV1ToV1BetaWithTheKeyOnlyInAHeader)
{
    CapturedCoreLogger log;
    answers_["v1"].set({404, R"({"error":{"code":404,"message":"models/gemini-2.5-flash-lite is not found"}})"});
    answers_["v1beta"].set({200, gemini_reply("Finance : Taxes")});
    auto gemini = client();
    EXPECT_EQ(gemini.categorize_file("tax.pdf", "/d/tax.pdf", kFile, ""), "Finance : Taxes");

    EXPECT_EQ(paths(), (std::vector<std::string>{"/v1" + kModelPath, "/v1beta" + kModelPath}));
    for (const auto& request : server_.requests()) {
        // With no query parameters the key cannot have gone out in the address, which the client
        // also logs.
        EXPECT_TRUE(request.params.empty());
        ASSERT_EQ(request.headers.count("x-goog-api-key"), 1u);
        EXPECT_EQ(request.headers.find("x-goog-api-key")->second, kKey);
        EXPECT_EQ(request.headers.find("Content-Type")->second, "application/json");
    }
    const auto logged = log.text();
    EXPECT_NE(logged.find("Dispatching remote LLM request to " + server_.base_url() + "/v1" + kModelPath),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("Requesting Gemini categorization for 'tax.pdf' (File) at '/d/tax.pdf'"), std::string::npos);
    EXPECT_EQ(logged.find(kKey), std::string::npos) << logged;
}

// A 200 on v1 ends the call. After any other v1 status in the table v1beta is asked, and its
// answer alone decides the result, the error type and the message.
TEST_F(GeminiTest, TheSecondAttemptDecides)
{
    enum class Kind { Text, Backoff, Runtime };
    struct Case {
        const char* what;
        ScriptedAnswer v1;
        ScriptedAnswer v1beta;
        Kind kind;
        // The whole text for Text and Backoff but only the beginning for Runtime, so a row such as
        // "Network Error: " leaves the rest open.
        std::string text;
        std::size_t requests;
        // Compared for Backoff rows only. A retry-after header of 20 wins over the 12.5 seconds in
        // the message; without the header 12.5 becomes 13, so the wait is not cut below what was
        // asked.
        std::optional<int> retry;
    };
    // One byte past the limit. The row expects a Network Error, not the Response Error of
    // unparsable JSON, so the size has to stop the reply before it is parsed.
    const std::string oversize(ChatCompletionTransport::kMaxResponseBytes + 1, ' ');
    const Case cases[] = {
        {"v1 answers", {200, gemini_reply("from v1")}, {200, gemini_reply("from v1beta")}, Kind::Text, "from v1", 1},
        {"404 on both", {404, ""}, {404, R"({"error":{"message":"no such model"}})"}, Kind::Runtime,
         "Client Error: Gemini returned HTTP 404: no such model", 2},
        {"a rate limit on v1 still tries v1beta", {429, ""}, {200, gemini_reply("ok")}, Kind::Text, "ok", 2},
        {"a rate limit on v1beta", {500, ""}, {429, R"({"error":{"message":"Please retry in 12.5s."}})", "application/json", "retry-after", "20"},
         Kind::Backoff, "Gemini rate limit reached: Please retry in 12.5s.", 2, 20},
        {"prose retry delay", {404, ""}, {429, R"({"error":{"status":"RESOURCE_EXHAUSTED","message":"retry in 12.5s"}})"},
         Kind::Backoff, "Gemini rate limit reached: RESOURCE_EXHAUSTED: retry in 12.5s", 2, 13},
        {"401", {404, ""}, {401, ""}, Kind::Runtime, "Authentication Error: Gemini returned HTTP 401", 2},
        {"no candidates", {404, ""}, {200, R"({"candidates":[]})"}, Kind::Runtime,
         "Response Error: Gemini response contained no candidates.", 2},
        {"top level not an object", {404, ""}, {200, "[1]"}, Kind::Runtime,
         "Response Error: Gemini response contained no candidates.", 2},
        {"no parts", {404, ""}, {200, R"({"candidates":[{"content":{"parts":[]}}]})"}, Kind::Runtime,
         "Response Error: Gemini response missing content parts.", 2},
        {"a first part without text is empty", {404, ""}, {200, R"({"candidates":[{"content":{"parts":[{"x":1}]}}]})"},
         Kind::Text, "", 2},
        {"a reply over the cap", {404, ""}, {200, oversize, "text/plain"}, Kind::Runtime, "Network Error: ", 2},
        {"not JSON", {404, ""}, {200, "<html>", "text/html"}, Kind::Runtime,
         "Response Error: Failed to parse JSON response. ", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers_["v1"].set(c.v1);
        answers_["v1beta"].set(c.v1beta);
        // The record is not cleared between rows, so a row's own requests are the difference: the
        // first two rows add 1 and 2, and the third starts from 3.
        const auto before = server_.requests().size();
        auto gemini = client();
        try {
            const auto text = gemini.complete_prompt("hi", 0);
            EXPECT_EQ(c.kind, Kind::Text);
            EXPECT_EQ(text, c.text);
        } catch (const BackoffError& e) {
            // This handler comes before the one for std::runtime_error, so a rate limit is not
            // taken for a plain failure.
            EXPECT_EQ(c.kind, Kind::Backoff);
            EXPECT_EQ(e.what(), c.text);
            EXPECT_EQ(e.retry_after_seconds, c.retry);
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(c.kind, Kind::Runtime);
            EXPECT_TRUE(std::string(e.what()).starts_with(c.text)) << e.what();
        }
        EXPECT_EQ(server_.requests().size() - before, c.requests);
    }
}

TEST_F(GeminiTest, BuildsOneUserTextFromTheInstructionAndTheRequest)
{
    answers_["v1"].set({200, gemini_reply("ok")});
    auto gemini = client();
    const std::string context = "Sorting style: More refined";
    gemini.categorize_file("a.pdf", "/d/a.pdf", kFile, context);
    auto body = parse_json(server_.requests().back().body);
    // A categorization sends no settings and no separate system entry; the instruction and the
    // request are joined in one text with a blank line between.
    EXPECT_EQ(body.getMemberNames(), std::vector<std::string>{"contents"});
    EXPECT_EQ(body["contents"][0]["role"].asString(), "user");
    EXPECT_EQ(body["contents"][0]["parts"][0]["text"].asString(),
              LocalLLMPromptBuilder::build_system_prompt("/d/a.pdf", kFile, context) + "\n\n"
                  + LocalLLMPromptBuilder::build_user_prompt("a.pdf", "/d/a.pdf", kFile, context));

    // A cap of 0 means none, and the generationConfig member is left out; the 64 below is sent as
    // maxOutputTokens.
    gemini.complete_prompt("Translate", 0);
    body = parse_json(server_.requests().back().body);
    EXPECT_FALSE(body.isMember("generationConfig"));
    EXPECT_EQ(body["contents"][0]["parts"][0]["text"].asString(),
              std::string(LLMClient::kCompletionInstruction) + "\n\nTranslate");
    gemini.complete_prompt("Translate", 64);
    body = parse_json(server_.requests().back().body);
    EXPECT_EQ(body["generationConfig"]["maxOutputTokens"].asInt(), 64);

    // A lone 0xE9 is not valid UTF-8, and the tab and quotes need JSON escapes, so both must be
    // dealt with before the body can decode strictly and still parse.
    gemini.categorize_file("caf\xe9\t\"x\".pdf", "/d/caf\xe9", kFile, "");
    EXPECT_TRUE(UnicodeText::decode_strict(server_.requests().back().body).has_value());
    parse_json(server_.requests().back().body);
}

TEST_F(GeminiTest, ModelPathsAndTheMissingKey)
{
    EXPECT_EQ(GeminiClient("k", "").endpoint_for("v1"),
              std::string(GeminiClient::kDefaultBaseAddress) + "v1/models/gemini-2.5-flash-lite:generateContent");
    // A models/ prefix in the name is not doubled, and below all three trailing slashes of the
    // base give way to one.
    EXPECT_EQ(GeminiClient("k", "models/gemini-pro", "http://h:1").endpoint_for("v1beta"),
              "http://h:1/v1beta/models/gemini-pro:generateContent");
    EXPECT_EQ(GeminiClient("k", "gemini-pro", "http://h:1///").endpoint_for("v1"),
              "http://h:1/v1/models/gemini-pro:generateContent");

    auto keyless = client("");
    try {
        keyless.complete_prompt("hi", 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Missing Gemini API key.");
    }
    // The key is checked before anything is sent, so neither version sees a request.
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(GeminiTest, AnEchoedKeyIsMaskedInMessagesAndLogs)
{
    CapturedCoreLogger log;
    // Both versions echo the key, so the masking is tested whichever answer the client reports.
    answers_["v1"].set({400, R"({"error":{"message":"API key not valid: )" + kKey + R"("}})"});
    answers_["v1beta"].set({400, R"({"error":{"message":"API key not valid: )" + kKey + R"("}})"});
    auto gemini = client();
    try {
        gemini.complete_prompt("hi", 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Client Error: Gemini returned HTTP 400: API key not valid: [redacted]");
    }
    EXPECT_EQ(log.text().find(kKey), std::string::npos);
}

// The environment may point the client at a server on this machine only: a
// key never goes to a host the environment alone chose.
TEST_F(GeminiTest, TheBaseAddressFromTheEnvironmentMustNameThisMachine)
{
    const std::string fallback = GeminiClient::kDefaultBaseAddress;
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
        {std::nullopt, fallback},
        {"", fallback},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        {"http://127.3.4.5:1", "http://127.3.4.5:1"},
        {"https://localhost:9/", "https://localhost:9/"},
        {"http://[::1]:81/", "http://[::1]:81/"},
        {"https://evil.example/", fallback},
        {"http://127.0.0.1.evil.example/", fallback},
        {"http://user:pw@127.0.0.1/", fallback},
        {"ftp://127.0.0.1/", fallback},
        {"http://128.0.0.1/", fallback},
        {"127.0.0.1:80", fallback},
    };
    for (const auto& [value, expected] : cases) {
        env().set(GeminiClient::kBaseAddressVariable, value);
        EXPECT_EQ(GeminiClient::configured_base_address(), expected) << value.value_or("<unset>");
    }
}

TEST_F(GeminiTest, ACancelledRequestDoesNotTryTheOtherVersion)
{
    answers_["v1"].set({200, gemini_reply("Finance : Taxes")});
    auto gemini = client();
    bool cancelled = true;
    // The hook reads the flag by reference on each check, so clearing cancelled below is enough to
    // let the same client go on.
    gemini.set_cancel_check([&cancelled] { return cancelled; });
    EXPECT_THROW(gemini.complete_prompt("hi", 0), ChatCompletionCancelled);
    EXPECT_TRUE(server_.requests().empty());
    cancelled = false;
    EXPECT_EQ(gemini.complete_prompt("hi", 0), "Finance : Taxes");
}
