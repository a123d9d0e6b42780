// The analyzer factory's checks of the backend and its artifact files.

#include "ImageTestFiles.hpp"
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "content/ImageAnalyzerFactory.hpp"
#include "content/VisualGpuPreflight.hpp"

#include <fstream>
#include <stdexcept>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class ImageAnalyzerFactoryTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Both variables are unset so that the default cases do not depend on the environment the
        // tests are started from.
        for (const char* name : {"TESSARY_VISUAL_GPU_PREFLIGHT", "TESSARY_VISUAL_SKIP_GPU_PREFLIGHT"}) {
            env().set(name, std::nullopt);
        }
        dir_ = env().make_dir("models");
        // Starting with "GGUF" is enough to pass the factory's header check; the rest is plain
        // text and no loadable model.
        write_bytes(dir_ / "model.gguf", "GGUF model");
        write_bytes(dir_ / "mmproj.gguf", "GGUF projector");
        // A child that fails loudly, so a preflight that should not run shows.
        const fs::path probe = dir_ / "probe";
        // The temporary stream is closed at the end of this statement, so the script is completely
        // written before it can be run.
        std::ofstream(probe) << "#!/bin/sh\necho preflight-ran >&2\nexit 1\n";
        fs::permissions(probe, fs::perms::owner_all);
        VisualGpuPreflight::replace_executable_for_tests(Utils::path_to_utf8(probe));
    }
    void TearDown() override
    {
        // The replacements are set through static functions and outlive the fixture object, so
        // they are taken back here to keep them out of later tests.
        VisualGpuPreflight::replace_executable_for_tests(std::nullopt);
        VisualGpuPreflight::replace_gpu_layers_possible_for_tests(std::nullopt);
        IsolatedTest::TearDown();
    }

    // The descriptor must list the model first and the projector second. The backend stores
    // pointers into it, so the descriptor has to outlive the backend.
    VisualLlmRuntime::Backend local(const VisualModelDescriptor& descriptor, const fs::path& model,
                                    const fs::path& projector) const
    {
        VisualLlmRuntime::Backend backend;
        backend.descriptor = &descriptor;
        backend.artifacts = {{&descriptor.artifacts[0], model}, {&descriptor.artifacts[1], projector}};
        backend.model_id = "custom:llm_1";
        return backend;
    }

    // Reduces the outcome to one string: the error text, or "<created>" if create() returned.
    // Exceptions not derived from std::runtime_error pass through and fail the test.
    static std::string failure(const VisualLlmRuntime::Backend& backend, ImageAnalyzerSettings settings)
    {
        try {
            ImageAnalyzerFactory::create(backend, std::move(settings));
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "<created>";
    }

    // Keeps the probe script out of tests that are about other checks.
    static ImageAnalyzerSettings on_cpu()
    {
        ImageAnalyzerSettings settings;
        settings.use_gpu = false;
        return settings;
    }

    fs::path dir_;
};

} // namespace

TEST_F(ImageAnalyzerFactoryTest, BadBackendDataIsRefusedBeforeAnythingIsBuilt)
{
    // The calls follow the order of the checks: each step supplies what the previous one lacked
    // and so meets the next refusal.
    EXPECT_EQ(failure({}, {}), "Visual backend descriptor is missing.");

    VisualLlmRuntime::Backend api;
    api.descriptor = &http_visual_model_descriptor();
    EXPECT_EQ(failure(api, {}), "Visual API connection configuration is missing.");
    api.endpoint = CustomApiEndpoint{"api_1", "Vision", "", "http://127.0.0.1:9", "", "m", true};
    ImageAnalyzerSettings device_test;
    // Requiring a particular GPU backend makes sense for a local model, so the otherwise complete
    // API backend is refused.
    device_test.required_backend = "vulkan";
    EXPECT_EQ(failure(api, device_test), "Local GPU backend tests cannot use an API connection.");
    EXPECT_EQ(failure(api, {}), "<created>");

    const auto& custom = custom_visual_model_descriptor();
    VisualLlmRuntime::Backend no_projector = local(custom, dir_ / "model.gguf", dir_ / "mmproj.gguf");
    // Removes the second entry, which is the projector; the model entry stays valid, so the
    // message has to name "mmproj".
    no_projector.artifacts.pop_back();
    EXPECT_EQ(failure(no_projector, on_cpu()), "Visual backend is missing required artifact: mmproj");

    const std::string missing = Utils::path_to_utf8(dir_ / "missing.gguf");
    EXPECT_EQ(failure(local(custom, dir_ / "missing.gguf", dir_ / "mmproj.gguf"), on_cpu()),
              "Visual model artifact could not be opened: " + missing);
    // An empty file can be opened but has no header, so it gets a different message from a missing
    // one. Here the projector is at fault, and the text names it instead of the model.
    write_bytes(dir_ / "empty.gguf", "");
    EXPECT_EQ(failure(local(custom, dir_ / "model.gguf", dir_ / "empty.gguf"), on_cpu()),
              "Visual multimodal projector artifact is invalid or incomplete (expected GGUF header): " +
                  Utils::path_to_utf8(dir_ / "empty.gguf"));
}

