#pragma once

#include "llm/CudaRuntime.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Process-wide replaceable probes for tests; all empty in normal runs. They
// are meant to be set before the code under test runs and reset after it.
namespace TestHooks {

struct BackendMemoryInfo {
    std::uint64_t free_bytes = 0;
    std::uint64_t total_bytes = 0;
};

using BackendMemoryProbe = std::function<std::optional<BackendMemoryInfo>(std::string_view backend_name)>;
using BackendAvailabilityProbe = std::function<bool(std::string_view backend_name)>;
using CudaAvailabilityProbe = std::function<bool()>;
using CudaMemoryProbe = std::function<std::optional<Utils::CudaMemoryInfo>()>;
// Asked first by UnixGgmlRuntime::symbol: a non-null address replaces the
// runtime's own entry point (fake GPU backends, failing loads). Install it
// before the code under test resolves its first entry point: call sites keep
// the address they resolved.
using RuntimeSymbolResolver = std::function<void*(const char* name)>;
// What a resolver returns to make an entry point missing: the lookup then
// fails as it does for a name the runtime lacks.
void* absent_runtime_symbol();

void set_backend_memory_probe(BackendMemoryProbe probe);
void reset_backend_memory_probe();
const BackendMemoryProbe& backend_memory_probe();

void set_backend_availability_probe(BackendAvailabilityProbe probe);
void reset_backend_availability_probe();
const BackendAvailabilityProbe& backend_availability_probe();

void set_cuda_availability_probe(CudaAvailabilityProbe probe);
void reset_cuda_availability_probe();
const CudaAvailabilityProbe& cuda_availability_probe();

void set_cuda_memory_probe(CudaMemoryProbe probe);
void reset_cuda_memory_probe();
const CudaMemoryProbe& cuda_memory_probe();

void set_runtime_symbol_resolver(RuntimeSymbolResolver resolver);
void reset_runtime_symbol_resolver();
const RuntimeSymbolResolver& runtime_symbol_resolver();

} // namespace TestHooks
