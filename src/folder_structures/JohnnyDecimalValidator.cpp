/*
 * Checks a folder tree against the Johnny.Decimal numbering rules and collects the findings in a
 * report that can be printed as text. validate_archive tests the root, scans the tree once and
 * sorts the top-level folders into valid areas, malformed areas and others. Each valid area goes
 * to check_area, which judges its direct children; item names are checked from the same catalog
 * when the scope asks for it. The parsers return error text, so one bad name does not end the run.
 * Findings pass through one IssueList into the report, in the order the checks run.
 */
#include "folder_structures/JohnnyDecimalValidator.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "folder_structures/JohnnyDecimalArchiveIndex.hpp"
#include "folder_structures/JohnnyDecimalItemAnalysis.hpp"
#include "folder_structures/JohnnyDecimalNames.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <QCoreApplication>
#include <QString>

#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using Issue = JohnnyDecimalValidator::Issue;
using Severity = JohnnyDecimalValidator::Severity;
using Entry = FolderTreeCatalog::Entry;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns the position after the run of digits, or pos itself when there is none; parse_area_id
// relies on that to detect a missing range end.
std::size_t skip_digits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && is_digit(text[pos])) {
        ++pos;
    }
    return pos;
}

std::size_t skip_spaces(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && TextEncoding::is_ascii_space(text[pos])) {
        ++pos;
    }
    return pos;
}

// Expects digits alone. Stopping early keeps the value far from int overflow: "12345678" returns
// 1234567 after seven digits.
int to_int(std::string_view digits)
{
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value > 1000000) {
            return value; // large enough to fail every range rule
        }
    }
    return value;
}

// area_like says that the name begins with a digit, valid that it meets every rule. A name with
// area_like set and valid unset carries its reason in error.
struct AreaId {
    bool area_like = false;
    bool valid = false;
    int start = -1;
    int end = -1;
    int width = 0;
    std::string label;
    std::string error;
};

// Reads a range and a label, with optional spaces around the hyphen and before the label. In "20 -
// 29 Work" the first digits end at 2, the hyphen is at 3, the second digits run from 5 to 7, and
// the label starts at 8.
AreaId parse_area_id(std::string_view raw)
{
    AreaId id;
    const std::string_view name = TextEncoding::trim_ascii_view(raw);
    if (name.empty() || !is_digit(name.front())) {
        return id;
    }
    id.area_like = true;
    const std::size_t start_end = skip_digits(name, 0);
    std::size_t pos = skip_spaces(name, start_end);
    if (pos >= name.size() || name[pos] != '-') {
        id.error = "Expected an area range like 20-29 Work.";
        return id;
    }
    pos = skip_spaces(name, pos + 1);
    const std::size_t end_start = pos;
    const std::size_t end_end = skip_digits(name, pos);
    if (end_end == end_start) {
        id.error = "Expected a range end after the hyphen.";
        return id;
    }
    pos = skip_spaces(name, end_end);
    if (pos >= name.size()) {
        id.error = "Expected a label after the area range.";
        return id;
    }
    const std::size_t start_digits = start_end;
    const std::size_t end_digits = end_end - end_start;
    id.start = to_int(name.substr(0, start_digits));
    id.end = to_int(name.substr(end_start, end_digits));
    // Equals 2 for a valid area, given the check below; check_area passes it on as the digit count
    // its categories must have.
    id.width = static_cast<int>(std::max(start_digits, end_digits));
    id.label = TextEncoding::trim_ascii(name.substr(pos));
    // Counting digits rather than testing values rejects "020-029", which would give the numbers
    // 20 and 29.
    if (start_digits != 2 || end_digits != 2) {
        id.error = "Use two-digit area ranges such as 20-29 Work.";
        return id;
    }
    // Accepts 20-29 but not 21-30, which does not start on a multiple of ten, nor 20-39, which
    // spans more than ten numbers.
    if (id.start % 10 != 0 || id.end != id.start + 9 || id.end > 99) {
        id.error = "Use decade area ranges such as 20-29 Work.";
        return id;
    }
    if (id.label.empty()) {
        id.error = "Expected a label after the area range.";
        return id;
    }
    id.valid = true;
    return id;
}

