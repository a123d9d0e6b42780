#include "MainAppTestSupport.hpp"

#include "LongPathTree.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ScriptedModelEndpoint.hpp"
#include "VanishingModelServer.hpp"
#include "WaitFor.hpp"
#include "llm/LocalBackendRuntime.hpp"
#include "storage/LocalFsProvider.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/main_window/CategorizationProgressDialog.hpp"
#include "CapturedLog.hpp"
#include "content/ImageAnalyzer.hpp"
#include "content/ImageAnalyzerSettings.hpp"
#include "content/VisualLlmRuntime.hpp"
#include <QImage>
#include <QPointer>
#include <QTextDocument>
#include <QRadioButton>
#include "ui/main_window/MainWindowStateBinder.hpp"
#include "categorize/WhitelistTestFixtures.hpp"
#include <QMessageBox>

#include <QAccessible>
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
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QLabel>
#include <QEvent>

#include <fstream>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

class MainAppAnalysisTest : public MainAppTest {
protected:
    void TearDown() override
    {
        if (endpoint) endpoint->release_answers();
        Utils::set_network_availability_probe({});
        MainAppTest::TearDown();
        endpoint.reset();
    }

    // A folder of n text files and a window that analyses it with the
    // scripted endpoint.
    MainApp& open_on_folder(int files, const std::string& model = "scripted",
                            const std::string& folder_name = "sort-me")
    {
        endpoint = std::make_unique<ScriptedModelEndpoint>("Finance : Taxes");
        CustomApiEndpoint custom;
        custom.name = "Scripted";
        custom.base_url = endpoint->base_url();
        custom.model = model;
        settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
        settings->set_llm_choice(LLMChoice::Remote_Custom);
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
        folder = env().make_dir(folder_name);
        for (int i = 0; i < files; ++i) {
            std::ofstream(folder / ("note" + std::to_string(i) + ".txt")) << "text " << i;
        }
        MainApp& w = open();
        w.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
        return w;
    }

    fs::path lock_json() const { return data_dir / "runtime" / "analysis-runtime.lock.json"; }
    bool lock_files_gone() const
    {
        return !fs::exists(lock_json()) && !fs::exists(data_dir / "runtime" / "analysis-runtime.lock");
    }
    QString status() const { return window->statusBar()->currentMessage(); }

    // Cancel, close or shutdown while a request hangs: measured and checked.
    void expect_bounded_end(const std::function<void()>& end)
    {
        MainApp& w = *window;
        endpoint->hold_until_released();
        w.on_analyze_clicked();
        ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));
        const auto start = std::chrono::steady_clock::now();
        end();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
        EXPECT_FALSE(w.analysis_thread.joinable());
        EXPECT_TRUE(lock_files_gone());
        EXPECT_EQ(w.progress_dialog, nullptr);
    }

    std::unique_ptr<ScriptedModelEndpoint> endpoint;
    fs::path folder;
};

TEST_F(MainAppAnalysisTest, ThreeFilesRunToTheReviewAndItsChoicesAreKept)
{
    MainApp& w = open_on_folder(3);
    settings->set_review_auto_approve_categorization(false);
    endpoint->hold_until_released();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));

    const QJsonObject lock = QJsonDocument::fromJson(QByteArray::fromStdString(read_text(lock_json()))).object();
    EXPECT_EQ(lock.value("owner").toString(), "gui");
    EXPECT_EQ(lock.value("description").toString(), "GUI analysis");
    EXPECT_EQ(w.analyze_button->text(), "Stop analyzing");
    EXPECT_EQ(status(), QString::fromUtf8("Analyzing\u2026"));
    ASSERT_NE(w.progress_dialog, nullptr);
    EXPECT_EQ(w.progress_dialog->windowTitle(), "Analyzing Files");

    CategorizationDialog* review = nullptr;
    int rows_shown = -1;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget())) {
            review = dialog;
            rows_shown = dialog->table_view && dialog->table_view->model() ? dialog->table_view->model()->rowCount() : -1;
            dialog->auto_approve_renames_checkbox->setChecked(true);
            dialog->auto_approve_sorting_checkbox->setChecked(true);
            dialog->reject();
        }
    });
    closer.start();
    endpoint->release_answers();
    ASSERT_TRUE(wait_for([&] { return review != nullptr && !w.analysis_thread.joinable(); }, 20s));
    closer.stop();

    EXPECT_TRUE(lock_files_gone());
    EXPECT_EQ(w.analyze_button->text(), "Analyze folder");
    EXPECT_EQ(status(), "Ready");
    ASSERT_EQ(w.results_model->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(w.results_model->item(row, 1)->data(Qt::UserRole).toString(), "F");
        EXPECT_EQ(w.results_model->item(row, 4)->data(Qt::UserRole).toString(), "ready");
        EXPECT_EQ(w.results_model->item(row, 2)->text(), "Finance");
    }
    EXPECT_EQ(review, w.review_dialog.get());
    EXPECT_EQ(rows_shown, 3);
    // The closed review stays, without its rows.
    EXPECT_EQ(w.review_dialog->model->rowCount(), 0);
    EXPECT_TRUE(w.review_dialog->files.empty());
    EXPECT_TRUE(settings->get_review_auto_approve_categorization());
    EXPECT_TRUE(settings->get_review_auto_approve_filename_changes());
}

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
             if (w.use_analyzed_folder_checkbox) w.use_analyzed_folder_checkbox->setChecked(false);
             w.destination_path_edit->setText("/no/such/destination");
         },
         "Invalid directory path."},
        {"endpoint without model",
         [this](MainApp&) {
             CustomApiEndpoint custom;
             custom.name = "Broken";
             custom.base_url = endpoint->base_url();
             settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
         },
         "Custom API endpoint is missing required settings. Please edit it in the Select LLM dialog."},
        {"OpenAI without network",
         [this](MainApp&) {
             settings->set_llm_choice(LLMChoice::Remote_OpenAI);
             settings->set_openai_api_key("sk-test");
             Utils::set_network_availability_probe([] { return false; });
         },
         "No internet connection. Please check your network and try again."},
    };
    for (const auto& c : cases) {
        MainApp& w = open_on_folder(1);
        c.arrange(w);
        MessageBoxAnswerer answerer;
        w.on_analyze_clicked();
        ASSERT_EQ(answerer.seen.size(), 1u) << c.name;
        EXPECT_EQ(answerer.seen[0].text, c.message) << c.name;
        EXPECT_FALSE(w.analysis_thread.joinable()) << c.name;
        EXPECT_TRUE(lock_files_gone()) << c.name;
        EXPECT_EQ(endpoint->started_requests(), 0u) << c.name;
        EXPECT_EQ(w.analyze_button->text(), "Analyze folder") << c.name;
        Utils::set_network_availability_probe({});
    }
}

TEST_F(MainAppAnalysisTest, ALocalChoiceWithoutRuntimeOpensTheModelSelection)
{
    MainApp& w = open_on_folder(1);
    settings->set_llm_choice(LLMChoice::Custom);
    w.local_llm_selected = true;
    int opened = 0;
    w.llm_selection_opener = [&opened] { ++opened; };
    w.on_analyze_clicked();
    if (LocalBackendRuntime::available()) GTEST_SKIP() << "the runtime is loaded in this process";
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(w.analysis_thread.joinable());
}

// Return in the question whether to restart for a backend keeps the program
// running, whatever the window holds; the restart is a choice of its own.
TEST_F(MainAppAnalysisTest, TheRestartQuestionKeepsTheProgramRunningOnReturn)
{
    for (const bool queued : {true, false}) {
        SCOPED_TRACE(queued);
        MessageBoxAnswerer answerer({QStringLiteral("<Return>")});
        EXPECT_FALSE(MainApp::ask_to_restart_for_backend(nullptr, queued));
        ASSERT_EQ(answerer.seen.size(), 1U);
        EXPECT_EQ(answerer.seen.front().default_button, "Restart later");
    }
    MessageBoxAnswerer answerer({QStringLiteral("Restart Tessary")});
    EXPECT_TRUE(MainApp::ask_to_restart_for_backend(nullptr, true));
}

