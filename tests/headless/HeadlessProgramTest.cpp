/*
 * Runs the program as a child with headless command lines and checks its exit code, both output
 * streams, the status file and the folders it worked on. The fixture builds a work folder, a test
 * writes a plan or input files, and a snapshot taken before the run is compared with one taken
 * afterwards. The child shares the isolated configuration folder with the test, so the test can
 * hold the lock or plant a broken history for it. Exit codes expected here are 0 for success, 1
 * for a job or window that could not go ahead, 2 for wrong arguments and 3 for a held lock.
 */
#include "ChildProgram.hpp"
#include "FullFileSystem.hpp"
#include "IsolatedTest.hpp"
#include "NormalUser.hpp"

#include "analysis/AnalysisRuntimeLock.hpp"
#include "config/Utils.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "store/UndoManager.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

ProgramOutcome run_program(const QStringList& arguments)
{
    // The full name is needed: inside this unnamed namespace the plain name finds the one-argument
    // function above and hides the one that takes the program.
    return tessary::test::run_program(QStringLiteral(TESSARY_EXECUTABLE), arguments);
}

std::vector<QJsonObject> status_lines(const std::string& out)
{
    std::vector<QJsonObject> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // A line that does not parse fails the test but does not end the loop, so the remaining
        // lines keep their index and are checked as well.
        QJsonParseError error{};
        const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        lines.push_back(document.object());
    }
    return lines;
}

QJsonObject read_json(const fs::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    // A file that cannot be opened fails the test without stopping it; the caller goes on with an
    // empty object.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Maps each relative path to the file's content, so that two folder trees can be compared with ==.
// After write_plan, for example, "in/a.pdf" maps to "pdf" and "in/" to an empty text. A moved,
// changed, added or missing item makes the maps differ; times and permissions are not recorded.
std::map<std::string, std::string> snapshot(const fs::path& root)
{
    std::map<std::string, std::string> tree;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        const std::string relative = item.path().lexically_relative(root).string();
        if (item.is_directory()) {
            // The slash at the end keeps a folder apart from an empty file of the same name, and
            // lets an empty folder that a job left behind be noticed.
            tree[relative + "/"] = "";
        } else {
            std::ifstream in(item.path(), std::ios::binary);
            tree[relative] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return tree;
}

// The tests compare this text character by character, so a change to the program's usage has to be
// repeated here. It ends with a line break because the window's lines are appended directly to it.
std::string usage()
{
    return "Usage: tessary --headless --operation <categorize|rename|categorize-and-rename> --path <file-or-folder> "
           "[--path <file-or-folder> ...] [--status-file <json-file>] [--job-id <id>] [--review-file <json-file>] "
           "[--review-only|--auto-apply] [--include-subdirectories|--no-include-subdirectories] "
           "[--settings-overrides-file <json-file>]\n"
           "       tessary --headless-apply --review-file <json-file> [--status-file <json-file>] [--job-id <id>]\n";
}

class HeadlessProgramTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Qt allows one application object per process, so a later test reuses the first one. Qt
        // keeps references to argc and argv for the object's whole life, which is why they are
        // static too.
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "test_headless";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
        work = env().make_dir("work");
        fs::create_directories(work / "in");
        fs::create_directories(work / "out");
        // Only the path is put together here; the folder itself is not created. A test that needs
        // it beforehand has to make it.
        runtime_dir = env().config_dir() / "Tessary" / "runtime";
    }

    QString text(const fs::path& path) const { return QString::fromStdString(path.string()); }

    // Writes a plan with four entries, of which one can be applied. The file a.pdf may go to
    // out/Finance/Invoices, while the others are refused for a reserved category name, a file name
    // with a path in it and a folder outside the reviewed path. Passing another kind gives a plan
    // that is the same except for its type.
    fs::path write_plan(const std::string& kind = "tsry.headlessReviewPlan")
    {
        std::ofstream(work / "in" / "a.pdf") << "pdf";
        std::ofstream(work / "in" / "b.txt") << "text";
        const std::string in = (work / "in").string();
        std::ofstream(work / "plan.json") << R"({"schemaVersion": 1, "kind": ")" << kind
                                          << R"(", "operation": "categorize", "paths": [")" << in
                                          << R"("], "applyOptions": {"baseDir": ")" << (work / "out").string()
                                          << R"(", "undoDir": ")" << (work / "undo").string()
                                          << R"("}, "entries": [
            {"filePath": ")" << in << R"(", "fileName": "a.pdf", "category": "Finance", "subcategory": "Invoices"},
            {"filePath": ")" << in << R"(", "fileName": "b.txt", "category": "con", "subcategory": "Notes"},
            {"filePath": ")" << in << R"(", "fileName": "../outside.txt", "category": "A", "subcategory": "B"},
            {"filePath": ")" << work.string() << R"(", "fileName": "outside.txt", "category": "A", "subcategory": "B"}]})";
        // Both refused outside entries lead to this real file, since in/../outside.txt is the same
        // path. If a check were missing, the file would move and the test would see it.
        std::ofstream(work / "outside.txt") << "keep";
        return work / "plan.json";
    }

    fs::path work;
    fs::path runtime_dir;
};

} // namespace

