/*
 * Stores the test hooks in one process-wide object behind a mutex. The setters and getters all
 * pass through store() and load(), which pick the hook by a pointer to member, so the locking is
 * written once for them. A getter returns an empty function when no hook is set.
 */
#include "storage/StorageTestHooks.hpp"

#include <mutex>
#include <utility>

namespace {

struct Hooks {
    std::mutex mutex;
    StorageTestHooks::PathPairHook rename;
    StorageTestHooks::PathPairHook publish;
    StorageTestHooks::PathHook remove_source;
    StorageTestHooks::ObserveHook before_rename;
    StorageTestHooks::PathPairHook plugin_file_copy;
};

Hooks& hooks()
{
    // Built on first use, so a hook may be set during static initialisation.
    static Hooks instance;
    return instance;
}

template <typename T>
void store(T Hooks::*member, T value)
{
    std::lock_guard lock(hooks().mutex);
    hooks().*member = std::move(value);
}

template <typename T>
T load(T Hooks::*member)
{
    std::lock_guard lock(hooks().mutex);
    // Returns a copy made under the lock. The caller runs it after the lock is released, so a hook
    // may itself call a setter or reset() without a deadlock.
    return hooks().*member;
}

} // namespace

void StorageTestHooks::set_rename(PathPairHook hook) { store(&Hooks::rename, std::move(hook)); }
void StorageTestHooks::set_publish(PathPairHook hook) { store(&Hooks::publish, std::move(hook)); }
void StorageTestHooks::set_remove_source(PathHook hook) { store(&Hooks::remove_source, std::move(hook)); }
void StorageTestHooks::set_before_rename(ObserveHook hook) { store(&Hooks::before_rename, std::move(hook)); }
void StorageTestHooks::set_plugin_file_copy(PathPairHook hook) { store(&Hooks::plugin_file_copy, std::move(hook)); }

void StorageTestHooks::reset()
{
    // Locks once for all the hooks and assigns directly, since calling store() here would lock the
    // same mutex twice.
    std::lock_guard lock(hooks().mutex);
    hooks().rename = nullptr;
    hooks().publish = nullptr;
    hooks().remove_source = nullptr;
    hooks().before_rename = nullptr;
    hooks().plugin_file_copy = nullptr;
}

StorageTestHooks::PathPairHook StorageTestHooks::rename() { return load(&Hooks::rename); }
StorageTestHooks::PathPairHook StorageTestHooks::publish() { return load(&Hooks::publish); }
StorageTestHooks::PathHook StorageTestHooks::remove_source() { return load(&Hooks::remove_source); }
StorageTestHooks::ObserveHook StorageTestHooks::before_rename() { return load(&Hooks::before_rename); }
StorageTestHooks::PathPairHook StorageTestHooks::plugin_file_copy() { return load(&Hooks::plugin_file_copy); }
