#include "ui/main_window/CategoryLanguageMenuLayout.hpp"

#include <QCollator>
#include <QHash>
#include <QStringList>

#include <unicode/alphaindex.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

icu::UnicodeString to_icu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
}

QString from_icu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The Latin ranges of the menu, by the last letter of each.
QString latin_range(QChar letter)
{
    const char16_t upper = letter.toUpper().unicode();
    if (upper <= u'C') return QStringLiteral("A-C");
    if (upper <= u'F') return QStringLiteral("D-F");
    if (upper <= u'I') return QStringLiteral("G-I");
    if (upper <= u'L') return QStringLiteral("J-L");
    if (upper <= u'O') return QStringLiteral("M-O");
    if (upper <= u'R') return QStringLiteral("P-R");
    if (upper <= u'T') return QStringLiteral("S-T");
    return QStringLiteral("U-Z");
}

bool is_latin_index_letter(const QString& label)
{
    return label.size() == 1 && label.front().unicode() >= u'A' && label.front().unicode() <= u'Z';
}

// A letter of a Latin alphabet beyond A-Z (Polish Ł, Turkish Ş, Swedish Å).
bool is_other_latin_letter(const QString& label)
{
    return !label.isEmpty() && !is_latin_index_letter(label) && label.front().script() == QChar::Script_Latin;
}

// The alphabetic index of one locale, with the Latin letters added so that
// a Latin name in a window of another script finds its letter, and the
// range of each of its labels.
class LocaleIndex {
public:
    explicit LocaleIndex(const QLocale& locale)
    {
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray name = locale.name().toLatin1();
        icu::AlphabeticIndex index(icu::Locale(name.constData()), status);
        index.addLabels(icu::Locale::getEnglish(), status);
        if (U_FAILURE(status)) return;
        immutable_.reset(index.buildImmutableIndex(status));
        if (U_FAILURE(status)) {
            immutable_.reset();
            return;
        }
        // Consecutive labels of one script other than Latin make one run,
        // cut into ranges of about equal length.
        std::vector<QString> run;
        const auto close_run = [this, &run]() {
            const std::size_t count = run.size();
            const std::size_t ranges = std::min<std::size_t>(count, CategoryLanguageMenuLayout::kRangesPerScript);
            for (std::size_t r = 0; r < ranges; ++r) {
                const std::size_t first = r * count / ranges;
                const std::size_t last = (r + 1) * count / ranges - 1;
                const QString label =
                    first == last ? run[first] : run[first] + QLatin1Char('-') + run[last];
                for (std::size_t i = first; i <= last; ++i) range_of_.insert(run[i], label);
            }
            run.clear();
        };
        QString latin_before;
        for (int32_t i = 0; i < immutable_->getBucketCount(); ++i) {
            const icu::AlphabeticIndex::Bucket* bucket = immutable_->getBucket(i);
            const QString label = from_icu(bucket->getLabel());
            if (bucket->getLabelType() != U_ALPHAINDEX_NORMAL) {
                close_run();
                range_of_.insert(label, label);
            } else if (is_latin_index_letter(label)) {
                close_run();
                latin_before = latin_range(label.front());
                range_of_.insert(label, latin_before);
            } else if (is_other_latin_letter(label) && !latin_before.isEmpty()) {
                // A letter the language's alphabet adds to A-Z goes with the
                // letter it follows (Ł with L), never into a group alone.
                close_run();
                range_of_.insert(label, latin_before);
            } else {
                run.push_back(label);
            }
        }
        close_run();
    }

    QString range(const QString& name) const
    {
        if (!immutable_) return latin_range(QLatin1Char('Z'));
        // Leading punctuation ("(icelandic)") is no letter of the index.
        qsizetype first = 0;
        while (first < name.size() && !name.at(first).isLetterOrNumber() && !name.at(first).isSurrogate()) ++first;
        UErrorCode status = U_ZERO_ERROR;
        const int32_t at = immutable_->getBucketIndex(to_icu(name.mid(first)), status);
        const icu::AlphabeticIndex::Bucket* bucket = U_SUCCESS(status) ? immutable_->getBucket(at) : nullptr;
        if (bucket == nullptr) return latin_range(QLatin1Char('Z'));
        const QString label = from_icu(bucket->getLabel());
        return range_of_.value(label, label);
    }

private:
    std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex> immutable_;
    QHash<QString, QString> range_of_;
};

// Building an index reads the locale's collation; the menu asks for one
// language at a time, so each is built once.
const LocaleIndex& index_for(const QLocale& locale)
{
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const LocaleIndex>> indexes;
    const std::lock_guard lock(mutex);
    auto& index = indexes[locale.name()];
    if (!index) index = std::make_shared<const LocaleIndex>(locale);
    return *index;
}

} // namespace

std::vector<CategoryLanguage> CategoryLanguageMenuLayout::sorted(std::vector<CategoryLanguage> languages,
                                                                 const SortKey& key, const QLocale& locale)
{
    const QCollator collator(locale);
    std::vector<std::pair<QString, CategoryLanguage>> keyed;
    keyed.reserve(languages.size());
    for (const CategoryLanguage language : languages) keyed.emplace_back(key(language), language);
    std::sort(keyed.begin(), keyed.end(), [&collator](const auto& a, const auto& b) {
        const int order = collator.compare(a.first, b.first);
        if (order != 0) return order < 0;
        return static_cast<int>(a.second) < static_cast<int>(b.second);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) languages[i] = keyed[i].second;
    return languages;
}

QString CategoryLanguageMenuLayout::group_label(const QString& name, const QLocale& locale)
{
    return index_for(locale).range(name);
}

std::vector<CategoryLanguageMenuLayout::Group> CategoryLanguageMenuLayout::layout(
    const std::vector<CategoryLanguage>& languages, const SortKey& key, const HasAction& has_action,
    const QLocale& locale)
{
    const std::vector<CategoryLanguage> order = sorted(languages, key, locale);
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
        const QString label = group_label(key(language), locale);
        if (groups.empty() || groups.back().label != label) groups.push_back(Group{label, {}});
        groups.back().languages.push_back(language);
    }
    return groups;
}
