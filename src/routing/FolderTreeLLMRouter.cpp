/*
 * Routes one category pair to a destination folder by putting questions to a model through the
 * caller's ask callback. The listed folders are compared first, in one request or by halving the
 * list and letting the two winners meet in a final. Only a clear "none fits" leads on to a
 * proposal for a new folder, and a proposal that names an existing folder can send the list
 * through the comparison once more with that path as a clue. Replies are checked against the
 * catalog and then by the optional validate callback. No state outlives a select call.
 */
#include "routing/FolderTreeLLMRouter.hpp"

#include "llm/LocalLLMPromptBuilder.hpp"
#include "llm/PromptBudgetError.hpp"
#include "routing/FolderTreeSelectionContract.hpp"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

using Catalog = FolderTreeCatalog::Catalog;
using Entry = FolderTreeCatalog::Entry;
using Selection = FolderTreeCatalog::Selection;
using ExistingReply = FolderTreeSelectionContract::ExistingReply;
using Kind = ExistingReply::Kind;

constexpr std::string_view kExistingRetryNote =
    "\nInvalid response: return exactly targetFolder and createFolder:false. Copy one listed literal path exactly, "
    "including its numbers, or use JSON null if no listed destination is suitable. Do not invent or alter a parent "
    "path.\n";
constexpr std::string_view kProposalRetryNote =
    "\nInvalid proposal: return exactly targetFolder as a nonempty new relative path and createFolder:true. Follow "
    "the existing parent names and numbering conventions. Do not return null, an existing folder, or an altered "
    "existing parent path.\n";
constexpr std::string_view kReconsiderationMarker = "[[TESSARY_EXISTING_FOLDER_RECONSIDERATION]]";
constexpr std::string_view kReconsiderationRequest =
    "Review the listed destinations again using the original content evidence and folder purposes. The previous "
    "proposal below named an existing folder and is an optional clue, not an approved answer. Choose a suitable "
    "listed folder, or null if none is suitable.";

// Counts per request, not per select call: one first try and one retry. A list halved once can
// therefore cost up to 2 × 3 = 6 asks, for two halves and a final.
constexpr int kMaxAttempts = 2;

// One select call: the arguments, by reference.
struct Comparison {
    // The references and the span must stay valid while the object is used, so it should not
    // outlive the select call that builds it.
    const Catalog& catalog;
    const std::string& category;
    const std::string& subcategory;
    std::span<const FolderStructurePluginProfile> profiles;
    const FolderTreeLLMRouter::Ask& ask;
    const FolderTreeLLMRouter::Validate& validate;
    FolderTreeRoutingOptions options;

    // Recursive knockout over candidates; clue is appended to every request it makes, finals
    // included.
    ExistingReply compare(std::span<const Entry> candidates, const std::string& clue) const
    {
        if (candidates.empty()) {
            return {Kind::NoSuitableFolder, std::nullopt};
        }
        if (candidates.size() <= FolderTreeLLMRouter::kMaxCandidatesPerRequest) {
            try {
                return ask_existing(candidates, clue);
            } catch (const PromptBudgetError&) {
                // With enough candidates a prompt over budget falls through to the halving below;
                // a shorter list passes the error on. The recursive calls and the final lie
                // outside this try, so their errors leave compare altogether.
                if (candidates.size() < FolderTreeLLMRouter::kMinSplitCandidates) {
                    throw;
                }
            }
        }

        // An odd count puts the extra entry in the second half: 5 candidates become 2 and 3.
        const std::size_t half = candidates.size() / 2;
        const ExistingReply first = compare(candidates.first(half), clue);
        const ExistingReply second = compare(candidates.subspan(half), clue);
        // One unreadable half spoils the whole result, even if the other half chose a folder,
        // because the halves were never fully compared.
        if (first.kind == Kind::Invalid || second.kind == Kind::Invalid) {
            return {Kind::Invalid, std::nullopt};
        }
        if (first.kind == Kind::NoSuitableFolder) {
            return second;
        }
        if (second.kind == Kind::NoSuitableFolder) {
            return first;
        }
        // Both halves have a selection here, so dereferencing is fine. Validation may have changed
        // the paths, hence the lookup by path.
        const std::vector<Entry> finalists = {entry_for(first.selection->target_path),
                                              entry_for(second.selection->target_path)};
        return ask_existing(finalists, clue);
    }

