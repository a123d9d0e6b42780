/*
 * Turns free-form category and subcategory labels into display labels plus normalized keys that
 * can be compared. normalize_category leads: it trims and defaults both labels, folds them with
 * normalize_label, maps the category through the label tables and then lets the semantic families
 * merge or promote the pair. The tables are constant, built on first use, and must hold text in
 * the form normalize_label produces, since they are searched with its results or with their
 * stripped forms. string_similarity works apart from this path and scores two texts by edit
 * distance.
 */
#include "store/DatabaseTaxonomyNormalizer.hpp"

#include "config/TextEncoding.hpp"
#include "config/UnicodeText.hpp"

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace DatabaseTaxonomyNormalizer {
namespace {

struct CanonicalCategoryLabel {
    std::string normalized;
    std::string label; // empty: no canonical label, the caller keeps its own
};

// A kind of content that can be a category of its own. As a category, an alias is replaced by key
// and label; as a subcategory under main_key, it takes the category's place. main_aliases are
// subcategory words that add nothing once the family is the category.
struct SemanticFamily {
    std::string key;
    std::string label;
    std::string main_key;
    std::vector<std::string> aliases;
    std::vector<std::string> main_aliases;
};

using WordSet = std::unordered_set<std::string>;
using LabelTable = std::unordered_map<std::string, CanonicalCategoryLabel>;

void add_entries(LabelTable& table, const char* key, const char* label,
                 std::initializer_list<const char*> inputs)
{
    for (const char* input : inputs) {
        table.emplace(input, CanonicalCategoryLabel{key, label});
    }
}

const WordSet& trailing_stopwords()
{
    static const WordSet words{"file", "files", "doc", "docs", "document", "documents",
                               "image", "images", "photo", "photos", "pic", "pics"};
    return words;
}

// Subcategories that say nothing beyond the category. normalize_category turns them into "General"
// through this list only when the category belongs to a semantic family.
const WordSet& generic_subcategory_words()
{
    static const WordSet words{"general", "misc", "miscellaneous", "other", "others",
                               "uncategorized", "document", "documents", "doc", "docs"};
    return words;
}

const WordSet& media_image_words()
{
    static const WordSet words{"image", "images", "image file", "image files", "photo", "photos",
                               "graphic", "graphics", "picture", "pictures", "pic", "pics",
                               "screenshot", "screenshots", "wallpaper", "wallpapers"};
    return words;
}

// Searched before category_synonyms, and also applied to subcategories to detect one that repeats
// its category. Adding a word here therefore affects both sides.
const LabelTable& broad_main_labels()
{
    static const LabelTable table = [] {
        LabelTable t;
        add_entries(t, "archives", "Archives", {"archive", "archives"});
        add_entries(t, "audio", "Audio", {"audio", "audio file", "audio files"});
        add_entries(t, "configs", "Configs", {"config", "configs", "configuration", "configurations"});
        add_entries(t, "data exports", "Data Exports", {"data export", "data exports"});
        add_entries(t, "documents", "Documents", {"document", "documents", "doc", "docs"});
        add_entries(t, "drivers", "Drivers", {"driver", "drivers"});
        add_entries(t, "ebooks", "Ebooks", {"ebook", "ebooks"});
        add_entries(t, "fonts", "Fonts", {"font", "fonts"});
        add_entries(t, "images", "Images", {"image", "images"});
        add_entries(t, "installers", "Installers", {"installer", "installers", "installation", "installations"});
        add_entries(t, "operating systems", "Operating Systems", {"operating system", "operating systems"});
        add_entries(t, "presentations", "Presentations", {"presentation", "presentations"});
        add_entries(t, "software", "Software", {"software"});
        add_entries(t, "spreadsheets", "Spreadsheets", {"spreadsheet", "spreadsheets"});
        add_entries(t, "videos", "Videos", {"video", "videos"});
        return t;
    }();
    return table;
}

// These words count for the category alone. "Photos" as a category becomes Images, while "Images /
// Photos" keeps its subcategory, because the repeat check reads only broad_main_labels.
const LabelTable& category_synonyms()
{
    static const LabelTable table = [] {
        LabelTable t;
        add_entries(t, "audio", "Audio", {"audio", "audio file", "audio files", "music"});
        add_entries(t, "documents", "Documents",
                    {"document", "documents", "doc", "docs", "text", "texts", "paper", "papers", "table",
                     "tables", "office file", "office files"});
        add_entries(t, "software", "Software",
                    {"application", "applications", "app", "apps", "program", "programs", "update", "updates",
                     "software update", "software updates", "patch", "patches", "upgrade", "upgrades", "updater",
                     "updaters"});
        add_entries(t, "images", "Images",
                    {"image file", "image files", "photo", "photos", "graphic", "graphics", "picture", "pictures",
                     "pic", "pics", "screenshot", "screenshots", "wallpaper", "wallpapers"});
        return t;
    }();
    return table;
}

const std::vector<SemanticFamily>& semantic_families()
{
    static const std::vector<SemanticFamily> families = [] {
        const std::vector<std::string> document_words{"document", "documents", "doc", "docs", "text", "texts",
                                                      "paper", "papers", "office file", "office files"};
        // The two extra words are ones category_synonyms files under Documents as well; with them,
        // "Spreadsheets / Tables" ends as "Spreadsheets / General".
        std::vector<std::string> spreadsheet_main = document_words;
        spreadsheet_main.push_back("table");
        spreadsheet_main.push_back("tables");
        return std::vector<SemanticFamily>{
            {"backups", "Backups", "archives", {"backup", "backups", "backup file", "backup files"},
             {"archive", "archives"}},
            {"ebooks", "Ebooks", "books", {"ebook", "ebooks", "e book", "e books"}, {"book", "books"}},
            {"guides", "Guides", "documents", {"guide", "guides"}, document_words},
            {"licenses", "Licenses", "documents", {"license", "licenses", "licence", "licences"}, document_words},
            {"manuals", "Manuals", "documents", {"manual", "manuals"}, document_words},
            {"presentations", "Presentations", "documents",
             {"presentation", "presentations", "slide deck", "slide decks", "deck", "decks", "slides"},
             document_words},
            {"spreadsheets", "Spreadsheets", "documents", {"spreadsheet", "spreadsheets", "worksheet", "worksheets"},
             spreadsheet_main},
        };
    }();
    return families;
}

bool contains(const std::vector<std::string>& list, const std::string& word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}

std::string trim_copy(std::string s)
{
    return UnicodeText::to_utf8(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).trimmed());
}

// Qt does not count combining marks as letters, so normalize_label needs this test to keep accents
// and vowel signs that have no composed form.
bool is_mark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

bool is_word_code_point(char32_t c)
{
    if (c < 0x80) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    return QChar::isLetterOrNumber(c);
}

bool is_space_code_point(char32_t c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ' || c == 0x85 ||
           c == 0xA0 || QChar::isSpace(c);
}

// The full key goes first and the stripped one second: "image files" is not in the table, but
// loses "files" and matches "image", which gives Images.
std::optional<CanonicalCategoryLabel> canonicalize_broad_main_label(const std::string& key)
{
    const auto& table = broad_main_labels();
    if (auto it = table.find(key); it != table.end()) {
        return it->second;
    }
    if (auto it = table.find(strip_trailing_stopwords(key)); it != table.end()) {
        return it->second;
    }
    return std::nullopt;
}

// Broad labels, synonyms and the media rule are tried in turn, and the first match wins. An
// unknown category returns its own key with an empty label, so normalize_category keeps the text
// it has.
CanonicalCategoryLabel canonicalize_category_label(const std::string& category_key,
                                                   const std::string& subcategory_key)
{
    if (auto broad = canonicalize_broad_main_label(category_key)) {
        return *broad;
    }
    const std::string stripped = strip_trailing_stopwords(category_key);
    const auto& synonyms = category_synonyms();
    // The unstripped key has to be tried as well: "office files" is listed, but stripping leaves
    // "office", which is not.
    if (auto it = synonyms.find(category_key); it != synonyms.end()) {
        return it->second;
    }
    if (auto it = synonyms.find(stripped); it != synonyms.end()) {
        return it->second;
    }
    if ((category_key == "media" || stripped == "media") && !subcategory_key.empty()) {
        const auto& words = media_image_words();
        if (words.count(subcategory_key) != 0 || words.count(strip_trailing_stopwords(subcategory_key)) != 0) {
            return {"images", "Images"};
        }
    }
    return {category_key, {}};
}

// Returns a pointer into the static family list, which stays valid and must not be freed, or null
// when no alias matches. "manual docs" matches through its stripped form "manual".
const SemanticFamily* find_semantic_family(const std::string& key)
{
    if (key.empty()) {
        return nullptr;
    }
    const std::string stripped = strip_trailing_stopwords(key);
    for (const auto& family : semantic_families()) {
        if (contains(family.aliases, key) || contains(family.aliases, stripped)) {
            return &family;
        }
    }
    return nullptr;
}

std::vector<char32_t> to_code_points(const std::string& text)
{
    const QList<uint> ucs4 = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
    return std::vector<char32_t>(ucs4.begin(), ucs4.end());
}

} // namespace