// As a cron job runs it: no display, nothing of Qt's platform chosen.
TEST_F(HeadlessProgramTest, HelpAndCommandErrors)
{
    // The children inherit the environment of this process, so these three objects have to stay
    // alive until the last run of the test.
    const ScopedEnvVar no_platform("QT_QPA_PLATFORM", std::nullopt);
    const ScopedEnvVar no_display("DISPLAY", std::nullopt);
    const ScopedEnvVar no_wayland("WAYLAND_DISPLAY", std::nullopt);

    const auto help = run_program({"--headless-help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_EQ(help.out, usage());

    // --help and -h print the usage and the window's line in every mode.
    const std::string window_line =
        "       tessary [--test] [--development]   opens the window (needs an X11 or Wayland display)\n"
        "       tessary --show-review-history      opens the review history (in the running window if there is one)\n";
    // The plan has to exist before the snapshot below, or the plan and its input files would count
    // as changes made by a run.
    const fs::path plan = write_plan();
    // Help wins over whatever else is on the command line, even a complete job request. Comparing
    // the whole output also shows that no status line of a job was printed.
    for (const QStringList& arguments : std::vector<QStringList>{
             {"--help"}, {"-h"}, {"--test", "--help"}, {"--headless", "--help"}, {"--headless-apply", "-h"},
             {"--headless", "--operation", "categorize", "--path", text(work / "in"), "--help"},
             {"--self-test", "-h"}}) {
        const auto outcome = run_program(arguments);
        EXPECT_EQ(outcome.exit_code, 0) << arguments.join(' ').toStdString() << outcome.err;
        EXPECT_EQ(outcome.out, usage() + window_line) << arguments.join(' ').toStdString();
    }

    // The window without a display: one line saying what to use instead.
    const std::string no_display_line = "No display was found: the window cannot open. For a job without a window "
                                        "use --headless; see --headless-help.\n";
    // The empty list is a plain start of the program without arguments.
    for (const QStringList& arguments : std::vector<QStringList>{{}, {"--test"}}) {
        const auto outcome = run_program(arguments);
        EXPECT_EQ(outcome.exit_code, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.err, no_display_line) << arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.out, "");
    }
    // An option nobody knows is a command error before any display is looked for.
    const auto version = run_program({"--version"});
    EXPECT_EQ(version.exit_code, 2) << version.err;
    EXPECT_EQ(version.err, "Unrecognized argument: --version.\n" + usage() + window_line);
    EXPECT_EQ(version.out, "");

    // Every other problem is an argument error: the line and the usage on
    // the error stream, exit 2, no status file, nothing moved.
    const auto before = snapshot(work);
    // Most rows pass this path although no status file may appear. Because it lies in the work
    // folder, a file written by mistake would change the snapshot.
    const QString status = text(work / "s.json");
    struct Row {
        QStringList arguments;
        std::string first_line;
    };
    // Each row pairs a wrong command line with the first line it must cause. An option written as
    // name=value is reported by its name alone, as the last row shows, and a misspelled option is
    // reported before the value that follows it.
    const std::vector<Row> rows = {
        {{"--headless", "--operation", "sort", "--path", "X"}, "Unsupported headless operation: sort."},
        {{"--headless-apply"}, "A --review-file value is required for --headless-apply."},
        {{"--headless", "--operation", "categorize"}, "At least one --path value is required."},
        // Options nobody knows, and values without an option.
        {{"--headless-apply", "--review-file", text(plan), "--dry-run", "--status-file", status},
         "Unrecognized headless argument: --dry-run."},
        {{"--headless", "--operation", "categorize", "--path", text(work / "in"), "--status-fiel", status},
         "Unrecognized headless argument: --status-fiel."},
        {{"--headless", "--operation", "categorize", "--path", text(work / "in"), text(work / "out"), "--status-file",
          status},
         "Unrecognized headless argument: " + (work / "out").string() + "."},
        {{"--headless-apply", "--review-file", text(plan), "-platform", "offscreen", "--status-file", status},
         "Unrecognized headless argument: -platform."},
        // Options an apply job does not use: the plan says how to apply.
        {{"--headless-apply", "--review-file", text(plan), "--review-only", "--status-file", status},
         "Option not used by --headless-apply: --review-only."},
        {{"--headless-apply", "--review-file", text(plan), "--status-file", status, "--settings-overrides-file=o.json"},
         "Option not used by --headless-apply: --settings-overrides-file."},
    };
    for (const auto& row : rows) {
        const auto outcome = run_program(row.arguments);
        EXPECT_EQ(outcome.exit_code, 2) << row.first_line;
        EXPECT_EQ(outcome.out, "") << row.first_line;
        // The text is searched for, not compared as a whole, so other lines on the error stream do
        // not fail the row.
        EXPECT_NE(outcome.err.find(row.first_line + "\n" + usage()), std::string::npos) << outcome.err;
        EXPECT_EQ(snapshot(work), before) << row.first_line;
    }

    // The program's own options are still accepted beside a job.
    const auto own = run_program({"--headless-apply", "--review-file", text(plan), "--development"});
    // This command is valid and applies the plan, so it has to come after the last comparison with
    // the earlier snapshot.
    EXPECT_EQ(own.exit_code, 0) << own.err;
}

// Follows one plan all the way: the job moves the single valid entry, skips three without failing,
// and the undo brings the folders back to their first state.
TEST_F(HeadlessProgramTest, AppliesAHandWrittenPlanAndTheUndoRestoresBothFolders)
{
    const fs::path plan = write_plan();
    const auto before = snapshot(work);
    const fs::path status = work / "s.json";
    const auto outcome = run_program({"--headless-apply", "--review-file", text(plan), "--status-file", text(status)});
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;

    EXPECT_TRUE(fs::exists(work / "out" / "Finance" / "Invoices" / "a.pdf"));
    EXPECT_TRUE(fs::exists(work / "in" / "b.txt"));
    EXPECT_TRUE(fs::exists(work / "outside.txt"));

    const auto lines = status_lines(outcome.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].value("message").toString(), "Headless command accepted and runtime lock acquired.");
    // The lock is taken while the operation is still unknown. The next line can name it because it
    // comes from the plan, but the lock keeps the description it was given at the start, so the
    // last line still says "Headless unknown".
    EXPECT_EQ(lines[0].value("operation").toString(), "unknown");
    EXPECT_EQ(lines[1].value("message").toString(), "Applying approved headless review plan.");
    EXPECT_EQ(lines[1].value("operation").toString(), "categorize");
    EXPECT_EQ(lines[2].value("lock").toObject().value("description").toString(), "Headless unknown");

    const QJsonObject final_status = read_json(status);
    // The status file holds the same object as the last line printed, so a caller may read either
    // of them.
    EXPECT_EQ(final_status, lines[2]);
    EXPECT_EQ(final_status.value("status").toString(), "completed");
    EXPECT_EQ(final_status.value("message").toString(),
              "Headless categorize applied approved review. Review entries: 4. Moved: 1. Renamed: 0. Skipped: 3.");
    EXPECT_EQ(final_status.value("reviewFile").toString(), text(plan));
    EXPECT_EQ(final_status.value("reviewRequired"), QJsonValue(false));
    EXPECT_EQ(final_status.value("apply").toObject().value("undoPlanSaved"), QJsonValue(true));
    const QJsonArray entries = final_status.value("entries").toArray();
    // The entries of the status keep the order of the plan: index 0 is the moved a.pdf, and 1 to 3
    // are the refused ones, each with its own reason.
    EXPECT_EQ(entries.at(1).toObject().value("message").toString(), "Category or subcategory is a reserved name.");
    EXPECT_EQ(entries.at(2).toObject().value("message").toString(), "Entry file name is not a single path component.");
    EXPECT_EQ(entries.at(3).toObject().value("message").toString(), "Entry lies outside the reviewed paths.");
    // The lock's metadata must be gone once the child has ended, or it would still describe a
    // finished job.
    EXPECT_FALSE(fs::exists(runtime_dir / AnalysisRuntimeLock::kMetadataFileName));

    // The undo manager receives a pointer to the registry, so the registry is declared first and
    // is destroyed last.
    StorageProviderRegistry registry;
    const UndoManager undo((work / "undo").string(), &registry);
    const auto plan_path = undo.latest_plan_path();
    ASSERT_TRUE(plan_path.has_value());
    const QJsonArray created = read_json(plan_path->toStdString())
                                   .value("entries")
                                   .toArray()
                                   .at(0)
                                   .toObject()
                                   .value("created_directories")
                                   .toArray();
    // The folders are listed with the outer one first. The job had to create both, and the undo
    // must remove both: a remaining "out/Finance/" would be an extra key in the last comparison.
    EXPECT_EQ(created, (QJsonArray{text(work / "out" / "Finance"), text(work / "out" / "Finance" / "Invoices")}));
    EXPECT_EQ(undo.undo_plan(*plan_path).restored_count, 1);
    auto after = snapshot(work);
    for (const auto& name : {"undo/", "s.json"}) {
        // Only the key of the undo folder itself is erased, not the keys of files inside it. A
        // plan file still there after the undo would therefore fail the comparison.
        after.erase(name);
    }
    EXPECT_EQ(after, before);
}