TEST_F(MainAppAnalysisTest, CancelCloseAndShutdownEndAHangingRequestInTime)
{
    {
        MainApp& w = open_on_folder(3);
        MessageBoxAnswerer answerer;
        expect_bounded_end([&] { w.on_analyze_clicked(); });
        EXPECT_EQ(w.status_alert_label->text(), "Analysis cancelled");
        // The late outcome is handled as cancelled: no review, no box, once
        // everything the ended run posted has been delivered.
        ASSERT_TRUE(deliver_posted_calls());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(answerer.seen.empty());
        EXPECT_EQ(w.analyze_button->text(), "Analyze folder");
    }
    {
        MainApp& w = open_on_folder(3);
        MessageBoxAnswerer answerer;
        expect_bounded_end([&] { w.close(); });
        ASSERT_TRUE(deliver_posted_calls());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(answerer.seen.empty());
    }
    {
        // No event loop runs while shutdown waits.
        MainApp& w = open_on_folder(200);
        expect_bounded_end([&] { w.shutdown(); });
    }
}

// A close while documents are summarised: the summary under way is
// cancelled and nothing more goes to the model, not even a category request
// for the document summarised before it.
TEST_F(MainAppAnalysisTest, ACloseDuringTheDocumentStageSendsNothingMore)
{
    settings->set_analyze_documents_by_content(true);
    MainApp& w = open_on_folder(3);
    endpoint->set_answer_for([](const std::string& body) -> std::string {
        if (body.find("Summarize the document excerpt") != std::string::npos) {
            return R"({"summary":"A short note.","filename":"short_note"})";
        }
        return "Finance : Taxes";
    });
    std::atomic<int> summaries{0};
    std::atomic<std::size_t> at_close{0};
    endpoint->set_before_answer_to([&](std::size_t n, const std::string& body) {
        if (body.find("Summarize the document excerpt") == std::string::npos || ++summaries != 2) return;
        at_close.store(n);
        endpoint->hold_until_released();
    });
    MessageBoxAnswerer answerer;
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return at_close.load() > 0; }, 20s));
    const auto start = std::chrono::steady_clock::now();
    w.close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_FALSE(w.analysis_thread.joinable());
    wait_for([] { return false; }, 300ms);
    EXPECT_EQ(endpoint->started_requests(), at_close.load());
}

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
    wait_for([] { return false; }, 300ms);
    EXPECT_TRUE(w.analysis_in_progress);
    EXPECT_NE(w.progress_dialog, nullptr);
    EXPECT_TRUE(fs::exists(lock_json()));
    EXPECT_EQ(w.analyze_button->text(), "Stop analyzing");
    w.on_analyze_clicked();
    EXPECT_FALSE(w.analysis_thread.joinable());
}

TEST_F(MainAppAnalysisTest, StopInTheDialogLogsEachTimeAndAnnouncesOnce)
{
    MainApp& w = open_on_folder(3);
    MessageBoxAnswerer answerer;
    endpoint->hold_until_released();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));
    CategorizationProgressDialog* dialog = w.progress_dialog.get();
    // The log lines arrive through the event loop, and the run may end (and
    // the window delete its dialog) in the same pass: the log is read as it
    // changes, never through a dialog that may be gone.
    QString log_text;
    struct Disconnect {
        QMetaObject::Connection connection;
        ~Disconnect() { QObject::disconnect(connection); }
    } const following{QObject::connect(dialog->log(), &QPlainTextEdit::textChanged, dialog,
                                       [&log_text, view = dialog->log()] { log_text = view->toPlainText(); })};
    dialog->request_stop();
    dialog->request_stop();
    EXPECT_EQ(status(), QString::fromUtf8("Cancelling analysis\u2026"));
    const QString line = "[STOP] Analysis will stop after the current item is processed.";
    EXPECT_EQ(dialog->last_announced(), line);
    ASSERT_TRUE(wait_for([&] { return log_text.count(line) == 2; }));
    // The stop aborts the request; the run ends on its own.
    ASSERT_TRUE(wait_for([&] { return !w.analysis_thread.joinable(); }));
    EXPECT_TRUE(lock_files_gone());
    // The end is said as an alert, not only written in the status bar.
    ASSERT_TRUE(wait_for([&] { return !w.status_alert_label->isHidden(); }));
    EXPECT_EQ(w.status_alert_label->text(), "Analysis cancelled");
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(w.status_alert_label.data());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), "Analysis cancelled");
}

// Escape and the close button of "Analyzing Files" stop the run as Stop
// does; the window stays up while the run goes on, so it never goes out of
// reach with the analysis still sending requests.
TEST_F(MainAppAnalysisTest, EscapeOrCloseInTheProgressWindowStopsTheRunAndKeepsItShown)
{
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> ways = {
        {"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close button", [](QDialog& dialog) { dialog.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        MainApp& w = open_on_folder(3);
        MessageBoxAnswerer answerer;
        endpoint->hold_until_released();
        w.on_analyze_clicked();
        ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));
        QPointer<CategorizationProgressDialog> dialog = w.progress_dialog.get();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        leave(*dialog);
        EXPECT_TRUE(w.stop_analysis.load());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(status(), QString::fromUtf8("Cancelling analysis\u2026"));
        ASSERT_TRUE(wait_for([&] { return !w.analysis_thread.joinable(); }));
        EXPECT_TRUE(lock_files_gone());
    }
}

// A stop that ends a request waiting for its answer is the user's choice,
// not a failure: the log says so at information level.
TEST_F(MainAppAnalysisTest, AStopDuringARequestIsLoggedAsInformation)
{
    CapturedLog log("core_logger");
    MainApp& w = open_on_folder(2);
    MessageBoxAnswerer answerer;
    endpoint->hold_until_released();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return endpoint->started_requests() >= 1; }));
    w.progress_dialog->request_stop();
    ASSERT_TRUE(wait_for([&] { return !w.analysis_thread.joinable(); }));
    EXPECT_TRUE(log.contains("info|Analysis stopped: API request cancelled.")) << log.text();
    for (const std::string& line : log.lines()) {
        if (line.find("cancelled") != std::string::npos) { EXPECT_NE(line.rfind("error|", 0), 0u) << line; }
    }
}

TEST_F(MainAppAnalysisTest, TheTextModelQuestionIsAskedOnceAndItsCancelStopsTheRun)
{
    MainApp& w = open();
    MessageBoxAnswerer answerer({"Cancel"});
    std::vector<bool> answers; // the asker's until it has ended
    std::atomic<bool> asked{false};
    std::thread asker([&] {
        answers.push_back(w.prompt_text_cpu_fallback("GPU out of memory"));
        answers.push_back(w.prompt_text_cpu_fallback("GPU out of memory"));
        asked.store(true);
    });
    ASSERT_TRUE(wait_for([&] { return asked.load(); }));
    asker.join();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, "Switch local AI to CPU?");
    EXPECT_TRUE(w.stop_analysis.load());
    ASSERT_TRUE(wait_for([&] { return status() == QString::fromUtf8("Cancelling analysis\u2026"); }));
}

TEST_F(MainAppAnalysisTest, OutcomesWithoutResultsOrWithAFailureShowTheirText)
{
    MainApp& w = open_on_folder(0);
    {
        MessageBoxAnswerer answerer;
        w.on_analyze_clicked();
        ASSERT_TRUE(wait_for([&] { return !answerer.seen.empty() && !w.analysis_thread.joinable(); }, 20s));
        EXPECT_EQ(answerer.seen[0].text, "There are no files or directories to categorize.");
        EXPECT_EQ(w.results_model->rowCount(), 0);
    }
    {
        MessageBoxAnswerer answerer;
        w.handle_analysis_failure("The model said no: 42");
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, "The model said no: 42");
    }
}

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
    const std::string other = Utils::path_to_utf8(env().make_dir("elsewhere"));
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
    ASSERT_TRUE(wait_for([&] { return !w.analysis_thread.joinable() && w.results_model->rowCount() == 3; }, 20s));
    for (int row = 0; row < 3; ++row) EXPECT_EQ(w.results_model->item(row, 2)->text(), "Finance");
    EXPECT_EQ(w.current_run->folder, Utils::path_to_utf8(folder));
}

} // namespace

