/*
 * Builds the inference options from environment variables and checks their ranges. Each variable
 * that is set passes through a strict parser and replaces the default; an unset or empty one
 * leaves it alone. Validation runs once at the end, on the complete set, because one rule compares
 * two fields. Unparsable text and out-of-range values both end in std::invalid_argument, so no
 * partly read options reach the caller.
 */
#include "llm/LocalInferenceOptions.hpp"

#include "config/Utils.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

constexpr std::int32_t kMaxThreads = 1024;
constexpr std::int32_t kMaxTokens = 131072;

// For text that does not parse; names the environment variable, whereas out_of_range names the
// option.
[[noreturn]] void invalid(const char* variable)
{
    throw std::invalid_argument(std::string("Invalid inference control: ") + variable);
}

[[noreturn]] void out_of_range(const char* control)
{
    throw std::invalid_argument(std::string("Out-of-range inference control: ") + control);
}

// Keeps a reference to the lookup function, which must therefore outlive the reader. An empty
// function selects the process environment.
class Reader {
public:
    explicit Reader(const std::function<const char*(const char*)>& getenv) : getenv_(getenv) {}

    // The value, or nothing when unset or empty.
    std::optional<std::string> get(const char* name) const
    {
        if (getenv_) {
            const char* value = getenv_(name);
            if (value == nullptr || *value == '\0') {
                return std::nullopt;
            }
            return std::string(value);
        }
        auto value = Utils::getenv_utf8(name);
        if (!value || value->empty()) {
            return std::nullopt;
        }
        return value;
    }

private:
    const std::function<const char*(const char*)>& getenv_;
};

// "inf" and "nan" parse here as floats; validate() is what refuses them.
void read_float(const Reader& env, const char* name, float& field)
{
    const auto text = env.get(name);
    if (!text) {
        return;
    }
    float value = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    // from_chars takes no leading plus and no blanks: exactly the accepted form.
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last) {
        invalid(name);
    }
    field = value;
}

// Succeeds only if the number uses up the whole text: "12x" fails at the x, and a value too large
// for Int fails as well.
template <typename Int>
bool parse_whole(const std::string& text, Int& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, out, 10);
    return ec == std::errc() && end == last;
}

void read_seed(const Reader& env, const char* name, std::uint32_t& field)
{
    const auto text = env.get(name);
    if (!text) {
        return;
    }
    std::uint32_t value = 0;
    // Reading the first character is valid because get() never returns an empty string. 4294967295
    // is the largest seed accepted; 4294967296 overflows and is refused.
    if ((*text)[0] < '0' || (*text)[0] > '9' || !parse_whole(*text, value)) {
        invalid(name);
    }
    field = value;
}

// Separates "not given" from 0, so the caller can keep its default in the first case. Negative
// numbers parse and are left to validate().
std::optional<std::int32_t> read_int(const Reader& env, const char* name)
{
    const auto text = env.get(name);
    if (!text) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    if (!parse_whole(*text, value)) {
        invalid(name);
    }
    return value;
}

bool within(float value, float low, float high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

// Checks the lower bound as well: as unsigned, -1 becomes 4294967295 and exceeds the limit, so
// only 0 to limit passes. The limit itself must not be negative.
bool at_most(std::int32_t value, std::int32_t limit)
{
    return static_cast<std::uint32_t>(value) <= static_cast<std::uint32_t>(limit);
}

} // namespace

LocalInferenceOptions LocalInferenceOptions::from_environment(const std::function<const char*(const char*)>& getenv)
{
    const Reader env(getenv);
    LocalInferenceOptions options;
    read_float(env, "TESSARY_LLM_TEMPERATURE", options.temperature);
    read_float(env, "TESSARY_LLM_EXISTING_FOLDER_TEMPERATURE", options.existing_folder_temperature);
    read_float(env, "TESSARY_LLM_MIN_P", options.min_p);
    read_seed(env, "TESSARY_LLM_SEED", options.seed);
    if (const auto v = read_int(env, "TESSARY_LLM_THREADS")) options.threads = *v;
    if (const auto v = read_int(env, "TESSARY_LLM_BATCH_TOKENS")) options.batch_tokens = *v;
    if (const auto v = read_int(env, "TESSARY_LLM_MICROBATCH_TOKENS")) options.microbatch_tokens = *v;
    // Assigned even when unset, since this field is itself optional and stays empty then.
    options.output_tokens = read_int(env, "TESSARY_LLM_OUTPUT_TOKENS");
    if (const auto flag = env.get("TESSARY_LLM_FLASH_ATTENTION")) {
        // Only these two spellings count; "true" or "01" throws.
        if (*flag == "1") {
            options.flash_attention = true;
        } else if (*flag == "0") {
            options.flash_attention = false;
        } else {
            out_of_range("flash_attention");
        }
    }
    options.validate();
    return options;
}

void LocalInferenceOptions::validate() const
{
    if (!within(temperature, 0.0f, 10.0f)) out_of_range("temperature");
    if (!within(existing_folder_temperature, 0.0f, 10.0f)) out_of_range("existing_folder_temperature");
    if (!within(min_p, 0.0f, 1.0f)) out_of_range("min_p");
    if (!at_most(threads, kMaxThreads)) out_of_range("threads");
    if (!at_most(batch_tokens, kMaxTokens)) out_of_range("batch_tokens");
    if (!at_most(microbatch_tokens, kMaxTokens)) out_of_range("microbatch_tokens");
    // With a batch size of 0 the comparison is skipped: a microbatch of 512 passes then, but fails
    // with a batch of 256.
    if (batch_tokens != 0 && microbatch_tokens > batch_tokens) out_of_range("microbatch_tokens > batch_tokens");
    // Unlike the counts above, 0 is refused here; leaving the value out is the way to set no
    // number.
    if (output_tokens && (*output_tokens < 1 || *output_tokens > kMaxTokens)) out_of_range("output_tokens");
}

// Works on a copy, so the shared options keep their normal temperature for the next request. Both
// temperatures have the same permitted range, so swapping them keeps validated options valid.
LocalInferenceOptions LocalInferenceOptions::for_request(bool existing_folder_selection) const
{
    LocalInferenceOptions copy = *this;
    if (existing_folder_selection) {
        copy.temperature = existing_folder_temperature;
    }
    return copy;
}
