/*
 * Checks an unpacked package folder against its signed list of hashes. The signature manifest is
 * read first; its entries become a map from path to digest, and a walk of the folder gives the set
 * of files present. Both must name the same files and the digests must match, so an added, a
 * removed and a changed file are each refused. The first check that fails ends the run with its
 * own text.
 */
#include "plugin_packages/FolderStructurePluginPackageVerifier.hpp"

#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "plugin_packages/PluginPackageSignature.hpp"
#include "plugin_packages/PluginSignatureManifest.hpp"

#include <QJsonObject>
#include <QJsonValue>

#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSignatureManifest = PluginSignatureManifest::kManifestName;
constexpr const char* kSignatureFile = PluginSignatureManifest::kSignatureName;

constexpr const char* kNoTrustedKeys =
    "No trusted folder-structure plugin signing keys are configured, so no plugin package can be accepted. To "
    "trust a publisher, add its key to FolderStructurePluginTrustedKeys in the [Settings] section of config.ini "
    "and start Tessary again.";

// Filled by position, so the order here must follow the members of Texts; a swapped pair of texts
// would report the wrong reason.
constexpr PluginSignatureManifest::Texts kTexts{
    kNoTrustedKeys,
    "Failed to read folder-structure plugin signature manifest.",
    "Folder-structure plugin signature is missing or invalid.",
    "Folder-structure plugin signature manifest is invalid JSON.",
    "Folder-structure plugin signature manifest has unsupported metadata.",
    "Folder-structure plugin was signed by an untrusted key.",
    "Folder-structure plugin signature verification failed.",
    "Folder-structure plugin signature manifest contains no file hashes.",
};

using text_conversions::fail;

} // namespace

const char* folder_structure_plugin_no_trusted_keys_text()
{
    return kNoTrustedKeys;
}

bool verify_folder_structure_plugin_package(const fs::path& root,
                                            const std::vector<FolderStructurePluginPublicKey>& trusted_keys,
                                            std::string* signer_key_id, std::string* error)
{
    const auto manifest = PluginSignatureManifest::read(root, trusted_keys, kTexts, error);
    if (!manifest) return false;
    std::map<std::string, std::string> recorded;
    for (const QJsonValue& element : manifest->files) {
        const QJsonObject entry = element.toObject();
        const auto path =
            safe_relative_package_path(TextEncoding::trim_ascii(PluginSignatureManifest::string_value(entry, "path")));
        const auto digest =
            PluginSignatureManifest::normalized_digest(PluginSignatureManifest::string_value(entry, "sha256"));
        if (!path || !digest) {
            return fail(error, "Folder-structure plugin signature manifest contains an invalid file hash entry.");
        }
        // The walk below leaves these two files out, so an entry for one of them could only end up
        // as a missing payload file.
        if (*path == kSignatureManifest || *path == kSignatureFile) {
            return fail(error, "Folder-structure plugin signature cannot list signature files as payload.");
        }
        if (is_executable_like_package_path(*path)) {
            return fail(error, "Folder-structure plugin packages cannot contain executable payload files.");
        }
        // A path listed twice keeps its last digest.
        recorded[*path] = *digest;
    }
    // Only this exact key counts: "docs/manifest.json" does not stand in for the one at the
    // package root.
    if (!recorded.contains("manifest.json")) {
        return fail(error, "Folder-structure plugin signature must cover manifest.json.");
    }

    // What the folder holds now. A link is refused outright: its target may
    // change after the check, or lie outside the package.
    std::set<std::string> present;
    std::error_code ec;
    fs::recursive_directory_iterator walk(root, fs::directory_options::none, ec);
    // An error in opening or advancing the walk ends the loop and stays in ec. The test after the
    // loop turns it into a failure; without it a half-read folder would pass for a whole one.
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        const fs::directory_entry& entry = *walk;
        std::error_code status_error;
        // Asked before is_regular_file, which follows links and would take a link to a file for
        // the file itself.
        if (entry.is_symlink(status_error)) {
            return fail(error, "Folder-structure plugin packages cannot contain symbolic links.");
        }
        if (!entry.is_regular_file(status_error)) continue;
        const std::string relative = relative_path_text(root, entry.path());
        if (relative.empty() || relative == kSignatureManifest || relative == kSignatureFile) continue;
        if (is_executable_like_package_path(relative)) {
            return fail(error, "Folder-structure plugin packages cannot contain executable payload files.");
        }
        present.insert(relative);
    }
    if (ec) {
        return fail(error, "Failed to inspect folder-structure plugin package: " + ec.message());
    }
    // With manifest.json and a.txt recorded but manifest.json and b.txt present, this loop fails
    // on b.txt. Without b.txt it passes, and the next loop fails on a.txt.
    for (const auto& path : present) {
        if (!recorded.contains(path)) {
            return fail(error, "Folder-structure plugin contains an unsigned payload file.");
        }
    }
    for (const auto& [path, digest] : recorded) {
        if (!present.contains(path)) {
            return fail(error, "Folder-structure plugin signature references a missing payload file.");
        }
        try {
            if (compute_sha256(root / fs::path(path)) != digest) {
                return fail(error, "Folder-structure plugin payload hash verification failed.");
            }
        } catch (const std::exception& failure) {
            return fail(error, failure.what());
        }
    }
    // Written only once all checks have passed; a caller that does not need the id may pass null.
    if (signer_key_id) *signer_key_id = manifest->key_id;
    return true;
}