// A long list's review opens a turn at a time: the window answers once
// between the run's end and the review being made, and the review shows
// and paints before its first rows come.
TEST_F(MainAppAnalysisTest, ALongReviewOpensATurnAtATime)
{
    MainApp& w = open();
    constexpr int kRows = 400;
    const fs::path in = env().make_dir("long");
    std::vector<CategorizedFile> files;
    for (int i = 0; i < kRows; ++i) {
        CategorizedFile file;
        file.filePath = Utils::path_to_utf8(in);
        file.fileName = "note" + std::to_string(i) + ".txt";
        file.category = "Notes";
        file.subcategory = "Misc";
        std::ofstream(in / file.fileName) << i;
        files.push_back(file);
    }
    struct Turn {
        bool made;
        bool shown;
        int rows;
    };
    std::vector<Turn> turns;
    bool accepted = false;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        CategorizationDialog* review = w.review_dialog.get();
        const bool shown = review != nullptr && review->isVisible();
        turns.push_back({review != nullptr, shown, review != nullptr ? review->model->rowCount() : 0});
        if (shown && !accepted && review->batch_progress == nullptr && review->model->rowCount() == kRows) {
            accepted = true;
            review->accept();
        }
    });
    ticker.start();
    w.show_results_dialog(files);
    ticker.stop();

    ASSERT_TRUE(accepted) << "the review never showed its rows";
    ASSERT_FALSE(turns.empty());
    EXPECT_FALSE(turns.front().made) << "the review was made in the turn the run ended";
    EXPECT_TRUE(std::any_of(turns.begin(), turns.end(), [](const Turn& turn) { return turn.shown && turn.rows == 0; }))
        << "the first rows came in the turn the review showed";
}

// Analyze, apply in the review, close it, then take the batch back with
// "Undo last run": every file back with its bytes, the plan gone, the
// history undone. Once into generated category folders, once into an
// existing Johnny.Decimal tree.
TEST_F(MainAppAnalysisTest, AnAppliedReviewComesBackWithUndoLastRun)
{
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
        settings->set_sorting_mode(test_case.mode);
        const fs::path destination = env().make_dir(std::string("dest-") + (test_case.mode == SortingMode::ExistingFolderTree ? "jd" : "gen"));
        if (test_case.mode == SortingMode::ExistingFolderTree) {
            fs::create_directories(destination / "10-19 Admin" / "11 Letters");
            fs::create_directories(destination / "20-29 Finance" / "21 Invoices");
        }
        // The Johnny.Decimal plugin offer a tree like this brings has its own tests.
        settings->set_hide_johnny_decimal_plugin_suggestion(true);
        MainApp& window_on_mode = open();
        window_on_mode.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
        if (window_on_mode.use_analyzed_folder_checkbox) window_on_mode.use_analyzed_folder_checkbox->setChecked(false);
        if (window_on_mode.destination_path_edit) {
            window_on_mode.destination_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(destination)));
        }
        (void)w;
        std::map<std::string, std::string> before;
        for (const auto& item : fs::directory_iterator(folder)) before[item.path().filename().string()] = read_text(item.path());

        bool applied = false;
        QStringList statuses;
        QStringList tooltips;
        // The model's answers wait until the progress window has shown the
        // name of the stage that asks it.
        QString last_stage;
        endpoint->hold_until_released();
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            CategorizationProgressDialog* progress = window_on_mode.progress_dialog.get();
            if (last_stage.isEmpty() && progress != nullptr && progress->table()->columnCount() > 2) {
                QTableWidget* table = progress->table();
                last_stage = table->horizontalHeaderItem(table->columnCount() - 1)->text();
                endpoint->release_answers();
            }
            auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || applied) return;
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
            dialog->close_button->click();
        });
        driver.start();
        // Into an existing tree Analyze waits for the destination's depth check.
        ASSERT_TRUE(wait_for_depth_check());
        window_on_mode.on_analyze_clicked();
        const bool finished = wait_for([&] { return applied && !window_on_mode.analysis_thread.joinable(); }, 20s);
        endpoint->release_answers();
        ASSERT_TRUE(finished);
        driver.stop();
        EXPECT_EQ(statuses, (QStringList{"Moved", "Moved"}));
        EXPECT_EQ(last_stage, test_case.mode == SortingMode::ExistingFolderTree ? "Finding destinations"
                                                                                : "Choosing categories");
        if (test_case.mode == SortingMode::ExistingFolderTree) {
            ASSERT_EQ(tooltips.size(), 2);
            for (const QString& tip : tooltips) {
                EXPECT_TRUE(tip.endsWith("Decision: use existing target 20-29 Finance/21 Invoices.")) << tip.toStdString();
            }
        }
        EXPECT_TRUE(fs::exists(destination / test_case.moved_into));
        EXPECT_FALSE(fs::exists(folder / "note0.txt"));

        MessageBoxAnswerer answerer({"OK", "OK"});
        window_on_mode.undo_last_run();
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].text, "Restored 2 file(s). Skipped 0.");
        for (const auto& [name, bytes] : before) EXPECT_EQ(read_text(folder / name), bytes) << name;
        EXPECT_TRUE(!fs::exists(data_dir / "undo") || fs::is_empty(data_dir / "undo"));
        const auto rows = window_on_mode.review_history.entries(0);
        EXPECT_EQ(rows.size(), 2u);
        for (const auto& row : rows) EXPECT_TRUE(row.undone) << row.original_file_name;
        window->shutdown();
        window.reset();
        fs::remove_all(data_dir);
        fs::create_directories(data_dir);
        fs::remove_all(folder);
    }
}

// One applied batch of confirmed pictures, through the window against an
// endpoint that answers each file by its kind: the next analysis of the same
// folder keeps the endpoint's answer for every document, text and audio file
// ("Documents" itself counts as a generic label, which let a picture pair
// replace it), and "Undo last run" leaves nothing of the batch to learn from.
TEST_F(MainAppAnalysisTest, ConfirmedPicturesDoNotTurnTheNextRunsDocumentsIntoPictures)
{
    MainApp& w = open_on_folder(0);
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"beach.jpg", "Images : Photos"},          {"family.png", "Images : Photos"},
        {"invoice.pdf", "Documents : Invoices"},   {"contract.pdf", "Documents : General"},
        {"shopping list.txt", "Documents : Notes"}, {"song.mp3", "Audio : Music"},
        {"podcast.wav", "Other : Misc"},
    };
    for (const auto& [name, answer] : answers) std::ofstream(folder / name) << "bytes of " << name;
    endpoint->set_answer_for([answers](const std::string& body) {
        for (const auto& [name, answer] : answers) {
            if (body.find(name) != std::string::npos) return answer;
        }
        return std::string("NO_MATCH");
    });
    const auto is_picture = [](const std::string& name) {
        return name.ends_with(".jpg") || name.ends_with(".png");
    };
    // The store as the window opened it (the imported whitelist labels).
    const auto learned = [&w] {
        std::vector<std::string> entries;
        for (const auto& e : w.learning_store.taxonomy_entries()) {
            entries.push_back(std::to_string(e.id) + ":" + e.category + "/" + e.subcategory + ":" + e.source + ":" +
                              std::to_string(e.example_count));
        }
        return entries;
    };
    const auto before = learned();
    const std::size_t vectors_before = w.learning_store.taxonomy_embedding_count();

    // Drives each review: the first applies the pictures only, the second
    // only reads what it proposes.
    int reviews = 0;
    std::map<std::string, std::string> proposed;
    QStringList statuses;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->property("driven").toBool()) return;
        dialog->setProperty("driven", true);
        ++reviews;
        QStandardItemModel& model = *dialog->model;
        for (int row = 0; row < model.rowCount(); ++row) {
            const std::string name = model.item(row, CategorizationDialog::kColumnFile)->text().toStdString();
            proposed[name] = (model.item(row, CategorizationDialog::kColumnCategory)->text() + "/" +
                              model.item(row, CategorizationDialog::kColumnSubcategory)->text())
                                 .toStdString();
            if (reviews == 1 && !is_picture(name)) {
                model.item(row, CategorizationDialog::kColumnProcess)->setCheckState(Qt::Unchecked);
            }
        }
        if (reviews == 1) {
            dialog->confirm_button->click();
            for (int row = 0; row < model.rowCount(); ++row) {
                statuses << model.item(row, CategorizationDialog::kColumnStatus)->text();
            }
            dialog->close_button->click();
        } else {
            dialog->reject();
        }
    });
    driver.start();

    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return reviews == 1 && !w.analysis_thread.joinable(); }, 20s));
    EXPECT_EQ(statuses.count("Moved"), 2) << statuses.join(", ").toStdString();
    for (const auto& [name, answer] : answers) {
        EXPECT_EQ(fs::exists(folder / name), !is_picture(name)) << name;
    }
    const auto photos = w.learning_store.find_taxonomy_entry("Images", "Photos");
    ASSERT_TRUE(photos.has_value());
    EXPECT_EQ(photos->example_count, 2);
    EXPECT_EQ(w.learning_store.approved_example_count(), 2u) << "the unchecked rows teach nothing";

    // The same folder analysed again, its answers asked for again.
    ASSERT_TRUE(w.database.clear_all_categorizations(true));
    proposed.clear();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return reviews == 2 && !w.analysis_thread.joinable(); }, 20s));
    driver.stop();
    const std::map<std::string, std::string> expected = {
        {"invoice.pdf", "Documents/Invoices"}, {"contract.pdf", "Documents/General"},
        {"shopping list.txt", "Documents/Notes"}, {"song.mp3", "Audio/Music"}, {"podcast.wav", "Other/Misc"},
    };
    EXPECT_EQ(proposed, expected);

    MessageBoxAnswerer answerer({"OK", "OK"});
    w.undo_last_run();
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Restored 2 file(s). Skipped 0.");
    EXPECT_EQ(learned(), before);
    EXPECT_EQ(w.learning_store.approved_example_count(), 0u);
    EXPECT_EQ(w.learning_store.taxonomy_embedding_count(), vectors_before);
}

