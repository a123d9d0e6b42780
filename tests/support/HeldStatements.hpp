#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

// The statements of a store on a disk another program keeps busy: their
// pages, pushed out of memory by the other program's writes, are read back
// one by one, each for as long as the disk takes. While holding, each
// statement of a connection opened while this lives whose text begins with
// one of the openings waits until the caller has turned its event loop
// again (turns moved on). A statement the caller's thread itself runs never
// sees a turn: the watchdog lets it go, counts it, and the statements after
// it are no longer held. One at a time per process.
class HeldStatements {
public:
    HeldStatements(const std::atomic<std::uint64_t>& turns, std::vector<std::string> openings,
                   std::chrono::seconds watchdog = std::chrono::seconds(30));
    ~HeldStatements();
    HeldStatements(const HeldStatements&) = delete;
    HeldStatements& operator=(const HeldStatements&) = delete;

    void hold(bool holding) { holding_ = holding; }
    // Statements let go by a turn, and by the watchdog.
    int let_go() const { return let_go_.load(); }
    int waited_for() const { return waited_for_.load(); }

private:
    static int on_open(sqlite3* db, const char** error, const void* api);
    static int on_statement(unsigned kind, void* self, void* statement, void* sql);
    void held(const char* sql);

    const std::atomic<std::uint64_t>& turns_;
    const std::vector<std::string> openings_;
    const std::chrono::seconds watchdog_;
    std::atomic<bool> holding_{false};
    std::atomic<int> let_go_{0};
    std::atomic<int> waited_for_{0};
};
