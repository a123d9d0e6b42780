/*
 * Builds the JSON status of a headless job and sends it out as one compact line on a stream and,
 * when the options name a status file, as indented JSON there. status_object assembles the common
 * members and merges in extra ones, such as those apply_result_to_json makes. For long entry
 * lists, EntryArrays puts placeholders in the object and supplies the entries while the text is
 * being written, so the same EntryArrays must be used for building and writing. File output ends
 * in the write_json_file overload that takes a producer, which creates parent folders and hands
 * over to AtomicFileWriter.
 */
#include "headless/HeadlessStatusJson.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/Logger.hpp"
#include "config/ShownReasonText.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"

#include <QDateTime>
#include <QJsonArray>

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>
#include <unordered_map>

namespace {

using text_conversions::from_utf8;

// The variables of the "runtime" member, in the order of RuntimeValues.
constexpr std::array<const char*, 4> kRuntimeVariables = {"TESSARY_GPU_BACKEND", "TESSARY_GGML_DIR",
                                                          "LLAMA_ARG_DEVICE", "GGML_DISABLE_CUDA"};

// The pid goes out as a JSON string, not a number, so a reader must parse it as text.
QJsonObject lock_to_json(const AnalysisRuntimeLock::Metadata& lock)
{
    QJsonObject object;
    object.insert(QStringLiteral("owner"), from_utf8(AnalysisRuntimeLock::owner_to_string(lock.owner)));
    object.insert(QStringLiteral("pid"), QString::number(lock.pid));
    object.insert(QStringLiteral("jobId"), from_utf8(lock.job_id));
    object.insert(QStringLiteral("startedAtUtc"), from_utf8(lock.started_at_utc));
    object.insert(QStringLiteral("description"), from_utf8(lock.description));
    return object;
}


} // namespace

// Translates on every call. Code that handles many entries with repeated messages can translate
// once and use the overload below.
QJsonObject HeadlessStatusJson::entry_result_to_json(const HeadlessReviewApplyService::EntryResult& entry)
{
    // The message is for the reader, in the job's language; the flags
    // beside it are what a program goes by.
    return entry_result_to_json(entry, ShownReasonText::translated(entry.message));
}

QJsonObject HeadlessStatusJson::entry_result_to_json(const HeadlessReviewApplyService::EntryResult& entry,
                                                     const QString& shown_message)
{
    // In the order the object keeps its keys: each member goes at the end,
    // where inserting moves nothing.
    QJsonObject object;
    object.insert(QStringLiteral("category"), from_utf8(entry.category));
    object.insert(QStringLiteral("destination"), from_utf8(entry.destination));
    object.insert(QStringLiteral("destinationName"), from_utf8(entry.destination_name));
    object.insert(QStringLiteral("fileName"), from_utf8(entry.file_name));
    object.insert(QStringLiteral("folderTreeMode"), entry.folder_tree_mode);
    object.insert(QStringLiteral("folderTreeRoutingExplanation"), from_utf8(entry.folder_tree_routing_explanation));
    object.insert(QStringLiteral("message"), shown_message);
    object.insert(QStringLiteral("moved"), entry.moved);
    // Capitals sort before small letters, so "renameOnly" comes ahead of "renamed". A new member
    // belongs at its sorted place in this list to keep each insertion at the end.
    object.insert(QStringLiteral("renameOnly"), entry.rename_only);
    object.insert(QStringLiteral("renamed"), entry.renamed);
    object.insert(QStringLiteral("skipped"), entry.skipped);
    object.insert(QStringLiteral("source"), from_utf8(entry.source));
    object.insert(QStringLiteral("subcategory"), from_utf8(entry.subcategory));
    object.insert(QStringLiteral("targetFolder"), from_utf8(entry.target_folder));
    object.insert(QStringLiteral("targetFolderExists"), entry.target_folder_exists);
    object.insert(QStringLiteral("targetFolderSuggestedNew"), entry.target_folder_suggested_new);
    return object;
}

