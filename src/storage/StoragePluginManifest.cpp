/*
 * Turns JSON into storage plugin manifests and back, and holds the small catalog built into the
 * app. Files, single texts, directories and catalogs all go through from_json_object, which checks
 * the fields and settles on one runtime for the current machine. The directory and catalog loaders
 * then pass their results to select_best_runtime_manifests, which leaves one manifest per id.
 * Problems are reported through an optional error string, and those two loaders can return usable
 * manifests together with an error about a skipped one. Apart from the catalog, which is built on
 * first use, no state is kept between calls.
 */
#include "storage/StoragePluginManifest.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/JsonFields.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "plugin_packages/PluginPlatform.hpp"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <map>

namespace {

using text_conversions::set_error;
using json_fields::string_member;

bool contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Scores how narrowly a target is described, with the platform outweighing the architecture. Linux
// alone gives 2, linux with x86_64 gives 3, and "any" with arm64 gives 1. An empty list and one
// containing "any" both add nothing.
int specificity(const std::vector<std::string>& platforms, const std::vector<std::string>& architectures)
{
    int value = 0;
    if (!platforms.empty() && !contains(platforms, "any")) value += 2;
    if (!architectures.empty() && !contains(architectures, "any")) value += 1;
    return value;
}

// One element of the "runtimes" array, held until it is known whether it is the best match for
// this machine.
struct RuntimeEntry {
    std::vector<std::string> platforms;
    std::vector<std::string> architectures;
    std::string entry_point;
    std::vector<std::string> package_paths;
};

// Reads one manifest object. For an external program the result depends on the machine: the best
// matching runtime supplies entry_point and package_paths, and the other runtimes are dropped.
// Returns nothing, with a reason in error, when the object breaks a rule or lacks a required
// field.
std::optional<StoragePluginManifest> from_json_object(const QJsonObject& object, std::string* error)
{
    StoragePluginManifest manifest;
    manifest.id = string_member(object, "id");
    manifest.name = string_member(object, "name");
    manifest.description = string_member(object, "description");
    manifest.version = string_member(object, "version");
    manifest.remote_manifest_url = string_member(object, "remote_manifest_url");
    manifest.package_download_url = string_member(object, "package_download_url");
    manifest.package_sha256 = string_member(object, "package_sha256");
    manifest.entry_point_kind = string_member(object, "entry_point_kind");
    manifest.entry_point = string_member(object, "entry_point");
    manifest.verified_signer_key_id = TextEncoding::trim_ascii(string_member(object, "verified_signer_key_id"));

    // Names go through the normalizer here so that later comparisons with the current platform can
    // work on plain strings.
    manifest.platforms = PluginPlatform::parse_string_list_field(object, "platforms", {"platform"},
                                                                 PluginPlatform::normalize_platform_name);
    manifest.architectures = PluginPlatform::parse_string_list_field(object, "architectures", {"architecture", "arch"},
                                                                     PluginPlatform::normalize_architecture_name);
    const QJsonValue provider_ids = object.value(QLatin1String("provider_ids"));
    // Elements that are not strings, or are empty, are skipped without failing the manifest:
    // ["dropbox", 5, ""] yields just dropbox. A value that is not an array leaves the list empty.
    if (provider_ids.isArray()) {
        for (const QJsonValue& element : provider_ids.toArray()) {
            if (element.isString() && !element.toString().isEmpty()) {
                manifest.provider_ids.push_back(element.toString().toStdString());
            }
        }
    }
    manifest.package_paths = PluginPlatform::parse_string_list_field(object, "package_paths", {"package_path"}, nullptr);

    // Remembers that some runtime had an entry point, even one for another platform, so that the
    // error below can tell "not for this machine" from "field missing".
    bool usable_runtime_found = false;
    if (manifest.entry_point_kind == "builtin_bundle") {
        // The mere presence of "runtimes" is refused, even as an empty array. This runs before the
        // catalog lookup below, so a built-in bundle that states its kind must also state its
        // entry point.
        if (manifest.entry_point.empty() || !manifest.package_paths.empty()
            || object.contains(QLatin1String("runtimes"))) {
            set_error(error, "Built-in storage bundles must name an app provider without runtime files.");
            return std::nullopt;
        }
    } else if (manifest.entry_point_kind == "external_process") {
        // A missing or non-array value converts to an empty array. The loop then does nothing and
        // the top-level entry_point and package_paths stand.
        const QJsonArray runtimes = object.value(QLatin1String("runtimes")).toArray();
        std::optional<RuntimeEntry> kept;
        // Starts below the lowest possible score, so a runtime that names no platform or
        // architecture, with score 0, can still be kept.
        int kept_specificity = -1;
        const std::string platform = storage_plugin_current_platform();
        const std::string architecture = storage_plugin_current_architecture();
        for (const QJsonValue& element : runtimes) {
            if (!element.isObject()) continue;
            const QJsonObject runtime = element.toObject();
            RuntimeEntry entry;
            entry.platforms = PluginPlatform::parse_string_list_field(runtime, "platforms", {"platform"},
                                                                      PluginPlatform::normalize_platform_name);
            entry.architectures = PluginPlatform::parse_string_list_field(runtime, "architectures", {"architecture", "arch"},
                                                          PluginPlatform::normalize_architecture_name);
            entry.entry_point = TextEncoding::trim_ascii(string_member(runtime, "entry_point"));
            entry.package_paths = PluginPlatform::parse_string_list_field(runtime, "package_paths", {"package_path"}, nullptr);
            // Comes before the flag is set: a runtime without an entry point is treated as if it
            // were not listed.
            if (entry.entry_point.empty()) continue;
            usable_runtime_found = true;
            if (!PluginPlatform::list_admits(entry.platforms, platform)
                || !PluginPlatform::list_admits(entry.architectures, architecture)) {
                continue;
            }
            const int value = specificity(entry.platforms, entry.architectures);
            // On equal scores the later runtime wins. With linux (2), linux with x86_64 (3) and
            // linux again (2), the second is kept on such a machine; a further entry scoring 3
            // would replace it.
            if (value >= kept_specificity) {
                kept_specificity = value;
                kept = std::move(entry);
            }
        }
        if (kept) {
            // Both fields are taken from the same runtime, so an entry point is not paired with
            // the files of another one. They override the top-level values.
            manifest.entry_point = kept->entry_point;
            manifest.package_paths = kept->package_paths;
        }
    }

    // A manifest with the id of a built-in plugin may leave out its kind or entry point. If either
    // is missing both are taken from the catalog, so the pair stays consistent: id
    // cloud_storage_compat without a kind becomes a builtin_bundle with
    // cloud_storage_compat_bundle.
    if ((manifest.entry_point_kind.empty() || manifest.entry_point.empty()) && !manifest.id.empty()) {
        if (const auto builtin = find_storage_plugin_manifest(manifest.id)) {
            manifest.entry_point_kind = builtin->entry_point_kind;
            manifest.entry_point = builtin->entry_point;
        }
    }
    // Reached when runtimes were listed, none fitted this machine and there is no top-level entry
    // point to fall back on. It precedes the general check so the user gets the more precise
    // message.
    if (usable_runtime_found && manifest.entry_point.empty()) {
        set_error(error, "Plugin package does not contain an entry point for this runtime.");
        return std::nullopt;
    }
    // These five are the minimum for a manifest. The others, such as provider_ids, the URLs and
    // the platform lists, may be empty.
    if (manifest.id.empty() || manifest.name.empty() || manifest.version.empty() || manifest.entry_point_kind.empty()
        || manifest.entry_point.empty()) {
        set_error(error, "Manifest is missing required fields.");
        return std::nullopt;
    }
    return manifest;
}

std::optional<StoragePluginManifest> parse_manifest_text(const QByteArray& bytes, std::string* error)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Malformed text gives a null document, so broken JSON and valid JSON with an array at the top
    // fail with the same message.
    if (!document.isObject()) {
        set_error(error, "Invalid plugin manifest JSON.");
        return std::nullopt;
    }
    return from_json_object(document.object(), error);
}

