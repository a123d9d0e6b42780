// The picture analyzer within a run: one analyzer for all pictures, a move
// to the CPU after a GPU failure (asked once), giving picture analysis up for
// the rest of the run, and the timing lines.

#include "analysis/AnalysisCoordinator.hpp"
#include "analysis/AnalysisRun.hpp"
#include "config/Settings.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "content/ContentAnalysisUnavailable.hpp"
#include "content/ImageAnalysisResult.hpp"
#include "content/ImageAnalyzer.hpp"
#include "content/ImageAnalyzerSettings.hpp"
#include "content/VisualLlmRuntime.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/VisualModelCatalog.hpp"

#include <QString>

namespace {

// These two texts are thrown as Cancelled when the user says no to a prompt. That leaves the whole
// picture pass, unlike a failed picture, which is marked skipped while the loop goes on.
constexpr const char* kCpuFallbackDeclined = "Visual CPU fallback declined.";
constexpr const char* kContinuationDeclined = "Visual analysis continuation without image understanding declined.";

// The explicit GPU choice of TESSARY_VISUAL_USE_GPU, if it makes one.
std::optional<bool> visual_gpu_override()
{
    // Unset and empty both mean no choice. The distinction from false matters to
    // image_pass_analysis: any explicit choice, on or off, also rules out the move to the CPU.
    const auto value = Utils::getenv_utf8("TESSARY_VISUAL_USE_GPU");
    if (!value || value->empty()) {
        return std::nullopt;
    }
    std::string lowered = *value;
    // Only ASCII letters are lowered, so the result does not depend on the locale: "YES" and "Yes"
    // both become "yes". Spaces are not trimmed, so " 1" matches neither list and counts as no
    // choice.
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (lowered == "1" || lowered == "true" || lowered == "yes" || lowered == "on") return true;
    if (lowered == "0" || lowered == "false" || lowered == "no" || lowered == "off") return false;
    return std::nullopt;
}

using text_conversions::to_utf8;

} // namespace

// How this run's image analyzer is set up: words per name, GPU or not (an
// override in the environment wins; a remote endpoint never uses one),
// prompt logging, stop and batch progress.
ImageAnalyzerSettings AnalysisRun::image_analyzer_settings(const std::optional<bool>& gpu_override)
{
    const Settings& settings = ctx_.settings;
    ImageAnalyzerSettings analyzer_settings;
    // The clamp has to come before the cast: a setting of -1 converted straight to std::size_t
    // would become a huge word limit instead of 0.
    analyzer_settings.max_filename_words =
        static_cast<std::size_t>(std::max(0, settings.get_image_filename_words()));
    // The order of the assignments to use_gpu is the precedence, the last one winning. With an
    // override of "on" and a remote endpoint model, the value becomes true and is then set back to
    // false.
    analyzer_settings.use_gpu = VisualLlmRuntime::should_use_gpu();
    if (gpu_override) {
        analyzer_settings.use_gpu = *gpu_override;
    }
    analyzer_settings.prompt_logging = ctx_.prompt_logging_enabled();
    if (http_endpoint_id_from_visual_model_id(settings.get_visual_model_id())) {
        analyzer_settings.use_gpu = false;
        // Set for remote endpoints only. The callback captures this, as does the batch callback
        // below, so the analyzer must not outlive the run; image_pass_analysis keeps it in a local
        // variable for that reason.
        analyzer_settings.cancel_requested = [this] { return host_stop_set() || poll_stop(); };
    }
    analyzer_settings.on_image_batch_progress = [this](int current, int total) {
        // Counts of zero or below are dropped, which also keeps the division from meeting a zero
        // total. The 100.0 makes it a floating-point division: batch 3 of 8 shows 37.50.
        if (current > 0 && total > 0) {
            progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[VISION] Decoding image batch %1/%2 (%3%)"),
                     {std::to_string(current), std::to_string(total),
                      to_utf8(QString::number(100.0 * current / total, 'f', 2))});
        }
    };
    return analyzer_settings;
}

