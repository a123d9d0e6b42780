#include "analysis/AnalysisRun.hpp"

#include "analysis/AnalysisEntryRouter.hpp"
#include "analysis/ModelServerFailureText.hpp"
#include "analysis/ResultsCoordinator.hpp"
#include "config/FileFamily.hpp"
#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "content/DocumentCreationDate.hpp"
#include "content/DocumentTextAnalyzer.hpp"
#include "content/ImageAnalyzer.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/ICancellableLLMClient.hpp"
#include "llm/ILLMClient.hpp"
#include "llm/RemoteTransportError.hpp"
#include "routing/FolderTreeCatalog.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseBusyWaitStop.hpp"
#include "store/DatabaseWriteBatch.hpp"

#include <QString>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kDestinationDepthLimit = 8;

// What a run needs of its host before it starts; a missing piece is named.
const char* missing_context_part(const AnalysisWorkflowContext& c)
{
    const std::pair<bool, const char*> required[] = {
        {c.local_model_selected != nullptr, "local_model_selected"},
        {c.cached_entries != nullptr, "cached_entries"},
        {c.new_entries != nullptr, "new_entries"},
        {c.pending_entries != nullptr, "pending_entries"},
        {c.files_to_sort != nullptr, "files_to_sort"},
        {c.stop_requested != nullptr, "stop_requested"},
        {c.text_cpu_fallback_answer != nullptr, "text_cpu_fallback_answer"},
        {static_cast<bool>(c.folder_path), "folder_path"},
        {static_cast<bool>(c.translate), "translate"},
        {static_cast<bool>(c.should_stop), "should_stop"},
        {static_cast<bool>(c.append_message), "append_message"},
        {static_cast<bool>(c.prune_empty_cached_entries), "prune_empty_cached_entries"},
        {static_cast<bool>(c.log_cached_summary), "log_cached_summary"},
        {static_cast<bool>(c.log_pending_queue), "log_pending_queue"},
        {static_cast<bool>(c.scan_options), "scan_options"},
        {static_cast<bool>(c.results_changed), "results_changed"},
        {static_cast<bool>(c.configure_stages), "configure_stages"},
        {static_cast<bool>(c.set_stage_items), "set_stage_items"},
        {static_cast<bool>(c.set_active_stage), "set_active_stage"},
        {static_cast<bool>(c.mark_stage_item_in_progress), "mark_stage_item_in_progress"},
        {static_cast<bool>(c.mark_stage_item_completed), "mark_stage_item_completed"},
        {static_cast<bool>(c.mark_stage_item_skipped), "mark_stage_item_skipped"},
        {static_cast<bool>(c.make_llm_client), "make_llm_client"},
        {static_cast<bool>(c.prompt_logging_enabled), "prompt_logging_enabled"},
        {static_cast<bool>(c.prompt_visual_cpu_fallback), "prompt_visual_cpu_fallback"},
        {static_cast<bool>(c.prompt_continue_without_visual_analysis), "prompt_continue_without_visual_analysis"},
        {static_cast<bool>(c.notify_recategorization_reset), "notify_recategorization_reset"},
    };
    for (const auto& [present, name] : required) {
        if (!present) {
            return name;
        }
    }
    return nullptr;
}

} // namespace

AnalysisRun::AnalysisRun(AnalysisWorkflowContext& context)
    : ctx_(context), logger_(context.logger ? context.logger : Logger::get_logger("core_logger"))
{
}

AnalysisRun::~AnalysisRun() = default;

AnalysisRunResult AnalysisRun::execute()
{
    using Status = AnalysisRunResult::Status;
    try {
        return run_phases();
    } catch (const Cancelled& cancelled) {
        log(spdlog::level::info, "Analysis cancelled: {}", cancelled.what());
        return {Status::Cancelled, {}};
    } catch (const ChatCompletionCancelled& stopped) {
        // The stop ended a request that was waiting for its answer: the
        // user's choice, not a failure.
        log(spdlog::level::info, "Analysis stopped: {}", stopped.what());
        return {Status::Cancelled, {}};
    } catch (const std::exception& error) {
        log(spdlog::level::err, "Exception during analysis: {}", error.what());
        const bool declined_text_fallback = ctx_.text_cpu_fallback_answer != nullptr &&
                                            ctx_.text_cpu_fallback_answer->has_value() &&
                                            !**ctx_.text_cpu_fallback_answer;
        if (host_stop_set() || declined_text_fallback) {
            return {Status::Cancelled, {}};
        }
        if (const auto* lost = dynamic_cast<const RemoteTransportError*>(&error)) {
            return {Status::Failed, server_failure_text(*lost)};
        }
        return {Status::Failed, std::string("Analysis error: ") + error.what()};
    } catch (...) {
        // Something that is not a standard exception: it must not escape the
        // host's worker thread, where it would end the process.
        constexpr const char* kUnknown = "An unexpected error ended the analysis.";
        log(spdlog::level::err, "Exception during analysis: {}", kUnknown);
        return {Status::Failed, std::string("Analysis error: ") + kUnknown};
    }
}

