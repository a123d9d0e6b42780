/*
 * Runs whole categorization passes against scripted clients and small local HTTP servers, and
 * checks the records, stored rows, progress lines and log text that come out. A pass looks in the
 * cache, asks the model if needed, checks the answer and stores it, with translation and folder
 * routing where they are set. Settings, database, script and simulated clock are shared through
 * the fixture, so waits of minutes are asserted as sums of sleeps. A failure of one entry must
 * leave that entry unassigned with a reason; a failure of the server must end the pass with an
 * exception.
 */
#include "categorize/CategorizationService.hpp"
#include "categorize/LLMRequestLimits.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/ILLMRequestControl.hpp"
#include "llm/LLMClient.hpp"
#include "llm/RemoteTransportError.hpp"
#include "llm/RequestRefusedError.hpp"
#include "routing/FolderTreeRoutingPlan.hpp"
#include "store/DatabaseManager.hpp"
#include "store/UserLearningStore.hpp"

#include "IsolatedTest.hpp"
#include "ScopedInterfaceLanguage.hpp"
#include "ScriptedHttpServer.hpp"
#include "ServiceTestSupport.hpp"
#include "IntermittentModelServer.hpp"
#include "VanishingModelServer.hpp"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

using Client = ScriptedClient;

// Each test gets its own settings, database, service and scripted client, and the callbacks of a
// pass write into the vectors below. These vectors are not emptied between passes of one test, so
// a test that runs several has to clear the ones it compares.
class CategorizationServiceTest : public IsolatedTest {
protected:
    // A failed ASSERT here leaves the service null, but GoogleTest then skips the test body, so
    // nothing uses it. Consistency hints start switched off and the mode is plain generated
    // categories; tests that need something else change the settings afterwards.
    void SetUp() override
    {
        IsolatedTest::SetUp();
        settings = std::make_unique<Settings>();
        settings->set_use_consistency_hints(false);
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
        database = std::make_unique<DatabaseManager>(settings->get_config_dir());
        ASSERT_TRUE(database->is_open());
        service = std::make_unique<CategorizationService>(*settings, *database, log.logger(), nullptr);
        // From here on the waits of the service go to the simulated clock, which records each
        // sleep. Without this the countdown tests would take real minutes.
        service->timing = clock.timing();
        folder = Utils::path_to_utf8(env().make_dir("inbox"));
    }

    // Names an entry below the inbox folder without creating a file. The passes in these tests
    // work on the path and name alone.
    FileEntry file(const std::string& name) const { return {folder + "/" + name, name, FileType::File}; }

    // Each client made here shares the one script, so queued steps carry on from one pass to the
    // next and the recorded requests can still be read after the pass has destroyed its client.
    // The counter lets a test show that no client was made at all.
    CategorizationService::ClientFactory factory()
    {
        return [this]() -> std::unique_ptr<ILLMClient> {
            ++clients_made;
            return std::make_unique<Client>(script);
        };
    }

    // Runs one pass with callbacks that record the entry or line they are given. By default the
    // pass counts as local, which means no credentials and no pacing; pass false for the remote
    // rules. An exception from the pass goes through to the test, and what the callbacks recorded
    // up to then stays readable.
    std::vector<CategorizedFile> run(const std::vector<FileEntry>& entries, bool local = true,
                                     FolderTreeRoutingPlan* plan = nullptr)
    {
        return service->categorize_entries(
            entries, local, stop, [this](const std::string& line) { progress.push_back(line); },
            [this](const FileEntry& e) { started.push_back(e.file_name); },
            [this](const FileEntry& e) { done.push_back(e.file_name); },
            [this](const CategorizedFile& f, const std::string& reason) { resets.emplace_back(f, reason); },
            factory(), {}, {}, [this](const CategorizedFile& f) { handled.push_back(f); }, plan);
    }

    // Matches the prefix at position 0 only and keeps the order in which the lines were reported,
    // so a whole vector can be compared to check both the texts and their sequence.
    std::vector<std::string> lines_starting(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& line : progress) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }

    // Compares the complete entry, including the line breaks inside it, since one progress entry
    // can hold several rows.
    bool has_line(const std::string& line) const
    {
        return std::find(progress.begin(), progress.end(), line) != progress.end();
    }

    // Puts an answer into the cache as an earlier run would have left it, but without a whitelist
    // policy. Tests use that to tell a row that may be reused from one that must be asked again.
    // The ASSERT leaves just this helper, not the calling test.
    void store_row(const std::string& name, const std::string& category, const std::string& subcategory)
    {
        ASSERT_TRUE(database->insert_or_update_file_with_categorization(
            name, "F", folder, database->resolve_category(category, subcategory), false, "", false, false));
    }

    bool row_exists(const std::string& name) const
    {
        return database->get_categorized_file(folder, name, FileType::File).has_value();
    }

    // The order of these members matters. Settings and database are declared before the service
    // built on them, so they are destroyed after it. Tests change the settings after set-up and
    // the service follows, so it reads this very object and must not outlive it.
    ServiceLog log;
    SimulatedClock clock;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<DatabaseManager> database;
    std::unique_ptr<CategorizationService> service;
    std::string folder;
    // Shared with the clients, which belong to the pass and are gone when it returns. Steps go in
    // here before a pass, requests and prompts are read from here after it.
    std::shared_ptr<Client::Script> script = std::make_shared<Client::Script>();
    // Handed to each pass as its stop flag. Once a test has set it, later passes of that test end
    // at once until it is reset.
    std::atomic<bool> stop{false};
    int clients_made = 0;
    std::vector<std::string> progress, started, done;
    std::vector<std::pair<CategorizedFile, std::string>> resets;
    std::vector<CategorizedFile> handled;
};

} // namespace

// In a translated window the activity log's field names are in its
// language, their colons lined up as in English; the values stay as they are.
TEST_F(CategorizationServiceTest, TheFieldNamesOfAnEntrysLinesFollowTheInterfaceLanguage)
{
    const ScopedInterfaceLanguage german(Language::German);

    script->steps = {Client::answer("Finance : Taxes")};
    run({file("a.txt")});
    // Searched for by its beginning, because other progress lines may come before the block of
    // this entry.
    const auto line = std::find_if(progress.begin(), progress.end(),
                                   [](const std::string& l) { return l.rfind("[AI] a.txt\n", 0) == 0; });
    ASSERT_NE(line, progress.end());
    const QStringList rows = QString::fromStdString(*line).split(QLatin1Char('\n'));
    // The heading with the file name, then category, subcategory, current path and categorization
    // path.
    ASSERT_EQ(rows.size(), 5);
    for (const char* english : {"Category ", "Subcat ", "Current Path ", "Categorization Path "}) {
        EXPECT_FALSE(QString::fromStdString(*line).contains(QLatin1String(english))) << *line;
    }
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("    Kategorie "))) << *line;
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral(": Finance"))) << *line;
    EXPECT_TRUE(rows[2].endsWith(QStringLiteral(": Taxes"))) << *line;
    // Row 0 is the heading and has no field, so the colon of row 1 gives the column the rows after
    // it must share. Translated names differ in length, which is what could shift it.
    for (int i = 2; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].indexOf(QStringLiteral(": ")), rows[1].indexOf(QStringLiteral(": "))) << *line;
    }
}

// The pass over three entries: a good answer, an abstention, and a rate-limit
// error that is waited out and retried.
TEST_F(CategorizationServiceTest, GoodAnswerAbstentionAndRateLimitRetry)
{
    // Four steps serve three entries: c.txt uses two of them, the rate limit and the answer to its
    // retry.
    script->steps = {Client::answer("Finance : Taxes"), Client::answer("NO_MATCH"), Client::rate_limit(),
                     Client::answer("Documents : Invoices")};
    const auto results = run({file("a.txt"), file("b.txt"), file("c.txt")});

    ASSERT_EQ(results.size(), 3u);
    // One client serves the whole pass, also across the wait and the retry.
    EXPECT_EQ(clients_made, 1);
    EXPECT_EQ(results[0].canonicalCategory, "Finance");
    EXPECT_EQ(results[0].subcategory, "Taxes");
    EXPECT_GT(results[0].taxonomyId, 0);
    EXPECT_EQ(results[0].filePath, folder);
    EXPECT_FALSE(results[0].fromCache);
    EXPECT_TRUE(row_exists("a.txt"));
    EXPECT_TRUE(log.contains("debug Categorized 'a.txt' as 'Finance / Taxes'."));
    // The block is compared whole, so the padding that lines up the colons and the order of the
    // rows are part of the check.
    EXPECT_TRUE(has_line("[AI] a.txt\n    Category            : Finance\n    Subcat              : Taxes\n"
                         "    Current Path        : " + folder + "/a.txt" +
                         "\n    Categorization Path : " + folder + "/a.txt"))
        << "a path outside the home folder keeps its leading /";

    // The abstention: reported, nothing stored, a record with no labels.
    EXPECT_TRUE(has_line("[LLM-ERROR] b.txt (no suitable permitted category; left unassigned)"));
    // An id of -1 marks a record without a taxonomy row. The entry still has its place in the
    // results, so three entries give three records.
    EXPECT_EQ(results[1].taxonomyId, -1);
    EXPECT_TRUE(results[1].category.empty());
    EXPECT_FALSE(row_exists("b.txt"));
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].first.fileName, "b.txt");
    EXPECT_EQ(resets[0].second, "Categorization returned invalid category/subcategory and was skipped.");

    // The rate limit: 60 s counted down, then the retry is stored.
    EXPECT_EQ(lines_starting("[REMOTE]"),
              (std::vector<std::string>{"[REMOTE] Rate limit hit. Waiting 60s before retrying c.txt...",
                                        "[REMOTE] Retrying c.txt in 60s...", "[REMOTE] Retrying c.txt in 50s...",
                                        "[REMOTE] Retrying c.txt in 40s...", "[REMOTE] Retrying c.txt in 30s...",
                                        "[REMOTE] Retrying c.txt in 20s...", "[REMOTE] Retrying c.txt in 10s...",
                                        "[REMOTE] Retrying c.txt in 3s...", "[REMOTE] Retrying c.txt in 2s...",
                                        "[REMOTE] Retrying c.txt in 1s..."}));
    // The countdown speaks every ten seconds and then for the last three, but the silent stretch
    // between 10 s and 3 s is waited as well: the sleeps add up to the full 60 s.
    EXPECT_EQ(clock.slept(), std::chrono::seconds(60));
    EXPECT_TRUE(log.contains("warning Rate limit hit for 'c.txt'; retrying in 60s"));
    EXPECT_EQ(results[2].canonicalCategory, "Documents");
    EXPECT_EQ(results[2].canonicalSubcategory, "Invoices");
    EXPECT_TRUE(row_exists("c.txt"));

    // The abstained entry is handled and reported as done like the others. Being left unassigned
    // is an outcome, not an interruption.
    EXPECT_EQ(handled.size(), 3u);
    EXPECT_EQ(done, (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
}

TEST_F(CategorizationServiceTest, SecondRateLimitPropagatesAtOnceAndServerDelayIsCapped)
{
    // The single retry waits the capped delay; the second refusal fails the
    // pass without another wait.
    script->steps = {Client::rate_limit(100000), Client::rate_limit(250)};
    // The first refusal asks for 100000 s and is cut to 300 s. The second asks for 250 s, which is
    // under the cap, but the one retry is spent, so the error leaves the pass. The clock therefore
    // shows 300 s and not 550 s, and b.txt is not reached.
    EXPECT_THROW(run({file("a.txt"), file("b.txt")}), BackoffError);
    EXPECT_TRUE(log.contains("Server asked to wait 100000s before retrying 'a.txt'; waiting 300s instead"));
    EXPECT_TRUE(has_line("[REMOTE] Rate limit hit. Waiting 300s before retrying a.txt..."));
    EXPECT_TRUE(lines_starting("[REMOTE] Rate limit hit. Waiting 250s").empty());
    EXPECT_EQ(clock.slept(), std::chrono::seconds(300));
    // The failing entry is not reported as done when the exception leaves the pass.
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(script->requests.size(), 2u);
}

// The same against a server that answers HTTP 429 with a Retry-After header,
// through the OpenAI-compatible client.
TEST_F(CategorizationServiceTest, ASecondHttp429FromTheServerFailsWithoutWaitingAgain)
{
    ScriptedHttpServer server;
    // The delay travels in the header here, so this also covers the way from the HTTP response
    // through the client to the wait of the pass.
    server.server().Post("/v1/chat/completions", [](const httplib::Request&, httplib::Response& response) {
        response.status = 429;
        response.set_header("Retry-After", "40");
        response.set_content(R"({"error":{"message":"slow down"}})", "application/json");
    });
    server.start();
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    settings->set_openai_api_key("sk-test");
    // Zero switches the pacing off. Otherwise the gate between requests would add sleeps of its
    // own to the 40 s counted below.
    settings->set_remote_requests_per_minute(0);
    // Taken from the real clock, unlike the service's waits. It hides the fixture's vector of the
    // same name, which this test does not use, and serves the last check: 40 s were waited on the
    // simulated clock, while the test itself took less than 20.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THROW(service->categorize_entries(
                     {file("a.txt")}, false, stop, [this](const std::string& line) { progress.push_back(line); },
                     {}, {}, {}, [&] { return std::make_unique<LLMClient>("sk-test", "m", server.base_url() + "/v1"); },
                     {}, {}, {}, nullptr),
                 BackoffError);
    // The first request and its single retry. The second 429 ends the pass, so a single "Rate
    // limit hit" line was reported.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(clock.slept(), std::chrono::seconds(40));
    EXPECT_EQ(lines_starting("[REMOTE] Rate limit hit.").size(), 1u);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

