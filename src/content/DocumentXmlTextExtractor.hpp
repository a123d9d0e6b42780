#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Reads the visible text of an office document that is a ZIP archive of XML
// parts. Each entry is streamed from the archive into the XML parser, never
// unpacked or held whole; the scan is bounded in bytes, nesting and entity
// expansion.
class DocumentXmlTextExtractor {
public:
    // The text of the first listed entry that yields any, at most max_bytes
    // bytes and never a split character; empty when the archive does not
    // open or no entry yields text. Throws ContentAnalysisUnavailable for
    // malformed or too deeply nested XML, std::runtime_error when cancelled,
    // on a read error or when an entry exceeds the scan limit.
    static std::string extract(const std::filesystem::path& path, const std::vector<const char*>& entry_names,
                               std::uint64_t max_bytes, const std::function<bool()>& cancel);

    static constexpr std::int64_t kScanLimitBytes = 64LL * 1024 * 1024;
    static constexpr int kEntityExpansionLimit = 4096;
    static constexpr int kDepthLimit = 256;
};
