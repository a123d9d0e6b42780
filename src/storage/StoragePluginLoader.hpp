#pragma once

#include "storage/IStorageProvider.hpp"
#include "storage/StoragePluginEntryPointRegistry.hpp"
#include "storage/StoragePluginManifest.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Turns storage plugin manifests into providers: lists the available
// plugins (the built-in rows, overlaid by the manifests of its folder),
// finds one by id or provider id, says whether one can run, and builds the
// detection-only providers of every available plugin and the operating
// providers of the installed ones.
//
// A plugin program is started only when the program gate admits its
// manifest (the storage plugin manager admits exactly the packages it has
// verified in this process). Without the gate's word an external-process
// manifest is never run: it counts as supported only when it names a
// package to install from, it gets no detection providers, and no
// operating providers.
class StoragePluginLoader {
public:
    using Providers = StoragePluginEntryPointRegistry::Providers;
    using ProgramGate = std::function<bool(const StoragePluginManifest&)>;

    explicit StoragePluginLoader(std::filesystem::path manifest_dir, ProgramGate program_gate = {});

    const std::filesystem::path& manifest_directory() const { return manifest_dir_; }
    const std::filesystem::path& manifest_dir() const { return manifest_dir_; }

    // Read from the folder on every call.
    std::vector<StoragePluginManifest> available_plugins() const;
    std::optional<StoragePluginManifest> find_plugin(const std::string& plugin_id) const;
    std::optional<StoragePluginManifest> find_plugin_for_provider(const std::string& provider_id) const;
    bool supports_plugin(const StoragePluginManifest& manifest, std::string* error = nullptr) const;

    Providers create_detection_providers() const;
    Providers create_providers_for_installed_plugins(const std::vector<StoragePluginManifest>& manifests) const;

    // Moves each new provider to the end of `target` unless it is null or a
    // provider of its id is already there: the first one of an id wins.
    static void append_unique_providers(Providers& target, Providers providers);

private:
    std::filesystem::path manifest_dir_;
    ProgramGate program_gate_;
    StoragePluginEntryPointRegistry registry_;
};
