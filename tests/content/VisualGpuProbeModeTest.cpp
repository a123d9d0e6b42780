// The program's visual GPU probe mode, alone and as the child of the factory's
// preflight.

#include "ChildProgram.hpp"
#include "ImageTestFiles.hpp"
#include "IsolatedTest.hpp"
#include "TinyModel.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "content/ImageAnalyzerFactory.hpp"
#include "content/LlavaImageAnalyzer.hpp"
#include "content/VisualGpuPreflight.hpp"

#include <fstream>
#include <stdexcept>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Clears the environment variables that can steer the backend choice, so that values set on the
// developer's machine cannot change a result. Each test gets its own models folder, and the two
// overrides a test may install are taken back afterwards.
class VisualGpuProbeModeTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        for (const char* name : {"TESSARY_VISUAL_GPU_PREFLIGHT", "TESSARY_VISUAL_SKIP_GPU_PREFLIGHT",
                                 "TESSARY_VISUAL_REQUIRED_BACKEND", "TESSARY_GPU_BACKEND", "LLAMA_ARG_DEVICE",
                                 "GGML_DISABLE_CUDA", "TESSARY_GGML_DIR"}) {
            env().set(name, std::nullopt);
        }
        dir_ = env().make_dir("models");
    }
    void TearDown() override
    {
        // Both overrides are static and would outlive the test: the next one would start the wrong
        // child or see a forced answer about GPU layers. std::nullopt restores the normal
        // behaviour.
        VisualGpuPreflight::replace_executable_for_tests(std::nullopt);
        VisualGpuPreflight::replace_gpu_layers_possible_for_tests(std::nullopt);
        IsolatedTest::TearDown();
    }

    // Goes through the settings on disk because the probe is a separate process and cannot see
    // objects in this one. A failed ASSERT here ends only this helper, not the test that called
    // it.
    static void save_custom_llm(const CustomLLM& llm)
    {
        Settings settings;
        settings.load();
        settings.upsert_custom_llm(llm);
        ASSERT_TRUE(settings.save());
    }

    // Runs the built program with a single argument. Its exit code is the result and its whole
    // error output goes to standard_error, so a comparison with the full text also fails on an
    // extra log line.
    static int run_probe(const QString& argument, std::string& standard_error)
    {
        const ProgramOutcome outcome = run_program(QStringLiteral(TESSARY_EXECUTABLE), {argument});
        standard_error = outcome.err;
        return outcome.exit_code;
    }

    fs::path dir_;
};

} // namespace

TEST_F(VisualGpuProbeModeTest, ACustomModelWithoutProjectorFailsWithTheResolutionMessage)
{
    // Four bytes are enough for this file: the entry has no projector, and that is refused before
    // a model is loaded.
    write_bytes(dir_ / "model.gguf", "GGUF");
    save_custom_llm({"x", "Mine", "", Utils::path_to_utf8(dir_ / "model.gguf"), ""});
    std::string error;
    EXPECT_EQ(run_probe("--visual-gpu-probe=custom:x", error), 1);
    EXPECT_EQ(error,
              "Custom visual LLM requires both a model file and an MMProj file. Edit the custom LLM entry and add an "
              "MMProj file.\n");
}

TEST_F(VisualGpuProbeModeTest, TheProbeWithoutAnIdUsesTheSettingsModel)
{
    Settings settings;
    settings.load();
    // No custom entry with this id is saved, so the message below can only appear if the probe
    // took its id from the settings.
    settings.set_visual_model_id("custom:gone");
    ASSERT_TRUE(settings.save());
    std::string error;
    EXPECT_EQ(run_probe("--visual-gpu-probe", error), 1);
    EXPECT_EQ(error, "Selected custom visual LLM is missing or invalid. Please re-select it.\n");
}

TEST_F(VisualGpuProbeModeTest, ForcedPreflightSurfacesTheChildsMessageUnchanged)
{
    install_cpu_pack(fs::path(TESSARY_EXECUTABLE).parent_path());
    // Both files begin with the GGUF magic, which lets them pass the resolution step. The failure
    // then comes from the loader, the stage this test needs.
    write_bytes(dir_ / "model.gguf", "GGUF but nothing a loader can use");
    write_bytes(dir_ / "mmproj.gguf", "GGUF but nothing a loader can use");
    const CustomLLM llm{"x", "Mine", "", Utils::path_to_utf8(dir_ / "model.gguf"),
                        Utils::path_to_utf8(dir_ / "mmproj.gguf")};
    save_custom_llm(llm);

    // The direct run supplies the reference text for the comparison below. An empty text would
    // make that comparison worthless, hence the ASSERT.
    std::string child_error;
    ASSERT_EQ(run_probe("--visual-gpu-probe=custom:x", child_error), 1);
    ASSERT_FALSE(child_error.empty());

    // With the CPU pack no child would normally start; the value "1" makes the preflight run all
    // the same.
    env().set("TESSARY_VISUAL_GPU_PREFLIGHT", "1");
    VisualGpuPreflight::replace_executable_for_tests(TESSARY_EXECUTABLE);
    std::string error;
    const auto backend = VisualLlmRuntime::resolve_active_backend("custom:x", {llm}, &error);
    ASSERT_TRUE(backend) << error;
    try {
        ImageAnalyzerFactory::create(*backend, {});
        FAIL() << "expected the preflight to fail";
    } catch (const std::runtime_error& e) {
        // The exception text carries no line end, while the program ends its message with one, so
        // it is added before comparing.
        EXPECT_EQ(std::string(e.what()) + "\n", child_error);
        // Equality alone would also hold if both runs failed early for some other reason. This
        // pins the failure to loading the text model.
        EXPECT_NE(std::string(e.what()).find("Failed to load visual text model at "), std::string::npos) << e.what();
    }
}

