/*
 * Checks the HTML summary shown at the end of a benchmark and the helpers that format its times.
 * Small builders make up model results and an image step, the report turns them into a list of
 * lines, and the tests compare whole lists or single positions: 1 to 3 hold the speed lines, and
 * the recommended names follow the heading. No model is run, so classes and seconds can be set
 * freely, even to combinations that do not fit each other.
 */
#include "ui/benchmark/BenchmarkReport.hpp"

#include "BenchmarkFakes.hpp"
#include "IsolatedTest.hpp"

#include <gtest/gtest.h>

using namespace SuitabilityBenchmark;
using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

using Perf = TextModelOutcome::ModelPerf;

const QString kTitle = "<span style=\"color:#1f6feb; font-weight:700;\">Result</span>";
const QString kHeading = "<span style=\"color:#1b9e3c; font-weight:700;\">Recommended Local LLM choice: </span>";
const QString kHint = "<span style=\"color:#1f6feb;\">You can toggle LLMs in Settings -&gt; Select LLM</span>";
const QString kNone = "None of the tested models passed both tests.";
const QString kTreeNote = "For existing folder structures, we recommend Qwen3.5 4B. Gemma 1.1 7B and API models are "
                          "alternatives. These speed tests do not measure folder-routing accuracy.";

QString label_span(const char* colour, const char* label)
{
    return QString("<span style=\"color:%1; font-weight:600;\">%2</span>").arg(colour, label);
}

// The model choice comes after the times here but second in the struct, so most tests can leave it
// at its default. Both tests count as passed unless told otherwise.
Perf perf(std::string label, PerfClass cat, PerfClass doc, double cat_s = 1, double doc_s = 1,
          LLMChoice choice = LLMChoice::Custom, bool cat_ok = true, bool doc_ok = true)
{
    return Perf{std::move(label), choice, cat, doc, cat_s, doc_s, cat_ok, doc_ok};
}

TextModelOutcome outcome_of(std::vector<Perf> models)
{
    TextModelOutcome outcome;
    // Read before the move, after which the contents of the vector can no longer be relied on.
    outcome.no_models = models.empty();
    outcome.models = std::move(models);
    return outcome;
}

// A skipped step reads as "unavailable" in the summary, unlike one that ran without success, which
// reads as "failed".
StepResult skipped_image()
{
    StepResult step;
    step.skipped = true;
    return step;
}

// The names line of a summary (the one after the heading).
QString names_line(const QStringList& lines)
{
    // The marker text makes a missing heading look different from an empty names line in a
    // failure.
    const auto at = lines.indexOf(kHeading);
    return at >= 0 && at + 1 < lines.size() ? lines[at + 1] : QString("<no heading>");
}

// Limits set in the surrounding environment would move the boundaries that the image test checks.
class BenchmarkReportTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        env().set("BENCH_IMAGE_OPTIMAL_MAX", std::nullopt);
        env().set("BENCH_IMAGE_ACCEPTABLE_MAX", std::nullopt);
    }
};

} // namespace

TEST_F(BenchmarkReportTest, NoModelsAndASkippedImageGiveTheFixedSummary)
{
    const QStringList expected = {kTitle,
                                  "Categorization speed: unavailable",
                                  "Document analysis speed: unavailable",
                                  "Image analysis speed: unavailable",
                                  "",
                                  kHeading,
                                  kNone,
                                  "",
                                  kHint};
    EXPECT_EQ(build_result_lines(outcome_of({}), skipped_image(), SortingMode::GeneratedCategories), expected);

    QStringList tree = expected;
    // Position 7 holds the second blank line, so the note lands right below the recommendation,
    // and the blank line and the hint move down by one.
    tree.insert(7, kTreeNote);
    const QStringList lines = build_result_lines(outcome_of({}), skipped_image(), SortingMode::ExistingFolderTree);
    EXPECT_EQ(lines.size(), 10);
    EXPECT_EQ(lines, tree);
}

