#pragma once

#include "records/FileType.hpp"

#include <functional>
#include <string>
#include <string_view>

// Texts shared by the remote model clients: the type word of their log lines,
// the log line of a categorization request and the development printing of
// prompts and answers.
class RemoteClientText {
public:
    enum class Exchange { Categorization, Completion };

    // "File", "Directory" or "Unknown".
    static const char* type_word(FileType file_type);
    // A "[DEV][PROMPT]" or "[DEV][RESPONSE]" block on standard output.
    static void print_block(std::string_view header, std::string_view text);
    // "Requesting <client> categorization for ..." on the core log.
    static void log_categorization_request(std::string_view client, const std::string& file_name,
                                           const std::string& file_path, FileType file_type);
    // Runs send and returns its answer; with logging on, prints the prompt
    // before and the answer after. A categorization without a prompt prints
    // no prompt block.
    static std::string send_logged(bool logging, Exchange exchange, const std::string& prompt,
                                   const std::function<std::string()>& send);
};
