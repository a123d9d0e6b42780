#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The identifiers of visual models as the settings store them: the built-in
// models by name, a user's own model pair as "custom:<llm id>" and a remote
// vision endpoint as "http-vision:<endpoint id>". Only the ids live here, so
// the settings can check them without the catalog that knows the files.
inline constexpr std::string_view kDefaultVisualModelId = "qwen3.5-4b";
inline constexpr std::array<std::string_view, 3> kBuiltInVisualModelIds = {
    kDefaultVisualModelId, "llava-v1.6-mistral-7b", "gemma-3-4b-it"};

bool is_builtin_visual_model_id(std::string_view visual_model_id);
std::string custom_visual_model_id_for_llm(const std::string& custom_llm_id);
std::optional<std::string> custom_llm_id_from_visual_model_id(const std::string& visual_model_id);
bool is_custom_visual_model_id(const std::string& visual_model_id);
std::string http_visual_model_id(const std::string& endpoint_id);
std::optional<std::string> http_endpoint_id_from_visual_model_id(const std::string& visual_model_id);
bool is_http_visual_model_id(const std::string& visual_model_id);
