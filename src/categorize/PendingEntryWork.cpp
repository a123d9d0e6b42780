#include "categorize/PendingEntryWork.hpp"

#include <utility>

void PendingEntryWork::add(std::function<void()> work)
{
    queue_.push_back(std::move(work));
}

void PendingEntryWork::run_queue(bool drop_failures)
{
    while (!queue_.empty()) {
        // Taken off first: a piece may queue more, or run the queue again
        // from inside (a progress line that waits), and never runs twice.
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        try {
            work();
        } catch (...) {
            if (!drop_failures) {
                queue_.clear();
                throw;
            }
        }
    }
}

void PendingEntryWork::run()
{
    if (failure_) {
        queue_.clear();
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
    run_queue(false);
}

void PendingEntryWork::run_keeping_failure() noexcept
{
    if (failure_) {
        return;
    }
    try {
        run_queue(false);
    } catch (...) {
        failure_ = std::current_exception();
    }
}

void PendingEntryWork::run_dropping_failures() noexcept
{
    failure_ = nullptr;
    run_queue(true);
}
