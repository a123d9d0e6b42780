#include "store/UndoManager.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/JsonExactText.hpp"
#include "config/StepWorker.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "storage/IStorageProvider.hpp"
#include "storage/LocalFileTransfer.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StoragePathKeys.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "store/UndoEntryCheck.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTemporaryFile>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kLocalProviderId = "local_fs";
// Names tried when plans are saved within the same millisecond.
constexpr int kMaxNameSuffix = 1000;

using text_conversions::from_utf8;
using text_conversions::to_utf8;

// A text member (a path, or an identity made of one), exact where the plan
// carries its bytes.
std::string exact_member(const QJsonObject& object, const char* key)
{
    return JsonExactText::exact_text(object.value(QLatin1String(key)),
                                     object.value(QLatin1String(key) + QLatin1String("Bytes")));
}

UndoManager::Entry entry_from_json(const QJsonObject& object)
{
    UndoManager::Entry entry;
    entry.source = exact_member(object, "source");
    entry.destination = exact_member(object, "destination");
    entry.size = object.value("size").toInteger(0);
    entry.mtime = object.value("mtime").toInteger(0);
    entry.stable_identity = exact_member(object, "stable_identity");
    entry.revision_token = exact_member(object, "revision_token");
    const auto identity = [&object](const char* key) {
        return StorageEntryIdentity::from_text(to_utf8(object.value(QLatin1String(key)).toString()));
    };
    entry.identity.entry = identity("identity");
    entry.identity.source_folder = identity("source_folder_identity");
    entry.identity.destination_folder = identity("destination_folder_identity");
    const QJsonArray folders = object.value("created_directories").toArray();
    const QJsonArray folder_bytes = object.value("created_directoriesBytes").toArray();
    for (qsizetype i = 0; i < folders.size(); ++i) {
        if (!folders.at(i).isString()) continue;
        entry.created_directories.push_back(
            JsonExactText::exact_text(folders.at(i), i < folder_bytes.size() ? folder_bytes.at(i) : QJsonValue()));
    }
    return entry;
}

template <typename... Args>
void log_to(const std::shared_ptr<spdlog::logger>& logger, spdlog::level::level_enum level, const char* format,
            const Args&... args)
{
    if (logger) logger->log(level, fmt::runtime(format), args...);
}

// The same folder, spelled either way (links and ".." resolved where they exist).
fs::path resolved(const fs::path& path)
{
    std::error_code error;
    fs::path result = fs::weakly_canonical(path, error);
    if (error) {
        result = fs::absolute(path, error);
        if (error) result = path;
    }
    return result.lexically_normal();
}

// True when path lies strictly below folder, compared by the provider's keys.
bool lies_under(const IStorageProvider& provider, const std::string& path, const std::string& folder)
{
    if (path.empty() || folder.empty()) return false;
    const std::string path_key =
        provider.comparison_key(Utils::path_to_utf8(Utils::utf8_to_path(path).lexically_normal()));
    const fs::path folder_path = Utils::utf8_to_path(folder).lexically_normal();
    const std::string folder_key = provider.comparison_key(Utils::path_to_utf8(folder_path));
    return !folder_key.empty() && StoragePathKeys::lies_below(path_key, folder_key);
}

// The plan undo's wording of a failed check.
QString check_problem(const UndoEntryCheck::Result& check, const QString& source, const QString& destination)
{
    using Outcome = UndoEntryCheck::Outcome;
    switch (check.outcome) {
    case Outcome::MissingDestination:
        return QString("Missing destination: %1").arg(destination);
    case Outcome::SourceExists:
        return QString("Source already exists, skipping: %1").arg(source);
    case Outcome::SizeMismatch:
        return QString("Size mismatch for %1").arg(destination);
    case Outcome::ContentMismatch:
        return check.status.message.empty() ? QString("Could not verify revision for %1").arg(destination)
                                            : QString("%1 (%2)").arg(from_utf8(check.status.message), destination);
    case Outcome::TimestampMismatch:
        return QString("Timestamp mismatch for %1").arg(destination);
    case Outcome::IdentityMismatch:
        return QString("Identity mismatch for %1").arg(destination);
    case Outcome::RevisionMismatch:
        return check.status.revision_token.empty() ? QString("Could not verify revision for %1").arg(destination)
                                                   : QString("Revision mismatch for %1").arg(destination);
    case Outcome::Passed:
        break;
    }
    return {};
}

