/*
 * Follows a restart from both ends. The old process builds a plan from its remembered command line
 * and environment, leaves its own process id in a variable and quits once the launch succeeds; the
 * new one reads that variable and waits for the old one to end. Launching and quitting are passed
 * in as callbacks, so no second program is started, while the waiting is tried on a real forked
 * child.
 */
#include "IsolatedTest.hpp"
#include "MessageBoxAnswerer.hpp"

#include "ui/widgets/ApplicationRestart.hpp"
#include "config/Utils.hpp"

#include <sys/wait.h>
#include <unistd.h>

using namespace tessary::test;

TEST(ApplicationRestartPlan, DropsOneTimeOptionsAndRuntimeVariables)
{
    QProcessEnvironment environment;
    for (const char* name : {"TESSARY_GGML_DIR", "TESSARY_GPU_BACKEND", "TESSARY_CUDA_RUNTIME_DIR",
                             "TESSARY_VULKAN_RUNTIME_DLL", "GGML_DISABLE_CUDA", "GGML_METAL_PATH_RESOURCES",
                             "LLAMA_ARG_DEVICE"}) {
        environment.insert(QString::fromLatin1(name), QStringLiteral("x"));
    }
    // Kept although it shares the TESSARY_ prefix with dropped names: the prefix alone does not
    // decide.
    environment.insert(QStringLiteral("TESSARY_CONFIG_DIR"), QStringLiteral("/cfg"));
    // Options are matched with their case, so "--Select-llm" stays while "--select-llm" goes. The
    // options that remain keep their order.
    const QList<QString> arguments{
        QStringLiteral("--select-llm"), QStringLiteral("--test"), QStringLiteral("--show-review-history"),
        QStringLiteral("--clear-cache"), QStringLiteral("-platform"), QStringLiteral("offscreen"),
        QStringLiteral("--Select-llm"), QStringLiteral("--llm-selection"), QStringLiteral("--action-history"),
        QStringLiteral("--review-history"), QStringLiteral("--show-llm-selection"),
        QStringLiteral("--show-cache-maintenance"), QStringLiteral("--cache-maintenance"),
        QStringLiteral("--clean-cache")};

    const auto plan = ApplicationRestart::make_plan(QStringLiteral("/opt/tessary"), arguments, environment, 4242);
    EXPECT_EQ(plan.program, QStringLiteral("/opt/tessary"));
    EXPECT_EQ(plan.arguments, (QList<QString>{QStringLiteral("--test"), QStringLiteral("-platform"),
                                              QStringLiteral("offscreen"), QStringLiteral("--Select-llm")}));
    // Of eight variables one survives, and the plan adds the id of the process to wait for.
    EXPECT_EQ(plan.environment.keys(),
              (QStringList{QStringLiteral("TESSARY_CONFIG_DIR"), QStringLiteral("TESSARY_RESTART_PARENT_PID")}));
    EXPECT_EQ(plan.environment.value(QStringLiteral("TESSARY_RESTART_PARENT_PID")), QStringLiteral("4242"));
}

TEST(ApplicationRestartWait, RefusesIdsThatCannotBeAPredecessor)
{
    using std::chrono::milliseconds;
    // In turn: zero, a negative id, the process itself, and an id too large for a 32-bit pid_t,
    // which must be refused and not cut down to a valid one. The last call has a negative
    // time-out.
    EXPECT_FALSE(ApplicationRestart::wait_for_parent(0, milliseconds(0)));
    EXPECT_FALSE(ApplicationRestart::wait_for_parent(-5, milliseconds(0)));
    EXPECT_FALSE(ApplicationRestart::wait_for_parent(::getpid(), milliseconds(0)));
    EXPECT_FALSE(ApplicationRestart::wait_for_parent(1LL << 40, milliseconds(0)));
    EXPECT_FALSE(ApplicationRestart::wait_for_parent(1, milliseconds(-1)));

    // A live process outlasts a zero time-out; once it has exited and been
    // reaped, the wait ends at once.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child only sleeps until it is killed. _exit() would end it without running the exit
    // handlers it copied from the test program.
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    EXPECT_FALSE(ApplicationRestart::wait_for_parent(child, milliseconds(0)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Needs the waitpid() above: a killed child that has not been reaped still holds its process
    // id and would look alive.
    EXPECT_TRUE(ApplicationRestart::wait_for_parent(child, milliseconds(0)));
}

class ApplicationRestartTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
    }
};

