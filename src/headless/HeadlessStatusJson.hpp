#pragma once

#include "analysis/AnalysisRuntimeLock.hpp"
#include "config/AtomicFileWriter.hpp"
#include "config/JsonArrayByElement.hpp"
#include "records/CategorizedFile.hpp"
#include "headless/HeadlessAnalysisCommand.hpp"
#include "headless/HeadlessReviewApplyService.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The JSON a headless job exchanges with its caller: the status object (one
// compact line per status on the output stream, the latest one in the status
// file) and the review plan file that an approved batch comes back in.
class HeadlessStatusJson {
public:
    static constexpr int kSchemaVersion = 1;
    static constexpr const char* kReviewPlanKind = "tsry.headlessReviewPlan";

    // A review plan as read back.
    struct ReviewPlan {
        HeadlessAnalysisCommand::Operation operation = HeadlessAnalysisCommand::Operation::None;
        std::vector<std::filesystem::path> paths;
        HeadlessReviewApplyService::Options apply_options;
        std::vector<CategorizedFile> entries;
    };

    // The two entry arrays of a status that lists an apply result
    // ("entries" and "review"."entries"), made into JSON one entry at a time
    // as the status is written: a batch of 100,000 entries as Qt JSON values
    // would take hundreds of megabytes, and its text as much again.
    class EntryArrays {
    public:
        explicit EntryArrays(const std::vector<HeadlessReviewApplyService::EntryResult>& entries);
        // apply_result_to_json(result, review_required) with the two arrays
        // as placeholders.
        QJsonObject members(const HeadlessReviewApplyService::Result& result, bool review_required) const;
        std::vector<JsonArrayByElement::Array> arrays() const;

    private:
        const std::vector<HeadlessReviewApplyService::EntryResult>* entries_;
        JsonArrayByElement top_;
        JsonArrayByElement review_;
    };

    // False only when the status file could not be written.
    static bool emit_status(const HeadlessAnalysisCommand::Options& options, const std::string& status,
                            const std::string& message, const std::string& error,
                            const std::optional<AnalysisRuntimeLock::Metadata>& lock, std::ostream& out,
                            std::ostream& err, const QJsonObject* extra);
    // The status object without writing it (updatedAtUtc taken now).
    static QJsonObject status_object(const HeadlessAnalysisCommand::Options& options, const std::string& status,
                                     const std::string& message, const std::string& error,
                                     const std::optional<AnalysisRuntimeLock::Metadata>& lock,
                                     const QJsonObject* extra);
    // The variables the "runtime" member shows, as the environment stands
    // now (an unset one is empty), in a form cheap to compare.
    using RuntimeValues = std::array<std::string, 4>;
    static RuntimeValues runtime_values();
    // The "runtime" member of a status for those values (empty when none is
    // set).
    static QJsonObject runtime_object(const RuntimeValues& values);
    // The time a status is stamped with ("updatedAtUtc"), now.
    static std::string updated_at_now();
    // Writes an object built by status_object: the line on out, the file when
    // the options name one (write_file false: the line only).
    // arrays (may be null): what the object's placeholders stand for.
    static bool write_status(const HeadlessAnalysisCommand::Options& options, const QJsonObject& object,
                             std::ostream& out, std::ostream& err, bool write_file = true,
                             const EntryArrays* arrays = nullptr);
    // The line on out and the status file (when the options name one)
    // together, each entry made once for both. The line goes out whole even
    // where the file cannot be written; false only then.
    static bool write_status_line_and_file(const HeadlessAnalysisCommand::Options& options, const QJsonObject& object,
                                           std::ostream& out, std::ostream& err, bool durable,
                                           const EntryArrays& arrays);
    // The status file alone, when the options name one. durable: synced to
    // the disk before and after it replaces the file before; a running
    // status, which the next one replaces within a second, need not be
    // (a crash of the program still leaves it whole: it is renamed over
    // the file before once all of it is written).
    static bool write_status_file(const HeadlessAnalysisCommand::Options& options, const QJsonObject& object,
                                  std::ostream& err, bool durable = true, const EntryArrays* arrays = nullptr);

    static QJsonObject apply_result_to_json(const HeadlessReviewApplyService::Result& result);
    static QJsonObject apply_result_to_json(const HeadlessReviewApplyService::Result& result, bool review_required);
    // The same with the counts of result and the entries given (result's
    // own entries are not looked at).
    static QJsonObject apply_result_to_json(const HeadlessReviewApplyService::Result& result,
                                            const QJsonArray& entries, bool review_required);
    // One entry of the array above.
    static QJsonObject entry_result_to_json(const HeadlessReviewApplyService::EntryResult& entry);
    // The same with its message as shown (ShownReasonText::translated of
    // the entry's), for a caller that translates each message once.
    static QJsonObject entry_result_to_json(const HeadlessReviewApplyService::EntryResult& entry,
                                            const QString& shown_message);
    static QString path_to_json_string(const std::filesystem::path& path);

    // Indented JSON, replaced atomically; missing parent folders are
    // created. owner_only: the file is readable and writable by its owner
    // only. durable: synced (AtomicFileWriter::Options). error (may be null)
    // gets the reason on failure.
    static bool write_json_file(const std::filesystem::path& file, const QJsonDocument& document, std::string* error,
                                bool owner_only = false, bool durable = true);
    // bytes: a document's indented serialisation.
    static bool write_json_file(const std::filesystem::path& file, const QByteArray& bytes, std::string* error,
                                bool owner_only = false, bool durable = true);
    // The serialisation handed over piece by piece.
    static bool write_json_file(const std::filesystem::path& file, const AtomicFileWriter::Producer& produce,
                                std::string* error, bool owner_only = false, bool durable = true);

    // Where this job's review plan lives, or nothing.
    static std::optional<std::filesystem::path> review_file_path_for(const HeadlessAnalysisCommand::Options& options,
                                                                     const std::filesystem::path& runtime_dir);
    // preview (may be null): a preview run over the same entries, in order.
    static bool write_review_plan_file(const std::filesystem::path& plan_path,
                                       const HeadlessAnalysisCommand::Options& options,
                                       const std::vector<CategorizedFile>& entries,
                                       const HeadlessReviewApplyService::Options& apply_options, std::string* error,
                                       const HeadlessReviewApplyService::Result* preview);
    static bool read_review_plan_file(const std::filesystem::path& plan_path, ReviewPlan* plan, std::string* error);
};
