// Installing, updating and uninstalling storage plugins.

#include "storage/StoragePluginManager.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "plugin_packages/PluginPlatform.hpp"
#include "storage/StoragePluginArchiveExtractor.hpp"
#include "storage/StorageTestHooks.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using text_conversions::fail;
using text_conversions::qpath;

// Both halves are required: an entry with a download URL but no SHA-256 does not count as a
// package, so install_locked sends it to install_declarative, which refuses external programs.
bool names_package(const StoragePluginManifest& manifest)
{
    return !manifest.package_download_url.empty() && !manifest.package_sha256.empty();
}

// A fresh sibling of `target` that does not exist yet.
fs::path unique_sibling(const fs::path& target, const std::string& tag)
{
    // The process id and a counter make the name, so leftovers from an earlier run are stepped
    // over. For a target named 1.2.0, tag "new" and process 4242, the first candidate is
    // .1.2.0.new-4242-0, then .1.2.0.new-4242-1. Staying in the parent directory lets the caller
    // swap trees with a plain rename.
    for (int attempt = 0;; ++attempt) {
        fs::path candidate = target.parent_path()
                             / ("." + target.filename().string() + "." + tag + "-" + std::to_string(::getpid()) + "-"
                                + std::to_string(attempt));
        std::error_code code;
        // symlink_status looks at the link itself, so a dangling symlink also counts as a taken
        // name.
        if (!fs::exists(fs::symlink_status(candidate, code))) return candidate;
    }
}

// Copies one verified file with a fixed mode: 0755 for the entry point and
// files marked executable, else 0644; never set-id or sticky.
bool copy_verified_file(const fs::path& source, const fs::path& target, bool executable, std::string* error)
{
    std::error_code code;
    fs::create_directories(target.parent_path(), code);
    if (code) return fail(error, code.message());
    struct stat info {};
    // lstat does not follow links, so a symlink in the package is refused here instead of having
    // its destination copied.
    if (::lstat(source.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return fail(error, "Plugin asset is missing: " + Utils::path_to_utf8(source));
    }
    // One execute bit of any class is enough. A source with mode 0750 ends up as 0755, one with
    // 0640 as 0644, and a set-id 04755 as plain 0755.
    const bool marked = executable || (info.st_mode & 0111) != 0;
    if (const auto hook = StorageTestHooks::plugin_file_copy()) {
        hook(source, target, code);
        if (code) return fail(error, code.message());
    }
    if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, code)) {
        return fail(error, code.message());
    }
    // The mode is set explicitly after the copy, so neither the umask nor the bits carried over
    // from the source decide the result.
    if (::chmod(target.c_str(), marked ? 0755 : 0644) != 0) return fail(error, std::error_code(errno, std::generic_category()).message());
    return true;
}

} // namespace

bool StoragePluginManager::install(const std::string& plugin_id, std::string& error)
{
    return install(plugin_id, &error);
}

// Takes operation_mutex_ for the whole install, downloads included, so that install, update,
// uninstall and archive installs run one at a time. state_mutex_ is taken separately, and briefly,
// where records_ is touched.
bool StoragePluginManager::install(const std::string& plugin_id, std::string* error)
{
    std::lock_guard operation(operation_mutex_);
    return install_locked(plugin_id, error);
}

// Looks the id up in the merged catalog, first match wins, and then lets resolve_install_manifest
// replace the entry with its remote manifest if it names one. This can therefore go through the
// fetcher, and install_locked and update call it without holding state_mutex_.
std::optional<StoragePluginManifest> StoragePluginManager::resolve_available_plugin(const std::string& plugin_id,
                                                                                   std::string* error) const
{
    std::optional<StoragePluginManifest> manifest;
    for (auto& candidate : merged_available_plugins()) {
        if (candidate.id == plugin_id) {
            manifest = std::move(candidate);
            break;
        }
    }
    if (!manifest) {
        fail(error, "Unknown plugin id.");
        return std::nullopt;
    }
    return resolve_install_manifest(*manifest, error);
}