// The run's image analyzer. When it cannot be made on the GPU for a reason a
// CPU could get past, the user is asked to go on on the CPU; when none can
// be made, whether to go on naming pictures by file name only (the analyzer
// is then empty and the pass marks every picture skipped).
std::unique_ptr<ImageAnalyzer> AnalysisRun::first_image_analyzer(
    const std::function<std::unique_ptr<ImageAnalyzer>()>& create, ImageAnalyzerSettings& analyzer_settings)
{
    std::unique_ptr<ImageAnalyzer> analyzer;
    try {
        // create either returns an analyzer or throws, so a caught exception is the one sign of
        // failure here. On return, either the analyzer is set or visual_disabled is true; the
        // picture loop relies on this when it dereferences the pointer.
        analyzer = create();
    } catch (const std::exception& error) {
        const std::string message = error.what();
        const bool retryable = VisualLlmRuntime::should_offer_cpu_fallback(message);
        log(spdlog::level::warn, "Visual analyzer initialization failed (retryable_on_cpu={}): {}", retryable,
            message);
        // Both conditions are needed: the run must be one that may leave the GPU, and the message
        // must be one that VisualLlmRuntime deems worth a CPU attempt. Otherwise the user gets
        // only the question about going on without picture analysis.
        const bool offer = visual_.cpu_fallback_allowed && retryable;
        // Spending the fallback here stops the picture loop from offering it a second time: once
        // the analyzer has been remade on the CPU, a later error fails just that picture.
        visual_.cpu_fallback_spent = offer;
        // Stays empty if the CPU attempt succeeds. A value, even an empty string, means no
        // analyzer could be made and leads to the second question below.
        std::optional<std::string> disabled_reason;
        if (offer) {
            if (!ctx_.prompt_visual_cpu_fallback(message)) {
                throw Cancelled(kCpuFallbackDeclined);
            }
            progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[VISION] Switching visual analysis to CPU."));
            // analyzer_settings is the caller's object, which create reads by reference, so this
            // change is what makes the next create() build for the CPU.
            analyzer_settings.use_gpu = false;
            log(spdlog::level::warn, "Retrying visual analyzer initialization on CPU after GPU failure: {}",
                message);
            try {
                analyzer = create();
                log(spdlog::level::info, "Visual analyzer CPU fallback initialized successfully.");
            } catch (const std::exception& second) {
                log(spdlog::level::err, "Visual analyzer CPU fallback initialization failed: {}", second.what());
                disabled_reason = second.what();
            }
        } else {
            log(spdlog::level::warn, "Visual analysis disabled after initialization failure.");
            disabled_reason = message;
        }
        if (disabled_reason) {
            if (!ctx_.prompt_continue_without_visual_analysis(*disabled_reason)) {
                throw Cancelled(kContinuationDeclined);
            }
            // An exception may carry an empty text. The detail lines are then left out, but visual
            // analysis is still disabled and the general notice still shown.
            if (!disabled_reason->empty()) {
                log(spdlog::level::warn, "Visual analysis disabled; falling back to filenames: {}", *disabled_reason);
                progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[VISION-ERROR] %1"), {*disabled_reason});
            }
            progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[VISION] Visual analysis disabled; falling back to filenames."));
            visual_.visual_disabled = true;
        }
    }
    return analyzer;
}