namespace {

// Runs the window's analysis to its end, closing the review dialog when it
// opens; true when the run ended within the watchdog.
bool run_to_end(MainApp& w, const std::function<void()>& while_running = {})
{
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    closer.start();
    w.on_analyze_clicked();
    if (while_running) while_running();
    return wait_for([&] { return !w.analysis_in_progress && !w.analysis_thread.joinable(); }, 20s);
}

// A folder analysed once in the "More refined" style, then asked for in the
// "More consistent" one: the answer decides whether and how the run starts.
TEST_F(MainAppAnalysisTest, AStyleConflictAsksAndItsAnswerDecidesWhatRuns)
{
    struct Case {
        QString answer;
        bool starts;
        bool asks_the_model;
    };
    const Case cases[] = {
        {"Cancel", false, false},
        {"Keep existing", true, false},
        {"Recategorize", true, true},
    };
    for (const auto& c : cases) {
        MainApp& w = open_on_folder(2);
        ASSERT_TRUE(w.database.clear_directory_categorizations(Utils::path_to_utf8(folder), true));
        settings->set_use_consistency_hints(false);
        w.categorization_style_refined_radio->setChecked(true);
        ASSERT_TRUE(run_to_end(w)) << c.answer.toStdString();
        ASSERT_EQ(w.results_model->rowCount(), 2);
        const std::size_t asked_before = endpoint->chat_requests();
        ASSERT_GT(asked_before, 0u);

        settings->set_use_consistency_hints(true);
        w.categorization_style_consistent_radio->setChecked(true);
        MessageBoxAnswerer answerer({c.answer});
        ASSERT_TRUE(run_to_end(w)) << c.answer.toStdString();
        ASSERT_GE(answerer.seen.size(), 1u) << c.answer.toStdString();
        EXPECT_EQ(answerer.seen[0].title, "Recategorize folder?");
        EXPECT_EQ(answerer.seen[0].text, "This folder was categorized using the More refined mode. Do you want to "
                                         "recategorize it now using the More consistent mode?");
        EXPECT_EQ(answerer.seen[0].buttons, (QStringList{"Recategorize", "Keep existing", "Cancel"}));
        const std::size_t asked_now = endpoint->chat_requests() - asked_before;
        if (c.asks_the_model) {
            EXPECT_GT(asked_now, 0u) << c.answer.toStdString();
        } else {
            EXPECT_EQ(asked_now, 0u) << c.answer.toStdString();
        }
        if (c.starts) {
            EXPECT_EQ(w.results_model->rowCount(), 2) << c.answer.toStdString();
        }
        EXPECT_TRUE(lock_files_gone()) << c.answer.toStdString();
    }
}

// Local paths whose keys wait while the gate is shut: the store's question
// over the cache, which keys every path text it holds, waits with them.
class GatedKeys : public LocalFsProvider {
public:
    std::string comparison_key(const std::string& path) const override
    {
        std::unique_lock lock(mutex_);
        ++asked_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        return LocalFsProvider::comparison_key(path);
    }
    void shut()
    {
        std::lock_guard lock(mutex_);
        open_ = false;
        asked_ = 0;
    }
    void open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    bool is_open() const
    {
        std::lock_guard lock(mutex_);
        return open_;
    }
    // Until a key is asked behind the shut gate, or the time is out.
    bool wait_until_asked(std::chrono::milliseconds watchdog)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, watchdog, [this] { return asked_ > 0 || open_; }) && asked_ > 0;
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable int asked_ = 0;
    bool open_ = true;
};

