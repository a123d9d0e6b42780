/*
 * Turns a command line into one job without a window and carries it out under a lock shared with
 * other analysis runs. parse() gathers the options and calls validate_options() on them; run()
 * validates again, takes the lock, clears an old stop file and then either applies an approved
 * plan in run_apply_branch() or hands over to HeadlessAnalysisJob::run(). The outcome leaves
 * twice, as a final status through HeadlessStatusReporter and as an exit code. parse() also stores
 * its start time in a process-wide atomic, which run() reads to tell an old stop file from one
 * meant for this job, so parse() belongs before run(); without it run() uses its own start time.
 */
#include "headless/HeadlessAnalysisCommand.hpp"

#include "analysis/AnalysisRuntimeLock.hpp"
#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "headless/HeadlessAnalysisJob.hpp"
#include "headless/HeadlessJobPaths.hpp"
#include "headless/HeadlessReviewApplyService.hpp"
#include "headless/HeadlessStatusJson.hpp"
#include "headless/HeadlessStatusReporter.hpp"
#include "headless/HeadlessStopRequestMonitor.hpp"
#include "headless/HeadlessStopSignals.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/DatabaseBusyWaitStop.hpp"
#include "store/DatabaseManager.hpp"
#include "store/ReviewHistoryStore.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <cstring>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;
using Command = HeadlessAnalysisCommand;

namespace {

// When the command line was read: a stop file older than this was left by
// an earlier job.
std::atomic<std::int64_t> g_parsed_at_ns{0};

// Uses the system clock because the result is compared with a file's modification time, which is
// wall-clock time since the epoch. A steady clock counts from another origin and could not be
// compared with it.
std::int64_t now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t milliseconds_since_epoch()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool argument_has_prefix(std::string_view argument, std::string_view prefix)
{
    return argument.starts_with(prefix);
}

// Reads the "name=value" form. With the name "--path", "--path=/a" gives "/a", "--path=" gives an
// empty string rather than nothing, and "--paths=x" gives nothing because the character after the
// name is not '='. The size test has to come first: it keeps the index name.size() inside the
// view.
std::optional<std::string> value_from_inline_argument(std::string_view argument, std::string_view name)
{
    if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=') {
        return std::string(argument.substr(name.size() + 1));
    }
    return std::nullopt;
}

// An index outside the vector is ignored. parse() sizes the vector to argc, so each slot stands
// for the argument of the same index.
void mark_consumed(Command::ParseResult& result, int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < result.consumed.size()) {
        result.consumed[static_cast<std::size_t>(index)] = true;
    }
}

// Takes a value option in either form. Returns false when the argument is
// not this option; value is empty when it is, but has no value.
bool parse_value(int argc, char** argv, int& index, std::string_view argument, std::string_view name,
                 std::string_view alias, std::optional<std::string>& value, Command::ParseResult& result)
{
    // parse() passes the same optional to one call after another, so each call starts by emptying
    // it.
    value.reset();
    // The inline form is tried for both spellings before the two-argument form. An inline value
    // may be empty: "--job-id=" counts as a value and sets no error.
    for (const auto option : {name, alias}) {
        if (auto inline_value = value_from_inline_argument(argument, option)) {
            mark_consumed(result, index);
            value = std::move(inline_value);
            return true;
        }
    }
    if (argument != name && argument != alias) {
        return false;
    }
    mark_consumed(result, index);
    // The index is the caller's loop variable. Moving it on here keeps parse() from reading the
    // value as an option of its own in the next round.
    if (index + 1 < argc && argv[index + 1] != nullptr) {
        ++index;
        mark_consumed(result, index);
        value = std::string(argv[index]);
        return true;
    }
    // Still true, because the argument was this option: the caller's chain of tests must end here
    // and not go on to the unknown-argument branch. The empty value tells the caller to store
    // nothing.
    result.error = "Missing value for " + std::string(argument) + ".";
    return true;
}

