// The local vision analyzer on the real runtime with the tiny text model, the
// projector side of the runtime (mtmd) replaced by fakes through the runtime's
// symbol resolver and a fake Metal device standing in for a GPU: the failure
// ladders (GPU loads, projector loads, contexts, image evaluation) that real
// files cannot be made to walk. The whole path with a real projector is
// LlavaImageAnalyzerTinyProjectorTest.

#include "ImageTestFiles.hpp"
#include "IsolatedTest.hpp"
#include "TinyModel.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"
#include "content/ContentAnalysisUnavailable.hpp"
#include "content/LlavaImageAnalyzer.hpp"
#include "content/VisualGpuLayerPolicy.hpp"
#include "llm/BackendTestHooks.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <ggml-backend.h>
#include <gguf.h>
#include <llama.h>
#include <mtmd-helper.h>
#include <mtmd.h>

#include <cstring>
#include <stdexcept>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// One object holds both directions of a test: switches that tell the fakes how to behave, and
// records of what the analyzer asked for. The defaults describe a machine without the fake GPU on
// which everything succeeds.
struct Script {
    bool fake_metal = false;
    bool fail_gpu_loads = false;
    bool projector_loads = true;
    bool projector_has_vision = true;
    bool fail_contexts = false;
    bool image_loads = true;
    // Number of coming evaluations that fail; each failure uses one up, and after that they
    // succeed.
    int fail_evals = 0;
    // The n_gpu_layers value of every model load tried, failed ones included.
    std::vector<int> load_layers;
    std::vector<bool> projector_gpu;
    // Context size and batch size of every context tried, in that order.
    std::vector<std::pair<unsigned, unsigned>> contexts;
    std::vector<int> eval_batches;
    int projector_frees = 0;
};
// The fakes are plain C functions with no room for a user pointer, so they reach their state
// through this single static object.
Script& script()
{
    static Script s;
    return s;
}

// Fetches the runtime's own function, so that a fake can pass a call on. This has to go past the
// resolver: a lookup that came back through it would find the fake again and recurse without end.
// Fn is a function type, taken with decltype from the runtime's header.
template <typename Fn>
Fn* real(const char* name)
{
    return reinterpret_cast<Fn*>(UnixGgmlRuntime::library_symbol(name));
}

// The addresses of these bytes serve as handles that are non-null and distinct from each other.
// There is no runtime object behind them, so a function that may receive one needs a fake; the
// real one would read the byte as its own structure.
char registry_tag, device_tag, projector_tag, bitmap_tag, chunks_tag;
auto* const kRegistry = reinterpret_cast<ggml_backend_reg_t>(&registry_tag);
auto* const kDevice = reinterpret_cast<ggml_backend_dev_t>(&device_tag);
auto* const kProjector = reinterpret_cast<mtmd_context*>(&projector_tag);
auto* const kBitmap = reinterpret_cast<mtmd_bitmap*>(&bitmap_tag);
auto* const kChunks = reinterpret_cast<mtmd_input_chunks*>(&chunks_tag);

