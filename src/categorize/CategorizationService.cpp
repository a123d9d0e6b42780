/*
 * Takes a list of entries one after another and turns each into a record with a category: a
 * request is built, answered from the cache or by the model, checked, stored and copied into the
 * record. Control runs from categorize_entries through categorize_single_entry to
 * ask_until_answered, which repeats the cache and model step while a server has to be waited for.
 * The Pass object carries what the entries share, such as the watched client, the batch memory
 * behind the hints, the routing plan and the time already waited for a first answer. A failure
 * that belongs to one entry comes back as an empty result with an EmptyCause and a reason; one
 * that concerns the server or the run travels up as an exception. Those exceptions have to keep
 * their type on the way, since ask_until_answered decides by it whether to wait, fail the entry or
 * end the pass.
 */
#include "categorize/CategorizationService.hpp"

#include "categorize/ServerFailureWatch.hpp"

#include "categorize/CategorizationPromptContextBuilder.hpp"
#include "categorize/CategorizationResponseParser.hpp"
#include "categorize/CategoryLabelNormalizer.hpp"
#include "categorize/CategoryLabelText.hpp"
#include "categorize/LLMRequestLimits.hpp"
#include "categorize/LearnedCategoryPreference.hpp"
#include "categorize/WhitelistLabelRules.hpp"
#include "config/Settings.hpp"
#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"
#include "llm/BackoffError.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/ICancellableLLMClient.hpp"
#include "llm/PromptBudgetError.hpp"
#include "llm/RemoteServerError.hpp"
#include "llm/RemoteTransportError.hpp"
#include "llm/RequestRefusedError.hpp"
#include "llm/RequestTimedOutError.hpp"
#include "llm/UnusableReplyError.hpp"
#include "routing/FolderTreeRoutingPlan.hpp"
#include "store/UserLearningStore.hpp"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

// The leading newline ties the match to the start of a line after the path. An entry whose prompt
// path holds this marker gets no consistency hints (see prepare_request).
constexpr const char* kImageDescriptionMarker = "\nImage description: ";

// Decides whether an answer is stored and whether a record carries a reason for being unassigned.
bool is_valid_result(const DatabaseManager::ResolvedCategory& resolved)
{
    // All three parts must hold: two filled labels with the id -1 are rejected, and so is a real
    // id with an empty subcategory.
    return resolved.taxonomy_id != -1 && !resolved.category.empty() && !resolved.subcategory.empty();
}

// Why an answer without a valid result is dropped. Labels the cache could not
// record are no fault of the answer: the entry is asked again next time.
std::string skipped_reason(const DatabaseManager::ResolvedCategory& resolved)
{
    // Asked before the id, so that a result with both a store error and the id -1 is put down to
    // the cache and not to the answer.
    if (!resolved.store_error.empty()) {
        return fmt::format("The answer could not be recorded: {}. The entry is asked again at the next run.",
                           resolved.store_error);
    }
    // Callers come here only with a result that is_valid_result turned down, so an id other than
    // -1 means that a label was empty.
    return resolved.taxonomy_id == -1 ? "Categorization returned invalid category/subcategory and was skipped."
                                      : "Categorization returned no result.";
}

// The reason of an entry whose request the model could not process (the
// server's or the model's own words after it).
std::string could_not_process(const std::string& why)
{
    return QCoreApplication::translate("CategorizationService", "The model could not process this file: %1")
        .arg(QString::fromStdString(why))
        .toStdString();
}

// Gives the directory half of the cache key: reading, storing and removing an entry's row must use
// the same value, or they would miss each other's rows.
std::string directory_of(const std::string& full_path)
{
    // "/data/in/a.pdf" gives "/data/in"; a bare file name has no parent and gives an empty path.
    return Utils::path_to_utf8(Utils::utf8_to_path(full_path).parent_path());
}

// The item path as shown to the model and in progress lines: its first line
// (the path) abbreviated, the evidence after it unchanged.
std::string make_shown_path(const std::string& prompt_path)
{
    const auto line_end = prompt_path.find('\n');
    if (line_end == std::string::npos) {
        return Utils::abbreviate_user_path(prompt_path);
    }
    // The tail is taken from the newline itself and not from behind it, so the line break between
    // path and evidence survives the shortening.
    return Utils::abbreviate_user_path(prompt_path.substr(0, line_end)) + prompt_path.substr(line_end);
}

// The one-letter code stored with the cache row. Whatever is not a directory is stored as a file.
const char* type_text(FileType type)
{
    return type == FileType::Directory ? "D" : "F";
}

// "10 minutes", "90 s".
std::string wait_text(int seconds)
{
    // Only whole minutes are written as minutes: 60 gives "1 minute" and 120 "2 minutes", while 61
    // stays "61 s".
    if (seconds % 60 == 0) {
        return fmt::format("{} minute{}", seconds / 60, seconds == 60 ? "" : "s");
    }
    return fmt::format("{} s", seconds);
}

// Keeps a field line from ending right after its colon, where a missing value would look like a
// line cut short.
std::string dash_if_empty(const std::string& text)
{
    return text.empty() ? std::string("-") : text;
}

} // namespace

// The logger may be null, so each direct use below tests it first. The learning store is a plain
// pointer handed on to the context builder and the learned preference, so it must stay alive as
// long as the service is used.
CategorizationService::CategorizationService(Settings& settings, DatabaseManager& database,
                                             std::shared_ptr<spdlog::logger> logger,
                                             UserLearningStore* learning_store)
    : settings_(settings), database_(database), logger_(std::move(logger)), learning_store_(learning_store)
{
}

CategoryLanguage CategorizationService::category_language() const
{
    const int value = static_cast<int>(settings_.get_category_language());
    // The setting is held as a number that could lie outside the enum. Accepted are 0 up to
    // kCategoryLanguageCount - 1; a negative or larger value falls back to English and is not cast
    // to an enumerator that does not exist.
    if (value < 0 || value >= kCategoryLanguageCount) {
        return CategoryLanguage::English;
    }
    return static_cast<CategoryLanguage>(value);
}

std::vector<FolderStructurePluginProfile> CategorizationService::folder_structure_profiles() const
{
    // The provider is optional. Without one there are no profiles, which callers see as an empty
    // list and not as an error.
    if (!folder_structure_profile_provider) {
        return {};
    }
    return folder_structure_profile_provider();
}

std::vector<CategorizedFile> CategorizationService::load_cached_entries(const std::string& directory) const
{
    auto rows = settings_.get_include_subdirectories() ? database_.get_categorized_files_recursive(directory)
                                                       : database_.get_categorized_files(directory);
    const auto language = category_language();
    // The language is read once before the loop, so that the rows of one list come out in the same
    // language even if the setting changes meanwhile.
    for (auto& row : rows) {
        row = database_.localize_categorized_file(row, language);
    }
    return rows;
}

std::vector<CategorizedFile> CategorizationService::prune_empty_cached_entries(const std::string& directory) const
{
    return database_.remove_empty_categorizations(directory);
}

