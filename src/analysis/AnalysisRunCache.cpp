// The cached results of a run: which stored answers are still good, which
// need their content evidence again, and which wait only for a rename.

#include "analysis/AnalysisCoordinator.hpp"
#include "analysis/AnalysisRun.hpp"
#include "analysis/ResultsCoordinator.hpp"
#include "config/FileFamily.hpp"
#include "config/Settings.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "content/DocumentTextAnalyzer.hpp"
#include "routing/FolderStructurePattern.hpp"
#include "routing/FolderTreeCatalog.hpp"
#include "routing/FolderTreeRoutingExplanation.hpp"
#include "store/DatabaseManager.hpp"

#include <algorithm>

namespace {

constexpr int kCatalogDepth = 8;
constexpr std::uint64_t kCatalogEntries = 500;

struct EntryFamily {
    bool picture = false;
    bool document = false;
};

EntryFamily family_of(const CategorizedFile& file)
{
    if (file.type != FileType::File) {
        return {};
    }
    // Both families go by the name's extension alone: the name will do,
    // without the folder joined to it (a copy and a split of every path).
    const auto name = Utils::utf8_to_path(file.fileName);
    return {FileFamily::is_analysable_image(name), DocumentTextAnalyzer::is_supported_document(name)};
}

// Takes generated date suffixes of the family's kind off both category
// labels; true when a label changed.
bool strip_cached_date_category(CategorizedFile& file, EntryFamily family)
{
    if (!family.picture && !family.document) {
        return false;
    }
    const auto kind = family.picture ? CategoryDateSuffix::Kind::FullDate : CategoryDateSuffix::Kind::YearMonth;
    bool changed = false;
    for (std::string* label : {&file.category, &file.canonicalCategory}) {
        if (auto stripped = CategoryDateSuffix::strip_generated_suffix(*label, kind)) {
            *label = std::move(*stripped);
            changed = true;
        }
    }
    return changed;
}

bool rename_settled(const CategorizedFile& file)
{
    return file.renameApplied ||
           (!file.suggestedName.empty() &&
            TextEncoding::to_lower_ascii(file.suggestedName) == TextEncoding::to_lower_ascii(file.fileName));
}

} // namespace

void AnalysisRun::load_cached_results()
{
    auto entries = ctx_.categorization_service.load_cached_entries(folder_);

    if (opt_.process_images_only || opt_.process_documents_only) {
        std::erase_if(entries, [this](const CategorizedFile& file) {
            const EntryFamily family = family_of(file);
            return !((opt_.process_images_only && family.picture) ||
                     (opt_.process_documents_only && family.document));
        });
    }

    for (const auto& file : entries) {
        if (file.renameApplied) {
            settled_keys_.insert(key_of(file));
        }
    }

    // Content evidence: a cached picture or document is only as good as the
    // description or summary it was categorized with. Without content
    // analysis no entry has any to check.
    const ContentAnalysisCache cache = ctx_.database.content_analysis_cache();
    const bool any_evidence = opt_.images_enabled || opt_.documents_enabled;
    for (auto& file : entries) {
        const EntryFamily family = any_evidence ? family_of(file) : EntryFamily{};
        const bool picture = family.picture && opt_.images_enabled;
        if (!picture && !(family.document && opt_.documents_enabled)) {
            continue;
        }
        const std::string analyzer = AnalysisCoordinator::content_analyzer_id(ctx_.settings, picture);
        const auto key =
            ContentAnalysisCache::make_key(Utils::utf8_to_path(ResultsCoordinator::full_path_of(file)), analyzer);
        if (key) {
            if (auto evidence = cache.find(*key)) {
                file.learningContext =
                    std::string(picture ? "Image description: " : "Document summary: ") + evidence->description;
                continue;
            }
        }
        file.learningContext.clear();
        if (key && !cache.find_unavailable(*key)) {
            missing_evidence_keys_.insert(key_of(file));
        }
    }

    if (opt_.sorting_mode == SortingMode::ExistingFolderTree) {
        route_cached_entries(entries);
    } else {
        for (auto& file : entries) {
            file.targetFolder.clear();
            file.folderTreeRoutingExplanation.clear();
            file.folderTreeMode = false;
            file.targetFolderSuggestedNew = false;
            file.targetFolderExists = false;
            file.folderTreeAllowNewFolders = false;
        }
    }

    sort_cached_entries(std::move(entries));
    poll_stop();
    ctx_.log_cached_summary();
}