bool is_one_of(std::string_view argument, std::initializer_list<std::string_view> names)
{
    for (const auto name : names) {
        if (argument == name) {
            return true;
        }
    }
    return false;
}

// A job id names files (the default review plan lives under it), so it may
// not leave its folder or carry control characters.
bool is_safe_job_id(const std::string& job_id)
{
    // Two dots are refused wherever they stand, so "a..b" fails as well as "../b".
    if (job_id.find("..") != std::string::npos) {
        return false;
    }
    for (const char c : job_id) {
        // Where char is signed, the bytes of a non-ASCII UTF-8 letter are negative and would pass
        // for control characters below 0x20. The cast puts them at 0x80 and above, so such ids are
        // accepted.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

// The same file named twice, spelled either way.
bool same_file_path(const fs::path& first, const fs::path& second)
{
    std::error_code error;
    // equivalent() needs files that exist, and it also recognizes links to the same file. When
    // either is absent, as a status file often is before the first run, the comparison of
    // spellings below decides.
    if (fs::exists(first, error) && fs::exists(second, error) && fs::equivalent(first, second, error)) {
        return true;
    }
    // Makes the path absolute, resolves the part of it that exists and tidies the rest.
    // "out/./a.json" and "out/a.json" therefore compare equal even before the file is there.
    const auto normal = [](const fs::path& path) {
        std::error_code ignored;
        const fs::path absolute = fs::absolute(path, ignored);
        return fs::weakly_canonical(absolute.empty() ? path : absolute, ignored).lexically_normal();
    };
    return normal(first) == normal(second);
}

// A stop file that was there before this job began came from an earlier
// job; left in place it would cancel this one at once.
void remove_stale_stop_file(const Command::Options& options, std::int64_t job_start_ns)
{
    if (!options.status_file || options.status_file->empty()) {
        return;
    }
    // The suffix joins the file name itself: "job.json" gives "job.json.stop" in the same folder.
    // The operator "/" would instead look for an entry below the status file.
    fs::path stop_file = *options.status_file;
    stop_file += ".stop";
    struct stat st{};
    if (::stat(stop_file.c_str(), &st) != 0) {
        return;
    }
    // Seconds and nanoseconds are joined into the unit of job_start_ns. A file changed at 4 s and
    // 900,000,000 ns gives 4,900,000,000, which is older than a job started at 5,000,000,000 and
    // so is removed.
    const std::int64_t modified_ns =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    // A file made at or after the start is a stop request for this very job, perhaps sent while it
    // was still starting, and must stay.
    if (modified_ns >= job_start_ns) {
        return;
    }
    std::error_code ignored;
    fs::remove(stop_file, ignored);
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->info("Removed a stop file left by an earlier headless job: {}", Utils::path_to_utf8(stop_file));
    }
}

// A relative path is left out, since what it names depends on the working directory. The result
// can therefore be shorter than the input, or empty.
std::vector<std::string> absolute_roots(const std::vector<fs::path>& paths)
{
    std::vector<std::string> roots;
    for (const auto& path : paths) {
        if (path.is_absolute()) {
            roots.push_back(Utils::path_to_utf8(path));
        }
    }
    return roots;
}

// Applies the entries of an approved plan file. Everything that can refuse the plan is done before
// the settings and the database are opened, so a refused plan moves nothing. The caller must hold
// the runtime lock, and it turns exceptions from here into a final status.
int run_apply_branch(const Command::Options& options, const AnalysisRuntimeLock::Metadata& lock,
                     HeadlessStatusReporter& status)
{
    HeadlessStatusJson::ReviewPlan plan;
    std::string error;
    if (!HeadlessStatusJson::read_review_plan_file(*options.review_file, &plan, &error)) {
        status.report("failed", "Could not load approved headless review plan.", error);
        return Command::kExitFailed;
    }

    // This copy serves the status texts. The command's own operation and paths win, and the plan
    // fills in what was left out; what is really moved comes from the plan's entries alone.
    Command::Options job = options;
    if (job.operation == Command::Operation::None) {
        job.operation = plan.operation;
    }
    if (job.paths.empty()) {
        job.paths = plan.paths;
    }
    // The plan's paths are this job's target: the program's own folders are
    // never sorted, and the job's own files never lie among the entries.
    Command::Options reviewed = options;
    // validate_options() could not check these targets, because an apply job's paths are known
    // only once the plan has been read. The checks here use the plan's paths even when the command
    // line named others.
    reviewed.paths = plan.paths;
    std::optional<std::string> refusal = HeadlessJobPaths::own_file_refusal(reviewed);
    const auto folders = HeadlessJobPaths::program_folders();
    for (const auto& path : plan.paths) {
        // The first refusal is kept, and one about the job's own files comes before any about a
        // target folder.
        if (!refusal) {
            refusal = HeadlessJobPaths::target_refusal(path, folders);
        }
    }
    if (refusal) {
        status.report("failed", "Invalid headless command.", *refusal);
        return Command::kExitInvalidCommand;
    }
    status.set_options(job);
    status.report("running", "Applying approved headless review plan.");

    Settings settings;
    settings.load();
    const std::string config_dir = settings.get_config_dir();
    // The service is given the addresses of the database and the history, so both are declared
    // before it and outlive it.
    DatabaseManager database(config_dir);
    ReviewHistoryStore history(config_dir);
    LocalFsProvider provider;
    HeadlessReviewApplyService service(&database, provider, Logger::get_logger("core_logger"), &history);

    // Only this member is moved out of the plan; its paths and entries are still needed below.
    HeadlessReviewApplyService::Options apply_options = std::move(plan.apply_options);
    // Set here whatever the plan holds: running this command is the approval.
    apply_options.apply_changes = true;
    // An approved plan moves only what it was made for.
    apply_options.allowed_source_roots = absolute_roots(plan.paths);
    // A termination signal ends the batch after the move in progress, a
    // stop file within a few milliseconds of its making (looked for at
    // most that often, not before each entry: the look was one of a move's
    // few system calls); the undo plan then lists the moves made.
    HeadlessStopFileCheck stop_check(options.status_file);
    // Starts at the clock's zero point, so the first question looks for the file instead of
    // waiting out an interval.
    std::chrono::steady_clock::time_point next_stop_file_look{};
    apply_options.stop_requested = [&stop_check, &next_stop_file_look]() {
        constexpr std::chrono::milliseconds kStopFileLooks{5};
        const auto now = std::chrono::steady_clock::now();
        // Between looks the answer is no, without touching the disk. After a look at 100 ms the
        // next is due at 105 ms: a question at 103 ms returns false here, one at 106 ms looks
        // again. A received signal skips the interval.
        if (!HeadlessStopSignals::received() && now < next_stop_file_look) {
            return false;
        }
        next_stop_file_look = now + kStopFileLooks;
        return stop_check.requested();
    };
    // A wait for another program's lock on the cache cannot ask the check
    // itself: the monitor raises the flag that ends it.
    std::atomic<bool> stop{false};
    // Declared after the check and the flag it refers to, so it is destroyed before them, also
    // when apply() throws.
    HeadlessStopRequestMonitor monitor(stop_check, [&stop]() { stop.store(true); });
    // Held in an optional so that it can be ended right after the apply, ahead of the monitor,
    // rather than at the end of the function.
    std::optional<DatabaseBusyWaitStop> busy_wait_stop(std::in_place, database, stop);
    const HeadlessReviewApplyService::Result result = service.apply(plan.entries, apply_options);
    busy_wait_stop.reset();
    monitor.finish();
    // The plan has served; the status of a large batch needs the room.
    std::vector<CategorizedFile>().swap(plan.entries);

    // Goes into the final status of each outcome below, because a failed or stopped apply may
    // already have moved some entries.
    const std::string counts = " Review entries: " + std::to_string(result.entry_count) +
                               ". Moved: " + std::to_string(result.moved_count) +
                               ". Renamed: " + std::to_string(result.renamed_count) +
                               ". Skipped: " + std::to_string(result.skipped_count) + "." +
                               HeadlessReviewApplyService::kept_original_sentence(result) +
                               HeadlessReviewApplyService::history_failure_sentence(result);
    // Must live until the last report() call, which receives its address.
    const HeadlessStatusJson::EntryArrays arrays(result.entries);
    QJsonObject extra = arrays.members(result, false);
    extra.insert(QStringLiteral("reviewFile"), HeadlessStatusJson::path_to_json_string(*options.review_file));
    (void)lock;
    // The order of these tests decides which outcome is told when several hold: a refused
    // destination first, then an unsaved undo plan, then a stop. An apply that was stopped and
    // also could not save its undo plan is reported as failed.
    if (!result.base_refusal.empty()) {
        status.report("failed",
                      "Headless " + Command::operation_to_string(job.operation) +
                          " apply refused: the destination folder is not the one reviewed." + counts,
                      result.base_refusal, &extra, &arrays);
        return Command::kExitFailed;
    }
    if (!result.undo_plan_error.empty()) {
        status.report("failed",
                      "Headless " + Command::operation_to_string(job.operation) +
                          " apply failed: the undo plan could not be saved." + counts,
                      result.undo_plan_error, &extra, &arrays);
        return Command::kExitFailed;
    }
    // A cancelled job has the same exit code as a failed one, so a caller tells them apart by the
    // word in the status.
    if (result.stopped) {
        status.report("cancelled",
                      "Headless " + Command::operation_to_string(job.operation) + " apply was cancelled." + counts,
                      {}, &extra, &arrays);
        return Command::kExitFailed;
    }
    status.report("completed",
                  "Headless " + Command::operation_to_string(job.operation) + " applied approved review." + counts, {},
                  &extra, &arrays);
    return Command::kExitDone;
}

} // namespace

