#pragma once

#include "records/FileType.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The system and user prompts of every categorization request, shared by all
// model clients so that the same request reads the same to every model. The
// context may carry in-band markers of the folder-tree routing; everything
// that comes from files (names, content evidence, analysis text) is
// neutralised before it reaches a prompt, so it can never switch the mode.
namespace LocalLLMPromptBuilder {

// Wraps content evidence (untrusted) into the context before a request.
std::string build_request_context(std::string_view evidence, std::string_view context);

std::string build_system_prompt(std::string_view file_path, FileType file_type, std::string_view context);
std::string build_user_prompt(std::string_view file_name, std::string_view file_path, FileType file_type,
                              std::string_view context);

// The context selects an existing folder of a destination tree (not the
// proposal of a new one).
bool is_existing_folder_selection(std::string_view context);

int prompt_token_budget(int context_tokens, int output_tokens);
std::string shrink_user_prompt_for_context(const std::string& prompt, int level);
std::optional<std::string> fit_user_prompt(const std::string& prompt, unsigned long max_tokens,
                                           const std::function<unsigned long(const std::string&)>& count_tokens);

// Untrusted text as it may appear inside a prompt: every ASCII control
// character (line feeds included) becomes a space and every "[[TESSARY_"
// marker opening, in any letter case, is broken up ("[ [TESSARY_").
std::string neutralize_untrusted_text(std::string_view text);

} // namespace LocalLLMPromptBuilder
