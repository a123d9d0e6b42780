#pragma once

#include "storage/LocalFsProvider.hpp"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tessary::test {

// A local provider under another id whose undo answers a test can script;
// it counts the moves back it was asked for and the looks at each path.
class ScriptedUndoProvider : public LocalFsProvider {
public:
    explicit ScriptedUndoProvider(std::string id = "scripted") : id_(std::move(id)) {}

    std::string id() const override { return id_; }
    StorageProviderCapabilities capabilities() const override
    {
        StorageProviderCapabilities capabilities = LocalFsProvider::capabilities();
        capabilities.should_relax_undo_mtime_validation = relax_mtime;
        return capabilities;
    }
    bool path_exists(const std::string& path) const override
    {
        ++existence_asked[path];
        return hidden.count(path) == 0 && LocalFsProvider::path_exists(path);
    }
    bool ensure_directory(const std::string& directory, std::string* error) const override
    {
        if (refused_directories.count(directory) != 0) {
            if (error != nullptr) *error = "Permission denied";
            return false;
        }
        return LocalFsProvider::ensure_directory(directory, error);
    }
    StorageUndoCheck inspect_for_undo(const std::string& path, const std::string& expected) const override
    {
        StorageUndoCheck check = LocalFsProvider::inspect_for_undo(path, expected);
        if (echo_revision) check.status.revision_token = expected;
        if (adjust) adjust(check);
        return check;
    }
    // The undo's batch answers with the scripted calls above.
    std::unique_ptr<StorageMoveBatch> begin_move_batch(const std::string& base) const override
    {
        return IStorageProvider::begin_move_batch(base);
    }
    StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                    const std::vector<std::string>& created) const override
    {
        ++undo_calls;
        if (fail_undo) {
            StorageMutationResult failed;
            failed.message = fail_message;
            return failed;
        }
        return LocalFsProvider::undo_move(source, destination, created);
    }

    bool relax_mtime = false;
    bool fail_undo = false;
    std::string fail_message; // the failed move's text; empty: none
    bool echo_revision = false;
    std::set<std::string> hidden;
    std::set<std::string> refused_directories; // ensure_directory answers "Permission denied"
    std::function<void(StorageUndoCheck&)> adjust;
    mutable int undo_calls = 0;
    mutable std::map<std::string, int> existence_asked; // by path: how often path_exists was asked

private:
    std::string id_;
};

} // namespace tessary::test
