/*
 * Supplies the building blocks for checking a signed package: Ed25519 verification, strict Base64
 * decoding, SHA-256 of files and rules for relative paths. The functions share no state and work
 * independently, except that compute_sha256 hands fixed error texts to sha256_hex_of_file. Failure
 * is reported in different ways: verification answers false, path cleaning and decoding give an
 * empty optional, hashing throws, and read_file_bytes returns empty bytes and fills the caller's
 * error text.
 */
#include "plugin_packages/PluginPackageSignature.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <QFile>
#include <QString>

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

bool verify_ed25519_signature(const QByteArray& message, const QByteArray& signature,
                              const FolderStructurePluginPublicKey& key)
{
    // OpenSSL accepts a raw Ed25519 public key only at its exact length of 32 bytes; any other
    // size gives null here and so counts as not verified.
    EVP_PKEY* public_key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.key.data(), key.key.size());
    if (!public_key) return false;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (!context) {
        EVP_PKEY_free(public_key);
        return false;
    }
    // Empty input is passed as a valid pointer with length 0 instead of depending on what
    // constData() returns. An empty signature still fails, because an Ed25519 signature has 64
    // bytes.
    static const unsigned char empty = 0;
    const auto* signature_bytes =
        signature.isEmpty() ? &empty : reinterpret_cast<const unsigned char*>(signature.constData());
    const auto* message_bytes =
        message.isEmpty() ? &empty : reinterpret_cast<const unsigned char*>(message.constData());
    bool verified = false;
    // The digest argument stays null because Ed25519 does its own hashing. For the same reason the
    // whole message goes through the one-shot EVP_DigestVerify and not through update calls.
    if (EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, public_key) == 1) {
        // Compared with 1 because OpenSSL may also return a negative value for an error, which a
        // plain conversion to bool would turn into true.
        verified = EVP_DigestVerify(context, signature_bytes, static_cast<std::size_t>(signature.size()),
                                    message_bytes, static_cast<std::size_t>(message.size()))
                   == 1;
    }
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(public_key);
    return verified;
}

std::optional<std::string> safe_relative_package_path(const std::string& text)
{
    std::string slashed = text;
    // Must come before the path is parsed: on Linux a backslash is an ordinary name character, so
    // "a\..\..\b" would otherwise be a single component and its ".." would go unnoticed.
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    // Purely textual, so the disk is not touched and links are not resolved. "a/../../b" folds to
    // "../b", and the loop below then refuses it.
    const fs::path normal = Utils::utf8_to_path(slashed).lexically_normal();
    if (normal.empty() || normal.has_root_name() || normal.has_root_directory()) return std::nullopt;
    fs::path rebuilt;
    for (const fs::path& component : normal) {
        const std::string part = Utils::path_to_utf8(component);
        // A trailing slash leaves an empty last component, so "dir/" comes out as "dir". A bare
        // "." leaves nothing at all and is refused after the loop.
        if (part.empty() || part == ".") continue;
        if (part == "..") return std::nullopt;
        rebuilt /= component;
    }
    if (rebuilt.empty()) return std::nullopt;
    return rebuilt.generic_string();
}

bool is_executable_like_package_path(const std::string& text)
{
    static const std::array<const char*, 13> extensions = {".bat", ".cmd", ".com", ".dll", ".dylib", ".exe", ".js",
                                                           ".msi", ".ps1", ".py",  ".sh",    ".so",  ".vbs"};
    std::string slashed = text;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    // Only the last component counts: in "v1.2/readme" the dot belongs to the folder and there is
    // no extension, while "tools/run.SH" gives ".sh" and matches.
    const auto slash = slashed.rfind('/');
    const std::string name = slash == std::string::npos ? slashed : slashed.substr(slash + 1);
    if (name == "." || name == "..") return false;
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    const std::string extension = TextEncoding::to_lower_ascii(name.substr(dot));
    return std::any_of(extensions.begin(), extensions.end(), [&](const char* e) { return extension == e; });
}