TEST_F(CategorizationServiceTest, StopDuringCountdownEndsThePass)
{
    script->steps = {Client::rate_limit(30)};
    // Sets the flag in the third slice of a 30 s wait. Exactly three recorded sleeps then mean
    // that the flag is looked at after each slice, so a stop does not sit out the rest of the
    // countdown.
    clock.on_sleep = [this] {
        if (clock.sleeps.size() == 3) stop = true;
    };
    const auto results = run({file("a.txt"), file("b.txt")});
    // The interrupted entry gets no record and no reset, so its stored state is not touched, yet
    // it is still reported as done. A progress display that counts started and finished entries
    // stays balanced.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(done, std::vector<std::string>{"a.txt"});
    EXPECT_EQ(started, std::vector<std::string>{"a.txt"});
    EXPECT_TRUE(resets.empty());
    EXPECT_EQ(clock.sleeps.size(), 3u);
}

TEST_F(CategorizationServiceTest, NoClientNoEntriesOrStopped)
{
    // With nothing to do, or with the stop already set, the pass returns before it makes a client.
    // This matters because making one may be costly, as loading a local model is.
    EXPECT_TRUE(run({}).empty());
    stop = true;
    EXPECT_TRUE(run({file("a.txt")}).empty());
    EXPECT_EQ(clients_made, 0);
    stop = false;

    try {
        // A factory that returns null must end in a plain error with a readable text and not in a
        // null access at the first request.
        service->categorize_entries({file("a.txt")}, true, stop, {}, {}, {}, {},
                                    [] { return std::unique_ptr<ILLMClient>(); }, {}, {}, {}, nullptr);
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Failed to create LLM client.");
    }
    // Here the factory itself is an empty function. Calling it would throw std::bad_function_call,
    // which is not a std::runtime_error, so the expected type shows that it is tested before it is
    // called.
    EXPECT_THROW(service->categorize_entries({file("a.txt")}, true, stop, {}, {}, {}, {}, {}, {}, {}, {}, nullptr),
                 std::runtime_error);
}

TEST_F(CategorizationServiceTest, TimeLimitsFromSettingsAndVariables)
{
    // The variable is set to the value for one row, or left unset when there is none. A null
    // warning means that the row must log no warning at all.
    struct Case {
        LLMChoice choice;
        bool local;
        const char* variable;
        std::optional<std::string> value;
        int expected;
        const char* warning;
    };
    // The defaults are 60 s for a local model, 10 s for a remote service and 60 s for a custom
    // endpoint, each with a variable of its own. The custom endpoint ignores the remote variable:
    // 5 there still gives 60. Digits before other text count, so "45s" is 45. Zero, negative,
    // unreadable and overflowing values fall back to the default with a warning, while an empty
    // value counts as unset and is silent.
    const Case cases[] = {
        {LLMChoice::Local_7b, true, "TESSARY_LOCAL_LLM_TIMEOUT", std::nullopt, 60, nullptr},
        {LLMChoice::Remote_OpenAI, false, "TESSARY_REMOTE_LLM_TIMEOUT", std::nullopt, 10, nullptr},
        {LLMChoice::Remote_Custom, false, "TESSARY_CUSTOM_LLM_TIMEOUT", std::nullopt, 60, nullptr},
        {LLMChoice::Remote_Custom, false, "TESSARY_REMOTE_LLM_TIMEOUT", "5", 60, nullptr},
        {LLMChoice::Remote_Custom, false, "TESSARY_CUSTOM_LLM_TIMEOUT", "90", 90, nullptr},
        {LLMChoice::Remote_Gemini, false, "TESSARY_REMOTE_LLM_TIMEOUT", "45s", 45, nullptr},
        {LLMChoice::Local_7b, true, "TESSARY_LOCAL_LLM_TIMEOUT", "0", 60, "Ignoring non-positive LLM timeout '0'"},
        {LLMChoice::Local_7b, true, "TESSARY_LOCAL_LLM_TIMEOUT", "-5", 60, "Ignoring non-positive LLM timeout '-5'"},
        {LLMChoice::Local_7b, true, "TESSARY_LOCAL_LLM_TIMEOUT", "abc", 60, "Failed to parse LLM timeout 'abc': "},
        {LLMChoice::Local_7b, true, "TESSARY_LOCAL_LLM_TIMEOUT", "99999999999", 60, "Failed to parse LLM timeout"},
        {LLMChoice::Local_7b, true, "TESSARY_LOCAL_LLM_TIMEOUT", "", 60, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value.value_or("<unset>"));
        settings->set_llm_choice(c.choice);
        ScopedEnvVar variable(c.variable, c.value);
        // The log grows over all rows, so its earlier text is cut off before the check. A warning
        // left by one row would otherwise satisfy or break the next.
        const std::string before = log.text();
        EXPECT_EQ(service->resolve_llm_timeout(c.local), c.expected);
        const std::string added = log.text().substr(before.size());
        if (c.warning != nullptr) {
            EXPECT_NE(added.find(std::string("warning ") + c.warning), std::string::npos) << added;
        } else {
            EXPECT_EQ(added.find("warning"), std::string::npos) << added;
        }
    }
}

TEST_F(CategorizationServiceTest, RequestLimitAndGateSpacing)
{
    // The interval is a minute divided by the limit and rounded up: 60000 / 7 is 8571.4 and gives
    // 8572. Rounding down would let slightly more than the limit through. For 100000 the quotient
    // is 0.6 and still gives 1, so a limit never turns into no interval.
    for (const auto& [limit, interval] : std::vector<std::pair<int, std::int64_t>>{
             {60, 1000}, {7, 8572}, {1, 60000}, {100000, 1}}) {
        EXPECT_EQ(LLMRequestLimits::request_interval_ms(limit), interval) << limit;
    }

    settings->set_remote_requests_per_minute(30);
    EXPECT_EQ(service->resolve_remote_requests_per_minute(), 30);
    {
        // The variable overrides the 30 from the settings. Zero means no limit, and the gate is
        // then an empty function, which a caller has to test before calling it.
        ScopedEnvVar off("TESSARY_REMOTE_REQUESTS_PER_MINUTE", "0");
        EXPECT_EQ(service->resolve_remote_requests_per_minute(), 0);
        EXPECT_FALSE(service->make_request_gate(false, {}, stop));
    }
    {
        // A negative value is taken as zero, which means no limit.
        ScopedEnvVar negative("TESSARY_REMOTE_REQUESTS_PER_MINUTE", "-3");
        EXPECT_EQ(service->resolve_remote_requests_per_minute(), 0);
    }
    {
        // A value that cannot be read falls back to the setting and leaves a warning, unlike zero,
        // which is a valid choice.
        ScopedEnvVar bad("TESSARY_REMOTE_REQUESTS_PER_MINUTE", "many");
        EXPECT_EQ(service->resolve_remote_requests_per_minute(), 30);
        EXPECT_TRUE(log.contains("warning Failed to parse remote request limit 'many': "));
    }
    EXPECT_FALSE(service->make_request_gate(true, {}, stop)) << "a local model is never paced";

    // Seven requests a minute: the second waits 8.572 s, in slices of at
    // most 250 ms, announced once.
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    settings->set_openai_api_key("sk-test");
    // Set for the rest of the test, in place of the 30 still stored in the settings.
    env().set("TESSARY_REMOTE_REQUESTS_PER_MINUTE", "7");
    script->steps = {Client::answer("Finance : Taxes"), Client::answer("Finance : Receipts")};
    const auto results = run({file("a.txt"), file("b.txt")}, false);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(lines_starting("[REMOTE]"),
              std::vector<std::string>{
                  "[REMOTE] Waiting 8.6s to respect the configured request limit before b.txt..."});
    // 8572 ms are 34 slices of 250 ms and one of 72 ms. Short slices keep the pass responsive to a
    // stop, and the exact sum shows that slicing adds no time. The progress line rounds to 8.6 s.
    EXPECT_EQ(clock.slept(), std::chrono::milliseconds(8572));
    for (const auto& slice : clock.sleeps) EXPECT_LE(slice.count(), 250);
}

// A stop while pacing, like missing credentials, sends nothing: the stored
// result of the entry stays and it is not reported as a bad answer.
TEST_F(CategorizationServiceTest, StopWhilePacingKeepsStoredResult)
{
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    settings->set_openai_api_key("sk-test");
    // Two requests a minute put 30 s between them, so a.txt goes out at once and b.txt has to
    // wait. The stop arrives in the first slice of that wait.
    settings->set_remote_requests_per_minute(2);
    // Under a whitelist a row stored without its policy is not reused, so the
    // model would be asked for b.txt.
    settings->set_use_whitelist(true);
    settings->set_allowed_categories({"Finance", "Projects"});
    store_row("b.txt", "Projects", "Plans");
    clock.on_sleep = [this] { stop = true; };
    script->steps = {Client::answer("Finance : Taxes")};

    const auto results = run({file("a.txt"), file("b.txt"), file("c.txt")}, false);
    // b.txt has a record without labels and c.txt has none, because the pass ends before its turn.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].taxonomyId, -1);
    EXPECT_EQ(script->requests.size(), 1u);
    // Removing the row is how an unusable answer is cleaned up. Nothing was asked for b.txt, so
    // its earlier result has to survive.
    EXPECT_TRUE(row_exists("b.txt"));
    EXPECT_TRUE(resets.empty());
    EXPECT_FALSE(log.contains("invalid category/subcategory"));
    EXPECT_EQ(clock.sleeps.size(), 1u);
}

