#pragma once

#include <QJsonObject>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The queue of runtime-pack changes. Installed runtime folders are never
// changed while a program may have them loaded: a pack is staged and verified
// in a private folder, the change is queued in ".backend-maintenance/
// pending.json", and the next start applies every queued change as one
// transaction before the runtime is loaded (`apply_pending`).
//
// Every path opened, written, renamed or deleted below the backends root first
// passes the path-safety rule (inside the root, no symbolic link on the way).
// Operations that change the queue take the queue lock without waiting;
// `apply_pending` also takes the installation lock exclusively.
class BackendMaintenance {
public:
    enum class PendingChange { None = 0, Install = 1, Remove = 2 };

    // An empty root means the backends root of the application's pack list.
    // Creates nothing on disk.
    BackendMaintenance(const std::filesystem::path& application_folder, const std::filesystem::path& backends_root);

    // "cpu", "cuda", "vulkan", "metal", whatever the platform.
    static std::vector<std::string> backend_ids();
    // "cpu" gives "wocuda", ...; any other id throws "Unknown local backend.".
    static std::string runtime_name(const std::string& id);

    const std::filesystem::path& backends_root() const { return root_; }
    const std::filesystem::path& maintenance_folder() const { return maintenance_; }

    std::filesystem::path runtime_path(const std::string& id) const;
    bool installed(const std::string& id) const;
    bool has_pending() const;
    QJsonObject read_changes() const;
    // The caller holds the queue lock.
    void write_changes(const QJsonObject& changes) const;
    PendingChange pending(const std::string& id) const;
    bool installed_after_restart(const std::string& id) const;

    std::filesystem::path create_staging_directory() const;
    void verify_staged(const std::string& id, const std::filesystem::path& staging_folder) const;

    void schedule_install(const std::string& id, const std::filesystem::path& staging_folder);
    // `id` may be "all".
    void schedule_remove(const std::string& id);
    void cancel_pending();
    // Records the capability text; true only when `compare` is set, the text
    // changed and no change waits for a restart.
    bool observe_hardware(const std::string& text, bool compare);

    // Applies the queued changes; the error text, empty on success or when
    // nothing was queued. Never throws.
    std::string apply_pending();

    // Test seam: called with the name of each step of a transaction as it is
    // reached ("before-journal", "journal-written", "after-first-rename",
    // "after-staged-rename", "after-commit", "cleanup"). A test stops the
    // process there to leave what a crash would leave. Empty in normal runs.
    using StepHook = std::function<void(std::string_view step)>;
    static void set_step_hook(StepHook hook);

private:
    std::filesystem::path application_folder_;
    std::filesystem::path root_;
    std::filesystem::path maintenance_;
};
