/*
 * Checks how LocalInferenceOptions::from_environment turns text into settings, which text it
 * refuses and with which message. The helpers hand it a lookup over a map, so those tests do not
 * depend on the process environment; one fixture test passes no lookup and reads real variables
 * instead. A refusal is turned into its message, so accepted and refused input can share one
 * table.
 */
#include "IsolatedTest.hpp"

#include "llm/LocalInferenceOptions.hpp"

#include <map>

using namespace tessary::test;

namespace {

// Options read from a fixed set of variables (nothing else is set).
LocalInferenceOptions read(const std::map<std::string, std::string>& vars)
{
    // The returned pointer refers to text owned by vars and stays valid for the length of this
    // call. A missing name gives nullptr, which differs from a variable that is present but empty.
    return LocalInferenceOptions::from_environment([&vars](const char* name) -> const char* {
        const auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    });
}

// Gives the refusal's message, or "accepted" when nothing was thrown. Only invalid_argument is
// caught, so an exception of another kind escapes and fails the test.
std::string failure(const std::map<std::string, std::string>& vars)
{
    try {
        read(vars);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "accepted";
}

} // namespace

TEST(LocalInferenceOptions, DefaultsWithoutVariables)
{
    const auto o = read({});
    EXPECT_FLOAT_EQ(o.temperature, 0.8f);
    EXPECT_FLOAT_EQ(o.existing_folder_temperature, 0.0f);
    EXPECT_FLOAT_EQ(o.min_p, 0.05f);
    // The largest 32-bit unsigned value, so the default seed is also the upper limit that the
    // table below accepts.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.threads, 0);
    EXPECT_EQ(o.batch_tokens, 0);
    EXPECT_EQ(o.microbatch_tokens, 0);
    // Unset is a third state here, distinct from false, just as an unset output limit is distinct
    // from a number.
    EXPECT_FALSE(o.flash_attention.has_value());
    EXPECT_FALSE(o.output_tokens.has_value());
}

TEST(LocalInferenceOptions, AcceptsAndRefusesValuesAsTheControlsAllow)
{
    const std::string accepted = "accepted";
    // Text that does not parse is reported under the variable's name, a parsed number outside its
    // limits under the field's name. So 2147483648 threads, too big for an int, is "Invalid",
    // while 1025 parses and is "Out-of-range"; nan parses too and fails the range.
    const std::string invalid = "Invalid inference control: ";
    const std::string range = "Out-of-range inference control: ";
    // Limits are probed from both sides: temperature 10 passes and 10.5 does not. A microbatch of
    // 512 is refused beside a batch of 256 but accepted when the batch is left at its default of
    // 0.
    const struct {
        std::map<std::string, std::string> vars;
        std::string outcome;
    } cases[] = {
        {{{"TESSARY_LLM_TEMPERATURE", "1.5"}}, accepted},
        {{{"TESSARY_LLM_TEMPERATURE", "10"}}, accepted},
        {{{"TESSARY_LLM_TEMPERATURE", "-0"}}, accepted},
        {{{"TESSARY_LLM_TEMPERATURE", "10.5"}}, range + "temperature"},
        {{{"TESSARY_LLM_TEMPERATURE", "+1"}}, invalid + "TESSARY_LLM_TEMPERATURE"},
        {{{"TESSARY_LLM_TEMPERATURE", " 1"}}, invalid + "TESSARY_LLM_TEMPERATURE"},
        {{{"TESSARY_LLM_TEMPERATURE", "1x"}}, invalid + "TESSARY_LLM_TEMPERATURE"},
        {{{"TESSARY_LLM_TEMPERATURE", "1e999"}}, invalid + "TESSARY_LLM_TEMPERATURE"},
        {{{"TESSARY_LLM_TEMPERATURE", "nan"}}, range + "temperature"},
        {{{"TESSARY_LLM_EXISTING_FOLDER_TEMPERATURE", "inf"}}, range + "existing_folder_temperature"},
        {{{"TESSARY_LLM_MIN_P", "1.01"}}, range + "min_p"},
        {{{"TESSARY_LLM_SEED", "-1"}}, invalid + "TESSARY_LLM_SEED"},
        {{{"TESSARY_LLM_SEED", "+1"}}, invalid + "TESSARY_LLM_SEED"},
        {{{"TESSARY_LLM_SEED", "0004294967295"}}, accepted},
        {{{"TESSARY_LLM_SEED", "4294967296"}}, invalid + "TESSARY_LLM_SEED"},
        {{{"TESSARY_LLM_THREADS", "-1"}}, range + "threads"},
        {{{"TESSARY_LLM_THREADS", "1024"}}, accepted},
        {{{"TESSARY_LLM_THREADS", "1025"}}, range + "threads"},
        {{{"TESSARY_LLM_THREADS", "2147483648"}}, invalid + "TESSARY_LLM_THREADS"},
        {{{"TESSARY_LLM_BATCH_TOKENS", "131073"}}, range + "batch_tokens"},
        {{{"TESSARY_LLM_BATCH_TOKENS", "256"}, {"TESSARY_LLM_MICROBATCH_TOKENS", "512"}},
         range + "microbatch_tokens > batch_tokens"},
        {{{"TESSARY_LLM_MICROBATCH_TOKENS", "512"}}, accepted},
        {{{"TESSARY_LLM_OUTPUT_TOKENS", "0"}}, range + "output_tokens"},
        {{{"TESSARY_LLM_OUTPUT_TOKENS", ""}}, accepted},
        {{{"TESSARY_LLM_FLASH_ATTENTION", "true"}}, range + "flash_attention"},
        {{{"TESSARY_LLM_FLASH_ATTENTION", "1"}}, accepted},
    };
    for (const auto& c : cases) {
        // A failing row is named by its first variable in key order, which for the two-variable
        // row is the batch size.
        EXPECT_EQ(failure(c.vars), c.outcome) << c.vars.begin()->first << "=" << c.vars.begin()->second;
    }
    // "accepted" says nothing about the value, so these look at it: "0" must give a set false, and
    // empty text must leave the option unset, where "0" tokens would be refused.
    EXPECT_EQ(read({{"TESSARY_LLM_FLASH_ATTENTION", "0"}}).flash_attention, false);
    EXPECT_EQ(read({{"TESSARY_LLM_OUTPUT_TOKENS", "20"}}).output_tokens, 20);
    EXPECT_FALSE(read({{"TESSARY_LLM_OUTPUT_TOKENS", ""}}).output_tokens.has_value());
}

TEST(LocalInferenceOptions, ExistingFolderSelectionsSampleAtTheirOwnTemperature)
{
    const auto o = read({});
    EXPECT_FLOAT_EQ(o.for_request(true).temperature, 0.0f);
    EXPECT_FLOAT_EQ(o.for_request(false).temperature, 0.8f);
    // for_request hands back adjusted options; the object it was called on keeps its own
    // temperature.
    EXPECT_FLOAT_EQ(o.temperature, 0.8f);
}

class LocalInferenceOptionsEnvTest : public IsolatedTest {};

TEST_F(LocalInferenceOptionsEnvTest, AnEmptyFunctionReadsTheProcessEnvironment)
{
    env().set("TESSARY_LLM_SEED", "42");
    env().set("TESSARY_LLM_TEMPERATURE", "");
    // Without a lookup the values set through env() must arrive. The empty temperature counts as
    // unset and gives the default 0.8 instead of a parse error.
    const auto o = LocalInferenceOptions::from_environment(nullptr);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_FLOAT_EQ(o.temperature, 0.8f);
}
