// A headless job's own files and the program's folders: never written over a
// user's file, never analysed, never moved.
#include "HeadlessJobSupport.hpp"

#include "analysis/AnalysisRuntimeLock.hpp"
#include "config/Utils.hpp"
#include "headless/HeadlessAnalysisJob.hpp"
#include "headless/HeadlessJobPaths.hpp"
#include "headless/HeadlessStatusReporter.hpp"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a missing file and an empty one look alike here; where that matters, the tests ask
// fs::exists.
std::string read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file and folder below root with its content.
std::map<std::string, std::string> snapshot(const fs::path& root)
{
    // Keys are paths relative to root, and a folder's key ends in a slash, so a file that turns
    // into a folder of the same name shows as a change. Because a map sorts its keys, two
    // snapshots compare equal whatever order the directory was listed in. Content and names are
    // compared, not permissions or times. A root that does not exist makes the iterator throw.
    std::map<std::string, std::string> tree;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        const std::string relative = item.path().lexically_relative(root).string();
        tree[item.is_directory() ? relative + "/" : relative] = item.is_directory() ? "" : read_text(item.path());
    }
    return tree;
}

// Stands for the status file of an earlier job, which a new job may replace. It has no entries and
// no entryCount, which lets a test tell it from a status written by its own run.
constexpr const char* kOldStatus = R"({"schemaVersion": 1, "status": "completed", "jobId": "earlier"})";

// Adds a folder for files that belong to a user and lie outside the analysed folder. A refusal
// about a file in docs therefore comes from what the file holds, not from its lying below a --path
// folder.
class HeadlessJobPathsTest : public HeadlessJobTest {
protected:
    void SetUp() override
    {
        HeadlessJobTest::SetUp();
        // Puts a.txt and b.txt into the input folder. The tests count on exactly these two: two
        // entries in the final status and two requests to the model.
        write_two_notes();
        docs = work / "docs";
        fs::create_directories(docs);
    }

    fs::path docs;
};

} // namespace