// Gives case-folded letters, digits and marks with single spaces between words. The result is
// empty when the label holds no letter or digit, as with "!!!".
std::string normalize_label(const std::string& label)
{
    QString text = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    // Composing first makes a precomposed accented letter equal to a letter plus accent; the
    // second pass is needed because case folding can leave sequences that are not composed.
    text = text.normalized(QString::NormalizationForm_C).toCaseFolded().normalized(QString::NormalizationForm_C);
    const QList<uint> code_points = text.toUcs4();

    std::u32string out;
    out.reserve(static_cast<std::size_t>(code_points.size()));
    bool space_written = true; // nothing written yet counts as a space
    bool in_word = false;
    for (const uint value : code_points) {
        const auto c = static_cast<char32_t>(value);
        if (is_word_code_point(c)) {
            out.push_back(c);
            space_written = false;
            in_word = true;
        } else if (in_word && is_mark(c)) {
            // A mark is kept only while it is attached to a word character; after a space or
            // punctuation it is dropped.
            out.push_back(c);
        } else if (is_space_code_point(c)) {
            if (!space_written) {
                out.push_back(U' ');
                space_written = true;
            }
            in_word = false;
        } else {
            // Other characters vanish without leaving a space: "data_exports" becomes
            // "dataexports". In "Docs & Files" the spaces around '&' collapse into one, since
            // space_written is still true at the second, giving "docs files".
            in_word = false;
        }
    }
    if (!out.empty() && out.back() == U' ') {
        out.pop_back();
    }
    return UnicodeText::to_utf8(QString::fromUcs4(out.data(), static_cast<qsizetype>(out.size())));
}

