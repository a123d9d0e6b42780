/*
 * Turns the JSON text of an update feed into the update offered to one platform. The text is
 * parsed, choose_offer picks the object that applies, and its fields are read leniently, with
 * defaults filled in afterwards. Malformed JSON throws std::runtime_error, whereas a feed with no
 * usable offer for the platform gives an empty optional, so callers have to handle both.
 */
#include "updates/UpdateFeed.hpp"

#include "config/TextEncoding.hpp"

#include <json/json.h>

#include <array>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// Takes three bytes in UTF-8, so it is matched as a prefix and cut by its size, not compared as
// one character.
constexpr std::string_view kBullet = "\xE2\x80\xA2";

// Linux leaves the switch and shares the final return, which also gives a value outside the
// enumeration a defined key.
const char* stream_key(UpdateFeed::Platform platform)
{
    switch (platform) {
    case UpdateFeed::Platform::Windows:
        return "windows";
    case UpdateFeed::Platform::WindowsVessa:
        return "windows_vessa";
    case UpdateFeed::Platform::WindowsVessaPortable:
        return "windows_vessa_portable";
    case UpdateFeed::Platform::MacOS:
        return "macos";
    case UpdateFeed::Platform::Linux:
        break;
    }
    return "linux";
}

// These platforms accept only an offer under their own key; choose_offer uses this to keep them
// from the general fallbacks.
bool is_vessa(UpdateFeed::Platform platform)
{
    return platform == UpdateFeed::Platform::WindowsVessa || platform == UpdateFeed::Platform::WindowsVessaPortable;
}

bool has_object(const Json::Value& value, const char* key)
{
    return value.isMember(key) && value[key].isObject();
}

bool has_any_main_stream(const Json::Value& value)
{
    return has_object(value, "windows") || has_object(value, "macos") || has_object(value, "linux");
}

// A missing member and one of another type both read as empty, so a version given as the number 2
// counts as absent.
std::string string_member(const Json::Value& offer, const char* key)
{
    if (!offer.isMember(key) || !offer[key].isString()) {
        return {};
    }
    return TextEncoding::trim_ascii(offer[key].asString());
}

// Strips list marks so that the items are plain text: one leading bullet, then any run of dashes
// and asterisks with blanks between them. "- * Fixed" becomes "Fixed", and a line of dashes
// becomes empty, which read_changelog drops.
std::string clean_changelog_item(std::string_view text)
{
    std::string_view item = TextEncoding::trim_ascii_view(text);
    if (item.starts_with(kBullet)) {
        item = TextEncoding::trim_ascii_view(item.substr(kBullet.size()));
    }
    while (!item.empty() && (item.front() == '-' || item.front() == '*')) {
        item = TextEncoding::trim_ascii_view(item.substr(1));
    }
    return std::string(item);
}

// Accepts either an array, whose non-string elements are skipped, or one text with an item per
// line. Any other type gives an empty list.
std::vector<std::string> read_changelog(const Json::Value& offer)
{
    std::vector<std::string> raw;
    if (offer.isMember("changelog")) {
        const Json::Value& changelog = offer["changelog"];
        if (changelog.isArray()) {
            for (const Json::Value& element : changelog) {
                if (element.isString()) {
                    raw.push_back(element.asString());
                }
            }
        } else if (changelog.isString()) {
            std::istringstream lines(changelog.asString());
            std::string line;
            while (std::getline(lines, line)) {
                raw.push_back(line);
            }
        }
    }
    std::vector<std::string> items;
    for (const std::string& text : raw) {
        std::string item = clean_changelog_item(text);
        if (!item.empty()) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

// Looks from the specific to the general: the platform's entry in "streams", then its entry
// directly in "update", then "update" itself as an offer for everyone. The result points into
// root, which must outlive it.
const Json::Value* choose_offer(const Json::Value& root, UpdateFeed::Platform platform)
{
    if (root.isNull() || !root.isMember("update") || !root["update"].isObject()) {
        return nullptr;
    }
    const Json::Value& update = root["update"];
    const char* key = stream_key(platform);
    if (has_object(update, "streams")) {
        const Json::Value& streams = update["streams"];
        if (has_object(streams, key)) {
            return &streams[key];
        }
        // Once main platforms are listed, a missing one means no offer: with only "windows" in
        // "streams", Linux gets nothing. If "streams" holds only Vessa entries, the search goes on
        // below.
        if (!is_vessa(platform) && has_any_main_stream(streams)) {
            return nullptr;
        }
    }
    if (has_object(update, key)) {
        return &update[key];
    }
    if (is_vessa(platform) || has_any_main_stream(update)) {
        return nullptr;
    }
    return &update;
}

} // namespace

// Decided at compile time and never a Vessa value; those platforms have to be passed to
// parse_for_platform explicitly.
UpdateFeed::Platform UpdateFeed::current_platform()
{
#if defined(_WIN32)
    return Platform::Windows;
#elif defined(__APPLE__)
    return Platform::MacOS;
#else
    return Platform::Linux;
#endif
}

std::optional<UpdateInfo> UpdateFeed::parse_for_current_platform(const std::string& json_text)
{
    return parse_for_platform(json_text, current_platform());
}

std::optional<UpdateInfo> UpdateFeed::parse_for_platform(const std::string& json_text, Platform platform)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(json_text.data(), json_text.data() + json_text.size(), &root, &errors)) {
        throw std::runtime_error("JSON Parse Error: " + errors);
    }
    const Json::Value* offer = choose_offer(root, platform);
    if (offer == nullptr) {
        return std::nullopt;
    }
    UpdateInfo info;
    info.current_version = string_member(*offer, "current_version");
    info.min_version = string_member(*offer, "min_version");
    info.download_url = string_member(*offer, "download_url");
    info.release_notes_url = string_member(*offer, "release_notes_url");
    // The portable platform gets no installer fields, so the download address cannot fall back to
    // an installer below and must be present in the offer itself.
    if (platform != Platform::WindowsVessaPortable) {
        info.installer_url = string_member(*offer, "installer_url");
        info.installer_sha256 = TextEncoding::to_lower_ascii(string_member(*offer, "installer_sha256"));
    }
    info.changelog = read_changelog(*offer);
    // The lowest version stands in for a missing minimum, so no installed version falls below it.
    if (info.min_version.empty()) {
        info.min_version = "0.0.0";
    }
    if (info.download_url.empty()) {
        info.download_url = info.installer_url;
    }
    // Checked after the fallback, so an offer with only an installer address still counts; without
    // a version or any address there is nothing to offer.
    if (info.current_version.empty() || info.download_url.empty()) {
        return std::nullopt;
    }
    return info;
}
