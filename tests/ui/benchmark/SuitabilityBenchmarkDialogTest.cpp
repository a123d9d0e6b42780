// The benchmark window over the build's CPU runtime, with the test seams in
// place of the model clients: the lock around a run, stopping, retries,
// previous results, saving, and the image check.
#include "ui/benchmark/BenchmarkImageCheck.hpp"
#include "ui/benchmark/SuitabilityBenchmarkDialog.hpp"

#include "MainAppTestSupport.hpp"
#include "BenchmarkFakes.hpp"
#include "CapturedLog.hpp"
#include "IsolatedTest.hpp"
#include "MessageBoxAnswerer.hpp"
#include "TinyModel.hpp"
#include "WaitFor.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "analysis/AnalysisRuntimeLock.hpp"
#include "content/ImageAnalyzerFactory.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "ui/main_window/MainApp.hpp"
#include "ui/benchmark/BenchmarkRunEnvironment.hpp"

#include <QAccessible>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace fs = std::filesystem;
using namespace tessary::test;
using SuitabilityBenchmark::Result;

namespace {

// Analyses nothing: answers a fixed result and counts its uses.
class FakeAnalyzer : public ImageAnalyzer {
public:
    // The callable runs anew at each analyze() call rather than once here, so a test can have it
    // throw or advance a fake clock at the moment of use. Whatever it captures by reference must
    // still exist then.
    explicit FakeAnalyzer(std::function<ImageAnalysisResult()> answer) : answer_(std::move(answer)) {}
    // The path is ignored, so no picture is opened or decoded. An exception from the callable
    // passes straight to the caller, which is how a test plays an analyzer that breaks while
    // working.
    ImageAnalysisResult analyze(const fs::path&) override { return answer_(); }

private:
    std::function<ImageAnalysisResult()> answer_;
};

// A client that holds its first request until the stop check asks it to end.
class HeldClient : public ILLMClient {
public:
    // stop_check is taken over by value, while holding stays borrowed: it points at the fixture's
    // flag, which has to outlive this client. TearDown destroys the dialog while that flag still
    // exists.
    HeldClient(std::function<bool()> stop_check, std::atomic<bool>* holding)
        : stop_check_(std::move(stop_check))
        , holding_(holding)
    {
    }
    std::string categorize_file(const std::string&, const std::string&, FileType, const std::string&) override
    {
        // The three request kinds share hold(), so the client blocks at whichever request the run
        // sends first, and the tests need not know which one that is.
        return hold();
    }
    std::string complete_prompt(const std::string&, int) override { return hold(); }
    std::string complete_document_prompt(const std::string&, int) override { return hold(); }
    void set_prompt_logging_enabled(bool) override {}

private:
    // Never returns a string; the return type just lets the callers pass it on. It polls every 5
    // ms, so a stop is noticed almost at once. With an empty stop_check, or one that never turns
    // true, the loop has no end.
    std::string hold()
    {
        // Raised before the loop starts: a test that sees the flag knows a request is really under
        // way, and only then presses Stop, closes the window or destroys it. Set later, the flag
        // would never be seen, as the loop ends only on a stop.
        holding_->store(true);
        while (!(stop_check_ && stop_check_())) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A stopped request ends as an ordinary runtime_error, like a failing one. The tests still
        // expect the row to read "Stopped", so the verdict can't be drawn from the exception
        // alone.
        throw std::runtime_error("Request stopped.");
    }
    std::function<bool()> stop_check_;
    std::atomic<bool>* holding_;
};

// Opens the dialog on isolated settings and a private runtime folder, with both model clients
// replaced through BenchmarkTestHooks. A test usually adds the tiny model, opens the dialog,
// clicks a button, waits for running() to turn false, and then reads the table, the log and the
// stored settings. The hooks are global, so TearDown has to put them back.
class SuitabilityBenchmarkDialogTest : public IsolatedTest {
protected:
    // The runtime is loaded once for the suite, before any dialog asks which backends there are.
    static void SetUpTestSuite() { ensure_runtime_loaded(); }

    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Points the temporary folder into this test's own tree. Run folders then land in
        // tmp/tsry-benchmark under the test root, where the tests look for leftovers.
        env().set("TMPDIR", Utils::path_to_utf8(env().make_dir("tmp")));
        settings = std::make_unique<Settings>();
        settings->load();
        runtime_dir = env().make_dir("runtime");
        // Both seams capture this and are called during a run, off the test's thread: a held
        // request blocks there while the test goes on clicking. The fixture must therefore outlive
        // the run.
        BenchmarkTestHooks::set_text_client_factory(
            [this](const std::string&, const LocalLLMClient::Options& options, auto) -> std::unique_ptr<ILLMClient> {
                ++text_clients;
                // Read each time a client is made, so hold_text has to be set before the click
                // that starts the run. Changing it between two runs lets the first one finish and
                // holds the second.
                if (hold_text) return std::make_unique<HeldClient>(options.stop_check, &holding);
                return std::make_unique<ScriptedBenchmarkClient>(nullptr, std::deque<ScriptedBenchmarkClient::Turn>{});
            });
        BenchmarkTestHooks::set_image_analyzer_maker([this](const VisualLlmRuntime::Backend&, ImageAnalyzerSettings s) {
            ++analyzers;
            analyzer_backends.push_back(s.required_backend);
            // A plain non-empty name with no delay, enough for the image pair to pass on the CPU.
            // Tests that need a failure install a maker of their own over this one.
            return std::make_unique<FakeAnalyzer>([] {
                ImageAnalysisResult r;
                r.suggested_name = "blue_square.png";
                return r;
            });
        });
    }
    void TearDown() override
    {
        // The dialog goes first: it refers to *settings, and a run still going may call the seams.
        // Resetting the hooks or the settings before it would take them away from under a live
        // run.
        dialog.reset();
        BenchmarkTestHooks::reset_text_client_factory();
        BenchmarkTestHooks::reset_image_analyzer_maker();
        settings.reset();
        IsolatedTest::TearDown();
    }

