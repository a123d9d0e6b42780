#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

// Process-wide seams for tests of the local move and of storage plugin
// installs, all empty in normal runs.
// They stand in for single steps of LocalFileTransfer's default operations
// (a transfer built with its own operations ignores them). Tests reset them
// in their teardown.
class StorageTestHooks {
public:
    using PathPairHook = std::function<void(const std::filesystem::path& from,
                                            const std::filesystem::path& to, std::error_code& error)>;
    using PathHook = std::function<void(const std::filesystem::path& path, std::error_code& error)>;
    using ObserveHook = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

    // Replaces the first, exclusive rename of a move (set the error to
    // EXDEV to force the copy across file systems).
    static void set_rename(PathPairHook hook);
    // Replaces the exclusive rename that publishes a staged copy.
    static void set_publish(PathPairHook hook);
    // Replaces the removal of the source after a copy was published.
    static void set_remove_source(PathHook hook);
    // Called after the caller's checks, right before the first rename
    // (for example to make the destination appear in between).
    static void set_before_rename(ObserveHook hook);
    // Runs before each file of a verified plugin package is copied into its
    // new package folder; an error it sets fails that copy.
    static void set_plugin_file_copy(PathPairHook hook);
    static void reset();

    static PathPairHook rename();
    static PathPairHook publish();
    static PathHook remove_source();
    static ObserveHook before_rename();
    static PathPairHook plugin_file_copy();
};