TEST_F(BenchmarkReportTest, SpeedLinesTakeTheBestPassingClass)
{
    // The best class among the models decides each speed line; the slower model neither lowers the
    // rating nor joins the recommendation.
    auto lines = build_result_lines(
        outcome_of({perf("fast", PerfClass::Optimal, PerfClass::Optimal),
                    perf("ok", PerfClass::Acceptable, PerfClass::Acceptable)}),
        skipped_image(), SortingMode::GeneratedCategories);
    EXPECT_EQ(lines[1], "Categorization speed: " + label_span("#1f6feb", "optimal"));
    EXPECT_EQ(lines[2], "Document analysis speed: " + label_span("#1f6feb", "optimal"));
    EXPECT_EQ(names_line(lines), "- fast");

    // A failed categorization counts for the document line only, and is never recommended.
    lines = build_result_lines(outcome_of({perf("half", PerfClass::Slow, PerfClass::Acceptable, 1, 1,
                                                LLMChoice::Custom, false, true)}),
                               skipped_image(), SortingMode::GeneratedCategories);
    // A model was tested here, hence "failed"; "unavailable" is kept for a run without models.
    EXPECT_EQ(lines[1], "Categorization speed: failed");
    EXPECT_EQ(lines[2], "Document analysis speed: " + label_span("#f2c200", "acceptable"));
    EXPECT_EQ(names_line(lines), kNone);

    lines = build_result_lines(outcome_of({perf("slow", PerfClass::Slow, PerfClass::Slow)}), skipped_image(),
                               SortingMode::GeneratedCategories);
    EXPECT_EQ(lines[1], "Categorization speed: " + label_span("#d73a49", "a bit long"));
}

TEST_F(BenchmarkReportTest, TheRecommendationTakesTheBestGroup)
{
    struct Case {
        std::vector<Perf> models;
        SortingMode mode;
        QString names;
    };
    // A model belongs to the group of its worse class, so in the first case "b" counts as slow
    // despite its optimal documents. Among slow models the smallest sum of both times wins. In the
    // second case the sums are 2+3=5, 4+1=5 and 3+3=6, so "a" and "b" tie and "c" drops out. In
    // the third, 5.001 against 5.0 is already no tie. Faster groups are listed whole, blank labels
    // are dropped, and the others are trimmed and escaped for HTML.
    const Case cases[] = {
        {{perf("a", PerfClass::Acceptable, PerfClass::Optimal), perf("b", PerfClass::Slow, PerfClass::Optimal)},
         SortingMode::GeneratedCategories, "- a"},
        {{perf("a", PerfClass::Slow, PerfClass::Optimal, 2, 3), perf("b", PerfClass::Slow, PerfClass::Slow, 4, 1),
          perf("c", PerfClass::Slow, PerfClass::Slow, 3, 3)},
         SortingMode::GeneratedCategories, "- a<br>- b"},
        {{perf("a", PerfClass::Slow, PerfClass::Slow, 2.5, 2.501), perf("b", PerfClass::Slow, PerfClass::Slow, 2.5, 2.5)},
         SortingMode::GeneratedCategories, "- b"},
        {{perf("one", PerfClass::Optimal, PerfClass::Optimal), perf("  ", PerfClass::Optimal, PerfClass::Optimal),
          perf(" two ", PerfClass::Optimal, PerfClass::Optimal)},
         SortingMode::GeneratedCategories, "- one<br>- two"},
        {{perf("R&D <x>", PerfClass::Optimal, PerfClass::Optimal)}, SortingMode::GeneratedCategories,
         "- R&amp;D &lt;x&gt;"},
        {{perf("R&D", PerfClass::Optimal, PerfClass::Optimal)}, SortingMode::GeneratedCategories, "- R&amp;D"},
        // Existing folder tree: only 7, 9 and the remote choices 1 to 3 remain.
        {{perf("custom", PerfClass::Optimal, PerfClass::Optimal)}, SortingMode::ExistingFolderTree, kNone},
        {{perf("custom", PerfClass::Optimal, PerfClass::Optimal),
          perf("qwen", PerfClass::Slow, PerfClass::Slow, 9, 9, LLMChoice::Local_4b_Qwen35),
          perf("gemma7", PerfClass::Slow, PerfClass::Slow, 9, 9, LLMChoice::Local_7b_Gemma),
          perf("gemma4", PerfClass::Optimal, PerfClass::Optimal, 1, 1, LLMChoice::Local_4b_Gemma),
          perf("remote", PerfClass::Slow, PerfClass::Slow, 9, 9, LLMChoice::Remote_Custom)},
         SortingMode::ExistingFolderTree, "- qwen<br>- gemma7<br>- remote"},
    };
    // The last case shows that the folder-tree filter has to run before the grouping: "gemma4" is
    // the only other optimal model besides "custom", and both must go before the three slow ones,
    // with 18 seconds each, can form the best group.
    for (const Case& c : cases) {
        const auto lines = build_result_lines(outcome_of(c.models), skipped_image(), c.mode);
        EXPECT_EQ(names_line(lines), c.names);
    }
}