// Writes the document to a new hidden file in the folder, synced to disk.
// Returns the file's path, or an error text.
std::optional<QString> write_temporary(const QString& folder, const QByteArray& bytes, QString& error)
{
    QTemporaryFile file(folder + "/.undo_plan_XXXXXX.tmp");
    if (!file.open()) {
        error = file.errorString();
        return std::nullopt;
    }
    const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    if (!written) {
        error = file.error() != QFileDevice::NoError ? file.errorString() : QString::fromLocal8Bit(strerror(errno));
        return std::nullopt; // the temporary file removes itself
    }
    file.setAutoRemove(false);
    const QString path = file.fileName();
    file.close();
    return path;
}

} // namespace

UndoManager::UndoManager(std::string undo_directory, const StorageProviderRegistry* registry, Clock clock)
    : undo_directory_(std::move(undo_directory)), registry_(registry), clock_(std::move(clock))
{
}

QDateTime UndoManager::now_utc() const
{
    return (clock_ ? clock_() : QDateTime::currentDateTimeUtc()).toUTC();
}

namespace {

// Where the entries go in the plan's indented text: an empty array there
// reads "[\n    ]". No string value can hold that sequence (a line feed in
// a string is written escaped), so it occurs once.
constexpr char kEmptyEntries[] = "\"entries\": [\n    ]";

std::vector<const QByteArray*> entry_pointers(const std::vector<QByteArray>& texts)
{
    std::vector<const QByteArray*> pointers;
    pointers.reserve(texts.size());
    for (const auto& text : texts)
        pointers.push_back(&text);
    return pointers;
}

std::vector<QByteArray> serialize_entries(const std::vector<UndoManager::Entry>& entries)
{
    std::vector<QByteArray> texts;
    texts.reserve(entries.size());
    for (const auto& entry : entries)
        texts.push_back(UndoManager::serialize_entry(entry));
    return texts;
}

} // namespace

// The entry's indented text at the depth of the plan's "entries" array, no
// final line feed: spliced into the plan's frame, the plan reads as Qt's
// indented writer would write the whole document. A caller that saves the
// plan before every move serialises each entry once and splices the texts.
QByteArray UndoManager::serialize_entry(const Entry& entry)
{
    QJsonObject object;
    // A text that is not valid UTF-8 (a path, or an identity made of one)
    // goes with its exact bytes beside it.
    const auto insert_text = [&object](const char* key, const std::string& text) {
        object.insert(QLatin1String(key), from_utf8(text));
        if (JsonExactText::needs_bytes(text)) {
            object.insert(QLatin1String(key) + QLatin1String("Bytes"), JsonExactText::escaped_bytes(text));
        }
    };
    insert_text("source", entry.source);
    insert_text("destination", entry.destination);
    insert_text("stable_identity", entry.stable_identity);
    insert_text("revision_token", entry.revision_token);
    // Which objects the move worked on: the undo takes back only that
    // entry, from that folder, into that folder.
    const auto insert_identity = [&object](const char* key, const StorageEntryIdentity& identity) {
        if (identity.known()) object.insert(QLatin1String(key), QString::fromStdString(identity.text()));
    };
    insert_identity("identity", entry.identity.entry);
    insert_identity("source_folder_identity", entry.identity.source_folder);
    insert_identity("destination_folder_identity", entry.identity.destination_folder);
    object.insert("size", static_cast<qint64>(entry.size));
    object.insert("mtime", static_cast<qint64>(entry.mtime));
    QJsonArray folders;
    for (const std::string& folder : entry.created_directories) folders.append(from_utf8(folder));
    object.insert("created_directories", folders);
    if (std::any_of(entry.created_directories.begin(), entry.created_directories.end(), JsonExactText::needs_bytes)) {
        QJsonArray folder_bytes;
        for (const std::string& folder : entry.created_directories) {
            folder_bytes.append(JsonExactText::escaped_bytes(folder));
        }
        object.insert("created_directoriesBytes", folder_bytes);
    }

    // Two levels deeper than a document of its own, without its final line
    // feed. Qt escapes a line feed inside a string, so every line feed it
    // writes starts a line.
    QByteArray text = "        " + QJsonDocument(object).toJson(QJsonDocument::Indented).chopped(1);
    return text.replace("\n", "\n        ");
}

