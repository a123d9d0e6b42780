// Resolution of the chosen visual model id into a backend, and the small
// decisions around image analysis.

#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "content/VisualLlmRuntime.hpp"

#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// One message covers a connection that is switched off, one without a model, an unknown id and an
// empty list of connections.
constexpr const char* kNotForVision =
    "The selected image-analysis API connection is missing or is not enabled for vision.";

// Creates missing parent folders first, since an ofstream does not. The temporary stream closes at
// the end of its statement, so the bytes are on disk when the function returns.
void write_file(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Removes the download URLs, the storage folder and the backend choice from the environment,
// because each of them could decide a result here. Tests that need one set it themselves.
class VisualLlmRuntimeTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        for (const char* name : {"QWEN35_4B_MODEL_URL", "QWEN35_4B_MMPROJ_URL", "TESSARY_LLM_STORAGE_DIR",
                                 "TESSARY_GPU_BACKEND"}) {
            env().set(name, std::nullopt);
        }
        dir_ = env().make_dir("models");
    }

    // Writes the file on each call and returns its path. Only the first four bytes matter to the
    // header check; the rest need not be a usable model.
    fs::path gguf(const std::string& name) const
    {
        write_file(dir_ / name, "GGUF and then anything");
        return dir_ / name;
    }

    // A connection that resolves: it names a model and is enabled for image analysis. Its API key
    // is empty, which must not prevent that. Tests copy it and spoil one field at a time.
    static CustomApiEndpoint vision_endpoint()
    {
        return {"api_1", "Vision", "", "http://127.0.0.1:9", "", "vision-model", true};
    }

    fs::path dir_;
};

} // namespace

TEST_F(VisualLlmRuntimeTest, ApiConnectionsResolveOnlyWhenCompleteAndEnabled)
{
    // A marker text: a successful resolution must leave the caller's error string alone.
    std::string error = "untouched";
    // The part of the id after "http-vision:" selects the connection by its own id, here api_1.
    auto backend = VisualLlmRuntime::resolve_active_backend("http-vision:api_1", {}, {vision_endpoint()}, &error);
    ASSERT_TRUE(backend);
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(std::string(backend->descriptor->id), "http-vision");
    // A remote model has no local files, so the backend carries an endpoint and an empty artifact
    // list.
    EXPECT_TRUE(backend->artifacts.empty());
    ASSERT_TRUE(backend->endpoint);
    EXPECT_EQ(backend->endpoint->model, "vision-model");
    EXPECT_EQ(backend->endpoint->api_key, "");

    // Each copy breaks exactly one condition, so neither refusal can hide the absence of the
    // other.
    auto switched_off = vision_endpoint();
    switched_off.image_analysis_enabled = false;
    auto no_model = vision_endpoint();
    no_model.model.clear();
    for (const auto& endpoint : {switched_off, no_model}) {
        error.clear();
        EXPECT_FALSE(VisualLlmRuntime::resolve_active_backend("http-vision:api_1", {}, {endpoint}, &error));
        EXPECT_EQ(error, kNotForVision);
    }
    error.clear();
    // The connection itself is complete, but its id is api_1 and not api_2.
    EXPECT_FALSE(VisualLlmRuntime::resolve_active_backend("http-vision:api_2", {}, {vision_endpoint()}, &error));
    EXPECT_EQ(error, kNotForVision);
    // The shorter forms pass no connections at all.
    error.clear();
    EXPECT_FALSE(VisualLlmRuntime::resolve_active_backend("http-vision:api_1", {}, &error));
    EXPECT_EQ(error, kNotForVision);
    error.clear();
    EXPECT_FALSE(VisualLlmRuntime::resolve_active_backend("http-vision:api_1", &error));
    EXPECT_EQ(error, kNotForVision);
}

