#pragma once

#include "folder_structures/FolderStructurePluginManifest.hpp"
#include "routing/FolderStructurePluginProfile.hpp"

#include <QJsonValue>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Reads one profile JSON file of a plugin; empty id, name and description
// come from the manifest.
std::optional<FolderStructurePluginProfile> load_folder_structure_plugin_profile_from_file(
    const std::filesystem::path& profile_file, const FolderStructurePluginManifest& manifest, std::string* error);

// Every profile of the manifest, in the order of its profile paths; all or
// nothing.
std::vector<FolderStructurePluginProfile> load_folder_structure_plugin_profiles(
    const FolderStructurePluginManifest& manifest, std::string* error);

// A string gives one trimmed line, an array its trimmed non-empty strings.
std::vector<std::string> guidance_lines_from_value(const QJsonValue& value);
// "- " + line + "\n" for each line.
std::string join_guidance(const std::vector<std::string>& lines);
