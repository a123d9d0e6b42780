#pragma once

#include "folder_structures/JohnnyDecimalArchiveIndex.hpp"

#include <string>
#include <string_view>
#include <vector>

// Checks the names of the item folders directly inside each category of an
// index: an item is expected to be "NN.NN Label" with NN the category's
// number, and each id to be used once in the whole archive.
class JohnnyDecimalItemAnalysis {
public:
    struct Name {
        std::string id;    // "NN.NN" when recognised
        std::string label; // after the id; the whole name without one
        bool starts_with_digit = false;
        bool has_label = false;
    };

    struct Item {
        std::string id;
        std::string path;
        std::string category_id;
        bool missing_id = false;
        bool malformed_id = false;
        bool wrong_category = false;
        bool duplicate_id = false;
    };

    static Name parse_name(std::string_view name);
    static std::vector<Item> analyze(const JohnnyDecimalArchiveIndex::Index& index);
};