// Builds the entries that exist without a catalog file or network. Their ids and entry points also
// serve from_json_object as defaults, so renaming one changes how manifests that leave those
// fields out are read.
std::vector<StoragePluginManifest> build_builtin_catalog()
{
    StoragePluginManifest sync;
    sync.id = "onedrive_storage_support";
    sync.name = "Skelmar";
    sync.description = "Enables the built-in OneDrive provider with sync-state detection, move preflight checks, and "
                       "richer undo metadata for synced folders.";
    sync.version = "1.0.0";
    sync.provider_ids = {"onedrive", "dropbox_native"};
    sync.platforms = {"windows", "macos", "linux"};
    // Unset and empty both leave the entry without a remote manifest. With a URL, installing this
    // entry fetches the manifest from there first.
    if (const auto url = Utils::getenv_utf8("TESSARY_ONEDRIVE_PLUGIN_MANIFEST_URL"); url && !url->empty()) {
        sync.remote_manifest_url = *url;
    }
    sync.entry_point_kind = "builtin_bundle";
    sync.entry_point = "onedrive_storage_bundle";

    StoragePluginManifest compat;
    compat.id = "cloud_storage_compat";
    compat.name = "Brevant";
    compat.description = "Adds compatibility providers for Dropbox and pCloud. Installed providers use safer "
                         "recursive scans and relaxed undo timestamp validation for synced folders.";
    compat.version = "1.0.0";
    // No platforms are listed for this entry, which gives it specificity 0 against 2 for the one
    // above.
    compat.provider_ids = {"dropbox", "pcloud"};
    compat.entry_point_kind = "builtin_bundle";
    compat.entry_point = "cloud_storage_compat_bundle";
    return {sync, compat};
}

} // namespace

