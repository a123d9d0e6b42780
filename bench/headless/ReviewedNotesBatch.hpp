#pragma once

#include "headless/HeadlessAnalysisCommand.hpp"
#include "headless/HeadlessReviewApplyService.hpp"
#include "records/CategorizedFile.hpp"

#include <cstddef>
#include <filesystem>
#include <vector>

// A folder of small notes ("in" below root), each reviewed into Finance /
// Taxes, with the entries, the dry run and the options of a job over it
// that waits for review: what the end of such a job writes out, without
// running one. The job's status file is root/job.json.
struct ReviewedNotesBatch {
    ReviewedNotesBatch(const std::filesystem::path& root, std::size_t count);

    std::filesystem::path folder;
    std::vector<CategorizedFile> entries;
    HeadlessReviewApplyService::Result preview;
    HeadlessReviewApplyService::Options apply_options;
    HeadlessAnalysisCommand::Options options;
};
