// Category languages of the categorization cache: translations of taxonomy
// rows, their display and the way back from a translated pair to its row.
#include "store/DatabaseManager.hpp"

#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"
#include "store/DatabaseTaxonomyNormalizer.hpp"
#include "store/SqliteStatement.hpp"

#include <QString>

#include <array>
#include <string_view>

namespace {

using spdlog::level::err;

// The English name with ASCII letters lower-cased ("haitian creole").
std::string language_storage_key(CategoryLanguage language)
{
    std::string key = categoryLanguageToString(language).toStdString();
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

// Goes through QString because trimmed() also removes Unicode white space, which a byte-wise trim
// of UTF-8 would miss.
std::string trim_copy(const std::string& text)
{
    return UnicodeText::to_utf8(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed());
}

bool is_c_space(char c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ';
}

// Models sometimes append the other label after a separator ("Documents,
// subcategory: Invoices"). Cuts the label at the first separator that is
// directly followed by such a marker word.
std::string strip_inline_translation_label_artifacts(const std::string& label, bool category_side)
{
    // Each side looks for the name of the opposite label: a category is cut before "subcategory",
    // a subcategory before "category" or "main category".
    static constexpr std::array<std::string_view, 3> kCategorySideMarkers{"subcategory", "sub category",
                                                                          "sub_category"};
    static constexpr std::array<std::string_view, 3> kSubcategorySideMarkers{"category", "main category",
                                                                             "main_category"};
    const auto& markers = category_side ? kCategorySideMarkers : kSubcategorySideMarkers;

    // Lower-casing ASCII bytes in place keeps the length, so an index found in lowered is also the
    // right cut position in label.
    std::string lowered = label;
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }

    std::string result = label;
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        const char c = lowered[i];
        if (c != ',' && c != '-' && c != ';') {
            continue;
        }
        std::size_t m = i + 1;
        while (m < lowered.size() && is_c_space(lowered[m])) {
            ++m;
        }
        bool cut = false;
        for (const std::string_view marker : markers) {
            if (lowered.compare(m, marker.size(), marker) != 0) {
                continue;
            }
            const std::size_t end = m + marker.size();
            // The marker must be a whole word, followed by the end, a space, ':' or '='. The
            // subcategory "Tools, categorywide" is therefore left alone, as a 'w' follows
            // "category".
            if (end == lowered.size() || is_c_space(lowered[end]) || lowered[end] == ':' || lowered[end] == '=') {
                cut = true;
                break;
            }
        }
        if (cut) {
            // In "Documents, subcategory: Invoices" the comma is at 9, the marker starts at 11 and
            // ends before 22, where ':' allows the cut, so "Documents" remains. A separator at
            // position 0 leaves an empty label, which upsert_category_translation rejects.
            result.resize(i);
            break;
        }
    }
    return trim_copy(result);
}

} // namespace

// Row 12 in Haitian Creole gives "12|haitian creole". Saving, loading and reading all build the
// key here, so they agree on its form.
std::string DatabaseManager::make_translation_entry_key(int taxonomy_id, CategoryLanguage language)
{
    return std::to_string(taxonomy_id) + "|" + language_storage_key(language);
}

// Both labels must already have gone through normalize_label. It drops '|', so the separator
// cannot occur inside a label and two different pairs cannot produce one key.
std::string DatabaseManager::make_translation_lookup_key(CategoryLanguage language,
                                                         const std::string& normalized_category,
                                                         const std::string& normalized_subcategory)
{
    return language_storage_key(language) + "|" + normalized_category + "|" + normalized_subcategory;
}

