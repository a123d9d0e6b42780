/*
 * Runs the window's folder analysis from the button click to the review, a cancellation, an error
 * box or an undo, while a scripted endpoint plays the model. The fixture's open_on_folder prepares
 * the endpoint, settings and files before the window opens. Tests that need a fixed moment in a
 * run hold the endpoint's answers, wait until a request has started, act, and then release the
 * answers or end the run. Whether a run is alive is read from the worker thread, the lock files,
 * the progress dialog and the button text. Modal reviews are handled from timers, because the test
 * body is blocked while they are open.
 */
#include "MainAppTestSupport.hpp"

#include "MessageBoxAnswerer.hpp"
#include "ScriptedModelEndpoint.hpp"
#include "WaitFor.hpp"
#include "llm/LocalBackendRuntime.hpp"
#include "ui/CategorizationDialog.hpp"
#include "ui/CategorizationProgressDialog.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace fs = std::filesystem;
using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

// Owns the scripted endpoint and the analysed folder. Both belong to the fixture because the
// helpers and the cases of a test share them.
class MainAppAnalysisTest : public MainAppTest {
protected:
    // The order matters: held answers are released first so that a waiting request can finish, and
    // the endpoint is destroyed only after the base class has done its teardown.
    void TearDown() override
    {
        if (endpoint) endpoint->release_answers();
        // The probe is set on Utils and not on the window, so one installed by a test would carry
        // over into the next test.
        Utils::set_network_availability_probe({});
        MainAppTest::TearDown();
        endpoint.reset();
    }

    // A folder of n text files and a window that analyses it with the
    // scripted endpoint.
    MainApp& open_on_folder(int files, const std::string& model = "scripted")
    {
        // A second call in the same test replaces the endpoint, so the count of started requests
        // begins again with the new object.
        endpoint = std::make_unique<ScriptedModelEndpoint>("Finance : Taxes");
        CustomApiEndpoint custom;
        custom.name = "Scripted";
        custom.base_url = endpoint->base_url();
        custom.model = model;
        // The upsert returns the id under which the endpoint was stored, and that id is made the
        // active one. Without the choice on the next line the custom endpoint would not be the
        // selected model.
        settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
        settings->set_llm_choice(LLMChoice::Remote_Custom);
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
        folder = env().make_dir("sort-me");
        // With 0 files the folder is left empty, which the test for outcomes without results
        // relies on.
        for (int i = 0; i < files; ++i) {
            // The stream is a temporary, so it is flushed and closed at the end of the statement
            // and the file is complete before the window sees it. The first one is note0.txt with
            // the text "text 0".
            std::ofstream(folder / ("note" + std::to_string(i) + ".txt")) << "text " << i;
        }
        // Opened after the settings are written, so the window starts with them already in place.
        MainApp& w = open();
        w.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
        return w;
    }

    fs::path lock_json() const { return data_dir / "runtime" / "analysis-runtime.lock.json"; }
    // True only when both the JSON description and the lock file beside it are gone; one of them
    // left behind counts as a lock not fully given up.
    bool lock_files_gone() const
    {
        return !fs::exists(lock_json()) && !fs::exists(data_dir / "runtime" / "analysis-runtime.lock");
    }
    QString status() const { return window->statusBar()->currentMessage(); }

    // Cancel, close or shutdown while a request hangs: measured and checked.
    void expect_bounded_end(const std::function<void()>& end)
    {
        MainApp& w = *window;
        // Must come before the click, or the first request could be answered before end() is
        // called and nothing would be hanging.
        endpoint->hold_until_released();
        w.on_analyze_clicked();
        ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));
        // The clock starts only once a request is known to hang, so the time the run needs to get
        // going is not charged to end().
        const auto start = std::chrono::steady_clock::now();
        end();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
        // Checked without waiting: end() itself must have joined the worker, removed the lock
        // files and dropped the progress dialog by the time it returns.
        EXPECT_FALSE(w.analysis_thread.joinable());
        EXPECT_TRUE(lock_files_gone());
        EXPECT_EQ(w.progress_dialog, nullptr);
    }

    std::unique_ptr<ScriptedModelEndpoint> endpoint;
    fs::path folder;
};

