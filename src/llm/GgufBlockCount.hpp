#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

struct gguf_context;

// The number of transformer blocks of a GGUF model, as the GPU-layer
// estimates need it. Each caller names the metadata keys it trusts, in the
// order it trusts them; the values come back as stored, so each caller applies
// its own range rules.
class GgufBlockCount {
public:
    using Keys = std::span<const char* const>;

    // Frees a context of the runtime's GGUF reader.
    struct ContextDeleter {
        void operator()(gguf_context* context) const;
    };

    // Through the runtime's GGUF reader: the first key present with an integer
    // value, else the largest number in any tensor name ("blk.27.") plus one.
    // Nothing when the reader cannot open the file or neither gives a count.
    static std::optional<std::int64_t> from_metadata(const std::filesystem::path& model, Keys keys);
    // Scan of raw bytes for a length-prefixed key followed by a 32- or 64-bit
    // integer type; the low 32 bits of the first match, unsigned.
    static std::optional<std::int64_t> scan(std::string_view bytes, Keys keys);
    // The same scan over the first kRawScanWindow bytes of a file.
    static std::optional<std::int64_t> scan_file(const std::filesystem::path& model, Keys keys);

    static constexpr std::uint64_t kRawScanWindow = 8ull * 1024 * 1024;
};
