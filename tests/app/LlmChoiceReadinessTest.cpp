/*
 * Checks the decision whether the chosen language model can be used now. The decision rests on the
 * settings and on two probes, one for the local runtime and one for downloaded model files; the
 * table test replaces both, so it needs neither a library nor a download. The other tests use the
 * default probes and the file check on real entries in an isolated folder.
 */
#include "IsolatedTest.hpp"

#include "app/LlmChoiceReadiness.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/DefaultLlmCatalog.hpp"

#include <filesystem>
#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class LlmChoiceReadinessTest : public IsolatedTest {
protected:
    // Builds probes with fixed answers. The artifact probe also notes which model it was asked
    // about, through this fixture, so the probes must not outlive it.
    LocalModelProbes probes(bool runtime, bool artifact)
    {
        LocalModelProbes p;
        p.runtime_available = [runtime] { return runtime; };
        p.builtin_artifact_available = [this, artifact](LLMChoice choice) {
            asked_.push_back(choice);
            return artifact;
        };
        return p;
    }
    std::vector<LLMChoice> asked_;
};

} // namespace

TEST_F(LlmChoiceReadinessTest, EveryChoiceByItsOwnRule)
{
    const fs::path model = env().root() / "model.gguf";
    std::ofstream(model) << "GGUF";
    // Only named, never created: the settings refer to a model whose file is not there.
    const fs::path deleted = env().root() / "deleted.gguf";

    Settings settings;
    CustomLLM present{"llm_present", "Present", "", Utils::path_to_utf8(model), ""};
    CustomLLM gone{"llm_gone", "Gone", "", Utils::path_to_utf8(deleted), ""};
    settings.upsert_custom_llm(present);
    settings.upsert_custom_llm(gone);
    // The row that selects this endpoint expects it to be ready with an empty key and no server
    // started for it, so readiness must not depend on a reply.
    CustomApiEndpoint endpoint{"api_1", "Server", "", "http://127.0.0.1:1/v1", "", "tiny", false};
    settings.upsert_custom_api_endpoint(endpoint);

    struct Case {
        const char* what;
        LLMChoice choice;
        std::function<void(Settings&)> setup;
        bool runtime;
        bool artifact;
        bool ready;
    };
    const auto none = [](Settings&) {};
    // Remote rows have both probes answering no, to show that they need neither. A custom model
    // needs the runtime and its file, a built-in one the runtime and its artifact; rows that lack
    // just one of the two must fail.
    const Case cases[] = {
        {"unset", LLMChoice::Unset, none, true, true, false},
        {"openai without key", LLMChoice::Remote_OpenAI, none, false, false, false},
        {"openai with key", LLMChoice::Remote_OpenAI, [](Settings& s) { s.set_openai_api_key("k"); }, false, false, true},
        {"gemini without key", LLMChoice::Remote_Gemini, none, false, false, false},
        {"gemini with key", LLMChoice::Remote_Gemini, [](Settings& s) { s.set_gemini_api_key("k"); }, false, false, true},
        {"custom api unset id", LLMChoice::Remote_Custom, [](Settings& s) { s.set_active_custom_api_id(""); }, false,
         false, false},
        {"custom api unknown id", LLMChoice::Remote_Custom, [](Settings& s) { s.set_active_custom_api_id("api_x"); },
         false, false, false},
        {"custom api without key", LLMChoice::Remote_Custom, [](Settings& s) { s.set_active_custom_api_id("api_1"); },
         false, false, true},
        {"custom model present", LLMChoice::Custom, [](Settings& s) { s.set_active_custom_llm_id("llm_present"); },
         true, false, true},
        {"custom model without runtime", LLMChoice::Custom,
         [](Settings& s) { s.set_active_custom_llm_id("llm_present"); }, false, false, false},
        {"custom model file deleted", LLMChoice::Custom, [](Settings& s) { s.set_active_custom_llm_id("llm_gone"); },
         true, false, false},
        {"custom model unknown id", LLMChoice::Custom, [](Settings& s) { s.set_active_custom_llm_id("llm_x"); }, true,
         false, false},
        {"builtin downloaded", LLMChoice::Local_4b_Qwen35, none, true, true, true},
        {"builtin not downloaded", LLMChoice::Local_7b, none, true, false, false},
        {"builtin without runtime", LLMChoice::Local_4b_Gemma, none, false, true, false},
        {"builtin legacy", LLMChoice::Local_3b_legacy, none, true, true, true},
        {"builtin gemma 7b", LLMChoice::Local_7b_Gemma, none, true, true, true},
    };
    for (const auto& c : cases) {
        // Each row works on its own copy, so a key or active id set by one cannot make a later row
        // ready.
        Settings copy = settings;
        copy.set_llm_choice(c.choice);
        c.setup(copy);
        EXPECT_EQ(llm_choice_is_ready(copy, probes(c.runtime, c.artifact)), c.ready) << c.what;
    }
    // The first built-in row comes after all the remote and custom rows, so finding its model at
    // the front also proves that none of those consulted the artifact probe.
    EXPECT_EQ(asked_.front(), LLMChoice::Local_4b_Qwen35); // the probe is asked about the chosen model

    // Without a loaded runtime (this build) no local choice is ready.
    settings.set_llm_choice(LLMChoice::Custom);
    // This model's file exists, and the table found it ready with a runtime present, so the
    // refusal can only come from the runtime.
    settings.set_active_custom_llm_id("llm_present");
    EXPECT_FALSE(llm_choice_is_ready(settings));
}

TEST_F(LlmChoiceReadinessTest, DefaultProbeFindsBuiltInModelsInTheModelFolder)
{
    const fs::path models = env().make_dir("models");
    env().set("TESSARY_LLM_STORAGE_DIR", Utils::path_to_utf8(models));
    // The file name is taken from the end of the download URL, so this override makes the probe
    // look for seven-b.gguf in the model folder set above.
    env().set(default_llm_entry_for_choice(LLMChoice::Local_7b)->download_url_env_var,
              "https://models.example/files/seven-b.gguf");
    const LocalModelProbes probes = LocalModelProbes::defaults();

    // The same probes are asked before and after the file appears, so an answer that was
    // remembered would fail the second check.
    EXPECT_FALSE(probes.builtin_artifact_available(LLMChoice::Local_7b));
    std::ofstream(models / "seven-b.gguf") << "GGUF";
    EXPECT_TRUE(probes.builtin_artifact_available(LLMChoice::Local_7b));
    // Not a built-in model: never downloaded.
    EXPECT_FALSE(probes.builtin_artifact_available(LLMChoice::Custom));
}

TEST_F(LlmChoiceReadinessTest, FileExistsForAnyEntryType)
{
    const fs::path dir = env().make_dir("folder");
    // A link without a target counts as existing, so the check must look at the link itself;
    // std::filesystem::exists would follow it and answer no.
    fs::create_symlink(env().root() / "missing-target", env().root() / "dangling");
    EXPECT_TRUE(file_exists(Utils::path_to_utf8(dir)));
    EXPECT_TRUE(file_exists(Utils::path_to_utf8(env().root() / "dangling")));
    EXPECT_FALSE(file_exists(Utils::path_to_utf8(env().root() / "absent")));
    EXPECT_FALSE(file_exists(""));
}
