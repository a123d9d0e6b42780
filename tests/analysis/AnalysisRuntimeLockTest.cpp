/*
 * Checks the lock that admits one analysis at a time per runtime folder, both within this process
 * and against a helper process. The tests follow two files, the lock and the JSON metadata beside
 * it, through acquisition, release, takeover from a dead holder and failure. LockHelper starts the
 * helper and talks to it in lines, so a test waits for an answer such as "LOCKED" before it acts
 * and needs no sleeps. The fixture only names the runtime folder; tests that place files in it by
 * hand create it first.
 */
#include "analysis/AnalysisRuntimeLock.hpp"

#include "IsolatedTest.hpp"
#include "NormalUser.hpp"
#include "config/Utils.hpp"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using ::testing::StartsWith;
using Owner = AnalysisRuntimeLock::Owner;

namespace {

// The helper executable, started with an argument vector, read line by line.
class LockHelper {
public:
    // Does not wait for the start. A helper that cannot be started shows up as an empty string
    // from the first read_line.
    explicit LockHelper(const QStringList& arguments)
    {
        process_.setProgram(QStringLiteral(TESSARY_TEST_LOCK_HOLDER));
        process_.setArguments(arguments);
        process_.start();
    }
    // A failed ASSERT leaves a test early, so a helper still running is ended here and cannot go
    // on holding the lock. The wait is limited to ten seconds.
    ~LockHelper()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

    // Loops because a ready read may bring only part of a line. The timeout applies to each wait,
    // not to the whole call. On timeout or exit without a full line the result is empty, which
    // then fails the caller's comparison.
    std::string read_line(int timeout_ms = 20000)
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(timeout_ms)) {
                return {};
            }
        }
        return process_.readLine().trimmed().toStdString();
    }
    // QProcess may buffer the text. No event loop runs here, so it is the following read_line or
    // wait_for_exit that lets it go out.
    void write_line(const char* text) { process_.write(text); }
    // SIGKILL, then reap, so the dead holder's process id is really gone.
    void kill_hard()
    {
        process_.kill();
        process_.waitForFinished(10000);
    }
    bool wait_for_exit(int timeout_ms = 20000) { return process_.waitForFinished(timeout_ms); }
    bool running() const { return process_.state() == QProcess::Running; }
    qint64 pid() const { return process_.processId(); }

private:
    QProcess process_;
};

// A file that cannot be opened gives an empty string, not an error.
std::string read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces earlier content and closes the file within the statement. The parent folder must
// already exist.
void write_text(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Missing or malformed content gives an empty object, so the comparisons that follow fail without
// a crash.
QJsonObject read_json(const fs::path& path)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(read_text(path))).object();
}

// Comparing sets ignores the order of the keys but catches surplus keys as well as missing ones.
std::set<std::string> keys_of(const QJsonObject& object)
{
    std::set<std::string> keys;
    for (const auto& key : object.keys()) keys.insert(key.toStdString());
    return keys;
}

// Leaves the process id and the start time unset, so that the lock has to fill them in.
AnalysisRuntimeLock::Metadata gui_metadata()
{
    AnalysisRuntimeLock::Metadata metadata;
    metadata.owner = Owner::Gui;
    metadata.job_id = "job-1";
    metadata.description = "Analyzing a folder";
    return metadata;
}

// runtime_dir only computes a path; nothing is created until a test or the lock does so.
class AnalysisRuntimeLockTest : public tessary::test::IsolatedTest {
protected:
    fs::path runtime_dir() const { return env().root() / "config" / "runtime"; }
    QString runtime_arg() const { return QString::fromStdString(Utils::path_to_utf8(runtime_dir())); }
};

