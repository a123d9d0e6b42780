/*
 * Times two small jobs on each local text model, a categorization request and a document summary,
 * and turns the timings into speed classes and log lines. run_text_model_checks applies the
 * environment, builds one client per model and runs each step five times on that client, with only
 * the last three runs entering the median. A step passes when all five runs succeed and, unless
 * the CPU was requested, no move to the CPU was seen. A std::exception inside a test becomes a
 * failed StepResult, while one thrown by building the client fails that model and the loop goes on
 * with the next.
 */
#include "ui/benchmark/BenchmarkTextChecks.hpp"

#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "content/DocumentTextAnalyzer.hpp"
#include "llm/LocalLLMClient.hpp"
#include "records/FileType.hpp"
#include "ui/benchmark/BenchmarkModelPlan.hpp"
#include "ui/benchmark/BenchmarkReport.hpp"
#include "ui/benchmark/BenchmarkRunEnvironment.hpp"
#include "ui/benchmark/BenchmarkTestHooks.hpp"
#include "ui/benchmark/BenchmarkThresholds.hpp"

#include <QCoreApplication>

#include <array>
#include <fstream>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace SuitabilityBenchmark {

namespace {

// The first two runs must succeed like the others, but their times are only logged and never
// rated.
constexpr int kRuns = 5;        // warm-up, init, three timed
constexpr int kTimedFirst = 2;  // index of the first timed run
constexpr const char* kSampleName = "Quarterly_Report_Q1_2025.pdf";
constexpr const char* kSampleDocument =
    "Project Phoenix Q1 Summary\n"
    "This report covers milestones, risks, and budget updates for Q1 2025.\n"
    "Key topics include cloud migration, incident response, and hiring plans.\n"
    "Overall progress is steady with a focus on cost optimization and delivery timelines.\n";

using text_conversions::from_utf8;

QString q(const std::string& text) { return from_utf8(text); }

// The category and subcategory of a reply: "Category: …"/"Subcategory: …"
// lines, or the first line that splits at " : " (else ':') into two
// non-empty halves, bullets dropped.
bool parse_categorization(const std::string& reply)
{
    std::string category;
    std::string subcategory;
    std::size_t start = 0;
    // The bound is inclusive and the last line sets start to size + 1, which ends the loop. For
    // "A\n" (size 2) the passes start at 0 and 2, the second sees an empty line, and start becomes
    // 3.
    while (start <= reply.size()) {
        const std::size_t end = reply.find('\n', start);
        const std::string raw = reply.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? reply.size() + 1 : end + 1;

        std::string line = trim_copy(raw);
        if (line.empty()) continue;
        // Label matching is case-sensitive, and "Subcategory" does not begin with "Category", so
        // the two tests cannot take each other's lines. Labels may come in either order; a
        // repeated one overwrites the earlier value.
        if (line.starts_with("Category")) {
            if (const auto colon = line.find(':'); colon != std::string::npos) {
                category = trim_copy(line.substr(colon + 1));
            }
            continue;
        }
        if (line.starts_with("Subcategory")) {
            if (const auto colon = line.find(':'); colon != std::string::npos) {
                subcategory = trim_copy(line.substr(colon + 1));
            }
            continue;
        }
        // front() needs the empty-line check above. A line holding just a bullet becomes empty
        // here, finds no separator below and is skipped.
        if (line.front() == '-' || line.front() == '*') {
            line = trim_copy(line.substr(1));
        }
        // The spaced separator is tried first so that a plain colon inside a name survives:
        // "Reports: 2025 : Finance" gives "Reports: 2025" and "Finance". "Documents: Reports" has
        // no spaced one and splits at its colon with width 1.
        std::size_t separator = line.find(" : ");
        std::size_t width = 3;
        if (separator == std::string::npos) {
            separator = line.find(':');
            width = 1;
        }
        if (separator == std::string::npos) continue;
        const std::string left = trim_copy(line.substr(0, separator));
        const std::string right = trim_copy(line.substr(separator + width));
        // The first line with two non-empty halves settles the reply and replaces labelled values
        // found before it. The halves are tested before sanitize_path_label, so if that leaves one
        // empty, the final check fails the reply.
        if (!left.empty() && !right.empty()) {
            category = Utils::sanitize_path_label(left);
            subcategory = Utils::sanitize_path_label(right);
            break;
        }
    }
    return !category.empty() && !subcategory.empty();
}

bool write_sample(const fs::path& path)
{
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return false;
    // Binary mode keeps the line ends as they stand, so the sample has the same bytes on every
    // platform; trunc replaces the copy left by the previous run.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << kSampleDocument;
    // Closing flushes the buffer, so the state is read only afterwards; a write that fails at the
    // flush is then reported as well.
    out.close();
    return !out.fail();
}

// Relies on PerfClass being numbered from best to worst. An empty value takes the first class it
// is given; after that Acceptable followed by Optimal stays Acceptable, and a later Slow replaces
// it.
void merge_worst(std::optional<PerfClass>& into, PerfClass c)
{
    if (!into || static_cast<int>(c) > static_cast<int>(*into)) into = c;
}

// A test factory gets the sink as an argument, whereas the real client gets it through
// set_status_callback once it is built. What the factory throws passes to the caller, as a
// constructor's exception does.
std::unique_ptr<ILLMClient> make_client(const std::string& model_path, const LocalLLMClient::Options& options,
                                        std::function<void(LocalLLMClient::Status)> status_sink)
{
    if (const auto& factory = BenchmarkTestHooks::text_client_factory()) {
        return factory(model_path, options, std::move(status_sink));
    }
    // Never accept an offered fallback that needs approval: a move the
    // benchmark did not ask for would measure the wrong backend.
    auto client = std::make_unique<LocalLLMClient>(model_path, [](const std::string&) { return false; }, options);
    client->set_status_callback(std::move(status_sink));
    return client;
}

// The five runs of one step and what the model's account says of them.
struct StepRuns {
    // Index 0 is the warm-up, 1 the init run and 2 to 4 the timed ones. A failed run keeps its
    // place and its duration.
    std::array<StepResult, kRuns> runs;
    int done = 0;
    // Where the step was meant to run, resolved before its first run; a later move to the CPU does
    // not change it.
    BackendTarget target;
    // Set when the client moved to the CPU, seen either in the environment variable or through a
    // status report.
    bool fell_back = false;
    // Stays false until all five runs are over, so a step cut short by a stop never counts as
    // passed.
    bool ok = false;

