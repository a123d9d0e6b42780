#pragma once

#include <csignal>

// Turns SIGTERM, SIGINT and SIGHUP into a stop request while an object
// lives: instead of ending the process (and leaving a status file at
// "running", a move half done and the runtime lock behind), the handler
// only records the signal; the job's stop watchers read it and stop the job
// as a stop file would. The previous handlers are put back on destruction.
//
// One object at a time, made and destroyed on the job's thread.
class HeadlessStopSignals {
public:
    HeadlessStopSignals();
    ~HeadlessStopSignals();
    HeadlessStopSignals(const HeadlessStopSignals&) = delete;
    HeadlessStopSignals& operator=(const HeadlessStopSignals&) = delete;

    // Whether one of the signals arrived since the object was made. Safe on
    // any thread.
    static bool received();
    // The last signal that arrived, 0 when none did.
    static int last_signal();

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction previous_[3]{};
};
