#pragma once

#include "config/EnvSnapshot.hpp"
#include "llm/ILLMClient.hpp"
#include "ui/benchmark/BenchmarkBackendInfo.hpp"
#include "ui/benchmark/LocalModel.hpp"
#include "ui/benchmark/StepResult.hpp"
#include "ui/benchmark/TextModelOutcome.hpp"

#include <QString>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// How fast each local text model categorizes a file name and summarises a
// short document on one backend: five runs per step (warm-up, init, three
// timed), the median of the timed ones rated against the model's thresholds,
// and a readable account of every model in the activity log.
namespace SuitabilityBenchmark {

// Loads each model with the local client (or the test seam's factory) and
// runs both steps. `environment` is applied before each model and after it;
// `should_stop` is polled between runs and handed to the client's stop
// check, so a stop also ends a request in flight. Either log may be empty.
TextModelOutcome run_text_model_checks(const std::vector<LocalModel>& models, const std::filesystem::path& temp_dir,
                                       const EnvSnapshot& environment, const BenchmarkBackendInfo& info,
                                       const std::function<void(const QString&)>& plain_log,
                                       const std::function<void(const QString&)>& rich_log,
                                       const std::function<bool()>& should_stop,
                                       const std::string& requested_backend);

// One categorization request for "Quarterly_Report_Q1_2025.pdf", timed as a
// whole, its reply parsed for a category and a subcategory.
StepResult run_categorization_test(ILLMClient& client, const std::filesystem::path& temp_dir);
// One document analysis of a four-line sample written into temp_dir.
StepResult run_document_test(ILLMClient& client, const std::filesystem::path& temp_dir);

// A copy without leading and trailing ASCII white space.
std::string trim_copy(const std::string& text);

} // namespace SuitabilityBenchmark
