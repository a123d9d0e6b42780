#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class Settings;

// The label sets of the category whitelist in force and the tests on them.
// Only here are labels compared Unicode case-insensitively, and a matched
// label takes the whitelist's own spelling.
class WhitelistLabelRules {
public:
    using CategoryMap = std::unordered_map<std::string, std::vector<std::string>>;

    // Keys with a non-empty name and a non-empty list, in ascending byte order.
    static std::vector<std::string> category_map_keys(const CategoryMap& map);
    // The allowed categories, or the map keys when there are none.
    static std::vector<std::string> allowed_categories_for_whitelist(const std::vector<std::string>& categories,
                                                                     const CategoryMap& map);
    // The list of the first key equal to the category (ASCII case-insensitive);
    // an empty list still counts as present.
    static std::optional<std::vector<std::string>> explicit_subcategories_for_category(const std::string& category,
                                                                                       const CategoryMap& map);
    static std::vector<std::string> effective_subcategories_for_category(const std::string& category,
                                                                         const std::vector<std::string>& global,
                                                                         const CategoryMap& map);
    // True for an empty list, or when the label equals an element under
    // Unicode case folding.
    static bool is_allowed(const std::string& label, const std::vector<std::string>& list);
    // Both labels must be allowed; on success they take the whitelist's
    // spelling. Without a whitelist in effect everything passes unchanged. On
    // failure the category may already carry its replaced spelling.
    static bool match_whitelist_labels(std::string& category, std::string& subcategory, const Settings& settings);
    // Allowed categories, global subcategories and the lists of every map
    // entry with a non-empty key.
    static std::size_t whitelist_label_count(const Settings& settings);
};