// Folder-tree mode: a cached entry is kept only when its stored routing
// decision still names an existing folder of the current tree.
void AnalysisRun::route_cached_entries(std::vector<CategorizedFile>& entries)
{
    const Settings& settings = ctx_.settings;
    const std::string root = settings.get_effective_destination_folder(folder_);
    // The window shows the step while the tree is read and the earlier
    // answers are checked against it.
    progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[SCAN] Checking earlier results against the folders in %1"),
             {root});
    const bool allow_new = settings.get_suggest_new_folders();
    const auto profiles = ctx_.categorization_service.folder_structure_profiles();
    const auto catalog = FolderTreeCatalog::Catalog::scan(Utils::utf8_to_path(root), kCatalogDepth, kCatalogEntries);
    const auto profile = FolderStructurePattern::infer_profile(catalog, profiles, true);

    if (profile.johnny_decimal_like && ctx_.offer_johnny_decimal_plugin && ctx_.offer_johnny_decimal_plugin()) {
        ctx_.stop_requested->store(true, std::memory_order_release);
        throw Cancelled("Johnny.Decimal plugin obtain requested.");
    }
    const std::string fingerprint = catalog.fingerprint();
    // The tree's side of the semantic score, worked out once for the whole
    // list: built per entry, it cost 20,000 entries and a 46-folder tree
    // seconds before the scan even began.
    const FolderTreeCatalog::SemanticIndex semantic_index(catalog);

    std::vector<CategorizedFile> kept;
    kept.reserve(entries.size());
    for (auto& file : entries) {
        CategorizedFile copy = file;
        strip_cached_date_category(copy, family_of(copy));
        if (copy.canonicalCategory.empty()) {
            copy.canonicalCategory = copy.category;
        }
        const std::string category = copy.canonicalCategory.empty() ? copy.category : copy.canonicalCategory;
        const std::string subcategory =
            copy.canonicalSubcategory.empty() ? copy.subcategory : copy.canonicalSubcategory;
        if (category.empty() || subcategory.empty()) {
            continue;
        }
        const auto stored = ctx_.database.get_folder_tree_routing(file.fileName, file.type, file.filePath, root,
                                                                  fingerprint, allow_new, category, subcategory);
        if (!stored) {
            continue;
        }
        const auto selection =
            FolderTreeCatalog::resolve_target_path(stored->target_folder_relative_path, catalog, allow_new);
        // A proposed new folder is never reused: it is asked for again.
        if (!selection || selection->create_folder || !selection->existing) {
            continue;
        }
        const std::string semantic_path = FolderTreeCatalog::semantic_target_path(category, subcategory);
        const auto best = semantic_index.best_match(category, subcategory);

        DatabaseManager::FolderTreeRoutingRecord record;
        record.destination_root = root;
        record.tree_fingerprint = fingerprint;
        record.allow_new_folders = allow_new;
        record.semantic_category = category;
        record.semantic_subcategory = subcategory;
        record.semantic_target_folder = semantic_path;
        if (best) {
            record.best_existing_folder = best->entry.relative_path;
            record.best_existing_score = best->score;
        }
        record.target_folder_relative_path = selection->target_path;
        record.target_folder_suggested_new = selection->create_folder;
        record.target_folder_exists = selection->existing;
        ctx_.database.insert_or_update_folder_tree_routing(file.fileName, type_text(file.type), file.filePath,
                                                           record);

        FolderTreeRoutingExplanation::Context explanation;
        explanation.category = category;
        explanation.subcategory = subcategory;
        explanation.semantic_target_path = semantic_path;
        explanation.target_path = selection->target_path;
        explanation.create_folder = selection->create_folder;
        explanation.target_exists = selection->existing;
        explanation.semantic_match = best;
        explanation.profile = profile;

        // The entry keeps its own labels (date suffixes included).
        file.targetFolder = selection->target_path;
        file.folderTreeRoutingExplanation = FolderTreeRoutingExplanation::build(explanation);
        file.folderTreeMode = true;
        file.targetFolderSuggestedNew = selection->create_folder;
        file.targetFolderExists = selection->existing;
        file.folderTreeAllowNewFolders = allow_new;
        kept.push_back(std::move(file));
    }
    entries = std::move(kept);
}

