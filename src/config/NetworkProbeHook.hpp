#pragma once

#include <functional>
#include <optional>

// A process-wide stand-in for the network check, so tests can say whether the
// machine is online without touching the resolver. Empty in normal runs;
// Utils::is_network_available asks it first.
namespace NetworkProbeHook {

using Probe = std::function<bool()>;

void set(Probe probe);
void clear();
// The probe's answer, or nothing when no probe is set.
std::optional<bool> ask();

} // namespace NetworkProbeHook