namespace {

// apply_result_to_json's members around its entries (entries: what
// "entries" holds).
QJsonObject apply_result_members(const HeadlessReviewApplyService::Result& result, const QJsonValue& entries,
                                 std::optional<bool> review_required)
{
    // QJsonValue has no constructor for std::size_t, and passing one directly would be ambiguous
    // between its numeric types.
    const auto count = [](std::size_t value) { return static_cast<qint64>(value); };
    QJsonObject object;
    object.insert(QStringLiteral("entryCount"), count(result.entry_count));
    // The same value goes in here and under "review", so a caller that wants the two told apart
    // must replace one afterwards, as EntryArrays::members does.
    object.insert(QStringLiteral("entries"), entries);
    object.insert(QStringLiteral("movedCount"), count(result.moved_count));
    object.insert(QStringLiteral("renamedCount"), count(result.renamed_count));
    object.insert(QStringLiteral("skippedCount"), count(result.skipped_count));

    // The nested object is filled before it is inserted, because insert stores a copy and later
    // changes to the local would not reach the outer object.
    QJsonObject review;
    review.insert(QStringLiteral("entryCount"), count(result.entry_count));
    review.insert(QStringLiteral("entries"), entries);
    if (review_required) {
        review.insert(QStringLiteral("requiresApproval"), *review_required);
    }
    object.insert(QStringLiteral("review"), review);

    QJsonObject apply;
    apply.insert(QStringLiteral("movedCount"), count(result.moved_count));
    apply.insert(QStringLiteral("renamedCount"), count(result.renamed_count));
    apply.insert(QStringLiteral("skippedCount"), count(result.skipped_count));
    apply.insert(QStringLiteral("undoPlanSaved"), result.undo_plan_saved);
    object.insert(QStringLiteral("apply"), apply);
    // Without a value, both "reviewRequired" and "requiresApproval" are left out instead of being
    // written as false, so a reader can tell "not stated" from "no".
    if (review_required) {
        object.insert(QStringLiteral("reviewRequired"), *review_required);
    }
    return object;
}

} // namespace

std::string HeadlessStatusJson::updated_at_now()
{
    // ISO 8601 in UTC with milliseconds ("2026-01-31T23:59:59.999Z"). Every
    // running line carries one: made from the calendar time directly, as
    // QDateTime's pattern formatting goes through the locale each time, and
    // the calendar part once a second, as lines come many times a second.
    const qint64 now_ms = QDateTime::currentMSecsSinceEpoch();
    const std::time_t seconds = static_cast<std::time_t>(now_ms / 1000);
    const int millis = static_cast<int>(now_ms % 1000);
    // The cache is kept per thread, so no lock is needed. The starting value of -1 matches no time
    // at or after the epoch, which makes the first call on each thread fill it.
    thread_local std::time_t second_shown = -1;
    thread_local std::string second_text; // "2026-01-31T23:59:59."
    // Times before the epoch bypass the cache, since division truncates toward zero: -1 ms would
    // give second 0 and a remainder of -1, which the digit arithmetic below cannot show.
    if (now_ms < 0 || seconds != second_shown) {
        std::tm utc{};
        // A failed conversion or a year of more than four digits is left to Qt, and the cached
        // second stays as it was.
        if (now_ms < 0 || ::gmtime_r(&seconds, &utc) == nullptr || utc.tm_year + 1900 > 9999) {
            return QDateTime::fromMSecsSinceEpoch(now_ms, Qt::UTC)
                .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"))
                .toStdString();
        }
        // The text takes 20 characters plus the terminator, as the year has been limited to four
        // digits above.
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.", utc.tm_year + 1900,
                                         utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
        second_text.assign(text, static_cast<std::size_t>(length));
        // Set only after the text is in place, so the two cached values always describe the same
        // second.
        second_shown = seconds;
    }
    std::string stamp;
    // The four extra characters are three digits and the "Z".
    stamp.reserve(second_text.size() + 4);
    stamp += second_text;
    // Leading zeros are kept by writing each digit on its own: 45 ms gives '0', '4', '5'.
    stamp += static_cast<char>('0' + millis / 100);
    stamp += static_cast<char>('0' + millis / 10 % 10);
    stamp += static_cast<char>('0' + millis % 10);
    stamp += 'Z';
    return stamp;
}

