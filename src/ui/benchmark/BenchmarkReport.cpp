/*
 * Turns benchmark measurements into text and into the closing summary. Durations become seconds,
 * and speed classes become colors and words, wrapped in HTML spans. build_result_lines combines
 * these with the model outcomes: it shows the best class reached per test, rates the image step,
 * and lists the models chosen by recommended_labels. Its lines are HTML fragments, so text from
 * outside, such as model labels, has to be escaped before it is added.
 */
#include "ui/benchmark/BenchmarkReport.hpp"

#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "ui/benchmark/BenchmarkThresholds.hpp"

#include <QCoreApplication>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace SuitabilityBenchmark {

namespace {

using text_conversions::from_utf8;

// The best class among the entries whose step passed; nothing when none did.
template <typename Ok, typename Class>
std::optional<PerfClass> best_of(const std::vector<TextModelOutcome::ModelPerf>& models, Ok ok, Class cls)
{
    // A smaller enum value counts as better, so PerfClass must stay declared from best to worst.
    // Failed entries are passed over because their class is no measurement.
    std::optional<PerfClass> best;
    for (const auto& m : models) {
        if (ok(m) && (!best || static_cast<int>(cls(m)) < static_cast<int>(*best))) {
            best = cls(m);
        }
    }
    return best;
}

// The range test goes by the numeric values of LLMChoice, so renumbering that enum changes which
// models pass here.
bool fits_existing_tree(LLMChoice choice)
{
    const int value = static_cast<int>(choice);
    return choice == LLMChoice::Local_7b_Gemma || choice == LLMChoice::Local_4b_Qwen35 || (value >= 1 && value <= 3);
}

// Sorts the eligible models into three groups and returns the labels of the best group that is not
// empty. The groups hold pointers into outcome.models, which is valid because outcome outlives the
// call and is not changed.
std::vector<std::string> recommended_labels(const TextModelOutcome& outcome, SortingMode mode)
{
    std::vector<const TextModelOutcome::ModelPerf*> optimal;
    std::vector<const TextModelOutcome::ModelPerf*> acceptable;
    std::vector<const TextModelOutcome::ModelPerf*> slow;
    for (const auto& m : outcome.models) {
        // One failed test rules a model out, however fast the other one was.
        if (!m.categorization_ok || !m.document_ok) continue;
        if (mode == SortingMode::ExistingFolderTree && !fits_existing_tree(m.choice)) continue;
        // Optimal needs both tests optimal, while a single slow test is enough for the slow group.
        // Optimal with acceptable, or acceptable twice, lands in the middle.
        if (m.categorization_class == PerfClass::Optimal && m.document_class == PerfClass::Optimal) {
            optimal.push_back(&m);
        } else if (m.categorization_class == PerfClass::Slow || m.document_class == PerfClass::Slow) {
            slow.push_back(&m);
        } else {
            acceptable.push_back(&m);
        }
    }
    std::vector<std::string> labels;
    const auto take = [&labels](const auto& group) {
        for (const auto* m : group) labels.push_back(m->label);
    };
    if (!optimal.empty()) {
        take(optimal);
    } else if (!acceptable.empty()) {
        take(acceptable);
    } else if (!slow.empty()) {
        // Among slow models only the quickest by combined time are named. Totals of 32.0, 32.0 and
        // 33.0 seconds name the first two; the small tolerance keeps equal sums together despite
        // floating-point rounding.
        double smallest = std::numeric_limits<double>::infinity();
        for (const auto* m : slow) smallest = std::min(smallest, m->categorization_seconds + m->document_seconds);
        for (const auto* m : slow) {
            if (std::fabs(m->categorization_seconds + m->document_seconds - smallest) <= 0.0001) {
                labels.push_back(m->label);
            }
        }
    }
    return labels;
}

} // namespace

double to_seconds(std::chrono::nanoseconds duration)
{
    // The integer division comes first and cuts off the part below a millisecond: 1234567890 ns
    // becomes 1234 and then 1.234.
    return static_cast<double>(duration.count() / 1000000) / 1000.0;
}

QString perf_color(PerfClass c)
{
    switch (c) {
    case PerfClass::Slow: return QStringLiteral("#d73a49");
    case PerfClass::Acceptable: return QStringLiteral("#f2c200");
    // The default covers Optimal and gives the function a result for every value.
    default: return QStringLiteral("#1f6feb");
    }
}

std::string format_seconds(double seconds)
{
    // The value is rounded, not cut: 1.26 gives "1.3s". A class rated from the full value can
    // therefore differ from what the shown number suggests near a limit.
    return fmt::format("{:.1f}s", seconds);
}

std::string format_duration(std::chrono::nanoseconds duration)
{
    return format_seconds(to_seconds(duration));
}

std::string join_duration_list(const std::vector<double>& seconds)
{
    std::string text;
    // The separator goes before each item but the first, so an empty list gives an empty string.
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        if (i > 0) text += ", ";
        text += format_seconds(seconds[i]);
    }
    return text;
}

QString colored_seconds(double seconds, PerfClass c)
{
    // The two-argument arg fills both places in one pass, so text put in for %1 is not searched
    // for %2.
    return QStringLiteral("<span style=\"color:%1;\">%2</span>").arg(perf_color(c), from_utf8(format_seconds(seconds)));
}

