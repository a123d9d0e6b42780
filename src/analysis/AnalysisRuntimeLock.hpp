#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QLockFile;

// At most one analysis job per machine, whichever process starts it: a lock
// file in the runtime folder, held by the running job, and a JSON file beside
// it that says who holds it. A holder that died on this host is recognised
// and cleared, so a crash never blocks the machine for good.
//
// The object is only a set of paths: every call builds its own QLockFile, so
// is_locked may run on a timer while a Lease is held elsewhere in the process.
class AnalysisRuntimeLock {
public:
    enum class Owner : std::int32_t { Unknown = 0, Gui = 1, ExplorerWorker = 2, Headless = 3 };

    struct Metadata {
        Owner owner = Owner::Unknown;
        std::int64_t pid = 0; // below 1: not set
        std::string job_id;
        std::string started_at_utc; // ISO 8601, UTC, milliseconds; empty: not set
        std::string description;
    };

    // A held lock. Releasing deletes the JSON file, then unlocks.
    class Lease {
    public:
        Lease(std::unique_ptr<QLockFile> lock, std::filesystem::path metadata_path, Metadata metadata);
        ~Lease();
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        void release();
        bool active() const { return active_; }
        const Metadata& metadata() const { return metadata_; }
        const std::filesystem::path& metadata_path() const { return metadata_path_; }

    private:
        std::unique_ptr<QLockFile> lock_;
        std::filesystem::path metadata_path_;
        Metadata metadata_;
        bool active_ = false;
    };

    // Why try_acquire gave no lease: another holder has the lock, or the lock
    // could not be made at all (runtime folder not creatable or read-only,
    // disk full), which waiting does not mend.
    enum class Failure { Held, NotCreated };

    explicit AnalysisRuntimeLock(std::filesystem::path runtime_dir);

    // Takes the lock without waiting. Empty with the reason in error (when
    // given) and its kind in failure (when given) when it is held or cannot
    // be taken: "Analysis is already running (pid …, host …)." for a holder,
    // the path and the system's reason when the lock could not be made.
    // Never throws for file-system reasons.
    std::optional<Lease> try_acquire(Metadata metadata, std::string* error = nullptr,
                                     Failure* failure = nullptr) const;
    // Whether the lock is held (by any process, this one included). Reads the
    // holder only: it never takes the lock, so a probe cannot make another
    // process's acquisition fail. Clears a lock whose holder died on this host.
    bool is_locked(Metadata* metadata_out = nullptr) const;
    std::optional<Metadata> read_metadata() const;

    static std::string owner_to_string(Owner owner);
    static Owner owner_from_string(const std::string& text);

    const std::filesystem::path& runtime_dir() const { return runtime_dir_; }
    const std::filesystem::path& lock_path() const { return lock_path_; }
    const std::filesystem::path& metadata_path() const { return metadata_path_; }

    static constexpr const char* kLockFileName = "analysis-runtime.lock";
    static constexpr const char* kMetadataFileName = "analysis-runtime.lock.json";

private:
    std::filesystem::path runtime_dir_;
    std::filesystem::path lock_path_;
    std::filesystem::path metadata_path_;
};