QString HeadlessStatusJson::path_to_json_string(const std::filesystem::path& path)
{
    return from_utf8(Utils::path_to_utf8(path));
}

// Position i belongs to kRuntimeVariables[i]. A variable that is set but empty looks the same as
// an unset one in the result.
HeadlessStatusJson::RuntimeValues HeadlessStatusJson::runtime_values()
{
    RuntimeValues values;
    for (std::size_t i = 0; i < kRuntimeVariables.size(); ++i) {
        if (auto value = Utils::getenv_utf8(kRuntimeVariables[i])) {
            values[i] = std::move(*value);
        }
    }
    return values;
}

QJsonObject HeadlessStatusJson::runtime_object(const RuntimeValues& values)
{
    // These names pair up by index with kRuntimeVariables, so both lists must change together,
    // along with the size of RuntimeValues. The static array is built once and shared by later
    // calls.
    static const std::array<QString, 4> keys = {QStringLiteral("gpuBackend"), QStringLiteral("ggmlDir"),
                                                QStringLiteral("llamaDevice"), QStringLiteral("ggmlDisableCuda")};
    QJsonObject runtime;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i].empty()) {
            runtime.insert(keys[i], QString::fromLocal8Bit(values[i].data(), static_cast<qsizetype>(values[i].size())));
        }
    }
    return runtime;
}

QJsonObject HeadlessStatusJson::status_object(const HeadlessAnalysisCommand::Options& options,
                                              const std::string& status, const std::string& message,
                                              const std::string& error,
                                              const std::optional<AnalysisRuntimeLock::Metadata>& lock,
                                              const QJsonObject* extra)
{
    QJsonObject object;
    object.insert(QStringLiteral("schemaVersion"), kSchemaVersion);
    object.insert(QStringLiteral("status"), from_utf8(status));
    object.insert(QStringLiteral("operation"),
                  from_utf8(HeadlessAnalysisCommand::operation_to_string(options.operation)));
    object.insert(QStringLiteral("jobId"), from_utf8(options.job_id));
    object.insert(QStringLiteral("message"), from_utf8(message));
    object.insert(QStringLiteral("error"), from_utf8(error));
    object.insert(QStringLiteral("updatedAtUtc"), from_utf8(updated_at_now()));

    // The environment is read anew for each status. The member is omitted when no variable has a
    // value, whereas "paths" below is present even as an empty array.
    const QJsonObject runtime = runtime_object(runtime_values());
    if (!runtime.isEmpty()) {
        object.insert(QStringLiteral("runtime"), runtime);
    }

    QJsonArray paths;
    for (const auto& path : options.paths) {
        paths.append(path_to_json_string(path));
    }
    object.insert(QStringLiteral("paths"), paths);
    if (lock) {
        object.insert(QStringLiteral("lock"), lock_to_json(*lock));
    }
    if (extra != nullptr) {
        // Merged last on purpose of precedence: insert replaces an existing key, so an extra
        // member named "message" would take the place of the one set above.
        for (auto it = extra->begin(); it != extra->end(); ++it) {
            object.insert(it.key(), it.value());
        }
    }
    return object;
}

// Holds a pointer to the caller's vector, not a copy. The vector must outlive this object and
// whatever arrays() returned, and its entries must stay unchanged while a status is being written.
HeadlessStatusJson::EntryArrays::EntryArrays(const std::vector<HeadlessReviewApplyService::EntryResult>& entries)
    : entries_(&entries)
{
}

QJsonObject HeadlessStatusJson::EntryArrays::members(const HeadlessReviewApplyService::Result& result,
                                                     bool review_required) const
{
    // This puts the placeholder of top_ in both positions. The steps below then give "review" its
    // own, so that the writer can match each position to its array.
    QJsonObject object = apply_result_members(result, top_.placeholder(), review_required);
    // toObject returns a copy, so the changed object has to be inserted again to take effect.
    QJsonObject review = object.value(QStringLiteral("review")).toObject();
    review.insert(QStringLiteral("entries"), review_.placeholder());
    object.insert(QStringLiteral("review"), review);
    return object;
}

