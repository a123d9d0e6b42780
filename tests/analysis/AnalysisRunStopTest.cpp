// A stop during an analysis run through the real model clients: the request
// in flight ends as a cancellation, nothing is asked of the model after it,
// and nothing is made up for the entry it was for.
#include "AnalysisRunTestSupport.hpp"
#include "ScriptedModelEndpoint.hpp"
#include "TinyModel.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "analysis/LlmClientFactory.hpp"
#include "llm/ILLMClient.hpp"

#include <json/json.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace analysis_test;
using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

std::string gemini_reply(const std::string& text)
{
    Json::Value root;
    root["candidates"][0]["content"]["parts"][0]["text"] = text;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, root);
}

// A Gemini service on loopback answering every request with one text; the
// stop hook runs before the n-th request (1-based) is answered.
class ScriptedGemini {
public:
    explicit ScriptedGemini(std::string text) : text_(std::move(text))
    {
        for (const std::string version : {"v1", "v1beta"}) {
            server_.server().Post("/" + version + R"(/models/([^/]+))",
                                  [this](const httplib::Request&, httplib::Response& res) {
                                      const std::size_t n = started_.fetch_add(1) + 1;
                                      if (before_answer_) before_answer_(n);
                                      while (held_.load() && !closing_.load()) std::this_thread::sleep_for(10ms);
                                      res.set_content(gemini_reply(text_), "application/json");
                                  });
        }
        server_.start();
    }
    ~ScriptedGemini()
    {
        closing_.store(true);
        server_.stop();
    }
    std::function<void(std::size_t)> before_answer_;
    std::atomic<bool> held_{false};
    std::atomic<std::size_t> started_{0};
    std::string base_url() const { return server_.base_url(); }

private:
    ScriptedHttpServer server_;
    std::string text_;
    std::atomic<bool> closing_{false};
};

enum class Client { Local, OpenAiCompatible, Gemini };

class AnalysisRunStopTest : public AnalysisRunTest {
protected:
    // A run whose clients come from the program's factory, with the run's
    // stop; asked records every entry that went to the model for labels.
    AnalysisRunResult run_with_factory(Host& host, std::vector<std::string>& asked,
                                       std::function<bool()> stop_check = {},
                                       std::function<void()> on_asked = {})
    {
        AnalysisWorkflowContext context = make_context(host);
        if (!stop_check) stop_check = [&host] { return host.stop.load(); };
        context.make_llm_client = [this, stop_check]() -> std::unique_ptr<ILLMClient> {
            LlmClientFactory::Hooks hooks;
            hooks.stop_requested = stop_check;
            return LlmClientFactory::create(*settings, {"unset", "missing"}, hooks);
        };
        context.should_stop = [&host] { return host.stop.load(); };
        context.mark_stage_item_in_progress = [&asked, on_asked](AnalysisProgressStageId stage,
                                                                 const FileEntry& entry) {
            if (stage != AnalysisProgressStageId::FindingDestinations) return;
            asked.push_back(entry.file_name);
            if (on_asked) on_asked();
        };
        return AnalysisCoordinator(std::move(context)).execute();
    }

    void choose_endpoint(const std::string& base_url)
    {
        CustomApiEndpoint custom;
        custom.name = "Scripted";
        custom.base_url = base_url;
        custom.model = "scripted";
        settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
        settings->set_llm_choice(LLMChoice::Remote_Custom);
    }
};

// The request for the second of three files is stopped while under way, in
// each client. The entry gets no cached row and nothing the review could
// apply; the next run asks the model for it.
TEST_F(AnalysisRunStopTest, AStoppedRequestIsACancellationInEveryClient)
{
    for (const Client client : {Client::Local, Client::OpenAiCompatible, Client::Gemini}) {
        SCOPED_TRACE(static_cast<int>(client));
        database->clear_all_categorizations(true);
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) write(name, name);

        std::unique_ptr<ScriptedModelEndpoint> endpoint;
        std::unique_ptr<ScriptedGemini> gemini;
        Host host;
        std::function<bool()> stop_check;
        std::vector<std::string> asked;
        std::atomic<int> local_polls{0};
        std::atomic<int> items_asked{0};
        const auto stop_at_second = [&host](std::size_t n) {
            if (n == 2) host.stop.store(true);
        };
        switch (client) {
        case Client::Local:
            ensure_runtime_loaded();
            env().set("TESSARY_GPU_BACKEND", std::string("cpu"));
            env().set("TESSARY_CTX_TOKENS", std::string("4096"));
            {
                CustomLLM tiny;
                tiny.name = "Tiny";
                tiny.path = Utils::path_to_utf8(TinyModel::path());
                settings->set_active_custom_llm_id(settings->upsert_custom_llm(tiny));
                settings->set_llm_choice(LLMChoice::Custom);
            }
            // The stop arrives inside the second file's generation.
            stop_check = [&] {
                if (items_asked.load() >= 2 && ++local_polls > 3) host.stop.store(true);
                return host.stop.load();
            };
            break;
        case Client::OpenAiCompatible:
            endpoint = std::make_unique<ScriptedModelEndpoint>("Finance : Taxes");
            endpoint->set_before_answer([&, stop_at_second](std::size_t n) {
                stop_at_second(n);
                if (n == 2) endpoint->hold_until_released();
            });
            choose_endpoint(endpoint->base_url());
            host.local = false;
            break;
        case Client::Gemini:
            gemini = std::make_unique<ScriptedGemini>("Finance : Taxes");
            gemini->before_answer_ = [&, stop_at_second](std::size_t n) {
                stop_at_second(n);
                if (n == 2) gemini->held_.store(true);
            };
            env().set("TESSARY_GEMINI_BASE_URL", gemini->base_url());
            settings->set_gemini_api_key("AIza-test");
            settings->set_llm_choice(LLMChoice::Remote_Gemini);
            host.local = false;
            break;
        }

        EXPECT_EQ(run_with_factory(host, asked, stop_check, [&items_asked] { ++items_asked; }).status,
                  AnalysisRunResult::Status::Cancelled);
        ASSERT_EQ(asked.size(), 2u);
        const std::string stopped = asked[1];
        EXPECT_FALSE(database->get_categorized_file(folder, stopped, FileType::File).has_value()) << stopped;
        // The tiny local model answers noise, so the first file's label may be
        // anything there; the scripted peers answer a real label, and a row of
        // "Uncategorized" beside it is what a stop turned into a label.
        if (client != Client::Local) {
            for (const CategorizedFile& row : database->get_categorized_files(folder)) {
                EXPECT_NE(row.category, "Uncategorized") << row.fileName;
            }
        }
        for (const CategorizedFile& offered : host.review) {
            EXPECT_NE(offered.fileName, stopped);
        }
        if (endpoint) {
            EXPECT_EQ(endpoint->started_requests(), 2u);
            endpoint->release_answers();
        }
        if (gemini) {
            EXPECT_EQ(gemini->started_.load(), 2u);
            gemini->held_.store(false);
        }

        Host again;
        std::vector<std::string> asked_again;
        EXPECT_EQ(run_with_factory(again, asked_again).status, AnalysisRunResult::Status::Finished);
        EXPECT_NE(std::find(asked_again.begin(), asked_again.end(), stopped), asked_again.end()) << stopped;
        if (client != Client::Local) {
            // The answer the first run had stays cached.
            EXPECT_EQ(std::find(asked_again.begin(), asked_again.end(), asked[0]), asked_again.end());
        }
        env().set("TESSARY_GEMINI_BASE_URL", std::nullopt);
    }
}

