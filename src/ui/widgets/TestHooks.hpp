#pragma once

#include <functional>
#include <string>

// Process-wide seams of the review dialog for tests, empty in normal runs.
// Set and reset on the thread that runs the dialog; no locking.
namespace TestHooks {

// What applying one categorized row would have moved.
struct CategorizationMoveInfo {
    bool use_subcategory = false;
    std::string category;
    std::string subcategory; // the category when the row has none
    std::string file_name;
};

using CategorizationMoveProbe = std::function<void(const CategorizationMoveInfo&)>;

// While set, applying a row hands the move to the probe instead of moving.
void set_categorization_move_probe(CategorizationMoveProbe probe);
void reset_categorization_move_probe();
// The installed probe; empty when none.
const CategorizationMoveProbe& categorization_move_probe();

// Called with the new name right before an applied row's cache row is
// written; a test makes it throw to stand for a failing cache write.
using CategorizationCacheWriteProbe = std::function<void(const std::string& file_name)>;
void set_categorization_cache_write_probe(CategorizationCacheWriteProbe probe);
void reset_categorization_cache_write_probe();
const CategorizationCacheWriteProbe& categorization_cache_write_probe();

} // namespace TestHooks