std::string AnalysisRun::server_failure_text(const RemoteTransportError& error) const
{
    // The entries the passes delivered with labels are in the cache: each
    // was stored as it came, and the write batch commits on the way out.
    std::size_t analyzed = 0;
    if (ctx_.new_entries != nullptr) {
        for (const auto& entry : *ctx_.new_entries) {
            const bool labelled = !entry.category.empty() || !entry.targetFolder.empty();
            analyzed += !entry.renameOnly && labelled && entry.unassignedReason.empty() ? 1 : 0;
        }
    }
    const std::size_t pending = ctx_.pending_entries != nullptr ? ctx_.pending_entries->size() : 0;
    return ModelServerFailureText::compose(error, analyzed, std::max(pending, analyzed),
                                           [this](const char* text) { return tr(text); });
}

void AnalysisRun::step_write_batch()
{
    if (write_batch_ != nullptr) {
        write_batch_->step();
    }
}

AnalysisRunResult AnalysisRun::run_phases()
{
    check_context();

    // A stop ends every wait for a lock another program holds on the cache
    // (its statements then fail as busy), also while the batch below
    // commits on the way out.
    const DatabaseBusyWaitStop busy_wait_stop(ctx_.database, *ctx_.stop_requested);

    // Every result of the run is stored through one write batch: a commit
    // per quarter second instead of a synchronised commit per row. A stop or
    // a crash loses at most the last quarter second of cache rows, which a
    // later run computes again. The batch commits when the phases end, also
    // by an exception, before anything reads the rows from elsewhere. The
    // run does not wait out the pause after a commit: its rows come one per
    // answer, and the lock is free while it waits for the next.
    DatabaseWriteBatch write_batch(ctx_.database, DatabaseWriteBatch::kDefaultCommitInterval, {},
                                   DatabaseWriteBatch::Pause::WriteOn);
    struct BatchScope {
        DatabaseWriteBatch*& slot;
        ~BatchScope() { slot = nullptr; }
    } batch_scope{write_batch_};
    write_batch_ = &write_batch;

    // 1. Start.
    Utils::set_llm_storage_directory_override(ctx_.settings.get_llm_storage_dir());
    folder_ = ctx_.folder_path();
    log(spdlog::level::info, "Starting analysis for directory '{}'", folder_);
    stop_latched_ = false;
    progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[SCAN] Exploring %1"), {folder_});
    poll_stop();

    // 2. The destination tree must not be deeper than routing can handle,
    // and the cache must be able to keep what the model answers.
    if (auto early = check_destination_depth()) {
        return *early;
    }
    if (auto early = check_cache()) {
        return *early;
    }

    // 3. Pruning and options.
    ctx_.prune_empty_cached_entries(folder_);
    read_options();

    load_cached_results();      // 4
    list_pending_entries();     // 5
    split_and_plan_stages();    // 6
    analyse_content();          // 7
    after_content_analysis();   // 8
    run_categorization_passes(); // 9
    if (ctx_.categorization_passes_done) {
        ctx_.categorization_passes_done();
    }
    merge_and_store();          // 10
    suggest_media_names_and_translate(); // 11
    return finish();            // 12
}

void AnalysisRun::check_context() const
{
    if (const char* missing = missing_context_part(ctx_)) {
        throw std::runtime_error(fmt::format("The analysis context has no '{}'.", missing));
    }
}

std::optional<AnalysisRunResult> AnalysisRun::check_destination_depth()
{
    const Settings& settings = ctx_.settings;
    if (settings.get_sorting_mode() != SortingMode::ExistingFolderTree ||
        !(settings.get_categorize_files() || settings.get_categorize_directories())) {
        return std::nullopt;
    }
    const std::string root = settings.get_effective_destination_folder(folder_);
    const auto result = FolderTreeCatalog::validate_depth(
        Utils::utf8_to_path(root), [this] { return poll_stop(); }, kDestinationDepthLimit);
    using DepthStatus = FolderTreeCatalog::DepthValidationResult::Status;
    switch (result.status) {
    case DepthStatus::Ok:
        for (const std::string& path : result.unreadable) {
            progress(QT_TRANSLATE_NOOP("AnalysisCoordinator",
                                       "[SCAN] Left out of the destination folders (it cannot be read): %1"),
                     {path});
        }
        return std::nullopt;
    case DepthStatus::Cancelled:
        return AnalysisRunResult{AnalysisRunResult::Status::Cancelled, {}};
    default:
        return AnalysisRunResult{AnalysisRunResult::Status::Failed,
                                 FolderTreeCatalog::depth_validation_message(result, kDestinationDepthLimit)};
    }
}

