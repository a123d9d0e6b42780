#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "storage/StorageEntryIdentity.hpp"

#include <spdlog/logger.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StorageProviderRegistry;

// Undo plans: one JSON file per applied batch ("undo_plan_<UTC time>.json"
// in the undo directory) listing the moves that were performed, and the
// undo of such a plan through the provider that made the moves, after
// checking that each entry is still the one that was moved.
class UndoManager {
public:
    struct Entry {
        std::string source;      // where the entry was; undo puts it back here
        std::string destination; // where it went; undo takes it from here
        std::int64_t size = 0;   // 0 or less: unknown
        std::int64_t mtime = 0;  // seconds since the epoch; 0 or less: unknown
        std::string stable_identity;
        std::string revision_token;
        std::vector<std::string> created_directories;
        // What the move worked on; unknown for plans written before it was
        // recorded (their undo compares size and time instead).
        StorageMoveIdentity identity{};
    };

    struct UndoResult {
        int restored_count = 0;
        int skipped_count = 0;
        // Entries the plan listed ahead of a move that never happened (a
        // batch killed on the way): still at their source, nothing to undo.
        // They leave the plan with the restored ones.
        int not_moved_count = 0;
        QStringList messages; // plain English, one per skipped entry or unusable plan
        std::vector<Entry> restored_entries; // the moves taken back, newest first
    };

    // Gives the current time; the default reads the system clock.
    using Clock = std::function<QDateTime()>;

    UndoManager(std::string undo_directory, const StorageProviderRegistry* registry, Clock clock = {});

    // Writes a new plan; never replaces an existing one. False when nothing
    // was written completely (the half-written file is removed).
    bool save_plan(const std::string& base_dir, const std::string& provider_id, const std::vector<Entry>& entries,
                   const std::shared_ptr<spdlog::logger>& logger) const;
    // As above; the new plan's path goes to saved_path (when given).
    bool save_plan(const std::string& base_dir, const std::string& provider_id, const std::vector<Entry>& entries,
                   const std::shared_ptr<spdlog::logger>& logger, std::string* saved_path) const;
    // An entry as it stands inside a saved plan. A caller that saves the
    // same entries many times (a long apply keeping its plan current)
    // serialises each entry once and saves the texts.
    static QByteArray serialize_entry(const Entry& entry);
    // error (may be null): why no plan was written, for a caller that must
    // tell its user (the log has it too).
    bool save_serialized_plan(const std::string& base_dir, const std::string& provider_id,
                              const std::vector<const QByteArray*>& entries,
                              const std::shared_ptr<spdlog::logger>& logger, std::string* saved_path,
                              std::string* error = nullptr) const;
    // Replaces the content of a plan saved earlier, atomically: a reader (or
    // an undo after a crash) sees the old plan or the new one, never a mix.
    // For a batch that keeps its plan current while it runs. The plan must
    // lie in the undo directory.
    bool replace_serialized_plan(const std::string& plan_path, const std::string& base_dir,
                                 const std::string& provider_id, const std::vector<const QByteArray*>& entries,
                                 const std::shared_ptr<spdlog::logger>& logger) const;
    // The most recently modified plan of the undo directory.
    std::optional<QString> latest_plan_path() const;
    // Called after each entry of a plan undo with the entries handled so
    // far and the plan's entry count; a window keeps painting from it.
    using Progress = std::function<void(std::size_t done, std::size_t total)>;

    // Moves the plan's entries back, newest move first. The plan is then
    // rewritten with the entries that were not restored, or removed when
    // none remain; a plan of which nothing was restored is left as it is.
    UndoResult undo_plan(const QString& plan_path, const Progress& progress = {}) const;

    const std::string& undo_directory() const { return undo_directory_; }

private:
    QDateTime now_utc() const;
    // created_at empty: now.
    QByteArray plan_bytes(const std::string& base_dir, const std::string& provider_id,
                          const std::vector<const QByteArray*>& entries, const QString& created_at = {}) const;
    // The same text piece by piece, in order, for a plan too large to be
    // held whole beside the batch that makes it.
    void plan_pieces(const std::string& base_dir, const std::string& provider_id,
                     const std::vector<const QByteArray*>& entries, const QString& created_at,
                     const std::function<void(std::string_view)>& sink) const;
    bool save_bytes(const QByteArray& bytes, const std::shared_ptr<spdlog::logger>& logger,
                    std::string* saved_path, std::string* error = nullptr) const;
    bool replace_bytes(const std::string& plan_path, const QByteArray& bytes,
                       const std::shared_ptr<spdlog::logger>& logger) const;
    bool replace_pieces(const std::string& plan_path,
                        const std::function<void(const std::function<void(std::string_view)>&)>& produce,
                        const std::shared_ptr<spdlog::logger>& logger) const;

    std::string undo_directory_;
    const StorageProviderRegistry* registry_ = nullptr;
    Clock clock_;
};
