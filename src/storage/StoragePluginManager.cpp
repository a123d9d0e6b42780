#include "storage/StoragePluginManager.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "plugin_packages/PluginPlatform.hpp"
#include "plugin_packages/PluginSite.hpp"
#include "storage/StoragePluginArchiveExtractor.hpp"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using text_conversions::fail;
using text_conversions::qpath;

bool contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<StoragePluginManifest> merge_manifests(std::vector<StoragePluginManifest> base,
                                                   const std::vector<StoragePluginManifest>& overlay)
{
    std::map<std::string, std::size_t> position;
    for (std::size_t i = 0; i < base.size(); ++i) position[base[i].id] = i;
    for (const auto& manifest : overlay) {
        const auto found = position.find(manifest.id);
        if (found != position.end()) {
            base[found->second] = manifest;
        } else {
            position[manifest.id] = base.size();
            base.push_back(manifest);
        }
    }
    return base;
}

// Digits separated by single dots; anything else (or an oversized number)
// gives an empty list, which makes the comparison fall back to the text.
std::vector<long long> parse_version_digits(const std::string& text)
{
    std::vector<long long> result;
    long long current = 0;
    bool has_digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (current > (LLONG_MAX - (c - '0')) / 10) return {};
            current = current * 10 + (c - '0');
            has_digits = true;
        } else if (c == '.') {
            if (!has_digits) return {};
            result.push_back(current);
            current = 0;
            has_digits = false;
        } else {
            return {};
        }
    }
    if (has_digits) result.push_back(current);
    return result;
}

} // namespace

StoragePluginManager::StoragePluginManager(std::string config_dir, PluginPackageFetcher::DownloadFunction download,
                                           std::vector<StoragePluginPackagePublicKey> trusted_keys)
    : config_dir_(std::move(config_dir)),
      verified_(std::make_shared<StoragePluginVerifiedPackages>()),
      loader_(manifest_directory_for_config_dir(config_dir_), program_gate()),
      fetcher_(download_directory_for_config_dir(config_dir_), std::move(download)),
      trusted_keys_(std::move(trusted_keys))
{
    const auto url = Utils::getenv_utf8("TESSARY_STORAGE_PLUGIN_CATALOG_URL");
    catalog_url_ = url && !url->empty() ? *url : PluginSite::default_storage_catalog_url();
    load_cached_remote_catalog();
    reload(nullptr);
}

fs::path StoragePluginManager::manifest_directory_for_config_dir(const std::string& config_dir)
{
    return Utils::utf8_to_path(config_dir) / "plugins" / "storage" / "manifests";
}

fs::path StoragePluginManager::download_directory_for_config_dir(const std::string& config_dir)
{
    return Utils::utf8_to_path(config_dir) / "plugins" / "storage" / "downloads";
}

fs::path StoragePluginManager::catalog_directory_for_config_dir(const std::string& config_dir)
{
    return Utils::utf8_to_path(config_dir) / "plugins" / "storage" / "catalog";
}

fs::path StoragePluginManager::package_directory_for_config_dir(const std::string& config_dir)
{
    return Utils::utf8_to_path(config_dir) / "plugins" / "storage" / "packages";
}

fs::path StoragePluginManager::install_state_path() const
{
    return Utils::utf8_to_path(config_dir_) / "plugins" / "storage_plugins.json";
}

fs::path StoragePluginManager::manifest_path_for_plugin(const std::string& plugin_id) const
{
    return manifest_directory_for_config_dir(config_dir_) / Utils::utf8_to_path(plugin_id + ".json");
}

fs::path StoragePluginManager::package_directory_for_plugin(const StoragePluginManifest& manifest) const
{
    return package_directory_for_config_dir(config_dir_) / Utils::utf8_to_path(manifest.id)
           / Utils::utf8_to_path(manifest.version);
}

bool StoragePluginManager::persist_manifest(const StoragePluginManifest& manifest, std::string* error) const
{
    return save_storage_plugin_manifest_to_file(manifest, manifest_path_for_plugin(manifest.id), error);
}

StoragePluginLoader::ProgramGate StoragePluginManager::program_gate() const
{
    return [verified = verified_](const StoragePluginManifest& manifest) { return verified->admits_manifest(manifest); };
}

