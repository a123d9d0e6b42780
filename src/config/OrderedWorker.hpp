#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// One thread that runs the work handed to it in the order given, while the
// caller goes on: the store writes that follow each move of a batch, which
// need not hold up the next move. The caller says when it needs them done
// (drain). The backlog is bounded: a caller that runs far ahead waits for
// room instead of holding the records of a whole batch.
//
// The worker is woken for a run of pieces, not for each one: once enough
// are queued, at a drain, or by its own look now and then, so that nothing
// waits long for an owner that has gone quiet.
//
// What a piece of work touches belongs to the worker from post() until a
// drain() returns. The first exception a piece throws is rethrown to the
// caller at its next post() or drain(); the pieces after it still run.
class OrderedWorker {
public:
    // How many queued pieces wake the worker, and how long it sleeps at
    // most while fewer are queued.
    static constexpr std::size_t kWakeRun = 64;
    static constexpr std::chrono::milliseconds kLookInterval{20};

    explicit OrderedWorker(std::size_t backlog_limit = 1024);
    // Runs what is still queued, then ends the thread. A failure nobody
    // collected is dropped: the owner is gone, or already unwinding.
    ~OrderedWorker();
    OrderedWorker(const OrderedWorker&) = delete;
    OrderedWorker& operator=(const OrderedWorker&) = delete;

    void post(std::function<void()> work);
    // Waits until everything posted has run.
    void drain();

private:
    void serve();
    void rethrow_failure_locked(std::unique_lock<std::mutex>& lock);

    const std::size_t backlog_limit_;
    const std::size_t wake_run_; // kWakeRun, or the whole backlog when that is smaller
    std::mutex mutex_;
    std::condition_variable wake_worker_;
    std::condition_variable wake_owner_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    int draining_ = 0;
    std::exception_ptr failure_;
    std::thread thread_;
};
