// What a headless job leaves on its output streams and in its status file,
// run by the real program as a cron job would run it: through a pipe that
// its reader closes early, with its error stream read by a person.
#include "HeadlessJobSupport.hpp"

#include "analysis/AnalysisRuntimeLock.hpp"
#include "config/Logger.hpp"
#include "config/Utils.hpp"

#include <QJsonArray>
#include <QDateTime>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

std::string read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string last_line(const std::string& text)
{
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') {
        trimmed.pop_back();
    }
    const auto at = trimmed.rfind('\n');
    return at == std::string::npos ? trimmed : trimmed.substr(at + 1);
}

class HeadlessJobOutputTest : public HeadlessJobTest {
protected:
    void SetUp() override
    {
        HeadlessJobTest::SetUp();
        for (int i = 0; i < 8; ++i) {
            std::ofstream(in / ("note_" + std::to_string(i) + ".txt")) << "note " << i;
        }
    }

};

} // namespace

// `tessary --headless ... | head -1`: the reader is gone after the first
// line, the job is not; it finishes and its status file is final.
TEST_F(HeadlessJobOutputTest, AReaderThatLeavesEarlyDoesNotEndTheJob)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    // Slow enough that the reader has left while the job still writes.
    endpoint.set_before_answer([](std::size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);

    std::string command = quoted(TESSARY_EXECUTABLE);
    for (const auto& argument : categorize({"--review-only"})) {
        command += " " + quoted(argument.toStdString());
    }
    command += " 2>" + quoted((work / "err.txt").string()) + " | head -1 >" + quoted((work / "first.txt").string()) +
               "; echo \"${PIPESTATUS[0]}\" >" + quoted((work / "code.txt").string());
    const auto outcome = run_program(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QString::fromStdString(command)});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.err;

    EXPECT_EQ(read_text(work / "code.txt"), "0\n") << read_text(work / "err.txt");
    EXPECT_NE(read_text(work / "first.txt").find("\"status\":\"running\""), std::string::npos);
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString().toStdString(), "review_required");
    EXPECT_TRUE(fs::exists(work / "job.review.json"));
    EXPECT_EQ(endpoint.chat_requests(), 8u);
}

// The error stream goes into the same pipe and its reader is gone before
// the job's first status, even before its first log line (a reader that
// closed its end at once): the job is not ended by the broken pipe; it
// finishes and its status file holds the final status.
TEST_F(HeadlessJobOutputTest, AReaderOfBothStreamsThatLeavesBeforeTheFirstLineDoesNotEndTheJob)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    for (const char* reader : {"head -1", "closed at once"}) {
        SCOPED_TRACE(reader);
        fs::remove(work / "job.json");
        fs::remove(work / "job.review.json");
        int exit_code = -1;
        if (std::string(reader) == "head -1") {
            std::string command = quoted(TESSARY_EXECUTABLE);
            for (const auto& argument : categorize({"--review-only"})) {
                command += " " + quoted(argument.toStdString());
            }
            command += " 2>&1 | head -1 >/dev/null; echo \"${PIPESTATUS[0]}\" >" + quoted((work / "code.txt").string());
            const auto outcome =
                run_program(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QString::fromStdString(command)});
            ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
            exit_code = std::stoi(read_text(work / "code.txt"));
        } else {
            QProcess process;
            process.setChildProcessModifier([] {
                int ends[2];
                if (::pipe(ends) == 0) {
                    ::close(ends[0]);
                    ::dup2(ends[1], 1);
                    ::dup2(ends[1], 2);
                    ::close(ends[1]);
                }
            });
            start_tessary(process, categorize({"--review-only"}));
            exit_code = finish_tessary(process).exit_code;
        }
        EXPECT_EQ(exit_code, 0);
        EXPECT_EQ(read_json(work / "job.json").value("status").toString().toStdString(), "review_required");
        EXPECT_TRUE(fs::exists(work / "job.review.json"));
    }
}