// Runs the real program once for each refused command and compares the folders before and after.
// It ends with a review and an apply that must succeed, so the refusals cannot come from a set-up
// in which no job would work.
TEST_F(HeadlessJobPathsTest, OwnFilesOnUsersFilesAndTargetsOverTheProgramsFoldersAreRefused)
{
    // A model that answers and --auto-apply: a command that got through
    // would move files, so an unchanged tree shows the refusal.
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    std::ofstream(docs / "precious.doc") << "the only copy";
    std::ofstream(docs / "notes.txt") << "notes";
    // This is the name a job derives for its plan from the status file docs/job.json. The content
    // is valid JSON but neither a status nor a plan, so being JSON is not enough to be replaced.
    std::ofstream(docs / "job.review.json") << R"({"mine": true})";
    // A job's stop file is named after its status file with .stop added: --status-file x.json
    // makes this existing file the stop file, and the row that also names it with --path must be
    // refused.
    std::ofstream(in / "x.json.stop") << "";
    std::ofstream(work / "plan.json") << R"({"schemaVersion": 1, "kind": "tsry.headlessReviewPlan"})";
    const fs::path config = env().config_dir();
    // The hand-made plan below asks to move this very file. Were it absent, an unchanged
    // configuration folder would say nothing about whether the plan was refused.
    ASSERT_TRUE(fs::exists(config / "Tessary" / "config.ini"));
    // Made before the first snapshot, so that a run which needs the folder does not create it and
    // look like a change to the configuration.
    fs::create_directories(config / "Tessary" / "runtime"); // where an apply job takes its lock
    // A hand-made plan over the configuration folder.
    std::ofstream(work / "config-plan.json")
        << R"({"schemaVersion": 1, "kind": "tsry.headlessReviewPlan", "operation": "categorize", "paths": [")"
        << (config / "Tessary").string() << R"("], "applyOptions": {"baseDir": ")" << (work / "out").string()
        << R"(", "undoDir": ")" << (work / "undo").string() << R"("}, "entries": [{"filePath": ")"
        << (config / "Tessary").string() << R"(", "fileName": "config.ini", "category": "A", "subcategory": "B"}]})";

    const QStringList analyse = {"--headless", "--operation", "categorize", "--auto-apply"};
    struct Row {
        QStringList arguments;
        std::string error;
    };
    // The rows go through three kinds of refusal: an own file that is a target or lies inside one,
    // an own file over something that is not ours, and a target that reaches a program folder. The
    // folder in/new is not created here, so lying inside is judged for a path that does not exist
    // yet. "Contains" is for a target above the program's folder, "is" for the folder itself: the
    // configuration root gives the first and its Tessary folder the second.
    const std::vector<Row> rows = {
        {analyse + QStringList{"--path", path_text(in / "a.txt"), "--review-file", path_text(in / "a.txt")},
         "The review file must not be one of the --path entries: " + (in / "a.txt").string()},
        {analyse + QStringList{"--path", path_text(in / "a.txt"), "--status-file", path_text(in / "a.txt")},
         "The status file must not be one of the --path entries: " + (in / "a.txt").string()},
        {analyse + QStringList{"--path", path_text(in), "--status-file", path_text(in / "job.json")},
         "The status file must not lie inside a folder given with --path: " + (in / "job.json").string()},
        {analyse + QStringList{"--path", path_text(in), "--review-file", path_text(in / "new" / "plan.json")},
         "The review file must not lie inside a folder given with --path: " + (in / "new" / "plan.json").string()},
        {analyse + QStringList{"--path", path_text(in / "x.json.stop"), "--status-file", path_text(in / "x.json")},
         "The stop file must not be one of the --path entries: " + (in / "x.json.stop").string()},
        {analyse + QStringList{"--path", path_text(in), "--review-file", path_text(docs / "precious.doc")},
         "The review file already exists and is not a Tessary status or review file: " +
             (docs / "precious.doc").string()},
        {analyse + QStringList{"--path", path_text(in), "--status-file", path_text(docs / "notes.txt")},
         "The status file already exists and is not a Tessary status or review file: " +
             (docs / "notes.txt").string()},
        // Without --review-file the plan goes beside the status file.
        {analyse + QStringList{"--path", path_text(in), "--status-file", path_text(docs / "job.json")},
         "The review file already exists and is not a Tessary status or review file: " +
             (docs / "job.review.json").string()},
        {{"--headless-apply", "--review-file", path_text(work / "plan.json"), "--status-file", path_text(docs / "notes.txt")},
         "The status file already exists and is not a Tessary status or review file: " +
             (docs / "notes.txt").string()},
        {analyse + QStringList{"--path", path_text(config)},
         "Path contains the program's configuration folder: " + config.string()},
        {analyse + QStringList{"--path", path_text(config / "Tessary")},
         "Path is the program's configuration folder: " + (config / "Tessary").string()},
        {{"--headless-apply", "--review-file", path_text(work / "config-plan.json")},
         "Path is the program's configuration folder: " + (config / "Tessary").string()},
        {analyse + QStringList{"--path", path_text(env().data_home())},
         "Path contains the program's model folder: " + env().data_home().string()},
        {analyse + QStringList{"--path", path_text(env().cache_home())},
         "Path contains the program's log folder: " + env().cache_home().string()},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        // Taken anew for each row, so a change is reported under the command that made it and does
        // not fail the rows after it.
        const auto work_before = snapshot(work);
        const auto config_before = snapshot(config / "Tessary");
        const auto outcome = run_tessary(row.arguments);
        EXPECT_EQ(outcome.exit_code, 2) << outcome.out << outcome.err;
        // On standard error when the command line is read, in the status
        // when the plan is.
        EXPECT_NE((outcome.err + outcome.out).find(row.error), std::string::npos) << outcome.out << outcome.err;
        EXPECT_EQ(snapshot(work), work_before);
        EXPECT_EQ(snapshot(config / "Tessary"), config_before);
    }
    // One count over all the rows: the refusals come before any file name is sent to the model.
    EXPECT_EQ(endpoint.chat_requests(), 0u);

    // The same job with its own files where they belong: a status file of an
    // earlier job and an empty file the caller reserved are replaced.
    std::ofstream(work / "job.json") << kOldStatus;
    // An empty file holds nothing to lose, so it may be replaced although it is not a status or a
    // plan.
    std::ofstream(work / "reserved.json") << "";
    const auto review = run_tessary({"--headless", "--operation", "categorize", "--review-only", "--path", path_text(in),
                                     "--status-file", path_text(work / "job.json"), "--review-file",
                                     path_text(work / "reserved.json")});
    ASSERT_EQ(review.exit_code, 0) << review.out << review.err;
    EXPECT_EQ(read_json(work / "job.json").value("status").toString(), "review_required");
    // Depends on the run before it: reserved.json now holds the plan that run wrote, and job.json
    // its review_required status, which this run replaces in turn. That is why the review's exit
    // code is asserted rather than expected.
    const auto applied = run_tessary({"--headless-apply", "--review-file", path_text(work / "reserved.json"),
                                      "--status-file", path_text(work / "job.json")});
    ASSERT_EQ(applied.exit_code, 0) << applied.out << applied.err;
    // The model's answer "Finance : Taxes" becomes the folders Finance/Taxes below the input
    // folder.
    EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "a.txt"));
}