// Removes stopwords from the end but leaves at least the first word: "tax documents" gives "tax",
// and "photo files" gives "photo", although "photo" is a stopword too.
std::string strip_trailing_stopwords(const std::string& key)
{
    if (key.empty()) {
        return {};
    }
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < key.size()) {
        while (i < key.size() && TextEncoding::is_ascii_space(key[i])) ++i;
        const std::size_t start = i;
        while (i < key.size() && !TextEncoding::is_ascii_space(key[i])) ++i;
        if (i > start) words.emplace_back(key.substr(start, i - start));
    }
    if (words.size() < 2) {
        return key;
    }
    const auto& stopwords = trailing_stopwords();
    while (words.size() > 1 && stopwords.count(words.back()) != 0) {
        words.pop_back();
    }
    std::string result = words.front();
    for (std::size_t w = 1; w < words.size(); ++w) {
        result += ' ';
        result += words[w];
    }
    return result;
}

// Returns one minus the edit distance divided by the longer length, from 1.0 for equal texts down
// to 0.0. Case is not folded here, so "Tax" and "tax" differ.
double string_similarity(const std::string& a, const std::string& b)
{
    if (a == b) {
        return 1.0;
    }
    if (a.empty() || b.empty()) {
        return 0.0;
    }
    const std::vector<char32_t> s = to_code_points(a);
    const std::vector<char32_t> t = to_code_points(b);
    const std::size_t m = s.size();
    const std::size_t n = t.size();
    if (m == 0 || n == 0) {
        return (m == n) ? 1.0 : 0.0;
    }
    // Two rows replace the full distance matrix. In pass i, previous[j] is the distance between
    // the first i - 1 code points of s and the first j of t; the starting row is j insertions.
    std::vector<std::size_t> previous(n + 1);
    std::vector<std::size_t> current(n + 1);
    for (std::size_t j = 0; j <= n; ++j) previous[j] = j;
    for (std::size_t i = 1; i <= m; ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= n; ++j) {
            const std::size_t cost = (s[i - 1] == t[j - 1]) ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
        }
        std::swap(previous, current);
    }
    // The last swap moved the finished row into previous. "invoice" and "invoices" have distance 1
    // and a longer length of 8, which gives 0.875.
    const double distance = static_cast<double>(previous[n]);
    return 1.0 - distance / static_cast<double>(std::max(m, n));
}