std::vector<StoragePluginPackagePublicKey> StoragePluginManager::trusted_package_keys() const
{
    return trusted_keys_.empty() ? default_storage_plugin_package_public_keys() : trusted_keys_;
}

bool StoragePluginManager::is_bundled_compatibility_mode(const StoragePluginManifest& manifest)
{
    return manifest.entry_point_kind == "builtin_bundle" && manifest.id == "cloud_storage_compat"
           && manifest.entry_point == "cloud_storage_compat_bundle";
}

std::map<std::string, StoragePluginManager::InstalledPluginRecord> StoragePluginManager::records_snapshot() const
{
    std::lock_guard lock(state_mutex_);
    return records_;
}

std::vector<StoragePluginManifest> StoragePluginManager::remote_catalog_snapshot() const
{
    std::lock_guard lock(state_mutex_);
    return remote_catalog_;
}

void StoragePluginManager::load_cached_remote_catalog()
{
    auto catalog = load_storage_plugin_manifests_from_directory(catalog_directory_for_config_dir(config_dir_), nullptr);
    std::lock_guard lock(state_mutex_);
    remote_catalog_ = std::move(catalog);
}

std::optional<StoragePluginManifest> StoragePluginManager::manifest_from_verification(
    const StoragePluginPackageVerification& verification, const fs::path& manifest_path, std::string* error)
{
    std::string parse_error;
    auto manifest = load_storage_plugin_manifest_from_json(verification.manifest_bytes, &parse_error);
    if (!manifest) {
        fail(error, parse_error.empty() ? "Failed to load plugin manifest from archive." : parse_error);
        return std::nullopt;
    }
    manifest->source_path = manifest_path;
    manifest->verified_signer_key_id = verification.signer_key_id;
    return manifest;
}

std::optional<StoragePluginManifest> StoragePluginManager::load_installed_builtin(const std::string& id,
                                                                                const std::string& version) const
{
    if (!PluginPlatform::is_valid_identifier(id) || !PluginPlatform::is_valid_identifier(version)) return std::nullopt;
    QTemporaryDir scratch;
    if (!scratch.isValid()) return std::nullopt;
    const fs::path package_file = package_directory_for_config_dir(config_dir_) / id / version / "bundle.tsryplugin";
    const auto extraction =
        StoragePluginArchiveExtractor::extract_archive(package_file, Utils::utf8_to_path(scratch.path().toStdString()));
    if (!extraction.ok()) return std::nullopt;
    StoragePluginPackageVerification verification;
    if (!verify_storage_plugin_package(extraction.manifest_path.parent_path(), trusted_package_keys(), &verification,
                                       nullptr)
        || !validate_builtin_payload(extraction, verification, nullptr)) {
        return std::nullopt;
    }
    auto manifest = manifest_from_verification(verification, extraction.manifest_path, nullptr);
    if (!manifest || manifest->entry_point_kind != "builtin_bundle" || manifest->id != id || manifest->version != version
        || !storage_plugin_manifest_matches_current_runtime(*manifest, nullptr) || !loader_.supports_plugin(*manifest)) {
        return std::nullopt;
    }
    manifest->source_path = package_file;
    return manifest;
}

std::optional<StoragePluginManifest> StoragePluginManager::load_installed_package(const std::string& id,
                                                                                const std::string& version) const
{
    if (!PluginPlatform::is_valid_identifier(id) || !PluginPlatform::is_valid_identifier(version)) return std::nullopt;
    const fs::path root = package_directory_for_config_dir(config_dir_) / id / version;
    verified_->revoke(root);
    const auto before = StoragePluginVerifiedPackages::stamp(root);
    if (!before) return std::nullopt;
    StoragePluginPackageVerification verification;
    if (!verify_storage_plugin_package(root, trusted_package_keys(), &verification, nullptr)) return std::nullopt;
    auto manifest = manifest_from_verification(verification, root / "manifest.json", nullptr);
    if (!manifest || manifest->entry_point_kind != "external_process" || manifest->id != id
        || manifest->version != version || !storage_plugin_manifest_matches_current_runtime(*manifest, nullptr)) {
        return std::nullopt;
    }
    const auto entry = StoragePluginPackagePaths::safe_relative_package_path(manifest->entry_point);
    if (!entry || !verification.signed_paths.contains(*entry)) return std::nullopt;
    struct stat info {};
    const fs::path program = root / *entry;
    if (::lstat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 07000) != 0) {
        return std::nullopt;
    }
    // What was checked is what is admitted: a change during the check
    // leaves the package unverified.
    const auto after = StoragePluginVerifiedPackages::stamp(root);
    if (!after || *after != *before) return std::nullopt;
    manifest->entry_point = program.generic_string();
    verified_->admit(root, *after);
    return manifest;
}

