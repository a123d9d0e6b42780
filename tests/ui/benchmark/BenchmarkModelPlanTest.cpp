/*
 * Checks which models a benchmark run covers, which backends it tries and how it words the backend
 * it used. The model tests build a small storage folder on disk and pass custom entries to the
 * collectors, which have to merge them with the built-in models. The backend tests need no files:
 * they feed hand-made availability flags through the resolver, the plan and the note builder, so
 * they do not depend on the machine's hardware.
 */
#include "ui/benchmark/BenchmarkModelPlan.hpp"

#include "IsolatedTest.hpp"
#include "TinyModel.hpp"

#include "config/Utils.hpp"
#include "llm/DefaultLlmCatalog.hpp"
#include "llm/VisualModelCatalog.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace SuitabilityBenchmark;
using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// The flags go by position: CUDA, Vulkan, Metal. The tables below rely on that order.
BenchmarkBackendInfo with(bool cuda, bool vulkan, bool metal, std::optional<std::string> accelerator = {})
{
    BenchmarkBackendInfo info;
    info.cuda_available = cuda;
    info.vulkan_available = vulkan;
    info.metal_available = metal;
    info.cpu_accelerator = std::move(accelerator);
    return info;
}

// Points the model storage at a folder of the test's own and clears the catalog's download and
// name variables. A built-in model can then turn up only if the test sets its URL and puts its
// file in place.
class BenchmarkModelsTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        models_ = env().make_dir("models");
        env().set("TESSARY_LLM_STORAGE_DIR", Utils::path_to_utf8(models_));
        for (const auto& entry : default_llm_entries()) {
            env().set(entry.download_url_env_var, std::nullopt);
            env().set(entry.display_name_env_var, std::nullopt);
        }
        for (const auto& descriptor : visual_model_descriptors()) {
            for (const auto& artifact : descriptor.artifacts) {
                env().set(artifact.download_url_env_var, std::nullopt);
            }
        }
    }

    // Without a projector path the entry describes a text model, which the visual list leaves out.
    static CustomLLM custom(std::string id, std::string name, const fs::path& path, std::string mmproj = {})
    {
        return CustomLLM{std::move(id), std::move(name), "", Utils::path_to_utf8(path), std::move(mmproj)};
    }

    fs::path models_;
};

} // namespace

TEST_F(BenchmarkModelsTest, OneModelFileIsListedOnceAsTheBuiltInEntry)
{
    // The URL ends in another file name, yet the built-in model is expected as model.gguf in its
    // own folder under the storage directory.
    const std::string url = "https://models.example/a/Qwen3.5-4B-Q4_K_M.gguf";
    env().set("LOCAL_LLM_QWEN35_4B_DOWNLOAD_URL", url);
    env().set("QWEN35_4B_MODEL_URL", url);
    const fs::path builtin = models_ / "qwen3.5-4b" / "model.gguf";
    fs::create_directories(builtin.parent_path());
    fs::copy_file(TinyModel::path(), builtin);
    const fs::path link = env().make_dir("links") / "linked.gguf";
    fs::create_symlink(builtin, link);
    // Neither this path nor the symlink equals the built-in path as text, so duplicates can be
    // found only by comparing the files the paths lead to.
    const fs::path dotted = models_ / "qwen3.5-4b" / "x" / ".." / "model.gguf";
    // On POSIX systems "x/.." resolves only if x is an existing directory.
    fs::create_directories(models_ / "qwen3.5-4b" / "x");

    // Three paths lead to one file, and the built-in entry is kept over both custom ones.
    const auto models = collect_local_models({custom("a", "via link", link), custom("b", "via dots", dotted)});
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].choice, LLMChoice::Local_4b_Qwen35);
    EXPECT_EQ(models[0].path, builtin);
    EXPECT_EQ(models[0].label, default_llm_label(*default_llm_entry_for_choice(LLMChoice::Local_4b_Qwen35)).toStdString());
}

