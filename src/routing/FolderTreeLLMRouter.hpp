#pragma once

#include "llm/LLMResponseConstraint.hpp"
#include "routing/FolderStructurePluginProfile.hpp"
#include "routing/FolderTreeCatalog.hpp"
#include "routing/FolderTreeRoutingOptions.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>

// Chooses the destination folder of one file with a language model: an
// existing folder of the tree, compared in bounded requests and a knock-out
// of the parts' winners, or, when allowed and none fits, a proposed new
// folder. The model is reached only through the caller's ask callback; every
// selection passes the caller's validate callback. No state between calls,
// no log of its own.
class FolderTreeLLMRouter {
public:
    FolderTreeLLMRouter() = delete;

    // Sends one prompt with its response schema and returns the reply text.
    // May throw; PromptBudgetError means the prompt does not fit the model.
    using Ask = std::function<std::string(const std::string& prompt, const LLMResponseConstraint& constraint)>;
    // The selection to use (possibly changed), or nothing to reject it.
    using Validate =
        std::function<std::optional<FolderTreeCatalog::Selection>(const FolderTreeCatalog::Selection& selection)>;

    static constexpr std::size_t kMaxCandidatesPerRequest = 128;
    // A request of fewer candidates is never split on a prompt-budget error.
    static constexpr std::size_t kMinSplitCandidates = 3;

    // Exceptions of either callback propagate, PromptBudgetError included
    // where splitting cannot help. Without a selection, unreadable (when
    // given) tells an answer that named no folder at all (prose, broken
    // JSON) from one that said none fits.
    static std::optional<FolderTreeCatalog::Selection> select(const FolderTreeCatalog::Catalog& catalog,
                                                              bool allow_new_folders, const std::string& category,
                                                              const std::string& subcategory,
                                                              std::span<const FolderStructurePluginProfile> profiles,
                                                              const Ask& ask, const Validate& validate,
                                                              FolderTreeRoutingOptions options = {},
                                                              bool* unreadable = nullptr);
};
