#pragma once

#include <chrono>
#include <cstdint>

// Bounds of one plugin transfer: a peer that does not answer, trickles or
// sends without end never holds the caller for long or fills the disk.
struct PluginTransferLimits {
    std::chrono::seconds connect_timeout{10};
    // Slower than this many bytes per second for `low_speed_time` ends the
    // transfer with libcurl's text.
    long low_speed_bytes_per_second = 1024;
    std::chrono::seconds low_speed_time{30};
    std::uint64_t max_text_bytes = 4ull * 1024 * 1024;
    std::uint64_t max_archive_bytes = 256ull * 1024 * 1024;
    int max_redirects = 10;
};
