// Writes a tiny multimodal projector GGUF for tests: a plain ViT image encoder
// (32 px images, 8 px patches, so 16 image tokens; 2 blocks, 32 wide) with a
// two-layer MLP projector, fixed-seed random weights. About 120 kilobytes;
// an image is encoded in milliseconds on the CPU.
//
//   make_tiny_mmproj <output.gguf> [--text-embd N]
//
// The projector's output width must equal the text model's embedding width:
// --text-embd defaults to that of the tiny test model (64).

#include "TinyGgufWriter.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

constexpr int kImageSize = 32;
constexpr int kPatchSize = 8;
constexpr int kEmbd = 32;
constexpr int kHeads = 4;
constexpr int kFeedForward = 64;
constexpr int kLayers = 2;
constexpr int kPatches = (kImageSize / kPatchSize) * (kImageSize / kPatchSize);

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output.gguf> [--text-embd N]\n", argv[0]);
        return 2;
    }
    const char* output = argv[1];
    int text_embd = 64;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--text-embd") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            text_embd = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "unknown or incomplete option %s\n", argv[i]);
            return 2;
        }
    }

    TinyGgufWriter writer(16 * 1024 * 1024, 20261222u);
    gguf_context* gguf = writer.gguf();
    gguf_set_val_str(gguf, "general.architecture", "clip");
    gguf_set_val_str(gguf, "general.name", "tessary-tiny-projector");
    gguf_set_val_u32(gguf, "general.alignment", 32);
    gguf_set_val_bool(gguf, "clip.has_vision_encoder", true);
    gguf_set_val_str(gguf, "clip.projector_type", "mlp");
    gguf_set_val_bool(gguf, "clip.use_gelu", true);
    gguf_set_val_u32(gguf, "clip.vision.image_size", kImageSize);
    gguf_set_val_u32(gguf, "clip.vision.patch_size", kPatchSize);
    gguf_set_val_u32(gguf, "clip.vision.embedding_length", kEmbd);
    gguf_set_val_u32(gguf, "clip.vision.feed_forward_length", kFeedForward);
    gguf_set_val_u32(gguf, "clip.vision.block_count", kLayers);
    gguf_set_val_u32(gguf, "clip.vision.projection_dim", static_cast<uint32_t>(text_embd));
    gguf_set_val_u32(gguf, "clip.vision.attention.head_count", kHeads);
    gguf_set_val_f32(gguf, "clip.vision.attention.layer_norm_epsilon", 1e-5f);
    const float mean[3] = {0.5f, 0.5f, 0.5f};
    const float deviation[3] = {0.5f, 0.5f, 0.5f};
    gguf_set_arr_data(gguf, "clip.vision.image_mean", GGUF_TYPE_FLOAT32, mean, 3);
    gguf_set_arr_data(gguf, "clip.vision.image_std", GGUF_TYPE_FLOAT32, deviation, 3);

    using Fill = TinyGgufWriter::Fill;
    const auto add_tensor = [&writer](const std::string& name, std::initializer_list<int64_t> shape, Fill fill) {
        writer.add_tensor(name, shape, fill);
    };

    // Patch embedding as a convolution: kernel width, height, colour channels, outputs.
    add_tensor("v.patch_embd.weight", {kPatchSize, kPatchSize, 3, kEmbd}, Fill::Random);
    add_tensor("v.patch_embd.bias", {kEmbd}, Fill::Zeros);
    add_tensor("v.position_embd.weight", {kEmbd, kPatches}, Fill::Random);
    add_tensor("v.pre_ln.weight", {kEmbd}, Fill::Ones);
    add_tensor("v.pre_ln.bias", {kEmbd}, Fill::Zeros);
    for (int layer = 0; layer < kLayers; ++layer) {
        const std::string p = "v.blk." + std::to_string(layer) + ".";
        for (const char* part : {"attn_q", "attn_k", "attn_v", "attn_out"}) {
            add_tensor(p + part + ".weight", {kEmbd, kEmbd}, Fill::Random);
            add_tensor(p + part + ".bias", {kEmbd}, Fill::Zeros);
        }
        add_tensor(p + "ln1.weight", {kEmbd}, Fill::Ones);
        add_tensor(p + "ln1.bias", {kEmbd}, Fill::Zeros);
        add_tensor(p + "ln2.weight", {kEmbd}, Fill::Ones);
        add_tensor(p + "ln2.bias", {kEmbd}, Fill::Zeros);
        add_tensor(p + "ffn_up.weight", {kEmbd, kFeedForward}, Fill::Random);
        add_tensor(p + "ffn_up.bias", {kFeedForward}, Fill::Zeros);
        add_tensor(p + "ffn_down.weight", {kFeedForward, kEmbd}, Fill::Random);
        add_tensor(p + "ffn_down.bias", {kEmbd}, Fill::Zeros);
    }
    // The projector: encoder width to text width, GELU, text width to text width.
    add_tensor("mm.0.weight", {kEmbd, text_embd}, Fill::Random);
    add_tensor("mm.0.bias", {text_embd}, Fill::Zeros);
    add_tensor("mm.2.weight", {text_embd, text_embd}, Fill::Random);
    add_tensor("mm.2.bias", {text_embd}, Fill::Zeros);

    return writer.write(output);
}