TEST_F(ApplicationRestartTest, WaitForPreviousInstanceReadsAndRemovesTheVariable)
{
    struct Case { std::optional<std::string> value; bool expected; };
    // A variable that is unset or empty means there is nobody to wait for, which counts as
    // success. Text that is not wholly a number fails, so "12abc" is not read as 12.
    const Case cases[] = {
        {std::nullopt, true},
        {std::string(), true},
        {std::string("not-a-number"), false},
        {std::string("12abc"), false},
        {std::string("0"), false},
        {std::to_string(::getpid()), false},
    };
    for (const auto& c : cases) {
        env().set(ApplicationRestart::kParentPidVariable, c.value);
        EXPECT_EQ(ApplicationRestart::wait_for_previous_instance(), c.expected) << c.value.value_or("<unset>");
        // Checked after failures too: the variable is used up by one reading, so programs started
        // later do not inherit it.
        EXPECT_FALSE(Utils::getenv_utf8(ApplicationRestart::kParentPidVariable));
    }
}

TEST_F(ApplicationRestartTest, RequestLaunchesTheRememberedCommandLine)
{
    char program[] = "tessary";
    char select[] = "--select-llm";
    char test[] = "--test";
    // Ends in a null pointer, as the argv of main does; the count of 3 leaves it out.
    char* argv[] = {program, select, test, nullptr};
    ApplicationRestart::remember_arguments(3, argv);
    env().set("LLAMA_ARG_DEVICE", "none");

    // Under a widget application the failures are shown in a box.
    MessageBoxAnswerer answerer;
    ApplicationRestart::LaunchPlan seen;
    bool quit = false;
    // Stands in for starting the program: it keeps the plan for the checks below and reports
    // success.
    const auto launcher = [&seen](const ApplicationRestart::LaunchPlan& plan, QString&) {
        seen = plan;
        return true;
    };
    EXPECT_TRUE(ApplicationRestart::request(nullptr, true, launcher, [&quit] { quit = true; }));
    EXPECT_TRUE(quit);
    // The program name is not among the arguments, and the one-time option has been dropped.
    EXPECT_EQ(seen.arguments, QList<QString>{QStringLiteral("--test")});
    EXPECT_FALSE(seen.environment.contains(QStringLiteral("LLAMA_ARG_DEVICE")));
    EXPECT_EQ(seen.environment.value(QStringLiteral("TESSARY_RESTART_PARENT_PID")), QString::number(::getpid()));
    EXPECT_EQ(seen.environment.value(QStringLiteral("TESSARY_CONFIG_DIR")),
              QString::fromStdString(Utils::path_to_utf8(env().config_dir())));

    // Unsaved settings start nothing; a failed launch keeps the process.
    bool launched = false;
    quit = false;
    // The second argument says whether the settings were saved. With false neither callback may
    // run.
    EXPECT_FALSE(ApplicationRestart::request(
        nullptr, false, [&launched](const ApplicationRestart::LaunchPlan&, QString&) { return launched = true; },
        [&quit] { quit = true; }));
    EXPECT_FALSE(launched);
    const auto failing = [](const ApplicationRestart::LaunchPlan&, QString& error) {
        error = QStringLiteral("no such program");
        return false;
    };
    EXPECT_FALSE(ApplicationRestart::request(nullptr, true, failing, [&quit] { quit = true; }));
    EXPECT_FALSE(quit);
    // Two boxes for three requests: the successful one shows none, so the texts below belong to
    // the refused and the failed request, in that order.
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].text, "The selected model settings could not be saved. The app will stay open.");
    EXPECT_EQ(answerer.seen[1].text, "Tessary could not restart. Close and reopen it manually.");
}
