#pragma once

#include "llm/LLMFileType.hpp"

#include <string>
#include <string_view>

// Texts shared by the remote model clients: the type word of their log lines
// and the development printing of prompts and answers.
class RemoteClientText {
public:
    // "File", "Directory" or "Unknown".
    static const char* type_word(FileType file_type);
    // A "[DEV][PROMPT]" or "[DEV][RESPONSE]" block on standard output.
    static void print_block(std::string_view header, std::string_view text);
};
