/*
 * Writes the console and log text around a remote model call. send_logged runs the caller's
 * function once and prints through print_block, while log_categorization_request writes to the
 * core logger at debug level, with type_word naming the kind of entry.
 */
#include "llm/RemoteClientText.hpp"

#include "config/Logger.hpp"

#include <iostream>

const char* RemoteClientText::type_word(FileType file_type)
{
    switch (file_type) {
    case FileType::File:
        return "File";
    case FileType::Directory:
        return "Directory";
    default:
        return "Unknown";
    }
}

void RemoteClientText::print_block(std::string_view header, std::string_view text)
{
    std::cout << header << text << '\n';
    // Flushed at once, so the prompt is visible while send is still waiting for its answer.
    std::cout.flush();
}

void RemoteClientText::log_categorization_request(std::string_view client, const std::string& file_name,
                                                  const std::string& file_path, FileType file_type)
{
    // Without a core logger the request simply goes unlogged.
    if (auto logger = Logger::get_logger("core_logger")) {
        if (file_path.empty()) {
            logger->debug("Requesting {} categorization for '{}' ({})", client, file_name, type_word(file_type));
        } else {
            logger->debug("Requesting {} categorization for '{}' ({}) at '{}'", client, file_name,
                          type_word(file_type), file_path);
        }
    }
}

std::string RemoteClientText::send_logged(bool logging, Exchange exchange, const std::string& prompt,
                                          const std::function<std::string()>& send)
{
    const bool categorization = exchange == Exchange::Categorization;
    if (logging && !(categorization && prompt.empty())) {
        print_block(categorization ? "\n[DEV][PROMPT] Categorization request\n" : "\n[DEV][PROMPT] Completion request\n",
                    prompt);
    }
    // An exception from send passes straight through, so a printed prompt may have no response
    // block after it.
    auto answer = send();
    if (logging) {
        print_block(categorization ? "[DEV][RESPONSE] Categorization reply\n" : "[DEV][RESPONSE] Completion reply\n",
                    answer);
    }
    return answer;
}
