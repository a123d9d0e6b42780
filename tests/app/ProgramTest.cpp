/*
 * Starts the real executable as a child process and checks what can be seen from outside: exit
 * codes, output, files in the profile, and the reaction to signals or to a second start. Runs that
 * should end by themselves go through run_program, which returns an Outcome. Windows that stay
 * open are held by a RunningProgram, which polls for files and kills the child when it goes out of
 * scope. Both copy the environment at launch, so a test has to change variables before it starts a
 * child, and later changes reach only later children.
 */
#include "IsolatedTest.hpp"
#include "TestApplication.hpp"

#include "app/SingleInstanceCoordinator.hpp"
#include "config/Utils.hpp"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/types.h>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

struct Outcome {
    // Stays -1 for a child that had to be killed after the timeout and is set to -1 for one that
    // crashed. A normal exit gives 0 to 255 here, so the two cannot be confused.
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs the program as a child with the test's environment, keeping this
// process's event loop running meanwhile.
Outcome run_program(const QStringList& arguments, const fs::path& working_folder = {})
{
    QProcess process;
    process.setProgram(QStringLiteral(TESSARY_EXECUTABLE));
    process.setArguments(arguments);
    // An empty path leaves the child in the working folder of the test process.
    if (!working_folder.empty()) {
        process.setWorkingDirectory(QString::fromStdString(Utils::path_to_utf8(working_folder)));
    }
    {
        // The copy is made under the environment lock, and the inner scope gives the lock back
        // before the event loop starts, so it is not held for the whole run of the child.
        auto lock = Utils::lock_environment();
        process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    }
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A child that cannot be started reports an error but never emits finished, so without this
    // connection the loop would sit until the timeout.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // The loop is also the timer's receiver: after a quick run the pending timer is dropped with
    // the loop and cannot fire into a later one.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit); // a hung child fails instead of blocking
    process.start();
    loop.exec();
    Outcome outcome;
    // Still running here means the wait was given up. The untouched Outcome is returned, with -1
    // and no output, so a test expecting 0, 1 or 2 fails.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    outcome.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    return outcome;
}

// Compares whole lines, so "Self-test result: PASS" is not found in a longer line that merely
// contains it. A last line without a newline counts too.
bool has_line(const std::string& text, const std::string& line)
{
    std::istringstream in(text);
    std::string current;
    while (std::getline(in, current)) {
        if (current == line) {
            return true;
        }
    }
    return false;
}

// A file that cannot be opened gives an empty string. A search for expected text then fails as it
// should, but a check that some text is absent would pass, so pair such a check with another one.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Fixture for all tests here. It makes the test process and its children agree on one runtime
// folder, so that a coordinator created in a test and a started program compete for the same lock.
class ProgramTest : public IsolatedTest {
protected:
    // A stored model choice the start-up takes as usable, so the window opens
    // without asking for a model first.
    void store_ready_model_choice()
    {
        const fs::path config = env().config_dir() / "Tessary";
        fs::create_directories(config);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a child can read it. Opening it truncates, so a second call also
        // throws away whatever a program has saved there since.
        std::ofstream(config / "config.ini") << "[Settings]\nLLMChoice=Remote_OpenAI\nRemoteApiKey=sk-test\n"
                                                "RemoteModel=gpt-4o-mini\n";
    }

    void SetUp() override
    {
        // Has to come first, since the lines below work on the environment of the base fixture.
        IsolatedTest::SetUp();
        ensure_core_application();
        env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", Utils::path_to_utf8(env().root() / "runtime"));
        // A value inherited from the caller would make the children take themselves for restarts,
        // and an unusable one ends the start with exit 1, as a test below shows.
        env().set("TESSARY_RESTART_PARENT_PID", std::nullopt);
    }
};

} // namespace

TEST_F(ProgramTest, UnknownSelfTestSuite)
{
    const auto outcome = run_program({QStringLiteral("--self-test=foo")});
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_TRUE(has_line(outcome.out, "Tessary self-test suite: foo")) << outcome.out;
    EXPECT_TRUE(has_line(outcome.out, "ERROR: Unknown test suite 'foo'. Supported suites: all whitelist tls."));
    // The suite header is printed, but the run ends at the unknown name, before any verdict, pass
    // or fail.
    EXPECT_EQ(outcome.out.find("Self-test result"), std::string::npos);
}