std::optional<AnalysisRunResult> AnalysisRun::check_cache()
{
    // Without it every answer would be paid for, then skipped as one that
    // cannot be recorded, and asked for again on the next run.
    std::string reason;
    bool locked = false;
    if (ctx_.database.check_usable(&reason, &locked)) {
        return std::nullopt;
    }
    log(spdlog::level::err, "Categorization cache '{}' cannot be used: {}", ctx_.database.database_path(), reason);
    if (locked) {
        // Nothing is wrong with the file: moving it away would only lose
        // what it holds.
        return AnalysisRunResult{
            AnalysisRunResult::Status::Failed,
            fmt::format("The analysis did not start: another program holds the categorization cache {} locked "
                        "({}).\n\nNo file was sent to the model. Try again once that program (another Tessary "
                        "window or job, a backup) has finished with it.",
                        ctx_.database.database_path(), reason)};
    }
    static constexpr const char* kCacheUnusable =
        QT_TRANSLATE_NOOP("AnalysisCoordinator",
                          "The analysis did not start: the categorization cache %1 cannot be used: %2\n\nNo file "
                          "was sent to the model. Check the file and its folder (or move it away, and a new cache "
                          "is made), then start Tessary again.");
    const QString text =
        tr(kCacheUnusable)
            .arg(QString::fromStdString(ctx_.database.database_path()), QString::fromStdString(reason));
    return AnalysisRunResult{AnalysisRunResult::Status::Failed, text.toUtf8().toStdString()};
}

void AnalysisRun::read_options()
{
    const Settings& s = ctx_.settings;
    Options& o = opt_;
    o.images_enabled = s.get_analyze_images_by_content();
    o.documents_enabled = s.get_analyze_documents_by_content();
    o.process_images_only =
        (o.images_enabled || ctx_.process_only_filters_always) && s.get_process_images_only();
    o.process_documents_only =
        (o.documents_enabled || ctx_.process_only_filters_always) && s.get_process_documents_only();
    o.rename_images_only = o.images_enabled && s.get_rename_images_only();
    o.rename_documents_only = o.documents_enabled && s.get_rename_documents_only();
    o.offer_image_renames = o.images_enabled && s.get_offer_rename_images();
    o.offer_document_renames = o.documents_enabled && s.get_offer_rename_documents();
    o.cached_image_rename_offer =
        s.get_offer_rename_images() && (o.images_enabled || ctx_.rename_without_content_analysis);
    o.cached_document_rename_offer =
        s.get_offer_rename_documents() && (o.documents_enabled || ctx_.rename_without_content_analysis);
    o.add_image_date_place = o.offer_image_renames && s.get_add_image_date_place_to_filename();
    o.add_image_date_to_category = o.images_enabled && s.get_add_image_date_to_category();
    o.add_media_metadata = s.get_add_audio_video_metadata_to_filename();
    o.add_document_date_to_category = o.documents_enabled && s.get_add_document_date_to_category();
    o.include_subdirectories = s.get_include_subdirectories();
    o.sorting_mode = s.get_sorting_mode();
}

// 5. Every listed entry without a cached result.
void AnalysisRun::list_pending_entries()
{
    const ResultsCoordinator& results = ctx_.results_coordinator;
    auto known = results.extract_file_names(*ctx_.cached_entries, opt_.include_subdirectories);
    if (opt_.rename_images_only || opt_.rename_documents_only) {
        for (const auto& held : rename_hold_list_) {
            known.insert(key_of(held));
        }
    }
    scan_options_ = ctx_.scan_options();
    {
        std::vector<FileEntry> listing = results.list_directory(folder_, scan_options_);
        *ctx_.pending_entries = results.files_to_categorize_in(listing, known, opt_.include_subdirectories);
        // With nothing to analyse (every entry cached, none queued again
        // for its content) the run goes straight to its review list, a
        // moment later: the folder as listed now is the folder then, and a
        // second listing of 100,000 entries would only repeat this one.
        // Otherwise the listing goes at once, before the queue's lines.
        if (ctx_.pending_entries->empty() && image_queue_.empty() && document_queue_.empty()) {
            queue_listing_ = std::move(listing);
        }
    }

    auto& pending = *ctx_.pending_entries;
    if (opt_.process_images_only || opt_.process_documents_only) {
        std::erase_if(pending, [this](const FileEntry& entry) {
            if (entry.type == FileType::Directory) {
                return true;
            }
            const auto path = Utils::utf8_to_path(entry.full_path);
            const bool keep = (opt_.process_images_only && FileFamily::is_analysable_image(path)) ||
                              (opt_.process_documents_only && DocumentTextAnalyzer::is_supported_document(path));
            return !keep;
        });
    }
    if (ctx_.filter_entries) {
        ctx_.filter_entries(pending);
    }
    log(spdlog::level::debug, "Found {} item(s) pending categorization in '{}'.", pending.size(), folder_);
    ctx_.log_pending_queue();
    poll_stop();
    progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[PROCESS] Letting the AI do its magic..."));
}

