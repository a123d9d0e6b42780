// A headless job while another program (a second window, a maintenance
// tool, a backup) keeps the write lock of the categorization cache.
#include "HeadlessJobSupport.hpp"

#include "config/Settings.hpp"
#include "store/DatabaseManager.hpp"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <memory>

using namespace tessary::test;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

class HeadlessBusyCacheJobTest : public HeadlessJobTest {
protected:
    void SetUp() override
    {
        HeadlessJobTest::SetUp();
        write_two_notes();
        // The cache exists, as it does once the window has run; the other
        // program takes its write lock and keeps it.
        const std::string cache_path = DatabaseManager(Settings().get_config_dir()).database_path();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(cache_path.c_str(), &raw), SQLITE_OK);
        other.reset(raw);
        ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> other{nullptr, &sqlite3_close};
};

} // namespace

// A stop while the job waits for the lock ends the job at once: no wait for
// the lock outlasts the stop (each would last the busy timeout, seconds).
TEST_F(HeadlessBusyCacheJobTest, AStopEndsTheJobWhileItWaitsForTheLock)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    Clock::time_point stopped{};
    // The answer goes out right after: the job then stores it, and waits.
    endpoint.set_before_answer([this, &stopped](std::size_t number) {
        if (number == 1) {
            std::ofstream(work / "job.json.stop") << "";
            stopped = Clock::now();
        }
    });

    QProcess process;
    start_tessary(process, {"--headless", "--operation", "categorize", "--path", path_text(in), "--status-file",
                            path_text(work / "job.json"), "--review-only"});
    const auto outcome = finish_tessary(process);
    const auto took = Clock::now() - stopped;

    ASSERT_GE(endpoint.chat_requests(), 1u) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
    EXPECT_EQ(read_json(work / "job.json").value("status").toString(), "cancelled") << outcome.out;
    EXPECT_EQ(outcome.out.find("invalid category"), std::string::npos) << outcome.out;
    // The stop file is read every quarter second and the job then ends well
    // within half a second; the bound leaves room for a loaded machine and
    // stays below the single busy wait (five seconds) that a stop would
    // otherwise sit out.
    EXPECT_LT(took, std::chrono::seconds(4))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    std::cerr << "stop to exit: " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
}

// A cache another program holds locked from the start of the job, past the
// busy timeout, is not a damaged one: the job is told to try again, never to
// move the cache away.
TEST_F(HeadlessBusyCacheJobTest, ACacheLockedFromTheStartIsToldToTryAgain)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    // Readers are kept out too.
    ASSERT_EQ(sqlite3_exec(other.get(), "COMMIT; PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                        "CREATE TABLE held_by_another_program(x);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const auto outcome = run_tessary(categorize({"--review-only"}));
    EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString(), "failed") << outcome.out;
    const std::string error = status.value("error").toString().toStdString();
    EXPECT_EQ(error.rfind("The analysis did not start: another program holds the categorization cache ", 0), 0u)
        << error;
    EXPECT_NE(error.find("Try again once that program"), std::string::npos) << error;
    EXPECT_EQ(error.find("move it away"), std::string::npos) << error;
    EXPECT_EQ(endpoint.chat_requests(), 0u);
}