struct CategoryId {
    bool category_like = false;
    bool valid = false;
    int number = -1;
    int digits = 0;
    std::string label;
    std::string error;
};

// Reads a category name such as "21 Projects". "21.03 Receipts" keeps number 21 and label
// "Receipts" but is invalid because of its second number; "21Projects" and "21-Projects" fail for
// want of a space after the digits.
CategoryId parse_category_id(std::string_view raw, int expected_digits)
{
    CategoryId id;
    const std::string_view name = TextEncoding::trim_ascii_view(raw);
    if (name.empty() || !is_digit(name.front())) {
        return id;
    }
    id.category_like = true;
    std::size_t pos = skip_digits(name, 0);
    // Stored before any later check can fail, so check_area can still test the range and find
    // duplicates for a malformed name.
    id.number = to_int(name.substr(0, pos));
    id.digits = static_cast<int>(pos);
    bool second_number = false;
    if (pos + 1 < name.size() && (name[pos] == '-' || name[pos] == '.' || name[pos] == '_') &&
        is_digit(name[pos + 1])) {
        pos = skip_digits(name, pos + 1);
        if (pos >= name.size()) {
            id.error = "Expected a label after the category number.";
            return id;
        }
        second_number = true;
    }
    const std::size_t after = skip_spaces(name, pos);
    if (after == pos || after >= name.size()) {
        id.error = "Expected a label after the category number.";
        return id;
    }
    id.label = TextEncoding::trim_ascii(name.substr(after));
    // The label is already set here, so a name with a wrong number still takes part in the
    // duplicate label check.
    if (second_number) {
        id.error = "Use a two-digit category ID at the area level.";
    } else if (id.digits != expected_digits) {
        id.error = "Use a two-digit category ID inside the area range.";
    } else if (id.label.empty()) {
        id.error = "Expected a label after the category number.";
    } else {
        id.valid = true;
    }
    return id;
}



