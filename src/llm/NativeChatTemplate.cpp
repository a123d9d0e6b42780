/*
 * Looks up the chat library's function by symbol name on every call, casts it to the type declared
 * in TsryChat and passes the arguments through unchanged; no function pointer is kept here.
 */
#include "llm/NativeChatTemplate.hpp"

#include "llm/UnixGgmlRuntime.hpp"
#include "llm/chat/TsryChat.hpp"

std::string NativeChatTemplate::format(const llama_model* model, std::string_view system, std::string_view user)
{
    const auto fn = reinterpret_cast<TsryChat::FormatFn>(UnixGgmlRuntime::symbol(TsryChat::kFormatSymbol));
    return fn(model, system, user);
}

std::string NativeChatTemplate::render(std::string_view chat_template, std::string_view system, std::string_view user)
{
    const auto fn = reinterpret_cast<TsryChat::RenderFn>(UnixGgmlRuntime::symbol(TsryChat::kRenderSymbol));
    return fn(chat_template, system, user);
}
