#pragma once

// Entry points of the chat library libtsry-chat, which ships in every runtime
// pack. The program never links it: it resolves these names at run time and
// calls them through the function types below. Failures are thrown as
// exceptions derived from std::exception.

#include <string>
#include <string_view>

struct llama_model;

namespace TsryChat {

// The prompt for one system and one user message in the model's chat template
// (generation prompt added, thinking off), ending where the reply begins. A
// model without a template gets a plain-text layout instead.
using FormatFn = std::string (*)(const llama_model* model, std::string_view system, std::string_view user);
// A JSON Schema as a grammar in llama.cpp's notation, start rule "root".
using SchemaCompileFn = std::string (*)(std::string_view schema);
// A chat template source rendered around one system and one user message.
using RenderFn = std::string (*)(std::string_view chat_template, std::string_view system, std::string_view user);

inline constexpr const char* kFormatSymbol = "tsry_chat_format";
inline constexpr const char* kSchemaCompileSymbol = "tsry_schema_compile";
inline constexpr const char* kRenderSymbol = "tsry_chat_render";

} // namespace TsryChat
