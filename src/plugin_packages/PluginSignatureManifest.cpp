/*
 * Reads the manifest and its signature file, picks the caller's key that the manifest names, and
 * verifies the signature over the manifest's bytes before handing out the file list. Each step
 * returns early through fail with its own text, so the order of the checks decides which message a
 * user sees. The hashes in the list are not compared with any files here; normalized_digest and
 * string_value are offered for that work.
 */
#include "plugin_packages/PluginSignatureManifest.hpp"

#include "config/TextEncoding.hpp"
#include "plugin_packages/PluginPackageSignature.hpp"

#include <QJsonDocument>
#include <QJsonValue>

namespace fs = std::filesystem;

namespace {

std::optional<PluginSignatureManifest> fail(std::string* error, const char* text)
{
    if (error) *error = text;
    return std::nullopt;
}

// 64 raw bytes, or 64 after trimming, or Base64 / Base64url of 64 bytes.
std::optional<QByteArray> decode_signature(const QByteArray& raw)
{
    // The untrimmed size is tested first because a binary signature may begin or end with bytes
    // that look like white space, and trimming would damage it.
    if (raw.size() == 64) return raw;
    const std::string trimmed = TextEncoding::trim_ascii(std::string_view(raw.constData(), raw.size()));
    // Covers raw bytes followed by a line break. Base64 of 64 bytes takes 86 characters, or 88
    // with padding, so it cannot be mistaken for this case.
    if (trimmed.size() == 64) return QByteArray(trimmed.data(), 64);
    if (auto decoded = decode_base64_strict(trimmed, false); decoded && decoded->size() == 64) return decoded;
    if (auto decoded = decode_base64_strict(trimmed, true); decoded && decoded->size() == 64) return decoded;
    return std::nullopt;
}

} // namespace

std::optional<PluginSignatureManifest> PluginSignatureManifest::read(
    const fs::path& package_root, const std::vector<FolderStructurePluginPublicKey>& trusted_keys, const Texts& texts,
    std::string* error)
{
    if (trusted_keys.empty()) return fail(error, texts.no_trusted_keys);
    std::string read_error;
    const QByteArray manifest_bytes = read_file_bytes(package_root / kManifestName, &read_error);
    // A readable but empty manifest passes this test and is turned down later, at the JSON check
    // at the latest.
    if (manifest_bytes.isEmpty() && !read_error.empty()) return fail(error, texts.unreadable_manifest);
    std::string ignored;
    // The read error is dropped on purpose: a missing signature file gives empty bytes, which do
    // not decode and end in bad_signature.
    const auto signature = decode_signature(read_file_bytes(package_root / kSignatureName, &ignored));
    if (!signature) return fail(error, texts.bad_signature);
    const QJsonDocument document = QJsonDocument::fromJson(manifest_bytes);
    if (!document.isObject()) return fail(error, texts.invalid_json);
    const QJsonObject manifest = document.object();
    const std::string algorithm =
        TextEncoding::to_lower_ascii(TextEncoding::trim_ascii(string_value(manifest, "algorithm")));
    PluginSignatureManifest result;
    result.key_id = TextEncoding::trim_ascii(string_value(manifest, "key_id"));
    if (algorithm != "ed25519" || result.key_id.empty()) return fail(error, texts.unsupported_metadata);
    const FolderStructurePluginPublicKey* key = nullptr;
    // The first key with a matching id is the only one tried; a later key with the same id is
    // never reached.
    for (const auto& candidate : trusted_keys) {
        if (candidate.key_id == result.key_id) {
            key = &candidate;
            break;
        }
    }
    if (!key) return fail(error, texts.untrusted_key);
    // Checks the bytes as read from disk, since JSON written out again could differ. The algorithm
    // and key id were needed earlier to choose the key; "files" is used only after this point.
    if (!verify_ed25519_signature(manifest_bytes, *signature, *key)) return fail(error, texts.verification_failed);
    const QJsonValue files = manifest.value(QLatin1String("files"));
    if (!files.isArray() || files.toArray().isEmpty()) return fail(error, texts.no_file_hashes);
    result.files = files.toArray();
    return result;
}

std::string PluginSignatureManifest::string_value(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().toStdString() : std::string();
}

std::optional<std::string> PluginSignatureManifest::normalized_digest(const std::string& text)
{
    std::string digest;
    for (char c : text) {
        // Digests written in groups, such as "AB12 CD34 …", are therefore accepted and come out as
        // one lower-case run.
        if (!TextEncoding::is_ascii_space(c)) digest += TextEncoding::to_lower_ascii(c);
    }
    if (digest.size() != 64) return std::nullopt;
    for (char c : digest) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    return digest;
}