void StoragePluginManager::keep_recorded_sources(StoragePluginManifest& manifest) const
{
    // The signed manifest seldom names where it came from; the listing the
    // install wrote does, and without it the plugin could never be checked
    // for updates after a restart. Only where to fetch from is taken: what
    // runs is the verified package alone.
    const auto listed = load_storage_plugin_manifest_from_file(manifest_path_for_plugin(manifest.id), nullptr);
    if (!listed || listed->id != manifest.id || listed->version != manifest.version) return;
    if (manifest.remote_manifest_url.empty()) manifest.remote_manifest_url = listed->remote_manifest_url;
    if (manifest.package_download_url.empty() && manifest.package_sha256.empty()) {
        manifest.package_download_url = listed->package_download_url;
        manifest.package_sha256 = listed->package_sha256;
    }
}

bool StoragePluginManager::reload(std::string* error)
{
    std::lock_guard operation(operation_mutex_);
    std::map<std::string, InstalledPluginRecord> records;
    const auto finish = [&](bool result) {
        std::lock_guard lock(state_mutex_);
        records_ = std::move(records);
        return result;
    };
    const fs::path state_path = install_state_path();
    std::error_code code;
    if (!fs::exists(state_path, code)) return finish(true);
    QFile file(qpath(state_path));
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, file.errorString().toStdString());
        return finish(false);
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        fail(error, "Invalid plugin state file.");
        return finish(false);
    }
    std::string first_error;
    for (const QJsonValue& element : document.object().value(QLatin1String("installed_plugins")).toArray()) {
        std::string id;
        std::string version;
        bool signed_builtin = false;
        if (element.isString()) {
            id = element.toString().toStdString();
        } else if (element.isObject()) {
            const QJsonObject entry = element.toObject();
            id = entry.value(QLatin1String("id")).toString().toStdString();
            version = entry.value(QLatin1String("version")).toString().toStdString();
            signed_builtin = entry.value(QLatin1String("signed_builtin")).toBool(false);
        } else {
            continue;
        }
        if (id.empty()) continue;
        if (signed_builtin) {
            if (auto manifest = load_installed_builtin(id, version)) {
                records[id] = {id, version, std::move(manifest), std::nullopt};
            }
            continue;
        }
        if (!PluginPlatform::is_valid_identifier(id)) continue;
        // An external program counts only as the verified package it was
        // installed from.
        std::error_code exists_error;
        if (PluginPlatform::is_valid_identifier(version)
            && fs::exists(package_directory_for_config_dir(config_dir_) / id / version / "plugin-signature.json",
                          exists_error)) {
            if (auto manifest = load_installed_package(id, version)) {
                keep_recorded_sources(*manifest);
                std::string write_error;
                if (!persist_manifest(*manifest, &write_error) && first_error.empty()) first_error = write_error;
                records[id] = {id, version, std::nullopt, std::move(manifest)};
            }
            continue;
        }
        // Declarative: the manifest folder or the built-in rows, never the
        // cached catalog.
        const auto manifest = loader_.find_plugin(id);
        if (!manifest || manifest->entry_point_kind == "external_process") continue;
        if (manifest->entry_point_kind == "builtin_bundle" && !is_bundled_compatibility_mode(*manifest)) continue;
        std::string write_error;
        if (!persist_manifest(*manifest, &write_error) && first_error.empty()) first_error = write_error;
        records[id] = {id, version.empty() ? manifest->version : version, std::nullopt, std::nullopt};
    }
    if (!first_error.empty()) fail(error, first_error);
    return finish(true);
}