// A job started with standard streams closed (`>&-`, as some schedulers
// start it) writes its statuses to nowhere, never into a log file; the
// status file is complete.
TEST_F(HeadlessJobOutputTest, ClosedStandardStreamsNeverTakeTheJobsOutputIntoTheLogs)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    const fs::path logs = Utils::utf8_to_path(Logger::get_log_directory());
    for (const std::vector<int>& closed : std::vector<std::vector<int>>{{0}, {1}, {2}, {0, 1, 2}}) {
        std::string name;
        for (const int fd : closed) {
            name += std::to_string(fd) + " ";
        }
        SCOPED_TRACE("closed: " + name);
        fs::remove(work / "job.json");
        fs::remove(work / "job.review.json");
        fs::remove_all(logs);
        QProcess process;
        process.setChildProcessModifier([closed] {
            for (const int fd : closed) {
                ::close(fd);
            }
        });
        start_tessary(process, categorize({"--review-only"}));
        const auto outcome = finish_tessary(process);
        EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
        EXPECT_EQ(read_json(work / "job.json").value("status").toString().toStdString(), "review_required");

        std::size_t log_files = 0;
        for (const auto& file : fs::recursive_directory_iterator(logs)) {
            if (!file.is_regular_file()) {
                continue;
            }
            ++log_files;
            const std::string text = read_text(file.path());
            EXPECT_EQ(text.find("\"status\":\""), std::string::npos) << file.path() << "\n" << text;
            // The console copy of the log must not land in its own file: the
            // start's one line is there once.
            if (file.path().filename() == "core.log") {
                std::istringstream lines(text);
                std::size_t starts = 0;
                for (std::string line; std::getline(lines, line);) {
                    starts += line.find("TLS certificate verification uses") != std::string::npos ? 1 : 0;
                }
                EXPECT_EQ(starts, 1u) << text;
            }
        }
        EXPECT_GT(log_files, 0u) << logs;
    }
}

// Every end that is not a success says why in the last line of the error
// stream (message, then error); the console copy of the log above it has no
// debug lines.
TEST_F(HeadlessJobOutputTest, AJobThatDoesNotSucceedSaysWhyInTheLastLineOfItsErrorStream)
{
    const auto check = [](const ProgramOutcome& outcome, int code, const std::string& line) {
        EXPECT_EQ(outcome.exit_code, code) << outcome.err;
        EXPECT_EQ(last_line(outcome.err), line) << outcome.err;
        EXPECT_EQ(outcome.err.find("[debug]"), std::string::npos) << outcome.err;
    };

    choose_no_model();
    check(run_tessary(categorize()), 1,
          "Tessary needs an LLM selection before this job can run. Choose or download an LLM in the Tessary window "
          "(Settings > Select LLM), then run the job again. Analysis error: LLM is not selected. Open the app and choose an LLM before running "
          "headless categorization.");
    check(run_tessary({"--headless", "--operation", "categorize", "--path", path_text(in / "note_0.txt"), "--path",
                       path_text(in)}),
          4, "Unsupported headless target. This build supports either one folder target or same-folder file "
             "selections.");
    std::ofstream(work / "plan.json") << R"({"schemaVersion": 2, "kind": "tsry.headlessReviewPlan"})";
    check(run_tessary({"--headless-apply", "--review-file", path_text(work / "plan.json")}), 1,
          "Could not load approved headless review plan. Review plan has an unsupported schema.");
    {
        AnalysisRuntimeLock::Metadata holder;
        holder.owner = AnalysisRuntimeLock::Owner::Gui;
        std::string error;
        auto lease = AnalysisRuntimeLock(env().config_dir() / "Tessary" / "runtime").try_acquire(holder, &error);
        ASSERT_TRUE(lease.has_value()) << error;
        check(run_tessary(categorize()), 3, "Another analysis job is already running.");
    }

    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    endpoint.hold_answers(true);
    QProcess process;
    start_tessary(process, categorize());
    for (int i = 0; i < 1200 && endpoint.started_requests() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_GT(endpoint.started_requests(), 0u);
    std::ofstream(work / "job.json.stop") << "";
    check(finish_tessary(process), 1, "Headless categorization was cancelled.");
    endpoint.hold_answers(false);

    // A job that succeeds ends on its log, not on a verdict.
    fs::remove(work / "job.json.stop");
    const auto done = run_tessary(categorize({"--review-only"}));
    EXPECT_EQ(done.exit_code, 0) << done.err;
    EXPECT_NE(last_line(done.err).find("[core_logger]"), std::string::npos) << done.err;
}
// The status file lists the same paths as the plan: both are the owner's
// only.
TEST_F(HeadlessJobOutputTest, TheStatusFileIsTheOwnersOnlyLikeThePlan)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    std::ofstream(work / "job.json") << ""; // a name the caller reserved, world-readable
    fs::permissions(work / "job.json", fs::perms(0644));

    const auto outcome = run_tessary(categorize({"--review-only"}));
    ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
    for (const auto& file : {work / "job.json", work / "job.review.json"}) {
        struct stat st{};
        ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
    }
}

