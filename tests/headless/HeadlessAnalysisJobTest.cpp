// Headless analysis jobs run by the real program against a scripted
// OpenAI-compatible endpoint chosen in the isolated settings.
#include "HeadlessJobSupport.hpp"

#include "config/Utils.hpp"
#include "config/Settings.hpp"
#include "store/DatabaseManager.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// The whole file is read through stream-buffer iterators, so nothing is skipped or translated. A
// file that cannot be opened gives an empty string and no error, so a caller has to check the size
// where that matters.
std::string read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file ends up holding exactly these bytes, since earlier content is truncated. The stream is
// a temporary that is flushed and closed at the end of the statement, so a process started
// afterwards reads the complete file. A failed write is not reported.
void write_bytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A message of a list holds several lines: one of them is wanted.
bool has_message(const std::vector<std::string>& messages, const std::string& wanted)
{
    // Lines are compared whole, leading spaces included: "  - [File] a.txt" is not found in a line
    // reading "  - [File] a.txt -> Finance / Taxes".
    return std::any_of(messages.begin(), messages.end(), [&wanted](const std::string& message) {
        std::istringstream lines(message);
        std::string line;
        while (std::getline(lines, line)) {
            if (line == wanted) {
                return true;
            }
        }
        return false;
    });
}

// Each test starts with the notes a.txt and b.txt in the input folder. Expected entry and request
// counts below build on these two, plus whatever files the test adds.
class HeadlessAnalysisJobTest : public HeadlessJobTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the overriding SetUp, so the base fixture's own preparation has to
        // be invoked here.
        HeadlessJobTest::SetUp();
        write_two_notes();
    }
};

} // namespace

TEST_F(HeadlessAnalysisJobTest, AReviewPlanIsWrittenThenAppliedAndAutoApplyMovesAtOnce)
{
    // The scripted answer reads as category and subcategory: "Finance : Taxes" sends a.txt to
    // Finance/Taxes/a.txt under the input folder.
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);

    const auto review = run_tessary(categorize({"--review-only"}));
    // This is an assertion and not an expectation because the status and plan read below mean
    // nothing if the run itself failed.
    ASSERT_EQ(review.exit_code, 0) << review.out << review.err;
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString(), "review_required") << review.out;
    EXPECT_EQ(status.value("reviewRequired"), QJsonValue(true));
    // The plan lies beside the status file and takes its stem: job.json gives job.review.json.
    EXPECT_EQ(status.value("reviewFile").toString(), path_text(work / "job.review.json"));
    EXPECT_EQ(status.value("message").toString(),
              "Headless categorize prepared review. Review entries: 2. No files were moved or renamed.");
    const QJsonObject plan = read_json(work / "job.review.json");
    const QJsonArray entries = plan.value("entries").toArray();
    ASSERT_EQ(entries.size(), 2);
    for (const auto& entry : entries) {
        EXPECT_FALSE(entry.toObject().value("plannedDestination").toString().isEmpty()) << review.out;
        EXPECT_EQ(entry.toObject().value("category").toString(), "Finance");
    }
    // The plan already names destinations, yet a review-only run must leave both notes where they
    // were.
    EXPECT_TRUE(fs::exists(in / "a.txt"));
    EXPECT_TRUE(fs::exists(in / "b.txt"));

    const auto messages = progress_messages(review.out);
    EXPECT_TRUE(has_message(messages, "[QUEUE] Items waiting for categorization:")) << review.out;
    EXPECT_TRUE(has_message(messages, "  - [File] a.txt")) << review.out;
    // Running statuses carry a dry-run preview of the batch so far, now and then.
    const auto lines = status_lines(review.out);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QJsonObject& line) {
        // A missing member reads as an undefined value, which does not equal false, so
        // reviewRequired must really be present in the preview line.
        return line.value("status").toString() == "running" && !line.value("entries").toArray().isEmpty() &&
               line.value("reviewRequired") == QJsonValue(false);
    })) << review.out;
    // A line without a preview never just repeats the message before it.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Lines with entries are exempt: a preview may come under an unchanged message because its
        // entries are the news. The loop starts at 1 so that each line has a predecessor to
        // compare with.
        if (lines[i].value("entries").toArray().isEmpty()) {
            EXPECT_NE(lines[i].value("message"), lines[i - 1].value("message")) << review.out;
        }
    }

    // Applying is a separate process that is given just the plan's path, so the moves checked
    // below have to come from what the review run wrote there.
    const auto applied = run_tessary({"--headless-apply", "--review-file", path_text(work / "job.review.json")});
    ASSERT_EQ(applied.exit_code, 0) << applied.out << applied.err;
    EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "a.txt"));
    EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "b.txt"));

    // The first two notes now sit in Finance/Taxes, so c.txt is the one file directly in the input
    // folder. The expected message therefore counts one entry and one move; files already sorted
    // are not taken up again.
    std::ofstream(in / "c.txt") << "another";
    // With the old plan out of the way, the last check asks only whether an auto-applying run
    // leaves a plan of its own. The removal of an earlier plan has its own test.
    fs::remove(work / "job.review.json");
    const auto automatic = run_tessary(categorize({"--auto-apply"}));
    ASSERT_EQ(automatic.exit_code, 0) << automatic.out << automatic.err;
    const QJsonObject done = read_json(work / "job.json");
    EXPECT_EQ(done.value("status").toString(), "completed") << automatic.out;
    EXPECT_EQ(done.value("message").toString(),
              "Headless categorize completed. Review entries: 1. Moved: 1. Renamed: 0. Skipped: 0.");
    EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "c.txt"));
    EXPECT_FALSE(fs::exists(work / "job.review.json"));
}

