/*
 * Keeps signed folder-structure plugins below the configuration folder: it merges the remote
 * catalog with the packages on disk, installs and removes packages, and hands out the profiles of
 * enabled ones. An install goes from catalog entry to download, extraction into staging, signature
 * and manifest checks and a trial load of the profiles, and ends with a rename into the package
 * store. Queries scan that store and take a manifest either from a new verification or from the
 * memo for the present file stamps. mutex_ guards the in-memory catalog and the scan, while
 * refresh_mutex_ lines up catalog downloads.
 */
#include "folder_structures/FolderStructurePluginManager.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/Logger.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "folder_structures/FolderStructurePluginCatalog.hpp"
#include "folder_structures/FolderStructurePluginManifestLoader.hpp"
#include "folder_structures/FolderStructurePluginProfileLoader.hpp"
#include "plugin_packages/FolderStructurePluginPackageVerifier.hpp"
#include "plugin_packages/PluginArchiveExtractor.hpp"
#include "plugin_packages/PluginPlatform.hpp"
#include "plugin_packages/PluginPublicKeyList.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoId = "No folder-structure plugin id was provided.";
constexpr const char* kBadFolderName = "Folder-structure plugin manifest has an invalid id or version.";
constexpr const char* kLinksRefused = "Folder-structure plugin packages cannot contain symbolic links.";

using text_conversions::fail;

// Returns false so that a caller can report and leave in one statement; a null error drops the
// text.
bool fail_install(FolderStructurePluginInstallError* error, const std::string& text)
{
    if (error) *error = FolderStructurePluginInstallError{text};
    return false;
}

// A fresh folder inside `parent` named after `pattern` ("name-XXXXXX").
std::optional<fs::path> make_unique_folder(const fs::path& parent, const std::string& pattern)
{
    // mkdtemp() replaces the XXXXXX inside this buffer, so the text must be a writable copy and is
    // read back afterwards. The parent has to exist already. On failure errno is left for the
    // caller, and store_package() reports it.
    std::string text = Utils::path_to_utf8(parent / pattern);
    if (!::mkdtemp(text.data())) return std::nullopt;
    return Utils::utf8_to_path(text);
}

// Removes a folder when the scope ends, however it ends.
class FolderRemover {
public:
    explicit FolderRemover(fs::path folder) : folder_(std::move(folder)) {}
    ~FolderRemover()
    {
        // An empty path, as release() leaves it, means there is nothing to delete.
        if (folder_.empty()) return;
        // The error_code form keeps a file system error from being thrown out of the destructor,
        // which would end the program.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // A copy would delete the same folder a second time, possibly while the other owner still uses
    // it.
    FolderRemover(const FolderRemover&) = delete;
    FolderRemover& operator=(const FolderRemover&) = delete;
    void release() { folder_.clear(); }

private:
    fs::path folder_;
};

// Copies folders and regular files; a link fails the copy rather than being
// followed, so nothing from outside the package reaches the store.
bool copy_package_tree(const fs::path& source, const fs::path& target, std::string* error)
{
    std::error_code ec;
    // Starts from nothing, so files of an earlier copy cannot mix with the new ones.
    fs::remove_all(target, ec);
    ec.clear();
    fs::create_directories(target.parent_path(), ec);
    if (ec) return fail(error, "Failed to create folder-structure plugin package directory: " + ec.message());
    fs::create_directory(target, ec);
    if (ec) return fail(error, "Failed to install folder-structure plugin package: " + ec.message());
    fs::recursive_directory_iterator walk(source, fs::directory_options::none, ec);
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        const fs::directory_entry& entry = *walk;
        // The path relative to the source keeps the layout: "source/a/b.json" lands in
        // "target/a/b.json".
        const fs::path destination = target / entry.path().lexically_relative(source);
        std::error_code step;
        // Must come before the two tests below, because is_directory() and is_regular_file() look
        // through a link at what it points to.
        if (entry.is_symlink(step)) return fail(error, kLinksRefused);
        // The walk reaches a folder before its contents, so the parent exists when a file is
        // copied. Entries that are neither folder nor regular file are left out without an error.
        if (entry.is_directory(step)) {
            fs::create_directories(destination, step);
        } else if (entry.is_regular_file(step)) {
            fs::copy_file(entry.path(), destination, fs::copy_options::overwrite_existing, step);
        }
        if (step) return fail(error, "Failed to install folder-structure plugin package: " + step.message());
    }
    // A failed increment ends the loop just as a finished walk does; without this test a partly
    // copied tree would count as complete.
    if (ec) return fail(error, "Failed to install folder-structure plugin package: " + ec.message());
    return true;
}

