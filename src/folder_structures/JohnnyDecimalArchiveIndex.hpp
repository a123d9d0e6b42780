#pragma once

#include "routing/FolderTreeCatalog.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The index of a folder tree numbered the Johnny.Decimal way: areas
// ("10-19 Finance"), their categories ("11 Taxes") and the item folders of
// each category ("11.01 Receipts"), with the folders that do not fit, as a
// plain-text and a Markdown outline. Static functions only; the index is a
// plain value that keeps nothing of the file system once built.
class JohnnyDecimalArchiveIndex {
public:
    struct Item {
        std::string id;    // the leading number ("11.01", also "2024"); empty when there is none
        std::string label; // the text after it; the whole name when id is empty
        std::string path;
        int depth = 0;
        std::vector<Item> children;
    };

    struct Category {
        std::string id;
        std::string label;
        std::string path;
        int depth = 0;
        std::vector<Item> items;
    };

    struct Area {
        std::string id; // the range as written ("10-19", "10 - 19")
        std::string label;
        std::string path;
        int depth = 0;
        std::vector<Category> categories;
        std::vector<std::string> other_folders;
    };

    struct Index {
        std::string root;
        bool scanned = false;
        bool scan_limit_reached = false;
        std::vector<Area> areas;
        std::vector<std::string> other_folders;
    };

    static Index build_index(const std::filesystem::path& root, int max_depth, std::size_t max_entries);
    static Index from_catalog(const std::filesystem::path& root, const FolderTreeCatalog::Catalog& catalog);

    static std::size_t category_count(const Index& index);
    // Every item folder of every category, nested ones included.
    static std::size_t item_count(const Index& index);

    static std::string format_index(const Index& index);
    static std::string format_markdown(const Index& index);
};
