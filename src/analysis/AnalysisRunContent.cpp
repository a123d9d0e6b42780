// Content analysis within a run: evidence for pictures and documents from the
// content-analysis cache or the analyzers, the records the categorization
// passes need, and the fallbacks to file names.

#include "analysis/AnalysisCoordinator.hpp"
#include "analysis/AnalysisRun.hpp"
#include "analysis/ResultsCoordinator.hpp"
#include "config/Settings.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "content/ContentAnalysisUnavailable.hpp"
#include "content/DocumentTextAnalyzer.hpp"
#include "llm/ILLMClient.hpp"
#include "store/DatabaseManager.hpp"

// Gathers content evidence for pictures and documents, turns it into name suggestions and prompt
// texts keyed by file, and sorts the entries into the lists that categorization reads. The
// metadata services come first, because enriched_name and record_capture_date do nothing without
// image_metadata_. The stored-evidence pass then shrinks image_entries_ to the pictures still
// without a result, which decides whether image_pass_analysis is started. Documents take a single
// loop that handles stored evidence, fresh analysis and failure entry by entry. The results wait
// in image_results_ and document_results_, where prompt_override and suggested_name_for look them
// up later; translation is put off until a name is asked for.
void AnalysisRun::analyse_content()
{
    const Settings& settings = ctx_.settings;
    if (opt_.add_image_date_place || opt_.add_image_date_to_category) {
        ImageRenameMetadataService::Options options;
        // Geocoding is tied to the place option alone: with just the date-to-category option the
        // service is still needed for capture dates, but place lookup stays off.
        options.enable_reverse_geocoding = opt_.add_image_date_place;
        image_metadata_ = std::make_unique<ImageRenameMetadataService>(settings.get_config_dir(), options);
    }
    if (opt_.add_media_metadata) {
        media_metadata_.emplace();
    }
    localization_ = std::make_unique<FilenameLocalizationService>(logger_);
    category_language_ = settings.get_category_language();

    // Runs whatever images_enabled says, so pictures with stored evidence get results even when
    // the analyzer is off. It must come before the emptiness test below, since it removes the
    // pictures it handled from image_entries_.
    image_pass_stored_evidence();
    if (!image_entries_.empty() && opt_.images_enabled) {
        image_pass_analysis();
    }
    if (opt_.documents_enabled && !document_entries_.empty()) {
        document_pass();
    }
}

// Pairs each picture with its key and its settled flag. The entries point into image_entries_, so
// that vector must not be changed or reassigned while the returned list is in use.
std::vector<AnalysisRun::ImagePassEntry> AnalysisRun::image_pass_entries() const
{
    std::vector<ImagePassEntry> entries;
    entries.reserve(image_entries_.size());
    for (const FileEntry& entry : image_entries_) {
        std::string key = key_of(entry);
        const bool settled = settled_keys_.contains(key);
        // In rename-only mode a name is the sole product, so a settled picture has nothing left to
        // gain and is left out. Otherwise it stays in, because categorization can still use its
        // evidence.
        if (settled && opt_.rename_images_only) continue;
        entries.push_back({&entry, std::move(key), settled});
    }
    return entries;
}

