#include "storage/IStorageProvider.hpp"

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

StorageUndoCheck IStorageProvider::inspect_for_undo(const std::string& path,
                                                    const std::string& /*expected_revision_token*/) const
{
    StorageUndoCheck check;
    check.status = inspect_path(path);
    return check;
}

std::optional<std::string> IStorageProvider::destination_escape(const std::string& /*base*/,
                                                                const std::string& /*folder*/) const
{
    return std::nullopt;
}