// Answers from the in-memory cache without touching the database. English and ids below 1 give no
// result, matching what upsert_category_translation refuses to store.
std::optional<DatabaseManager::ResolvedCategory> DatabaseManager::get_category_translation(
    int taxonomy_id, CategoryLanguage language) const
{
    if (taxonomy_id < 1 || language == CategoryLanguage::English) {
        return std::nullopt;
    }
    const auto it = translation_entries.find(make_translation_entry_key(taxonomy_id, language));
    if (it == translation_entries.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Falls back in steps: the stored translation, then the canonical labels of the taxonomy row, then
// the input as given. English returns the input unchanged, even where its labels differ from the
// canonical ones.
DatabaseManager::ResolvedCategory DatabaseManager::localize_category(const ResolvedCategory& resolved,
                                                                     CategoryLanguage language) const
{
    if (language == CategoryLanguage::English || resolved.taxonomy_id <= 0) {
        return resolved;
    }
    if (auto translation = get_category_translation(resolved.taxonomy_id, language)) {
        return *translation;
    }
    if (const TaxonomyEntry* entry = find_taxonomy_entry(resolved.taxonomy_id)) {
        ResolvedCategory canonical;
        canonical.taxonomy_id = entry->id;
        canonical.category = entry->canonical_category;
        canonical.subcategory = entry->canonical_subcategory;
        return canonical;
    }
    return resolved;
}

CategorizedFile DatabaseManager::localize_categorized_file(const CategorizedFile& file,
                                                           CategoryLanguage language) const
{
    CategorizedFile copy = file;
    // The canonical fields must be filled before the translation overwrites category and
    // subcategory, otherwise the untranslated names would be lost from the copy. Names already
    // present in them are kept.
    if (copy.canonicalCategory.empty()) {
        copy.canonicalCategory = copy.category;
    }
    if (copy.canonicalSubcategory.empty()) {
        copy.canonicalSubcategory = copy.subcategory;
    }
    if (auto translation = get_category_translation(copy.taxonomyId, language)) {
        copy.category = translation->category;
        copy.subcategory = translation->subcategory;
    }
    return copy;
}

// Writes the row first and the two caches after it, so a failed statement leaves memory as it was.
// The result is false for English, an id below 1, a null db, a label that is empty after cleaning,
// or an SQLite error.
bool DatabaseManager::upsert_category_translation(int taxonomy_id, CategoryLanguage language,
                                                  const std::string& category_arg,
                                                  const std::string& subcategory_arg)
{
    if (language == CategoryLanguage::English || taxonomy_id < 1 || db == nullptr) {
        return false;
    }
    const std::string category =
        strip_inline_translation_label_artifacts(Utils::sanitize_path_label(category_arg), true);
    const std::string subcategory =
        strip_inline_translation_label_artifacts(Utils::sanitize_path_label(subcategory_arg), false);
    if (category.empty() || subcategory.empty()) {
        return false;
    }
    const std::string normalized_category = DatabaseTaxonomyNormalizer::normalize_label(category);
    const std::string normalized_subcategory = DatabaseTaxonomyNormalizer::normalize_label(subcategory);
    const std::string key = language_storage_key(language);

    // One row is kept per taxonomy id and language; a second save updates it in place. ON CONFLICT
    // needs a unique index or primary key over exactly these two columns, or SQLite refuses to
    // prepare the statement.
    SqliteStatement upsert(db,
                           "INSERT INTO category_translation (taxonomy_id, language, category, subcategory, "
                           "normalized_category, normalized_subcategory, updated_at) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, CURRENT_TIMESTAMP) "
                           "ON CONFLICT(taxonomy_id, language) DO UPDATE SET "
                           "category = excluded.category, subcategory = excluded.subcategory, "
                           "normalized_category = excluded.normalized_category, "
                           "normalized_subcategory = excluded.normalized_subcategory, "
                           "updated_at = CURRENT_TIMESTAMP;");
    if (!upsert.ok()) {
        db_log(err, "Failed to prepare translation upsert: {}", sqlite3_errmsg(db));
        return false;
    }
    // The || chain stops at the first bind that fails, so step() runs only with all six values
    // bound.
    if (!upsert.bind_int(1, taxonomy_id) || !upsert.bind_text(2, key) || !upsert.bind_text(3, category) ||
        !upsert.bind_text(4, subcategory) || !upsert.bind_text(5, normalized_category) ||
        !upsert.bind_text(6, normalized_subcategory) || upsert.step() != SQLITE_DONE) {
        db_log(err, "Failed to upsert category translation: {}", sqlite3_errmsg(db));
        return false;
    }

    ResolvedCategory entry;
    entry.taxonomy_id = taxonomy_id;
    entry.category = category;
    entry.subcategory = subcategory;
    translation_entries[make_translation_entry_key(taxonomy_id, language)] = std::move(entry);
    // The reverse map holds one id per translated pair. When two taxonomy rows share a
    // translation, the one saved last is what resolve_category_for_language finds.
    translation_lookup[make_translation_lookup_key(language, normalized_category, normalized_subcategory)] =
        taxonomy_id;
    return true;
}

// Maps a translated pair back to its taxonomy row and returns the row's canonical labels, not the
// translated ones. Whatever the reverse map cannot answer goes to resolve_category with the
// arguments as received.
DatabaseManager::ResolvedCategory DatabaseManager::resolve_category_for_language(const std::string& category,
                                                                                 const std::string& subcategory,
                                                                                 CategoryLanguage language)
{
    if (language == CategoryLanguage::English || db == nullptr) {
        return resolve_category(category, subcategory);
    }
    const std::string trimmed_category = trim_copy(category);
    if (trimmed_category.empty()) {
        return resolve_category(category, subcategory);
    }
    std::string trimmed_subcategory = trim_copy(subcategory);
    // The same default as in normalize_category, so a missing subcategory is looked up as
    // "general".
    if (trimmed_subcategory.empty()) {
        trimmed_subcategory = "General";
    }
    const std::string normalized_category = DatabaseTaxonomyNormalizer::normalize_label(trimmed_category);
    const std::string normalized_subcategory = DatabaseTaxonomyNormalizer::normalize_label(trimmed_subcategory);
    const std::string stripped = DatabaseTaxonomyNormalizer::strip_trailing_stopwords(normalized_subcategory);

    auto lookup = [&](const std::string& subcategory_key) -> int {
        const auto it =
            translation_lookup.find(make_translation_lookup_key(language, normalized_category, subcategory_key));
        return it == translation_lookup.end() ? -1 : it->second;
    };
    // The form without trailing stopwords is tried first: "contracts docs" looks for "contracts"
    // and, only if that is unknown, for "contracts docs". The second search is skipped when
    // stripping changed nothing.
    int id = lookup(stripped);
    if (id == -1 && stripped != normalized_subcategory) {
        id = lookup(normalized_subcategory);
    }
    if (id == -1) {
        return resolve_category(category, subcategory);
    }

    ResolvedCategory result;
    result.taxonomy_id = id;
    if (const TaxonomyEntry* entry = find_taxonomy_entry(id)) {
        result.category = entry->canonical_category;
        result.subcategory = entry->canonical_subcategory;
    } else {
        // The id is still returned when its row is not among the taxonomy entries; the trimmed
        // input then serves as labels.
        result.category = trimmed_category;
        result.subcategory = trimmed_subcategory;
    }
    return result;
}

// Pairs come in the order of taxonomy_entries, with canonical labels where a translation is
// missing. A limit of 0 means all entries.
std::vector<std::pair<std::string, std::string>> DatabaseManager::get_taxonomy_snapshot(
    std::size_t limit, CategoryLanguage language) const
{
    std::vector<std::pair<std::string, std::string>> snapshot;
    for (const TaxonomyEntry& entry : taxonomy_entries) {
        if (limit != 0 && snapshot.size() >= limit) {
            break;
        }
        ResolvedCategory canonical;
        canonical.taxonomy_id = entry.id;
        canonical.category = entry.canonical_category;
        canonical.subcategory = entry.canonical_subcategory;
        ResolvedCategory shown = localize_category(canonical, language);
        snapshot.emplace_back(std::move(shown.category), std::move(shown.subcategory));
    }
    return snapshot;
}

// Rebuilds both maps from the table. They are cleared before the checks, so with a null db or a
// failed query they end up empty instead of holding entries of an earlier load.
void DatabaseManager::load_translation_cache()
{
    translation_entries.clear();
    translation_lookup.clear();
    if (db == nullptr) {
        return;
    }
    SqliteStatement rows(db,
                         "SELECT taxonomy_id, language, category, subcategory, normalized_category, "
                         "normalized_subcategory FROM category_translation;");
    if (!rows.ok()) {
        db_log(err, "Failed to load category translations: {}", sqlite3_errmsg(db));
        return;
    }
    while (rows.step() == SQLITE_ROW) {
        const int taxonomy_id = static_cast<int>(rows.column_int(0));
        const std::string stored_language = rows.column_text(1);
        const CategoryLanguage language = categoryLanguageFromString(
            QString::fromUtf8(stored_language.data(), static_cast<qsizetype>(stored_language.size())));
        ResolvedCategory entry;
        entry.taxonomy_id = taxonomy_id;
        entry.category = rows.column_text(2);
        entry.subcategory = rows.column_text(3);
        translation_entries[make_translation_entry_key(taxonomy_id, language)] = std::move(entry);
        // Columns 4 and 5 are the normalized labels saved by upsert_category_translation. They are
        // used as stored, so a change to normalize_label does not reach existing rows until they
        // are saved again.
        translation_lookup[make_translation_lookup_key(language, rows.column_text(4), rows.column_text(5))] =
            taxonomy_id;
    }
}