// Running statuses preview only what the run added since the last preview,
// so their cost follows the change; read in order they list every entry once.
TEST_F(HeadlessJobOutputTest, RunningPreviewsListEachEntryOnceInOrder)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    // Long enough for a few previews, which are a second apart.
    endpoint.set_before_answer([](std::size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);

    const auto outcome = run_tessary(categorize({"--review-only"}));
    ASSERT_EQ(outcome.exit_code, 0) << outcome.err;
    std::vector<std::string> previewed;
    int previews = 0;
    for (const auto& line : status_lines(outcome.out)) {
        if (line.value("status").toString() != "running" || !line.contains("entries")) {
            continue;
        }
        ++previews;
        const QJsonArray entries = line.value("entries").toArray();
        EXPECT_EQ(line.value("firstEntryIndex").toInteger(), static_cast<qint64>(previewed.size()));
        EXPECT_EQ(line.value("entryCount").toInteger(), static_cast<qint64>(previewed.size() + entries.size()));
        for (const auto& entry : entries) {
            previewed.push_back(entry.toObject().value("source").toString().toStdString());
        }
    }
    EXPECT_GE(previews, 2) << outcome.out;
    std::vector<std::string> sorted = previewed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_LE(previewed.size(), 8u);
    // The final status still holds the whole batch.
    EXPECT_EQ(read_json(work / "job.json").value("entries").toArray().size(), 8);
}

// Progress lines go out together rather than each with a write of its own,
// but none is held back for long: while the job waits for the model, a
// reader of the pipe (a log, `tail -f`) has every line it wrote before.
TEST_F(HeadlessJobOutputTest, WhileTheJobWaitsForTheModelItsReaderHasEveryLineWrittenBefore)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    endpoint.hold_answers(true);

    QProcess process;
    start_tessary(process, categorize({"--review-only"}));
    for (int i = 0; i < 1200 && endpoint.started_requests() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_GT(endpoint.started_requests(), 0u);
    // Well beyond the longest a line waits, on a loaded machine too.
    std::string seen;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
         std::chrono::steady_clock::now() < until;) {
        process.waitForReadyRead(50);
        seen += process.readAllStandardOutput().toStdString();
    }
    // Lines stamped before this were written before the wait above began.
    const std::string written_before =
        QDateTime::currentDateTimeUtc().addMSecs(-1000).toString("yyyy-MM-ddTHH:mm:ss.zzzZ").toStdString();
    endpoint.hold_answers(false);
    const auto outcome = finish_tessary(process);
    ASSERT_EQ(outcome.exit_code, 0) << outcome.err;

    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), '\n') << "a line was cut";
    std::size_t stamped_before = 0;
    for (const auto& line : status_lines(seen + outcome.out)) {
        if (line.value("updatedAtUtc").toString().toStdString() < written_before) {
            ++stamped_before;
        }
    }
    EXPECT_GT(stamped_before, 1u);
    EXPECT_EQ(status_lines(seen).size(), stamped_before) << seen;
}
