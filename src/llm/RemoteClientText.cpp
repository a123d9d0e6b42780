#include "llm/RemoteClientText.hpp"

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
    std::cout.flush();
}