TEST_F(CategorizationServiceTest, CredentialChecks)
{
    // Each row prepares its settings through a function, then checks the three ways of asking:
    // with a message, without one, and for a request, which reports a progress line naming the
    // entry.
    struct Case {
        LLMChoice choice;
        std::function<void(Settings&)> set_up;
        bool ok;
        std::string message;
        std::string line;
    };
    CustomApiEndpoint complete{"api_1", "Mine", "", "http://127.0.0.1:9", "", "model-x", false};
    // Differs from the complete endpoint in the missing model alone, which is enough to refuse it.
    // The last row names an endpoint id that was never added and expects the same message.
    CustomApiEndpoint incomplete = complete;
    incomplete.model.clear();
    const Case cases[] = {
        {LLMChoice::Local_7b, [](Settings&) {}, true, "", ""},
        {LLMChoice::Remote_OpenAI, [](Settings&) {}, false,
         "Remote model credentials are missing. Enter your OpenAI API key in the Select LLM dialog.",
         "[REMOTE] a.txt (missing OpenAI API key)"},
        {LLMChoice::Remote_OpenAI, [](Settings& s) { s.set_openai_api_key("sk-1"); }, true, "", ""},
        {LLMChoice::Remote_Gemini, [](Settings&) {}, false,
         "Remote model credentials are missing. Enter your Gemini API key in the Select LLM dialog.",
         "[REMOTE] a.txt (missing Gemini API key)"},
        {LLMChoice::Remote_Custom,
         [&](Settings& s) { s.set_active_custom_api_id(s.upsert_custom_api_endpoint(complete)); }, true, "", ""},
        {LLMChoice::Remote_Custom,
         [&](Settings& s) { s.set_active_custom_api_id(s.upsert_custom_api_endpoint(incomplete)); }, false,
         "Custom API endpoint is missing required settings. Please edit it in the Select LLM dialog.",
         "[REMOTE] a.txt (missing custom API settings)"},
        {LLMChoice::Remote_Custom, [](Settings& s) { s.set_active_custom_api_id("api_none"); }, false,
         "Custom API endpoint is missing required settings. Please edit it in the Select LLM dialog.",
         "[REMOTE] a.txt (missing custom API settings)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(llm_choice_to_string(c.choice) + " " + c.message);
        Settings fresh;
        c.set_up(fresh);
        fresh.set_llm_choice(c.choice);
        // A checker of its own per row, built on that row's settings. The fixture's service keeps
        // its settings and is not involved.
        CategorizationService checker(fresh, *database, log.logger(), nullptr);
        std::string message;
        EXPECT_EQ(checker.ensure_remote_credentials(&message), c.ok);
        EXPECT_EQ(message, c.message);
        // The message is optional: a null pointer must give the same verdict.
        EXPECT_TRUE(checker.ensure_remote_credentials(nullptr) == c.ok);
        std::vector<std::string> lines;
        EXPECT_EQ(checker.ensure_remote_credentials_for_request(
                      "a.txt", [&](const std::string& line) { lines.push_back(line); }),
                  c.ok);
        // A refused request reports one line; an accepted one reports none.
        EXPECT_EQ(lines, c.ok ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
}

TEST_F(CategorizationServiceTest, MissingKeyInAPassSendsNothingAndKeepsRows)
{
    // The provider is chosen without a key. The entry then has a record without labels and one
    // progress line, and since no model was asked there is no reset that could remove a stored
    // row.
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    const auto results = run({file("a.txt")}, false);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].taxonomyId, -1);
    EXPECT_TRUE(script->requests.empty());
    EXPECT_EQ(progress, std::vector<std::string>{"[REMOTE] a.txt (missing OpenAI API key)"});
    EXPECT_TRUE(log.contains("error [REMOTE] a.txt (missing OpenAI API key)"));
    EXPECT_TRUE(resets.empty());
}

TEST_F(CategorizationServiceTest, CachedAnswerIsReusedAndStoredAgain)
{
    store_row("a.txt", "Finance", "Taxes");
    const auto results = run({file("a.txt")});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(script->requests.empty());
    EXPECT_EQ(results[0].canonicalSubcategory, "Taxes");
    // A reused answer comes out as a result like a new one, without the cache mark; the [CACHE]
    // heading in the progress is what tells them apart.
    EXPECT_FALSE(results[0].fromCache);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress[0].rfind("[CACHE] a.txt\n    Category            : Finance", 0), 0u);

    // Under a whitelist only rows stored with the same whitelist and style
    // are reused.
    settings->set_use_whitelist(true);
    settings->set_allowed_categories({"Finance"});
    script->steps = {Client::answer("Finance : Taxes")};
    // The stored row carries no whitelist policy, so it does not count once a whitelist is active,
    // although its labels would be allowed. The model is asked, and the new row replaces it.
    run({file("a.txt")});
    EXPECT_EQ(script->requests.size(), 1u);
    EXPECT_EQ(database->get_categorization_policy(folder, "a.txt", FileType::File),
              service->whitelist_cache_policy());
    EXPECT_EQ(service->whitelist_cache_policy().rfind("literal-whitelist-v1:", 0), 0u);
    // The policy is a fixed prefix and 64 characters after it. It is stored with the row and
    // compared at the next lookup, so a different whitelist or style makes the row count as
    // missing.
    EXPECT_EQ(service->whitelist_cache_policy().size(), std::string("literal-whitelist-v1:").size() + 64);
    run({file("a.txt")});
    EXPECT_EQ(script->requests.size(), 1u) << "the row made under this whitelist is reused";
    // Switching the hints changes the style and with it the policy. The labels and the whitelist
    // are the same as before, yet the entry is asked again.
    settings->set_use_consistency_hints(true);
    script->steps = {Client::answer("Finance : Taxes")};
    run({file("a.txt")});
    EXPECT_EQ(script->requests.size(), 2u) << "the other style is asked again";
}

// Each entry's row is looked up in its own turn: a cached entry in the
// middle of the pass is not asked, and one whose row is not under the
// whitelist still is.
TEST_F(CategorizationServiceTest, ACachedEntryBetweenAskedOnesIsNotAsked)
{
    // Cached before the pass, between two entries that are not. Two steps are queued for three
    // entries, so a request for b.txt would use up the answer meant for c.txt.
    store_row("b.txt", "Projects", "Plans");
    script->steps = {Client::answer("Finance : Taxes"), Client::answer("Documents : Invoices")};
    const auto results = run({file("a.txt"), file("b.txt"), file("c.txt")});
    ASSERT_EQ(results.size(), 3u);
    ASSERT_EQ(script->requests.size(), 2u);
    EXPECT_EQ(script->requests[0].name, "a.txt");
    EXPECT_EQ(script->requests[1].name, "c.txt");
    EXPECT_EQ(results[1].canonicalCategory, "Projects");
    EXPECT_EQ(lines_starting("[CACHE] b.txt").size(), 1u);
    EXPECT_EQ(results[2].canonicalCategory, "Documents");

    settings->set_use_whitelist(true);
    settings->set_allowed_categories({"Finance", "Projects"});
    // Neither c.txt, stored by the first pass, nor this row was made under the whitelist. Both are
    // asked, which brings the count from two to four.
    store_row("d.txt", "Projects", "Plans");
    script->steps = {Client::answer("Finance : Taxes"), Client::answer("Projects : Plans")};
    run({file("c.txt"), file("d.txt")});
    ASSERT_EQ(script->requests.size(), 4u);
    EXPECT_EQ(script->requests[3].name, "d.txt");
}

TEST_F(CategorizationServiceTest, WhitelistRefusalAndInvalidAnswers)
{
    settings->set_use_whitelist(true);
    settings->set_allowed_categories({"Finance"});
    // Two different refusals: the first answer is well formed but its category is not allowed, the
    // second is allowed but repeats the category as subcategory. Each has its own progress text,
    // and both reset their entry.
    script->steps = {Client::answer("Travel : Tickets"), Client::answer("Finance : Finance")};
    const auto results = run({file("a.txt"), file("b.txt")});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(has_line("[LLM-ERROR] a.txt (answer outside the active whitelist; left unassigned)"));
    EXPECT_TRUE(has_line("[LLM-ERROR] b.txt (invalid category/subcategory: Category and subcategory are identical)"));
    EXPECT_TRUE(log.contains(
        "warning Invalid LLM output for 'b.txt': Category and subcategory are identical (cat='Finance', sub='Finance')"));
    EXPECT_EQ(resets.size(), 2u);
}

// Every unusable answer leaves its entry unassigned with the reason in its
// record; bytes that are not UTF-8 are one of them, never mended into labels.
TEST_F(CategorizationServiceTest, AnUnusableAnswerSaysWhyInItsRecord)
{
    settings->set_use_whitelist(true);
    settings->set_allowed_categories({"Finance"});
    struct Case {
        std::string answer;
        std::string progress_line; // for the entry "x.txt"
        std::string reason;
    };
    // The bytes in the first answer are split over two literals because a hex escape takes in
    // every hex digit that follows, and the "a" of "ance" is one. The second answer ends in the
    // middle of a two-byte character, which must be refused like the stray bytes.
    const std::vector<Case> cases = {
        {"Fin\xff\xfe" "ance : Ta\xc3xes", "[LLM-ERROR] x.txt (answer is not valid UTF-8 text; left unassigned)",
         "The model's answer is not valid UTF-8 text."},
        {"Finance : Tax\xc3", "[LLM-ERROR] x.txt (answer is not valid UTF-8 text; left unassigned)",
         "The model's answer is not valid UTF-8 text."},
        {"NO_MATCH", "[LLM-ERROR] x.txt (no suitable permitted category; left unassigned)",
         "The model found no suitable permitted category."},
        {"Travel : Tickets", "[LLM-ERROR] x.txt (answer outside the active whitelist; left unassigned)",
         "The model's answer 'Travel : Tickets' lies outside the active whitelist."},
        {"Finance : Finance", "[LLM-ERROR] x.txt (invalid category/subcategory: Category and subcategory are identical)",
         "The model's answer is not a valid category: Category and subcategory are identical."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        progress.clear();
        script->steps = {Client::answer(c.answer)};
        const auto results = run({file("x.txt")});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].taxonomyId, -1);
        EXPECT_TRUE(results[0].category.empty()) << results[0].category;
        EXPECT_EQ(results[0].unassignedReason, c.reason);
        EXPECT_TRUE(has_line(c.progress_line));
        // The same file name is used by all rows. That works because a refused answer stores
        // nothing, so the next row has no cached result to fall back on.
        EXPECT_FALSE(row_exists("x.txt"));
    }
    // A usable answer after all the refusals: the reason must be empty, so it can serve as a sign
    // that an entry was left unassigned.
    script->steps = {Client::answer("Finance : Taxes")};
    const auto good = run({file("x.txt")});
    ASSERT_EQ(good.size(), 1u);
    EXPECT_TRUE(good[0].unassignedReason.empty());
}

