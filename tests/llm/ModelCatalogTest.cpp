// The built-in text and visual model catalogs (where each model's files are
// stored and which older files are accepted) and the category languages per model.

#include "IsolatedTest.hpp"
#include "support/FakeBackendPacks.hpp"

#include "config/Utils.hpp"
#include "llm/CategoryLanguagesByModel.hpp"
#include "llm/DefaultLlmCatalog.hpp"
#include "llm/VisualModelCatalog.hpp"

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Starts each test with an empty model folder and the catalogs' built-in defaults, so that the
// paths and names expected below depend on nothing but what the test itself sets or writes.
class ModelCatalogTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        models_ = env().make_dir("models");
        // The catalogs take their storage place from this variable, so it must point at the test's
        // folder before a test asks for a path. The expected paths are all built from models_.
        env().set("TESSARY_LLM_STORAGE_DIR", Utils::path_to_utf8(models_));
        // An address or name already set in the environment would change the results: the file
        // name of a text model comes from the last part of its download address, and its label
        // from the display name.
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

    // Starts with the four letters GGUF, which the artifact lookup asks for before it accepts a
    // file at the storage path. The text is 25 bytes long, the content_length that the projector
    // test writes into a side file.
    static void write_gguf(const fs::path& path) { write_text(path, "GGUF and some model bytes"); }

    // The model must be an id from the catalog table, because the descriptor is used without a
    // null check. The result refers into the catalog's own artifact list and is not a copy; a kind
    // the model does not have throws and so ends the test.
    const VisualModelArtifactDescriptor& artifact(const char* model, VisualModelArtifactKind kind) const
    {
        const auto* descriptor = find_visual_model_descriptor(model);
        for (const auto& a : descriptor->artifacts) {
            if (a.kind == kind) return a;
        }
        throw std::logic_error("no such artifact");
    }

    // Storage folder of the running test, set in SetUp.
    fs::path models_;
};

} // namespace

TEST_F(ModelCatalogTest, BuiltInTextModelTable)
{
    const auto& entries = default_llm_entries();
    // An assertion and not an expectation: the indexed reads below need five entries.
    ASSERT_EQ(entries.size(), 5u);
    // The position in the table is part of the check, and the reads of entries 1, 2 and 4 below
    // rely on it.
    const std::vector<LLMChoice> order{LLMChoice::Local_4b_Qwen35, LLMChoice::Local_4b_Gemma, LLMChoice::Local_7b,
                                       LLMChoice::Local_7b_Gemma, LLMChoice::Local_3b_legacy};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(entries[i].choice, order[i]);
    }
    // Entry 1 is Local_4b_Gemma, yet its variable says 3B. Settings made under that name depend on
    // the exact spelling.
    EXPECT_STREQ(entries[1].download_url_env_var, "LOCAL_LLM_3B_DOWNLOAD_URL");
    EXPECT_STREQ(entries[1].shared_visual_model_id, "gemma-3-4b-it");
    // Compared as a pointer: a text model without a visual partner has null here, not an empty
    // string.
    EXPECT_EQ(entries[2].shared_visual_model_id, nullptr);
    // What the two visibility values lead to is shown in the visibility test: Local_7b appears
    // when chosen or downloaded, the legacy model when downloaded.
    EXPECT_EQ(entries[2].visibility, 2);
    EXPECT_EQ(entries[4].visibility, 1);

    EXPECT_EQ(default_llm_label_for_choice(LLMChoice::Local_7b), "Local LLM (Mistral 7B Instruct v0.2 Q5_K_M)");
    // An empty override counts as none, so the built-in name stays. A non-empty one replaces just
    // the part in parentheses of the label.
    env().set("LOCAL_LLM_7B_DISPLAY_NAME", "");
    EXPECT_EQ(default_llm_name(*default_llm_entry_for_choice(LLMChoice::Local_7b)), "Mistral 7B Instruct v0.2 Q5_K_M");
    env().set("LOCAL_LLM_7B_DISPLAY_NAME", "My Mistral");
    EXPECT_EQ(default_llm_label_for_choice(LLMChoice::Local_7b), "Local LLM (My Mistral)");

    // Choices without a built-in entry get neutral answers instead of an error. They stay hidden
    // even when the second argument is the same choice, which is enough to show Local_7b.
    for (LLMChoice choice : {LLMChoice::Unset, LLMChoice::Remote_OpenAI, LLMChoice::Remote_Gemini,
                             LLMChoice::Remote_Custom, LLMChoice::Custom}) {
        EXPECT_EQ(default_llm_entry_for_choice(choice), nullptr);
        EXPECT_EQ(default_llm_label_for_choice(choice), "Local LLM");
        EXPECT_EQ(default_llm_download_env_var_for_choice(choice), "");
        EXPECT_FALSE(builtin_llm_choice_visible(choice, choice));
    }
    EXPECT_EQ(default_llm_download_env_var_for_choice(LLMChoice::Local_4b_Qwen35), "LOCAL_LLM_QWEN35_4B_DOWNLOAD_URL");
}

