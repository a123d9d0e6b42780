#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

// How a held step waits, as a busy disk would hold it: until the caller has
// turned its event loop again (turns moved on). False when the watchdog ran
// out first: the caller's own thread was the one waiting.
inline bool wait_for_next_turn(const std::atomic<std::uint64_t>& turns, std::chrono::seconds watchdog)
{
    const auto seen = turns.load();
    const auto until = std::chrono::steady_clock::now() + watchdog;
    while (turns.load() == seen) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