// Pads with a zero on the left, 1 to "01"; text of two or more characters stays as it is.
std::string two_digits(int value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

// The context must be the one given to QT_TRANSLATE_NOOP at the call sites, or the lookup misses
// and the source text comes back.
std::string translated(const char* text)
{
    return QCoreApplication::translate("JohnnyDecimalValidator", text).toStdString();
}

// Holds a reference to the vector and owns nothing, so the report it was built on must outlive it.
class IssueList {
public:
    explicit IssueList(std::vector<Issue>& issues) : issues_(issues) {}

    void add(Severity severity, const char* code, std::string title, std::string path, std::string details,
             std::string fix)
    {
        issues_.push_back({severity, code, std::move(title), std::move(path), std::move(details), std::move(fix)});
    }

private:
    std::vector<Issue>& issues_;
};

// Judges the direct children of one valid area and adds its good categories to category_count,
// which runs on across areas. A child can raise several issues: "7 Misc" in 20-29 is both
// malformed and outside the range.
void check_area(const std::vector<Entry>& entries, const Entry& area_entry, const AreaId& area, IssueList& out,
                int& category_count)
{
    std::map<int, std::vector<std::string>> by_number;
    std::map<std::string, std::vector<std::string>> by_label;
    int children = 0;
    int valid_categories = 0;
    // The slash stops an area from claiming the children of another whose name merely begins the
    // same.
    const std::string prefix = area_entry.relative_path + "/";
    for (const Entry& child : entries) {
        if (child.depth != area_entry.depth + 1 || !child.relative_path.starts_with(prefix)) {
            continue;
        }
        ++children;
        const CategoryId id = parse_category_id(JohnnyDecimalNames::basename(child.relative_path), area.width);
        if (!id.category_like) {
            out.add(Severity::Warning, "missing_category_id", "Missing category ID", child.relative_path,
                    "This direct child of an area does not start with a Johnny.Decimal category number.",
                    "Rename it to the next free number inside " + area_entry.relative_path + ", for example " +
                        two_digits(area.start + 1) + " Label.");
            continue;
        }
        // Malformed names are counted too, so "21 Work" and "21.03 Notes" clash over number 21.
        by_number[id.number].push_back(child.relative_path);
        if (!id.label.empty()) {
            by_label[JohnnyDecimalNames::normalized_label(id.label)].push_back(child.relative_path);
        }
        if (!id.valid) {
            out.add(Severity::Error, "category_id_malformed", "Malformed category ID", child.relative_path,
                    id.error.empty() ? "This folder looks like a Johnny.Decimal category but its ID is not valid."
                                     : id.error,
                    "Use a two-digit category number followed by a label, for example 21 Projects.");
        }
        const bool inside = id.number >= area.start && id.number <= area.end;
        if (!inside) {
            out.add(Severity::Error, "category_outside_area_range", "Category outside area range",
                    child.relative_path, "This category number does not belong inside the parent area range.",
                    "Move it under the matching area or rename it to a free number inside " +
                        area_entry.relative_path + ".");
        } else if (id.valid) {
            // A child counts as a category only when it is both well formed and inside the range.
            ++valid_categories;
            ++category_count;
        }
    }
    // Gives one issue per number, not per folder; it points at the first path in catalog order.
    for (const auto& [number, paths] : by_number) {
        if (paths.size() > 1) {
            out.add(Severity::Error, "duplicate_category_number", "Duplicate category number", paths.front(),
                    "The category number " + std::to_string(number) + " is used more than once inside this area.",
                    "Keep one folder for the number and rename the duplicate to a free number in the same range.");
        }
    }
    for (const auto& [label, paths] : by_label) {
        if (!label.empty() && paths.size() > 1) {
            out.add(Severity::Warning, "duplicate_category_label", "Duplicate category label", paths.front(),
                    "More than one sibling category uses the same human label.",
                    "Keep category labels distinct so routing can choose the intended destination.");
        }
    }
    // Children that are all malformed, unnumbered or out of range leave the area without a usable
    // category, so they lead to the same warning as no children at all.
    if (children == 0 || valid_categories == 0) {
        out.add(Severity::Warning, "area_missing_categories", "Area has no category folders",
                area_entry.relative_path, "This area does not contain any recognizable direct category folders.",
                "Add category folders with two-digit numbers inside the area range.");
    }
}

// Builds the index from the catalog already scanned, so the same depth and entry limits apply to
// items. The flags are tested one by one, since an item can be in the wrong category and a
// duplicate at once; missing and malformed exclude each other.
void check_items(const fs::path& root, const FolderTreeCatalog::Catalog& catalog, JohnnyDecimalValidator::Report& report,
                 IssueList& out)
{
    const auto index = JohnnyDecimalArchiveIndex::from_catalog(root, catalog);
    const auto items = JohnnyDecimalItemAnalysis::analyze(index);
    // Set even when there are no items, so that the report shows a count of 0 rather than no line.
    report.item_checks_run = true;
    report.items_checked = items.size();
    const std::string fix = translated(QT_TRANSLATE_NOOP("JohnnyDecimalValidator", "Use a folder name such as 21.03 Project name."));
    for (const auto& item : items) {
        if (item.missing_id) {
            out.add(Severity::Warning, "missing_item_id", translated(QT_TRANSLATE_NOOP("JohnnyDecimalValidator", "Missing item ID")), item.path,
                    translated(QT_TRANSLATE_NOOP("JohnnyDecimalValidator", "This direct child of a category has no item ID.")), fix);
        }
        if (item.malformed_id) {
            out.add(Severity::Error, "item_id_malformed", translated(QT_TRANSLATE_NOOP("JohnnyDecimalValidator", "Malformed item ID")), item.path,
                    translated(QT_TRANSLATE_NOOP("JohnnyDecimalValidator", "Expected two digits, a dot, two digits, a space, and a title.")), fix);
        }
        if (item.wrong_category) {
            out.add(Severity::Error, "item_category_mismatch", translated(QT_TRANSLATE_NOOP("JohnnyDecimalValidator", "Item in wrong category")), item.path,
                    translated(QT_TRANSLATE_NOOP("JohnnyDecimalValidator", "The item ID prefix differs from its parent category.")),
                    translated(QT_TRANSLATE_NOOP("JohnnyDecimalValidator", "Move the item to its matching category or correct its ID.")));
        }
        if (item.duplicate_id) {
            out.add(Severity::Error, "duplicate_item_id", translated(QT_TRANSLATE_NOOP("JohnnyDecimalValidator", "Duplicate item ID")), item.path,
                    translated(QT_TRANSLATE_NOOP("JohnnyDecimalValidator", "This item ID appears in more than one folder in this archive.")),
                    translated(QT_TRANSLATE_NOOP("JohnnyDecimalValidator", "Assign a unique ID to each item folder.")));
        }
    }
}

} // namespace