// Resolves the backend, makes one analyzer and takes the pictures in turn. A picture's failure is
// recorded and the loop continues; an unresolved backend, a declined prompt or a cancelled request
// leaves by exception. A stop seen between pictures ends the loop normally, keeping what is done.
void AnalysisRun::image_pass_analysis()
{
    if (!image_stage_items_.empty()) {
        ctx_.set_active_stage(AnalysisProgressStageId::ImageAnalysis);
    }
    const Settings& settings = ctx_.settings;
    std::string resolve_error;
    const auto backend = VisualLlmRuntime::resolve_active_backend(
        settings.get_visual_model_id(), settings.get_custom_llms(), settings.get_custom_api_endpoints(),
        &resolve_error);
    if (!backend) {
        throw std::runtime_error(resolve_error);
    }
    if (backend->descriptor != nullptr) {
        log(spdlog::level::info, "Using visual backend '{}' ({})", backend->descriptor->display_name,
            backend->descriptor->id);
    }
    // A backend may come without a descriptor. The name is shown to the user and so is translated,
    // while the id goes to the log and stays a fixed "unknown".
    const char* unknown = QT_TRANSLATE_NOOP("AnalysisCoordinator", "Unknown");
    visual_backend_name_ = backend->descriptor != nullptr ? std::string(backend->descriptor->display_name)
                                                          : to_utf8(tr(unknown));
    visual_backend_id_ = backend->descriptor != nullptr ? std::string(backend->descriptor->id) : "unknown";

    const auto gpu_override = visual_gpu_override();
    ImageAnalyzerSettings analyzer_settings = image_analyzer_settings(gpu_override);
    // The state is reset before first_image_analyzer, which reads cpu_fallback_allowed and writes
    // the other flags; resetting later would lose its decisions.
    visual_ = VisualState{};
    // The fallback needs a GPU setup that nobody forced. With TESSARY_VISUAL_USE_GPU=1, use_gpu is
    // true but the override has a value, so this is false; with a remote endpoint use_gpu is
    // already false.
    visual_.cpu_fallback_allowed = !gpu_override.has_value() && analyzer_settings.use_gpu;

    const auto create = [&]() -> std::unique_ptr<ImageAnalyzer> {
        if (!ctx_.make_image_analyzer) {
            throw std::runtime_error("Image analysis by content is not available in this program.");
        }
        auto analyzer = ctx_.make_image_analyzer(*backend, analyzer_settings);
        // A null result becomes an exception, so callers have one failure path and may use the
        // returned pointer unchecked.
        if (!analyzer) {
            throw std::runtime_error("The image analyzer could not be created.");
        }
        return analyzer;
    };

    std::unique_ptr<ImageAnalyzer> analyzer = first_image_analyzer(create, analyzer_settings);

    const ContentAnalysisCache cache = ctx_.database.content_analysis_cache();
    for (const auto& [picture, key, settled] : image_pass_entries()) {
        if (poll_stop()) {
            break;
        }
        const FileEntry& entry = *picture;
        const bool cached = cached_image_positions_.contains(key);
        // Noted before the analysis, so pictures that later fail or are skipped are in the list
        // too.
        analysed_images_.push_back(entry);
        record_capture_date(entry);
        ctx_.mark_stage_item_in_progress(AnalysisProgressStageId::ImageAnalysis, entry);
        // Once analysis is given up the analyzer may be empty, so this check must come before it
        // is dereferenced. The remaining pictures are still walked, so that each gets its failure
        // record and its skipped mark.
        if (visual_.visual_disabled) {
            fail_image(entry, "", settled, false, cached);
            ctx_.mark_stage_item_skipped(AnalysisProgressStageId::ImageAnalysis, entry);
            continue;
        }
        const auto content_key = ContentAnalysisCache::make_key(
            Utils::utf8_to_path(entry.full_path), AnalysisCoordinator::content_analyzer_id(settings, true));

        // At most two rounds per picture: a retry sets cpu_fallback_spent, so a second failure
        // takes the no-retry branch. As the flag is never cleared within the pass, only one
        // picture can get a second round.
        while (true) {
            try {
                analyse_one_image(entry, *analyzer, content_key, settled, cached);
                break;
            } catch (const ChatCompletionCancelled& cancelled) {
                // This handler stands before the general one so that a cancelled request ends the
                // pass rather than counting as a failed picture.
                throw Cancelled(cancelled.what());
            } catch (const std::exception& error) {
                const std::string message = error.what();
                // Only this exception type is remembered in the cache as unavailable, and only
                // when no stop is pending, since an error raised while stopping may say nothing
                // about the picture itself.
                if (dynamic_cast<const ContentAnalysisUnavailable*>(&error) != nullptr && content_key &&
                    !host_stop_set() && !poll_stop()) {
                    cache.store_unavailable(*content_key, message);
                }
                const bool retry = visual_.cpu_fallback_allowed && !visual_.cpu_fallback_spent &&
                                   VisualLlmRuntime::should_offer_cpu_fallback(message);
                if (!retry) {
                    log(spdlog::level::warn, "Visual analysis failed for '{}': {}", entry.file_name, message);
                    fail_image(entry, message, settled, true, cached);
                    ctx_.mark_stage_item_skipped(AnalysisProgressStageId::ImageAnalysis, entry);
                    break;
                }
                log(spdlog::level::warn, "Visual analysis failed for '{}' with retryable GPU error: {}",
                    entry.file_name, message);
                if (!visual_.cpu_question_asked && !ctx_.prompt_visual_cpu_fallback(message)) {
                    throw Cancelled(kCpuFallbackDeclined);
                }
                progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[VISION] GPU memory issue detected. Switching to CPU."));
                analyzer_settings.use_gpu = false;
                log(spdlog::level::warn, "Retrying visual analysis on CPU for '{}'.", entry.file_name);
                visual_.cpu_fallback_spent = true;
                visual_.cpu_question_asked = true;
                visual_.cpu_accepted = true;
                // The GPU analyzer goes first: it holds the memory the CPU one needs.
                analyzer.reset();
                try {
                    // The assignment runs create() before it replaces the old pointer, hence the
                    // reset above: without it both analyzers would exist at once. If create()
                    // throws, the pointer stays empty.
                    analyzer = create();
                } catch (const std::exception& second) {
                    const std::string reason = second.what();
                    log(spdlog::level::err, "Visual analyzer CPU fallback initialization failed for '{}': {}",
                        entry.file_name, reason);
                    // The picture is recorded as failed before the question is put, so its outcome
                    // stands even if the user declines and Cancelled is thrown.
                    fail_image(entry, reason, settled, true, cached);
                    ctx_.mark_stage_item_skipped(AnalysisProgressStageId::ImageAnalysis, entry);
                    if (!ctx_.prompt_continue_without_visual_analysis(reason)) {
                        throw Cancelled(kContinuationDeclined);
                    }
                    progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[VISION] Visual analysis disabled for remaining images."));
                    // Must be set before leaving the loop for this picture, because the analyzer
                    // is now empty and the next picture would otherwise dereference it.
                    visual_.visual_disabled = true;
                    break;
                }
                log(spdlog::level::info, "Visual analyzer CPU fallback initialized successfully; retrying '{}'.",
                    entry.file_name);
            }
        }
    }

    if (analyzer) {
        log(spdlog::level::info, "Releasing visual analyzer before downstream LLM stages to free resources.");
        analyzer.reset();
    }
}