TEST_F(VisualLlmRuntimeTest, CustomPairsAreCheckedFileByFile)
{
    const fs::path model = gguf("model.gguf");
    const fs::path projector = gguf("mmproj.gguf");
    // Shares its first two bytes with the GGUF magic and differs from the third on, so a check of
    // only the beginning would accept it.
    write_file(dir_ / "not-gguf.bin", "GGML....");
    const std::string model_text = Utils::path_to_utf8(model);
    const std::string projector_text = Utils::path_to_utf8(projector);
    const std::string bad = Utils::path_to_utf8(dir_ / "not-gguf.bin");
    const std::string missing = Utils::path_to_utf8(dir_ / "missing.gguf");
    const std::string folder = Utils::path_to_utf8(dir_);

    // The rows also fix the order of the checks. An entry with a missing model file and no
    // projector gets the projector message, so that check comes before any file access. A folder
    // given as the model exists but has no header, so it counts as invalid and not as missing.
    struct Case {
        const char* what;
        CustomLLM llm;
        std::string id;
        std::string error; // empty: resolves
    };
    const Case cases[] = {
        {"complete pair", {"llm_1", "Mine", "", model_text, projector_text}, "custom:llm_1", ""},
        {"unknown id", {"llm_1", "Mine", "", model_text, projector_text}, "custom:llm_2",
         "Selected custom visual LLM is missing or invalid. Please re-select it."},
        {"no name", {"llm_1", "", "", model_text, projector_text}, "custom:llm_1",
         "Selected custom visual LLM is missing or invalid. Please re-select it."},
        {"no projector, before any file is looked at", {"llm_1", "Mine", "", missing, ""}, "custom:llm_1",
         "Custom visual LLM requires both a model file and an MMProj file. Edit the custom LLM entry and add an "
         "MMProj file."},
        {"model without the magic", {"llm_1", "Mine", "", bad, projector_text}, "custom:llm_1",
         "Custom visual LLM model file is invalid or incomplete: " + bad},
        {"model is a folder", {"llm_1", "Mine", "", folder, projector_text}, "custom:llm_1",
         "Custom visual LLM model file is invalid or incomplete: " + folder},
        {"missing model", {"llm_1", "Mine", "", missing, projector_text}, "custom:llm_1",
         "Custom visual LLM model file is missing: " + missing},
        {"missing projector", {"llm_1", "Mine", "", model_text, missing}, "custom:llm_1",
         "Custom visual LLM MMProj file is missing: " + missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        // The list holds just the row's own entry, so "custom:llm_2" has nothing to match.
        const auto backend = VisualLlmRuntime::resolve_active_backend(c.id, {c.llm}, &error);
        if (c.error.empty()) {
            ASSERT_TRUE(backend) << error;
            EXPECT_EQ(std::string(backend->descriptor->id), "custom");
            EXPECT_EQ(backend->model_id, c.id);
            EXPECT_EQ(backend->path_for(VisualModelArtifactKind::LanguageModel), model);
            EXPECT_EQ(backend->path_for(VisualModelArtifactKind::Projector), projector);
            // resolve_paths must agree with the backend: the model comes first in the pair and the
            // projector second.
            const auto paths = VisualLlmRuntime::resolve_paths(c.id, {c.llm}, &error);
            ASSERT_TRUE(paths);
            EXPECT_EQ(paths->first, model);
            EXPECT_EQ(paths->second, projector);
        } else {
            EXPECT_FALSE(backend);
            EXPECT_EQ(error, c.error);
            // Without this the message left by the first call would satisfy the check below, even
            // if resolve_paths reported nothing.
            error.clear();
            EXPECT_FALSE(VisualLlmRuntime::resolve_paths(c.id, {c.llm}, &error));
            EXPECT_EQ(error, c.error);
        }
    }
}

// Moves from nothing configured to a complete model: first no URLs, then one, then both with a
// file missing, and finally both files in place. Each stage relies on what the previous ones set
// up.
TEST_F(VisualLlmRuntimeTest, BuiltInModelsNeedTheirUrlsAndTheirFiles)
{
    std::string error;
    // An empty id stands for the default model, so the message names that model's two variables.
    EXPECT_FALSE(VisualLlmRuntime::resolve_active_backend("", &error));
    EXPECT_EQ(error, "Missing visual LLM download URLs. Check QWEN35_4B_MODEL_URL and QWEN35_4B_MMPROJ_URL.");

    env().set("QWEN35_4B_MODEL_URL", "https://example.invalid/qwen.gguf");
    // With the first URL present, only the variable still missing may be named.
    EXPECT_FALSE(VisualLlmRuntime::resolve_active_backend("qwen3.5-4b", &error));
    EXPECT_EQ(error, "Missing visual LLM download URLs. Check QWEN35_4B_MMPROJ_URL.");

    env().set("QWEN35_4B_MMPROJ_URL", "https://example.invalid/mmproj-q.gguf");
    // The files lie in a folder named after the model id. They are called model.gguf and
    // mmproj.gguf whatever the URLs end in: qwen.gguf and mmproj-q.gguf appear nowhere on disk.
    const fs::path folder = Utils::utf8_to_path(Utils::get_default_llm_destination()) / "qwen3.5-4b";
    // Only the model is written for now, so the error must point to the projector's full path.
    write_file(folder / "model.gguf", "GGUF");
    // "custom:" and "http-vision:" alone are unknown built-in ids: the default model.
    for (const char* id : {"custom:", "http-vision:", "no-such-model"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(VisualLlmRuntime::resolve_active_backend(id, &error));
        EXPECT_EQ(error, "Visual LLM mmproj file is missing: " + Utils::path_to_utf8(folder / "mmproj.gguf"));
    }

    write_file(folder / "mmproj.gguf", "GGUF");
    const auto backend = VisualLlmRuntime::resolve_active_backend("custom:", &error);
    ASSERT_TRUE(backend) << error;
    EXPECT_EQ(std::string(backend->descriptor->id), "qwen3.5-4b");
    // The backend reports the id of the model actually chosen, not the "custom:" that was asked
    // for.
    EXPECT_EQ(backend->model_id, "qwen3.5-4b");
    ASSERT_EQ(backend->artifacts.size(), 2u);
    // The order is fixed: language model first, projector second.
    EXPECT_EQ(backend->artifacts[0].path, folder / "model.gguf");
    EXPECT_EQ(backend->artifacts[1].path, folder / "mmproj.gguf");
    EXPECT_FALSE(backend->endpoint);
}

TEST_F(VisualLlmRuntimeTest, GpuUseAndCpuFallbackDecisions)
{
    // Only the whole word "cpu", in any mix of case, turns the GPU off. A leading blank or an
    // extra digit makes it a different value, and an empty or unset variable leaves the GPU on.
    const std::pair<std::optional<std::string>, bool> gpu_cases[] = {
        {"cpu", false}, {"CPU", false}, {"Cpu", false}, {" cpu", true},
        {"cpu1", true}, {"", true},     {std::nullopt, true}, {"vulkan", true},
    };
    for (const auto& [value, expected] : gpu_cases) {
        SCOPED_TRACE(value.value_or("<unset>"));
        env().set("TESSARY_GPU_BACKEND", value);
        EXPECT_EQ(VisualLlmRuntime::should_use_gpu(), expected);
    }

    // The memory error must be recognised in capitals and with other text around it. An image that
    // cannot be decoded would fail on the CPU as well, so no fallback is offered for it, nor for
    // an empty message.
    EXPECT_TRUE(VisualLlmRuntime::should_offer_cpu_fallback("ggml: CUDA ERROR OUT OF MEMORY while allocating"));
    EXPECT_TRUE(VisualLlmRuntime::should_offer_cpu_fallback("Visual GPU preflight timed out."));
    EXPECT_TRUE(VisualLlmRuntime::should_offer_cpu_fallback("Visual GPU preflight crashed (exit code 0xB)"));
    EXPECT_TRUE(VisualLlmRuntime::should_offer_cpu_fallback("Failed to create llama_context"));
    EXPECT_FALSE(VisualLlmRuntime::should_offer_cpu_fallback("Could not decode image for API analysis: bad data"));
    EXPECT_FALSE(VisualLlmRuntime::should_offer_cpu_fallback(""));
}

TEST_F(VisualLlmRuntimeTest, GgufHeaderNeedsAllFourMagicBytes)
{
    // Three of the four magic bytes: a file too short for the header is refused. A file that does
    // not exist also gives false and not an exception.
    write_file(dir_ / "short.gguf", "GGU");
    EXPECT_FALSE(has_gguf_header(dir_ / "short.gguf"));
    EXPECT_FALSE(has_gguf_header(dir_ / "absent.gguf"));
    EXPECT_TRUE(has_gguf_header(gguf("ok.gguf")));
}