// An answer the cache cannot record (its database closed, or kept locked by
// another program) has no taxonomy row: the entry is skipped with a reason
// that names the cache, never as a bad answer, carries no labels (so neither
// review applies it) and leaves nothing behind, so a run that can write asks
// for it again.
TEST_F(CategorizationServiceTest, AnAnswerTheCacheCannotRecordIsSkippedWithTheCachesReason)
{
    // The two ways a write can fail here. A closed cache stays closed, while a lock can be
    // released, so just the second row goes on to a repeated run.
    struct Case {
        const char* name;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"closed", "The answer could not be recorded: the categorization cache could not be written (unable to open "
                   "database file). The entry is asked again at the next run."},
        {"locked", "The answer could not be recorded: the categorization cache is locked by another program "
                   "(database is locked). The entry is asked again at the next run."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resets.clear();
        progress.clear();
        script->requests.clear();
        const bool locked = std::string(c.name) == "locked";
        // Filled in one of two ways below and destroyed at the end of the round, after the
        // connection that is declared next.
        std::optional<DatabaseManager> cache;
        // Another program's connection, holding the write lock.
        std::unique_ptr<sqlite3, decltype(&sqlite3_close)> other(nullptr, &sqlite3_close);
        if (locked) {
            cache.emplace(settings->get_config_dir(), std::chrono::milliseconds(20));
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open(cache->database_path().c_str(), &raw), SQLITE_OK);
            // Owned from here on, so the connection is closed even when a later ASSERT leaves the
            // test early.
            other.reset(raw);
            // BEGIN IMMEDIATE takes the write lock at once, without a write of its own. The cache
            // can still be opened and read, but storing the answer meets "database is locked".
            ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
        } else {
            // An ordinary file where the cache expects its directory, so no database can be opened
            // below it.
            const fs::path blocker = env().root() / "not-a-folder";
            std::ofstream(blocker) << "x";
            cache.emplace(Utils::path_to_utf8(blocker));
            ASSERT_FALSE(cache->is_open());
        }
        CategorizationService service_on_cache(*settings, *cache, log.logger(), nullptr);
        service_on_cache.timing = clock.timing();
        // Answers each request by function and not from the queue of steps, so both rows and the
        // repeated run get the same answer.
        script->answer_for = [](const ScriptedRequest&) { return std::string("Finance : Taxes"); };
        const auto results = service_on_cache.categorize_entries(
            {file("a.txt")}, true, stop, [this](const std::string& line) { progress.push_back(line); }, {}, {},
            [this](const CategorizedFile& f, const std::string& reason) { resets.emplace_back(f, reason); },
            factory(), {}, {}, {}, nullptr);
        ASSERT_EQ(results.size(), 1u);
        // The model did give a good answer, but without a row for it the record must not carry its
        // labels, or a later step could act on a result that was never stored.
        EXPECT_EQ(results[0].taxonomyId, -1);
        EXPECT_TRUE(results[0].category.empty()) << results[0].category;
        EXPECT_TRUE(results[0].subcategory.empty()) << results[0].subcategory;
        EXPECT_TRUE(results[0].canonicalCategory.empty()) << results[0].canonicalCategory;
        EXPECT_EQ(results[0].unassignedReason, c.reason);
        // No reset either: a reset reports a bad answer, and this answer was fine.
        EXPECT_TRUE(resets.empty()) << resets.front().second;
        EXPECT_EQ(log.count("invalid"), 0u) << log.text();
        if (!locked) {
            continue;
        }
        // Releases the lock, so the same service can write again.
        ASSERT_EQ(sqlite3_exec(other.get(), "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
        const auto again = service_on_cache.categorize_entries(
            {file("a.txt")}, true, stop, {}, {}, {}, {}, factory(), {}, {}, {}, nullptr);
        ASSERT_EQ(again.size(), 1u);
        // One request from each run. If the first run had left anything behind, the second would
        // have found it and not asked.
        EXPECT_EQ(script->requests.size(), 2u) << "the second run was not asked again";
        EXPECT_EQ(again[0].category, "Finance");
        EXPECT_TRUE(again[0].unassignedReason.empty()) << again[0].unassignedReason;
    }
}

// A request too large for the service's context and a server error belong to
// their entries: each stays unassigned with the error as its reason and the
// pass goes on. A server that goes away (the connection of a request closed
// unanswered, then refused) is waited for, as long as one request may wait
// (30 s, in growing steps), and then ends the pass; what was stored before
// stays.
TEST_F(CategorizationServiceTest, EntryFailuresLeaveTheirEntriesAServerThatWentAwayEndsThePass)
{
    // Answers four requests and then goes away. The replies go by the request's number: the first
    // is too large, the third breaks, the second and fourth are answered well.
    VanishingModelServer server(4, [](std::size_t number, const std::string&) -> VanishingModelServer::Reply {
        switch (number) {
        case 1: return {413, R"({"error":{"message":"prompt is too long"}})"};
        case 3: return {500, R"({"error":{"message":"upstream broke"}})"};
        default: return {200, R"({"choices":[{"message":{"content":"Finance : Taxes"}}]})"};
        }
    });
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    settings->set_openai_api_key("sk-test");
    settings->set_remote_requests_per_minute(0);
    // Makes a real HTTP client for this server and hides the fixture's scripted factory; for that
    // reason the pass is called directly and not through run().
    const auto factory = [&] { return std::make_unique<LLMClient>("sk-test", "m", server.base_url()); };
    std::vector<CategorizedFile> delivered;
    try {
        service->categorize_entries(
            {file("long.txt"), file("b.txt"), file("c.txt"), file("d.txt"), file("e.txt"), file("f.txt")}, false,
            stop, [this](const std::string& line) { progress.push_back(line); }, {},
            [this](const FileEntry& e) { done.push_back(e.file_name); }, {}, factory, {}, {},
            [&delivered](const CategorizedFile& f) { delivered.push_back(f); }, nullptr);
        FAIL() << "a server that went away must end the pass";
    } catch (const RemoteTransportError& error) {
        // The first loss was a connection closed without an answer, but the attempts after it
        // found the port closed. The exception reports the last of these, so its kind is Refused.
        EXPECT_EQ(error.kind(), RemoteTransportError::Kind::Refused) << error.what();
        EXPECT_EQ(error.host(), server.host());
        EXPECT_EQ(std::string(error.what()).rfind("Network Error: ", 0), 0u) << error.what();
    }

    struct Expected {
        std::string name;
        std::string reason_part; // empty: categorized
    };
    // The entries that got a record, in order. e.txt, whose request was lost, and f.txt are
    // missing, because the pass ended before they had one.
    const std::vector<Expected> expected = {
        {"long.txt", "input exceeds its context budget"},
        {"b.txt", ""},
        {"c.txt", "The model could not categorize this entry: Server Error: Remote LLM returned HTTP 500: "
                  "upstream broke"},
        {"d.txt", ""},
    };
    ASSERT_EQ(delivered.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(delivered[i].fileName, expected[i].name);
        EXPECT_EQ(row_exists(expected[i].name), expected[i].reason_part.empty());
        // The name is followed by " (" so that the prefix cannot match an entry whose name merely
        // begins the same way.
        EXPECT_EQ(lines_starting("[LLM-ERROR] " + expected[i].name + " (").size(),
                  expected[i].reason_part.empty() ? 0u : 1u);
        if (expected[i].reason_part.empty()) {
            EXPECT_EQ(delivered[i].canonicalCategory, "Finance");
            EXPECT_TRUE(delivered[i].unassignedReason.empty()) << delivered[i].unassignedReason;
        } else {
            EXPECT_EQ(delivered[i].taxonomyId, -1);
            EXPECT_TRUE(delivered[i].category.empty());
            EXPECT_NE(delivered[i].unassignedReason.find(expected[i].reason_part), std::string::npos)
                << delivered[i].unassignedReason;
        }
    }
    EXPECT_EQ(done, (std::vector<std::string>{"long.txt", "b.txt", "c.txt", "d.txt"}));
    // e.txt: its request went unanswered, and its later attempts found the
    // port closed; f.txt was never asked.
    EXPECT_EQ(server.requests(), 5u);
    EXPECT_TRUE(server.vanished());
    std::vector<std::string> waits;
    // The steps double until the budget of 30 s runs short: after 1 + 2 + 4 + 8 = 15 s the next
    // would be 16, and the 15 that are left are used.
    for (const int wait : {1, 2, 4, 8, 15}) {
        waits.push_back("[REMOTE] Waiting for the server at " + server.host() +
                        ": it did not take the connection. Retrying e.txt in " + std::to_string(wait) + "s...");
    }
    EXPECT_EQ(lines_starting("[REMOTE] Waiting for the server"), waits);
    EXPECT_TRUE(lines_starting("[LLM-ERROR] f.txt").empty());
    EXPECT_EQ(clock.slept(), std::chrono::seconds(30));
    EXPECT_TRUE(log.contains("warning Connection to the model server " + server.host() + " failed for 'e.txt'"));
}

// A server that fails every request (itself, or a proxy answering for a
// dead one), or refuses each as one it cannot process (a short request of
// plain text as well), ends the pass after the first few requests, as a
// server that went away does; once it has answered one, such a failure
// fails only its own entry and the pass goes on. A server that refused the
// first files for what they carried and answers plain text is one of those.
TEST_F(CategorizationServiceTest, AServerFailingEveryRequestEndsThePassAfterTheFirstFew)
{
    // The asked count is what reaches the server, including the plain-text request that follows a
    // run of refusals. The kind is read just for rows that end the pass.
    struct Case {
        const char* name;
        int status;
        bool first_answered;
        bool plain_text_answered;
        std::size_t asked;
        bool ends;
        RemoteTransportError::Kind kind;
        const char* reason_part;
    };
    // Traced for six entries: HTTP 500 each time ends after 3 requests. HTTP 400 each time takes 3
    // plus one plain-text request, so 4. If that plain-text request is answered the pass goes on,
    // giving 6 + 1 = 7. Once the first entry was answered the other five fail on their own, and no
    // plain-text request is sent, so it stays at 6.
    const std::vector<Case> cases = {
        {"every request fails", 500, false, false, 3, true, RemoteTransportError::Kind::ServerErrors, "HTTP 500"},
        {"the first is answered", 500, true, false, 6, false, {}, "HTTP 500"},
        {"every request is refused", 400, false, false, 4, true, RemoteTransportError::Kind::RequestsRefused,
         "The model could not process this file: no backend"},
        {"the first is answered, the rest refused", 400, true, false, 6, false, {},
         "The model could not process this file: no backend"},
        {"the files are refused, plain text is not", 400, false, true, 7, false, {},
         "The model could not process this file: no backend"},
    };
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    settings->set_openai_api_key("sk-test");
    settings->set_remote_requests_per_minute(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VanishingModelServer server(VanishingModelServer::kNeverVanishes,
                                    [&c](std::size_t number, const std::string& body) -> VanishingModelServer::Reply {
                                        // Recognises the plain-text request by its fixed sentence,
                                        // so the server can treat it differently from the requests
                                        // that carry files.
                                        const bool plain = body.find("Reply with the word OK.") != std::string::npos;
                                        if ((c.first_answered && number == 1) || (plain && c.plain_text_answered)) {
                                            return {200, R"({"choices":[{"message":{"content":"Finance : Taxes"}}]})"};
                                        }
                                        return {c.status, R"({"error":{"message":"no backend"}})"};
                                    });
        const auto factory = [&] { return std::make_unique<LLMClient>("sk-test", "m", server.base_url()); };
        std::vector<FileEntry> entries;
        // The row's name is part of each file name. Without it a later row would find answers
        // stored by an earlier one, and the request counts would be too low.
        for (int i = 0; i < 6; ++i) entries.push_back(file(std::string(c.name) + std::to_string(i) + ".txt"));
        std::vector<CategorizedFile> delivered;
        bool ended = false;
        try {
            service->categorize_entries(entries, false, stop, {}, {}, {}, {}, factory, {}, {},
                                        [&delivered](const CategorizedFile& f) { delivered.push_back(f); }, nullptr);
        } catch (const RemoteTransportError& error) {
            ended = true;
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_EQ(error.host(), server.host());
        }
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(server.requests(), c.asked);
        // The first two failures are delivered as they happen. The third one decides that the
        // server is at fault and leaves as an exception, so it has no record.
        EXPECT_EQ(delivered.size(), c.ends ? 2u : 6u);
        for (const auto& record : delivered) {
            if (record.taxonomyId != -1) continue;
            EXPECT_NE(record.unassignedReason.find(c.reason_part), std::string::npos) << record.unassignedReason;
        }
    }
}

// A request the server cannot process (its tokenizer cannot take one file's
// name, a value it does not accept) fails that entry alone, with the
// server's own words as its reason, and the pass goes on; so does a request
// too large for it. A key the server refuses or a model it does not have
// fails every request alike and ends the pass at once.
TEST_F(CategorizationServiceTest, ARequestTheServerCannotProcessFailsOnlyItsEntry)
{
    struct Case {
        int status;
        std::string body;
        std::string reason; // empty: the pass ends with `ends_with`
        std::string ends_with;
    };
    // The first three rows belong to the request and give a reason; the last three would hit any
    // request and give the text of the exception. Exactly one of the two strings is filled, and
    // the loop below branches on that.
    const std::vector<Case> cases = {
        {400, R"({"error":{"message":"unordered_map::at"}})",
         "The model could not process this file: unordered_map::at", ""},
        {422, R"({"error":{"message":"invalid 'messages'"}})",
         "The model could not process this file: invalid 'messages'", ""},
        {413, R"({"error":{"message":"request entity too large"}})",
         "The model could not process this file: Remote LLM input exceeds its context budget: request entity too "
         "large",
         ""},
        {401, "", "", "Authentication Error: Remote LLM returned HTTP 401"},
        {403, R"({"error":{"message":"forbidden"}})", "",
         "Authorization Error: Remote LLM returned HTTP 403: forbidden"},
        {404, R"({"error":{"message":"model 'm' not found"}})", "",
         "Client Error: Remote LLM returned HTTP 404: model 'm' not found"},
    };
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    settings->set_openai_api_key("sk-test");
    settings->set_remote_requests_per_minute(0);
    // Accented letters written as UTF-8 bytes. This is the middle entry, so the one before it
    // shows that the server works and the one after it shows whether the pass went on.
    const std::string refused = "Caf\xc3\xa9 r\xc3\xa9sum\xc3\xa9.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        progress.clear();
        // Every row uses the same two names. Their rows must go first, or the pass would take them
        // from the cache and the server would see fewer requests than are checked below.
        database->remove_file_categorization(folder, "a.txt", FileType::File);
        database->remove_file_categorization(folder, "b.txt", FileType::File);
        VanishingModelServer server(VanishingModelServer::kNeverVanishes,
                                    [&c](std::size_t, const std::string& body) -> VanishingModelServer::Reply {
                                        // The plain ASCII start of the name is enough to find the
                                        // request, however the client writes the accented letters
                                        // in its JSON body.
                                        if (body.find("Caf") != std::string::npos) {
                                            return {c.status, c.body};
                                        }
                                        return {200, R"({"choices":[{"message":{"content":"Finance : Taxes"}}]})"};
                                    });
        const auto factory = [&] { return std::make_unique<LLMClient>("sk-test", "m", server.base_url()); };
        std::vector<CategorizedFile> delivered;
        // Wrapped in a function because one branch expects it to throw and the other expects it
        // not to.
        const auto pass = [&] {
            service->categorize_entries({file("a.txt"), file(refused), file("b.txt")}, false, stop,
                                        [this](const std::string& line) { progress.push_back(line); }, {}, {}, {},
                                        factory, {}, {},
                                        [&delivered](const CategorizedFile& f) { delivered.push_back(f); }, nullptr);
        };
        if (!c.ends_with.empty()) {
            try {
                pass();
                ADD_FAILURE() << "the pass must end";
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(error.what(), c.ends_with);
            }
            ASSERT_EQ(delivered.size(), 1u);
            // One request for a.txt and one for the refused name. b.txt is not asked, since a bad
            // key or a missing model would fail it as well, and this holds even though the server
            // had already answered once.
            EXPECT_EQ(server.requests(), 2u);
            continue;
        }
        ASSERT_NO_THROW(pass());
        ASSERT_EQ(delivered.size(), 3u);
        for (const auto& record : delivered) {
            SCOPED_TRACE(record.fileName);
            if (record.fileName == refused) {
                EXPECT_EQ(record.taxonomyId, -1);
                EXPECT_TRUE(record.category.empty());
                EXPECT_EQ(record.unassignedReason, c.reason);
                // The refused entry leaves no row, so the next run asks for it again, while its
                // neighbours keep theirs.
                EXPECT_FALSE(row_exists(refused));
                EXPECT_EQ(lines_starting("[LLM-ERROR] " + refused + " (").size(), 1u);
            } else {
                EXPECT_EQ(record.canonicalCategory, "Finance");
                EXPECT_TRUE(record.unassignedReason.empty()) << record.unassignedReason;
                EXPECT_TRUE(row_exists(record.fileName));
            }
        }
    }
}

