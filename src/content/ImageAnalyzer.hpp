#pragma once

#include "content/ImageAnalysisResult.hpp"

#include <filesystem>

// Turns one image file into a description and a suggested file name. Owned
// and destroyed through a unique pointer; used by one thread at a time, for
// any number of images one after the other.
class ImageAnalyzer {
public:
    virtual ~ImageAnalyzer() = default;

    // Throws ContentAnalysisUnavailable when this image cannot be analysed by
    // its content, another std::runtime_error when the analysis failed.
    virtual ImageAnalysisResult analyze(const std::filesystem::path& image_path) = 0;
};