// The result points at top_ and review_ inside this object, so the object must stay alive and in
// place until the writing is done.
std::vector<JsonArrayByElement::Array> HeadlessStatusJson::EntryArrays::arrays() const
{
    // A batch has a handful of different messages: each is translated once,
    // before the entries are made (on several threads at once).
    auto shown = std::make_shared<std::unordered_map<std::string, QString>>();
    for (const auto& entry : *entries_) {
        // The lookup comes first because the argument of emplace would be translated even for a
        // message already in the table. With 1,000 entries sharing 3 messages, 3 translations are
        // made.
        if (!shown->contains(entry.message)) {
            shown->emplace(entry.message, ShownReasonText::translated(entry.message));
        }
    }
    // The closure shares ownership of the table, which therefore survives the return from this
    // method. It is const from here on, so several threads can look things up without a lock.
    // Every message was entered above, so at() finds it as long as the entries do not change.
    const auto element = [entries = entries_, shown = std::shared_ptr<const decltype(shown)::element_type>(shown)](
                             std::size_t i) {
        const auto& entry = (*entries)[i];
        return entry_result_to_json(entry, shown->at(entry.message));
    };
    // The review lists the same entries: one serialisation serves both.
    return {JsonArrayByElement::Array{&top_, entries_->size(), element, nullptr, true},
            JsonArrayByElement::Array{&review_, entries_->size(), element, &top_, true}};
}

namespace {

// Reported on the error stream as well as in the log, so the failure still shows when no logger is
// available.
void report_status_file_failure(const std::string& error, std::ostream& err)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->error("Could not write headless status file: {}", error);
    }
    err << "Could not write headless status file: " << error << '\n';
    err.flush();
}

} // namespace

bool HeadlessStatusJson::write_status(const HeadlessAnalysisCommand::Options& options, const QJsonObject& object,
                                      std::ostream& out, std::ostream& err, bool write_file,
                                      const EntryArrays* arrays)
{
    // With both a line and a file to write, the joint method converts each entry once for the two.
    // The code below then handles arrays only when there is no file to write.
    if (write_file && arrays != nullptr && options.status_file) {
        return write_status_line_and_file(options, object, out, err, true, *arrays);
    }
    if (arrays != nullptr) {
        JsonArrayByElement::write(object, QJsonDocument::Compact, arrays->arrays(), [&out](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        });
    } else {
        const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact);
        out.write(line.constData(), line.size());
    }
    // Compact JSON contains no line breaks, so the newline marks the end of one status. The flush
    // lets a caller reading the stream see it at once, before the slower file step.
    out << '\n';
    out.flush();
    if (!write_file) {
        return true;
    }
    return write_status_file(options, object, err, true, arrays);
}

// Having no status file configured counts as success, so callers need not test for it. When arrays
// is null, the object must already hold its real entries and not placeholders.
bool HeadlessStatusJson::write_status_file(const HeadlessAnalysisCommand::Options& options,
                                           const QJsonObject& object, std::ostream& err, bool durable,
                                           const EntryArrays* arrays)
{
    if (!options.status_file) {
        return true;
    }
    std::string error;
    // Owner-only like the review plan: it lists the same paths.
    const bool written =
        arrays != nullptr
            ? write_json_file(
                  *options.status_file,
                  [&](const AtomicFileWriter::Sink& sink) {
                      JsonArrayByElement::write(object, QJsonDocument::Indented, arrays->arrays(), sink);
                  },
                  &error, true, durable)
            : write_json_file(*options.status_file, QJsonDocument(object), &error, true, durable);
    if (written) {
        return true;
    }
    report_status_file_failure(error, err);
    return false;
}