// --- The pass ----------------------------------------------------------------

std::vector<CategorizedFile> CategorizationService::categorize_entries(
    const std::vector<FileEntry>& entries, bool local_model, const StopFlag& stop, const ProgressCallback& progress,
    const EntryCallback& item_started, const EntryCallback& item_done, const ResetCallback& categorization_reset,
    ClientFactory client_factory, const PromptOverrideProvider& prompt_override_provider,
    const SuggestedNameProvider& suggested_name_provider, const ResultHandler& result_handler,
    FolderTreeRoutingPlan* routing_plan, const StopPoll& stop_poll) const
{
    // Returns before the factory is called: with nothing to do, or a stop already asked for, no
    // client is built and a factory that would fail raises no error.
    if (entries.empty() || stop.load(std::memory_order_acquire)) {
        return {};
    }
    // A missing factory and one that returns null are treated alike: both end in the exception
    // below, before an entry has been started.
    std::unique_ptr<ILLMClient> client = client_factory ? client_factory() : nullptr;
    if (!client) {
        throw std::runtime_error("Failed to create LLM client.");
    }
    // A stop ends a remote request that is already waiting for its answer.
    if (auto* cancellable = dynamic_cast<ICancellableLLMClient*>(client.get())) {
        // The lambda holds the flag by reference. The client is owned by this function and goes
        // away when it returns, so the check does not outlive the flag. The cast is made on the
        // client itself, before the watch is put around it.
        cancellable->set_cancel_check([&stop] { return stop.load(std::memory_order_acquire); });
    }

    // A server that fails every request would otherwise fail the whole
    // folder one file at a time and call that a finished run.
    ServerFailureWatch watched_client(*client);

    std::vector<CategorizedFile> results;
    // At most one record is added per entry, so with this reserve the vector does not reallocate,
    // and a reference handed to result_handler stays valid for the rest of the pass.
    results.reserve(entries.size());
    // Stands in when the caller gives no plan. It lives as long as this call, so routing knowledge
    // is then shared between the entries of one pass; a plan from the caller can carry it from one
    // call to the next.
    FolderTreeRoutingPlan private_plan;
    // One gate serves the whole pass. categorize_with_cache asks it before a remote categorization
    // request, and a refusal leaves that entry unanswered.
    const RequestGate gate = make_request_gate(local_model, progress, stop);
    // The pass gets the watch and not the bare client: the waits ask it whether the server has
    // answered yet, and count_time_out finds it again by a cast.
    Pass pass{watched_client, local_model, stop, progress, categorization_reset, gate,
              routing_plan != nullptr ? *routing_plan : private_plan};
    pass.startup_wait_limit = startup_wait_limit();

    // Remembers a stop that came from stop_poll. That one need not set the stop flag, so the check
    // after the loop could not see it otherwise.
    bool stopped = false;
    for (const FileEntry& entry : entries) {
        // The host's own stop (a stop file, a signal) is asked as well: the
        // next request must not go out once it was asked for.
        if (stop.load(std::memory_order_acquire) || (stop_poll && stop_poll())) {
            stopped = true;
            // What has been sorted so far is still returned: a stop between two entries ends the
            // pass early but not with an error.
            break;
        }
        if (item_started) {
            item_started(entry);
        }
        const std::string suggested_name = suggested_name_provider ? suggested_name_provider(entry) : std::string();
        const std::optional<PromptOverride> prompt_override =
            prompt_override_provider ? prompt_override_provider(entry) : std::nullopt;
        auto record = categorize_single_entry(pass, entry, prompt_override, suggested_name);
        // No record means that the run was stopped during a wait. item_done is called all the
        // same, so that item_started has its counterpart, and the next turn of the loop meets the
        // stop. An exception from the entry, however, leaves the loop without item_done.
        if (record) {
            results.push_back(std::move(*record));
            if (result_handler) {
                result_handler(results.back());
            }
        }
        if (item_done) {
            item_done(entry);
        }
    }
    // A pass whose every request was lost in the same way did not sort
    // anything: it ends as one that met that server on its first few files.
    if (!stopped && !stop.load(std::memory_order_acquire)) {
        // Left out after a stop, since a pass that was broken off has not shown that every request
        // fails.
        watched_client.finish();
    }
    return results;
}

int CategorizationService::startup_wait_limit() const
{
    const auto text = Utils::getenv_utf8(kServerWaitVariable);
    // Unset and empty both mean the default and give no warning; only a text that cannot be used
    // is reported.
    if (!text || text->empty()) {
        return kMaxStartupWaitSeconds;
    }
    bool ok = false;
    const int seconds = QString::fromStdString(*text).trimmed().toInt(&ok);
    // "90s", "1.5" and a number too large for int leave ok false, and 0 or -5 fails the second
    // test; all of them fall back to the default with a warning. " 30 " is read as 30.
    if (!ok || seconds < 1) {
        if (logger_) {
            logger_->warn("Ignoring {}='{}': not a whole number of seconds of at least 1.", kServerWaitVariable,
                          *text);
        }
        return kMaxStartupWaitSeconds;
    }
    return seconds;
}

std::optional<CategorizedFile> CategorizationService::categorize_single_entry(
    Pass& pass, const FileEntry& entry, const std::optional<PromptOverride>& prompt_override,
    const std::string& suggested_name) const
{
    // Built once and reused for each retry, so the prompt and its hints stay the same however
    // often the entry is asked.
    const EntryRequest request = prepare_request(entry, prompt_override, pass.batch_memory);
    std::optional<EntryOutcome> outcome = ask_until_answered(pass, entry, request);
    // Leaving here keeps the cache untouched: nothing is stored, nothing removed, and the entry
    // gets no record.
    if (!outcome) {
        return std::nullopt;
    }
    // Must come before make_record: it may clear the labels and fill in the reason, and the record
    // copies both.
    keep_outcome(pass, entry, request, *outcome, suggested_name);
    return make_record(entry, request, *outcome, suggested_name);
}

CategorizationService::EntryRequest CategorizationService::prepare_request(
    const FileEntry& entry, const std::optional<PromptOverride>& prompt_override, BatchMemory& batch_memory) const
{
    EntryRequest request;
    request.directory_path = directory_of(entry.full_path);
    // An override changes what the model is shown and not which entry is meant: the directory, the
    // cache key and the record's file name still come from the entry itself.
    request.prompt_name = prompt_override ? prompt_override->item_name : entry.file_name;
    request.prompt_path = prompt_override ? prompt_override->item_path : entry.full_path;
    request.shown_path = make_shown_path(request.prompt_path);
    request.use_hints = settings_.get_use_consistency_hints();

    const CategorizationPromptContextBuilder builder(settings_, learning_store_, logger_);
    std::string hint_block;
    // Hints come from entries with the same type and extension. An entry with an image description
    // gets none, so its labels rest on the description and not on what other .jpg files were
    // given. use_hints itself stays as set and is what the record reports.
    if (request.use_hints && request.prompt_path.find(kImageDescriptionMarker) == std::string::npos) {
        const std::string extension = ConsistencyHints::extract_extension(entry.file_name);
        hint_block = builder.format_hint_block(ConsistencyHints::collect_consistency_hints(
            ConsistencyHints::make_file_signature(entry.type, extension), batch_memory, extension, entry.type,
            &database_));
    }
    // make_record fills learningContext with the same extraction from the same prompt path, so the
    // text looked up here and the text kept with a result are made alike.
    const std::string learning_query =
        request.prompt_name + "\n" +
        CategorizationPromptContextBuilder::extract_learning_context_text(request.prompt_path);
    request.context = builder.build_combined_context(hint_block, request.prompt_name, learning_query, entry.type);
    return request;
}

