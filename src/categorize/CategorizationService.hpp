#pragma once

#include "records/CategorizedFile.hpp"
#include "records/FileEntry.hpp"
#include "categorize/ConsistencyHints.hpp"
#include "categorize/RequestTiming.hpp"
#include "llm/ILLMClient.hpp"
#include "routing/FolderStructurePluginProfile.hpp"
#include "store/DatabaseManager.hpp"

#include <spdlog/logger.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FolderTreeRoutingPlan;
class RemoteTransportError;
class ServerFailureWatch;
class Settings;
class UserLearningStore;
struct LLMResponseConstraint;

// Turns scanned entries into categorized ones: a usable cached answer when
// there is one, otherwise the model's answer, parsed, normalised by file
// family, whitelist and learned examples, translated into the category
// language and, when sorting into an existing tree, routed to a folder of it.
// Every good answer is stored; entries of one pass that look alike are
// steered towards the same labels.
//
// One pass (categorize_entries) owns its model client, batch memory and
// request pacing; the service keeps no state of its own between calls and
// runs everything on the caller's thread, each model request on its own task
// with a deadline.
class CategorizationService {
public:
    // What the model is shown instead of the entry: its item path's first
    // line is a path, content evidence may follow ("\nImage description: ",
    // "\nDocument summary: ").
    struct PromptOverride {
        std::string item_name;
        std::string item_path;
    };

    using ResolvedCategory = DatabaseManager::ResolvedCategory;
    using ProgressCallback = std::function<void(const std::string&)>;
    using EntryCallback = std::function<void(const FileEntry&)>;
    using ResetCallback = std::function<void(const CategorizedFile&, const std::string&)>;
    using ClientFactory = std::function<std::unique_ptr<ILLMClient>()>;
    using PromptOverrideProvider = std::function<std::optional<PromptOverride>(const FileEntry&)>;
    using SuggestedNameProvider = std::function<std::string(const FileEntry&)>;
    using ResultHandler = std::function<void(const CategorizedFile&)>;
    using RequestGate = std::function<bool(const std::string& file_name)>;
    using ProfileProvider = std::function<std::vector<FolderStructurePluginProfile>()>;
    using BatchMemory = ConsistencyHints::BatchMemory;
    using StopFlag = std::atomic<bool>;
    // Asked before each entry, with the stop flag; true ends the pass as a
    // stop does.
    using StopPoll = std::function<bool()>;

    // Why an entry has no usable result. Only an unusable answer removes its
    // stored row; a request that was never sent or never answered (missing
    // credentials, a stop, a time-out while routing) leaves it in place, and
    // so does a failure that belongs to the entry alone and would come back
    // on every run (its prompt does not fit the model's context, its content
    // cannot be read): the entry stays unassigned and the pass goes on.
    enum class EmptyCause : int { None = 0, UnusableAnswer = 1, NotAnswered = 2, EntryFailed = 3 };

    static constexpr int kDefaultRateLimitWaitSeconds = 60;
    // A server may ask for any delay; a pass never waits longer than this.
    static constexpr int kMaxRateLimitWaitSeconds = 300;
    // How long in all an entry's request waits for a server that is not
    // ready (HTTP 503, still loading its model) or does not take the
    // connection, once the server has answered a request of the pass, and
    // the steps in which a wait looks at the stop flag.
    static constexpr int kMaxUnavailableWaitSeconds = 30;
    static constexpr std::chrono::milliseconds kUnavailableWaitSlice{250};
    // Until the server has answered once (a job started together with its
    // server, a model that loads for a minute), the pass waits for it for as
    // long as it keeps saying so, up to this many seconds in all
    // (TESSARY_SERVER_WAIT_SECONDS, a whole number of at least 1, sets
    // another cap; the wait after the first answer is never longer), asking
    // again at least every kMaxStartupWaitStepSeconds.
    static constexpr int kMaxStartupWaitSeconds = 600;
    static constexpr int kMaxStartupWaitStepSeconds = 5;
    static constexpr const char* kServerWaitVariable = "TESSARY_SERVER_WAIT_SECONDS";
    static constexpr const char* kWhitelistPolicyPrefix = "literal-whitelist-v1:";

    CategorizationService(Settings& settings, DatabaseManager& database, std::shared_ptr<spdlog::logger> logger,
                          UserLearningStore* learning_store);
    CategorizationService(const CategorizationService&) = delete;
    CategorizationService& operator=(const CategorizationService&) = delete;