// Follows one whole run: the state while the first request hangs, then the review, then the state
// after it.
TEST_F(MainAppAnalysisTest, ThreeFilesRunToTheReviewAndItsChoicesAreKept)
{
    MainApp& w = open_on_folder(3);
    // Starts from false so that the true expected at the end can come only from the checkbox
    // ticked in the review.
    settings->set_review_auto_approve_categorization(false);
    endpoint->hold_until_released();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));

    // The lock description can be read here because the held request keeps the run, and with it
    // the lock, alive.
    const QJsonObject lock = QJsonDocument::fromJson(QByteArray::fromStdString(read_text(lock_json()))).object();
    EXPECT_EQ(lock.value("owner").toString(), "gui");
    EXPECT_EQ(lock.value("description").toString(), "GUI analysis");
    EXPECT_EQ(w.analyze_button->text(), "Stop analyzing");
    EXPECT_EQ(status(), QString::fromUtf8("Analyzing\u2026"));
    ASSERT_NE(w.progress_dialog, nullptr);
    EXPECT_EQ(w.progress_dialog->windowTitle(), "Analyzing Files");

    CategorizationDialog* review = nullptr;
    // Stays -1 when the dialog has no table or model, which tells that case apart from a review
    // with an empty table.
    int rows_shown = -1;
    QTimer closer;
    closer.setInterval(20);
    // The review runs its own event loop inside the wait below, so only something driven by events
    // can reach it. Each tick looks for a review as the active modal window and does nothing until
    // there is one.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget())) {
            review = dialog;
            rows_shown = dialog->table_view && dialog->table_view->model() ? dialog->table_view->model()->rowCount() : -1;
            dialog->auto_approve_renames_checkbox->setChecked(true);
            dialog->auto_approve_sorting_checkbox->setChecked(true);
            // The dialog is rejected on purpose: the two ticked choices must be stored even when
            // the review is left without applying anything.
            dialog->reject();
        }
    });
    closer.start();
    endpoint->release_answers();
    // Seeing the review is not enough, since the checks below also need the worker thread to be
    // joined.
    ASSERT_TRUE(wait_for([&] { return review != nullptr && !w.analysis_thread.joinable(); }, 20s));
    closer.stop();

    EXPECT_TRUE(lock_files_gone());
    EXPECT_EQ(w.analyze_button->text(), "Analyze folder");
    EXPECT_EQ(status(), "Ready");
    ASSERT_EQ(w.results_model->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        // The file type and the state are compared through their user role data, which does not
        // depend on the text displayed in those cells.
        EXPECT_EQ(w.results_model->item(row, 1)->data(Qt::UserRole).toString(), "F");
        EXPECT_EQ(w.results_model->item(row, 4)->data(Qt::UserRole).toString(), "ready");
        EXPECT_EQ(w.results_model->item(row, 2)->text(), "Finance");
    }
    // The window still owns the review after it was rejected, and it is the same object the timer
    // saw.
    EXPECT_EQ(review, w.review_dialog.get());
    EXPECT_EQ(rows_shown, 3);
    EXPECT_TRUE(settings->get_review_auto_approve_categorization());
    EXPECT_TRUE(settings->get_review_auto_approve_filename_changes());
}