// Warnings do not count. The early returns of validate_archive each add an error, so an unusable
// root gives true.
bool JohnnyDecimalValidator::Report::has_errors() const
{
    for (const Issue& issue : issues) {
        if (issue.severity == Severity::Error) {
            return true;
        }
    }
    return false;
}

JohnnyDecimalValidator::Report JohnnyDecimalValidator::validate_archive(const fs::path& root, int max_depth,
                                                                        std::uint64_t max_entries)
{
    return validate_archive(root, Scope::Archive, max_depth, max_entries);
}

// Gives up with a single error, before root_exists is set, when the root is empty, has no root
// directory or is not an existing folder. Later problems are collected and do not stop the run.
JohnnyDecimalValidator::Report JohnnyDecimalValidator::validate_archive(const fs::path& root, Scope scope,
                                                                        int max_depth, std::uint64_t max_entries)
{
    Report report;
    report.root = root;
    IssueList out(report.issues);
    if (root.empty()) {
        out.add(Severity::Error, "missing_root", "No archive selected", {},
                "Choose a folder before running the Johnny.Decimal validation report.",
                "Select the root folder of the archive.");
        return report;
    }
    if (!root.has_root_directory()) {
        out.add(Severity::Error, "relative_root", "Archive path is not absolute", {},
                "The validation report needs an absolute folder path.", "Choose the archive root through Browse.");
        return report;
    }
    std::error_code ec;
    const fs::file_status status = fs::status(root, ec);
    if (ec || !fs::is_directory(status)) {
        out.add(Severity::Error, "root_not_found", "Archive folder not found", {},
                "The selected path is not an existing folder.", "Choose an existing Johnny.Decimal archive root.");
        return report;
    }
    report.root_exists = true;
    const auto catalog = FolderTreeCatalog::Catalog::scan(root, max_depth, max_entries);
    // At the limit the catalog may be incomplete, so an area reported below as having no
    // categories may just not have been scanned that far.
    if (catalog.entries.size() >= max_entries) {
        out.add(Severity::Warning, "scan_limit_reached", "Scan limit reached", {},
                "The validation report scanned the maximum configured number of folders.",
                "Run the report on a smaller subtree if you need to inspect deeper folders.");
    }

    // entry points into catalog.entries, which is const and lives to the end of the function; the
    // pointers would dangle if the catalog were refilled in between.
    struct AreaRecord {
        const Entry* entry;
        AreaId id;
    };
    std::vector<AreaRecord> areas;
    std::map<std::string, std::vector<std::string>> by_range;
    std::map<std::string, std::vector<std::string>> by_label;
    for (const Entry& entry : catalog.entries) {
        if (entry.depth != 1) {
            continue;
        }
        AreaId id = parse_area_id(entry.relative_path);
        if (id.valid) {
            ++report.area_count;
            // The key is built from the parsed numbers, so "20-29 Work" and "20 - 29 Home" count
            // as the same range.
            by_range[std::to_string(id.start) + "-" + std::to_string(id.end)].push_back(entry.relative_path);
            by_label[JohnnyDecimalNames::normalized_label(id.label)].push_back(entry.relative_path);
            // id is moved from here, so its uses for both maps have to come first.
            areas.push_back({&entry, std::move(id)});
        } else if (id.area_like) {
            out.add(Severity::Error, "area_id_malformed", "Malformed area ID", entry.relative_path,
                    id.error.empty() ? "This top-level folder looks like a Johnny.Decimal area but its ID is not valid."
                                     : id.error,
                    "Rename it to a two-digit decade range followed by a label, for example 20-29 Work.");
            // A name such as "21 Projects" at the root has no hyphen after its number, so it gets
            // this hint besides the area error.
            if (parse_category_id(entry.relative_path, 2).category_like) {
                out.add(Severity::Warning, "category_without_area", "Category-like folder at archive root",
                        entry.relative_path,
                        "This folder looks like a Johnny.Decimal category, but categories should live inside an area "
                        "range.",
                        "Move it under a matching area folder such as 10-19 Admin.");
            }
        }
    }
    for (const auto& [range, paths] : by_range) {
        if (paths.size() > 1) {
            out.add(Severity::Error, "duplicate_area_range", "Duplicate area range", paths.front(),
                    "The area range " + range + " is used by more than one top-level folder.",
                    "Keep one folder for this range and move or rename the duplicate area.");
        }
    }
    for (const auto& [label, paths] : by_label) {
        if (!label.empty() && paths.size() > 1) {
            out.add(Severity::Warning, "duplicate_area_label", "Duplicate area label", paths.front(),
                    "More than one area uses the same human label.",
                    "Keep labels distinct so routing can choose the intended area.");
        }
    }
    // Without a single valid area this one error stands for the whole tree, and the unnumbered
    // folders are not listed one by one.
    if (areas.empty()) {
        out.add(Severity::Error, "missing_area_structure", "No Johnny.Decimal areas found", {},
                "The selected folder does not contain top-level area ranges.",
                "Create area folders such as 00-09 System, 10-19 Admin, and 20-29 Work before relying on J.D "
                "routing.");
    } else {
        for (const Entry& entry : catalog.entries) {
            if (entry.depth != 1) {
                continue;
            }
            // Skips names with a leading digit, which the first loop has already accepted or
            // reported; "Photos" is flagged here.
            if (!parse_area_id(entry.relative_path).area_like &&
                !parse_category_id(entry.relative_path, 2).category_like) {
                out.add(Severity::Warning, "folder_outside_area_structure", "Folder outside area structure",
                        entry.relative_path, "This top-level folder is outside the Johnny.Decimal area structure.",
                        "Move it into a numbered category or rename it as an area range if it should be part of "
                        "the archive.");
            }
        }
        for (const AreaRecord& area : areas) {
            check_area(catalog.entries, *area.entry, area.id, out, report.category_count);
        }
    }
    if (scope == Scope::ArchiveAndItems) {
        check_items(root, catalog, report, out);
    }
    // One valid area with one valid category is enough, even if the report holds errors.
    report.structure_recognized = report.area_count > 0 && report.category_count > 0;
    return report;
}

