/*
 * Finds a model's block count in two independent ways: through the runtime's GGUF reader, or by
 * searching the raw bytes at the front of the file for a key laid out as GGUF stores it. Both try
 * the keys in the caller's order and return an empty result when nothing fits. The reader also
 * accepts 16-bit values and falls back to tensor names; the raw scan does neither, but needs no
 * runtime function.
 */
#include "llm/GgufBlockCount.hpp"

#include "config/Utils.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <gguf.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Works from the highest byte down, so the host's byte order and alignment do not matter: 20 00 00
// 00 (hex) gives 32. The caller must check that the bytes lie inside the buffer, and `bytes` may
// be at most 8.
std::uint64_t read_le(const unsigned char* p, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | p[i];
    }
    return value;
}

} // namespace

void GgufBlockCount::ContextDeleter::operator()(gguf_context* context) const
{
    if (context != nullptr) {
        TESSARY_RUNTIME_FN(gguf_free)(context);
    }
}

std::optional<std::int64_t> GgufBlockCount::from_metadata(const fs::path& model, Keys keys)
{
    gguf_init_params params{};
    // With no ggml context requested, the reader takes in the metadata and tensor descriptions but
    // no tensor data, so large models stay cheap to open.
    params.no_alloc = true;
    params.ctx = nullptr;
    const std::string utf8 = Utils::path_to_utf8(model);
    std::unique_ptr<gguf_context, ContextDeleter> ctx(TESSARY_RUNTIME_FN(gguf_init_from_file)(utf8.c_str(), params));
    if (!ctx) {
        return std::nullopt;
    }
    for (const char* key : keys) {
        const std::int64_t id = TESSARY_RUNTIME_FN(gguf_find_key)(ctx.get(), key);
        if (id < 0) {
            continue;
        }
        // The getter has to match the stored type. A key of another type, such as a string, is
        // passed over and the next key is tried. An unsigned 64-bit value above the signed range
        // comes back negative.
        switch (TESSARY_RUNTIME_FN(gguf_get_kv_type)(ctx.get(), id)) {
        case GGUF_TYPE_UINT16: return TESSARY_RUNTIME_FN(gguf_get_val_u16)(ctx.get(), id);
        case GGUF_TYPE_INT16: return TESSARY_RUNTIME_FN(gguf_get_val_i16)(ctx.get(), id);
        case GGUF_TYPE_UINT32: return TESSARY_RUNTIME_FN(gguf_get_val_u32)(ctx.get(), id);
        case GGUF_TYPE_INT32: return TESSARY_RUNTIME_FN(gguf_get_val_i32)(ctx.get(), id);
        case GGUF_TYPE_UINT64: return static_cast<std::int64_t>(TESSARY_RUNTIME_FN(gguf_get_val_u64)(ctx.get(), id));
        case GGUF_TYPE_INT64: return TESSARY_RUNTIME_FN(gguf_get_val_i64)(ctx.get(), id);
        default: break;
        }
    }
    // No key: the largest number in any tensor name ("blk.27.") plus one.
    std::optional<std::int64_t> largest;
    const std::int64_t tensors = TESSARY_RUNTIME_FN(gguf_get_n_tensors)(ctx.get());
    for (std::int64_t i = 0; i < tensors; ++i) {
        const char* name = TESSARY_RUNTIME_FN(gguf_get_tensor_name)(ctx.get(), i);
        if (name == nullptr) {
            continue;
        }
        // -1 means "not inside a number", which keeps a real 0, as in "blk.0.", apart from no
        // digits at all.
        std::int64_t run = -1;
        for (const char* p = name;; ++p) {
            if (*p >= '0' && *p <= '9') {
                run = (run < 0 ? 0 : run) * 10 + (*p - '0');
                // The cap keeps a long run of digits from overflowing the next multiplication by
                // ten.
                if (run > (1ll << 40)) run = 1ll << 40;
            } else {
                // The terminator also ends a run, so a number at the very end of a name is counted
                // before the loop stops.
                if (run >= 0 && (!largest || run > *largest)) largest = run;
                run = -1;
                if (*p == '\0') break;
            }
        }
    }
    if (!largest) {
        return std::nullopt;
    }
    return *largest + 1;
}

std::optional<std::int64_t> GgufBlockCount::scan(std::string_view bytes, Keys keys)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    for (const char* key : keys) {
        const std::string_view needle(key);
        for (std::size_t at = bytes.find(needle); at != std::string_view::npos; at = bytes.find(needle, at + 1)) {
            // GGUF puts an 8-byte length before each key. "llama.block_count" must be preceded by
            // 17, which rejects the same text inside a longer key or in ordinary data. The test
            // for 8 keeps the read inside the buffer.
            if (at < 8 || read_le(data + at - 8, 8) != needle.size()) {
                continue;
            }
            const std::size_t type_at = at + needle.size();
            if (type_at + 4 > size) {
                continue;
            }
            const std::uint64_t type = read_le(data + type_at, 4);
            const std::size_t value_at = type_at + 4;
            const bool wide = type == 10 || type == 11;
            const bool narrow = type == 4 || type == 5;
            // A 64-bit value must be present in full although only its first four bytes are used;
            // in little-endian order those are the low half. A stored -1 therefore comes back as
            // 4294967295.
            if ((wide && value_at + 8 <= size) || (narrow && value_at + 4 <= size)) {
                return static_cast<std::int64_t>(static_cast<std::uint32_t>(read_le(data + value_at, 4)));
            }
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> GgufBlockCount::scan_file(const fs::path& model, Keys keys)
{
    // A small file is read whole, without reserving the full window.
    std::error_code ec;
    const auto file_size = fs::file_size(model, ec);
    // If the size cannot be read, the full window is allocated and trimmed after the read.
    const std::uint64_t window = ec ? kRawScanWindow : std::min<std::uint64_t>(file_size, kRawScanWindow);
    std::ifstream in(model, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string buffer(static_cast<std::size_t>(window), '\0');
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // A short read sets the stream's fail state, but gcount still tells how much arrived. Cutting
    // the buffer there keeps the zero filling out of the scan.
    buffer.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return scan(buffer, keys);
}