// The category must be canonical before the subcategory is compared with it, and a display label
// and its key must change together, so the steps cannot be reordered freely.
NormalizedCategory normalize_category(std::string category, std::string subcategory)
{
    std::string category_display = trim_copy(std::move(category));
    if (category_display.empty()) category_display = "Uncategorized";
    std::string subcategory_display = trim_copy(std::move(subcategory));
    if (subcategory_display.empty()) subcategory_display = "General";

    std::string category_key = normalize_label(category_display);
    std::string subcategory_key = normalize_label(subcategory_display);

    const CanonicalCategoryLabel canonical = canonicalize_category_label(category_key, subcategory_key);
    category_key = canonical.normalized;
    if (!canonical.label.empty()) {
        category_display = canonical.label;
    }

    if (subcategory_key == "installer builders") {
        subcategory_display = "Installer Tools";
        subcategory_key = "installer tools";
    }

    auto make_general = [&] {
        subcategory_display = "General";
        subcategory_key = "general";
    };

    // For "Images / Image Files" the subcategory also maps to "images", the category key, so it
    // becomes "General".
    if (auto broad = canonicalize_broad_main_label(subcategory_key); broad && broad->normalized == category_key) {
        make_general();
    }

    // "Manual / Docs" takes this branch: the category becomes "Manuals" and "docs" is a generic
    // word, so the subcategory becomes "General". "Spreadsheets / Budget" keeps "Budget".
    if (const SemanticFamily* family = find_semantic_family(category_key)) {
        category_display = family->label;
        category_key = family->key;
        const std::string stripped = strip_trailing_stopwords(subcategory_key);
        const auto& generic = generic_subcategory_words();
        const bool redundant = subcategory_key.empty() || generic.count(subcategory_key) != 0 ||
                               generic.count(stripped) != 0 || contains(family->aliases, subcategory_key) ||
                               contains(family->aliases, stripped) ||
                               stripped == strip_trailing_stopwords(category_key) || stripped == family->key ||
                               stripped == strip_trailing_stopwords(family->main_key) ||
                               contains(family->main_aliases, stripped);
        if (redundant) {
            make_general();
        }
    } else if (const SemanticFamily* sub_family = find_semantic_family(subcategory_key);
               sub_family && sub_family->main_key == category_key) {
        // A specific subcategory replaces its broad category: "Documents / Slide Decks" becomes
        // "Presentations / General". This is reached only when the category itself has no family.
        category_display = sub_family->label;
        category_key = sub_family->key;
        make_general();
    }

    NormalizedCategory result;
    result.category = std::move(category_display);
    result.subcategory = std::move(subcategory_display);
    result.normalized_category = std::move(category_key);
    // Computed before subcategory_key is moved into the result, as a moved-from string has no
    // dependable content.
    result.stripped_subcategory = strip_trailing_stopwords(subcategory_key);
    result.normalized_subcategory = std::move(subcategory_key);
    return result;
}

} // namespace DatabaseTaxonomyNormalizer
