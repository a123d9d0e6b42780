#pragma once

#include <string>
#include <string_view>

// Turns a JSON Schema into a sampling grammar (llama.cpp notation, start rule
// "root") through the chat library of the runtime pack.
class NativeJsonSchemaGrammar {
public:
    // An empty schema gives an empty grammar without asking the library.
    static std::string compile(std::string_view schema);
};
