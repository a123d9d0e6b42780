/*
 * Builds the provider lists that storage plugins contribute, as fresh objects on each call.
 * Built-in Dropbox and pCloud providers come in a detecting and an operating form with fixed
 * settings. External plugins get one provider per manifest id, again in both forms, and the
 * synced-folder bundle reads the manifest just to decide on a second provider. Nothing is
 * registered here; the caller receives the list.
 */
#include "storage/StorageProviderBundles.hpp"

#include "storage/FileScannerBehavior.hpp"
#include "storage/CloudCompatibilityProvider.hpp"
#include "storage/CloudPathDetectorProvider.hpp"
#include "storage/ExternalProcessStorageProvider.hpp"
#include "storage/NativeSyncStorageProvider.hpp"

#include <algorithm>

StorageProviderList make_cloud_detection_bundle()
{
    return {
        std::make_shared<CloudPathDetectorProvider>("dropbox_detector", "dropbox", "Dropbox",
                                                    std::vector<std::string>{"dropbox"}, std::vector<std::string>{}),
        std::make_shared<CloudPathDetectorProvider>("pcloud_detector", "pcloud", "pCloud",
                                                    std::vector<std::string>{"pcloud"}, std::vector<std::string>{}),
    };
}

StorageProviderList make_cloud_runtime_bundle()
{
    // Both providers share these capabilities; the fields not set here keep their default of
    // false.
    StorageProviderCapabilities capabilities;
    capabilities.supports_atomic_rename = true;

    FileScannerBehavior dropbox;
    dropbox.skip_reparse_points = true;
    dropbox.detect_protected_projects = true;
    // These names are particular to each service, which is why the two behaviours are filled in
    // separately although their flags agree.
    dropbox.additional_junk_names = {".dropbox", ".dropbox.attr", ".dropbox.cache"};
    dropbox.additional_junk_prefixes = {"~$"};

    FileScannerBehavior pcloud;
    pcloud.skip_reparse_points = true;
    pcloud.detect_protected_projects = true;
    pcloud.additional_junk_names = {".pcloud"};
    pcloud.additional_junk_prefixes = {"~$"};

    return {
        std::make_shared<CloudCompatibilityProvider>("dropbox", "Dropbox", std::vector<std::string>{"dropbox"},
                                                     std::vector<std::string>{}, dropbox, capabilities),
        std::make_shared<CloudCompatibilityProvider>("pcloud", "pCloud", std::vector<std::string>{"pcloud"},
                                                     std::vector<std::string>{}, pcloud, capabilities),
    };
}

StorageProviderList make_external_detection_bundle(const StoragePluginManifest& manifest,
                                                   const ExternalProcessStorageProvider::ProgramGate& program_gate)
{
    StorageProviderList providers;
    // A manifest without an entry point names no program to start, so the list stays empty
    // whatever ids it holds.
    if (manifest.entry_point.empty()) return providers;
    for (const auto& provider_id : manifest.provider_ids) {
        // The suffix keeps the two forms apart: id "box" becomes "box_detector" here and stays
        // "box" in the runtime bundle. StorageProviderRegistry replaces a provider whose id is
        // already present, so equal ids would let one form push out the other.
        providers.push_back(
            std::make_shared<ExternalProcessStorageProvider>(manifest, provider_id, provider_id + "_detector", true,
                                                             program_gate));
    }
    return providers;
}

StorageProviderList make_external_runtime_bundle(const StoragePluginManifest& manifest,
                                                 const ExternalProcessStorageProvider::ProgramGate& program_gate)
{
    StorageProviderList providers;
    if (manifest.entry_point.empty()) return providers;
    for (const auto& provider_id : manifest.provider_ids) {
        providers.push_back(
            std::make_shared<ExternalProcessStorageProvider>(manifest, provider_id, provider_id, false, program_gate));
    }
    return providers;
}

StorageProviderList make_synced_folder_bundle(const StoragePluginManifest& manifest)
{
    StorageProviderList providers;
    // Added whatever the manifest says, and first, so its place ahead of Dropbox is fixed.
    providers.push_back(std::make_shared<NativeSyncStorageProvider>(one_drive::SyncProvider::OneDrive,
                                                                    false));
    const auto& ids = manifest.provider_ids;
    // The whole id has to match: "dropbox" alone does not add the native provider.
    if (std::find(ids.begin(), ids.end(), "dropbox_native") != ids.end()) {
        providers.push_back(std::make_shared<NativeSyncStorageProvider>(one_drive::SyncProvider::Dropbox,
                                                                        false));
    }
    return providers;
}
