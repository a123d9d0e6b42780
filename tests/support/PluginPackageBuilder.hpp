#pragma once

#include "ZipFixture.hpp"

#include "plugin_packages/FolderStructurePluginPublicKey.hpp"

#include <QByteArray>
#include <QJsonObject>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct evp_pkey_st EVP_PKEY;

namespace tessary::test {

// A throw-away Ed25519 signing key made at test time; never stored.
class TestSigningKey {
public:
    explicit TestSigningKey(std::string key_id = "tessary-test-key");
    ~TestSigningKey();
    TestSigningKey(const TestSigningKey&) = delete;
    TestSigningKey& operator=(const TestSigningKey&) = delete;

    const std::string& key_id() const { return key_id_; }
    FolderStructurePluginPublicKey public_key() const;
    std::string public_key_base64() const;
    // "key_id:base64", the form of the trusted-key settings.
    std::string key_list_entry() const;
    QByteArray sign(const QByteArray& message) const;

private:
    std::string key_id_;
    EVP_PKEY* key_ = nullptr;
};

// An archive of `manifest.json` and one entry of `size` zero bytes, deflated
// while it is written (a few KB on disk for a gigabyte inside).
void write_zip_with_zero_entry(const std::filesystem::path& archive, const std::string& name, std::uint64_t size);
// Zips every file and folder below `root` under its relative path, with
// each file's own permission bits.
void zip_folder(const std::filesystem::path& root, const std::filesystem::path& archive);

// Builds a signed plugin package: payload files, "plugin-signature.json"
// listing them with their digests and "plugin-signature.sig".
class PluginPackageBuilder {
public:
    enum class SignatureForm { Raw, RawWithLineFeed, Base64WithLineFeed, Base64Url, Truncated };

    PluginPackageBuilder& add(const std::string& path, const std::string& content);
    // With the file's Unix mode, which the archive keeps (0755, 04755, ...).
    PluginPackageBuilder& add_with_mode(const std::string& path, const std::string& content, unsigned mode);
    PluginPackageBuilder& add_unlisted(const std::string& path, const std::string& content);
    // A listing entry of its own (for paths that cannot be written).
    PluginPackageBuilder& list_entry(const std::string& path, const std::string& sha256);
    PluginPackageBuilder& edit_signature_manifest(std::function<void(QJsonObject&)> edit);
    PluginPackageBuilder& signature_form(SignatureForm form);

    // Writes the package into `root` (created) and returns the exact bytes
    // of "plugin-signature.json".
    QByteArray write_folder(const std::filesystem::path& root, const TestSigningKey& key) const;
    // The same package zipped (the folder goes to a sibling scratch folder).
    void write_archive(const std::filesystem::path& archive, const TestSigningKey& key) const;

    // A folder-structure plugin: manifest.json and one Johnny.Decimal profile.
    static PluginPackageBuilder folder_structure_plugin(const std::string& id = "johnny_decimal_support",
                                                        const std::string& version = "1.0.0",
                                                        const std::string& name = "Johnny.Decimal support");
    static std::string sha256_hex(const std::string& content);

private:
    struct File {
        std::string path;
        std::string content;
        bool listed = true;
        unsigned mode = 0644;
    };
    std::vector<File> files_;
    std::vector<std::pair<std::string, std::string>> extra_listing_;
    std::vector<std::function<void(QJsonObject&)>> edits_;
    SignatureForm form_ = SignatureForm::Base64WithLineFeed;
};

} // namespace tessary::test