TEST_F(ImageAnalyzerFactoryTest, PreflightRunsForLocalGpuModelsOnlyWhenWanted)
{
    const auto backend = local(custom_visual_model_descriptor(), dir_ / "model.gguf", dir_ / "mmproj.gguf");
    // Default: a GPU run that can get GPU layers is preflighted, and the
    // child's message is the error.
    VisualGpuPreflight::replace_gpu_layers_possible_for_tests(true);
    EXPECT_EQ(failure(backend, {}), "preflight-ran");

    env().set("TESSARY_VISUAL_SKIP_GPU_PREFLIGHT", "1");
    // What happens after a skipped preflight is not pinned down, because the placeholder model may
    // fail in another way. The check is just that the probe's text is absent.
    EXPECT_NE(failure(backend, {}), "preflight-ran");
    // Both variables are set now, and the explicit request wins over the skip.
    env().set("TESSARY_VISUAL_GPU_PREFLIGHT", "yes");
    EXPECT_EQ(failure(backend, {}), "preflight-ran");
    // Without the GPU no child is started, whatever the environment says.
    EXPECT_NE(failure(backend, on_cpu()), "preflight-ran");
}

// A model that can get no GPU layers (a CPU-only runtime pack) would only be
// loaded once more on the CPU by the trial: no child is started for it,
// unless the preflight is asked for by name.
TEST_F(ImageAnalyzerFactoryTest, NoPreflightWhenTheModelCanGetNoGpuLayers)
{
    const auto backend = local(custom_visual_model_descriptor(), dir_ / "model.gguf", dir_ / "mmproj.gguf");
    // Fixes the answer for the test, so it does not depend on the runtime or hardware of the
    // machine.
    VisualGpuPreflight::replace_gpu_layers_possible_for_tests(false);
    EXPECT_NE(failure(backend, {}), "preflight-ran");
    env().set("TESSARY_VISUAL_GPU_PREFLIGHT", "1");
    EXPECT_EQ(failure(backend, {}), "preflight-ran");
}

TEST_F(ImageAnalyzerFactoryTest, GpuLayersAreImpossibleWhenTheCpuIsAskedFor)
{
    // Answered before the runtime is asked, so without one.
    EXPECT_FALSE(VisualGpuPreflight::gpu_layers_possible(false, ""));
    EXPECT_FALSE(VisualGpuPreflight::gpu_layers_possible(true, "cpu"));
    // The argument still asks for the GPU, but the environment variable overrules it.
    env().set("TESSARY_VISUAL_USE_GPU", "0");
    EXPECT_FALSE(VisualGpuPreflight::gpu_layers_possible(true, ""));
}

TEST_F(ImageAnalyzerFactoryTest, UnknownLocalArchitectureFailsAfterTheChecks)
{
    const auto& custom = custom_visual_model_descriptor();
    // The number 2 stands for an architecture the factory does not handle. Borrowing the custom
    // model's artifact list lets the file checks pass, so the architecture is what gets refused.
    const VisualModelDescriptor odd{"odd", "Odd", static_cast<VisualModelArchitecture>(2),
                                    VisualPromptPolicy::SystemPrompts, custom.artifacts};
    EXPECT_EQ(failure(local(odd, dir_ / "model.gguf", dir_ / "mmproj.gguf"), on_cpu()),
              "Unsupported visual model architecture.");
}