TEST_F(ModelCatalogTest, TextModelSharesTheVisualModelsFileWhenBothNameTheSameFile)
{
    // Host and folder differ here but the last part of both addresses is the same, and that alone
    // decides. The text model then uses the visual model's folder and its fixed name model.gguf.
    env().set("LOCAL_LLM_QWEN35_4B_DOWNLOAD_URL", "https://models.example/a/Qwen3.5-4B-Q4_K_M.gguf");
    env().set("QWEN35_4B_MODEL_URL", "https://mirror.example/b/Qwen3.5-4B-Q4_K_M.gguf");
    EXPECT_EQ(preferred_builtin_llm_path(LLMChoice::Local_4b_Qwen35), models_ / "qwen3.5-4b" / "model.gguf");

    // With different file names the text model gets its own file, directly in the storage folder
    // and named after its address.
    env().set("QWEN35_4B_MODEL_URL", "https://mirror.example/b/other.gguf");
    EXPECT_EQ(preferred_builtin_llm_path(LLMChoice::Local_4b_Qwen35), models_ / "Qwen3.5-4B-Q4_K_M.gguf");

    // The downloaded file is found under either name.
    EXPECT_FALSE(builtin_llm_artifact_available(LLMChoice::Local_4b_Qwen35));
    write_gguf(models_ / "Qwen3.5-4B-Q4_K_M.gguf");
    EXPECT_EQ(resolve_downloaded_builtin_llm_path(LLMChoice::Local_4b_Qwen35), models_ / "Qwen3.5-4B-Q4_K_M.gguf");
    // Makes the names equal again while the file in the storage folder still exists. Both places
    // now hold a model, and the shared visual file must win.
    env().set("QWEN35_4B_MODEL_URL", "https://models.example/a/Qwen3.5-4B-Q4_K_M.gguf");
    write_gguf(models_ / "qwen3.5-4b" / "model.gguf");
    EXPECT_EQ(resolve_downloaded_builtin_llm_path(LLMChoice::Local_4b_Qwen35), models_ / "qwen3.5-4b" / "model.gguf");
}

TEST_F(ModelCatalogTest, VisibilityOfTheBuiltInTextModels)
{
    // Gives the model a known file name, so that writing mistral.gguf below counts as its
    // download.
    env().set("LOCAL_LLM_7B_DOWNLOAD_URL", "https://models.example/mistral.gguf");
    EXPECT_TRUE(builtin_llm_choice_visible(LLMChoice::Local_7b, LLMChoice::Local_7b));
    // Neither chosen nor downloaded, so it is hidden. Once the file exists it is shown whatever
    // the choice is.
    EXPECT_FALSE(builtin_llm_choice_visible(LLMChoice::Local_7b, LLMChoice::Local_4b_Gemma));
    write_gguf(models_ / "mistral.gguf");
    EXPECT_TRUE(builtin_llm_choice_visible(LLMChoice::Local_7b, LLMChoice::Local_4b_Gemma));

    // The legacy LLaMa model is offered once downloaded, also under its older name.
    EXPECT_FALSE(builtin_llm_choice_visible(LLMChoice::Local_3b_legacy, LLMChoice::Local_3b_legacy));
    write_gguf(models_ / "Llama-3.2-3B-Instruct-bf16-q4_k.gguf");
    EXPECT_TRUE(builtin_llm_choice_visible(LLMChoice::Local_3b_legacy, LLMChoice::Unset));

    // This model is offered with no file and no choice made.
    EXPECT_TRUE(builtin_llm_choice_visible(LLMChoice::Local_7b_Gemma, LLMChoice::Unset));

    // An address ending in "/" names no file.
    env().set("LOCAL_LLM_7B_GEMMA_DOWNLOAD_URL", "https://models.example/folder/");
    // Without a file name there is no path to prefer, and the availability check has to answer
    // false for that instead of failing.
    EXPECT_EQ(preferred_builtin_llm_path(LLMChoice::Local_7b_Gemma), std::nullopt);
    EXPECT_FALSE(builtin_llm_artifact_available(LLMChoice::Local_7b_Gemma));
}