    // Registers one model file under the fixed id "tiny". With a projector it serves as text model
    // and as visual model, so a run on one backend gives two rows: text in row 0, image in row 1.
    // The entry is not saved here. A second call with the same id puts new paths in place of the
    // old ones.
    void add_tiny(const fs::path& model = TinyModel::path(), const fs::path& projector = TinyModel::projector_path())
    {
        CustomLLM llm;
        llm.id = "tiny";
        llm.name = "tiny";
        llm.path = Utils::path_to_utf8(model);
        llm.mmproj_path = Utils::path_to_utf8(projector);
        settings->upsert_custom_llm(llm);
    }

    SuitabilityBenchmarkDialog& open()
    {
        // The new dialog is built before the assignment destroys the previous one. Opening again
        // in the same test shows what a new window makes of the stored report and results.
        dialog = std::make_unique<SuitabilityBenchmarkDialog>(*settings, nullptr, runtime_dir);
        dialog->show();
        return *dialog;
    }
    // Finds widgets by object name, so the names set in the dialog are a contract with these
    // tests. An unknown name or a wrong type gives null, which most callers dereference at once.
    template <typename T> T* child(const char* name) const { return dialog->findChild<T*>(QString::fromLatin1(name)); }
    QStringList log_lines() const
    {
        // Blank lines are dropped, so positions count the non-empty lines: value(1) is the second
        // line with text, whatever spacing the view has.
        return child<QTextEdit>("benchmarkActivityView")->toPlainText().split('\n', Qt::SkipEmptyParts);
    }
    QString log_html() const { return child<QTextEdit>("benchmarkActivityView")->toHtml(); }
    void choose_backend(const QString& key)
    {
        // A disabled entry can still be chosen this way, since setCurrentIndex does not ask
        // whether the item is enabled; that is how "metal" gets picked in a CPU build. An unknown
        // key gives index -1 and clears the selection.
        auto* combo = child<QComboBox>("benchmarkBackendCombo");
        combo->setCurrentIndex(combo->findData(key));
    }
    void run_and_wait(const char* button = "benchmarkRunButton")
    {
        // This relies on running() being true as soon as the click returns. If the run is refused,
        // the wait ends at once. A failed ASSERT here leaves only this helper, and the calling
        // test goes on.
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        ASSERT_TRUE(wait_for([this] { return !dialog->running(); }, std::chrono::seconds(60)));
    }
    QString cell(int row, int column) const
    {
        auto* item = child<QTableWidget>("benchmarkResultsTable")->item(row, column);
        // A cell without an item yields a text that no expectation matches, so the test fails with
        // a readable message rather than a null dereference.
        return item ? item->text() : QString("<none>");
    }
    // Asks through a fresh lock object on the same folder, as another user of the runtime would,
    // so the answer does not come from the dialog's own state.
    bool lock_free() const { return !AnalysisRuntimeLock(runtime_dir).is_locked(); }

    // Declared before the dialog, so that it is destroyed after it: the dialog works on this
    // object by reference.
    std::unique_ptr<Settings> settings;
    fs::path runtime_dir;
    std::unique_ptr<SuitabilityBenchmarkDialog> dialog;
    // Counts clients made, not requests sent. Zero after a run proves that the pairs were turned
    // down before any model client was built. Atomic, because the run's thread counts while the
    // test reads.
    std::atomic<int> text_clients{0};
    std::atomic<int> analyzers{0};
    std::vector<std::string> analyzer_backends;
    bool hold_text = false;
    // Set by the held client and never cleared, so a test can wait on it for one held run. A
    // second held run would need it set back to false first, or the wait would return too early.
    std::atomic<bool> holding{false};
};

