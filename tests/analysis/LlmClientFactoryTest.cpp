/*
 * Checks how settings become a model client: which choices are refused and with what text, which
 * client type the others give, and that a stop request reaches a client already waiting for its
 * answer. The first test runs one table of settings for two hosts, so a row's expected text is a
 * function of the host's texts. The second points a client at a scripted endpoint that holds back
 * its answer while another thread raises the stop flag.
 */
#include "IsolatedTest.hpp"
#include "ScriptedModelEndpoint.hpp"

#include "analysis/LlmClientFactory.hpp"
#include "config/Settings.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/GeminiClient.hpp"
#include "llm/ILLMClient.hpp"
#include "llm/LLMClient.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace tessary::test;

namespace {

class LlmClientFactoryTest : public IsolatedTest {};

// Nothing goes with the rows that expect an error; the other two values name the concrete type
// that the returned client must have.
enum class Built { Nothing, OpenAiCompatible, Gemini };

// The table is one for both front ends; only the two texts they pass differ.
TEST_F(LlmClientFactoryTest, EveryChoiceIsCheckedAndBuiltWithTheHostsTexts)
{
    const LlmClientFactory::Texts hosts[] = {
        {.unset_choice = "Required environment variable for selected model is not set",
         .missing_model_path = "Required environment variable for selected model is not set"},
        {.unset_choice = "LLM is not selected. Open the app and choose an LLM before running headless categorization.",
         .missing_model_path = "Required local LLM model path is not configured."},
    };
    // A row counts as a success when its error function returns an empty string, and as a refusal
    // otherwise.
    struct Row {
        const char* name;
        std::function<void(Settings&)> choose;
        std::function<std::string(const LlmClientFactory::Texts&)> error; // empty result: a client is built
        Built built = Built::Nothing;
    };
    // The text is captured by value because the returned function is called long after the
    // argument of fixed is gone.
    const auto fixed = [](std::string text) { return [text](const LlmClientFactory::Texts&) { return text; }; };
    const auto none = [](const LlmClientFactory::Texts&) { return std::string(); };
    // The "unset" row stores a key on purpose: a key alone must not select a client. The two
    // endpoint rows differ only in the model, which shows that the model is required for a custom
    // endpoint and a key is not.
    const std::vector<Row> rows = {
        {"unset", [](Settings& s) { s.set_llm_choice(LLMChoice::Unset); s.set_openai_api_key("k"); },
         [](const LlmClientFactory::Texts& t) { return t.unset_choice; }},
        {"openai without key", [](Settings& s) { s.set_llm_choice(LLMChoice::Remote_OpenAI); },
         fixed("OpenAI API key is missing. Please add it from Select LLM.")},
        {"openai with key",
         [](Settings& s) {
             s.set_llm_choice(LLMChoice::Remote_OpenAI);
             s.set_openai_api_key("k");
         },
         none, Built::OpenAiCompatible},
        {"gemini without key", [](Settings& s) { s.set_llm_choice(LLMChoice::Remote_Gemini); },
         fixed("Gemini API key is missing. Please add it from Select LLM.")},
        {"gemini with key",
         [](Settings& s) {
             s.set_llm_choice(LLMChoice::Remote_Gemini);
             s.set_gemini_api_key("k");
         },
         none, Built::Gemini},
        {"endpoint without model",
         [](Settings& s) {
             CustomApiEndpoint endpoint;
             endpoint.name = "E";
             endpoint.base_url = "http://127.0.0.1:9/v1";
             // The upsert returns the id under which the endpoint is stored, and that id makes it
             // the active one.
             s.set_active_custom_api_id(s.upsert_custom_api_endpoint(endpoint));
             s.set_llm_choice(LLMChoice::Remote_Custom);
         },
         fixed("Selected custom API endpoint is missing or invalid. Please re-select it.")},
        {"endpoint without key",
         [](Settings& s) {
             CustomApiEndpoint endpoint;
             endpoint.name = "E";
             endpoint.base_url = "http://127.0.0.1:9/v1";
             endpoint.model = "m";
             s.set_active_custom_api_id(s.upsert_custom_api_endpoint(endpoint));
             s.set_llm_choice(LLMChoice::Remote_Custom);
         },
         none, Built::OpenAiCompatible},
        {"custom model not found",
         [](Settings& s) {
             s.set_llm_choice(LLMChoice::Custom);
             s.set_active_custom_llm_id("missing");
         },
         fixed("Selected custom LLM is missing or invalid. Please re-select it.")},
    };
    for (const auto& host : hosts) {
        for (const auto& row : rows) {
            // Fresh settings for each row, so that a choice or key set by one row does not reach
            // the next.
            Settings settings;
            row.choose(settings);
            int local_hook_calls = 0;
            LlmClientFactory::Hooks hooks;
            hooks.before_local_client = [&local_hook_calls] { ++local_hook_calls; };
            const std::string expected = row.error(host);
            try {
                // Both ways out are checked. A client where a refusal was expected fails on the
                // non-empty text, and an unexpected exception fails because its message is
                // compared with an empty string.
                auto client = LlmClientFactory::create(settings, host, hooks);
                EXPECT_TRUE(expected.empty()) << row.name;
                ASSERT_NE(client, nullptr) << row.name;
                if (row.built == Built::OpenAiCompatible) {
                    EXPECT_NE(dynamic_cast<LLMClient*>(client.get()), nullptr) << row.name;
                }
                if (row.built == Built::Gemini) {
                    EXPECT_NE(dynamic_cast<GeminiClient*>(client.get()), nullptr) << row.name;
                }
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(e.what(), expected) << row.name;
            }
            // No row gets as far as building a local client, so the hook that precedes one must
            // stay silent, also when creation throws.
            EXPECT_EQ(local_hook_calls, 0) << row.name;
        }
    }
}

TEST_F(LlmClientFactoryTest, TheRunsStopEndsARemoteRequestInFlight)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    // Set before the request is sent, so the client is sure to be left waiting.
    endpoint.hold_until_released();
    Settings settings;
    CustomApiEndpoint custom;
    custom.name = "Scripted";
    custom.base_url = endpoint.base_url();
    custom.model = "scripted";
    settings.set_active_custom_api_id(settings.upsert_custom_api_endpoint(custom));
    settings.set_llm_choice(LLMChoice::Remote_Custom);
    // Written by the stopper thread and read through the hook during the request, hence atomic.
    std::atomic<bool> stop{false};
    LlmClientFactory::Hooks hooks;
    hooks.stop_requested = [&stop] { return stop.load(); };
    auto client = LlmClientFactory::create(settings, {"unset", "missing"}, hooks);

    // Waits for the endpoint to see a request first; a flag raised earlier would test a stop
    // before sending, not one in flight.
    std::thread stopper([&] {
        while (endpoint.started_requests() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        stop.store(true);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(client->complete_prompt("hello", 16), ChatCompletionCancelled);
    // The endpoint is still holding its answer here, so returning within two seconds can only be
    // the work of the stop flag.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // The thread uses the flag and the endpoint by reference and has to end before they go out of
    // scope.
    stopper.join();
    endpoint.release_answers();
}

} // namespace