// Shows the main spellings. parse() also takes aliases such as "--headless-path" and
// "--require-review", so a new option has to be added in both places.
std::string HeadlessAnalysisCommand::usage_text()
{
    return "Usage: tessary --headless --operation <categorize|rename|categorize-and-rename> --path <file-or-folder> "
           "[--path <file-or-folder> ...] [--status-file <json-file>] [--job-id <id>] [--review-file <json-file>] "
           "[--review-only|--auto-apply] [--include-subdirectories|--no-include-subdirectories] "
           "[--settings-overrides-file <json-file>]\n"
           "       tessary --headless-apply --review-file <json-file> [--status-file <json-file>] [--job-id <id>]\n";
}

// Case does not matter: "Categorize_Rename" gives CategorizeAndRename. Unknown text gives None,
// which parse() turns into an error.
HeadlessAnalysisCommand::Operation HeadlessAnalysisCommand::operation_from_string(const std::string& text)
{
    const std::string lowered = TextEncoding::to_lower_ascii(text);
    if (lowered == "categorize") {
        return Operation::Categorize;
    }
    if (lowered == "rename") {
        return Operation::Rename;
    }
    if (lowered == "categorize-and-rename" || lowered == "categorize_rename" || lowered == "categorizeandrename") {
        return Operation::CategorizeAndRename;
    }
    return Operation::None;
}

