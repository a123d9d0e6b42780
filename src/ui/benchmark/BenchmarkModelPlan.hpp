#pragma once

#include "config/CustomLLM.hpp"
#include "content/VisualRuntimeUtils.hpp"
#include "ui/benchmark/BackendTarget.hpp"
#include "ui/benchmark/BenchmarkBackendInfo.hpp"
#include "ui/benchmark/LocalModel.hpp"
#include "ui/benchmark/VisualModel.hpp"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the benchmark can test and where: the local models present, the
// compute backends of the loaded runtime, and how a requested backend word
// becomes the list of backends to measure and the target a step reports.
namespace SuitabilityBenchmark {

// Downloaded built-in models (catalog order), then the custom models (list
// order); every model file once, the first occurrence winning.
std::vector<LocalModel> collect_local_models(const std::vector<CustomLLM>& custom_llms);
// Built-in visual models, then custom models with a projector; only those that resolve.
std::vector<VisualModel> collect_visual_models(const std::vector<CustomLLM>& custom_llms);

// Registers the runtime's compute backends (once per process).
void load_ggml_backends_once();
// A registry of that name ("Metal" also as "MTL") with at least one device.
// Throws when no runtime is loaded or an entry point is missing.
bool is_backend_available(std::string_view registry_name);
// An empty needle is always contained; ASCII letters compare without case.
using VisualRuntimeUtils::case_insensitive_contains;
// "metal" or "mtl" in any ASCII case.
bool is_metal_backend_key(std::string_view text);
// From the probe record; exact, case-sensitive keys, "cpu" always.
bool backend_available(const std::string& key, const BenchmarkBackendInfo& info);

BackendTarget resolve_backend_target(std::string_view requested, const BenchmarkBackendInfo& info);
// "all": the available keys among cuda, vulkan, metal, then cpu; "auto": the
// target of auto_source, or cpu; anything else: itself.
std::vector<std::string> backend_plan(const std::string& requested, const BenchmarkBackendInfo& info,
                                      const std::string& auto_source);
std::optional<QString> backend_unavailable_reason(const BackendTarget& target, const BenchmarkBackendInfo& info);
// The text after "Backend used: " in the activity log.
QString build_backend_note(const BackendTarget& target, const BenchmarkBackendInfo& info, bool fell_back_to_cpu);
QString build_cpu_backend_note(const QString& reason, const std::optional<std::string>& cpu_accelerator);

} // namespace SuitabilityBenchmark
