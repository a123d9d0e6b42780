/*
 * Sorts the folders of an archive into areas, categories and items by their names, and prints the
 * result as plain text or Markdown. build_index scans the disk and passes the flat entry list to
 * from_catalog, which can also be used alone with a ready catalog. The tree is built from the top
 * down: area names are parsed at depth 1, their direct children are tried as categories, and
 * whatever lies below a category becomes nested items. Folders that don't fit go into lists of
 * other folders. The formatters read the finished index and don't scan again.
 */
#include "folder_structures/JohnnyDecimalArchiveIndex.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "folder_structures/JohnnyDecimalNames.hpp"

#include <QString>
#include <QUrl>

#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using Index = JohnnyDecimalArchiveIndex::Index;
using Area = JohnnyDecimalArchiveIndex::Area;
using Category = JohnnyDecimalArchiveIndex::Category;
using Item = JohnnyDecimalArchiveIndex::Item;
using Entry = FolderTreeCatalog::Entry;

// A plain range check ignores the locale and accepts negative char values from UTF-8 bytes, for
// which std::isdigit is undefined.
bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns the length of the digit run, not its end position, so callers add it to pos. A pos at or
// past the end gives 0.
std::size_t digits_from(std::string_view text, std::size_t pos)
{
    std::size_t end = pos;
    while (end < text.size() && is_digit(text[end])) {
        ++end;
    }
    return end - pos;
}

std::size_t spaces_from(std::string_view text, std::size_t pos)
{
    std::size_t end = pos;
    while (end < text.size() && TextEncoding::is_ascii_space(text[end])) {
        ++end;
    }
    return end - pos;
}

// Expects digits only and has no overflow check; both callers verify a length of two first, so the
// value is at most 99.
int to_int(std::string_view digits)
{
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}


// The id keeps the spelling used in the folder name, and first is the lower bound against which
// category numbers are checked.
struct AreaName {
    std::string id;
    std::string label;
    int first = 0;
};

// Accepts two two-digit numbers joined by a hyphen, then a label. "10-19 Admin" gives id "10-19",
// label "Admin" and first 10. Spaces around the hyphen are allowed and stay in the id, as in "10 -
// 19". No space is required before the label.
std::optional<AreaName> parse_area(std::string_view raw)
{
    const std::string_view name = TextEncoding::trim_ascii_view(raw);
    const std::size_t first_digits = digits_from(name, 0);
    if (first_digits == 0 || first_digits == name.size()) {
        return std::nullopt;
    }
    std::size_t pos = first_digits;
    pos += spaces_from(name, pos);
    if (pos >= name.size() || name[pos] != '-') {
        return std::nullopt;
    }
    ++pos;
    pos += spaces_from(name, pos);
    const std::size_t second_start = pos;
    const std::size_t second_digits = digits_from(name, pos);
    if (second_digits == 0) {
        return std::nullopt;
    }
    pos += second_digits;
    const std::string_view label = TextEncoding::trim_ascii_view(name.substr(pos));
    if (label.empty() || first_digits != 2 || second_digits != 2) {
        return std::nullopt;
    }
    const int first = to_int(name.substr(0, first_digits));
    const int second = to_int(name.substr(second_start, second_digits));
    // An area spans exactly one block of ten: 00-09 and 10-19 pass, 15-24 fails the first test and
    // 10-29 the second.
    if (first % 10 != 0 || second != first + 9) {
        return std::nullopt;
    }
    return AreaName{std::string(name.substr(0, pos)), std::string(label), first};
}

// The slash test keeps siblings with a common prefix apart: "10-19 Admin2/11 X" starts with "10-19
// Admin", but the next character is "2". The size test must come first so that this character
// exists, and the depth test excludes grandchildren.
bool is_direct_child_of(const Entry& child, const std::string& parent_path, int parent_depth)
{
    return child.depth == parent_depth + 1 && child.relative_path.size() > parent_path.size() &&
           child.relative_path.compare(0, parent_path.size(), parent_path) == 0 &&
           child.relative_path[parent_path.size()] == '/';
}

// The pointers refer into entries, which must stay unchanged while they are used. Each call walks
// the whole list, so building the tree costs roughly the square of the number of folders.
std::vector<const Entry*> direct_children(const std::vector<Entry>& entries, const std::string& path, int depth)
{
    std::vector<const Entry*> children;
    for (const Entry& entry : entries) {
        if (is_direct_child_of(entry, path, depth)) {
            children.push_back(&entry);
        }
    }
    return children;
}

