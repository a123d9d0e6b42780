// The chat library of the runtime pack, through the program's bridges.

#include "IsolatedTest.hpp"
#include "TinyModel.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "llm/NativeChatTemplate.hpp"
#include "llm/NativeJsonSchemaGrammar.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <llama.h>

#include <algorithm>

using namespace tessary::test;

namespace {

// The llama functions are reached through TESSARY_RUNTIME_FN, so the runtime is loaded once before
// the first test. Each test that loads a model frees it itself at its end.
class NativeChatBridgeTest : public IsolatedTest {
protected:
    static void SetUpTestSuite() { ensure_runtime_loaded(); }

    // The caller owns the result and must release it with llama_model_free. It is null when
    // loading fails, so the tests assert on it first.
    static llama_model* load(TinyModel::ChatTemplate form)
    {
        auto params = TESSARY_RUNTIME_FN(llama_model_default_params)();
        // Keeps all layers on the CPU.
        params.n_gpu_layers = 0;
        return TESSARY_RUNTIME_FN(llama_model_load_from_file)(TinyModel::path(form).c_str(), params);
    }

    static std::vector<llama_token> tokenize(const llama_model* model, const std::string& text)
    {
        const llama_vocab* vocab = TESSARY_RUNTIME_FN(llama_model_get_vocab)(model);
        // A token normally covers at least one byte, so the text length plus eight leaves room for
        // the special tokens added around it.
        std::vector<llama_token> tokens(text.size() + 8);
        // The two flags at the end let the tokenizer add its own special tokens and read markup
        // such as <|im_start|> as special tokens.
        const int n = TESSARY_RUNTIME_FN(llama_tokenize)(vocab, text.data(), static_cast<int32_t>(text.size()),
                                                         tokens.data(), static_cast<int32_t>(tokens.size()), true, true);
        // llama_tokenize returns a negative count when the buffer is too small; this turns it into
        // an empty list, not a huge size.
        tokens.resize(static_cast<std::size_t>(std::max(n, 0)));
        return tokens;
    }
};

} // namespace

TEST_F(NativeChatBridgeTest, RendersTheModelsJinjaTemplateWithOneBos)
{
    llama_model* model = load(TinyModel::ChatTemplate::With);
    ASSERT_NE(model, nullptr);
    const std::string prompt = NativeChatTemplate::format(model, "Be brief.", "Sort report.pdf");
    EXPECT_EQ(prompt,
              "<|im_start|>system\nBe brief.<|im_end|>\n<|im_start|>user\nSort report.pdf<|im_end|>\n"
              "<|im_start|>assistant\n");

    const llama_vocab* vocab = TESSARY_RUNTIME_FN(llama_model_get_vocab)(model);
    const llama_token bos = TESSARY_RUNTIME_FN(llama_vocab_bos)(vocab);
    const auto tokens = tokenize(model, prompt);
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens.front(), bos);
    // The tokenizer puts the BOS in front itself. If the rendered prompt still carried the one
    // from the template, there would be two.
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), bos), 1);
    TESSARY_RUNTIME_FN(llama_model_free)(model);
}

TEST_F(NativeChatBridgeTest, UsesThePlainLayoutForAModelWithoutTemplate)
{
    llama_model* model = load(TinyModel::ChatTemplate::Without);
    ASSERT_NE(model, nullptr);
    // A null name asks for the default template. The null answer proves that the model has none,
    // so the plain layout below is really the fallback.
    EXPECT_EQ(TESSARY_RUNTIME_FN(llama_model_chat_template)(model, nullptr), nullptr);
    const std::string prompt = NativeChatTemplate::format(model, "Be brief.", "Sort report.pdf");
    EXPECT_EQ(prompt, "System:\nBe brief.\n\nUser:\nSort report.pdf\n\nAssistant:\n");
    const auto tokens = tokenize(model, prompt);
    const llama_token bos = TESSARY_RUNTIME_FN(llama_vocab_bos)(TESSARY_RUNTIME_FN(llama_model_get_vocab)(model));
    EXPECT_EQ(tokens.front(), bos);
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), bos), 1);
    TESSARY_RUNTIME_FN(llama_model_free)(model);
}

TEST_F(NativeChatBridgeTest, RendersAGivenTemplate)
{
    // Shows what the template is given: a system message, then a user message, and
    // add_generation_prompt set, which yields the final ">".
    EXPECT_EQ(NativeChatTemplate::render("{% for m in messages %}[{{ m.role }}:{{ m.content }}]{% endfor %}"
                                         "{% if add_generation_prompt %}>{% endif %}",
                                         "s", "u"),
              "[system:s][user:u]>");
}

TEST_F(NativeChatBridgeTest, CompilesSchemasToGrammarsWithARootRule)
{
    // No schema means no grammar and is not an error, while malformed JSON throws, as the last
    // check shows.
    EXPECT_EQ(NativeJsonSchemaGrammar::compile(""), "");
    const std::string grammar = NativeJsonSchemaGrammar::compile(
        R"({"type":"object","properties":{"createFolder":{"const":true},"targetFolder":{"type":"string","minLength":1}},)"
        R"("required":["createFolder","targetFolder"],"additionalProperties":false})");
    EXPECT_NE(grammar.find("root ::="), std::string::npos) << grammar;
    EXPECT_NE(grammar.find("createFolder"), std::string::npos) << grammar;
    EXPECT_THROW(NativeJsonSchemaGrammar::compile("{not json"), std::exception);
}

#include "llm/GgmlRuntimePaths.hpp"
#include "llm/MetalGpuLayerEstimate.hpp"

TEST_F(NativeChatBridgeTest, TheCpuPackHasNoGpuDeviceAndTheModelItsBlockCount)
{
    // An absent device is reported as null, for a named backend as for an empty name.
    EXPECT_EQ(GgmlRuntimePaths::find_gpu_device("metal"), nullptr);
    EXPECT_EQ(GgmlRuntimePaths::find_gpu_device(""), nullptr);
    EXPECT_EQ(resolve_metal_backend_reg(), nullptr);
    // Takes a file path, so no model has to be loaded to learn the count.
    EXPECT_EQ(MetalGpuLayerEstimate::read_block_count(TinyModel::path(TinyModel::ChatTemplate::With)), 2);
}