TEST_F(ModelCatalogTest, VisualModelTableAndIds)
{
    const auto& descriptors = visual_model_descriptors();
    ASSERT_EQ(descriptors.size(), 3u);
    EXPECT_STREQ(descriptors[0].id, "qwen3.5-4b");
    EXPECT_STREQ(descriptors[1].id, "llava-v1.6-mistral-7b");
    EXPECT_EQ(descriptors[1].prompt_policy, VisualPromptPolicy::Llava);
    EXPECT_STREQ(descriptors[2].id, "gemma-3-4b-it");
    // Index 1 is the projector in this table. Its older file names are what the projector test
    // further down relies on.
    EXPECT_EQ(descriptors[2].artifacts[1].legacy_file_names.size(), 5u);
    EXPECT_STREQ(default_visual_model_descriptor().id, "qwen3.5-4b");
    // The custom and HTTP kinds have descriptors of their own outside the table, so a lookup by
    // these words must give null.
    EXPECT_EQ(find_visual_model_descriptor("custom"), nullptr);
    EXPECT_EQ(find_visual_model_descriptor("http-vision"), nullptr);
    EXPECT_STREQ(custom_visual_model_descriptor().display_name, "Custom visual LLM");
    EXPECT_EQ(http_visual_model_descriptor().architecture, VisualModelArchitecture::OpenAiCompatibleApi);
    // A model behind an HTTP API has no files to store, so code that walks the artifacts must cope
    // with an empty list.
    EXPECT_TRUE(http_visual_model_descriptor().artifacts.empty());

    EXPECT_EQ(custom_visual_model_id_for_llm("llm_1a"), "custom:llm_1a");
    // An empty id gives an empty string and not the bare prefix "custom:", which the reverse
    // function would turn down anyway, as the check two lines below shows.
    EXPECT_EQ(custom_visual_model_id_for_llm(""), "");
    EXPECT_EQ(custom_llm_id_from_visual_model_id("custom:llm_1a"), "llm_1a");
    EXPECT_EQ(custom_llm_id_from_visual_model_id("custom:"), std::nullopt);
    // The prefix is compared with regard to case.
    EXPECT_FALSE(is_custom_visual_model_id("Custom:llm_1a"));
    EXPECT_EQ(http_visual_model_id("ep1"), "http-vision:ep1");
    EXPECT_EQ(http_endpoint_id_from_visual_model_id("http-vision:ep1"), "ep1");
    EXPECT_FALSE(is_http_visual_model_id("http-vision:"));
    EXPECT_TRUE(is_http_visual_model_id("http-vision:ep1"));

    const auto& gemma = *find_visual_model_descriptor("gemma-3-4b-it");
    // The path is made of the model id as folder and a fixed name for the kind of artifact, so it
    // does not change with the download address.
    EXPECT_EQ(visual_artifact_storage_path(gemma, artifact("gemma-3-4b-it", VisualModelArtifactKind::Projector)),
              models_ / "gemma-3-4b-it" / "mmproj.gguf");
}

// The settings keep a visual model id only when it names a known model; they
// check it against the id list of the ground floor, which must name exactly
// the catalog's models.
TEST_F(ModelCatalogTest, SettingsKnowExactlyTheCatalogsVisualModels)
{
    const auto& descriptors = visual_model_descriptors();
    // Equal sizes together with the loop below show that both lists name the same models: the loop
    // finds each catalog id in the list, and the size leaves no room for an extra one. A model
    // added to one list must be added to the other.
    ASSERT_EQ(kBuiltInVisualModelIds.size(), descriptors.size());
    for (const auto& descriptor : descriptors) {
        EXPECT_TRUE(is_builtin_visual_model_id(descriptor.id)) << descriptor.id;
    }
    EXPECT_EQ(kDefaultVisualModelId, default_visual_model_descriptor().id);
    EXPECT_FALSE(is_builtin_visual_model_id("custom"));
    EXPECT_FALSE(is_builtin_visual_model_id(""));
}

