#include "headless/HeadlessStatusJson.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/Logger.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"

#include <QJsonArray>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

using text_conversions::from_utf8;

void insert_env_value(QJsonObject& object, const QString& key, const char* variable)
{
    const auto value = Utils::getenv_utf8(variable);
    if (!value || value->empty()) {
        return;
    }
    object.insert(key, QString::fromLocal8Bit(value->data(), static_cast<qsizetype>(value->size())));
}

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

QJsonObject entry_result_to_json(const HeadlessReviewApplyService::EntryResult& entry)
{
    QJsonObject object;
    object.insert(QStringLiteral("source"), from_utf8(entry.source));
    object.insert(QStringLiteral("destination"), from_utf8(entry.destination));
    object.insert(QStringLiteral("fileName"), from_utf8(entry.file_name));
    object.insert(QStringLiteral("destinationName"), from_utf8(entry.destination_name));
    object.insert(QStringLiteral("category"), from_utf8(entry.category));
    object.insert(QStringLiteral("subcategory"), from_utf8(entry.subcategory));
    object.insert(QStringLiteral("targetFolder"), from_utf8(entry.target_folder));
    object.insert(QStringLiteral("folderTreeMode"), entry.folder_tree_mode);
    object.insert(QStringLiteral("folderTreeRoutingExplanation"), from_utf8(entry.folder_tree_routing_explanation));
    object.insert(QStringLiteral("targetFolderSuggestedNew"), entry.target_folder_suggested_new);
    object.insert(QStringLiteral("targetFolderExists"), entry.target_folder_exists);
    object.insert(QStringLiteral("message"), from_utf8(entry.message));
    object.insert(QStringLiteral("renameOnly"), entry.rename_only);
    object.insert(QStringLiteral("moved"), entry.moved);
    object.insert(QStringLiteral("renamed"), entry.renamed);
    object.insert(QStringLiteral("skipped"), entry.skipped);
    return object;
}

// The members of entry_result_to_json, numbered for the text form.
enum EntryMember {
    kSource, kDestination, kFileName, kDestinationName, kCategory, kSubcategory, kTargetFolder, kFolderTreeMode,
    kFolderTreeRoutingExplanation, kTargetFolderSuggestedNew, kTargetFolderExists, kMessage, kRenameOnly, kMoved,
    kRenamed, kSkipped,
};

const HeadlessJsonDocument::Keys& entry_result_keys()
{
    static const HeadlessJsonDocument::Keys keys{
        "source", "destination", "fileName", "destinationName", "category", "subcategory", "targetFolder",
        "folderTreeMode", "folderTreeRoutingExplanation", "targetFolderSuggestedNew", "targetFolderExists",
        "message", "renameOnly", "moved", "renamed", "skipped",
    };
    return keys;
}

} // namespace

HeadlessJsonDocument::FlatObject HeadlessStatusJson::entry_result_text(const HeadlessReviewApplyService::EntryResult& entry)
{
    HeadlessJsonDocument::FlatObject object(entry_result_keys());
    object.set_string(kSource, entry.source);
    object.set_string(kDestination, entry.destination);
    object.set_string(kFileName, entry.file_name);
    object.set_string(kDestinationName, entry.destination_name);
    object.set_string(kCategory, entry.category);
    object.set_string(kSubcategory, entry.subcategory);
    object.set_string(kTargetFolder, entry.target_folder);
    object.set_bool(kFolderTreeMode, entry.folder_tree_mode);
    object.set_string(kFolderTreeRoutingExplanation, entry.folder_tree_routing_explanation);
    object.set_bool(kTargetFolderSuggestedNew, entry.target_folder_suggested_new);
    object.set_bool(kTargetFolderExists, entry.target_folder_exists);
    object.set_string(kMessage, entry.message);
    object.set_bool(kRenameOnly, entry.rename_only);
    object.set_bool(kMoved, entry.moved);
    object.set_bool(kRenamed, entry.renamed);
    object.set_bool(kSkipped, entry.skipped);
    return object;
}

namespace {

// apply_result_to_json's members around its entries (entries: what
// "entries" holds).
QJsonObject apply_result_members(const HeadlessReviewApplyService::Result& result, const QJsonValue& entries,
                                 std::optional<bool> review_required)
{
    const auto count = [](std::size_t value) { return static_cast<qint64>(value); };
    QJsonObject object;
    object.insert(QStringLiteral("entryCount"), count(result.entry_count));
    object.insert(QStringLiteral("entries"), entries);
    object.insert(QStringLiteral("movedCount"), count(result.moved_count));
    object.insert(QStringLiteral("renamedCount"), count(result.renamed_count));
    object.insert(QStringLiteral("skippedCount"), count(result.skipped_count));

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
    if (review_required) {
        object.insert(QStringLiteral("reviewRequired"), *review_required);
    }
    return object;
}

} // namespace

