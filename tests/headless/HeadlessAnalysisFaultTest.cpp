// Faults of an analysis job run by the real program: a stop while a remote
// request waits for its answer, and failures that belong to one entry.
#include "HeadlessJobSupport.hpp"
#include "TinyModel.hpp"
#include "VanishingModelServer.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// A model service that holds every answer for 30 s (or until the test ends),
// on the path of the OpenAI-compatible protocol and on those of Gemini.
class StalledService {
public:
    StalledService()
    {
        const auto stall = [this](const httplib::Request&, httplib::Response& response) {
            started_.fetch_add(1);
            const auto until = Clock::now() + std::chrono::seconds(30);
            while (Clock::now() < until && !closing_.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            response.set_content(chat_reply("Finance : Taxes"), "application/json");
        };
        server_.server().Post("/v1/chat/completions", stall);
        server_.server().Post(R"(/v1(beta)?/models/.*)", stall);
        server_.start();
    }
    ~StalledService()
    {
        closing_.store(true);
        server_.stop();
    }

    std::string base_url() const { return server_.base_url(); }
    int started() const { return started_.load(); }

private:
    ScriptedHttpServer server_;
    std::atomic<int> started_{0};
    std::atomic<bool> closing_{false};
};

class HeadlessAnalysisFaultTest : public HeadlessJobTest {
protected:
    void SetUp() override
    {
        HeadlessJobTest::SetUp();
        write_two_notes();
    }

    // The tiny model run in-process on the CPU, as a custom local model.
    void choose_tiny_local_model()
    {
        for (const char* name : {"TESSARY_GPU_BACKEND", "GGML_DISABLE_CUDA", "LLAMA_ARG_DEVICE", "TESSARY_GGML_DIR"}) {
            env().set(name, std::nullopt);
        }
        env().set("TESSARY_GPU_BACKEND", std::string("cpu"));
        install_cpu_pack(fs::path(TESSARY_EXECUTABLE).parent_path());
        choose_custom_local_model(TinyModel::path());
    }
};

} // namespace

