/*
 * Drives the text model checks with scripted clients, so that timings, replies, failures and
 * backend changes are all chosen by the test. A test hands its scripts to script_models(), which
 * installs a client factory, and run() then calls run_text_model_checks() with the environment
 * captured by pair_environment(). The factory records what each model was loaded with, and the log
 * callbacks collect the lines sent out, so a test can compare the outcome, the log and the process
 * environment. Thresholds, rating, median and the two single steps are also tested directly,
 * without the factory.
 */
#include "ui/benchmark/BenchmarkTextChecks.hpp"

#include "BenchmarkFakes.hpp"
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "ui/benchmark/BenchmarkReport.hpp"
#include "ui/benchmark/BenchmarkRunEnvironment.hpp"
#include "ui/benchmark/BenchmarkThresholds.hpp"

#include <gtest/gtest.h>

#include <QStringList>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace SuitabilityBenchmark;
using namespace tessary::test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Turn = ScriptedBenchmarkClient::Turn;

namespace {

// Carries both a summary and a file name, which makes it a usable answer for the document step.
const std::string kDocumentReply = "{\"summary\":\"Q1 summary\",\"filename\":\"phoenix_q1\"}";

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The default reply is one the categorization parser accepts, so a turn built from a duration
// alone succeeds.
Turn cat(std::chrono::nanoseconds takes, std::string reply = "Finance : Reports")
{
    Turn t;
    t.takes = takes;
    t.reply = std::move(reply);
    return t;
}
Turn doc(std::chrono::nanoseconds takes)
{
    return cat(takes, kDocumentReply);
}
// Takes no scripted time by default; a test that checks how failures are timed sets takes
// afterwards.
Turn failing(std::string message)
{
    Turn t;
    t.throws = std::move(message);
    return t;
}
// Five categorization turns, then five document turns.
std::deque<Turn> both_steps(std::vector<std::chrono::nanoseconds> cat_times = {1s, 1s, 1s, 1s, 1s},
                            std::vector<std::chrono::nanoseconds> doc_times = {1s, 1s, 1s, 1s, 1s})
{
    // The position in the queue decides what a turn stands for. Index 0 is the categorization
    // warm-up, 1 the init run and 2 to 4 the three timed runs; 5 to 9 repeat this for documents.
    // Tests that attach a callback to one turn rely on these numbers.
    std::deque<Turn> turns;
    for (auto t : cat_times) turns.push_back(cat(t));
    for (auto t : doc_times) turns.push_back(doc(t));
    return turns;
}

BenchmarkBackendInfo metal_machine()
{
    BenchmarkBackendInfo info;
    info.metal_available = true;
    return info;
}

// Holds everything the factory and the log callbacks refer to through this. The recorded paths,
// options, sinks and load environments pile up over a test, while the log lines start anew with
// each run().
class BenchmarkTextChecksTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Gives every test a CPU environment to start from. A test for another backend calls this
        // again before run(), since run() hands over whatever was captured last.
        pair_environment("cpu");
        temp_ = env().make_dir("run");
    }
    void TearDown() override
    {
        // The installed factory captures this fixture, so it must not outlive it.
        BenchmarkTestHooks::reset_text_client_factory();
        IsolatedTest::TearDown();
    }

    // Every model gets the next script; the factory records what it was given.
    void script_models(std::vector<std::deque<Turn>> scripts)
    {
        scripts_ = std::move(scripts);
        // paths_ is not cleared between calls, so the loads made so far are remembered as an
        // offset. If one model was loaded earlier, first is 1; the next load makes the size 2, and
        // 2 - 1 - 1 = 0 picks the first new script.
        const std::size_t first = paths_.size();
        BenchmarkTestHooks::set_text_client_factory(
            [this, first](const std::string& path, const LocalLLMClient::Options& options,
                   std::function<void(LocalLLMClient::Status)> sink) -> std::unique_ptr<ILLMClient> {
                paths_.push_back(path);
                options_.push_back(options);
                sinks_.push_back(sink);
                env_at_load_.push_back(Utils::getenv_utf8("TESSARY_GPU_BACKEND"));
                // Runs before the client exists and before a load error is thrown, which lets a
                // test report a backend change during loading.
                if (on_load_) on_load_(sink);
                const std::size_t i = paths_.size() - 1 - first;
                // The load has already been recorded at this point, so a failed model still uses
                // up its script and the next model gets the next one.
                if (i < load_errors_.size() && !load_errors_[i].empty()) throw std::runtime_error(load_errors_[i]);
                return std::make_unique<ScriptedBenchmarkClient>(&clock_, i < scripts_.size() ? scripts_[i]
                                                                                             : std::deque<Turn>{});
            });
    }

    TextModelOutcome run(const std::vector<LocalModel>& models, const std::string& backend,
                         const BenchmarkBackendInfo& info = {}, bool rich = false,
                         std::function<bool()> stop = nullptr)
    {
        // Clearing the logs first means that expectations after a second run() in the same test
        // see the lines of that run alone.
        plain_.clear();
        rich_.clear();
        all_.clear();
        return run_text_model_checks(
            models, temp_, environment_, info,
            [this](const QString& line) {
                plain_ << line;
                all_ << line;
            },
            rich ? std::function<void(const QString&)>([this](const QString& line) {
                rich_ << line;
                all_ << line;
            })
                 : nullptr,
            stop, backend);
    }

    // The four variables as the worker sets them for a pair, taken as the
    // environment every model starts from.
    void pair_environment(const std::string& backend)
    {
        const bool cpu = backend == "cpu";
        env().set("TESSARY_GPU_BACKEND", backend);
        env().set("LLAMA_ARG_DEVICE", backend);
        // An empty optional removes the variable instead of setting it to a value, so the snapshot
        // can also hold "not set".
        env().set("GGML_DISABLE_CUDA", cpu ? std::optional<std::string>("1") : std::nullopt);
        env().set("TESSARY_VISUAL_USE_GPU", cpu ? "0" : "1");
        environment_ = EnvSnapshot::capture(kBenchmarkEnvKeys);
    }

    // The path is built from the enum's number, so Custom gives "/models/8.gguf". No such file is
    // needed, because the factory replaces the real loading.
    static LocalModel model(std::string label, LLMChoice choice = LLMChoice::Custom)
    {
        return LocalModel{std::move(label), "/models/" + std::to_string(static_cast<int>(choice)) + ".gguf", choice};
    }

    // Shared by the scripted clients, so the measured durations come out as the turns give them
    // and the tests need not wait.
    FakeSteadyClock clock_;
    fs::path temp_;
    EnvSnapshot environment_;
    // One queue per model, in the order the models are loaded.
    std::vector<std::deque<Turn>> scripts_;
    // Matched to models by the same index as scripts_. An empty text, or an index past the end,
    // means the model loads.
    std::vector<std::string> load_errors_;
    // Stays in effect for every later load in the test once it is set.
    std::function<void(const std::function<void(LocalLLMClient::Status)>&)> on_load_;
    std::vector<std::string> paths_;
    std::vector<LocalLLMClient::Options> options_;
    // The status callbacks handed to the factory; the last one belongs to the model loaded most
    // recently.
    std::vector<std::function<void(LocalLLMClient::Status)>> sinks_;
    std::vector<std::optional<std::string>> env_at_load_;
    QStringList plain_;
    QStringList rich_;
    QStringList all_;
};

} // namespace

