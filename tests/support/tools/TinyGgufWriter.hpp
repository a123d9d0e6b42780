#pragma once

// What the tiny test-model writers share: one ggml context holding the
// tensors, one GGUF context for the metadata, fixed-seed random weights.

#include <ggml.h>
#include <gguf.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>

class TinyGgufWriter {
public:
    enum class Fill { Random, Ones, Zeros };

    TinyGgufWriter(std::size_t memory_bytes, std::uint32_t seed) : rng_(seed)
    {
        ggml_init_params params{};
        params.mem_size = memory_bytes;
        params.no_alloc = false;
        ctx_ = ggml_init(params);
        gguf_ = gguf_init_empty();
    }
    ~TinyGgufWriter()
    {
        gguf_free(gguf_);
        ggml_free(ctx_);
    }
    TinyGgufWriter(const TinyGgufWriter&) = delete;
    TinyGgufWriter& operator=(const TinyGgufWriter&) = delete;

    gguf_context* gguf() { return gguf_; }

    // An F32 tensor of one, two or four dimensions (ggml order: the fastest
    // first), filled in the order the tensors are added.
    void add_tensor(const std::string& name, std::initializer_list<std::int64_t> shape, Fill fill)
    {
        const std::int64_t* ne = shape.begin();
        ggml_tensor* t = nullptr;
        switch (shape.size()) {
        case 1: t = ggml_new_tensor_1d(ctx_, GGML_TYPE_F32, ne[0]); break;
        case 2: t = ggml_new_tensor_2d(ctx_, GGML_TYPE_F32, ne[0], ne[1]); break;
        default: t = ggml_new_tensor_4d(ctx_, GGML_TYPE_F32, ne[0], ne[1], ne[2], ne[3]); break;
        }
        ggml_set_name(t, name.c_str());
        auto* data = static_cast<float*>(t->data);
        const std::int64_t n = ggml_nelements(t);
        for (std::int64_t i = 0; i < n; ++i) {
            data[i] = fill == Fill::Ones ? 1.0f : fill == Fill::Zeros ? 0.0f : normal_(rng_);
        }
        gguf_add_tensor(gguf_, t);
    }

    // The process exit code: 0 when the file was written.
    int write(const char* output)
    {
        if (!gguf_write_to_file(gguf_, output, false)) {
            std::fprintf(stderr, "failed to write %s\n", output);
            return 1;
        }
        return 0;
    }

private:
    ggml_context* ctx_ = nullptr;
    gguf_context* gguf_ = nullptr;
    std::mt19937 rng_;
    std::normal_distribution<float> normal_{0.0f, 0.08f};
};
