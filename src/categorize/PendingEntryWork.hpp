#pragma once

#include <deque>
#include <exception>
#include <functional>

// The bookkeeping of a pass's entries that need not be done before the next
// request goes out (progress lines, the stored result, the host's callbacks):
// queued in order, and done while the thread waits for the next answer
// (RequestWaitWork) or, at the latest, when the pass asks for it. Done in the
// order it was queued, whoever does it.
class PendingEntryWork {
public:
    void add(std::function<void()> work);

    // Does what is queued. Rethrows the first failure, also one kept from a
    // wait; the work queued behind a failed piece is dropped, as it would
    // not have been reached.
    void run();
    // For a wait: does what is queued, keeping a failure for run().
    void run_keeping_failure() noexcept;
    // When the pass fails anyway: does what is queued, dropping failures.
    void run_dropping_failures() noexcept;

private:
    void run_queue(bool drop_failures);

    std::deque<std::function<void()>> queue_;
    std::exception_ptr failure_;
};