// An item needs no number: "11.01 Budget" gives id "11.01" and label "Budget", while "Budget" or
// "2024" becomes a label without an id. The number is not compared with the category above it.
Item make_item(const std::vector<Entry>& entries, const Entry& entry)
{
    Item item;
    const std::string name = TextEncoding::trim_ascii(JohnnyDecimalNames::basename(entry.relative_path));
    std::size_t pos = digits_from(name, 0);
    // One further group of digits is taken, and only if a digit follows the dot. "11.01.02 X"
    // stops after "11.01", finds no space there and so becomes a label as a whole.
    if (pos > 0 && pos + 1 < name.size() && name[pos] == '.' && is_digit(name[pos + 1])) {
        pos += 1 + digits_from(name, pos + 1);
    }
    const std::size_t gap = pos > 0 ? spaces_from(name, pos) : 0;
    if (pos > 0 && gap > 0 && pos + gap < name.size()) {
        item.id = name.substr(0, pos);
        item.label = TextEncoding::trim_ascii(std::string_view(name).substr(pos + gap));
    } else {
        item.label = name;
    }
    item.path = entry.relative_path;
    item.depth = entry.depth;
    // The recursion ends because children lie one level deeper than their parent and the entry
    // list is finite.
    for (const Entry* child : direct_children(entries, entry.relative_path, entry.depth)) {
        item.children.push_back(make_item(entries, *child));
    }
    return item;
}

// Needs two digits, whitespace and a label, with the number inside the area's block. With first
// 10, "11 Finance" is accepted, while "21 Projects" and "11Finance" give nullopt and end up among
// the area's other folders.
std::optional<Category> parse_category(const std::vector<Entry>& entries, const Entry& entry, int first)
{
    const std::string name = TextEncoding::trim_ascii(JohnnyDecimalNames::basename(entry.relative_path));
    const std::size_t digits = digits_from(name, 0);
    if (digits == 0 || digits == name.size() || !TextEncoding::is_ascii_space(name[digits])) {
        return std::nullopt;
    }
    const std::string label = TextEncoding::trim_ascii(std::string_view(name).substr(digits));
    if (label.empty() || digits != 2) {
        return std::nullopt;
    }
    const int number = to_int(std::string_view(name).substr(0, digits));
    if (number < first || number > first + 9) {
        return std::nullopt;
    }
    Category category{name.substr(0, digits), label, entry.relative_path, entry.depth, {}};
    for (const Entry* child : direct_children(entries, entry.relative_path, entry.depth)) {
        category.items.push_back(make_item(entries, *child));
    }
    return category;
}

// Counts the item itself plus everything nested below it, so an item with two childless children
// gives 3.
std::size_t count_items_recursive(const Item& item)
{
    std::size_t count = 1;
    for (const Item& child : item.children) {
        count += count_items_recursive(child);
    }
    return count;
}

// Two spaces per level; format_index starts at level 2, which places items one step below the
// categories.
void format_item(std::string& out, const Item& item, int level)
{
    out.append(static_cast<std::size_t>(2 * level), ' ');
    out += "- ";
    if (!item.id.empty()) {
        out += item.id;
        out += ' ';
    }
    out += item.label.empty() ? JohnnyDecimalNames::basename(item.path) : item.label;
    out += '\n';
    for (const Item& child : item.children) {
        format_item(out, child, level + 1);
    }
}

// Escapes characters that could end the link text or start other markup: "a_b[1]" becomes
// "a\_b\[1\]". Line breaks turn into spaces because they would split the list entry. Other bytes
// pass unchanged, so UTF-8 text survives.
std::string escape_markdown(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
        case '`':
        case '*':
        case '_':
        case '[':
        case ']':
        case '<':
        case '>':
        case '#':
            out += '\\';
            out += c;
            break;
        case '\r':
        case '\n':
            out += ' ';
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Writes one list entry linking to the folder. Encoding turns the space in "10-19 Admin" into %20,
// and the angle brackets let a path contain parentheses without ending the link early.
void markdown_folder(std::string& out, const Index& index, const std::string& relative_path, int level)
{
    const fs::path absolute = Utils::utf8_to_path(index.root) / Utils::utf8_to_path(relative_path);
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(Utils::path_to_utf8(absolute)));
    out.append(static_cast<std::size_t>(2 * level), ' ');
    out += "- [";
    out += escape_markdown(JohnnyDecimalNames::basename(relative_path));
    out += "](<";
    out += url.toEncoded(QUrl::FullyEncoded).toStdString();
    out += ">)\n";
}

void markdown_item(std::string& out, const Index& index, const Item& item, int level)
{
    markdown_folder(out, index, item.path, level);
    for (const Item& child : item.children) {
        markdown_item(out, index, child, level + 1);
    }
}

} // namespace

JohnnyDecimalArchiveIndex::Index JohnnyDecimalArchiveIndex::build_index(const fs::path& root, int max_depth,
                                                                        std::size_t max_entries)
{
    Index index;
    index.root = root.native();
    std::error_code ec;
    // An unusable root yields an index with the root filled in but scanned not set, which the
    // formatters answer with a message instead of an empty list.
    if (root.empty() || !fs::is_directory(root, ec) || ec) {
        return index;
    }
    const auto catalog = FolderTreeCatalog::Catalog::scan(root, max_depth, max_entries);
    index = from_catalog(root, catalog);
    // Must follow from_catalog, whose result replaces the whole index. A catalog of exactly
    // max_entries is flagged too, since its size alone can't tell a perfect fit from a cut-off
    // scan.
    index.scan_limit_reached = catalog.entries.size() >= max_entries;
    return index;
}