    // Failed runs are included, so there are always three values and the median is the second
    // smallest: 2.1, 1.9 and 4.0 give 2.1.
    std::vector<double> timed_seconds() const
    {
        std::vector<double> seconds;
        for (int i = kTimedFirst; i < kRuns; ++i) seconds.push_back(to_seconds(runs[i].duration));
        return seconds;
    }
    // The first run detail worth showing: warm-up, init, then the first timed one.
    std::string first_detail() const
    {
        for (const StepResult& r : runs) {
            if (!r.success && !r.detail.empty()) return r.detail;
        }
        return {};
    }
};

// What a failed model says first: an early run's detail (warm-up, init),
// then a timed run's, else that the backend did not finish.
std::string failure_detail(const StepRuns& categorization, const StepRuns& document)
{
    // The document step's warm-up and init come before the timed categorization runs, so a failure
    // at the start of either step is reported ahead of one that shows up later.
    const StepResult* early[] = {&categorization.runs[0], &categorization.runs[1], &document.runs[0],
                                 &document.runs[1]};
    for (const StepResult* r : early) {
        if (!r->success && !r->detail.empty()) return r->detail;
    }
    for (const StepRuns* step : {&categorization, &document}) {
        for (int i = kTimedFirst; i < kRuns; ++i) {
            const StepResult& r = step->runs[i];
            if (!r.success && !r.detail.empty()) return r.detail;
        }
    }
    // Reached when no failed run left a detail, for example when all runs succeeded but the client
    // had moved to the CPU.
    return "The requested backend did not complete all checks.";
}

// The account of one step in the log: its verdict, the warm-up, init and
// timed runs (coloured where the log takes markup), why it failed and the
// backend it ran on.
struct StepLog {
    // A copy of the caller's function, while the two members below are references, so a StepLog
    // must not outlive the log function and backend info it was given.
    std::function<void(const QString&)> plain;
    const std::function<void(const QString&)>& rich_log;
    const BenchmarkBackendInfo& info;

