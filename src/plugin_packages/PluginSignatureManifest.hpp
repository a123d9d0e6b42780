#pragma once

#include "plugin_packages/FolderStructurePluginPublicKey.hpp"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The signed half of a plugin package, "plugin-signature.json" with its
// Ed25519 signature "plugin-signature.sig": read, signature checked against
// the trusted keys, and its "files" list handed back for the caller's own
// payload rules. Both plugin kinds check it the same way and word their
// failures each in their own terms.
class PluginSignatureManifest {
public:
    static constexpr const char* kManifestName = "plugin-signature.json";
    static constexpr const char* kSignatureName = "plugin-signature.sig";

    // One failure text for each step, in the order they are checked.
    struct Texts {
        const char* no_trusted_keys;
        const char* unreadable_manifest;
        const char* bad_signature;
        const char* invalid_json;
        const char* unsupported_metadata;
        const char* untrusted_key;
        const char* verification_failed;
        const char* no_file_hashes;
    };

    // The manifest's "key_id" (trimmed) and its non-empty "files" array;
    // nothing, with the step's text in `error`, when any check fails.
    static std::optional<PluginSignatureManifest> read(const std::filesystem::path& package_root,
                                                       const std::vector<FolderStructurePluginPublicKey>& trusted_keys,
                                                       const Texts& texts, std::string* error);

    // A string member of an object; empty when it is missing or not a string.
    static std::string string_value(const QJsonObject& object, const char* key);

    // Every ASCII white-space character removed wherever it stands, letters
    // lower-cased; nothing unless 64 hexadecimal digits remain.
    static std::optional<std::string> normalized_digest(const std::string& text);

    std::string key_id;
    QJsonArray files;
};