// Pictures whose evidence or failure is already stored need no analyzer.
void AnalysisRun::image_pass_stored_evidence()
{
    const ContentAnalysisCache cache = ctx_.database.content_analysis_cache();
    std::vector<FileEntry> kept;
    kept.reserve(image_entries_.size());
    // Pictures that still need an analyzer are collected in kept instead of being erased from
    // image_entries_, because the loop reads through pointers into that vector.
    for (const auto& [picture, key, settled] : image_pass_entries()) {
        // The assignment after the loop also runs after a stop, so pictures not reached are
        // dropped from image_entries_ and are not handed to the analyzer either.
        if (poll_stop()) {
            break;
        }
        const FileEntry& entry = *picture;
        // True when the file has a position in cached_entries; the at(key) lookups below rely on
        // this test.
        const bool cached = cached_image_positions_.contains(key);
        const auto content_key = ContentAnalysisCache::make_key(
            Utils::utf8_to_path(entry.full_path), AnalysisCoordinator::content_analyzer_id(ctx_.settings, true));

        // Without a content key neither this lookup nor the one for stored failures is made, and
        // the picture falls through to kept.
        if (auto evidence = content_key ? cache.find(*content_key) : std::nullopt) {
            ctx_.set_active_stage(AnalysisProgressStageId::ImageAnalysis);
            ctx_.mark_stage_item_in_progress(AnalysisProgressStageId::ImageAnalysis, entry);
            progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[VISION] Using cached suggestion for %1"), {entry.file_name});
            analysed_images_.push_back(entry);
            record_capture_date(entry);
            // A settled picture gets an empty suggestion, but its evidence still feeds the prompt.
            // With evidence name "beach.jpg" the result holds suggestion "", prompt name
            // "beach.jpg" and a false last flag, so no rename is proposed and nothing is
            // translated.
            const std::string suggestion = settled ? std::string() : enriched_name(entry, evidence->suggested_name);
            // try_emplace leaves an existing result for the same key untouched, so the first one
            // recorded wins.
            image_results_.try_emplace(
                key, AnalysisInfo{suggestion, std::nullopt, evidence->suggested_name,
                                  AnalysisCoordinator::build_image_prompt_path(
                                      entry.full_path, evidence->suggested_name, evidence->description),
                                  !suggestion.empty()});
            if (cached) {
                // True means the stored row has just been removed for reanalysis: the suggestion
                // is written afresh and the picture is queued to get new labels. Otherwise the
                // labels stay, and just the name is replaced, in the cached list as well as in the
                // database.
                if (reset_cached_categorization(entry, opt_.rename_images_only)) {
                    store_suggestion(entry, suggestion);
                    image_categorization_entries_.push_back(entry);
                } else {
                    CategorizedFile& record = (*ctx_.cached_entries)[cached_image_positions_.at(key)];
                    record.suggestedName = suggestion;
                    store_cached_record(record, suggestion);
                    // Must follow store_cached_record: that call writes the record's own flags,
                    // while this one sets the rename-only flag and clears the applied flag for the
                    // same file.
                    if (opt_.rename_images_only) store_rename_only(entry, suggestion);
                }
            } else if (opt_.rename_images_only) {
                store_rename_only(entry, suggestion);
            } else {
                store_suggestion(entry, suggestion);
                image_categorization_entries_.push_back(entry);
            }
            ctx_.mark_stage_item_completed(AnalysisProgressStageId::ImageAnalysis, entry);
            continue;
        }

        if (content_key && cache.find_unavailable(*content_key)) {
            // Analysed before and impossible with this content: by file name.
            const std::string suggestion = settled ? std::string() : enriched_name(entry, entry.file_name);
            // The last flag is false because the suggestion is built on the file's own name, which
            // localize_name must hand back untranslated.
            image_results_.try_emplace(key,
                                       AnalysisInfo{suggestion, std::nullopt, entry.file_name, entry.full_path, false});
            analysed_images_.push_back(entry);
            record_capture_date(entry);
            if (cached) {
                CategorizedFile& record = (*ctx_.cached_entries)[cached_image_positions_.at(key)];
                record.suggestedName = suggestion;
                store_cached_record(record, suggestion);
                if (opt_.rename_images_only) store_rename_only(entry, suggestion);
            } else if (opt_.rename_images_only) {
                store_rename_only(entry, suggestion);
            } else {
                // With no evidence to offer, the picture joins the entries categorized by name
                // instead of image_categorization_entries_.
                other_entries_.push_back(entry);
            }
            ctx_.mark_stage_item_skipped(AnalysisProgressStageId::ImageAnalysis, entry);
            continue;
        }
        kept.push_back(entry);
    }
    image_entries_ = std::move(kept);
}