// Predicts from the catalog entry alone, without fetching, whether install can work from the id or
// needs an archive picked by the user. The answers follow the choices in install_locked and
// install_declarative, so a change to those rules has to be made here too.
bool StoragePluginManager::installs_without_a_file(const std::string& plugin_id) const
{
    const auto manifest = find_plugin(plugin_id);
    if (!manifest) return false;
    // A remote manifest is enough for a yes, because the package URL and hash may first appear in
    // the fetched manifest.
    if (names_package(*manifest) || !manifest->remote_manifest_url.empty()) return true;
    // With neither a package nor a remote manifest, an external program has no source but a local
    // archive, and install_declarative would refuse it.
    if (manifest->entry_point_kind == "external_process") return false;
    return manifest->entry_point_kind != "builtin_bundle" || is_bundled_compatibility_mode(*manifest);
}

// Expects the caller to hold operation_mutex_. The choice is made on the resolved manifest, not
// the catalog entry, so a package named only in the remote manifest is still used.
bool StoragePluginManager::install_locked(const std::string& plugin_id, std::string* error)
{
    const auto resolved = resolve_available_plugin(plugin_id, error);
    if (!resolved) return false;
    if (names_package(*resolved)) return install_from_remote_package(*resolved, error);
    return install_declarative(*resolved, error);
}

// Follows the same path as an install, after two extra checks: the plugin must have a record, and
// an entry without an online source must be newer than that record.
bool StoragePluginManager::update(const std::string& plugin_id, std::string* error)
{
    std::lock_guard operation(operation_mutex_);
    std::string installed_version;
    {
        // The version is copied out so that state_mutex_ is released before the manifest is
        // resolved, which may wait on the fetcher.
        std::lock_guard lock(state_mutex_);
        const auto found = records_.find(plugin_id);
        if (found == records_.end()) return fail(error, "Plugin is not installed.");
        installed_version = found->second.version;
    }
    const auto resolved = resolve_available_plugin(plugin_id, error);
    if (!resolved) return false;
    // The version comparison applies to entries with neither a remote manifest nor a package. For
    // such an entry, installed 1.0.0 against catalog 1.0.0 ends here; with either source present
    // the install goes ahead whatever the versions are.
    if (resolved->remote_manifest_url.empty() && !names_package(*resolved)
        && !version_is_newer(resolved->version, installed_version)) {
        return fail(error, "Plugin is already up to date.");
    }
    if (names_package(*resolved)) return install_from_remote_package(*resolved, error);
    return install_declarative(*resolved, error);
}

// An entry without a remote URL is its own answer. Otherwise the fetched manifest replaces it
// completely, and a failed fetch fails the operation instead of falling back to the catalog entry.
std::optional<StoragePluginManifest> StoragePluginManager::resolve_install_manifest(
    const StoragePluginManifest& manifest, std::string* error) const
{
    if (manifest.remote_manifest_url.empty()) return manifest;
    auto fetched = fetcher_.fetch_remote_manifest(manifest, error);
    if (!fetched) return std::nullopt;
    // The user chose a plugin by id, so metadata that describes another id must not be installed
    // in its place.
    if (fetched->id != manifest.id) {
        fail(error, "Remote plugin metadata does not match the selected plugin.");
        return std::nullopt;
    }
    // The fetched manifest may leave out its own address. Carrying it over keeps the address in
    // the manifest that is passed on for installation.
    if (fetched->remote_manifest_url.empty()) fetched->remote_manifest_url = manifest.remote_manifest_url;
    return fetched;
}

bool StoragePluginManager::install_from_remote_package(const StoragePluginManifest& manifest, std::string* error)
{
    fs::path archive;
    if (!fetcher_.fetch_package_archive(manifest, &archive, error)) return false;
    // Passing the manifest as the expected one makes the archive prove that it holds the requested
    // id and version. The caller already knows the id, so no installed_id is asked for.
    return install_from_archive_internal(archive, manifest, nullptr, error);
}

// For an archive without a catalog entry behind it: nothing is expected of its id or version, and
// installed_id tells the caller which plugin it turned out to be.
bool StoragePluginManager::install_from_archive(const fs::path& archive, std::string* installed_id, std::string* error)
{
    std::lock_guard operation(operation_mutex_);
    return install_from_archive_internal(archive, std::nullopt, installed_id, error);
}