// The Analyze click over a cache whose paths must all be keyed again: the
// window answers while the store is asked, a second click meanwhile does
// nothing, and a close meanwhile starts nothing.
TEST_F(MainAppAnalysisTest, TheAnalyzeClickAnswersWhileTheStoreReadsTheCache)
{
    struct Case {
        const char* name;
        std::function<void(MainApp&, const GatedKeys&)> meanwhile;
        bool starts;
    };
    const Case cases[] = {
        {"nothing else", [](MainApp&, const GatedKeys&) {}, true},
        {"a second click",
         [](MainApp& w, const GatedKeys& keys) {
             w.on_analyze_clicked();
             // It came back at once, without waiting for the store.
             EXPECT_FALSE(keys.is_open());
         },
         true},
        {"a close", [](MainApp& w, const GatedKeys&) { w.close(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainApp& w = open_on_folder(2);
        ASSERT_TRUE(w.database.clear_directory_categorizations(Utils::path_to_utf8(folder), true));
        ASSERT_TRUE(run_to_end(w));
        const std::size_t asked_before = endpoint->chat_requests();
        auto keys = std::make_shared<GatedKeys>();
        w.database.set_storage_provider(keys);
        keys->shut();

        // A window that asks on its own thread waits here until the watchdog
        // opens the gate; the timer then runs after the click.
        std::atomic<bool> done{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 300 && !done.load(); ++i) std::this_thread::sleep_for(100ms);
            keys->open();
        });
        bool clicking = true;
        bool answered_during_click = false;
        QTimer::singleShot(0, &w, [&] {
            answered_during_click = clicking && keys->wait_until_asked(20s);
            if (answered_during_click) c.meanwhile(w, *keys);
            keys->open();
        });
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        closer.start();
        w.on_analyze_clicked();
        clicking = false;
        EXPECT_TRUE(answered_during_click);
        EXPECT_EQ(w.analysis_thread.joinable(), c.starts);
        EXPECT_EQ(w.analyze_button->text(), c.starts ? "Stop analyzing" : "Analyze folder");
        EXPECT_TRUE(wait_for([&] { return !w.analysis_in_progress && !w.analysis_thread.joinable(); }, 20s));
        done.store(true);
        watchdog.join();
        EXPECT_TRUE(lock_files_gone());
        // Every answer came from the cache, the run's or nobody's.
        EXPECT_EQ(endpoint->chat_requests(), asked_before);
        if (c.starts) {
            EXPECT_EQ(w.results_model->rowCount(), 2);
        }
    }
}

// Taking the analysis lock writes its files durably and letting go of it
// deletes them, which a disk another program fills holds for seconds: the
// window keeps answering through both, as it does while the store reads the
// cache, and nothing it answers meanwhile starts a second run, shows the
// outcome of a closed window or leaves the lock behind.
TEST_F(MainAppAnalysisTest, TheWindowAnswersWhileItsLockIsWrittenOrDeleted)
{
    struct Case {
        const char* name;
        bool taking; // the click's step, or the run's end
        std::function<void(MainApp&)> meanwhile;
        bool runs;    // the run starts
        bool reviews; // its review is shown
    };
    const auto nothing = [](MainApp&) {};
    const auto click = [](MainApp& w) { w.on_analyze_clicked(); };
    const auto close = [](MainApp& w) { w.close(); };
    const Case cases[] = {
        {"taking, nothing else", true, nothing, true, true},
        {"taking, a second click", true, click, true, true},
        {"taking, a close", true, close, false, false},
        {"letting go, nothing else", false, nothing, true, true},
        {"letting go, a click", false, click, true, true},
        {"letting go, a close", false, close, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainApp& w = open_on_folder(2);
        ASSERT_TRUE(run_to_end(w));

        // The step is held, as the disk holds the lock's files, until the
        // window has served a call posted from it; a window that waits on
        // its own thread serves none, and the watchdog lets it go.
        struct Held {
            std::atomic<bool> served{false};
            bool while_held = false;
        };
        auto held = std::make_shared<Held>();
        w.analysis_lock_file_step = [&w, &c, held, this](bool taking) {
            if (taking != c.taking) return;
            QMetaObject::invokeMethod(
                &w,
                [&w, &c, held, this] {
                    // Held before the files change: none yet when taking,
                    // both still there when letting go.
                    held->while_held = fs::exists(lock_json()) != c.taking && w.changing_analysis_lock;
                    c.meanwhile(w);
                    held->served.store(true);
                },
                Qt::QueuedConnection);
            for (int i = 0; i < 300 && !held->served.load(); ++i) std::this_thread::sleep_for(100ms);
        };
        int reviews = 0;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&reviews] {
            if (auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget())) {
                ++reviews;
                dialog->reject();
            }
        });
        closer.start();
        const std::size_t asked_before = endpoint->chat_requests();
        w.on_analyze_clicked();
        if (c.taking) {
            EXPECT_EQ(w.analysis_thread.joinable(), c.runs);
            EXPECT_EQ(w.analyze_button->text(), c.runs ? "Stop analyzing" : "Analyze folder");
        }
        EXPECT_TRUE(wait_for([&] { return held->served.load(); }));
        EXPECT_TRUE(held->while_held);
        EXPECT_TRUE(wait_for([&] { return !w.analysis_in_progress && !w.analysis_thread.joinable(); }, 20s));
        // A review the window shows is seen by the closer within a moment.
        wait_for([&] { return reviews > 0; }, 1s);
        EXPECT_EQ(reviews > 0, c.reviews);
        w.analysis_lock_file_step = nullptr;
        EXPECT_TRUE(lock_files_gone());
        EXPECT_EQ(endpoint->chat_requests(), asked_before);
        if (!c.reviews) continue;
        EXPECT_TRUE(w.analyze_button->isEnabled());
        EXPECT_EQ(w.analyze_button->text(), "Analyze folder");
    }
}

// Cached rows whose labels are empty are dropped before the run and said so,
// once per run, with the hint for remote models.
TEST_F(MainAppAnalysisTest, EmptiedCachedRowsAreClearedAndAnnounced)
{
    CapturedLog core_log("core_logger"); // before the window takes its logger
    MainApp& w = open_on_folder(2);
    ASSERT_TRUE(run_to_end(w));
    const std::string dir = Utils::path_to_utf8(folder);
    for (const int emptied : {1, 2}) {
        for (int i = 0; i < emptied; ++i) {
            const std::string name = "note" + std::to_string(i) + ".txt";
            ASSERT_TRUE(w.database.remove_file_categorization(dir, name, FileType::File));
            ASSERT_TRUE(w.database.insert_or_update_file_with_categorization(
                name, "F", dir, DatabaseManager::ResolvedCategory{}, false, "", false, false));
        }
        const QString notice = "[WARN] note0.txt will be re-categorized: Cached category was empty. The item will "
                               "be analyzed again. Configure your remote API key before analyzing.";
        bool noticed = false;
        endpoint->hold_until_released();
        ASSERT_TRUE(run_to_end(w, [&] {
            noticed = wait_for([&] {
                return w.progress_dialog && w.progress_dialog->log()->toPlainText().split('\n').contains(notice);
            });
            endpoint->release_answers();
        }));
        EXPECT_TRUE(noticed) << emptied;
        const std::string noun = emptied == 1 ? "entry" : "entries";
        EXPECT_TRUE(core_log.contains("Cleared " + std::to_string(emptied) + " cached categorization " + noun +
                                      " with empty values for '" + dir + "'"))
            << core_log.text();
        EXPECT_EQ(w.results_model->rowCount(), 2);
    }
}

// The picture question comes once for two pictures and its Cancel ends the
// run without the stop announcement; a close while it is open answers it as
// declined and ends the run in time.
TEST_F(MainAppAnalysisTest, TheVisualQuestionIsAskedOnceAndACloseAnswersIt)
{
    const auto arrange = [this]() -> MainApp& {
        MainApp& w = open_on_folder(0);
        for (const char* name : {"a.png", "b.png"}) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            EXPECT_TRUE(picture.save(QString::fromStdString(Utils::path_to_utf8(folder / name))));
        }
        for (CustomApiEndpoint custom : settings->get_custom_api_endpoints()) {
            custom.image_analysis_enabled = true;
            settings->upsert_custom_api_endpoint(custom);
        }
        settings->set_analyze_images_by_content(true);
        settings->set_visual_model_id("http-vision:" + settings->get_active_custom_api_id());
        w.image_analyzer_factory = [](const VisualLlmRuntime::Backend&, const ImageAnalyzerSettings&)
            -> std::unique_ptr<ImageAnalyzer> { throw std::runtime_error("no pictures here"); };
        w.state_binder->sync_settings_to_ui();
        w.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
        return w;
    };
    const QString title = "Continue without visual analysis?";
    {
        MainApp& w = arrange();
        MessageBoxAnswerer answerer({"Cancel"});
        QStringList logged;
        QStringList statuses;
        QTimer watcher;
        watcher.setInterval(5);
        QPointer<QPlainTextEdit> followed;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            statuses << status();
            if (!w.progress_dialog || followed == w.progress_dialog->log()) return;
            // Every line as it lands: the dialog closes right after the run.
            followed = w.progress_dialog->log();
            QObject::connect(followed->document(), &QTextDocument::contentsChanged, followed,
                             [&] { logged = followed->toPlainText().split('\n'); });
        });
        QObject::connect(w.statusBar(), &QStatusBar::messageChanged, &watcher,
                         [&](const QString& message) { statuses << message; });
        watcher.start();
        w.on_analyze_clicked();
        ASSERT_TRUE(wait_for([&] { return !w.analysis_thread.joinable(); }, 20s));
        watcher.stop();
        int asked = 0;
        for (const auto& box : answerer.seen) asked += box.title == title ? 1 : 0;
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(logged.contains("[WARN] Continue without visual analysis declined. Cancelling analysis."))
            << logged.join('\n').toStdString();
        EXPECT_FALSE(statuses.contains(QString::fromUtf8("Cancelling analysis\u2026")));
        EXPECT_TRUE(lock_files_gone());
    }
    {
        MainApp& w = arrange();
        bool closed = false;
        std::chrono::steady_clock::time_point closed_at;
        std::chrono::steady_clock::duration took{};
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (closed || !box || box->windowTitle() != title) return;
            closed = true;
            closed_at = std::chrono::steady_clock::now();
            w.close();
            took = std::chrono::steady_clock::now() - closed_at;
        });
        closer.start();
        w.on_analyze_clicked();
        ASSERT_TRUE(wait_for([&] { return closed && !w.analysis_thread.joinable(); }, 20s));
        closer.stop();
        EXPECT_LT(took, 2s);
        EXPECT_TRUE(lock_files_gone());
        EXPECT_EQ(w.progress_dialog, nullptr);
        // A box the ended run would still open is answered and counted.
        MessageBoxAnswerer late_boxes;
        ASSERT_TRUE(deliver_posted_calls());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(late_boxes.seen.empty());
    }
}

} // namespace

