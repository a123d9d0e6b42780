#pragma once

#include <string>
#include <vector>

// One measured pair of a local model and a compute backend, as the
// compatibility benchmark keeps it in the settings ("BenchmarkResults").
namespace SuitabilityBenchmark {

struct Result {
    // "text:" or "visual:" followed by the identity of the model's files;
    // compared byte for byte.
    std::string model_key;
    std::string model_path;
    std::string visual_id;
    std::string label;
    // "cpu", "cuda", "vulkan" or "metal".
    std::string backend;
    // The model's LLMChoice as its number, 0 to 9.
    int choice = 0;
    bool visual = false;
    bool categorization_success = false;
    bool document_success = false;
    bool image_success = false;
    double categorization_seconds = 0;
    double document_seconds = 0;
    double image_seconds = 0;
    std::string detail;
    // UTC, ISO 8601 with seconds and "Z".
    std::string tested_at;
    // A stop ended the check of this pair before it finished: its steps
    // read "Stopped" and it never counts as passed.
    bool stopped = false;
    // A stop ended the run before this pair's turn: its steps read "Not
    // run" (what they held is an earlier run's) and it never counts as
    // passed.
    bool not_run = false;
};

// A visual result passed when its image step did, a text result when both
// of its steps did.
bool passed(const Result& result);

// Whether two results stand for the same pair (model_key, backend, visual).
bool same_pair(const Result& a, const Result& b);

// Replaces the entry of the same pair (model_key, backend, visual) in place,
// or appends the result.
void merge_result(std::vector<Result>& results, Result result);
// Copies of the results that have not passed, in list order.
std::vector<Result> failed_pairs(const std::vector<Result>& results);

// The compact JSON document {"results":[...],"version":1}, keys sorted.
std::string serialize_results(const std::vector<Result>& results);
// The list read back; bad input gives an empty or shorter list, never an error.
std::vector<Result> deserialize_results(const std::string& json);

} // namespace SuitabilityBenchmark