// An option the window does not know ends the start as the headless mode
// ends it, with or without a display: exit 2, the reason and the usage on
// standard error, and no window.
TEST_F(ProgramTest, AnUnknownOptionIsRefusedInTheWindowModeToo)
{
    // With a choice stored, the question for a model cannot be what holds up the start.
    store_ready_model_choice();
    for (const bool display : {true, false}) {
        SCOPED_TRACE(display);
        // The first pass gives Qt a platform that needs no display server. The second names
        // neither a platform nor a display, so the refusal must not depend on having one.
        const ScopedEnvVar platform("QT_QPA_PLATFORM", display ? std::optional<std::string>("offscreen")
                                                               : std::nullopt);
        const ScopedEnvVar x11("DISPLAY", std::nullopt);
        const ScopedEnvVar wayland("WAYLAND_DISPLAY", std::nullopt);
        for (const char* option : {"--bogus", "--version"}) {
            const auto outcome = run_program({QString::fromLatin1(option)});
            EXPECT_EQ(outcome.exit_code, 2) << outcome.out << outcome.err;
            // Searching backwards from position 0 can match only at the very start, so standard
            // error has to begin with the reason, for example "Unrecognized argument: --bogus."
            // and a newline, with nothing logged before it.
            EXPECT_EQ(outcome.err.rfind(std::string("Unrecognized argument: ") + option + ".\n", 0), 0u)
                << outcome.err;
            EXPECT_NE(outcome.err.find("tessary --show-review-history"), std::string::npos) << outcome.err;
        }
    }
}

TEST_F(ProgramTest, TlsSelfTestPassesAndTheStartIsLogged)
{
    // The suite is given in capitals and reported as "tls" below, so its name is matched without
    // regard to case.
    const auto outcome = run_program({QStringLiteral("--self-test=TLS")});
    EXPECT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
    EXPECT_TRUE(has_line(outcome.out, "Tessary self-test suite: tls"));
    // The leading newline ties the match to the start of a line. The libcurl version that follows
    // the slash differs between machines, so has_line cannot be used.
    EXPECT_NE(outcome.out.find("\n[PASS] platform TLS trust - libcurl/"), std::string::npos) << outcome.out;
    EXPECT_TRUE(has_line(outcome.out, "Self-test result: PASS"));

    const std::string log = read_file(env().cache_home() / "Tessary" / "logs" / "core.log");
    EXPECT_NE(log.find("Loggers initialized."), std::string::npos) << log;
    // The count is exact: adding a variable to the embedded resource or taking one out means
    // changing this number.
    EXPECT_NE(log.find("Loaded 43 environment variable(s) from embedded resource"), std::string::npos);
    EXPECT_NE(log.find("TLS certificate verification uses the system trust store: libcurl/"), std::string::npos);
}

TEST_F(ProgramTest, FullSelfTestPasses)
{
    // Without a suite name the option runs the suite "all".
    const auto outcome = run_program({QStringLiteral("--self-test")});
    EXPECT_EQ(outcome.exit_code, 0) << outcome.out;
    EXPECT_TRUE(has_line(outcome.out, "Tessary self-test suite: all"));
    EXPECT_TRUE(has_line(outcome.out,
                         "[PASS] large whitelist uses compact prompt candidates - Prompt was reduced to relevant candidates."));
    EXPECT_TRUE(has_line(outcome.out, "Self-test result: PASS"));
}

TEST_F(ProgramTest, ARestartWithAnUnusableParentIdEndsAtOnce)
{
    // One value is a number that names no usable process, the other is no number at all. Both must
    // be refused at once instead of being waited for.
    for (const char* pid : {"0", "not-a-number"}) {
        env().set("TESSARY_RESTART_PARENT_PID", pid);
        const auto outcome = run_program({QStringLiteral("--self-test")});
        EXPECT_EQ(outcome.exit_code, 1) << pid;
        EXPECT_TRUE(has_line(outcome.err, "Tessary could not restart because the previous process did not exit."))
            << outcome.err;
        // No suite header either: the parent check comes before the self-test begins.
        EXPECT_EQ(outcome.out.find("self-test suite"), std::string::npos);
    }
}

