#include "config/StepWorker.hpp"

#include <chrono>

namespace {

// How long the caller waits for a step before it turns its loop once.
constexpr auto kBreakEvery = std::chrono::milliseconds(5);

} // namespace

StepWorker::StepWorker() : thread_([this] { serve(); }) {}

StepWorker::~StepWorker()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    given_.notify_one();
    thread_.join();
}

void StepWorker::hand_over(const std::function<void()>& step, const std::function<void()>& wait_step)
{
    waiting_ = true;
    std::unique_lock lock(mutex_);
    step_ = &step;
    done_ = false;
    given_.notify_one();
    while (!finished_.wait_for(lock, kBreakEvery, [this] { return done_; })) {
        lock.unlock();
        try {
            wait_step();
        } catch (...) {
            // The step still holds what it was given: it ends first.
            lock.lock();
            finished_.wait(lock, [this] { return done_; });
            waiting_ = false;
            throw;
        }
        lock.lock();
    }
    waiting_ = false;
}

void StepWorker::serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        given_.wait(lock, [this] { return stopping_ || step_ != nullptr; });
        if (step_ == nullptr) return;
        const std::function<void()>* step = std::exchange(step_, nullptr);
        lock.unlock();
        (*step)();
        lock.lock();
        done_ = true;
        finished_.notify_one();
    }
}