// Gives each document a result from stored evidence, a fresh analysis or the file-name fallback.
// Exceptions are caught per document, so one failure does not end the pass; a stop does.
void AnalysisRun::document_pass()
{
    if (!document_stage_items_.empty()) {
        ctx_.set_active_stage(AnalysisProgressStageId::DocumentAnalysis);
    }
    DocumentTextAnalyzer::Settings analyzer_settings;
    analyzer_settings.max_chars = 8000;
    // Clamped before the cast because a negative int would wrap to a huge unsigned limit: -1
    // becomes 0 here instead of 18446744073709551615.
    analyzer_settings.max_filename_words = static_cast<std::uint64_t>(
        std::max(0, ctx_.settings.get_document_filename_words()));
    analyzer_settings.max_filename_length = 50;
    analyzer_settings.max_tokens = 256;
    // Lets the analyzer notice a stop while it is inside a single document; the loop's own check
    // runs just between documents.
    analyzer_settings.cancel_requested = [this] { return host_stop_set() || poll_stop(); };
    const DocumentTextAnalyzer analyzer(analyzer_settings);
    const std::string analyzer_id = AnalysisCoordinator::content_analyzer_id(ctx_.settings, false);
    const ContentAnalysisCache cache = ctx_.database.content_analysis_cache();
    // Created at the first document that needs the model and then reused, so a pass served wholly
    // from stored evidence creates no client.
    std::unique_ptr<ILLMClient> client;

    for (const FileEntry& entry : document_entries_) {
        if (poll_stop()) {
            break;
        }
        const std::string key = key_of(entry);
        const bool settled = settled_keys_.contains(key);
        if (settled && opt_.rename_documents_only) {
            continue;
        }
        const auto path = Utils::utf8_to_path(entry.full_path);
        const auto content_key = ContentAnalysisCache::make_key(path, analyzer_id);
        const auto evidence = content_key ? cache.find(*content_key) : std::nullopt;
        // The date is read from the file and not from the evidence, so it is taken before the
        // outcome is known, and a document whose analysis fails can still have one.
        if (opt_.add_document_date_to_category && !document_dates_.contains(key)) {
            if (auto date = document_year_month(path)) {
                document_dates_.emplace(key, *date);
            }
        }
        // Added before the outcome is known, so the list also holds documents that fail or are cut
        // short by a stop.
        analysed_documents_.push_back(entry);
        ctx_.mark_stage_item_in_progress(AnalysisProgressStageId::DocumentAnalysis, entry);
        const bool cached = cached_document_positions_.contains(key);

        try {
            // A stored failure is checked before the evidence is used. It is handled with report
            // off, so a known failure is not announced again on every run.
            if (content_key && cache.find_unavailable(*content_key)) {
                fail_document(entry, "", settled, false, cached);
                ctx_.mark_stage_item_skipped(AnalysisProgressStageId::DocumentAnalysis, entry);
                continue;
            }
            std::string name;
            std::string summary;
            bool removed = false;
            if (evidence) {
                removed = reset_cached_categorization(entry, opt_.rename_documents_only);
                progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[DOC] Using cached suggestion for %1"), {entry.file_name});
                name = evidence->suggested_name;
                summary = evidence->description;
            } else {
                progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[DOC] Analyzing %1"), {entry.file_name});
                if (!client) {
                    client = ctx_.make_llm_client();
                    if (!client) {
                        // Caught by the handler below, so it counts as a failure of this document.
                        // The client stays null, and the next document that needs it tries again.
                        throw std::runtime_error("Failed to create LLM client.");
                    }
                    client->set_prompt_logging_enabled(ctx_.prompt_logging_enabled());
                    stop_requests_on_host_stop(*client);
                }
                const DocumentAnalysisResult result = analyzer.analyze(path, *client);
                if (content_key) {
                    cache.store(*content_key, {result.suggested_name, result.summary});
                }
                // The old categorization is removed only after the analyzer has returned. An
                // analysis that throws therefore leaves the stored labels in place, which
                // fail_document relies on for files under reanalysis.
                removed = reset_cached_categorization(entry, opt_.rename_documents_only);
                name = result.suggested_name;
                summary = result.summary;
            }
            const std::string suggestion = settled ? std::string() : name;
            const std::string prompt_name = AnalysisCoordinator::resolve_document_prompt_name(entry.file_name, name);
            // Stored evidence leaves the stored record and the cached list alone.
            if (!evidence && !opt_.rename_documents_only) {
                store_suggestion(entry, suggestion);
            }
            document_results_.try_emplace(
                key, AnalysisInfo{suggestion, std::nullopt, prompt_name,
                                  AnalysisCoordinator::build_document_prompt_path(entry.full_path, prompt_name,
                                                                                  summary),
                                  !suggestion.empty()});
            if (opt_.rename_documents_only) {
                store_rename_only(entry, suggestion);
            }
            // A document needs categorization when it had no cached record or has just lost it.
            // One with a cached record still in place keeps its labels, and only a fresh analysis
            // replaces its suggestion.
            if (!cached || removed) {
                if (!opt_.rename_documents_only) document_categorization_entries_.push_back(entry);
            } else if (!evidence) {
                update_cached_suggestion(entry, Family::Document, suggestion);
            }
            ctx_.mark_stage_item_completed(AnalysisProgressStageId::DocumentAnalysis, entry);
        } catch (const std::exception& error) {
            // A stop that ended the request is no failure of the document:
            // it is not categorized by its name instead, and nothing more is
            // asked of the model.
            if (host_stop_set() || poll_stop()) {
                ctx_.mark_stage_item_skipped(AnalysisProgressStageId::DocumentAnalysis, entry);
                log(spdlog::level::info, "Document analysis of '{}' ended by the stop.", entry.file_name);
                break;
            }
            const std::string message = error.what();
            // Only this exception type is remembered against the content and skips the analyzer
            // next time. Other errors, such as a client that could not be created, are not stored,
            // so a later run tries the document again.
            if (dynamic_cast<const ContentAnalysisUnavailable*>(&error) != nullptr && content_key) {
                cache.store_unavailable(*content_key, message);
            }
            fail_document(entry, message, settled, true, cached);
            ctx_.mark_stage_item_skipped(AnalysisProgressStageId::DocumentAnalysis, entry);
        }
    }
}

