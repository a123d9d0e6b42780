#include "ui/main_window/CategoryLanguageMenuLayout.hpp"

#include <algorithm>

std::vector<CategoryLanguage> CategoryLanguageMenuLayout::sorted(std::vector<CategoryLanguage> languages,
                                                                 const SortKey& key)
{
    std::vector<std::pair<QString, CategoryLanguage>> keyed;
    keyed.reserve(languages.size());
    for (const CategoryLanguage language : languages) keyed.emplace_back(key(language), language);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int order = QString::localeAwareCompare(a.first, b.first);
        if (order != 0) return order < 0;
        return static_cast<int>(a.second) < static_cast<int>(b.second);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) languages[i] = keyed[i].second;
    return languages;
}

QString CategoryLanguageMenuLayout::group_label(const QString& sort_key)
{
    const QString decomposed = sort_key.normalized(QString::NormalizationForm_KD);
    for (const QChar unit : decomposed) {
        const QChar::Category category = unit.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing) {
            continue;
        }
        const char16_t code = unit.unicode();
        const bool ascii_letter_or_digit =
            (code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
        if (!ascii_letter_or_digit && (code < 0x80 || !unit.isLetterOrNumber())) continue;
        const char16_t upper = unit.toUpper().unicode();
        if (upper <= u'C') return QStringLiteral("A-C");
        if (upper <= u'F') return QStringLiteral("D-F");
        if (upper <= u'I') return QStringLiteral("G-I");
        if (upper <= u'L') return QStringLiteral("J-L");
        if (upper <= u'O') return QStringLiteral("M-O");
        if (upper <= u'R') return QStringLiteral("P-R");
        if (upper <= u'T') return QStringLiteral("S-T");
        return QStringLiteral("U-Z");
    }
    return QStringLiteral("U-Z");
}

std::vector<CategoryLanguageMenuLayout::Group> CategoryLanguageMenuLayout::layout(
    const std::vector<CategoryLanguage>& languages, const SortKey& key, const HasAction& has_action)
{
    const std::vector<CategoryLanguage> order = sorted(languages, key);
    std::vector<Group> groups;
    if (static_cast<int>(order.size()) <= kMaxFlatEntries) {
        Group flat;
        for (const CategoryLanguage language : order) {
            if (has_action(language)) flat.languages.push_back(language);
        }
        groups.push_back(std::move(flat));
        return groups;
    }
    for (const CategoryLanguage language : order) {
        if (!has_action(language)) continue;
        const QString label = group_label(key(language));
        if (groups.empty() || groups.back().label != label) groups.push_back(Group{label, {}});
        groups.back().languages.push_back(language);
    }
    return groups;
}
