#pragma once

#include "content/ImageAnalyzer.hpp"
#include "content/ImageAnalyzerSettings.hpp"
#include "content/ImageInferenceDiagnostics.hpp"
#include "llm/VisualModelCatalog.hpp"

#include <ggml.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct llama_model;
struct llama_context;
struct llama_vocab;
struct mtmd_context;
struct mtmd_bitmap;

// The local vision analyzer: a GGUF text model and its multimodal projector
// run in-process through the run-time loaded llama.cpp and mtmd libraries.
// Which files it reads is FileFamily::is_analysable_image, asked before any
// analyzer exists and without the runtime.
class LlavaImageAnalyzer : public ImageAnalyzer {
public:
    // Loads model, projector and context; throws std::runtime_error.
    LlavaImageAnalyzer(const std::filesystem::path& model_path, const std::filesystem::path& mmproj_path,
                       VisualPromptPolicy policy, ImageAnalyzerSettings settings);
    LlavaImageAnalyzer(const std::filesystem::path& model_path, const std::filesystem::path& mmproj_path,
                       VisualPromptPolicy policy);
    ~LlavaImageAnalyzer() override;
    LlavaImageAnalyzer(const LlavaImageAnalyzer&) = delete;
    LlavaImageAnalyzer& operator=(const LlavaImageAnalyzer&) = delete;

    ImageAnalysisResult analyze(const std::filesystem::path& image_path) override;

    static std::string trim(std::string text);
    static std::string sanitize_filename(const std::string& text, std::size_t max_words, std::size_t max_length);
    static std::string slugify(const std::string& text);
    static std::string normalize_filename(const std::string& stem, const std::filesystem::path& image_path);

    // Creates (or re-creates) the context from n_ctx_ and n_batch_, with
    // smaller sizes when that fails; ends with a context reset.
    void initialize_context();
    // Empties the context so the next inference starts from nothing.
    void reset_context_state();

    std::string infer_text(mtmd_bitmap* bitmap, std::string_view system_prompt, const std::string& user_prompt,
                           int max_output_tokens, ImageInferenceDiagnostics* diagnostics);
    static void mtmd_log_callback(ggml_log_level level, const char* text, void* user_data);

    // What the constructor reached (for the probe, the benchmark and tests).
    int context_size() const { return n_ctx_; }
    int batch_size() const { return n_batch_; }
    bool text_on_gpu() const { return text_on_gpu_; }
    bool mmproj_on_gpu() const { return mmproj_on_gpu_; }
    int gpu_layers() const { return gpu_layers_; }

    static constexpr int kDefaultVisualGpuBatchSize = 512;
    static constexpr int kVisualBatchEmergencySize = 128;

private:
    bool load_projector(bool use_gpu);
    bool try_create_context(int context_size, int batch_size);
    void release();

    llama_model* model_ = nullptr;
    llama_context* ctx_ = nullptr;
    mtmd_context* mtmd_ctx_ = nullptr;
    const llama_vocab* vocab_ = nullptr;
    std::filesystem::path model_path_;
    std::filesystem::path mmproj_path_;
    std::optional<bool> visual_gpu_env_;
    std::int32_t n_ctx_ = 0;
    std::int32_t n_batch_ = 0;
    bool text_on_gpu_ = false;
    bool mmproj_on_gpu_ = false;
    std::int32_t image_batches_done_ = 0;
    std::int32_t image_batches_total_ = 0;
    ImageAnalyzerSettings settings_;
    VisualPromptPolicy prompt_policy_;
    int gpu_layers_ = 0;
};