std::optional<CategorizationService::EntryOutcome> CategorizationService::ask_until_answered(
    Pass& pass, const FileEntry& entry, const EntryRequest& request) const
{
    // Only the progress lines show it: the whole path, as the user knows it
    // (the model is shown the shortened one).
    const std::string& current_path = entry.full_path;
    // Stands outside the loop because it adds up the waits of all attempts for this entry. Created
    // inside it, each retry would begin with a full allowance and the waiting would have no end.
    EntryWaits waits;
    // The loop has no count of its own. It ends with an answer, a stop, a failed entry or an
    // exception, and the allowances used up by the wait functions see to it that retries run out.
    for (;;) {
        WaitEnd end = WaitEnd::Retry;
        try {
            // A retry asks the cache again: the wait before it is long
            // enough for another program to have stored the entry.
            EntryOutcome outcome;
            outcome.resolved = categorize_with_cache(pass.client, pass.local_model, entry.file_name, current_path,
                                                     request.directory_path, request.prompt_name, request.shown_path,
                                                     entry.type, pass.progress, request.context, pass.request_gate,
                                                     pass.routing_plan, &pass.stop, &outcome.cause, &outcome.reason);
            return outcome;
        } catch (const RemoteTransportError& error) {
            // A server that is not listening may be starting, or restarting:
            // it is waited for as one still loading its model. One that
            // stays away ends the pass (what it stored so far stays).
            if (!error.server_unreachable()) {
                // Other transport errors are not worth waiting for and end the pass. Time-outs and
                // the TooLarge kind met while categorizing do not get here: handle_request_failure
                // has already turned them into a failed entry.
                throw;
            }
            if (logger_) {
                logger_->warn("Connection to the model server {} failed for '{}': {}", error.host(), entry.file_name,
                              error.what());
            }
            // A refused connection names no delay, hence the 0, which selects the growing wait.
            // The first text is shown as long as no request of the pass has been answered, the
            // second after that.
            end = wait_for_server(
                pass, waits, entry.file_name, 0,
                fmt::format("Waiting for the server at {}: it does not take connections yet", error.host()),
                fmt::format("Waiting for the server at {}: it did not take the connection", error.host()));
            if (end == WaitEnd::OutOfTime) {
                throw;
            }
        } catch (const RemoteServerError& error) {
            // A server still loading its model answers 503 for its first
            // seconds (a job started together with it): the request is asked
            // again after the delay the server names, or a short growing
            // one. A server still unavailable after that fails the entry as
            // any server error does.
            if (!error.temporarily_unavailable()) {
                throw;
            }
            if (logger_) {
                logger_->warn("Model server unavailable for '{}' ({})", entry.file_name, error.what());
            }
            // A delay the server did not name becomes 0 and so selects the growing wait. The empty
            // last text makes wait_for_server use its own translated message about the loading
            // model.
            end = wait_for_server(pass, waits, entry.file_name, error.retry_after_seconds.value_or(0),
                                  "Waiting for the server: it is loading its model", {});
            if (end == WaitEnd::OutOfTime) {
                // The watch is told from here only once the allowance is used up, so attempts that
                // were merely waited out are not reported as lost requests.
                pass.client.count_failure(error);
                return failed_entry(entry.file_name, error.what(), pass.progress,
                                    fmt::format("The model could not categorize this entry: {}", error.what()));
            }
        } catch (const BackoffError& error) {
            // One retry after a rate limit; a second refusal ends the pass at
            // once, since waiting again would only delay the failure.
            end = wait_out_rate_limit(pass, waits, entry.file_name, error.retry_after_seconds);
            if (end == WaitEnd::OutOfTime) {
                throw;
            }
        }
        // Any other end is a retry and falls through to the next turn of the loop, where the cache
        // is asked first.
        if (end == WaitEnd::Stopped) {
            return std::nullopt;
        }
    }
}

CategorizationService::WaitEnd CategorizationService::wait_for_server(Pass& pass, EntryWaits& waits,
                                                                      const std::string& file_name, int named_delay,
                                                                      const std::string& why_before_first,
                                                                      const std::string& why_later) const
{
    // Before the first answer the pass's own allowance is used, so that a
    // server loading for minutes costs no file; after it, each entry's.
    const bool before_first = !pass.client.answered();
    // A start-up limit set lower than the usual limit applies to later waits too: with 5 s set, an
    // entry also waits no more than 5 s once the server has answered.
    const int per_request = std::min(kMaxUnavailableWaitSeconds, pass.startup_wait_limit);
    // The first allowance is shared by the whole pass and is spent only once, whichever entries
    // use it; the second starts afresh with each entry.
    const int left = before_first ? pass.startup_wait_limit - pass.waited_for_first_answer
                                  : per_request - waits.server_waited;
    // Reports the end before anything is slept or announced, so the caller can act on the error it
    // is still handling.
    if (left <= 0) {
        return WaitEnd::OutOfTime;
    }
    // Cutting the wait to what is left keeps the sum within the allowance. With 4 s due next and 3
    // s left it waits 3 s; a server that names 20 s with 60 s left gets its 20 s, subject to the
    // step limit below.
    int wait = std::min(named_delay > 0 ? named_delay : waits.next_server_wait, left);
    if (before_first) {
        // A long named delay is split into short steps before the first answer, so that a server
        // that is ready sooner is noticed sooner. The allowance is charged after this cut and so
        // counts the seconds to be waited, not those asked for.
        wait = std::min(wait, kMaxStartupWaitStepSeconds);
        pass.waited_for_first_answer += wait;
    } else {
        waits.server_waited += wait;
    }
    // Doubles after each wait, also when the server named its own delay. Starting from 2 it would
    // go 4, 8, 16 and on to the limit, where it stays.
    waits.next_server_wait = std::min(waits.next_server_wait * 2, kMaxUnavailableWaitSeconds);
    if (pass.progress) {
        if (before_first) {
            pass.progress(fmt::format("[REMOTE] {} (until it first answers, up to {} in all). Retrying {} in {}s...",
                                      why_before_first, wait_text(pass.startup_wait_limit), file_name, wait));
        } else if (why_later.empty()) {
            pass.progress(QCoreApplication::translate("CategorizationService",
                                                      "[REMOTE] Waiting for the server: it is loading its model. "
                                                      "Retrying %1 in %2s...")
                              .arg(QString::fromStdString(file_name), QString::number(wait))
                              .toStdString());
        } else {
            pass.progress(fmt::format("[REMOTE] {}. Retrying {} in {}s...", why_later, file_name, wait));
        }
    }
    if (logger_) {
        logger_->warn("Retrying '{}' in {}s", file_name, wait);
    }
    // The time was charged before the sleep. After a stop this no longer matters, as the entry is
    // given up.
    return sleep_unless_stopped(pass.stop, std::chrono::seconds(wait)) ? WaitEnd::Retry : WaitEnd::Stopped;
}

