/*
 * Turns the loosely written platform, architecture and list fields of plugin JSON into canonical
 * names and compares them with the names of this build. The two normalisers match the signature of
 * Normalizer, so parse_string_list_field can apply them to each entry, and its result can go
 * straight to list_admits. All methods are static and keep no state.
 */
#include "plugin_packages/PluginPlatform.hpp"

#include "config/TextEncoding.hpp"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>

std::string PluginPlatform::current_platform()
{
    return "linux";
}

std::string PluginPlatform::current_architecture()
{
    return "x86_64";
}

std::string PluginPlatform::normalize_platform_name(const std::string& value)
{
    const std::string lowered = TextEncoding::to_lower_ascii(value);
    if (lowered == "win" || lowered == "win32") return "windows";
    if (lowered == "mac" || lowered == "osx" || lowered == "darwin") return "macos";
    if (lowered == "any" || lowered == "all" || lowered == "*") return "any";
    // Unknown names are passed on in lower case and not rejected; they simply match no other
    // platform in a list.
    return lowered;
}

std::string PluginPlatform::normalize_architecture_name(const std::string& value)
{
    const std::string lowered = TextEncoding::to_lower_ascii(value);
    if (lowered == "x64" || lowered == "amd64") return "x86_64";
    if (lowered == "aarch64") return "arm64";
    if (lowered == "i386" || lowered == "i686") return "x86";
    if (lowered == "any" || lowered == "all" || lowered == "*") return "any";
    return lowered;
}

bool PluginPlatform::list_admits(const std::vector<std::string>& list, const std::string& current)
{
    // The comparison is exact, so both the entries and `current` must already be normalised:
    // "amd64" in the list would not admit "x86_64".
    return list.empty() || std::find(list.begin(), list.end(), "any") != list.end()
           || std::find(list.begin(), list.end(), current) != list.end();
}

std::vector<std::string> PluginPlatform::parse_string_list_field(const QJsonObject& object, const char* key,
                                                                 std::initializer_list<const char*> aliases,
                                                                 Normalizer normalizer)
{
    std::vector<std::string> taken;
    const QJsonValue value = object.value(QLatin1String(key));
    // An array under the main key settles the matter even when it is empty or holds no strings;
    // the aliases are then not consulted.
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray()) {
            if (element.isString()) taken.push_back(element.toString().toStdString());
        }
    } else if (value.isString()) {
        taken.push_back(value.toString().toStdString());
    } else {
        for (const char* alias : aliases) {
            const QJsonValue alias_value = object.value(QLatin1String(alias));
            if (alias_value.isString()) {
                taken.push_back(alias_value.toString().toStdString());
                break;
            }
        }
    }
    std::vector<std::string> result;
    for (const auto& raw : taken) {
        std::string item = TextEncoding::trim_ascii(raw);
        // Trimming comes first because the normalisers match whole words, and duplicates are
        // checked last so that different spellings merge: "Win" and " windows " leave one
        // "windows".
        if (normalizer) item = normalizer(item);
        if (item.empty() || std::find(result.begin(), result.end(), item) != result.end()) continue;
        result.push_back(std::move(item));
    }
    return result;
}

bool PluginPlatform::is_valid_identifier(const std::string& text)
{
    const auto alnum = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    // The rule for the first character is what refuses "." and "..", which the character set below
    // would let through.
    if (text.empty() || !alnum(static_cast<unsigned char>(text.front()))) return false;
    return std::all_of(text.begin(), text.end(), [&](char c) {
        return alnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}