// 6. The split for content analysis and the plan of the progress stages.
void AnalysisRun::split_and_plan_stages()
{
    AnalysisEntryRouter::split_entries_for_analysis(
        *ctx_.pending_entries, opt_.images_enabled, opt_.documents_enabled, opt_.process_images_only,
        opt_.process_documents_only, opt_.rename_images_only, opt_.rename_documents_only,
        ctx_.settings.get_categorize_files(), opt_.include_subdirectories, settled_keys_, image_entries_,
        document_entries_, other_entries_);
    image_entries_.insert(image_entries_.end(), image_queue_.begin(), image_queue_.end());
    document_entries_.insert(document_entries_.end(), document_queue_.begin(), document_queue_.end());

    for (const auto& entry : image_entries_) {
        if (!(opt_.rename_images_only && settled_keys_.contains(key_of(entry)))) {
            image_stage_items_.push_back(entry);
        }
    }
    for (const auto& entry : document_entries_) {
        if (!(opt_.rename_documents_only && settled_keys_.contains(key_of(entry)))) {
            document_stage_items_.push_back(entry);
        }
    }

    std::vector<FileEntry> destinations;
    destinations.reserve(other_entries_.size() + image_entries_.size() + document_entries_.size());
    std::unordered_set<std::string> seen;
    const auto add = [&](const FileEntry& entry) {
        if (seen.insert(key_of(entry)).second) {
            destinations.push_back(entry);
        }
    };
    for (const auto& entry : other_entries_) {
        add(entry);
    }
    if (!opt_.rename_images_only) {
        for (const auto& entry : image_entries_) {
            if (!cached_image_positions_.contains(key_of(entry))) add(entry);
        }
    }
    if (!opt_.rename_documents_only) {
        for (const auto& entry : document_entries_) {
            if (!cached_document_positions_.contains(key_of(entry))) add(entry);
        }
    }

    std::vector<AnalysisProgressStagePlan> plans;
    if (!image_stage_items_.empty()) {
        plans.push_back({AnalysisProgressStageId::ImageAnalysis, image_stage_items_});
    }
    if (!document_stage_items_.empty()) {
        plans.push_back({AnalysisProgressStageId::DocumentAnalysis, document_stage_items_});
    }
    if (!destinations.empty()) {
        plans.push_back({AnalysisProgressStageId::FindingDestinations, std::move(destinations)});
    }
    ctx_.configure_stages(plans);
    if (!plans.empty()) {
        ctx_.set_active_stage(plans.front().stage);
    }
}

// 8. Between content analysis and the categorization passes.
void AnalysisRun::after_content_analysis()
{
    poll_stop();

    auto& cached = *ctx_.cached_entries;
    if (!reset_keys_.empty()) {
        std::erase_if(cached, [this](const CategorizedFile& file) { return reset_keys_.contains(key_of(file)); });
    }

    std::vector<FileEntry> items;
    items.reserve(other_entries_.size() + image_categorization_entries_.size() +
                  document_categorization_entries_.size());
    std::unordered_set<std::string> seen;
    const auto add_all = [&](const std::vector<FileEntry>& list) {
        for (const auto& entry : list) {
            if (seen.insert(key_of(entry)).second) items.push_back(entry);
        }
    };
    if (!stop_latched_) {
        add_all(other_entries_);
    }
    add_all(image_categorization_entries_);
    add_all(document_categorization_entries_);
    ctx_.set_stage_items(AnalysisProgressStageId::FindingDestinations, items);
    if (!items.empty()) {
        ctx_.set_active_stage(AnalysisProgressStageId::FindingDestinations);
    }

    apply_dates(cached);
    ctx_.new_entries->clear();
    ctx_.results_changed();
}