TEST_F(AnalysisRuntimeLockTest, FirstAcquireCreatesFolderLockAndMetadataAndReleaseRemovesThem)
{
    // Constructing the lock must not touch the disk, which the next line checks.
    const AnalysisRuntimeLock lock(runtime_dir());
    ASSERT_FALSE(fs::exists(runtime_dir()));

    std::string error;
    auto lease = lock.try_acquire(gui_metadata(), &error);
    ASSERT_TRUE(lease) << error;
    EXPECT_TRUE(lease->active());
    EXPECT_TRUE(fs::exists(runtime_dir() / "analysis-runtime.lock"));
    ASSERT_TRUE(fs::exists(runtime_dir() / "analysis-runtime.lock.json"));

    const QJsonObject json = read_json(lock.metadata_path());
    // The whole key set is compared, so adding a field to the metadata file fails this test too.
    EXPECT_EQ(keys_of(json), (std::set<std::string>{"owner", "pid", "jobId", "startedAtUtc", "description"}));
    EXPECT_EQ(json.value("owner").toString(), "gui");
    // The process id is written as text, although the reader also accepts a number.
    ASSERT_TRUE(json.value("pid").isString());
    EXPECT_EQ(json.value("pid").toString(), QString::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(json.value("jobId").toString(), "job-1");
    EXPECT_EQ(json.value("description").toString(), "Analyzing a folder");
    // Requires exactly three millisecond digits and a closing Z: "2026-01-31T08:15:02.123Z" fits,
    // the same time without ".123" does not.
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)")
                    .match(json.value("startedAtUtc").toString())
                    .hasMatch())
        << json.value("startedAtUtc").toString().toStdString();
    // The caller gave no process id, so the lease must carry the completed metadata and not the
    // caller's input.
    EXPECT_EQ(lease->metadata().pid, QCoreApplication::applicationPid());

    // The process's own lease counts as held, and the probe leaves it intact.
    AnalysisRuntimeLock::Metadata seen;
    EXPECT_TRUE(lock.is_locked(&seen));
    EXPECT_EQ(seen.owner, Owner::Gui);
    EXPECT_EQ(seen.job_id, "job-1");
    EXPECT_TRUE(fs::exists(lock.metadata_path()));

    lease->release();
    EXPECT_FALSE(lease->active());
    EXPECT_FALSE(fs::exists(lock.metadata_path()));
    EXPECT_FALSE(fs::exists(lock.lock_path()));
    EXPECT_FALSE(lock.is_locked());
    lease->release(); // a second release does nothing

    // Taking the lock again through the same object shows that a release leaves nothing behind
    // that blocks it.
    auto again = lock.try_acquire(gui_metadata(), &error);
    EXPECT_TRUE(again) << error;
}

TEST_F(AnalysisRuntimeLockTest, GivenPidAndStartTimeAreKept)
{
    const AnalysisRuntimeLock lock(runtime_dir());
    auto metadata = gui_metadata();
    // Values set by the caller win over the ones the lock would fill in, even when the id is not
    // that of this process.
    metadata.pid = 777;
    metadata.started_at_utc = "2026-01-31T08:15:02.123Z";
    auto lease = lock.try_acquire(metadata);
    ASSERT_TRUE(lease);
    const QJsonObject json = read_json(lock.metadata_path());
    EXPECT_EQ(json.value("pid").toString(), "777");
    EXPECT_EQ(json.value("startedAtUtc").toString(), "2026-01-31T08:15:02.123Z");
}

TEST_F(AnalysisRuntimeLockTest, SecondProcessIsRefusedWhileHeldAndSucceedsAfterTheHolderIsKilled)
{
    LockHelper holder({"hold", runtime_arg()});
    // The helper reports only after its attempt, so from this line on the lock is known to be held
    // and the refusals below do not depend on timing.
    const std::string line = holder.read_line();
    ASSERT_THAT(line, StartsWith("LOCKED ")) << line;
    // "LOCKED " has seven characters, so "LOCKED 4242" leaves "4242".
    const std::string helper_pid = line.substr(7);
    EXPECT_EQ(helper_pid, std::to_string(holder.pid()));

    const AnalysisRuntimeLock lock(runtime_dir());
    const QJsonObject json = read_json(lock.metadata_path());
    EXPECT_EQ(keys_of(json), (std::set<std::string>{"owner", "pid", "jobId", "startedAtUtc", "description"}));
    EXPECT_EQ(json.value("owner").toString(), "headless");
    EXPECT_EQ(json.value("pid").toString().toStdString(), helper_pid);

    std::string error;
    // Starts with the other value, so the check below proves that try_acquire wrote the reason.
    auto failure = AnalysisRuntimeLock::Failure::NotCreated;
    EXPECT_FALSE(lock.try_acquire(gui_metadata(), &error, &failure));
    EXPECT_EQ(error, "Analysis is already running (pid " + helper_pid + ", host " +
                         QSysInfo::machineHostName().toStdString() + ").");
    EXPECT_EQ(failure, AnalysisRuntimeLock::Failure::Held);
    EXPECT_FALSE(lock.try_acquire(gui_metadata())); // without an error text as well

    AnalysisRuntimeLock::Metadata seen;
    EXPECT_TRUE(lock.is_locked(&seen));
    EXPECT_EQ(seen.owner, Owner::Headless);
    EXPECT_EQ(std::to_string(seen.pid), helper_pid);
    EXPECT_EQ(seen.job_id, "job-42");

    // A killed process cannot clean up, so both files stay behind. That is the state the takeover
    // below needs.
    holder.kill_hard();
    ASSERT_TRUE(fs::exists(lock.lock_path())); // orphaned, not released

    auto lease = lock.try_acquire(gui_metadata(), &error);
    ASSERT_TRUE(lease) << error;
    // The takeover must replace the metadata of the dead helper, not just keep the file that was
    // there.
    const QJsonObject fresh = read_json(lock.metadata_path());
    EXPECT_EQ(fresh.value("owner").toString(), "gui");
    EXPECT_EQ(fresh.value("pid").toString(), QString::number(QCoreApplication::applicationPid()));
}