// The names of the three real operations read back through operation_from_string() to the same
// value. "unknown" reads back as None.
std::string HeadlessAnalysisCommand::operation_to_string(Operation operation)
{
    switch (operation) {
    case Operation::Categorize:
        return "categorize";
    case Operation::Rename:
        return "rename";
    case Operation::CategorizeAndRename:
        return "categorize-and-rename";
    case Operation::None:
        break;
    }
    return "unknown";
}

// Goes over the arguments twice: first to learn whether a headless job is wanted at all, then to
// collect its options. Problems end up in result.error, and the loop still runs to the end so that
// the remaining headless arguments are marked as consumed.
HeadlessAnalysisCommand::ParseResult HeadlessAnalysisCommand::parse(int argc, char** argv)
{
    g_parsed_at_ns.store(now_ns());
    ParseResult result;
    if (argc > 0) {
        result.consumed.assign(static_cast<std::size_t>(argc), false);
    }
    if (argc <= 1 || argv == nullptr) {
        return result;
    }
    bool found = false;
    // Any one of the three switches is enough, so "--headless-apply" needs no "--headless" beside
    // it. Without one, options such as "--path" are left unconsumed and requested stays false.
    for (int i = 1; i < argc && !found; ++i) {
        if (argv[i] != nullptr && is_one_of(argv[i], {"--headless", "--headless-help", "--headless-apply"})) {
            found = true;
        }
    }
    if (!found) {
        return result;
    }

    result.requested = true;
    Options& options = result.options;
    // The first option, as written, that an apply job would not use: the
    // plan decides how its entries are applied.
    std::optional<std::string> not_for_apply;
    const auto note_not_for_apply = [&not_for_apply](std::string_view argument) {
        if (!not_for_apply) {
            // Cuts off an inline value, so "--settings-overrides-file=/a.json" is noted by its
            // name alone. Without '=' find() gives npos and substr() keeps the whole argument.
            not_for_apply = std::string(argument.substr(0, argument.find('=')));
        }
    };
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) {
            continue;
        }
        const std::string_view argument(argv[i]);
        std::optional<std::string> value;
        // Known names are tested before the "--headless-" prefix at the end of the chain. An
        // option added after that branch would be refused as unrecognized in its prefixed
        // spelling.
        if (argument == "--headless") {
            mark_consumed(result, i);
        } else if (argument == "--headless-apply") {
            mark_consumed(result, i);
            options.apply_approved_plan = true;
        } else if (argument == "--headless-help") {
            mark_consumed(result, i);
            result.help = true;
        } else if (is_one_of(argument, {"--review-only", "--headless-review-only", "--require-review",
                                        "--headless-require-review"})) {
            mark_consumed(result, i);
            options.review_mode = kReviewModeReviewOnly;
            note_not_for_apply(argument);
        } else if (is_one_of(argument, {"--auto-apply", "--headless-auto-apply", "--apply-without-review",
                                        "--headless-apply-without-review"})) {
            mark_consumed(result, i);
            options.review_mode = kReviewModeApplyWithoutReview;
            note_not_for_apply(argument);
        } else if (is_one_of(argument, {"--include-subdirectories", "--headless-include-subdirectories"})) {
            mark_consumed(result, i);
            options.include_subdirectories = true;
            note_not_for_apply(argument);
        } else if (is_one_of(argument, {"--no-include-subdirectories", "--headless-no-include-subdirectories"})) {
            mark_consumed(result, i);
            options.include_subdirectories = false;
            note_not_for_apply(argument);
        } else if (parse_value(argc, argv, i, argument, "--operation", "--headless-operation", value, result)) {
            // Once there is an error, later values are still consumed but no longer stored.
            if (value && result.error.empty()) {
                options.operation = operation_from_string(*value);
                if (options.operation == Operation::None) {
                    result.error = "Unsupported headless operation: " + *value + ".";
                }
            }
        } else if (parse_value(argc, argv, i, argument, "--path", "--headless-path", value, result)) {
            // Repeated paths add up, whereas for the other value options the last one wins.
            if (value && result.error.empty()) {
                options.paths.push_back(Utils::utf8_to_path(*value));
            }
        } else if (parse_value(argc, argv, i, argument, "--status-file", "--headless-status-file", value, result)) {
            if (value && result.error.empty()) {
                options.status_file = Utils::utf8_to_path(*value);
            }
        } else if (parse_value(argc, argv, i, argument, "--review-file", "--headless-review-file", value, result)) {
            if (value && result.error.empty()) {
                options.review_file = Utils::utf8_to_path(*value);
            }
        } else if (parse_value(argc, argv, i, argument, "--settings-overrides-file",
                               "--headless-settings-overrides-file", value, result)) {
            note_not_for_apply(argument);
            if (value && result.error.empty()) {
                options.settings_overrides_file = Utils::utf8_to_path(*value);
            }
        } else if (parse_value(argc, argv, i, argument, "--job-id", "--headless-job-id", value, result)) {
            if (value && result.error.empty()) {
                options.job_id = *value;
            }
        } else if (argument_has_prefix(argument, "--headless-") ||
                   argument_has_prefix(argument, "--include-subdirectories=") ||
                   argument_has_prefix(argument, "--no-include-subdirectories=")) {
            // An unknown "--headless-..." argument is an error, while other unknown arguments stay
            // unconsumed. The two subdirectory switches take no value, so
            // "--include-subdirectories=no" ends here instead of being read as yes.
            mark_consumed(result, i);
            if (result.error.empty()) {
                result.error = "Unrecognized headless argument: " + std::string(argument) + ".";
            }
        }
    }

    // Refused rather than ignored: a caller who asks an apply job for a
    // review or other settings would otherwise have files moved regardless.
    if (options.apply_approved_plan && not_for_apply && result.error.empty()) {
        result.error = "Option not used by --headless-apply: " + *not_for_apply + ".";
    }
    // Also covers an explicitly empty "--job-id=". Process 4242 gets an id like
    // "headless-4242-1700000000000"; the time keeps ids apart when a process number is used again.
    // It is filled in before validation, so the check sees the final id.
    if (options.job_id.empty()) {
        options.job_id = "headless-" + std::to_string(static_cast<long long>(::getpid())) + "-" +
                         std::to_string(milliseconds_since_epoch());
    }
    // A request for help is not validated, or "--headless-help" alone would fail for want of an
    // operation.
    if (!result.help && result.error.empty()) {
        if (auto error = validate_options(options)) {
            result.error = std::move(*error);
        }
    }
    return result;
}