TEST_F(HeadlessAnalysisJobTest, TargetsOutsideOneFolderAreNotSupported)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    const fs::path other = env().make_dir("other");
    std::ofstream(other / "c.txt") << "elsewhere";

    // The paths are appended to the common arguments, and the error must match to the letter.
    struct Row {
        QStringList paths;
        std::string error;
    };
    const std::vector<Row> rows = {
        {{"--path", path_text(in / "a.txt"), "--path", path_text(other / "c.txt")},
         "This build supports same-folder file selections. Search-results or cross-folder aggregation will be added "
         "in a later plugin slice."},
        {{"--path", path_text(in), "--path", path_text(in / "a.txt")},
         "This build supports either one folder target or same-folder file selections."},
    };
    for (const auto& row : rows) {
        // The arguments are spelled out so that the row's own --path pairs are the only targets
        // given.
        const auto outcome = run_tessary(QStringList{"--headless", "--operation", "categorize", "--status-file",
                                                     path_text(work / "job.json")} +
                                         row.paths);
        // An unsupported target has its own exit code, 4, distinct from the 1 that the cancelled
        // and failed jobs below return.
        EXPECT_EQ(outcome.exit_code, 4) << outcome.out;
        const QJsonObject status = read_json(work / "job.json");
        EXPECT_EQ(status.value("status").toString(), "failed");
        // The message is the same for both rows; the reason that tells them apart stands in the
        // error member.
        EXPECT_EQ(status.value("message").toString(), "Unsupported headless target.");
        EXPECT_EQ(status.value("error").toString().toStdString(), row.error);
    }
    // The endpoint lives through both rows, so one count after the loop shows that each refusal
    // came before any request.
    EXPECT_EQ(endpoint.chat_requests(), 0u);
}

TEST_F(HeadlessAnalysisJobTest, TwoFilesOfOneFolderAreAnalysedAloneOneGivenRelatively)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    std::ofstream(in / "c.txt") << "left alone";

    QProcess process;
    // The first path is relative and resolves against the process's working directory, so
    // "in/./a.txt" is meant to name the same folder as the absolute path of b.txt. If the two were
    // compared as plain text, they would look like different folders and be refused as in the
    // previous test.
    process.setWorkingDirectory(path_text(work));
    start_tessary(process, {"--headless", "--operation", "categorize", "--path", "in/./a.txt", "--path",
                            path_text(in / "b.txt"), "--status-file", path_text(work / "job.json"), "--review-only"});
    const auto outcome = finish_tessary(process);
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    const QJsonArray entries = read_json(work / "job.review.json").value("entries").toArray();
    QStringList names;
    for (const auto& entry : entries) {
        names << entry.toObject().value("fileName").toString();
    }
    // Sorting keeps the order of the plan's entries out of the check. The exact list then also
    // proves that c.txt, which lies in the same folder but was not named, stayed out.
    names.sort();
    EXPECT_EQ(names, QStringList({"a.txt", "b.txt"}));
}

