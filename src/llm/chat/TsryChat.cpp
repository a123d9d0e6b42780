// libtsry-chat: chat templates and schema grammars for the local client,
// built on llama.cpp's common library so that templates are rendered by the
// same Jinja engine that the model makers target.

#include "TsryChat.hpp"

#include <chat.h>
#include <json-schema-to-grammar.h>
#include <json.h>
#include <llama.h>

#include <stdexcept>
#include <string>

namespace {

// Layout for a model that carries no chat template of its own.
std::string plain_layout(std::string_view system, std::string_view user)
{
    std::string out;
    // The fixed labels add up to 29 characters, so a reserve of 40 extra lets the text grow
    // without reallocating.
    out.reserve(system.size() + user.size() + 40);
    if (!system.empty()) {
        out.append("System:\n").append(system).append("\n\n");
    }
    out.append("User:\n").append(user).append("\n\nAssistant:\n");
    return out;
}

common_chat_templates_inputs conversation(std::string_view system, std::string_view user)
{
    common_chat_templates_inputs inputs;
    // An empty system text adds no message at all, so the template does not render an empty system
    // turn.
    if (!system.empty()) {
        common_chat_msg message;
        message.role = "system";
        message.content = std::string(system);
        inputs.messages.push_back(std::move(message));
    }
    common_chat_msg message;
    message.role = "user";
    message.content = std::string(user);
    inputs.messages.push_back(std::move(message));
    // Makes the template open the assistant's turn, so that the model continues with the reply and
    // not with another turn.
    inputs.add_generation_prompt = true;
    inputs.use_jinja = true;
    inputs.enable_thinking = false;
    inputs.reasoning_format = COMMON_REASONING_FORMAT_NONE;
    return inputs;
}

// The tokenizer adds the model's BOS itself; a template that writes the BOS
// text as well would give two.
std::string strip_leading_bos(const llama_model* model, std::string prompt)
{
    const llama_vocab* vocab = llama_model_get_vocab(model);
    // When the tokenizer adds no BOS, the one written by the template is the only one and has to
    // stay.
    if (vocab == nullptr || !llama_vocab_get_add_bos(vocab)) {
        return prompt;
    }
    const llama_token bos = llama_vocab_bos(vocab);
    if (bos == LLAMA_TOKEN_NULL) {
        return prompt;
    }
    const char* text = llama_vocab_get_text(vocab, bos);
    // An empty text must leave here: every string starts with it and erasing it removes nothing,
    // so the loop below would not end.
    if (text == nullptr || *text == '\0') {
        return prompt;
    }
    const std::string_view bos_text(text);
    while (prompt.starts_with(bos_text)) {
        prompt.erase(0, bos_text.size());
    }
    return prompt;
}

} // namespace

extern "C" {

// C linkage keeps the symbol name unmangled for lookup at run time, and default visibility exports
// it even from a build that hides symbols. Since std::string crosses the boundary, caller and
// library need the same C++ library ABI.
__attribute__((visibility("default"))) std::string tsry_chat_format(const llama_model* model, std::string_view system,
                                                                    std::string_view user)
{
    if (model == nullptr) {
        throw std::invalid_argument("tsry_chat_format: no model");
    }
    const char* own = llama_model_chat_template(model, nullptr);
    if (own == nullptr || *own == '\0') {
        return plain_layout(system, user);
    }
    // The empty second argument means no override, so the model's own template is used. The
    // returned owner has to outlive the apply call, which receives a bare pointer.
    const auto templates = common_chat_templates_init(model, std::string());
    const common_chat_params params = common_chat_templates_apply(templates.get(), conversation(system, user));
    return strip_leading_bos(model, params.prompt);
}

__attribute__((visibility("default"))) std::string tsry_schema_compile(std::string_view schema)
{
    // No schema means no grammar; the parser would reject empty text with an exception.
    if (schema.empty()) {
        return std::string();
    }
    const common_json parsed = common_json::parse(std::string(schema));
    // Forcing GBNF keeps the result in llama.cpp's own notation even if the common library was
    // built with another grammar engine.
    return json_schema_to_grammar(parsed, /*force_gbnf=*/true);
}

__attribute__((visibility("default"))) std::string tsry_chat_render(std::string_view chat_template,
                                                                    std::string_view system, std::string_view user)
{
    if (chat_template.empty()) {
        return plain_layout(system, user);
    }
    // Without a model there is no vocabulary to consult, so BOS text written by the template stays
    // in the result, unlike in tsry_chat_format.
    const auto templates = common_chat_templates_init(nullptr, std::string(chat_template));
    return common_chat_templates_apply(templates.get(), conversation(system, user)).prompt;
}

} // extern "C"
