// The queue of runtime-pack changes and the transaction that applies it:
// scheduling rules, the state files, the locks, the path-safety rule, and
// recovery after an interruption at every step of a transaction.

#include "IsolatedTest.hpp"
#include "support/FakeBackendPacks.hpp"

#include "config/Utils.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/BackendMaintenance.hpp"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Text that does not parse gives an empty object, so a damaged file shows up as a failed
// comparison and not as a crash.
QJsonObject read_object(const fs::path& path)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(read_text(path))).object();
}

// Gives each test a fake application whose pack list matches files_. stage() prepares what an
// installation would bring, install() puts a runtime straight into the managed folder without a
// queue, and message_of() turns an exception into text.
class BackendMaintenanceTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        files_ = fake_pack_files();
        app_ = write_fake_application(env().root() / "app", files_);
    }
    void TearDown() override
    {
        // The hook is static and the tests' hooks capture local variables by reference. Left in
        // place, it would be called by a later test after those variables are gone.
        BackendMaintenance::set_step_hook({});
        IsolatedTest::TearDown();
    }

    // Each call makes a new object on the same folder. Tests mix such objects freely, as the queue
    // and the transaction live in files.
    BackendMaintenance maintenance() const { return BackendMaintenance(app_, {}); }
    fs::path root() const { return maintenance().backends_root(); }
    fs::path pending_file() const { return maintenance().maintenance_folder() / "pending.json"; }
    fs::path previous() const { return maintenance().maintenance_folder() / "previous"; }

    // A staging folder holding the named runtimes, as the archive installer leaves it.
    fs::path stage(const std::vector<std::string>& runtimes, const std::vector<FakePackFile>& files) const
    {
        const fs::path folder = maintenance().create_staging_directory();
        for (const auto& runtime : runtimes) {
            write_runtime(folder / "lib/ggml" / runtime, files, runtime);
        }
        return folder;
    }
    fs::path stage(const std::vector<std::string>& runtimes) const { return stage(runtimes, files_); }

    void install(const std::string& runtime, const std::vector<FakePackFile>& files) const
    {
        write_runtime(root() / "lib/ggml" / runtime, files, runtime);
    }

    // An empty result means that the action did not throw.
    static std::string message_of(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    // Other contents for the same runtime names (an older installed pack).
    std::vector<FakePackFile> old_files() const
    {
        // The prefix changes size and digest, so these files can be told from the listed ones.
        // They serve as installed packs; staged, they would fail verification.
        auto files = files_;
        for (auto& file : files) {
            file.content = "old " + file.content;
        }
        return files;
    }

    std::vector<FakePackFile> files_;
    fs::path app_;
};

} // namespace

TEST_F(BackendMaintenanceTest, RuntimeNamesAndIds)
{
    EXPECT_EQ(BackendMaintenance::backend_ids(), (std::vector<std::string>{"cpu", "cuda", "vulkan", "metal"}));
    EXPECT_EQ(BackendMaintenance::runtime_name("cpu"), "wocuda");
    EXPECT_EQ(BackendMaintenance::runtime_name("cuda"), "wcuda");
    EXPECT_EQ(BackendMaintenance::runtime_name("vulkan"), "wvulkan");
    EXPECT_EQ(BackendMaintenance::runtime_name("metal"), "wmetal");
    // Ids are compared exactly, so upper case is an unknown name.
    EXPECT_EQ(message_of([] { BackendMaintenance::runtime_name("CPU"); }), "Unknown local backend.");
    EXPECT_EQ(maintenance().runtime_path("cpu"), BackendInstallPaths::root(app_) / "lib/ggml/wocuda");
    EXPECT_FALSE(fs::exists(root())) << "construction creates nothing";
}