// Asks the two checks directly, without starting the program, which reaches cases that are awkward
// to build from a command line.
TEST_F(HeadlessJobPathsTest, WhatMayBeReplacedAndWhichTargetsReachAProgramFolder)
{
    ::mkfifo((docs / "pipe").c_str(), 0600);
    std::ofstream(docs / "empty.json") << "";
    std::ofstream(docs / "status.json") << kOldStatus;
    std::ofstream(docs / "plan.json") << R"({"schemaVersion": 1, "kind": "tsry.headlessReviewPlan", "entries": []})";
    std::ofstream(docs / "other.json") << R"({"schemaVersion": 1, "kind": "something else"})";
    // Starts like a JSON object after some spaces and mentions a status, but the string never
    // ends. Neither the first character nor a search for the word may decide.
    std::ofstream(docs / "letter.txt") << "   {\"status\": \"not json at all";
    // The link is judged by the file it leads to: it gets the letter's reason, not the one for
    // something that is not a regular file.
    fs::create_symlink(docs / "letter.txt", docs / "link.json");
    const std::string not_ours = "already exists and is not a Tessary status or review file";
    // Each name goes with the reason expected for refusing it; an empty reason means the file may
    // be replaced. The pipe has no writer, and opening one plainly for reading would wait for a
    // writer, so its row also needs an answer that comes without such a wait.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"missing.json", ""},      {"empty.json", ""},      {"status.json", ""}, {"plan.json", ""},
        {"other.json", not_ours},  {"letter.txt", not_ours}, {"link.json", not_ours},
        {"pipe", "is not a regular file"},
        {".", ""}, // a folder: the write fails and says so
    };
    // A fresh string for each name, so the second check also shows that a file which may be
    // replaced leaves the reason empty.
    for (const auto& [name, reason] : files) {
        std::string why;
        EXPECT_EQ(HeadlessJobPaths::may_replace(docs / name, &why), reason.empty()) << name;
        EXPECT_EQ(why, reason) << name;
    }

    // The program folder sits behind a hidden folder, which no analysis lists.
    const fs::path root = work / "tree";
    const fs::path own = root / "home" / ".local" / "app";
    fs::create_directories(own / "sub");
    fs::create_directories(root / "home" / "apple");
    fs::create_symlink(own, root / "shortcut");
    const std::vector<HeadlessJobPaths::ProgramFolder> folders = {{"configuration folder", own}};
    // An empty text means no refusal. The home folder is accepted although the program folder lies
    // below it, because the way there leads through .local; naming .local itself is refused. The
    // last rows reach the same folder through a link and through "..", so paths have to be
    // resolved before they are compared.
    const std::vector<std::pair<fs::path, std::string>> targets = {
        {root / "home", ""},
        {root / "home" / "apple", ""},
        {own.parent_path().parent_path() / "." / ".local", "Path contains"},
        {own, "Path is"},
        {root / "shortcut", "Path is"},
        {own / "sub", "Path lies inside"},
        {root / "shortcut" / "sub" / "..", "Path is"},
    };
    for (const auto& [target, refusal] : targets) {
        const auto found = HeadlessJobPaths::target_refusal(target, folders);
        EXPECT_EQ(found.has_value(), !refusal.empty()) << target;
        if (found) {
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for a prefix and the message may go on after it. The message names the target as it
            // was given: for the shortcut it shows the shortcut's path, not the folder behind it.
            EXPECT_EQ(found->rfind(refusal + " the program's configuration folder: " + target.string(), 0), 0u)
                << *found;
        }
    }
}