// The undo plan goes to a disk that is full: the job moves nothing and fails
// with that reason, trying once.
TEST_F(HeadlessProgramTest, AnApplyWhoseUndoPlanCannotBeSavedMovesNothingAndFails)
{
    FullFileSystem disk(1u << 20);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no file system can be mounted here";
    }
    const std::string in = (work / "in").string();
    std::string entries;
    // Many entries make repeated attempts visible: a job that tried to save the undo plan again
    // for each file would log up to 40 failures instead of one.
    for (int i = 0; i < 40; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        std::ofstream(work / "in" / name) << "file " << i;
        entries += std::string(i == 0 ? "" : ",") + R"({"filePath": ")" + in + R"(", "fileName": ")" + name +
                   R"(", "category": "Finance", "subcategory": "Taxes"})";
    }
    const fs::path undo = disk.root() / "undo";
    std::ofstream(work / "plan.json") << R"({"schemaVersion": 1, "kind": "tsry.headlessReviewPlan", )"
                                      << R"("operation": "categorize", "paths": [")" << in
                                      << R"("], "applyOptions": {"baseDir": ")" << (work / "out").string()
                                      << R"(", "undoDir": ")" << undo.string() << R"("}, "entries": [)" << entries
                                      << "]}";
    const auto before = snapshot(work);
    // The disk is filled last, just before the run, so that saving the undo plan there is what
    // runs out of space. The files to sort and the status file are in the work folder.
    disk.fill();

    const fs::path status = work / "s.json";
    const auto outcome =
        run_program({"--headless-apply", "--review-file", text(work / "plan.json"), "--status-file", text(status)});
    EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
    const QJsonObject final_status = read_json(status);
    EXPECT_EQ(final_status.value("status").toString().toStdString(), "failed");
    EXPECT_EQ(final_status.value("message").toString().toStdString(),
              "Headless categorize apply failed: the undo plan could not be saved. Review entries: 40. Moved: 0. "
              "Renamed: 0. Skipped: 40.");
    // The reason given by the system is passed on together with the folder, so the user can tell a
    // full disk from a wrong path.
    EXPECT_EQ(final_status.value("error").toString().toStdString(),
              "Could not write an undo plan in '" + undo.string() + "': No space left on device");
    auto after = snapshot(work);
    // The status file is the only new item allowed. An empty category folder left in out would
    // fail the comparison just as a moved file would.
    after.erase("s.json");
    EXPECT_EQ(after, before);

    std::ifstream log(env().cache_home() / "Tessary" / "logs" / "core.log");
    const std::string text((std::istreambuf_iterator<char>(log)), {});
    // The status cannot show how often saving was tried, so the log messages are counted. Each
    // search starts one character after the last match, which counts every message once and ends
    // at npos.
    std::size_t attempts = 0;
    for (std::size_t at = text.find("Failed to write undo plan"); at != std::string::npos;
         at = text.find("Failed to write undo plan", at + 1)) {
        ++attempts;
    }
    EXPECT_EQ(attempts, 1u) << text;
}

