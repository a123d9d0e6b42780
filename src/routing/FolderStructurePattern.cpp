/*
 * Recognises how the folders of a catalog are numbered or coded, describes those habits as prompt
 * text and names new folders in the same style. parse_segment splits one folder name into prefix
 * and label, make_path_infos does so for a whole catalog, and the remaining steps work on these
 * infos. suggest_new_folder starts from two labels and prefers an existing parent over a new
 * top-level folder. allocate_proposed_path starts from a full path and fits it in segment by
 * segment. Nothing is created on disk, and the only lasting data is a constant synonym table.
 */
#include "routing/FolderStructurePattern.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "routing/FolderPathText.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace {

using Catalog = FolderTreeCatalog::Catalog;
using Entry = FolderTreeCatalog::Entry;
using Kind = FolderStructurePattern::SegmentPattern::Kind;
using PathInfo = FolderStructurePattern::PathInfo;
using SegmentPattern = FolderStructurePattern::SegmentPattern;
using TopRangePattern = FolderStructurePattern::TopRangePattern;
using TokenSet = std::unordered_set<std::string>;

// These texts go back to the caller in SuggestedPath and tell which rule produced the path.
constexpr const char* kReasonMatchedParent = "matched existing parent folder label";
constexpr const char* kReasonRange = "continued top-level numbered range convention";
constexpr const char* kReasonNumbered = "continued top-level numeric prefix convention";
constexpr const char* kReasonAlpha = "continued top-level alphabetic prefix convention";

bool is_space(char ch)
{
    return FolderPathText::is_ascii_space(static_cast<unsigned char>(ch));
}

bool is_digit(char ch)
{
    return FolderPathText::is_ascii_digit(static_cast<unsigned char>(ch));
}

bool is_capital(char ch)
{
    return ch >= 'A' && ch <= 'Z';
}

std::string lower(std::string_view text)
{
    return FolderPathText::to_lower_ascii(text);
}

std::string join_path(const std::vector<std::string>& segments)
{
    std::string joined;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i != 0) {
            joined += '/';
        }
        joined += segments[i];
    }
    return joined;
}

std::string join_examples(const std::vector<std::string>& examples)
{
    std::string joined;
    for (std::size_t i = 0; i < examples.size(); ++i) {
        if (i != 0) {
            joined += ", ";
        }
        joined += examples[i];
    }
    return joined;
}

// Ignores ASCII case on both sides, so detector names may be written in any case.
bool contains_token(const std::vector<std::string>& values, std::string_view token)
{
    const std::string wanted = lower(token);
    return std::any_of(values.begin(), values.end(), [&](const std::string& value) { return lower(value) == wanted; });
}

// The value of the decimal digits text[begin, end), accumulated in 64 bits
// and saturated at the ceiling.
std::int32_t digit_value(std::string_view text, std::size_t begin, std::size_t end)
{
    // The limit is applied after each digit, not at the end, so the multiplication stays small
    // however many digits a folder name has.
    std::int64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), FolderStructurePattern::kNumberCeiling);
    }
    return static_cast<std::int32_t>(value);
}

// Returns begin itself when no digit stands there, so callers can take the difference as the
// length of the run.
std::size_t digit_run_end(std::string_view text, std::size_t begin)
{
    while (begin < text.size() && is_digit(text[begin])) {
        ++begin;
    }
    return begin;
}

std::size_t skip_spaces(std::string_view text, std::size_t begin)
{
    while (begin < text.size() && is_space(text[begin])) {
        ++begin;
    }
    return begin;
}

