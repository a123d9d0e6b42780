// Kills the review dialog's apply at random points and checks that nothing
// is lost: the promise the headless apply keeps, kept by the window too.
#include "IsolatedTest.hpp"
#include "KilledApplyTrial.hpp"
#include "config/Utils.hpp"

#include <QProcess>

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kTrials = 24;

class ReviewApplyKillTest : public IsolatedTest {
protected:
    // Starts the target on the trial and waits until the batch makes its
    // first move (the record pass and the plan before it move nothing).
    static bool start(QProcess& process, const KilledApplyTrial& trial)
    {
        process.setProgram(QStringLiteral(TESSARY_REVIEW_APPLY_KILL_TARGET));
        process.setArguments({QString::fromStdString(trial.root.string())});
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start();
        return read_until(process, "MOVING");
    }
    static bool read_until(QProcess& process, const char* line)
    {
        for (;;) {
            while (!process.canReadLine()) {
                if (!process.waitForReadyRead(30000)) return false;
            }
            if (process.readLine().trimmed() == line) return true;
        }
    }
};

} // namespace

TEST_F(ReviewApplyKillTest, AKilledApplyLosesNothingAndItsPlanUndoesIt)
{
    // How long the moves of the apply take here, to spread the kills over
    // them: from the first to the last, not to the program's end, whose
    // closing of the stores a busy disk stretches while the moves stay short.
    KilledApplyTrial calibration{env().make_dir("calibration")};
    calibration.prepare_sources();
    QProcess calibrating;
    ASSERT_TRUE(start(calibrating, calibration));
    const auto began = Clock::now();
    ASSERT_TRUE(read_until(calibrating, "LAST MOVE"));
    const auto full_us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began).count();
    ASSERT_TRUE(calibrating.waitForFinished(120000));
    ASSERT_EQ(calibrating.exitCode(), 0);
    for (int i = 0; i < KilledApplyTrial::kFiles; ++i) {
        ASSERT_TRUE(fs::exists(calibration.destination(i))) << i;
    }

    std::mt19937 random(41); // fixed seed: the same kill points every run
    std::uniform_int_distribution<long long> delay_us(0, full_us);
    int interrupted_midway = 0;
    for (int t = 0; t < kTrials; ++t) {
        SCOPED_TRACE("trial " + std::to_string(t));
        KilledApplyTrial trial{env().make_dir("trial" + std::to_string(t))};
        trial.prepare_sources();
        QProcess process;
        ASSERT_TRUE(start(process, trial));
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(10000);

        std::set<int> moved;
        for (const auto& problem : trial.check_after_kill(moved, Utils::path_to_utf8(trial.config()))) {
            ADD_FAILURE() << problem;
        }
        if (!moved.empty() && moved.size() < static_cast<std::size_t>(KilledApplyTrial::kFiles)) {
            ++interrupted_midway;
        }
    }
    std::cout << "[          ] " << interrupted_midway << " of " << kTrials << " kills landed mid-batch (moves "
              << full_us / 1000 << " ms)\n";
    EXPECT_GT(interrupted_midway, 0) << "no kill landed inside the batch";
}