// The local model failing on one prompt (its tokenizer cannot take the
// name) fails that entry alone and the pass goes on, also when it fails on
// each of the first prompts and answers plain text; a model that fails on
// plain text as well ends the pass with one message.
TEST_F(CategorizationServiceTest, ALocalModelFailingOnOnePromptFailsOnlyThatEntry)
{
    // The refusal comes after a good answer, so the model is known to work and no plain-text
    // request is needed.
    script->steps = {Client::answer("Finance : Taxes"), Client::refuse("unordered_map::at"),
                     Client::answer("Finance : Taxes")};
    const auto results = run({file("a.txt"), file("na\xc3\xafve.txt"), file("b.txt")});
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].canonicalCategory, "Finance");
    EXPECT_EQ(results[1].taxonomyId, -1);
    EXPECT_EQ(results[1].unassignedReason, "The model could not process this file: unordered_map::at");
    EXPECT_EQ(results[2].canonicalCategory, "Finance");
    EXPECT_EQ(done.size(), 3u);

    const std::vector<FileEntry> refused = {file("c.txt"), file("d.txt"), file("e.txt"), file("f.txt")};
    // The same four refusals twice, and just the reply to the plain-text prompt differs. That
    // reply alone decides whether the files or the model are to blame.
    for (const bool plain_text_answered : {true, false}) {
        SCOPED_TRACE(plain_text_answered);
        // Replaces whatever is left in the queue. When the model is found at fault the pass ends
        // at the third refusal, so one step would stay behind otherwise.
        script->steps.assign(refused.size(), Client::refuse("unordered_map::at"));
        script->prompts.clear();
        // Serves the plain-text prompt, which is recorded under prompts and not among the requests
        // that carry an entry.
        script->complete = [plain_text_answered](const std::string&) -> std::string {
            if (!plain_text_answered) {
                throw RequestRefusedError("unordered_map::at", "unordered_map::at");
            }
            return "OK";
        };
        handled.clear();
        try {
            run(refused);
            // Both branches check the flag, so a pass that ends when it should go on fails the
            // test, and so does the opposite.
            EXPECT_TRUE(plain_text_answered) << "a model failing on every prompt must end the pass";
            EXPECT_EQ(handled.size(), refused.size());
        } catch (const std::runtime_error& error) {
            EXPECT_FALSE(plain_text_answered) << error.what();
            EXPECT_EQ(std::string(error.what()),
                      "The local model could not process any of the first 3 requests: unordered_map::at");
            // The records of c.txt and d.txt. The third refusal leads to the plain-text prompt and
            // then to the exception.
            EXPECT_EQ(handled.size(), 2u);
        }
        // Asked once in both cases: after it was answered the fourth refusal fails its own entry
        // and does not ask again.
        EXPECT_EQ(script->prompts, std::vector<std::string>{"Reply with the word OK."});
        for (const auto& record : handled) {
            EXPECT_EQ(record.unassignedReason, "The model could not process this file: unordered_map::at");
        }
    }
}

// A server still loading its model answers 503 for its first seconds (a job
// started together with it): each request waits, for the delay the server
// names or a growing one of 1, 2, 4 s..., and says so. Until the server has
// answered once the pass waits for as long as it keeps saying so (a 45 s
// load costs no file), in steps of at most 5 s, up to 10 minutes in all;
// after that a request waits at most 30 s and then fails its entry. A model
// that never loads fails the first entry after the 10 minutes, and the next
// ones at once, which ends the pass as a server failing every request does.
// A stop ends a wait at once.
TEST_F(CategorizationServiceTest, AServerStillLoadingItsModelIsWaitedFor)
{
    // The server first gives some good answers, then a number of 503 replies, then good answers
    // again. The waits are what the pass has to do in between, in the order it reports them.
    struct Case {
        const char* name;
        std::size_t answered_first; // requests answered before the 503s (0: none)
        std::size_t loading;        // requests answered "Loading model" then
        const char* headers;
        std::vector<int> waits;     // seconds, in the order waited
        bool before_first_answer;   // the waits' account
        std::size_t categorized;    // of the 4 entries
        bool ends;
    };
    const std::size_t kForever = VanishingModelServer::kNeverVanishes;
    // After 1 + 2 + 4 = 7 s come steps of 5 s: 118 of them reach 597, and the last is cut to 3 so
    // that the sum is exactly 600. That makes 122 waits.
    std::vector<int> ten_minutes = {1, 2, 4};
    for (int waited = 7; waited < 600; waited += std::min(5, 600 - waited)) {
        ten_minutes.push_back(std::min(5, 600 - waited));
    }
    // Here the last step is not cut, as the server and not the budget ends the wait. From 7 s on
    // eight steps of 5 s follow, so the pass waits 47 s in 11 steps for a load of 45 s.
    std::vector<int> loading_45s = {1, 2, 4};
    for (int waited = 7; waited < 45; waited += 5) {
        loading_45s.push_back(5);
    }
    // The named delay replaces the growing one: 5 and 5, not 1 and 2. In the fourth row the server
    // has answered once, so its waits are reported without the ten-minute account.
    const std::vector<Case> cases = {
        {"a growing delay", 0, 3, "", {1, 2, 4}, true, 4, false},
        {"the delay the server names", 0, 2, "Retry-After: 5\r\n", {5, 5}, true, 4, false},
        {"a load of 45 seconds", 0, loading_45s.size(), "", loading_45s, true, 4, false},
        {"a reload after the first answer", 1, 2, "", {1, 2}, false, 4, false},
        {"a model that never loads", 0, kForever, "", ten_minutes, true, 0, true},
    };
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    settings->set_openai_api_key("sk-test");
    settings->set_remote_requests_per_minute(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress.clear();
        clock.sleeps.clear();
        const Case* current = &c;
        VanishingModelServer server(VanishingModelServer::kNeverVanishes,
                                    [current](std::size_t number, const std::string&) -> VanishingModelServer::Reply {
                                        // The endless case is tested by itself, so its marker is
                                        // never added to another count. Otherwise the replies with
                                        // 503 are those after the first answered ones, up to the
                                        // given number.
                                        const bool loading = number > current->answered_first &&
                                                             (current->loading == VanishingModelServer::kNeverVanishes ||
                                                              number <= current->answered_first + current->loading);
                                        if (loading) {
                                            return {503, R"({"error":{"code":503,"message":"Loading model"}})",
                                                    current->headers};
                                        }
                                        return {200, R"({"choices":[{"message":{"content":"Finance : Taxes"}}]})"};
                                    });
        const auto factory = [&] { return std::make_unique<LLMClient>("sk-test", "m", server.base_url()); };
        std::vector<FileEntry> entries;
        for (int i = 0; i < 4; ++i) entries.push_back(file(std::string(c.name) + std::to_string(i) + ".txt"));
        std::vector<CategorizedFile> delivered;
        bool ended = false;
        try {
            service->categorize_entries(entries, false, stop,
                                        [this](const std::string& line) { progress.push_back(line); }, {}, {}, {},
                                        factory, {}, {},
                                        [&delivered](const CategorizedFile& f) { delivered.push_back(f); }, nullptr);
        } catch (const RemoteTransportError& error) {
            ended = true;
            EXPECT_EQ(error.kind(), RemoteTransportError::Kind::ServerErrors);
        }
        EXPECT_EQ(ended, c.ends);

        int total = 0;
        std::vector<std::string> expected_lines;
        // Entries are asked in order, so the one held up is the first after those already
        // answered: entry 0 in most rows, entry 1 after a first answer.
        const std::string& waiting = entries[c.answered_first].file_name;
        for (const int wait : c.waits) {
            total += wait;
            expected_lines.push_back(
                c.before_first_answer
                    ? "[REMOTE] Waiting for the server: it is loading its model (until it first answers, up to 10 "
                      "minutes in all). Retrying " + waiting + " in " + std::to_string(wait) + "s..."
                    : "[REMOTE] Waiting for the server: it is loading its model. Retrying " + waiting + " in " +
                          std::to_string(wait) + "s...");
        }
        EXPECT_EQ(lines_starting("[REMOTE] Waiting for the server"), expected_lines);
        // Compared with the reported seconds added up, so a wait that is announced is also waited
        // in full, and nothing is waited unannounced.
        EXPECT_EQ(clock.slept(), std::chrono::seconds(total));
        for (const auto& slice : clock.sleeps) {
            EXPECT_LE(slice, std::chrono::milliseconds(250));
        }
        std::size_t categorized = 0;
        for (const auto& record : delivered) {
            categorized += record.canonicalCategory == "Finance" ? 1 : 0;
        }
        EXPECT_EQ(categorized, c.categorized);
        if (c.ends) {
            // The first entry used up the wait; the next two failed at once.
            EXPECT_EQ(server.requests(), c.waits.size() + 3);
            // The third failure in a row, with no answer so far, ends the pass and has no record
            // of its own.
            ASSERT_EQ(delivered.size(), 2u);
            for (const auto& record : delivered) {
                EXPECT_EQ(record.unassignedReason, "The model could not categorize this entry: Server Error: Remote "
                                                   "LLM returned HTTP 503: Loading model");
            }
        } else {
            // Each 503 costs one extra request, and each entry is answered once.
            EXPECT_EQ(server.requests(), c.loading + entries.size());
            EXPECT_EQ(delivered.size(), entries.size());
        }
    }

    // A stop during the wait: no record for the entry, the pass ends.
    VanishingModelServer loading(VanishingModelServer::kNeverVanishes,
                                 [](std::size_t, const std::string&) -> VanishingModelServer::Reply {
                                     return {503, R"({"error":{"message":"Loading model"}})"};
                                 });
    const auto factory = [&] { return std::make_unique<LLMClient>("sk-test", "m", loading.base_url()); };
    clock.sleeps.clear();
    // The first slice of the first wait sets the flag. One request, one sleep and no record show
    // that the pass neither finishes the wait nor asks again.
    clock.on_sleep = [this] { stop.store(true); };
    std::vector<CategorizedFile> delivered;
    EXPECT_NO_THROW(service->categorize_entries({file("x.txt"), file("y.txt")}, false, stop, {}, {}, {}, {}, factory,
                                                {}, {},
                                                [&delivered](const CategorizedFile& f) { delivered.push_back(f); },
                                                nullptr));
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(loading.requests(), 1u);
    EXPECT_EQ(clock.sleeps.size(), 1u);
}

