#include "storage/StoragePluginArchiveExtractor.hpp"

PluginArchiveExtractor::Limits StoragePluginArchiveExtractor::limits()
{
    PluginArchiveExtractor::Limits limits;
    limits.max_entries = 10000;
    limits.max_entry_bytes = 64ull * 1024 * 1024;
    limits.max_total_bytes = 256ull * 1024 * 1024;
    return limits;
}

bool StoragePluginArchiveExtractor::supports_archive(const std::filesystem::path& archive)
{
    return PluginArchiveExtractor::supports_archive(archive);
}

StoragePluginArchiveExtractor::ExtractionResult StoragePluginArchiveExtractor::extract_archive(
    const std::filesystem::path& archive, const std::filesystem::path& destination)
{
    return PluginArchiveExtractor::extract_archive(archive, destination, limits());
}
