/*
 * Checks an unpacked storage plugin folder against its signed list of file hashes. The signature
 * manifest is read against the trusted keys first; its entries then become a map from path to
 * digest, which is compared with the files on disk in both directions before the contents are
 * hashed. Both sides use the same normalised "/" path form, so plain text comparison is enough.
 * The stricter check for declarative packages works on the result of that verification and
 * therefore has to come after it.
 */
#include "storage/StoragePluginPackageVerifier.hpp"

#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "plugin_packages/PluginPackageSignature.hpp"
#include "plugin_packages/PluginPublicKeyList.hpp"
#include "plugin_packages/PluginSignatureManifest.hpp"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QJsonValue>

#include <map>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSignatureManifest = PluginSignatureManifest::kManifestName;
constexpr const char* kSignatureFile = PluginSignatureManifest::kSignatureName;
constexpr const char* kUnsafePath = "Storage plugin package contains an unsafe payload path.";

// Initialised by position, so the order of these messages must follow the fields of Texts.
constexpr PluginSignatureManifest::Texts kTexts{
    "No trusted storage plugin signing keys are configured.",
    "Storage plugin package is missing signature metadata.",
    "Storage plugin package signature is missing or invalid.",
    "Storage plugin signature manifest is invalid JSON.",
    "Storage plugin signature manifest has unsupported metadata.",
    "Storage plugin package was signed by an untrusted key.",
    "Storage plugin package signature verification failed.",
    "Storage plugin signature manifest contains no file hashes.",
};

using text_conversions::fail;

// The regular files below the root, as "/" texts. A link (to a file or a
// folder) or a special file is refused: what it names can change after the
// check, or lie outside the package.
bool append_actual_payload_paths(const fs::path& root, std::set<std::string>& present, std::string* error)
{
    std::error_code ec;
    fs::recursive_directory_iterator walk(root, fs::directory_options::none, ec);
    // A failed increment also ends the loop, so ec has to be looked at again afterwards; otherwise
    // a partial listing would pass for a complete one.
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        const fs::directory_entry& entry = *walk;
        std::error_code status_error;
        // Reports on the entry itself instead of a link's target, so a link to a folder is not
        // taken for a folder and falls to the regular file test below.
        const fs::file_status status = entry.symlink_status(status_error);
        if (status_error) return fail(error, "Failed to inspect storage plugin package: " + status_error.message());
        if (fs::is_directory(status)) continue;
        if (!fs::is_regular_file(status)) return fail(error, kUnsafePath);
        const std::string relative = entry.path().lexically_relative(root).generic_string();
        if (relative.empty() || relative == ".") continue;
        // The whole relative path is compared, so a file with one of these names in a subfolder
        // still counts as payload.
        if (relative == kSignatureManifest || relative == kSignatureFile) continue;
        const auto safe = StoragePluginPackagePaths::safe_relative_package_path(relative);
        // A name that normalising would change or refuse, such as one holding a backslash, could
        // not be matched reliably with a recorded path.
        if (!safe || *safe != relative) return fail(error, kUnsafePath);
        present.insert(relative);
    }
    if (ec) return fail(error, "Failed to inspect storage plugin package: " + ec.message());
    return true;
}

std::string storage_sha256(const fs::path& file)
{
    return sha256_hex_of_file(file, "Failed to open signed storage plugin file for SHA-256 verification.",
                              "Failed while reading signed storage plugin file for SHA-256 verification.");
}

} // namespace

// Returns the normalised "/" form of a relative path, or nothing if it is empty, rooted or leads
// upwards. For example "a/./b//c.txt" gives "a/b/c.txt" and "a/../b" gives "b", while "../b" keeps
// its ".." and "a/.." shrinks to ".", so both are refused.
std::optional<std::string> StoragePluginPackagePaths::safe_relative_package_path(const std::string& text)
{
    // A backslash separates folders on some platforms and is an ordinary character on others, so
    // the same text could name different files.
    if (text.find('\\') != std::string::npos) return std::nullopt;
    if (!text.empty() && text.back() == '/') return std::nullopt;
    const fs::path normal = fs::path(text).lexically_normal();
    if (normal.empty() || normal.has_root_name() || normal.has_root_directory()) return std::nullopt;
    fs::path rebuilt;
    for (const auto& component : normal) {
        const std::string part = component.string();
        // An empty component is what a trailing slash leaves after normalising: "a/b/.." becomes
        // "a/" and is refused here, though the text itself does not end in a slash.
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        rebuilt /= component;
    }
    if (rebuilt.empty()) return std::nullopt;
    return rebuilt.generic_string();
}

