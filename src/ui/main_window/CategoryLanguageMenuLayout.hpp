#pragma once

#include "records/CategoryLanguage.hpp"

#include <QLocale>
#include <QString>

#include <functional>
#include <vector>

// Order and grouping of the category-language menu: entries sorted by their
// shown names in the collation of the interface language (equal names by
// value); up to 18 entries in one flat list, from 19 on in ranges of the
// interface language's alphabetic index: "A-C" … "U-Z" for the Latin letters
// (and for Chinese, whose index is the Latin one of its romanisation),
// ranges of the script's own index letters otherwise ("А-В" in Russian,
// "ㄴ-ㄷ" in Korean, "अ-उ" in Hindi).
class CategoryLanguageMenuLayout {
public:
    using SortKey = std::function<QString(CategoryLanguage)>;
    using HasAction = std::function<bool(CategoryLanguage)>;

    struct Group {
        QString label; // empty for the flat list
        std::vector<CategoryLanguage> languages;
    };

    static constexpr int kMaxFlatEntries = 18;
    // Index letters of a script other than Latin are cut into this many
    // ranges, as the Latin ones are.
    static constexpr int kRangesPerScript = 8;

    static std::vector<CategoryLanguage> sorted(std::vector<CategoryLanguage> languages, const SortKey& key,
                                                const QLocale& locale = QLocale());
    // The range a name falls in, by the index of `locale`; a name before
    // or beyond every index letter goes under the index's own label for
    // them ("…").
    static QString group_label(const QString& name, const QLocale& locale = QLocale());
    // `languages` sorted; the ones without an action are left out, but count
    // towards the flat limit. One group with an empty label when flat; a new
    // group at every change of label otherwise.
    static std::vector<Group> layout(const std::vector<CategoryLanguage>& languages, const SortKey& key,
                                     const HasAction& has_action, const QLocale& locale = QLocale());
};