std::string storage_plugin_current_platform()
{
    return PluginPlatform::current_platform();
}

std::string storage_plugin_current_architecture()
{
    return PluginPlatform::current_architecture();
}

// The catalog is built on the first call, and the language makes that initialization thread-safe.
// The environment variable is read at that moment, so later changes to it have no effect. The
// returned reference stays valid until static objects are destroyed at exit.
const std::vector<StoragePluginManifest>& builtin_storage_plugin_manifests()
{
    static const std::vector<StoragePluginManifest> catalog = build_builtin_catalog();
    return catalog;
}

// Returns a copy, so the caller may change it without touching the shared catalog.
std::optional<StoragePluginManifest> find_storage_plugin_manifest(const std::string& id)
{
    for (const auto& manifest : builtin_storage_plugin_manifests()) {
        if (manifest.id == id) return manifest;
    }
    return std::nullopt;
}

// Separates a file that cannot be opened, reported with Qt's own message, from one whose content
// is not a valid manifest.
std::optional<StoragePluginManifest> load_storage_plugin_manifest_from_file(const std::filesystem::path& path,
                                                                            std::string* error)
{
    QFile file(QString::fromStdString(Utils::path_to_utf8(path)));
    if (!file.open(QIODevice::ReadOnly)) {
        set_error(error, file.errorString().toStdString());
        return std::nullopt;
    }
    auto manifest = parse_manifest_text(file.readAll(), error);
    // The path is not part of the JSON, so it is set here; manifests read from text keep an empty
    // source_path.
    if (manifest) manifest->source_path = path;
    return manifest;
}

std::optional<StoragePluginManifest> load_storage_plugin_manifest_from_json(const std::string& text,
                                                                            std::string* error)
{
    return parse_manifest_text(QByteArray::fromStdString(text), error);
}

// Searches the built-in catalog alone, and the first entry that lists the provider wins. The
// comparison is exact: dropbox_native finds the first entry and dropbox the second.
std::optional<StoragePluginManifest> find_storage_plugin_manifest_for_provider(const std::string& provider_id)
{
    for (const auto& manifest : builtin_storage_plugin_manifests()) {
        if (contains(manifest.provider_ids, provider_id)) return manifest;
    }
    return std::nullopt;
}