// The labels depend on the numeric values of the enumerators, so renumbering Severity changes the
// output. A value other than 1 or 2 gives "INFO".
std::string JohnnyDecimalValidator::severity_label(Severity severity)
{
    switch (static_cast<int>(severity)) {
    case 1:
        return "WARNING";
    case 2:
        return "ERROR";
    default:
        return "INFO";
    }
}

// Prints a header with root and counts, then one block per issue in the order found, with a blank
// line after each. Path and fix lines are left out when empty.
std::string JohnnyDecimalValidator::format_report(const Report& report)
{
    std::string out = "Johnny.Decimal validation report\n";
    if (!report.root.empty()) {
        out += "Root: " + Utils::path_to_utf8(report.root) + "\n";
    }
    out += "Areas: " + std::to_string(report.area_count) + " | Categories: " + std::to_string(report.category_count) +
           "\n";
    if (report.item_checks_run) {
        out += QCoreApplication::translate("JohnnyDecimalValidator", "Item folders checked: %1")
                   .arg(QString::number(report.items_checked))
                   .toStdString() +
               "\n";
    }
    int errors = 0;
    int warnings = 0;
    int infos = 0;
    for (const Issue& issue : report.issues) {
        if (issue.severity == Severity::Error) {
            ++errors;
        } else if (issue.severity == Severity::Warning) {
            ++warnings;
        } else {
            ++infos;
        }
    }
    out += "Errors: " + std::to_string(errors) + " | Warnings: " + std::to_string(warnings) +
           " | Info: " + std::to_string(infos) + "\n\n";
    if (report.issues.empty()) {
        out += "No issues found. The scanned tree has a recognizable Johnny.Decimal area/category structure.\n";
        return out;
    }
    for (const Issue& issue : report.issues) {
        out += severity_label(issue.severity) + " - " + issue.title + " [" + issue.code + "]\n";
        if (!issue.path.empty()) {
            out += "Path: " + issue.path + "\n";
        }
        out += "Details: " + issue.details + "\n";
        if (!issue.suggested_fix.empty()) {
            out += "Suggested fix: " + issue.suggested_fix + "\n";
        }
        out += "\n";
    }
    return out;
}