// Each case starts from a valid setup and breaks one thing in it, so the message can be traced to
// that one condition. A refused start must leave no thread, lock or request behind.
TEST_F(MainAppAnalysisTest, FailedPreconditionsStartNothing)
{
    struct Case {
        const char* name;
        std::function<void(MainApp&)> arrange;
        QString message;
    };
    const std::vector<Case> cases = {
        {"invalid folder", [](MainApp& w) { w.folder_path_edit->setText("/no/such/folder"); },
         "Invalid directory path."},
        {"invalid destination",
         [](MainApp& w) {
             // With the box ticked the analysed folder would serve as destination and the path
             // entered below would not count.
             if (w.use_analyzed_folder_checkbox) w.use_analyzed_folder_checkbox->setChecked(false);
             w.destination_path_edit->setText("/no/such/destination");
         },
         "Invalid directory path."},
        {"endpoint without model",
         [this](MainApp&) {
             // The model is left unset while the address is a working one, so the missing model is
             // the only gap.
             CustomApiEndpoint custom;
             custom.name = "Broken";
             custom.base_url = endpoint->base_url();
             settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
         },
         "Custom API endpoint is missing required settings. Please edit it in the Select LLM dialog."},
        {"OpenAI without network",
         [this](MainApp&) {
             // A key is supplied so that the check gets past it and the failing network probe is
             // what stops the start.
             settings->set_llm_choice(LLMChoice::Remote_OpenAI);
             settings->set_openai_api_key("sk-test");
             Utils::set_network_availability_probe([] { return false; });
         },
         "No internet connection. Please check your network and try again."},
    };
    for (const auto& c : cases) {
        // Opens afresh for each case and writes the endpoint choice again, so the broken endpoint
        // of one case is not the active one in the next.
        MainApp& w = open_on_folder(1);
        c.arrange(w);
        MessageBoxAnswerer answerer;
        w.on_analyze_clicked();
        // The box has been shown and answered by the time the click handler returns, so no waiting
        // is needed.
        ASSERT_EQ(answerer.seen.size(), 1u) << c.name;
        EXPECT_EQ(answerer.seen[0].text, c.message) << c.name;
        EXPECT_FALSE(w.analysis_thread.joinable()) << c.name;
        EXPECT_TRUE(lock_files_gone()) << c.name;
        EXPECT_EQ(endpoint->started_requests(), 0u) << c.name;
        EXPECT_EQ(w.analyze_button->text(), "Analyze folder") << c.name;
        // open_on_folder does not touch the probe, so the loop puts it back itself.
        Utils::set_network_availability_probe({});
    }
}

// With a local model chosen but no runtime to run it, the click should lead to the model selection
// and not to a worker thread.
TEST_F(MainAppAnalysisTest, ALocalChoiceWithoutRuntimeOpensTheModelSelection)
{
    MainApp& w = open_on_folder(1);
    settings->set_llm_choice(LLMChoice::Custom);
    w.local_llm_selected = true;
    int opened = 0;
    // Replaces the real opener with a counter, so that no selection dialog comes up to block the
    // test.
    w.llm_selection_opener = [&opened] { ++opened; };
    w.on_analyze_clicked();
    if (LocalBackendRuntime::available()) GTEST_SKIP() << "the runtime is loaded in this process";
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(w.analysis_thread.joinable());
}

// The same bound is applied to three ways of ending a run, each with a window, folder and endpoint
// set up anew.
TEST_F(MainAppAnalysisTest, CancelCloseAndShutdownEndAHangingRequestInTime)
{
    {
        MainApp& w = open_on_folder(3);
        MessageBoxAnswerer answerer;
        // A click while a run is active means stop, so the handler that started the run also
        // cancels it.
        expect_bounded_end([&] { w.on_analyze_clicked(); });
        EXPECT_EQ(status(), "Analysis cancelled");
        // The late outcome is handled as cancelled: no review, no box.
        QCoreApplication::processEvents();
        // Here a timeout is the good result: for 300 ms events are handled and no modal window may
        // turn up.
        EXPECT_FALSE(wait_for([] { return QApplication::activeModalWidget() != nullptr; }, 300ms));
        EXPECT_TRUE(answerer.seen.empty());
        EXPECT_EQ(w.analyze_button->text(), "Analyze folder");
    }
    {
        MainApp& w = open_on_folder(3);
        MessageBoxAnswerer answerer;
        // Closing the window has to end the run without asking, so the answerer must have seen no
        // box.
        expect_bounded_end([&] { w.close(); });
        EXPECT_FALSE(wait_for([] { return QApplication::activeModalWidget() != nullptr; }, 300ms));
        EXPECT_TRUE(answerer.seen.empty());
    }
    {
        // No event loop runs while shutdown waits.
        MainApp& w = open_on_folder(200);
        // The longer list of files checks that shutdown abandons the run and does not work through
        // what is left.
        expect_bounded_end([&] { w.shutdown(); });
    }
}

