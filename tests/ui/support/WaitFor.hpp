#pragma once

#include <chrono>
#include <functional>

namespace tessary::test {

// Runs the event loop until the condition holds or the watchdog time has
// passed; returns whether it holds. The time is generous: it only stops a
// test that would otherwise hang.
bool wait_for(const std::function<bool()>& condition,
              std::chrono::milliseconds watchdog = std::chrono::seconds(10));

} // namespace tessary::test