TEST_F(BenchmarkTextChecksTest, ThresholdsComeFromTheEnvironmentOrTheirDefaults)
{
    struct Case {
        std::optional<std::string> value;
        double expected;
    };
    // The whole value has to be a positive number. "4.5x" is not read as 4.5, zero and negative
    // numbers fall back to the default of 5, and blanks around a number are accepted.
    const Case cases[] = {{std::nullopt, 5}, {"", 5}, {"0", 5}, {"-1", 5}, {"x", 5}, {"4.5x", 5}, {"4.5", 4.5}, {" 7 ", 7}};
    for (const Case& c : cases) {
        env().set("BENCH_CAT_DEFAULT_OPTIMAL_MAX", c.value);
        EXPECT_DOUBLE_EQ(thresholds_for_choice(LLMChoice::Custom).optimal_max, c.expected) << c.value.value_or("<unset>");
        // Overriding one limit must not move the other.
        EXPECT_DOUBLE_EQ(thresholds_for_choice(LLMChoice::Custom).acceptable_max, 10);
    }
    env().set("BENCH_CAT_DEFAULT_OPTIMAL_MAX", std::nullopt);

    struct Defaults {
        LLMChoice choice;
        const char* stem;
        double cat_opt, cat_acc, doc_opt, doc_acc;
    };
    // Each row gives the name part used in the variables, then the optimal and acceptable limits
    // for categorization and for documents. A choice without a name of its own, such as
    // Remote_OpenAI, shares the DEFAULT variables with Custom.
    const Defaults table[] = {
        {LLMChoice::Local_4b_Gemma, "LOCAL_3B", 2, 5, 4, 7},
        {LLMChoice::Local_3b_legacy, "LOCAL_3B_LEGACY", 5, 10, 8, 12},
        {LLMChoice::Local_7b, "LOCAL_7B", 8, 12, 12, 15},
        {LLMChoice::Local_7b_Gemma, "LOCAL_7B_GEMMA", 8, 12, 12, 15},
        {LLMChoice::Local_4b_Qwen35, "LOCAL_QWEN35_4B", 2, 5, 4, 7},
        {LLMChoice::Custom, "DEFAULT", 5, 10, 8, 12},
        {LLMChoice::Remote_OpenAI, "DEFAULT", 5, 10, 8, 12},
    };
    for (const Defaults& d : table) {
        const std::string stem = d.stem;
        for (const char* step : {"CAT", "DOC"}) {
            // Needed for more than a clean start: Custom and Remote_OpenAI share one stem, so the
            // 33 set at the end of the Custom row would otherwise be read as the default in the
            // next row.
            env().set("BENCH_" + std::string(step) + "_" + stem + "_OPTIMAL_MAX", std::nullopt);
            env().set("BENCH_" + std::string(step) + "_" + stem + "_ACCEPTABLE_MAX", std::nullopt);
        }
        EXPECT_DOUBLE_EQ(thresholds_for_choice(d.choice).optimal_max, d.cat_opt) << stem;
        EXPECT_DOUBLE_EQ(thresholds_for_choice(d.choice).acceptable_max, d.cat_acc) << stem;
        EXPECT_DOUBLE_EQ(thresholds_for_document_choice(d.choice).optimal_max, d.doc_opt) << stem;
        EXPECT_DOUBLE_EQ(thresholds_for_document_choice(d.choice).acceptable_max, d.doc_acc) << stem;
        env().set("BENCH_DOC_" + stem + "_ACCEPTABLE_MAX", "33");
        EXPECT_DOUBLE_EQ(thresholds_for_document_choice(d.choice).acceptable_max, 33) << stem;
        // The document variable leaves the categorization limit of the same model alone.
        EXPECT_DOUBLE_EQ(thresholds_for_choice(d.choice).acceptable_max, d.cat_acc) << stem;
    }
    env().set("BENCH_IMAGE_OPTIMAL_MAX", std::nullopt);
    env().set("BENCH_IMAGE_ACCEPTABLE_MAX", "");
    EXPECT_DOUBLE_EQ(image_thresholds().optimal_max, 15);
    EXPECT_DOUBLE_EQ(image_thresholds().acceptable_max, 25);
}