TEST_F(BackendMaintenanceTest, ScheduleInstallWritesTheQueueAndReplacesOlderStages)
{
    auto m = maintenance();
    const fs::path first = stage({"wocuda"});
    m.schedule_install("cpu", first);

    const QJsonObject queue = read_object(pending_file());
    EXPECT_EQ(queue.value("schema_version").toInt(), 1);
    // The build id is derived from the text of the pack list. This ties a queue to the packs that
    // it was made for.
    EXPECT_EQ(queue.value("build_id").toString().toStdString(),
              BackendInstallPaths::build_id_of(read_text(app_ / "BackendPacks.json")));
    // An install is queued as the name of its staging folder, not as a path.
    EXPECT_EQ(queue.value("changes").toObject(),
              (QJsonObject{{"cpu", QString::fromStdString(first.filename().string())}}));
    EXPECT_EQ(queue.keys(), (QStringList{"build_id", "changes", "schema_version"}));
    EXPECT_EQ(m.pending("cpu"), BackendMaintenance::PendingChange::Install);
    EXPECT_EQ(m.pending("metal"), BackendMaintenance::PendingChange::None);
    // Answers for the state after the queue is applied; nothing has been moved yet.
    EXPECT_TRUE(m.installed_after_restart("cpu"));
    EXPECT_TRUE(m.has_pending());

    // A GPU pack carries the CPU runtime beside its own; the first stage is
    // named by no queued change any more and goes.
    const fs::path second = stage({"wocuda", "wmetal"});
    m.schedule_install("metal", second);
    const QString id = QString::fromStdString(second.filename().string());
    // Both changes name the same staging folder, because the CPU runtime of the newer stage takes
    // the place of the one queued before.
    EXPECT_EQ(m.read_changes(), (QJsonObject{{"cpu", id}, {"metal", id}}));
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));

    m.cancel_pending();
    EXPECT_FALSE(fs::exists(pending_file()));
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(m.pending("metal"), BackendMaintenance::PendingChange::None);
    EXPECT_FALSE(m.has_pending());
}

TEST_F(BackendMaintenanceTest, StagingFolderMustLieDirectlyInTheStagingArea)
{
    auto m = maintenance();
    const fs::path staged = stage({"wocuda"});
    const std::string id = staged.filename().string();

    // Lexically the same folder: accepted.
    EXPECT_EQ(message_of([&] { m.schedule_install("cpu", staged / ".." / id); }), "");

    std::string upper = id;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const fs::path upper_folder = staged.parent_path() / upper;
    // The folders are created for real, so each refusal is about the place or the name and not
    // about a missing folder.
    fs::create_directories(upper_folder);
    const fs::path elsewhere = env().make_dir("elsewhere") / id;
    fs::create_directories(elsewhere);
    // In order: a name in the wrong letter case, the right name under another parent, the staging
    // area itself, and a folder inside a stage.
    for (const fs::path& folder : {upper_folder, elsewhere, staged.parent_path(), staged / "lib"}) {
        EXPECT_EQ(message_of([&] { m.schedule_install("cpu", folder); }),
                  "Backend staging directory is outside managed storage.")
            << folder;
    }
    EXPECT_EQ(message_of([&] { m.schedule_install("gpu", staged); }), "Unknown local backend.");
}