// Runs of decimal digits separated by single dots (one trailing dot
// allowed), each kept as its digits without leading zeros so that runs of
// any length compare as numbers. Nothing for any other text.
std::optional<std::vector<std::string>> parse_version_digits(const std::string& version)
{
    if (version.empty() || version.front() == '.') return std::nullopt;
    std::vector<std::string> parts;
    std::string current;
    bool after_dot = false;
    for (char c : version) {
        if (c >= '0' && c <= '9') {
            current += c;
            after_dot = false;
        } else if (c == '.') {
            // A dot with no digits before it: "1..2" is refused here.
            if (current.empty()) return std::nullopt;
            parts.push_back(current);
            current.clear();
            after_dot = true;
        } else {
            return std::nullopt;
        }
    }
    // A trailing dot leaves nothing to add, so "1.2." gives the same parts as "1.2".
    if (!current.empty()) parts.push_back(current);
    (void)after_dot;
    for (auto& part : parts) {
        const auto first = part.find_first_not_of('0');
        // A run of zeros becomes the empty string: "1.05.0" gives "1", "5" and "". can_update()
        // also uses the empty string for a part that is not there, which makes "1.0" equal to "1".
        part = first == std::string::npos ? std::string() : part.substr(first);
    }
    return parts;
}

// Expects digits without leading zeros. The longer number is then the larger one, and for equal
// lengths text order is number order: "10" beats "9" by length, "12" beats "11" by its second
// digit. Neither step can overflow.
int compare_number_texts(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

} // namespace

// The initializers below use the member config_dir_, since the parameter has been moved from.
// Members are initialized in declaration order, so config_dir_ has to be declared ahead of
// catalog_fetcher_.
FolderStructurePluginManager::FolderStructurePluginManager(std::string config_dir,
                                                           std::vector<FolderStructurePluginPublicKey> trusted_keys,
                                                           PluginPackageFetcher::DownloadFunction download)
    : config_dir_(std::move(config_dir)),
      trusted_keys_(std::move(trusted_keys)),
      catalog_fetcher_(download_directory_for_config_dir(config_dir_), std::move(download)),
      catalog_url_(default_folder_structure_plugin_catalog_url()),
      copy_(&copy_package_tree)
{
    // Offers the catalog of the last download at once, without a network request. No lock is
    // needed, as no other thread can have this object yet.
    load_cached_remote_catalog();
}

FolderStructurePluginManager::~FolderStructurePluginManager() = default;

fs::path FolderStructurePluginManager::download_directory_for_config_dir(const std::string& config_dir)
{
    return Utils::utf8_to_path(config_dir) / "plugins" / "folder-structures" / "downloads";
}

fs::path FolderStructurePluginManager::package_directory_for_config_dir(const std::string& config_dir)
{
    return Utils::utf8_to_path(config_dir) / "plugins" / "folder-structures" / "packages";
}

fs::path FolderStructurePluginManager::staging_directory_for_config_dir(const std::string& config_dir)
{
    return Utils::utf8_to_path(config_dir) / "plugins" / "folder-structures" / "staging";
}

fs::path FolderStructurePluginManager::plugins_root() const
{
    return Utils::utf8_to_path(config_dir_) / "plugins" / "folder-structures";
}