CategorizationService::WaitEnd CategorizationService::wait_out_rate_limit(Pass& pass, EntryWaits& waits,
                                                                          const std::string& file_name,
                                                                          std::optional<int> named_delay) const
{
    // Counts first and tests after: the first rate limit of an entry gives 1 and is waited out,
    // the second gives 2 and makes the caller pass the error on. The count belongs to the entry,
    // so the next one has its own retry.
    if (++waits.rate_limits >= 2) {
        return WaitEnd::OutOfTime;
    }
    int wait = kDefaultRateLimitWaitSeconds;
    // A delay of zero or less is taken as not named; the default then keeps the retry from
    // following at once.
    if (named_delay && *named_delay > 0) {
        wait = *named_delay;
    }
    // A server that asks for more is asked again sooner than it wished. Should it refuse once
    // more, the pass ends, so the limit bounds how long one entry can hold up the run.
    if (wait > kMaxRateLimitWaitSeconds) {
        if (logger_) {
            logger_->warn("Server asked to wait {}s before retrying '{}'; waiting {}s instead", wait, file_name,
                          kMaxRateLimitWaitSeconds);
        }
        wait = kMaxRateLimitWaitSeconds;
    }
    if (pass.progress) {
        pass.progress(fmt::format("[REMOTE] Rate limit hit. Waiting {}s before retrying {}...", wait, file_name));
    }
    if (logger_) {
        logger_->warn("Rate limit hit for '{}'; retrying in {}s", file_name, wait);
    }
    // Sleeps second by second, so that a stop is noticed between two seconds and not only after
    // the whole wait.
    for (int remaining = wait; remaining >= 1; --remaining) {
        if (pass.stop.load(std::memory_order_acquire)) {
            return WaitEnd::Stopped;
        }
        // Reports each full ten and the last three seconds: a wait of 25 s is shown at 20, 10, 3,
        // 2 and 1, which keeps a long wait from filling the progress output.
        if (pass.progress && (remaining < 4 || remaining % 10 == 0)) {
            pass.progress(fmt::format("[REMOTE] Retrying {} in {}s...", file_name, remaining));
        }
        timing.sleep(std::chrono::seconds(1));
    }
    return WaitEnd::Retry;
}

// In slices, so that a stop ends the wait at once.
bool CategorizationService::sleep_unless_stopped(const StopFlag& stop, std::chrono::milliseconds duration) const
{
    // The last slice is cut to what remains. With 1000 ms and a slice of 300 ms it sleeps 300,
    // 300, 300 and 100; the remainder then drops to -200 and the loop ends.
    for (auto remaining = duration; remaining.count() > 0; remaining -= kUnavailableWaitSlice) {
        if (stop.load(std::memory_order_acquire)) {
            return false;
        }
        timing.sleep(std::min(remaining, kUnavailableWaitSlice));
    }
    return true;
}

CategorizationService::EntryOutcome CategorizationService::failed_entry(const std::string& file_name,
                                                                        const std::string& why,
                                                                        const ProgressCallback& progress,
                                                                        std::string reason) const
{
    // The two texts go different ways: why is for the progress line and the log, reason is what
    // the record will show for the unassigned entry.
    if (progress) {
        progress(fmt::format("[LLM-ERROR] {} ({})", file_name, why));
    }
    if (logger_) {
        logger_->error("LLM error while categorizing '{}': {}", file_name, why);
    }
    EntryOutcome outcome;
    // This cause makes forget_unusable_answer keep a categorization stored earlier. The result
    // itself stays empty, so the entry ends up unassigned.
    outcome.cause = EmptyCause::EntryFailed;
    outcome.reason = std::move(reason);
    return outcome;
}

// The answer is stored, or an unusable one forgotten; either way the labels
// the record will carry are settled here.
void CategorizationService::keep_outcome(Pass& pass, const FileEntry& entry, const EntryRequest& request,
                                         EntryOutcome& outcome, const std::string& suggested_name) const
{
    // An empty result for which no cause was given is put down to the answer, which clears the
    // entry's stored row. For a valid result the value is not used.
    const EmptyCause cause = outcome.cause == EmptyCause::None ? EmptyCause::UnusableAnswer : outcome.cause;
    if (!is_valid_result(outcome.resolved)) {
        forget_unusable_answer(pass, entry, request, outcome, cause);
    } else {
        update_storage_with_result(entry, request.directory_path, outcome.resolved, request.use_hints,
                                   suggested_name, pass.batch_memory);
    }
    // A reason set earlier, while reading the answer or handling a failed request, is more exact
    // than the general one and is kept.
    if (!is_valid_result(outcome.resolved) && outcome.reason.empty()) {
        // Labels the cache could not record (its database closed, or kept
        // locked by another process): the entry was skipped, and a record
        // with labels would be applied all the same.
        outcome.reason = skipped_reason(outcome.resolved);
        outcome.resolved.category.clear();
        outcome.resolved.subcategory.clear();
        outcome.resolved.target_folder.clear();
    }
}

CategorizedFile CategorizationService::make_record(const FileEntry& entry, const EntryRequest& request,
                                                   const EntryOutcome& outcome,
                                                   const std::string& suggested_name) const
{
    const ResolvedCategory& resolved = outcome.resolved;
    const auto shown = database_.localize_category(resolved, category_language());
    CategorizedFile record;
    record.filePath = request.directory_path;
    record.fileName = entry.file_name;
    record.type = entry.type;
    // These labels are for display, in the category language. The canonical pair below keeps them
    // as resolved, so that matching and storing do not depend on the language chosen.
    record.category = shown.category;
    record.subcategory = shown.subcategory;
    record.taxonomyId = resolved.taxonomy_id;
    record.fromCache = false;
    record.usedConsistencyHints = request.use_hints;
    record.suggestedName = suggested_name;
    record.renameOnly = false;
    record.renameApplied = false;
    record.canonicalCategory = resolved.category;
    record.canonicalSubcategory = resolved.subcategory;
    record.learningContext = CategorizationPromptContextBuilder::extract_learning_context_text(request.prompt_path);
    record.targetFolder = resolved.target_folder;
    record.folderTreeRoutingExplanation = resolved.folder_tree_routing_explanation;
    record.folderTreeMode = resolved.folder_tree_mode;
    record.targetFolderSuggestedNew = resolved.target_folder_suggested_new;
    record.targetFolderExists = resolved.target_folder_exists;
    record.folderTreeAllowNewFolders = resolved.folder_tree_allow_new_folders;
    // A valid result leaves the field empty even if an earlier step had put text into
    // outcome.reason, so a filled field marks an unassigned entry.
    if (!is_valid_result(resolved)) {
        record.unassignedReason = outcome.reason;
    }
    return record;
}

