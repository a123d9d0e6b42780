#pragma once

#include <cstdint>
#include <string>

// A provider's (or the registry's) answer to whether a folder is its to handle.
struct StorageProviderDetection {
    // The provider that should operate on the folder; a detection-only
    // provider names the operating provider it stands in for.
    std::string provider_id;
    bool matched = false;
    bool detection_only = false;
    std::int32_t confidence = 0;
    std::string detection_source;
    std::string message;
};