TEST_F(VisualGpuProbeModeTest, ARealModelAndProjectorPassTheProbeAndThenAnalyze)
{
    install_cpu_pack(fs::path(TESSARY_EXECUTABLE).parent_path());
    const CustomLLM llm{"tiny", "Tiny", "", Utils::path_to_utf8(TinyModel::path(TinyModel::ChatTemplate::With)),
                        Utils::path_to_utf8(TinyModel::projector_path())};
    save_custom_llm(llm);
    std::string child_error;
    EXPECT_EQ(run_probe("--visual-gpu-probe=custom:tiny", child_error), 0) << child_error;

    // The factory's preflight runs that probe as its child, then builds the
    // analyzer in this process.
    env().set("TESSARY_VISUAL_GPU_PREFLIGHT", "1");
    VisualGpuPreflight::replace_executable_for_tests(TESSARY_EXECUTABLE);
    // Needed here and not in the test above: there the preflight ends the creation, here this
    // process goes on to load the model itself.
    ensure_runtime_loaded();
    std::string error;
    const auto backend = VisualLlmRuntime::resolve_active_backend("custom:tiny", {llm}, &error);
    ASSERT_TRUE(backend) << error;
    ImageAnalyzerSettings settings;
    settings.context_tokens = 1024;
    settings.max_output_tokens = 8;
    settings.threads = 2;
    const auto analyzer = ImageAnalyzerFactory::create(*backend, settings);
    ASSERT_TRUE(analyzer);
    // Confirms that the factory chose the local analyzer for a custom model pair.
    EXPECT_NE(dynamic_cast<LlavaImageAnalyzer*>(analyzer.get()), nullptr);
    const fs::path photo = dir_ / "photo.jpg";
    write_image(photo, gradient_image(48, 48), "jpeg");
    // What the tiny model writes is not checked, only that the suggestion keeps the photo's
    // extension.
    EXPECT_TRUE(analyzer->analyze(photo).suggested_name.ends_with(".jpg"));
}

// On the CPU-only runtime pack the visual model gets no GPU layers: building
// the analyzer starts no preflight child. Where GPU layers are possible the
// child still runs.
TEST_F(VisualGpuProbeModeTest, TheCpuOnlyPackStartsNoPreflightChild)
{
    install_cpu_pack(fs::path(TESSARY_EXECUTABLE).parent_path());
    ensure_runtime_loaded();
    const CustomLLM llm{"tiny", "Tiny", "", Utils::path_to_utf8(TinyModel::path(TinyModel::ChatTemplate::With)),
                        Utils::path_to_utf8(TinyModel::projector_path())};
    // A stand-in child that leaves a mark and fails.
    const fs::path mark = dir_ / "child-started";
    const fs::path probe = dir_ / "probe";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before anything runs it. A new file has no execute permission, which is why the next
    // statement grants it.
    std::ofstream(probe) << "#!/bin/sh\ntouch '" << Utils::path_to_utf8(mark) << "'\necho preflight-ran >&2\nexit 1\n";
    fs::permissions(probe, fs::perms::owner_all);
    VisualGpuPreflight::replace_executable_for_tests(Utils::path_to_utf8(probe));
    std::string error;
    const auto backend = VisualLlmRuntime::resolve_active_backend("custom:tiny", {llm}, &error);
    ASSERT_TRUE(backend) << error;
    ImageAnalyzerSettings settings;
    settings.context_tokens = 1024;
    settings.threads = 2;
    // If GPU use were off by default, the missing child would prove nothing about the runtime
    // pack.
    ASSERT_TRUE(settings.use_gpu);

    // Asks the real decision, since no override is installed yet.
    EXPECT_FALSE(VisualGpuPreflight::gpu_layers_possible(true, ""));
    EXPECT_TRUE(ImageAnalyzerFactory::create(*backend, settings));
    EXPECT_FALSE(fs::exists(mark));

    // Same backend and settings as before; only the answer about GPU layers changes. The child
    // must now start, and its failure must stop the creation.
    VisualGpuPreflight::replace_gpu_layers_possible_for_tests(true);
    try {
        ImageAnalyzerFactory::create(*backend, settings);
        FAIL() << "expected the child's failure";
    } catch (const std::runtime_error& e) {
        // The script's echo ends with a line break, and the expected text shows that it is
        // stripped from the message.
        EXPECT_EQ(std::string(e.what()), "preflight-ran");
    }
    EXPECT_TRUE(fs::exists(mark));
}