// The steps build on each other: files written early stay in place and must be passed over later,
// so their order matters.
TEST_F(ModelCatalogTest, OlderProjectorFilesAreAcceptedOnlyWhenTheyCanBeAttributed)
{
    const auto& llava = *find_visual_model_descriptor("llava-v1.6-mistral-7b");
    const auto& gemma = *find_visual_model_descriptor("gemma-3-4b-it");
    const auto& llava_projector = artifact("llava-v1.6-mistral-7b", VisualModelArtifactKind::Projector);
    const auto& gemma_projector = artifact("gemma-3-4b-it", VisualModelArtifactKind::Projector);
    const std::string gemma_url = "https://models.example/gemma/mmproj-gemma.gguf";

    // A shared name without side file: the LLaVA projector only.
    write_gguf(models_ / "mmproj-model-f16.gguf");
    // The same file gives two answers. Its name is too general to tell whose projector it is, so
    // without a side file Gemma must not pick it up.
    EXPECT_EQ(resolve_visual_artifact_path(llava, llava_projector, ""), models_ / "mmproj-model-f16.gguf");
    EXPECT_EQ(resolve_visual_artifact_path(gemma, gemma_projector, gemma_url), std::nullopt);
    // Its side file records the current address: attributed.
    write_text(models_ / "mmproj-model-f16.gguf.tsry.meta", "url=" + gemma_url + "\ncontent_length=25\n");
    EXPECT_EQ(resolve_visual_artifact_path(gemma, gemma_projector, gemma_url), models_ / "mmproj-model-f16.gguf");
    // A side file naming another address rejects even a fitting name.
    write_text(models_ / "mmproj-model-f16.gguf.tsry.meta", "url=https://elsewhere/x.gguf\n");
    EXPECT_EQ(resolve_visual_artifact_path(gemma, gemma_projector, gemma_url), std::nullopt);
    // LLaVA had accepted this file by name before; the foreign address now outweighs that.
    EXPECT_EQ(resolve_visual_artifact_path(llava, llava_projector, ""), std::nullopt);

    // A model-specific older name needs no side file.
    write_gguf(models_ / "mmproj-gemma-3-4b-it-Q8_0.gguf");
    EXPECT_EQ(resolve_visual_artifact_path(gemma, gemma_projector, gemma_url),
              models_ / "mmproj-gemma-3-4b-it-Q8_0.gguf");

    // A non-GGUF file at the storage path is passed over for the older file.
    write_text(models_ / "gemma-3-4b-it" / "mmproj.gguf", "not a model");
    EXPECT_EQ(resolve_visual_artifact_path(gemma, gemma_projector, gemma_url),
              models_ / "mmproj-gemma-3-4b-it-Q8_0.gguf");
    write_gguf(models_ / "gemma-3-4b-it" / "mmproj.gguf");
    EXPECT_EQ(resolve_visual_artifact_path(gemma, gemma_projector, gemma_url), models_ / "gemma-3-4b-it" / "mmproj.gguf");

    // The older download place: the address's file name in the model folder.
    fs::remove(models_ / "gemma-3-4b-it" / "mmproj.gguf");
    fs::remove(models_ / "mmproj-gemma-3-4b-it-Q8_0.gguf");
    // The name is the last part of gemma_url. No side file is needed for it.
    write_gguf(models_ / "mmproj-gemma.gguf");
    EXPECT_EQ(resolve_visual_artifact_path(gemma, gemma_projector, gemma_url), models_ / "mmproj-gemma.gguf");
}

TEST_F(ModelCatalogTest, CategoryLanguagesPerModel)
{
    EXPECT_EQ(all_category_languages().size(), 96u);
    EXPECT_EQ(all_category_languages().front(), CategoryLanguage::Afrikaans);
    EXPECT_EQ(all_category_languages().back(), CategoryLanguage::Zulu);
    EXPECT_TRUE(is_category_language_supported_for_llm_choice(LLMChoice::Local_7b, CategoryLanguage::German));
    EXPECT_FALSE(is_category_language_supported_for_llm_choice(LLMChoice::Local_7b, CategoryLanguage::Polish));
    // German is among the nine and Polish is not, so the list is a real restriction and not the
    // full one.
    EXPECT_EQ(supported_category_languages_for_llm_choice(LLMChoice::Local_7b).size(), 9u);
    EXPECT_TRUE(is_category_language_supported_for_llm_choice(LLMChoice::Local_7b_Gemma, CategoryLanguage::English));
    EXPECT_FALSE(is_category_language_supported_for_llm_choice(LLMChoice::Local_7b_Gemma, CategoryLanguage::French));
    // Compares addresses, not contents: both choices must return the very same list object, so the
    // function has to hand out a reference to a lasting list.
    EXPECT_EQ(&supported_category_languages_for_llm_choice(LLMChoice::Local_3b_legacy),
              &supported_category_languages_for_llm_choice(LLMChoice::Local_7b_Gemma));
    // Choices without a list of their own, even a raw number cast to the enum, fall back to the
    // full list object instead of an empty one.
    for (LLMChoice choice : {LLMChoice::Unset, LLMChoice::Remote_Gemini, LLMChoice::Custom, LLMChoice::Local_4b_Qwen35,
                             static_cast<LLMChoice>(42)}) {
        EXPECT_EQ(&supported_category_languages_for_llm_choice(choice), &all_category_languages());
    }
}
