// Writes a tiny llama-architecture GGUF model for tests: 2 layers, 64 wide,
// a vocabulary of printable ASCII characters (so every answer is valid text),
// fixed-seed random weights. About half a megabyte; answers in milliseconds.
//
//   make_tiny_gguf <output.gguf> [--with-chat-template]
//                  [--embd N] [--layers N] [--feed-forward N] [--heads N]
//
// The size options write a larger model of the same kind (for benchmarks:
// --embd 512 --layers 8 --feed-forward 1536 gives about 27 million
// parameters); without them the output is the tiny test model.

#include "TinyGgufWriter.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// These four sizes are defaults that main's options may overwrite. Metadata, memory size and
// tensor shapes are all derived from them afterwards, so they must not change once the writer
// exists.
int kEmbd = 64;
int kLayers = 2;
int kHeads = 4;
int kFeedForward = 128;
// Goes into the metadata alone: positions are rotary, so no tensor has a size that depends on it.
constexpr int kContext = 4096;

// Token types as the GGUF vocabulary defines them.
constexpr int kTypeNormal = 1;
constexpr int kTypeUnknown = 2;
constexpr int kTypeControl = 3;
constexpr int kTypeByte = 6;

// The doubled backslashes leave a \n escape for the template engine to turn into a line break. The
// role marks are not vocabulary entries of their own.
constexpr const char* kChatTemplate =
    "{% for message in messages %}"
    "{{ '<|im_start|>' + message['role'] + '\\n' + message['content'] + '<|im_end|>' + '\\n' }}"
    "{% endfor %}"
    "{% if add_generation_prompt %}{{ '<|im_start|>assistant\\n' }}{% endif %}";

// Three parallel arrays in which the index is the token id; add() grows them together, as the
// tokenizer metadata needs equal lengths.
struct Vocabulary {
    std::vector<std::string> tokens;
    std::vector<float> scores;
    std::vector<int32_t> types;

    void add(std::string text, int type)
    {
        tokens.push_back(std::move(text));
        scores.push_back(0.0f);
        types.push_back(type);
    }
};

// The order fixes the ids: 0 to 2 are the special tokens that main names by number, 3 is the space
// mark, 4 to 97 are the 94 characters from '!' to '~', and 98 and 99 are newline and tab. That
// makes 100 tokens; new ones belong at the end, or the ids after them shift.
Vocabulary make_vocabulary()
{
    Vocabulary vocab;
    vocab.add("<unk>", kTypeUnknown);
    vocab.add("<s>", kTypeControl);
    vocab.add("</s>", kTypeControl);
    vocab.add("\xE2\x96\x81", kTypeNormal); // the word-boundary mark stands for a space
    for (int c = 0x21; c <= 0x7E; ++c) {
        vocab.add(std::string(1, static_cast<char>(c)), kTypeNormal);
    }
    vocab.add("<0x0A>", kTypeByte);
    vocab.add("<0x09>", kTypeByte);
    return vocab;
}

} // namespace