TEST_F(HeadlessAnalysisJobTest, AStopFileDuringASlowRequestCancelsTheJob)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    // The hold is set before the process starts, so that even the first request finds it in place.
    endpoint.hold_answers(true);

    QProcess process;
    start_tessary(process, categorize({"--review-only"}));
    // Waits up to 1200 times 50 ms, one minute, and leaves as soon as a request has begun. A stop
    // file written earlier could end the job before it had asked anything, which is a different
    // case.
    for (int i = 0; i < 1200 && endpoint.started_requests() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_GT(endpoint.started_requests(), 0u);
    // The stop file's name is the status file's full name with ".stop" added. It is created empty:
    // its presence is the signal.
    std::ofstream(work / "job.json.stop") << "";
    const auto outcome = finish_tessary(process);
    // Answers are released only after the wait for the process, so the job has to reach its end
    // while the hold is still set.
    endpoint.hold_answers(false);

    EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString(), "cancelled");
    EXPECT_EQ(status.value("message").toString(), "Headless categorization was cancelled.");
    EXPECT_FALSE(fs::exists(work / "job.review.json"));
    EXPECT_TRUE(fs::exists(in / "a.txt"));
    // The held request is answered; the second file is never asked about.
    EXPECT_EQ(endpoint.started_requests(), 1u) << outcome.out;
}

// A stop file that appears while an answer is on its way is seen before the
// next file's request goes out: the model is asked nothing more.
TEST_F(HeadlessAnalysisJobTest, AStopFileThatAppearsWhileAnAnswerIsOnItsWaySendsNoFurtherRequest)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    // Six more files make eight in all, so a job that overlooked the stop would have plenty left
    // to ask and the request count would exceed one.
    for (int i = 0; i < 6; ++i) {
        std::ofstream(in / ("more-" + std::to_string(i) + ".txt")) << "notes " << i;
    }
    const fs::path stop_file = work / "job.json.stop";
    // Requests are numbered from 1. Creating the file inside the hook places the stop between the
    // first request and its answer without relying on timing.
    endpoint.set_before_answer([&stop_file](std::size_t ordinal) {
        if (ordinal == 1) {
            std::ofstream(stop_file) << "";
        }
    });
    const auto outcome = run_tessary(categorize({"--review-only"}));
    EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
    EXPECT_EQ(read_json(work / "job.json").value("status").toString(), "cancelled") << outcome.out;
    EXPECT_EQ(endpoint.started_requests(), 1u) << outcome.out;
}

TEST_F(HeadlessAnalysisJobTest, AStopNeverAppliesTheEntriesTheRunAlreadyHad)
{
    // A stopped run still hands back the entries it had before the stop (here
    // a.txt, cached by an earlier run); an auto-applying job must not move them
    // after the caller asked it to stop.
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    // With b.txt parked outside the input folder, the first run asks about a.txt alone and caches
    // it. The single request asserted below confirms that starting point.
    fs::rename(in / "b.txt", work / "b.txt");
    const auto first = run_tessary(categorize({"--review-only"}));
    ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
    ASSERT_EQ(endpoint.started_requests(), 1u);
    // Back in place, b.txt is the only file without a cached result, so the second run has one
    // entry ready and one still to ask for.
    fs::rename(work / "b.txt", in / "b.txt");
    fs::remove(work / "job.review.json");

    const fs::path stop_file = work / "job.json.stop";
    endpoint.set_before_answer([&stop_file](std::size_t ordinal) {
        // The endpoint keeps counting across runs: request 1 belonged to the first run, so 2 is
        // the second run's question about b.txt.
        if (ordinal == 2) {
            std::ofstream(stop_file) << "";
            // Longer than the job's stop-file poll, so the stop is seen
            // before the answer arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
        }
    });
    const auto outcome = run_tessary(categorize({"--auto-apply"}));
    EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
    const QJsonObject status = read_json(work / "job.json");
    EXPECT_EQ(status.value("status").toString(), "cancelled") << outcome.out;
    // The cached result would have taken a.txt to Finance/Taxes, so finding it here shows that the
    // stop also held back entries that were ready to move.
    EXPECT_TRUE(fs::exists(in / "a.txt"));
    EXPECT_TRUE(fs::exists(in / "b.txt"));
    EXPECT_FALSE(fs::exists(work / "job.review.json"));
}

