#include "headless/HeadlessStopSignals.hpp"

#include <atomic>

namespace {

// Written by the handler, read by the watchers. A lock-free atomic is the
// one shared state a handler may touch.
std::atomic<int> g_last_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void record_stop_signal(int signal_number)
{
    g_last_signal.store(signal_number, std::memory_order_relaxed);
}

} // namespace

HeadlessStopSignals::HeadlessStopSignals()
{
    g_last_signal.store(0);
    struct sigaction action{};
    action.sa_handler = record_stop_signal;
    sigemptyset(&action.sa_mask);
    // Restarting keeps the file and database code free of EINTR surprises;
    // the watchers poll, so nothing waits on an interrupted call.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &action, &previous_[i]);
    }
}

HeadlessStopSignals::~HeadlessStopSignals()
{
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &previous_[i], nullptr);
    }
}

bool HeadlessStopSignals::received()
{
    return g_last_signal.load(std::memory_order_relaxed) != 0;
}

int HeadlessStopSignals::last_signal()
{
    return g_last_signal.load(std::memory_order_relaxed);
}
