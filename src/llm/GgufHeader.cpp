/*
 * Compares a file's first four bytes with the GGUF magic; shorter files and exceptions count as no
 * match.
 */
#include "llm/GgufHeader.hpp"

#include <cstring>
#include <fstream>

bool has_gguf_header(const std::filesystem::path& path)
{
    try {
        std::ifstream in(path, std::ios::binary);
        char magic[4] = {};
        if (!in || !in.read(magic, sizeof magic)) {
            return false;
        }
        return std::memcmp(magic, "GGUF", 4) == 0;
    } catch (...) {
        return false;
    }
}