TEST_F(BackendMaintenanceTest, StagedFilesAreVerifiedAgainstThePackList)
{
    auto m = maintenance();
    struct Case {
        const char* what;
        std::function<void(const fs::path& runtime)> damage;
    };
    // The first text keeps the length of the original, so just the digest can reveal it; the
    // second is one character longer.
    const std::vector<Case> cases{
        {"changed byte", [](const fs::path& r) { write_text(r / "libggml.so.0", "cpu ggml librarx"); }},
        {"longer file", [](const fs::path& r) { write_text(r / "libggml.so.0", "cpu ggml library!"); }},
        {"missing file", [](const fs::path& r) { fs::remove(r / "libllama.so.0"); }},
        {"unreadable file",
         [](const fs::path& r) {
             // A folder under the file's name exists but cannot be read as a file. Unlike
             // withdrawn permissions, this also works when the tests run as root.
             fs::remove(r / "libllama.so.0");
             fs::create_directory(r / "libllama.so.0");
         }},
    };
    for (const auto& c : cases) {
        // Each case damages its own new stage, so no damage carries over to the next.
        const fs::path staged = stage({"wocuda"});
        c.damage(staged / "lib/ggml/wocuda");
        EXPECT_EQ(message_of([&] { m.schedule_install("cpu", staged); }),
                  "Staged backend files failed verification. Download the matching pack again.")
            << c.what;
        EXPECT_FALSE(fs::exists(pending_file())) << c.what;
    }

    // A pack list without the runtime, or with a name that could leave the folder.
    const fs::path staged = stage({"wocuda"});
    EXPECT_EQ(message_of([&] { m.verify_staged("vulkan", staged); }), "Missing matching backend metadata.");
    // A file called ".." would lead out of the runtime folder, so the name is refused before any
    // file is compared.
    write_fake_application(app_, {{"wocuda", "..", "x"}});
    EXPECT_EQ(message_of([&] { m.verify_staged("cpu", staged); }), "Invalid backend file name.");
    // Valid JSON, but an array where an object is needed.
    write_text(app_ / "BackendPacks.json", "[1, 2]");
    EXPECT_EQ(message_of([&] { m.verify_staged("cpu", staged); }), "Invalid backend maintenance data.");
}

TEST_F(BackendMaintenanceTest, RemovalKeepsTheCpuFallbackOfAnInstalledGpuPack)
{
    auto m = maintenance();
    install("wocuda", files_);
    install("wmetal", files_);

    EXPECT_EQ(message_of([&] { m.schedule_remove("cpu"); }),
              "CPU fallback is required by installed GPU backends. Remove those first, or remove all backends.");
    EXPECT_FALSE(fs::exists(pending_file()));
    EXPECT_EQ(message_of([&] { m.schedule_remove("All"); }), "Unknown local backend.");

    // The check for the CPU fallback counts queued changes. Once Metal is to be removed, no GPU
    // pack is left that needs the CPU runtime, so the request refused above succeeds below.
    m.schedule_remove("metal");
    EXPECT_EQ(m.pending("metal"), BackendMaintenance::PendingChange::Remove);
    EXPECT_FALSE(m.installed_after_restart("metal"));
    EXPECT_TRUE(m.installed_after_restart("cpu"));
    // With Metal's removal queued, the CPU pack may go too.
    m.schedule_remove("cpu");

    // Removing all removes the packs that are there, not the CUDA and
    // Vulkan packs this computer never had.
    m.schedule_remove("all");
    const QJsonObject changes = m.read_changes();
    EXPECT_EQ(changes.keys(), (QStringList{"cpu", "metal"}));
    EXPECT_EQ(m.pending("cuda"), BackendMaintenance::PendingChange::None);
    EXPECT_EQ(m.pending("vulkan"), BackendMaintenance::PendingChange::None);
    for (const auto& value : changes) {
        // A removal is stored as JSON null, an installation as a staging folder name.
        EXPECT_TRUE(value.isNull());
    }

    // A removal replaces a queued install of the same pack, and its stage goes.
    m.cancel_pending();
    // This stage serves two queued changes. It may go once neither of them names it, which
    // removing all packs brings about.
    const fs::path staged = stage({"wocuda", "wmetal"});
    m.schedule_install("metal", staged);
    m.schedule_remove("all");
    EXPECT_FALSE(fs::exists(staged));
}

TEST_F(BackendMaintenanceTest, QueueOfAnotherReleaseIsRefusedButCanBeCancelled)
{
    auto m = maintenance();
    const fs::path staged = stage({"wocuda"});
    m.schedule_install("cpu", staged);
    // The pack list of another build: the queue no longer matches it.
    auto other = files_;
    // Changing one file's content changes its digest in the pack list and with it the build id,
    // while queue and stage stay as they were.
    other[0].content = "another build";
    write_fake_application(app_, other);
    const std::string other_release =
        "Queued backend changes belong to a different release. Cancel them and download matching packs.";
    EXPECT_EQ(message_of([&] { m.pending("cpu"); }), other_release);
    EXPECT_EQ(message_of([&] { m.installed_after_restart("cpu"); }), other_release);
    EXPECT_EQ(message_of([&] { m.schedule_remove("cpu"); }), other_release);

    // Cancelling must not insist on a matching build, or the user could not follow the advice in
    // the message.
    m.cancel_pending();
    EXPECT_FALSE(fs::exists(pending_file()));
    EXPECT_FALSE(fs::exists(staged));
}

