#include "storage/StoragePluginLoader.hpp"

#include "storage/ExternalProcessStorageProvider.hpp"
#include "storage/NativeSyncStorageProvider.hpp"
#include "storage/StorageProviderBundles.hpp"

#include <algorithm>
#include <map>

namespace {

bool names_package_source(const StoragePluginManifest& manifest)
{
    return !manifest.remote_manifest_url.empty()
           || (!manifest.package_download_url.empty() && !manifest.package_sha256.empty());
}

} // namespace

StoragePluginLoader::StoragePluginLoader(std::filesystem::path manifest_dir, ProgramGate program_gate)
    : manifest_dir_(std::move(manifest_dir)), program_gate_(std::move(program_gate))
{
    // The factories hold their own copy of the gate, so a copied loader
    // never reaches back into the one it was copied from.
    const auto may_run = [gate = program_gate_](const StoragePluginManifest& manifest) {
        return gate && gate(manifest);
    };
    registry_.register_factory("builtin_bundle", "cloud_storage_compat_bundle",
                               {nullptr, [](const StoragePluginManifest&) { return make_cloud_detection_bundle(); },
                                [](const StoragePluginManifest&) { return make_cloud_runtime_bundle(); }});
    registry_.register_factory(
        "external_process", "*",
        {[may_run](const StoragePluginManifest& manifest, std::string* error) {
             if (may_run(manifest)) return ExternalProcessStorageProvider::validate_plugin_manifest(manifest, error);
             // Nothing verified to run: judged by the manifest alone.
             if (names_package_source(manifest)) return true;
             if (error) *error = "Install this storage plugin from its signed package.";
             return false;
         },
         [may_run](const StoragePluginManifest& manifest) {
             return may_run(manifest) ? make_external_detection_bundle(manifest, may_run) : Providers{};
         },
         [may_run](const StoragePluginManifest& manifest) {
             return may_run(manifest) ? make_external_runtime_bundle(manifest, may_run) : Providers{};
         }});
    registry_.register_factory("builtin_bundle", "onedrive_storage_bundle",
                               {nullptr, nullptr, [](const StoragePluginManifest& manifest) {
                                    return make_synced_folder_bundle(manifest);
                                }});
}

std::vector<StoragePluginManifest> StoragePluginLoader::available_plugins() const
{
    std::vector<StoragePluginManifest> result = builtin_storage_plugin_manifests();
    if (manifest_dir_.empty()) return result;
    std::map<std::string, std::size_t> position;
    for (std::size_t i = 0; i < result.size(); ++i) position[result[i].id] = i;
    for (auto& manifest : load_storage_plugin_manifests_from_directory(manifest_dir_, nullptr)) {
        const auto found = position.find(manifest.id);
        if (found != position.end()) {
            result[found->second] = std::move(manifest);
        } else {
            position[manifest.id] = result.size();
            result.push_back(std::move(manifest));
        }
    }
    return result;
}

std::optional<StoragePluginManifest> StoragePluginLoader::find_plugin(const std::string& plugin_id) const
{
    for (auto& manifest : available_plugins()) {
        if (manifest.id == plugin_id) return std::move(manifest);
    }
    return std::nullopt;
}

std::optional<StoragePluginManifest> StoragePluginLoader::find_plugin_for_provider(const std::string& provider_id) const
{
    for (auto& manifest : available_plugins()) {
        const auto& ids = manifest.provider_ids;
        if (std::find(ids.begin(), ids.end(), provider_id) != ids.end()) return std::move(manifest);
    }
    return std::nullopt;
}

bool StoragePluginLoader::supports_plugin(const StoragePluginManifest& manifest, std::string* error) const
{
    return registry_.supports(manifest, error);
}

StoragePluginLoader::Providers StoragePluginLoader::create_detection_providers() const
{
    Providers providers;
    for (const auto& manifest : available_plugins()) {
        // The manifests of this folder are written for listing only: an
        // installed external plugin detects through its operating providers.
        if (manifest.entry_point_kind == "external_process") continue;
        append_unique_providers(providers, registry_.create_detection_providers(manifest));
    }
    append_unique_providers(providers, {std::make_shared<NativeSyncStorageProvider>(one_drive::SyncProvider::OneDrive,
                                                                                    true)});
    return providers;
}

StoragePluginLoader::Providers StoragePluginLoader::create_providers_for_installed_plugins(
    const std::vector<StoragePluginManifest>& manifests) const
{
    Providers providers;
    for (const auto& manifest : manifests) {
        append_unique_providers(providers, registry_.create_runtime_providers(manifest));
    }
    return providers;
}

void StoragePluginLoader::append_unique_providers(Providers& target, Providers providers)
{
    for (auto& provider : providers) {
        if (!provider) continue;
        const std::string id = provider->id();
        const bool taken = std::any_of(target.begin(), target.end(),
                                       [&](const auto& existing) { return existing && existing->id() == id; });
        if (!taken) target.push_back(std::move(provider));
    }
}
