/*
 * Runs LLMClient against a local HTTP server that gives each chat request the same label, and
 * inspects the JSON body, the printed prompts and the log. The body holds the model and two
 * messages, system then user, plus max_tokens when the cap is positive. Later tests go beyond the
 * fixed answer: one talks to a llama server with a tiny model, one searches a destroyed client's
 * memory for the key, and one holds answers back to check the runner's deadline for LLMClient and
 * GeminiClient alike.
 */
#include "RemoteTestSupport.hpp"

#include "LlamaServer.hpp"
#include "TinyModel.hpp"

#include "config/UnicodeText.hpp"
#include "llm/GeminiClient.hpp"
#include "llm/LLMClient.hpp"
#include "llm/LLMRequestRunner.hpp"
#include "llm/LocalLLMPromptBuilder.hpp"
#include "llm/RemoteTransportError.hpp"
#include "llm/UnusableReplyError.hpp"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace tessary::test;

namespace {

const FileType kFile = FileType::File;
const FileType kDirectory = FileType::Directory;

class LLMClientTest : public RemoteClientTest {
protected:
    void SetUp() override
    {
        RemoteClientTest::SetUp();
        server_.server().Post("/v1/chat/completions", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(chat_reply("Finance : Taxes"), "application/json");
        });
        server_.start();
    }

    // Gives an empty string when no request has been recorded. It reads the latest one, so a test
    // must call it before the client sends again.
    std::string last_body() const
    {
        const auto seen = server_.requests();
        return seen.empty() ? std::string() : seen.back().body;
    }

    ScriptedHttpServer server_;
};

} // namespace

TEST_F(LLMClientTest, SendsTheSystemAndUserPromptsOfTheBuilder)
{
    LLMClient client("k", "", server_.base_url() + "/v1");
    const std::string context = "Whitelist rules: Finance only";
    EXPECT_EQ(client.categorize_file("tax.pdf", "/home/u/tax.pdf", kFile, context), "Finance : Taxes");

    const auto body = parse_json(last_body());
    // Json::Value lists member names in sorted order, so this comparison pins the exact set: no
    // max_tokens and no other setting goes out with a categorization.
    EXPECT_EQ(body.getMemberNames(), (std::vector<std::string>{"messages", "model"}));
    EXPECT_EQ(body["model"].asString(), "gpt-4o-mini");
    ASSERT_EQ(body["messages"].size(), 2u);
    EXPECT_EQ(body["messages"][0]["role"].asString(), "system");
    EXPECT_EQ(body["messages"][0]["content"].asString(),
              LocalLLMPromptBuilder::build_system_prompt("/home/u/tax.pdf", kFile, context));
    EXPECT_EQ(body["messages"][1]["role"].asString(), "user");
    EXPECT_EQ(body["messages"][1]["content"].asString(),
              LocalLLMPromptBuilder::build_user_prompt("tax.pdf", "/home/u/tax.pdf", kFile, context));
    EXPECT_EQ(body["messages"][0].getMemberNames().size(), 2u);
}

TEST_F(LLMClientTest, TheModelIsSentAsGiven)
{
    // An empty model name falls back to gpt-4o-mini, but the spaces around the name below are
    // kept, not trimmed.
    EXPECT_EQ(LLMClient("", "", "").effective_model(), "gpt-4o-mini");
    LLMClient client("", " my-model ", server_.base_url() + "/v1");
    client.complete_prompt("hi", 0);
    EXPECT_EQ(parse_json(last_body())["model"].asString(), " my-model ");
}

