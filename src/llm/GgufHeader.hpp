#pragma once

#include <filesystem>

// True when the file can be opened and begins with the four bytes "GGUF".
// Reads nothing else and never throws.
bool has_gguf_header(const std::filesystem::path& path);