// --- Record keeping ------------------------------------------------------------

void AnalysisRun::record_capture_date(const FileEntry& entry)
{
    // The capture date is kept once per key. A missing or empty date is not recorded, so readers
    // of image_capture_dates_ must expect files without an entry.
    if (!opt_.add_image_date_to_category || !image_metadata_) {
        return;
    }
    const std::string key = key_of(entry);
    if (image_capture_dates_.contains(key)) {
        return;
    }
    if (auto date = image_metadata_->extract_capture_date(Utils::utf8_to_path(entry.full_path));
        date && !date->empty()) {
        image_capture_dates_.emplace(key, *date);
    }
}

namespace {

// The stored record's labels and routing, for a rewrite of its name fields.
DatabaseManager::ResolvedCategory kept_category(const std::optional<CategorizedFile>& stored)
{
    // Stays as it is, with empty labels and taxonomy id 0, when the file has no stored record.
    DatabaseManager::ResolvedCategory resolved;
    resolved.taxonomy_id = 0;
    if (!stored) {
        return resolved;
    }
    // The trimmed, lower-case copy serves the comparison alone. " Uncategorized " counts as no
    // label, while a usable label is returned exactly as stored, spaces included.
    const auto usable = [](const std::string& label) {
        const std::string trimmed = TextEncoding::trim_ascii(label);
        return !(trimmed.empty() || TextEncoding::to_lower_ascii(trimmed) == "uncategorized");
    };
    resolved.category = usable(stored->category) ? stored->category : std::string();
    resolved.subcategory = usable(stored->subcategory) ? stored->subcategory : std::string();
    // The taxonomy id belongs to the category, so it is carried over only with a usable one;
    // otherwise it stays 0. The folder routing fields below are copied in either case.
    if (!resolved.category.empty()) {
        resolved.taxonomy_id = stored->taxonomyId;
    }
    resolved.target_folder = stored->targetFolder;
    resolved.folder_tree_routing_explanation = stored->folderTreeRoutingExplanation;
    resolved.folder_tree_mode = stored->folderTreeMode;
    resolved.target_folder_suggested_new = stored->targetFolderSuggestedNew;
    resolved.target_folder_exists = stored->targetFolderExists;
    resolved.folder_tree_allow_new_folders = stored->folderTreeAllowNewFolders;
    return resolved;
}

} // namespace