namespace {

// The test-mode preset: refused during a run, nothing set up on Cancel, and
// on "Run test" the whitelist, the options and the sample folder are put in
// place and the analysis runs over the samples.
TEST_F(MainAppAnalysisTest, TheLargeWhitelistPresetSetsUpAndRunsTheSamples)
{
    MainApp& w = open_on_folder(1);
    const fs::path samples = data_dir / "large_whitelist_llm_samples";
    const WhitelistTestFixtures::Preset preset = WhitelistTestFixtures::large_whitelist_preset();
    {
        endpoint->hold_until_released();
        w.on_analyze_clicked();
        MessageBoxAnswerer answerer;
        w.run_large_whitelist_llm_test();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Test mode");
        EXPECT_EQ(answerer.seen[0].text, "An analysis is already running. Stop it before starting a test preset.");
        w.on_analyze_clicked(); // cancel
        endpoint->release_answers();
        ASSERT_FALSE(w.analysis_thread.joinable());
    }
    {
        MessageBoxAnswerer answerer({"Cancel"});
        w.run_large_whitelist_llm_test();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Run large whitelist LLM test?");
        EXPECT_TRUE(answerer.seen[0].informative.contains(QString::fromStdString(Utils::path_to_utf8(samples))));
        const auto& first = preset.sample_files.front();
        EXPECT_TRUE(answerer.seen[0].informative.contains(
            QString::fromStdString("- " + first.file_name + " -> " + first.expected_category)));
        EXPECT_TRUE(fs::exists(samples / first.file_name));
        EXPECT_NE(settings->get_active_whitelist(), preset.name);
        EXPECT_FALSE(w.analysis_thread.joinable());
    }
    {
        settings->set_categorize_directories(true);
        settings->set_use_consistency_hints(true);
        MessageBoxAnswerer answerer({"Run test"});
        endpoint->hold_until_released();
        w.run_large_whitelist_llm_test();
        EXPECT_EQ(settings->get_active_whitelist(), preset.name);
        EXPECT_EQ(settings->get_allowed_categories(), preset.categories);
        EXPECT_TRUE(settings->get_use_whitelist());
        EXPECT_FALSE(settings->get_categorize_directories());
        EXPECT_FALSE(settings->get_use_consistency_hints());
        EXPECT_EQ(settings->get_sort_folder(), Utils::path_to_utf8(samples));
        ASSERT_TRUE(w.analysis_thread.joinable());
        EXPECT_EQ(w.current_run->folder, Utils::path_to_utf8(samples));
        w.on_analyze_clicked(); // cancel
        endpoint->release_answers();
        EXPECT_FALSE(w.analysis_thread.joinable());
    }
}

} // namespace

namespace {

// Reads the progress dialog as it is hidden at the end of a run: its
// summary and, by file name, the cell of its last stage.
class ProgressWatcher : public QObject {
public:
    explicit ProgressWatcher(MainApp& window) : window_(window)
    {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (window_.progress_dialog != nullptr && watched_ != window_.progress_dialog.get()) {
                watched_ = window_.progress_dialog.get();
                watched_->installEventFilter(this);
            }
        });
        poll_.start();
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && object == watched_) {
            auto* dialog = static_cast<CategorizationProgressDialog*>(watched_);
            summary = dialog->summary()->text().toStdString();
            log = dialog->log()->toPlainText().toStdString();
            QTableWidget* table = dialog->table();
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem* status = table->item(row, table->columnCount() - 1);
                marks[table->item(row, 0)->text().toStdString()] = status ? status->text().toStdString() : "";
            }
        }
        return false;
    }

    std::string summary;
    std::string log;
    std::map<std::string, std::string> marks;

private:
    MainApp& window_;
    QTimer poll_;
    QObject* watched_ = nullptr;
};

} // namespace

TEST_F(MainAppAnalysisTest, AFileTheModelFailsIsMarkedFailedAndLeftOutOfTheReview)
{
    MainApp& w = open_on_folder(3);
    settings->set_review_auto_approve_categorization(true);
    // For one file the model answers labels that cannot be folder names.
    endpoint->set_answer_for([](const std::string& body) {
        return body.find("note1") != std::string::npos ? std::string("con : aux") : std::string("Finance : Taxes");
    });
    ProgressWatcher progress(w);

    struct Row {
        bool checked = false;
        std::string status;
        std::string tooltip;
    };
    std::map<std::string, Row> rows;
    std::string loaded_summary;
    std::string batch_summary;
    bool applied = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || applied) return;
        applied = true;
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            const QStandardItem* status = dialog->model->item(row, CategorizationDialog::kColumnStatus);
            rows[dialog->model->item(row, CategorizationDialog::kColumnFile)->text().toStdString()] =
                Row{dialog->model->item(row, CategorizationDialog::kColumnProcess)->checkState() == Qt::Checked,
                    status->text().toStdString(), status->toolTip().toStdString()};
        }
        loaded_summary = dialog->summary_label->text().toStdString();
        dialog->confirm_button->click();
        batch_summary = dialog->summary_label->text().toStdString();
        dialog->close_button->click();
    });
    driver.start();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return applied && !w.analysis_thread.joinable(); }, 30s));
    driver.stop();

    EXPECT_EQ(progress.marks["note1.txt"], "\u2717 Failed");
    EXPECT_EQ(progress.marks["note0.txt"], "\u2713 Complete");
    EXPECT_EQ(progress.summary, "Processed 3/3  |  In progress: 0  |  Pending: 0  |  Failed: 1");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows["note1.txt"].checked);
    EXPECT_EQ(rows["note1.txt"].status.rfind("Failed: ", 0), 0u) << rows["note1.txt"].status;
    EXPECT_FALSE(rows["note1.txt"].tooltip.empty());
    EXPECT_EQ(rows["note1.txt"].status, "Failed: " + rows["note1.txt"].tooltip);
    EXPECT_TRUE(rows["note0.txt"].checked);
    EXPECT_EQ(loaded_summary, "1 of 3 entries could not be analyzed and are not selected; their Status says why.");
    // The row left out is not counted: the summary is of the batch.
    EXPECT_EQ(batch_summary, "Moved or renamed: 2  |  Skipped: 0  |  Failed: 0");
    EXPECT_TRUE(fs::exists(folder / "note1.txt"));
    EXPECT_FALSE(fs::exists(folder / "note0.txt"));
}

// A file at 4,500 bytes of path below the chosen folder: no program can open
// it by its path, so it is not analysed, and the review lists it unticked
// with why instead of leaving it out without a word. Applying leaves it where
// it is and sorts the others.
TEST_F(MainAppAnalysisTest, AFileDeeperThanTheSystemAllowsIsListedFailedWithWhy)
{
    MainApp& w = open_on_folder(2);
    settings->set_include_subdirectories(true);
    settings->set_review_auto_approve_categorization(true);
    const LongPathTree deep(folder / "archive", 4500);
    const std::string deep_file = deep.write_file("report.txt", "quarterly report");
    const std::string reason = "Not analysed or moved: its path is longer than the system allows (" +
                               std::to_string(deep_file.size()) + " bytes, at most 4095).";
    std::atomic<bool> asked_about_it{false};
    endpoint->set_answer_for([&asked_about_it](const std::string& body) {
        if (body.find("report.txt") != std::string::npos) asked_about_it = true;
        return std::string("Finance : Taxes");
    });

    std::map<std::string, std::pair<bool, std::string>> rows;
    std::string batch_summary;
    bool applied = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || applied) return;
        applied = true;
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            rows[dialog->model->item(row, CategorizationDialog::kColumnFile)->text().toStdString()] = {
                dialog->model->item(row, CategorizationDialog::kColumnProcess)->checkState() == Qt::Checked,
                dialog->model->item(row, CategorizationDialog::kColumnStatus)->text().toStdString()};
        }
        dialog->confirm_button->click();
        batch_summary = dialog->summary_label->text().toStdString();
        dialog->close_button->click();
    });
    driver.start();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return applied && !w.analysis_thread.joinable(); }, 30s));
    driver.stop();

    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows["report.txt"].first);
    EXPECT_EQ(rows["report.txt"].second, "Failed: " + reason);
    EXPECT_TRUE(rows["note0.txt"].first);
    EXPECT_EQ(batch_summary, "Moved or renamed: 2  |  Skipped: 0  |  Failed: 0");
    EXPECT_TRUE(deep.holds("report.txt"));
    EXPECT_FALSE(fs::exists(folder / "note0.txt"));
    EXPECT_FALSE(asked_about_it);
}

