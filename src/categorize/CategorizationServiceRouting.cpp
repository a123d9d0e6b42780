// Routing a categorized entry into an existing destination tree.
#include "categorize/CategorizationService.hpp"

#include "categorize/CategoryLabelText.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/RemoteTransportError.hpp"
#include "routing/FolderStructurePattern.hpp"
#include "routing/FolderTreeCatalog.hpp"
#include "routing/FolderTreeLLMRouter.hpp"
#include "routing/FolderTreeRoutingExplanation.hpp"
#include "routing/FolderTreeRoutingPlan.hpp"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <utility>

namespace {

// Chooses the destination folder for an entry whose labels are already known. The tree, its naming
// pattern and its closest match to the labels are gathered once per entry; then a stored decision
// for the same tree and labels is tried, and only if that fails is the model asked. On both paths
// a new folder is checked against a fresh listing, and the decision is stored before the result is
// built. The routing plan is the state entries share: a new folder reserved for one is visible to
// those after it. Without a folder the result is empty, with cause and reason set, while a stop or
// a lost server leaves as an exception.
constexpr int kScanMaxDepth = 8;
// Passed with the depth limit to the scan made for each entry, so the cost of routing does not
// grow without bound on a large destination.
constexpr std::uint64_t kScanMaxEntries = 500;

using Catalog = FolderTreeCatalog::Catalog;
using Selection = FolderTreeCatalog::Selection;

// Decides whether routing keeps the entry's labels or replaces them with names taken from the
// chosen folder. One placeholder is enough to lose both: "Documents" with subcategory "General"
// returns false even with a valid taxonomy id. Case is ignored in the comparison.
bool keeps_own_labels(const DatabaseManager::ResolvedCategory& resolved)
{
    return resolved.taxonomy_id != -1 && !resolved.category.empty() && !resolved.subcategory.empty()
        && CategoryLabelText::to_lower_copy(resolved.category) != "uncategorized"
        && CategoryLabelText::to_lower_copy(resolved.subcategory) != "general";
}

// Everything one routing decision works with, prepared once per entry.
struct RoutingInputs {
    bool allow_new_folders = false;
    std::string root;
    std::filesystem::path root_path;
    // The folders found on disk. Paths are resolved against this catalog to tell an existing
    // folder from one still to be made.
    Catalog scanned;
    // What the model chooses from and what allocation works on. It equals scanned when new folders
    // are not allowed.
    Catalog planning;
    std::string fingerprint;
    std::string semantic_target;
    // Empty when no scanned folder matches the labels; users have to test it first.
    std::optional<FolderTreeCatalog::SemanticMatch> semantic_match;
    std::vector<FolderStructurePluginProfile> profiles;
    FolderStructurePattern::Profile pattern;
};

// The destination tree as this entry meets it: scanned once, with the
// folders earlier entries of the run were promised when new ones may be
// made, its closest match to the labels and its naming pattern.
RoutingInputs routing_inputs(const Settings& settings, const std::string& directory_path,
                             const DatabaseManager::ResolvedCategory& resolved, FolderTreeRoutingPlan& routing_plan,
                             std::vector<FolderStructurePluginProfile> profiles)
{
    RoutingInputs in;
    in.allow_new_folders = settings.get_suggest_new_folders();
    const std::string sort_folder = settings.get_sort_folder();
    // Without a configured sort folder, the entry's own directory is the starting point from which
    // the settings derive the destination.
    in.root = settings.get_effective_destination_folder(sort_folder.empty() ? directory_path : sort_folder);
    in.root_path = Utils::utf8_to_path(in.root);
    in.scanned = Catalog::scan(in.root_path, kScanMaxDepth, kScanMaxEntries);
    in.planning = in.allow_new_folders ? routing_plan.planning_catalog(in.root, in.scanned) : in.scanned;
    // Taken from the scanned tree, not the planning one. Folders merely promised during a run
    // therefore do not change the key under which stored decisions are looked up.
    in.fingerprint = in.scanned.fingerprint();
    in.semantic_target = FolderTreeCatalog::semantic_target_path(resolved.category, resolved.subcategory);
    // Also matched against the scanned tree, so a folder that is only promised is never recorded
    // as the best existing one.
    in.semantic_match = FolderTreeCatalog::best_semantic_match(in.scanned, resolved.category, resolved.subcategory);
    in.profiles = std::move(profiles);
    in.pattern = FolderStructurePattern::infer_profile(in.scanned, in.profiles, true);
    return in;
}

// A new folder another entry of the run was already promised under an
// equivalent name takes the place of this one, so that the run makes one.
Selection equivalent_proposal(const RoutingInputs& in, FolderTreeRoutingPlan& routing_plan,
                              const Selection& selection, const std::string& file_name, spdlog::logger* logger)
{
    // A selection of an existing folder has nothing to merge and is returned untouched.
    if (!in.allow_new_folders || !selection.create_folder) return selection;
    const auto found = routing_plan.find_equivalent_proposal(in.root, selection.target_path, in.pattern.detected);
    if (!found) return selection;
    // The promised folder may not be on disk yet, so it is resolved with new folders permitted. If
    // it cannot be resolved, the entry keeps its own selection.
    const auto reused = FolderTreeCatalog::resolve_target_path(*found, in.scanned, true);
    if (!reused) return selection;
    if (reused->target_path != selection.target_path && logger != nullptr) {
        logger->info("Reusing proposed folder '{}' instead of '{}' for '{}'", reused->target_path,
                     selection.target_path, file_name);
    }
    return *reused;
}

// The cache's record of where an entry was routed and why.
DatabaseManager::FolderTreeRoutingRecord routing_record(const RoutingInputs& in,
                                                        const DatabaseManager::ResolvedCategory& resolved,
                                                        const Selection& selection)
{
    // Root, fingerprint, permission and labels are what a later lookup asks with. The labels must
    // therefore be those from before routing, not the ones a result may take from its folder;
    // otherwise the stored decision would not be found again.
    DatabaseManager::FolderTreeRoutingRecord record;
    record.destination_root = in.root;
    record.tree_fingerprint = in.fingerprint;
    record.allow_new_folders = in.allow_new_folders;
    record.semantic_category = resolved.category;
    record.semantic_subcategory = resolved.subcategory;
    record.semantic_target_folder = in.semantic_target;
    // Without a match, both fields keep the record's defaults.
    if (in.semantic_match) {
        record.best_existing_folder = in.semantic_match->entry.relative_path;
        record.best_existing_score = in.semantic_match->score;
    }
    record.target_folder_relative_path = selection.target_path;
    record.target_folder_suggested_new = selection.create_folder;
    record.target_folder_exists = selection.existing;
    return record;
}

// The labels a target folder stands for: its last two names, or its one
// name under "General".
std::pair<std::string, std::string> labels_of_target(const std::string& target_path)
{
    const auto segments = FolderStructurePattern::split_path(FolderStructurePattern::human_label_path(target_path));
    // A label path "Work/Invoices/Paid" gives category "Invoices" and subcategory "Paid", dropping
    // "Work"; a lone "Photos" gives "Photos" and "General".
    if (segments.size() >= 2) return {segments[segments.size() - 2], segments.back()};
    if (!segments.empty()) return {segments.back(), "General"};
    // A path with no segments gives two empty labels.
    return {};
}

std::string routing_explanation(const DatabaseManager::ResolvedCategory& result, const Selection& selection,
                                const RoutingInputs& in)
{
    FolderTreeRoutingExplanation::Context context;
    context.category = result.category;
    context.subcategory = result.subcategory;
    // Computed from the result's labels rather than copied from the inputs, because the labels may
    // have been replaced by the folder's names. The semantic match below still belongs to the
    // original labels.
    context.semantic_target_path = FolderTreeCatalog::semantic_target_path(result.category, result.subcategory);
    context.target_path = selection.target_path;
    context.create_folder = selection.create_folder;
    context.target_exists = selection.existing;
    context.semantic_match = in.semantic_match;
    context.profile = in.pattern;
    return FolderTreeRoutingExplanation::build(context);
}

// Why no folder was chosen, in the words of the entry's reason.
std::string no_target_reason(const RoutingInputs& in, bool request_failed, bool unreadable, const std::string& failure)
{
    // The order of these tests matters: a failed request or an unreadable answer says nothing
    // about the folders, so both are ruled out before the tree or the permission is blamed.
    if (request_failed) {
        return fmt::format("No target folder was chosen in '{}': the folder request failed: {}", in.root, failure);
    }
    if (unreadable) {
        // Not the model saying that nothing fits: what it said named no
        // folder at all.
        return fmt::format("No target folder was chosen in '{}': the model's folder answer could not be read.",
                           in.root);
    }
    // Tested before the general case below, which would speak of unsuitable folders where there
    // are none at all.
    if (in.scanned.entries.empty() && !in.allow_new_folders) {
        return fmt::format("No target folder could be chosen: the destination '{}' has no folders to sort "
                           "into and new folders are not allowed (sorting mode: existing folder tree).",
                           in.root);
    }
    if (!in.allow_new_folders) {
        return fmt::format("No existing folder of '{}' suits this entry and new folders are not allowed.", in.root);
    }
    return fmt::format("No valid target folder could be chosen in '{}'.", in.root);
}

} // namespace