std::string HeadlessStatusJson::updated_at_now()
{
    // Every output line carries one: formatted here rather than through a
    // date object and a locale, in the same form ("2026-01-31T23:59:59.123Z").
    // Lines come many to a second; the date and time of day are formatted
    // once for each second, the milliseconds for each line.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    thread_local std::time_t formatted_second = -1;
    thread_local char text[40] = {};
    thread_local int prefix = 0; // up to and with the '.'
    if (seconds != formatted_second || prefix == 0) {
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        prefix = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.", utc.tm_year + 1900,
                               utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
        formatted_second = seconds;
    }
    std::string stamp(text, static_cast<std::size_t>(prefix));
    const int ms = static_cast<int>(milliseconds < 0 ? milliseconds + 1000 : milliseconds);
    stamp += static_cast<char>('0' + ms / 100);
    stamp += static_cast<char>('0' + ms / 10 % 10);
    stamp += static_cast<char>('0' + ms % 10);
    stamp += 'Z';
    return stamp;
}

QString HeadlessStatusJson::path_to_json_string(const std::filesystem::path& path)
{
    return from_utf8(Utils::path_to_utf8(path));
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

    QJsonObject runtime;
    insert_env_value(runtime, QStringLiteral("gpuBackend"), "TESSARY_GPU_BACKEND");
    insert_env_value(runtime, QStringLiteral("ggmlDir"), "TESSARY_GGML_DIR");
    insert_env_value(runtime, QStringLiteral("llamaDevice"), "LLAMA_ARG_DEVICE");
    insert_env_value(runtime, QStringLiteral("ggmlDisableCuda"), "GGML_DISABLE_CUDA");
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
        for (auto it = extra->begin(); it != extra->end(); ++it) {
            object.insert(it.key(), it.value());
        }
    }
    return object;
}

bool HeadlessStatusJson::write_status(const HeadlessAnalysisCommand::Options& options, const QJsonObject& object,
                                      std::ostream& out, std::ostream& err, bool write_file)
{
    return write_status(options, HeadlessJsonDocument(object), out, err, write_file);
}

bool HeadlessStatusJson::write_status(const HeadlessAnalysisCommand::Options& options,
                                      const HeadlessJsonDocument& document, std::ostream& out, std::ostream& err,
                                      bool write_file)
{
    const QByteArray line = document.to_json(QJsonDocument::Compact);
    out.write(line.constData(), line.size());
    out << '\n';
    out.flush();
    if (!write_file) {
        return true;
    }
    return write_status_file(options, document, err);
}

bool HeadlessStatusJson::write_status_file(const HeadlessAnalysisCommand::Options& options,
                                           const HeadlessJsonDocument& document, std::ostream& err)
{
    if (!options.status_file) {
        return true;
    }
    std::string error;
    // Owner-only like the review plan: it lists the same paths.
    if (write_json_file(*options.status_file, document.to_json(QJsonDocument::Indented), &error, true)) {
        return true;
    }
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->error("Could not write headless status file: {}", error);
    }
    err << "Could not write headless status file: " << error << '\n';
    err.flush();
    return false;
}

HeadlessJsonDocument HeadlessStatusJson::status_document(const HeadlessAnalysisCommand::Options& options,
                                                         const std::string& status, const std::string& message,
                                                         const std::string& error,
                                                         const std::optional<AnalysisRuntimeLock::Metadata>& lock,
                                                         const HeadlessJsonDocument& extra)
{
    return extra.with_object(status_object(options, status, message, error, lock, &extra.object()));
}

bool HeadlessStatusJson::emit_status(const HeadlessAnalysisCommand::Options& options, const std::string& status,
                                     const std::string& message, const std::string& error,
                                     const std::optional<AnalysisRuntimeLock::Metadata>& lock, std::ostream& out,
                                     std::ostream& err, const QJsonObject* extra)
{
    return write_status(options, status_object(options, status, message, error, lock, extra), out, err);
}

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

HeadlessJsonDocument HeadlessStatusJson::apply_result_document(const HeadlessReviewApplyService::Result& result,
                                                               bool review_required)
{
    auto entries = std::make_shared<HeadlessJsonDocument::Array>();
    entries->reserve(result.entries.size());
    for (const auto& entry : result.entries) {
        entries->push_back(entry_result_text(entry));
    }
    return apply_result_document(result, std::move(entries), review_required);
}

HeadlessJsonDocument HeadlessStatusJson::apply_result_document(const HeadlessReviewApplyService::Result& result,
                                                               std::shared_ptr<const HeadlessJsonDocument::Array> entries,
                                                               bool review_required)
{
    return HeadlessJsonDocument(apply_result_members(result, HeadlessJsonDocument::placeholder(), review_required),
                                QStringLiteral("entries"), std::move(entries));
}

bool HeadlessStatusJson::write_json_file(const std::filesystem::path& file, const QJsonDocument& document,
                                         std::string* error, bool owner_only)
{
    return write_json_file(file, document.toJson(QJsonDocument::Indented), error, owner_only);
}

bool HeadlessStatusJson::write_json_file(const std::filesystem::path& file, const QByteArray& bytes,
                                         std::string* error, bool owner_only)
{
    const auto fail = [error](std::string text) {
        if (error != nullptr) {
            *error = std::move(text);
        }
        return false;
    };
    const std::filesystem::path parent = file.parent_path();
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
    std::string reason;
    if (!AtomicFileWriter::write(file, bytes, write_options, &reason)) {
        return fail(reason);
    }
    if (error != nullptr) {
        error->clear();
    }
    return true;
}