std::string sha256_hex_of_file(const fs::path& file, const char* open_error, const char* read_error)
{
    // The owning pointer closes the file on every way out, including the throws below, and does
    // not call fclose when the open failed.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(Utils::path_to_utf8(file).c_str(), "rb"),
                                                      &std::fclose);
    if (!in) throw std::runtime_error(open_error);
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) throw std::runtime_error(read_error);
    // Not zero-filled: a small file touches only the pages it is read into.
    constexpr std::size_t kBlock = 1048576;
    const auto block = std::make_unique_for_overwrite<unsigned char[]>(kBlock);
    for (;;) {
        const std::size_t read = std::fread(block.get(), 1, kBlock, in.get());
        // fread returns 0 both at the end and on an error. Without the ferror check, a file that
        // broke off halfway would get the digest of its first part.
        if (read == 0) {
            if (std::ferror(in.get())) throw std::runtime_error(read_error);
            break;
        }
        EVP_DigestUpdate(context.get(), block.get(), read);
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest, &length);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0xa7 becomes "a7".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0x0f];
    }
    return text;
}

std::string compute_sha256(const fs::path& file)
{
    return sha256_hex_of_file(file, "Failed to open signed plugin file for SHA-256 verification.",
                              "Failed while reading signed plugin file for SHA-256 verification.");
}

QByteArray read_file_bytes(const fs::path& file, std::string* error)
{
    QFile in(QString::fromStdString(Utils::path_to_utf8(file)));
    if (!in.open(QIODevice::ReadOnly)) {
        // Written only on failure. A caller that wants to tell an empty file from an unreadable
        // one must pass in a string that is empty beforehand.
        if (error) *error = in.errorString().toStdString();
        return {};
    }
    return in.readAll();
}

std::string relative_path_text(const fs::path& root, const fs::path& file)
{
    // Compares the paths as text only, so both must have the same form; an absolute root with a
    // relative file gives an empty result.
    const fs::path relative = file.lexically_relative(root);
    if (relative.empty() || relative == ".") return {};
    const std::string text = relative.generic_string();
    // The slash is part of the test so that a name merely starting with two dots, such as
    // "..data", still counts as below the root.
    if (text == ".." || text.starts_with("../")) return {};
    return text;
}

std::optional<QByteArray> decode_base64_strict(const std::string& text, bool url_alphabet)
{
    const char plus = url_alphabet ? '-' : '+';
    const char slash = url_alphabet ? '_' : '/';
    const auto value_of = [&](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == plus) return 62;
        if (c == slash) return 63;
        return -1;
    };
    std::size_t data_length = text.size();
    const std::size_t first_pad = text.find('=');
    // Padding is checked first and then cut off. For "TQ==" the first "=" is at 2, so there are 2
    // pads and data_length becomes 2.
    if (first_pad != std::string::npos) {
        const std::size_t pads = text.size() - first_pad;
        if (text.size() % 4 != 0 || pads > 2) return std::nullopt;
        for (std::size_t i = first_pad; i < text.size(); ++i) {
            if (text[i] != '=') return std::nullopt;
        }
        data_length = first_pad;
    }
    // Each character carries 6 bits, so a single one left over cannot fill a byte; two left over
    // give one byte and three give two.
    if (data_length % 4 == 1) return std::nullopt;
    QByteArray out;
    unsigned int buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < data_length; ++i) {
        const int value = value_of(text[i]);
        if (value < 0) return std::nullopt;
        // Old bits shift out of the unsigned buffer harmlessly, since at most the lowest 12 are
        // still needed. "TQ" has the values 19 and 16: the buffer is 1232 with 12 bits, and 1232
        // >> 4 is 77, the letter "M".
        buffer = (buffer << 6) | static_cast<unsigned int>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.append(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return out;
}
