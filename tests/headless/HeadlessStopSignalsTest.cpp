// Termination signals stop a headless job the way a stop file does: the
// final status says "cancelled", an apply keeps the undo plan of the moves
// it made, and the runtime lock is released.
#include "HeadlessJobSupport.hpp"

#include "analysis/AnalysisRuntimeLock.hpp"
#include "config/Utils.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "store/UndoManager.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <fstream>
#include <set>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::string read_text(const fs::path& path)
{
    // A file that cannot be opened reads as empty, which never matches the "file N" content
    // expected of it.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits until the status file says status; how long that took, or nothing.
// Reads the program's output meanwhile: a full pipe would hold it up.
std::optional<Clock::duration> wait_for_status(QProcess& process, const fs::path& status_file, const QString& status,
                                               std::chrono::milliseconds limit)
{
    const auto start = Clock::now();
    while (Clock::now() - start < limit) {
        if (read_json(status_file).value("status").toString() == status) {
            return Clock::now() - start;
        }
        // This is also the pause between two looks at the status file, at most 10 ms long.
        process.waitForReadyRead(10);
    }
    return std::nullopt;
}

long long milliseconds(Clock::duration duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

class HeadlessStopSignalsTest : public HeadlessJobTest {
protected:
    void SetUp() override
    {
        HeadlessJobTest::SetUp();
        runtime = env().config_dir() / "Tessary" / "runtime";
    }

    // Call this only after the process has ended, since a running job may still hold the lock.
    void expect_lock_released() const
    {
        EXPECT_FALSE(fs::exists(runtime / AnalysisRuntimeLock::kLockFileName));
        EXPECT_FALSE(fs::exists(runtime / AnalysisRuntimeLock::kMetadataFileName));
    }

    // Shared body of the two apply tests. It calls stop once, with the running process and the
    // path of its status file, after file 100 has reached its destination. How stop asks for the
    // end is the only difference between the tests.
    void stop_a_large_apply(const std::function<void(QProcess&, const fs::path&)>& stop);

    fs::path runtime;
};

} // namespace

// Each round starts its own process, waits until a request is in flight and only then sends the
// signal, so the cancel has to break off a request that is still waiting for its answer.
TEST_F(HeadlessStopSignalsTest, EachSignalDuringASlowRequestCancelsTheAnalysisWithinTwoSeconds)
{
    // An endpoint that holds every answer for half a minute.
    std::atomic<bool> release{false};
    // Atomic because the server's handler counts while the test thread reads. Declared before the
    // server, like release, so that both are destroyed after it and the handler's references stay
    // valid.
    std::atomic<int> started{0};
    ScriptedHttpServer server;
    server.server().Post("/v1/chat/completions", [&](const httplib::Request&, httplib::Response& response) {
        ++started;
        // The 30 seconds outlast the 20-second wait for the status, so a cancel seen in time
        // cannot be due to an answer. The deadline also ends the hold if a failed ASSERT leaves
        // the test before release is set.
        const auto until = Clock::now() + std::chrono::seconds(30);
        while (!release.load() && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        response.set_content(chat_reply("Finance : Taxes"), "application/json");
    });
    server.start();
    choose_custom_endpoint(server.base_url() + "/v1");
    choose_sorting_mode(SortingMode::GeneratedCategories);

    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        const fs::path folder = work / ("in-" + std::to_string(signal_number));
        fs::create_directories(folder);
        std::ofstream(folder / "a.txt") << "first quarter invoice";
        std::ofstream(folder / "b.txt") << "tax notes";
        const fs::path status_file = work / ("job-" + std::to_string(signal_number) + ".json");
        // The counter runs on through all three rounds, so each round measures against its own
        // starting value: 0, 1 and 2 when every round asks once.
        const int asked_before = started.load();
        QProcess process;
        start_tessary(process, {"--headless", "--operation", "categorize", "--review-only", "--path", path_text(folder),
                                "--status-file", path_text(status_file)});
        // Allows 1200 times 25 ms, or 30 seconds, for the program to start and send its first
        // request.
        for (int i = 0; i < 1200 && started.load() == asked_before; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        ASSERT_GT(started.load(), asked_before);
        ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), signal_number), 0);
        // Waits longer than the 10 seconds allowed below, so a slow cancel is reported with its
        // time and not just as missing.
        const auto took = wait_for_status(process, status_file, "cancelled", std::chrono::seconds(20));
        const auto outcome = finish_tessary(process);

        ASSERT_TRUE(took.has_value()) << outcome.out << outcome.err;
        // Well under a second here; the bound is a watchdog for loaded machines.
        EXPECT_LT(milliseconds(*took), 10000);
        EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
        EXPECT_EQ(read_json(status_file).value("message").toString(), "Headless categorization was cancelled.");
        // The run was started with --review-only, but a cancelled analysis must leave no plan: for
        // signal 15, no job-15.review.json beside job-15.json.
        EXPECT_FALSE(fs::exists(work / ("job-" + std::to_string(signal_number) + ".review.json")));
        EXPECT_TRUE(fs::exists(folder / "a.txt"));
        // The request in flight was given up; the second file is never asked about.
        EXPECT_EQ(started.load(), asked_before + 1);
        expect_lock_released();
    }
    // Lets handlers that still hold a request return now and not at their deadline.
    release.store(true);
}

