#include "config/OrderedWorker.hpp"

#include <algorithm>
#include <utility>

OrderedWorker::OrderedWorker(std::size_t backlog_limit)
    : backlog_limit_(std::max<std::size_t>(backlog_limit, 1)),
      wake_run_(std::min(kWakeRun, backlog_limit_)),
      thread_([this] { serve(); })
{
}

OrderedWorker::~OrderedWorker()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_worker_.notify_one();
    thread_.join();
}

void OrderedWorker::post(std::function<void()> work)
{
    std::unique_lock lock(mutex_);
    wake_owner_.wait(lock, [this] { return queue_.size() < backlog_limit_ || failure_; });
    rethrow_failure_locked(lock);
    queue_.push_back(std::move(work));
    // A busy worker looks at the queue again when its run is done.
    const bool wake = !busy_ && queue_.size() == wake_run_;
    lock.unlock();
    if (wake) {
        wake_worker_.notify_one();
    }
}

void OrderedWorker::drain()
{
    std::unique_lock lock(mutex_);
    ++draining_;
    wake_worker_.notify_one();
    wake_owner_.wait(lock, [this] { return queue_.empty() && !busy_; });
    --draining_;
    rethrow_failure_locked(lock);
}

void OrderedWorker::rethrow_failure_locked(std::unique_lock<std::mutex>& lock)
{
    if (!failure_) {
        return;
    }
    std::exception_ptr failure = std::exchange(failure_, nullptr);
    lock.unlock();
    std::rethrow_exception(failure);
}

void OrderedWorker::serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_worker_.wait_for(lock, kLookInterval, [this] {
            return stopping_ || (!queue_.empty() && (draining_ > 0 || queue_.size() >= wake_run_));
        });
        if (queue_.empty()) {
            if (stopping_) {
                return;
            }
            continue;
        }
        // Everything queued so far is taken at once: one lock for a run of
        // pieces, and the room they leave is given back together.
        std::deque<std::function<void()>> taken;
        taken.swap(queue_);
        busy_ = true;
        lock.unlock();
        wake_owner_.notify_all();
        std::exception_ptr failure;
        for (auto& work : taken) {
            try {
                work();
            } catch (...) {
                if (!failure) {
                    failure = std::current_exception();
                }
            }
            // The piece's captures go now, not with the whole run.
            work = nullptr;
        }
        taken.clear();
        lock.lock();
        busy_ = false;
        if (failure && !failure_) {
            failure_ = std::move(failure);
        }
        wake_owner_.notify_all();
    }
}