// A server that does not take connections for 8 s (started after the job, or
// restarted by its supervisor in the middle of it) is waited for as one still
// loading its model, and every file is categorized; before its first answer
// the wait says how long it may last. One that stays away ends the pass.
TEST_F(CategorizationServiceTest, AServerNotListeningForAWhileIsWaitedFor)
{
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    settings->set_openai_api_key("sk-test");
    settings->set_remote_requests_per_minute(0);
    // The entry held up is the one at the index given by down_after, since that many entries are
    // done when the server goes away.
    struct Case {
        const char* name;
        std::size_t down_after; // entries done before it goes down (0: down from the start)
        std::vector<int> waits;
        const char* account;
    };
    // The server is back after 8 s, and the pass notices at its next attempt. At the start that is
    // after 1 + 2 + 4 + 5 = 12 s, as steps before the first answer stop growing at 5. In the
    // middle the steps keep doubling, so it is after 1 + 2 + 4 + 8 = 15 s.
    const std::vector<Case> cases = {
        {"at the start", 0, {1, 2, 4, 5}, "it does not take connections yet (until it first answers, up to 10 "
                                          "minutes in all)"},
        {"in the middle", 2, {1, 2, 4, 8}, "it did not take the connection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress.clear();
        clock.sleeps.clear();
        IntermittentModelServer server([](std::size_t) -> IntermittentModelServer::Reply {
            return {200, R"({"choices":[{"message":{"content":"Finance : Taxes"}}]})"};
        });
        // The simulated time at which the server went down, or empty while it is up.
        std::optional<RequestTiming::Clock::time_point> down_since;
        if (c.down_after == 0) {
            down_since = clock.now;
        } else {
            server.up();
        }
        // Brings the server back from inside a wait, judged by simulated time. The mark is cleared
        // afterwards, so the server is started once per outage.
        clock.on_sleep = [&] {
            if (down_since && clock.now - *down_since >= std::chrono::seconds(8)) {
                server.up();
                down_since.reset();
            }
        };
        std::size_t done_entries = 0;
        const auto factory = [&] { return std::make_unique<LLMClient>("sk-test", "m", server.base_url()); };
        std::vector<FileEntry> entries;
        for (int i = 0; i < 5; ++i) entries.push_back(file(std::string(c.name) + std::to_string(i) + ".txt"));
        const auto results = service->categorize_entries(
            entries, false, stop, [this](const std::string& line) { progress.push_back(line); }, {},
            [&](const FileEntry&) {
                // The server is taken down between two entries and not during a request, so no
                // answer is lost and the next entry meets a closed port. With down_after 0 this
                // never matches, because the count starts at 1.
                if (++done_entries == c.down_after) {
                    server.down();
                    down_since = clock.now;
                }
            },
            {}, factory, {}, {}, {}, nullptr);
        ASSERT_EQ(results.size(), entries.size());
        for (const auto& record : results) {
            EXPECT_EQ(record.canonicalCategory, "Finance") << record.fileName << record.unassignedReason;
        }
        std::vector<std::string> expected;
        for (const int wait : c.waits) {
            expected.push_back("[REMOTE] Waiting for the server at " + server.host() + ": " + c.account +
                               ". Retrying " + entries[c.down_after].file_name + " in " + std::to_string(wait) +
                               "s...");
        }
        EXPECT_EQ(lines_starting("[REMOTE] Waiting for the server"), expected);
        // Attempts against a closed port never reach the server, so each entry counts once in
        // spite of the waits.
        EXPECT_EQ(server.requests(), entries.size());
        // The function refers to locals of this round, so it must be gone before they are.
        clock.on_sleep = {};
    }

    // A server that stays away: before its first answer the pass waits up to
    // the cap a user may set, then ends saying that it refused.
    const ScopedEnvVar cap(CategorizationService::kServerWaitVariable, std::string("20"));
    progress.clear();
    clock.sleeps.clear();
    // Never brought up, so its reply is never sent; it gives the client an address at which nobody
    // listens.
    IntermittentModelServer gone([](std::size_t) -> IntermittentModelServer::Reply { return {200, "{}"}; });
    const auto factory = [&] { return std::make_unique<LLMClient>("sk-test", "m", gone.base_url()); };
    try {
        service->categorize_entries({file("g.txt")}, false, stop, [this](const std::string& l) { progress.push_back(l); },
                                    {}, {}, {}, factory, {}, {}, {}, nullptr);
        ADD_FAILURE() << "the pass went on without its server";
    } catch (const RemoteTransportError& error) {
        EXPECT_EQ(error.kind(), RemoteTransportError::Kind::Refused);
    }
    // The waits stop exactly at the cap, so the last step is cut to what is left.
    EXPECT_EQ(clock.slept(), std::chrono::seconds(20));
    EXPECT_TRUE(lines_starting("[REMOTE] Waiting for the server at " + gone.host())
                    .front()
                    .find("up to 20 s in all") != std::string::npos);
}

// A request past its time limit fails its own entry and the pass goes on;
// when the first requests all run out of time (or every request of a short
// pass does) the pass ends, naming the limit and the variable that raises it.
TEST_F(CategorizationServiceTest, ARequestPastItsTimeLimitFailsOnlyItsEntry)
{
    // The whole text is compared, since it has to tell the user the limit in force and which
    // variable raises it. 60 is the default for a local model.
    const std::string local_limit =
        "The local model did not answer any of the first requests in time. Each request may take up to 60 s; set "
        "the environment variable TESSARY_LOCAL_LLM_TIMEOUT to a larger number of seconds to give the model longer.";
    struct Case {
        const char* name;
        std::deque<Client::Step> steps;
        std::size_t entries;
        std::size_t categorized; // when the pass goes on
        bool ends;
    };
    // In the second row one answer comes before three time-outs in a row, so the model is known to
    // work and the pass goes on: entries 1 and 5 are categorized. In the third row the same three
    // time-outs come first and end it. The last row shows that a pass with fewer than three
    // entries ends when all of them ran out of time.
    const std::vector<Case> cases = {
        {"the first one", {Client::time_out()}, 3, 2, false},
        {"one later", {Client::answer("Finance : Taxes"), Client::time_out(), Client::time_out(),
                       Client::time_out()}, 5, 2, false},
        {"the first three", {Client::time_out(), Client::time_out(), Client::time_out()}, 5, 0, true},
        {"both of two", {Client::time_out(), Client::time_out()}, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handled.clear();
        script->steps = c.steps;
        // Used once the queued steps run out, so a row lists just the steps up to its last
        // time-out.
        script->fallback_answer = "Finance : Taxes";
        script->requests.clear();
        std::vector<FileEntry> entries;
        for (std::size_t i = 0; i < c.entries; ++i) entries.push_back(file(std::string(c.name) + std::to_string(i)));
        std::vector<CategorizedFile> results;
        try {
            results = run(entries);
            EXPECT_FALSE(c.ends);
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(c.ends);
            EXPECT_EQ(std::string(error.what()), local_limit);
            // The pass gives up after three time-outs, or after the last entry when there are
            // fewer.
            EXPECT_EQ(script->requests.size(), std::min<std::size_t>(c.entries, 3));
            continue;
        }
        ASSERT_EQ(results.size(), c.entries);
        std::size_t categorized = 0;
        for (const auto& record : results) {
            if (record.canonicalCategory == "Finance") {
                ++categorized;
            } else {
                EXPECT_EQ(record.unassignedReason,
                          "The model did not answer in time (60 s): Timed out waiting for LLM response");
            }
        }
        EXPECT_EQ(categorized, c.categorized);
    }
}

// The plain-text probe after three refused files is a request like any
// other: a 429 or 503 to it is waited out and it is asked again, and a stop
// during that wait is a stop, not a server refusing every request.
TEST_F(CategorizationServiceTest, TheProbeWaitsForABusyServerAndLetsAStopThrough)
{
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    settings->set_openai_api_key("sk-test");
    settings->set_remote_requests_per_minute(0);
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool stop_during_wait;
    };
    const std::vector<Case> cases = {
        {"429", 429, R"({"error":{"message":"busy"}})", false},
        {"503", 503, R"({"error":{"message":"Loading model"}})", false},
        {"a stop while waiting", 503, R"({"error":{"message":"Loading model"}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stop.store(false);
        // Counts the plain-text requests. It is atomic because the server's function may run on a
        // thread other than the test's.
        std::atomic<int> probes{0};
        const Case* current = &c;
        VanishingModelServer server(
            VanishingModelServer::kNeverVanishes,
            [&probes, current](std::size_t, const std::string& body) -> VanishingModelServer::Reply {
                // The plain-text request is looked for first: it gets the busy reply once and a
                // good answer after that. Of the others, those whose body mentions a name with
                // "refused" fail and the rest are answered.
                if (body.find("Reply with the word OK.") != std::string::npos) {
                    if (++probes == 1) {
                        return {current->status, current->body, "Retry-After: 2\r\n"};
                    }
                    return {200, R"({"choices":[{"message":{"content":"OK"}}]})"};
                }
                if (body.find("refused") != std::string::npos) {
                    return {400, R"({"error":{"message":"the tokenizer cannot take this name"}})"};
                }
                return {200, R"({"choices":[{"message":{"content":"Finance : Taxes"}}]})"};
            });
        clock.on_sleep = [&] {
            if (c.stop_during_wait) stop.store(true);
        };
        const auto factory = [&] { return std::make_unique<LLMClient>("sk-test", "m", server.base_url()); };
        std::vector<CategorizedFile> results;
        // Three refusals with no answer before them trigger the plain-text request. The fourth
        // entry shows that the pass goes on afterwards.
        EXPECT_NO_THROW(results = service->categorize_entries(
                            {file("refused1"), file("refused2"), file("refused3"), file("ordinary.txt")}, false, stop,
                            {}, {}, {}, {}, factory, {}, {}, {}, nullptr));
        clock.on_sleep = {};
        if (c.stop_during_wait) {
            // With the stop there is no second attempt, and the third entry, whose refusal led to
            // the plain-text request, has no record. The two before it keep theirs.
            EXPECT_EQ(probes.load(), 1);
            EXPECT_EQ(results.size(), 2u);
            continue;
        }
        // One attempt that met the busy server and one after the wait. Taking the first as a
        // verdict would have ended the pass with a server that works.
        EXPECT_EQ(probes.load(), 2);
        ASSERT_EQ(results.size(), 4u);
        EXPECT_EQ(results[3].canonicalCategory, "Finance");
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NE(results[i].unassignedReason.find("the tokenizer cannot take this name"), std::string::npos)
                << results[i].unassignedReason;
        }
    }
    // The last row leaves the flag set.
    stop.store(false);
}

// An answer the server cut at its token limit is not a label: that entry
// fails saying so, nothing is stored for it, and the next one is asked.
TEST_F(CategorizationServiceTest, AnAnswerCutAtTheTokenLimitIsNoLabel)
{
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    settings->set_openai_api_key("sk-test");
    settings->set_remote_requests_per_minute(0);
    VanishingModelServer server(VanishingModelServer::kNeverVanishes,
                                [](std::size_t, const std::string& body) -> VanishingModelServer::Reply {
                                    // The cut text still looks like a label, so the finish reason
                                    // is the one thing that gives it away. The other reply has the
                                    // same shape with the reason "stop" and must be accepted.
                                    if (body.find("cut.txt") != std::string::npos) {
                                        return {200, R"({"choices":[{"message":{"content":"Software / Re"},)"
                                                     R"("finish_reason":"length"}]})"};
                                    }
                                    return {200, R"({"choices":[{"message":{"content":"Finance : Taxes"},)"
                                                 R"("finish_reason":"stop"}]})"};
                                });
    const auto factory = [&] { return std::make_unique<LLMClient>("sk-test", "m", server.base_url()); };
    const auto results = service->categorize_entries({file("cut.txt"), file("whole.txt")}, false, stop, {}, {}, {},
                                                     {}, factory, {}, {}, {}, nullptr);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].category.empty());
    EXPECT_EQ(results[0].unassignedReason, "The model could not categorize this entry: Response Error: the answer "
                                           "was cut at the server's token limit.");
    EXPECT_FALSE(row_exists("cut.txt"));
    EXPECT_EQ(results[1].canonicalCategory, "Finance");
}

// The pass watches its client for a failing server; a local model's client
// still gets each request's deadline, so that a request past its time limit
// stops its own inference.
TEST_F(CategorizationServiceTest, TheWatchedClientStillGetsEachRequestsDeadline)
{
    // The pass owns the client and destroys it on return: what it was told is
    // kept out here.
    using Deadlines = std::vector<std::optional<std::chrono::steady_clock::time_point>>;
    // A client that also accepts deadlines. The pass puts its own watcher around the client it is
    // given, and the second interface must still be reached through it. If it were not, the list
    // would stay empty.
    struct TimedClient : ScriptedClient, ILLMRequestControl {
        TimedClient(std::shared_ptr<Script> script, std::shared_ptr<Deadlines> seen)
            : ScriptedClient(std::move(script)), deadlines(std::move(seen))
        {
        }
        void set_request_deadline(std::optional<std::chrono::steady_clock::time_point> deadline) override
        {
            // Records an empty deadline as well, because clearing it after the request is part of
            // what is checked.
            deadlines->push_back(deadline);
        }
        std::shared_ptr<Deadlines> deadlines;
    };
    const auto deadlines = std::make_shared<Deadlines>();
    int made = 0;
    script->steps = {Client::answer("Finance : Taxes")};
    // Taken before the pass and from the real clock, since the deadline is a point on that clock.
    // It gives a lower bound, which holds however slowly the test runs.
    const auto before = std::chrono::steady_clock::now();
    const auto results = service->categorize_entries(
        {file("a.txt")}, true, stop, {}, {}, {}, {},
        [&]() -> std::unique_ptr<ILLMClient> {
            ++made;
            return std::make_unique<TimedClient>(script, deadlines);
        },
        {}, {}, {}, nullptr);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(made, 1);
    // A deadline left in place could cut off a later request that uses the same client.
    ASSERT_EQ(deadlines->size(), 2u); // set for the request, then cleared
    ASSERT_TRUE((*deadlines)[0].has_value());
    EXPECT_GE(*(*deadlines)[0], before + std::chrono::seconds(service->resolve_llm_timeout(true)));
    EXPECT_FALSE((*deadlines)[1].has_value());
}

// Answers that would hide what a label is, or hand over the pieces of a
// broken structure as labels: characters that show nothing or reorder the
// text are dropped, a label with nothing visible left is refused, and JSON
// or markup that does not parse is an unusable answer, never a label.
TEST_F(CategorizationServiceTest, HostileAnswersNeverBecomeHiddenOrBrokenLabels)
{
    // The expected labels are the stored ones, so they show what would become a folder name and
    // not just what is displayed.
    struct Case {
        const char* name;
        std::string answer;
        std::string category;    // empty: refused
        std::string subcategory;
        std::string reason;      // when refused
    };
    const std::string malformed = "The model's answer is malformed JSON or markup (cut short or broken).";
    // Hidden characters are taken out without leaving a space, so a word split by one is whole
    // again. A label made of nothing else is refused together with its partner: "Finance" is not
    // kept alone. Broken JSON or markup is refused even when a usable category can be seen in it,
    // while whole structures are read and angle brackets around plain labels are just dropped.
    const std::vector<Case> cases = {
        {"right-to-left override and zero-width space", "\u202E" "evil : \u200B" "notes", "evil", "notes", ""},
        {"joiners and isolates inside words", "Fin\u200D" "ance : Ta\u2066" "xes\u2069", "Finance", "Taxes", ""},
        {"nothing visible left", "\u202E : \u200B", "", "",
         "The model's answer has a label with nothing visible in it."},
        {"an invisible subcategory", "Finance : \u2066\u2069", "", "",
         "The model's answer has a label with nothing visible in it."},
        {"a tag character", "Finance\U000E0041 : Taxes", "Finance", "Taxes", ""},
        {"JSON cut short", R"({"category": "x", "subcategory": )", "", "", malformed},
        {"JSON in a fence cut short", "```json\n{\"category\": \"Finance\"\n```", "", "", malformed},
        {"whole JSON", R"({"category": "Finance", "subcategory": "Taxes"})", "Finance", "Taxes", ""},
        {"markup cut short", "<category>Finance</category><subcategory>Tax", "", "", malformed},
        {"whole markup", "<answer>Finance : Taxes</answer>", "Finance", "Taxes", ""},
        {"labels in angle brackets", "<Finance> : <Taxes>", "Finance", "Taxes", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress.clear();
        script->steps = {Client::answer(c.answer)};
        const auto results = run({file("x.txt")});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].canonicalCategory, c.category);
        EXPECT_EQ(results[0].canonicalSubcategory, c.subcategory);
        EXPECT_EQ(results[0].unassignedReason, c.reason);
        if (c.category.empty()) {
            EXPECT_EQ(results[0].taxonomyId, -1);
            EXPECT_FALSE(row_exists("x.txt"));
        }
        // All rows use x.txt, and an accepted answer is stored. Without this the next row would
        // get the cached labels and its own answer would never be read.
        database->remove_file_categorization(folder, "x.txt", FileType::File);
    }
}