    // title is the untranslated text with its %1, marked by the caller with QT_TRANSLATE_NOOP so
    // that Qt's translation tools find it; the lookup happens here at run time.
    void account(const StepRuns& step, const char* title, double median, PerfClass cls,
                 const ThresholdPair& thresholds) const
    {
        plain(QCoreApplication::translate("QObject", title)
                  .arg(step.ok ? QCoreApplication::translate("QObject", "done")
                               : QCoreApplication::translate("QObject", "failed")));
        const std::vector<double> timed = step.timed_seconds();
        const QString warm_up = QCoreApplication::translate("QObject", "    Warm-up: %1");
        const QString init = QCoreApplication::translate("QObject", "    Init: %1");
        const QString per_item = QCoreApplication::translate("QObject", "    Per-item (median of %1): %2");
        const QString per_runs = QCoreApplication::translate("QObject", "    Per-item runs: %1");
        const int timed_count = kRuns - kTimedFirst;
        if (rich_log) {
            // Warm-up and init have no thresholds, so their colour tells success or failure and
            // says nothing about speed.
            const auto run_colour = [](const StepResult& r) { return r.success ? PerfClass::Optimal : PerfClass::Slow; };
            rich_log(warm_up.arg(colored_seconds(to_seconds(step.runs[0].duration), run_colour(step.runs[0]))));
            rich_log(init.arg(colored_seconds(to_seconds(step.runs[1].duration), run_colour(step.runs[1]))));
            rich_log(per_item.arg(timed_count).arg(colored_seconds(median, cls)));
            // The verdict of the whole step is passed on, so in a failed step each timed run is
            // coloured as Slow, even one that was quick and succeeded.
            rich_log(per_runs.arg(
                colored_seconds_list(timed, [&](double s) { return rate_seconds(s, step.ok, thresholds); })));
        } else {
            plain(warm_up.arg(q(format_duration(step.runs[0].duration))));
            plain(init.arg(q(format_duration(step.runs[1].duration))));
            plain(per_item.arg(timed_count).arg(q(format_seconds(median))));
            plain(per_runs.arg(q(join_duration_list(timed))));
        }
        // A step that failed only through a move to the CPU has no run detail and gets no details
        // line; the backend line below then carries the reason.
        if (!step.ok) {
            if (const std::string detail = step.first_detail(); !detail.empty()) {
                plain(QCoreApplication::translate("QObject", "Details: %1").arg(from_utf8(detail)));
            }
        }
        plain(QCoreApplication::translate("QObject", "Backend used: %1")
                  .arg(build_backend_note(step.target, info, step.fell_back)));
    }
};

} // namespace

std::string trim_copy(const std::string& text)
{
    return TextEncoding::trim_ascii(text);
}

// The time covers the request and the parsing of its reply, and is also taken when the request
// throws. A reply that cannot be parsed fails the run just as an exception does.
StepResult run_categorization_test(ILLMClient& client, const fs::path& temp_dir)
{
    StepResult result;
    const auto start = BenchmarkTestHooks::steady_now();
    try {
        // The path is only text for the request: nothing here creates a file of that name in
        // temp_dir.
        const std::string path = Utils::path_to_utf8(temp_dir / kSampleName);
        const std::string reply = client.categorize_file(kSampleName, path, FileType::File, std::string());
        result.success = parse_categorization(reply);
        if (!result.success) result.detail = "Unexpected response format.";
    } catch (const std::exception& e) {
        result.success = false;
        result.detail = e.what();
    }
    result.duration = std::chrono::duration_cast<std::chrono::nanoseconds>(BenchmarkTestHooks::steady_now() - start);
    return result;
}

