#include "headless/HeadlessStatusJson.hpp"

#include "analysis/ReviewedEntryCheck.hpp"
#include "config/JsonArrayByElement.hpp"
#include "config/JsonExactText.hpp"
#include "config/JsonFields.hpp"
#include "config/JsonObjectLayout.hpp"
#include "config/ShownReasonText.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "headless/HeadlessEntrySources.hpp"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonParseError>
#include <QJsonValue>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <limits>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace {

using text_conversions::from_utf8;
using text_conversions::to_utf8;

// A text that is not valid UTF-8 goes with a "Bytes" member beside it
// (JsonExactText).
QString bytes_key(const char* key)
{
    return QLatin1String(key) + QLatin1String("Bytes");
}

// replacing: the object may hold the member already, and its bytes with it.
void insert_text(QJsonObject& object, const char* key, const std::string& text, bool replacing = false)
{
    // ASCII comes back from JSON as it went in; other text is converted
    // back to tell.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const QString json_text = ascii ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                                    : from_utf8(text);
    object.insert(QLatin1String(key), json_text);
    if (!ascii && to_utf8(json_text) != text) {
        object.insert(bytes_key(key), JsonExactText::escaped_bytes(text));
    } else if (replacing) {
        object.remove(bytes_key(key));
    }
}

std::string text_or_empty(const QJsonObject& object, const char* key)
{
    return JsonExactText::exact_text(object.value(QLatin1String(key)), object.value(bytes_key(key)));
}

std::filesystem::path absolute_normal(const std::filesystem::path& path, const std::filesystem::path& base)
{
    if (path.empty()) {
        return path;
    }
    std::filesystem::path absolute = path.is_absolute() ? path : base / path;
    absolute = absolute.lexically_normal();
    if (absolute.filename().empty() && absolute.has_relative_path()) {
        absolute = absolute.parent_path(); // no trailing separator
    }
    return absolute;
}

std::filesystem::path working_folder()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path() : folder;
}

// What the entry is at the moment the plan is written (the link itself for
// a link), so the apply can tell an entry that changed after the review.
// A folder gets neither: its size and time change with anything inside.
void insert_reviewed_state(QJsonObject& object, const CategorizedFile& entry)
{
    const ReviewedEntryCheck::State state =
        ReviewedEntryCheck::snapshot(HeadlessEntrySources::joined(entry.filePath, entry.fileName), entry.type);
    if (state.identity.known()) {
        object.insert(QStringLiteral("identity"), QString::fromStdString(state.identity.text()));
    }
    if (!state.size || !state.mtime || !state.mtime_nsec) {
        return;
    }
    object.insert(QStringLiteral("size"), static_cast<qint64>(*state.size));
    object.insert(QStringLiteral("mtime"), static_cast<qint64>(*state.mtime));
    object.insert(QStringLiteral("mtimeNsec"), static_cast<qint64>(*state.mtime_nsec));
}

std::optional<std::int64_t> integer_or_none(const QJsonObject& object, const char* key)
{
    // A fraction, a number out of range or another type reads as unknown.
    constexpr qint64 kNone = std::numeric_limits<qint64>::min();
    const qint64 number = object.value(QLatin1String(key)).toInteger(kNone);
    return number == kNone ? std::nullopt : std::optional<std::int64_t>(number);
}

HeadlessReviewApplyService::ReviewedState reviewed_state_from_json(const QJsonObject& object)
{
    HeadlessReviewApplyService::ReviewedState state;
    const QJsonValue type = object.value(QLatin1String("type"));
    if (type.isString()) {
        state.type = type.toString().compare(QLatin1String("directory"), Qt::CaseInsensitive) == 0
                         ? FileType::Directory
                         : FileType::File;
    }
    state.size = integer_or_none(object, "size");
    state.mtime = integer_or_none(object, "mtime");
    state.mtime_nsec = integer_or_none(object, "mtimeNsec");
    state.identity = StorageEntryIdentity::from_text(to_utf8(object.value(QLatin1String("identity")).toString()));
    return state;
}