// Here the probe alone does the cleaning: is_locked is not a pure query but removes the files of a
// holder that has died.
TEST_F(AnalysisRuntimeLockTest, ProbeAfterTheHolderIsKilledClearsTheLockAndItsMetadata)
{
    LockHelper holder({"hold", runtime_arg()});
    ASSERT_THAT(holder.read_line(), StartsWith("LOCKED "));
    const AnalysisRuntimeLock lock(runtime_dir());
    // Killed and reaped before the probe; a process id still in use would count as a living
    // holder.
    holder.kill_hard();
    ASSERT_TRUE(fs::exists(lock.metadata_path()));

    EXPECT_FALSE(lock.is_locked());
    EXPECT_FALSE(fs::exists(lock.metadata_path()));
    EXPECT_FALSE(fs::exists(lock.lock_path()));
    EXPECT_TRUE(lock.try_acquire(gui_metadata()));
}

TEST_F(AnalysisRuntimeLockTest, HolderThatReleasesFreesTheLockForTheNextProcess)
{
    LockHelper holder({"hold", runtime_arg()});
    ASSERT_THAT(holder.read_line(), StartsWith("LOCKED "));
    holder.write_line("release\n");
    EXPECT_EQ(holder.read_line(), "RELEASED");
    // Waiting for the exit means the checks below see the final state of the folder.
    ASSERT_TRUE(holder.wait_for_exit());

    const AnalysisRuntimeLock lock(runtime_dir());
    EXPECT_FALSE(fs::exists(lock.metadata_path()));
    EXPECT_FALSE(lock.is_locked());
    EXPECT_TRUE(lock.try_acquire(gui_metadata()));
}

TEST_F(AnalysisRuntimeLockTest, OfTwoProcessesStartingAtOnceExactlyOneWins)
{
    // One round could happen to run in a harmless order, so the race is repeated.
    for (int round = 0; round < 5; ++round) {
        LockHelper first({"hold", runtime_arg()});
        LockHelper second({"hold", runtime_arg()});
        const std::string a = first.read_line();
        const std::string b = second.read_line();
        // Each comparison adds 0 or 1. A sum of 2 means both hold the lock, and 0 that neither got
        // it.
        const int winners = (a.rfind("LOCKED ", 0) == 0) + (b.rfind("LOCKED ", 0) == 0);
        EXPECT_EQ(winners, 1) << a << " / " << b;
        // If neither line starts with "FAILED ", this picks the second one, and the next check
        // then reports it.
        const std::string& loser = a.rfind("FAILED ", 0) == 0 ? a : b;
        EXPECT_THAT(loser, StartsWith("FAILED Analysis is already running")) << loser;
        first.write_line("release\n");
        second.write_line("release\n");
        // Both helpers must be gone before the next round, or it would start with the lock still
        // taken.
        ASSERT_TRUE(first.wait_for_exit());
        ASSERT_TRUE(second.wait_for_exit());
    }
    EXPECT_FALSE(AnalysisRuntimeLock(runtime_dir()).is_locked());
}