TEST_F(BenchmarkTextChecksTest, RatingAndMedian)
{
    // Both limits are inclusive: 2.0 is still optimal and 5.0 still acceptable.
    const ThresholdPair pair{2, 5};
    EXPECT_EQ(rate_seconds(2.0, true, pair), PerfClass::Optimal);
    EXPECT_EQ(rate_seconds(2.001, true, pair), PerfClass::Acceptable);
    EXPECT_EQ(rate_seconds(5.0, true, pair), PerfClass::Acceptable);
    EXPECT_EQ(rate_seconds(5.001, true, pair), PerfClass::Slow);
    // A failed step is slow whatever its time. Without that rule, a failure after 0 seconds would
    // earn the best rating.
    EXPECT_EQ(rate_seconds(0.0, false, pair), PerfClass::Slow);
    // An acceptable limit below the optimal one is raised to it.
    EXPECT_EQ(rate_seconds(3.0, true, ThresholdPair{4, 1}), PerfClass::Optimal);
    // The pair becomes 4 and 4, which leaves no acceptable band: 3.0 is optimal and 4.5 already
    // slow.
    EXPECT_EQ(rate_seconds(4.5, true, ThresholdPair{4, 1}), PerfClass::Slow);

    EXPECT_DOUBLE_EQ(median_seconds({3, 1, 2}), 2);
    // An even count takes the mean of the middle two: 1, 2, 3, 4 gives (2 + 3) / 2 = 2.5.
    EXPECT_DOUBLE_EQ(median_seconds({4, 1, 3, 2}), 2.5);
    // No values give 0 and not an error, so a zero median alone does not prove that a step was
    // fast.
    EXPECT_DOUBLE_EQ(median_seconds({}), 0);
    EXPECT_EQ(trim_copy("\t\n\v\f\r x y \r\n"), "x y");
}