// The platform is checked first, so a manifest that fits neither is reported as a platform
// mismatch. Takes the target as parameters so that the selection below can be run for a machine
// other than the current one.
bool storage_plugin_manifest_matches_runtime(const StoragePluginManifest& manifest, const std::string& platform,
                                             const std::string& architecture, std::string* error)
{
    if (!PluginPlatform::list_admits(manifest.platforms, platform)) {
        set_error(error, "Plugin targets a different platform.");
        return false;
    }
    if (!PluginPlatform::list_admits(manifest.architectures, architecture)) {
        set_error(error, "Plugin targets a different CPU architecture.");
        return false;
    }
    return true;
}

bool storage_plugin_manifest_matches_current_runtime(const StoragePluginManifest& manifest, std::string* error)
{
    return storage_plugin_manifest_matches_runtime(manifest, storage_plugin_current_platform(),
                                                   storage_plugin_current_architecture(), error);
}

int storage_plugin_manifest_specificity(const StoragePluginManifest& manifest)
{
    return specificity(manifest.platforms, manifest.architectures);
}

// Reduces a list to one manifest per id for the given machine. Where an id occurs several times
// the more specific one wins, and among equals the later one, so the order of the input matters.
std::vector<StoragePluginManifest> select_best_runtime_manifests(const std::vector<StoragePluginManifest>& manifests,
                                                                 const std::string& platform,
                                                                 const std::string& architecture)
{
    std::vector<StoragePluginManifest> result;
    // Maps an id to its index in result. A better match replaces the earlier one in place, so ids
    // keep the order of their first fitting entry: A for linux, B, then A for linux with x86_64
    // gives A (the second one), B.
    std::map<std::string, std::size_t> position;
    for (const auto& manifest : manifests) {
        // Entries for other machines are normal in a catalog, so they are passed over and no error
        // is collected.
        if (!storage_plugin_manifest_matches_runtime(manifest, platform, architecture, nullptr)) continue;
        const auto found = position.find(manifest.id);
        if (found == position.end()) {
            position.emplace(manifest.id, result.size());
            result.push_back(manifest);
        } else if (storage_plugin_manifest_specificity(manifest)
                   >= storage_plugin_manifest_specificity(result[found->second])) {
            result[found->second] = manifest;
        }
    }
    return result;
}

// One unreadable or invalid file does not hide the others: it is skipped, and the first such
// problem is reported beside the manifests that did load.
std::vector<StoragePluginManifest> load_storage_plugin_manifests_from_directory(const std::filesystem::path& directory,
                                                                                std::string* error)
{
    // An empty path or a missing directory is an ordinary state with no plugins in it, not an
    // error.
    if (directory.empty()) return {};
    const QDir dir(QString::fromStdString(Utils::path_to_utf8(directory)));
    if (!dir.exists()) return {};
    // Sorting by name gives the tie rule a fixed outcome: if a.json and b.json hold the same id
    // with equal specificity, b.json wins.
    const QStringList names =
        dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name);
    std::vector<StoragePluginManifest> loaded;
    std::string first_error;
    for (const QString& name : names) {
        std::string file_error;
        auto manifest = load_storage_plugin_manifest_from_file(directory / Utils::utf8_to_path(name.toStdString()),
                                                               &file_error);
        if (manifest) {
            loaded.push_back(std::move(*manifest));
        } else if (first_error.empty()) {
            first_error = file_error;
        }
    }
    // Writes to error only while it is still empty, so a message the caller already holds is kept.
    if (!first_error.empty() && error && error->empty()) *error = first_error;
    return select_best_runtime_manifests(loaded, storage_plugin_current_platform(),
                                         storage_plugin_current_architecture());
}