TEST_F(AnalysisRuntimeLockTest, ProbesInAnotherProcessNeverMakeAnAcquisitionFail)
{
    const AnalysisRuntimeLock lock(runtime_dir());
    // A probe does not create a missing folder, so it is made here for the prober to have
    // something to look at from the start.
    fs::create_directories(runtime_dir());
    LockHelper prober({"probe", runtime_arg()});
    // Ensures that the other process is at work before the first acquisition.
    ASSERT_EQ(prober.read_line(), "PROBING");

    int failures = 0;
    std::string last_error;
    for (int cycle = 0; cycle < 300; ++cycle) {
        std::string error;
        // The lease belongs to one pass of the loop and is released at its end, so each cycle
        // takes the lock and gives it back.
        auto lease = lock.try_acquire(gui_metadata(), &error);
        if (!lease) {
            ++failures;
            last_error = error;
        }
    }
    prober.write_line("stop\n");
    const std::string summary = prober.read_line();
    EXPECT_EQ(failures, 0) << last_error;
    EXPECT_THAT(summary, StartsWith("PROBED "));
    // Two zeros are ruled out, so a prober that counted nothing cannot let the test pass.
    EXPECT_NE(summary, "PROBED 0 0");
    EXPECT_FALSE(fs::exists(lock.lock_path()));
}

TEST_F(AnalysisRuntimeLockTest, ReleasedOrMovedLeasesBehave)
{
    const AnalysisRuntimeLock lock(runtime_dir());
    auto first = lock.try_acquire(gui_metadata());
    ASSERT_TRUE(first);
    {
        AnalysisRuntimeLock::Lease moved(std::move(*first));
        // The moved-from lease still exists and may be asked for its state; it has merely given up
        // the lock.
        EXPECT_FALSE(first->active());
        EXPECT_TRUE(moved.active());
        first.reset(); // destroying the moved-from lease releases nothing
        EXPECT_TRUE(lock.is_locked());
        EXPECT_TRUE(fs::exists(lock.metadata_path()));

        // Move assignment releases the target's own lease first.
        AnalysisRuntimeLock other_lock(env().root() / "other-runtime");
        // Locks on different folders are independent, so this lease can be held together with the
        // first one.
        auto other = other_lock.try_acquire(gui_metadata());
        ASSERT_TRUE(other);
        *other = std::move(moved);
        // The target's former lock is free, while the lock it has taken over stays held without a
        // gap visible here.
        EXPECT_FALSE(other_lock.is_locked());
        EXPECT_TRUE(lock.is_locked());
        *other = std::move(*other); // self-assignment does nothing
        EXPECT_TRUE(other->active());
        EXPECT_TRUE(lock.is_locked());
    }
    // The end of the block destroyed the lease that had taken the lock over, and this alone
    // released it.
    EXPECT_FALSE(lock.is_locked());
    EXPECT_FALSE(fs::exists(lock.metadata_path()));
}

// Lock files written as Qt writes them: process id, application, host name.
TEST_F(AnalysisRuntimeLockTest, DeadHolderOnThisHostIsClearedButAnotherHostsLockIsNeverTouched)
{
    fs::create_directories(runtime_dir());
    const AnalysisRuntimeLock lock(runtime_dir());
    // A process id means something only on its own machine, so the host name decides whether a
    // holder may be judged dead.
    const std::string host = QSysInfo::machineHostName().toStdString();

    // A process id that cannot exist on this machine.
    write_text(lock.lock_path(), "2147483000\ntessary\n" + host + "\n");
    write_text(lock.metadata_path(), R"({"owner": "headless", "pid": "2147483000"})");
    EXPECT_FALSE(lock.is_locked());
    EXPECT_FALSE(fs::exists(lock.lock_path()));
    EXPECT_FALSE(fs::exists(lock.metadata_path()));

    // The same process id as before with another host name, so the host alone accounts for the
    // different outcome.
    write_text(lock.lock_path(), "2147483000\ntessary\nsome-other-machine\n");
    write_text(lock.metadata_path(), R"({"owner": "gui", "pid": 2147483000})");
    AnalysisRuntimeLock::Metadata seen;
    EXPECT_TRUE(lock.is_locked(&seen));
    EXPECT_EQ(seen.owner, Owner::Gui);
    std::string error;
    EXPECT_FALSE(lock.try_acquire(gui_metadata(), &error));
    // The metadata contains no host, so that part of the message must come from the lock file.
    EXPECT_EQ(error, "Analysis is already running (pid 2147483000, host some-other-machine).");
    // The refused attempt must leave both files in place, since the holder may be alive on its own
    // machine.
    EXPECT_TRUE(fs::exists(lock.lock_path()));
    EXPECT_TRUE(fs::exists(lock.metadata_path()));

    // Without metadata the probe reports what the lock file says.
    fs::remove(lock.metadata_path());
    AnalysisRuntimeLock::Metadata from_lock;
    // Set beforehand to show that the probe fills in only what the lock file knows and leaves
    // other fields as they were.
    from_lock.job_id = "kept";
    EXPECT_TRUE(lock.is_locked(&from_lock));
    EXPECT_EQ(from_lock.pid, 2147483000);
    EXPECT_EQ(from_lock.owner, Owner::Unknown);
    // The application name, the second line of the lock file, serves as the description.
    EXPECT_EQ(from_lock.description, "tessary");
    EXPECT_EQ(from_lock.job_id, "kept");
}

