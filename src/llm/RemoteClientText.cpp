#include "llm/RemoteClientText.hpp"

#include <iostream>

const char* RemoteClientText::type_word(FileType file_type)
{
    switch (static_cast<int>(file_type)) {
    case 0:
        return "File";
    case 1:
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