TEST_F(HeadlessProgramTest, APlanOfAnotherKindIsNotLoaded)
{
    // The kind differs from the accepted one in a single capital letter, so the comparison has to
    // be exact and must not ignore case.
    const fs::path plan = write_plan("tsry.HeadlessReviewPlan");
    const auto outcome = run_program({"--headless-apply", "--review-file", text(plan)});
    EXPECT_EQ(outcome.exit_code, 1);
    const auto lines = status_lines(outcome.out);
    // The job ends after the line that accepts the command and the one that reports the failure;
    // the line about applying the plan is not printed.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].value("status").toString(), "failed");
    EXPECT_EQ(lines[1].value("message").toString(), "Could not load approved headless review plan.");
    EXPECT_EQ(lines[1].value("error").toString(), "Review plan has an unsupported schema.");
    EXPECT_TRUE(fs::exists(work / "in" / "a.pdf"));
    // A failure after the lock was taken has to release it too, or the next job would be blocked.
    EXPECT_FALSE(fs::exists(runtime_dir / AnalysisRuntimeLock::kMetadataFileName));
}

TEST_F(HeadlessProgramTest, ASecondJobIsBlockedByTheHolderOfTheLock)
{
    const fs::path plan = write_plan();
    // The test process plays the part of the window. The lease is kept in a local variable and so
    // holds the lock until the test ends, through the whole run of the child.
    AnalysisRuntimeLock::Metadata holder;
    holder.owner = AnalysisRuntimeLock::Owner::Gui;
    holder.job_id = "window-job";
    holder.description = "Main window analysis";
    std::string error;
    auto lease = AnalysisRuntimeLock(runtime_dir).try_acquire(holder, &error);
    ASSERT_TRUE(lease.has_value()) << error;

    const auto outcome = run_program({"--headless-apply", "--review-file", text(plan), "--status-file",
                                      text(work / "s.json")});
    // A held lock has an exit code of its own, so a script can tell "try again later" from a
    // failed job.
    EXPECT_EQ(outcome.exit_code, 3);
    const QJsonObject status = read_json(work / "s.json");
    EXPECT_EQ(status.value("status").toString(), "blocked");
    EXPECT_EQ(status.value("message").toString(), "Another analysis job is already running.");
    const QJsonObject lock = status.value("lock").toObject();
    EXPECT_EQ(lock.value("owner").toString(), "gui");
    // The process id in the status is that of this test, the holder, and not that of the blocked
    // child. It is written as text, not as a number.
    EXPECT_EQ(lock.value("pid").toString(), QString::number(::getpid()));
    EXPECT_EQ(lock.value("jobId").toString(), "window-job");
    EXPECT_EQ(lock.value("description").toString(), "Main window analysis");
    EXPECT_TRUE(fs::exists(work / "in" / "a.pdf"));
}