// The stop file ends the request that is waiting for the service, for both
// remote protocols, well before the service would answer.
TEST_F(HeadlessAnalysisFaultTest, AStopFileAbortsARemoteRequestInFlight)
{
    for (const char* service_kind : {"custom endpoint", "gemini", "document summary"}) {
        SCOPED_TRACE(service_kind);
        fs::remove(work / "job.json");
        fs::remove(work / "job.json.stop");
        StalledService service;
        if (std::string(service_kind) == "gemini") {
            env().set("TESSARY_GEMINI_BASE_URL", service.base_url() + "/");
            Settings settings;
            settings.load();
            settings.set_llm_choice(LLMChoice::Remote_Gemini);
            settings.set_gemini_api_key("gemini-test-key");
            settings.save();
        } else {
            choose_custom_endpoint(service.base_url() + "/v1");
        }
        choose_sorting_mode(SortingMode::GeneratedCategories);

        QStringList extra = {"--review-only"};
        if (std::string(service_kind) == "document summary") {
            // The first request asks for the summary of a document's text.
            std::ofstream(work / "documents.json") << R"({"analyzeDocumentsByContent": true})";
            extra << "--settings-overrides-file" << path_text(work / "documents.json");
        }
        QProcess process;
        start_tessary(process, categorize(extra));
        for (int i = 0; i < 1200 && service.started() == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        ASSERT_EQ(service.started(), 1);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::ofstream(work / "job.json.stop") << "";
        const auto touched = Clock::now();
        const auto outcome = finish_tessary(process);
        const auto took = Clock::now() - touched;

        // The service holds its answer for 30 s; a generous bound keeps
        // the test steady on a loaded machine (it takes well under a second).
        EXPECT_LT(took, std::chrono::seconds(10))
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
        EXPECT_EQ(read_json(work / "job.json").value("status").toString(), "cancelled") << outcome.out;
        // Neither the other file nor the other API version was asked.
        EXPECT_EQ(service.started(), 1);
        EXPECT_TRUE(fs::exists(in / "a.txt"));
        EXPECT_FALSE(fs::exists(work / "job.review.json"));
    }
}

// A model server killed after its first answer ends the job as the window
// ends its run: the status and the error stream give the same plain message,
// naming the server's host and never its key; the transfer's own text is in
// the log, and the answered file is kept in the cache.
TEST_F(HeadlessAnalysisFaultTest, AModelServerKilledMidJobEndsItWithThePlainMessage)
{
    const std::string key = "sk-headless-secret-2718281828";
    VanishingModelServer server(1, [](std::size_t, const std::string&) -> VanishingModelServer::Reply {
        return {200, chat_reply("Finance : Taxes")};
    });
    choose_custom_endpoint(server.base_url());
    {
        Settings settings;
        settings.load();
        CustomApiEndpoint endpoint = settings.find_custom_api_endpoint(settings.get_active_custom_api_id());
        endpoint.api_key = key;
        settings.upsert_custom_api_endpoint(endpoint);
        settings.set_remote_requests_per_minute(0);
        settings.save();
    }
    choose_sorting_mode(SortingMode::GeneratedCategories);
    // The job waits a second for the server to come back, not half a minute.
    const ScopedEnvVar wait("TESSARY_SERVER_WAIT_SECONDS", std::string("1"));

    const auto outcome = run_tessary(categorize({"--review-only"}));
    EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString(), "failed") << outcome.out;
    const std::string message =
        "The analysis stopped: the model server at " + server.host() +
        " refused the connection.\n\nCheck that the server is running and reachable, and that the model chosen in "
        "Settings > Select LLM is the one it serves.\n\nFiles analyzed before the failure: 1 of 2. Their results "
        "are kept in the cache; the next analysis asks only for the rest.";
    EXPECT_EQ(status.value("error").toString().toStdString(), message);
    EXPECT_NE(outcome.err.find(message + "\n"), std::string::npos) << outcome.err;
    EXPECT_EQ(server.requests(), 2u);

    std::string logs;
    for (const auto& item : fs::directory_iterator(Utils::utf8_to_path(Logger::get_log_directory()))) {
        std::ifstream in(item.path());
        std::ostringstream text;
        text << in.rdbuf();
        logs += text.str();
    }
    EXPECT_NE(logs.find("Exception during analysis: Network Error: Couldn't connect to server"), std::string::npos)
        << logs;
    for (const std::string& text : {outcome.out, outcome.err, logs}) {
        EXPECT_EQ(text.find(key), std::string::npos);
    }
    EXPECT_TRUE(fs::exists(in / "a.txt"));
    EXPECT_TRUE(fs::exists(in / "b.txt"));
}

// A server that does not answer in time ends the job in the same words as
// one that refuses: the server by host and port, never its key or path.
TEST_F(HeadlessAnalysisFaultTest, AModelServerThatDoesNotAnswerInTimeIsNamedLikeOneThatRefuses)
{
    const std::string key = "sk-headless-secret-3141592653";
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    endpoint.hold_answers(true); // two seconds
    choose_custom_endpoint(endpoint.base_url());
    {
        Settings settings;
        settings.load();
        CustomApiEndpoint chosen = settings.find_custom_api_endpoint(settings.get_active_custom_api_id());
        chosen.api_key = key;
        settings.upsert_custom_api_endpoint(chosen);
        settings.save();
    }
    const ScopedEnvVar timeout("TESSARY_CUSTOM_LLM_TIMEOUT", std::string("1"));

    // Both requests of the job time out: it ends saying how to give the
    // server longer.
    const auto outcome = run_tessary(categorize({"--review-only"}));
    EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString().toStdString(), "failed") << outcome.out;
    std::string host = endpoint.base_url().substr(std::string("http://").size());
    host = host.substr(0, host.find('/'));
    EXPECT_EQ(status.value("error").toString().toStdString(),
              "The analysis stopped: the model server at " + host +
                  " did not answer in time.\n\nEach request may take up to 1 s; set the environment variable "
                  "TESSARY_CUSTOM_LLM_TIMEOUT to a larger number of seconds to give the model longer.\n\nFiles "
                  "analyzed before the failure: 0 of 2. Their results are kept in the cache; the next analysis asks "
                  "only for the rest.");
    for (const std::string& text : {outcome.out, outcome.err}) {
        EXPECT_EQ(text.find(key), std::string::npos);
    }
}