// A connection that fails once is asked again, and a stop during the wait
// ends the entry without a record; a time-out or an unknown host is not
// waited on again.
TEST_F(CategorizationServiceTest, OnlyALostConnectionIsAskedAgain)
{
    struct Case {
        const char* name;
        RemoteTransportError::Kind kind;
        bool stop_while_waiting;
        std::size_t asked;
        bool records;
        bool ends;
    };
    // A time-out fails its entry; with every request of the pass lost that
    // way, the pass ends after it.
    const std::vector<Case> cases = {
        {"dropped once, then answered", RemoteTransportError::Kind::NoAnswer, false, 2, true, false},
        {"refused once, then answered", RemoteTransportError::Kind::Refused, false, 2, true, false},
        {"stopped while waiting", RemoteTransportError::Kind::NoAnswer, true, 1, false, false},
        {"timed out", RemoteTransportError::Kind::TimedOut, false, 1, true, true},
        {"host not found", RemoteTransportError::Kind::HostNotFound, false, 1, false, true},
    };
    settings->set_remote_requests_per_minute(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        progress.clear();
        handled.clear();
        clock.sleeps.clear();
        stop.store(false);
        script->requests.clear();
        const auto kind = c.kind;
        std::size_t calls = 0;
        // Fails on the first call of a row and answers on the later ones, so a second request,
        // where one is made, succeeds.
        script->answer_for = [kind, &calls](const ScriptedRequest&) -> std::string {
            if (++calls == 1) throw RemoteTransportError("Network Error: scripted", kind, "models.example:8080");
            return "Finance : Taxes";
        };
        // Does nothing in most rows. In the one with the stop, the wait before the second attempt
        // is cut short, which is why a single request is counted there.
        clock.on_sleep = [&] {
            if (c.stop_while_waiting) stop.store(true);
        };
        bool ended = false;
        try {
            // A name of its own: an answered case leaves its row in the cache.
            run({file(std::string(c.name) + ".txt")}, false);
        } catch (const RemoteTransportError&) {
            ended = true;
        }
        // Cleared because it refers to the current row.
        clock.on_sleep = {};
        EXPECT_EQ(script->requests.size(), c.asked);
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(handled.size(), c.records ? 1u : 0u);
    }
}

// --- Label translation ------------------------------------------------------

TEST_F(CategorizationServiceTest, LabelsAreTranslatedOncePerTaxonomyEntry)
{
    settings->set_category_language(CategoryLanguage::German);
    // The JSON comes after a few words of prose, which the reader of the translation has to
    // tolerate.
    script->complete = [](const std::string&) {
        return std::string("Sure, here it is: {\"category\":\"Finanzen\",\"subcategory\":\"Steuern\"}");
    };
    script->steps = {Client::answer("Finance : Taxes"), Client::answer("Finance : Taxes")};
    const auto results = run({file("a.txt"), file("a2.txt")});

    // Both files get the same pair and so the same taxonomy row. The second takes the translation
    // stored for the first, and one prompt is enough.
    ASSERT_EQ(script->prompts.size(), 1u);
    EXPECT_EQ(script->prompts[0].rfind("Translate the following taxonomy labels into German.\nReturn only JSON in "
                                       "this exact shape: {\"category\":\"...\",\"subcategory\":\"...\"}\n",
                                       0),
              0u);
    EXPECT_TRUE(script->prompts[0].ends_with("\n\ncategory: Finance\nsubcategory: Taxes"));
    ASSERT_EQ(results.size(), 2u);
    for (const auto& result : results) {
        EXPECT_EQ(result.category, "Finanzen");
        EXPECT_EQ(result.subcategory, "Steuern");
        // The record keeps both forms: the translated one for display and the canonical one, on
        // which cache and taxonomy rely.
        EXPECT_EQ(result.canonicalCategory, "Finance");
    }
    const auto stored = database->get_category_translation(results[0].taxonomyId, CategoryLanguage::German);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->category, "Finanzen");
    EXPECT_EQ(progress[0].rfind("[AI] a.txt\n    Category            : Finanzen\n    Subcat              : Steuern", 0),
              0u);
    // The file's row holds the untranslated label. Changing the category language later therefore
    // needs no new answer from the model, just another translation.
    EXPECT_EQ(database->get_categorized_file(folder, "a.txt", FileType::File)->category, "Finance");
}

TEST_F(CategorizationServiceTest, TranslationFailuresLeaveTheTaxonomyLabels)
{
    settings->set_category_language(CategoryLanguage::German);
    // The translation step is called directly here, without a pass, so the client is made by hand
    // on the shared script.
    Client client(script);
    auto resolved = database->resolve_category("Finance", "Taxes");

    // English, and entries without a taxonomy row, ask nothing.
    settings->set_category_language(CategoryLanguage::English);
    EXPECT_EQ(service->localize_resolved_category(client, resolved).category, "Finance");
    settings->set_category_language(CategoryLanguage::German);
    auto literal = resolved;
    // An id of 0 stands for labels without a taxonomy row. A translation is stored by that id, so
    // there would be nowhere to keep it.
    literal.taxonomy_id = 0;
    EXPECT_EQ(service->localize_resolved_category(client, literal).category, "Finance");
    const std::atomic<bool> stopped{true};
    EXPECT_EQ(service->localize_resolved_category(client, resolved, true, &stopped).category, "Finance");
    // English, a missing row and a stop all return before the model is asked. The prompts counted
    // at the end start from here.
    EXPECT_TRUE(script->prompts.empty());

    // The two translated labels differ in case alone. Such a pair would not pass as category and
    // subcategory, so the original labels stay.
    script->complete = [](const std::string&) { return std::string("{\"category\":\"Finanzen\",\"subcategory\":\"finanzen\"}"); };
    EXPECT_EQ(service->localize_resolved_category(client, resolved).category, "Finance");
    // A failure while translating is logged and goes no further: the entry already has good labels
    // and must not lose them over this.
    script->complete = [](const std::string&) -> std::string { throw std::runtime_error("peer closed"); };
    EXPECT_EQ(service->localize_resolved_category(client, resolved).category, "Finance");
    EXPECT_TRUE(log.contains("warning Category translation failed for taxonomy " + std::to_string(resolved.taxonomy_id) +
                             " to German: peer closed"));

    // A model that does not answer in time cannot hold up the pass.
    env().set("TESSARY_LOCAL_LLM_TIMEOUT", "1");
    script->complete = [](const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1300));
        return std::string("{\"category\":\"Finanzen\",\"subcategory\":\"Steuern\"}");
    };
    EXPECT_EQ(service->localize_resolved_category(client, resolved).category, "Finance");
    EXPECT_TRUE(log.contains("to German: Timed out waiting for LLM response"));
    // None of the three failed attempts may leave a translation, or it would be used from then on
    // without asking again.
    EXPECT_FALSE(database->get_category_translation(resolved.taxonomy_id, CategoryLanguage::German));
    EXPECT_EQ(script->prompts.size(), 3u);
}

// --- Routing into an existing tree -------------------------------------------

namespace {

// Reads the folder names a routing request offers, from the enum of targetFolder in its JSON
// schema. Entries that are not strings, such as a null for no folder, are skipped. Text that is
// not JSON gives an empty list, because Qt returns empty objects and arrays for what is missing.
std::vector<std::string> schema_candidates(const std::string& schema)
{
    std::vector<std::string> names;
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(schema)).object();
    for (const QJsonValue value :
         object.value("properties").toObject().value("targetFolder").toObject().value("enum").toArray()) {
        if (value.isString()) names.push_back(value.toString().toStdString());
    }
    return names;
}

} // namespace

// Adds an existing folder tree to the fixture and sorts into it. A pass then sends two kinds of
// request: one for the labels, answered from the steps, and one for the folder, answered by a
// function that looks at the offered names.
class CategorizationRoutingTest : public CategorizationServiceTest {
protected:
    void SetUp() override
    {
        CategorizationServiceTest::SetUp();
        tree = env().make_dir("tree");
        // Two folders with a subfolder and one without, so that routes of both depths can be
        // chosen. The tree must exist before the pass, which offers the folders it finds there.
        for (const char* path : {"Finance/Taxes", "Documents/Invoices", "Projects"}) {
            fs::create_directories(tree / path);
        }
        settings->set_sorting_mode(SortingMode::ExistingFolderTree);
        settings->set_sort_folder(Utils::path_to_utf8(tree));
        settings->set_suggest_new_folders(false);
        // Picks the preferred folder when it is offered and the first one otherwise, so the reply
        // stays within the schema. The preference is read at the time of the request, so a test
        // can change it after set-up.
        script->choose_folder = [this](const ScriptedRequest& request) {
            const auto names = schema_candidates(request.schema);
            std::string choice = names.empty() ? std::string() : names.front();
            if (std::find(names.begin(), names.end(), preferred) != names.end()) choice = preferred;
            return R"({"targetFolder":")" + choice + R"(","createFolder":false})";
        };
    }

    // A request for a folder carries a schema and a request for labels does not, which is how the
    // two are told apart.
    std::size_t folder_requests() const
    {
        return std::count_if(script->requests.begin(), script->requests.end(),
                             [](const ScriptedRequest& r) { return !r.schema.empty(); });
    }

    fs::path tree;
    std::string preferred = "Finance/Taxes";
};

TEST_F(CategorizationRoutingTest, RoutesIntoTheTreeAndReusesTheDecision)
{
    script->steps = {Client::answer("Finance : Taxes")};
    auto results = run({file("a.txt")});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].targetFolder, "Finance/Taxes");
    EXPECT_TRUE(results[0].folderTreeMode);
    EXPECT_TRUE(results[0].targetFolderExists);
    EXPECT_FALSE(results[0].targetFolderSuggestedNew);
    EXPECT_EQ(results[0].canonicalCategory, "Finance");
    EXPECT_GE(folder_requests(), 1u);
    const auto route = lines_starting("[ROUTE] a.txt");
    ASSERT_EQ(route.size(), 1u);
    EXPECT_EQ(route[0].rfind("[ROUTE] a.txt\n    Target folder       : Finance/Taxes\n    New folder          : no\n"
                             "    Current Path        : " + folder + "/a.txt",
                             0),
              0u);
    // The row with the explanation is there exactly when the record has one, so the log never
    // shows an empty field.
    EXPECT_EQ(route[0].find("\n    Why                : ") != std::string::npos,
              !results[0].folderTreeRoutingExplanation.empty());

    // The same tree again: the cached labels and the stored decision.
    script->requests.clear();
    progress.clear();
    results = run({file("a.txt")});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].targetFolder, "Finance/Taxes");
    EXPECT_TRUE(script->requests.empty());
    EXPECT_EQ(lines_starting("[CACHE] a.txt").size(), 1u);
    EXPECT_EQ(lines_starting("[ROUTE-CACHE] a.txt").size(), 1u);
    EXPECT_TRUE(lines_starting("[ROUTE] ").empty());
}

TEST_F(CategorizationRoutingTest, FolderLabelsReplaceAnAbstentionOrGenericAnswer)
{
    preferred = "Projects";
    // An abstention and a label that says nothing. In a folder tree neither is final, because the
    // chosen folder itself can supply the labels.
    script->steps = {Client::answer("NO_MATCH"), Client::answer("Uncategorized : Misc")};
    const auto results = run({file("a.txt"), file("b.txt")});
    ASSERT_EQ(results.size(), 2u);
    for (const auto& result : results) {
        EXPECT_EQ(result.targetFolder, "Projects");
        EXPECT_EQ(result.canonicalCategory, "Projects");
        // "Projects" has one level, which becomes the category, so the subcategory is filled with
        // "General" to give a complete pair.
        EXPECT_EQ(result.canonicalSubcategory, "General");
    }
    // The abstention was replaced and must not be reported as a bad answer as well.
    EXPECT_TRUE(resets.empty());
}