void UndoManager::plan_pieces(const std::string& base_dir, const std::string& provider_id,
                              const std::vector<const QByteArray*>& entries, const QString& created_at,
                              const std::function<void(std::string_view)>& sink) const
{
    QJsonObject plan;
    plan.insert("version", 1);
    plan.insert("base_dir", from_utf8(base_dir));
    if (JsonExactText::needs_bytes(base_dir)) plan.insert("base_dirBytes", JsonExactText::escaped_bytes(base_dir));
    plan.insert("provider_id", from_utf8(provider_id));
    plan.insert("created_at_utc",
                created_at.isEmpty() ? now_utc().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'") : created_at);
    plan.insert("entries", QJsonArray());
    const QByteArray frame = QJsonDocument(plan).toJson(QJsonDocument::Indented);
    const auto piece = [&sink](const char* bytes, qsizetype size) {
        sink(std::string_view(bytes, static_cast<std::size_t>(size)));
    };
    const qsizetype at = frame.indexOf(kEmptyEntries);
    if (entries.empty() || at < 0) {
        piece(frame.constData(), frame.size());
        return;
    }
    const qsizetype open_end = at + qsizetype(sizeof("\"entries\": [\n") - 1);
    piece(frame.constData(), open_end);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        piece(entries[i]->constData(), entries[i]->size());
        sink(i + 1 < entries.size() ? std::string_view(",\n") : std::string_view("\n"));
    }
    piece(frame.constData() + open_end, frame.size() - open_end);
}

QByteArray UndoManager::plan_bytes(const std::string& base_dir, const std::string& provider_id,
                                   const std::vector<const QByteArray*>& entries, const QString& created_at) const
{
    qsizetype size = 512;
    for (const QByteArray* entry : entries)
        size += entry->size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    plan_pieces(base_dir, provider_id, entries, created_at, [&bytes](std::string_view piece) {
        bytes.append(piece.data(), static_cast<qsizetype>(piece.size()));
    });
    return bytes;
}

bool UndoManager::save_plan(const std::string& base_dir, const std::string& provider_id,
                            const std::vector<Entry>& entries, const std::shared_ptr<spdlog::logger>& logger) const
{
    return save_plan(base_dir, provider_id, entries, logger, nullptr);
}

bool UndoManager::save_plan(const std::string& base_dir, const std::string& provider_id,
                            const std::vector<Entry>& entries, const std::shared_ptr<spdlog::logger>& logger,
                            std::string* saved_path) const
{
    if (undo_directory_.empty() || entries.empty()) return false;
    const std::vector<QByteArray> texts = serialize_entries(entries);
    return save_serialized_plan(base_dir, provider_id, entry_pointers(texts), logger, saved_path);
}

bool UndoManager::save_serialized_plan(const std::string& base_dir, const std::string& provider_id,
                                       const std::vector<const QByteArray*>& entries,
                                       const std::shared_ptr<spdlog::logger>& logger, std::string* saved_path,
                                       std::string* error) const
{
    if (undo_directory_.empty() || entries.empty()) return false;
    return save_bytes(plan_bytes(base_dir, provider_id, entries), logger, saved_path, error);
}