// Answers one entry from the cache or the model and, in folder tree mode, passes the category on
// to routing. An empty result is explained through cause and reason, which decide what becomes of
// a row stored earlier.
DatabaseManager::ResolvedCategory CategorizationService::categorize_with_cache(
    ILLMClient& client, bool local_model, const std::string& file_name, const std::string& current_path,
    const std::string& directory_path, const std::string& prompt_name, const std::string& shown_path, FileType type,
    const ProgressCallback& progress, const std::string& context, const RequestGate& request_gate,
    FolderTreeRoutingPlan& routing_plan, const StopFlag* stop, EmptyCause* cause, std::string* reason) const
{
    const bool folder_tree = settings_.get_sorting_mode() == SortingMode::ExistingFolderTree;
    // Both outputs are optional and written separately. A null why sets the cause and leaves the
    // reason as it is, which the EntryFailed case below relies on to keep the text from
    // categorize_via_llm.
    const auto set_cause = [cause, reason](EmptyCause value, const char* why) {
        if (cause != nullptr) {
            *cause = value;
        }
        if (reason != nullptr && why != nullptr) {
            *reason = why;
        }
    };

    // Asked before the credentials and the gate, so a category that is already stored needs
    // neither a key nor permission for a request.
    const std::optional<ResolvedCategory> cached = try_cached_categorization(file_name, directory_path, type);
    if (cached) {
        emit_progress_message(progress, "CACHE", file_name,
                              localize_resolved_category(client, *cached, local_model, stop), current_path,
                              shown_path);
        // A cached category saves only the question about the category: the target folder is still
        // worked out with the routing plan of this pass.
        if (folder_tree) {
            return route_semantic_category_to_folder_tree(client, local_model, file_name, current_path,
                                                          directory_path, prompt_name, shown_path, type, *cached,
                                                          progress, request_gate, routing_plan, cause, reason);
        }
        return *cached;
    }

    // A local model needs neither credentials nor the gate. Credentials are tested first, so that
    // a request that could not be sent does not ask the gate.
    if (!local_model) {
        if (!ensure_remote_credentials_for_request(file_name, progress)) {
            // NotAnswered rather than UnusableAnswer: the entry was not judged, so a
            // categorization stored for it earlier has to stay.
            set_cause(EmptyCause::NotAnswered, "The model was not asked: the remote service's settings or key are "
                                               "missing.");
            return {};
        }
        if (request_gate && !request_gate(file_name)) {
            set_cause(EmptyCause::NotAnswered, "The model was not asked: the run was stopped.");
            return {};
        }
    }

    // Kept apart from the caller's cause until it is clear whether routing follows, because
    // routing reports a cause of its own. The reason is written straight to the caller.
    EmptyCause model_cause = EmptyCause::None;
    const auto resolved = categorize_via_llm(client, local_model, file_name, current_path, prompt_name, shown_path,
                                             type, progress, context, stop, &model_cause, reason);
    if (model_cause == EmptyCause::EntryFailed) {
        // Routing would put the same entry before the model again and fail
        // the same way.
        set_cause(EmptyCause::EntryFailed, nullptr);
        return resolved;
    }
    // Routing also runs when the answer was unusable and the category is empty. model_cause is
    // then dropped, and what routing reports counts.
    if (folder_tree) {
        return route_semantic_category_to_folder_tree(client, local_model, file_name, current_path, directory_path,
                                                      prompt_name, shown_path, type, resolved, progress,
                                                      request_gate, routing_plan, cause, reason);
    }
    if (cause != nullptr) {
        *cause = model_cause;
    }
    return resolved;
}

// Gives the stored category only if it would still be accepted under today's settings. Turning a
// row down deletes nothing; the caller simply goes on to ask the model.
std::optional<DatabaseManager::ResolvedCategory> CategorizationService::try_cached_categorization(
    const std::string& file_name, const std::string& directory_path, FileType type) const
{
    const auto row = database_.get_categorized_file(directory_path, file_name, type);
    if (!row) {
        return std::nullopt;
    }
    const bool whitelist = settings_.get_effective_use_whitelist();
    // With a whitelist in force a row counts only if it was stored under the same policy text.
    // After a change of the whitelist or of the hint setting the texts differ and the entry is
    // asked again. Without a whitelist the policy is not looked at.
    if (whitelist && database_.get_categorization_policy(directory_path, file_name, type) != whitelist_cache_policy()) {
        return std::nullopt;
    }
    std::string category = Utils::sanitize_path_label(row->category);
    std::string subcategory = Utils::sanitize_path_label(row->subcategory);
    // Tested after the sanitizing, which may leave nothing of a label that was not empty in the
    // row.
    if (category.empty() || subcategory.empty()) {
        if (logger_) {
            logger_->warn("Ignoring cached categorization with empty values for '{}'", file_name);
        }
        return std::nullopt;
    }
    const auto validation = CategorizationResponseParser::validate_labels(category, subcategory);
    if (!validation.ok) {
        if (logger_) {
            logger_->warn("Ignoring cached categorization for '{}' due to validation error: {} (cat='{}', sub='{}')",
                          file_name, validation.message, category, subcategory);
        }
        return std::nullopt;
    }
    // The policy covers rows stored under another whitelist; this test covers the labels
    // themselves, which must fit the rules in force now.
    if (!WhitelistLabelRules::match_whitelist_labels(category, subcategory, settings_)) {
        return std::nullopt;
    }
    // The same choice as in read_answer, so that labels from the cache and labels from the model
    // are resolved in the same way.
    return whitelist ? database_.resolve_literal_category(category, subcategory)
                     : database_.resolve_category(category, subcategory);
}

// Fingerprint of the settings a whitelisted answer was given under. It is written by
// update_storage_with_result and compared by try_cached_categorization, so both must get it from
// here.
std::string CategorizationService::whitelist_cache_policy() const
{
    const CategorizationPromptContextBuilder builder(settings_, learning_store_, logger_);
    QByteArray bytes = QByteArray::fromStdString(builder.build_whitelist_context());
    // The hint mode is part of the fingerprint: the same whitelist with hints switched on or off
    // gives another digest. Changing either word, or the wording of the whitelist context, makes
    // the stored policies stop matching, and those entries are asked again.
    bytes.append(settings_.get_use_consistency_hints() ? "consistent" : "refined");
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return std::string(kWhitelistPolicyPrefix) + digest.toStdString();
}