// One picture through the analyzer, from its progress line to its records.
void AnalysisRun::analyse_one_image(const FileEntry& entry, ImageAnalyzer& analyzer,
                                    const std::optional<ContentAnalysisCache::Key>& key, bool settled, bool cached)
{
    progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[VISION] Analyzing %1"), {entry.file_name});
    const ImageAnalysisResult result = analyzer.analyze(Utils::utf8_to_path(entry.full_path));
    // Checked before anything is stored, so a half result never reaches the cache. The exception
    // goes to the picture loop, which treats it like any other analysis failure.
    if (result.description.empty() || result.suggested_name.empty()) {
        throw std::runtime_error("Incomplete image content analysis.");
    }
    report_image_diagnostics(entry, result);
    if (key) {
        // The cache gets the analyzer's own name, not the one enriched_name derives for this entry
        // below.
        ctx_.database.content_analysis_cache().store(*key, {result.suggested_name, result.description});
    }
    // A settled picture gets no new suggestion, but its description and content name still go into
    // the prompt path and the results.
    const std::string suggestion = settled ? std::string() : enriched_name(entry, result.suggested_name);
    const std::string prompt_path =
        AnalysisCoordinator::build_image_prompt_path(entry.full_path, result.suggested_name, result.description);
    const bool removed = reset_cached_categorization(entry, opt_.rename_images_only);
    if (!opt_.rename_images_only) {
        store_suggestion(entry, suggestion);
    }
    // try_emplace keeps a result already present under the same key; it does not overwrite it.
    image_results_.try_emplace(key_of(entry),
                               AnalysisInfo{suggestion, std::nullopt, result.suggested_name, prompt_path,
                                            !suggestion.empty()});
    if (opt_.rename_images_only) {
        store_rename_only(entry, suggestion);
    }
    // A picture needs categorizing if it had no cached entry or that entry was just removed. With
    // cached true and removed false, the category stands and only the suggestion is updated. In a
    // rename-only run nothing is queued.
    if (!cached || removed) {
        if (!opt_.rename_images_only) image_categorization_entries_.push_back(entry);
    } else {
        update_cached_suggestion(entry, Family::Image, suggestion);
    }
    // Comes last, so a throw from any step above leaves the picture to be marked skipped by the
    // loop, not completed.
    ctx_.mark_stage_item_completed(AnalysisProgressStageId::ImageAnalysis, entry);
}