TEST_F(BackendMaintenanceTest, DamagedQueueCanBeCancelled)
{
    auto m = maintenance();
    // JSON cut off in the middle, as after an incomplete write.
    write_text(pending_file(), "{\"schema_version\": 1, \"changes\": ");
    EXPECT_EQ(message_of([&] { m.read_changes(); }), "Invalid backend maintenance data.");
    // apply_pending reports a failure as its return value, whereas the queue methods throw.
    EXPECT_EQ(m.apply_pending(), "Invalid backend maintenance data.");

    m.cancel_pending();
    EXPECT_FALSE(fs::exists(pending_file()));
    EXPECT_FALSE(m.has_pending());
    EXPECT_EQ(m.apply_pending(), "");

    // A queued value that is not a staging id is refused when read, and cancelled all the same.
    write_text(pending_file(),
               QJsonDocument(QJsonObject{{"schema_version", 1},
                                         {"build_id", QString::fromStdString(BackendInstallPaths::build_id_of(
                                                          read_text(app_ / "BackendPacks.json")))},
                                         {"changes", QJsonObject{{"cpu", "../../elsewhere"}}}})
                   .toJson()
                   .toStdString());
    // Joined to the staging area, this value would point outside it. Cancelling has to drop the
    // queue without using the value as a path.
    EXPECT_EQ(message_of([&] { m.read_changes(); }), "Invalid queued backend staging directory.");
    m.cancel_pending();
    EXPECT_FALSE(fs::exists(pending_file()));
}

TEST_F(BackendMaintenanceTest, InterruptedTransactionBlocksQueueChangesButNotQueries)
{
    auto m = maintenance();
    install("wocuda", files_);
    // The folder alone, even empty, counts as an interrupted transaction. Queue changes are
    // refused until a start has recovered it, as they could contradict what the recovery is going
    // to do.
    fs::create_directories(previous());
    EXPECT_TRUE(m.has_pending());
    EXPECT_EQ(message_of([&] { m.schedule_install("cpu", stage({"wocuda"})); }),
              "Restart the app to recover interrupted backend changes before scheduling more changes.");
    EXPECT_EQ(message_of([&] { m.schedule_remove("all"); }),
              "Restart the app to recover interrupted backend changes before scheduling more changes.");
    EXPECT_EQ(message_of([&] { m.cancel_pending(); }),
              "Restart the app to recover interrupted backend changes before cancelling them.");
    // Queries change nothing and keep answering from the queue and the installed packs.
    EXPECT_EQ(m.pending("cpu"), BackendMaintenance::PendingChange::None);
    EXPECT_TRUE(m.installed_after_restart("cpu"));
}

TEST_F(BackendMaintenanceTest, QueueLockIsNeverWaitedFor)
{
    auto m = maintenance();
    fs::create_directories(m.maintenance_folder());
    QLockFile other(QString::fromStdString((m.maintenance_folder() / "queue.lock").string()));
    // Takes the lock file that the queue operations use. A timeout of 0 means a single attempt
    // without waiting.
    ASSERT_TRUE(other.tryLock(0));
    const std::string busy = "Another backend management operation is in progress.";
    EXPECT_EQ(message_of([&] { m.schedule_remove("all"); }), busy);
    EXPECT_EQ(message_of([&] { m.cancel_pending(); }), busy);
    EXPECT_EQ(message_of([&] { m.observe_hardware("cpu", true); }), busy);
    // This is not a valid queue, yet the answer below is about the lock: the lock is taken before
    // the content is judged.
    write_text(pending_file(), "{}");
    EXPECT_EQ(m.apply_pending(), busy);
    other.unlock();
    // The invalid queue has to go, or the next call would fail on it and not show that the lock is
    // free again.
    fs::remove(pending_file());
    EXPECT_EQ(message_of([&] { m.schedule_remove("all"); }), "");
}