ggml_backend_reg_t fake_reg_by_name(const char* name)
{
    // Other backend names still go to the real registry, so the CPU backend keeps working.
    if (script().fake_metal && std::strcmp(name, "Metal") == 0) return kRegistry;
    return real<decltype(ggml_backend_reg_by_name)>("ggml_backend_reg_by_name")(name);
}
size_t fake_reg_dev_count(ggml_backend_reg_t reg)
{
    return reg == kRegistry ? 1 : real<decltype(ggml_backend_reg_dev_count)>("ggml_backend_reg_dev_count")(reg);
}
ggml_backend_dev_t fake_reg_dev_get(ggml_backend_reg_t reg, size_t i)
{
    return reg == kRegistry ? kDevice : real<decltype(ggml_backend_reg_dev_get)>("ggml_backend_reg_dev_get")(reg, i);
}
void fake_dev_memory(ggml_backend_dev_t dev, size_t* free, size_t* total)
{
    // Fixed figures, 10 GiB free of 16 GiB, keep the choice of layers independent of the machine
    // running the tests.
    if (dev == kDevice) {
        *free = 10ull << 30;
        *total = 16ull << 30;
        return;
    }
    real<decltype(ggml_backend_dev_memory)>("ggml_backend_dev_memory")(dev, free, total);
}
const char* fake_dev_name(ggml_backend_dev_t dev)
{
    return dev == kDevice ? "Fake Metal" : real<decltype(ggml_backend_dev_name)>("ggml_backend_dev_name")(dev);
}
llama_model* fake_load(const char* path, llama_model_params params)
{
    // Recorded before the failure is decided, so that refused attempts show up in the ladder too.
    script().load_layers.push_back(params.n_gpu_layers);
    // A load with 0 layers passes even when GPU loads fail. A ladder that wrongly went down to 0
    // would therefore build an analyzer instead of failing quietly in the same way.
    if (script().fail_gpu_loads && params.n_gpu_layers != 0) return nullptr;
    return real<decltype(llama_model_load_from_file)>("llama_model_load_from_file")(path, params);
}
llama_context* fake_init(llama_model* model, llama_context_params params)
{
    script().contexts.emplace_back(params.n_ctx, params.n_batch);
    if (script().fail_contexts) return nullptr;
    return real<decltype(llama_init_from_model)>("llama_init_from_model")(model, params);
}
mtmd_context* fake_mtmd_init(const char*, const llama_model*, mtmd_context_params params)
{
    // The path is ignored and nothing is read from disk; only the wish for the GPU is kept.
    script().projector_gpu.push_back(params.use_gpu);
    return script().projector_loads ? kProjector : nullptr;
}
bool fake_support_vision(const mtmd_context*)
{
    return script().projector_has_vision;
}
void fake_mtmd_free(mtmd_context*)
{
    // The handle points at a static byte, so there is nothing to release; the count lets tests
    // tell a leak (0) from a double release (2).
    ++script().projector_frees;
}
mtmd_helper_bitmap_wrapper fake_bitmap_from_file(const mtmd_context*, const char*, bool, mtmd_helper_init_opt)
{
    return {script().image_loads ? kBitmap : nullptr, nullptr};
}
void fake_bitmap_free(mtmd_bitmap*) {}
mtmd_input_chunks* fake_chunks_init()
{
    return kChunks;
}
void fake_chunks_free(mtmd_input_chunks*) {}
int32_t fake_tokenize(const mtmd_context*, mtmd_input_chunks*, const mtmd_input_text*, const mtmd_bitmap* const*,
                      size_t)
{
    // Zero is the runtime's code for success. The chunks stay untouched, as the other fakes never
    // look into them.
    return 0;
}
size_t fake_n_tokens(const mtmd_input_chunks*)
{
    // Small enough to fit the smallest context with which these tests analyze an image, 512
    // tokens.
    return 16;
}
// Evaluates one real token, so that generation has logits to work from.
int32_t fake_eval(mtmd_context*, llama_context* ctx, const mtmd_input_chunks*, llama_pos, llama_seq_id, int32_t batch,
                  bool, llama_pos* n_past)
{
    // Recorded first, so a failed batch size is listed as well. With fail_evals at 2, the first
    // two calls return 1 and the third decodes.
    script().eval_batches.push_back(batch);
    if (script().fail_evals > 0) {
        --script().fail_evals;
        return 1;
    }
    // The batch only borrows the address of this local token, which is fine because the decoding
    // ends before the function returns. The position reported back is 1, matching the one token
    // now in the context, so generation continues right behind it.
    llama_token token = 1;
    *n_past = 1;
    return real<decltype(llama_decode)>("llama_decode")(
        ctx, real<decltype(llama_batch_get_one)>("llama_batch_get_one")(&token, 1));
}