// The folder-tree note recommends Qwen3.5 4B only when the run did not see
// it fail.
TEST_F(BenchmarkReportTest, TheFolderTreeNoteLeavesOutAModelThatFailed)
{
    const auto has_note = [](std::vector<Perf> models) {
        return build_result_lines(outcome_of(std::move(models)), skipped_image(), SortingMode::ExistingFolderTree)
            .contains(kTreeNote);
    };
    EXPECT_TRUE(has_note({perf("qwen", PerfClass::Optimal, PerfClass::Optimal, 1, 1, LLMChoice::Local_4b_Qwen35)}));
    // A run that never tested the recommended model says nothing against it, so the note stays.
    EXPECT_TRUE(has_note({perf("gemma7", PerfClass::Optimal, PerfClass::Optimal, 1, 1, LLMChoice::Local_7b_Gemma)}));
    EXPECT_FALSE(has_note({perf("qwen", PerfClass::Slow, PerfClass::Optimal, 1, 1, LLMChoice::Local_4b_Qwen35,
                                false, true)}));
    // Either failed test is enough to drop the note, whichever of the two it is.
    EXPECT_FALSE(has_note({perf("qwen", PerfClass::Optimal, PerfClass::Slow, 1, 1, LLMChoice::Local_4b_Qwen35,
                                true, false)}));
}

TEST_F(BenchmarkReportTest, TheImageLineRatesAPassedStep)
{
    StepResult image;
    image.success = true;
    image.duration = 15s;
    auto lines = build_result_lines(outcome_of({}), image, SortingMode::GeneratedCategories);
    EXPECT_EQ(lines[3], "Image analysis speed: " + label_span("#1f6feb", "optimal"));
    // The upper limit is inclusive: exactly 25 s is still acceptable, while one millisecond more
    // is too long.
    image.duration = 25s;
    lines = build_result_lines(outcome_of({}), image, SortingMode::GeneratedCategories);
    EXPECT_EQ(lines[3], "Image analysis speed: " + label_span("#f2c200", "acceptable"));
    image.duration = 25001ms;
    lines = build_result_lines(outcome_of({}), image, SortingMode::GeneratedCategories);
    EXPECT_EQ(lines[3], "Image analysis speed: " + label_span("#d73a49", "a bit long"));
    // The limits are read for each report. The optimal one is enough by itself: 25.001 s was too
    // long a moment ago and is now rated optimal.
    env().set("BENCH_IMAGE_OPTIMAL_MAX", "30");
    lines = build_result_lines(outcome_of({}), image, SortingMode::GeneratedCategories);
    EXPECT_EQ(lines[3], "Image analysis speed: " + label_span("#1f6feb", "optimal"));
    // A failed step is never rated, however short its duration.
    image.success = false;
    lines = build_result_lines(outcome_of({}), image, SortingMode::GeneratedCategories);
    EXPECT_EQ(lines[3], "Image analysis speed: failed");
}

TEST_F(BenchmarkReportTest, TimesAndColours)
{
    EXPECT_EQ(format_seconds(3.0), "3.0s");
    EXPECT_EQ(format_seconds(0.04), "0.0s");
    // Durations are cut to whole milliseconds before they are converted, so 1999999 ns counts as 1
    // ms, or 0.001 s. Negative values are cut towards zero in the same way.
    EXPECT_EQ(format_duration(1999999ns), "0.0s");
    EXPECT_EQ(format_duration(2560000000ns), "2.6s");
    EXPECT_DOUBLE_EQ(to_seconds(1999999ns), 0.001);
    EXPECT_DOUBLE_EQ(to_seconds(-1999999ns), -0.001);
    EXPECT_EQ(join_duration_list({}), "");
    // 2.25 is exact in binary and lies halfway between two results; here the tie goes to the even
    // digit, giving 2.2.
    EXPECT_EQ(join_duration_list({1.0, 2.25}), "1.0s, 2.2s");
    EXPECT_EQ(colored_seconds(2.0, PerfClass::Acceptable), "<span style=\"color:#f2c200;\">2.0s</span>");
    // The function is asked about each value separately, so one list can mix colours.
    EXPECT_EQ(colored_seconds_list({1, 9}, [](double s) { return s > 5 ? PerfClass::Slow : PerfClass::Optimal; }),
              "<span style=\"color:#1f6feb;\">1.0s</span>, <span style=\"color:#d73a49;\">9.0s</span>");
    EXPECT_EQ(colored_perf_label(static_cast<PerfClass>(7)), label_span("#1f6feb", "a bit long"));
}
