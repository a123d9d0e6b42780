#include "headless/HeadlessStatusJson.hpp"

#include "config/Utils.hpp"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

QString to_qstring(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_utf8(const QString& text)
{
    return text.toStdString();
}

QJsonObject apply_options_to_json(const HeadlessReviewApplyService::Options& options)
{
    QJsonObject object;
    object.insert(QStringLiteral("baseDir"), to_qstring(options.base_dir));
    object.insert(QStringLiteral("undoDir"), to_qstring(options.undo_dir));
    object.insert(QStringLiteral("useSubcategories"), options.use_subcategories);
    object.insert(QStringLiteral("includeSubdirectories"), options.include_subdirectories);
    object.insert(QStringLiteral("applySuggestedNames"), options.apply_suggested_names);
    object.insert(QStringLiteral("moveCategorizedEntries"), options.move_categorized_entries);
    object.insert(QStringLiteral("allowNewFolderTargets"), options.allow_new_folder_targets);
    object.insert(QStringLiteral("categoryLanguage"), categoryLanguageToString(options.category_language));
    return object;
}

bool bool_or(const QJsonObject& object, const char* key, bool fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

std::string string_or_empty(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? to_utf8(value.toString()) : std::string();
}

HeadlessReviewApplyService::Options apply_options_from_json(const QJsonValue& value)
{
    HeadlessReviewApplyService::Options options;
    const QJsonObject object = value.isObject() ? value.toObject() : QJsonObject();
    options.base_dir = string_or_empty(object, "baseDir");
    options.undo_dir = string_or_empty(object, "undoDir");
    options.use_subcategories = bool_or(object, "useSubcategories", true);
    options.include_subdirectories = bool_or(object, "includeSubdirectories", false);
    options.apply_suggested_names = bool_or(object, "applySuggestedNames", false);
    options.move_categorized_entries = bool_or(object, "moveCategorizedEntries", true);
    options.allow_new_folder_targets = bool_or(object, "allowNewFolderTargets", false);
    const QJsonValue language = object.value(QLatin1String("categoryLanguage"));
    options.category_language =
        categoryLanguageFromString(language.isString() ? language.toString() : QString());
    options.apply_changes = true;
    return options;
}

QJsonObject entry_to_json(const CategorizedFile& entry)
{
    QJsonObject object;
    object.insert(QStringLiteral("filePath"), to_qstring(entry.filePath));
    object.insert(QStringLiteral("fileName"), to_qstring(entry.fileName));
    object.insert(QStringLiteral("type"),
                  entry.type == FileType::Directory ? QStringLiteral("directory") : QStringLiteral("file"));
    object.insert(QStringLiteral("category"), to_qstring(entry.category));
    object.insert(QStringLiteral("subcategory"), to_qstring(entry.subcategory));
    object.insert(QStringLiteral("taxonomyId"), entry.taxonomyId);
    object.insert(QStringLiteral("fromCache"), entry.fromCache);
    object.insert(QStringLiteral("usedConsistencyHints"), entry.usedConsistencyHints);
    object.insert(QStringLiteral("suggestedName"), to_qstring(entry.suggestedName));
    object.insert(QStringLiteral("renameOnly"), entry.renameOnly);
    object.insert(QStringLiteral("renameApplied"), entry.renameApplied);
    object.insert(QStringLiteral("canonicalCategory"), to_qstring(entry.canonicalCategory));
    object.insert(QStringLiteral("canonicalSubcategory"), to_qstring(entry.canonicalSubcategory));
    object.insert(QStringLiteral("learningContext"), to_qstring(entry.learningContext));
    object.insert(QStringLiteral("targetFolder"), to_qstring(entry.targetFolder));
    object.insert(QStringLiteral("folderTreeRoutingExplanation"), to_qstring(entry.folderTreeRoutingExplanation));
    object.insert(QStringLiteral("folderTreeMode"), entry.folderTreeMode);
    object.insert(QStringLiteral("targetFolderSuggestedNew"), entry.targetFolderSuggestedNew);
    object.insert(QStringLiteral("targetFolderExists"), entry.targetFolderExists);
    object.insert(QStringLiteral("folderTreeAllowNewFolders"), entry.folderTreeAllowNewFolders);
    // Only an unassigned entry has one; other entries keep their form.
    if (!entry.unassignedReason.empty()) {
        object.insert(QStringLiteral("unassignedReason"), to_qstring(entry.unassignedReason));
    }
    return object;
}

CategorizedFile entry_from_json(const QJsonObject& object)
{
    CategorizedFile entry;
    entry.filePath = string_or_empty(object, "filePath");
    entry.fileName = string_or_empty(object, "fileName");
    const QString type = object.value(QLatin1String("type")).toString();
    entry.type = type.size() == 9 && type.toLatin1().toLower() == "directory" ? FileType::Directory : FileType::File;
    entry.category = string_or_empty(object, "category");
    entry.subcategory = string_or_empty(object, "subcategory");
    entry.taxonomyId = object.value(QLatin1String("taxonomyId")).toInt(0);
    entry.fromCache = bool_or(object, "fromCache", false);
    entry.usedConsistencyHints = bool_or(object, "usedConsistencyHints", false);
    entry.suggestedName = string_or_empty(object, "suggestedName");
    entry.renameOnly = bool_or(object, "renameOnly", false);
    entry.renameApplied = bool_or(object, "renameApplied", false);
    entry.canonicalCategory = string_or_empty(object, "canonicalCategory");
    entry.canonicalSubcategory = string_or_empty(object, "canonicalSubcategory");
    entry.learningContext = string_or_empty(object, "learningContext");
    entry.targetFolder = string_or_empty(object, "targetFolder");
    entry.folderTreeRoutingExplanation = string_or_empty(object, "folderTreeRoutingExplanation");
    entry.folderTreeMode = bool_or(object, "folderTreeMode", false);
    entry.targetFolderSuggestedNew = bool_or(object, "targetFolderSuggestedNew", false);
    entry.targetFolderExists = bool_or(object, "targetFolderExists", false);
    entry.folderTreeAllowNewFolders = bool_or(object, "folderTreeAllowNewFolders", false);
    entry.unassignedReason = string_or_empty(object, "unassignedReason");
    return entry;
}

} // namespace

std::optional<std::filesystem::path> HeadlessStatusJson::review_file_path_for(
    const HeadlessAnalysisCommand::Options& options, const std::filesystem::path& runtime_dir)
{
    if (options.review_file) {
        return *options.review_file;
    }
    if (options.status_file) {
        const std::filesystem::path& status = *options.status_file;
        std::filesystem::path name = status.stem();
        name += ".review.json";
        return status.parent_path() / name;
    }
    if (!options.job_id.empty()) {
        return runtime_dir / "review-plans" / Utils::utf8_to_path(options.job_id + ".review.json");
    }
    return std::nullopt;
}

bool HeadlessStatusJson::write_review_plan_file(const std::filesystem::path& plan_path,
                                                const HeadlessAnalysisCommand::Options& options,
                                                const std::vector<CategorizedFile>& entries,
                                                const HeadlessReviewApplyService::Options& apply_options,
                                                std::string* error, const HeadlessReviewApplyService::Result* preview)
{
    const auto fail = [error](const char* text) {
        if (error != nullptr) {
            *error = text;
        }
        return false;
    };
    if (preview != nullptr) {
        if (preview->entries.size() != entries.size()) {
            return fail("Review preview does not match the review entries.");
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string source = Utils::path_to_utf8(Utils::utf8_to_path(entries[i].filePath) /
                                                           Utils::utf8_to_path(entries[i].fileName));
            if (source != preview->entries[i].source) {
                return fail("Review preview source does not match the review entry.");
            }
        }
    }

    QJsonObject plan;
    plan.insert(QStringLiteral("schemaVersion"), kSchemaVersion);
    plan.insert(QStringLiteral("kind"), QLatin1String(kReviewPlanKind));
    plan.insert(QStringLiteral("createdAtUtc"),
                QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")));
    plan.insert(QStringLiteral("jobId"), to_qstring(options.job_id));
    plan.insert(QStringLiteral("operation"),
                to_qstring(HeadlessAnalysisCommand::operation_to_string(options.operation)));
    QJsonArray paths;
    for (const auto& path : options.paths) {
        paths.append(path_to_json_string(path));
    }
    plan.insert(QStringLiteral("paths"), paths);
    plan.insert(QStringLiteral("applyOptions"), apply_options_to_json(apply_options));

    QJsonArray entry_array;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QJsonObject object = entry_to_json(entries[i]);
        if (preview != nullptr) {
            const auto& planned = preview->entries[i];
            object.insert(QStringLiteral("plannedDestination"), to_qstring(planned.destination));
            if (apply_options.apply_suggested_names && !entries[i].renameApplied && !planned.destination.empty()) {
                object.insert(QStringLiteral("suggestedName"), to_qstring(planned.destination_name));
            }
        }
        entry_array.append(object);
    }
    plan.insert(QStringLiteral("entries"), entry_array);
    // A plan names files and folders of the user: only the owner reads it.
    return write_json_file(plan_path, QJsonDocument(plan), error, true);
}

bool HeadlessStatusJson::read_review_plan_file(const std::filesystem::path& plan_path, ReviewPlan* plan,
                                               std::string* error)
{
    const auto fail = [error](std::string text) {
        if (error != nullptr) {
            *error = std::move(text);
        }
        return false;
    };
    if (plan == nullptr) {
        return fail("Review plan output is unavailable.");
    }
    QFile file(QString::fromStdString(Utils::path_to_utf8(plan_path)));
    if (!file.open(QIODevice::ReadOnly)) {
        return fail("Could not open review plan: " + file.errorString().toStdString());
    }
    QJsonParseError parse_error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse_error);
    if (parse_error.error != QJsonParseError::NoError || !document.isObject()) {
        return fail("Review plan is not valid JSON: " + parse_error.errorString().toStdString());
    }
    const QJsonObject object = document.object();
    if (object.value(QLatin1String("schemaVersion")).toInt(0) != kSchemaVersion ||
        object.value(QLatin1String("kind")).toString() != QLatin1String(kReviewPlanKind)) {
        return fail("Review plan has an unsupported schema.");
    }

    ReviewPlan read;
    read.operation = HeadlessAnalysisCommand::operation_from_string(
        to_utf8(object.value(QLatin1String("operation")).toString()));
    if (read.operation == HeadlessAnalysisCommand::Operation::None) {
        return fail("Review plan operation is missing or unsupported.");
    }
    for (const QJsonValue& value : object.value(QLatin1String("paths")).toArray()) {
        read.paths.push_back(Utils::utf8_to_path(to_utf8(value.toString())));
    }
    read.apply_options = apply_options_from_json(object.value(QLatin1String("applyOptions")));
    // Nothing may move without a destination and an undo plan.
    if (read.apply_options.base_dir.empty() || !Utils::utf8_to_path(read.apply_options.base_dir).is_absolute()) {
        return fail("Review plan has no absolute destination folder.");
    }
    if (read.apply_options.undo_dir.empty() || !Utils::utf8_to_path(read.apply_options.undo_dir).is_absolute()) {
        return fail("Review plan has no absolute undo folder.");
    }
    for (const QJsonValue& value : object.value(QLatin1String("entries")).toArray()) {
        if (value.isObject()) {
            read.entries.push_back(entry_from_json(value.toObject()));
        }
    }
    if (read.entries.empty()) {
        return fail("Review plan contains no entries to apply.");
    }
    *plan = std::move(read);
    return true;
}