TEST_F(ProgramTest, ASecondStartHandsItsRequestToTheRunningInstance)
{
    // This process plays the running instance. It must hold the lock before the child starts, or
    // the child would become the primary itself.
    SingleInstanceCoordinator primary(QStringLiteral("dev.quennet.Tessary"));
    QStringList received;
    primary.set_activation_callback([&received](QString message) { received << message; });
    ASSERT_TRUE(primary.acquire_primary_instance());

    const auto outcome = run_program({QStringLiteral("--review-history")});
    EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
    // The child may have exited before this process has handled its message, so events are
    // processed until it arrives, for at most 100 rounds.
    for (int i = 0; i < 100 && received.isEmpty(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The option --review-history travels as the message "show-review-history". Comparing the
    // whole list also proves that it came exactly once.
    EXPECT_EQ(received, QStringList{QStringLiteral("show-review-history")});
    EXPECT_FALSE(QFile::exists(primary.activation_file_path()));
}

// A started windowed program that is still running once its profile is in
// place: the window is open and the event loop runs.
class RunningProgram {
public:
    // Returns without waiting for the child to be up; runs_with does that. The environment is
    // copied here, so a test may change it afterwards for a second program without touching this
    // one.
    explicit RunningProgram(const QStringList& arguments)
    {
        process_.setProgram(QStringLiteral(TESSARY_EXECUTABLE));
        process_.setArguments(arguments);
        {
            auto lock = Utils::lock_environment();
            process_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        }
        process_.start();
    }
    // Also covers a test left early by a failed ASSERT, so no window outlives its test. The child
    // is killed outright and gets no chance to save or tidy up.
    ~RunningProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // True when the file appears within the time and the program still runs.
    bool runs_with(const fs::path& file, std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            // The wait does two jobs: it notices a child that has ended, and it paces the loop at
            // one look every 50 ms.
            if (process_.waitForFinished(50)) return false;
            // The file alone is not enough. The program must survive another half second, so one
            // that writes its profile and then quits is not taken for running.
            if (fs::exists(file)) return !process_.waitForFinished(500);
        }
        return false;
    }
    // Whether the program catches the signal yet: the kernel's own list of
    // caught signals, read from /proc, so a signal sent after this returns
    // true reaches the handler and not the default action.
    bool catches(int signal_number, std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        const std::string status_path = "/proc/" + std::to_string(pid()) + "/status";
        while (std::chrono::steady_clock::now() < deadline) {
            if (process_.waitForFinished(20)) return false;
            // Opened anew in each round, since the kernel produces the text when it is read and an
            // open stream would keep the old mask.
            std::ifstream status(status_path);
            for (std::string line; std::getline(status, line);) {
                if (!line.starts_with("SigCgt:")) continue;
                // The rest of the line is a hexadecimal mask in which signal n has bit n - 1.
                // SIGTERM is 15, so bit 14 is tested, the value 4000 in hexadecimal; SIGHUP is 1
                // and uses bit 0. The tab after the colon is skipped by stoull.
                const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
                if ((caught >> (signal_number - 1)) & 1ULL) return true;
            }
        }
        return false;
    }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    qint64 pid() const { return process_.processId(); }
    bool finished_within(std::chrono::milliseconds timeout)
    {
        // True only when the child ends during this call. QProcess answers false for a timeout and
        // also for a child it already knows to have ended.
        return process_.waitForFinished(static_cast<int>(timeout.count()));
    }
    bool exited_normally() const { return process_.exitStatus() == QProcess::NormalExit; }
    int exit_code() const { return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1; }
    std::string output()
    {
        // Reading empties the buffers, so a second call returns only what came in since. All
        // standard output comes before all standard error, whatever the real order was.
        return process_.readAllStandardOutput().toStdString() + process_.readAllStandardError().toStdString();
    }

private:
    QProcess process_;
};

TEST_F(ProgramTest, TheTestModeWindowKeepsRunningAndTakesASecondStartsRequest)
{
    store_ready_model_choice();
    // Test mode keeps its own profile in a folder below the normal one.
    const fs::path profile = env().config_dir() / "Tessary" / "test_mode_profile";
    RunningProgram window({QStringLiteral("--test")});
    ASSERT_TRUE(window.runs_with(profile / "whitelists.ini")) << window.output();
    EXPECT_EQ(window.output().find("not available"), std::string::npos);

    // Both starts use --test and so meet as the same instance. Exit 0 shows that the second handed
    // over its request: had it opened a window of its own, run_program would have timed out with
    // -1.
    const auto second = run_program({QStringLiteral("--test"), QStringLiteral("--review-history")});
    EXPECT_EQ(second.exit_code, 0) << second.err;
}

TEST_F(ProgramTest, AReadyModelChoiceOpensTheWindow)
{
    const fs::path config = env().config_dir() / "Tessary";
    store_ready_model_choice();
    RunningProgram window({});
    ASSERT_TRUE(window.runs_with(config / "whitelists.ini")) << window.output();
    EXPECT_FALSE(fs::exists(config / "test_mode_profile"));
}

TEST_F(ProgramTest, AFreshProfileAsksForTheModelBeforeTheWindow)
{
    // No model is chosen yet: the model choice waits for an answer and the
    // window (which writes the whitelists) is not built meanwhile.
    const fs::path config = env().config_dir() / "Tessary";
    RunningProgram window({});
    // False here can mean that no file came or that the program ended, so the next two checks tell
    // these apart: no whitelists were written, and the program is still there waiting.
    EXPECT_FALSE(window.runs_with(config / "whitelists.ini", std::chrono::seconds(3)));
    EXPECT_FALSE(fs::exists(config / "whitelists.ini"));
    EXPECT_TRUE(window.running()) << window.output();
}

TEST_F(ProgramTest, AnUpdaterLiveTestWithNothingSetStopsTheStart)
{
    // Both variables are cleared because values from the caller's environment could stand in for
    // the missing options.
    env().set("TESSARY_UPDATER_TEST_URL", std::nullopt);
    env().set("TESSARY_UPDATER_TEST_SHA256", std::nullopt);
    const auto outcome = run_program({QStringLiteral("--updater-live-test")});
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_NE(outcome.out.find("Error: --updater-live-test requires --updater-live-test-url or "
                               "TESSARY_UPDATER_TEST_URL."),
              std::string::npos)
        << outcome.out;
}

TEST_F(ProgramTest, AnIncompleteUpdaterLiveTestStopsTheStartUnlessInTestMode)
{
    env().set("TESSARY_UPDATER_TEST_URL", std::nullopt);
    env().set("TESSARY_UPDATER_TEST_SHA256", std::nullopt);
    // With the URL given, the complaint moves on to the checksum. The URL names this machine
    // itself, so even a start that went on would contact no outside host.
    const auto live = run_program({QStringLiteral("--updater-live-test"),
                                   QStringLiteral("--updater-live-test-url=https://127.0.0.1:1/x")});
    EXPECT_EQ(live.exit_code, 1);
    EXPECT_NE(live.out.find("Error: --updater-live-test requires --updater-live-test-sha256 or "
                            "TESSARY_UPDATER_TEST_SHA256."),
              std::string::npos)
        << live.out;

    store_ready_model_choice();
    // The same kind of incomplete request, but in test mode: the window must open and the
    // complaint must not appear.
    RunningProgram test_mode({QStringLiteral("--test"), QStringLiteral("--updater-live-test")});
    EXPECT_TRUE(test_mode.runs_with(env().config_dir() / "Tessary" / "test_mode_profile" / "whitelists.ini"));
    EXPECT_EQ(test_mode.output().find("--updater-live-test requires"), std::string::npos);
}

TEST_F(ProgramTest, ASecondWindowOnTheSameProfileIsRefusedWhateverItsRuntimeFolder)
{
    store_ready_model_choice();
    const fs::path profile = env().config_dir() / "Tessary" / "test_mode_profile";
    RunningProgram window({QStringLiteral("--test")});
    ASSERT_TRUE(window.runs_with(profile / "whitelists.ini")) << window.output();

    // Another session's runtime folder: the runtime lock of the first window
    // is not there, the profile's lock is.
    const fs::path other_runtime = env().make_dir("other-runtime");
    // Replaces the mode with access for the owner only, which is what an XDG runtime folder is
    // required to have.
    fs::permissions(other_runtime, fs::perms::owner_all);
    // With the override gone the second program takes its runtime folder from XDG_RUNTIME_DIR. The
    // first window keeps the environment it was started with.
    env().set("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR", std::nullopt);
    env().set("XDG_RUNTIME_DIR", Utils::path_to_utf8(other_runtime));
    RunningProgram second({QStringLiteral("--test"), QStringLiteral("--review-history")});
    // No one creates the file "never", so this call just waits up to 30 seconds for the program to
    // end. It returns false on a timeout as well, which is why running() is checked next.
    EXPECT_FALSE(second.runs_with(env().root() / "never", std::chrono::seconds(30))) << second.output();
    EXPECT_FALSE(second.running()) << second.output();
    EXPECT_EQ(second.exit_code(), 0) << second.output();
    EXPECT_TRUE(window.running());
}

// Without HOME (and without the variables that name the profile's folder)
// the start stops with its reason and builds no folder from the empty home:
// none below "/", none in the working folder.
TEST_F(ProgramTest, WithoutAHomeNothingIsMadeBelowTheRootOrInTheWorkingFolder)
{
    env().set("HOME", std::nullopt);
    env().set("XDG_DATA_HOME", std::nullopt);
    env().set("TESSARY_CONFIG_DIR", std::nullopt);
    const fs::path working = env().make_dir("working");
    // The machine may already have such a folder, so its absence is checked only if it was absent
    // before the run.
    const bool root_had_local = fs::exists("/.local");
    const fs::path input = env().make_dir("in");
    // The headless request is complete and its input folder exists, so the missing home is what
    // stops it.
    const auto outcome = run_program({QStringLiteral("--headless"), QStringLiteral("--operation"),
                                      QStringLiteral("categorize"), QStringLiteral("--path"),
                                      QString::fromStdString(Utils::path_to_utf8(input))},
                                     working);
    EXPECT_EQ(outcome.exit_code, 1) << outcome.out << outcome.err;
    EXPECT_NE(outcome.err.find("Error: No folder for the profile: HOME, XDG_DATA_HOME and TESSARY_CONFIG_DIR are "
                               "unset or empty."),
              std::string::npos)
        << outcome.err;
    EXPECT_TRUE(fs::is_empty(working));
    if (!root_had_local) { EXPECT_FALSE(fs::exists("/.local")); }
}

// SIGTERM, SIGINT or SIGHUP to the running window ends it the way its close
// does: the settings are saved (config.ini gains what the window keeps),
// the program exits normally and its instance lock is free for the next
// start. Before, the signal ended the process and config.ini stayed as it
// was.
TEST_F(ProgramTest, ATerminationSignalClosesTheWindowAndSavesItsSettings)
{
    const fs::path config = env().config_dir() / "Tessary" / "config.ini";
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        // Needed in every round: the window of the round before has saved its settings, and the
        // check below would find them.
        store_ready_model_choice();
        const std::string before = read_file(config);
        // Makes sure that the setting found after the signal was written by this window.
        ASSERT_EQ(before.find("UseWhitelist"), std::string::npos);
        RunningProgram window({});
        ASSERT_TRUE(window.runs_with(config.parent_path() / "whitelists.ini")) << window.output();
        // The window writes its whitelists before it takes the signals over.
        ASSERT_TRUE(window.catches(signal_number)) << window.output();
        ASSERT_EQ(::kill(static_cast<pid_t>(window.pid()), signal_number), 0);
        ASSERT_TRUE(window.finished_within(std::chrono::seconds(60))) << window.output();
        EXPECT_TRUE(window.exited_normally()) << window.output();
        EXPECT_EQ(window.exit_code(), 0) << window.output();
        // The spaces around the equals sign are the program's own way of writing; the stored
        // choice was written without them.
        EXPECT_NE(read_file(config).find("UseWhitelist = false"), std::string::npos) << read_file(config);
        // Given the profile folder as well, so acquiring needs both the runtime lock and the
        // profile's lock. It goes out of scope with the round and frees them for the next window.
        SingleInstanceCoordinator next(QStringLiteral("dev.quennet.Tessary"),
                                       QString::fromStdString(Utils::path_to_utf8(config.parent_path())));
        EXPECT_TRUE(next.acquire_primary_instance());
    }
}