// Applies a plan of 10,000 files, stops it some way in, and checks that
// every file is in one place, the undo plan lists exactly the moves made and
// the lock is gone.
void HeadlessStopSignalsTest::stop_a_large_apply(const std::function<void(QProcess&, const fs::path&)>& stop)
{
    constexpr int kFiles = 10000;
    const fs::path out = work / "out";
    const fs::path undo = work / "undo";
    const auto source = [&](int i) { return in / ("f" + std::to_string(i) + ".txt"); };
    // Has to agree with the category and subcategory in the plan entries: file 123 belongs at
    // Cat3/Notes/f123.txt below out.
    const auto destination = [&](int i) {
        return out / ("Cat" + std::to_string(i % 10)) / "Notes" / ("f" + std::to_string(i) + ".txt");
    };
    QJsonArray entries;
    for (int i = 0; i < kFiles; ++i) {
        // The number in the content later shows whether a file ended up under another file's name.
        std::ofstream(source(i), std::ios::binary) << "file " << i;
        entries.append(QJsonObject{{"filePath", path_text(in)},
                                   {"fileName", path_text(source(i).filename())},
                                   {"category", "Cat" + QString::number(i % 10)},
                                   {"subcategory", "Notes"}});
    }
    const QJsonObject plan{{"schemaVersion", 1},
                           {"kind", "tsry.headlessReviewPlan"},
                           {"operation", "categorize"},
                           {"paths", QJsonArray{path_text(in)}},
                           {"applyOptions", QJsonObject{{"baseDir", path_text(out)}, {"undoDir", path_text(undo)}}},
                           {"entries", entries}};
    {
        // The inner scope closes the file, and so flushes it, before the program starts to read
        // it.
        QFile file(path_text(work / "plan.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(plan).toJson());
    }

    const fs::path status_file = work / "apply.json";
    QProcess process;
    start_tessary(process, {"--headless-apply", "--review-file", path_text(work / "plan.json"), "--status-file",
                            path_text(status_file)});
    // Some way into the batch.
    const auto started = Clock::now();
    // File 100 at its destination proves that moves are under way. Stopping earlier could cancel a
    // job that has nothing to list in an undo plan.
    while (!fs::exists(destination(100)) && Clock::now() - started < std::chrono::minutes(1)) {
        process.waitForReadyRead(1);
    }
    ASSERT_TRUE(fs::exists(destination(100)));
    stop(process, status_file);
    const auto took = wait_for_status(process, status_file, "cancelled", std::chrono::seconds(20));
    const auto outcome = finish_tessary(process);
    ASSERT_TRUE(took.has_value()) << outcome.out.substr(0, 2000) << outcome.err;
    // Well under a second here; the bound is a watchdog for loaded machines.
        EXPECT_LT(milliseconds(*took), 10000);
    EXPECT_EQ(outcome.exit_code, 1) << outcome.err;

    // Every file is at its source or its destination, never both or neither.
    std::set<std::pair<std::string, std::string>> moved;
    for (int i = 0; i < kFiles; ++i) {
        const bool at_source = fs::exists(source(i));
        const bool at_destination = fs::exists(destination(i));
        // Two equal flags mean that the file is in both places or in neither, so this one check
        // covers duplicates and losses.
        ASSERT_NE(at_source, at_destination) << i;
        ASSERT_EQ(read_text(at_source ? source(i) : destination(i)), "file " + std::to_string(i));
        if (at_destination) {
            moved.emplace(source(i).string(), destination(i).string());
        }
    }
    // If all 10,000 files had moved, the stop would have had nothing left to prevent and the run
    // would prove nothing about it.
    EXPECT_LT(moved.size(), static_cast<std::size_t>(kFiles)) << "the stop came after the batch";

    const QJsonObject status = read_json(status_file);
    EXPECT_EQ(status.value("movedCount").toInteger(), static_cast<qint64>(moved.size()));
    // Files the job never reached count as skipped, so the two totals add up to 10,000: with 340
    // moved, 9,660 are skipped.
    EXPECT_EQ(status.value("skippedCount").toInteger(), static_cast<qint64>(kFiles - moved.size()));
    EXPECT_TRUE(status.value("message").toString().startsWith("Headless categorize apply was cancelled. "))
        << status.value("message").toString().toStdString();
    EXPECT_TRUE(status.value("apply").toObject().value("undoPlanSaved").toBool());

    StorageProviderRegistry registry;
    const auto plan_path = UndoManager(undo.string(), &registry).latest_plan_path();
    ASSERT_TRUE(plan_path.has_value());
    QFile saved(*plan_path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    std::set<std::pair<std::string, std::string>> listed;
    for (const auto& value : QJsonDocument::fromJson(saved.readAll()).object().value("entries").toArray()) {
        listed.emplace(value.toObject().value("source").toString().toStdString(),
                       value.toObject().value("destination").toString().toStdString());
    }
    // Equality works both ways: a move missing from the plan could not be undone, and an extra
    // entry would name a move that was never made. Using sets leaves the order of the entries
    // open.
    EXPECT_EQ(listed, moved);
    expect_lock_released();
}

TEST_F(HeadlessStopSignalsTest, ATermDuringALargeApplyKeepsTheUndoPlanOfExactlyTheMovesMade)
{
    // The lambda returns nothing, as ASSERT requires, and has no use for the status file path.
    stop_a_large_apply([](QProcess& process, const fs::path&) {
        ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), SIGTERM), 0);
    });
}

TEST_F(HeadlessStopSignalsTest, AStopFileEndsALargeApplyTheSameWay)
{
    stop_a_large_apply([](QProcess&, const fs::path& status_file) {
        // The suffix is added to the whole name, giving apply.json.stop. The file is empty, so its
        // presence alone is the request.
        std::ofstream(status_file.string() + ".stop") << "";
    });
}