// 9. The three passes share one routing plan, so a folder proposed for one
// entry is known to every later one.
void AnalysisRun::run_categorization_passes()
{
    // After a stop no entry goes to the model, not even one whose content
    // was analysed before it: the user stopped paying for requests.
    const CategorizationService::StopFlag& host_stop = *ctx_.stop_requested;

    if (!other_entries_.empty() && !stop_latched_) {
        pass1_ = run_pass(other_entries_, host_stop, std::nullopt);
        apply_dates(pass1_);
        poll_stop();
    }
    if (opt_.images_enabled && !analysed_images_.empty()) {
        if (opt_.rename_images_only) {
            pass2_ = rename_only_records(Family::Image);
        } else if (!image_categorization_entries_.empty() && !stop_latched_) {
            pass2_ = run_pass(image_categorization_entries_, host_stop, Family::Image);
        }
        apply_picture_dates(pass2_);
        poll_stop();
    }
    if (opt_.documents_enabled && !analysed_documents_.empty()) {
        if (opt_.rename_documents_only) {
            pass3_ = rename_only_records(Family::Document);
        } else if (!document_categorization_entries_.empty() && !stop_latched_) {
            pass3_ = run_pass(document_categorization_entries_, host_stop, Family::Document);
        }
        apply_document_dates(pass3_);
        poll_stop();
    }
}

std::vector<CategorizedFile> AnalysisRun::run_pass(const std::vector<FileEntry>& entries,
                                                   const CategorizationService::StopFlag& stop,
                                                   std::optional<Family> override_family)
{
    CategorizationService::PromptOverrideProvider overrides;
    if (override_family) {
        overrides = [this, family = *override_family](const FileEntry& entry) {
            return prompt_override(family, entry);
        };
    }
    // What the entry in progress came to: a record the review can apply, one
    // without labels (the model failed, no target folder), or none (a stop).
    enum class Outcome { None, Usable, Failed };
    Outcome outcome = Outcome::None;
    // The entry whose request is under way; a failure that ends the pass
    // ends it as failed.
    std::optional<FileEntry> in_flight;
    // Each result joins the new ones as it comes: room for all of them at
    // once, rather than a list that doubles (both sizes alive while it
    // does) and ends up to half empty.
    ctx_.new_entries->reserve(ctx_.new_entries->size() + entries.size());
    try {
        return ctx_.categorization_service.categorize_entries(
            entries, *ctx_.local_model_selected, stop,
            [this](const std::string& line) { ctx_.append_message(line); },
            [this, &outcome, &in_flight](const FileEntry& entry) {
                outcome = Outcome::None;
                in_flight = entry;
                ctx_.mark_stage_item_in_progress(AnalysisProgressStageId::FindingDestinations, entry);
                const char* kind = entry.type == FileType::Directory
                                       ? QT_TRANSLATE_NOOP("AnalysisCoordinator", "Directory")
                                       : QT_TRANSLATE_NOOP("AnalysisCoordinator", "File");
                progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[SORT] %1 (%2)"),
                         {entry.file_name, tr(kind).toUtf8().toStdString()});
            },
            [this, &outcome, &in_flight](const FileEntry& entry) {
                in_flight.reset();
                constexpr auto stage = AnalysisProgressStageId::FindingDestinations;
                if (outcome == Outcome::Usable) {
                    ctx_.mark_stage_item_completed(stage, entry);
                } else if (outcome == Outcome::Failed && ctx_.mark_stage_item_failed) {
                    ctx_.mark_stage_item_failed(stage, entry);
                } else {
                    ctx_.mark_stage_item_skipped(stage, entry);
                }
            },
            [this](const CategorizedFile& file, const std::string& reason) {
                ctx_.notify_recategorization_reset(file, reason);
            },
            [this]() { return ctx_.make_llm_client(); }, overrides,
            [this](const FileEntry& entry) { return suggested_name_for(entry); },
            [this, &outcome](const CategorizedFile& result) {
                const bool labelled = !result.category.empty() || !result.targetFolder.empty();
                outcome = result.renameOnly || (labelled && result.unassignedReason.empty()) ? Outcome::Usable
                                                                                              : Outcome::Failed;
                std::vector<CategorizedFile> one{result};
                apply_dates(one);
                ctx_.new_entries->push_back(std::move(one.front()));
                ctx_.results_changed();
                step_write_batch();
            },
            &routing_plan_, [this] { return poll_stop(); });
    } catch (...) {
        if (in_flight && ctx_.mark_stage_item_failed && !host_stop_set()) {
            ctx_.mark_stage_item_failed(AnalysisProgressStageId::FindingDestinations, *in_flight);
        }
        throw;
    }
}

