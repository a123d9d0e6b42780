#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

// One long-lived thread for the many short steps of a window's batch that
// may wait for the disk (a row's folders and its rename): the caller hands
// it one step at a time and keeps turning its own loop through wait_step
// every few milliseconds until that step is done, as call_with_breaks does,
// without starting a thread for each step. Steps run one after another, in
// the order given; the result (or exception) is the step's. What a step
// touches belongs to the step while it runs: wait_step must not use it.
// Without wait_step, or asked again from inside wait_step, the step runs on
// the calling thread.
class StepWorker {
public:
    StepWorker();
    ~StepWorker();
    StepWorker(const StepWorker&) = delete;
    StepWorker& operator=(const StepWorker&) = delete;

    template <typename Work>
    std::invoke_result_t<Work&> run(Work&& work, const std::function<void()>& wait_step)
    {
        using Result = std::invoke_result_t<Work&>;
        if (!wait_step || waiting_) return work();
        std::exception_ptr failure;
        if constexpr (std::is_void_v<Result>) {
            hand_over([&] {
                try {
                    work();
                } catch (...) {
                    failure = std::current_exception();
                }
            }, wait_step);
            if (failure) std::rethrow_exception(failure);
        } else {
            std::optional<Result> result;
            hand_over([&] {
                try {
                    result.emplace(work());
                } catch (...) {
                    failure = std::current_exception();
                }
            }, wait_step);
            if (failure) std::rethrow_exception(failure);
            return std::move(*result);
        }
    }

private:
    void hand_over(const std::function<void()>& step, const std::function<void()>& wait_step);
    void serve();

    std::mutex mutex_;
    std::condition_variable given_;
    std::condition_variable finished_;
    const std::function<void()>* step_ = nullptr;
    bool done_ = false;
    // done_ for the caller's look before it sleeps, read without the lock.
    std::atomic<bool> finished_early_{false};
    bool stopping_ = false;
    // Only the calling thread reads or sets this.
    bool waiting_ = false;
    std::thread thread_;
};