// Rewrites the file's row with the rename-only flag set and the applied flag cleared. The stored
// row is read first because the write takes a full set of labels, which would otherwise be
// blanked. Unlike store_suggestion it also writes an empty name.
void AnalysisRun::store_rename_only(const FileEntry& entry, const std::string& name)
{
    const std::string parent = parent_of(entry.full_path);
    const auto stored = ctx_.database.get_categorized_file(parent, entry.file_name, entry.type);
    ctx_.database.insert_or_update_file_with_categorization(entry.file_name, type_text(entry.type), parent,
                                                            kept_category(stored),
                                                            stored && stored->usedConsistencyHints, name, true,
                                                            false);
}

// Records a proposed name while keeping labels, consistency flag and applied flag from the stored
// row. An empty name, as settled files have, writes nothing, so it cannot overwrite a name already
// stored.
void AnalysisRun::store_suggestion(const FileEntry& entry, const std::string& name)
{
    if (name.empty()) {
        return;
    }
    const std::string parent = parent_of(entry.full_path);
    const auto stored = ctx_.database.get_categorized_file(parent, entry.file_name, entry.type);
    ctx_.database.insert_or_update_file_with_categorization(entry.file_name, type_text(entry.type), parent,
                                                            kept_category(stored),
                                                            stored && stored->usedConsistencyHints, name, false,
                                                            stored && stored->renameApplied);
}

// Deletes the stored categorization of a file marked for reanalysis. True means the row is gone,
// and the caller must then queue the entry for categorization, or it ends up without labels. In
// rename-only mode, for unmarked files and after a stop nothing is deleted, because a run ending
// early might not rebuild the labels.
bool AnalysisRun::reset_cached_categorization(const FileEntry& entry, bool rename_only)
{
    if (rename_only) {
        return false;
    }
    const std::string key = key_of(entry);
    if (!reanalysis_keys_.contains(key) || host_stop_set() || poll_stop()) {
        return false;
    }
    if (!ctx_.database.remove_file_categorization(parent_of(entry.full_path), entry.file_name, entry.type)) {
        // In document_pass this is handled as a failure of that one document;
        // image_pass_stored_evidence does not catch it, so there it leaves the pass.
        throw std::runtime_error("Could not refresh the cached categorization after content analysis.");
    }
    reset_keys_.insert(key);
    return true;
}

// Brings the cached list and the database to the same name. Files outside the cached list are
// ignored, and an unchanged name costs no database write.
void AnalysisRun::update_cached_suggestion(const FileEntry& entry, Family family, const std::string& name)
{
    const auto& positions = family == Family::Image ? cached_image_positions_ : cached_document_positions_;
    const auto found = positions.find(key_of(entry));
    if (found == positions.end()) {
        return;
    }
    CategorizedFile& record = (*ctx_.cached_entries)[found->second];
    if (record.suggestedName != name) {
        record.suggestedName = name;
        store_cached_record(record, name);
    }
}

// Takes labels and flags from the record in memory, where store_suggestion reads them from the
// database. Callers set suggestedName on the record first and pass the same name here, so both
// copies agree.
void AnalysisRun::store_cached_record(const CategorizedFile& record, const std::string& name)
{
    ctx_.database.insert_or_update_file_with_categorization(record.fileName, type_text(record.type), record.filePath,
                                                            resolved_category_of(record),
                                                            record.usedConsistencyHints, name, record.renameOnly,
                                                            record.renameApplied);
}