// 0 to 9 give 1, 99 gives 2 and 100 gives 3.
std::int32_t decimal_digits(std::int64_t value)
{
    std::int32_t digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// Copies the one-segment infos in catalog order, which also decides which examples the guidance
// shows.
std::vector<PathInfo> top_level_of(const std::vector<PathInfo>& infos)
{
    std::vector<PathInfo> top;
    for (const PathInfo& info : infos) {
        if (info.segments.size() == 1) {
            top.push_back(info);
        }
    }
    return top;
}

std::string sanitize(std::string_view label)
{
    return Utils::sanitize_path_label(std::string(label));
}

bool is_valid_path(const std::string& path)
{
    return FolderTreeCatalog::validate_relative_folder_path(path).valid;
}

// --- Guidance -------------------------------------------------------------------

std::string examples_clause(const std::vector<PathInfo>& top, Kind kind)
{
    // Takes the first three matching folders and shows their full names, prefix included, as in "
    // (examples: 10-19 Admin, 20-29 Finance)". Without a match the clause is empty and the
    // sentence around it still reads well.
    std::vector<std::string> examples;
    for (const PathInfo& info : top) {
        if (examples.size() == 3) {
            break;
        }
        if (!info.patterns.empty() && info.patterns.front().kind == kind) {
            examples.push_back(info.segments.front());
        }
    }
    if (examples.empty()) {
        return {};
    }
    return " (examples: " + join_examples(examples) + ")";
}

// Adds the texts of the plugin profiles that fit the conventions found in the catalog. The three
// flags must be set before this runs, because matching depends on them; a plugin cannot switch on
// a convention the folders do not show.
void append_plugin_profile_guidance(FolderStructurePattern::Profile& profile,
                                    std::span<const FolderStructurePluginProfile> profiles,
                                    bool include_new_folder_guidance)
{
    std::string block;
    for (const FolderStructurePluginProfile& plugin : profiles) {
        const std::string kind = lower(plugin.structure_kind);
        // Either the structure kind or one of the detectors is enough, but only together with the
        // flag of the same convention.
        const bool matches =
            (profile.johnny_decimal_like
             && (kind == "johnny_decimal" || kind == "johnny.decimal"
                 || contains_token(plugin.detectors, "johnny_decimal_like")))
            || (profile.numbered_prefix
                && (kind == "numbered_prefix" || contains_token(plugin.detectors, "numbered_prefix")))
            || (profile.alphabetic_prefix
                && (kind == "alphabetic_prefix" || contains_token(plugin.detectors, "alphabetic_prefix")));
        if (!matches) {
            continue;
        }
        profile.detected = true;
        profile.matched_profile_ids.push_back(plugin.id);
        // The heading is written once, before the first match, so without a match the guidance
        // stays unchanged.
        if (block.empty()) {
            block = "\nInstalled folder-structure plugin guidance:\n";
        }
        block += "- Matched profile: " + plugin.name + ".\n";
        block += plugin.prompt_guidance;
        if (include_new_folder_guidance) {
            block += plugin.new_folder_guidance;
        }
    }
    profile.guidance += block;
}

// --- Synonyms -------------------------------------------------------------------

const std::unordered_map<std::string, std::vector<std::string>>& synonym_table()
{
    // Keys and values must be lowercase words of at least two letters or digits, since they are
    // compared with the output of tokenize. The relation runs one way: "work" leads to "office",
    // but "office" has no row of its own.
    static const std::unordered_map<std::string, std::vector<std::string>> kTable = {
        {"admin", {"administration", "office", "records"}},
        {"applications", {"apps", "programs", "software", "tools"}},
        {"apps", {"applications", "programs", "software", "tools"}},
        {"archive", {"archives", "records"}},
        {"archives", {"archive", "records"}},
        {"document", {"documents", "files", "paperwork", "records"}},
        {"documents", {"document", "files", "paperwork", "records"}},
        {"finance", {"financial", "billing", "invoices", "receipts"}},
        {"financial", {"finance", "billing", "invoices", "receipts"}},
        {"image", {"images", "media", "photo", "photos", "pictures"}},
        {"images", {"image", "media", "photo", "photos", "pictures"}},
        {"installer", {"installers", "setup", "software", "programs"}},
        {"installers", {"installer", "setup", "software", "programs"}},
        {"media", {"image", "images", "photo", "photos", "video", "videos"}},
        {"photo", {"image", "images", "media", "photos", "pictures"}},
        {"photos", {"image", "images", "media", "photo", "pictures"}},
        {"program", {"programs", "software", "apps", "applications", "tools"}},
        {"programs", {"program", "software", "apps", "applications", "tools"}},
        {"software", {"programs", "apps", "applications", "installers", "tools"}},
        {"work", {"business", "clients", "office", "projects"}},
    };
    return kTable;
}

// --- New-folder proposals -------------------------------------------------------

std::pair<std::string, std::string> requested_labels(std::string_view parent, std::string_view folder)
{
    // Cleans both labels and empties the folder label when it adds nothing, that is when it is a
    // general word such as "misc" or repeats the parent. "Finance" with "finance" gives "Finance"
    // and an empty folder, which callers take as a request for the parent alone.
    std::string p = sanitize(parent);
    std::string f = sanitize(folder);
    if (FolderStructurePattern::is_general_subcategory(f) || lower(p) == lower(f)) {
        f.clear();
    }
    return {p, f};
}

// Points into the vector of infos it was chosen from, so that vector must outlive it and must not
// be changed meanwhile.
struct ParentCandidate {
    const PathInfo* info = nullptr;
    std::int32_t score = 0;
};

// An empty string is found in every string, so callers have to rule out empty labels first.
bool either_contains(const std::string& a, const std::string& b)
{
    return a.find(b) != std::string::npos || b.find(a) != std::string::npos;
}

// Scores each top-level folder against the wanted labels and returns the best one with at least 10
// points. For the parent "Financial", the folder "10-19 Finance" has the label "Finance"; neither
// word contains the other, but the synonym "finance" adds 10 points and is just enough.
std::optional<ParentCandidate> best_parent_candidate(const std::vector<PathInfo>& infos, std::string_view parent,
                                                     std::string_view folder)
{
    const std::string p = lower(sanitize(parent));
    const std::string f_label = sanitize(folder);
    const std::string f = lower(f_label);
    const bool folder_is_general = FolderStructurePattern::is_general_subcategory(f_label);
    TokenSet parent_tokens = FolderStructurePattern::tokenize(p);
    TokenSet folder_tokens = FolderStructurePattern::tokenize(f);
    // Only the wanted labels are widened with synonyms. The folder's own words stay as they are,
    // so a hit means that the folder really carries the word.
    FolderStructurePattern::add_aliases(parent_tokens);
    FolderStructurePattern::add_aliases(folder_tokens);

    std::optional<ParentCandidate> best;
    for (const PathInfo& info : infos) {
        if (info.segments.size() != 1) {
            continue;
        }
        const std::string k = lower(sanitize(info.label_path));
        std::int32_t score = 0;
        // Without this check an empty label would earn the points for a partial match.
        if (!k.empty() && !p.empty()) {
            if (k == p) {
                score += 18;
            } else if (either_contains(k, p)) {
                score += 8;
            }
            // A general folder label such as "misc" says nothing about the right parent, so it
            // earns no points for the label comparison.
            if (!folder_is_general) {
                if (k == f) {
                    score += 10;
                } else if (either_contains(k, f)) {
                    score += 4;
                }
            }
            const TokenSet candidate_tokens = FolderStructurePattern::tokenize(info.label_path);
            // A single shared parent word reaches the minimum of 10, while a shared folder word
            // gives only 3. The folder label thus mostly decides between parents that are already
            // plausible.
            for (const std::string& token : parent_tokens) {
                score += candidate_tokens.count(token) != 0 ? 10 : 0;
            }
            for (const std::string& token : folder_tokens) {
                score += candidate_tokens.count(token) != 0 ? 3 : 0;
            }
        }
        // Equal scores go to the smaller path, so the choice does not depend on the order of the
        // catalog.
        if (!best || score > best->score || (score == best->score && info.path < best->info->path)) {
            best = ParentCandidate{&info, score};
        }
    }
    // A partial match with the parent label gives 8 points, which does not suffice alone.
    if (!best || best->score < 10) {
        return std::nullopt;
    }
    return best;
}

// Names a new child in the style of its surroundings: a number inside the parent's range first,
// then the numbering of the siblings, then their letter codes, then the bare label. With the
// parent "10-19 Admin" and its child "11 Taxes", the label "Bills" becomes "12 Bills".
std::optional<std::string> make_child_segment(const PathInfo& parent, const std::vector<PathInfo>& infos,
                                              const std::string& label)
{
    const std::vector<PathInfo> siblings = FolderStructurePattern::direct_children_of(infos, parent.path);
    const SegmentPattern& own = parent.patterns.back();
    if (own.kind == Kind::Range) {
        const auto next = FolderStructurePattern::next_numbered_prefix(siblings,
                                                                       std::make_pair(own.range_start, own.range_end));
        // A full range ends the search; a number outside it would contradict the parent's name.
        if (!next) {
            return std::nullopt;
        }
        // The parent's width matters for ranges starting at zero: for "00-09" with no children the
        // width found is 1, and only the parent's 2 turns the number into "01".
        return FolderStructurePattern::format_number(next->first, std::max(own.width, next->second)) + " " + label;
    }
    if (const auto next = FolderStructurePattern::next_numbered_prefix(siblings, std::nullopt)) {
        return FolderStructurePattern::format_number(next->first, next->second) + " " + label;
    }
    if (const auto code = FolderStructurePattern::next_alpha_prefix(siblings)) {
        return *code + " " + label;
    }
    return label;
}

// With next_start 30, a span of 9 and width 2 the label "Travel" becomes "30-39 Travel".
// next_start must not be negative, so callers test for that value first.
std::string make_next_range_top_segment(const TopRangePattern& range, const std::string& label)
{
    return FolderStructurePattern::format_number(range.next_start, range.width) + "-"
        + FolderStructurePattern::format_number(range.next_start + range.span, range.width) + " " + label;
}

// Only the first label gets a number. The second becomes a folder inside the new one, where no
// siblings exist yet whose style could be followed.
std::optional<std::string> make_top_level_numbered_path(const std::vector<PathInfo>& top, const std::string& first,
                                                        const std::string& second)
{
    const auto next = FolderStructurePattern::next_numbered_prefix(top, std::nullopt);
    if (!next) {
        return std::nullopt;
    }
    std::string path = FolderStructurePattern::format_number(next->first, next->second) + " " + first;
    if (!second.empty()) {
        path += "/" + second;
    }
    return path;
}

std::optional<std::string> make_top_level_alpha_path(const std::vector<PathInfo>& top, const std::string& first,
                                                     const std::string& second)
{
    // Works like the numbered variant, with the next letter code in place of the number.
    const auto code = FolderStructurePattern::next_alpha_prefix(top);
    if (!code) {
        return std::nullopt;
    }
    std::string path = *code + " " + first;
    if (!second.empty()) {
        path += "/" + second;
    }
    return path;
}

// The normalized path when it validates and names no folder of the catalog.
std::optional<std::string> new_folder_path(const std::string& path, const Catalog& catalog)
{
    const auto validation = FolderTreeCatalog::validate_relative_folder_path(path);
    if (!validation.valid || catalog.find_existing(validation.normalized_path)) {
        return std::nullopt;
    }
    return validation.normalized_path;
}

bool validate_suggested_path(const std::string& path, const Catalog& catalog)
{
    return new_folder_path(path, catalog).has_value();
}

} // namespace