bool UndoManager::replace_serialized_plan(const std::string& plan_path, const std::string& base_dir,
                                          const std::string& provider_id,
                                          const std::vector<const QByteArray*>& entries,
                                          const std::shared_ptr<spdlog::logger>& logger) const
{
    if (undo_directory_.empty() || plan_path.empty()) return false;
    // Rewritten as a batch goes on, the plan is as long as the batch: it
    // goes to its file entry by entry instead of whole in memory first.
    return replace_pieces(
        plan_path,
        [&](const std::function<void(std::string_view)>& sink) {
            plan_pieces(base_dir, provider_id, entries, {}, sink);
        },
        logger);
}

bool UndoManager::replace_bytes(const std::string& plan_path, const QByteArray& bytes,
                                const std::shared_ptr<spdlog::logger>& logger) const
{
    return replace_pieces(
        plan_path,
        [&bytes](const std::function<void(std::string_view)>& sink) {
            sink(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        },
        logger);
}

bool UndoManager::replace_pieces(const std::string& plan_path,
                                 const std::function<void(const std::function<void(std::string_view)>&)>& produce,
                                 const std::shared_ptr<spdlog::logger>& logger) const
{
    const fs::path target = Utils::utf8_to_path(plan_path);
    if (resolved(target).parent_path() != resolved(Utils::utf8_to_path(undo_directory_))) {
        log_to(logger, spdlog::level::err, "Failed to write undo plan '{}': {}", plan_path,
               "the plan is outside the undo folder");
        return false;
    }
    // Replacing is the point here: the plan is our own file, swapped in one
    // step once the new content is on disk.
    std::string error;
    if (!AtomicFileWriter::write_pieces(target, produce, AtomicFileWriter::Options{}, &error)) {
        log_to(logger, spdlog::level::err, "Failed to write undo plan '{}': {}", plan_path, error);
        return false;
    }
    log_to(logger, spdlog::level::debug, "Updated undo plan '{}'", plan_path);
    return true;
}

bool UndoManager::save_bytes(const QByteArray& bytes, const std::shared_ptr<spdlog::logger>& logger,
                             std::string* saved_path, std::string* error) const
{
    const auto failed = [&](const std::string& name, const std::string& reason) {
        log_to(logger, spdlog::level::err, "Failed to write undo plan '{}': {}", name, reason);
        if (error != nullptr) *error = "Could not write an undo plan in '" + undo_directory_ + "': " + reason;
        return false;
    };
    const fs::path folder = Utils::utf8_to_path(undo_directory_);
    std::error_code code;
    fs::create_directories(folder, code);

    const QString stem = "undo_plan_" + now_utc().toString("yyyyMMdd_HHmmsszzz");
    if (code) {
        return failed(to_utf8(stem + ".json"), code.message());
    }

    QString write_error;
    const QString folder_text = from_utf8(undo_directory_);
    const std::optional<QString> temporary = write_temporary(folder_text, bytes, write_error);
    if (!temporary) {
        return failed(to_utf8(stem + ".json"), to_utf8(write_error));
    }

    // Publish under the first free name: a plan saved in the same
    // millisecond as another takes a numbered name instead of replacing it.
    const fs::path temporary_path = Utils::utf8_to_path(to_utf8(*temporary));
    for (int suffix = 0; suffix <= kMaxNameSuffix; ++suffix) {
        const QString name = stem + (suffix == 0 ? QString() : "_" + QString::number(suffix)) + ".json";
        const fs::path target = folder / Utils::utf8_to_path(to_utf8(name));
        std::error_code rename_error;
        LocalFileTransfer::rename_exclusively(temporary_path, target, rename_error);
        if (!rename_error) {
            log_to(logger, spdlog::level::info, "Saved undo plan to '{}'", Utils::path_to_utf8(target));
            if (saved_path != nullptr) *saved_path = Utils::path_to_utf8(target);
            return true;
        }
        if (rename_error != std::errc::file_exists) {
            std::error_code ignored;
            fs::remove(temporary_path, ignored);
            return failed(to_utf8(name), rename_error.message());
        }
    }
    std::error_code ignored;
    fs::remove(temporary_path, ignored);
    return failed(to_utf8(stem + ".json"), "every name of this moment is taken");
}

std::optional<QString> UndoManager::latest_plan_path() const
{
    if (undo_directory_.empty()) return std::nullopt;
    const QDir folder(from_utf8(undo_directory_));
    if (!folder.exists()) return std::nullopt;

    QFileInfoList plans = folder.entryInfoList({"undo_plan_*.json"}, QDir::Files | QDir::Hidden, QDir::NoSort);
    if (plans.isEmpty()) return std::nullopt;
    // Oldest first; the name breaks a tie so the answer does not depend on
    // the order of the listing.
    std::stable_sort(plans.begin(), plans.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime left = a.lastModified();
        const QDateTime right = b.lastModified();
        if (left != right) return left < right;
        return a.fileName() < b.fileName();
    });
    return plans.last().absoluteFilePath();
}