// Marks the index as scanned even if the catalog is empty, and leaves scan_limit_reached to the
// caller, who knows the limit.
JohnnyDecimalArchiveIndex::Index JohnnyDecimalArchiveIndex::from_catalog(const fs::path& root,
                                                                         const FolderTreeCatalog::Catalog& catalog)
{
    Index index;
    index.root = root.native();
    index.scanned = true;
    const std::vector<Entry>& entries = catalog.entries;
    for (const Entry& entry : entries) {
        // Deeper entries are not lost here; they are reached through direct_children of their
        // parents.
        if (entry.depth != 1) {
            continue;
        }
        const auto name = parse_area(entry.relative_path);
        if (!name) {
            index.other_folders.push_back(entry.relative_path);
            continue;
        }
        Area area{name->id, name->label, entry.relative_path, entry.depth, {}, {}};
        for (const Entry* child : direct_children(entries, entry.relative_path, entry.depth)) {
            if (auto category = parse_category(entries, *child, name->first)) {
                area.categories.push_back(std::move(*category));
            } else {
                // Folders below a rejected child are not visited, so they appear neither in the
                // output nor in the item count.
                area.other_folders.push_back(child->relative_path);
            }
        }
        index.areas.push_back(std::move(area));
    }
    return index;
}

std::size_t JohnnyDecimalArchiveIndex::category_count(const Index& index)
{
    std::size_t count = 0;
    for (const Area& area : index.areas) {
        count += area.categories.size();
    }
    return count;
}

// Nested items count as well, but other folders don't, so the total can be lower than the number
// of scanned folders.
std::size_t JohnnyDecimalArchiveIndex::item_count(const Index& index)
{
    std::size_t count = 0;
    for (const Area& area : index.areas) {
        for (const Category& category : area.categories) {
            for (const Item& item : category.items) {
                count += count_items_recursive(item);
            }
        }
    }
    return count;
}

std::string JohnnyDecimalArchiveIndex::format_index(const Index& index)
{
    std::string out = "Johnny.Decimal archive index\n";
    if (!index.root.empty()) {
        out += "Root: " + Utils::path_to_utf8(fs::path(index.root)) + "\n";
    }
    out += "Areas: " + std::to_string(index.areas.size()) + " | Categories: " +
           std::to_string(category_count(index)) + " | Items: " + std::to_string(item_count(index)) + "\n";
    if (index.scan_limit_reached) {
        out += "Note: scan limit reached; the index may be incomplete.\n";
    }
    out += "\n";
    // The heading and its zero counts are already written at this point; the hint then takes the
    // place of the listing.
    if (!index.scanned) {
        out += "Choose an existing archive folder to build the index.\n";
        return out;
    }
    if (index.areas.empty()) {
        out += "No Johnny.Decimal area folders were found.\n";
    }
    for (const Area& area : index.areas) {
        out += area.id + " " + area.label + "\n";
        for (const Category& category : area.categories) {
            out += "  " + category.id + " " + category.label + "\n";
            for (const Item& item : category.items) {
                format_item(out, item, 2);
            }
        }
        if (!area.other_folders.empty()) {
            out += "  Other direct folders:\n";
            for (const std::string& folder : area.other_folders) {
                out += "    - " + JohnnyDecimalNames::basename(folder) + "\n";
            }
        }
        out += "\n";
    }
    if (!index.other_folders.empty()) {
        out += "Other top-level folders:\n";
        for (const std::string& folder : index.other_folders) {
            out += "- " + JohnnyDecimalNames::basename(folder) + "\n";
        }
    }
    return out;
}

// Unlike the text form, this has no counts and makes each folder a link, including those that fit
// no area or category. Names come from the folder path, so the numbers appear as they are on disk.
std::string JohnnyDecimalArchiveIndex::format_markdown(const Index& index)
{
    std::string out = "# Johnny.Decimal archive index\n\n";
    if (index.scan_limit_reached) {
        out += "Scan limit reached; this index may be incomplete.\n\n";
    }
    if (!index.scanned) {
        out += "Archive could not be scanned.\n";
        return out;
    }
    for (const Area& area : index.areas) {
        markdown_folder(out, index, area.path, 0);
        for (const Category& category : area.categories) {
            markdown_folder(out, index, category.path, 1);
            for (const Item& item : category.items) {
                markdown_item(out, index, item, 2);
            }
        }
        // These share the indentation of the categories and follow them without a heading of their
        // own.
        for (const std::string& folder : area.other_folders) {
            markdown_folder(out, index, folder, 1);
        }
    }
    for (const std::string& folder : index.other_folders) {
        markdown_folder(out, index, folder, 0);
    }
    return out;
}