TEST_F(BenchmarkTextChecksTest, TheReplyParserThroughTheCategorizationStep)
{
    struct Case {
        const char* reply;
        bool success;
    };
    // A usable reply needs a non-empty text on both sides of a colon, or a Category and a
    // Subcategory line. List marks, blank lines and carriage returns are ignored. "Category:
    // Finance" alone must fail; read as an ordinary pair, it would pass with "Category" as the
    // category.
    const Case cases[] = {
        {"Finance : Reports", true},
        {"- Finance: Reports", true},
        {"* Finance : Reports", true},
        {"Category: Finance\nSubcategory: Quarterly Reports", true},
        {"  \n\nCategory:  Finance \r\n  Subcategory : Reports ", true},
        {"Finance:Reports:2025", true},
        {"Finance", false},
        {": Reports", false},
        {"Finance :", false},
        {"", false},
        {"\n\n", false},
        // Parsing stops at the first usable line: a later empty Category line changes nothing.
        {"Finance: Reports\nCategory:", true},
        {"Finance: Reports\nOther : Thing", true},
        // A Category line without a colon is ignored, not split.
        {"Category Finance", false},
        {"Category Finance\nReports : Q1", true},
        {"Category: Finance", false},
        {"Category: Finance\nSubcategory:", false},
        {"Category: Finance\nFinance : Reports", true},
    };
    for (const Case& c : cases) {
        // A new client for each case, with a single turn, so one step is held to exactly one
        // request.
        ScriptedBenchmarkClient client(&clock_, {cat(250ms, c.reply)});
        const StepResult r = run_categorization_test(client, temp_);
        EXPECT_EQ(r.success, c.success) << c.reply;
        EXPECT_EQ(r.detail, c.success ? "" : "Unexpected response format.") << c.reply;
        EXPECT_EQ(r.duration, 250ms);
        ASSERT_EQ(client.file_names.size(), 1u);
        EXPECT_EQ(client.file_names[0], "Quarterly_Report_Q1_2025.pdf");
        EXPECT_EQ(client.file_paths[0], Utils::path_to_utf8(temp_ / "Quarterly_Report_Q1_2025.pdf"));
    }
    // The sample is just a name and a path sent to the model; no file of that name is left in the
    // folder.
    EXPECT_FALSE(fs::exists(temp_ / "Quarterly_Report_Q1_2025.pdf"));

    // A failing request is timed too and reports its own message.
    Turn boom = failing("boom");
    boom.takes = 3s;
    ScriptedBenchmarkClient client(&clock_, {boom});
    const StepResult r = run_categorization_test(client, temp_);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.detail, "boom");
    EXPECT_EQ(r.duration, 3s);
}