// Calls the job in this process, since the command line would refuse these options before a job
// began.
TEST_F(HeadlessJobPathsTest, TheJobsOwnFilesAreNeverEntriesEvenInsideTheFolder)
{
    // The command line refuses own files inside the folder; the job itself
    // still never takes them for entries (here named through a link).
    ScriptedModelEndpoint endpoint("Finance : Taxes");
    choose_custom_endpoint(endpoint.base_url());
    choose_sorting_mode(SortingMode::GeneratedCategories);
    std::ofstream(in / "job.json") << kOldStatus;
    std::ofstream(in / "plan.review.json") << R"({"schemaVersion": 1, "kind": "tsry.headlessReviewPlan"})";
    fs::create_directory_symlink(in, work / "link");

    HeadlessAnalysisCommand::Options options;
    options.operation = HeadlessAnalysisCommand::Operation::Categorize;
    // Files are moved in the same run, so an own file taken for an entry would end up in
    // Finance/Taxes, where the checks below look for it.
    options.review_mode = HeadlessAnalysisCommand::kReviewModeApplyWithoutReview;
    // The target is named through the link and the own files through the real folder. The same
    // file thus has two spellings, and comparing the paths as text would not recognise it.
    options.paths = {work / "link"};
    options.status_file = in / "job.json";
    options.review_file = in / "plan.review.json";
    options.job_id = "own-files";
    std::ostringstream out;
    std::ostringstream err;
    int code = -1;
    {
        // The reporter lives only in this block, so it is gone before the streams and the status
        // file are read. The streams are declared outside because the checks still need their text
        // afterwards.
        HeadlessStatusReporter status(options, out, err);
        code = HeadlessAnalysisJob::run(options, env().config_dir() / "Tessary" / "runtime",
                                        AnalysisRuntimeLock::Metadata{}, status);
    }
    ASSERT_EQ(code, 0) << out.str() << err.str();

    EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "a.txt"));
    EXPECT_TRUE(fs::exists(in / "Finance" / "Taxes" / "b.txt"));
    EXPECT_FALSE(fs::exists(in / "Finance" / "Taxes" / "job.json"));
    // Never moved as an entry; a job that applies at once writes no plan,
    // so the earlier one at its place goes.
    EXPECT_FALSE(fs::exists(in / "Finance" / "Taxes" / "plan.review.json"));
    EXPECT_FALSE(fs::exists(in / "plan.review.json"));
    const QJsonObject final_status = read_json(in / "job.json");
    // The earlier file said "completed" too, so this line alone does not show that the status was
    // written anew. The entry count does: the earlier file has none, which would read as 0.
    EXPECT_EQ(final_status.value("status").toString(), "completed") << out.str();
    // The two notes. With job.json and plan.review.json taken as entries it would be 4.
    EXPECT_EQ(final_status.value("entryCount").toInt(), 2);
    for (const auto& entry : final_status.value("entries").toArray()) {
        EXPECT_NE(entry.toObject().value("fileName").toString(), "job.json");
        EXPECT_NE(entry.toObject().value("fileName").toString(), "plan.review.json");
    }
    // One request for each note: the own files are not sent to the model either.
    EXPECT_EQ(endpoint.chat_requests(), 2u);
}

