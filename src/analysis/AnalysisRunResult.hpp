#pragma once

#include <cstdint>
#include <string>

// How one analysis run ended.
struct AnalysisRunResult {
    enum class Status : std::int32_t { Finished = 0, Cancelled = 1, Failed = 2 };

    Status status = Status::Finished;
    std::string error; // the user-facing failure text; empty unless Failed

    bool operator==(const AnalysisRunResult&) const = default;
};
