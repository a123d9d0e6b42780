#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

// The renames of moves on a disk another program keeps busy: while holding,
// each rename waits, as it would for the file system's journal, until the
// caller has turned its event loop again (turns moved on). A rename the
// caller's thread itself waits for never sees a turn: the watchdog lets it
// go, counts it, and the renames after it are no longer held.
class HeldRenames {
public:
    explicit HeldRenames(const std::atomic<std::uint64_t>& turns,
                         std::chrono::seconds watchdog = std::chrono::seconds(30));
    ~HeldRenames();
    HeldRenames(const HeldRenames&) = delete;
    HeldRenames& operator=(const HeldRenames&) = delete;

    void hold(bool holding) { holding_ = holding; }
    // Renames let go by a turn, and by the watchdog.
    int let_go() const { return let_go_.load(); }
    int waited_for() const { return waited_for_.load(); }

private:
    std::atomic<bool> holding_{false};
    std::atomic<int> let_go_{0};
    std::atomic<int> waited_for_{0};
};