TEST_F(BenchmarkModelsTest, CustomModelsAreFilteredAndKeptOnce)
{
    const fs::path folder = env().make_dir("custom");
    const fs::path one = folder / "one.gguf";
    fs::copy_file(TinyModel::path(), one);
    // Has the right extension but plain text inside, so it is the content that rules it out.
    const fs::path not_gguf = folder / "notes.gguf";
    std::ofstream(not_gguf) << "not a model";
    const fs::path projector = folder / "mmproj.gguf";
    fs::copy_file(TinyModel::projector_path(), projector);

    const auto models = collect_local_models({
        custom("first", "First", one),
        custom("second", "Second", one),              // same file: the first wins
        custom("", "No id", one),
        custom("noname", "", one),
        custom("nopath", "No path", fs::path()),
        custom("text", "Not GGUF", not_gguf),          // skipped
        custom("pair", "Missing", folder / "missing.gguf", Utils::path_to_utf8(projector)),
    });
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].label, "Custom: First");
    EXPECT_EQ(models[0].choice, LLMChoice::Custom);
    EXPECT_EQ(models[0].path, one);

    // Visual list: the pair without its model file is absent, one with an
    // empty projector is text only; a full pair is there.
    const fs::path two = folder / "two.gguf";
    fs::copy_file(TinyModel::path(), two);
    const auto visual = collect_visual_models({
        custom("pair", "Missing", folder / "missing.gguf", Utils::path_to_utf8(projector)),
        custom("first", "First", one),
        custom("full", "Full", two, Utils::path_to_utf8(projector)),
    });
    ASSERT_EQ(visual.size(), 1u);
    // The prefix keeps custom ids apart from built-in ones such as "qwen3.5-4b".
    EXPECT_EQ(visual[0].id, "custom:full");
    EXPECT_EQ(visual[0].label, "Custom: Full");
    EXPECT_EQ(visual[0].backend.path_for(VisualModelArtifactKind::LanguageModel), two);
}

TEST(BenchmarkBackendPlanTest, RequestsResolveToTargets)
{
    struct Case {
        const char* requested;
        BenchmarkBackendInfo info;
        const char* key;
        const char* label;
    };
    // A backend asked for by name is kept even when it is not available, so "MTL" without any GPU
    // still gives "metal". An empty request or "auto" takes the first available of CUDA, Vulkan
    // and Metal, and stays "auto" if there is none. An unknown word gets the key "auto" and keeps
    // its own spelling in the label: "Gpu" becomes "Gpu (auto)" and does not turn into CUDA even
    // when that is available.
    const Case cases[] = {
        {"cpu", with(true, true, true), "cpu", "CPU"},
        {"CPU", with(false, false, false), "cpu", "CPU"},
        {"MTL", with(false, false, false), "metal", "Metal"},
        {"Metal", with(false, false, false), "metal", "Metal"},
        {"cuda", with(false, false, false), "cuda", "CUDA"},
        {"Vulkan", with(false, false, false), "vulkan", "Vulkan"},
        {"", with(false, true, true), "vulkan", "Vulkan"},
        {"auto", with(true, true, true), "cuda", "CUDA"},
        {"AUTO", with(false, false, true), "metal", "Metal"},
        {"auto", with(false, false, false), "auto", "Auto"},
        {"gpu", with(false, false, false), "auto", "gpu (auto)"},
        {"Gpu", with(true, false, false), "auto", "Gpu (auto)"},
    };
    for (const Case& c : cases) {
        const BackendTarget target = resolve_backend_target(c.requested, c.info);
        EXPECT_EQ(target.key, c.key) << c.requested;
        EXPECT_EQ(target.label.toStdString(), c.label) << c.requested;
    }
    // Case is ignored, but the whole word has to match.
    EXPECT_TRUE(is_metal_backend_key("mTl"));
    EXPECT_FALSE(is_metal_backend_key("metals"));
}

TEST(BenchmarkBackendPlanTest, PlansFollowTheRequestWord)
{
    using List = std::vector<std::string>;
    // "all" lists the available GPU backends in a fixed order and ends with the CPU, so a machine
    // without a GPU still gets a plan of one entry.
    EXPECT_EQ(backend_plan("all", with(false, false, true), ""), (List{"metal", "cpu"}));
    EXPECT_EQ(backend_plan("all", with(true, true, true), ""), (List{"cuda", "vulkan", "metal", "cpu"}));
    EXPECT_EQ(backend_plan("all", with(false, false, false), ""), (List{"cpu"}));
    EXPECT_EQ(backend_plan("auto", with(false, false, false), ""), (List{"cpu"}));
    EXPECT_EQ(backend_plan("auto", with(false, true, true), ""), (List{"vulkan"}));
    // The override comes before detection: "MTL" gives Metal although Vulkan would have been
    // picked. The word "gpu" in the next check names no backend, so with nothing available the
    // plan falls to the CPU.
    EXPECT_EQ(backend_plan("auto", with(false, true, true), "MTL"), (List{"metal"}));
    EXPECT_EQ(backend_plan("auto", with(false, false, false), "gpu"), (List{"cpu"}));
    // Any other word goes into the plan as it was typed. "All" is such a word too, because the
    // plan words are case-sensitive.
    EXPECT_EQ(backend_plan("Metal", with(false, false, true), ""), (List{"Metal"}));
    EXPECT_EQ(backend_plan("All", with(false, false, true), ""), (List{"All"}));

    EXPECT_TRUE(backend_available("cpu", with(false, false, false)));
    EXPECT_TRUE(backend_available("metal", with(false, false, true)));
    // This lookup expects the lower-case keys of a resolved target; it does not accept other
    // spellings, nor "auto".
    EXPECT_FALSE(backend_available("Metal", with(false, false, true)));
    EXPECT_FALSE(backend_available("cuda", with(false, true, true)));
    EXPECT_TRUE(backend_available("vulkan", with(false, true, false)));
    EXPECT_FALSE(backend_available("auto", with(true, true, true)));
}