// A runtime folder that takes no lock file: the job fails and says where and
// why, instead of reporting another job that does not exist.
TEST_F(HeadlessProgramTest, ALockThatCannotBeCreatedFailsTheJobWithItsReason)
{
    // Permission bits do not stop root from creating files, so under root the test runs itself
    // again as a normal user and takes over that result. The second run skips this branch and does
    // the real work.
    if (NormalUser::is_root()) {
        if (!NormalUser::can_rerun_current_test()) {
            GTEST_SKIP() << "the normal user cannot reach this test program";
        }
        const auto outcome = NormalUser::rerun_current_test();
        EXPECT_EQ(outcome.exit_code, 0) << outcome.out;
        return;
    }
    const fs::path plan = write_plan();
    fs::create_directories(runtime_dir);
    // Reading and entering the folder stay possible, but without the write permission no lock file
    // can be created in it.
    fs::permissions(runtime_dir, fs::perms::owner_read | fs::perms::owner_exec);
    const auto outcome = run_program({"--headless-apply", "--review-file", text(plan), "--status-file",
                                      text(work / "s.json")});
    EXPECT_EQ(outcome.exit_code, 1) << outcome.err;
    const QJsonObject status = read_json(work / "s.json");
    EXPECT_EQ(status.value("status").toString(), "failed");
    EXPECT_EQ(status.value("message").toString(), "Could not create the shared analysis runtime lock.");
    EXPECT_EQ(status.value("error").toString().toStdString(),
              "Could not create the analysis lock '" + (runtime_dir / "analysis-runtime.lock").string() +
                  "': Permission denied");
    EXPECT_TRUE(fs::exists(work / "in" / "a.pdf"));
    // The permissions are given back so that the folder can be cleaned up. The checks above use
    // EXPECT, not ASSERT, so a failed one does not skip this line.
    fs::permissions(runtime_dir, fs::perms::owner_all);
}