TEST_F(LLMClientTest, CompletionBodyCarriesTheTokenCapOnlyWhenPositive)
{
    LLMClient client("", "m", server_.base_url() + "/v1");
    struct Case {
        int max_tokens;
        bool sent;
    };
    // 0 and -1 both mean no cap and leave max_tokens out; 256 is sent as it stands.
    for (const auto& c : {Case{0, false}, Case{-1, false}, Case{256, true}}) {
        SCOPED_TRACE(c.max_tokens);
        EXPECT_EQ(client.complete_prompt("Translate: Rechnung", c.max_tokens), "Finance : Taxes");
        const auto text = last_body();
        EXPECT_EQ(text.find('\n'), std::string::npos);
        const auto body = parse_json(text);
        EXPECT_EQ(body["messages"][0]["role"].asString(), "system");
        EXPECT_EQ(body["messages"][0]["content"].asString(), LLMClient::kCompletionInstruction);
        EXPECT_EQ(body["messages"][1]["content"].asString(), "Translate: Rechnung");
        EXPECT_EQ(body.isMember("max_tokens"), c.sent);
        if (c.sent) {
            EXPECT_EQ(body["max_tokens"].asInt(), 256);
        }
    }
    EXPECT_EQ(client.complete_document_prompt("doc", 0), "Finance : Taxes");
    // An empty optional, not 0: this client states no budget for a prompt.
    EXPECT_FALSE(client.completion_budget("doc", 10).has_value());
}

TEST_F(LLMClientTest, BodiesAreValidJsonAndUtf8WhateverTheFileNameHolds)
{
    LLMClient client("", "", server_.base_url() + "/v1");
    const std::string odd_bytes = "caf\xe9-\xff\xfe.txt"; // Latin-1, not UTF-8
    // The explicit length 9 keeps the zero byte and what follows it; without it the string would
    // end at nul. The first name needs escapes for a quote, a backslash, a tab and a form feed.
    const std::string names[] = {"quote\" back\\slash\ttab\fform.pdf", odd_bytes, std::string("nul\0x.bin", 9)};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        client.categorize_file(name, "/d/" + name, kFile, "ctx \x01 \"q\"");
        const auto text = last_body();
        EXPECT_TRUE(UnicodeText::decode_strict(text).has_value());
        const auto body = parse_json(text);
        EXPECT_TRUE(body["messages"][1]["content"].isString());
    }
    client.categorize_file(odd_bytes, "/d/x", kFile, "");
    // Each bad byte becomes its own U+FFFD: one for E9, then two for FF and FE, while the ASCII
    // around them stays.
    EXPECT_NE(parse_json(last_body())["messages"][1]["content"].asString().find("caf\xef\xbf\xbd-\xef\xbf\xbd\xef\xbf\xbd.txt"),
              std::string::npos);
    client.complete_prompt(odd_bytes, 0);
    EXPECT_TRUE(UnicodeText::decode_strict(last_body()).has_value());
}

TEST_F(LLMClientTest, TheConstraintIsNotSent)
{
    LLMClient client("", "", server_.base_url() + "/v1");
    client.categorize_file("a.pdf", "/d/a.pdf", kDirectory, "ctx");
    // The unconstrained body serves as the yardstick: the constrained call has to send the same
    // bytes, so the schema is dropped without an error.
    const auto plain = last_body();
    client.categorize_file_constrained("a.pdf", "/d/a.pdf", kDirectory, "ctx", LLMResponseConstraint{R"({"type":"object"})"});
    EXPECT_EQ(last_body(), plain);
}

