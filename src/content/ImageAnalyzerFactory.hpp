#pragma once

#include "content/ImageAnalyzer.hpp"
#include "content/ImageAnalyzerSettings.hpp"
#include "content/VisualLlmRuntime.hpp"

#include <memory>

// The one place where an image analyzer is built: the remote analyzer for an
// API connection, the local one for a model pair, after a GPU preflight in a
// child process when the local model is to run on the GPU.
class ImageAnalyzerFactory {
public:
    // Never null; throws std::runtime_error.
    static std::unique_ptr<ImageAnalyzer> create(const VisualLlmRuntime::Backend& backend,
                                                 ImageAnalyzerSettings settings);
};
