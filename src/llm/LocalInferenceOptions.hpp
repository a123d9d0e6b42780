#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// Sampling and runtime controls of the local client, by default from the
// "TESSARY_LLM_" environment variables.
struct LocalInferenceOptions {
    float temperature = 0.8f;
    float existing_folder_temperature = 0.0f;
    float min_p = 0.05f;
    // 4294967295 is the runtime's value for a random seed.
    std::uint32_t seed = 4294967295u;
    std::int32_t threads = 0;
    std::int32_t batch_tokens = 0;
    std::int32_t microbatch_tokens = 0;
    std::optional<bool> flash_attention;
    std::optional<std::int32_t> output_tokens;

    // Reads the variables through `getenv` (empty: the process environment),
    // then validates. Throws std::invalid_argument.
    static LocalInferenceOptions from_environment(const std::function<const char*(const char*)>& getenv);
    // Throws std::invalid_argument on the first value out of range.
    void validate() const;
    // A copy; an existing-folder selection samples at its own temperature.
    LocalInferenceOptions for_request(bool existing_folder_selection) const;
};