// A first answer slower than the time limit (a busy machine, a long first
// prompt) fails only its own file; the job goes on and the others are
// categorized.
TEST_F(HeadlessAnalysisFaultTest, AFirstAnswerPastTheTimeLimitFailsOnlyItsFile)
{
    std::ofstream(in / "c.txt") << "more notes";
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    std::atomic<bool> released{false};
    endpoint.set_before_answer([&released](std::size_t number) {
        while (number == 1 && !released.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    const ScopedEnvVar timeout("TESSARY_CUSTOM_LLM_TIMEOUT", std::string("1"));
    const auto outcome = run_tessary(categorize({"--review-only"}));
    released.store(true);
    EXPECT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString(), "review_required") << outcome.out;
    int categorized = 0;
    int timed_out = 0;
    for (const auto& value : status.value("entries").toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value("category").toString() == "Finance") {
            ++categorized;
        } else if (entry.value("message").toString().contains("did not answer in time (1 s)")) {
            ++timed_out;
        }
    }
    EXPECT_EQ(categorized, 2) << outcome.out;
    EXPECT_EQ(timed_out, 1) << outcome.out;
}

// The tiny model, whose tokens are single characters, over three ordinary
// files and one whose prompt (a name of 250 characters over a long text)
// cannot fit. At a context of 512 tokens no categorization prompt fits; at
// 2575 the ordinary ones do (about 2500 tokens) and the long one does not
// (about 2700). Either way each entry that cannot fit stays unassigned with
// the budget error in its progress line and its entry, every other entry is
// asked, and the job ends as it would without the long one.
TEST_F(HeadlessAnalysisFaultTest, AnEntryWhosePromptCannotFitDoesNotEndTheRun)
{
    choose_tiny_local_model();
    choose_sorting_mode(SortingMode::GeneratedCategories);

    std::ofstream(in / "c.txt") << "meeting minutes";
    std::string long_name;
    while (long_name.size() < 250) {
        long_name += "quarterly-financial-statement-";
    }
    long_name.resize(250);
    long_name += ".txt";
    {
        std::ofstream long_file(in / long_name);
        for (int i = 0; i < 2000; ++i) {
            long_file << "revenue expenses ledger balance audit invoice ";
        }
    }
    const std::vector<std::string> ordinary = {"a.txt", "b.txt", "c.txt"};

    for (const char* context : {"512", "2575"}) {
        SCOPED_TRACE(context);
        const bool ordinary_fit = std::string(context) != "512";
        env().set("TESSARY_CTX_TOKENS", std::string(context));
        fs::remove(work / "job.json");
        fs::remove(work / "job.review.json");

        const auto outcome = run_tessary(categorize({"--review-only"}));
        ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
        const QJsonObject status = read_json(work / "job.json");
        const QString word = status.value("status").toString();
        EXPECT_TRUE(word == "review_required" || word == "completed") << outcome.out;
        EXPECT_EQ(status.value("entryCount").toInt(), 4) << outcome.out;

        const auto messages = progress_messages(outcome.out);
        const auto budget_line = [&](const std::string& name) {
            return std::find_if(messages.begin(), messages.end(), [&](const std::string& line) {
                return line.starts_with("[LLM-ERROR] " + name + " (") &&
                       line.find("input token budget") != std::string::npos;
            }) != messages.end();
        };
        EXPECT_TRUE(budget_line(long_name)) << outcome.out;
        for (const auto& name : ordinary) {
            // Each ordinary file is put before the model; its answer decides.
            EXPECT_NE(std::find(messages.begin(), messages.end(), "[SORT] " + name + " (File)"), messages.end())
                << name;
            EXPECT_EQ(budget_line(name), !ordinary_fit) << name;
        }

        // The long entry is unassigned and says why; nothing moved.
        bool found = false;
        for (const auto& value : status.value("entries").toArray()) {
            const QJsonObject entry = value.toObject();
            if (entry.value("fileName").toString().toStdString() != long_name) {
                continue;
            }
            found = true;
            EXPECT_TRUE(entry.value("category").toString().isEmpty());
            EXPECT_TRUE(entry.value("message").toString().contains("input token budget"))
                << entry.value("message").toString().toStdString();
        }
        EXPECT_TRUE(found) << outcome.out;
        for (const auto& name : ordinary) {
            EXPECT_TRUE(fs::exists(in / name));
        }
    }
}

// A fresh profile sorts into the existing folders of the destination; over a
// folder without subfolders no target can be chosen, and every entry says so
// instead of claiming that its category is missing. The overrides file of
// the README switches the same job to generated category folders.
TEST_F(HeadlessAnalysisFaultTest, WithoutFoldersToSortIntoEveryEntryNamesTheRoutingFailure)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());

    const auto outcome = run_tessary(categorize({"--review-only"}));
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString(), "completed") << outcome.out;
    EXPECT_EQ(status.value("message").toString(),
              "Headless categorize completed. Review entries: 2. Moved: 0. Renamed: 0. Skipped: 2.");
    const QJsonArray entries = status.value("entries").toArray();
    ASSERT_EQ(entries.size(), 2);
    for (const auto& value : entries) {
        const std::string message = value.toObject().value("message").toString().toStdString();
        EXPECT_EQ(message, "No target folder could be chosen: the destination '" + Utils::path_to_utf8(in) +
                               "' has no folders to sort into and new folders are not allowed (sorting mode: "
                               "existing folder tree).");
    }

    // The two-line file shown in the README.
    std::ofstream(work / "overrides.json") << "{\"sortingMode\": \"generatedCategories\",\n"
                                              " \"useSubcategories\": true}\n";
    fs::remove(work / "job.json");
    const auto generated =
        run_tessary(categorize({"--review-only", "--settings-overrides-file", path_text(work / "overrides.json")}));
    ASSERT_EQ(generated.exit_code, 0) << generated.out << generated.err;
    EXPECT_EQ(read_json(work / "job.json").value("status").toString(), "review_required") << generated.out;
    const QJsonArray planned = read_json(work / "job.review.json").value("entries").toArray();
    ASSERT_EQ(planned.size(), 2);
    for (const auto& value : planned) {
        const QJsonObject entry = value.toObject();
        EXPECT_EQ(entry.value("category").toString(), "Finance");
        EXPECT_EQ(entry.value("plannedDestination").toString().toStdString(),
                  Utils::path_to_utf8(in / "Finance" / "Taxes" / entry.value("fileName").toString().toStdString()));
    }
}