// Against a model server that fails one file with a server error or cannot
// process its request, and one that is killed after two answers: the failed
// file is marked in the progress dialog and left unticked in the review with
// the server's error as its reason, while the killed server ends the run with
// a message that names
// its host (never the key), what failed and what to check, and how many
// files were analysed and kept in the cache.
TEST_F(MainAppAnalysisTest, AServerErrorFailsItsFileAServerThatIsKilledEndsTheRunAndSaysWhere)
{
    const std::string key = "sk-window-secret-3141592653";
    struct Case {
        const char* name;
        std::size_t answered; // before the server is killed
        int files;
        int status = 0;          // note1's answer
        const char* error = "";  // its message
        const char* reason = ""; // note1's reason in the review
    };
    for (const Case c :
         {Case{"a server error for one file", VanishingModelServer::kNeverVanishes, 3, 500, "the model crashed",
               "The model could not categorize this entry: Server Error: Remote LLM returned HTTP 500: the model "
               "crashed"},
          Case{"a file the server cannot process", VanishingModelServer::kNeverVanishes, 3, 400, "unordered_map::at",
               "The model could not process this file: unordered_map::at"},
          Case{"a server killed mid-run", 2, 5}}) {
        SCOPED_TRACE(c.name);
        const bool killed = c.answered != VanishingModelServer::kNeverVanishes;
        // The run waits a second for a killed server to come back, not half
        // a minute.
        const ScopedEnvVar wait("TESSARY_SERVER_WAIT_SECONDS", std::string("1"));
        CapturedLog core("core_logger");
        CapturedLog ui("ui_logger");
        using Reply = VanishingModelServer::Reply;
        VanishingModelServer server(c.answered, [killed, &c](std::size_t, const std::string& body) -> Reply {
            if (!killed && body.find("note1") != std::string::npos) {
                return {c.status, std::string(R"({"error":{"message":")") + c.error + R"("}})"};
            }
            return {200, chat_reply("Finance : Taxes")};
        });
        MainApp& w =
            open_on_folder(c.files, "scripted", killed ? "killed" : (c.status == 500 ? "server-error" : "refused"));
        CustomApiEndpoint custom = settings->find_custom_api_endpoint(settings->get_active_custom_api_id());
        custom.base_url = server.base_url();
        custom.api_key = key;
        settings->upsert_custom_api_endpoint(custom);
        settings->set_remote_requests_per_minute(0);
        settings->set_review_auto_approve_categorization(true);
        ProgressWatcher progress(w);
        MessageBoxAnswerer answerer;

        std::map<std::string, std::pair<bool, std::string>> rows; // checked, status
        std::map<std::string, std::string> tooltips;
        bool reviewed = false;
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || reviewed) return;
            reviewed = true;
            for (int row = 0; row < dialog->model->rowCount(); ++row) {
                const QStandardItem* status = dialog->model->item(row, CategorizationDialog::kColumnStatus);
                const std::string name =
                    dialog->model->item(row, CategorizationDialog::kColumnFile)->text().toStdString();
                const bool ticked =
                    dialog->model->item(row, CategorizationDialog::kColumnProcess)->checkState() == Qt::Checked;
                rows[name] = {ticked, status->text().toStdString()};
                tooltips[name] = status->toolTip().toStdString();
            }
            dialog->reject();
        });
        driver.start();
        w.on_analyze_clicked();
        ASSERT_TRUE(wait_for([&] { return !w.analysis_thread.joinable() && (reviewed || !answerer.seen.empty()); },
                             30s));
        driver.stop();

        if (!killed) {
            EXPECT_EQ(progress.marks["note0.txt"], "\u2713 Complete");
            EXPECT_EQ(progress.marks["note1.txt"], "\u2717 Failed");
            EXPECT_EQ(progress.summary, "Processed 3/3  |  In progress: 0  |  Pending: 0  |  Failed: 1");
            ASSERT_TRUE(reviewed);
            EXPECT_TRUE(answerer.seen.empty());
            ASSERT_EQ(rows.size(), 3u);
            const std::string reason = c.reason;
            EXPECT_EQ(rows["note1.txt"], std::make_pair(false, "Failed: " + reason));
            EXPECT_EQ(tooltips["note1.txt"], reason);
            EXPECT_EQ(rows["note0.txt"].first, true);
            EXPECT_EQ(rows["note2.txt"].first, true);
            EXPECT_EQ(server.requests(), 3u);
            continue;
        }
        // Killed: two files were answered, the third found the server gone
        // (its request unanswered, the second refused), the other two were
        // never asked; no review opens.
        std::map<std::string, std::vector<std::string>> by_mark;
        for (const auto& [name, mark] : progress.marks) by_mark[mark].push_back(name);
        ASSERT_EQ(by_mark["\u2713 Complete"].size(), 2u);
        ASSERT_EQ(by_mark["\u2717 Failed"].size(), 1u);
        EXPECT_EQ(by_mark["\u25CB Pending"].size(), 2u);
        EXPECT_EQ(progress.summary, "Processed 3/5  |  In progress: 0  |  Pending: 2  |  Failed: 1");
        EXPECT_FALSE(reviewed);
        EXPECT_EQ(server.requests(), 3u);
        ASSERT_EQ(answerer.seen.size(), 1u);
        const QString message = answerer.seen[0].text;
        EXPECT_EQ(answerer.seen[0].title, "Error");
        EXPECT_EQ(message.toStdString(),
                  "The analysis stopped: the model server at " + server.host() +
                      " refused the connection.\n\nCheck that the server is running and "
                      "reachable, and that the model chosen in Settings > Select LLM is the one it serves.\n\n"
                      "Files analyzed before the failure: 2 of 5. Their results are kept in the cache; the next "
                      "analysis asks only for the rest.");
        // The transfer's own words are for the log, and what was analysed
        // is in the cache.
        EXPECT_TRUE(core.contains("Network Error: Server returned nothing (no headers, no data)")) << core.text();
        EXPECT_TRUE(core.contains("Exception during analysis: Network Error: Couldn't connect to server"));
        const std::string folder_text = Utils::path_to_utf8(folder);
        for (const auto& name : by_mark["\u2713 Complete"]) {
            EXPECT_TRUE(w.database.get_categorized_file(folder_text, name, FileType::File)) << name;
        }
        EXPECT_FALSE(w.database.get_categorized_file(folder_text, by_mark["\u2717 Failed"][0], FileType::File));
        for (const std::string& text : {message.toStdString(), core.text(), ui.text(), progress.log}) {
            EXPECT_EQ(text.find(key), std::string::npos) << text;
        }
    }
}