// Called by parse() and again by run(), since files can appear or vanish in between. Cheap checks
// of the options' shape come before those that compare them with the job's files and the program's
// folders, and the first problem found ends the search.
std::optional<std::string> HeadlessAnalysisCommand::validate_options(const Options& options)
{
    std::error_code error;
    if (options.apply_approved_plan) {
        if (!options.review_file) {
            return "A --review-file value is required for --headless-apply.";
        }
        const auto status = fs::status(*options.review_file, error);
        if (!fs::exists(status)) {
            return "Review file does not exist: " + Utils::path_to_utf8(*options.review_file);
        }
        if (!fs::is_regular_file(status)) {
            return "Review file is not a regular file: " + Utils::path_to_utf8(*options.review_file);
        }
    } else {
        if (options.operation == Operation::None) {
            return "Missing or invalid headless operation.";
        }
        if (options.paths.empty()) {
            return "At least one --path value is required.";
        }
        for (const auto& path : options.paths) {
            const auto status = fs::status(path, error);
            if (!fs::exists(status)) {
                return "Path does not exist: " + Utils::path_to_utf8(path);
            }
            // status() follows links, so a link to a file or folder passes, while a device, pipe
            // or socket does not.
            if (!fs::is_regular_file(status) && !fs::is_directory(status)) {
                return "Path is not a regular file or directory: " + Utils::path_to_utf8(path);
            }
        }
    }
    if (!is_safe_job_id(options.job_id)) {
        return "The job id must not contain path separators, \"..\" or control characters.";
    }
    // One file named for both would have to hold a review plan and a status at once.
    if (options.review_file && options.status_file && same_file_path(*options.review_file, *options.status_file)) {
        return "The review file and the status file must be different files.";
    }
    if (auto refusal = HeadlessJobPaths::own_file_refusal(options)) {
        return refusal;
    }
    // An apply job takes its targets from the plan, which is not read here; run_apply_branch()
    // makes the same check later.
    if (!options.apply_approved_plan) {
        const auto folders = HeadlessJobPaths::program_folders();
        for (const auto& path : options.paths) {
            if (auto refusal = HeadlessJobPaths::target_refusal(path, folders)) {
                return refusal;
            }
        }
    }
    return std::nullopt;
}

