#pragma once

#include "plugin_packages/PluginArchiveExtractor.hpp"

#include <filesystem>

// The plugin archive extractor with the bounds of storage packages, which
// carry programs: at most 10,000 entries, 64 MiB each, 256 MiB in all.
class StoragePluginArchiveExtractor {
public:
    using ExtractionResult = PluginArchiveExtractor::ExtractionResult;

    static PluginArchiveExtractor::Limits limits();
    static bool supports_archive(const std::filesystem::path& archive);
    static ExtractionResult extract_archive(const std::filesystem::path& archive,
                                            const std::filesystem::path& destination);
};