// A stop during each stage that talks to the model: the request under way
// is ended and none goes out after it.
TEST_F(AnalysisRunStopTest, NothingIsSentAfterAStopInAnyStage)
{
    struct Row {
        const char* stage;
        std::function<void()> arrange;
        const char* stopped_request; // text of the request the stop arrives in; empty: a picture analysis
    };
    const auto french_documents = [this] {
        settings->set_analyze_documents_by_content(true);
        settings->set_offer_rename_documents(true);
        settings->set_category_language(CategoryLanguage::French);
    };
    const std::vector<Row> rows = {
        {"documents", [this] { settings->set_analyze_documents_by_content(true); },
         "Summarize the document excerpt"},
        {"categorization", [] {}, "b.txt"},
        {"label translation", [this] { settings->set_category_language(CategoryLanguage::French); },
         "Translate the following taxonomy labels"},
        {"name translation", french_documents, "Translate the following filename stem"},
        {"pictures",
         [this] {
             use_local_vision_model();
             settings->set_analyze_documents_by_content(true);
         },
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        database->clear_all_categorizations(true);
        settings->set_analyze_documents_by_content(false);
        settings->set_analyze_images_by_content(false);
        settings->set_offer_rename_documents(false);
        settings->set_category_language(CategoryLanguage::English);
        fs::remove_all(folder_path);
        fs::create_directories(folder_path);
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            write(name, std::string("Minutes of the ") + name + " meeting about the harbour budget.");
        }
        write("cat.jpg", "cat");
        write("dog.jpg", "dog");
        row.arrange();

        ScriptedModelEndpoint endpoint("Finance : Taxes");
        endpoint.set_answer_for([](const std::string& body) -> std::string {
            if (body.find("Summarize the document excerpt") != std::string::npos) {
                return R"({"summary":"Harbour budget minutes.","filename":"harbour_budget_minutes"})";
            }
            if (body.find("Translate the following taxonomy labels") != std::string::npos) {
                return R"({"category":"Finances","subcategory":"Impots"})";
            }
            if (body.find("Translate the following filename stem") != std::string::npos) {
                return "budget_du_port";
            }
            return "Finance : Taxes";
        });
        Host host;
        host.local = false;
        std::atomic<std::size_t> at_stop{0};
        endpoint.set_before_answer_to([&](std::size_t n, const std::string& body) {
            if (host.stop.load() || !*row.stopped_request) return;
            if (body.find(row.stopped_request) == std::string::npos) return;
            at_stop.store(n);
            host.stop.store(true);
            endpoint.hold_until_released(); // only the stop can end it
        });
        vision->analyze = [&host](const fs::path&, bool) {
            host.stop.store(true);
            return image_result("A pet.", "pet.jpg");
        };
        choose_endpoint(endpoint.base_url());
        // Should the stop not end the request, the run still ends.
        std::atomic<bool> done{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 300 && !done.load(); ++i) std::this_thread::sleep_for(50ms);
            endpoint.release_answers();
        });

        std::vector<std::string> asked;
        run_with_factory(host, asked);
        done.store(true);
        watchdog.join();
        ASSERT_TRUE(host.stop.load());
        if (*row.stopped_request) {
            ASSERT_GT(at_stop.load(), 0u);
            EXPECT_EQ(endpoint.started_requests(), at_stop.load());
        } else {
            EXPECT_EQ(endpoint.started_requests(), 0u);
        }
        endpoint.release_answers();
    }
}

} // namespace