TEST_F(MainAppAnalysisTest, AnExistingTreeOfOneUnrelatedFolderGetsNothingMadeOrMoved)
{
    MainApp& first = open_on_folder(2);
    (void)first;
    // The model names a category; none of it fits "Projekte alt", and new
    // folders are not allowed (the fresh profile's choice).
    endpoint->set_answer_for([](const std::string& body) -> std::string {
        return body.find("targetFolder") != std::string::npos ? R"({"targetFolder":null,"createFolder":false})"
                                                              : "Finance : Taxes";
    });
    settings->set_sorting_mode(SortingMode::ExistingFolderTree);
    settings->set_suggest_new_folders(false);
    settings->set_hide_johnny_decimal_plugin_suggestion(true);
    std::ofstream(folder / "song.mp3") << "song";
    std::ofstream(folder / "backup.zip") << "zip";
    const fs::path destination = env().make_dir("dest-existing");
    fs::create_directories(destination / "Projekte alt");
    MainApp& w = open();
    w.folder_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
    if (w.use_analyzed_folder_checkbox) w.use_analyzed_folder_checkbox->setChecked(false);
    w.destination_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(destination)));
    std::map<std::string, std::string> before;
    for (const auto& item : fs::directory_iterator(folder)) before[item.path().filename().string()] = read_text(item.path());

    // Every cell of the table but the Status column.
    const auto texts = [](const CategorizationDialog& dialog) {
        std::vector<std::vector<std::string>> table;
        for (int row = 0; row < dialog.model->rowCount(); ++row) {
            std::vector<std::string> line;
            for (int column = 0; column < CategorizationDialog::kColumnCount; ++column) {
                if (column == CategorizationDialog::kColumnStatus) continue;
                const QStandardItem* item = dialog.model->item(row, column);
                line.push_back(item ? item->text().toStdString() : "");
            }
            table.push_back(line);
        }
        return table;
    };
    bool applied = false;
    bool tree_mode = false;
    std::vector<std::vector<std::string>> shown;
    std::vector<std::vector<std::string>> after_dry_run;
    std::map<std::string, std::string> destinations;
    std::map<std::string, std::string> statuses;
    std::map<std::string, std::string> reasons;
    // The dry run's From/To window closes at once.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && dynamic_cast<CategorizationDialog*>(modal) == nullptr) {
            if (auto* other = qobject_cast<QDialog*>(modal)) other->accept();
        }
    });
    closer.start();
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || applied) return;
        applied = true;
        tree_mode = dialog->folder_tree_mode;
        // The user selects every row anyway.
        dialog->select_all_checkbox->setChecked(false);
        dialog->select_all_checkbox->setChecked(true);
        shown = texts(*dialog);
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            destinations[dialog->model->item(row, CategorizationDialog::kColumnFile)->text().toStdString()] =
                dialog->model->item(row, CategorizationDialog::kColumnDestination)->text().toStdString();
        }
        dialog->dry_run_checkbox->setChecked(true);
        dialog->confirm_button->click();
        after_dry_run = texts(*dialog);
        dialog->dry_run_checkbox->setChecked(false);
        dialog->confirm_button->click();
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            const std::string name = dialog->model->item(row, CategorizationDialog::kColumnFile)->text().toStdString();
            const QStandardItem* status = dialog->model->item(row, CategorizationDialog::kColumnStatus);
            statuses[name] = status->text().toStdString();
            reasons[name] = status->toolTip().toStdString();
        }
        dialog->close_button->click();
    });
    driver.start();
    ASSERT_TRUE(wait_for_depth_check());
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return applied && !w.analysis_thread.joinable(); }, 30s));
    driver.stop();

    EXPECT_TRUE(tree_mode);
    EXPECT_EQ(destinations["song.mp3"], "-");
    EXPECT_EQ(destinations["backup.zip"], "-");
    EXPECT_EQ(after_dry_run, shown);
    // Ticked, it is refused and stays failed, in the analysis's words.
    EXPECT_EQ(statuses["song.mp3"], "Failed: " + reasons["song.mp3"]);
    EXPECT_NE(reasons["song.mp3"].find("new folders are not allowed"), std::string::npos) << reasons["song.mp3"];
    // No folder appeared, no file moved.
    std::vector<std::string> folders;
    for (const auto& item : fs::recursive_directory_iterator(destination)) folders.push_back(item.path().filename().string());
    EXPECT_EQ(folders, (std::vector<std::string>{"Projekte alt"}));
    for (const auto& [name, bytes] : before) EXPECT_EQ(read_text(folder / name), bytes) << name;
}

// The folder holds a link to a folder outside, as the category folder (no
// subcategory level), as the folder above the subcategory, and as the
// subcategory folder itself. Apply moves nothing through it: every row says
// which link it would have left through, nothing is made outside, and each
// file is where it was, byte for byte.
TEST_F(MainAppAnalysisTest, NoFileLeavesTheChosenFolderThroughALinkedCategoryFolder)
{
    struct Case {
        const char* name;
        bool use_subcategories;
        fs::path link;   // below the analysed folder
        fs::path target; // as the link holds it
    };
    const std::vector<Case> cases = {
        {"category folder", false, "Documents", "../outside_docs"},
        {"folder above the subcategory", true, "Documents", "../outside_docs"},
        {"subcategory folder", true, "Documents/Notes", "../../outside_docs"},
    };
    MainApp& w = open_on_folder(3);
    endpoint->set_content("Documents : Notes");
    settings->set_review_auto_approve_categorization(true);
    // The files are sorted where they are.
    if (w.use_analyzed_folder_checkbox) w.use_analyzed_folder_checkbox->setChecked(false);
    ASSERT_NE(w.destination_path_edit, nullptr);
    w.destination_path_edit->setText(QString::fromStdString(Utils::path_to_utf8(folder)));
    const fs::path outside = env().make_dir("outside_docs");
    ASSERT_EQ(outside.parent_path(), folder.parent_path());
    std::map<std::string, std::string> before;
    for (const auto& item : fs::directory_iterator(folder)) before[item.path().filename().string()] = read_text(item.path());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder / "Documents");
        fs::create_directories((folder / c.link).parent_path());
        fs::create_directory_symlink(c.target, folder / c.link);
        w.use_subcategories_checkbox->setChecked(c.use_subcategories);

        std::map<std::string, std::string> tooltips;
        bool applied = false;
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || applied) return;
            applied = true;
            dialog->confirm_button->click();
            for (int row = 0; row < dialog->model->rowCount(); ++row) {
                tooltips[dialog->model->item(row, CategorizationDialog::kColumnFile)->text().toStdString()] =
                    dialog->model->item(row, CategorizationDialog::kColumnStatus)->toolTip().toStdString();
            }
            dialog->close_button->click();
        });
        driver.start();
        w.on_analyze_clicked();
        ASSERT_TRUE(wait_for([&] { return applied && !w.analysis_thread.joinable(); }, 30s));
        driver.stop();

        ASSERT_EQ(tooltips.size(), 3u);
        for (const auto& [name, tip] : tooltips) {
            EXPECT_EQ(tip, "Destination folder leads outside the chosen folder through '" +
                               Utils::path_to_utf8(folder / c.link) + "'.")
                << name;
        }
        EXPECT_TRUE(fs::is_empty(outside));
        for (const auto& [name, bytes] : before) EXPECT_EQ(read_text(folder / name), bytes) << name;
    }
}

// A server that answers every request with a server error ends the run
// after the first few, with the one message that names it by host and port,
// as a server that went away does; no review opens.
TEST_F(MainAppAnalysisTest, AServerFailingEveryRequestEndsTheRunAfterTheFirstFew)
{
    using Reply = VanishingModelServer::Reply;
    VanishingModelServer server(VanishingModelServer::kNeverVanishes, [](std::size_t, const std::string&) -> Reply {
        return {502, "<html><body>Bad Gateway</body></html>"};
    });
    MainApp& w = open_on_folder(6);
    CustomApiEndpoint custom = settings->find_custom_api_endpoint(settings->get_active_custom_api_id());
    custom.base_url = server.base_url();
    settings->upsert_custom_api_endpoint(custom);
    settings->set_remote_requests_per_minute(0);
    ProgressWatcher progress(w);
    MessageBoxAnswerer answerer;
    bool reviewed = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget())) {
            reviewed = true;
            dialog->reject();
        }
    });
    driver.start();
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return !w.analysis_thread.joinable() && (reviewed || !answerer.seen.empty()); }, 30s));
    driver.stop();

    EXPECT_FALSE(reviewed);
    EXPECT_EQ(server.requests(), 3u);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, "Error");
    EXPECT_EQ(answerer.seen[0].text.toStdString(),
              "The analysis stopped: the model server at " + server.host() +
                  " answered every request with a server error.\n\nCheck that the server is running and reachable, "
                  "and that the model chosen in Settings > Select LLM is the one it serves.\n\nFiles analyzed "
                  "before the failure: 0 of 6. Their results are kept in the cache; the next analysis asks only "
                  "for the rest.");
}
