#pragma once

#include "folder_structures/FolderStructurePluginManifest.hpp"

#include <QJsonObject>
#include <QJsonValue>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Reads a folder-structure plugin's "manifest.json": lenient about types,
// strict about what must be there, and only for a package that runs here.
std::optional<FolderStructurePluginManifest> load_folder_structure_plugin_manifest_from_file(
    const std::filesystem::path& manifest_file, std::string* error);

// Whether the manifest's platform and architecture lists admit the given
// ones ("Plugin targets a different platform." is checked first, then
// "Plugin targets a different CPU architecture.").
bool folder_structure_plugin_manifest_matches_runtime(const FolderStructurePluginManifest& manifest,
                                                      const std::string& platform, const std::string& architecture,
                                                      std::string* error);
// The same against the running system.
bool folder_structure_plugin_manifest_matches_current_runtime(const FolderStructurePluginManifest& manifest,
                                                              std::string* error);
std::string folder_structure_plugin_current_platform();
std::string folder_structure_plugin_current_architecture();

// The file as one JSON object: the file class's error text when it cannot be
// opened, "Invalid JSON object." when it holds anything else.
std::optional<QJsonObject> read_json_object(const std::filesystem::path& file, std::string* error);