// One file whose answer holds nothing to use (no assistant text, or JSON cut
// short) fails alone, saying why; the other is categorized and the job ends
// as usual. A label is never made from the broken answer's pieces.
TEST_F(HeadlessAnalysisFaultTest, OneUnusableAnswerFailsOnlyItsFile)
{
    struct Case {
        const char* name;
        std::string answer; // for a.txt
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"no assistant text", "",
         "The model could not categorize this entry: Response Error: The API returned no assistant text. Check the "
         "selected model and output token limits."},
        {"JSON cut short", R"({"category": "x", "subcategory": )",
         "The model's answer is malformed JSON or markup (cut short or broken)."},
    };
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Utils::utf8_to_path(Settings().get_config_dir()) / "categorization_results.db");
        fs::remove(work / "job.json");
        fs::remove(work / "job.review.json");
        endpoint.set_answer_for([&c](const std::string& body) {
            return body.find("a.txt") != std::string::npos ? c.answer : std::string("Finance : Taxes");
        });

        const auto outcome = run_tessary(categorize({"--review-only"}));
        ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
        EXPECT_EQ(read_json(work / "job.json").value("status").toString(), "review_required") << outcome.out;
        std::map<std::string, QJsonObject> planned;
        for (const auto& value : read_json(work / "job.review.json").value("entries").toArray()) {
            planned[value.toObject().value("fileName").toString().toStdString()] = value.toObject();
        }
        ASSERT_EQ(planned.size(), 2u) << outcome.out;
        EXPECT_TRUE(planned["a.txt"].value("category").toString().isEmpty());
        EXPECT_EQ(planned["a.txt"].value("unassignedReason").toString().toStdString(), c.reason)
            << QJsonDocument(planned["a.txt"]).toJson().toStdString();
        EXPECT_EQ(planned["b.txt"].value("category").toString(), "Finance");
        const auto messages = progress_messages(outcome.out);
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                                [](const std::string& line) { return line.starts_with("[LLM-ERROR] a.txt ("); }))
            << outcome.out;
        EXPECT_FALSE(fs::exists(in / "x , subcategory"));
    }
}