void AnalysisRun::report_image_diagnostics(const FileEntry& entry, const ImageAnalysisResult& result)
{
    if (!result.timing_available) {
        return;
    }
    const auto device = [](bool gpu) { return std::string(gpu ? "GPU" : "CPU"); };
    // The runtime line appears once per pass, with the first picture that has timings. The log
    // entry below names the devices for every timed picture, so a later move to the CPU can be
    // seen there.
    if (!visual_.runtime_reported) {
        visual_.runtime_reported = true;
        progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[VISION] Runtime: backend=%1 | text=%2 | mmproj=%3 | batch_size=%4"),
                 {visual_backend_name_, device(result.text_on_gpu), device(result.mmproj_on_gpu),
                  std::to_string(result.batch_size)});
    }
    progress(QT_TRANSLATE_NOOP("AnalysisCoordinator", "[VISION] Timing %1: load %2 | describe %3 | filename %4 | total %5"),
             {entry.file_name, to_utf8(AnalysisCoordinator::format_timing_value(result.bitmap_load_ms)),
              to_utf8(AnalysisCoordinator::summarize_inference_pass(result.describe)),
              to_utf8(AnalysisCoordinator::summarize_inference_pass(result.filename)),
              to_utf8(AnalysisCoordinator::format_timing_value(result.total_ms))});
    // The log gets plain millisecond figures with one decimal, while the progress line above gets
    // formatted summaries. Arguments match the placeholders by position, so a new field must be
    // added at the same place in both.
    const auto& d = result.describe;
    const auto& f = result.filename;
    log(spdlog::level::info,
        "Visual timing '{}' backend='{}' text={} mmproj={} batch_size={} bitmap_load_ms={:.1f} describe_ms={:.1f} "
        "describe_tokenize_ms={:.1f} describe_eval_ms={:.1f} describe_gen_ms={:.1f} describe_image_batches={}/{} "
        "filename_ms={:.1f} filename_tokenize_ms={:.1f} filename_eval_ms={:.1f} filename_gen_ms={:.1f} "
        "total_ms={:.1f}",
        entry.file_name, visual_backend_id_, result.text_on_gpu ? "gpu" : "cpu", result.mmproj_on_gpu ? "gpu" : "cpu",
        result.batch_size, result.bitmap_load_ms, d.total_ms, d.tokenize_ms, d.eval_ms, d.gen_ms,
        d.image_batches_done, d.image_batches_total, f.total_ms, f.tokenize_ms, f.eval_ms, f.gen_ms,
        result.total_ms);
}