// Returning null means that there is no fake for the name and the real symbol is to be used; the
// tiny text model depends on that.
void* resolve(const char* name)
{
    // The casts to void* switch off type checking: a fake whose signature drifts from the
    // runtime's header still compiles and then breaks at the call. Names must match the exported
    // symbols exactly.
    static const std::pair<const char*, void*> fakes[] = {
        {"ggml_backend_reg_by_name", reinterpret_cast<void*>(&fake_reg_by_name)},
        {"ggml_backend_reg_dev_count", reinterpret_cast<void*>(&fake_reg_dev_count)},
        {"ggml_backend_reg_dev_get", reinterpret_cast<void*>(&fake_reg_dev_get)},
        {"ggml_backend_dev_memory", reinterpret_cast<void*>(&fake_dev_memory)},
        {"ggml_backend_dev_name", reinterpret_cast<void*>(&fake_dev_name)},
        {"llama_model_load_from_file", reinterpret_cast<void*>(&fake_load)},
        {"llama_init_from_model", reinterpret_cast<void*>(&fake_init)},
        {"mtmd_init_from_file", reinterpret_cast<void*>(&fake_mtmd_init)},
        {"mtmd_support_vision", reinterpret_cast<void*>(&fake_support_vision)},
        {"mtmd_free", reinterpret_cast<void*>(&fake_mtmd_free)},
        {"mtmd_helper_bitmap_init_from_file", reinterpret_cast<void*>(&fake_bitmap_from_file)},
        {"mtmd_bitmap_free", reinterpret_cast<void*>(&fake_bitmap_free)},
        {"mtmd_input_chunks_init", reinterpret_cast<void*>(&fake_chunks_init)},
        {"mtmd_input_chunks_free", reinterpret_cast<void*>(&fake_chunks_free)},
        {"mtmd_tokenize", reinterpret_cast<void*>(&fake_tokenize)},
        {"mtmd_helper_get_n_tokens", reinterpret_cast<void*>(&fake_n_tokens)},
        {"mtmd_helper_eval_chunks", reinterpret_cast<void*>(&fake_eval)},
    };
    for (const auto& [fake, address] : fakes) {
        if (std::strcmp(fake, name) == 0) return address;
    }
    return nullptr;
}

// The runtime is loaded once for the suite, while the script, the environment and the folder are
// renewed for each test.
class LlavaImageAnalyzerRuntimeTest : public IsolatedTest {
protected:
    static void SetUpTestSuite()
    {
        // The resolver goes in before loading, so that lookups made during the loading already
        // pass through it.
        TestHooks::set_runtime_symbol_resolver(&resolve);
        ensure_runtime_loaded();
    }

    void SetUp() override
    {
        IsolatedTest::SetUp();
        // The script is static and outlives a test, so switches and records of the previous one
        // must be cleared.
        script() = Script{};
        // Settings from the developer's own shell would otherwise steer the choice of backend and
        // layers.
        for (const char* name : {"TESSARY_GPU_BACKEND", "LLAMA_ARG_DEVICE", "GGML_DISABLE_CUDA",
                                 "TESSARY_N_GPU_LAYERS", "LLAMA_CPP_N_GPU_LAYERS", "TESSARY_VISUAL_USE_GPU",
                                 "TESSARY_VISUAL_N_GPU_LAYERS", "LLAVA_N_GPU_LAYERS"}) {
            env().set(name, std::nullopt);
        }
        dir_ = env().make_dir("vision");
        // The projector loader is a fake that reads no file, so these bytes need not form a valid
        // projector.
        write_bytes(dir_ / "mmproj.gguf", "GGUF projector stand-in");
    }

    // All loading happens while the analyzer is constructed, so a failed load surfaces here as an
    // exception and not later in analyze.
    std::unique_ptr<LlavaImageAnalyzer> build(ImageAnalyzerSettings settings = small()) const
    {
        return std::make_unique<LlavaImageAnalyzer>(TinyModel::path(TinyModel::ChatTemplate::With), dir_ / "mmproj.gguf",
                                                    VisualPromptPolicy::SystemPrompts, settings);
    }

    static ImageAnalyzerSettings small()
    {
        ImageAnalyzerSettings settings;
        settings.context_tokens = 512;
        settings.max_output_tokens = 8;
        settings.threads = 2;
        return settings;
    }

    // Returns the message of a failed construction. If construction succeeds, the marker returned
    // matches no expected message, so the comparison fails visibly. Exceptions that are not
    // runtime_error pass through and fail the test.
    std::string failure(ImageAnalyzerSettings settings = small()) const
    {
        try {
            build(settings);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "<built>";
    }

    fs::path dir_;
};

} // namespace