// Settles the options first, then sizes the writer, sets the metadata and adds the tensors before
// writing the file. Exit code 2 means bad arguments, 1 a failed write and 0 success.
int main(int argc, char** argv)
{
    const auto usage = [&](std::FILE* stream) {
        std::fprintf(stream,
                     "usage: %s <output.gguf> [--with-chat-template] [--embd N] [--layers N] [--feed-forward N] "
                     "[--heads N]\n",
                     argv[0]);
    };
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        usage(stdout);
        return 0;
    }
    // An option in the place of the file name is a mistake, not a model named after it.
    if (argc < 2 || argv[1][0] == '-') {
        usage(stderr);
        return 2;
    }
    const char* output = argv[1];
    bool with_template = false;
    for (int i = 2; i < argc; ++i) {
        // Reads the value after the current option and moves i past it, so the loop does not take
        // the number for an option. atoi gives 0 for text that is not a number, which the same
        // test rejects along with zero and negative values.
        const auto number = [&](int& field) {
            if (i + 1 >= argc || std::atoi(argv[i + 1]) <= 0) {
                std::fprintf(stderr, "%s needs a positive number\n", argv[i]);
                std::exit(2);
            }
            field = std::atoi(argv[++i]);
        };
        if (std::strcmp(argv[i], "--with-chat-template") == 0) {
            with_template = true;
        } else if (std::strcmp(argv[i], "--embd") == 0) {
            number(kEmbd);
        } else if (std::strcmp(argv[i], "--layers") == 0) {
            number(kLayers);
        } else if (std::strcmp(argv[i], "--feed-forward") == 0) {
            number(kFeedForward);
        } else if (std::strcmp(argv[i], "--heads") == 0) {
            number(kHeads);
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // Each head gets an equal share of the width, 64 / 4 = 16 by default, and that quotient is
    // also written as the rotary dimension count.
    if (kEmbd % kHeads != 0) {
        std::fprintf(stderr, "--embd must be a multiple of --heads\n");
        return 2;
    }

    const Vocabulary vocab = make_vocabulary();
    const int n_vocab = static_cast<int>(vocab.tokens.size());

    // Room for every tensor: the per-layer weights plus embeddings and output.
    const std::size_t floats = static_cast<std::size_t>(kLayers) *
                                   (4u * kEmbd * kEmbd + 3u * kEmbd * kFeedForward + 2u * kEmbd) +
                               2u * static_cast<std::size_t>(kEmbd) * n_vocab + kEmbd;
    // The ggml context has a fixed size, so it must hold all tensor data plus a header for each
    // tensor. There are 9 tensors per layer and 3 outside the layers; the 8 leaves room for a few
    // more. The default sizes need 95,040 floats, about 380 kB, so the 16 MiB floor applies; the
    // larger benchmark model exceeds it. A new tensor kind must be added to this sum.
    const std::size_t memory =
        std::max<std::size_t>(16 * 1024 * 1024, floats * sizeof(float) +
                                                    (9u * kLayers + 8u) * ggml_tensor_overhead() + 1024 * 1024);
    // The fixed seed makes runs with the same sizes draw the same weights.
    TinyGgufWriter writer(memory, 20261221u);
    gguf_context* gguf = writer.gguf();
    gguf_set_val_str(gguf, "general.architecture", "llama");
    gguf_set_val_str(gguf, "general.name", "tessary-tiny-test");
    gguf_set_val_u32(gguf, "general.alignment", 32);
    gguf_set_val_u32(gguf, "llama.context_length", kContext);
    gguf_set_val_u32(gguf, "llama.embedding_length", kEmbd);
    gguf_set_val_u32(gguf, "llama.block_count", kLayers);
    gguf_set_val_u32(gguf, "llama.feed_forward_length", kFeedForward);
    gguf_set_val_u32(gguf, "llama.attention.head_count", kHeads);
    // As many key/value heads as query heads, so the key and value matrices below are square.
    gguf_set_val_u32(gguf, "llama.attention.head_count_kv", kHeads);
    gguf_set_val_u32(gguf, "llama.rope.dimension_count", kEmbd / kHeads);
    gguf_set_val_f32(gguf, "llama.rope.freq_base", 10000.0f);
    gguf_set_val_f32(gguf, "llama.attention.layer_norm_rms_epsilon", 1e-5f);
    gguf_set_val_u32(gguf, "llama.vocab_size", static_cast<uint32_t>(n_vocab));

    gguf_set_val_str(gguf, "tokenizer.ggml.model", "llama");
    // The pointers refer into vocab's strings, so vocab must stay unchanged until the array is
    // set.
    std::vector<const char*> token_ptrs;
    for (const auto& t : vocab.tokens) token_ptrs.push_back(t.c_str());
    gguf_set_arr_str(gguf, "tokenizer.ggml.tokens", token_ptrs.data(), token_ptrs.size());
    gguf_set_arr_data(gguf, "tokenizer.ggml.scores", GGUF_TYPE_FLOAT32, vocab.scores.data(), vocab.scores.size());
    gguf_set_arr_data(gguf, "tokenizer.ggml.token_type", GGUF_TYPE_INT32, vocab.types.data(), vocab.types.size());
    gguf_set_val_u32(gguf, "tokenizer.ggml.unknown_token_id", 0);
    gguf_set_val_u32(gguf, "tokenizer.ggml.bos_token_id", 1);
    gguf_set_val_u32(gguf, "tokenizer.ggml.eos_token_id", 2);
    gguf_set_val_bool(gguf, "tokenizer.ggml.add_bos_token", true);
    gguf_set_val_bool(gguf, "tokenizer.ggml.add_eos_token", false);
    if (with_template) {
        gguf_set_val_str(gguf, "tokenizer.chat_template", kChatTemplate);
    }

    // An ne1 of 0 asks for a one-dimensional tensor. Random weights come from one generator in
    // call order, so adding or moving a random tensor changes the weights of those after it;
    // tensors of ones draw nothing.
    const auto add_tensor = [&writer](const std::string& name, int64_t ne0, int64_t ne1, bool ones) {
        const auto fill = ones ? TinyGgufWriter::Fill::Ones : TinyGgufWriter::Fill::Random;
        if (ne1 == 0) {
            writer.add_tensor(name, {ne0}, fill);
        } else {
            writer.add_tensor(name, {ne0, ne1}, fill);
        }
    };

    add_tensor("token_embd.weight", kEmbd, n_vocab, false);
    for (int layer = 0; layer < kLayers; ++layer) {
        const std::string p = "blk." + std::to_string(layer) + ".";
        // Normalisation weights are ones, so they leave the normalised values unscaled.
        add_tensor(p + "attn_norm.weight", kEmbd, 0, true);
        add_tensor(p + "attn_q.weight", kEmbd, kEmbd, false);
        add_tensor(p + "attn_k.weight", kEmbd, kEmbd, false);
        add_tensor(p + "attn_v.weight", kEmbd, kEmbd, false);
        add_tensor(p + "attn_output.weight", kEmbd, kEmbd, false);
        add_tensor(p + "ffn_norm.weight", kEmbd, 0, true);
        // The input width comes first in ggml's order: gate and up widen 64 to 128, and down
        // brings 128 back to 64.
        add_tensor(p + "ffn_gate.weight", kEmbd, kFeedForward, false);
        add_tensor(p + "ffn_down.weight", kFeedForward, kEmbd, false);
        add_tensor(p + "ffn_up.weight", kEmbd, kFeedForward, false);
    }
    add_tensor("output_norm.weight", kEmbd, 0, true);
    // The output matrix is stored separately from the token embeddings, which is why the memory
    // sum counts width times vocabulary twice.
    add_tensor("output.weight", kEmbd, n_vocab, false);

    return writer.write(output);
}