TEST(BenchmarkBackendPlanTest, ReasonsAndNotes)
{
    const auto none = with(false, false, false);
    const auto reason = [](const char* key, const BenchmarkBackendInfo& info) {
        const auto text = backend_unavailable_reason(BackendTarget{key, QString()}, info);
        return text ? text->toStdString() : std::string("<none>");
    };
    // The CUDA reason mentions Vulkan only when Vulkan is missing as well.
    EXPECT_EQ(reason("cuda", none), "GPU via CUDA unavailable; Vulkan unavailable");
    EXPECT_EQ(reason("cuda", with(false, true, false)), "GPU via CUDA unavailable");
    EXPECT_EQ(reason("vulkan", none), "GPU via Vulkan unavailable");
    EXPECT_EQ(reason("metal", none), "GPU via Metal unavailable");
    // "auto" names no particular backend, so its reason is general, and it appears only when no
    // GPU backend is available at all.
    EXPECT_EQ(reason("auto", none), "GPU init failed");
    EXPECT_EQ(reason("auto", with(false, false, true)), "<none>");
    EXPECT_EQ(reason("metal", with(false, false, true)), "<none>");
    EXPECT_EQ(reason("cpu", none), "<none>");

    const auto note = [](const char* requested, const BenchmarkBackendInfo& info, bool fell_back) {
        return build_backend_note(resolve_backend_target(requested, info), info, fell_back).toStdString();
    };
    const auto metal_a = with(false, false, true, "A");
    EXPECT_EQ(note("cpu", with(false, false, false, "A"), false), "CPU (A)");
    // A fallback changes nothing for a run that asked for the CPU.
    EXPECT_EQ(note("cpu", with(false, false, false, "A"), true), "CPU (A)");
    EXPECT_EQ(note("auto", with(false, false, false, "A"), false), "CPU (GPU init failed; A)");
    EXPECT_EQ(note("metal", metal_a, false), "GPU (target: Metal)");
    // Metal is available here, so there is no specific reason and the general one is used. When
    // Metal is missing, as in the next check, its own reason is shown instead.
    EXPECT_EQ(note("metal", metal_a, true), "CPU (GPU init failed; A)");
    EXPECT_EQ(note("metal", with(false, false, false), true), "CPU (GPU via Metal unavailable)");
    // A missing backend leads to a CPU note even without the fallback flag. The reason comes
    // first, then the CPU library, separated by a semicolon.
    EXPECT_EQ(note("cuda", with(false, false, false, "A"), false), "CPU (GPU via CUDA unavailable; Vulkan unavailable; A)");
    EXPECT_EQ(note("cpu", none, false), "CPU");
    // With neither a reason nor a library the brackets are left out.
    EXPECT_EQ(build_cpu_backend_note(QString(), std::nullopt).toStdString(), "CPU");
    EXPECT_EQ(build_cpu_backend_note(QStringLiteral("R"), std::nullopt).toStdString(), "CPU (R)");
}

TEST_F(BenchmarkModelsTest, ADownloadedBuiltInVisualModelComesBeforeTheCustomOnes)
{
    env().set("QWEN35_4B_MODEL_URL", "https://models.example/q/model.gguf");
    // A visual model consists of two files, so this test sets the URL and provides the file for
    // the model and the projector alike.
    env().set("QWEN35_4B_MMPROJ_URL", "https://models.example/q/mmproj.gguf");
    const fs::path folder = models_ / "qwen3.5-4b";
    fs::create_directories(folder);
    fs::copy_file(TinyModel::path(), folder / "model.gguf");
    fs::copy_file(TinyModel::projector_path(), folder / "mmproj.gguf");
    const fs::path custom_folder = env().make_dir("custom");
    fs::copy_file(TinyModel::path(), custom_folder / "m.gguf");
    fs::copy_file(TinyModel::projector_path(), custom_folder / "p.gguf");

    const auto visual = collect_visual_models(
        {custom("c1", "Mine", custom_folder / "m.gguf", Utils::path_to_utf8(custom_folder / "p.gguf"))});
    ASSERT_EQ(visual.size(), 2u);
    EXPECT_EQ(visual[0].id, "qwen3.5-4b");
    EXPECT_EQ(visual[0].label, "Qwen3.5 4B");
    EXPECT_EQ(visual[0].backend.path_for(VisualModelArtifactKind::Projector), folder / "mmproj.gguf");
    EXPECT_EQ(visual[1].id, "custom:c1");
    EXPECT_EQ(visual[1].label, "Custom: Mine");
}