fs::path FolderStructurePluginManager::package_root() const
{
    return package_directory_for_config_dir(config_dir_);
}

fs::path FolderStructurePluginManager::staging_root() const
{
    return staging_directory_for_config_dir(config_dir_);
}

fs::path FolderStructurePluginManager::state_file() const
{
    return plugins_root() / "state.json";
}

std::vector<FolderStructurePluginPublicKey> FolderStructurePluginManager::trusted_keys() const
{
    // An empty list passed to the constructor selects the build's own keys; it does not mean that
    // no key is accepted.
    return trusted_keys_.empty() ? default_folder_structure_plugin_public_keys() : trusted_keys_;
}

void FolderStructurePluginManager::set_copy_function_for_testing(CopyFunction copy)
{
    // An empty function restores the normal copy, so copy_ can be called without a check.
    copy_ = copy ? std::move(copy) : CopyFunction(&copy_package_tree);
}

void FolderStructurePluginManager::load_cached_remote_catalog()
{
    std::ifstream in(FolderStructurePluginCatalogFetcher::catalog_cache_path(
                         download_directory_for_config_dir(config_dir_)),
                     std::ios::binary);
    // No cached file is the normal first start and leaves the remote catalog empty.
    if (!in) return;
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    auto entries = load_folder_structure_plugin_catalog_entries_from_json(text, nullptr);
    // Parse problems are dropped with the null error above; only a list with at least one valid
    // entry is taken over.
    if (!entries.empty()) remote_catalog_ = std::move(entries);
}

std::optional<FolderStructurePluginManifest> FolderStructurePluginManager::load_verified_manifest(
    const fs::path& package_folder, std::string* error) const
{
    std::string signer;
    // The signature is checked before the manifest is read, so a package that fails it has none of
    // its values used.
    if (!verify_folder_structure_plugin_package(package_folder, trusted_keys(), &signer, error)) return std::nullopt;
    auto manifest = load_folder_structure_plugin_manifest_from_file(package_folder / "manifest.json", error);
    if (!manifest) return std::nullopt;
    // The key id comes from the verification, replacing whatever the loaded manifest held there.
    manifest->signing_key_id = signer;
    return manifest;
}

