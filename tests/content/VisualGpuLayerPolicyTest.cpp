// GPU layer decisions of the local vision model: the visual override, the
// ladder after a failed load, the memory cap and the raw layer-count scan.

#include "IsolatedTest.hpp"

#include "content/VisualGpuLayerPolicy.hpp"

#include <cstdint>
#include <string>

using namespace tessary::test;

namespace {

constexpr std::uint64_t kMiB = 1024ull * 1024ull;

// Writes the lowest byte first, so le(32, 4) gives the bytes 20 00 00 00 in hex. At most 8 bytes
// make sense for a 64-bit value.
std::string le(std::uint64_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

// One GGUF key-value pair as it is laid out in the file.
std::string kv(const std::string& key, std::uint32_t type, std::uint64_t value, int value_bytes)
{
    // An 8-byte key length, the key without a terminator, a 4-byte type and then the value. The
    // caller picks a value width that suits the type.
    return le(key.size(), 8) + key + le(type, 4) + le(value, value_bytes);
}

class VisualGpuLayerPolicyTest : public IsolatedTest {};

} // namespace

// Each step is three quarters of the one before, rounded down: 40, 30, 22 (from 22.5), 16 (from
// 16.5). The ladder stops at 1, and a start of 0 or less gives no steps at all.
TEST_F(VisualGpuLayerPolicyTest, LoadLadderShrinksToOneAndNeverZero)
{
    EXPECT_EQ(VisualGpuLayerPolicy::load_ladder(40), (std::vector<int>{40, 30, 22, 16, 12, 9, 6, 4, 3, 2, 1}));
    EXPECT_EQ(VisualGpuLayerPolicy::load_ladder(2), (std::vector<int>{2, 1}));
    EXPECT_EQ(VisualGpuLayerPolicy::load_ladder(1), (std::vector<int>{1}));
    EXPECT_TRUE(VisualGpuLayerPolicy::load_ladder(0).empty());
    EXPECT_TRUE(VisualGpuLayerPolicy::load_ladder(-1).empty());
}

// The first variable wins if it parses; otherwise the second is tried. Leading blanks and a sign
// are accepted, trailing characters are not, so "12 " falls through to "7". 2147483648 is one
// above the largest int and counts as unparsable instead of wrapping round.
TEST_F(VisualGpuLayerPolicyTest, VisualOverrideParsesWholeNumbersOnly)
{
    struct Case {
        std::optional<std::string> visual;
        std::optional<std::string> llava;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"12", "7", 12},         {" 12", std::nullopt, 12}, {"-3", std::nullopt, -3}, {"+4", std::nullopt, 4},
        {"12abc", "7", 7},       {"12 ", "7", 7},           {"", "7", 7},             {std::nullopt, "0", 0},
        {"2147483648", std::nullopt, std::nullopt},        {"abc", "x", std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.visual.value_or("<unset>") + " / " + c.llava.value_or("<unset>"));
        env().set("TESSARY_VISUAL_N_GPU_LAYERS", c.visual);
        env().set("LLAVA_N_GPU_LAYERS", c.llava);
        EXPECT_EQ(VisualGpuLayerPolicy::resolve_visual_gpu_layer_override(), c.expected);
    }
}

TEST_F(VisualGpuLayerPolicyTest, MemoryCapKeepsRoomForTheProjector)
{
    struct Case {
        const char* what;
        VisualGpuLayerPolicy::MemoryCapInput input;
        int expected;
    };
    const std::uint64_t gib = 1024 * kMiB;
    // The reserve adds up to 1952 MiB. With 8 GiB free that leaves 6240 MiB, more than the 4 GiB
    // model needs, so all 32 layers fit. The last two cases differ only in the second figure, 8
    // GiB against 1 GiB, and that alone moves the result from 32 to 0.
    const Case cases[] = {
        // Reserve 600 + 200 + 512 + 640 MiB: full heuristic 32, adjusted 30.
        {"no model size: the larger heuristic", {8 * gib, 8 * gib, 600 * kMiB, std::nullopt, std::nullopt}, 32},
        {"no layer count: the larger heuristic", {8 * gib, 8 * gib, 600 * kMiB, 4 * gib, std::nullopt}, 32},
        {"room for every layer", {8 * gib, 8 * gib, 600 * kMiB, 4 * gib, 32}, 32},
        // 2144 MiB free after the reserve fit 8 layers of 221 MiB; the
        // adjusted heuristic (14) raises it.
        {"tight memory: raised to the adjusted heuristic", {4 * gib, 8 * gib, 600 * kMiB, 8 * gib, 40}, 14},
        {"free below the reserve", {1 * gib, 8 * gib, 600 * kMiB, 8 * gib, 40}, 32},
        {"small device", {1 * gib, 1 * gib, 600 * kMiB, 8 * gib, 40}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VisualGpuLayerPolicy::memory_cap(c.input), c.expected);
    }
}

TEST_F(VisualGpuLayerPolicyTest, RawScanFindsTheFirstLengthPrefixedKey)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<int> expected;
    };
    // A key counts only if the 8 bytes before it hold its exact length, here 17 for
    // "llama.block_count"; the entry claiming 99 is skipped and the scan goes on to the one with
    // 9. Keys are tried in the policy's own order, so "llama.n_layer" wins over an earlier
    // "block_count". Type 10 needs 8 value bytes, so 4 are too few.
    const Case cases[] = {
        {"u32 value", "GGUF" + kv("llama.block_count", 4, 32, 4), 32},
        {"u64 value", "GGUF" + kv("qwen2.block_count", 10, 28, 8), 28},
        {"table order wins over file order", kv("block_count", 4, 5, 4) + kv("llama.n_layer", 5, 24, 4), 24},
        {"wrong length prefix skipped",
         le(99, 8) + "llama.block_count" + le(4, 4) + le(7, 4) + kv("llama.block_count", 4, 9, 4), 9},
        {"string type not counted", kv("llama.block_count", 8, 3, 8), std::nullopt},
        {"too few bytes after the type", "GGUF" + le(17, 8) + "llama.block_count" + le(10, 4) + le(1, 4),
         std::nullopt},
        {"nothing at the very start", std::string("llama.block_count") + le(4, 4) + le(7, 4), std::nullopt},
        {"no key", std::string(64, '\0'), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VisualGpuLayerPolicy::scan_layer_count(c.bytes), c.expected);
    }
}
