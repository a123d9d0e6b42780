#pragma once

#include "storage/IStorageProvider.hpp"
#include "storage/StoragePluginManifest.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What one entry point turns a manifest into. Any member may be empty.
struct StoragePluginEntryPointFactory {
    using Providers = std::vector<std::shared_ptr<IStorageProvider>>;

    // Whether the application can run the manifest; writes its reason to
    // the error (may be null) on false.
    std::function<bool(const StoragePluginManifest&, std::string*)> validator;
    // Detection-only providers.
    std::function<Providers(const StoragePluginManifest&)> detection_factory;
    // Providers that list, inspect and move files.
    std::function<Providers(const StoragePluginManifest&)> runtime_factory;
};