// Each time is rated on its own, so one list can mix colors; rate must hold a callable unless the
// list is empty.
QString colored_seconds_list(const std::vector<double>& seconds, const std::function<PerfClass(double)>& rate)
{
    QStringList parts;
    for (const double s : seconds) {
        parts << colored_seconds(s, rate(s));
    }
    return parts.join(QStringLiteral(", "));
}

QString colored_perf_label(PerfClass c)
{
    QString label;
    switch (c) {
    case PerfClass::Optimal: label = QCoreApplication::translate("QObject", "optimal"); break;
    case PerfClass::Acceptable: label = QCoreApplication::translate("QObject", "acceptable"); break;
    // Slow is worded by the default branch, the reverse of perf_color, where the default stands
    // for Optimal.
    default: label = QCoreApplication::translate("QObject", "a bit long"); break;
    }
    return QStringLiteral("<span style=\"color:%1; font-weight:600;\">%2</span>").arg(perf_color(c), label);
}

QStringList build_result_lines(const TextModelOutcome& outcome, const StepResult& image_step, SortingMode mode)
{
    QStringList lines;
    lines << QStringLiteral("<span style=\"color:#1f6feb; font-weight:700;\">%1</span>")
                 .arg(QCoreApplication::translate("QObject", "Result"));

    // Having no models is told apart from models that failed: the first reads "unavailable", the
    // second "failed".
    if (outcome.no_models) {
        lines << QCoreApplication::translate("QObject", "Categorization speed: unavailable");
        lines << QCoreApplication::translate("QObject", "Document analysis speed: unavailable");
    } else {
        const QString failed = QCoreApplication::translate("QObject", "failed");
        // One passing model is enough for a speed to be shown. The two tests are judged apart, so
        // the best classes may come from different models.
        const auto categorization = best_of(
            outcome.models, [](const auto& m) { return m.categorization_ok; },
            [](const auto& m) { return m.categorization_class; });
        const auto document = best_of(
            outcome.models, [](const auto& m) { return m.document_ok; },
            [](const auto& m) { return m.document_class; });
        lines << QCoreApplication::translate("QObject", "Categorization speed: %1")
                     .arg(categorization ? colored_perf_label(*categorization) : failed);
        lines << QCoreApplication::translate("QObject", "Document analysis speed: %1")
                     .arg(document ? colored_perf_label(*document) : failed);
    }

    // Skipped is tested before success, so a step that did not run reads "unavailable" whatever
    // its success flag says.
    if (image_step.skipped) {
        lines << QCoreApplication::translate("QObject", "Image analysis speed: unavailable");
    } else if (image_step.success) {
        // The image step carries a duration and no class, so it is rated here against the image
        // thresholds.
        const double s = to_seconds(image_step.duration);
        const PerfClass c = rate_seconds(s, true, image_thresholds());
        lines << QCoreApplication::translate("QObject", "Image analysis speed: %1").arg(colored_perf_label(c));
    } else {
        lines << QCoreApplication::translate("QObject", "Image analysis speed: %1")
                     .arg(QCoreApplication::translate("QObject", "failed"));
    }

    lines << QString();
    // The placeholder is filled with an empty string, which leaves the heading ending after the
    // colon; the names follow in an entry of their own.
    lines << QStringLiteral("<span style=\"color:#1b9e3c; font-weight:700;\">%1</span>")
                 .arg(QCoreApplication::translate("QObject", "Recommended Local LLM choice: %1")
                          .arg(QString())
                          .toHtmlEscaped());

    // Each name is escaped exactly once, here.
    QStringList names;
    for (const std::string& label : recommended_labels(outcome, mode)) {
        // A label of blanks alone would leave a bare dash in the list, so it is dropped.
        const std::string trimmed = TextEncoding::trim_ascii(label);
        if (!trimmed.empty()) names << from_utf8(trimmed);
    }
    // No list of one "n/a" entry: the line says there is no choice to make.
    QString names_line =
        names.isEmpty()
            ? QCoreApplication::translate("QObject", "None of the tested models passed both tests.").toHtmlEscaped()
            : QString();
    // All names form one entry parted by <br>, for example "- A<br>- B", so the number of summary
    // lines does not depend on the number of models.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0) names_line += QStringLiteral("<br>");
        names_line += QStringLiteral("- %1").arg(names[i].toHtmlEscaped());
    }
    lines << names_line;

    // The note recommends Qwen3.5 4B; not after a run in which it failed.
    const bool qwen_failed = std::any_of(outcome.models.begin(), outcome.models.end(), [](const auto& model) {
        // A run without this model counts as not failed, so the note still appears; failing either
        // of the two tests suppresses it.
        return model.choice == LLMChoice::Local_4b_Qwen35 && !(model.categorization_ok && model.document_ok);
    });
    if (mode == SortingMode::ExistingFolderTree && !qwen_failed) {
        // Every summary line is HTML: the note is escaped like the others.
        lines << QCoreApplication::translate(
                     "QObject",
                     "For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are "
                     "alternatives. These speed tests do not measure folder-routing accuracy.")
                     .toHtmlEscaped();
    }
    lines << QString();
    lines << QStringLiteral("<span style=\"color:#1f6feb;\">%1</span>")
                 .arg(QCoreApplication::translate("QObject", "You can toggle LLMs in Settings -> Select LLM")
                          .toHtmlEscaped());
    return lines;
}

} // namespace SuitabilityBenchmark