// A server that answers every request with a server error (itself, or a
// proxy in front of a dead one) ends the job after the first few requests,
// as a server that went away does: the status says failed and names the
// server by host and port, the job exits 1, and the rest are never asked.
TEST_F(HeadlessAnalysisFaultTest, AServerFailingEveryRequestEndsTheJobAfterTheFirstFew)
{
    for (int i = 0; i < 6; ++i) {
        std::ofstream(in / ("more" + std::to_string(i) + ".txt")) << "notes " << i;
    }
    choose_sorting_mode(SortingMode::GeneratedCategories);
    for (const int http_status : {500, 502, 504}) {
        SCOPED_TRACE(http_status);
        fs::remove(work / "job.json");
        VanishingModelServer server(VanishingModelServer::kNeverVanishes,
                                    [http_status](std::size_t, const std::string&) -> VanishingModelServer::Reply {
                                        return {http_status,
                                                R"({"error":{"message":"llama_decode failed: KV cache is full"}})"};
                                    });
        choose_custom_endpoint(server.base_url());
        {
            Settings settings;
            settings.load();
            settings.set_remote_requests_per_minute(0);
            settings.save();
        }

        const auto outcome = run_tessary(categorize({"--review-only"}));
        EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
        const QJsonObject status = read_json(work / "job.json");
        EXPECT_EQ(status.value("status").toString(), "failed") << outcome.out;
        // The server's own words, where it answered itself; a gateway's 502
        // or 504 says that the server behind it could not be reached.
        const std::string advice =
            http_status == 500
                ? "Its last answer: Server Error: Remote LLM returned HTTP 500: llama_decode failed: KV cache is full"
                : "Check that the server is running and reachable, and that the model chosen in Settings > Select "
                  "LLM is the one it serves.";
        const std::string message =
            "The analysis stopped: the model server at " + server.host() +
            " answered every request with a server error.\n\n" + advice + "\n\nFiles analyzed before the "
            "failure: 0 of 8. Their results are kept in the cache; the next analysis asks only for the rest.";
        EXPECT_EQ(status.value("error").toString().toStdString(), message);
        EXPECT_NE(outcome.err.find(message + "\n"), std::string::npos) << outcome.err;
        EXPECT_EQ(server.requests(), 3u);
        EXPECT_FALSE(fs::exists(work / "job.review.json"));
    }
}

