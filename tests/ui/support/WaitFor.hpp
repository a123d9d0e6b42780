#pragma once

#include <chrono>
#include <functional>

namespace tessary::test {

// Runs the event loop until the condition holds or the watchdog time has
// passed; returns whether it holds. The time is generous: it only stops a
// test that would otherwise hang.
bool wait_for(const std::function<bool()>& condition,
              std::chrono::milliseconds watchdog = std::chrono::seconds(10));

// Runs the event loop until every call posted to this thread before now has
// been delivered (a marker posted now comes after them, however slow the
// machine); false only when the watchdog ran out. A worker that has ended
// has nothing more to deliver once this returns true: what its posts would
// open is open by then.
bool deliver_posted_calls(std::chrono::milliseconds watchdog = std::chrono::seconds(60));

} // namespace tessary::test