bool StoragePluginManager::save(std::string* error) const
{
    const fs::path plugins = install_state_path().parent_path();
    std::error_code code;
    if (!fs::is_directory(plugins, code)) {
        fs::create_directories(plugins, code);
        if (!fs::is_directory(plugins, code)) return fail(error, "Failed to create plugin directory.");
    }
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    QJsonArray installed;
    for (const auto& [id, record] : records_snapshot()) {
        QJsonObject entry{{"id", QString::fromStdString(id)},
                          {"version", QString::fromStdString(record.version)},
                          {"installed_at_utc", now}};
        if (record.signed_manifest) entry.insert(QStringLiteral("signed_builtin"), true);
        installed.append(entry);
    }
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{"version", 2}, {"installed_plugins", installed}}).toJson(QJsonDocument::Indented);
    std::string reason;
    if (!AtomicFileWriter::write(install_state_path(), bytes, &reason)) {
        return fail(error, reason);
    }
    return true;
}

std::vector<StoragePluginManifest> StoragePluginManager::merged_available_plugins() const
{
    std::vector<StoragePluginManifest> installed;
    for (const auto& [id, record] : records_snapshot()) {
        if (record.signed_manifest) installed.push_back(*record.signed_manifest);
        if (record.package_manifest) installed.push_back(*record.package_manifest);
    }
    return merge_manifests(merge_manifests(loader_.available_plugins(), installed), remote_catalog_snapshot());
}

std::vector<StoragePluginManifest> StoragePluginManager::available_plugins() const
{
    // Every plugin the catalogs know, the free bundle too before anything
    // installed it.
    return merged_available_plugins();
}

std::optional<StoragePluginManifest> StoragePluginManager::find_plugin(const std::string& plugin_id) const
{
    const auto records = records_snapshot();
    if (const auto found = records.find(plugin_id); found != records.end()) {
        if (found->second.signed_manifest) return found->second.signed_manifest;
        if (found->second.package_manifest) return found->second.package_manifest;
        if (auto manifest = loader_.find_plugin(plugin_id)) return manifest;
    }
    for (const auto& manifest : remote_catalog_snapshot()) {
        if (manifest.id == plugin_id) return manifest;
    }
    return loader_.find_plugin(plugin_id);
}

std::optional<StoragePluginManifest> StoragePluginManager::find_plugin_for_provider(const std::string& provider_id) const
{
    const auto records = records_snapshot();
    for (const auto& [id, record] : records) {
        for (const auto* manifest : {&record.signed_manifest, &record.package_manifest}) {
            if (*manifest && contains((*manifest)->provider_ids, provider_id)) return *manifest;
        }
    }
    const auto from_loader = loader_.find_plugin_for_provider(provider_id);
    if (from_loader && records.contains(from_loader->id)) return from_loader;
    for (const auto& manifest : remote_catalog_snapshot()) {
        if (contains(manifest.provider_ids, provider_id)) return manifest;
    }
    return from_loader;
}

bool StoragePluginManager::is_installed(const std::string& plugin_id) const
{
    std::lock_guard lock(state_mutex_);
    return records_.contains(plugin_id);
}

std::vector<std::string> StoragePluginManager::installed_plugin_ids() const
{
    std::vector<std::string> ids;
    for (const auto& [id, record] : records_snapshot()) ids.push_back(id);
    return ids;
}

std::vector<StoragePluginManifest> StoragePluginManager::installed_plugin_manifests() const
{
    std::vector<StoragePluginManifest> result;
    for (const auto& [id, record] : records_snapshot()) {
        if (record.signed_manifest) {
            result.push_back(*record.signed_manifest);
        } else if (record.package_manifest) {
            // A package changed since its check is checked again; one that
            // no longer verifies does not operate.
            if (verified_->admits_manifest(*record.package_manifest)) {
                result.push_back(*record.package_manifest);
            } else if (auto manifest = load_installed_package(id, record.version)) {
                result.push_back(*manifest);
            }
        } else if (auto manifest = loader_.find_plugin(id)) {
            if (manifest->entry_point_kind == "external_process") continue;
            if (manifest->entry_point_kind == "builtin_bundle" && !is_bundled_compatibility_mode(*manifest)) continue;
            result.push_back(std::move(*manifest));
        }
    }
    return result;
}

bool StoragePluginManager::supports_plugin(const std::string& plugin_id) const
{
    const auto manifest = find_plugin(plugin_id);
    if (!manifest) return false;
    if (!manifest->remote_manifest_url.empty()
        || (!manifest->package_download_url.empty() && !manifest->package_sha256.empty())) {
        return true;
    }
    // Outside every lock: for an installed external program this starts it.
    return loader_.supports_plugin(*manifest, nullptr);
}

