/*
 * Checks how many model layers are offloaded to the GPU from its memory figures, the model file
 * size and the block count, and how that decision is put into words. The block count can come from
 * a raw byte scan, so small helpers build the binary key entries that the scan reads.
 */
#include "llm/MetalGpuLayerEstimate.hpp"

#include <gtest/gtest.h>

#include <cstring>

using Estimate = MetalGpuLayerEstimate;

namespace {

constexpr std::uint64_t kGiB = 1ull << 30;

Estimate::MemoryMetrics device(std::uint64_t total, std::uint64_t free)
{
    return {"Apple M9", total, free, "backend"};
}

// Writes the low byte first, whatever the byte order of the host: le(28, 4) gives 1c 00 00 00.
std::string le(std::uint64_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
}

// Entry layout: eight bytes of key length, the key, four bytes of type, then the value.
// value_bytes is separate from the type so that a test can write a value that is too short.
std::string kv(const std::string& key, std::uint32_t type, std::uint64_t value, int value_bytes)
{
    return le(key.size(), 8) + key + le(type, 4) + le(value, value_bytes);
}

} // namespace

TEST(MetalGpuLayerEstimate, LayersFollowTheMemoryHeadroom)
{
    const struct {
        const char* name;
        Estimate::MemoryMetrics metrics;
        // An absent size or block count means unknown and leads to -1, whereas a size of 0 is a
        // known value and leads to 0 layers.
        std::optional<std::uint64_t> size;
        std::optional<std::int64_t> blocks;
        int layers;
        const char* reason;
    } cases[] = {
        {"whole model fits", device(16 * kGiB, 10 * kGiB), 4 * kGiB, 32, 32, "estimated from GPU memory headroom"},
        {"part of a large model", device(16 * kGiB, 10 * kGiB), 40 * kGiB, 80, 14, "estimated from GPU memory headroom"},
        {"free 0 uses 0.6 of total", device(16 * kGiB, 0), 40 * kGiB, 80, 13, "estimated from GPU memory headroom"},
        {"less than a layer still offloads one", device(1 * kGiB, 1 * kGiB), 40 * kGiB, 2, 1,
         "estimated from GPU memory headroom"},
        {"no metrics", device(0, 0), 4 * kGiB, 32, -1, "no GPU memory metrics available"},
        {"no file size", device(16 * kGiB, 10 * kGiB), std::nullopt, 32, -1, "model file size unavailable"},
        {"no block count", device(16 * kGiB, 10 * kGiB), 4 * kGiB, std::nullopt, -1, "model block count not found"},
        {"zero block count", device(16 * kGiB, 10 * kGiB), 4 * kGiB, 0, -1, "model block count not found"},
        {"empty model file", device(16 * kGiB, 10 * kGiB), 0, 32, 0, "insufficient GPU memory budget"},
    };
    for (const auto& c : cases) {
        const auto e = Estimate::estimate(c.metrics, c.size, c.blocks);
        EXPECT_EQ(e.layers, c.layers) << c.name;
        EXPECT_EQ(e.reason, c.reason) << c.name;
    }
}

TEST(MetalGpuLayerEstimate, DescribesTheDecisionInOneLine)
{
    EXPECT_EQ(Estimate::describe(device(16 * kGiB, 10 * kGiB), {32, "estimated from GPU memory headroom"}),
              "Metal device 'Apple M9' total 16384.0 MiB, free 10240.0 MiB -> n_gpu_layers=32 (estimated from GPU "
              "memory headroom, metrics=backend)");
    // An empty device name is printed as GPU, and -1 is shown as auto.
    EXPECT_EQ(Estimate::describe({"", 0, 0, "system"}, {-1, "no GPU memory metrics available"}),
              "Metal device 'GPU' total 0.0 MiB, free 0.0 MiB -> n_gpu_layers=auto (-1) (no GPU memory metrics "
              "available, metrics=system)");
}

TEST(MetalGpuLayerEstimate, RawScanFindsALengthPrefixedBlockCount)
{
    const std::string junk(64, 'x');
    // The junk after the entry would alter the result if more than the four value bytes were read.
    EXPECT_EQ(Estimate::scan_block_count(junk + kv("qwen2.block_count", 4, 28, 4) + junk), 28);
    EXPECT_EQ(Estimate::scan_block_count(junk + kv("llama.block_count", 10, 40, 8)), 40);
    // The earliest key of the list wins over one found earlier in the file.
    EXPECT_EQ(Estimate::scan_block_count(junk + kv("block_count", 4, 7, 4) + kv("llama.n_layer", 5, 9, 4)), 9);
    // Wrong length prefix, unaccepted type, value cut off, key at the very start: nothing.
    EXPECT_FALSE(Estimate::scan_block_count(junk + le(3, 8) + "llama.block_count" + le(4, 4) + le(5, 4)).has_value());
    EXPECT_FALSE(Estimate::scan_block_count(junk + kv("llama.block_count", 8, 5, 4)).has_value());
    // This type takes eight value bytes, as in the 40 case above, and only four are present.
    EXPECT_FALSE(Estimate::scan_block_count(junk + kv("llama.block_count", 10, 5, 4)).has_value());
    EXPECT_FALSE(Estimate::scan_block_count("llama.block_count" + le(4, 4) + le(5, 4)).has_value());
    EXPECT_FALSE(Estimate::scan_block_count("").has_value());
}