TEST_F(LlavaImageAnalyzerRuntimeTest, AnalyzesAnImageThroughBothPasses)
{
    const fs::path photo = dir_ / "photo.jpg";
    write_image(photo, gradient_image(64, 48), "jpeg");
    auto analyzer = build();
    EXPECT_FALSE(analyzer->text_on_gpu());
    // The batch size is limited by the context, which is 512 tokens in small().
    EXPECT_EQ(analyzer->batch_size(), 512);

    const auto result = analyzer->analyze(photo);
    EXPECT_TRUE(result.suggested_name.ends_with(".jpg")) << result.suggested_name;
    // Longer than ".jpg" alone, so the stem is not empty.
    EXPECT_GT(result.suggested_name.size(), 4u);
    EXPECT_TRUE(result.timing_available);
    EXPECT_TRUE(result.describe.has_image);
    EXPECT_FALSE(result.filename.has_image);
    EXPECT_EQ(result.batch_size, 512);
    // The second pass carries no image but is evaluated through the same runtime function, so one
    // analysis leaves two entries.
    EXPECT_EQ(script().eval_batches, (std::vector<int>{512, 512}));
    // Two analyses in a row work on an emptied context each time.
    EXPECT_NO_THROW(analyzer->analyze(photo));
}

TEST_F(LlavaImageAnalyzerRuntimeTest, AnImageTheRuntimeCannotLoadIsUnavailable)
{
    script().image_loads = false;
    auto analyzer = build();
    const fs::path photo = dir_ / "unreadable.jpg";
    write_bytes(photo, "not a jpeg");
    try {
        analyzer->analyze(photo);
        FAIL() << "expected ContentAnalysisUnavailable";
    } catch (const ContentAnalysisUnavailable& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to load image for visual analysis: " + Utils::path_to_utf8(photo));
    }
    // The load failure must end the analysis before anything is evaluated.
    EXPECT_TRUE(script().eval_batches.empty());
}

TEST_F(LlavaImageAnalyzerRuntimeTest, FailingGpuLoadsWalkTheLadderButNeverReachZero)
{
    script().fake_metal = true;
    script().fail_gpu_loads = true;
    RuntimeLog log;
    EXPECT_EQ(failure(), "Failed to load visual text model at " +
                             Utils::path_to_utf8(TinyModel::path(TinyModel::ChatTemplate::With)));
    // The tiny model has two layers, so the ladder starts at 2 and steps to 1. There it stops,
    // although the fake would let a load with 0 layers through.
    EXPECT_EQ(script().load_layers, (std::vector<int>{2, 1}));
    EXPECT_TRUE(log.contains("Failed to load visual text model with n_gpu_layers=2; retrying with n_gpu_layers=1."))
        << log.text();
}

TEST_F(LlavaImageAnalyzerRuntimeTest, AVisualOverrideIsFinalAndTheGlobalOneIsIgnored)
{
    script().fake_metal = true;
    script().fail_gpu_loads = true;
    env().set("TESSARY_N_GPU_LAYERS", "99");
    // The value is more than the model's two layers and is still passed on unchanged. Being
    // explicit, it gets a single attempt with no ladder after it.
    env().set("TESSARY_VISUAL_N_GPU_LAYERS", "7");
    RuntimeLog log;
    EXPECT_TRUE(failure().starts_with("Failed to load visual text model at "));
    EXPECT_EQ(script().load_layers, (std::vector<int>{7}));
    EXPECT_TRUE(log.contains("Using visual-specific n_gpu_layers override=7")) << log.text();
    // The process environment was never touched.
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_N_GPU_LAYERS"), "99");
    EXPECT_FALSE(Utils::getenv_utf8("LLAMA_CPP_N_GPU_LAYERS").has_value());

    // A fresh script drops the recorded 7 and lets GPU loads succeed again. The global override of
    // 99 is still set for this second half.
    script() = Script{};
    script().fake_metal = true;
    env().set("TESSARY_VISUAL_N_GPU_LAYERS", std::nullopt);
    auto analyzer = build();
    EXPECT_EQ(script().load_layers, (std::vector<int>{2})) << "99 is the text model's override, not the visual one";
    EXPECT_TRUE(log.contains("Ignoring global n_gpu_layers override for visual analysis")) << log.text();
    EXPECT_TRUE(analyzer->text_on_gpu());
    EXPECT_TRUE(analyzer->mmproj_on_gpu());
    EXPECT_EQ(analyzer->batch_size(), 512) << "a batch of 1024 is cut to the context";
}