bool StoragePluginManager::remote_catalog_configured() const
{
    return !catalog_url_.empty();
}

bool StoragePluginManager::can_check_for_updates() const
{
    if (!catalog_url_.empty()) return true;
    const auto merged = merged_available_plugins();
    return std::any_of(merged.begin(), merged.end(), [](const auto& m) { return !m.remote_manifest_url.empty(); });
}

bool StoragePluginManager::can_update(const std::string& plugin_id) const
{
    std::string installed_version;
    {
        std::lock_guard lock(state_mutex_);
        const auto found = records_.find(plugin_id);
        if (found == records_.end()) return false;
        installed_version = found->second.version;
    }
    for (const auto& manifest : merged_available_plugins()) {
        if (manifest.id == plugin_id) return version_is_newer(manifest.version, installed_version);
    }
    return false;
}

bool StoragePluginManager::version_is_newer(const std::string& candidate, const std::string& installed)
{
    const auto a = parse_version_digits(candidate);
    const auto b = parse_version_digits(installed);
    if (a.empty() || b.empty()) return candidate > installed;
    const std::size_t length = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i) {
        const long long x = i < a.size() ? a[i] : 0;
        const long long y = i < b.size() ? b[i] : 0;
        if (x != y) return x > y;
    }
    return false;
}

bool StoragePluginManager::refresh_remote_catalog(std::string* error)
{
    std::lock_guard operation(operation_mutex_);
    if (!can_check_for_updates()) return fail(error, "No remote plugin update sources are configured.");
    std::vector<StoragePluginManifest> catalog;
    std::string first_error;
    bool fetched = false;
    if (!catalog_url_.empty()) {
        std::string fetch_error;
        auto manifests = fetcher_.fetch_catalog_manifests(catalog_url_, &fetch_error);
        if (!manifests.empty()) {
            catalog = std::move(manifests);
            fetched = true;
        } else {
            first_error = fetch_error;
        }
    }
    for (const auto& id : installed_plugin_ids()) {
        const auto local = loader_.find_plugin(id);
        if (!local || local->remote_manifest_url.empty()) continue;
        std::string fetch_error;
        auto remote = fetcher_.fetch_remote_manifest(*local, &fetch_error);
        if (!remote) {
            if (first_error.empty()) first_error = fetch_error;
            continue;
        }
        if (remote->remote_manifest_url.empty()) remote->remote_manifest_url = local->remote_manifest_url;
        const auto same = std::find_if(catalog.begin(), catalog.end(), [&](const auto& m) { return m.id == id; });
        if (same != catalog.end()) {
            *same = std::move(*remote);
        } else {
            catalog.push_back(std::move(*remote));
        }
        fetched = true;
    }
    if (fetched) return persist_remote_catalog(catalog, error);
    return fail(error, first_error.empty() ? "No plugin update information could be fetched." : first_error);
}

bool StoragePluginManager::persist_remote_catalog(const std::vector<StoragePluginManifest>& manifests,
                                                  std::string* error)
{
    const fs::path directory = catalog_directory_for_config_dir(config_dir_);
    std::error_code code;
    fs::create_directories(directory, code);
    if (code) return fail(error, "Failed to create plugin catalog directory: " + code.message());
    std::vector<StoragePluginManifest> written;
    std::set<std::string> stems;
    for (const auto& manifest : manifests) {
        if (!PluginPlatform::is_valid_identifier(manifest.id)) continue;
        if (!save_storage_plugin_manifest_to_file(manifest, directory / (manifest.id + ".json"), error)) return false;
        written.push_back(manifest);
        stems.insert(manifest.id);
    }
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(directory, code); !code && it != fs::directory_iterator(); it.increment(code)) {
        std::error_code type_error;
        if (!it->is_regular_file(type_error) || it->path().extension() != ".json") continue;
        if (!stems.contains(it->path().stem().string())) stale.push_back(it->path());
    }
    if (code) return fail(error, "Failed to update cached plugin catalog: " + code.message());
    for (const auto& path : stale) {
        if (!fs::remove(path, code) && code) return fail(error, "Failed to update cached plugin catalog: " + code.message());
    }
    std::lock_guard lock(state_mutex_);
    remote_catalog_ = std::move(written);
    return true;
}