TEST_F(HeadlessAnalysisJobTest, ASecondRunAsksTheModelNothingAndGivesTheSamePlan)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);

    const auto first = run_tessary(categorize({"--review-only"}));
    ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
    const QJsonArray first_entries = read_json(work / "job.review.json").value("entries").toArray();
    const std::size_t asked = endpoint.chat_requests();
    ASSERT_GT(asked, 0u);

    // The answer is changed between the runs, so a second run that did ask would show up twice: in
    // the request count and in entries filed under Other.
    endpoint.set_content("Other : Things");
    const auto second = run_tessary(categorize({"--review-only"}));
    ASSERT_EQ(second.exit_code, 0) << second.out << second.err;
    EXPECT_EQ(endpoint.chat_requests(), asked);
    const QJsonArray second_entries = read_json(work / "job.review.json").value("entries").toArray();
    // The sizes must agree before the entries are paired by index. Pairing by index also requires
    // both plans to list the files in the same order.
    ASSERT_EQ(second_entries.size(), first_entries.size());
    for (qsizetype i = 0; i < first_entries.size(); ++i) {
        QJsonObject a = first_entries.at(i).toObject();
        QJsonObject b = second_entries.at(i).toObject();
        // Only the cache flag tells the runs apart.
        a.remove("fromCache");
        b.remove("fromCache");
        EXPECT_EQ(a, b);
    }
    const auto messages = progress_messages(second.out);
    EXPECT_TRUE(has_message(messages, "[ARCHIVE] Already categorized highlights:")) << second.out;
    EXPECT_TRUE(has_message(messages, "  - [File] a.txt -> Finance / Taxes")) << second.out;
}

// A cache that cannot be used is found before the first request: the job
// fails with the file and SQLite's reason and asks the model nothing, since
// every answer would be paid for and then skipped as one it cannot record.
// A cache emptied to nothing is made again, and the job goes on.
TEST_F(HeadlessAnalysisJobTest, ABrokenCacheEndsTheJobBeforeTheFirstRequest)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    // The path comes from the settings of the test process, which must resolve to the same
    // configuration folder as the program it starts; otherwise the cases below would damage a file
    // the job never opens.
    const fs::path cache = Utils::utf8_to_path(Settings().get_config_dir()) / "categorization_results.db";
    // A real cache of many rows, to be broken in several ways.
    for (int i = 0; i < 60; ++i) {
        std::ofstream(in / ("note" + std::to_string(i) + ".txt")) << "notes " << i;
    }
    // This run stores results for 62 files, the 60 added here and the two notes, and its process
    // has ended before the cache is read as the healthy copy.
    ASSERT_EQ(run_tessary(categorize({"--review-only"})).exit_code, 0);
    const std::string healthy = read_bytes(cache);
    // The cache must exceed 65,536 bytes, so that the half kept by the "cut short" case is still a
    // sizeable piece of a database and not close to an empty file.
    ASSERT_GT(healthy.size(), 16u * 4096u);
    // The extra files go again, which leaves a.txt and b.txt as the only input for every case.
    for (const auto& item : fs::directory_iterator(in)) {
        if (item.path().filename().string().starts_with("note")) fs::remove(item.path());
    }

    // make puts the cache into the state under test, at a path that has just been cleared. goes_on
    // is true where the job is expected to recreate the cache and finish.
    struct Case {
        const char* name;
        std::function<void()> make;
        bool goes_on;
    };
    // The bad header replaces exactly the first 16 bytes, the length of SQLite's identifying
    // string, and keeps the remainder and the total size of the healthy file.
    const std::vector<Case> cases = {
        {"a folder in its place", [&] { fs::create_directories(cache); }, false},
        {"random bytes",
         [&] {
             std::string noise(64 * 1024, '\0');
             // A fixed seed yields the same noise on every run, so a failure can be repeated.
             std::mt19937 random(7);
             for (char& c : noise) c = static_cast<char>(random());
             write_bytes(cache, noise);
         },
         false},
        {"a bad header", [&] { write_bytes(cache, "NOT A DATABASE!!" + healthy.substr(16)); }, false},
        {"cut short", [&] { write_bytes(cache, healthy.substr(0, healthy.size() / 2)); }, false},
        {"emptied to nothing", [&] { write_bytes(cache, ""); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all is needed because one case leaves a folder at this path. The old status and
        // plan go too, so that no case can pass on what the previous one wrote.
        fs::remove_all(cache);
        fs::remove(work / "job.json");
        fs::remove(work / "job.review.json");
        c.make();
        const std::size_t asked = endpoint.chat_requests();

        // Auto-apply makes a wrongly continued job visible on disk: it would move the notes and
        // create the Finance folder that the last check rules out.
        const auto outcome = run_tessary(categorize({"--auto-apply"}));
        const QJsonObject status = read_json(work / "job.json");
        if (c.goes_on) {
            EXPECT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
            EXPECT_EQ(status.value("status").toString(), "completed") << outcome.out;
            // The recreated cache remembers nothing, so both notes are asked about again, one
            // request each.
            EXPECT_EQ(endpoint.chat_requests(), asked + 2);
            EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "a.txt"));
            // The notes are put back and the Finance folder removed, so that a case following this
            // one starts from the same input.
            fs::rename(in / "Finance" / "Taxes" / "a.txt", in / "a.txt");
            fs::rename(in / "Finance" / "Taxes" / "b.txt", in / "b.txt");
            fs::remove_all(in / "Finance");
            continue;
        }
        EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
        EXPECT_EQ(status.value("status").toString(), "failed") << outcome.out;
        const std::string error = status.value("error").toString().toStdString();
        const std::string opening =
            "The analysis did not start: the categorization cache " + Utils::path_to_utf8(cache) + " cannot be used: ";
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // error begins with the opening.
        EXPECT_EQ(error.rfind(opening, 0), 0u) << error;
        // SQLite's reason follows the file.
        EXPECT_GT(error.find("\n\nNo file was sent to the model."), opening.size()) << error;
        // The same sentence must reach standard error as well, for a caller who does not read the
        // status file. It may stand anywhere in that output.
        EXPECT_NE(outcome.err.find(opening), std::string::npos) << outcome.err;
        EXPECT_EQ(endpoint.chat_requests(), asked);
        EXPECT_TRUE(fs::exists(in / "a.txt"));
        EXPECT_TRUE(fs::exists(in / "b.txt"));
        EXPECT_FALSE(fs::exists(in / "Finance"));
    }
}

