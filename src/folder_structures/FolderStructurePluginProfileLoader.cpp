/*
 * Turns the profile JSON files named by a plugin manifest into profile structs with cleaned and
 * checked fields. The list loader resolves each path against the manifest's folder and hands it to
 * the single-file loader, which reads a field from the top level of the JSON first, then from the
 * nested "recognition" object, then, for id, name and description, from the manifest. Required
 * fields are checked after those fallbacks have run. A failure at any step drops the whole result
 * and leaves a message through the error pointer.
 */
#include "folder_structures/FolderStructurePluginProfileLoader.hpp"

#include "config/JsonFields.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "folder_structures/FolderStructurePluginManifestLoader.hpp"
#include "plugin_packages/PluginPackageSignature.hpp"
#include "plugin_packages/PluginPlatform.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

using text_conversions::set_error;
using json_fields::trimmed_string;

} // namespace

// Other JSON types give an empty list, and non-string array elements are skipped without an error.
// Line breaks inside a string are kept, so a two-line string is still one entry.
std::vector<std::string> guidance_lines_from_value(const QJsonValue& value)
{
    std::vector<std::string> lines;
    const auto take = [&lines](const QJsonValue& element) {
        if (!element.isString()) return;
        std::string line = TextEncoding::trim_ascii(element.toString().toStdString());
        if (!line.empty()) lines.push_back(std::move(line));
    };
    if (value.isString()) {
        take(value);
    } else if (value.isArray()) {
        for (const QJsonValue& element : value.toArray()) take(element);
    }
    return lines;
}

// An empty list gives empty text, which the profile loader relies on to detect missing guidance.
std::string join_guidance(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += "- " + line + "\n";
    return text;
}

std::optional<FolderStructurePluginProfile> load_folder_structure_plugin_profile_from_file(
    const std::filesystem::path& profile_file, const FolderStructurePluginManifest& manifest, std::string* error)
{
    const auto object = read_json_object(profile_file, error);
    if (!object) return std::nullopt;
    const QJsonValue recognition_value = object->value(QLatin1String("recognition"));
    // A missing or non-object "recognition" becomes an empty object, so the nested lookups below
    // find nothing instead of failing.
    const QJsonObject recognition = recognition_value.isObject() ? recognition_value.toObject() : QJsonObject();

    FolderStructurePluginProfile profile;
    profile.id = trimmed_string(*object, "id");
    profile.name = trimmed_string(*object, "name");
    profile.description = trimmed_string(*object, "description");
    profile.structure_kind = trimmed_string(*object, "structure_kind");
    if (profile.structure_kind.empty()) profile.structure_kind = trimmed_string(recognition, "structure_kind");
    if (profile.structure_kind.empty()) profile.structure_kind = trimmed_string(recognition, "kind");
    const QJsonValue available = object->value(QLatin1String("available"));
    // An explicit JSON false is the one value that turns a profile off; a missing field, null or
    // the string "false" leaves it available.
    profile.available = !(available.isBool() && !available.toBool());

    // Detectors from both levels are merged, unlike the other fields, where the first non-empty
    // source wins. Sorting comes first because std::unique removes only neighbouring duplicates:
    // b, a plus a becomes a, b.
    auto detectors = PluginPlatform::parse_string_list_field(*object, "detectors", {"detector"}, nullptr);
    const auto nested = PluginPlatform::parse_string_list_field(recognition, "detectors", {"detector"}, nullptr);
    detectors.insert(detectors.end(), nested.begin(), nested.end());
    std::sort(detectors.begin(), detectors.end());
    detectors.erase(std::unique(detectors.begin(), detectors.end()), detectors.end());
    profile.detectors = std::move(detectors);

    std::vector<std::string> directories;
    // The first key with a non-empty list wins and the lists are not combined, so an empty
    // "initial_directories" still lets "template_directories" apply.
    for (const char* key : {"initial_directories", "template_directories", "relative_directories"}) {
        directories = PluginPlatform::parse_string_list_field(*object, key, {}, nullptr);
        if (!directories.empty()) break;
    }
    for (const auto& directory : directories) {
        // One invalid directory rejects the profile, even one marked unavailable. The normalized
        // spelling is what gets stored.
        const auto checked = FolderTreeCatalog::validate_relative_folder_path(directory);
        if (!checked.valid) {
            set_error(error, "Folder-structure plugin profile contains an invalid template directory.");
            return std::nullopt;
        }
        profile.template_directories.push_back(checked.normalized_path);
    }

    profile.prompt_guidance = join_guidance(guidance_lines_from_value(object->value(QLatin1String("prompt_guidance"))));
    if (profile.prompt_guidance.empty()) {
        profile.prompt_guidance =
            join_guidance(guidance_lines_from_value(recognition.value(QLatin1String("prompt_guidance"))));
    }
    profile.new_folder_guidance =
        join_guidance(guidance_lines_from_value(object->value(QLatin1String("new_folder_guidance"))));
    if (profile.new_folder_guidance.empty()) {
        profile.new_folder_guidance =
            join_guidance(guidance_lines_from_value(recognition.value(QLatin1String("new_folder_guidance"))));
    }
    profile.profile_path = profile_file.string();
    // These fallbacks must run before the checks below, so that a manifest can supply a missing
    // name or description. structure_kind has no such fallback and must come from the profile
    // file.
    if (profile.id.empty()) profile.id = manifest.id;
    if (profile.name.empty()) profile.name = manifest.name;
    if (profile.description.empty()) profile.description = manifest.description;

    if (profile.structure_kind.empty()) {
        set_error(error, "Folder-structure plugin profile is missing structure_kind.");
        return std::nullopt;
    }
    if (profile.name.empty() || profile.description.empty()) {
        set_error(error, "Folder-structure plugin profile is missing user-facing metadata.");
        return std::nullopt;
    }
    if (profile.available && profile.template_directories.empty()) {
        set_error(error, "Available folder-structure plugin profiles must include template directories.");
        return std::nullopt;
    }
    return profile;
}

std::vector<FolderStructurePluginProfile> load_folder_structure_plugin_profiles(
    const FolderStructurePluginManifest& manifest, std::string* error)
{
    // A bare file name such as "manifest.json" has an empty parent path and is refused here.
    const std::filesystem::path root = manifest.manifest_path.parent_path();
    if (root.empty()) {
        set_error(error, "Folder-structure plugin manifest has no package root.");
        return {};
    }
    std::vector<FolderStructurePluginProfile> profiles;
    for (const auto& path : manifest.profile_paths) {
        // Checked before the join, because operator/ drops the left side when the right side is an
        // absolute path.
        const auto safe = safe_relative_package_path(path);
        if (!safe) {
            set_error(error, "Folder-structure plugin manifest contains an invalid profile path.");
            return {};
        }
        std::string profile_error;
        auto profile = load_folder_structure_plugin_profile_from_file(root / *safe, manifest, &profile_error);
        if (!profile) {
            // The general message is used when the file loader failed without leaving its own
            // text.
            set_error(error, profile_error.empty() ? "Failed to load folder-structure plugin profile." : profile_error);
            return {};
        }
        profiles.push_back(std::move(*profile));
    }
    return profiles;
}