// Copies the archive into a private directory, extracts it, verifies the signature, and only then
// acts on the manifest and hands over to the installer for its kind. Expects operation_mutex_ to
// be held. Without an expected manifest the id, version and platform comparisons with the catalog
// are skipped.
bool StoragePluginManager::install_from_archive_internal(const fs::path& archive,
                                                         const std::optional<StoragePluginManifest>& expected,
                                                         std::string* installed_id, std::string* error)
{
    if (!StoragePluginArchiveExtractor::supports_archive(archive)) {
        return fail(error, "Only .tsryplugin and .zip plugin packages are supported.");
    }
    const fs::path staging = Utils::utf8_to_path(config_dir_) / "plugins" / "storage" / "staging";
    std::error_code code;
    fs::create_directories(staging, code);
    // The result of create_directories is not looked at; what counts is whether a directory is
    // there afterwards, which also covers one that already existed.
    if (!fs::is_directory(staging, code)) return fail(error, "Failed to create plugin staging directory.");
    // QTemporaryDir deletes its tree when it goes out of scope, so each return below cleans up the
    // copy and the extracted files. Whatever must outlive this call has to be copied out before it
    // returns.
    QTemporaryDir scratch(qpath(staging / "archive-XXXXXX"));
    if (!scratch.isValid()) return fail(error, "Failed to create a temporary plugin extraction directory.");
    const fs::path temporary = Utils::utf8_to_path(scratch.path().toStdString());
    const fs::path source = temporary / "source.tsryplugin";
    if (!fs::is_regular_file(archive, code)) {
        return fail(error, "Plugin asset is missing: " + Utils::path_to_utf8(archive));
    }
    // Extraction and, for a built-in bundle, the saved package both read this copy, so a change to
    // the caller's file during the install cannot make the two differ.
    if (!fs::copy_file(archive, source, code)) return fail(error, code.message());
    const auto extraction = StoragePluginArchiveExtractor::extract_archive(source, temporary / "contents");
    if (!extraction.ok()) return fail(error, extraction.error);
    const fs::path package_root = extraction.manifest_path.parent_path();
    StoragePluginPackageVerification verification;
    std::string verify_error;
    // Has to come before anything in the package is used: the manifest, the signed path list and
    // the probe in install_external_package all rest on this result.
    if (!verify_storage_plugin_package(package_root, trusted_package_keys(), &verification, &verify_error)) {
        return fail(error, verify_error.empty() ? "Storage plugin package signature verification failed." : verify_error);
    }
    auto manifest = manifest_from_verification(verification, extraction.manifest_path, error);
    if (!manifest) return false;
    if (expected) {
        if (manifest->id != expected->id) {
            return fail(error, "The downloaded plugin archive does not match the requested plugin id.");
        }
        // An expected entry without a version accepts whatever the package carries. With 2.0.0
        // expected, a package that says 1.9.0 is refused even though its signature verified.
        if (!expected->version.empty() && manifest->version != expected->version) {
            return fail(error, "The downloaded plugin archive version does not match the requested plugin version.");
        }
        // What the package leaves out comes from the entry it was fetched
        // for: where to fetch it again, and the platforms it was offered
        // for, so a package without a platform list cannot slip past a
        // catalog entry that names another platform.
        if (manifest->remote_manifest_url.empty()) manifest->remote_manifest_url = expected->remote_manifest_url;
        if (manifest->package_download_url.empty()) manifest->package_download_url = expected->package_download_url;
        if (manifest->package_sha256.empty()) manifest->package_sha256 = expected->package_sha256;
        if (manifest->platforms.empty()) manifest->platforms = expected->platforms;
        if (manifest->architectures.empty()) manifest->architectures = expected->architectures;
    }
    bool installed = false;
    if (manifest->entry_point_kind == "builtin_bundle") {
        if (!validate_builtin_payload(extraction, verification, error)) return false;
        installed = install_signed_builtin(*manifest, source, error);
    } else if (manifest->entry_point_kind == "external_process") {
        // This check has to stay ahead of the dereference below and of the one in
        // install_external_package, which both assume that a value comes back.
        if (!StoragePluginPackagePaths::safe_relative_package_path(manifest->entry_point)) {
            return fail(error, "Plugin archive entry_point must be a relative path inside the archive.");
        }
        for (const auto& path : manifest->package_paths) {
            if (!StoragePluginPackagePaths::safe_relative_package_path(path)) {
                return fail(error, "Plugin archive package_paths must be relative paths inside the archive.");
            }
        }
        const fs::path entry = package_root / *StoragePluginPackagePaths::safe_relative_package_path(manifest->entry_point);
        struct stat info {};
        // The entry point must be a regular file itself; a symlink to one fails S_ISREG under
        // lstat.
        if (::lstat(entry.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            return fail(error, "The plugin archive entry point is missing: " + Utils::path_to_utf8(entry));
        }
        // The loader's probe runs this staging copy, so it needs its execute bits whatever mode
        // extraction left. The change is made before install_external_package stamps the tree, so
        // the stamp describes the tree as it will be run.
        if (::chmod(entry.c_str(), 0755) != 0) {
            return fail(error, "Failed to mark the extracted plugin entry point executable: "
                                   + std::error_code(errno, std::generic_category()).message());
        }
        installed = install_external_package(*manifest, package_root, verification, error);
    } else {
        return fail(error, "Unsupported storage plugin entry point kind.");
    }
    // installed_id is written on success only; after a failure the caller's string is unchanged.
    if (installed && installed_id) *installed_id = manifest->id;
    return installed;
}

// The gate shared by the three installers, run before they write anything to the plugin's
// permanent location. The id later becomes a directory name and part of the manifest path, so it
// has to be a valid identifier by then.
bool StoragePluginManager::check_installable(const StoragePluginManifest& manifest, std::string* error) const
{
    std::string text;
    if (!storage_plugin_manifest_matches_current_runtime(manifest, &text)) {
        return fail(error, text.empty() ? "This plugin does not support the current platform." : text);
    }
    if (!PluginPlatform::is_valid_identifier(manifest.id) || !PluginPlatform::is_valid_identifier(manifest.version)) {
        return fail(error, "Invalid declarative plugin identifier or version.");
    }
    return true;
}

// Keeps records_ and the saved state in step: the new record goes into memory, is saved, and is
// taken back if saving fails. The lock covers the whole exchange, so other holders of state_mutex_
// do not see a record that is about to be undone.
bool StoragePluginManager::commit_record(InstalledPluginRecord record, std::string* error)
{
    std::lock_guard lock(state_mutex_);
    // The id is copied first because the record is moved into the map below.
    const std::string id = record.id;
    std::optional<InstalledPluginRecord> previous;
    if (const auto found = records_.find(id); found != records_.end()) previous = found->second;
    records_[id] = std::move(record);
    if (save(error)) return true;
    // A failed upgrade gets the earlier record back, while a failed first install leaves no entry
    // at all.
    if (previous) {
        records_[id] = std::move(*previous);
    } else {
        records_.erase(id);
    }
    return false;
}

// Installs a plugin that consists of its manifest alone: the manifest file is written first and
// the record second, so a saved record has its file in place. If the record cannot be saved, the
// file is put back as it was.
bool StoragePluginManager::install_declarative(const StoragePluginManifest& manifest, std::string* error)
{
    // A program is only ever installed from its verified package, and a
    // built-in bundle other than the free one only signed.
    if (manifest.entry_point_kind == "external_process"
        || (manifest.entry_point_kind == "builtin_bundle" && !is_bundled_compatibility_mode(manifest))) {
        return fail(error, "Install this storage plugin from its signed package.");
    }
    if (!check_installable(manifest, error)) return false;
    std::string text;
    if (!loader_.supports_plugin(manifest, &text)) {
        return fail(error, text.empty() ? "This plugin entry point is not supported by this version of the app." : text);
    }
    const fs::path manifest_path = manifest_path_for_plugin(manifest.id);
    // The old bytes are kept for the rollback. An empty optional means there was no file to read,
    // and the rollback then removes the new one.
    std::optional<QByteArray> previous_file;
    {
        QFile existing(qpath(manifest_path));
        if (existing.open(QIODevice::ReadOnly)) previous_file = existing.readAll();
    }
    StoragePluginManifest installed = manifest;
    installed.source_path.clear();
    if (!persist_manifest(installed, error)) return false;
    // The two optional manifests stay empty for this kind. install_signed_builtin fills the first
    // of them and install_external_package the second.
    if (commit_record({manifest.id, manifest.version, std::nullopt, std::nullopt}, error)) return true;
    // The record went back: so does the manifest file.
    std::error_code code;
    if (previous_file) {
        AtomicFileWriter::write(manifest_path, *previous_file, nullptr);
    } else {
        fs::remove(manifest_path, code);
    }
    return false;
}

// Keeps the signed archive whole instead of unpacking it, since the provider code is part of the
// app and the package supplies no program. package_file is the private staging copy that was
// verified.
bool StoragePluginManager::install_signed_builtin(const StoragePluginManifest& manifest, const fs::path& package_file,
                                                  std::string* error)
{
    if (!check_installable(manifest, error)) return false;
    std::string text;
    if (!loader_.supports_plugin(manifest, &text)) {
        return fail(error, text.empty() ? "This plugin entry point is not supported by this version of the app." : text);
    }
    const fs::path target = package_directory_for_plugin(manifest) / "bundle.tsryplugin";
    std::error_code code;
    fs::create_directories(target.parent_path(), code);
    if (!fs::is_directory(target.parent_path(), code)) {
        return fail(error, "Failed to create the declarative plugin package directory.");
    }
    {
        QFile in(qpath(package_file));
        if (!in.open(QIODevice::ReadOnly)) {
            return fail(error, "Could not save the signed declarative plugin package.");
        }
        const QByteArray bytes = in.readAll();
        if (!AtomicFileWriter::write(target, bytes, nullptr)) {
            return fail(error, "Could not save the signed declarative plugin package.");
        }
    }
    StoragePluginManifest stored = manifest;
    // The record must point at the saved bundle, because the staging directory disappears when
    // install_from_archive_internal returns.
    stored.source_path = target;
    return commit_record({manifest.id, manifest.version, stored, std::nullopt}, error);
}

// Works in stages: probe the staging copy, build a complete new tree beside the final directory,
// swap the two by rename, load the result, then write the listing and the record. Up to the swap a
// failure leaves the installed version in place; after it, restore_previous brings the old tree
// back.
bool StoragePluginManager::install_external_package(const StoragePluginManifest& manifest,
                                                    const fs::path& package_root,
                                                    const StoragePluginPackageVerification& verification,
                                                    std::string* error)
{
    if (!check_installable(manifest, error)) return false;
    const std::string entry = *StoragePluginPackagePaths::safe_relative_package_path(manifest.entry_point);
    // Being in the archive is not enough, the signature must cover the file. An entry point
    // bin/tool that was extracted but is absent from signed_paths is refused here.
    if (!verification.signed_paths.contains(entry)) {
        return fail(error, "The plugin archive entry point is missing: " + Utils::path_to_utf8(package_root / entry));
    }

    // The probe runs the verified staging copy, and only while it is
    // exactly as checked.
    {
        const auto stamps = StoragePluginVerifiedPackages::stamp(package_root);
        if (!stamps) return fail(error, "Storage plugin package signature verification failed.");
        verified_->admit(package_root, *stamps);
        std::string text;
        const bool supported = loader_.supports_plugin(manifest, &text);
        // Revoked before the result is looked at, so the staging path does not stay admitted after
        // a failed probe either.
        verified_->revoke(package_root);
        if (!supported) {
            return fail(error,
                        text.empty() ? "This plugin entry point is not supported by this version of the app." : text);
        }
    }

    // The verified tree goes to a sibling first and takes its place in one
    // rename; the version it replaces is removed only afterwards.
    const fs::path final_dir = package_directory_for_plugin(manifest);
    std::error_code code;
    fs::create_directories(final_dir.parent_path(), code);
    if (code) return fail(error, code.message());
    const fs::path fresh = unique_sibling(final_dir, "new");
    const auto discard = [](const fs::path& path) {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    };
    // The copy list comes from the signature, not from the directory, so an unsigned extra file in
    // the archive is left behind. The two signature files are added by name so that the installed
    // tree carries its own proof.
    std::vector<std::string> files(verification.signed_paths.begin(), verification.signed_paths.end());
    files.push_back("plugin-signature.json");
    files.push_back("plugin-signature.sig");
    fs::create_directories(fresh, code);
    if (code) return fail(error, code.message());
    ::chmod(fresh.c_str(), 0755);
    for (const auto& path : files) {
        const fs::path target = fresh / path;
        // Walks from the file's folder up to the new root. For bin/linux/tool it sets bin/linux
        // and then bin to 0755, so the umask does not decide who can enter them.
        for (fs::path folder = target.parent_path(); folder != fresh && !folder.empty(); folder = folder.parent_path()) {
            fs::create_directories(folder, code);
            ::chmod(folder.c_str(), 0755);
        }
        if (!copy_verified_file(package_root / path, target, path == entry, error)) {
            discard(fresh);
            return false;
        }
    }

    const fs::path previous = unique_sibling(final_dir, "old");
    const bool had_previous = fs::exists(fs::symlink_status(final_dir, code));
    // The admission belongs to the tree that is about to be moved away and must not carry over to
    // the new files at the same path.
    verified_->revoke(final_dir);
    if (had_previous) {
        fs::rename(final_dir, previous, code);
        if (code) {
            discard(fresh);
            return fail(error, code.message());
        }
    }
    // Undoes the swap: the new tree is dropped, the old one takes its name again, and
    // load_installed_package runs on it because its admission was revoked above. Without an
    // earlier version this just removes the new tree.
    const auto restore_previous = [&]() {
        discard(final_dir);
        if (had_previous) {
            std::error_code ignored;
            fs::rename(previous, final_dir, ignored);
            if (auto stamps = StoragePluginVerifiedPackages::stamp(final_dir)) {
                load_installed_package(manifest.id, manifest.version);
            }
        }
    };
    fs::rename(fresh, final_dir, code);
    if (code) {
        discard(fresh);
        restore_previous();
        return fail(error, code.message());
    }
    // Reads the tree back from its final place, so what gets recorded is what was really
    // installed, not what was staged.
    auto installed = load_installed_package(manifest.id, manifest.version);
    if (!installed) {
        restore_previous();
        return fail(error, "Storage plugin package signature verification failed.");
    }
    // These three may have been filled in from the catalog entry and be absent from the package,
    // so they are carried over from the passed manifest after the reload.
    installed->remote_manifest_url = manifest.remote_manifest_url;
    installed->package_download_url = manifest.package_download_url;
    installed->package_sha256 = manifest.package_sha256;
    // For listing only: nothing starts from the manifest folder.
    StoragePluginManifest listed = *installed;
    listed.source_path.clear();
    std::string write_error;
    if (!persist_manifest(listed, &write_error)) {
        restore_previous();
        return fail(error, write_error);
    }
    if (!commit_record({manifest.id, manifest.version, std::nullopt, *installed}, error)) {
        restore_previous();
        return false;
    }
    // Kept until the record is saved, because restore_previous needs it for each failure before
    // this point.
    discard(previous);
    return true;
}

// Holds operation_mutex_ throughout, so no install can run between removing the files and saving
// the records. state_mutex_ is taken twice and released while files are deleted. An id without a
// record is not an error: the erase does nothing and the rest still runs.
bool StoragePluginManager::uninstall(const std::string& plugin_id, std::string* error)
{
    std::lock_guard operation(operation_mutex_);
    {
        std::lock_guard lock(state_mutex_);
        records_.erase(plugin_id);
    }
    if (PluginPlatform::is_valid_identifier(plugin_id)) {
        // Works on the folder of the id, above the single versions, and comes before the files are
        // deleted so that no admission outlives its files.
        verified_->revoke_below(package_directory_for_config_dir(config_dir_) / plugin_id);
    }
    if (!remove_plugin_artifacts(plugin_id, error)) return false;
    std::lock_guard lock(state_mutex_);
    return save(error);
}

// Can be repeated: fs::remove and fs::remove_all report no error for a path that does not exist,
// so a plugin without a manifest file or package folder also succeeds.
bool StoragePluginManager::remove_plugin_artifacts(const std::string& plugin_id, std::string* error) const
{
    // check_installable refuses such ids, so there is nothing of theirs to delete. Returning early
    // also keeps the text out of the path given to remove_all.
    if (!PluginPlatform::is_valid_identifier(plugin_id)) return true;
    std::error_code code;
    fs::remove(manifest_path_for_plugin(plugin_id), code);
    if (code) return fail(error, code.message());
    fs::remove_all(package_directory_for_config_dir(config_dir_) / plugin_id, code);
    if (code) return fail(error, code.message());
    return true;
}