TEST_F(LLMClientTest, PromptLoggingPrintsTheUserPromptAndTheReply)
{
    LLMClient client("sk-never-printed", "", server_.base_url() + "/v1");
    CapturedCoreLogger log;
    // stdout is captured apart from the log, since prompts and replies go to stdout and only once
    // prompt logging is switched on.
    testing::internal::CaptureStdout();
    client.categorize_file("a.pdf", "/d/a.pdf", kFile, "");
    const auto silent = testing::internal::GetCapturedStdout();
    EXPECT_EQ(silent, "");

    client.set_prompt_logging_enabled(true);
    testing::internal::CaptureStdout();
    client.categorize_file("a.pdf", "/d/a.pdf", kFile, "");
    client.complete_prompt("free prompt", 5);
    const auto printed = testing::internal::GetCapturedStdout();
    const auto user = LocalLLMPromptBuilder::build_user_prompt("a.pdf", "/d/a.pdf", kFile, "");
    // The exact text pins the order, prompt before reply, for both calls; the system prompt is
    // left out, as the search below confirms by its opening words.
    EXPECT_EQ(printed, "\n[DEV][PROMPT] Categorization request\n" + user + "\n[DEV][RESPONSE] Categorization reply\n"
                           "Finance : Taxes\n\n[DEV][PROMPT] Completion request\nfree prompt\n"
                           "[DEV][RESPONSE] Completion reply\nFinance : Taxes\n");
    EXPECT_EQ(printed.find("You are a document categorization assistant"), std::string::npos);

    const auto logged = log.text();
    EXPECT_NE(logged.find("Requesting remote categorization for 'a.pdf' (File) at '/d/a.pdf'"), std::string::npos);
    EXPECT_EQ(logged.find("sk-never-printed"), std::string::npos);
    client.set_prompt_logging_enabled(false);
    // 7 is not a kind the log has a name for, so it prints Unknown; the empty path drops the " at
    // '...'" part.
    client.categorize_file("dir", "", static_cast<FileType>(7), "");
    EXPECT_NE(log.text().find("Requesting remote categorization for 'dir' (Unknown)\n"), std::string::npos);
}

TEST_F(LLMClientTest, AnswersFromLlamaServerWithinTheDeadline)
{
    // The tiny model's noise may begin with its end token; with that ignored
    // and a cap on the length, every answer is a short run of printable text
    // that the server cuts at the cap: the server answers in time, and a
    // categorization takes no answer cut short for a label.
    LlamaServer llama(TinyModel::path(TinyModel::ChatTemplate::With), {"--ignore-eos", "--n-predict", "24"});
    LLMClient client("", "tiny", llama.base_url() + "/v1");
    try {
        LLMRequestRunner::run(
            client, [&] { return client.categorize_file("invoice-2024.pdf", "/home/u/invoice-2024.pdf", kFile, ""); },
            std::chrono::seconds(60), nullptr);
        ADD_FAILURE() << "an answer cut at the token limit was taken";
    } catch (const UnusableReplyError& error) {
        EXPECT_STREQ(error.what(), ChatCompletionTransport::kCutAnswer);
    }
    // The ignored end token makes this answer run to its cap of 16 as well, yet a free completion
    // is accepted when cut short.
    const auto completed =
        LLMRequestRunner::run(client, [&] { return client.complete_prompt("Say hello.", 16); }, std::chrono::seconds(60),
                              nullptr);
    EXPECT_FALSE(completed.empty());
}

// A short key lives inside the client object itself; once it is destroyed no
// byte of the key may remain there.
TEST_F(LLMClientTest, NoCopyOfTheKeyOutlivesTheClient)
{
    // The key must stay short. One too long for the string's own buffer would be kept on the heap,
    // and the search below would find nothing whatever the destructor did.
    const std::string key = "sk-short-key";
    {
        alignas(LLMClient) unsigned char storage[sizeof(LLMClient)];
        // Built in a buffer of the test's own, so the bytes can still be read after the destructor
        // has run; hence the explicit destructor call and no delete.
        auto* client = new (storage) LLMClient(key, "m", "http://127.0.0.1:1");
        client->~LLMClient();
        const std::string_view bytes(reinterpret_cast<const char*>(storage), sizeof(storage));
        EXPECT_EQ(bytes.find(key), std::string_view::npos);
    }
    {
        alignas(GeminiClient) unsigned char storage[sizeof(GeminiClient)];
        auto* client = new (storage) GeminiClient(key, "m", "http://127.0.0.1:1");
        client->~GeminiClient();
        const std::string_view bytes(reinterpret_cast<const char*>(storage), sizeof(storage));
        EXPECT_EQ(bytes.find(key), std::string_view::npos);
    }
}