namespace {

struct ReadPlan {
    bool opened = false;
    bool valid = false;
    QJsonObject plan;
};

ReadPlan read_plan(const QString& plan_path)
{
    ReadPlan read;
    QFile file(plan_path);
    if (!file.open(QIODevice::ReadOnly)) return read;
    read.opened = true;
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError parse_error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse_error);
    read.valid = parse_error.error == QJsonParseError::NoError && document.isObject();
    if (read.valid) read.plan = document.object();
    return read;
}

constexpr std::chrono::milliseconds kReadingProgressInterval{20};

// Runs work on a thread of its own and tells progress meanwhile, with done
// and total as given.
void run_meanwhile(const std::function<void()>& work, const UndoManager::Progress& progress, std::size_t done,
                   std::size_t total)
{
    std::future<void> running = std::async(std::launch::async, work);
    while (running.wait_for(kReadingProgressInterval) != std::future_status::ready) progress(done, total);
    running.get();
}

// A read plan for as long as its undo runs. Letting go of a long plan's
// parsed entries takes a while too (a tenth of a second for 100,000): with
// a progress to tell, that happens on a thread of its own as well.
struct HeldPlan {
    HeldPlan(QJsonObject read, const UndoManager::Progress& progress_in)
        : plan(std::move(read)), entries(plan.value("entries").toArray()), progress(progress_in)
    {
    }
    HeldPlan(const HeldPlan&) = delete;
    HeldPlan& operator=(const HeldPlan&) = delete;
    ~HeldPlan()
    {
        if (!progress) return;
        const auto count = static_cast<std::size_t>(entries.size());
        run_meanwhile(
            [this] {
                entries = QJsonArray();
                plan = QJsonObject();
            },
            progress, count, count);
    }

    QJsonObject plan;
    QJsonArray entries;
    const UndoManager::Progress& progress;
};

} // namespace

