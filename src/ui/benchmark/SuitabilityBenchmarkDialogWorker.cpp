// The body of the benchmark's worker thread: probe, discovery, plan, the
// measured pairs and the summary. It never touches widgets; everything it
// shows is posted to the dialog's thread, and it reads only stop_requested_
// of the dialog's flags (the dialog joins it before it goes away).
#include "ui/benchmark/SuitabilityBenchmarkDialog.hpp"

#include "config/EnvSnapshot.hpp"
#include "config/Utils.hpp"
#include "ui/benchmark/BenchmarkBackendLabel.hpp"
#include "ui/benchmark/BenchmarkImageCheck.hpp"
#include "ui/benchmark/BenchmarkModelPlan.hpp"
#include "ui/benchmark/BenchmarkProbe.hpp"
#include "ui/benchmark/BenchmarkReport.hpp"
#include "ui/benchmark/BenchmarkRunEnvironment.hpp"
#include "ui/benchmark/BenchmarkTextChecks.hpp"
#include "ui/benchmark/BenchmarkThresholds.hpp"
#include "ui/benchmark/StorageOverrideRestore.hpp"
#include "ui/benchmark/TempCleanup.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QStandardItemModel>

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <set>
#include <utility>

using namespace SuitabilityBenchmark;

namespace {

// Restores the variables of a snapshot when it goes.
class ScopedEnvRestore {
public:
    explicit ScopedEnvRestore(const EnvSnapshot& snapshot) : snapshot_(snapshot) {}
    ~ScopedEnvRestore() { snapshot_.apply(); }
    ScopedEnvRestore(const ScopedEnvRestore&) = delete;
    ScopedEnvRestore& operator=(const ScopedEnvRestore&) = delete;

private:
    const EnvSnapshot& snapshot_;
};

void set_env(const char* name, const std::optional<std::string>& value)
{
    if (value) {
        Utils::setenv_utf8(name, *value);
    } else {
        Utils::unsetenv_utf8(name);
    }
}

PerfClass class_of(double seconds, const ThresholdPair& t)
{
    if (seconds <= t.optimal_max) return PerfClass::Optimal;
    if (seconds <= std::max(t.optimal_max, t.acceptable_max)) return PerfClass::Acceptable;
    return PerfClass::Slow;
}

// Seconds as whole nanoseconds; a stored value out of range (or not a number)
// is clamped instead of overflowing the conversion.
std::chrono::nanoseconds seconds_to_ns(double seconds)
{
    const double ns = seconds * 1e9;
    if (!(ns > 0)) return std::chrono::nanoseconds(0);
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    if (ns >= kMax) return std::chrono::nanoseconds(std::numeric_limits<std::int64_t>::max());
    return std::chrono::nanoseconds(static_cast<std::int64_t>(ns));
}

// Every model the run can measure, as the template of its results: the
// local text models and the visual models whose files are all there.
std::vector<Result> discover_models(const std::vector<CustomLLM>& custom_llms)
{
    std::vector<Result> discovered;
    for (const LocalModel& m : collect_local_models(custom_llms)) {
        const std::string id = file_identity(m.path);
        if (id.empty()) continue;
        Result t;
        t.model_key = "text:" + id;
        t.model_path = Utils::path_to_utf8(m.path);
        t.label = m.label;
        t.choice = static_cast<int>(m.choice);
        discovered.push_back(std::move(t));
    }
    for (const VisualModel& v : collect_visual_models(custom_llms)) {
        const auto model_file = v.backend.path_for(VisualModelArtifactKind::LanguageModel);
        const auto projector_file = v.backend.path_for(VisualModelArtifactKind::Projector);
        if (!model_file || !projector_file) continue;
        const std::string model_id = file_identity(*model_file);
        const std::string projector_id = file_identity(*projector_file);
        if (model_id.empty() || projector_id.empty()) continue;
        Result t;
        t.model_key = "visual:" + v.id + "|" + model_id + "|" + projector_id;
        t.model_path = Utils::path_to_utf8(*model_file);
        t.visual_id = v.id;
        t.label = QCoreApplication::translate("QObject", "Image analysis: %1")
                      .arg(QString::fromStdString(v.label))
                      .toStdString();
        t.visual = true;
        discovered.push_back(std::move(t));
    }
    return discovered;
}

const Result* find_template(const std::vector<Result>& discovered, const Result& r)
{
    for (const Result& t : discovered) {
        if (t.model_key == r.model_key && t.visual == r.visual) return &t;
    }
    return nullptr;
}

// The model/backend pairs to measure, in order, each once; those planned
// from "auto" may fall back to a CPU pair of their own.
struct RunPlan {
    std::vector<Result> pairs;
    std::set<std::pair<std::string, std::string>> planned;
    std::set<std::pair<std::string, std::string>> automatic;