// Analysed entries that are only to be renamed: no model request, empty
// labels and the content-based name.
std::vector<CategorizedFile> AnalysisRun::rename_only_records(Family family)
{
    const auto& analysed = family == Family::Image ? analysed_images_ : analysed_documents_;
    auto& results = family == Family::Image ? image_results_ : document_results_;
    std::vector<CategorizedFile> records;
    records.reserve(analysed.size());
    for (const FileEntry& entry : analysed) {
        CategorizedFile record;
        record.filePath = parent_of(entry.full_path);
        record.fileName = entry.file_name;
        record.type = entry.type;
        record.taxonomyId = 0;
        record.renameOnly = true;
        const std::string key = key_of(entry);
        if (auto found = results.find(key); found != results.end()) {
            AnalysisInfo& info = found->second;
            if (!info.localized_name) {
                info.localized_name = localize_name(key, entry.file_name, info.suggested_name, info.translatable);
            }
            record.suggestedName = *info.localized_name;
        }
        std::vector<CategorizedFile> one{record};
        apply_dates(one);
        ctx_.new_entries->push_back(one.front());
        ctx_.results_changed();
        records.push_back(std::move(record));
    }
    return records;
}

// 10. The new results join the cached ones and are stored again.
void AnalysisRun::merge_and_store()
{
    auto& fresh = *ctx_.new_entries;
    fresh.clear();
    fresh.reserve(pass1_.size() + pass2_.size() + pass3_.size());
    // The passes' records move: at 100,000 files a copy of them beside the
    // lists that keep them is tens of megabytes.
    for (auto* pass : {&pass1_, &pass2_, &pass3_}) {
        fresh.insert(fresh.end(), std::make_move_iterator(pass->begin()), std::make_move_iterator(pass->end()));
        std::vector<CategorizedFile>().swap(*pass);
    }
    log(spdlog::level::info, "Categorization produced {} new record(s).", fresh.size());
    ctx_.cached_entries->insert(ctx_.cached_entries->end(), fresh.begin(), fresh.end());
    for (const auto& entry : fresh) {
        // Read inside the batch's transaction, as the rows were stored: each
        // look-up outside one would take and let go of the cache's read lock.
        step_write_batch();
        if (!stored_as_is(entry)) {
            store_entry(entry);
        }
    }
}

// 11. Names from audio and video tags, then every suggestion in the
// category language.
void AnalysisRun::suggest_media_names_and_translate()
{
    auto& cached = *ctx_.cached_entries;
    if (opt_.add_media_metadata) {
        for (auto& file : cached) {
            if (!file.suggestedName.empty() || file.renameApplied || file.type != FileType::File ||
                !MediaRenameMetadataService::is_supported_media(Utils::utf8_to_path(file.fileName))) {
                continue;
            }
            std::vector<FileEntry> one{entry_of(file)};
            if (ctx_.filter_entries) {
                ctx_.filter_entries(one);
            }
            if (one.empty()) {
                continue;
            }
            file.suggestedName = suggested_name_for(one.front());
            if (!file.suggestedName.empty()) {
                store_entry(file);
            }
        }
    }

    const auto translatable_file = [](const CategorizedFile& file) {
        if (file.suggestedName.empty() || file.type != FileType::File) {
            return false;
        }
        const auto path = Utils::utf8_to_path(ResultsCoordinator::full_path_of(file));
        return FileFamily::is_analysable_image(path) || DocumentTextAnalyzer::is_supported_document(path) ||
               MediaRenameMetadataService::is_supported_media(path);
    };
    for (auto& file : cached) {
        if (!translatable_file(file)) continue;
        const std::string translated = localize_name(key_of(file), file.fileName, file.suggestedName, true);
        if (translated != file.suggestedName) {
            file.suggestedName = translated;
            store_entry(file);
        }
    }
    for (auto& file : rename_hold_list_) {
        if (!translatable_file(file)) continue;
        file.suggestedName = localize_name(key_of(file), file.fileName, file.suggestedName, true);
    }
    ctx_.results_changed();
}

// 12. The review list and how the run ended.
AnalysisRunResult AnalysisRun::finish()
{
    // The results are read in place; only entries held for renaming make a
    // list of their own with them (at 100,000 files a copy of the results
    // is tens of megabytes at the run's fullest).
    const std::vector<CategorizedFile>* candidates = ctx_.cached_entries;
    std::vector<CategorizedFile> with_held_list;
    if (opt_.rename_images_only || opt_.rename_documents_only) {
        with_held_list.reserve(ctx_.cached_entries->size() + rename_hold_list_.size());
        with_held_list = *ctx_.cached_entries;
        with_held_list.insert(with_held_list.end(), rename_hold_list_.begin(), rename_hold_list_.end());
        candidates = &with_held_list;
    }
    const ResultsCoordinator& results = ctx_.results_coordinator;
    // After any analysis the folder is listed again, as it is now.
    std::vector<FileEntry> listing =
        queue_listing_ ? std::move(*queue_listing_) : results.list_directory(ctx_.folder_path(), scan_options_);
    queue_listing_.reset();
    if (ctx_.filter_entries) {
        ctx_.filter_entries(listing);
    }
    *ctx_.files_to_sort = results.compute_files_to_sort(ctx_.folder_path(), scan_options_, listing, *candidates,
                                                         ctx_.settings.get_include_subdirectories());
    log(spdlog::level::debug, "{} file(s) queued for sorting after analysis.", ctx_.files_to_sort->size());
    if (stop_latched_ && ctx_.files_to_sort->empty()) {
        return {AnalysisRunResult::Status::Cancelled, {}};
    }
    return {AnalysisRunResult::Status::Finished, {}};
}

