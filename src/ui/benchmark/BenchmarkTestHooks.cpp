/*
 * Holds one replaceable std::function per hook type and lets the clock functions fall back to the
 * real clocks when their slot is empty. Setters, resets and getters of a hook all meet in the same
 * slot, so a replacement stays in force until it is reset.
 */
#include "ui/benchmark/BenchmarkTestHooks.hpp"

#include <utility>

namespace BenchmarkTestHooks {

namespace {

// The type alone picks the slot, so two hooks must never share one function signature. The clocks
// stay apart because their time_point types differ.
template <typename T>
T& slot()
{
    static T value;
    return value;
}

} // namespace

void set_text_client_factory(TextClientFactory factory) { slot<TextClientFactory>() = std::move(factory); }
void reset_text_client_factory() { slot<TextClientFactory>() = nullptr; }
const TextClientFactory& text_client_factory() { return slot<TextClientFactory>(); }

void set_image_analyzer_maker(ImageAnalyzerMaker maker) { slot<ImageAnalyzerMaker>() = std::move(maker); }
void reset_image_analyzer_maker() { slot<ImageAnalyzerMaker>() = nullptr; }
const ImageAnalyzerMaker& image_analyzer_maker() { return slot<ImageAnalyzerMaker>(); }

void set_steady_clock(SteadyClock clock) { slot<SteadyClock>() = std::move(clock); }
void reset_steady_clock() { slot<SteadyClock>() = nullptr; }
void set_system_clock(SystemClock clock) { slot<SystemClock>() = std::move(clock); }
void reset_system_clock() { slot<SystemClock>() = nullptr; }

std::chrono::steady_clock::time_point steady_now()
{
    if (const auto& clock = slot<SteadyClock>()) {
        return clock();
    }
    return std::chrono::steady_clock::now();
}

std::chrono::system_clock::time_point system_now()
{
    if (const auto& clock = slot<SystemClock>()) {
        return clock();
    }
    return std::chrono::system_clock::now();
}

} // namespace BenchmarkTestHooks
