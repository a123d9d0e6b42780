/*
 * Holds a caller back until the next request slot opens, with the time point next_allowed_ as the
 * only thing that changes between calls. A granted call moves that point on; one ended by the stop
 * flag leaves it where it was.
 */
#include "categorize/RemoteRequestGate.hpp"

#include <fmt/format.h>

#include <algorithm>

// timing_ is declared before next_allowed_, so it is ready when its clock is read here. The flag
// behind stop must outlive the gate.
RemoteRequestGate::RemoteRequestGate(std::int64_t interval_ms, Progress progress,
                                     const std::atomic<bool>& stop, RequestTiming timing)
    : interval_ms_(std::max<std::int64_t>(interval_ms, 1)), progress_(std::move(progress)), stop_(stop),
      timing_(std::move(timing)), next_allowed_(timing_.now())
{
}

bool RemoteRequestGate::allow(const std::string& file_name)
{
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;

    auto now = timing_.now();
    if (now < next_allowed_) {
        const auto remaining_ms = duration_cast<milliseconds>(next_allowed_ - now).count();
        if (progress_ && remaining_ms >= 1000) {
            progress_(fmt::format("[REMOTE] Waiting {:.1f}s to respect the configured request limit before {}...",
                                  static_cast<double>(remaining_ms) / 1000.0, file_name));
        }
        // The stop flag is read only while waiting; a call whose slot is already open returns true
        // without looking at it.
        while (now < next_allowed_) {
            if (stop_.load(std::memory_order_acquire)) {
                return false;
            }
            const auto left = duration_cast<milliseconds>(next_allowed_ - now).count();
            if (left >= 1) {
                timing_.sleep(milliseconds(std::min(left, kMaxSleepSliceMs)));
            } else {
                // Less than a millisecond: let the clock catch up without a
                // sleep of zero length spinning the thread for long.
                timing_.sleep(milliseconds(0));
            }
            now = timing_.now();
        }
    }
    // Counted from now and not from the old slot, so idle time is not saved up for a burst.
    next_allowed_ = now + milliseconds(interval_ms_);
    return true;
}