TEST_F(BenchmarkTextChecksTest, TheDocumentStepWritesItsSampleAndTimesOnlyTheAnalysis)
{
    ScriptedBenchmarkClient client(&clock_, {doc(1500ms)});
    const StepResult ok = run_document_test(client, temp_);
    EXPECT_TRUE(ok.success) << ok.detail;
    EXPECT_EQ(ok.duration, 1500ms);
    // The sample text is fixed word for word, since a different document would make timings from
    // separate runs hard to compare.
    EXPECT_EQ(read_file(temp_ / "benchmark_document.txt"),
              "Project Phoenix Q1 Summary\n"
              "This report covers milestones, risks, and budget updates for Q1 2025.\n"
              "Key topics include cloud migration, incident response, and hiring plans.\n"
              "Overall progress is steady with a focus on cost optimization and delivery timelines.\n");

    // An empty path is what the caller gets when no run folder could be made. The step fails with
    // a message of its own and a duration of 0, as no analysis was timed.
    const StepResult none = run_document_test(client, fs::path());
    EXPECT_FALSE(none.success);
    EXPECT_EQ(none.detail, "No writable temporary directory available.");
    EXPECT_EQ(none.duration, 0ns);

    // A regular file in the place of a parent folder makes it impossible to create the folder
    // below it, even for a privileged user.
    std::ofstream(temp_ / "blocked") << "a file, not a folder";
    const StepResult blocked = run_document_test(client, temp_ / "blocked" / "sub");
    EXPECT_EQ(blocked.detail, "Failed to create sample document.");
    EXPECT_EQ(blocked.duration, 0ns);

    // Noise instead of a summary: the analyzer still names the document
    // from its first words, but the model's answer went unused.
    ScriptedBenchmarkClient noise(&clock_, {cat(1s, "\x01 ]] zq :: {")});
    const StepResult unused = run_document_test(noise, temp_);
    EXPECT_FALSE(unused.success);
    EXPECT_EQ(unused.detail, "The model's summary could not be used.");

    // As with categorization, the time up to the failure counts and the client's message becomes
    // the detail.
    Turn slow_failure = failing("model went away");
    slow_failure.takes = 2s;
    ScriptedBenchmarkClient broken(&clock_, {slow_failure});
    const StepResult failed = run_document_test(broken, temp_);
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.detail, "model went away");
    EXPECT_EQ(failed.duration, 2s);
}

TEST_F(BenchmarkTextChecksTest, TimedRunsGiveTheirMedianAndAreRatedByTheModelsThresholds)
{
    // Chosen so that the median of 2.0 lies between the limits. With the default limits of 5 and
    // 10 it would be rated optimal.
    env().set("BENCH_CAT_DEFAULT_OPTIMAL_MAX", "1.5");
    env().set("BENCH_CAT_DEFAULT_ACCEPTABLE_MAX", "2.5");
    // The first two times of each step are warm-up and init and stay out of the median.
    // Categorization is left with 3, 1, 2, median 2; documents with 4, 9, 1, median 4.
    script_models({both_steps({500ms, 700ms, 3s, 1s, 2s}, {1s, 1s, 4s, 9s, 1s})});
    const auto outcome = run({model("Custom: tiny")}, "cpu");

    ASSERT_EQ(outcome.models.size(), 1u);
    const auto& perf = outcome.models[0];
    EXPECT_DOUBLE_EQ(perf.categorization_seconds, 2.0);
    EXPECT_EQ(perf.categorization_class, PerfClass::Acceptable);
    EXPECT_DOUBLE_EQ(perf.document_seconds, 4.0);
    EXPECT_EQ(perf.document_class, PerfClass::Optimal); // DEFAULT documents: 8 / 12
    EXPECT_TRUE(perf.categorization_ok);
    EXPECT_TRUE(perf.document_ok);
    EXPECT_FALSE(outcome.no_models);
    EXPECT_TRUE(outcome.categorization_ok);
    EXPECT_TRUE(outcome.document_ok);
    EXPECT_EQ(outcome.categorization_class, PerfClass::Acceptable);
    EXPECT_EQ(outcome.detail, "");

    // Both steps are measured before either account is written, so the two "Measuring" lines stand
    // together. The runs are listed in the order they happened, not sorted.
    const QStringList expected = {
        "Local model: Custom: tiny",
        "    Measuring categorization (warm-up + 4 run(s))...",
        "    Measuring document analysis (warm-up + 4 run(s))...",
        "Categorization: done",
        "    Warm-up: 0.5s",
        "    Init: 0.7s",
        "    Per-item (median of 3): 2.0s",
        "    Per-item runs: 3.0s, 1.0s, 2.0s",
        "Backend used: CPU",
        "Document analysis: done",
        "    Warm-up: 1.0s",
        "    Init: 1.0s",
        "    Per-item (median of 3): 4.0s",
        "    Per-item runs: 4.0s, 9.0s, 1.0s",
        "Backend used: CPU",
    };
    EXPECT_EQ(plain_, expected) << plain_.join("\n").toStdString();

    // The client was asked for the CPU by name and got the run's stop check.
    ASSERT_EQ(options_.size(), 1u);
    EXPECT_TRUE(options_[0].force_cpu);
    EXPECT_EQ(options_[0].backend_name, "cpu");
    EXPECT_FALSE(options_[0].inference_options.has_value());
    EXPECT_EQ(options_[0].document_context_cap, 0);
    EXPECT_EQ(paths_[0], "/models/8.gguf");
}

