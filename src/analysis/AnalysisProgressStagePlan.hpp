#pragma once

#include "analysis/AnalysisProgressStageId.hpp"
#include "records/FileEntry.hpp"

#include <vector>

// One progress stage and the entries it will process, in processing order.
struct AnalysisProgressStagePlan {
    AnalysisProgressStageId stage = AnalysisProgressStageId::ImageAnalysis;
    std::vector<FileEntry> items;

    bool operator==(const AnalysisProgressStagePlan&) const = default;
};