// Writes the sample afresh for each run, then times the analyzer with the client. The two setup
// failures return with a duration of 0, which cannot pass for a fast result because a failed step
// is rated Slow whatever its median.
StepResult run_document_test(ILLMClient& client, const fs::path& temp_dir)
{
    StepResult result;
    if (temp_dir.empty()) {
        result.detail = "No writable temporary directory available.";
        return result;
    }
    const fs::path path = temp_dir / "benchmark_document.txt";
    if (!write_sample(path)) {
        result.detail = "Failed to create sample document.";
        return result;
    }
    // Started after the sample is on disk, so that writing it does not count as model time.
    const auto start = BenchmarkTestHooks::steady_now();
    try {
        const DocumentTextAnalyzer analyzer;
        const DocumentAnalysisResult analysis = analyzer.analyze(path, client);
        // The analyzer always ends with some name, falling back to the
        // document's first words when the model's answer is of no use: only
        // a summary the model gave counts as a pass.
        if (analysis.extractive_fallback) {
            result.detail = "The model's summary could not be used.";
        } else if (analysis.suggested_name.empty()) {
            result.detail = "Empty suggestion.";
        } else {
            result.success = true;
        }
    } catch (const std::exception& e) {
        result.success = false;
        result.detail = e.what();
    }
    result.duration = std::chrono::duration_cast<std::chrono::nanoseconds>(BenchmarkTestHooks::steady_now() - start);
    return result;
}

