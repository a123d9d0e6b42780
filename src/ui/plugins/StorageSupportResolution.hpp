#pragma once

#include "storage/StoragePluginManifest.hpp"

#include <cstdint>
#include <optional>

// What the window should do about the storage detected for a chosen folder.
enum class StorageSupportAction : std::int32_t {
    NoPrompt = 0,
    // The plugin for the detected provider is supported and installed.
    Ready = 1,
    // Supported, not installed, and only a detection-only provider matched.
    OfferInstall = 2,
    // No supported plugin for a detection-only match.
    WarnUnavailable = 3,
};

struct StorageSupportResolution {
    StorageSupportAction action = StorageSupportAction::NoPrompt;
    // The plugin whose manifest lists the detected provider id.
    std::optional<StoragePluginManifest> plugin;
    bool plugin_supported = false;
    // Only asked when the plugin is supported.
    bool plugin_installed = false;
};