TEST_F(LlavaImageAnalyzerRuntimeTest, UseGpuOffKeepsEverythingOnTheCpu)
{
    script().fake_metal = true;
    // The capital letter checks that the word is matched without regard to case.
    env().set("TESSARY_VISUAL_USE_GPU", "Off");
    auto analyzer = build();
    EXPECT_EQ(script().load_layers, (std::vector<int>{0}));
    // The switch covers the projector as well as the text model.
    EXPECT_EQ(script().projector_gpu, (std::vector<bool>{false}));
    EXPECT_FALSE(analyzer->text_on_gpu());

    script() = Script{};
    script().fake_metal = true;
    env().set("TESSARY_VISUAL_USE_GPU", "sometimes");
    build();
    EXPECT_EQ(script().load_layers, (std::vector<int>{2})) << "an unrecognised word changes nothing";
}

TEST_F(LlavaImageAnalyzerRuntimeTest, RequiredBackendsAreHonouredOrRefused)
{
    script().fake_metal = true;
    ImageAnalyzerSettings cpu = small();
    cpu.required_backend = "cpu";
    build(cpu);
    // The explicit request wins over the GPU that is present.
    EXPECT_EQ(script().load_layers, (std::vector<int>{0}));

    ImageAnalyzerSettings capitals = small();
    capitals.required_backend = "CPU";
    // Just the lower-case spelling selects the CPU. "CPU" is refused like a backend that cannot be
    // had, and the message repeats the name as it was given.
    EXPECT_EQ(failure(capitals), "Requested visual backend CPU cannot run this model with the current GPU settings.");
    ImageAnalyzerSettings off = small();
    off.required_backend = "vulkan";
    // A GPU backend is required while the GPU is switched off. The contradiction is reported
    // instead of quietly running on the CPU.
    off.use_gpu = false;
    EXPECT_EQ(failure(off), "Requested visual backend vulkan cannot run this model with the current GPU settings.");
}

TEST_F(LlavaImageAnalyzerRuntimeTest, ProjectorFailuresReleaseEverything)
{
    script().fake_metal = true;
    script().projector_loads = false;
    RuntimeLog log;
    EXPECT_EQ(failure(), "Failed to load multimodal projector file at " + Utils::path_to_utf8(dir_ / "mmproj.gguf"));
    // The GPU is tried first and the CPU second; the error appears only after both have failed.
    EXPECT_EQ(script().projector_gpu, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.contains("Failed to load multimodal projector on GPU; retrying with CPU projector execution."));

    script() = Script{};
    // The projector loads this time and is turned down afterwards, so there is a handle to give
    // back.
    script().projector_has_vision = false;
    EXPECT_EQ(failure(), "The provided multimodal projector does not expose vision capabilities");
    // The analyzer never comes into being, yet the projector it had loaded must be released
    // exactly once.
    EXPECT_EQ(script().projector_frees, 1);
}

TEST_F(LlavaImageAnalyzerRuntimeTest, ContextCreationFallsBackToSmallerSizes)
{
    script().fake_metal = true;
    script().fail_contexts = true;
    ImageAnalyzerSettings settings = small();
    // The larger context gives the fallback room to shrink; small() has only 512 tokens.
    settings.context_tokens = 4096;
    EXPECT_EQ(failure(settings), "Failed to create llama_context (try TESSARY_VISUAL_USE_GPU=0 to force CPU)");
    // Batch and context are halved in turn: first the batch from 1024 to 512, then the context
    // from 4096 to 2048, and so on down to 1024 with a batch of 256. After five failures the
    // analyzer gives up.
    const std::vector<std::pair<unsigned, unsigned>> expected{
        {4096, 1024}, {4096, 512}, {2048, 512}, {2048, 256}, {1024, 256}};
    EXPECT_EQ(script().contexts, expected);
    // The projector was loaded before the contexts were tried, so this failure has to release it
    // too.
    EXPECT_EQ(script().projector_frees, 1);
}