// Gives a picture without evidence a result built on its own file name. The report flag controls
// just the message; settled leaves the suggestion empty; cached decides between updating the
// existing record and queuing the picture for categorization by name.
void AnalysisRun::fail_image(const FileEntry& entry, const std::string& reason, bool settled, bool report,
                             bool cached)
{
    if (report) {
        progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[VISION-ERROR] %1 (%2)"), {entry.file_name, reason});
    }
    const std::string key = key_of(entry);
    // A failed reanalysis leaves the earlier categorization and suggestion as they were. No result
    // is recorded either, so prompt_override finds nothing for this file unless one was already
    // there.
    if (cached && reanalysis_keys_.contains(key)) {
        return;
    }
    if (!cached && !opt_.rename_images_only) {
        other_entries_.push_back(entry);
    }
    const std::string suggestion = settled ? std::string() : enriched_name(entry, entry.file_name);
    image_results_.try_emplace(key, AnalysisInfo{suggestion, std::nullopt, entry.file_name, entry.full_path, false});
    if (opt_.rename_images_only) {
        store_rename_only(entry, suggestion);
    }
    if (cached) {
        update_cached_suggestion(entry, Family::Image, suggestion);
    }
}

// The document counterpart of fail_image. The suggestion is the plain file name, with no date or
// place added, and the prompt path is built with an empty summary.
void AnalysisRun::fail_document(const FileEntry& entry, const std::string& reason, bool settled, bool report,
                                bool cached)
{
    if (report) {
        progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[DOC-ERROR] %1 (%2)"), {entry.file_name, reason});
        // Rename-only is tested first, so a cached document in that mode is logged as keeping its
        // original name.
        const char* fallback = opt_.rename_documents_only ? "keeping the original filename in rename-only mode"
                               : cached ? "restoring the original filename as the cached suggestion"
                                        : "falling back to filename-based categorization";
        log(spdlog::level::warn, "Document analysis failed for '{}': {}; {}.", entry.file_name, reason, fallback);
    }
    const std::string key = key_of(entry);
    // As with pictures, a failed reanalysis must not replace what an earlier run stored, so it
    // returns before any result or record is written.
    if (cached && reanalysis_keys_.contains(key)) {
        return;
    }
    if (!cached && !opt_.rename_documents_only) {
        other_entries_.push_back(entry);
    }
    const std::string suggestion = settled ? std::string() : entry.file_name;
    document_results_.try_emplace(
        key, AnalysisInfo{suggestion, std::nullopt, entry.file_name,
                          AnalysisCoordinator::build_document_prompt_path(entry.full_path, entry.file_name, ""),
                          false});
    if (opt_.rename_documents_only) {
        store_rename_only(entry, suggestion);
    }
    if (cached) {
        update_cached_suggestion(entry, Family::Document, suggestion);
    }
}

// Adds date and place details to a name when that option is on. Otherwise the name comes back
// unchanged, and an empty one stays empty, so it still means that there is no suggestion.
std::string AnalysisRun::enriched_name(const FileEntry& entry, const std::string& name)
{
    if (!opt_.add_image_date_place || !image_metadata_ || name.empty()) {
        return name;
    }
    return image_metadata_->enrich_suggested_name(Utils::utf8_to_path(entry.full_path), name);
}

// --- Names in the category language ----------------------------------------------