TEST_F(BenchmarkTextChecksTest, RichLinesGoToTheRichLogEscaped)
{
    // The 11 seconds exceed the default acceptable limit of 10. Every time is coloured by its own
    // rating, so this one run turns red while the median of 11, 1, 1 stays at 1 and blue.
    script_models({both_steps({1s, 1s, 11s, 1s, 1s})});
    const auto outcome = run({model("R&D <x>")}, "cpu", {}, true);
    ASSERT_EQ(outcome.models.size(), 1u);
    // One title line and four timing lines for each of the two steps.
    ASSERT_EQ(rich_.size(), 9);
    // The label is put into markup, so its special characters have to be escaped or "<x>" would be
    // taken for a tag.
    EXPECT_EQ(rich_[0], "Local model: <b>R&amp;D &lt;x&gt;</b>");
    EXPECT_EQ(rich_[1], "    Warm-up: <span style=\"color:#1f6feb;\">1.0s</span>");
    EXPECT_EQ(rich_[3], "    Per-item (median of 3): <span style=\"color:#1f6feb;\">1.0s</span>");
    EXPECT_EQ(rich_[4],
              "    Per-item runs: <span style=\"color:#d73a49;\">11.0s</span>, <span style=\"color:#1f6feb;\">1.0s</span>, "
              "<span style=\"color:#1f6feb;\">1.0s</span>");
    // The title goes to one log or the other, not to both.
    EXPECT_FALSE(plain_.contains("Local model: R&D <x>"));
    EXPECT_EQ(plain_.first(), "    Measuring categorization (warm-up + 4 run(s))...");
}

TEST_F(BenchmarkTextChecksTest, WithoutAPlainLogNoLineOfTheAccountGoesOut)
{
    // The rich log is given here and still must stay empty: the account depends on the plain log
    // being present.
    script_models({both_steps(), both_steps()});
    QStringList rich;
    const auto outcome = run_text_model_checks(
        {model("first"), model("second")}, temp_, environment_, {}, nullptr,
        [&rich](const QString& line) { rich << line; }, nullptr, "cpu");
    ASSERT_EQ(outcome.models.size(), 2u);
    EXPECT_TRUE(rich.isEmpty()) << rich.join(QLatin1Char('\n')).toStdString();
}

