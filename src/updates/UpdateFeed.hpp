#pragma once

#include "updates/UpdateInfo.hpp"

#include <optional>
#include <string>

// Reads the maker's update feed and picks the offer of one distribution
// stream. Pure: no network, no files, no state.
class UpdateFeed {
public:
    enum class Platform : int {
        Windows = 0,
        WindowsVessa = 1,
        WindowsVessaPortable = 2,
        MacOS = 3,
        Linux = 4,
    };

    static Platform current_platform();
    static std::optional<UpdateInfo> parse_for_current_platform(const std::string& json_text);
    // No offer for the stream gives an empty optional. Text that is not JSON
    // throws "JSON Parse Error: …"; a top level that is neither an object nor
    // null throws the JSON library's type error.
    static std::optional<UpdateInfo> parse_for_platform(const std::string& json_text, Platform platform);
};
