#include "storage/StorageMoveBatch.hpp"

StorageMoveBatch::~StorageMoveBatch() = default;

std::optional<std::string> StorageMoveBatch::check_base(const StorageEntryIdentity& /*reviewed*/)
{
    return std::nullopt;
}

StorageEntryIdentity StorageMoveBatch::base_identity() const
{
    return {};
}

void StorageMoveBatch::expect_source(const std::string& /*source*/, const StorageEntryIdentity& /*reviewed*/) {}

bool StorageMoveBatch::check_next_source(SourceCheck /*check*/)
{
    return false;
}

StorageMutationResult StorageMoveBatch::undo_moved_entry(const std::string& source, const std::string& destination,
                                                         const std::vector<std::string>& created_directories,
                                                         const MovedEntry& /*moved*/)
{
    return undo_move(source, destination, created_directories);
}
