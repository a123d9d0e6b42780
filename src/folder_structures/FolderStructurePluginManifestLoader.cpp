/*
 * Turns a package's manifest file into a checked manifest struct, or into an empty optional with
 * an error text. The loader reads the file as one JSON object, copies its fields, and then tests
 * required fields, entry point kind, profile paths and finally the runtime, so the first failing
 * test decides the message. The runtime test takes platform and architecture as arguments, and a
 * thin wrapper supplies those of the running system. Nothing here keeps state between calls.
 */
#include "folder_structures/FolderStructurePluginManifestLoader.hpp"

#include "config/JsonFields.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "plugin_packages/PluginPackageSignature.hpp"
#include "plugin_packages/PluginPlatform.hpp"

#include <QJsonDocument>

namespace {

using text_conversions::fail;
using json_fields::trimmed_string;

} // namespace

// An empty result from the read counts as a read failure only when an error text came with it. A
// file that is readable but has zero bytes goes on to the parser and ends as "Invalid JSON
// object.", as does a top-level array such as [1, 2].
std::optional<QJsonObject> read_json_object(const std::filesystem::path& file, std::string* error)
{
    std::string read_error;
    const QByteArray bytes = read_file_bytes(file, &read_error);
    if (bytes.isEmpty() && !read_error.empty()) {
        fail(error, read_error);
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject()) {
        fail(error, "Invalid JSON object.");
        return std::nullopt;
    }
    return document.object();
}

std::string folder_structure_plugin_current_platform()
{
    return PluginPlatform::current_platform();
}

std::string folder_structure_plugin_current_architecture()
{
    return PluginPlatform::current_architecture();
}

// Both lists must admit the given values. Taking these as arguments lets a caller ask about a
// system other than the running one.
bool folder_structure_plugin_manifest_matches_runtime(const FolderStructurePluginManifest& manifest,
                                                      const std::string& platform, const std::string& architecture,
                                                      std::string* error)
{
    if (!PluginPlatform::list_admits(manifest.platforms, platform)) {
        return fail(error, "Plugin targets a different platform.");
    }
    if (!PluginPlatform::list_admits(manifest.architectures, architecture)) {
        return fail(error, "Plugin targets a different CPU architecture.");
    }
    return true;
}

bool folder_structure_plugin_manifest_matches_current_runtime(const FolderStructurePluginManifest& manifest,
                                                              std::string* error)
{
    return folder_structure_plugin_manifest_matches_runtime(manifest, folder_structure_plugin_current_platform(),
                                                            folder_structure_plugin_current_architecture(), error);
}

// The signing key id stays empty here, because reading the manifest verifies no signature.
std::optional<FolderStructurePluginManifest> load_folder_structure_plugin_manifest_from_file(
    const std::filesystem::path& manifest_file, std::string* error)
{
    const auto object = read_json_object(manifest_file, error);
    if (!object) return std::nullopt;
    FolderStructurePluginManifest manifest;
    manifest.id = trimmed_string(*object, "id");
    manifest.name = trimmed_string(*object, "name");
    manifest.description = trimmed_string(*object, "description");
    manifest.version = trimmed_string(*object, "version");
    manifest.entry_point_kind = trimmed_string(*object, "entry_point_kind");
    // Paths get no normaliser, unlike the two lists below, since changing their spelling could
    // make them name another file.
    manifest.profile_paths = PluginPlatform::parse_string_list_field(*object, "profile_paths", {"profile_path"}, nullptr);
    manifest.platforms = PluginPlatform::parse_string_list_field(*object, "platforms", {"platform"},
                                                                 PluginPlatform::normalize_platform_name);
    manifest.architectures = PluginPlatform::parse_string_list_field(*object, "architectures", {"architecture", "arch"},
                                                                     PluginPlatform::normalize_architecture_name);
    manifest.manifest_path = manifest_file;
    // Fields are trimmed before this test, so a name of only spaces counts as missing. The
    // description is the one text field that may be empty.
    if (manifest.id.empty() || manifest.name.empty() || manifest.version.empty() || manifest.entry_point_kind.empty()
        || manifest.profile_paths.empty()) {
        fail(error, "Folder-structure plugin manifest is missing required fields.");
        return std::nullopt;
    }
    if (manifest.entry_point_kind != "folder_structure_profile") {
        fail(error, "Folder-structure plugin manifest must use folder_structure_profile entry point kind.");
        return std::nullopt;
    }
    // One bad path rejects the whole manifest, even if the others are fine. The check's result is
    // not kept, so the manifest still holds the path as written and users of it must make it safe
    // again.
    for (const auto& path : manifest.profile_paths) {
        if (!safe_relative_package_path(path)) {
            fail(error, "Folder-structure plugin manifest contains an invalid profile path.");
            return std::nullopt;
        }
    }
    // Runs last, so a malformed manifest is reported as such even when it also targets another
    // system.
    if (!folder_structure_plugin_manifest_matches_current_runtime(manifest, error)) return std::nullopt;
    return manifest;
}