// Makes one request and reads its answer. An empty result means that this entry failed, with cause
// and reason saying why; an exception that leaves here concerns more than the entry, or is to be
// waited for.
DatabaseManager::ResolvedCategory CategorizationService::categorize_via_llm(
    ILLMClient& client, bool local_model, const std::string& file_name, const std::string& current_path,
    const std::string& prompt_name, const std::string& shown_path, FileType type, const ProgressCallback& progress,
    const std::string& context, const StopFlag* stop, EmptyCause* cause, std::string* reason) const
{
    try {
        const std::string answer =
            run_llm_with_timeout(client, prompt_name, shown_path, type, local_model, context, nullptr);
        const std::optional<ResolvedCategory> resolved =
            read_answer(answer, file_name, prompt_name, shown_path, type, progress, cause, reason);
        // read_answer has already set the cause and the reason, so nothing is added here.
        if (!resolved) {
            return {};
        }
        // The localized copy is for the progress line only. What is returned keeps the labels as
        // resolved, and those are the ones that get stored.
        emit_progress_message(progress, "AI", file_name,
                              localize_resolved_category(client, *resolved, local_model, stop), current_path,
                              shown_path);
        return *resolved;
    } catch (const ChatCompletionCancelled&) {
        // The run's stop ended the request: nothing failed.
        if (logger_) {
            logger_->info("Request for '{}' ended by the stop.", file_name);
        }
        // Handled ahead of the general case, so that a stop does not show up as an LLM error. No
        // caller up to categorize_entries catches it, so it ends the pass.
        throw;
    } catch (const std::exception& error) {
        return handle_request_failure(client, local_model, error, file_name, progress, cause, reason);
    }
}

// Takes the answer through a row of tests, each of which may end it: text encoding, structure,
// abstention, split, normalisation, whitelist and validation. The order counts, since each step
// works on what the one before has accepted or changed. Nothing is returned when the entry stays
// unassigned, with cause and reason filled in where the caller asked for them.
std::optional<DatabaseManager::ResolvedCategory> CategorizationService::read_answer(const std::string& answer,
                                                                     const std::string& file_name,
                                                                     const std::string& prompt_name,
                                                                     const std::string& shown_path, FileType type,
                                                                     const ProgressCallback& progress,
                                                                     EmptyCause* cause, std::string* reason) const
{
    // Hands back std::nullopt itself, so that an early exit sets cause, reason and result in a
    // single return statement.
    const auto unusable = [cause, reason](std::string why) {
        if (cause != nullptr) {
            *cause = EmptyCause::UnusableAnswer;
        }
        if (reason != nullptr) {
            *reason = std::move(why);
        }
        return std::nullopt;
    };
    // Bytes that are not text cannot be trusted to mean any label: mended
    // into one, they would file the entry under a category nobody chose.
    if (!UnicodeText::decode_strict(answer)) {
        if (progress) {
            progress(fmt::format("[LLM-ERROR] {} (answer is not valid UTF-8 text; left unassigned)", file_name));
        }
        if (logger_) {
            logger_->warn("Answer for '{}' is not valid UTF-8; left unassigned.", file_name);
        }
        return unusable("The model's answer is not valid UTF-8 text.");
    }
    using Reading = CategorizationResponseParser::StructuredReading;
    const Reading reading = CategorizationResponseParser::read_structured_answer(answer);
    if (reading.kind == Reading::Kind::Malformed) {
        if (progress) {
            progress(fmt::format("[LLM-ERROR] {} (answer is malformed JSON or markup; left unassigned)", file_name));
        }
        if (logger_) {
            logger_->warn("Answer for '{}' starts as JSON or markup and does not parse; left unassigned.", file_name);
        }
        // A broken answer counts as a failed request and not as an unusable answer: a stored
        // categorization is kept, and in folder tree mode the entry is not put to the model again
        // for routing.
        if (cause != nullptr) {
            *cause = EmptyCause::EntryFailed;
        }
        if (reason != nullptr) {
            *reason = "The model's answer is malformed JSON or markup (cut short or broken).";
        }
        return std::nullopt;
    }
    const std::string& answer_text = reading.answer;
    if (CategorizationResponseParser::is_category_abstention(answer_text)) {
        if (progress) {
            progress(fmt::format("[LLM-ERROR] {} (no suitable permitted category; left unassigned)", file_name));
        }
        return unusable("The model found no suitable permitted category.");
    }
    auto [category, subcategory] = CategorizationResponseParser::split_category_subcategory(answer_text);
    // A label made of characters that show nothing (or only reorder the
    // text) is dropped with them; what the model meant by it is unknown.
    if ((category.empty() || subcategory.empty())
        && UnicodeText::holds_hidden_characters(UnicodeText::decode_lossy(answer_text))) {
        if (progress) {
            progress(fmt::format("[LLM-ERROR] {} (answer has no visible label; left unassigned)", file_name));
        }
        return unusable("The model's answer has a label with nothing visible in it.");
    }
    // The whole text was tested above. This catches an abstention that shows only after the split,
    // such as the abstention word followed by a subcategory.
    if (CategorizationResponseParser::is_category_abstention(category)) {
        return unusable("The model found no suitable category.");
    }

    const bool whitelist = settings_.get_effective_use_whitelist();
    const bool use_hints = settings_.get_use_consistency_hints();
    // Compares before it overwrites, so that the log can name the old and the new labels. It
    // writes to the category and subcategory of this method, which the steps below go on to use.
    const auto normalise = [&](const char* family, const CategoryLabelNormalizer::LabelPair& pair) {
        if ((pair.first != category || pair.second != subcategory) && logger_) {
            logger_->info("Normalized {} category for '{}' from '{}'/'{}' to '{}'/'{}'", family, file_name, category,
                          subcategory, pair.first, pair.second);
        }
        category = pair.first;
        subcategory = pair.second;
    };
    // The three calls build on each other: each normalizer is given the labels as the one before
    // left them, so their order can change the result.
    normalise("image", CategoryLabelNormalizer::normalize_image_category_labels(prompt_name, type, category,
                                                                                subcategory, whitelist, use_hints));
    normalise("document", CategoryLabelNormalizer::normalize_document_category_labels(
                              prompt_name, type, category, subcategory, whitelist, use_hints));
    normalise("artifact", CategoryLabelNormalizer::normalize_artifact_category_labels(prompt_name, type, category,
                                                                                      subcategory, whitelist));

    // Comes after the normalizers, so a label they have brought into line can pass and one they
    // have moved off the list is caught.
    if (!WhitelistLabelRules::match_whitelist_labels(category, subcategory, settings_)) {
        if (progress) {
            progress(fmt::format("[LLM-ERROR] {} (answer outside the active whitelist; left unassigned)", file_name));
        }
        return unusable(fmt::format("The model's answer '{} : {}' lies outside the active whitelist.", category,
                                    subcategory));
    }

    ResolvedCategory resolved = whitelist ? database_.resolve_literal_category(category, subcategory)
                                          : database_.resolve_category(category, subcategory);
    const LearnedCategoryPreference preference(settings_, learning_store_, database_, logger_);
    resolved = preference.prefer_learned_candidate_for_generic_result(resolved, prompt_name, shown_path, type);

    // Checks the resolved labels and not the local ones, because resolving and the learned
    // preference may both have replaced what the model answered.
    const auto validation = CategorizationResponseParser::validate_labels(resolved.category, resolved.subcategory);
    if (!validation.ok) {
        if (progress) {
            progress(fmt::format("[LLM-ERROR] {} (invalid category/subcategory: {})", file_name, validation.message));
        }
        if (logger_) {
            logger_->warn("Invalid LLM output for '{}': {} (cat='{}', sub='{}')", file_name, validation.message,
                          resolved.category, resolved.subcategory);
        }
        return unusable("The model's answer is not a valid category: " + validation.message + ".");
    }
    if (resolved.category.empty()) {
        resolved.category = "Uncategorized";
    }
    return resolved;
}