// One file whose request the model cannot process (the server's tokenizer,
// or the local model's, cannot take its name) fails alone with the model's
// own words as its reason; every other file is asked, and the job ends as
// usual.
TEST_F(HeadlessAnalysisFaultTest, OneFileTheModelCannotProcessFailsAlone)
{
    const std::string refused = "Caf\xc3\xa9 r\xc3\xa9sum\xc3\xa9.txt";
    std::ofstream(in / Utils::utf8_to_path(refused)) << "curriculum vitae";
    choose_sorting_mode(SortingMode::GeneratedCategories);
    VanishingModelServer server(VanishingModelServer::kNeverVanishes,
                                [](std::size_t, const std::string& body) -> VanishingModelServer::Reply {
                                    if (body.find("Caf") != std::string::npos) {
                                        return {400, R"({"error":{"code":400,"message":"unordered_map::at"}})"};
                                    }
                                    return {200, chat_reply("Finance : Taxes")};
                                });
    for (const char* model : {"remote server", "local model"}) {
        SCOPED_TRACE(model);
        const bool local = std::string(model) == "local model";
        if (local) {
            // The categorization prompt does not fit the default context of so small a model.
            env().set("TESSARY_CTX_TOKENS", std::string("4096"));
            choose_tiny_local_model();
        } else {
            choose_custom_endpoint(server.base_url());
        }
        fs::remove_all(Utils::utf8_to_path(Settings().get_config_dir()) / "categorization_results.db");
        fs::remove(work / "job.json");
        fs::remove(work / "job.review.json");

        const auto outcome = run_tessary(categorize({"--review-only"}));
        ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
        const QJsonObject status = read_json(work / "job.json");
        const QString word = status.value("status").toString();
        EXPECT_TRUE(word == "review_required" || word == "completed") << outcome.out;
        EXPECT_EQ(status.value("entryCount").toInt(), 3) << outcome.out;
        std::map<std::string, QJsonObject> entries;
        for (const auto& value : status.value("entries").toArray()) {
            entries[value.toObject().value("fileName").toString().toStdString()] = value.toObject();
        }
        ASSERT_EQ(entries.count(refused), 1u) << outcome.out;
        EXPECT_TRUE(entries[refused].value("category").toString().isEmpty());
        EXPECT_EQ(entries[refused].value("message").toString().toStdString(),
                  "The model could not process this file: unordered_map::at")
            << QJsonDocument(entries[refused]).toJson().toStdString();
        const auto messages = progress_messages(outcome.out);
        for (const std::string& name : {std::string("a.txt"), std::string("b.txt"), refused}) {
            EXPECT_NE(std::find(messages.begin(), messages.end(), "[SORT] " + name + " (File)"), messages.end())
                << name;
        }
        if (!local) {
            // The tiny model's answers are noise; the scripted server's are not.
            ASSERT_EQ(word, "review_required");
            for (const auto& value : read_json(work / "job.review.json").value("entries").toArray()) {
                const QJsonObject entry = value.toObject();
                const std::string name = entry.value("fileName").toString().toStdString();
                EXPECT_EQ(entry.value("category").toString().isEmpty(), name == refused) << name;
                if (name == refused) {
                    EXPECT_EQ(entry.value("unassignedReason").toString().toStdString(),
                              "The model could not process this file: unordered_map::at");
                }
            }
        }
        EXPECT_TRUE(fs::exists(in / Utils::utf8_to_path(refused)));
    }
}

// A job started together with its model server, which answers 503 while it
// loads its model: the job waits for it, says so, and every file is
// categorized.
TEST_F(HeadlessAnalysisFaultTest, AServerStillLoadingItsModelIsWaitedFor)
{
    VanishingModelServer server(VanishingModelServer::kNeverVanishes,
                                [](std::size_t number, const std::string&) -> VanishingModelServer::Reply {
                                    if (number == 1) {
                                        return {503, R"({"error":{"code":503,"message":"Loading model"}})",
                                                "Retry-After: 1\r\n"};
                                    }
                                    return {200, chat_reply("Finance : Taxes")};
                                });
    choose_custom_endpoint(server.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    const auto outcome = run_tessary(categorize({"--review-only"}));
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    EXPECT_EQ(read_json(work / "job.json").value("status").toString(), "review_required") << outcome.out;
    const auto messages = progress_messages(outcome.out);
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& line) {
                                return line.starts_with("[REMOTE] Waiting for the server: it is loading its "
                                                        "model (until it first answers, up to 10 minutes in all). "
                                                        "Retrying ");
                            }),
              1)
        << outcome.out;
    const QJsonArray planned = read_json(work / "job.review.json").value("entries").toArray();
    ASSERT_EQ(planned.size(), 2);
    for (const auto& value : planned) {
        EXPECT_EQ(value.toObject().value("category").toString(), "Finance");
    }
    EXPECT_EQ(server.requests(), 3u);
}

