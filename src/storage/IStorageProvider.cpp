/*
 * Supplies the answers a storage provider gets when it does not override them, and a move batch
 * built on the provider's own virtual calls. The batch holds a reference to the provider and a
 * copy of the base folder, and opens nothing itself. Folder creation and moves first ask whether
 * the target folder leads out of that base, and only then reach the provider. Undo goes straight
 * through.
 */
#include "storage/IStorageProvider.hpp"

#include "config/Utils.hpp"
#include "storage/DestinationContainment.hpp"

#include <utility>

namespace {

// A batch made of the provider's own calls, for providers that keep no
// open folders.
class ProviderMoveBatch : public StorageMoveBatch {
public:
    ProviderMoveBatch(const IStorageProvider& provider, std::string base)
        : provider_(provider), base_(std::move(base))
    {
    }

    std::optional<std::string> destination_escape(const std::string& folder) override
    {
        return provider_.destination_escape(base_, folder);
    }

    // A folder that leads out of the base is refused before the provider is called, so nothing
    // gets created; the reason is written only when error is not null.
    bool ensure_directory(const std::string& folder, std::string* error) override
    {
        if (const auto through = destination_escape(folder)) {
            if (error) *error = DestinationContainment::refusal(*through);
            return false;
        }
        return provider_.ensure_directory(folder, error);
    }

    StorageMutationResult move_entry(const std::string& source, const std::string& destination) override
    {
        StorageMutationResult result;
        // The folder that receives the entry is checked, not the entry's own path: for
        // "/a/b/c.txt" that is "/a/b".
        const std::string folder = Utils::path_to_utf8(Utils::utf8_to_path(destination).parent_path());
        if (const auto through = destination_escape(folder)) {
            result.skipped = true;
            result.message = DestinationContainment::refusal(*through);
            return result;
        }
        const StorageMovePreflight preflight = provider_.preflight_move(source, destination);
        if (!preflight.allowed) {
            result.skipped = preflight.skipped;
            result.message = preflight.message;
            // A refused move still reports the identity and revision token the preflight read from
            // the source.
            result.metadata.stable_identity = preflight.source_status.stable_identity;
            result.metadata.revision_token = preflight.source_status.revision_token;
            return result;
        }
        // The provider need not repeat the checks it has just answered.
        return provider_.move_checked_entry(source, destination);
    }

    StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                    const std::vector<std::string>& created_directories) override
    {
        return provider_.undo_move(source, destination, created_directories);
    }

private:
    const IStorageProvider& provider_;
    std::string base_;
};

} // namespace

IStorageProvider::~IStorageProvider() = default;

std::string IStorageProvider::comparison_key(const std::string& path) const
{
    return path;
}

StorageMutationResult IStorageProvider::move_checked_entry(const std::string& source,
                                                          const std::string& destination) const
{
    return move_entry(source, destination);
}

// The expected token is ignored and only the status is filled in, so a provider that wants to
// detect changed content must override this.
StorageUndoCheck IStorageProvider::inspect_for_undo(const std::string& path,
                                                    const std::string& /*expected_revision_token*/) const
{
    StorageUndoCheck check;
    check.status = inspect_path(path);
    return check;
}

// With this answer the batch's escape checks let every folder through.
std::optional<std::string> IStorageProvider::destination_escape(const std::string& /*base*/,
                                                                const std::string& /*folder*/) const
{
    return std::nullopt;
}

std::unique_ptr<StorageMoveBatch> IStorageProvider::begin_move_batch(const std::string& base) const
{
    return std::make_unique<ProviderMoveBatch>(*this, base);
}
