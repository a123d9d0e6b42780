#pragma once

#include "plugin_packages/FolderStructurePluginPublicKey.hpp"

#include <QByteArray>

#include <filesystem>
#include <optional>
#include <string>

// The parts of the signed plugin package check that both plugin kinds use.

// Pure Ed25519 over `message` through OpenSSL's EVP interface.
bool verify_ed25519_signature(const QByteArray& message, const QByteArray& signature,
                              const FolderStructurePluginPublicKey& key);

// "\" becomes "/", the path is folded lexically, and it is refused when it
// is empty, rooted or still climbs with "..". "a\b.json" -> "a/b.json",
// "./manifest.json" -> "manifest.json", "a/../b" -> "b".
std::optional<std::string> safe_relative_package_path(const std::string& text);

// The last component's extension (ASCII lower-cased) is one of the 13 that
// run code: .bat .cmd .com .dll .dylib .exe .js .msi .ps1 .py .sh .so .vbs.
bool is_executable_like_package_path(const std::string& text);

// 64 lower-case hex digits of a file's SHA-256, read in 1 MiB blocks;
// throws a runtime error with the given texts when the file cannot be
// opened or read.
std::string sha256_hex_of_file(const std::filesystem::path& file, const char* open_error, const char* read_error);
// The same with the signed-package texts.
std::string compute_sha256(const std::filesystem::path& file);

// The whole file; empty bytes and the file class's error text when it cannot
// be opened (no error text for a readable empty file).
QByteArray read_file_bytes(const std::filesystem::path& file, std::string* error);

// The file's path below `root`, "/"-separated; empty when it is not below
// the root or is the root itself.
std::string relative_path_text(const std::filesystem::path& root, const std::filesystem::path& file);

// Standard Base64 (or Base64url), strictly: only the alphabet, "=" only as
// the last one or two characters of a text whose length is a multiple of 4;
// text without padding is decoded too. Nothing on an error.
std::optional<QByteArray> decode_base64_strict(const std::string& text, bool url_alphabet);
