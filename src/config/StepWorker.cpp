#include "config/StepWorker.hpp"

#include <chrono>
#include <thread>

namespace {

// How long the caller waits for a step before it turns its loop once.
constexpr auto kBreakEvery = std::chrono::milliseconds(5);
// How long the caller looks for a short step's end before it sleeps.
constexpr auto kLookBeforeSleeping = std::chrono::microseconds(50);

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
    finished_early_ = false;
    lock.unlock();
    given_.notify_one();
    // Most steps (a rename on an idle disk) take some microseconds: the
    // caller looks for the end a moment before it sleeps, sparing a wake-up
    // a step, which at 100,000 rows is a second of an Apply.
    const auto spin_until = std::chrono::steady_clock::now() + kLookBeforeSleeping;
    while (!finished_early_.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < spin_until) {
        std::this_thread::yield();
    }
    lock.lock();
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
        finished_early_.store(true, std::memory_order_release);
        finished_.notify_one();
    }
}