// A routing request that cannot be sent is no verdict on the entry: its stored
// result stays.
TEST_F(CategorizationRoutingTest, UnsentRoutingRequestKeepsTheStoredResult)
{
    script->steps = {Client::answer("Finance : Taxes")};
    run({file("a.txt")});
    ASSERT_TRUE(row_exists("a.txt"));

    fs::create_directories(tree / "Archive"); // a new fingerprint: the stored decision no longer applies
    // A remote provider without a key. The labels still come from the cache, so the first thing
    // that needs the network is the folder request, and that one is not allowed to go out.
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    progress.clear();
    const auto results = run({file("a.txt")}, false);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].taxonomyId, -1);
    EXPECT_TRUE(has_line("[LLM-ERROR] a.txt (no valid target folder)"));
    EXPECT_TRUE(log.contains("warning Folder-tree routing LLM failed for 'a.txt': Folder routing request was not authorized"));
    EXPECT_EQ(results[0].unassignedReason, "No target folder was chosen in '" + Utils::path_to_utf8(tree) +
                                               "': the folder request failed: Folder routing request was not "
                                               "authorized");
    // Compare the next test, where the model did answer and the row is removed: losing a stored
    // result takes a verdict, not a failed attempt.
    EXPECT_TRUE(row_exists("a.txt"));
    EXPECT_TRUE(resets.empty());
}

TEST_F(CategorizationRoutingTest, NoSelectableFolderIsAnUnusableAnswer)
{
    // The model answers properly that no folder suits. With new folders not allowed that is final,
    // so the entry is reset and nothing stays stored for it.
    script->choose_folder = [](const ScriptedRequest&) { return std::string(R"({"targetFolder":null,"createFolder":false})"); };
    script->steps = {Client::answer("Finance : Taxes")};
    const auto results = run({file("a.txt")});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].taxonomyId, -1);
    EXPECT_TRUE(has_line("[LLM-ERROR] a.txt (no valid target folder)"));
    EXPECT_EQ(results[0].unassignedReason, "No existing folder of '" + Utils::path_to_utf8(tree) +
                                               "' suits this entry and new folders are not allowed.");
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_FALSE(row_exists("a.txt"));

    // A destination without folders, new ones not allowed: nothing to choose.
    fs::remove_all(tree);
    fs::create_directories(tree);
    script->steps = {Client::answer("Finance : Taxes")};
    const auto bare = run({file("b.txt")});
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].unassignedReason, "No target folder could be chosen: the destination '" +
                                            Utils::path_to_utf8(tree) +
                                            "' has no folders to sort into and new folders are not allowed "
                                            "(sorting mode: existing folder tree).");
}

// A folder answer in prose names no folder: the entry says that the answer
// could not be read, not that the model found no folder to suit it.
TEST_F(CategorizationRoutingTest, AFolderAnswerInProseIsOneThatCouldNotBeRead)
{
    script->choose_folder = [](const ScriptedRequest&) { return std::string("The best folder is Documents/Notes."); };
    script->steps = {Client::answer("Finance : Taxes")};
    const auto results = run({file("a.txt")});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].taxonomyId, -1);
    // The sentence names a folder, but one that is not in the tree, and it is not the JSON that
    // was asked for. The names in it are not searched for a match.
    EXPECT_EQ(results[0].unassignedReason, "No target folder was chosen in '" + Utils::path_to_utf8(tree) +
                                               "': the model's folder answer could not be read.");
}

TEST_F(CategorizationRoutingTest, NewFolderProposalsOfOneRunAreShared)
{
    settings->set_suggest_new_folders(true);
    // Counts the proposals for a new folder. Should the second entry lead to one as well, it
    // spells the name differently, and the result still has to be the folder planned first.
    int proposal = 0;
    script->choose_folder = [&](const ScriptedRequest& request) -> std::string {
        const QJsonObject schema = QJsonDocument::fromJson(QByteArray::fromStdString(request.schema)).object();
        // The schema of a request for a proposal fixes createFolder to true; the schema for a
        // choice among known folders does not. The reply has to fit the one it was asked under.
        if (schema.value("properties").toObject().value("createFolder").toObject().value("const").toBool()) {
            return ++proposal == 1 ? R"({"targetFolder":"Travel","createFolder":true})"
                                   : R"({"targetFolder":"travel","createFolder":true})";
        }
        // The folder planned for the first entry is offered to the second.
        const auto names = schema_candidates(request.schema);
        return std::find(names.begin(), names.end(), "Travel") != names.end()
            ? std::string(R"({"targetFolder":"Travel","createFolder":false})")
            : std::string(R"({"targetFolder":null,"createFolder":false})");
    };
    script->steps = {Client::answer("Travel : Tickets"), Client::answer("Travel : Hotels")};
    // Belongs to the caller and is handed to the pass, which enters its planned folders there, so
    // later entries can be offered them before they exist on disk.
    FolderTreeRoutingPlan plan;
    const auto results = run({file("a.txt"), file("b.txt")}, true, &plan);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].targetFolder, "Travel");
    EXPECT_TRUE(results[0].targetFolderSuggestedNew);
    EXPECT_EQ(results[1].targetFolder, "Travel");
    EXPECT_FALSE(fs::exists(tree / "Travel")) << "proposals are only planned";
}

// One applied batch of confirmed pictures must not teach the next run to put
// documents into picture categories. Over a mixed folder: the pictures are
// confirmed as Images/Holidays (as the review's apply records them, with their
// moves), the folder is analysed again, and every document, text and audio
// file keeps the endpoint's answer, generic or not ("Documents" itself is a
// low-information label), while a picture's generic answer takes the learned
// pair. Undoing the batch leaves nothing of it in the store.
TEST_F(CategorizationServiceTest, ConfirmedPicturesTeachNothingToOtherFamilies)
{
    // The whole story is run twice, with the hints off and on, because hints are another way for
    // earlier results to influence an answer. Each round has a learning store in a directory of
    // its own, so the first teaches the second nothing.
    for (const bool hints : {false, true}) {
        SCOPED_TRACE(hints ? "hints on" : "hints off");
        settings->set_use_consistency_hints(hints);
        const std::string config = Utils::path_to_utf8(env().make_dir(hints ? "learning-hints" : "learning"));
        UserLearningStore learning(config);
        ASSERT_TRUE(learning.is_open());
        // Uses the same settings and database as the fixture's service but has a learning store.
        // The fixture's service has none, so it can show what the same answers give without
        // learning.
        CategorizationService learned_service(*settings, *database, log.logger(), &learning);
        learned_service.timing = clock.timing();

        struct Row {
            const char* name;
            const char* first_answer;  // the endpoint, first run
            const char* second_answer; // the endpoint, second run
            bool picture;
        };
        // Some names are chosen to mislead: "podcast photo talk.wav" shares a word with a
        // confirmed picture. Several other files also get a generic second answer, the kind a
        // learned pair might be tempted to replace.
        const Row rows[] = {
            {"beach.jpg", "Images : Holidays", "Images : General", true},
            {"family photo.png", "Images : Holidays", "Images : General", true},
            {"invoice_2024.pdf", "Documents : Invoices", "Documents : Invoices", false},
            {"contract scan.pdf", "Documents : Contracts", "Documents : General", false},
            {"shopping list.txt", "Documents : Notes", "Documents : Notes", false},
            {"notes.md", "Other : Misc", "Other : Misc", false},
            {"song.mp3", "Audio : Music", "Audio : Music", false},
            {"podcast photo talk.wav", "Other : Misc", "Other : Misc", false},
        };
        std::vector<FileEntry> entries;
        for (const Row& row : rows) entries.push_back(file(row.name));
        // Read by the scripted answers through a reference, so setting it later switches them to
        // the second set without a new script.
        bool second_run = false;
        script->answer_for = [&](const ScriptedRequest& request) {
            for (const Row& row : rows) {
                if (request.name == row.name) return std::string(second_run ? row.second_answer : row.first_answer);
            }
            return std::string("NO_MATCH");
        };
        // Takes the service as an argument, so that the pass with learning and the one without get
        // identical entries, callbacks and script.
        const auto pass = [&](const CategorizationService& with) {
            return with.categorize_entries(
                entries, true, stop, [](const std::string&) {}, [](const FileEntry&) {}, [](const FileEntry&) {},
                [](const CategorizedFile&, const std::string&) {}, factory(), {}, {}, [](const CategorizedFile&) {},
                nullptr);
        };
        const auto run_with_learning = [&] {
            return pass(learned_service);
        };

        // The first run; the user confirms and applies the pictures only.
        const auto first = run_with_learning();
        ASSERT_EQ(first.size(), entries.size());
        std::vector<UserLearningStore::ApprovedMapping> batch;
        std::vector<UserLearningStore::AppliedMove> moves;
        for (const CategorizedFile& result : first) {
            // Just the two pictures are confirmed. The other results of the first run are not
            // recorded as approved and must not teach anything.
            if (result.fileName != "beach.jpg" && result.fileName != "family photo.png") continue;
            UserLearningStore::ApprovedMapping mapping;
            mapping.file_name = result.fileName;
            mapping.dir_path = folder;
            mapping.category = result.canonicalCategory;
            mapping.subcategory = result.canonicalSubcategory;
            mapping.context_text = folder + "/" + result.fileName;
            mapping.moved_from = folder + "/" + result.fileName;
            mapping.moved_to = folder + "/Images/Holidays/" + result.fileName;
            // Copied before the mapping is moved into the batch in the next step, since its
            // strings cannot be relied on afterwards. The pairs of paths are what the undo later
            // uses to find the batch.
            moves.push_back({mapping.moved_from, mapping.moved_to});
            batch.push_back(std::move(mapping));
        }
        ASSERT_EQ(batch.size(), 2u);
        std::vector<std::pair<std::size_t, std::string>> failures;
        learning.record_approved_mappings(batch, failures);
        ASSERT_TRUE(failures.empty());
        const auto holidays = learning.find_taxonomy_entry("Images", "Holidays");
        ASSERT_TRUE(holidays.has_value());
        // One example for each confirmed picture, so the store did learn. Without this the checks
        // for the other files could pass simply because nothing was recorded.
        ASSERT_EQ(holidays->example_count, 2);

        // What the endpoint's second answers give without anything learned.
        second_run = true;
        const auto labels = [](const CategorizedFile& f) { return f.canonicalCategory + "/" + f.canonicalSubcategory; };
        // The cache must be empty before each pass that is compared. Otherwise the rows of the
        // first run would be reused and neither the new answers nor the learning would have any
        // effect.
        ASSERT_TRUE(database->clear_all_categorizations(true));
        const auto endpoint_answers = pass(*service);
        ASSERT_EQ(endpoint_answers.size(), entries.size());

        // The same folder analysed again, with the batch learned.
        ASSERT_TRUE(database->clear_all_categorizations(true));
        const auto second = run_with_learning();
        ASSERT_EQ(second.size(), entries.size());
        for (std::size_t i = 0; i < second.size(); ++i) {
            SCOPED_TRACE(rows[i].name);
            ASSERT_EQ(second[i].fileName, rows[i].name);
            if (rows[i].picture) {
                EXPECT_EQ(labels(second[i]), "Images/Holidays");
            } else {
                // Compared with the pass without learning and not with literal labels, so whatever
                // else the service does to a generic answer is the same on both sides and learning
                // is the one difference.
                EXPECT_EQ(labels(second[i]), labels(endpoint_answers[i]));
            }
        }
        // Confirms that the second picture is generic without learning, so its "Images/Holidays"
        // above can only come from the learned pair.
        EXPECT_EQ(labels(endpoint_answers[1]), "Images/General");

        // Undo the batch: nothing of it is left to prefer.
        std::size_t withdrawn = 0;
        // Withdraws by the moves, as an undo would, and reports how many examples were taken back:
        // both.
        ASSERT_TRUE(learning.withdraw_applied_moves(moves, &withdrawn));
        EXPECT_EQ(withdrawn, 2u);
        // The entry, its examples and its embeddings must all be gone. A remnant of any kind could
        // still be matched by a later run.
        EXPECT_EQ(learning.taxonomy_entry_count(), 0u);
        EXPECT_EQ(learning.approved_example_count(), 0u);
        EXPECT_EQ(learning.taxonomy_embedding_count(), 0u);
        ASSERT_TRUE(database->clear_all_categorizations(true));
        const auto third = run_with_learning();
        ASSERT_EQ(third.size(), entries.size());
        for (std::size_t i = 0; i < third.size(); ++i) {
            // This time the pictures are compared as well: without the batch they fall back to the
            // generic answer like the rest.
            EXPECT_EQ(labels(third[i]), labels(endpoint_answers[i])) << rows[i].name;
        }
        // The function refers to locals of this round, so it is removed before they go, and the
        // cache is emptied for the next round.
        script->answer_for = nullptr;
        ASSERT_TRUE(database->clear_all_categorizations(true));
    }
}