    void add(const Result& templ, const std::string& requested, const BenchmarkBackendInfo& info,
             const std::string& backend_override)
    {
        for (const std::string& key : backend_plan(requested, info, backend_override)) {
            if (!planned.insert({templ.model_key, key}).second) continue;
            Result entry = templ;
            entry.backend = key;
            pairs.push_back(std::move(entry));
            if (requested == "auto") automatic.insert({templ.model_key, key});
        }
    }
    // After a failed GPU pair planned from "auto": the same model on the
    // CPU, once. True when it was added.
    bool add_cpu_fallback(const Result& failed, const Result& templ)
    {
        if (failed.backend == "cpu" || automatic.count({failed.model_key, failed.backend}) == 0 ||
            !planned.insert({failed.model_key, "cpu"}).second) {
            return false;
        }
        Result fallback = templ;
        fallback.backend = "cpu";
        pairs.push_back(std::move(fallback));
        return true;
    }
};

// The environment one pair is measured in: its backend for the text client,
// the runtime and the visual model.
void set_pair_environment(const std::string& backend)
{
    const bool cpu = backend == "cpu";
    set_env("TESSARY_GPU_BACKEND", backend);
    set_env("LLAMA_ARG_DEVICE", backend);
    set_env("GGML_DISABLE_CUDA", cpu ? std::optional<std::string>("1") : std::nullopt);
    set_env("TESSARY_VISUAL_USE_GPU", std::string(cpu ? "0" : "1"));
}

// Measures one pair into entry: the image check of a visual model, the text
// checks of a text model; what went wrong goes into its detail.
void measure_pair(Result& entry, const std::filesystem::path& run_dir, const EnvSnapshot& environment,
                  const BenchmarkBackendInfo& info, const std::vector<CustomLLM>& custom_llms,
                  const std::function<void(const QString&)>& post_line,
                  const std::function<void(const QString&)>& post_markup_line, const std::function<bool()>& stop)
{
    try {
        if (!backend_available(entry.backend, info)) {
            entry.detail =
                QT_TRANSLATE_NOOP("QObject", "The requested backend is not available in this application session.");
        } else if (entry.visual) {
            run_image_check(entry, run_dir, info, custom_llms);
        } else {
            LocalModel model{entry.label, Utils::utf8_to_path(entry.model_path), static_cast<LLMChoice>(entry.choice)};
            const TextModelOutcome outcome = run_text_model_checks({model}, run_dir, environment, info, post_line,
                                                                   post_markup_line, stop, entry.backend);
            entry.detail = outcome.detail;
            if (!outcome.models.empty()) {
                const auto& first = outcome.models.front();
                entry.categorization_success = first.categorization_ok;
                entry.document_success = first.document_ok;
                entry.categorization_seconds = first.categorization_seconds;
                entry.document_seconds = first.document_seconds;
            }
        }
    } catch (const std::exception& e) {
        entry.detail = e.what();
    }
}

// The pair's row when the stop came while it was measured: stopped, not
// passed on what was never finished.
Result stopped_result(Result stopped)
{
    stopped.stopped = true;
    stopped.categorization_success = stopped.document_success = stopped.image_success = false;
    stopped.categorization_seconds = stopped.document_seconds = stopped.image_seconds = 0;
    stopped.detail = QT_TRANSLATE_NOOP("QObject", "Stopped before this check finished.");
    stopped.tested_at = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    return stopped;
}

// The row of a pair the stop left out: it says it was not run this time
// instead of showing an earlier run's outcome.
Result not_run_result(const std::vector<Result>& kept, const Result& pair)
{
    const auto earlier = std::find_if(kept.begin(), kept.end(), [&](const Result& r) { return same_pair(r, pair); });
    Result skipped = earlier != kept.end() ? *earlier : pair;
    skipped.not_run = true;
    skipped.stopped = false;
    skipped.detail = QT_TRANSLATE_NOOP("QObject", "Not run: the benchmark was stopped before this check.");
    return skipped;
}

// The pairs of this run: the retried attempts whose models are still there,
// or every model discovered on the backends chosen.
RunPlan plan_pairs(const std::vector<Result>& discovered, const SuitabilityBenchmarkDialog::BenchmarkInputs& inputs,
                   const BenchmarkBackendInfo& info, const std::string& backend_override,
                   const std::function<void(const QString&)>& post_line)
{
    RunPlan run_plan;
    if (!inputs.is_retry) {
        for (const Result& templ : discovered) run_plan.add(templ, inputs.backend_choice, info, backend_override);
        return run_plan;
    }
    for (const Result& a : inputs.attempts) {
        if (const Result* templ = find_template(discovered, a)) {
            run_plan.add(*templ, a.backend, info, backend_override);
        } else {
            post_line(QCoreApplication::translate(
                "QObject", "The selected model files changed or are no longer available. Run the benchmark "
                           "again to discover current models."));
        }
    }
    return run_plan;
}

// The summary's view of the results kept: every text pair with its classes,
// and the fastest passed image check (or the first one when none passed).
std::pair<TextModelOutcome, StepResult> summary_of(const std::vector<Result>& results, const BenchmarkBackendInfo& info)
{
    TextModelOutcome outcome;
    outcome.no_models = true;
    StepResult image_step;
    image_step.success = false;
    image_step.skipped = true;
    for (const Result& r : results) {
        if (!backend_available(r.backend, info)) continue;
        if (r.visual) {
            const std::chrono::nanoseconds ns = seconds_to_ns(r.image_seconds);
            if (image_step.skipped) {
                image_step.success = r.image_success;
                image_step.skipped = false;
                image_step.duration = ns;
            } else if (r.image_success && (!image_step.success || image_step.duration > ns)) {
                image_step.success = true;
                image_step.duration = ns;
            }
        } else {
            outcome.no_models = false;
            TextModelOutcome::ModelPerf perf;
            perf.label = r.label + " [" + backend_label(r.backend).toStdString() + "]";
            perf.choice = static_cast<LLMChoice>(r.choice);
            perf.categorization_class = class_of(r.categorization_seconds, thresholds_for_choice(perf.choice));
            perf.document_class = class_of(r.document_seconds, thresholds_for_document_choice(perf.choice));
            perf.categorization_seconds = r.categorization_seconds;
            perf.document_seconds = r.document_seconds;
            perf.categorization_ok = r.categorization_success;
            perf.document_ok = r.document_success;
            outcome.models.push_back(std::move(perf));
        }
    }
    return {std::move(outcome), image_step};
}

} // namespace