// Each way out of this function reports a final status first. Validation comes before the lock, so
// a wrong command gets its own exit code even while another job is running.
int HeadlessAnalysisCommand::run(const Options& options, const fs::path& runtime_dir, std::ostream& out,
                                 std::ostream& err)
{
    const std::int64_t parsed_at = g_parsed_at_ns.load();
    // Zero means parse() has not run in this process. The earlier time matters: a stop file made
    // between parsing and this line then counts as meant for this job.
    const std::int64_t job_start_ns = parsed_at > 0 ? parsed_at : now_ns();

    // From here a termination signal is a stop request: the job ends with
    // its final status and releases the lock instead of dying mid-way.
    const HeadlessStopSignals signals;
    HeadlessStatusReporter status(options, out, err);
    if (auto error = validate_options(options)) {
        status.report("failed", "Invalid headless command.", *error);
        return kExitInvalidCommand;
    }

    const AnalysisRuntimeLock lock(runtime_dir);
    AnalysisRuntimeLock::Metadata holder;
    // This look supplies the holder's details for the status but settles nothing, as another
    // process may take the lock right after it. try_acquire() below decides.
    if (lock.is_locked(&holder)) {
        status.set_lock(holder);
        status.report("blocked", "Another analysis job is already running.");
        return kExitLockBusy;
    }
    AnalysisRuntimeLock::Metadata request;
    request.owner = AnalysisRuntimeLock::Owner::Headless;
    request.pid = 0;
    request.job_id = options.job_id;
    request.description = "Headless " + operation_to_string(options.operation);
    std::string lock_error;
    // Starts as Held, so a failure with no other reason given is told as "blocked", which a caller
    // may try again later.
    auto lock_failure = AnalysisRuntimeLock::Failure::Held;
    // The lease lives until this function returns, so it covers the whole job and its final
    // status.
    std::optional<AnalysisRuntimeLock::Lease> lease = lock.try_acquire(request, &lock_error, &lock_failure);
    if (!lease && lock_failure == AnalysisRuntimeLock::Failure::NotCreated) {
        // Waiting would not help: the job fails and says why.
        status.report("failed", "Could not create the shared analysis runtime lock.", lock_error);
        return kExitFailed;
    }
    if (!lease) {
        status.report("blocked", "Could not acquire the shared analysis runtime lock.", lock_error);
        return kExitLockBusy;
    }
    const AnalysisRuntimeLock::Metadata lock_metadata = lease->metadata();
    status.set_lock(lock_metadata);

    // Done only with the lease in hand: a job that was turned away must not delete a stop file
    // meant for the job that is running.
    remove_stale_stop_file(options, job_start_ns);
    status.report("running", "Headless command accepted and runtime lock acquired.");

    // Whatever goes wrong from here, the caller gets a final status.
    try {
        if (options.apply_approved_plan) {
            return run_apply_branch(options, lock_metadata, status);
        }
        return HeadlessAnalysisJob::run(options, runtime_dir, lock_metadata, status);
    } catch (const std::exception& error) {
        // run_apply_branch() may have replaced the reporter's options with ones completed from the
        // plan; the failure is reported with those of the command.
        status.set_options(options);
        status.report("failed", "Headless job failed.", error.what());
    } catch (...) {
        status.set_options(options);
        status.report("failed", "Headless job failed.", "Unknown error.");
    }
    // Reached from both handlers. Since no exception of the job leaves the function, the lease is
    // released by normal unwinding and the caller gets an exit code.
    return kExitFailed;
}