// Last night's plan beside a run that has nothing to review: the plan goes,
// so that `analyse && apply` cannot apply it again, and the status says so.
TEST_F(HeadlessAnalysisJobTest, ARunThatWritesNoPlanRemovesTheEarlierPlanAtItsPlace)
{
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    const fs::path plan = work / "job.review.json";
    // extra and mode describe the second run of a round; the first run, which leaves the earlier
    // plan, is the same for both rows.
    struct Row {
        const char* name;
        QStringList extra;
        SortingMode mode;
    };
    const std::vector<Row> rows = {
        // Nothing to sort into: every entry is skipped.
        {"all skipped", {}, SortingMode::ExistingFolderTree},
        {"applied at once", {"--auto-apply"}, SortingMode::GeneratedCategories},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous round left its own mode in the settings, so the mode is set back before the
        // earlier plan is made.
        choose_sorting_mode(SortingMode::GeneratedCategories);
        std::ofstream(in / "c.txt") << "another note";
        const auto earlier = run_tessary(categorize({"--review-only"}));
        ASSERT_EQ(earlier.exit_code, 0) << earlier.err;
        // Without an existing plan, the check for its absence further down would prove nothing.
        ASSERT_TRUE(fs::exists(plan));

        choose_sorting_mode(row.mode);
        const auto outcome = run_tessary(categorize(row.extra));
        ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
        const QJsonObject status = read_json(work / "job.json");
        EXPECT_EQ(status.value("status").toString().toStdString(), "completed");
        EXPECT_FALSE(fs::exists(plan));
        // The status names the removed plan by its full path, so a script can tell that a plan was
        // taken away and did not simply never exist.
        EXPECT_EQ(status.value("removedReviewFile").toString(), path_text(plan));
    }
}

