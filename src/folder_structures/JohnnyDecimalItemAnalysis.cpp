/*
 * Splits item folder names into id and label and flags the ones that break the numbering. analyze
 * runs parse_name on the last path segment of each item, sets the flags that depend on one name at
 * once, and fills in duplicates in a later pass, when all ids are known. Folders nested below an
 * item are not visited.
 */
#include "folder_structures/JohnnyDecimalItemAnalysis.hpp"

#include "config/TextEncoding.hpp"

#include <map>

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Vertical tab and form feed do not end the id token: only what a person
// types between an id and its label does.
bool ends_token(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

bool is_item_id(std::string_view token)
{
    return token.size() == 5 && is_digit(token[0]) && is_digit(token[1]) && token[2] == '.' && is_digit(token[3]) &&
           is_digit(token[4]);
}

} // namespace

// Takes "11.01 Receipts" apart into id "11.01" and label "Receipts". The token ends at whitespace,
// so "11.01-Receipts" is one long token, yields no id and stays whole as the label.
JohnnyDecimalItemAnalysis::Name JohnnyDecimalItemAnalysis::parse_name(std::string_view raw)
{
    Name name;
    const std::string_view trimmed = TextEncoding::trim_ascii_view(raw);
    if (trimmed.empty()) {
        return name;
    }
    name.starts_with_digit = is_digit(trimmed.front());
    std::size_t end = 0;
    while (end < trimmed.size() && !ends_token(trimmed[end])) {
        ++end;
    }
    const std::string_view token = trimmed.substr(0, end);
    if (is_item_id(token)) {
        name.id = std::string(token);
        name.label = TextEncoding::trim_ascii(trimmed.substr(end));
        name.has_label = !name.label.empty();
    } else {
        name.label = std::string(trimmed);
    }
    return name;
}

std::vector<JohnnyDecimalItemAnalysis::Item> JohnnyDecimalItemAnalysis::analyze(
    const JohnnyDecimalArchiveIndex::Index& index)
{
    std::vector<Item> results;
    for (const auto& area : index.areas) {
        for (const auto& category : area.categories) {
            for (const auto& folder : category.items) {
                const std::size_t slash = folder.path.rfind('/');
                const std::string_view base = slash == std::string::npos
                                                  ? std::string_view(folder.path)
                                                  : std::string_view(folder.path).substr(slash + 1);
                const Name name = parse_name(base);
                Item item;
                item.id = name.id;
                item.path = folder.path;
                item.category_id = category.id;
                item.missing_id = !name.starts_with_digit;
                // has_label is set just when an id was recognised, so this covers both "11.01"
                // without a title and "2024 Taxes" without a valid id.
                item.malformed_id = name.starts_with_digit && !name.has_label;
                // Compares the two digits before the dot: "12.03 Rent" in category "11" is wrong.
                item.wrong_category = !name.id.empty() && name.id.compare(0, 2, category.id) != 0;
                results.push_back(std::move(item));
            }
        }
    }
    std::map<std::string, int> uses;
    for (const Item& item : results) {
        if (!item.id.empty()) {
            ++uses[item.id];
        }
    }
    // Every folder sharing an id is flagged, not just the later ones.
    for (Item& item : results) {
        item.duplicate_id = !item.id.empty() && uses[item.id] > 1;
    }
    return results;
}
