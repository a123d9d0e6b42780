#pragma once

#include <functional>
#include <string>

// Whether a download can start: judged by the host the transfer will use,
// never by some fixed outside name, so a local mirror or a closed network
// with its own server works without outside name service.
class DownloadHostCheck {
public:
    // The URL's own host resolves, or a proxy from the environment carries
    // the transfer (which then reports its own error). The probe set with
    // Utils::set_network_availability_probe answers for it when set.
    static bool reachable(const std::string& url);
};

namespace Utils {
// The probe set with set_network_availability_probe; empty when none is.
std::function<bool()> network_availability_probe();
} // namespace Utils