TEST_F(BenchmarkTextChecksTest, AnUnaskedMoveToTheCpuFailsAGpuStepButNotACpuOne)
{
    // The client reports status 1 during a categorization request.
    auto with_status = [this](int request) {
        auto turns = both_steps();
        // The sink is looked up when the turn runs, not when the script is built, because the
        // model has not been loaded by then and has no sink yet.
        turns[static_cast<std::size_t>(request)].during = [this] { sinks_.back()(LocalLLMClient::Status::GpuBackendFailed); };
        return turns;
    };
    // Request 2 is the first timed categorization run, so the change comes after warm-up and init
    // have passed.
    script_models({with_status(2)});
    // Has to come before run(), which passes on the snapshot taken here.
    pair_environment("metal");
    auto outcome = run({model("m")}, "metal", metal_machine());
    ASSERT_EQ(outcome.models.size(), 1u);
    EXPECT_FALSE(outcome.models[0].categorization_ok);
    // The runs took one second each, which would rate as optimal; the failure overrides the time.
    EXPECT_EQ(outcome.models[0].categorization_class, PerfClass::Slow);
    // The document step starts after the move, so the CPU is already its target and running there
    // is no failure.
    EXPECT_TRUE(outcome.models[0].document_ok);
    EXPECT_FALSE(outcome.categorization_ok);
    EXPECT_EQ(outcome.detail, "The requested backend did not complete all checks.");
    EXPECT_TRUE(plain_.contains("Categorization: failed"));
    EXPECT_TRUE(plain_.contains("Backend used: CPU (GPU init failed)"));
    // Every later step of that model targets the CPU.
    EXPECT_EQ(plain_.last(), "Backend used: CPU");
    EXPECT_FALSE(options_[0].force_cpu);
    EXPECT_EQ(options_[0].backend_name, "metal");

    // The fake moving the process to the CPU by the variable does the same.
    script_models({[] {
        auto turns = both_steps();
        // This time no status is reported; the changed variable alone has to give the move away.
        turns[3].during = [] { Utils::setenv_utf8("TESSARY_GPU_BACKEND", "cpu"); };
        return turns;
    }()});
    outcome = run({model("m")}, "metal", metal_machine());
    ASSERT_EQ(outcome.models.size(), 1u);
    EXPECT_FALSE(outcome.models[0].categorization_ok);
    EXPECT_EQ(outcome.detail, "The requested backend did not complete all checks.");
    EXPECT_TRUE(plain_.contains("Backend used: CPU (GPU init failed)"));
    // The value the model wrote is gone again after the run.
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_GPU_BACKEND"), std::optional<std::string>("metal"));

    // Working on the GPU: the target is named.
    script_models({both_steps()});
    outcome = run({model("m")}, "metal", metal_machine());
    EXPECT_TRUE(outcome.categorization_ok && outcome.document_ok);
    EXPECT_TRUE(plain_.contains("Backend used: GPU (target: Metal)"));

    // On the CPU a report of the move is no failure.
    sinks_.clear();
    script_models({with_status(2)});
    pair_environment("cpu");
    outcome = run({model("m")}, "cpu");
    ASSERT_EQ(outcome.models.size(), 1u);
    EXPECT_TRUE(outcome.models[0].categorization_ok);
    EXPECT_TRUE(outcome.categorization_ok && outcome.document_ok);
    EXPECT_EQ(outcome.detail, "");

    // A move while loading (reported before the first step) fails both GPU steps.
    script_models({both_steps()});
    on_load_ = [](const std::function<void(LocalLLMClient::Status)>& sink) {
        sink(LocalLLMClient::Status::GpuMemoryTooLow);
    };
    pair_environment("metal");
    outcome = run({model("m")}, "metal", metal_machine());
    ASSERT_EQ(outcome.models.size(), 1u);
    EXPECT_FALSE(outcome.models[0].categorization_ok);
    // The move is charged to categorization, the first step after loading. The document step then
    // has the CPU as its target and passes.
    EXPECT_TRUE(outcome.models[0].document_ok);
    EXPECT_EQ(plain_.last(), "Backend used: CPU");
}

TEST_F(BenchmarkTextChecksTest, AModelThatFailsToLoadIsReportedAndTheNextOneRuns)
{
    // Covers the first model only; the second lies past the end of the list and loads.
    load_errors_ = {"boom"};
    // The first script is empty because the factory throws before it would be used.
    script_models({{}, both_steps()});
    const auto outcome = run({model("first"), model("second", LLMChoice::Local_4b_Qwen35)}, "cpu");
    ASSERT_EQ(outcome.models.size(), 1u);
    EXPECT_EQ(outcome.models[0].label, "second");
    EXPECT_EQ(outcome.models[0].choice, LLMChoice::Local_4b_Qwen35);
    // One model that did not load makes the overall result negative, even though the second model
    // passed both steps.
    EXPECT_FALSE(outcome.categorization_ok);
    EXPECT_FALSE(outcome.document_ok);
    EXPECT_EQ(outcome.detail, "boom");
    ASSERT_GE(plain_.size(), 3);
    EXPECT_EQ(plain_[0], "Local model: first");
    EXPECT_EQ(plain_[1], "Model failed to load: boom");
    EXPECT_EQ(plain_[2], "----");
    EXPECT_EQ(plain_[3], "Local model: second");
}