// A remote request under the runner's deadline ends at the deadline, not when
// the server answers or the transfer's own, longer time-out ends it: the
// account names the server, nothing more is sent for it (the Gemini client
// does not try its other API version once the deadline has passed), and the
// same client's next request is answered.
TEST_F(LLMClientTest, ARemoteRequestEndsAtTheRunnersDeadlineAndTheClientGoesOn)
{
    // The flags and the counter are declared before the server, so they outlive it and the
    // handlers that hold references to them.
    std::atomic<bool> holding{true};
    std::atomic<bool> closing{false};
    // Counted as they arrive: the server records a request only once its
    // handler has answered.
    std::atomic<std::size_t> arrived{0};
    ScriptedHttpServer held;
    // Makes a handler that waits in steps of 20 ms, at most 250 of them or five seconds, and
    // leaves early once holding is cleared or closing is set. The reply is copied into the
    // handler, while the flags are shared with the test.
    const auto answer = [&](const std::string& reply) {
        return [&holding, &closing, &arrived, reply](const httplib::Request&, httplib::Response& res) {
            ++arrived;
            for (int i = 0; i < 250 && holding.load() && !closing.load(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            res.set_content(reply, "application/json");
        };
    };
    held.server().Post("/v1/chat/completions", answer(chat_reply("Finance : Taxes")));
    // Matches v1 and v1beta alike, so a try at the other version would add to arrived and break
    // the count.
    held.server().Post(R"(/v1(beta)?/models/([^/]+))",
                       answer(R"({"candidates":[{"content":{"parts":[{"text":"Finance : Taxes"}]}}]})"));
    held.start();

    struct Case {
        const char* what;
        std::function<std::unique_ptr<ILLMClient>()> make;
    };
    const Case cases[] = {
        {"OpenAI-compatible", [&] { return std::make_unique<LLMClient>("sk-k", "m", held.base_url() + "/v1"); }},
        {"Gemini", [&] { return std::make_unique<GeminiClient>("AIza-k", "m", held.base_url()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        holding = true;
        // The counter runs on over both clients: the first adds four timed-out requests and one
        // answered, so the second starts from 5.
        const std::size_t before = arrived.load();
        auto client = c.make();
        const auto categorize = [&client] {
            return client->categorize_file("invoice.pdf", "/home/u/invoice.pdf", kFile, "");
        };
        // libcurl may end a transfer a hair before the time it was given,
        // which left the deadline a millisecond to send the other version
        // in; a few rounds show it (at 300 ms it showed; at 200 ms it did not).
        constexpr std::size_t kRounds = 4;
        for (std::size_t round = 0; round < kRounds; ++round) {
            const auto started = std::chrono::steady_clock::now();
            try {
                LLMRequestRunner::run(*client, categorize, std::chrono::milliseconds(300), nullptr);
                FAIL() << "no time-out";
            } catch (const RemoteTransportError& e) {
                EXPECT_EQ(e.kind(), RemoteTransportError::Kind::TimedOut);
                EXPECT_TRUE(e.deadline_reached());
                EXPECT_EQ(e.host(), "127.0.0.1:" + std::to_string(held.port()));
            }
            // The server holds its answer for five seconds.
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
            // One request per round, also for Gemini: in round 0 of the second client the count
            // goes from 5 to 6, and a v1beta try would make it 7.
            EXPECT_EQ(arrived.load(), before + round + 1);
        }

        // New requests are now answered at once, and a handler still waiting from a timed-out
        // round leaves within one step. The call below uses the same client object, which shows
        // that a time-out leaves it usable.
        holding = false;
        EXPECT_EQ(LLMRequestRunner::run(*client, categorize, std::chrono::seconds(30), nullptr), "Finance : Taxes");
        EXPECT_EQ(arrived.load(), before + kRounds + 1);
    }
    closing = true;
}