DatabaseManager::ResolvedCategory CategorizationService::route_semantic_category_to_folder_tree(
    ILLMClient& client, bool local_model, const std::string& file_name, const std::string& current_path,
    const std::string& directory_path, const std::string& prompt_name, const std::string& shown_path, FileType type,
    const ResolvedCategory& resolved, const ProgressCallback& progress, const RequestGate& request_gate,
    FolderTreeRoutingPlan& routing_plan, EmptyCause* cause, std::string* reason) const
{
    // The lambdas below capture this by reference, so the stored decision and the model's answer
    // are judged against the same scan.
    const RoutingInputs in =
        routing_inputs(settings_, directory_path, resolved, routing_plan, folder_structure_profiles());

    const auto reuse_equivalent_proposal = [&](const Selection& selection) {
        return equivalent_proposal(in, routing_plan, selection, file_name, logger_.get());
    };

    // Turns a candidate into a folder that can be used. An existing folder passes unchanged; a new
    // one is first swapped for an equivalent promised one and then given an allocated path.
    // Nothing is reserved or stored here, so a candidate that is turned down leaves no trace in
    // the plan or the database.
    const auto finalise = [&](const Selection& selection) -> std::optional<Selection> {
        if (!selection.create_folder) {
            return selection;
        }
        const Selection proposal = reuse_equivalent_proposal(selection);
        // Holds the listing allocation read last, so that the allocated path is resolved against
        // the disk as it is now and not against the earlier scan.
        std::optional<Catalog> last_listing;
        const FolderStructurePattern::ListChildren list_children =
            [&](std::string_view parent) -> std::optional<std::vector<FolderTreeCatalog::Entry>> {
            std::string error;
            auto children = FolderTreeCatalog::scan_direct_children(in.root_path, parent, &error);
            if (!children) {
                // A listing kept from an earlier parent must not stand in for the one that failed;
                // clearing it makes the check after allocation reject the candidate.
                last_listing.reset();
                if (logger_) {
                    logger_->warn("Cannot inspect allocation siblings in '{}': {}", parent, error);
                }
                return std::nullopt;
            }
            last_listing = Catalog(*children);
            return children;
        };
        const auto allocated =
            FolderStructurePattern::allocate_proposed_path(in.planning, proposal.target_path, list_children);
        // A path allocated without any successful listing is refused too, since there would be
        // nothing to resolve it against.
        if (!allocated || !last_listing) {
            return std::nullopt;
        }
        return FolderTreeCatalog::resolve_target_path(*allocated, *last_listing, in.allow_new_folders);
    };

    const auto record_decision = [&](const Selection& selection) {
        database_.insert_or_update_folder_tree_routing(file_name, type == FileType::Directory ? "D" : "F",
                                                       directory_path, routing_record(in, resolved, selection));
    };

    // Runs after the decision is recorded. It reserves a new folder in the plan, so calling it for
    // a selection that is not final would promise later entries a folder nobody uses.
    const auto build_result = [&](const Selection& selection) {
        if (selection.create_folder) {
            routing_plan.reserve(in.root, selection.target_path);
        }
        ResolvedCategory result = resolved;
        if (!keeps_own_labels(resolved)) {
            const auto [category, subcategory] = labels_of_target(selection.target_path);
            // Labels taken from the folder go through the database, so the result carries a
            // resolved category like any other instead of bare text.
            result = database_.resolve_category(category, subcategory);
        }
        result.target_folder = selection.target_path;
        result.folder_tree_routing_explanation = routing_explanation(result, selection, in);
        result.folder_tree_mode = true;
        result.target_folder_suggested_new = selection.create_folder;
        result.target_folder_exists = selection.existing;
        result.folder_tree_allow_new_folders = in.allow_new_folders;
        return result;
    };

    // An earlier decision for the same entry, tree and labels.
    if (const auto earlier = database_.get_folder_tree_routing(file_name, type, directory_path, in.root,
                                                               in.fingerprint, in.allow_new_folders,
                                                               resolved.category, resolved.subcategory)) {
        // The stored path is resolved again rather than used as it stands. If that or finalise
        // fails, control falls through to the model as though nothing had been stored.
        if (const auto selection = FolderTreeCatalog::resolve_target_path(earlier->target_folder_relative_path,
                                                                          in.scanned, in.allow_new_folders)) {
            if (const auto final_selection = finalise(*selection)) {
                // Stored anew because finalise may have settled on another path than the earlier
                // one.
                record_decision(*final_selection);
                auto result = build_result(*final_selection);
                emit_progress_message(progress, "ROUTE-CACHE", file_name, result, current_path, shown_path);
                return result;
            }
        }
    }

    const FolderTreeLLMRouter::Ask ask = [&](const std::string& prompt, const LLMResponseConstraint& constraint) {
        if (!local_model) {
            // Credentials are checked before the gate, so a request that cannot be sent does not
            // wait for its turn.
            if (!ensure_remote_credentials_for_request(file_name, progress)
                || (request_gate && !request_gate(file_name))) {
                // Thrown rather than returned as text, so a refusal cannot be read as the model's
                // answer. The general handler below treats it as a failed request, not as an
                // unusable answer.
                throw std::runtime_error("Folder routing request was not authorized");
            }
        }
        // The routing prompt travels as the request's context, and the constraint limits the form
        // of the answer.
        return run_llm_with_timeout(client, prompt_name, shown_path, type, local_model, prompt, &constraint);
    };
    // Only the path of the router's selection is used; whether the folder exists or must be made
    // is worked out here from the scan.
    const FolderTreeLLMRouter::Validate validate = [&](const Selection& selection) -> std::optional<Selection> {
        const auto resolved_selection =
            FolderTreeCatalog::resolve_target_path(selection.target_path, in.scanned, in.allow_new_folders);
        if (!resolved_selection) {
            return std::nullopt;
        }
        return finalise(*resolved_selection);
    };

    std::optional<Selection> selection;
    bool request_failed = false;
    bool unreadable = false;
    std::string failure;
    try {
        // The model chooses from the planning catalog, which may include promised folders, while
        // validate resolves against the disk. A promised folder can thus be picked and still be
        // marked as one to create.
        selection = FolderTreeLLMRouter::select(in.planning, in.allow_new_folders, resolved.category,
                                                resolved.subcategory, in.profiles, ask, validate, {}, &unreadable);
    } catch (const ChatCompletionCancelled&) {
        // The stop ended the request: the pass ends, the entry gets nothing.
        throw;
    } catch (const std::exception& error) {
        // A server that is gone is the pass's concern, not this entry's.
        if (const auto* lost = dynamic_cast<const RemoteTransportError*>(&error);
            lost != nullptr && lost->ends_pass()) {
            // The bare throw passes on the original exception with its own type, which throwing
            // the std::exception reference would slice away.
            throw;
        }
        // Other failures concern this entry alone, including a transport error that does not end
        // the pass.
        request_failed = true;
        failure = error.what();
        if (logger_) {
            logger_->warn("Folder-tree routing LLM failed for '{}': {}", file_name, error.what());
        }
    }
    // No decision is recorded on this path, so a later run asks again instead of finding a stored
    // failure.
    if (!selection) {
        if (progress) {
            progress(fmt::format("[LLM-ERROR] {} (no valid target folder)", file_name));
        }
        // The difference decides what happens to the entry's stored row: an unusable answer
        // removes it, a request that was not answered leaves it in place.
        if (cause != nullptr) {
            *cause = request_failed ? EmptyCause::NotAnswered : EmptyCause::UnusableAnswer;
        }
        if (reason != nullptr) {
            const std::string why = no_target_reason(in, request_failed, unreadable, failure);
            // What the model said about the entry itself stays in front.
            *reason = reason->empty() ? why : *reason + " " + why;
        }
        return {};
    }

    // Looked up once more because allocation may have changed the name since finalise made its own
    // lookup. The stored record, the reservation and the result all use this one selection, so
    // they name the same folder.
    const Selection chosen = reuse_equivalent_proposal(*selection);
    record_decision(chosen);
    auto result = build_result(chosen);
    emit_progress_message(progress, "ROUTE", file_name, result, current_path, shown_path);
    return result;
}