QJsonObject apply_options_to_json(const HeadlessReviewApplyService::Options& options)
{
    QJsonObject object;
    insert_text(object, "baseDir", options.base_dir);
    insert_text(object, "undoDir", options.undo_dir);
    // Which folder the destination is as the review was made: the apply
    // refuses another one of the same name (swapped for a link meanwhile).
    if (options.base_identity.known()) {
        object.insert(QStringLiteral("baseDirIdentity"), QString::fromStdString(options.base_identity.text()));
    }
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

using json_fields::string_member;

HeadlessReviewApplyService::Options apply_options_from_json(const QJsonValue& value)
{
    HeadlessReviewApplyService::Options options;
    const QJsonObject object = value.isObject() ? value.toObject() : QJsonObject();
    options.base_dir = text_or_empty(object, "baseDir");
    options.undo_dir = text_or_empty(object, "undoDir");
    options.base_identity =
        StorageEntryIdentity::from_text(to_utf8(object.value(QLatin1String("baseDirIdentity")).toString()));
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

// shown: each unassigned reason of the batch as the job's language has it.
QJsonObject entry_to_json(const CategorizedFile& entry, const std::unordered_map<std::string, QString>& shown)
{
    QJsonObject object;
    insert_text(object, "filePath", entry.filePath);
    insert_text(object, "fileName", entry.fileName);
    object.insert(QStringLiteral("type"),
                  entry.type == FileType::Directory ? QStringLiteral("directory") : QStringLiteral("file"));
    object.insert(QStringLiteral("category"), from_utf8(entry.category));
    object.insert(QStringLiteral("subcategory"), from_utf8(entry.subcategory));
    object.insert(QStringLiteral("taxonomyId"), entry.taxonomyId);
    object.insert(QStringLiteral("fromCache"), entry.fromCache);
    object.insert(QStringLiteral("usedConsistencyHints"), entry.usedConsistencyHints);
    insert_text(object, "suggestedName", entry.suggestedName);
    object.insert(QStringLiteral("renameOnly"), entry.renameOnly);
    object.insert(QStringLiteral("renameApplied"), entry.renameApplied);
    object.insert(QStringLiteral("canonicalCategory"), from_utf8(entry.canonicalCategory));
    object.insert(QStringLiteral("canonicalSubcategory"), from_utf8(entry.canonicalSubcategory));
    object.insert(QStringLiteral("learningContext"), from_utf8(entry.learningContext));
    insert_text(object, "targetFolder", entry.targetFolder);
    object.insert(QStringLiteral("folderTreeRoutingExplanation"), from_utf8(entry.folderTreeRoutingExplanation));
    object.insert(QStringLiteral("folderTreeMode"), entry.folderTreeMode);
    object.insert(QStringLiteral("targetFolderSuggestedNew"), entry.targetFolderSuggestedNew);
    object.insert(QStringLiteral("targetFolderExists"), entry.targetFolderExists);
    object.insert(QStringLiteral("folderTreeAllowNewFolders"), entry.folderTreeAllowNewFolders);
    // Only an unassigned entry has one; other entries keep their form. It
    // is read by people, so it is in the job's language.
    if (!entry.unassignedReason.empty()) {
        object.insert(QStringLiteral("unassignedReason"), shown.at(entry.unassignedReason));
    }
    return object;
}

CategorizedFile entry_from_json(const QJsonObject& object)
{
    CategorizedFile entry;
    entry.filePath = text_or_empty(object, "filePath");
    entry.fileName = text_or_empty(object, "fileName");
    const QString type = object.value(QLatin1String("type")).toString();
    entry.type = type.size() == 9 && type.toLatin1().toLower() == "directory" ? FileType::Directory : FileType::File;
    entry.category = string_member(object, "category");
    entry.subcategory = string_member(object, "subcategory");
    entry.taxonomyId = object.value(QLatin1String("taxonomyId")).toInt(0);
    entry.fromCache = bool_or(object, "fromCache", false);
    entry.usedConsistencyHints = bool_or(object, "usedConsistencyHints", false);
    entry.suggestedName = text_or_empty(object, "suggestedName");
    entry.renameOnly = bool_or(object, "renameOnly", false);
    entry.renameApplied = bool_or(object, "renameApplied", false);
    entry.canonicalCategory = string_member(object, "canonicalCategory");
    entry.canonicalSubcategory = string_member(object, "canonicalSubcategory");
    entry.learningContext = string_member(object, "learningContext");
    entry.targetFolder = text_or_empty(object, "targetFolder");
    entry.folderTreeRoutingExplanation = string_member(object, "folderTreeRoutingExplanation");
    entry.folderTreeMode = bool_or(object, "folderTreeMode", false);
    entry.targetFolderSuggestedNew = bool_or(object, "targetFolderSuggestedNew", false);
    entry.targetFolderExists = bool_or(object, "targetFolderExists", false);
    entry.folderTreeAllowNewFolders = bool_or(object, "folderTreeAllowNewFolders", false);
    entry.unassignedReason = string_member(object, "unassignedReason");
    return entry;
}

// Where the elements of a plan's "entries" array lie in its text, so that
// each entry is parsed on its own: the whole plan as one Qt JSON value takes
// about one and a half times its text again, beside the text and the entries
// read from it. Nothing when the plan is not laid out plainly (no such array
// at the top, the member twice): it is then parsed whole.
struct EntrySpans {
    JsonObjectLayout::Span array;
    std::vector<JsonObjectLayout::Span> elements;
};

std::optional<EntrySpans> entry_spans(const QByteArray& text)
{
    const auto members = JsonObjectLayout::members(text);
    if (!members) {
        return std::nullopt;
    }
    std::optional<EntrySpans> spans;
    for (const auto& member : *members) {
        if (std::string_view(text.constData() + member.key.begin,
                             static_cast<std::size_t>(member.key.end - member.key.begin)) != "\"entries\"") {
            continue;
        }
        const auto elements = JsonObjectLayout::elements(text, member.value);
        if (spans || !elements) {
            return std::nullopt;
        }
        spans = EntrySpans{member.value, *elements};
    }
    return spans;
}

// The entries of a plan laid out plainly, each parsed on its own, on a few
// threads at once: each entry depends on its own text alone, and a plan of
// 100,000 entries takes over a second on one core. Every entry goes to its
// own place, in the plan's order; an element that is no object is left
// out. False (and nothing read) when an element is not valid JSON.
bool read_entries_in_parallel(const QByteArray& text, const std::vector<JsonObjectLayout::Span>& spans,
                              std::vector<CategorizedFile>& entries,
                              std::vector<HeadlessReviewApplyService::ReviewedState>& states)
{
    constexpr std::size_t kRun = 256;
    constexpr std::size_t kMostWorkers = 8;
    const std::size_t count = spans.size();
    entries.assign(count, CategorizedFile{});
    states.assign(count, HeadlessReviewApplyService::ReviewedState{});
    std::vector<char> kept(count, 0);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> invalid{false};
    const auto work = [&]() {
        for (;;) {
            const std::size_t from = next.fetch_add(kRun);
            if (from >= count || invalid.load()) return;
            for (std::size_t i = from; i < std::min(count, from + kRun); ++i) {
                const JsonObjectLayout::Span& span = spans[i];
                // An element inside brackets: Qt reads any value there.
                const QByteArray element =
                    '[' + QByteArray::fromRawData(text.constData() + span.begin, span.end - span.begin) + ']';
                QJsonParseError error{};
                const QJsonDocument one = QJsonDocument::fromJson(element, &error);
                if (error.error != QJsonParseError::NoError) {
                    invalid.store(true);
                    return;
                }
                const QJsonValue value = one.array().at(0);
                if (!value.isObject()) continue;
                const QJsonObject object = value.toObject();
                entries[i] = entry_from_json(object);
                states[i] = reviewed_state_from_json(object);
                kept[i] = 1;
            }
        }
    };
    const std::size_t cores = std::max(1, QThread::idealThreadCount());
    const std::size_t workers = std::min({cores, kMostWorkers, (count + kRun - 1) / kRun});
    std::vector<std::future<void>> others;
    for (std::size_t w = 1; w < workers; ++w) {
        others.push_back(std::async(std::launch::async, work));
    }
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        invalid.store(true);
        failure = std::current_exception();
    }
    for (auto& other : others) {
        try {
            other.get();
        } catch (...) {
            invalid.store(true);
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
    if (invalid.load()) {
        entries.clear();
        states.clear();
        return false;
    }
    if (std::find(kept.begin(), kept.end(), 0) != kept.end()) {
        std::size_t to = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (!kept[i]) continue;
            if (to != i) {
                entries[to] = std::move(entries[i]);
                states[to] = states[i];
            }
            ++to;
        }
        entries.resize(to);
        states.resize(to);
    }
    return true;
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
            if (preview->entries[i].source != HeadlessEntrySources::joined(entries[i].filePath, entries[i].fileName)) {
                return fail("Review preview source does not match the review entry.");
            }
        }
    }

    QJsonObject plan;
    plan.insert(QStringLiteral("schemaVersion"), kSchemaVersion);
    plan.insert(QStringLiteral("kind"), QLatin1String(kReviewPlanKind));
    plan.insert(QStringLiteral("createdAtUtc"),
                QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")));
    plan.insert(QStringLiteral("jobId"), from_utf8(options.job_id));
    plan.insert(QStringLiteral("operation"),
                from_utf8(HeadlessAnalysisCommand::operation_to_string(options.operation)));
    // The reviewed paths as the analysis saw them: absolute against its
    // working folder, so the plan means the same wherever it is applied.
    QJsonArray paths;
    QJsonArray path_bytes;
    bool exact_paths_needed = false;
    const std::filesystem::path working = working_folder();
    for (const auto& path : options.paths) {
        const std::string text = Utils::path_to_utf8(absolute_normal(path, working));
        const QString json_text = from_utf8(text);
        paths.append(json_text);
        path_bytes.append(JsonExactText::escaped_bytes(text));
        exact_paths_needed = exact_paths_needed || to_utf8(json_text) != text;
    }
    plan.insert(QStringLiteral("paths"), paths);
    if (exact_paths_needed) {
        plan.insert(QStringLiteral("pathsBytes"), path_bytes);
    }
    plan.insert(QStringLiteral("applyOptions"), apply_options_to_json(apply_options));

    // Each entry is made and written in turn: a plan of 100,000 entries as
    // one Qt JSON value would hold hundreds of megabytes beside its text.
    // The entries are made on several threads at once, so what they share
    // is made first: a batch has a handful of different reasons.
    std::unordered_map<std::string, QString> shown;
    for (const auto& entry : entries) {
        if (!entry.unassignedReason.empty() && !shown.contains(entry.unassignedReason)) {
            shown.emplace(entry.unassignedReason, ShownReasonText::translated(entry.unassignedReason));
        }
    }
    const JsonArrayByElement entry_array;
    plan.insert(QStringLiteral("entries"), entry_array.placeholder());
    const auto element = [&](std::size_t i) {
        QJsonObject object = entry_to_json(entries[i], shown);
        insert_reviewed_state(object, entries[i]);
        if (preview != nullptr) {
            const auto& planned = preview->entries[i];
            object.insert(QStringLiteral("plannedDestination"), from_utf8(planned.destination));
            if (apply_options.apply_suggested_names && !entries[i].renameApplied && !planned.destination.empty()) {
                insert_text(object, "suggestedName", planned.destination_name, true);
            }
        }
        return object;
    };
    // A plan names files and folders of the user: only the owner reads it.
    // Its text goes to the file as it is made, never whole in memory.
    return write_json_file(
        plan_path,
        [&](const AtomicFileWriter::Sink& sink) {
            JsonArrayByElement::write(plan, QJsonDocument::Indented,
                                      {JsonArrayByElement::Array{&entry_array, entries.size(), element, nullptr,
                                                                 true}},
                                      sink);
        },
        error, true);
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
    const QByteArray text = file.readAll();
    file.close();
    // The plan without its entries, and where they are; or the whole plan
    // at once when its layout is not the plain one (which also gives Qt's
    // own account of what is wrong with it).
    std::optional<EntrySpans> spans = entry_spans(text);
    QJsonParseError parse_error{};
    QJsonDocument document;
    if (spans) {
        const QByteArray frame = text.left(spans->array.begin) + "[]" + text.mid(spans->array.end);
        document = QJsonDocument::fromJson(frame, &parse_error);
    }
    QJsonArray whole_entries;
    const auto parse_whole = [&]() {
        spans.reset();
        document = QJsonDocument::fromJson(text, &parse_error);
        whole_entries = document.object().value(QLatin1String("entries")).toArray();
    };
    if (!spans || parse_error.error != QJsonParseError::NoError) {
        parse_whole();
    }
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
    // Relative reviewed paths (plans written before they were recorded
    // absolute) are taken against the plan's own folder.
    std::filesystem::path plan_folder = absolute_normal(plan_path, working_folder()).parent_path();
    const QJsonArray paths = object.value(QLatin1String("paths")).toArray();
    const QJsonArray path_bytes = object.value(QLatin1String("pathsBytes")).toArray();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const std::string text = JsonExactText::exact_text(paths.at(i), i < path_bytes.size() ? path_bytes.at(i) : QJsonValue());
        read.paths.push_back(absolute_normal(Utils::utf8_to_path(text), plan_folder));
    }
    read.apply_options = apply_options_from_json(object.value(QLatin1String("applyOptions")));
    // Nothing may move without a destination and an undo plan.
    if (read.apply_options.base_dir.empty() || !Utils::utf8_to_path(read.apply_options.base_dir).is_absolute()) {
        return fail("Review plan has no absolute destination folder.");
    }
    if (read.apply_options.undo_dir.empty() || !Utils::utf8_to_path(read.apply_options.undo_dir).is_absolute()) {
        return fail("Review plan has no absolute undo folder.");
    }
    const auto add_entry = [&read](const QJsonValue& value) {
        if (value.isObject()) {
            read.entries.push_back(entry_from_json(value.toObject()));
            read.apply_options.reviewed_states.push_back(reviewed_state_from_json(value.toObject()));
        }
    };
    if (spans && !read_entries_in_parallel(text, spans->elements, read.entries, read.apply_options.reviewed_states)) {
        // Qt's own words for the fault, of the whole plan.
        parse_whole();
        if (parse_error.error != QJsonParseError::NoError) {
            return fail("Review plan is not valid JSON: " + parse_error.errorString().toStdString());
        }
    }
    if (!spans) {
        for (const QJsonValue& value : whole_entries) {
            add_entry(value);
        }
    }
    if (read.entries.empty()) {
        return fail("Review plan contains no entries to apply.");
    }
    *plan = std::move(read);
    return true;
}
