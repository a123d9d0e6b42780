#pragma once

#include <atomic>
#include <thread>

// A store whose long step (a commit) runs on a worker while the calling
// thread keeps answering (call_with_breaks) is safe only because nothing
// that thread runs meanwhile (a timer, a queued call, a notifier) touches
// the store: the two would share one connection and one transaction. The
// watch marks the waiting thread, so the store can check that rule on
// every statement it prepares.
class WorkerCommitWatch {
public:
    class Waiting {
    public:
        explicit Waiting(WorkerCommitWatch* watch) : watch_(watch)
        {
            if (watch_ != nullptr) watch_->waiting_.store(std::this_thread::get_id());
        }
        ~Waiting()
        {
            if (watch_ != nullptr) watch_->waiting_.store(std::thread::id());
        }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

    private:
        WorkerCommitWatch* watch_;
    };

    // Whether the calling thread is the one waiting for a worker step of
    // this store: it must not use the store until the step is done.
    bool called_while_waiting() const { return waiting_.load() == std::this_thread::get_id(); }

private:
    std::atomic<std::thread::id> waiting_{};
};
