#pragma once

#include "config/WorkerCommitWatch.hpp"

#include <chrono>
#include <functional>
#include <future>
#include <type_traits>
#include <utility>

// A caller that must keep answering (a window's batch) runs one long step
// (a commit, the refresh of a large entry) on a thread of its own and calls
// wait_step every few milliseconds until it is done, instead of standing
// still for the whole step; the result (or exception) is the work's. Without
// wait_step the work runs on the calling thread. What the
// work touches must be safe to use from another thread (an SQLite
// connection opened serialised), and wait_step must not start work of its
// own on it: the calling thread waits, it does not share. A store passes its
// watch, which then holds it to that rule.
template <typename Work>
std::invoke_result_t<Work&> call_with_breaks(Work&& work, const std::function<void()>& wait_step,
                                             WorkerCommitWatch* watch = nullptr)
{
    if (!wait_step) return work();
    const WorkerCommitWatch::Waiting waiting(watch);
    auto result = std::async(std::launch::async, std::ref(work));
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) wait_step();
    return result.get();
}
