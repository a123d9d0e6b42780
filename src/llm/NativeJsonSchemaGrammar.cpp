/*
 * Resolves the schema compiler by symbol name on each call with a non-empty schema and returns its
 * text unchanged.
 */
#include "llm/NativeJsonSchemaGrammar.hpp"

#include "llm/UnixGgmlRuntime.hpp"
#include "llm/chat/TsryChat.hpp"

std::string NativeJsonSchemaGrammar::compile(std::string_view schema)
{
    if (schema.empty()) {
        return std::string();
    }
    const auto fn =
        reinterpret_cast<TsryChat::SchemaCompileFn>(UnixGgmlRuntime::symbol(TsryChat::kSchemaCompileSymbol));
    return fn(schema);
}
