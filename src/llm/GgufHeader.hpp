#pragma once

#include <filesystem>

// The one test of whether a file is a GGUF file (downloads, model catalogs,
// visual model checks): true when the file can be opened and begins with the
// four bytes "GGUF". Reads nothing else and never throws.
bool has_gguf_header(const std::filesystem::path& path);
