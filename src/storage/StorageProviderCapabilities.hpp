#pragma once

struct StorageProviderCapabilities {
    bool supports_online_only_files = false;
    bool supports_atomic_rename = false;
    bool should_skip_reparse_points = false;
    // Undo must not compare modification times.
    bool should_relax_undo_mtime_validation = false;
};