TEST_F(AnalysisRuntimeLockTest, ProbeOfAMissingFolderCreatesNothing)
{
    const AnalysisRuntimeLock lock(runtime_dir());
    EXPECT_FALSE(lock.is_locked());
    EXPECT_FALSE(fs::exists(runtime_dir()));
    // Missing metadata gives an empty result, not a default record.
    EXPECT_FALSE(lock.read_metadata());
}

TEST_F(AnalysisRuntimeLockTest, MetadataThatCannotBeWrittenGivesTheLockUp)
{
    const AnalysisRuntimeLock lock(runtime_dir());
    // A folder at this path makes opening the file for writing fail, whatever rights the user has.
    fs::create_directories(lock.metadata_path()); // a folder where the file belongs
    std::string error;
    auto failure = AnalysisRuntimeLock::Failure::Held;
    EXPECT_FALSE(lock.try_acquire(gui_metadata(), &error, &failure));
    // Only the start is compared, because the rest of the message is the reason for the failed
    // write.
    EXPECT_THAT(error, StartsWith("Could not write analysis runtime metadata: '" +
                                  Utils::path_to_utf8(lock.metadata_path()) + "': "));
    EXPECT_EQ(failure, AnalysisRuntimeLock::Failure::NotCreated);
    // The lock must be given back when the metadata fails, or later callers would find it held by
    // nobody useful.
    EXPECT_FALSE(fs::exists(lock.lock_path()));
    // Cleaning up after the failure must not remove what already stood at the metadata path.
    EXPECT_TRUE(fs::is_directory(lock.metadata_path()));

    // Removes the empty folder; the next attempt then shows that the failure left no lasting
    // trace.
    fs::remove(lock.metadata_path());
    EXPECT_TRUE(lock.try_acquire(gui_metadata(), &error)) << error;
}

TEST_F(AnalysisRuntimeLockTest, FolderThatCannotBeCreatedGivesTheSystemsReason)
{
    // A plain file used as a parent folder makes the creation fail even for root, so this case
    // needs no change of user.
    const fs::path blocker = env().root() / "blocker";
    write_text(blocker, "a file");
    const AnalysisRuntimeLock lock(blocker / "runtime");
    std::string error;
    auto failure = AnalysisRuntimeLock::Failure::Held;
    EXPECT_FALSE(lock.try_acquire(gui_metadata(), &error, &failure));
    // The expected reason is built from the error code, so the test does not depend on the
    // platform's wording.
    EXPECT_EQ(error, "Could not create the analysis runtime folder '" + Utils::path_to_utf8(blocker / "runtime") +
                         "': " + std::make_error_code(std::errc::not_a_directory).message());
    EXPECT_EQ(failure, AnalysisRuntimeLock::Failure::NotCreated);
}

