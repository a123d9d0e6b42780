#pragma once

#include "storage/IStorageProvider.hpp"
#include "storage/StoragePluginManifest.hpp"

#include <QJsonObject>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The provider behind a storage plugin whose program runs as a child
// process: every operation is one request of the "tsry-storage-plugin-v1"
// protocol (one process per request, JSON on standard input and output).
// Keeps the plugin's capabilities and its matched detections, falls back to
// safe answers when an exchange fails, drops listed entries outside the
// folder asked for or inside protected projects, and captures a content
// revision after a move when the plugin offers one.
//
// The program must lie inside the folder of the plugin's manifest; it runs
// there with a minimal environment, bounded output and time limits, and is
// killed (with anything it started) when it overruns them.
//
// With a program gate, the gate is asked before every start of the
// program: a package that changed after it was verified is refused as the
// error of that call and its file never runs.
class ExternalProcessStorageProvider : public IStorageProvider {
public:
    using ProgramGate = std::function<bool(const StoragePluginManifest&)>;

    ExternalProcessStorageProvider(StoragePluginManifest manifest, std::string provider_id, std::string id,
                                   bool detection_only, ProgramGate program_gate = {});

    // Starts the program once with "probe": true when it serves every
    // provider id of the manifest.
    static bool validate_plugin_manifest(const StoragePluginManifest& manifest, std::string* error);

    std::string id() const override;
    StorageProviderDetection detect(const std::string& path) const override;
    StorageProviderCapabilities capabilities() const override;
    std::vector<FileEntry> list_directory(const std::string& directory, FileScanOptions options) const override;
    StoragePathStatus inspect_path(const std::string& path) const override;
    StorageMovePreflight preflight_move(const std::string& source, const std::string& destination) const override;
    // When the plugin cannot be asked, the path counts as present: a folder
    // is then never recorded as created by this application, and the next
    // step of the entry meets the failure itself.
    bool path_exists(const std::string& path) const override;
    // Needs the plugin's explicit success, or its confirmation afterwards
    // that the folder exists.
    bool ensure_directory(const std::string& directory, std::string* error) const override;
    // A move counts only when the plugin says so explicitly. After a failed
    // or unconfirmed exchange the plugin is asked where the entry is, and
    // the message says so.
    StorageMutationResult move_entry(const std::string& source, const std::string& destination) const override;
    StorageMutationResult undo_move(const std::string& source, const std::string& destination) const override;
    StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                    const std::vector<std::string>& created_directories) const override;
    StorageUndoCheck inspect_for_undo(const std::string& path,
                                      const std::string& expected_revision_token) const override;

private:
    // One request to the program, after the gate's word.
    bool exchange(const QJsonObject& request, QJsonObject* reply, std::string* error) const;
    std::optional<StorageProviderCapabilities> fetch_capabilities() const;
    // The plugin's answer to "path_exists", or nothing when it cannot be had.
    std::optional<bool> query_exists(const std::string& path) const;
    // Adds what the plugin reports about both paths to a failed mutation.
    void describe_state_after_failure(StorageMutationResult& result, const std::string& source,
                                      const std::string& destination) const;

    StoragePluginManifest manifest_;
    std::string provider_id_;
    std::string id_;
    bool detection_only_ = false;
    ProgramGate program_gate_;

    // Filled from const operations, possibly on several threads.
    mutable std::mutex cache_mutex_;
    mutable std::optional<StorageProviderCapabilities> cached_capabilities_;
    mutable std::unordered_map<std::string, StorageProviderDetection> detection_cache_;
};