std::string AnalysisRun::localize_name(const std::string& key, const std::string& current_name,
                                       const std::string& suggestion, bool translatable)
{
    // These tests come before any client is created, so names that need no translation cost no
    // model request.
    if (!translatable || !ctx_.localize_suggested_names || suggestion.empty() ||
        category_language_ == CategoryLanguage::English) {
        return suggestion;
    }
    // After a stop nothing more goes to the model: the name stays as it is.
    if (stop_latched_ || host_stop_set()) {
        return suggestion;
    }
    // A suggestion that differs from the current name just in ASCII case is the file's own name
    // and is not translated: "IMG_1.JPG" against "img_1.jpg" is returned as it is.
    if (TextEncoding::to_lower_ascii(suggestion) == TextEncoding::to_lower_ascii(current_name)) {
        return suggestion;
    }
    // The suggestion is part of the memo key, so a file whose suggestion changes is translated
    // anew instead of getting the answer for the old one.
    const std::string memo_key = key + "\n" + suggestion;
    if (auto known = localized_names_.find(memo_key); known != localized_names_.end()) {
        return known->second;
    }
    if (!localization_client_) {
        // Held in a local until it is fully set up, so an exception on the way leaves
        // localization_client_ null and the next call starts over.
        auto client = ctx_.make_llm_client();
        if (!client) {
            throw std::runtime_error("Failed to create LLM client for filename localization.");
        }
        client->set_prompt_logging_enabled(ctx_.prompt_logging_enabled());
        stop_requests_on_host_stop(*client);
        localization_client_ = std::move(client);
    }
    if (!localization_) {
        localization_ = std::make_unique<FilenameLocalizationService>(logger_);
    }
    const std::string answer = localization_->localize_filename(suggestion, category_language_, *localization_client_);
    localized_names_[memo_key] = answer;
    // A translated name is never translated again.
    localized_names_[key + "\n" + answer] = answer;
    return answer;
}

// --- Hand-over to the categorization passes ---------------------------------------

std::optional<CategorizationService::PromptOverride> AnalysisRun::prompt_override(Family family,
                                                                                  const FileEntry& entry) const
{
    // No override is returned for files without a content result. The prompt gets the name from
    // the evidence or the file itself, not the translated one kept in localized_name.
    const auto& results = family == Family::Image ? image_results_ : document_results_;
    const auto found = results.find(key_of(entry));
    if (found == results.end()) {
        return std::nullopt;
    }
    return CategorizationService::PromptOverride{found->second.prompt_name, found->second.prompt_path};
}

std::string AnalysisRun::suggested_name_for(const FileEntry& entry)
{
    // Called for every file of a pass, most of which have no content result
    // and are no media: the key is made only where something is looked up.
    std::optional<std::string> key;
    const auto key_text = [&]() -> const std::string& {
        if (!key) key = key_of(entry);
        return *key;
    };
    const auto localized = [&](std::unordered_map<std::string, AnalysisInfo>& results) -> std::optional<std::string> {
        if (results.empty()) {
            return std::nullopt;
        }
        const auto found = results.find(key_text());
        if (found == results.end()) {
            return std::nullopt;
        }
        AnalysisInfo& info = found->second;
        // The answer is kept in the result, so each file is localized once. That includes a name
        // returned untranslated because of a stop.
        if (!info.localized_name) {
            // Reading *key directly relies on the key_text() call above having filled it.
            info.localized_name = localize_name(*key, entry.file_name, info.suggested_name, info.translatable);
        }
        return *info.localized_name;
    };
    // A content result ends the search even when its name is empty: a settled picture yields ""
    // here and does not go on to the document or media lookup.
    if (opt_.offer_image_renames) {
        if (auto name = localized(image_results_)) return *name;
    }
    if (opt_.offer_document_renames) {
        if (auto name = localized(document_results_)) return *name;
    }
    if (opt_.add_media_metadata && media_metadata_ && entry.type == FileType::File) {
        // Whether a file is media depends on its name alone.
        const auto path = Utils::utf8_to_path(entry.full_path);
        if (!MediaRenameMetadataService::is_supported_media(path)) {
            return {};
        }
        if (auto known = media_names_.find(key_text()); known != media_names_.end()) {
            return known->second;
        }
        std::string name;
        if (auto proposed = media_metadata_->suggest_name(path)) {
            name = localize_name(*key, entry.file_name, *proposed, true);
        }
        // An empty name is remembered too, so a media file without a proposal is not examined
        // again on the next call.
        media_names_.emplace(*key, name);
        return name;
    }
    return {};
}
