#pragma once

#include <cstdint>

// The progress stages of a run, in display order. Hosts label them "Image
// analysis", "Document analysis" and "Finding destinations".
enum class AnalysisProgressStageId : std::int32_t {
    ImageAnalysis = 0,
    DocumentAnalysis = 1,
    FindingDestinations = 2,
};
