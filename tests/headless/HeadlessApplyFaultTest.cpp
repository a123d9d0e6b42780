// Kills a real apply at random points and checks that nothing is lost.
#include "IsolatedTest.hpp"
#include "KilledApplyTrial.hpp"

#include "config/Utils.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UndoManager.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

// Runs the real program as a child process, kills it with SIGKILL after a random delay and
// inspects the folders it leaves behind. Both tests work alike: an uninterrupted calibration run
// gives the time span, then each trial builds fresh folders and a plan, spawns the apply, sleeps,
// kills, reaps the child and checks the files. The first test leaves the checks to
// KilledApplyTrial; the second moves larger files to /dev/shm, does its own checks and starts the
// program once more over the same plan. A child finds its configuration through
// TESSARY_CONFIG_DIR, so that variable must be set before each spawn.
extern char** environ;

using namespace tessary::test;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kFiles = KilledApplyTrial::kFiles;
constexpr int kTrials = 24;

// Starts the program without waiting for it and returns its pid, or -1 if it could not be started.
// The caller has to reap the child with wait_for.
pid_t spawn(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        // posix_spawn takes non-const pointers but does not write through them. They point into
        // the caller's strings, which outlive the call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output goes to /dev/null, so its status lines do not mix with the test's own
    // output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    {
        // The child receives a copy of environ as it is at this moment; the lock is held so that
        // the environment is not changed under the call by code that takes the same lock.
        auto lock = Utils::lock_environment();
        if (posix_spawn(&pid, TESSARY_EXECUTABLE, &actions, nullptr, argv.data(), environ) != 0) {
            pid = -1;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int wait_for(pid_t pid)
{
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so EINTR starts it again. The
    // result is the raw wait status, to be read with WIFEXITED and WEXITSTATUS.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

std::string content_of(int i)
{
    return KilledApplyTrial::content_of(i);
}

std::string read_text(const fs::path& path)
{
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string, so existence has to be tested separately where it matters.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One trial's folders (sources, destination, undo plans, configuration)
// and the review plan that the headless apply runs.
struct Trial : KilledApplyTrial {
    fs::path plan() const { return root / "plan.json"; }

    // Returns void because ASSERT_TRUE needs a void function. The plan is flushed and closed when
    // the QFile goes out of scope, before the caller can spawn the program that reads it.
    void prepare() const
    {
        prepare_sources();
        QJsonArray entries;
        // Each entry names the source folder and the file name separately; the category and
        // subcategory come from the same helpers of the base that belong to file i.
        for (int i = 0; i < kFiles; ++i) {
            entries.append(QJsonObject{{"filePath", QString::fromStdString(in().string())},
                                       {"fileName", QString::fromStdString(source(i).filename().string())},
                                       {"category", QString::fromStdString(category_of(i))},
                                       {"subcategory", QString::fromStdString(subcategory_of(i))}});
        }
        const QJsonObject document{
            {"schemaVersion", 1},
            {"kind", "tsry.headlessReviewPlan"},
            {"operation", "categorize"},
            {"paths", QJsonArray{QString::fromStdString(in().string())}},
            {"applyOptions", QJsonObject{{"baseDir", QString::fromStdString(out().string())},
                                         {"undoDir", QString::fromStdString(undo().string())}}},
            {"entries", entries}};
        QFile file(QString::fromStdString(plan().string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(document).toJson());
    }

    std::vector<std::string> command() const
    {
        // The first element is only the child's argv[0]; spawn names the executable to run by
        // itself.
        return {TESSARY_EXECUTABLE, "--headless-apply", "--review-file", plan().string(), "--status-file",
                (root / "status.json").string()};
    }
};

class HeadlessApplyFaultTest : public IsolatedTest {
protected:
    // Runs the trial's apply to its end; the time it took.
    Clock::duration run_to_end(const Trial& trial)
    {
        // A configuration folder per trial keeps the history of one run out of the next.
        env().set("TESSARY_CONFIG_DIR", trial.config().string());
        const auto start = Clock::now();
        const pid_t pid = spawn(trial.command());
        // EXPECT rather than ASSERT, since a function that returns a value cannot use the fatal
        // form.
        EXPECT_GT(pid, 0);
        const int status = wait_for(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return Clock::now() - start;
    }
};

} // namespace

TEST_F(HeadlessApplyFaultTest, AKilledApplyLosesNothingAndItsPlanUndoesIt)
{
    // How long a whole job takes here, to spread the kills over it.
    Trial calibration{{env().make_dir("calibration")}};
    calibration.prepare();
    const auto full = run_to_end(calibration);
    for (int i = 0; i < kFiles; ++i) {
        // The calibration must have moved every file correctly, otherwise its duration says
        // nothing about a whole job.
        ASSERT_EQ(read_text(calibration.destination(i)), content_of(i));
    }
    const auto full_us = std::chrono::duration_cast<std::chrono::microseconds>(full).count();

    std::mt19937 random(15); // fixed seed: the same kill points every run
    // The range reaches a tenth past the measured time: with a full run of 200 ms the delays lie
    // between 0 and 220 ms, so some kills may come before the first move and some after the last.
    std::uniform_int_distribution<long long> delay_us(0, full_us + full_us / 10);
    int interrupted_midway = 0;
    for (int t = 0; t < kTrials; ++t) {
        SCOPED_TRACE("trial " + std::to_string(t));
        Trial trial{{env().make_dir("trial" + std::to_string(t))}};
        trial.prepare();
        env().set("TESSARY_CONFIG_DIR", trial.config().string());

        const pid_t pid = spawn(trial.command());
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(pid, SIGKILL);
        // Reaping the child also makes sure that it is gone before its folders are inspected; a
        // kill that came too late simply finds a finished run.
        wait_for(pid);

        std::set<int> moved;
        const auto problems = trial.check_after_kill(moved, (trial.config() / "Tessary").string());
        // Non-fatal failures, so that all problems of a trial are reported and the later trials
        // still run.
        for (const auto& problem : problems) ADD_FAILURE() << problem;
        // Counts the trials where some but not all files had moved. The number is only printed,
        // because where a kill lands depends on the machine.
        if (!moved.empty() && moved.size() < static_cast<std::size_t>(kFiles)) ++interrupted_midway;
    }
    std::cout << "[          ] " << interrupted_midway << " of " << kTrials << " kills landed mid-batch (full run "
              << full_us / 1000 << " ms)\n";
}

namespace {

constexpr int kLargeFiles = 8;
constexpr std::size_t kLargeFileBytes = 3 * 1024 * 1024;
constexpr int kCrossDeviceTrials = 20;

// The seed depends on the index, so each file has its own repeatable content, and a mix-up of two
// files shows as a difference. Each draw supplies one byte, its low eight bits.
std::string large_content(int i)
{
    std::mt19937 random(static_cast<unsigned>(1000 + i));
    std::string bytes(kLargeFileBytes, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

fs::path destination_of(const Trial& trial, int i)
{
    // Has to agree with the category and subcategory written into the plan below: file 7 goes to
    // Cat1/Sub/f7.bin, since 7 % 3 is 1.
    return trial.out() / ("Cat" + std::to_string(i % 3)) / "Sub" / ("f" + std::to_string(i) + ".bin");
}

// Each file is visible under its own name at its source, its destination or
// both, byte for byte: the message of the first file that is not.
std::string check_visible(const Trial& trial, const std::vector<std::string>& contents, const fs::path& source_dir,
                          std::set<int>* only_at_destination)
{
    for (int i = 0; i < kLargeFiles; ++i) {
        const fs::path source = source_dir / ("f" + std::to_string(i) + ".bin");
        const fs::path destination = destination_of(trial, i);
        const bool at_source = fs::exists(source);
        const bool at_destination = fs::exists(destination);
        // Being in both places is accepted, as a copy can be complete while its source still
        // stands. Whatever is visible must be whole, so a half-written file under its final name
        // fails.
        if (!at_source && !at_destination) return "file " + std::to_string(i) + " is visible nowhere";
        if (at_source && read_text(source) != contents[i]) return "file " + std::to_string(i) + " differs at its source";
        if (at_destination && read_text(destination) != contents[i]) {
            return "file " + std::to_string(i) + " differs at its destination";
        }
        // A file counts as moved only once its source is gone. The set is optional and is
        // incomplete when the check returns early with a message.
        if (only_at_destination && at_destination && !at_source) only_at_destination->insert(i);
    }
    return {};
}

} // namespace

// Moves onto another file system copy the files, so a kill can land inside
// a copy: after any kill, and after the next start of the program, every file
// is visible under its own name, never only in a hidden folder.
TEST_F(HeadlessApplyFaultTest, AKilledMoveAcrossFileSystemsNeverHidesAFile)
{
    struct stat shm{};
    struct stat here{};
    // With equal device numbers a move could be a plain rename, and no copy would be there to
    // interrupt.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(env().root().c_str(), &here) != 0 || shm.st_dev == here.st_dev
        || ::access("/dev/shm", W_OK) != 0) {
        GTEST_SKIP() << "/dev/shm is not a second writable file system here; the cross-device kill test needs one";
    }
    std::vector<std::string> contents;
    for (int i = 0; i < kLargeFiles; ++i) contents.push_back(large_content(i));

    const auto prepare = [&](const std::string& name) {
        Trial trial{{env().make_dir(name)}};
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and is read only after the call.
        char pattern[] = "/dev/shm/tessary-kill-XXXXXX";
        EXPECT_NE(::mkdtemp(pattern), nullptr);
        const fs::path other = pattern;
        fs::create_directories(trial.in());
        QJsonArray entries;
        for (int i = 0; i < kLargeFiles; ++i) {
            // The temporary stream is closed at the end of the statement, so the source is
            // complete before the program starts.
            std::ofstream(trial.in() / ("f" + std::to_string(i) + ".bin"), std::ios::binary) << contents[i];
            entries.append(QJsonObject{{"filePath", QString::fromStdString(trial.in().string())},
                                       {"fileName", QString::fromStdString("f" + std::to_string(i) + ".bin")},
                                       {"category", "Cat" + QString::number(i % 3)},
                                       {"subcategory", "Sub"}});
        }
        const QJsonObject document{
            {"schemaVersion", 1},
            {"kind", "tsry.headlessReviewPlan"},
            {"operation", "categorize"},
            {"paths", QJsonArray{QString::fromStdString(trial.in().string())}},
            {"applyOptions", QJsonObject{{"baseDir", QString::fromStdString((other / "out").string())},
                                         {"undoDir", QString::fromStdString(trial.undo().string())}}},
            {"entries", entries}};
        QFile file(QString::fromStdString(trial.plan().string()));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(document).toJson());
        // The second folder lies outside the test's own root, so the callers remove it themselves.
        return std::make_pair(trial, other);
    };
    // The plan's destination root lies on the other file system. The kills
    // are spread over the moves, which begin when the destination root
    // appears (the start-up before them is long and moves nothing).
    const auto start_and_wait_for_moves = [](const Trial& trial, const fs::path& other) {
        const pid_t pid = spawn(trial.command());
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        // Polls every 100 microseconds to catch the start of the moves closely. After 30 seconds
        // it gives up and returns the pid all the same.
        while (!fs::exists(other / "out") && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return pid;
    };
    auto [calibration, calibration_other] = prepare("calibration");
    env().set("TESSARY_CONFIG_DIR", calibration.config().string());
    const pid_t calibration_pid = start_and_wait_for_moves(calibration, calibration_other);
    ASSERT_GT(calibration_pid, 0);
    // Measured from the same event at which a trial's delay begins, so the delays cover the moves
    // and not the start-up.
    const auto moves_start = Clock::now();
    const int calibration_status = wait_for(calibration_pid);
    const auto moves_us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - moves_start).count();
    ASSERT_TRUE(WIFEXITED(calibration_status) && WEXITSTATUS(calibration_status) == 0);
    {
        // A Trial rooted in the other folder, used only so that out() leads to the plan's
        // destination root. The sources stay under the first trial, which is why in() is passed
        // separately.
        const Trial out_view{{calibration_other}};
        std::set<int> moved;
        EXPECT_EQ(check_visible(out_view, contents, calibration.in(), &moved), "");
        EXPECT_EQ(moved.size(), static_cast<std::size_t>(kLargeFiles));
    }
    fs::remove_all(calibration_other);

    std::mt19937 random(29); // fixed seed: the same kill points every run
    // From the first sign of the moves up to their measured length: if they took 80 ms, the delays
    // lie between 0 and 80 ms.
    std::uniform_int_distribution<long long> delay_us(0, moves_us);
    int interrupted_midway = 0;
    int staging_left = 0;
    for (int t = 0; t < kCrossDeviceTrials; ++t) {
        SCOPED_TRACE("trial " + std::to_string(t));
        auto [trial, other] = prepare("cross" + std::to_string(t));
        const Trial out_view{{other}};
        env().set("TESSARY_CONFIG_DIR", trial.config().string());

        const pid_t pid = start_and_wait_for_moves(trial, other);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(pid, SIGKILL);
        wait_for(pid);

        std::set<int> moved;
        // Fatal, because the set of moved files is incomplete after a failed check and the steps
        // below rely on it.
        ASSERT_EQ(check_visible(out_view, contents, trial.in(), &moved), "") << "right after the kill";
        if (!moved.empty() && moved.size() < static_cast<std::size_t>(kLargeFiles)) ++interrupted_midway;

        // The saved plan and the history account for every file that left.
        StorageProviderRegistry registry;
        // The manager keeps to the trial's own undo folder, so the latest plan found here can only
        // come from this trial.
        const UndoManager undo(trial.undo().string(), &registry);
        std::set<std::string> accounted;
        // A kill may come before any plan is saved; then the history alone has to account for the
        // moved files.
        if (const auto plan_path = undo.latest_plan_path()) {
            QFile file(*plan_path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            for (const auto& value : QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray()) {
                accounted.insert(value.toObject().value("destination").toString().toStdString());
            }
        }
        {
            // The block ends the store's life before the program is started again on the same
            // configuration.
            ReviewHistoryStore history((trial.config() / "Tessary").string());
            for (const auto& row : history.entries(0)) accounted.insert(row.destination_path);
        }
        // Only files that have left their source need a record; one that is still there can be
        // found without it.
        for (const int i : moved) {
            EXPECT_TRUE(accounted.contains(destination_of(out_view, i).string())) << i;
        }

        // One more start of the program over the same plan.
        const pid_t again = spawn(trial.command());
        ASSERT_GT(again, 0);
        // The exit status is not judged here, since part of the plan may be done already; what
        // counts is where the files are.
        wait_for(again);
        EXPECT_EQ(check_visible(out_view, contents, trial.in(), nullptr), "") << "after the next start";
        for (const auto& entry : fs::recursive_directory_iterator(other)) {
            // Leftover staging folders are counted over all trials and printed, not failed, as the
            // requirement is only that no file is visible solely inside one.
            if (entry.path().filename().string().starts_with(".tsry-move-")) ++staging_left;
        }
        fs::remove_all(other);
    }
    std::cout << "[          ] " << interrupted_midway << " of " << kCrossDeviceTrials
              << " kills landed mid-batch (moves took " << moves_us / 1000 << " ms); " << staging_left
              << " staging folder(s) left after the next starts\n";
}