// A cancelled run still has its outcome waiting in the event queue when the next one starts. That
// outcome must be recognised as belonging to the earlier run and change nothing.
TEST_F(MainAppAnalysisTest, TheOldOutcomeLeavesANewRunAlone)
{
    MainApp& w = open_on_folder(3);
    MessageBoxAnswerer answerer;
    endpoint->hold_until_released();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));
    w.on_analyze_clicked(); // cancel; its outcome is queued
    w.on_analyze_clicked(); // and at once a new run
    ASSERT_TRUE(w.analysis_thread.joinable());
    // The condition can never hold, so this simply handles events for 300 ms, long enough for the
    // queued outcome to be delivered.
    wait_for([] { return false; }, 300ms);
    // Had the old outcome been taken for the new run's, the flag, the progress dialog, the lock
    // and the button text would have been reset.
    EXPECT_TRUE(w.analysis_in_progress);
    EXPECT_NE(w.progress_dialog, nullptr);
    EXPECT_TRUE(fs::exists(lock_json()));
    EXPECT_EQ(w.analyze_button->text(), "Stop analyzing");
    // The third click after the start stops the second run as well, and the thread is joined when
    // it returns.
    w.on_analyze_clicked();
    EXPECT_FALSE(w.analysis_thread.joinable());
}

// Stops through the progress dialog and not through the button, so the run winds down by itself
// and is not joined inside the call.
TEST_F(MainAppAnalysisTest, StopInTheDialogLogsEachTimeAndAnnouncesOnce)
{
    MainApp& w = open_on_folder(3);
    MessageBoxAnswerer answerer;
    endpoint->hold_until_released();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));
    CategorizationProgressDialog* dialog = w.progress_dialog.get();
    dialog->request_stop();
    dialog->request_stop();
    // The status text changes within the call, while the log lines are waited for below.
    EXPECT_EQ(status(), QString::fromUtf8("Cancelling analysis\u2026"));
    const QString line = "[STOP] Analysis will stop after the current item is processed.";
    // Exactly two are expected, one for each request to stop; the second request is not swallowed.
    ASSERT_TRUE(wait_for([&] { return dialog->log()->toPlainText().count(line) == 2; }));
    EXPECT_EQ(dialog->last_announced(), line);
    // The stop aborts the request; the run ends on its own.
    ASSERT_TRUE(wait_for([&] { return !w.analysis_thread.joinable(); }));
    EXPECT_TRUE(lock_files_gone());
}

// The question is put from a worker thread, as in a run, while the main thread handles events in
// the wait below and can show the box.
TEST_F(MainAppAnalysisTest, TheTextModelQuestionIsAskedOnceAndItsCancelStopsTheRun)
{
    MainApp& w = open();
    MessageBoxAnswerer answerer({"Cancel"});
    std::vector<bool> answers;
    std::thread asker([&] {
        answers.push_back(w.prompt_text_cpu_fallback("GPU out of memory"));
        answers.push_back(w.prompt_text_cpu_fallback("GPU out of memory"));
    });
    ASSERT_TRUE(wait_for([&] { return answers.size() == 2; }));
    asker.join();
    // Both calls return false although one box was shown: the refusal given to the first call is
    // used again for the second.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, "Switch local AI to CPU?");
    // Cancel does more than refuse the CPU: it also raises the flag that stops the analysis.
    EXPECT_TRUE(w.stop_analysis.load());
    ASSERT_TRUE(wait_for([&] { return status() == QString::fromUtf8("Cancelling analysis\u2026"); }));
}