UndoManager::UndoResult UndoManager::undo_plan(const QString& plan_path, const Progress& progress) const
{
    UndoResult result;
    auto skip = [&result](const QString& message) {
        result.messages.push_back(message);
        ++result.skipped_count;
    };

    // Only plans this manager keeps are carried out: a file from elsewhere
    // could name any move at all.
    const fs::path plan_file = Utils::utf8_to_path(to_utf8(plan_path));
    if (undo_directory_.empty() ||
        resolved(plan_file).parent_path() != resolved(Utils::utf8_to_path(undo_directory_))) {
        skip(QString("Plan is outside the undo folder: %1").arg(plan_path));
        return result;
    }

    // The plan of a long batch takes a while to read and parse (a quarter
    // of a second for 100,000 entries): that runs on a thread of its own
    // while the caller hears, with nothing done of a count not known yet.
    ReadPlan read;
    if (progress) {
        run_meanwhile([&read, &plan_path] { read = read_plan(plan_path); }, progress, 0, 0);
    } else {
        read = read_plan(plan_path);
    }
    if (!read.opened) {
        skip(QString("Failed to open plan: %1").arg(plan_path));
        return result;
    }
    if (!read.valid) {
        skip(QString("Invalid plan: %1").arg(plan_path));
        return result;
    }
    const HeldPlan held(std::move(read.plan), progress);
    const QJsonObject& plan = held.plan;
    const QJsonArray& entries = held.entries;
    const QJsonValue provider_value = plan.value("provider_id");
    const std::string provider_id = provider_value.isString() ? to_utf8(provider_value.toString()) : kLocalProviderId;
    const std::string base_dir = exact_member(plan, "base_dir");

    std::shared_ptr<const IStorageProvider> provider;
    if (registry_ != nullptr) provider = registry_->find_by_id(provider_id);
    if (!provider) {
        if (!provider_id.empty() && provider_id != kLocalProviderId) {
            result.messages.push_back(QString("Missing storage provider: %1").arg(from_utf8(provider_id)));
            result.skipped_count += static_cast<int>(entries.size());
            return result;
        }
        provider = std::make_shared<LocalFsProvider>();
    }
    // The moves back go into the folders below the plan's base, each opened
    // once and never through a link that leads out of it.
    const std::unique_ptr<StorageMoveBatch> moves_back = provider->begin_move_batch(base_dir);
    // Newest move first: a later move may have taken a name that an earlier
    // one left (A to B, then C to A) or moved a folder an earlier move took
    // a file out of.
    std::vector<bool> restored(static_cast<std::size_t>(entries.size()), false);
    const auto total = static_cast<std::size_t>(entries.size());
    std::vector<bool> settled(static_cast<std::size_t>(entries.size()), false); // never moved
    // With a caller to tell (a window), each entry's look at the disk and
    // its move back wait for the disk on a worker of their own while the
    // caller hears: another program writing to the same disk can hold a
    // rename for most of a second.
    std::optional<StepWorker> disk;
    if (progress) disk.emplace();
    std::function<void()> tell;
    for (qsizetype index = entries.size() - 1; index >= 0; --index) {
        const std::size_t done = total - static_cast<std::size_t>(index) - 1;
        if (progress) {
            progress(done, total);
            tell = [&progress, done, total] { progress(done, total); };
        }
        const QJsonValue element = entries.at(index);
        if (!element.isObject()) {
            ++result.skipped_count;
            continue;
        }
        const Entry entry = entry_from_json(element.toObject());
        const QString source = from_utf8(entry.source);
        const QString destination = from_utf8(entry.destination);

        if (!lies_under(*provider, entry.source, base_dir)) {
            skip(QString("Source outside the plan's base folder, skipping: %1").arg(source));
            continue;
        }
        struct Undone {
            UndoEntryCheck::Result check;
            bool never_moved = false;
            StorageMutationResult moved;
        };
        const auto undo_entry = [&] {
            Undone undone;
            undone.check = UndoEntryCheck::run(*provider, {entry.source, entry.destination, entry.size, entry.mtime,
                                                           entry.stable_identity, entry.revision_token});
            if (!undone.check.passed()) {
                undone.never_moved = undone.check.outcome == UndoEntryCheck::Outcome::MissingDestination &&
                                     provider->path_exists(entry.source);
                return undone;
            }
            undone.moved = moves_back->undo_moved_entry(entry.source, entry.destination, entry.created_directories,
                                                        {entry.identity, entry.size, entry.mtime});
            return undone;
        };
        const Undone undone = disk ? disk->run(undo_entry, tell) : undo_entry();
        const UndoEntryCheck::Result& check = undone.check;
        if (!check.passed()) {
            if (undone.never_moved) {
                ++result.not_moved_count;
                settled[static_cast<std::size_t>(index)] = true;
                continue;
            }
            skip(check_problem(check, source, destination));
            continue;
        }

        const StorageMutationResult& moved = undone.moved;
        if (moved.success) {
            ++result.restored_count;
            restored[static_cast<std::size_t>(index)] = true;
            result.restored_entries.push_back(entry);
        } else {
            skip(moved.message.empty() ? QString("Failed to move %1 back to %2").arg(destination, source)
                                       : from_utf8(moved.message));
        }
    }

    if (progress) progress(total, total);
    if (result.restored_count == 0 && result.not_moved_count == 0) return result;

    // Keep what could not be restored, so a later undo can try again; a plan
    // with nothing left goes.
    // A folder that a restored move had created may still hold entries that
    // were not restored; the remaining entries take it over, so it goes once
    // the last of them is undone and it is empty.
    // A batch lists the folders it made with every entry it moved into
    // them: each folder is looked at once, in the plan's order.
    // Both passes go over every entry of a long plan: a window keeps
    // painting between pieces of them.
    constexpr std::size_t kEntriesBetweenBreaks = 2048;
    const auto take_break = [&](std::size_t passed) {
        if (progress && passed % kEntriesBetweenBreaks == kEntriesBetweenBreaks - 1) progress(total, total);
    };
    std::vector<std::string> leftover_folders;
    std::unordered_set<std::string> looked_at;
    std::size_t passed = 0;
    for (auto restored_entry = result.restored_entries.rbegin(); restored_entry != result.restored_entries.rend();
         ++restored_entry) {
        for (const std::string& folder : restored_entry->created_directories) {
            if (looked_at.insert(folder).second && provider->path_exists(folder)) leftover_folders.push_back(folder);
        }
        take_break(passed++);
    }
    std::vector<QByteArray> remaining;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        take_break(passed++);
        if (!entries.at(index).isObject() || restored[static_cast<std::size_t>(index)] ||
            settled[static_cast<std::size_t>(index)]) {
            continue;
        }
        Entry entry = entry_from_json(entries.at(index).toObject());
        for (const std::string& folder : leftover_folders) {
            if (std::find(entry.created_directories.begin(), entry.created_directories.end(), folder) ==
                entry.created_directories.end()) {
                entry.created_directories.push_back(folder);
            }
        }
        remaining.push_back(serialize_entry(entry));
    }
    // Removing or rewriting the plan waits for the disk too (a rewrite is
    // made durable): with a caller to tell, on a thread of its own.
    const auto settle_plan = [&] {
        if (remaining.empty()) {
            if (!QFile::remove(plan_path) && QFile::exists(plan_path)) {
                result.messages.push_back(QString("Failed to remove plan: %1").arg(plan_path));
            }
            return;
        }
        const QDateTime modified = QFileInfo(plan_path).lastModified();
        const QByteArray updated =
            plan_bytes(base_dir, provider_id, entry_pointers(remaining), plan.value("created_at_utc").toString());
        std::string error;
        if (!AtomicFileWriter::write(Utils::utf8_to_path(to_utf8(plan_path)), updated, &error)) {
            result.messages.push_back(QString("Failed to update plan: %1 (%2)").arg(plan_path, from_utf8(error)));
            return;
        }
        // The plan keeps its place among the plans (found by modification time).
        QFile updated_file(plan_path);
        if (modified.isValid() && updated_file.open(QIODevice::ReadWrite)) {
            updated_file.setFileTime(modified, QFileDevice::FileModificationTime);
        }
    };
    if (progress) {
        run_meanwhile(settle_plan, progress, total, total);
    } else {
        settle_plan();
    }
    return result;
}
