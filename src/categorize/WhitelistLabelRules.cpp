/*
 * Decides whether a category and subcategory label fit the whitelist in the settings, and rewrites
 * accepted labels to the whitelist's spelling. The category is tested first, because the
 * subcategory list is then chosen by it: the category's own list if the map has one, otherwise the
 * global list. Nothing is kept between calls; the lists come from the arguments or are read from
 * Settings each time.
 */
#include "categorize/WhitelistLabelRules.hpp"

#include "categorize/CategoryLabelText.hpp"
#include "config/Settings.hpp"
#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"

#include <algorithm>

namespace {

// Replaces the label by the first equal element; an empty list matches as is.
bool match_label(std::string& label, const std::vector<std::string>& list)
{
    if (list.empty()) {
        return true;
    }
    // Compared in the composed form: an entry typed or stored decomposed is
    // the label the model gives composed.
    const QString wanted = UnicodeText::decode_lossy(label).normalized(QString::NormalizationForm_C);
    for (const auto& element : list) {
        const QString allowed = UnicodeText::decode_lossy(element).normalized(QString::NormalizationForm_C);
        if (QString::compare(wanted, allowed, Qt::CaseInsensitive) == 0) {
            label = element;
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> WhitelistLabelRules::category_map_keys(const CategoryMap& map)
{
    std::vector<std::string> keys;
    for (const auto& [key, list] : map) {
        if (!key.empty() && !list.empty()) {
            keys.push_back(key);
        }
    }
    // An unordered_map has no defined iteration order, so sorting gives the same result for equal
    // maps.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<std::string> WhitelistLabelRules::allowed_categories_for_whitelist(
    const std::vector<std::string>& categories, const CategoryMap& map)
{
    return categories.empty() ? category_map_keys(map) : categories;
}

std::optional<std::vector<std::string>> WhitelistLabelRules::explicit_subcategories_for_category(
    const std::string& category, const CategoryMap& map)
{
    for (const auto& [key, list] : map) {
        if (CategoryLabelText::equals_case_insensitive(key, category) ||
            CategoryLabelText::equals_case_insensitive(Utils::filesystem_comparison_key(key),
                                                       Utils::filesystem_comparison_key(category))) {
            return list;
        }
    }
    return std::nullopt;
}

std::vector<std::string> WhitelistLabelRules::effective_subcategories_for_category(
    const std::string& category, const std::vector<std::string>& global, const CategoryMap& map)
{
    auto explicit_list = explicit_subcategories_for_category(category, map);
    // An own list that is empty still replaces the global one: with "Images" mapped to an empty
    // list and a global list of "Photos", "Images" gets the empty list, and match_label then
    // accepts any subcategory.
    return explicit_list ? std::move(*explicit_list) : global;
}

bool WhitelistLabelRules::is_allowed(const std::string& label, const std::vector<std::string>& list)
{
    // match_label overwrites its argument on a match, so it works on a copy here.
    std::string copy = label;
    return match_label(copy, list);
}

bool WhitelistLabelRules::match_whitelist_labels(std::string& category, std::string& subcategory,
                                                 const Settings& settings)
{
    if (!settings.get_effective_use_whitelist()) {
        return true;
    }
    const auto map = settings.get_allowed_subcategories_by_category();
    // When there are neither allowed categories nor usable map keys, the list is empty and any
    // category passes unchanged.
    if (!match_label(category, allowed_categories_for_whitelist(settings.get_allowed_categories(), map))) {
        return false;
    }
    return match_label(subcategory,
                       effective_subcategories_for_category(category, settings.get_allowed_subcategories(), map));
}

std::size_t WhitelistLabelRules::whitelist_label_count(const Settings& settings)
{
    // A plain sum, with repeated labels counted each time: 2 categories, 3 global subcategories
    // and map lists of 4 and 1 give 10.
    std::size_t count = settings.get_allowed_categories().size() + settings.get_allowed_subcategories().size();
    for (const auto& [key, list] : settings.get_allowed_subcategories_by_category()) {
        if (!key.empty()) {
            count += list.size();
        }
    }
    return count;
}
