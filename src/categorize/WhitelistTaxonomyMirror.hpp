#pragma once

#include "store/UserLearningStore.hpp"

#include <string>
#include <vector>

namespace spdlog {
class logger;
}

class WhitelistStore;

// Mirrors the named whitelists into the learning store as taxonomy
// candidates, so the learned hints know the allowed labels. Every candidate
// carries the source "whitelist:" + the list's name; a sync first removes
// the whitelist-sourced entries that have no approved examples, then imports
// the current lists; lists unchanged since the last import are not imported
// again. The window and the headless mode both sync through here.
class WhitelistTaxonomyMirror {
public:
    static constexpr const char* kSourcePrefix = "whitelist:";

    // For every list (names ascending): one candidate per main category in
    // list order, then one per (category, subcategory) pair of the
    // per-category lists, categories ascending. Global subcategories are not
    // bound to a category and give none.
    static std::vector<UserLearningStore::TaxonomyCandidate> candidates(const WhitelistStore& whitelists);

    // Does nothing when the learning store is not open. Failures are logged
    // as warnings on the logger (when given) and otherwise ignored: the
    // whitelists stay usable, only the hints lack them until the next sync.
    static void sync(const WhitelistStore& whitelists, UserLearningStore& learning, spdlog::logger* logger);
};
