#include "plugin_packages/FolderStructurePluginPackageVerifier.hpp"

#include "config/TextEncoding.hpp"
#include "plugin_packages/PluginPackageSignature.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSignatureManifest = "plugin-signature.json";
constexpr const char* kSignatureFile = "plugin-signature.sig";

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

// Every ASCII white-space character removed wherever it stands, letters
// lower-cased; nothing unless 64 hexadecimal digits remain.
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

} // namespace

bool verify_folder_structure_plugin_package(const fs::path& root,
                                            const std::vector<FolderStructurePluginPublicKey>& trusted_keys,
                                            std::string* signer_key_id, std::string* error)
{
    if (trusted_keys.empty()) {
        return fail(error, "No trusted folder-structure plugin signing keys are configured.");
    }
    std::string read_error;
    const QByteArray manifest_bytes = read_file_bytes(root / kSignatureManifest, &read_error);
    if (manifest_bytes.isEmpty() && !read_error.empty()) {
        return fail(error, "Failed to read folder-structure plugin signature manifest.");
    }
    std::string ignored;
    const auto signature = decode_signature(read_file_bytes(root / kSignatureFile, &ignored));
    if (!signature) {
        return fail(error, "Folder-structure plugin signature is missing or invalid.");
    }
    const QJsonDocument document = QJsonDocument::fromJson(manifest_bytes);
    if (!document.isObject()) {
        return fail(error, "Folder-structure plugin signature manifest is invalid JSON.");
    }
    const QJsonObject manifest = document.object();
    const std::string algorithm = TextEncoding::to_lower_ascii(TextEncoding::trim_ascii(string_value(manifest, "algorithm")));
    const std::string key_id = TextEncoding::trim_ascii(string_value(manifest, "key_id"));
    if (algorithm != "ed25519" || key_id.empty()) {
        return fail(error, "Folder-structure plugin signature manifest has unsupported metadata.");
    }
    const FolderStructurePluginPublicKey* key = nullptr;
    for (const auto& candidate : trusted_keys) {
        if (candidate.key_id == key_id) {
            key = &candidate;
            break;
        }
    }
    if (!key) {
        return fail(error, "Folder-structure plugin was signed by an untrusted key.");
    }
    if (!verify_ed25519_signature(manifest_bytes, *signature, *key)) {
        return fail(error, "Folder-structure plugin signature verification failed.");
    }
    const QJsonValue files = manifest.value(QLatin1String("files"));
    if (!files.isArray() || files.toArray().isEmpty()) {
        return fail(error, "Folder-structure plugin signature manifest contains no file hashes.");
    }
    std::map<std::string, std::string> recorded;
    for (const QJsonValue& element : files.toArray()) {
        const QJsonObject entry = element.toObject();
        const auto path = safe_relative_package_path(TextEncoding::trim_ascii(string_value(entry, "path")));
        const auto digest = normalized_digest(string_value(entry, "sha256"));
        if (!path || !digest) {
            return fail(error, "Folder-structure plugin signature manifest contains an invalid file hash entry.");
        }
        if (*path == kSignatureManifest || *path == kSignatureFile) {
            return fail(error, "Folder-structure plugin signature cannot list signature files as payload.");
        }
        if (is_executable_like_package_path(*path)) {
            return fail(error, "Folder-structure plugin packages cannot contain executable payload files.");
        }
        recorded[*path] = *digest;
    }
    if (!recorded.contains("manifest.json")) {
        return fail(error, "Folder-structure plugin signature must cover manifest.json.");
    }

    // What the folder holds now. A link is refused outright: its target may
    // change after the check, or lie outside the package.
    std::set<std::string> present;
    std::error_code ec;
    fs::recursive_directory_iterator walk(root, fs::directory_options::none, ec);
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        const fs::directory_entry& entry = *walk;
        std::error_code status_error;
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
    if (signer_key_id) *signer_key_id = key_id;
    return true;
}
