#pragma once

#include "storage/ExternalProcessStorageProvider.hpp"
#include "storage/IStorageProvider.hpp"
#include "storage/StoragePluginManifest.hpp"

#include <memory>
#include <vector>

// The providers a storage plugin turns into: the detection-only ones that
// every available plugin contributes, and the operating ones of an
// installed plugin.
using StorageProviderList = std::vector<std::shared_ptr<IStorageProvider>>;

// The built-in compatibility bundle: Dropbox and pCloud folders by path.
StorageProviderList make_cloud_detection_bundle();
StorageProviderList make_cloud_runtime_bundle();

// An external-process plugin: one provider per provider id of the manifest
// (the detection-only ones with "_detector" appended); none without an
// entry point. Each provider asks `program_gate` before every start of the
// program.
StorageProviderList make_external_detection_bundle(const StoragePluginManifest& manifest,
                                                   const ExternalProcessStorageProvider::ProgramGate& program_gate = {});
StorageProviderList make_external_runtime_bundle(const StoragePluginManifest& manifest,
                                                 const ExternalProcessStorageProvider::ProgramGate& program_gate = {});

// The sync-folder bundle: an operating OneDrive provider, followed by an
// operating native Dropbox provider when the manifest names exactly
// "dropbox_native" among its provider ids.
StorageProviderList make_synced_folder_bundle(const StoragePluginManifest& manifest);