// The window keeps the cache open while a job runs beside it. Each sees the
// other's results, and a job killed without warning keeps every result it
// stored before (a later run does not pay for them again).
TEST_F(HeadlessAnalysisJobTest, AKilledJobKeepsItsResultsAndAnOpenCacheBesideItSharesThem)
{
    // Forty files and the two notes make 42. One result is stored in advance, so the job has 41 to
    // ask about.
    for (int i = 0; i < 40; ++i) {
        std::ofstream(in / ("c" + std::to_string(i) + ".txt")) << "note " << i;
    }
    Settings settings;
    settings.load();
    // This connection plays the window's part and stays open until the test ends, beside the job's
    // own connection to the same cache.
    DatabaseManager window(settings.get_config_dir());
    ASSERT_TRUE(window.is_open());
    DatabaseManager::ResolvedCategory known;
    known.category = "Travel";
    known.subcategory = "Tickets";
    const std::string folder = Utils::path_to_utf8(in);
    // The result is filed under the input folder's path. The job has to look it up by the same
    // folder and name, or it would ask about a.txt again.
    ASSERT_TRUE(window.insert_or_update_file_with_categorization("a.txt", "F", folder, known, false, "", false,
                                                                 false));

    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    // The hook can run beside the test's own thread, so the list of request bodies is guarded on
    // both sides.
    std::mutex asked_mutex;
    std::vector<std::string> asked;
    endpoint.set_before_answer_to([&](std::size_t, const std::string& body) {
        {
            std::lock_guard lock(asked_mutex);
            asked.push_back(body);
        }
        // The pause comes after the lock is released. At 30 ms an answer, 41 answers given one
        // after another take at least 1.2 seconds, which leaves time to kill the job midway.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    });

    QProcess process;
    start_tessary(process, categorize({"--review-only"}));
    for (int i = 0; i < 2400 && endpoint.started_requests() < 15; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_GE(endpoint.started_requests(), 15u);
    // Answered by now: all but the request in flight.
    const std::size_t answered = endpoint.started_requests() - 1;
    // Killed once those answers are committed (the window's connection sees
    // them) and the job has written enough lines to check, while it goes on
    // asking; however slow the machine, not before.
    const auto lines_so_far = [&process] {
        // No event loop runs here, so this wait is what lets QProcess take in new output. The
        // lines are counted by peeking, which leaves the bytes for finish_tessary to collect
        // later.
        process.waitForReadyRead(50);
        return process.peek(process.bytesAvailable()).count('\n');
    };
    // The extra row is the window's own a.txt. With 15 requests started, 14 count as answered, so
    // 15 rows must be visible before the kill.
    for (int i = 0; i < 2400 && (window.get_categorized_files(folder).size() < answered + 1 || lines_so_far() <= 40);
         ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    // Read while the process still runs, since QProcess reports 0 once it has ended; the lock
    // check below needs the number.
    const qint64 pid = process.processId();
    // SIGKILL cannot be caught, so the job gets no chance to flush, commit or close anything on
    // its way out.
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    const auto outcome = finish_tessary(process);
    // All 41 questions started would mean that the job had nothing left to ask, and the kill would
    // no longer have interrupted it.
    ASSERT_LT(endpoint.started_requests(), 41u) << "the job ended before it was killed";

    // Every line it finished before the kill is a whole status with the
    // members a script reads, the lock among them once it was taken.
    const std::string written = outcome.out.substr(0, outcome.out.rfind('\n') + 1);
    // A line torn by the kill was cut off after the last newline. With no newline at all, rfind's
    // result plus one wraps to 0, the text is empty and the assertion below fails.
    const auto lines = status_lines(written);
    ASSERT_GT(lines.size(), 40u);
    for (const auto& line : lines) {
        for (const char* member : {"schemaVersion", "status", "message", "error", "jobId", "operation", "paths",
                                   "updatedAtUtc", "lock"}) {
            EXPECT_TRUE(line.contains(member)) << member << " in " << QJsonDocument(line).toJson().toStdString();
        }
        EXPECT_EQ(line.value("status").toString(), "running");
        EXPECT_EQ(line.value("lock").toObject().value("pid").toString(), QString::number(pid));
    }

    // The window's open connection and a new one find the same rows.
    const auto seen = window.get_categorized_files(folder);
    // The comparison is a minimum because the job went on storing results between the count and
    // the kill.
    EXPECT_GE(seen.size(), answered + 1);
    // Opened only after the kill, this connection depends on what the job left on disk, so equal
    // sizes show that the cache opens again with nothing lost.
    DatabaseManager later(settings.get_config_dir());
    EXPECT_EQ(later.get_categorized_files(folder).size(), seen.size());
    std::size_t from_the_job = 0;
    for (const auto& entry : seen) {
        if (entry.fileName == "a.txt") {
            EXPECT_EQ(entry.category, "Travel");
        } else {
            // Every row other than a.txt can only come from the job, so it must carry the scripted
            // category.
            EXPECT_EQ(entry.category, "Finance") << entry.fileName;
            ++from_the_job;
        }
    }
    EXPECT_GE(from_the_job, answered);
    // The window's result was the job's too: a.txt was never asked about.
    std::lock_guard lock(asked_mutex);
    // None of the other names, b.txt and c0.txt to c39.txt, contains "a.txt", so a plain search of
    // the bodies is enough.
    for (const auto& body : asked) {
        EXPECT_EQ(body.find("a.txt"), std::string::npos);
    }
}