    ExistingReply ask_existing(std::span<const Entry> candidates, const std::string& clue) const
    {
        std::string prompt = FolderTreeCatalog::build_candidate_prompt_context(catalog, candidates, false, category,
                                                                               subcategory, profiles);
        if (options.purpose_aware_comparison) {
            prompt += FolderTreeSelectionContract::purpose_comparison_instruction();
        }
        prompt += clue;
        const LLMResponseConstraint constraint = FolderTreeSelectionContract::existing_constraint(candidates);
        // Replies are parsed against the candidates of this request only, so a folder from the
        // other half does not count as listed.
        const Catalog candidate_catalog(std::vector<Entry>(candidates.begin(), candidates.end()));

        for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
            const std::string reply = ask(prompt, constraint);
            ExistingReply result = FolderTreeSelectionContract::parse_existing(reply, candidate_catalog);
            // A readable "none" is a final answer: it is neither validated nor retried.
            if (result.kind == Kind::NoSuitableFolder) {
                return result;
            }
            if (result.kind == Kind::Selected) {
                if (validate) {
                    // validate may replace the selection or reject it with an empty result; a
                    // rejection uses up an attempt just like an unreadable reply.
                    result.selection = validate(*result.selection);
                }
                if (result.selection) {
                    return result;
                }
            }
            // The note is added to the same prompt, so the retry is longer than the first request.
            prompt += kExistingRetryNote;
        }
        return {Kind::Invalid, std::nullopt};
    }

    // The catalog's entry for path, or a bare one when validation moved the
    // selection outside the catalog.
    Entry entry_for(const std::string& path) const
    {
        const auto found = std::find_if(catalog.entries.begin(), catalog.entries.end(),
                                        [&](const Entry& entry) { return entry.relative_path == path; });
        if (found != catalog.entries.end()) {
            return *found;
        }
        // Depth 0 marks no real catalog level, since direct children of the root have depth 1.
        return Entry{path, 0, {}};
    }

    std::optional<Selection> propose() const
    {
        std::string prompt = FolderTreeCatalog::build_candidate_prompt_context(catalog, catalog.entries, true,
                                                                               category, subcategory, profiles);
        prompt += FolderTreeSelectionContract::proposal_instruction();
        if (options.purpose_aware_comparison) {
            prompt += FolderTreeSelectionContract::purpose_comparison_instruction();
        }
        const LLMResponseConstraint constraint = FolderTreeSelectionContract::proposal_constraint();

        for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
            const std::string reply = ask(prompt, constraint);
            std::optional<Selection> proposal = FolderTreeSelectionContract::parse_proposal(reply, catalog);
            // This comes before validate because the path is only a clue here; the comparison
            // validates whatever it selects. Its outcome ends the proposal stage, so there is no
            // second proposal and no loop.
            if (proposal && proposal->existing && options.reconsider_existing_proposal) {
                return reconsider(proposal->target_path);
            }
            if (proposal && validate) {
                proposal = validate(*proposal);
            }
            if (proposal) {
                return proposal;
            }
            prompt += kProposalRetryNote;
        }
        return std::nullopt;
    }

    std::optional<Selection> reconsider(const std::string& proposed_path) const
    {
        // Building the line as JSON escapes quotes and line breaks in the path, which keeps the
        // clue's data on one line.
        QJsonObject previous;
        previous.insert(QStringLiteral("previouslyProposedExistingPath"),
                        QString::fromStdString(LocalLLMPromptBuilder::neutralize_untrusted_text(proposed_path)));
        std::string clue = "\n";
        clue += kReconsiderationMarker;
        clue += "\n";
        clue += kReconsiderationRequest;
        clue += "\n";
        clue += QJsonDocument(previous).toJson(QJsonDocument::Compact).toStdString();
        clue += "\n";
        // Runs over the whole catalog again, so the proposed folder has to win against the others.
        // Both "none" and an invalid reply end as no selection.
        ExistingReply result = compare(catalog.entries, clue);
        if (result.kind == Kind::Selected) {
            return result.selection;
        }
        return std::nullopt;
    }
};

} // namespace

// An empty catalog counts as "none fits" without any request, so it goes straight to the proposal
// when new folders are allowed.
std::optional<FolderTreeCatalog::Selection> FolderTreeLLMRouter::select(
    const Catalog& catalog, bool allow_new_folders, const std::string& category, const std::string& subcategory,
    std::span<const FolderStructurePluginProfile> profiles, const Ask& ask, const Validate& validate,
    FolderTreeRoutingOptions options, bool* unreadable)
{
    const Comparison comparison{catalog, category, subcategory, profiles, ask, validate, options};
    ExistingReply result = comparison.compare(catalog.entries, std::string());
    // Reports the first comparison only: a proposal that fails later leaves it false.
    if (unreadable != nullptr) {
        *unreadable = result.kind == Kind::Invalid;
    }
    if (result.kind == Kind::Selected) {
        return result.selection;
    }
    // An invalid comparison must not get here, since it does not show that the existing folders
    // are unsuitable.
    if (result.kind == Kind::NoSuitableFolder && allow_new_folders) {
        return comparison.propose();
    }
    return std::nullopt;
}