// Covers the two ends that show a text in place of a review: a run that finds nothing and a run
// that fails.
TEST_F(MainAppAnalysisTest, OutcomesWithoutResultsOrWithAFailureShowTheirText)
{
    MainApp& w = open_on_folder(0);
    {
        MessageBoxAnswerer answerer;
        w.on_analyze_clicked();
        // An empty folder is not refused up front. The run starts, and its outcome arrives through
        // the event loop, so both the box and the joined thread are waited for.
        ASSERT_TRUE(wait_for([&] { return !answerer.seen.empty() && !w.analysis_thread.joinable(); }, 20s));
        EXPECT_EQ(answerer.seen[0].text, "There are no files or directories to categorize.");
        EXPECT_EQ(w.results_model->rowCount(), 0);
    }
    {
        MessageBoxAnswerer answerer;
        // Called directly, without a run, to show that the failure text reaches the box unchanged.
        w.handle_analysis_failure("The model said no: 42");
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, "The model said no: 42");
    }
}

// Needs no window, as the function is static. In "/a//b/../c/" the double slash folds, ".."
// removes b and the last slash goes, which gives "/a/c". A tilde is expanded only when it stands
// alone or before a slash, so "~user/x" stays as it is, and the root keeps its slash.
TEST(MainAppNormalizeDirectoryPath, FoldsBlanksTildesDotsAndSeparators)
{
    const std::string home = QDir::homePath().toStdString();
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {" ~/docs/ ", home + "/docs"},
        {"/", "/"},
        {"/a//b/../c/", "/a/c"},
        {"~user/x", "~user/x"},
        {"", ""},
        {"~", home},
    };
    for (const auto& c : cases) EXPECT_EQ(MainApp::normalize_directory_path(c.in), c.out) << c.in;
}

} // namespace

namespace {

// The run reads its own copy of the settings: what the window changes while
// it runs counts from the next run. (Under ThreadSanitizer this is also the
// race check of those writes.)
TEST_F(MainAppAnalysisTest, ChangesDuringARunCountFromTheNextRun)
{
    MainApp& w = open_on_folder(3);
    MessageBoxAnswerer answerer;
    endpoint->hold_until_released();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));
    // A real folder, so a run that wrongly picked up the change would go there without an error.
    const std::string other = Utils::path_to_utf8(env().make_dir("elsewhere"));
    // The switches flip on every round and end with i = 49, so subcategories and directories
    // finish as false and the language as English. Handling events in each round lets the window
    // react to the new path while the run is still hanging.
    for (int i = 0; i < 50; ++i) {
        settings->set_use_subcategories(i % 2 == 0);
        settings->set_categorize_directories(i % 2 == 0);
        settings->set_sort_folder(other);
        settings->set_category_language(i % 2 == 0 ? CategoryLanguage::French : CategoryLanguage::English);
        w.folder_path_edit->setText(QString::fromStdString(other));
        QCoreApplication::processEvents();
    }
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    closer.start();
    endpoint->release_answers();
    // Three rows can only come from the folder the run began with, since the path field now names
    // the other one.
    ASSERT_TRUE(wait_for([&] { return !w.analysis_thread.joinable() && w.results_model->rowCount() == 3; }, 20s));
    for (int row = 0; row < 3; ++row) EXPECT_EQ(w.results_model->item(row, 2)->text(), "Finance");
    EXPECT_EQ(w.current_run->folder, Utils::path_to_utf8(folder));
}

} // namespace