std::vector<FolderStructurePluginManager::VerifiedPackage> FolderStructurePluginManager::verified_packages() const
{
    // Callers such as available_plugins() already hold mutex_ when they get here, so the same
    // thread locks it twice. That works only with a recursive mutex.
    std::lock_guard lock(mutex_);
    const fs::path packages = package_root();
    std::error_code ec;
    // symlink_status() does not follow links, so a store folder that is itself a link counts as
    // absent, as does a missing one.
    if (!fs::is_directory(fs::symlink_status(packages, ec))) return {};
    // Only "packages/<id>/<version>" of the package's own manifest counts:
    // what is listed is exactly what uninstall removes.
    std::vector<fs::path> version_folders;
    for (const auto& id_entry : fs::directory_iterator(packages, ec)) {
        std::error_code step;
        // The link test is separate because is_directory() would follow a link out of the store.
        if (id_entry.is_symlink(step) || !id_entry.is_directory(step)) continue;
        const std::string id = Utils::path_to_utf8(id_entry.path().filename());
        if (!PluginPlatform::is_valid_identifier(id)) continue;
        for (const auto& version_entry : fs::directory_iterator(id_entry.path(), step)) {
            std::error_code inner;
            if (version_entry.is_symlink(inner) || !version_entry.is_directory(inner)) continue;
            if (!PluginPlatform::is_valid_identifier(Utils::path_to_utf8(version_entry.path().filename()))) continue;
            const fs::path manifest = version_entry.path() / "manifest.json";
            // The scratch folder of a running store_package() holds its copy one level deeper, in
            // "package", and so has no manifest.json at this place.
            if (fs::is_regular_file(fs::symlink_status(manifest, inner))) version_folders.push_back(version_entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the order of packages, and of the
    // profiles built from them, repeatable.
    std::sort(version_folders.begin(), version_folders.end());
    std::vector<VerifiedPackage> verified;
    for (const auto& folder : version_folders) {
        // The clock is read before the stamps are taken. Both stay with the package, so
        // installed_profiles() can judge its own memo entry by the same pair.
        VerifiedPackage package{folder, std::nullopt, std::chrono::system_clock::now(), {}};
        package.stamps = FolderStructurePluginPackageMemo::stamp(folder);
        std::optional<FolderStructurePluginManifest> manifest;
        // A hit skips the signature check; the memo is asked with the folder's present stamps, not
        // by its name alone.
        if (package.stamps) manifest = memo_.manifest(folder, *package.stamps);
        if (!manifest) {
            manifest = load_verified_manifest(folder, nullptr);
            if (!manifest) continue;
            // Without stamps, or with stamps not yet settled, the manifest is still used for this
            // call but not remembered, so the next scan verifies the package again.
            if (package.stamps && FolderStructurePluginPackageMemo::settled(*package.stamps, package.checked)) {
                memo_.remember_manifest(folder, *package.stamps, *manifest);
            }
        }
        // Applied to remembered manifests too. A folder "1.0" whose manifest says "1.1" is
        // skipped, although its signature was accepted.
        if (Utils::path_to_utf8(folder.filename()) != manifest->version
            || Utils::path_to_utf8(folder.parent_path().filename()) != manifest->id) {
            continue;
        }
        package.manifest = std::move(*manifest);
        verified.push_back(std::move(package));
    }
    return verified;
}

std::vector<FolderStructurePluginManifest> FolderStructurePluginManager::installed_plugins() const
{
    std::vector<FolderStructurePluginManifest> installed;
    for (auto& package : verified_packages()) installed.push_back(std::move(package.manifest));
    return installed;
}

// Catalog entries win over installed packages with the same id, so the version shown is the
// offered one. find_plugin() searches this merged list, whereas install() looks at the remote
// catalog alone.
std::vector<FolderStructurePluginCatalogEntry> FolderStructurePluginManager::available_plugins() const
{
    std::lock_guard lock(mutex_);
    std::vector<FolderStructurePluginCatalogEntry> merged;
    std::vector<std::string> noted;
    for (const auto& entry : remote_catalog_) {
        if (entry.id.empty()) continue;
        merged.push_back(entry);
        noted.push_back(entry.id);
    }
    for (const auto& manifest : installed_plugins()) {
        if (manifest.id.empty() || std::find(noted.begin(), noted.end(), manifest.id) != noted.end()) continue;
        noted.push_back(manifest.id);
        // An installed plugin unknown to the catalog gets an empty address and checksum, which
        // marks it as having no package to download.
        merged.push_back({manifest.id, manifest.name, manifest.description, manifest.version, {}, {}});
    }
    std::stable_sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) {
        // Names compare byte by byte, so capitals come before small letters; the id settles equal
        // names.
        return a.name != b.name ? a.name < b.name : a.id < b.id;
    });
    return merged;
}

std::optional<FolderStructurePluginCatalogEntry> FolderStructurePluginManager::find_plugin(const std::string& id) const
{
    std::lock_guard lock(mutex_);
    for (auto& entry : available_plugins()) {
        if (entry.id == id) return entry;
    }
    return std::nullopt;
}

bool FolderStructurePluginManager::remote_catalog_configured() const
{
    std::lock_guard lock(mutex_);
    return !catalog_url_.empty();
}

std::optional<FolderStructurePluginCatalogEntry> FolderStructurePluginManager::remote_catalog_entry(
    const std::string& id) const
{
    std::lock_guard lock(mutex_);
    for (const auto& entry : remote_catalog_) {
        if (entry.id == id) return entry;
    }
    return std::nullopt;
}

// True only for an installed plugin whose catalog entry has a downloadable package and a higher
// version. Equal or lower versions give false, so a downgrade is never offered as an update.
bool FolderStructurePluginManager::can_update(const std::string& id) const
{
    std::lock_guard lock(mutex_);
    const auto remote = remote_catalog_entry(id);
    if (!remote || remote->package_download_url.empty() || remote->package_sha256.empty()) return false;
    std::optional<FolderStructurePluginManifest> installed;
    for (auto& manifest : installed_plugins()) {
        if (manifest.id == id) {
            installed = std::move(manifest);
            break;
        }
    }
    if (!installed) return false;
    const auto offered = parse_version_digits(remote->version);
    const auto have = parse_version_digits(installed->version);
    // If either version is not purely numeric, both are compared as plain text: "1.2b" counts as
    // newer than "1.2a".
    if (!offered || !have) return remote->version > installed->version;
    const std::size_t length = std::max(offered->size(), have->size());
    for (std::size_t i = 0; i < length; ++i) {
        // The shorter version is padded with empty parts, which equal zero. "1.10" against "1.9"
        // is decided at the second part, and "2" against "2.0" finds no difference.
        const std::string a = i < offered->size() ? (*offered)[i] : std::string();
        const std::string b = i < have->size() ? (*have)[i] : std::string();
        const int order = compare_number_texts(a, b);
        if (order != 0) return order > 0;
    }
    return false;
}

std::vector<FolderStructurePluginProfile> FolderStructurePluginManager::installed_profiles() const
{
    const auto disabled = disabled_plugin_ids();
    std::vector<FolderStructurePluginProfile> profiles;
    for (const auto& package : verified_packages()) {
        // binary_search() relies on disabled_plugin_ids() returning a sorted list.
        if (std::binary_search(disabled.begin(), disabled.end(), package.manifest.id)) continue;
        std::optional<std::vector<FolderStructurePluginProfile>> loaded;
        if (package.stamps) loaded = memo_.profiles(package.folder, *package.stamps);
        if (!loaded) {
            // A package whose profiles cannot be loaded adds nothing and does not stop the others;
            // its error text is dropped. The empty result can be remembered like any other.
            loaded = load_folder_structure_plugin_profiles(package.manifest, nullptr);
            if (package.stamps && FolderStructurePluginPackageMemo::settled(*package.stamps, package.checked)) {
                memo_.remember_profiles(package.folder, *package.stamps, *loaded);
            }
        }
        profiles.insert(profiles.end(), loaded->begin(), loaded->end());
    }
    return profiles;
}

// A missing, unreadable or malformed state file gives an empty list, which means that no plugin is
// disabled. Elements that are not strings, or are blank, are skipped one by one. The result is
// sorted and free of duplicates, as the binary searches of the callers need.
std::vector<std::string> FolderStructurePluginManager::disabled_plugin_ids() const
{
    QFile file(QString::fromStdString(Utils::path_to_utf8(state_file())));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) return {};
    const QJsonValue list = document.object().value(QLatin1String("disabled_plugin_ids"));
    if (!list.isArray()) return {};
    std::vector<std::string> ids;
    for (const QJsonValue& element : list.toArray()) {
        if (!element.isString()) continue;
        std::string id = TextEncoding::trim_ascii(element.toString().toStdString());
        if (!id.empty()) ids.push_back(std::move(id));
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

bool FolderStructurePluginManager::is_installed(const std::string& id) const
{
    std::lock_guard lock(mutex_);
    const auto installed = installed_plugins();
    return std::any_of(installed.begin(), installed.end(), [&](const auto& manifest) { return manifest.id == id; });
}

// Tells only whether the id is absent from the disabled list; an id that is not installed counts
// as enabled too.
bool FolderStructurePluginManager::is_enabled(const std::string& id) const
{
    if (id.empty()) return false;
    const auto disabled = disabled_plugin_ids();
    return !std::binary_search(disabled.begin(), disabled.end(), id);
}

// Replaces the catalog only when at least one entry arrived, so a failed refresh keeps the old
// one. Callers must go by the return value: the error text may be set on success as well.
bool FolderStructurePluginManager::refresh_remote_catalog(std::string* error)
{
    if (catalog_url_.empty()) return fail(error, "No folder-structure plugin catalog URL is configured.");
    // Held for the whole download, so two refreshes cannot write the cache file at the same time.
    // mutex_ is not held here, and queries go on using the old catalog meanwhile.
    std::lock_guard serialised(refresh_mutex_);
    std::string fetch_error;
    auto entries = catalog_fetcher_.fetch_catalog_entries(catalog_url_, &fetch_error);
    if (entries.empty()) {
        return fail(error, fetch_error.empty() ? "Folder-structure plugin catalog did not contain any plugins."
                                               : fetch_error);
    }
    {
        std::lock_guard lock(mutex_);
        remote_catalog_ = std::move(entries);
    }
    // Some entries were dropped but the rest are usable: the problem is passed on although the
    // refresh succeeded.
    if (error && !fetch_error.empty()) *error = fetch_error;
    return true;
}

bool FolderStructurePluginManager::set_enabled(const std::string& id, bool enabled, std::string* error)
{
    if (id.empty()) return fail(error, kNoId);
    auto ids = disabled_plugin_ids();
    // Only disabled ids are stored, so enabling means removing the id. The file is written even
    // when the list did not change.
    if (enabled) {
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    } else if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
    return save_disabled_plugin_ids(std::move(ids), error);
}

bool FolderStructurePluginManager::save_disabled_plugin_ids(std::vector<std::string> ids, std::string* error) const
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::error_code ec;
    fs::create_directories(state_file().parent_path(), ec);
    if (ec) return fail(error, "Failed to create folder-structure plugin state directory: " + ec.message());
    QJsonArray list;
    for (const auto& id : ids) list.append(QString::fromStdString(id));
    // The file is built anew from this one key; anything else that state.json held is not carried
    // over.
    const QByteArray bytes = QJsonDocument(QJsonObject{{"disabled_plugin_ids", list}}).toJson(QJsonDocument::Indented);
    std::string reason;
    if (!AtomicFileWriter::write(state_file(), bytes, &reason)) {
        return fail(error, "Failed to save folder-structure plugin state: " + reason);
    }
    return true;
}

bool FolderStructurePluginManager::install(const std::string& id, std::string* error)
{
    FolderStructurePluginInstallError record;
    // The type of &record selects the other overload. For the same reason a bare nullptr as error
    // would be ambiguous for callers.
    const bool installed = install(id, &record);
    if (!installed && error) *error = record.message;
    return installed;
}

bool FolderStructurePluginManager::install(const std::string& id, FolderStructurePluginInstallError* error)
{
    // The checks run from cheap to costly, and each ends the install before anything is
    // downloaded.
    if (id.empty()) return fail_install(error, kNoId);
    const auto entry = remote_catalog_entry(id);
    if (!entry) return fail_install(error, "This folder-structure plugin is not available from the remote catalog.");
    if (entry->package_download_url.empty() || entry->package_sha256.empty()) {
        return fail_install(error, "This folder-structure plugin is listed in the catalog, but no downloadable "
                                   "package is available yet.");
    }
    // Without a trusted key no package could be accepted: nothing is
    // downloaded only to be refused.
    if (trusted_keys().empty()) return fail_install(error, folder_structure_plugin_no_trusted_keys_text());
    fs::path archive;
    std::string fetch_error;
    if (!catalog_fetcher_.fetch_package_archive(*entry, &archive, &fetch_error)) {
        return fail_install(error,
                            fetch_error.empty() ? "Failed to download folder-structure plugin package." : fetch_error);
    }
    std::string install_error;
    // Separates a package that was turned down from a local failure, such as a staging folder that
    // cannot be created. After a local failure the download stays for the next attempt.
    bool refused = false;
    if (!install_from_archive_internal(archive, entry, nullptr, &install_error, &refused)) {
        // A refused download is no copy worth keeping: a later install would
        // take it from the cache and be refused the same way.
        if (refused) remove_downloaded_archive(archive);
        return fail_install(error, install_error);
    }
    return true;
}

void FolderStructurePluginManager::remove_downloaded_archive(const fs::path& archive) const
{
    const fs::path downloads = download_directory_for_config_dir(config_dir_);
    std::error_code ec;
    // A file that is already gone is not an error, and the folders are still tidied up.
    fs::remove(archive, ec);
    if (ec) {
        if (auto logger = Logger::get_logger("core_logger")) {
            logger->warn("Could not remove refused plugin download '{}': {}", Utils::path_to_utf8(archive),
                         ec.message());
        }
        return;
    }
    // The id and version folders of the cache go with their last file (a
    // folder that still holds something is not removed).
    for (fs::path folder = archive.parent_path();
         folder != downloads && folder.native().starts_with(downloads.native() + "/"); folder = folder.parent_path()) {
        if (!fs::remove(folder, ec) || ec) break;
    }
}

bool FolderStructurePluginManager::install_from_archive(const fs::path& archive, std::string* installed_id,
                                                        std::string* error)
{
    // Without a catalog entry there is no id or version to compare with, but signature, manifest
    // and profiles are checked as for a download.
    return install_from_archive_internal(archive, std::nullopt, installed_id, error);
}

bool FolderStructurePluginManager::install_from_archive(const fs::path& archive, std::string* installed_id,
                                                        FolderStructurePluginInstallError* error)
{
    std::string text;
    if (!install_from_archive_internal(archive, std::nullopt, installed_id, &text)) return fail_install(error, text);
    return true;
}

bool FolderStructurePluginManager::install_from_archive_internal(
    const fs::path& archive, const std::optional<FolderStructurePluginCatalogEntry>& catalog_entry,
    std::string* installed_id, std::string* error, bool* refused)
{
    // For faults of the package itself; plain fail() below is for faults of this machine.
    // install() deletes the cached download only after a refusal, so a new check has to pick the
    // right one.
    const auto refuse = [&](const std::string& text) {
        if (refused) *refused = true;
        return fail(error, text);
    };
    if (!PluginArchiveExtractor::supports_archive(archive)) {
        return refuse("Only .tsryplugin and .zip plugin packages are supported.");
    }
    std::error_code ec;
    fs::create_directories(staging_root(), ec);
    if (ec || !fs::is_directory(staging_root(), ec)) {
        return fail(error, "Failed to create folder-structure plugin staging directory.");
    }
    const auto extraction_folder = make_unique_folder(staging_root(), "archive-XXXXXX");
    if (!extraction_folder) {
        return fail(error, "Failed to create a temporary folder-structure plugin extraction directory.");
    }
    // Declared right after the folder exists, so each return below clears it. The package must
    // therefore be stored before this function ends.
    const FolderRemover remove_extraction(*extraction_folder);
    const auto extracted = PluginArchiveExtractor::extract_archive(archive, *extraction_folder);
    if (!extracted.ok()) return refuse(extracted.error);
    // The package root is where the manifest was found, which need not be the top of the
    // extraction folder.
    const fs::path root = extracted.manifest_path.parent_path();
    std::string signer;
    std::string check_error;
    // Runs on the extracted files before any of their contents is interpreted.
    if (!verify_folder_structure_plugin_package(root, trusted_keys(), &signer, &check_error)) {
        return refuse(check_error);
    }
    auto manifest = load_folder_structure_plugin_manifest_from_file(extracted.manifest_path, &check_error);
    if (!manifest) return refuse(check_error);
    // A valid signature does not show that this is the package asked for: a signed archive of
    // another plugin, or of another version, is turned down here.
    if (catalog_entry) {
        if (manifest->id != catalog_entry->id) {
            return refuse("The downloaded plugin archive does not match the requested plugin id.");
        }
        if (!catalog_entry->version.empty() && manifest->version != catalog_entry->version) {
            return refuse("The downloaded plugin archive version does not match the catalog entry.");
        }
    }
    manifest->signing_key_id = signer;
    std::string profile_error;
    // A trial load whose profiles are thrown away; it keeps a package that would offer nothing
    // from replacing a working version.
    if (load_folder_structure_plugin_profiles(*manifest, &profile_error).empty()) {
        return refuse(profile_error.empty() ? "Folder-structure plugin package contains no usable profiles."
                                            : profile_error);
    }
    if (!store_package(root, *manifest, error)) return false;
    // Written only once the package is in the store, so a failed install leaves the caller's
    // string alone.
    if (installed_id) *installed_id = manifest->id;
    return true;
}

// The new version is copied beside the old ones and renamed into place; only
// then do the other versions go, so a failed copy leaves the plugin as it was.
bool FolderStructurePluginManager::store_package(const fs::path& package_root_folder,
                                                 const FolderStructurePluginManifest& manifest, std::string* error)
{
    // Both values become folder names below, so they are checked before any path is built from
    // them.
    if (!PluginPlatform::is_valid_identifier(manifest.id) || !PluginPlatform::is_valid_identifier(manifest.version)) {
        return fail(error, kBadFolderName);
    }
    const fs::path plugin_folder = package_root() / Utils::utf8_to_path(manifest.id);
    const fs::path target = plugin_folder / Utils::utf8_to_path(manifest.version);
    std::error_code ec;
    fs::create_directories(plugin_folder, ec);
    if (ec) return fail(error, "Failed to create folder-structure plugin package directory: " + ec.message());
    // The scratch folder lies inside the plugin's own folder because rename() works only within
    // one file system, and this keeps both ends together.
    const auto scratch = make_unique_folder(plugin_folder, ".incoming-XXXXXX");
    if (!scratch) return fail(error, "Failed to create folder-structure plugin package directory: " + std::string(std::strerror(errno)));
    FolderRemover remove_scratch(*scratch);
    const fs::path incoming = *scratch / "package";
    if (!copy_(package_root_folder, incoming, error)) return false;

    std::optional<fs::path> previous;
    // Reinstalling the same version: a folder cannot be renamed onto one that has contents, so the
    // present one is first moved into the scratch folder.
    if (fs::exists(fs::symlink_status(target, ec))) {
        previous = *scratch / "previous";
        fs::rename(target, *previous, ec);
        if (ec) return fail(error, "Failed to install folder-structure plugin package: " + ec.message());
    }
    fs::rename(incoming, target, ec);
    if (ec) {
        std::error_code ignored;
        // Puts the old version back before the scratch folder, which holds it by now, is removed
        // at the end of the scope.
        if (previous) fs::rename(*previous, target, ignored);
        return fail(error, "Failed to install folder-structure plugin package: " + ec.message());
    }
    for (const auto& entry : fs::directory_iterator(plugin_folder, ec)) {
        // Both paths start from plugin_folder, as the iterated ones do, so plain comparison works.
        // The scratch folder is left to remove_scratch, which also takes the replaced copy with
        // it.
        if (entry.path() == target || entry.path() == *scratch) continue;
        // The new version is already in place, so an old one that cannot be deleted does not turn
        // the install into a failure.
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
    return true;
}

bool FolderStructurePluginManager::uninstall(const std::string& id, std::string* error)
{
    if (id.empty()) return fail(error, kNoId);
    // Only a name that stays inside the store may be removed.
    if (!PluginPlatform::is_valid_identifier(id)) {
        return fail(error, "The plugin id or version cannot be used as a folder name.");
    }
    std::error_code ec;
    // Takes all versions of the plugin at once. A folder that does not exist is no error, so
    // uninstalling an absent plugin succeeds. The download cache is not touched.
    fs::remove_all(package_root() / Utils::utf8_to_path(id), ec);
    if (ec) return fail(error, "Failed to remove folder-structure plugin package: " + ec.message());
    // Clears the disabled mark, so that a later install of the same plugin starts enabled. A
    // failure to save this does not change the result.
    set_enabled(id, true, nullptr);
    return true;
}
