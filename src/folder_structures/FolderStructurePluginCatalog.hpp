#pragma once

#include "folder_structures/FolderStructurePluginCatalogEntry.hpp"

#include <optional>
#include <string>
#include <vector>

// The catalog address: "TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL" when
// set and not empty (trimmed, so blanks alone mean no catalog), else the
// build's default endpoint.
std::string default_folder_structure_plugin_catalog_url();

// Catalog text: an array of entries, {"version": ..., "plugins": [...]}, or
// one entry object. Returns the valid entries in order; writes the first
// problem met (only while the error is still empty).
std::vector<FolderStructurePluginCatalogEntry> load_folder_structure_plugin_catalog_entries_from_json(
    const std::string& text, std::string* error);
std::optional<FolderStructurePluginCatalogEntry> load_folder_structure_plugin_catalog_entry_from_json(
    const std::string& text, std::string* error);