// Recognising a file as ours must not depend on how many bytes are read at a time. A quote, an
// escape or a key may be split between two pieces, so whatever the reader knows at the end of one
// piece has to carry over to the next.
TEST_F(HeadlessJobPathsTest, AnEarlierFileIsTakenForOursAlikeWhereverItsReadingIsCut)
{
    using Own = HeadlessJobPaths::OwnJson;
    struct Row {
        const char* name;
        std::string text;
        Own holds;
    };
    // What counts are members of the outermost object: a status needs its text together with a
    // jobId, a plan its kind. The same words deeper down or inside a string do not count, and
    // neither does a file that breaks off. When a member appears twice the last one decides: "s"
    // followed by the number 2 leaves no status text.
    const std::vector<Row> rows = {
        {"a status", R"({"schemaVersion": 1, "status": "completed", "jobId": "j", "entries": [{"status": "x"}]})",
         Own::Status},
        {"a plan in space", " \n{\"schemaVersion\": 1, \"kind\": \"tsry.headlessReviewPlan\", \"entries\": []}\n",
         Own::ReviewPlan},
        {"a user's document", R"({"title": "Taxes", "status": "draft", "pages": [1, 2]})", Own::None},
        {"an empty object", "{}", Own::None},
        {"the status only inside an entry", R"({"schemaVersion": 1, "jobId": "j", "entries": [{"status": "s"}]})",
         Own::None},
        {"the status only inside a string", R"({"schemaVersion": 1, "jobId": "j", "note": "\", \"status\": \"s"})",
         Own::None},
        // Two backslashes end the note, and the status follows.
        {"a note ending on an escaped backslash",
         R"({"schemaVersion": 1, "note": "a\\", "status": "s", "jobId": "j\\\\"})", Own::Status},
        // Three backslashes and a quote: the note and the file never end.
        {"a file cut inside a note", R"({"schemaVersion": 1, "status": "s", "jobId": "j", "note": "a\\\"})",
         Own::None},
        // Read as a layout, the first string in the entries never ends.
        {"a file cut inside an entry", R"({"schemaVersion": 1, "status": "s", "entries": ["x], "jobId": "j"})",
         Own::None},
        {"a status cut inside its entries", R"({"schemaVersion": 1, "status": "s", "jobId": "j", "entries": [{)",
         Own::None},
        {"trailing garbage", R"({"schemaVersion": 1, "kind": "tsry.headlessReviewPlan"} x)", Own::None},
        // A key spelled with an escape is read by a whole parse.
        {"a key with an escape", R"({"schemaVersion": 1, "st\u0061tus": "s", "jobId": "j"})", Own::Status},
        {"another key with an escape", R"({"schemaVersion": 1, "a\"b": 1, "kind": "tsry.headlessReviewPlan"})",
         Own::ReviewPlan},
        {"a telling value that is not JSON", R"({"schemaVersion": 1, "status": tru, "jobId": "j"})", Own::None},
        // Only the telling members are parsed when the layout is plain.
        {"another value that is not JSON", R"({"schemaVersion": 1, "status": "s", "jobId": "j", "x": tru})",
         Own::Status},
        {"the last of two status members", R"({"schemaVersion": 1, "status": "s", "jobId": "j", "status": 2})",
         Own::None},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto& [name, text, holds] = rows[row];
        SCOPED_TRACE(name);
        // A file of its own each (one seen to be ours is remembered).
        const fs::path file = docs / ("earlier-" + std::to_string(row) + ".json");
        // The stream is a temporary and closes at the end of this statement, so the whole text is
        // in the file before it is opened below. Binary mode keeps the file's size equal to
        // text.size(), which is passed on as the length to read.
        std::ofstream(file, std::ios::binary) << text;
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        // Pieces of every size down to one byte, each cutting the text at
        // its own places, and the whole text at once.
        for (std::size_t piece = 1; piece <= text.size(); ++piece) {
            // The two bytes of "{}" are read in pieces of 1 and then of 2; a longer text gets as
            // many readings as it has bytes. All of them share one descriptor, so a reading must
            // not depend on where the one before it left off.
            const Own found = HeadlessJobPaths::own_json_in(fd, text.size(), static_cast<qsizetype>(piece));
            EXPECT_EQ(static_cast<int>(found), static_cast<int>(holds)) << "pieces of " << piece << ": " << text;
        }
        ::close(fd);
        std::string why;
        // The check by path has to agree with the reading above: a status and a plan may both be
        // replaced, anything else may not.
        EXPECT_EQ(HeadlessJobPaths::may_replace(file, &why), holds != Own::None) << why;
    }
}
