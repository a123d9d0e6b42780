#pragma once

#include <filesystem>

// The local vision analyzer. The analysis run, review naming and the headless
// host ask is_supported_image before any analyzer exists.
class LlavaImageAnalyzer {
public:
    // Whether the file's extension (ASCII case ignored) is one of the
    // analysable image kinds.
    static bool is_supported_image(const std::filesystem::path& path);
};