// Sorts the kept entries into the run's lists: reused as they are, held for
// a rename, or queued for content analysis again.
void AnalysisRun::sort_cached_entries(std::vector<CategorizedFile> entries)
{
    auto& cached = *ctx_.cached_entries;
    cached.clear();
    cached.reserve(entries.size());

    // Each entry moves to its list: at 100,000 files a copy of every one
    // of them was a tenth of the rerun's time.
    for (auto& original : entries) {
        CategorizedFile file = std::move(original);
        const EntryFamily family = family_of(file);
        const std::string key = key_of(file);

        // Generated date suffixes come off; the run dates the label afresh.
        if (strip_cached_date_category(file, family)) {
            if (file.canonicalCategory.empty()) {
                file.canonicalCategory = file.category;
            }
            if (!file.category.empty()) {
                ctx_.database.insert_or_update_file_with_categorization(
                    file.fileName, type_text(file.type), file.filePath, resolved_category_of(file),
                    file.usedConsistencyHints, file.suggestedName, file.renameOnly, file.renameApplied);
            }
        }

        const bool settled = rename_settled(file);
        if (settled) {
            settled_keys_.insert(key);
        }
        const bool has_labels = !file.category.empty() && !file.subcategory.empty();
        const bool eligible = (family.picture && opt_.cached_image_rename_offer) ||
                              (family.document && opt_.cached_document_rename_offer) ||
                              (opt_.add_media_metadata && file.type == FileType::File &&
                               MediaRenameMetadataService::is_supported_media(Utils::utf8_to_path(file.fileName)));

        if (!has_labels) {
            if (file.renameOnly) {
                if (!settled && eligible) {
                    rename_hold_list_.push_back(std::move(file));
                }
            } else if (!file.suggestedName.empty() && !settled && eligible &&
                       ((family.picture && opt_.rename_images_only) ||
                        (family.document && opt_.rename_documents_only))) {
                file.renameOnly = true;
                rename_hold_list_.push_back(std::move(file));
            }
            continue;
        }

        if (!eligible) {
            file.suggestedName.clear();
            file.renameOnly = false;
        }
        const bool missing = missing_evidence_keys_.contains(key);

        const bool rename_only_family =
            (family.picture && opt_.rename_images_only) || (family.document && opt_.rename_documents_only);
        if (rename_only_family && !missing) {
            if (!settled && file.suggestedName.empty()) {
                continue;
            }
            file.renameOnly = true;
            cached.push_back(std::move(file));
            continue;
        }

        const auto queue_for_analysis = [&](bool offer, bool rename_only) {
            return missing || (offer && !rename_only && !settled && file.suggestedName.empty());
        };
        if (family.picture && queue_for_analysis(opt_.offer_image_renames, opt_.rename_images_only)) {
            cached.push_back(file);
            cached_image_positions_.try_emplace(key, cached.size() - 1);
            if (missing) reanalysis_keys_.insert(key);
            image_queue_.push_back(entry_of(file));
            continue;
        }
        if (family.document && queue_for_analysis(opt_.offer_document_renames, opt_.rename_documents_only)) {
            cached.push_back(file);
            cached_document_positions_.try_emplace(key, cached.size() - 1);
            if (missing) reanalysis_keys_.insert(key);
            document_queue_.push_back(entry_of(file));
            continue;
        }
        cached.push_back(std::move(file));
    }
}