TEST_F(BenchmarkTextChecksTest, AStopDuringTheSecondModelLeavesOnlyTheFirst)
{
    bool stop = false;
    std::deque<Turn> second = both_steps();
    // Turn 1 is the init run of the second model, so the stop arrives in the middle of a step
    // whose warm-up has already been measured.
    second[1].during = [&] {
        stop = true;
        // Checks that the environment is put back on the way out through a stop as well, not just
        // after a full run.
        Utils::setenv_utf8("TESSARY_GPU_BACKEND", "changed by the model");
    };
    script_models({both_steps(), second});
    const auto outcome = run({model("first"), model("second")}, "cpu", {}, false, [&] { return stop; });

    ASSERT_EQ(outcome.models.size(), 1u);
    EXPECT_EQ(outcome.models[0].label, "first");
    const auto measuring = plain_.lastIndexOf("    Measuring categorization (warm-up + 4 run(s))...");
    ASSERT_GT(measuring, 0);
    EXPECT_EQ(plain_[measuring - 1], "Local model: second");
    // The announcement is the last line: the partly measured step gets no account and its model no
    // entry.
    EXPECT_EQ(measuring, plain_.size() - 1) << plain_.join("\n").toStdString();
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_GPU_BACKEND"), std::optional<std::string>("cpu"));

    // The client's stop check answers as should_stop does.
    ASSERT_EQ(options_.size(), 2u);
    // The kept options still call the lambda given to run(), which reads the local stop variable,
    // so changing that variable changes the answer.
    ASSERT_TRUE(options_[1].stop_check);
    EXPECT_TRUE(options_[1].stop_check());
    stop = false;
    EXPECT_FALSE(options_[1].stop_check());

    // A stop before any model: nothing is loaded.
    options_.clear();
    const auto none = run({model("first")}, "cpu", {}, false, [] { return true; });
    EXPECT_TRUE(none.models.empty());
    EXPECT_TRUE(options_.empty());
    EXPECT_TRUE(plain_.isEmpty());
}

TEST_F(BenchmarkTextChecksTest, EveryModelStartsFromTheGivenEnvironmentAndLeavesIt)
{
    // The process environment now differs from the snapshot taken in SetUp. The run has to apply
    // the snapshot before loading, or the factory would record "something else".
    env().set("TESSARY_GPU_BACKEND", "something else");
    env().set("TESSARY_VISUAL_USE_GPU", std::nullopt);
    std::deque<Turn> meddling = both_steps();
    // One variable is changed and one removed, since restoring has to handle both.
    meddling[0].during = [] {
        Utils::setenv_utf8("LLAMA_ARG_DEVICE", "elsewhere");
        Utils::unsetenv_utf8("GGML_DISABLE_CUDA");
    };
    script_models({meddling, both_steps()});
    run({model("a"), model("b")}, "cpu");
    ASSERT_EQ(env_at_load_.size(), 2u);
    EXPECT_EQ(env_at_load_[0], std::optional<std::string>("cpu"));
    EXPECT_EQ(env_at_load_[1], std::optional<std::string>("cpu"));
    const EnvSnapshot after = EnvSnapshot::capture(kBenchmarkEnvKeys);
    for (std::size_t i = 0; i < after.entries.size(); ++i) {
        // Compared with the given snapshot, not with the values set at the top of the test: the
        // run leaves the process in the environment it was handed.
        EXPECT_EQ(after.entries[i].value, environment_.entries[i].value) << after.entries[i].name;
    }
}

TEST_F(BenchmarkTextChecksTest, WithoutAFolderTheDocumentStepFailsWithAZeroMedian)
{
    script_models({both_steps()});
    // All three callbacks are null here, so the checks must run without a log and without a stop
    // function.
    const auto outcome = run_text_model_checks({model("m")}, fs::path(), environment_, {}, nullptr, nullptr, nullptr, "cpu");
    ASSERT_EQ(outcome.models.size(), 1u);
    EXPECT_DOUBLE_EQ(outcome.models[0].document_seconds, 0.0);
    // 0 seconds lies below every limit; the step is slow purely because it failed.
    EXPECT_EQ(outcome.models[0].document_class, PerfClass::Slow);
    EXPECT_FALSE(outcome.models[0].document_ok);
    // Categorization sends only a name and path, so it works without a folder.
    EXPECT_TRUE(outcome.models[0].categorization_ok);
    EXPECT_EQ(outcome.detail, "No writable temporary directory available.");
    EXPECT_EQ(outcome.document_class, PerfClass::Slow);

    const auto empty = run({}, "cpu");
    // An empty model list is marked separately, so that it can be told from models that ran and
    // failed; the ok flags are false in both cases.
    EXPECT_TRUE(empty.no_models);
    EXPECT_FALSE(empty.categorization_ok);
    EXPECT_TRUE(plain_.isEmpty());
}
