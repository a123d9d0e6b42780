#include "storage/StoragePluginPackageVerifier.hpp"

#include "config/TextEncoding.hpp"
#include "plugin_packages/PluginPackageSignature.hpp"
#include "plugin_packages/PluginPublicKeyList.hpp"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <map>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSignatureManifest = "plugin-signature.json";
constexpr const char* kSignatureFile = "plugin-signature.sig";
constexpr const char* kUnsafePath = "Storage plugin package contains an unsafe payload path.";

bool fail(std::string* error, const std::string& text)
{
    if (error) *error = text;
    return false;
}

std::optional<QByteArray> decode_signature(const QByteArray& raw)
{
    if (raw.size() == 64) return raw;
    const std::string trimmed = TextEncoding::trim_ascii(std::string_view(raw.constData(), raw.size()));
    if (trimmed.size() == 64) return QByteArray(trimmed.data(), 64);
    if (auto decoded = decode_base64_strict(trimmed, false); decoded && decoded->size() == 64) return decoded;
    if (auto decoded = decode_base64_strict(trimmed, true); decoded && decoded->size() == 64) return decoded;
    return std::nullopt;
}

std::string string_value(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().toStdString() : std::string();
}

std::optional<std::string> normalized_digest(const std::string& text)
{
    std::string digest;
    for (char c : text) {
        if (!TextEncoding::is_ascii_space(c)) digest += TextEncoding::to_lower_ascii(c);
    }
    if (digest.size() != 64) return std::nullopt;
    for (char c : digest) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    return digest;
}

// The regular files below the root, as "/" texts. A link (to a file or a
// folder) or a special file is refused: what it names can change after the
// check, or lie outside the package.
bool append_actual_payload_paths(const fs::path& root, std::set<std::string>& present, std::string* error)
{
    std::error_code ec;
    fs::recursive_directory_iterator walk(root, fs::directory_options::none, ec);
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        const fs::directory_entry& entry = *walk;
        std::error_code status_error;
        const fs::file_status status = entry.symlink_status(status_error);
        if (status_error) return fail(error, "Failed to inspect storage plugin package: " + status_error.message());
        if (fs::is_directory(status)) continue;
        if (!fs::is_regular_file(status)) return fail(error, kUnsafePath);
        const std::string relative = entry.path().lexically_relative(root).generic_string();
        if (relative.empty() || relative == ".") continue;
        if (relative == kSignatureManifest || relative == kSignatureFile) continue;
        const auto safe = StoragePluginPackagePaths::safe_relative_package_path(relative);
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

std::optional<std::string> StoragePluginPackagePaths::safe_relative_package_path(const std::string& text)
{
    if (text.find('\\') != std::string::npos) return std::nullopt;
    if (!text.empty() && text.back() == '/') return std::nullopt;
    const fs::path normal = fs::path(text).lexically_normal();
    if (normal.empty() || normal.has_root_name() || normal.has_root_directory()) return std::nullopt;
    fs::path rebuilt;
    for (const auto& component : normal) {
        const std::string part = component.string();
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        rebuilt /= component;
    }
    if (rebuilt.empty()) return std::nullopt;
    return rebuilt.generic_string();
}

bool verify_storage_plugin_package(const fs::path& root, const std::vector<StoragePluginPackagePublicKey>& trusted_keys,
                                   StoragePluginPackageVerification* verification, std::string* error)
{
    if (trusted_keys.empty()) return fail(error, "No trusted storage plugin signing keys are configured.");
    std::string read_error;
    const QByteArray manifest_bytes = read_file_bytes(root / kSignatureManifest, &read_error);
    if (manifest_bytes.isEmpty() && !read_error.empty()) {
        return fail(error, "Storage plugin package is missing signature metadata.");
    }
    std::string ignored;
    const auto signature = decode_signature(read_file_bytes(root / kSignatureFile, &ignored));
    if (!signature) return fail(error, "Storage plugin package signature is missing or invalid.");
    const QJsonDocument document = QJsonDocument::fromJson(manifest_bytes);
    if (!document.isObject()) return fail(error, "Storage plugin signature manifest is invalid JSON.");
    const QJsonObject manifest = document.object();
    const std::string algorithm =
        TextEncoding::to_lower_ascii(TextEncoding::trim_ascii(string_value(manifest, "algorithm")));
    const std::string key_id = TextEncoding::trim_ascii(string_value(manifest, "key_id"));
    if (algorithm != "ed25519" || key_id.empty()) {
        return fail(error, "Storage plugin signature manifest has unsupported metadata.");
    }
    const StoragePluginPackagePublicKey* key = nullptr;
    for (const auto& candidate : trusted_keys) {
        if (candidate.key_id == key_id) {
            key = &candidate;
            break;
        }
    }
    if (!key) return fail(error, "Storage plugin package was signed by an untrusted key.");
    if (!verify_ed25519_signature(manifest_bytes, *signature, *key)) {
        return fail(error, "Storage plugin package signature verification failed.");
    }
    const QJsonValue files = manifest.value(QLatin1String("files"));
    if (!files.isArray() || files.toArray().isEmpty()) {
        return fail(error, "Storage plugin signature manifest contains no file hashes.");
    }
    std::map<std::string, std::string> recorded;
    for (const QJsonValue& element : files.toArray()) {
        const QJsonObject entry = element.toObject();
        const auto path = StoragePluginPackagePaths::safe_relative_package_path(
            TextEncoding::trim_ascii(string_value(entry, "path")));
        const auto digest = normalized_digest(string_value(entry, "sha256"));
        if (!path || !digest) {
            return fail(error, "Storage plugin signature manifest contains an invalid file hash entry.");
        }
        if (*path == kSignatureManifest || *path == kSignatureFile) {
            return fail(error, "Storage plugin signature cannot list signature files as payload.");
        }
        if (!recorded.emplace(*path, *digest).second) {
            return fail(error, "Storage plugin signature manifest contains duplicate file entries.");
        }
    }
    if (!recorded.contains("manifest.json")) return fail(error, "Storage plugin signature must cover manifest.json.");

    std::set<std::string> present;
    if (!append_actual_payload_paths(root, present, error)) return false;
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
                if (bytes.isEmpty() && !open_error.empty()) {
                    return fail(error, "Failed to open signed storage plugin file for SHA-256 verification.");
                }
                signed_manifest.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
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
        verification->signer_key_id = key_id;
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

bool validate_builtin_payload(const PluginArchiveExtractor::ExtractionResult& extraction,
                              const StoragePluginPackageVerification& verification, std::string* error)
{
    constexpr const char* kText = "A declarative storage package can contain only its manifest and signature.";
    const fs::path package_root = extraction.manifest_path.parent_path();
    std::error_code ec;
    fs::recursive_directory_iterator walk(extraction.extracted_root, fs::directory_options::none, ec);
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        std::error_code status_error;
        const fs::file_status status = walk->symlink_status(status_error);
        if (status_error) return fail(error, kText);
        if (fs::is_directory(status)) continue;
        if (walk->path().parent_path() != package_root) return fail(error, kText);
        if (!fs::is_regular_file(status)) return fail(error, kText);
    }
    if (ec) return fail(error, kText);
    if (verification.signed_paths != std::set<std::string>{"manifest.json"}) return fail(error, kText);
    return true;
}
