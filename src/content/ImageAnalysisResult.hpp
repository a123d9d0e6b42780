#pragma once

#include "content/ImageInferenceDiagnostics.hpp"

#include <string>

// What one image analysis gives. The remote analyzer fills only the two
// strings; the timing fields are meaningful only when timing_available is set.
struct ImageAnalysisResult {
    std::string description;
    // A stem of words joined by underscores, with the image's own extension.
    std::string suggested_name;
    bool timing_available = false;
    double bitmap_load_ms = 0.0;
    double total_ms = 0.0;
    int batch_size = 0;
    bool text_on_gpu = false;
    bool mmproj_on_gpu = false;
    ImageInferenceDiagnostics describe;
    ImageInferenceDiagnostics filename;
};
