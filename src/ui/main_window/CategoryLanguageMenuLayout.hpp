#pragma once

#include "records/CategoryLanguage.hpp"

#include <QString>

#include <functional>
#include <vector>

// Order and grouping of the category-language menu: entries sorted by their
// shown names in the current locale's collation (equal names by value); up
// to 18 entries in one flat list, from 19 on in letter ranges "A-C" … "U-Z".
class CategoryLanguageMenuLayout {
public:
    using SortKey = std::function<QString(CategoryLanguage)>;
    using HasAction = std::function<bool(CategoryLanguage)>;

    struct Group {
        QString label; // empty for the flat list
        std::vector<CategoryLanguage> languages;
    };

    static constexpr int kMaxFlatEntries = 18;

    static std::vector<CategoryLanguage> sorted(std::vector<CategoryLanguage> languages, const SortKey& key);
    // The letter range of a name: its first letter or digit after
    // compatibility decomposition, upper-cased; "U-Z" when it has none.
    static QString group_label(const QString& sort_key);
    // `languages` sorted; the ones without an action are left out, but count
    // towards the flat limit. One group with an empty label when flat; a new
    // group at every change of label otherwise.
    static std::vector<Group> layout(const std::vector<CategoryLanguage>& languages, const SortKey& key,
                                     const HasAction& has_action);
};
