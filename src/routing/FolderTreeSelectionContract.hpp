#pragma once

#include "llm/LLMResponseConstraint.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The one agreed shape of a folder-selection reply: a JSON object with
// exactly "targetFolder" and "createFolder". Builds the JSON Schemas that go
// with each request and reads replies strictly against the same shape,
// whether or not the model client enforced the schema. Static operations
// only; nothing here throws on bad replies or logs.
class FolderTreeSelectionContract {
public:
    FolderTreeSelectionContract() = delete;

    struct ExistingReply {
        enum class Kind : std::int32_t { Invalid = 0, NoSuitableFolder = 1, Selected = 2 };
        Kind kind = Kind::Invalid;
        std::optional<FolderTreeCatalog::Selection> selection; // present exactly when Selected
    };

    // targetFolder: one of the candidates' paths (in the given order) or null;
    // createFolder: false.
    static LLMResponseConstraint existing_constraint(std::span<const FolderTreeCatalog::Entry> candidates);
    // targetFolder: a non-empty string; createFolder: true.
    static LLMResponseConstraint proposal_constraint();

    // candidates holds exactly the candidates of the request; only their
    // literal paths are accepted.
    static ExistingReply parse_existing(std::string_view reply, const FolderTreeCatalog::Catalog& candidates);
    // A new folder, or an existing folder named with the catalog's exact text.
    static std::optional<FolderTreeCatalog::Selection> parse_proposal(std::string_view reply,
                                                                      const FolderTreeCatalog::Catalog& catalog);

    static std::string_view proposal_instruction();
    static std::string_view purpose_comparison_instruction();
};