void SuitabilityBenchmarkDialog::enable_backend_choices(const std::vector<std::string>& keys)
{
    auto* model = backend_combo_ ? qobject_cast<QStandardItemModel*>(backend_combo_->model()) : nullptr;
    if (!model) return;
    for (int i = 0; i < model->rowCount(); ++i) {
        const std::string key = model->item(i)->data(Qt::UserRole).toString().toStdString();
        const bool enabled = key == "all" || key == "auto" || std::find(keys.begin(), keys.end(), key) != keys.end();
        model->item(i)->setEnabled(enabled);
    }
}

void SuitabilityBenchmarkDialog::run_benchmark_worker()
{
    StorageOverrideRestore storage_restore;
    Utils::set_llm_storage_directory_override(inputs_.llm_storage_dir);

    SuitabilityBenchmarkDialog* self = this;
    const QPointer<SuitabilityBenchmarkDialog> weak(this);
    auto post = [self, weak](auto fn) {
        QMetaObject::invokeMethod(
            self,
            [weak, fn = std::move(fn)]() mutable {
                if (weak) fn(weak.data());
            },
            Qt::QueuedConnection);
    };
    const std::function<void(const QString&)> post_line = [post](const QString& text) {
        post([text](SuitabilityBenchmarkDialog* d) { d->append_line(text, false); });
    };
    const std::function<void(const QString&)> post_markup_line = [post](const QString& html) {
        post([html](SuitabilityBenchmarkDialog* d) { d->append_line(html, true); });
    };
    auto post_available_backends = [post](std::vector<std::string> keys) {
        post([keys = std::move(keys)](SuitabilityBenchmarkDialog* d) { d->enable_backend_choices(keys); });
    };
    auto post_result = [post](Result result) {
        post([result = std::move(result)](SuitabilityBenchmarkDialog* d) {
            merge_result(d->results_, result);
            d->refresh_results_table();
        });
    };
    bool finish_posted = false;
    auto post_finish = [post, &finish_posted](bool completed) {
        if (finish_posted) return;
        finish_posted = true;
        post([completed](SuitabilityBenchmarkDialog* d) { d->finish_benchmark(completed); });
    };
    const std::function<bool()> is_stop_requested = [this] { return stop_requested_.load(); };

    post_line(QCoreApplication::translate("QObject", "Starting system compatibility check..."));
    const EnvSnapshot start_env = EnvSnapshot::capture(kBenchmarkEnvKeys);
    ScopedEnvRestore run_env_restore(start_env);

    try {
        auto [backend_info, backend_override] = probe_system(post_line);
        post_available_backends(backend_plan("all", backend_info, ""));

        TempCleanup run_dir_owner(create_temp_dir());
        const std::filesystem::path& run_dir = run_dir_owner.path();
        if (run_dir.empty())
            post_line(QCoreApplication::translate(
                "QObject", "Temporary directory setup failed; benchmark sample file creation may fail."));

        const std::vector<Result> discovered = discover_models(inputs_.custom_llms);
        std::erase_if(pending_results_, [&](const Result& r) { return find_template(discovered, r) == nullptr; });

        RunPlan run_plan = plan_pairs(discovered, inputs_, backend_info, backend_override, post_line);
        std::vector<Result>& plan = run_plan.pairs;

        if (plan.empty()) {
            post_line(QCoreApplication::translate("QObject", "No matching model/backend pairs are available to test."));
            post_finish(false);
            return;
        }

        // The first planned pair not measured in this run (all of them were
        // when the loop runs to its end).
        std::size_t not_reached = 0;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            if (is_stop_requested()) break;
            not_reached = i + 1;
            Result entry = plan[i];
            start_env.apply();
            ScopedEnvRestore pair_env_restore(start_env);
            set_pair_environment(entry.backend);
            const EnvSnapshot test_env = EnvSnapshot::capture(kBenchmarkEnvKeys);

            post_line(QStringLiteral("----"));
            post_line(QCoreApplication::translate("QObject", "Testing %1 on %2")
                          .arg(QString::fromStdString(entry.label), backend_label(entry.backend)));

            measure_pair(entry, run_dir, test_env, backend_info, inputs_.custom_llms, post_line, post_markup_line,
                         is_stop_requested);
            if (is_stop_requested()) {
                // The pair being measured gets its row: stopped, not passed
                // on what was never finished.
                Result stopped = stopped_result(plan[i]);
                merge_result(pending_results_, stopped);
                post_result(std::move(stopped));
                break;
            }

            entry.tested_at = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
            const bool ok = passed(entry);
            if (ok) {
                post_line(QCoreApplication::translate("QObject", "Model/backend check passed."));
            } else {
                post_line(QCoreApplication::translate("QObject", "Model/backend check failed: %1")
                              .arg(QString::fromStdString(entry.detail)));
            }
            merge_result(pending_results_, entry);
            post_result(entry);
            if (!ok && run_plan.add_cpu_fallback(entry, plan[i])) {
                post_line(QCoreApplication::translate(
                    "QObject", "The GPU attempt failed. Testing this model on CPU as a separate result."));
            }
        }

        if (is_stop_requested()) {
            // The pairs the stop left out: their rows say they were not
            // run this time instead of showing an earlier run's outcome.
            for (std::size_t i = not_reached; i < plan.size(); ++i) {
                Result skipped = not_run_result(pending_results_, plan[i]);
                merge_result(pending_results_, skipped);
                post_result(std::move(skipped));
            }
            post_line(QCoreApplication::translate("QObject", "Benchmark stopped."));
            post_finish(false);
            return;
        }

        post_line(QStringLiteral("----"));
        const auto [outcome, image_step] = summary_of(pending_results_, backend_info);
        // Every summary line is HTML already: none is escaped a second time.
        for (const QString& line : build_result_lines(outcome, image_step, inputs_.sorting_mode))
            post_markup_line(line);
        post_finish(true);
    } catch (const std::exception& e) {
        post_line(QCoreApplication::translate("QObject", "Benchmark failed: %1").arg(QString::fromUtf8(e.what())));
        post_finish(false);
    }
}