TEST_F(SuitabilityBenchmarkDialogTest, ABusyLockLeavesEverythingAsItWasAndNoModelClearsTheLog)
{
    add_tiny();
    // Gives the log something to lose: with a stored report in it, a refused start that cleared
    // the view would show up in the comparison below.
    settings->set_benchmark_last_report("Earlier line");
    open();
    const QStringList before = log_lines();
    // The lock is held by another process, as it would be with a second program at work. Reading
    // its "LOCKED " line first matters, since a click made before the lock is taken would start a
    // real run.
    QProcess holder;
    holder.setProgram(QStringLiteral(TESSARY_TEST_LOCK_HOLDER));
    holder.setArguments({"hold", QString::fromStdString(Utils::path_to_utf8(runtime_dir))});
    holder.start();
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    ASSERT_TRUE(holder.readLine().startsWith("LOCKED "));

    // What a screen reader hears of a run that did not start: an alert with
    // the reason, not only a line in the log.
    const auto alert = [this] {
        // An empty string stands for no alert: the label is hidden, has no accessible interface,
        // or has another role. As the expected texts are not empty, each of these cases fails the
        // comparison.
        auto* label = child<QLabel>("benchmarkOutcomeLabel");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        if (!label->isVisible() || face == nullptr || face->role() != QAccessible::AlertMessage) return QString();
        return face->text(QAccessible::Name);
    };
    // There is no wait after this click, because a refusal has to be complete, log line and
    // buttons included, by the time the click returns.
    QTest::mouseClick(child<QPushButton>("benchmarkRunButton"), Qt::LeftButton);
    QStringList expected = before;
    expected << "The analysis runtime is busy. Wait for the current analysis or compatibility check to finish, then "
                "try again.";
    EXPECT_EQ(log_lines(), expected);
    EXPECT_EQ(alert(), expected.last());
    EXPECT_FALSE(dialog->running());
    EXPECT_TRUE(child<QPushButton>("benchmarkRunButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("benchmarkStopButton")->isEnabled());
    EXPECT_EQ(child<QTableWidget>("benchmarkResultsTable")->rowCount(), 0);
    EXPECT_EQ(text_clients.load(), 0);
    // The newline tells the holder to let go. Waiting for it to exit makes sure that the second
    // half of the test finds the lock free.
    holder.write("\n");
    holder.waitForFinished(10000);

    // Without any model: the log is cleared, one line, the lock let go.
    settings = std::make_unique<Settings>();
    settings->load();
    open();
    QTest::mouseClick(child<QPushButton>("benchmarkRunButton"), Qt::LeftButton);
    // Comparing the whole list, not just searching it, is what proves that the earlier lines were
    // cleared.
    EXPECT_EQ(log_lines(), QStringList{"No usable local LLM files detected. Download a model or add a valid custom "
                                       "GGUF model to run the benchmark."});
    EXPECT_EQ(alert(), log_lines().value(0));
    EXPECT_FALSE(dialog->running());
    EXPECT_TRUE(lock_free());
}

TEST_F(SuitabilityBenchmarkDialogTest, AnUnavailableBackendFailsBothPairsWithoutLoadingAnything)
{
    add_tiny();
    open();
    // The entry is disabled in this build but can still be set from code, which gives a run whose
    // pairs must fail before anything is loaded.
    choose_backend("metal");
    run_and_wait();
    const QString detail = "The requested backend is not available in this application session.";
    ASSERT_EQ(child<QTableWidget>("benchmarkResultsTable")->rowCount(), 2);
    EXPECT_EQ(cell(0, 1), "Metal");
    // Each failed step says why in the table.
    EXPECT_EQ(cell(0, 2), "Failed: " + detail);
    EXPECT_EQ(cell(1, 4), "Failed: " + detail);
    EXPECT_TRUE(
        child<QTableWidget>("benchmarkResultsTable")->item(0, 0)->toolTip().startsWith(detail + "\nLast tested: "));
    // filter() matches by substring, so the two hits are one failure line for the text pair and
    // one for the image pair, whatever else the lines hold.
    EXPECT_EQ(log_lines().filter("Model/backend check failed: " + detail).size(), 2);
    EXPECT_EQ(text_clients.load(), 0);
    EXPECT_EQ(analyzers.load(), 0);
    auto* model = qobject_cast<QStandardItemModel*>(child<QComboBox>("benchmarkBackendCombo")->model());
    ASSERT_NE(model, nullptr);
    // Backends the runtime lacks may be listed here but have to be disabled. "auto", "all" and
    // "cpu" do not depend on a GPU and stay enabled.
    for (int i = 0; i < model->rowCount(); ++i) {
        const QString key = model->item(i)->data(Qt::UserRole).toString();
        EXPECT_EQ(model->item(i)->isEnabled(), key == "auto" || key == "all" || key == "cpu") << key.toStdString();
    }
    EXPECT_TRUE(child<QPushButton>("benchmarkRetryFailed")->isEnabled());
    EXPECT_TRUE(lock_free());
    // A run whose every pair failed still counts as completed.
    EXPECT_TRUE(settings->get_suitability_benchmark_completed());

    // The check box is stored at once.
    child<QCheckBox>("benchmarkSuppressCheckbox")->setChecked(true);
    // A second Settings object loads from disk, so it sees the flags only if they were really
    // saved, not merely changed in the dialog's copy.
    Settings reread;
    reread.load();
    EXPECT_TRUE(reread.get_suitability_benchmark_suppressed());
    EXPECT_TRUE(reread.get_suitability_benchmark_completed());
}

TEST_F(SuitabilityBenchmarkDialogTest, StoppingAHeldRequestLeavesAStoppedRowForThatPair)
{
    add_tiny();
    hold_text = true;
    // Taken before the dialog opens, to compare with after the run. A run may change these
    // variables while it works but has to put them back, also when it is stopped.
    const EnvSnapshot env_before = EnvSnapshot::capture(SuitabilityBenchmark::kBenchmarkEnvKeys);
    open();
    QTest::mouseClick(child<QPushButton>("benchmarkRunButton"), Qt::LeftButton);
    ASSERT_TRUE(wait_for([this] { return holding.load(); }, std::chrono::seconds(30)));

    AnalysisRuntimeLock::Metadata holder;
    // Looks at the lock while the request is held, which is the one moment when the test can be
    // sure the run is in progress. The metadata is what a second program would see of the holder.
    ASSERT_TRUE(AnalysisRuntimeLock(runtime_dir).is_locked(&holder));
    EXPECT_EQ(holder.owner, AnalysisRuntimeLock::Owner::Gui);
    EXPECT_EQ(holder.description, "System compatibility check");
    EXPECT_TRUE(child<QPushButton>("benchmarkStopButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("benchmarkRunButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("benchmarkCloseButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("benchmarkRetrySelected")->isEnabled());
    EXPECT_FALSE(child<QComboBox>("benchmarkBackendCombo")->isEnabled());
    EXPECT_TRUE(child<QProgressBar>("benchmarkProgressBar")->isVisible());

    // Three tries to leave: a close and two Escapes. During a run they must not hide the window,
    // but they do ask the run to stop, which is what ends the held request. The log is expected to
    // hold the stop notice exactly twice.
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(wait_for([this] { return !dialog->running(); }, std::chrono::seconds(30)));
    const QStringList lines = log_lines();
    EXPECT_EQ(lines.filter("[STOP] Benchmark will stop after the current step is processed.").size(), 2);
    EXPECT_EQ(lines.last(), "Benchmark stopped.");
    // The pair it was measuring says so; nothing of it reads as passed.
    // The image pair after it was never reached and says that.
    auto* table = child<QTableWidget>("benchmarkResultsTable");
    // Columns 2 and 3 hold the text checks and column 4 the image check. Row 0 is the text pair,
    // so its image cell shows a dash for not applicable; row 1 is the image pair.
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 2)->text(), "Stopped");
    EXPECT_EQ(table->item(0, 3)->text(), "Stopped");
    EXPECT_EQ(table->item(0, 4)->text(), "\u2014");
    EXPECT_EQ(table->item(1, 4)->text(), "Not run");
    // A stopped run does not count as completed, unlike one that ran to its end with failures. Its
    // time, report and results are stored all the same.
    EXPECT_FALSE(settings->get_suitability_benchmark_completed());
    EXPECT_FALSE(settings->get_benchmark_last_run().empty());
    EXPECT_NE(settings->get_benchmark_last_report().find("Benchmark stopped."), std::string::npos);
    const auto stored = SuitabilityBenchmark::deserialize_results(settings->get_benchmark_results_json());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(stored[0].stopped);
    EXPECT_FALSE(SuitabilityBenchmark::passed(stored[0]));
    EXPECT_TRUE(stored[1].not_run);
    EXPECT_FALSE(SuitabilityBenchmark::passed(stored[1]));
    EXPECT_TRUE(lock_free());
    const EnvSnapshot env_after = EnvSnapshot::capture(SuitabilityBenchmark::kBenchmarkEnvKeys);
    // Both snapshots are captured from the same key list, so the entries line up by index.
    for (std::size_t i = 0; i < env_after.entries.size(); ++i) {
        EXPECT_EQ(env_after.entries[i].value, env_before.entries[i].value) << env_after.entries[i].name;
    }
}

// A stopped run shows no earlier run's outcome as its own: the pairs it did
// not reach read "Not run", uncoloured, and "Retry failed" takes them up.
TEST_F(SuitabilityBenchmarkDialogTest, PairsAStoppedRunDidNotReachSayTheyWereNotRun)
{
    add_tiny();
    open();
    run_and_wait();
    ASSERT_EQ(child<QTableWidget>("benchmarkResultsTable")->rowCount(), 2);
    ASSERT_TRUE(cell(1, 4).startsWith("Passed")) << cell(1, 4).toStdString();
    // Kept from the run that really tested the image pair; the stopped run must not replace the
    // time in it.
    const QString tested_before = child<QTableWidget>("benchmarkResultsTable")->item(1, 0)->toolTip();

    hold_text = true;
    QTest::mouseClick(child<QPushButton>("benchmarkRunButton"), Qt::LeftButton);
    ASSERT_TRUE(wait_for([this] { return holding.load(); }, std::chrono::seconds(30)));
    QTest::mouseClick(child<QPushButton>("benchmarkStopButton"), Qt::LeftButton);
    ASSERT_TRUE(wait_for([this] { return !dialog->running(); }, std::chrono::seconds(30)));

    auto* table = child<QTableWidget>("benchmarkResultsTable");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(cell(0, 2), "Stopped");
    EXPECT_EQ(cell(1, 2), "\u2014");
    EXPECT_EQ(cell(1, 4), "Not run");
    // A default QBrush means that no colour was set. A leftover green or red would make the old
    // verdict look current.
    EXPECT_EQ(table->item(1, 4)->foreground(), QBrush());
    const QString tooltip = table->item(1, 4)->toolTip();
    EXPECT_TRUE(tooltip.startsWith("Not run: the benchmark was stopped before this check.\nLast tested: "))
        << tooltip.toStdString();
    // It keeps the time it was last really tested.
    EXPECT_EQ(tooltip.section('\n', 1), tested_before.section('\n', 1));
    EXPECT_TRUE(child<QPushButton>("benchmarkRetryFailed")->isEnabled());
    const auto stored = SuitabilityBenchmark::deserialize_results(settings->get_benchmark_results_json());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FALSE(stored[1].stopped);
    EXPECT_TRUE(stored[1].not_run);
    // Counts the stopped pair and the one never reached, so "Retry failed" would take up both,
    // though neither has a failed check of its own.
    EXPECT_EQ(SuitabilityBenchmark::failed_pairs(stored).size(), 2u);
}

// Started and stopped from the keyboard, the run keeps the focus on a
// button that works: Stop while it runs, Run benchmark once it ended (the
// buttons it disables would otherwise take the focus with them).
TEST_F(SuitabilityBenchmarkDialogTest, TheFocusStaysOnTheButtonThatWorksThroughARun)
{
    add_tiny();
    hold_text = true;
    open();
    dialog->activateWindow();
    // Key focus belongs to the active window, and a test platform may not activate one by itself,
    // so it is made active before the focus is set.
    QApplication::setActiveWindow(dialog.get());
    auto* run = child<QPushButton>("benchmarkRunButton");
    auto* stop = child<QPushButton>("benchmarkStopButton");
    run->setFocus(Qt::TabFocusReason);
    QTest::keyClick(run, Qt::Key_Space);
    ASSERT_TRUE(wait_for([this] { return holding.load(); }, std::chrono::seconds(30)));
    // Asks the dialog for its own focus widget, not the application for its current one, so the
    // answer holds even if the window loses activation meanwhile.
    EXPECT_EQ(dialog->focusWidget(), stop);
    QTest::keyClick(stop, Qt::Key_Space);
    ASSERT_TRUE(wait_for([this] { return !dialog->running(); }, std::chrono::seconds(30)));
    EXPECT_EQ(dialog->focusWidget(), run);
    EXPECT_TRUE(run->isEnabled());
}

TEST_F(SuitabilityBenchmarkDialogTest, DestroyingTheDialogMidRunReturnsPromptlyAndStoresNothing)
{
    add_tiny();
    hold_text = true;
    const std::string override_before = Utils::get_llm_storage_directory_override();
    const EnvSnapshot env_before = EnvSnapshot::capture(SuitabilityBenchmark::kBenchmarkEnvKeys);
    open();
    QTest::mouseClick(child<QPushButton>("benchmarkRunButton"), Qt::LeftButton);
    ASSERT_TRUE(wait_for([this] { return holding.load(); }, std::chrono::seconds(30)));
    const auto started = std::chrono::steady_clock::now();
    // Destruction has to raise the stop check itself, since nobody presses Stop here. If it waited
    // for the run without doing so, the held client would keep this line from ever returning.
    dialog.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)); // watchdog, about a second
    // Delivers anything the ended run may have queued. Without this, a late result that writes to
    // the settings would slip past the checks below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(settings->get_benchmark_last_run().empty());
    EXPECT_TRUE(settings->get_benchmark_results_json().empty());
    EXPECT_TRUE(lock_free());
    EXPECT_EQ(Utils::get_llm_storage_directory_override(), override_before);
    const EnvSnapshot env_after = EnvSnapshot::capture(SuitabilityBenchmark::kBenchmarkEnvKeys);
    for (std::size_t i = 0; i < env_after.entries.size(); ++i) {
        EXPECT_EQ(env_after.entries[i].value, env_before.entries[i].value) << env_after.entries[i].name;
    }
    const fs::path runs = env().root() / "tmp" / "tsry-benchmark";
    std::size_t left = 0;
    // Counts what is left in the run folder's parent; {} is the end iterator. A parent that was
    // never created counts as zero, since iterating a missing folder would throw.
    if (fs::exists(runs)) left = static_cast<std::size_t>(std::distance(fs::directory_iterator(runs), {}));
    EXPECT_EQ(left, 0u);
}

TEST_F(SuitabilityBenchmarkDialogTest, RetryingAChangedModelPrunesItAndTryChosenHandsOverTheComboChoice)
{
    // Works on a copy because the test changes the file's time below, which must not happen to the
    // shared tiny model.
    const fs::path model = env().make_dir("models") / "tiny.gguf";
    fs::copy_file(TinyModel::path(), model);
    add_tiny(model);
    open();
    run_and_wait();
    ASSERT_EQ(child<QTableWidget>("benchmarkResultsTable")->rowCount(), 2);

    // "Try chosen backend" with "Automatic" selected asks the worker for "auto".
    child<QTableWidget>("benchmarkResultsTable")->selectRow(0);
    choose_backend("auto");
    run_and_wait("benchmarkTryBackend");
    // inputs() shows what the last run was asked to do. One selected row gives one attempt, and
    // its backend is the combo's key "auto", not the backend the row was measured on.
    ASSERT_EQ(dialog->inputs().attempts.size(), 1u);
    EXPECT_EQ(dialog->inputs().attempts[0].backend, "auto");
    EXPECT_TRUE(dialog->inputs().is_retry);

    // The content stays the same; just the modification time moves, by a full hour so that coarse
    // file times can't hide it. That alone must count as a changed model.
    fs::last_write_time(model, fs::last_write_time(model) + std::chrono::hours(1));
    child<QTableWidget>("benchmarkResultsTable")->selectRow(0);
    run_and_wait("benchmarkRetrySelected");
    const QStringList lines = log_lines();
    EXPECT_TRUE(lines.contains("The selected model files changed or are no longer available. Run the benchmark again "
                               "to discover current models."));
    EXPECT_EQ(lines.last(), "No matching model/backend pairs are available to test.");
    const std::vector<Result> stored =
        SuitabilityBenchmark::deserialize_results(settings->get_benchmark_results_json());
    // The text result of the changed model has to be gone, so whatever is still stored is an image
    // result. An empty list would pass as well.
    for (const Result& r : stored) EXPECT_TRUE(r.visual) << r.model_key;
}

TEST_F(SuitabilityBenchmarkDialogTest, PreviousResultsAreHtmlOnceAndFollowTheLanguage)
{
    settings->set_benchmark_last_run("2026-01-02 03:04:05");
    // The stored report is already HTML. Inserted once, "R&amp;D" reads "R&D" and the bold tags
    // vanish; escaped a second time, the log would show "R&amp;D" and the tags as text.
    settings->set_benchmark_last_report("Testing Custom: R&amp;D on CPU\n<b>Result</b>");
    open();
    EXPECT_EQ(log_lines(), (QStringList{"Last run: 2026-01-02 03:04:05",
                                        "Previous results:", "Testing Custom: R&D on CPU", "Result"}));

    class Translator : public QTranslator {
    public:
        // A QTranslator with no file loaded counts as empty, and Qt announces no language change
        // for an empty one. The override is what makes the dialog hear of it.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (QByteArray(context) == "QObject" && QByteArray(source) == "Previous results:") return "Vorher:";
            if (QByteArray(context) == "QObject" && QByteArray(source) == "Model") return "Modell";
            // A null string means no translation, so Qt falls back to the source text for
            // everything but the two words above.
            return {};
        }
    } translator;
    QCoreApplication::installTranslator(&translator);
    // The application passes the language change on to its windows through posted events, so the
    // new texts appear only after these have been processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(log_lines().value(1), "Vorher:");
    EXPECT_EQ(child<QTableWidget>("benchmarkResultsTable")->horizontalHeaderItem(0)->text(), "Modell");
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(log_lines().value(1), "Previous results:");

    // After a run the log keeps the run's lines; headers and buttons follow.
    add_tiny();
    choose_backend("metal");
    run_and_wait();
    const QStringList run_lines = log_lines();
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    // The run's lines are a record of what happened and stay as written, while the
    // previous-results heading above was built anew in the new language.
    EXPECT_EQ(log_lines(), run_lines);
    EXPECT_EQ(child<QTableWidget>("benchmarkResultsTable")->horizontalHeaderItem(0)->text(), "Modell");
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(SuitabilityBenchmarkDialogTest, PlainLinesColourTheirAmountsAndAreRecordedAsHtml)
{
    add_tiny();
    // Replaces the maker from SetUp, and throws while the analyzer is being made, so no analyze()
    // call takes place. The message mixes two amounts with angle brackets to test colouring and
    // escaping together.
    BenchmarkTestHooks::set_image_analyzer_maker(
        [](const VisualLlmRuntime::Backend&, ImageAnalyzerSettings) -> std::unique_ptr<ImageAnalyzer> {
            throw std::runtime_error("Took 2.5 s and 120 MiB <here>");
        });
    open();
    run_and_wait();
    const QString line = "Model/backend check failed: Took 2.5 s and 120 MiB <here>";
    EXPECT_TRUE(log_lines().contains(line));
    // In the record "2.5 s" and "120 MiB" each get one coloured span, while <here> turns into
    // &lt;here&gt;. Escaping has to spare the spans and the colouring must not touch the escaped
    // text.
    const std::string recorded = "Model/backend check failed: Took <span style=\"color:#1f6feb;\">2.5 s</span> and "
                                 "<span style=\"color:#1f6feb;\">120 MiB</span> &lt;here&gt;";
    EXPECT_NE(settings->get_benchmark_last_report().find(recorded), std::string::npos)
        << settings->get_benchmark_last_report();

    // The stored report comes back the same, amounts coloured once.
    open();
    EXPECT_TRUE(log_lines().contains(line));
}

TEST_F(SuitabilityBenchmarkDialogTest, AFailedSaveIsLoggedAndShownOnce)
{
    add_tiny();
    open();
    const fs::path config = Utils::utf8_to_path(settings->get_config_path());
    // A folder in the place of the settings file makes the save fail for any user, where taking
    // away write permission would not stop root. It also fixes the system's reason at the end of
    // the message.
    fs::remove(config);
    fs::create_directories(config);
    CapturedLog log("ui_logger");
    MessageBoxAnswerer answerer;
    choose_backend("metal");
    run_and_wait();
    // The message may come after running() has turned false, so it is waited for separately. The
    // extra round of events then gives a second box the chance to appear before the count is
    // checked.
    ASSERT_TRUE(wait_for([&] { return !answerer.seen.empty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text,
              QString("Could not save settings to '%1'.\n\nIs a directory")
                  .arg(QString::fromStdString(settings->get_config_path())));
    EXPECT_NE(log.text().find("error|Could not save settings to"), std::string::npos) << log.text();
}

TEST_F(SuitabilityBenchmarkDialogTest, AFailedAutomaticGpuPairIsTriedOnceMoreOnTheCpu)
{
    add_tiny();
    // Makes "auto" resolve to Vulkan although this build has no such backend, so the text pair
    // fails without a GPU. The image pair fails through the maker, which throws on any backend.
    env().set("TESSARY_GPU_BACKEND", "vulkan");
    BenchmarkTestHooks::set_image_analyzer_maker(
        [](const VisualLlmRuntime::Backend&, ImageAnalyzerSettings) -> std::unique_ptr<ImageAnalyzer> {
            throw std::runtime_error("no picture today");
        });
    open();
    choose_backend("auto");
    run_and_wait();
    const QStringList lines = log_lines();
    const QString fallback = "The GPU attempt failed. Testing this model on CPU as a separate result.";
    QStringList order;
    for (const QString& line : lines) {
        if (line.startsWith("Testing ") || line == fallback) order << line;
    }
    // The CPU attempts are added behind the planned pairs, not put right after the failed one:
    // both Vulkan pairs come first, each followed by the notice, then both CPU pairs. The GPU
    // results are kept, which gives four rows.
    EXPECT_EQ(order,
              (QStringList{"Testing Custom: tiny on Vulkan", fallback, "Testing Image analysis: Custom: tiny on Vulkan",
                           fallback, "Testing Custom: tiny on CPU", "Testing Image analysis: Custom: tiny on CPU"}));
    EXPECT_TRUE(lines.contains("GPU backend override: vulkan"));
    EXPECT_EQ(child<QTableWidget>("benchmarkResultsTable")->rowCount(), 4);
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_GPU_BACKEND"), std::optional<std::string>("vulkan"));
}

TEST_F(SuitabilityBenchmarkDialogTest, WithoutAnyTemporaryFolderTheImagePairFailsAtOnce)
{
    add_tiny();
    // A regular file where each candidate's base folder would go.
    const fs::path working = env().make_dir("work");
    const fs::path previous_working = fs::current_path();
    // The working folder is one of the places tried for temporary files, so it has to lie inside
    // the test's own tree to be blocked as well.
    fs::current_path(working);
    for (const fs::path& candidate : {env().root() / "tmp", env().home() / ".cache", working}) {
        fs::create_directories(candidate);
        // A regular file with the folder's name keeps the folder from being created there, which
        // also works for a user whom permissions don't stop.
        std::ofstream(candidate / "tsry-benchmark") << "in the way";
    }
    open();
    run_and_wait();
    // Put back before the ASSERTs, as one that fails would leave the test at once and the whole
    // process in this folder.
    fs::current_path(previous_working);
    EXPECT_TRUE(log_lines().contains("Temporary directory setup failed; benchmark sample file creation may fail."));
    ASSERT_EQ(child<QTableWidget>("benchmarkResultsTable")->rowCount(), 2);
    const std::vector<Result> stored =
        SuitabilityBenchmark::deserialize_results(settings->get_benchmark_results_json());
    ASSERT_EQ(stored.size(), 2u);
    // Entry 1 is the image pair. It fails before an analyzer is made, so its time stays 0 and the
    // counter stays at zero.
    EXPECT_FALSE(stored[1].image_success);
    EXPECT_EQ(stored[1].detail, "No writable temporary directory available.");
    EXPECT_EQ(stored[1].image_seconds, 0.0);
    EXPECT_EQ(analyzers.load(), 0);
}

// run_image_check against the seam analyzer and the fake clock.
TEST_F(SuitabilityBenchmarkDialogTest, ImageCheckCases)
{
    add_tiny();
    const fs::path run_dir = env().make_dir("run");
    struct Case {
        const char* name;
        std::string backend;
        bool metal;
        std::string suggestion;
        std::string throws;
        bool timing;
        bool on_gpu;
        bool expect_pass;
        std::string expect_detail;
        double expect_seconds;
    };
    // The clock moves 2.3456 s in each case, but 2.345 is expected: the time is cut to whole
    // milliseconds, not rounded to 2.346. The last case has a good name and still fails, because
    // timing is available and says the text model was not on the GPU that Metal asks for.
    const Case cases[] = {
        {"timed pass", "cpu", false, "sample.png", "", true, false, true, "", 2.345},
        {"empty name", "cpu", false, "", "", false, false, false, "Empty suggestion.", 2.345},
        {"throws", "cpu", false, "", "analyzer broke", false, false, false, "analyzer broke", 2.345},
        {"metal without offload", "metal", true, "sample.png", "", true, false, false,
         "The visual model used CPU instead of the requested GPU backend.", 2.345},
    };
    for (const Case& c : cases) {
        FakeSteadyClock clock;
        BenchmarkTestHooks::set_image_analyzer_maker([&](const VisualLlmRuntime::Backend&, ImageAnalyzerSettings s) {
            EXPECT_EQ(s.required_backend, c.backend);
            return std::make_unique<FakeAnalyzer>([&] {
                // Advanced before the throw, so a failing analysis has a time to report too, and
                // the "throws" case expects the same 2.345 s.
                clock.advance(std::chrono::nanoseconds(2'345'600'000));
                if (!c.throws.empty()) throw std::runtime_error(c.throws);
                ImageAnalysisResult r;
                r.suggested_name = c.suggestion;
                r.timing_available = c.timing;
                r.text_on_gpu = c.on_gpu;
                return r;
            });
        });
        Result entry;
        entry.visual = true;
        entry.visual_id = "custom:tiny";
        entry.backend = c.backend;
        SuitabilityBenchmark::BenchmarkBackendInfo info;
        info.metal_available = c.metal;
        SuitabilityBenchmark::run_image_check(entry, run_dir, info, settings->get_custom_llms());
        EXPECT_EQ(entry.image_success, c.expect_pass) << c.name;
        EXPECT_EQ(entry.detail, c.expect_detail) << c.name;
        EXPECT_DOUBLE_EQ(entry.image_seconds, c.expect_seconds) << c.name;
        // The sample picture has to be there in each case, also when the analysis failed.
        EXPECT_TRUE(fs::exists(run_dir / "benchmark_image.png")) << c.name;
    }

    // A projector gone since discovery: the resolver's text, no time.
    const fs::path projector = env().make_dir("gone") / "mmproj.gguf";
    // A copy, so that it can be deleted after it was registered: the settings then name a file
    // that is gone.
    fs::copy_file(TinyModel::projector_path(), projector);
    add_tiny(TinyModel::path(), projector);
    fs::remove(projector);
    Result entry;
    entry.visual = true;
    entry.visual_id = "custom:tiny";
    entry.backend = "cpu";
    SuitabilityBenchmark::run_image_check(entry, run_dir, {}, settings->get_custom_llms());
    EXPECT_FALSE(entry.image_success);
    EXPECT_FALSE(entry.detail.empty());
    EXPECT_EQ(entry.image_seconds, 0.0);

    // Uses the same entry again on purpose: the empty run folder must replace the detail left by
    // the call above, not keep it.
    SuitabilityBenchmark::run_image_check(entry, {}, {}, settings->get_custom_llms());
    EXPECT_EQ(entry.detail, "No writable temporary directory available.");
    EXPECT_EQ(entry.image_seconds, 0.0);
}

} // namespace

namespace {

// The whole run from the main window on the real runtime: the tiny model as
// text model and, with its projector, as visual model. Verdicts are not
// asserted: the tiny model's answers are noise.
class BenchmarkFromMainWindowTest : public MainAppTest {
protected:
    static void SetUpTestSuite() { ensure_runtime_loaded(); }
};

TEST_F(BenchmarkFromMainWindowTest, AFullRunMeasuresTheTinyModelAndStoresEverything)
{
    env().set("TMPDIR", Utils::path_to_utf8(env().make_dir("tmp")));
    // A bounded run on the real runtime: every request answers in a few
    // tokens on two threads, so its length hangs neither on what the noise
    // model happens to generate nor on how many cores a loaded machine
    // spins for it.
    env().set("TESSARY_LLM_OUTPUT_TOKENS", "4");
    env().set("TESSARY_LLM_THREADS", "2");
    // Keeps the real analyzer but caps its work. The settings are changed on the way through and
    // then handed to the real factory.
    BenchmarkTestHooks::set_image_analyzer_maker([](const VisualLlmRuntime::Backend& backend,
                                                    ImageAnalyzerSettings settings) {
        settings.max_output_tokens = 4;
        settings.context_tokens = 512;
        settings.threads = 2;
        return ImageAnalyzerFactory::create(backend, std::move(settings));
    });
    // A local guard resets the global hook even when an ASSERT leaves the test early.
    struct MakerReset {
        ~MakerReset() { BenchmarkTestHooks::reset_image_analyzer_maker(); }
    } maker_reset;
    CustomLLM llm;
    llm.id = "tiny";
    llm.name = "tiny";
    llm.path = Utils::path_to_utf8(TinyModel::path());
    llm.mmproj_path = Utils::path_to_utf8(TinyModel::projector_path());
    settings->upsert_custom_llm(llm);
    ASSERT_TRUE(settings->save());
    const EnvSnapshot env_before = EnvSnapshot::capture(SuitabilityBenchmark::kBenchmarkEnvKeys);
    const std::string override_before = Utils::get_llm_storage_directory_override();

    MainApp& w = open();
    w.suitability_benchmark_action->trigger();
    ASSERT_TRUE(w.benchmark_dialog);
    SuitabilityBenchmarkDialog* d = w.benchmark_dialog.get();
    EXPECT_EQ(d->windowTitle(), "Compatibility Benchmark");
    EXPECT_EQ(d->windowModality(), Qt::WindowModal);
    auto* view = d->findChild<QTextEdit*>("benchmarkActivityView");
    EXPECT_EQ(view->toPlainText().trimmed(), "No previous results yet.");
    w.suitability_benchmark_action->trigger(); // raises the same one
    EXPECT_EQ(w.benchmark_dialog.get(), d);

    QTest::mouseClick(d->findChild<QPushButton*>("benchmarkRunButton"), Qt::LeftButton);
    // Checked with no wait in between: the run has to count as running when the click returns, or
    // a second click could start another one.
    ASSERT_TRUE(d->running());
    AnalysisRuntimeLock::Metadata holder;
    ASSERT_TRUE(AnalysisRuntimeLock(data_dir / "runtime").is_locked(&holder));
    EXPECT_EQ(holder.owner, AnalysisRuntimeLock::Owner::Gui);
    EXPECT_EQ(holder.description, "System compatibility check");
    for (const char* name : {"benchmarkRunButton", "benchmarkCloseButton", "benchmarkRetrySelected",
                             "benchmarkRetryFailed", "benchmarkTryBackend"}) {
        EXPECT_FALSE(d->findChild<QPushButton*>(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(d->findChild<QPushButton*>("benchmarkStopButton")->isEnabled());
    EXPECT_TRUE(d->findChild<QProgressBar*>("benchmarkProgressBar")->isVisible());
    // The run's end, however long the machine takes (the test's own time
    // limit is the only bound).
    ASSERT_TRUE(wait_for([d] { return !d->running(); }, std::chrono::seconds(280)));

    const QStringList lines = view->toPlainText().split('\n', Qt::SkipEmptyParts);
    const QStringList head = {"Starting system compatibility check...",
                              QString("CPU threads detected: %1").arg(std::thread::hardware_concurrency()),
                              "GPU backend override: cpu",
                              "GPU backends available: none",
                              "----",
                              "Testing Custom: tiny on CPU"};
    ASSERT_GE(lines.size(), head.size());
    for (qsizetype i = 0; i < head.size(); ++i) {
        // The thread count is compared by its prefix alone, so the test does not depend on the
        // dialog counting threads the way hardware_concurrency() does.
        if (i == 1) {
            EXPECT_TRUE(lines[i].startsWith("CPU threads detected: ")) << lines[i].toStdString();
        } else {
            EXPECT_EQ(lines[i], head[i]);
        }
    }
    EXPECT_TRUE(lines.contains("Testing Image analysis: Custom: tiny on CPU"));
    // indexOf gives -1 for a missing line, which is why the line is looked up by contains() first;
    // the order is compared after that.
    EXPECT_GT(lines.indexOf("Testing Image analysis: Custom: tiny on CPU"),
              lines.indexOf("Testing Custom: tiny on CPU"));
    // The summary closes the log: its title after the last pair, the hint last.
    EXPECT_GT(lines.lastIndexOf("Result"), lines.indexOf("Testing Image analysis: Custom: tiny on CPU"));
    EXPECT_EQ(lines.last(), "You can toggle LLMs in Settings -> Select LLM");

    auto* table = d->findChild<QTableWidget*>("benchmarkResultsTable");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), "Custom: tiny");
    EXPECT_EQ(table->item(0, 1)->text(), "CPU");
    EXPECT_EQ(table->item(0, 4)->text(), "\u2014");
    EXPECT_EQ(table->item(1, 0)->text(), "Image analysis: Custom: tiny");
    EXPECT_EQ(table->item(1, 2)->text(), "\u2014");
    EXPECT_EQ(table->item(1, 3)->text(), "\u2014");
    EXPECT_TRUE(table->item(1, 4)->text().startsWith("Failed") || table->item(1, 4)->text().startsWith("Passed ("));
    // The model's answers decide between pass and fail, so either text is accepted. What is fixed
    // is the pairing: "Failed" goes with the red colour and "Passed (" with the green one.
    for (int column : {2, 3}) {
        const QString text = table->item(0, column)->text();
        EXPECT_TRUE(text.startsWith("Failed") || text.startsWith("Passed (")) << text.toStdString();
        EXPECT_EQ(table->item(0, column)->foreground().color().name(),
                  text.startsWith("Failed") ? "#d73a49" : "#1b9e3c");
    }
    // The model path is escaped because its dots would otherwise match any character. The closing
    // $ makes the path the end of the tooltip, right after the UTC time.
    EXPECT_TRUE(QRegularExpression(
                    "\nLast tested: \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ\n" +
                    QRegularExpression::escape(QString::fromStdString(Utils::path_to_utf8(TinyModel::path()))) + "$")
                    .match(table->item(0, 0)->toolTip())
                    .hasMatch())
        << table->item(0, 0)->toolTip().toStdString();

    // Loaded anew from disk, so the checks below cover what a later start of the program would
    // find.
    Settings stored;
    stored.load();
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(stored.get_benchmark_results_json()));
    EXPECT_EQ(doc.object().value("version").toInt(), 1);
    const QJsonArray results = doc.object().value("results").toArray();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].toObject().value("backend").toString(), "cpu");
    EXPECT_EQ(results[0].toObject().value("choice").toInt(), 8);
    EXPECT_EQ(results[1].toObject().value("visualId").toString(), "custom:tiny");
    // This time has a space and no T or Z, unlike the one in the table's tooltips; the two formats
    // are not interchangeable.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                    .match(QString::fromStdString(stored.get_benchmark_last_run()))
                    .hasMatch());
    const QString report = QString::fromStdString(stored.get_benchmark_last_report());
    EXPECT_TRUE(report.startsWith("Starting system compatibility check..."));
    EXPECT_TRUE(report.contains("Result"));
    EXPECT_TRUE(stored.get_suitability_benchmark_completed());

    EXPECT_FALSE(AnalysisRuntimeLock(data_dir / "runtime").is_locked());
    EXPECT_EQ(Utils::get_llm_storage_directory_override(), override_before);
    const EnvSnapshot env_after = EnvSnapshot::capture(SuitabilityBenchmark::kBenchmarkEnvKeys);
    for (std::size_t i = 0; i < env_after.entries.size(); ++i) {
        EXPECT_EQ(env_after.entries[i].value, env_before.entries[i].value) << env_after.entries[i].name;
    }
    const fs::path runs = env().root() / "tmp" / "tsry-benchmark";
    if (fs::exists(runs)) { EXPECT_EQ(std::distance(fs::directory_iterator(runs), {}), 0); }

    QTest::mouseClick(d->findChild<QPushButton*>("benchmarkCloseButton"), Qt::LeftButton);
    // Closing must drop the window, not just hide it, so d may not be used from here on.
    EXPECT_FALSE(w.benchmark_dialog);
}

TEST_F(BenchmarkFromMainWindowTest, TheWindowOffersTheBenchmarkOnceAModelIsThereUnlessSuppressed)
{
    CustomLLM llm;
    llm.id = "tiny";
    llm.name = "tiny";
    llm.path = Utils::path_to_utf8(TinyModel::path());
    settings->upsert_custom_llm(llm);
    MainApp& w = open();
    w.run();
    // The offer may come only after run() has returned and events have been processed, hence the
    // wait. The window just opens; starting the benchmark is left to the user.
    ASSERT_TRUE(wait_for([&w] { return w.benchmark_dialog != nullptr; }));
    EXPECT_TRUE(w.benchmark_dialog->isVisible());
    EXPECT_FALSE(w.benchmark_dialog->running());

    settings->set_suitability_benchmark_suppressed(true);
    MainApp& again = open();
    again.run();
    // Gives an offer that was wrongly queued the chance to open its window, since checking right
    // after run() could miss it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(again.benchmark_dialog);
}

} // namespace