    // Installed by the host after construction.
    ProfileProvider folder_structure_profile_provider;
    // The clock and sleep of pacing and rate-limit waits.
    RequestTiming timing;

    std::vector<FolderStructurePluginProfile> folder_structure_profiles() const;
    std::vector<CategorizedFile> load_cached_entries(const std::string& directory) const;
    std::vector<CategorizedFile> prune_empty_cached_entries(const std::string& directory) const;
    // The advance check before a run; on false the user message is in error.
    bool ensure_remote_credentials(std::string* error) const;

    // --- The categorization pass -------------------------------------------

    std::vector<CategorizedFile> categorize_entries(const std::vector<FileEntry>& entries, bool local_model,
                                                    const StopFlag& stop, const ProgressCallback& progress,
                                                    const EntryCallback& item_started, const EntryCallback& item_done,
                                                    const ResetCallback& categorization_reset,
                                                    ClientFactory client_factory,
                                                    const PromptOverrideProvider& prompt_override_provider,
                                                    const SuggestedNameProvider& suggested_name_provider,
                                                    const ResultHandler& result_handler,
                                                    FolderTreeRoutingPlan* routing_plan,
                                                    const StopPoll& stop_poll = {}) const;

    // What one pass keeps and hands to each of its entries.
    struct Pass {
        ServerFailureWatch& client;
        bool local_model;
        const StopFlag& stop;
        const ProgressCallback& progress;
        const ResetCallback& categorization_reset;
        const RequestGate& request_gate;
        FolderTreeRoutingPlan& routing_plan;
        BatchMemory batch_memory = {};
        // Seconds waited for a server that has not answered yet.
        int waited_for_first_answer = 0;
        int startup_wait_limit = kMaxStartupWaitSeconds;
    };

    std::optional<CategorizedFile> categorize_single_entry(Pass& pass, const FileEntry& entry,
                                                           const std::optional<PromptOverride>& prompt_override,
                                                           const std::string& suggested_name) const;

    // cause (when given) says why an empty result is empty, and reason (when
    // given) says it in a sentence for the user.
    ResolvedCategory categorize_with_cache(ILLMClient& client, bool local_model, const std::string& file_name,
                                           const std::string& current_path, const std::string& directory_path,
                                           const std::string& prompt_name, const std::string& shown_path,
                                           FileType type, const ProgressCallback& progress,
                                           const std::string& context, const RequestGate& request_gate,
                                           FolderTreeRoutingPlan& routing_plan, const StopFlag* stop = nullptr,
                                           EmptyCause* cause = nullptr, std::string* reason = nullptr) const;

    std::optional<ResolvedCategory> try_cached_categorization(const std::string& file_name,
                                                              const std::string& directory_path, FileType type) const;
    std::string whitelist_cache_policy() const;

    ResolvedCategory categorize_via_llm(ILLMClient& client, bool local_model, const std::string& file_name,
                                        const std::string& current_path, const std::string& prompt_name,
                                        const std::string& shown_path, FileType type,
                                        const ProgressCallback& progress, const std::string& context,
                                        const StopFlag* stop = nullptr, EmptyCause* cause = nullptr,
                                        std::string* reason = nullptr) const;

    // A valid result's log line, its stored row and its place in the batch
    // memory.
    void update_storage_with_result(const FileEntry& entry, const std::string& directory_path,
                                    const ResolvedCategory& resolved, bool use_hints,
                                    const std::string& suggested_name, BatchMemory& batch_memory) const;
    static void emit_progress_message(const ProgressCallback& progress, const std::string& source_label,
                                      const std::string& file_name, const ResolvedCategory& resolved,
                                      const std::string& current_path, const std::string& categorization_path);

    // --- Model requests -----------------------------------------------------

    std::string run_llm_with_timeout(ILLMClient& client, const std::string& item_name, const std::string& item_path,
                                     FileType type, bool local_model, const std::string& context,
                                     const LLMResponseConstraint* constraint) const;
    int resolve_llm_timeout(bool local_model) const;
    int resolve_remote_requests_per_minute() const;
    // The gate of one pass: empty for a local model and when no limit applies.
    RequestGate make_request_gate(bool local_model, const ProgressCallback& progress, const StopFlag& stop) const;
    bool ensure_remote_credentials_for_request(const std::string& file_name, const ProgressCallback& progress) const;

    // --- Label translation --------------------------------------------------