TEST_F(BackendMaintenanceTest, SymbolicLinksOnMaintenancePathsAreRefused)
{
    auto m = maintenance();
    const std::string link_message = "Backend maintenance paths must not contain symbolic links or junctions.";

    // A staging folder that is a link to a folder elsewhere.
    const fs::path real = env().make_dir("real-stage");
    // The linked folder holds a correct runtime, so the link is the one thing that can be refused.
    write_runtime(real / "lib/ggml/wocuda", files_, "wocuda");
    const fs::path staged = m.create_staging_directory();
    // create_staging_directory has already made the folder. It is removed so that the link can
    // take its name, which is a valid staging id.
    fs::remove(staged);
    fs::create_directory_symlink(real, staged);
    EXPECT_EQ(message_of([&] { m.schedule_install("cpu", staged); }), link_message);

    // "lib" turned into a link after a removal was queued: applying it must
    // not follow the link.
    const fs::path outside = env().make_dir("outside-lib");
    install("wocuda", files_);
    m.schedule_remove("all");
    // The runtime moves out and stays reachable under its old path through the link. Following the
    // link would delete files outside the managed folder, which the check on the outside copy
    // would show.
    fs::rename(root() / "lib", outside / "lib");
    fs::create_directory_symlink(outside / "lib", root() / "lib");
    EXPECT_EQ(m.apply_pending(), link_message);
    EXPECT_TRUE(holds_runtime(outside / "lib/ggml/wocuda", files_, "wocuda"));

    EXPECT_EQ(message_of([&] { m.verify_staged("cpu", env().root()); }),
              "Backend maintenance path is outside its installation root.");
}

TEST_F(BackendMaintenanceTest, HardwareTextIsRecordedAndReportedOnceWhenNothingIsPending)
{
    auto m = maintenance();
    // The first observation is new and is reported, the same text again is not. With false the new
    // text is stored without a report, and a queued change holds the report back as well.
    EXPECT_TRUE(m.observe_hardware("metal,cpu", true));
    EXPECT_EQ(read_object(m.maintenance_folder() / "hardware.json"), (QJsonObject{{"capabilities", "metal,cpu"}}));
    EXPECT_FALSE(m.observe_hardware("metal,cpu", true));
    EXPECT_FALSE(m.observe_hardware("cpu", false)) << "records only";
    EXPECT_EQ(read_object(m.maintenance_folder() / "hardware.json"), (QJsonObject{{"capabilities", "cpu"}}));
    m.schedule_remove("all");
    EXPECT_FALSE(m.observe_hardware("metal,cpu", true)) << "a change already waits for a restart";
}

TEST_F(BackendMaintenanceTest, ApplyInstallsGpuPackBesideTheInstalledCpuPack)
{
    auto m = maintenance();
    // The installed CPU pack has other contents than the staged one, so the test can tell a
    // replaced pack from one left alone.
    install("wocuda", old_files());
    const fs::path staged = stage({"wocuda", "wmetal"});
    m.schedule_install("metal", staged);
    const QJsonObject queued = m.read_changes();

    QJsonObject journal;
    // The journal is read from inside the transaction, because the folder that holds it is gone
    // when apply_pending returns.
    BackendMaintenance::set_step_hook([&](std::string_view step) {
        if (step == "after-commit") {
            journal = read_object(previous() / "journal.json");
            // The backup is filed under the pack id "cpu" and not under the runtime name.
            EXPECT_TRUE(holds_runtime(previous() / "cpu", old_files(), "wocuda"));
            EXPECT_TRUE(fs::exists(previous() / "committed.json"));
        }
    });
    EXPECT_EQ(m.apply_pending(), "");
    // originals records which packs existed before. True for cpu means there is a backup to put
    // back; false for metal means a rollback has to leave that place empty.
    EXPECT_EQ(journal.value("originals").toObject(), (QJsonObject{{"cpu", true}, {"metal", false}}));
    EXPECT_EQ(journal.value("changes").toObject(), queued);
    EXPECT_EQ(journal.value("schema_version").toInt(), 1);
    EXPECT_TRUE(holds_runtime(m.runtime_path("cpu"), files_, "wocuda"));
    EXPECT_TRUE(holds_runtime(m.runtime_path("metal"), files_, "wmetal"));
    EXPECT_FALSE(fs::exists(previous()));
    EXPECT_FALSE(fs::exists(pending_file()));
    EXPECT_FALSE(fs::exists(staged));
    EXPECT_FALSE(m.has_pending());
    EXPECT_EQ(m.apply_pending(), "") << "nothing left to apply";
}