TEST_F(LlavaImageAnalyzerRuntimeTest, FailedImageEvaluationOnTheGpuRetriesWithSmallerBatches)
{
    script().fake_metal = true;
    ImageAnalyzerSettings settings = small();
    // Leaves room for the full batch of 1024, which a context of 512 would cut.
    settings.context_tokens = 2048;
    auto analyzer = build(settings);
    ASSERT_EQ(analyzer->batch_size(), 1024);
    const fs::path photo = dir_ / "photo.jpg";
    write_image(photo, gradient_image(32, 32), "jpeg");

    RuntimeLog log;
    script().fail_evals = 2;
    const auto result = analyzer->analyze(photo);
    // In the first pass 1024 and 512 fail and 256 succeeds. The second pass begins at 256 straight
    // away, because the reduced size is kept.
    EXPECT_EQ(script().eval_batches, (std::vector<int>{1024, 512, 256, 256}));
    EXPECT_EQ(result.batch_size, 256);
    EXPECT_TRUE(log.contains("mtmd_helper_eval_chunks failed with n_batch=1024; retrying image eval with n_batch=512."))
        << log.text();

    // The reduced size outlasts the analysis, so the record is emptied to show where the next one
    // begins.
    script().eval_batches.clear();
    // More failures than there are sizes left to try, so no attempt can succeed.
    script().fail_evals = 4;
    try {
        analyzer->analyze(photo);
        FAIL() << "expected the evaluation failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "mtmd_helper_eval_chunks failed");
    }
    // From 256 only 128 is left to try.
    EXPECT_EQ(script().eval_batches, (std::vector<int>{256, 128}));
}

TEST_F(LlavaImageAnalyzerRuntimeTest, LayerCountComesFromCraftedMetadata)
{
    // Writes a GGUF file holding metadata only (the last argument of the write call), so no
    // tensors have to be made up. The caller fills in the keys and gets the path back.
    const auto write = [&](const std::string& name, const std::function<void(gguf_context*)>& fill) {
        gguf_context* ctx = TESSARY_RUNTIME_FN(gguf_init_empty)();
        fill(ctx);
        const fs::path path = dir_ / name;
        EXPECT_TRUE(TESSARY_RUNTIME_FN(gguf_write_to_file)(ctx, Utils::path_to_utf8(path).c_str(), true));
        TESSARY_RUNTIME_FN(gguf_free)(ctx);
        return path;
    };
    const auto u32 = write("u32.gguf", [](gguf_context* c) { TESSARY_RUNTIME_FN(gguf_set_val_u32)(c, "llama.block_count", 40); });
    // The first key has the right name but holds text, so the reader must pass over it and take
    // the 16-bit number stored under another model family's prefix.
    const auto typed = write("typed.gguf", [](gguf_context* c) {
        TESSARY_RUNTIME_FN(gguf_set_val_str)(c, "llama.block_count", "forty");
        TESSARY_RUNTIME_FN(gguf_set_val_i16)(c, "qwen2.block_count", 28);
    });
    // A count of zero is treated as no count at all, and the key is found without a family prefix.
    const auto zero = write("zero.gguf", [](gguf_context* c) { TESSARY_RUNTIME_FN(gguf_set_val_u64)(c, "block_count", 0); });
    const auto none = write("none.gguf", [](gguf_context* c) { TESSARY_RUNTIME_FN(gguf_set_val_u32)(c, "other.count", 5); });
    // Without the GGUF magic the file cannot be parsed, so the count has to come from searching
    // the raw bytes. They imitate one metadata entry: the key's length, 0x11 = 17 characters, the
    // key itself, the type number 4 for a 32-bit unsigned value, and the value 0x18 = 24. The
    // explicit lengths of 8 keep the zero bytes in the strings.
    write_bytes(dir_ / "raw.bin", std::string("XXXX") + std::string("\x11\0\0\0\0\0\0\0", 8) + "llama.block_count" +
                                      std::string("\x04\0\0\0\x18\0\0\0", 8));

    EXPECT_EQ(VisualGpuLayerPolicy::read_layer_count(u32), 40);
    EXPECT_EQ(VisualGpuLayerPolicy::read_layer_count(typed), 28);
    EXPECT_EQ(VisualGpuLayerPolicy::read_layer_count(zero), std::nullopt);
    EXPECT_EQ(VisualGpuLayerPolicy::read_layer_count(none), std::nullopt);
    EXPECT_EQ(VisualGpuLayerPolicy::read_layer_count(dir_ / "raw.bin"), 24);
    // A missing file gives no count and does not throw.
    EXPECT_EQ(VisualGpuLayerPolicy::read_layer_count(dir_ / "absent.gguf"), std::nullopt);
    // The ladder {2, 1} and the single load of {2} in the tests above rest on this count.
    EXPECT_EQ(VisualGpuLayerPolicy::read_layer_count(TinyModel::path(TinyModel::ChatTemplate::With)), 2);
}