// --- Dates in category labels ------------------------------------------------

void AnalysisRun::apply_dates(std::vector<CategorizedFile>& entries)
{
    apply_picture_dates(entries);
    apply_document_dates(entries);
}

namespace {

// label with its date suffix replaced: the given date and any generated
// suffix of the kind removed before the date is appended.
void redate(CategorizedFile& file, const std::string& date, CategoryDateSuffix::Kind kind)
{
    const auto undate = [&](const std::string& label) {
        std::string text = CategoryDateSuffix::strip_date_suffix(label, date);
        if (auto stripped = CategoryDateSuffix::strip_generated_suffix(text, kind)) {
            text = std::move(*stripped);
        }
        return text;
    };
    const std::string undated = undate(file.category);
    const std::string undated_canonical = undate(file.canonicalCategory.empty() ? undated : file.canonicalCategory);
    file.category = CategoryDateSuffix::append_date_suffix(undated, date);
    file.canonicalCategory = undated_canonical.empty() ? undated : undated_canonical;
}

} // namespace

void AnalysisRun::apply_picture_dates(std::vector<CategorizedFile>& entries)
{
    if (!opt_.add_image_date_to_category) {
        return;
    }
    for (auto& file : entries) {
        if (file.type != FileType::File || file.category.empty()) continue;
        const auto path = Utils::utf8_to_path(ResultsCoordinator::full_path_of(file));
        if (!FileFamily::is_analysable_image(path)) continue;
        const std::string key = key_of(file);
        std::string date;
        if (auto known = image_capture_dates_.find(key); known != image_capture_dates_.end()) {
            date = known->second;
        } else if (image_metadata_) {
            if (auto found = image_metadata_->extract_capture_date(path); found && !found->empty()) {
                date = *found;
                image_capture_dates_.emplace(key, date);
            }
        }
        if (!date.empty()) {
            redate(file, date, CategoryDateSuffix::Kind::FullDate);
        }
    }
}

void AnalysisRun::apply_document_dates(std::vector<CategorizedFile>& entries)
{
    if (!opt_.add_document_date_to_category) {
        return;
    }
    for (auto& file : entries) {
        if (file.type != FileType::File || file.category.empty()) continue;
        const auto path = Utils::utf8_to_path(ResultsCoordinator::full_path_of(file));
        if (!DocumentTextAnalyzer::is_supported_document(path)) continue;
        const std::string key = key_of(file);
        std::string date;
        if (auto known = document_dates_.find(key); known != document_dates_.end()) {
            date = known->second;
        } else if (auto found = document_year_month(path)) {
            date = *found;
            document_dates_.emplace(key, date);
        }
        if (!date.empty()) {
            redate(file, date, CategoryDateSuffix::Kind::YearMonth);
        }
    }
}

std::optional<std::string> AnalysisRun::document_year_month(const std::filesystem::path& path)
{
    // Categories carry a document's year and month only.
    auto date = DocumentCreationDate::extract_creation_date(path);
    if (!date || date->size() < 7) {
        return std::nullopt;
    }
    return date->substr(0, 7);
}

// --- Helpers -------------------------------------------------------------------

bool AnalysisRun::poll_stop()
{
    if (!stop_latched_ && ctx_.should_stop()) {
        stop_latched_ = true;
    }
    return stop_latched_;
}

bool AnalysisRun::host_stop_set() const
{
    return ctx_.stop_requested != nullptr && ctx_.stop_requested->load(std::memory_order_acquire);
}

void AnalysisRun::stop_requests_on_host_stop(ILLMClient& client) const
{
    if (auto* cancellable = dynamic_cast<ICancellableLLMClient*>(&client)) {
        cancellable->set_cancel_check([this] { return host_stop_set(); });
    }
}

std::string AnalysisRun::key_of(const FileEntry& entry) const
{
    return ctx_.results_coordinator.cache_key(opt_.include_subdirectories ? entry.full_path : entry.file_name);
}