TEST_F(BackendMaintenanceTest, ApplyRemovesEveryInstalledPack)
{
    auto m = maintenance();
    install("wocuda", files_);
    install("wmetal", files_);
    m.schedule_remove("all");
    EXPECT_EQ(m.apply_pending(), "");
    for (const auto& id : BackendMaintenance::backend_ids()) {
        EXPECT_FALSE(m.installed(id)) << id;
    }
    EXPECT_FALSE(fs::exists(previous()));
    EXPECT_FALSE(m.has_pending());
}

TEST_F(BackendMaintenanceTest, FailureDuringTheTransactionRollsBackAndKeepsTheQueue)
{
    auto m = maintenance();
    install("wocuda", old_files());
    const fs::path staged = stage({"wocuda", "wmetal"});
    m.schedule_install("metal", staged);
    const QJsonObject queued = m.read_changes();

    // The CPU pack is in place when the Metal pack's move fails.
    int staged_renames = 0;
    BackendMaintenance::set_step_hook([&](std::string_view step) {
        // The CPU pack comes first, so the first call is right after its move and before Metal's.
        // The counter makes the hook throw once, and later moves during the rollback pass.
        if (step == "after-staged-rename" && ++staged_renames == 1) {
            throw std::runtime_error("cannot move the Metal runtime");
        }
    });
    EXPECT_EQ(m.apply_pending(), "cannot move the Metal runtime");
    // The rollback puts the old pack back and returns the new files to their stage. The queue
    // stays valid, so a later attempt needs no new download.
    EXPECT_TRUE(holds_runtime(m.runtime_path("cpu"), old_files(), "wocuda"));
    EXPECT_FALSE(m.installed("metal"));
    EXPECT_TRUE(holds_runtime(staged / "lib/ggml/wocuda", files_, "wocuda"));
    EXPECT_TRUE(holds_runtime(staged / "lib/ggml/wmetal", files_, "wmetal"));
    EXPECT_FALSE(fs::exists(previous()));
    EXPECT_EQ(m.read_changes(), queued);

    // Without the failing hook the same queue and the same stage are enough to finish.
    BackendMaintenance::set_step_hook({});
    EXPECT_EQ(m.apply_pending(), "");
    EXPECT_TRUE(holds_runtime(m.runtime_path("metal"), files_, "wmetal"));
}

TEST_F(BackendMaintenanceTest, NothingMovesWhenAStagedFileChangedAfterQueuing)
{
    auto m = maintenance();
    install("wocuda", old_files());
    const fs::path staged = stage({"wocuda"});
    m.schedule_install("cpu", staged);
    // The files were correct when queued, so this change can be found only if they are verified
    // again on applying, before the installed pack is touched.
    write_text(staged / "lib/ggml/wocuda/libggml.so.0", "tampered");
    EXPECT_EQ(m.apply_pending(), "Staged backend files failed verification. Download the matching pack again.");
    EXPECT_TRUE(holds_runtime(m.runtime_path("cpu"), old_files(), "wocuda"));
    EXPECT_FALSE(fs::exists(previous()));
    EXPECT_TRUE(fs::exists(pending_file()));
}

