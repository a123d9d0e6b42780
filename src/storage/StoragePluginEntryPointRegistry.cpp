#include "storage/StoragePluginEntryPointRegistry.hpp"

void StoragePluginEntryPointRegistry::register_factory(const std::string& kind, const std::string& entry_point,
                                                       StoragePluginEntryPointFactory factory)
{
    if (kind.empty() || entry_point.empty()) return;
    factories_[key_for(kind, entry_point)] = std::move(factory);
}

std::string StoragePluginEntryPointRegistry::key_for(const std::string& kind, const std::string& entry_point)
{
    return kind + ":" + entry_point;
}

std::optional<StoragePluginEntryPointFactory> StoragePluginEntryPointRegistry::find_factory(
    const StoragePluginManifest& manifest) const
{
    if (auto found = factories_.find(key_for(manifest.entry_point_kind, manifest.entry_point));
        found != factories_.end()) {
        return found->second;
    }
    if (auto found = factories_.find(key_for(manifest.entry_point_kind, "*")); found != factories_.end()) {
        return found->second;
    }
    return std::nullopt;
}

bool StoragePluginEntryPointRegistry::supports(const StoragePluginManifest& manifest, std::string* error) const
{
    const auto factory = find_factory(manifest);
    if (!factory) {
        if (error) *error = "No registered handler for this plugin entry point.";
        return false;
    }
    if (!factory->validator) return true;
    return factory->validator(manifest, error);
}

StoragePluginEntryPointRegistry::Providers StoragePluginEntryPointRegistry::create_detection_providers(
    const StoragePluginManifest& manifest) const
{
    const auto factory = find_factory(manifest);
    if (!factory || !factory->detection_factory) return {};
    return factory->detection_factory(manifest);
}

StoragePluginEntryPointRegistry::Providers StoragePluginEntryPointRegistry::create_runtime_providers(
    const StoragePluginManifest& manifest) const
{
    const auto factory = find_factory(manifest);
    if (!factory || !factory->runtime_factory) return {};
    return factory->runtime_factory(manifest);
}