// --- Segments and path infos ------------------------------------------------------

std::vector<std::string> FolderStructurePattern::split_path(std::string_view text)
{
    // Drops empty segments and also splits at backslashes, unlike FolderPathText::split_path. An
    // empty text gives no segments at all, which direct_children_of uses as the depth of the root.
    std::vector<std::string> segments;
    std::string current;
    for (const char ch : text) {
        if (ch == '/' || ch == '\\') {
            if (!current.empty()) {
                segments.push_back(std::move(current));
                // A moved-from string has an unspecified content, so it is cleared before the next
                // segment is collected.
                current.clear();
            }
        } else {
            current.push_back(ch);
        }
    }
    if (!current.empty()) {
        segments.push_back(std::move(current));
    }
    return segments;
}

// The width is a minimum: 7 with width 2 gives "07", while 123 keeps its three digits.
std::string FolderStructurePattern::format_number(std::int32_t value, std::int32_t width)
{
    std::string text = std::to_string(value);
    if (width > 1 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return text;
}

// Tries the forms in a fixed order: range, number, letter code. A range has to be tried before a
// number, since both begin with digits. If nothing fits, the prefix stays empty and the whole
// trimmed name is the label.
FolderStructurePattern::SegmentPattern FolderStructurePattern::parse_segment(std::string_view name)
{
    SegmentPattern pattern;
    const std::string t = TextEncoding::trim_ascii(name);
    pattern.text = t;
    pattern.label = t;
    if (t.empty()) {
        return pattern;
    }

    const std::size_t j = digit_run_end(t, 0);
    if (j > 0) {
        if (j < t.size()) {
            // An area range such as "10-19 Admin".
            std::size_t pos = skip_spaces(t, j);
            if (pos < t.size() && t[pos] == '-') {
                const std::size_t second_begin = skip_spaces(t, pos + 1);
                const std::size_t second_end = digit_run_end(t, second_begin);
                const std::size_t d = second_end - second_begin;
                const std::size_t q = skip_spaces(t, second_end);
                // A range needs a second number and some text after it, so "10-19" alone is no
                // range. A space before the label is not required.
                if (d >= 1 && q < t.size()) {
                    const std::int32_t start = digit_value(t, 0, j);
                    const std::int32_t end = digit_value(t, second_begin, second_end);
                    // Rejects falling pairs, which are often dates: "2024-01 Report" has 2024 > 1
                    // and goes on to the numbered form, where it gets the prefix "2024-01" and the
                    // number 2024.
                    if (start <= end) {
                        pattern.kind = Kind::Range;
                        // Reaches up to the label, so for "10-19 Admin" the prefix is "10-19 "
                        // with its trailing space. The other two forms keep no space in the
                        // prefix.
                        pattern.prefix = t.substr(0, q);
                        pattern.label = TextEncoding::trim_ascii(std::string_view(t).substr(q));
                        pattern.range_start = start;
                        pattern.range_end = end;
                        pattern.width = static_cast<std::int32_t>(std::max(j, d));
                        return pattern;
                    }
                }
            }
        }
        // A numbered name such as "01 Inbox" or "11.01 Receipts".
        std::size_t e = j;
        // Includes one further group of digits in the prefix. Without a digit after the separator
        // the prefix ends at the first run, and the name then fails the test for a space below.
        if (t.size() >= j + 2 && (t[j] == '-' || t[j] == '.' || t[j] == '_') && is_digit(t[j + 1])) {
            e = digit_run_end(t, j + 1);
        }
        if (e < t.size() && is_space(t[e])) {
            const std::size_t label_begin = skip_spaces(t, e);
            if (label_begin < t.size()) {
                pattern.kind = Kind::Numbered;
                pattern.prefix = t.substr(0, e);
                pattern.label = TextEncoding::trim_ascii(std::string_view(t).substr(label_begin));
                // Only the first run of digits counts: "11.01 Receipts" has the prefix "11.01",
                // but the number 11 and the width 2. Code that needs the part after the dot has to
                // read it from the prefix.
                pattern.number = digit_value(t, 0, j);
                pattern.width = static_cast<std::int32_t>(j);
                return pattern;
            }
        }
    }

    // A capital-letter code such as "HR Personnel".
    std::size_t k = 0;
    while (k < t.size() && is_capital(t[k])) {
        ++k;
    }
    // Two to four capitals followed by whitespace. "HR Personnel" has the code "HR", while "PDF"
    // alone, "A Team" and "INVOICES old" stay plain. As the name is trimmed, the whitespace
    // guarantees that a label follows.
    if (k >= 2 && k <= 4 && t.size() > k && is_space(t[k])) {
        pattern.kind = Kind::AlphaCode;
        pattern.prefix = t.substr(0, k);
        pattern.label = TextEncoding::trim_ascii(std::string_view(t).substr(k + 1));
    }
    return pattern;
}

// Keeps the catalog order and fills segments and patterns in parallel, one pattern for each
// segment, so that patterns.back() describes the folder itself. The label path of "10-19 Admin/11
// Taxes" is "Admin/Taxes".
std::vector<FolderStructurePattern::PathInfo> FolderStructurePattern::make_path_infos(const Catalog& catalog)
{
    std::vector<PathInfo> infos;
    infos.reserve(catalog.entries.size());
    for (const Entry& entry : catalog.entries) {
        PathInfo info;
        info.path = entry.relative_path;
        info.segments = split_path(info.path);
        std::vector<std::string> labels;
        labels.reserve(info.segments.size());
        for (const std::string& segment : info.segments) {
            SegmentPattern pattern = parse_segment(segment);
            labels.push_back(pattern.label.empty() ? pattern.text : pattern.label);
            info.patterns.push_back(std::move(pattern));
        }
        info.label_path = join_path(labels);
        infos.push_back(std::move(info));
    }
    return infos;
}

std::vector<FolderStructurePattern::PathInfo> FolderStructurePattern::direct_children_of(
    const std::vector<PathInfo>& infos, const std::string& parent)
{
    // For an empty parent the depth is 0 and the prefix empty, so the top-level folders are
    // returned.
    const std::size_t depth = split_path(parent).size();
    // The closing slash keeps a parent "Work" from claiming the children of "Workshop".
    const std::string prefix = parent.empty() ? std::string() : parent + "/";
    std::vector<PathInfo> children;
    for (const PathInfo& info : infos) {
        if (info.segments.size() == depth + 1 && info.path.compare(0, prefix.size(), prefix) == 0) {
            children.push_back(info);
        }
    }
    return children;
}

FolderStructurePattern::TopRangePattern FolderStructurePattern::infer_top_range_pattern(
    const std::vector<PathInfo>& top)
{
    std::vector<const SegmentPattern*> ranges;
    for (const PathInfo& info : top) {
        if (!info.patterns.empty() && info.patterns.front().kind == Kind::Range) {
            ranges.push_back(&info.patterns.front());
        }
    }
    // At least two ranges are needed, and they must make up at least half of the top level: 2 of 4
    // folders are enough, 2 of 5 are not, as 4 < 5.
    if (ranges.size() < 2 || ranges.size() * 2 < top.size()) {
        return {};
    }

    TopRangePattern result;
    result.valid = true;
    // The first range sets the size of a new one, so "10-19" gives a span of 9. The other ranges
    // may be wider or narrower; the gap search below allows for that.
    result.span = ranges.front()->range_end - ranges.front()->range_start;
    std::int64_t largest_end = 0;
    std::int64_t smallest_start = ranges.front()->range_start;
    for (const SegmentPattern* range : ranges) {
        largest_end = std::max<std::int64_t>(largest_end, range->range_end);
        smallest_start = std::min<std::int64_t>(smallest_start, range->range_start);
        result.width = std::max(result.width, range->width);
    }
    const std::int64_t span = result.span;

    // After the last range, while the numbers keep their digit count.
    const std::int64_t after = largest_end + 1;
    // After 10-19 and 20-29 this gives 30. With 90-99 in use the next number would be 100, whose
    // three digits exceed the width of 2, so the gaps are searched instead. The other condition
    // keeps the end of the new range within 32 bits.
    if (after + span < (std::int64_t{1} << 31) && decimal_digits(after) <= result.width) {
        result.next_start = static_cast<std::int32_t>(after);
        return result;
    }

    // Otherwise the first gap, in steps of one range from the smallest start.
    result.next_start = -1;
    const std::int64_t last_start = largest_end - span;
    std::int64_t candidate = smallest_start;
    while (candidate <= last_start) {
        std::int64_t blocking_end = -1;
        for (const SegmentPattern* range : ranges) {
            // Overlap test for two closed intervals; a shared end number already counts. With
            // 10-19, 30-39 and 90-99 in use, candidate 10 is blocked up to 19, and 20 to 29
            // touches nothing, so 20 is chosen.
            if (range->range_end >= candidate && range->range_start <= candidate + span) {
                blocking_end = std::max<std::int64_t>(blocking_end, range->range_end);
            }
        }
        if (blocking_end < 0) {
            result.next_start = static_cast<std::int32_t>(candidate);
            break;
        }
        // Every step up to the blocking range's end overlaps that range too.
        const std::int64_t step = span + 1;
        // Jumps past the blocking range in one go while staying on the grid. If 10-59 blocks
        // candidate 10 and the span is 9, the step is 10 and the jump (49 / 10 + 1) * 10 = 50,
        // which leads to 60. Single steps would take very long across a huge range. The jump is at
        // least one step, so the loop ends.
        candidate += ((blocking_end - candidate) / step + 1) * step;
    }
    return result;
}

std::optional<std::pair<std::int32_t, std::int32_t>> FolderStructurePattern::next_numbered_prefix(
    const std::vector<PathInfo>& siblings, std::optional<std::pair<std::int32_t, std::int32_t>> range)
{
    // Returns the next free number together with the width to print it in. The last segment of
    // each info is examined, so the siblings may lie at any depth. Siblings without a number still
    // count in the total below.
    std::set<std::int64_t> used;
    std::int32_t width = 0;
    std::size_t count = 0;
    std::int64_t running = 0;
    for (const PathInfo& info : siblings) {
        if (info.patterns.empty() || info.patterns.back().kind != Kind::Numbered) {
            continue;
        }
        const SegmentPattern& pattern = info.patterns.back();
        used.insert(pattern.number);
        width = std::max(width, pattern.width);
        ++count;
        if (running == 0 || running > pattern.number) {
            running = pattern.number;
        }
    }

    if (!range) {
        // Without a range to follow, the siblings must show the habit themselves: at least two
        // numbered folders, and at least half of all of them.
        if (count < 2 || count * 2 < siblings.size()) {
            return std::nullopt;
        }
        // With positive numbers the count starts at the smallest one in use, so gaps are filled
        // before the sequence grows: "01 Inbox" and "03 Work" lead to 2 with width 2, printed as
        // "02".
        std::int64_t number = running <= 1 ? 1 : running;
        while (used.count(number) != 0) {
            ++number;
        }
        return std::make_pair(static_cast<std::int32_t>(number), width);
    }

    const std::int64_t start = range->first;
    const std::int64_t end = range->second;
    // Here no minimum of siblings applies, since the parent's range already sets the style. An
    // empty "10-19" gives 11 with width 2.
    width = std::max(width, decimal_digits(std::max<std::int64_t>(start, 0)));
    // Leaves out the first number of the range, unless the range consists of a single number.
    // Sibling numbers outside the range have no effect.
    for (std::int64_t number = start < end ? start + 1 : start; number <= end; ++number) {
        if (used.count(number) == 0) {
            return std::make_pair(static_cast<std::int32_t>(number), width);
        }
    }
    return std::nullopt;
}

std::optional<std::string> FolderStructurePattern::next_alpha_prefix(const std::vector<PathInfo>& siblings)
{
    std::vector<std::string> codes;
    for (const PathInfo& info : siblings) {
        if (!info.patterns.empty() && info.patterns.back().kind == Kind::AlphaCode) {
            codes.push_back(info.patterns.back().prefix);
        }
    }
    // The same rule as for numbers: at least two codes, carried by at least half of the siblings.
    if (codes.size() < 2 || codes.size() * 2 < siblings.size()) {
        return std::nullopt;
    }
    // Codes of mixed length have no clear successor. Equal length also makes plain string
    // comparison find the last code.
    if (std::any_of(codes.begin(), codes.end(),
                    [&](const std::string& code) { return code.size() != codes.front().size(); })) {
        return std::nullopt;
    }
    std::string next = *std::max_element(codes.begin(), codes.end());
    // Counts up like a number with letters as digits: after "IT" comes "IU", after "AZ" the Z
    // turns into A and the carry gives "BA". The result lies after each existing code and is
    // therefore unused. "ZZ" has no successor.
    for (std::size_t i = next.size(); i-- > 0;) {
        if (next[i] < 'Z') {
            ++next[i];
            return next;
        }
        next[i] = 'A';
    }
    return std::nullopt;
}

// --- Profile ----------------------------------------------------------------------

FolderStructurePattern::Profile FolderStructurePattern::infer_profile(
    const Catalog& catalog, std::span<const FolderStructurePluginProfile> profiles, bool include_new_folder_guidance)
{
    // Determines the flags from the folders first, then writes the guidance, and adds the plugin
    // texts last. The guidance stays empty when no convention is found.
    const std::vector<PathInfo> infos = make_path_infos(catalog);
    const std::vector<PathInfo> top = top_level_of(infos);
    const TopRangePattern range = infer_top_range_pattern(top);

    std::size_t numbered_children = 0;
    for (const PathInfo& info : top) {
        if (info.patterns.front().kind != Kind::Range) {
            continue;
        }
        for (const PathInfo& child : direct_children_of(infos, info.path)) {
            if (child.patterns.back().kind == Kind::Numbered) {
                ++numbered_children;
            }
        }
    }

    Profile profile;
    // Ranges alone are not enough; at least two numbered folders must lie directly inside them,
    // counted over all ranges together.
    profile.johnny_decimal_like = range.valid && numbered_children >= 2;
    profile.numbered_prefix = next_numbered_prefix(top, std::nullopt).has_value();
    profile.alphabetic_prefix = next_alpha_prefix(top).has_value();
    profile.detected = profile.johnny_decimal_like || profile.numbered_prefix || profile.alphabetic_prefix;

    if (profile.detected) {
        std::string& text = profile.guidance;
        text = "\nDetected folder structure conventions:\n";
        // When the ranges are described, the numbered sentence is left out, although both flags
        // may be set. Letter codes are described independently of either.
        if (profile.johnny_decimal_like) {
            text += "- Top-level folders look Johnny.Decimal-like: numbered ranges followed by labels";
            text += examples_clause(top, Kind::Range);
            text += ". Child folders commonly use numbers inside the parent range.";
            if (include_new_folder_guidance) {
                text += " Preserve those prefixes when proposing a missing folder.";
            }
            text += "\n";
        } else if (profile.numbered_prefix) {
            text += "- Sibling folders commonly use leading numeric prefixes before human labels";
            text += examples_clause(top, Kind::Numbered);
            text += ".";
            if (include_new_folder_guidance) {
                text += " Continue that prefix style when suggesting a new peer folder.";
            }
            text += "\n";
        }
        if (profile.alphabetic_prefix) {
            text += "- Some sibling folders use leading alphabetic code prefixes before human labels";
            text += examples_clause(top, Kind::AlphaCode);
            text += ". Treat those codes as literal folder-name prefixes.";
            if (include_new_folder_guidance) {
                text += " Preserve the style when proposing new folders.";
            }
            text += "\n";
        }
        text += "- Match content against the human label after any leading code/range prefix, but return the full "
                "literal folder path including prefixes.\n";
    }
    append_plugin_profile_guidance(profile, profiles, include_new_folder_guidance);
    return profile;
}

// --- Labels -----------------------------------------------------------------------

std::unordered_set<std::string> FolderStructurePattern::tokenize(std::string_view text)
{
    return FolderPathText::tokenize(text);
}

void FolderStructurePattern::add_aliases(std::unordered_set<std::string>& tokens)
{
    const auto& table = synonym_table();
    // Collected first and inserted afterwards, because inserting into the set while walking it can
    // invalidate the iterators. It also limits the expansion to one step: "installer" adds
    // "software", but not the "apps" listed under "software".
    std::vector<std::string> added;
    for (const std::string& token : tokens) {
        if (auto row = table.find(token); row != table.end()) {
            added.insert(added.end(), row->second.begin(), row->second.end());
        }
    }
    tokens.insert(added.begin(), added.end());
}

bool FolderStructurePattern::is_general_subcategory(std::string_view label)
{
    // An empty label counts as general, so callers need no separate check for it.
    const std::string cleaned = lower(sanitize(label));
    return cleaned.empty() || cleaned == "misc" || cleaned == "general" || cleaned == "miscellaneous"
        || cleaned == "uncategorized";
}

std::string FolderStructurePattern::human_label_path(std::string_view path)
{
    const auto validation = FolderTreeCatalog::validate_relative_folder_path(path);
    // A path that does not validate is still split and cleaned as written, so the caller gets a
    // label in that case too.
    const std::string source = validation.valid ? validation.normalized_path : std::string(path);
    std::vector<std::string> labels;
    for (const std::string& segment : split_path(source)) {
        SegmentPattern pattern = parse_segment(segment);
        labels.push_back(pattern.label.empty() ? std::move(pattern.text) : std::move(pattern.label));
    }
    return join_path(labels);
}

// --- New folders --------------------------------------------------------------------

std::optional<std::pair<std::string, std::string>> FolderStructurePattern::proposed_child_location(
    const Catalog& catalog, std::string_view parent_label, std::string_view folder_label)
{
    // Needs both labels after cleaning. Returns the parent's literal path with the bare folder
    // label; no prefix is chosen and nothing is checked against existing children.
    const auto [p, f] = requested_labels(parent_label, folder_label);
    if (p.empty() || f.empty()) {
        return std::nullopt;
    }
    const std::vector<PathInfo> infos = make_path_infos(catalog);
    const auto candidate = best_parent_candidate(infos, p, f);
    if (!candidate) {
        return std::nullopt;
    }
    return std::make_pair(candidate->info->path, f);
}

std::optional<FolderStructurePattern::SuggestedPath> FolderStructurePattern::suggest_new_folder(
    const Catalog& catalog, std::string_view parent_label, std::string_view folder_label,
    std::span<const FolderStructurePluginProfile> profiles)
{
    // Tries an existing parent first, then a new top-level folder by range, number and letter
    // code, in this order. The returned path has passed validation and was not found in the
    // catalog.
    const auto [p, f] = requested_labels(parent_label, folder_label);
    if (p.empty()) {
        return std::nullopt;
    }
    const std::vector<PathInfo> infos = make_path_infos(catalog);

    if (const auto candidate = best_parent_candidate(infos, p, f)) {
        if (f.empty()) {
            return std::nullopt; // the matching folder itself is the place
        }
        const auto segment = make_child_segment(*candidate->info, infos, f);
        if (!segment) {
            return std::nullopt;
        }
        // If this path is invalid or already taken, the search goes on with the top-level
        // conventions.
        if (auto path = new_folder_path(candidate->info->path + "/" + *segment, catalog)) {
            return SuggestedPath{std::move(*path), kReasonMatchedParent};
        }
    }

    const std::vector<PathInfo> top = top_level_of(infos);
    // Only the three flags are used here; the guidance text that comes with them is dropped.
    const Profile profile = infer_profile(catalog, profiles, true);

    if (profile.johnny_decimal_like) {
        const TopRangePattern range = infer_top_range_pattern(top);
        if (!range.valid || range.next_start < 0) {
            return std::nullopt;
        }
        std::string path = make_next_range_top_segment(range, p);
        if (!f.empty()) {
            // The first child skips the start of the range, just as next_numbered_prefix does.
            // With next_start 30, span 9 and the labels "Finance" and "Invoices" the path is
            // "30-39 Finance/31 Invoices".
            const std::int32_t first = range.span != 0 ? range.next_start + 1 : range.next_start;
            path += "/" + format_number(first, range.width) + " " + f;
        }
        if (auto normalized = new_folder_path(path, catalog)) {
            return SuggestedPath{std::move(*normalized), kReasonRange};
        }
    }
    if (profile.numbered_prefix) {
        const auto path = make_top_level_numbered_path(top, p, f);
        if (path && validate_suggested_path(*path, catalog)) {
            return SuggestedPath{*path, kReasonNumbered};
        }
    }
    if (profile.alphabetic_prefix) {
        const auto path = make_top_level_alpha_path(top, p, f);
        if (path && validate_suggested_path(*path, catalog)) {
            return SuggestedPath{*path, kReasonAlpha};
        }
    }
    // Without a matching parent or a convention to continue, no name is made up.
    return std::nullopt;
}

// --- Allocation of proposed paths ---------------------------------------------------

std::optional<std::string> FolderStructurePattern::allocate_proposed_path(const Catalog& catalog,
                                                                         std::string_view proposed,
                                                                         const ListChildren& list_children)
{
    constexpr std::size_t kMaxSegments = 8;
    const auto validation = FolderTreeCatalog::validate_relative_folder_path(proposed);
    if (!validation.valid) {
        return std::nullopt;
    }
    const std::vector<std::string> segments = split_path(validation.normalized_path);
    if (segments.size() > kMaxSegments) {
        return std::nullopt;
    }

    // A working copy, to which the folders named below are added. Later segments then see them as
    // parents and siblings, while the caller's catalog stays unchanged.
    std::vector<Entry> working = catalog.entries;
    std::unordered_set<std::string> known;
    for (const Entry& entry : working) {
        known.insert(entry.relative_path);
    }
    std::string current;

    for (const std::string& segment : segments) {
        // The callback is optional and can supply folders the catalog lacks, so that their numbers
        // count as used. It is also asked about folders this loop has only just named; giving no
        // value for one that does not exist yet ends the allocation, an empty list does not.
        if (list_children) {
            const auto children = list_children(current);
            if (!children) {
                return std::nullopt;
            }
            for (const Entry& child : *children) {
                // A folder that is already known is not added twice, as a duplicate would distort
                // the share of numbered siblings.
                if (known.insert(child.relative_path).second) {
                    working.push_back(child);
                }
            }
        }
        const std::string candidate = current.empty() ? segment : current + "/" + segment;
        // Rebuilt for each segment, because working may have grown since the last one.
        const Catalog view(working);
        if (const auto existing = view.find_existing(candidate)) {
            // Continues with the path as the catalog returns it. If each segment exists, the
            // result is simply that existing path.
            current = *existing;
            continue;
        }

        const std::vector<PathInfo> infos = make_path_infos(view);
        const SegmentPattern proposed_segment = parse_segment(segment);
        std::string name;
        // At the top level a range style wins over numbers, and numbers over letter codes. The
        // prefix in the proposal is replaced: "05 Travel" beside 10-19 and 20-29 becomes "30-39
        // Travel". Without a convention the proposed text is kept as it is.
        if (current.empty()) {
            const std::vector<PathInfo> top = top_level_of(infos);
            const TopRangePattern range = infer_top_range_pattern(top);
            if (!range.valid) {
                if (auto numbered = make_top_level_numbered_path(top, proposed_segment.label, {})) {
                    name = std::move(*numbered);
                } else if (auto coded = make_top_level_alpha_path(top, proposed_segment.label, {})) {
                    name = std::move(*coded);
                } else {
                    name = proposed_segment.text;
                }
            } else if (range.next_start < 0) {
                return std::nullopt;
            } else {
                name = make_next_range_top_segment(range, proposed_segment.label);
            }
        } else {
            // The patterns of the parent and of its own parent are needed below, and they are
            // found through the exact path.
            const auto parent = std::find_if(infos.begin(), infos.end(),
                                             [&](const PathInfo& info) { return info.path == current; });
            if (parent == infos.end()) {
                return std::nullopt;
            }
            const Profile profile = infer_profile(view, {}, true);
            const SegmentPattern& own = parent->patterns.back();
            // The proposed prefix is dropped only where a convention or the parent's range governs
            // the names; otherwise it is treated as part of the name.
            const std::string& label =
                (profile.detected || own.kind == Kind::Range) ? proposed_segment.label : proposed_segment.text;

            // True for a parent like "11 Taxes" inside "10-19 Admin". A parent that has a dot in
            // its own prefix, such as "11.01", is excluded, so no third level of numbers is built.
            const bool numbered_category = parent->patterns.size() >= 2
                && parent->patterns[parent->patterns.size() - 2].kind == Kind::Range && own.kind == Kind::Numbered
                && own.prefix.find('.') == std::string::npos;
            if (numbered_category) {
                // A Johnny.Decimal identifier inside the category: "11.03 Receipts".
                const std::string stem = own.prefix + ".";
                std::set<std::int32_t> used;
                for (const PathInfo& child : direct_children_of(infos, current)) {
                    const std::string& prefix = child.patterns.back().prefix;
                    // The dot in the stem keeps "112" from passing for a child of 11. With "11.01"
                    // and "11.02" present the used numbers are 1 and 2, so the next name starts
                    // with "11.03".
                    if (prefix.compare(0, stem.size(), stem) != 0 || prefix.size() == stem.size()) {
                        continue;
                    }
                    const std::string rest = prefix.substr(stem.size());
                    if (std::all_of(rest.begin(), rest.end(), is_digit)) {
                        used.insert(digit_value(rest, 0, rest.size()));
                    }
                }
                std::int32_t number = 1;
                // The identifier has two digits, so the search stops after 99 and a full category
                // gives no result.
                while (number <= 99 && used.count(number) != 0) {
                    ++number;
                }
                if (number > 99) {
                    return std::nullopt;
                }
                name = stem + format_number(number, 2) + " " + label;
            } else {
                auto child = make_child_segment(*parent, infos, label);
                if (!child) {
                    return std::nullopt;
                }
                name = std::move(*child);
            }
        }

        current = current.empty() ? name : current + "/" + name;
        // Registers the new folder, so that the next segment finds it as its parent.
        Entry added;
        added.relative_path = current;
        added.depth = static_cast<std::int32_t>(split_path(current).size());
        known.insert(current);
        working.push_back(std::move(added));
    }

    // A prefix added to a long label can push a segment or the whole path over
    // the limits; such a path could never be created.
    if (!is_valid_path(current)) {
        return std::nullopt;
    }
    return current;
}