// Sorts a caught exception into errors of this entry, returned as an empty result with
// EntryFailed, and errors that are thrown on. The order of the tests matters: a server that is
// only loading is a RemoteServerError as well, and the last test would fail the entry instead of
// letting it wait.
DatabaseManager::ResolvedCategory CategorizationService::handle_request_failure(
    ILLMClient& client, bool local_model, const std::exception& error, const std::string& file_name,
    const ProgressCallback& progress, EmptyCause* cause, std::string* reason) const
{
    // A server still loading its model, or not listening yet, is waited for
    // by the entry.
    const auto* server = dynamic_cast<const RemoteServerError*>(&error);
    const auto* transport = dynamic_cast<const RemoteTransportError*>(&error);
    if ((server != nullptr && server->temporarily_unavailable()) ||
        (transport != nullptr && transport->server_unreachable())) {
        // Passes on the exception being handled with its full type, which ask_until_answered
        // needs. A bare throw works only during handling, so this method must be called from
        // inside a catch block; elsewhere it would end the program.
        throw;
    }
    const auto fail = [cause, reason](std::string why) {
        if (cause != nullptr) {
            *cause = EmptyCause::EntryFailed;
        }
        if (reason != nullptr) {
            *reason = std::move(why);
        }
        return ResolvedCategory{};
    };
    // No answer in time fails this entry; the watch ends the pass when the
    // first requests all go that way, saying how long each may take.
    const bool timed_out = dynamic_cast<const RequestTimedOutError*>(&error) != nullptr ||
                           (transport != nullptr && transport->kind() == RemoteTransportError::Kind::TimedOut);
    // These are the two kinds of transport error that cost one entry only. They have to be settled
    // here, because other transport errors fall through to the throw at the end.
    if (timed_out || (transport != nullptr && transport->kind() == RemoteTransportError::Kind::TooLarge)) {
        if (progress) {
            progress(fmt::format("[LLM-ERROR] {} ({})", file_name, error.what()));
        }
        if (logger_) {
            logger_->error("LLM error while categorizing '{}': {}", file_name, error.what());
        }
        if (timed_out) {
            // Comes before the entry is settled, as the watch may end the pass from here; the
            // entry's own failure then no longer matters.
            count_time_out(client, local_model, transport);
            return fail(fmt::format("The model did not answer in time ({} s): {}", resolve_llm_timeout(local_model),
                                    error.what()));
        }
        return fail(fmt::format("The model could not categorize this entry: {}", error.what()));
    }
    if (progress) {
        progress(fmt::format("[LLM-ERROR] {} ({})", file_name, error.what()));
    }
    if (logger_) {
        logger_->error("LLM error while categorizing '{}': {}", file_name, error.what());
    }
    // A request the model could not process (a server that refused it,
    // a local model that failed on its prompt) or whose prompt cannot
    // fit its context belongs to this entry alone.
    const auto* refused = dynamic_cast<const RequestRefusedError*>(&error);
    if (refused != nullptr || dynamic_cast<const PromptBudgetError*>(&error) != nullptr) {
        // The server's own words are preferred where it gave any; a prompt that does not fit has
        // only the message of its error.
        return fail(
            could_not_process(refused != nullptr && !refused->detail.empty() ? refused->detail : error.what()));
    }
    // A server error answers this one request, and a reply without an
    // answer in it is this request's: both belong to this entry, which
    // stays unassigned, and the pass goes on. A server that cannot be
    // reached, or refuses the client, ends the pass.
    if (server != nullptr || dynamic_cast<const UnusableReplyError*>(&error) != nullptr) {
        return fail(fmt::format("The model could not categorize this entry: {}", error.what()));
    }
    // What is left is not the fault of one entry. A rate limit goes from here to the single retry
    // in ask_until_answered; an error that nobody there waits for ends the pass.
    throw;
}

// Tells the watch about a time-out together with the advice to show, should the watch end the pass
// because of it.
void CategorizationService::count_time_out(ILLMClient& client, bool local_model,
                                           const RemoteTransportError* transport) const
{
    // The client comes down the calls as a plain ILLMClient, and within a pass it is the watch.
    // Any other client keeps no count, so there is nothing to do.
    auto* watch = dynamic_cast<ServerFailureWatch*>(&client);
    if (watch == nullptr) {
        return;
    }
    const int limit = resolve_llm_timeout(local_model);
    const std::string raise = fmt::format(
        "Each request may take up to {} s; set the environment variable {} to a larger number of seconds to give "
        "the model longer.",
        limit, LLMRequestLimits::timeout_variable(settings_, local_model));
    // A local model has no host to name, so its advice goes into the message. The remote error
    // below keeps its kind and host and carries the advice in a field of its own.
    if (local_model) {
        watch->count_lost_request(std::runtime_error(
            fmt::format("The local model did not answer any of the first requests in time. {}", raise)));
        return;
    }
    // The host stays empty when the time-out came as a RequestTimedOutError, which leaves
    // transport null.
    RemoteTransportError giving_up("Network Error: no answer in time", RemoteTransportError::Kind::TimedOut,
                                   transport != nullptr ? transport->host() : std::string());
    giving_up.advice = raise;
    watch->count_lost_request(giving_up);
}

