/*
 * Checks how the chooser for visual backends turns stored ids, custom models and API endpoints
 * into rows, and which row it picks. The two helpers build a row list with fixed label texts and
 * reduce it to its ids, so a test can compare content and order in one step. Ids have three
 * shapes: a built-in name, "custom:" plus an id, and "http-vision:" plus an id. An id that fits
 * none of them resolves to qwen3.5-4b.
 */
#include "ui/model_selection/LLMSelectionVisualBackendModel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Model = LLMSelectionVisualBackendModel;

std::vector<LLMSelectionVisualBackendItem> items_for(const std::vector<CustomLLM>& llms,
                                                     const std::vector<CustomApiEndpoint>& endpoints)
{
    return Model::build_visual_backend_items(llms, QStringLiteral("Recommended"), QStringLiteral("Custom: %1"),
                                             endpoints, QStringLiteral("Connection: %1"));
}

std::vector<std::string> ids_of(const std::vector<LLMSelectionVisualBackendItem>& items)
{
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item.id);
    return ids;
}

TEST(LLMSelectionVisualBackendModelTest, CanonicalIdsKeepCustomAndEndpointIdsAndMapTheRestToBuiltIns)
{
    // A bare prefix with nothing after it counts as no id and gives the default. With a tail the
    // id is kept as it stands: the call gets no list, so it cannot tell whether llm_1 or api_1
    // still exists.
    const struct {
        const char* id;
        const char* canonical;
    } cases[] = {
        {"", "qwen3.5-4b"},
        {"custom:", "qwen3.5-4b"},
        {"custom:llm_1", "custom:llm_1"},
        {"http-vision:api_1", "http-vision:api_1"},
        {"http-vision:", "qwen3.5-4b"},
        {"llava-v1.6-mistral-7b", "llava-v1.6-mistral-7b"},
        {"gemma-3-4b-it", "gemma-3-4b-it"},
        {"retired-model", "qwen3.5-4b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Model::canonical_visual_backend_id(c.id), c.canonical) << "id '" << c.id << "'";
    }
}

TEST(LLMSelectionVisualBackendModelTest, DescriptorsOfSyntheticAndUnknownIds)
{
    EXPECT_STREQ(Model::selected_visual_model_descriptor("http-vision:api_1")->id, "http-vision");
    EXPECT_STREQ(Model::selected_visual_model_descriptor("custom:llm_1")->id, "custom");
    EXPECT_STREQ(Model::selected_visual_model_descriptor("gemma-3-4b-it")->id, "gemma-3-4b-it");
    EXPECT_STREQ(Model::selected_visual_model_descriptor("retired-model")->id, "qwen3.5-4b");
}

TEST(LLMSelectionVisualBackendModelTest, OffersOnlyCompleteCustomModelsAndVisionEndpoints)
{
    // Each rejected entry lacks one thing: llm_2 its projector path, the last one its id. The
    // third field is empty in the accepted entries too, so it is not required.
    const std::vector<CustomLLM> llms{
        {"llm_1", "Pair", "", "/m/a.gguf", "/m/a-mmproj.gguf"},
        {"llm_2", "No projector", "", "/m/b.gguf", ""},
        {"llm_3", "Pair", "", "/m/c.gguf", "/m/c-mmproj.gguf"}, // same name: a row of its own
        {"", "No id", "", "/m/d.gguf", "/m/d-mmproj.gguf"},
    };
    const std::vector<CustomApiEndpoint> endpoints{
        {"api_1", "Vision", "", "http://127.0.0.1:8080/v1", "", "llava", true},
        {"api_2", "Text only", "", "http://127.0.0.1:8080/v1", "", "llama", false},
        {"api_3", "No URL", "", "", "", "llava", true},
        {"api_4", "No model", "", "http://127.0.0.1:8080/v1", "", "", true},
    };
    const auto items = items_for(llms, endpoints);
    // Built-ins come first, then custom models, then endpoints, each group in the order it was
    // passed in.
    EXPECT_EQ(ids_of(items), (std::vector<std::string>{"qwen3.5-4b", "llava-v1.6-mistral-7b", "gemma-3-4b-it",
                                                       "custom:llm_1", "custom:llm_3", "http-vision:api_1"}));
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].label, "Qwen3.5 4B (Recommended)");
    EXPECT_EQ(items[1].label, "LLaVA 1.6 Mistral 7B");
    EXPECT_EQ(items[2].label, "Gemma 3 4B IT");
    EXPECT_EQ(items[3].label, "Custom: Pair");
    EXPECT_EQ(items[4].label, "Custom: Pair");
    EXPECT_EQ(items[5].label, "Connection: Vision");
}

TEST(LLMSelectionVisualBackendModelTest, ChoosesTheStoredIdElseTheDefaultElseTheFirstRow)
{
    const auto items = items_for({{"llm_1", "Pair", "", "/m/a.gguf", "/m/a-mmproj.gguf"}}, {});
    EXPECT_EQ(Model::choose_visual_backend_id("custom:llm_1", items), "custom:llm_1");
    EXPECT_EQ(Model::choose_visual_backend_id("custom:llm_gone", items), "qwen3.5-4b");
    EXPECT_EQ(Model::choose_visual_backend_id("gemma-3-4b-it", items), "gemma-3-4b-it");
    // The label comes first in an item and the id second. That is why looking up "b" finds index
    // 1, while "B", which is a label, gives -1.
    const std::vector<LLMSelectionVisualBackendItem> without_default{{QStringLiteral("A"), "a"},
                                                                     {QStringLiteral("B"), "b"}};
    EXPECT_EQ(Model::choose_visual_backend_id("x", without_default), "a");
    EXPECT_EQ(Model::choose_visual_backend_id("x", {}), "");
    EXPECT_EQ(Model::index_of_visual_backend_id(without_default, "b"), 1);
    EXPECT_EQ(Model::index_of_visual_backend_id(without_default, "B"), -1);
}

} // namespace