TEST_F(BackendMaintenanceTest, EmptyQueueIsAppliedAsNothingAndStays)
{
    auto m = maintenance();
    // A queue whose changes object is empty.
    write_text(pending_file(),
               QJsonDocument(QJsonObject{{"schema_version", 1},
                                         {"build_id", QString::fromStdString(BackendInstallPaths::build_id_of(
                                                          read_text(app_ / "BackendPacks.json")))},
                                         {"changes", QJsonObject()}})
                   .toJson()
                   .toStdString());
    EXPECT_EQ(m.apply_pending(), "");
    // The file itself counts as pending, so has_pending still says yes although there is no change
    // to make.
    EXPECT_TRUE(fs::exists(pending_file()));
    EXPECT_TRUE(m.has_pending());
    EXPECT_EQ(m.apply_pending(), "");
}

TEST_F(BackendMaintenanceTest, AnotherInstanceWithTheRuntimeLoadedBlocksApplying)
{
    auto m = maintenance();
    const fs::path staged = stage({"wocuda"});
    m.schedule_install("cpu", staged);
    const std::string before = read_text(pending_file());

    // What a running instance holds: the installation lock, shared.
    const int fd = ::open((root() / "backend-install.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // flock belongs to the open file description, so this handle conflicts with one opened by
    // apply_pending even in the same process. Shared locks get along with each other; applying is
    // refused because it needs the lock for itself.
    ASSERT_EQ(::flock(fd, LOCK_SH | LOCK_NB), 0);
    EXPECT_EQ(m.apply_pending(), "Close other Tessary instances before applying backend changes.");
    // The refusal comes before any change: queue, installed packs and transaction folder are as
    // before, and the same call succeeds once the handle is closed.
    EXPECT_EQ(read_text(pending_file()), before);
    EXPECT_FALSE(m.installed("cpu"));
    EXPECT_FALSE(fs::exists(previous()));
    ::close(fd);

    EXPECT_EQ(m.apply_pending(), "");
    EXPECT_TRUE(holds_runtime(m.runtime_path("cpu"), files_, "wocuda"));
}

TEST_F(BackendMaintenanceTest, InterruptedTransactionIsRecoveredAtTheNextStart)
{
    // Each step at which the process may die, and what the next start must
    // end with: the new packs in place, nothing pending, no transaction folder.
    const std::vector<std::string> steps{"before-journal",          "journal-written",
                                         "after-first-rename",      "after-staged-rename",
                                         "after-commit",            "cleanup-backups-removed",
                                         "cleanup-journal-removed", "cleanup"};
    for (const auto& step : steps) {
        SCOPED_TRACE(step);
        // Every step starts from the same state: the old CPU pack installed, the new CPU and Metal
        // packs staged and queued.
        fs::remove_all(root());
        install("wocuda", old_files());
        auto m = maintenance();
        const fs::path staged = stage({"wocuda", "wmetal"});
        m.schedule_install("metal", staged);

        // A child process plays the interrupted run. It ends with _exit, which runs no destructors
        // and flushes nothing, so the files stay as they were at that step.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set in the child after the fork, so the parent's hook stays empty and its own
            // apply_pending runs through.
            BackendMaintenance::set_step_hook([&](std::string_view reached) {
                if (reached == step) {
                    ::_exit(0);
                }
            });
            // If applying ends without reaching the step, the child exits with 3. The parent can
            // thus tell a misspelt or dropped step from an interruption, which gives 0.
            maintenance().apply_pending();
            ::_exit(3);
        }
        int status = 0;
        // Waiting also removes the ended child from the process table, so QLockFile can recognise
        // a lock file that it left as stale.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the step was not reached";

        auto next_start = maintenance();
        // At "cleanup" queue and transaction folder may be gone already. At the steps before it,
        // something must still tell the next start that work is left.
        EXPECT_TRUE(next_start.has_pending() || step == "cleanup");
        // One call both recovers and finishes. The result is the same whether the interrupted run
        // had committed or has to be repeated from the queue.
        EXPECT_EQ(next_start.apply_pending(), "");
        EXPECT_FALSE(next_start.has_pending());
        EXPECT_FALSE(fs::exists(previous()));
        EXPECT_TRUE(holds_runtime(next_start.runtime_path("cpu"), files_, "wocuda"));
        EXPECT_TRUE(holds_runtime(next_start.runtime_path("metal"), files_, "wmetal"));
        EXPECT_FALSE(fs::exists(root() / "lib/ggml/previous"));
        // Queue operations work again.
        EXPECT_EQ(message_of([&] { next_start.schedule_remove("metal"); }), "");
        next_start.cancel_pending();
    }
}

TEST_F(BackendMaintenanceTest, TransactionFolderWithoutJournalOrBackupsIsRemoved)
{
    auto m = maintenance();
    const fs::path staged = stage({"wocuda"});
    m.schedule_install("cpu", staged);
    // What a save cut short leaves: its temporary file only.
    write_text(previous() / "journal.json.Xa81bQ", "{\"schema_ver");
    // Without a journal and without backups no pack had been moved, so the folder can go and the
    // queue is applied as usual.
    EXPECT_EQ(m.apply_pending(), "");
    EXPECT_FALSE(fs::exists(previous()));
    EXPECT_TRUE(holds_runtime(m.runtime_path("cpu"), files_, "wocuda"));

    // With a pack backup but no journal the folder is not guessed at.
    fs::create_directories(previous() / "cpu");
    // The backup may be the last copy of a pack, and without a journal nothing says where it
    // belongs. The folder is kept and the failure reported.
    EXPECT_EQ(m.apply_pending(), "Cannot read backend maintenance data.");
    EXPECT_TRUE(fs::exists(previous() / "cpu"));
}

TEST_F(BackendMaintenanceTest, RecoveryRefusesJournalsItCannotTrust)
{
    auto m = maintenance();
    const fs::path staged = stage({"wocuda"});
    const std::string id = staged.filename().string();
    const QString build = QString::fromStdString(BackendInstallPaths::build_id_of(read_text(app_ / "BackendPacks.json")));
    struct Case {
        QJsonObject journal;
        std::string message;
    };
    // The first journal has a build id of the right form from another build. The second has the
    // right build, but its originals value is a string where true or false is needed.
    const std::vector<Case> cases{
        {QJsonObject{{"schema_version", 1}, {"build_id", QString(64, 'a')}, {"changes", QJsonObject{}}},
         "Cannot recover backend changes from a different release."},
        {QJsonObject{{"schema_version", 1},
                     {"build_id", build},
                     {"changes", QJsonObject{{"cpu", QString::fromStdString(id)}}},
                     {"originals", QJsonObject{{"cpu", "yes"}}}},
         "Invalid interrupted backend transaction."},
    };
    for (const auto& c : cases) {
        // Clears what the case before left, as a refused journal stays on disk.
        fs::remove_all(previous());
        write_text(previous() / "journal.json", QJsonDocument(c.journal).toJson().toStdString());
        EXPECT_EQ(m.apply_pending(), c.message);
        // A refusal must keep the journal, the record of what the interrupted run did.
        EXPECT_TRUE(fs::exists(previous() / "journal.json"));
    }
    fs::remove_all(previous());
    write_text(previous() / "journal.json", "not json");
    EXPECT_EQ(m.apply_pending(), "Invalid backend maintenance data.");

    // A rolled-back pack whose staging place was taken by something else.
    fs::remove_all(previous());
    // The journal says that no CPU pack was there before, so a rollback would move the installed
    // one back to its stage. That stage still holds its own runtime, and the recovery stops rather
    // than overwrite either copy.
    install("wocuda", files_);
    write_text(previous() / "journal.json",
               QJsonDocument(QJsonObject{{"schema_version", 1},
                                         {"build_id", build},
                                         {"changes", QJsonObject{{"cpu", QString::fromStdString(id)}}},
                                         {"originals", QJsonObject{{"cpu", false}}}})
                   .toJson()
                   .toStdString());
    EXPECT_EQ(m.apply_pending(), "Cannot recover a backend overwritten by another program.");
}