// Succeeds only if the files on disk and the signed entries are the same set and each digest
// matches. The output structure is filled after the last check, so a failure leaves it as it was;
// it may be null.
bool verify_storage_plugin_package(const fs::path& root, const std::vector<StoragePluginPackagePublicKey>& trusted_keys,
                                   StoragePluginPackageVerification* verification, std::string* error)
{
    const auto manifest = PluginSignatureManifest::read(root, trusted_keys, kTexts, error);
    if (!manifest) return false;
    std::map<std::string, std::string> recorded;
    for (const QJsonValue& element : manifest->files) {
        const QJsonObject entry = element.toObject();
        const auto path = StoragePluginPackagePaths::safe_relative_package_path(
            TextEncoding::trim_ascii(PluginSignatureManifest::string_value(entry, "path")));
        const auto digest =
            PluginSignatureManifest::normalized_digest(PluginSignatureManifest::string_value(entry, "sha256"));
        if (!path || !digest) {
            return fail(error, "Storage plugin signature manifest contains an invalid file hash entry.");
        }
        // The disk listing leaves these two out, and a signature cannot cover itself.
        if (*path == kSignatureManifest || *path == kSignatureFile) {
            return fail(error, "Storage plugin signature cannot list signature files as payload.");
        }
        // Keys are normalised paths, so "a.txt" and "./a.txt" collide here instead of giving one
        // file two digests.
        if (!recorded.emplace(*path, *digest).second) {
            return fail(error, "Storage plugin signature manifest contains duplicate file entries.");
        }
    }
    if (!recorded.contains("manifest.json")) return fail(error, "Storage plugin signature must cover manifest.json.");

    std::set<std::string> present;
    if (!append_actual_payload_paths(root, present, error)) return false;
    // With manifest.json and x.txt on disk but only manifest.json recorded, x.txt is reported
    // here; the loop below covers the opposite case, a recorded file that is absent.
    for (const auto& path : present) {
        if (!recorded.contains(path)) return fail(error, "Storage plugin package contains an unsigned payload file.");
    }
    std::string signed_manifest;
    for (const auto& [path, digest] : recorded) {
        if (!present.contains(path)) return fail(error, "Storage plugin signature references a missing payload file.");
        try {
            if (path == "manifest.json") {
                // Hashed from the very bytes handed back, so a file swapped
                // after the check can never be the one that is used.
                std::string open_error;
                const QByteArray bytes = read_file_bytes(root / "manifest.json", &open_error);
                // Empty bytes alone are no failure: an empty file is hashed like any other, and
                // only a reported reason means that reading failed.
                if (bytes.isEmpty() && !open_error.empty()) {
                    return fail(error, "Failed to open signed storage plugin file for SHA-256 verification.");
                }
                signed_manifest.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
                // toHex yields lowercase digits, so the recorded digest has to be in lowercase to
                // match.
                if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString() != digest) {
                    return fail(error, "Storage plugin payload hash verification failed.");
                }
            } else if (storage_sha256(root / fs::path(path)) != digest) {
                return fail(error, "Storage plugin payload hash verification failed.");
            }
        } catch (const std::exception& failure) {
            return fail(error, failure.what());
        }
    }
    if (verification) {
        verification->signer_key_id = manifest->key_id;
        // Cleared first so that a reused structure keeps no paths from an earlier package.
        verification->signed_paths.clear();
        for (const auto& [path, digest] : recorded) verification->signed_paths.insert(path);
        verification->manifest_bytes = std::move(signed_manifest);
    }
    return true;
}

std::vector<StoragePluginPackagePublicKey> default_storage_plugin_package_public_keys()
{
    return PluginPublicKeyList::default_storage_keys();
}

// Accepts a package whose only signed payload is manifest.json, with no files outside the folder
// that holds it. File names are not examined during the walk: an extra file beside the manifest is
// caught by the earlier verification, which refuses unsigned files, or by the signed path
// comparison at the end. It therefore relies on a verification result for the same folder.
bool validate_builtin_payload(const PluginArchiveExtractor::ExtractionResult& extraction,
                              const StoragePluginPackageVerification& verification, std::string* error)
{
    constexpr const char* kText = "A declarative storage package can contain only its manifest and signature.";
    // The manifest may lie below the extraction root, so the walk starts at the root to find files
    // outside the package folder too.
    const fs::path package_root = extraction.manifest_path.parent_path();
    std::error_code ec;
    fs::recursive_directory_iterator walk(extraction.extracted_root, fs::directory_options::none, ec);
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        std::error_code status_error;
        const fs::file_status status = walk->symlink_status(status_error);
        if (status_error) return fail(error, kText);
        if (fs::is_directory(status)) continue;
        // Paths are compared as written, so manifest_path must be spelled from the same root as
        // extracted_root. Folders were passed over above, but a file inside a subfolder fails
        // here.
        if (walk->path().parent_path() != package_root) return fail(error, kText);
        if (!fs::is_regular_file(status)) return fail(error, kText);
    }
    if (ec) return fail(error, kText);
    // The sets must be equal: a signed "manifest.json" plus "a.txt" is refused, and so is an empty
    // set.
    if (verification.signed_paths != std::set<std::string>{"manifest.json"}) return fail(error, kText);
    return true;
}
