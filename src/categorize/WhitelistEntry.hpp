#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// One named whitelist: the allowed main categories, the subcategories allowed
// under every main category, and those allowed only under one.
struct WhitelistEntry {
    std::vector<std::string> categories;
    std::vector<std::string> subcategories;
    std::unordered_map<std::string, std::vector<std::string>> subcategories_by_category;

    bool operator==(const WhitelistEntry&) const = default;
};