std::string AnalysisRun::key_of(const CategorizedFile& file) const
{
    return ctx_.results_coordinator.cache_key(opt_.include_subdirectories ? ResultsCoordinator::full_path_of(file)
                                                                           : file.fileName);
}

QString AnalysisRun::tr(const char* source) const
{
    return ctx_.translate(source);
}

void AnalysisRun::progress(const char* source, std::initializer_list<std::string> arguments)
{
    // Translated each time (the window's language may change during a run),
    // and filled in one pass, so that an argument holding "%2" is never
    // filled in itself.
    std::vector<QString> a;
    for (const std::string& argument : arguments) {
        a.push_back(QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size())));
    }
    const QString text = tr(source);
    QString line;
    switch (a.size()) {
    case 0: line = text; break;
    case 1: line = text.arg(a[0]); break;
    case 2: line = text.arg(a[0], a[1]); break;
    case 3: line = text.arg(a[0], a[1], a[2]); break;
    case 4: line = text.arg(a[0], a[1], a[2], a[3]); break;
    default: line = text.arg(a[0], a[1], a[2], a[3], a[4]); break;
    }
    ctx_.append_message(line.toStdString());
    step_write_batch();
}

std::string AnalysisRun::type_text(FileType type)
{
    return type == FileType::Directory ? "D" : "F";
}

bool AnalysisRun::is_blank_label(const std::string& label)
{
    auto begin = label.begin();
    auto end = label.end();
    while (begin != end && TextEncoding::is_ascii_space(*begin)) ++begin;
    while (end != begin && TextEncoding::is_ascii_space(*(end - 1))) --end;
    std::string lowered(begin, end);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered.empty() || lowered == "uncategorized";
}

std::string AnalysisRun::parent_of(const std::string& full_path)
{
    return Utils::path_to_utf8(Utils::utf8_to_path(full_path).parent_path());
}

FileEntry AnalysisRun::entry_of(const CategorizedFile& file)
{
    return FileEntry{ResultsCoordinator::full_path_of(file), file.fileName, file.type};
}

DatabaseManager::ResolvedCategory AnalysisRun::resolved_category_of(const CategorizedFile& entry)
{
    auto resolved = ctx_.database.resolve_category(
        entry.canonicalCategory.empty() ? entry.category : entry.canonicalCategory,
        entry.canonicalSubcategory.empty() ? entry.subcategory : entry.canonicalSubcategory);
    resolved.target_folder = entry.targetFolder;
    resolved.folder_tree_routing_explanation = entry.folderTreeRoutingExplanation;
    resolved.folder_tree_mode = entry.folderTreeMode;
    resolved.target_folder_suggested_new = entry.targetFolderSuggestedNew;
    resolved.target_folder_exists = entry.targetFolderExists;
    resolved.folder_tree_allow_new_folders = entry.folderTreeAllowNewFolders;
    return resolved;
}

// The pass stored each result it labelled as it came; storing it again
// unchanged would only reset what was set on the row since (the whitelist
// policy). A result whose store did not last (a write batch the database
// rolled back) or that changed after the pass (a date taken off its label)
// is stored again.
bool AnalysisRun::stored_as_is(const CategorizedFile& entry)
{
    if (is_blank_label(entry.category)) {
        return false;
    }
    DatabaseManager::ResolvedCategory resolved;
    resolved.taxonomy_id = entry.taxonomyId;
    resolved.category = entry.canonicalCategory.empty() ? entry.category : entry.canonicalCategory;
    resolved.subcategory = entry.canonicalSubcategory.empty() ? entry.subcategory : entry.canonicalSubcategory;
    return ctx_.database.holds_categorization(entry.fileName, type_text(entry.type), entry.filePath, resolved,
                                              entry.usedConsistencyHints, entry.suggestedName, entry.renameOnly,
                                              entry.renameApplied);
}

// A result is stored again when it has a category, or at least a
// subcategory or a suggested name to keep.
void AnalysisRun::store_entry(const CategorizedFile& entry)
{
    DatabaseManager::ResolvedCategory resolved;
    if (!is_blank_label(entry.category)) {
        resolved = resolved_category_of(entry);
    } else if (!is_blank_label(entry.subcategory) || !entry.suggestedName.empty()) {
        resolved.taxonomy_id = 0;
    } else {
        return;
    }
    ctx_.database.insert_or_update_file_with_categorization(entry.fileName, type_text(entry.type), entry.filePath,
                                                            resolved, entry.usedConsistencyHints,
                                                            entry.suggestedName, entry.renameOnly,
                                                            entry.renameApplied);
    step_write_batch();
}
