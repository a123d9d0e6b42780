/*
 * Turns folder-structure plugin catalog JSON into entry records and picks the address the catalog
 * comes from. The list loader accepts three shapes of text and sends each object through the same
 * entry check, dropping bad entries while keeping good ones. Problems are reported through an
 * optional error string that keeps the first message, so a non-empty error can accompany a usable
 * list.
 */
#include "folder_structures/FolderStructurePluginCatalog.hpp"

#include "config/JsonFields.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "plugin_packages/PluginSite.hpp"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// Keeps the first message: a text already in the string is never replaced, so callers should pass
// an empty one to learn about this call.
void note(std::string* error, const std::string& text)
{
    if (error && error->empty()) *error = text;
}

using json_fields::trimmed_string;

std::optional<FolderStructurePluginCatalogEntry> entry_from_object(const QJsonObject& object, std::string* error)
{
    FolderStructurePluginCatalogEntry entry;
    entry.id = trimmed_string(object, "id");
    entry.name = trimmed_string(object, "name");
    entry.description = trimmed_string(object, "description");
    entry.version = trimmed_string(object, "version");
    entry.package_download_url = trimmed_string(object, "package_download_url");
    entry.package_sha256 = trimmed_string(object, "package_sha256");
    if (entry.id.empty() || entry.name.empty() || entry.version.empty()) {
        note(error, "Folder-structure plugin catalog entry is missing required fields.");
        return std::nullopt;
    }
    // The address and the checksum come as a pair. Both empty is a valid entry without a package;
    // one without the other rejects the entry.
    if (entry.package_download_url.empty() != entry.package_sha256.empty()) {
        note(error, "Folder-structure plugin catalog entry has incomplete package metadata.");
        return std::nullopt;
    }
    return entry;
}

void append_entries(const QJsonArray& array, std::vector<FolderStructurePluginCatalogEntry>& entries,
                    std::string* error)
{
    for (const QJsonValue& element : array) {
        if (!element.isObject()) {
            note(error, "Folder-structure plugin catalog contains a non-object entry.");
            continue;
        }
        // A fresh string for each element, so that the reason belongs to this entry. With a good
        // first entry, a second without a version and a third that is a number, the list holds one
        // entry and the error names the missing fields.
        std::string entry_error;
        if (auto entry = entry_from_object(element.toObject(), &entry_error)) {
            entries.push_back(std::move(*entry));
        } else {
            note(error, entry_error.empty() ? "Invalid folder-structure plugin catalog entry." : entry_error);
        }
    }
}

} // namespace

std::string default_folder_structure_plugin_catalog_url()
{
    const auto value = Utils::getenv_utf8("TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL");
    if (value && !value->empty()) return TextEncoding::trim_ascii(*value);
    return PluginSite::default_folder_structure_catalog_url();
}

std::vector<FolderStructurePluginCatalogEntry> load_folder_structure_plugin_catalog_entries_from_json(
    const std::string& text, std::string* error)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    std::vector<FolderStructurePluginCatalogEntry> entries;
    if (document.isArray()) {
        append_entries(document.array(), entries, error);
        return entries;
    }
    // Text that cannot be parsed gives a null document, which is neither array nor object and so
    // ends here too.
    if (!document.isObject()) {
        note(error, "Invalid folder-structure plugin catalog JSON.");
        return {};
    }
    const QJsonObject object = document.object();
    // The "plugins" key alone tells the wrapper from a single entry; an object without it is read
    // as one plugin, whose "version" is then the plugin's own.
    if (object.contains(QLatin1String("plugins"))) {
        const std::string version = trimmed_string(object, "version");
        // A wrapper without a version is accepted; only a different one is refused, before any of
        // its entries is read.
        if (!version.empty() && version != "tsry.folder_structure_plugin_catalog.v1") {
            note(error, "Unsupported folder-structure plugin catalog version.");
            return {};
        }
        const QJsonValue plugins = object.value(QLatin1String("plugins"));
        if (!plugins.isArray()) {
            note(error, "Folder-structure plugin catalog plugins field must be an array.");
            return {};
        }
        append_entries(plugins.toArray(), entries, error);
        return entries;
    }
    std::string entry_error;
    if (auto entry = entry_from_object(object, &entry_error)) {
        entries.push_back(std::move(*entry));
    } else {
        note(error, entry_error.empty() ? "Invalid folder-structure plugin catalog entry." : entry_error);
    }
    return entries;
}

std::optional<FolderStructurePluginCatalogEntry> load_folder_structure_plugin_catalog_entry_from_json(
    const std::string& text, std::string* error)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    if (!document.isObject()) {
        // Unlike the list loader, this function overwrites whatever the error string held.
        if (error) *error = "Invalid folder-structure plugin catalog entry JSON.";
        return std::nullopt;
    }
    std::string entry_error;
    auto entry = entry_from_object(document.object(), &entry_error);
    if (!entry && error) *error = entry_error;
    return entry;
}