// An answer past the size cap ends the job saying so, not as a server that
// could not be reached.
TEST_F(HeadlessAnalysisFaultTest, AnAnswerOverTheSizeCapIsNamedAsSuch)
{
    ScriptedModelEndpoint endpoint(std::string(9u * 1024u * 1024u, 'x'));
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    const auto outcome = run_tessary(categorize({"--review-only"}));
    EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString(), "failed") << outcome.out;
    std::string host = endpoint.base_url().substr(std::string("http://").size());
    host = host.substr(0, host.find('/'));
    EXPECT_EQ(status.value("error").toString().toStdString(),
              "The analysis stopped: the model server at " + host +
                  " sent an answer larger than 8 MiB, which was not read.\n\nThe server was reached, and every "
                  "answer it sent was larger than 8 MiB. Check what it sends (its limit on the length of an "
                  "answer).\n\nFiles analyzed before the failure: 0 of 2. Their results are kept in the cache; the "
                  "next analysis asks only for the rest.");
}

// One answer over the size cap among forty fails its own file with that
// reason; the others are categorized and the job ends as usual.
TEST_F(HeadlessAnalysisFaultTest, OneAnswerOverTheSizeCapFailsOnlyItsFile)
{
    for (int i = 0; i < 38; ++i) {
        std::ofstream(in / ("f" + std::to_string(i) + ".txt")) << "notes " << i;
    }
    const std::string huge = chat_reply(std::string(10u * 1000u * 1000u, 'x'));
    VanishingModelServer server(VanishingModelServer::kNeverVanishes,
                                [&huge](std::size_t, const std::string& body) -> VanishingModelServer::Reply {
                                    if (body.find("f17.txt") != std::string::npos) {
                                        return {200, huge};
                                    }
                                    return {200, chat_reply("Finance : Taxes")};
                                });
    choose_custom_endpoint(server.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    const auto outcome = run_tessary(categorize({"--review-only"}));
    EXPECT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString(), "review_required") << outcome.out;
    int categorized = 0;
    for (const auto& value : status.value("entries").toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value("fileName").toString() == "f17.txt") {
            EXPECT_TRUE(entry.value("message").toString().contains("larger than 8 MiB"))
                << entry.value("message").toString().toStdString();
        } else if (entry.value("category").toString() == "Finance") {
            ++categorized;
        }
    }
    EXPECT_EQ(categorized, 39) << outcome.out;
    EXPECT_EQ(server.requests(), 40u);
}

// A server whose context is too small for the prompts (llama-server's own
// refusal, HTTP 400 with its type in the body) refuses every request for
// the same cause: the job ends early, failed, with one message that says so,
// whether the folder holds three files or ten.
TEST_F(HeadlessAnalysisFaultTest, AServerContextTooSmallForEveryPromptEndsTheJob)
{
    VanishingModelServer server(VanishingModelServer::kNeverVanishes,
                                [](std::size_t, const std::string&) -> VanishingModelServer::Reply {
                                    return {400, R"({"error":{"code":400,"message":"request (2397 tokens) exceeds )"
                                                 R"(the available context size (512 tokens), try increasing it",)"
                                                 R"("type":"exceed_context_size_error","n_prompt_tokens":2397,)"
                                                 R"("n_ctx":512}})"};
                                });
    choose_custom_endpoint(server.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    for (const int files : {2, 10}) {
        SCOPED_TRACE(files);
        for (int i = 0; i < files; ++i) {
            std::ofstream(in / ("c" + std::to_string(i) + ".txt")) << "notes " << i;
        }
        fs::remove(in / "a.txt");
        fs::remove(in / "b.txt");
        const std::size_t asked = server.requests();
        const auto outcome = run_tessary(categorize({"--auto-apply"}));
        EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
        const QJsonObject status = read_json(work / "job.json");
        EXPECT_EQ(status.value("status").toString(), "failed") << outcome.out;
        EXPECT_EQ(status.value("error").toString().toStdString(),
                  "The analysis stopped: the model server at " + server.host() +
                      " could not process any of the first requests (the server's context of 512 tokens is too "
                      "small for these prompts of about 2,400 tokens).\n\nStart the server with a larger context "
                      "for each request.\n\nFiles analyzed before the failure: 0 of " + std::to_string(files) +
                      ". Their results are kept in the cache; the next analysis asks only for the rest.");
        EXPECT_EQ(server.requests() - asked, std::min<std::size_t>(files, 3));
        for (int i = 0; i < files; ++i) {
            EXPECT_TRUE(fs::exists(in / ("c" + std::to_string(i) + ".txt")));
        }
    }
}