// A runtime folder that takes no lock file is not "already running": the
// caller learns the path and the reason, and nobody is seen holding it.
TEST_F(AnalysisRuntimeLockTest, AReadOnlyRuntimeFolderIsToldFromAHeldLock)
{
    // Root ignores the permission bits, so the refusal would not occur. The test then runs itself
    // again as a normal user, and this outer run only judges the exit code and shows the output.
    if (tessary::test::NormalUser::is_root()) {
        if (!tessary::test::NormalUser::can_rerun_current_test()) {
            GTEST_SKIP() << "the normal user cannot reach this test program";
        }
        const auto outcome = tessary::test::NormalUser::rerun_current_test();
        EXPECT_EQ(outcome.exit_code, 0) << outcome.out;
        return;
    }
    fs::create_directories(runtime_dir());
    // The folder can still be listed and entered, but creating a file in it needs the missing
    // write permission.
    fs::permissions(runtime_dir(), fs::perms::owner_read | fs::perms::owner_exec);
    const AnalysisRuntimeLock lock(runtime_dir());
    std::string error;
    auto failure = AnalysisRuntimeLock::Failure::Held;
    EXPECT_FALSE(lock.try_acquire(gui_metadata(), &error, &failure));
    EXPECT_EQ(failure, AnalysisRuntimeLock::Failure::NotCreated);
    EXPECT_EQ(error, "Could not create the analysis lock '" + Utils::path_to_utf8(lock.lock_path()) +
                         "': " + std::make_error_code(std::errc::permission_denied).message());
    // A lock that cannot be created is not a lock somebody holds, so the probe must answer no.
    EXPECT_FALSE(lock.is_locked());
    EXPECT_TRUE(fs::is_empty(runtime_dir()));
    // Restores the rights for the clean-up. The checks above are EXPECTs, so this line is reached
    // even when one of them fails.
    fs::permissions(runtime_dir(), fs::perms::owner_all);
}

TEST_F(AnalysisRuntimeLockTest, MetadataReaderAcceptsBothPidFormsAndUnknownOwners)
{
    fs::create_directories(runtime_dir());
    const AnalysisRuntimeLock lock(runtime_dir());
    struct Case {
        const char* json;
        Owner owner;
        std::int64_t pid;
    };
    // Owner names are case-sensitive, so "Gui" is unknown. A process id must be numeric as a
    // whole: "42x" gives 0, not 42. Missing fields fall back to the same values and do not reject
    // the record.
    const Case cases[] = {
        {R"({"owner": "headless", "pid": 4242})", Owner::Headless, 4242},
        {R"({"owner": "explorerWorker", "pid": "4242"})", Owner::ExplorerWorker, 4242},
        {R"({"owner": "Gui", "pid": "42x"})", Owner::Unknown, 0},
        {R"({"jobId": "j"})", Owner::Unknown, 0},
    };
    for (const auto& c : cases) {
        write_text(lock.metadata_path(), c.json);
        const auto metadata = lock.read_metadata();
        ASSERT_TRUE(metadata) << c.json;
        EXPECT_EQ(metadata->owner, c.owner) << c.json;
        EXPECT_EQ(metadata->pid, c.pid) << c.json;
    }
    // Valid JSON that is not an object is refused just like text that is no JSON at all, unlike an
    // object with unusable fields.
    write_text(lock.metadata_path(), "[1, 2]");
    EXPECT_FALSE(lock.read_metadata());
    write_text(lock.metadata_path(), "not json");
    EXPECT_FALSE(lock.read_metadata());

    EXPECT_EQ(AnalysisRuntimeLock::owner_to_string(Owner::Gui), "gui");
    EXPECT_EQ(AnalysisRuntimeLock::owner_to_string(Owner::ExplorerWorker), "explorerWorker");
    EXPECT_EQ(AnalysisRuntimeLock::owner_to_string(Owner::Headless), "headless");
    EXPECT_EQ(AnalysisRuntimeLock::owner_to_string(Owner::Unknown), "unknown");
    // A number outside the enumeration must still give a text.
    EXPECT_EQ(AnalysisRuntimeLock::owner_to_string(static_cast<Owner>(9)), "unknown");

    // An unknown owner is written back as "unknown".
    AnalysisRuntimeLock::Metadata metadata;
    metadata.owner = AnalysisRuntimeLock::owner_from_string("robot");
    // Takes away the broken file from above, so what is read below was written by this
    // acquisition.
    fs::remove(lock.metadata_path());
    auto lease = lock.try_acquire(metadata);
    ASSERT_TRUE(lease);
    EXPECT_EQ(read_json(lock.metadata_path()).value("owner").toString(), "unknown");
}

} // namespace