// Analyze, apply in the review, close it, then take the batch back with
// "Undo last run": every file back with its bytes, the plan gone, the
// history undone. Once into generated category folders, once into an
// existing Johnny.Decimal tree.
TEST_F(MainAppAnalysisTest, AnAppliedReviewComesBackWithUndoLastRun)
{
    // One row per sorting mode, pairing the model's answer with the folder below the destination
    // that must exist after applying.
    struct Case {
        const char* name;
        SortingMode mode;
        std::string answer;
        std::string moved_into; // below the destination
    };
    const std::vector<Case> cases = {
        {"generated categories", SortingMode::GeneratedCategories, "Finance : Taxes", "Finance"},
        {"Johnny.Decimal tree", SortingMode::ExistingFolderTree,
         R"({"targetFolder":"20-29 Finance/21 Invoices","createFolder":false})", "20-29 Finance/21 Invoices"},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        MainApp& w = open_on_folder(2);
        endpoint->set_content(test_case.answer);
        // Overrides the mode that open_on_folder has just set.
        settings->set_sorting_mode(test_case.mode);
        const fs::path destination = env().make_dir(std::string("dest-") + (test_case.mode == SortingMode::ExistingFolderTree ? "jd" : "gen"));
        // The answer for this mode says that no folder is to be created, so the tree has to exist
        // before the run.
        if (test_case.mode == SortingMode::ExistingFolderTree) {
            fs::create_directories(destination / "10-19 Admin" / "11 Letters");
            fs::create_directories(destination / "20-29 Finance" / "21 Invoices");
        }
        // Opened again so that the window starts with the mode and the tree under test; the folder
        // has to be entered again for it.
        MainApp& window_on_mode = open();
        window_on_mode.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
        if (window_on_mode.use_analyzed_folder_checkbox) window_on_mode.use_analyzed_folder_checkbox->setChecked(false);
        if (window_on_mode.destination_path_edit) {
            window_on_mode.destination_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(destination)));
        }
        (void)w;
        // Maps file names to contents before anything moves, for the byte comparison after the
        // undo.
        std::map<std::string, std::string> before;
        for (const auto& item : fs::directory_iterator(folder)) before[item.path().filename().string()] = read_text(item.path());

        bool applied = false;
        QStringList statuses;
        QStringList tooltips;
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || applied) return;
            // Set before any click, so that later timer ticks, including ones during the clicks,
            // do not apply the batch a second time.
            applied = true;
            for (int row = 0; row < dialog->model->rowCount(); ++row) {
                if (auto* target = dialog->model->item(row, CategorizationDialog::kColumnTargetFolder)) {
                    tooltips << target->toolTip();
                }
            }
            dialog->confirm_button->click();
            for (int row = 0; row < dialog->model->rowCount(); ++row) {
                statuses << dialog->model->item(row, CategorizationDialog::kColumnStatus)->text();
            }
            // Closing the review ends its event loop and lets the wait outside go on.
            dialog->close_button->click();
        });
        driver.start();
        window_on_mode.on_analyze_clicked();
        ASSERT_TRUE(wait_for([&] { return applied && !window_on_mode.analysis_thread.joinable(); }, 20s));
        driver.stop();
        EXPECT_EQ(statuses, (QStringList{"Moved", "Moved"}));
        if (test_case.mode == SortingMode::ExistingFolderTree) {
            ASSERT_EQ(tooltips.size(), 2);
            for (const QString& tip : tooltips) {
                EXPECT_TRUE(tip.endsWith("Decision: use existing target 20-29 Finance/21 Invoices.")) << tip.toStdString();
            }
        }
        EXPECT_TRUE(fs::exists(destination / test_case.moved_into));
        EXPECT_FALSE(fs::exists(folder / "note0.txt"));

        // Two answers for two boxes: the question before the undo and the report after it.
        MessageBoxAnswerer answerer({"OK", "OK"});
        window_on_mode.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].text, "Restored 2 file(s). Skipped 0.");
        for (const auto& [name, bytes] : before) EXPECT_EQ(read_text(folder / name), bytes) << name;
        // Tested for existence first, because is_empty throws on a path that is not there.
        EXPECT_TRUE(!fs::exists(data_dir / "undo") || fs::is_empty(data_dir / "undo"));
        const auto rows = window_on_mode.review_history.entries(0);
        EXPECT_EQ(rows.size(), 2u);
        for (const auto& row : rows) EXPECT_TRUE(row.undone) << row.original_file_name;
        // The window is shut down and destroyed before its data folder is deleted. The next case
        // then starts with an empty history; rows left from this one would break its count of 2.
        window->shutdown();
        window.reset();
        fs::remove_all(data_dir);
        fs::create_directories(data_dir);
        fs::remove_all(folder);
    }
}