// Works through the models in order and folds each into one outcome: the ok flags are and-ed, the
// classes keep the worst, and a ModelPerf entry is added per measured model. After a stop the
// outcome covers just the models finished before it; the one in progress is left out.
TextModelOutcome run_text_model_checks(const std::vector<LocalModel>& models, const fs::path& temp_dir,
                                       const EnvSnapshot& environment, const BenchmarkBackendInfo& info,
                                       const std::function<void(const QString&)>& plain_log,
                                       const std::function<void(const QString&)>& rich_log,
                                       const std::function<bool()>& should_stop,
                                       const std::string& requested_backend)
{
    TextModelOutcome outcome;
    if (models.empty()) {
        return outcome;
    }
    outcome.no_models = false;
    // Both start true because each model is and-ed into them; one failure makes them false for the
    // rest of the run.
    outcome.categorization_ok = true;
    outcome.document_ok = true;
    // An empty should_stop means the run cannot be stopped from outside.
    const auto stop = [&should_stop] { return should_stop && should_stop(); };
    const auto plain = [&plain_log](const QString& line) {
        if (plain_log) plain_log(line);
    };
    const bool on_cpu = requested_backend == "cpu";
    bool first_model = true;

    for (const LocalModel& model : models) {
        if (stop()) {
            return outcome;
        }
        // Gives each model the same starting variables, whatever the previous client did to them.
        environment.apply();
        try {
            if (!first_model) plain(QStringLiteral("----"));
            // The account goes out only to a caller that takes its plain lines.
            if (plain_log && rich_log) {
                // The label is placed inside markup, so characters such as < and & must be escaped
                // here; the plain line below takes it as it is.
                rich_log(QCoreApplication::translate("QObject", "Local model: %1")
                             .arg(QStringLiteral("<b>%1</b>").arg(from_utf8(model.label).toHtmlEscaped())));
            } else {
                plain(QCoreApplication::translate("QObject", "Local model: %1").arg(from_utf8(model.label)));
            }

            LocalLLMClient::Options options;
            options.force_cpu = on_cpu;
            options.backend_name = requested_backend;
            options.document_context_cap = 0;
            options.stop_check = should_stop;
            // Status 0 and 1 both mean the client goes on on the CPU. The
            // client puts "TESSARY_GPU_BACKEND" back after such a move, so the
            // move itself is remembered: every later step targets the CPU.
            bool status_fallback = false;
            // Unlike status_fallback, this flag is not cleared between steps. Both are declared
            // before the client, whose callback refers to them, so they outlive it even when an
            // exception leaves the block.
            bool moved_to_cpu = false;
            auto client = make_client(Utils::path_to_utf8(model.path), options, [&](LocalLLMClient::Status s) {
                if (s == LocalLLMClient::Status::GpuMemoryTooLow || s == LocalLLMClient::Status::GpuBackendFailed) {
                    status_fallback = true;
                    moved_to_cpu = true;
                }
            });

            bool stopped = false;
            // Runs one step on the shared client: fixes the target, makes the five runs, then sets
            // the verdict. On a stop it returns before the verdict, and the caller must check
            // stopped before using the step.
            const auto run_step = [&](StepRuns& step, const char* measuring,
                                      StepResult (*test)(ILLMClient&, const fs::path&)) {
                // Resolved before the first run, since the check after the loop compares this
                // target with what the variable says by then.
                step.target = resolve_backend_target(moved_to_cpu ? std::string("cpu")
                                                                   : read_env_lower("TESSARY_GPU_BACKEND"),
                                                     info);
                // The 4 stands for the init run and the three timed ones, which is kRuns - 1; it
                // has to follow any change of kRuns.
                plain(QCoreApplication::translate("QObject", measuring).arg(4));
                for (int i = 0; i < kRuns; ++i) {
                    step.runs[i] = test(*client, temp_dir);
                    ++step.done;
                    // Polled after the fifth run too, so a stop during the last run still discards
                    // the step.
                    if (stop()) {
                        stopped = true;
                        return;
                    }
                }
                // Catches a move that shows in the variable; one that was only reported by status
                // is caught by the flag on the next line. A step already aimed at the CPU cannot
                // count as switched.
                const bool switched =
                    step.target.key != "cpu" && read_env_lower("TESSARY_GPU_BACKEND") == "cpu";
                step.fell_back = switched || status_fallback;
                // Cleared so that the next step is not blamed for a move that happened during this
                // one.
                status_fallback = false;
                step.ok = true;
                for (const StepResult& r : step.runs) step.ok = step.ok && r.success;
                // After a move the times belong to the CPU, not to the backend asked for, so the
                // step fails even if every run succeeded. With the CPU requested, there is nothing
                // to hold against it.
                if (!on_cpu && step.fell_back) step.ok = false;
            };

            StepRuns categorization;
            StepRuns document;
            run_step(categorization, QT_TRANSLATE_NOOP("QObject", "    Measuring categorization (warm-up + %1 run(s))..."),
                     &run_categorization_test);
            if (!stopped) {
                run_step(document, QT_TRANSLATE_NOOP("QObject", "    Measuring document analysis (warm-up + %1 run(s))..."),
                         &run_document_test);
            }
            if (stopped) {
                // The client is destroyed before the environment is applied, so anything its
                // destructor does to the variables is overwritten. The same order is kept at the
                // normal end of a model.
                client.reset();
                environment.apply();
                return outcome;
            }

            outcome.categorization_ok = outcome.categorization_ok && categorization.ok;
            outcome.document_ok = outcome.document_ok && document.ok;

            const ThresholdPair cat_thresholds = thresholds_for_choice(model.choice);
            const ThresholdPair doc_thresholds = thresholds_for_document_choice(model.choice);
            const double cat_median = median_seconds(categorization.timed_seconds());
            const double doc_median = median_seconds(document.timed_seconds());
            const PerfClass cat_class = rate_seconds(cat_median, categorization.ok, cat_thresholds);
            const PerfClass doc_class = rate_seconds(doc_median, document.ok, doc_thresholds);
            // The outcome's classes describe the slowest model: Optimal for one and Slow for
            // another gives Slow. The per-model classes are kept in outcome.models.
            merge_worst(outcome.categorization_class, cat_class);
            merge_worst(outcome.document_class, doc_class);

            // Each failing model overwrites the detail, so the last failure is the one that
            // remains.
            if (!categorization.ok || !document.ok) outcome.detail = failure_detail(categorization, document);

            // The values are matched by position, and neighbours share a type: swapping the two
            // classes or the two medians would still compile.
            outcome.models.push_back(TextModelOutcome::ModelPerf{model.label, model.choice, cat_class, doc_class,
                                                                 cat_median, doc_median, categorization.ok,
                                                                 document.ok});

            if (plain_log) {
                const StepLog log{plain, rich_log, info};
                log.account(categorization, QT_TRANSLATE_NOOP("QObject", "Categorization: %1"), cat_median, cat_class,
                            cat_thresholds);
                log.account(document, QT_TRANSLATE_NOOP("QObject", "Document analysis: %1"), doc_median, doc_class,
                            doc_thresholds);
            }

            client.reset();
            environment.apply();
            first_model = false;
        } catch (const std::exception& e) {
            // A client that could not be built adds no ModelPerf entry and leaves the worst
            // classes as they were; the failure shows in the two flags and the detail.
            outcome.categorization_ok = false;
            outcome.document_ok = false;
            outcome.detail = e.what();
            plain(QCoreApplication::translate("QObject", "Model failed to load: %1").arg(from_utf8(e.what())));
            // Unwinding has already destroyed the client by now, so the variables are again
            // restored after it.
            environment.apply();
            first_model = false;
        }
    }
    return outcome;
}

} // namespace SuitabilityBenchmark
