/*
 * Builds and takes apart the prefixed ids of custom and remote visual models, and recognises the
 * built-in ones by exact, case-sensitive comparison. Each is_ check on a prefixed id relies on the
 * matching parser, so both agree on what is valid.
 */
#include "records/VisualModelIds.hpp"

namespace {

constexpr const char* kCustomPrefix = "custom:";
constexpr const char* kHttpPrefix = "http-vision:";

std::optional<std::string> suffix_after(const std::string& text, const std::string& prefix)
{
    // The size must be strictly greater, so a bare "custom:" with no id behind it is not accepted,
    // while "custom:abc" gives "abc".
    if (text.size() > prefix.size() && text.starts_with(prefix)) {
        return text.substr(prefix.size());
    }
    return std::nullopt;
}

} // namespace

bool is_builtin_visual_model_id(std::string_view visual_model_id)
{
    for (const std::string_view id : kBuiltInVisualModelIds) {
        if (id == visual_model_id) {
            return true;
        }
    }
    return false;
}

std::string custom_visual_model_id_for_llm(const std::string& custom_llm_id)
{
    // An empty id stays empty instead of becoming a bare prefix, which suffix_after would refuse.
    return custom_llm_id.empty() ? std::string() : kCustomPrefix + custom_llm_id;
}

std::optional<std::string> custom_llm_id_from_visual_model_id(const std::string& visual_model_id)
{
    return suffix_after(visual_model_id, kCustomPrefix);
}

bool is_custom_visual_model_id(const std::string& visual_model_id)
{
    return custom_llm_id_from_visual_model_id(visual_model_id).has_value();
}

std::string http_visual_model_id(const std::string& endpoint_id)
{
    return endpoint_id.empty() ? std::string() : kHttpPrefix + endpoint_id;
}

std::optional<std::string> http_endpoint_id_from_visual_model_id(const std::string& visual_model_id)
{
    return suffix_after(visual_model_id, kHttpPrefix);
}

bool is_http_visual_model_id(const std::string& visual_model_id)
{
    return http_endpoint_id_from_visual_model_id(visual_model_id).has_value();
}