    // The labels in the category language, asking the model once per taxonomy
    // entry and language; with a stop requested no new translation is asked.
    ResolvedCategory localize_resolved_category(ILLMClient& client, const ResolvedCategory& resolved,
                                                bool local_model = true, const StopFlag* stop = nullptr) const;
    std::optional<ResolvedCategory> translate_resolved_category(ILLMClient& client, const ResolvedCategory& resolved,
                                                                bool local_model = true) const;

    // --- Routing into an existing destination tree ----------------------------

    ResolvedCategory route_semantic_category_to_folder_tree(ILLMClient& client, bool local_model,
                                                            const std::string& file_name,
                                                            const std::string& current_path,
                                                            const std::string& directory_path,
                                                            const std::string& prompt_name,
                                                            const std::string& shown_path, FileType type,
                                                            const ResolvedCategory& resolved,
                                                            const ProgressCallback& progress,
                                                            const RequestGate& request_gate,
                                                            FolderTreeRoutingPlan& routing_plan,
                                                            EmptyCause* cause = nullptr,
                                                            std::string* reason = nullptr) const;

private:
    // One entry as the model is asked about it.
    struct EntryRequest {
        std::string directory_path;
        std::string prompt_name;
        std::string prompt_path;
        std::string shown_path;
        std::string context;
        bool use_hints = false;
    };
    // What asking came to: a result, or why there is none.
    struct EntryOutcome {
        ResolvedCategory resolved;
        EmptyCause cause = EmptyCause::None;
        std::string reason;
    };
    // The waits one entry has spent.
    struct EntryWaits {
        int rate_limits = 0;
        int server_waited = 0;
        int next_server_wait = 1;
    };
    enum class WaitEnd { Retry, Stopped, OutOfTime };

    EntryRequest prepare_request(const FileEntry& entry, const std::optional<PromptOverride>& prompt_override,
                                 BatchMemory& batch_memory) const;
    // nullopt: a stop ended a wait.
    std::optional<EntryOutcome> ask_until_answered(Pass& pass, const FileEntry& entry,
                                                   const EntryRequest& request) const;
    // Waits for a server that is not ready or not listening, as long as the
    // pass and the entry may; why is the progress line's account.
    WaitEnd wait_for_server(Pass& pass, EntryWaits& waits, const std::string& file_name, int named_delay,
                            const std::string& why_before_first, const std::string& why_later) const;
    WaitEnd wait_out_rate_limit(Pass& pass, EntryWaits& waits, const std::string& file_name,
                                std::optional<int> named_delay) const;
    bool sleep_unless_stopped(const StopFlag& stop, std::chrono::milliseconds duration) const;
    // A request that failed for this entry alone (or the first of a server
    // that fails them all, which the watch counts): the entry's outcome.
    EntryOutcome failed_entry(const std::string& file_name, const std::string& why, const ProgressCallback& progress,
                              std::string reason) const;
    void keep_outcome(Pass& pass, const FileEntry& entry, const EntryRequest& request, EntryOutcome& outcome,
                      const std::string& suggested_name) const;
    CategorizedFile make_record(const FileEntry& entry, const EntryRequest& request, const EntryOutcome& outcome,
                                const std::string& suggested_name) const;
    // The labels a usable answer names, checked and normalised; nothing,
    // with cause and reason set, otherwise.
    std::optional<ResolvedCategory> read_answer(const std::string& answer, const std::string& file_name,
                                 const std::string& prompt_name, const std::string& shown_path, FileType type,
                                 const ProgressCallback& progress, EmptyCause* cause, std::string* reason) const;
    // The entry's outcome of a request that failed with error; rethrows what
    // ends the pass.
    ResolvedCategory handle_request_failure(ILLMClient& client, bool local_model, const std::exception& error,
                                            const std::string& file_name, const ProgressCallback& progress,
                                            EmptyCause* cause, std::string* reason) const;
    // Counts a time-out in the pass's watch, which ends the pass when the
    // first requests all time out.
    void count_time_out(ILLMClient& client, bool local_model, const RemoteTransportError* transport) const;
    void forget_unusable_answer(Pass& pass, const FileEntry& entry, const EntryRequest& request,
                                const EntryOutcome& outcome, EmptyCause cause) const;
    int startup_wait_limit() const;

    CategoryLanguage category_language() const;

    Settings& settings_;
    DatabaseManager& database_;
    std::shared_ptr<spdlog::logger> logger_;
    UserLearningStore* learning_store_;
};
