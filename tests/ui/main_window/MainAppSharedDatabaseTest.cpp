// The window and a headless job share one profile, and with it one
// categorization cache: a window started while the job writes keeps the
// cache for its whole session.
#include "MainAppTestSupport.hpp"

#include "CapturedLog.hpp"
#include "ChildProgram.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ScriptedModelEndpoint.hpp"
#include "WaitFor.hpp"
#include "ui/review/CategorizationDialog.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

class MainAppSharedDatabaseTest : public MainAppTest {
protected:
    void TearDown() override
    {
        if (job.state() != QProcess::NotRunning) {
            job.kill();
            job.waitForFinished();
        }
        MainAppTest::TearDown();
    }

    // The custom endpoint chosen in the settings, saved for a child job.
    void choose(const ScriptedModelEndpoint& endpoint)
    {
        CustomApiEndpoint custom;
        custom.name = "Scripted";
        custom.base_url = endpoint.base_url();
        custom.model = "scripted";
        settings->set_active_custom_api_id(settings->upsert_custom_api_endpoint(custom));
        settings->set_llm_choice(LLMChoice::Remote_Custom);
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
        settings->save();
    }

    QProcess job;
};

QString text_of(const fs::path& path)
{
    return QString::fromStdString(Utils::path_to_utf8(path));
}

} // namespace

TEST_F(MainAppSharedDatabaseTest, AWindowStartedDuringAHeadlessJobFindsTheJobsResultsInTheCache)
{
    // Every answer of the endpoint takes two seconds: the job is analysing
    // (and writing its results) for about ten.
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    endpoint.hold_answers(true);
    settings->set_review_auto_approve_categorization(false);
    choose(endpoint);
    const fs::path folder = env().make_dir("sort-me");
    constexpr int kFiles = 5;
    for (int i = 0; i < kFiles; ++i) {
        std::ofstream(folder / ("note" + std::to_string(i) + ".txt")) << "text " << i;
    }
    const fs::path work = env().make_dir("job");
    // The window's profile is the one the headless job uses.
    data_dir = Utils::utf8_to_path(settings->get_config_dir());

    start_program(job, QStringLiteral(TESSARY_EXECUTABLE),
                  {"--headless", "--operation", "categorize", "--path", text_of(folder), "--status-file",
                   text_of(work / "job.json"), "--review-only"});
    // The window starts 1.5 s after the job, once the job is analysing (a
    // loaded machine may take longer to start it).
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(wait_for([&] { return endpoint.started_requests() >= 1; }, 60s)) << "the job never asked the model";
    std::this_thread::sleep_until(std::max(started + 1500ms, std::chrono::steady_clock::now()));
    ASSERT_LT(endpoint.chat_requests(), static_cast<std::size_t>(kFiles)) << "the job ended before the window started";

    MainApp& w = open();
    EXPECT_TRUE(w.database.is_open());
    const ProgramOutcome outcome = finish_program(job, 2min);
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    ASSERT_EQ(endpoint.chat_requests(), static_cast<std::size_t>(kFiles));
    endpoint.hold_answers(false);

    int rows_shown = -1;
    bool reviewed = false;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<CategorizationDialog*>(QApplication::activeModalWidget())) {
            rows_shown = dialog->model != nullptr ? dialog->model->rowCount() : -1;
            reviewed = true;
            dialog->reject();
        }
    });
    closer.start();
    w.folder_path_edit->setText(text_of(folder));
    w.on_analyze_clicked();
    ASSERT_TRUE(wait_for([&] { return reviewed && !w.analysis_thread.joinable(); }, 30s));
    closer.stop();

    EXPECT_EQ(rows_shown, kFiles);
    // Every file came from the cache: no request reached the endpoint.
    EXPECT_EQ(endpoint.chat_requests(), static_cast<std::size_t>(kFiles));
    for (int i = 0; i < kFiles; ++i) {
        EXPECT_TRUE(fs::exists(folder / ("note" + std::to_string(i) + ".txt")));
    }
}

// A cache that truly cannot be used is named in the window with SQLite's
// reason, and Analyze ends before the first request saying so again: every
// answer would be paid for and then skipped as one it cannot record.
TEST_F(MainAppSharedDatabaseTest, AnUnusableCacheIsReportedAndAnalyzeAsksTheModelNothing)
{
    struct Case {
        const char* name;
        std::string bytes; // empty: a folder in the file's place
    };
    const std::vector<Case> cases = {
        {"a folder in its place", ""},
        {"not a database", std::string("NOT A DATABASE!!") + std::string(8192, 'x')},
    };
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    settings->set_review_auto_approve_categorization(true);
    choose(endpoint);
    const fs::path folder = env().make_dir("sort-me");
    std::ofstream(folder / "a.txt") << "a";
    std::ofstream(folder / "b.txt") << "b";
    const fs::path cache = data_dir / "categorization_results.db";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        fs::remove_all(cache);
        if (c.bytes.empty()) {
            fs::create_directories(cache);
        } else {
            std::ofstream(cache, std::ios::binary) << c.bytes;
        }
        MainApp& w = open();
        ASSERT_FALSE(w.database.is_open());
        const QString file = text_of(cache);
        const QString reason = QString::fromStdString(w.database.unavailable_reason());
        EXPECT_FALSE(reason.isEmpty());
        {
            MessageBoxAnswerer answerer;
            w.report_unusable_cache();
            ASSERT_EQ(answerer.seen.size(), 1u);
            EXPECT_EQ(answerer.seen[0].title, "Categorization cache unavailable");
            EXPECT_TRUE(answerer.seen[0].text.contains(file)) << answerer.seen[0].text.toStdString();
            EXPECT_TRUE(answerer.seen[0].text.contains(reason)) << answerer.seen[0].text.toStdString();
            EXPECT_EQ(w.statusBar()->currentMessage(), "Categorization cache unavailable: " + reason);
        }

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
        const QString opening = "The analysis did not start: the categorization cache " + file +
                                " cannot be used: " + reason + "\n\nNo file was sent to the model.";
        const auto told = [&] {
            return std::any_of(answerer.seen.begin(), answerer.seen.end(),
                               [&](const auto& seen) { return seen.text.startsWith(opening); });
        };
        w.folder_path_edit->setText(text_of(folder));
        w.on_analyze_clicked();
        ASSERT_TRUE(wait_for([&] { return !w.analysis_thread.joinable() && (told() || reviewed); }, 30s));
        driver.stop();
        EXPECT_TRUE(told()) << (answerer.seen.empty() ? std::string() : answerer.seen.back().text.toStdString());
        EXPECT_FALSE(reviewed);
        EXPECT_EQ(endpoint.started_requests(), 0u);
        EXPECT_TRUE(fs::exists(folder / "a.txt"));
        EXPECT_TRUE(fs::exists(folder / "b.txt"));
        EXPECT_FALSE(fs::exists(folder / "Finance"));
        window->shutdown();
        window.reset();
    }
}

// The first start of a fresh profile creates its databases; nothing of that
// is an error.
TEST_F(MainAppSharedDatabaseTest, AFreshProfileStartsWithoutAnErrorLine)
{
    CapturedLog db_log("db_logger");
    CapturedLog core_log("core_logger");
    MainApp& w = open();
    EXPECT_TRUE(w.database.is_open());
    for (const CapturedLog* log : {&db_log, &core_log}) {
        for (const std::string& line : log->lines()) {
            EXPECT_NE(line.rfind("error|", 0), 0u) << line;
        }
    }
}