bool HeadlessStatusJson::write_status_line_and_file(const HeadlessAnalysisCommand::Options& options,
                                                    const QJsonObject& object, std::ostream& out, std::ostream& err,
                                                    bool durable, const EntryArrays& arrays)
{
    const auto to_out = [&out](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    };
    // Tells whether the producer ran. If it did, the compact text has already gone to out, even
    // when a later step of the file write fails, and it must not be sent again.
    bool line_written = false;
    std::string error;
    bool written = true;
    if (options.status_file) {
        // Owner-only like the review plan: it lists the same paths.
        written = write_json_file(
            *options.status_file,
            [&](const AtomicFileWriter::Sink& sink) {
                JsonArrayByElement::write_both(object, arrays.arrays(), to_out, sink);
                line_written = true;
            },
            &error, true, durable);
    }
    // Also the normal route when the options name no file; written is then still true and the
    // method reports success.
    if (!line_written) {
        // The file could not even be begun: the line alone.
        JsonArrayByElement::write(object, QJsonDocument::Compact, arrays.arrays(), to_out);
    }
    out << '\n';
    out.flush();
    // Reported after the line has been ended and flushed, so the error text cannot land in the
    // middle of the JSON when both streams lead to the same place.
    if (!written) {
        report_status_file_failure(error, err);
    }
    return written;
}

// Writes the line and, when configured, the file, with default arguments that allow no
// placeholders. Entry lists passed in extra must therefore be complete JSON arrays.
bool HeadlessStatusJson::emit_status(const HeadlessAnalysisCommand::Options& options, const std::string& status,
                                     const std::string& message, const std::string& error,
                                     const std::optional<AnalysisRuntimeLock::Metadata>& lock, std::ostream& out,
                                     std::ostream& err, const QJsonObject* extra)
{
    return write_status(options, status_object(options, status, message, error, lock, extra), out, err);
}

// Leaves the question of approval open, so neither review flag appears. This overload and the next
// build every entry in memory.
QJsonObject HeadlessStatusJson::apply_result_to_json(const HeadlessReviewApplyService::Result& result)
{
    QJsonArray entries;
    for (const auto& entry : result.entries) {
        entries.append(entry_result_to_json(entry));
    }
    return apply_result_members(result, entries, std::nullopt);
}

QJsonObject HeadlessStatusJson::apply_result_to_json(const HeadlessReviewApplyService::Result& result,
                                                     bool review_required)
{
    QJsonArray entries;
    for (const auto& entry : result.entries) {
        entries.append(entry_result_to_json(entry));
    }
    return apply_result_members(result, entries, review_required);
}

// The counts come from result and are not compared with the size of the array given, so keeping
// them in agreement is up to the caller.
QJsonObject HeadlessStatusJson::apply_result_to_json(const HeadlessReviewApplyService::Result& result,
                                                     const QJsonArray& entries, bool review_required)
{
    return apply_result_members(result, entries, review_required);
}

bool HeadlessStatusJson::write_json_file(const std::filesystem::path& file, const QJsonDocument& document,
                                         std::string* error, bool owner_only, bool durable)
{
    return write_json_file(file, document.toJson(QJsonDocument::Indented), error, owner_only, durable);
}

bool HeadlessStatusJson::write_json_file(const std::filesystem::path& file, const QByteArray& bytes,
                                         std::string* error, bool owner_only, bool durable)
{
    // The bytes are handed over as a single piece, so this overload and the streaming one share
    // the same folder, permission and error handling.
    return write_json_file(
        file,
        [&bytes](const AtomicFileWriter::Sink& sink) {
            sink(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        },
        error, owner_only, durable);
}

bool HeadlessStatusJson::write_json_file(const std::filesystem::path& file, const AtomicFileWriter::Producer& produce,
                                         std::string* error, bool owner_only, bool durable)
{
    const auto fail = [error](std::string text) {
        if (error != nullptr) {
            *error = std::move(text);
        }
        return false;
    };
    const std::filesystem::path parent = file.parent_path();
    // A bare file name has an empty parent and needs no folder. For other paths, folders that
    // already exist are not an error to create_directories.
    if (!parent.empty()) {
        std::error_code code;
        std::filesystem::create_directories(parent, code);
        if (code) {
            return fail(code.message());
        }
    }
    // Owner-only files are restricted before anything is written to them, so
    // the content is never readable by others, not even for a moment.
    AtomicFileWriter::Options write_options;
    write_options.owner_only = owner_only;
    write_options.durable = durable;
    std::string reason;
    if (!AtomicFileWriter::write_pieces(file, produce, write_options, &reason)) {
        return fail(reason);
    }
    // Cleared on success, so a string reused across calls does not keep the reason of an earlier
    // failure.
    if (error != nullptr) {
        error->clear();
    }
    return true;
}