void CategorizationService::forget_unusable_answer(Pass& pass, const FileEntry& entry, const EntryRequest& request,
                                                   const EntryOutcome& outcome, EmptyCause cause) const
{
    const ResolvedCategory& resolved = outcome.resolved;
    // Comes before the question of the cause: labels that could not be recorded may arrive with no
    // cause, which keep_outcome has turned into UnusableAnswer, and the row would then be removed.
    if (!resolved.store_error.empty()) {
        // The cache failed, not the answer: its row is left for a run that
        // can write, and the entry is not reported as a bad answer.
        if (logger_) {
            logger_->warn("The answer for '{}' could not be recorded: {}.", entry.file_name, resolved.store_error);
        }
        return;
    }
    if (cause == EmptyCause::NotAnswered || cause == EmptyCause::EntryFailed) {
        // Nothing was learnt about the entry: whatever is stored stays, and
        // it is not reported as a bad answer.
        if (logger_) {
            logger_->warn("No answer for '{}' in this pass; any stored categorization is kept.", entry.file_name);
        }
        return;
    }
    const std::string reason = skipped_reason(resolved);
    if (logger_) {
        logger_->warn("{} for '{}'.", reason, entry.file_name);
    }
    // Only an answer the model really gave, and that cannot be used, gets this far. Without the
    // removal, the old row would be offered again as the entry's category.
    database_.remove_file_categorization(request.directory_path, entry.file_name, entry.type);
    // Told after the row is gone, so a listener that reads the cache does not find the old
    // categorization. The record goes without a suggested name.
    if (pass.categorization_reset) {
        pass.categorization_reset(make_record(entry, request, outcome, {}), reason);
    }
}

// Runs for each valid result, those from the cache included, so their rows are written again and
// they too feed the hints of later entries.
void CategorizationService::update_storage_with_result(const FileEntry& entry, const std::string& directory_path,
                                                       const ResolvedCategory& resolved, bool use_hints,
                                                       const std::string& suggested_name,
                                                       BatchMemory& batch_memory) const
{
    // A detail of one file: it stays in the log file. At info it would reach
    // a headless job's error stream once per file, and each info line is
    // flushed at once.
    if (logger_) {
        logger_->debug("Categorized '{}' as '{} / {}'.", entry.file_name, resolved.category, resolved.subcategory);
    }
    const bool stored = database_.insert_or_update_file_with_categorization(
        entry.file_name, type_text(entry.type), directory_path, resolved, use_hints, suggested_name, false, false);
    if (!stored && logger_) {
        // The answer stands for this run; without its row the next run asks
        // for it again.
        logger_->warn("The answer for '{}' was not recorded in the categorization cache.", entry.file_name);
    }
    // Written only when the row was stored, since it describes that row. Without it,
    // try_cached_categorization would turn the row down at the next run with a whitelist.
    if (stored && settings_.get_effective_use_whitelist()) {
        database_.set_categorization_policy(directory_path, entry.file_name, entry.type, whitelist_cache_policy());
    }
    // The labels later entries' hints are built from.
    const std::string signature =
        ConsistencyHints::make_file_signature(entry.type, ConsistencyHints::extract_extension(entry.file_name));
    // The signature must be formed as in prepare_request, or later entries would not find these
    // labels. They are kept even if the row could not be stored, because the hints of this pass
    // rest on the answer and not on the cache.
    ConsistencyHints::record_session_assignment(batch_memory[signature], {resolved.category, resolved.subcategory});
}

namespace {

// One line of a progress block. The name is marked for translation where the field is built and
// translated only when the block is written.
struct Field {
    const char* name; // the English name, looked up in the interface language
    int width;        // the column its colon stands in, in English
    std::string value;
};

// An entry's "    Name : value" lines, the names in the interface language.
// English keeps its columns; a translation longer than its column moves
// every colon of the block right by the same amount, so that they line up.
std::string field_lines(const std::vector<Field>& fields)
{
    std::vector<QString> names;
    qsizetype extra = 0;
    for (const Field& field : fields) {
        names.push_back(QCoreApplication::translate("CategorizationService", field.name));
        // The 1 keeps a space before the colon. At width 20 a name of 24 letters needs 24 + 1 - 20
        // = 5 more columns; "Target folder", with 13, gives -6, and extra stays 0.
        extra = std::max(extra, names.back().size() + 1 - field.width);
    }
    std::string lines;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Padded while still a QString, where an accented letter usually counts once. Counted in
        // UTF-8 bytes it would take two, and the colon of its line would stand too far left.
        const QString padded = names[i].leftJustified(fields[i].width + extra, QLatin1Char(' '));
        // The line break comes first, so the block can be put straight after its heading and ends
        // without an empty line.
        lines += "\n    " + padded.toStdString() + ": " + fields[i].value;
    }
    return lines;
}

} // namespace

void CategorizationService::emit_progress_message(const ProgressCallback& progress, const std::string& source_label,
                                                  const std::string& file_name, const ResolvedCategory& resolved,
                                                  const std::string& current_path,
                                                  const std::string& categorization_path)
{
    if (!progress) {
        return;
    }
    const std::string head = fmt::format("[{}] {}", source_label, file_name);
    // A routed result is shown by its target folder, since that folder and not the label pair
    // decides where the entry goes.
    if (resolved.folder_tree_mode) {
        const QString suggested_new = resolved.target_folder_suggested_new
                                          ? QCoreApplication::translate("CategorizationService", "yes")
                                          : QCoreApplication::translate("CategorizationService", "no");
        std::vector<Field> fields{
            {QT_TRANSLATE_NOOP("CategorizationService", "Target folder"), 20, dash_if_empty(resolved.target_folder)},
            {QT_TRANSLATE_NOOP("CategorizationService", "New folder"), 20, suggested_new.toStdString()},
            {QT_TRANSLATE_NOOP("CategorizationService", "Current Path"), 20, dash_if_empty(current_path)},
        };
        if (!resolved.folder_tree_routing_explanation.empty()) {
            fields.push_back({QT_TRANSLATE_NOOP("CategorizationService", "Why"), 19,
                              resolved.folder_tree_routing_explanation});
        }
        progress(head + field_lines(fields));
        return;
    }
    std::string shown = dash_if_empty(current_path);
    if (!categorization_path.empty()) {
        // Only the first line is the path; the evidence behind it would break up the block.
        // Without a newline the whole text is taken.
        shown = CategoryLabelText::trim(categorization_path.substr(0, categorization_path.find('\n')));
        // The model is shown a path outside the home folder without its
        // leading "/"; the line shows the path as it is.
        if (!shown.empty() && shown.front() != '/' && current_path.size() > shown.size() &&
            current_path.ends_with(shown) && current_path.find_first_not_of('/') == current_path.size() - shown.size()) {
            // Done only if nothing but slashes is missing in front. For "/srv/in/a.txt" shown as
            // "srv/in/a.txt" the first other character is at 1, and 13 - 12 is 1 too.
            // "/home/u/in/a.txt" shown as "in/a.txt" gives 1 against 8 and stays short.
            shown = current_path;
        }
    }
    // "Categorization Path" has 19 letters and just fits the column of 20 with its space, so the
    // four English lines share one colon column without being widened.
    progress(head + field_lines({
                        {QT_TRANSLATE_NOOP("CategorizationService", "Category"), 20, resolved.category},
                        {QT_TRANSLATE_NOOP("CategorizationService", "Subcat"), 20, dash_if_empty(resolved.subcategory)},
                        {QT_TRANSLATE_NOOP("CategorizationService", "Current Path"), 20, dash_if_empty(current_path)},
                        {QT_TRANSLATE_NOOP("CategorizationService", "Categorization Path"), 20, shown},
                    }));
}