// Accepts three shapes: a bare array, an object with a "plugins" array, and a single manifest
// object. Entries are judged one by one, so a bad one costs only itself. A set error does not mean
// an empty result, and callers should look at both.
std::vector<StoragePluginManifest> load_storage_plugin_manifests_from_json(const std::string& text, std::string* error)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    QJsonArray entries;
    if (document.isArray()) {
        entries = document.array();
    } else if (document.isObject()) {
        const QJsonObject root = document.object();
        if (root.value(QLatin1String("plugins")).isArray()) {
            entries = root.value(QLatin1String("plugins")).toArray();
        } else {
            // An object whose "plugins" is missing or not an array is read as one manifest, and
            // from_json_object decides whether it is one.
            entries.append(root);
        }
    } else {
        set_error(error, "Invalid plugin manifest JSON.");
        return {};
    }
    std::string first_error;
    std::vector<StoragePluginManifest> parsed;
    for (const QJsonValue& entry : entries) {
        if (!entry.isObject()) {
            if (first_error.empty()) first_error = "Plugin catalog contains a non-object entry.";
            continue;
        }
        std::string entry_error;
        if (auto manifest = from_json_object(entry.toObject(), &entry_error)) {
            parsed.push_back(std::move(*manifest));
        } else if (first_error.empty()) {
            first_error = entry_error.empty() ? "Invalid plugin manifest in catalog." : entry_error;
        }
    }
    const std::string platform = storage_plugin_current_platform();
    const std::string architecture = storage_plugin_current_architecture();
    auto result = select_best_runtime_manifests(parsed, platform, architecture);
    // Without this, a catalog whose valid entries are all for other machines would look the same
    // as an empty one. An earlier parse error takes precedence, and an empty array gives neither
    // result nor error.
    if (!parsed.empty() && result.empty() && first_error.empty()) {
        first_error = "Plugin catalog does not contain any entries for this runtime (" + platform + "/" + architecture
                      + ").";
    }
    if (!first_error.empty()) set_error(error, first_error);
    return result;
}

// Writes the keys that from_json_object reads, so a new field has to be added on both sides. The
// list of runtimes is not written: entry_point and package_paths are the ones already chosen for
// this machine. source_path is left out as well, since loading from a file sets it again.
bool save_storage_plugin_manifest_to_file(const StoragePluginManifest& manifest, const std::filesystem::path& path,
                                          std::string* error)
{
    const auto parent = path.parent_path();
    if (!parent.empty()) {
        std::error_code code;
        // A bare file name has no parent and skips this step, and an existing directory is used as
        // it is.
        if (!std::filesystem::is_directory(parent, code)) {
            std::filesystem::create_directories(parent, code);
            if (code || !std::filesystem::is_directory(parent)) {
                set_error(error, "Failed to create plugin manifest directory.");
                return false;
            }
        }
    }
    const auto strings = [](const std::vector<std::string>& list) {
        QJsonArray array;
        for (const auto& value : list) array.append(QString::fromStdString(value));
        return array;
    };
    QJsonObject object;
    object.insert(QStringLiteral("id"), QString::fromStdString(manifest.id));
    object.insert(QStringLiteral("name"), QString::fromStdString(manifest.name));
    object.insert(QStringLiteral("description"), QString::fromStdString(manifest.description));
    object.insert(QStringLiteral("version"), QString::fromStdString(manifest.version));
    object.insert(QStringLiteral("remote_manifest_url"), QString::fromStdString(manifest.remote_manifest_url));
    object.insert(QStringLiteral("package_download_url"), QString::fromStdString(manifest.package_download_url));
    object.insert(QStringLiteral("package_sha256"), QString::fromStdString(manifest.package_sha256));
    object.insert(QStringLiteral("provider_ids"), strings(manifest.provider_ids));
    object.insert(QStringLiteral("platforms"), strings(manifest.platforms));
    object.insert(QStringLiteral("architectures"), strings(manifest.architectures));
    object.insert(QStringLiteral("entry_point_kind"), QString::fromStdString(manifest.entry_point_kind));
    object.insert(QStringLiteral("entry_point"), QString::fromStdString(manifest.entry_point));
    // The reader refuses a built-in bundle that lists package paths, so the key is left out for
    // that kind and the saved file can be loaded again.
    if (manifest.entry_point_kind != "builtin_bundle") {
        object.insert(QStringLiteral("package_paths"), strings(manifest.package_paths));
    }
    object.insert(QStringLiteral("verified_signer_key_id"), QString::fromStdString(manifest.verified_signer_key_id));

    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::string reason;
    // The writer's reason goes to a local string first, so the caller may pass no error pointer.
    if (!AtomicFileWriter::write(path, bytes, &reason)) {
        set_error(error, reason);
        return false;
    }
    return true;
}
