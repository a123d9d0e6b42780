#pragma once

#include "storage/StoragePluginEntryPointFactory.hpp"

#include <optional>
#include <string>
#include <unordered_map>

// Entry-point factories keyed by "<kind>:<entry point>"; the entry point
// "*" stands for any entry point of its kind.
class StoragePluginEntryPointRegistry {
public:
    using Providers = StoragePluginEntryPointFactory::Providers;

    // Replaces an earlier factory of the key; ignored when kind or entry
    // point is empty.
    void register_factory(const std::string& kind, const std::string& entry_point,
                          StoragePluginEntryPointFactory factory);
    static std::string key_for(const std::string& kind, const std::string& entry_point);

    // The exact key first, then the kind's "*".
    std::optional<StoragePluginEntryPointFactory> find_factory(const StoragePluginManifest& manifest) const;
    bool supports(const StoragePluginManifest& manifest, std::string* error) const;
    Providers create_detection_providers(const StoragePluginManifest& manifest) const;
    Providers create_runtime_providers(const StoragePluginManifest& manifest) const;

private:
    std::unordered_map<std::string, StoragePluginEntryPointFactory> factories_;
};
