#pragma once

#include <QJsonObject>

#include <initializer_list>
#include <string>
#include <vector>

// The platform rules both plugin kinds share: the names this build runs as,
// the normalisation of the names manifests use, whether a manifest's list
// admits a platform, the lenient list fields of plugin JSON, and which ids
// and versions may name a folder.
class PluginPlatform {
public:
    using Normalizer = std::string (*)(const std::string&);

    // "linux" and "x86_64" on this build.
    static std::string current_platform();
    static std::string current_architecture();

    // ASCII lower-cased; win/win32 -> windows, mac/osx/darwin -> macos,
    // any/all/* -> any.
    static std::string normalize_platform_name(const std::string& value);
    // ASCII lower-cased; amd64/x64 -> x86_64, aarch64 -> arm64,
    // i386/i686 -> x86, any/all/* -> any.
    static std::string normalize_architecture_name(const std::string& value);

    // An empty list, or one holding "any" or `current`.
    static bool list_admits(const std::vector<std::string>& list, const std::string& current);

    // The main key's array (its strings) or string; only when it is neither
    // is the first alias holding a string taken. Each text trimmed,
    // normalised, dropped when empty or already kept.
    static std::vector<std::string> parse_string_list_field(const QJsonObject& object, const char* key,
                                                            std::initializer_list<const char*> aliases,
                                                            Normalizer normalizer);

    // Non-empty, starts with an ASCII letter or digit, and holds only ASCII
    // letters, digits, "_", "-" and ".": a text that may name a folder or
    // file of its own without leaving its parent.
    static bool is_valid_identifier(const std::string& text);
};