TEST_F(HeadlessProgramTest, WithoutAModelTheJobIsBlockedAndAStaleStopFileGoes)
{
    const fs::path status = work / "s.json";
    const fs::path stop = work / "s.json.stop";
    std::ofstream(stop) << "";
    // Both times are set far into the past, which makes the stop file much older than the job. The
    // job must remove it and go on to the check for a model, not take it as a request to stop.
    const struct timeval old_times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimes(stop.c_str(), old_times), 0);
    std::ofstream(work / "in" / "a.txt") << "text";

    const auto outcome = run_program({"--headless", "--operation", "categorize", "--path", text(work / "in"),
                                      "--status-file", text(status), "--job-id", "job-9"});
    // The status is "blocked" as with a held lock, but the exit code is 1 and not 3: waiting does
    // not help here, the user has to act. The actionRequired value below names that step.
    EXPECT_EQ(outcome.exit_code, 1);
    const QJsonObject final_status = read_json(status);
    EXPECT_EQ(final_status.value("status").toString(), "blocked");
    EXPECT_EQ(final_status.value("message").toString(),
              "Tessary needs an LLM selection before this job can run. Choose or download an LLM in the Tessary "
              "window (Settings > Select LLM), then run the job again.");
    EXPECT_EQ(final_status.value("error").toString(),
              "Analysis error: LLM is not selected. Open the app and choose an LLM before running headless "
              "categorization.");
    EXPECT_EQ(final_status.value("actionRequired").toString(), "select_llm");
    EXPECT_EQ(final_status.value("actionLabel").toString(), "Select LLM");
    EXPECT_EQ(final_status.value("jobId").toString(), "job-9");
    EXPECT_FALSE(fs::exists(stop));

    // A job id with a slash is refused as a wrong argument, with exit code 2, before the missing
    // model matters.
    const auto bad_id = run_program({"--headless", "--operation", "categorize", "--path", text(work / "in"),
                                     "--job-id", "a/b"});
    EXPECT_EQ(bad_id.exit_code, 2);
}

// A history file that is not a database: the apply moves the batch with its
// undo plan, and the final status says that the history could not record it
// and why.
TEST_F(HeadlessProgramTest, AnApplyWhoseHistoryCannotRecordTheBatchSaysSo)
{
    const fs::path config = env().config_dir() / "Tessary";
    // The program has not run yet in this test, so the folder is created here before the broken
    // history is written into it.
    fs::create_directories(config);
    std::ofstream(config / "review_history.sqlite")
        << "this is a text file, not a database, and long enough to have a header page";
    const fs::path plan = write_plan();
    const fs::path status = work / "s.json";
    const auto outcome = run_program({"--headless-apply", "--review-file", text(plan), "--status-file", text(status)});
    // A history that cannot be used does not fail the job: the files are moved, the exit code
    // stays 0 and the status is "completed".
    ASSERT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;

    EXPECT_TRUE(fs::exists(work / "out" / "Finance" / "Invoices" / "a.pdf"));
    const QJsonObject final_status = read_json(status);
    EXPECT_EQ(final_status.value("status").toString(), "completed");
    // The message begins as it does for a normal run with this plan, with one file moved and three
    // skipped, and the note about the history follows. Scripts that read only the counts still
    // find them in the same place.
    EXPECT_EQ(final_status.value("message").toString().toStdString(),
              "Headless categorize applied approved review. Review entries: 4. Moved: 1. Renamed: 0. Skipped: 3. The "
              "review history could not record this batch: file is not a database. Its undo plan was saved as "
              "usual.");
    // The undo plan does not depend on the history, so the batch can still be taken back.
    EXPECT_EQ(final_status.value("apply").toObject().value("undoPlanSaved"), QJsonValue(true));
}
