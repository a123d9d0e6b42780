#pragma once

#include "content/VisualRuntimeUtils.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

// The process state a benchmark run changes and puts back: the runtime
// variables it sets per measured pair, its private scratch folder, and the
// identity of a model file that makes a result's key follow the file.
namespace SuitabilityBenchmark {

// The variables a run sets per pair and restores afterwards.
inline constexpr const char* kBenchmarkEnvKeys[] = {"TESSARY_GPU_BACKEND", "LLAMA_ARG_DEVICE", "GGML_DISABLE_CUDA",
                                                    "TESSARY_VISUAL_USE_GPU"};

// The value with ASCII A to Z lowered; empty when unset or empty.
using VisualRuntimeUtils::read_env_lower;
// Bytes as MiB with one decimal: "8192.0 MiB".
std::string format_mib(std::uint64_t bytes);
// "<canonical path>|<size>|<modification time in ms since the Unix epoch>",
// or empty when any part cannot be read.
std::string file_identity(const std::filesystem::path& file);

// Makes `dir` (and missing parents) and checks that this user alone can write
// there: the folder itself is created 0700, must be a real directory (not a
// link) owned by this user and not writable by group or others (it is then
// narrowed to 0700), and a probe file can be created in it exclusively,
// without following a link (a leftover probe is removed first).
bool ensure_writable_directory(const std::filesystem::path& dir);
// A fresh private run folder "<base>/tsry-benchmark/run-<ms stamp>-<n>" under
// the first usable base of: the system temporary folder, TMPDIR, HOME/.cache,
// the working folder. Empty when none works.
std::filesystem::path create_temp_dir();

} // namespace SuitabilityBenchmark
