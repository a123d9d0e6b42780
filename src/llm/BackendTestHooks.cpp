/*
 * Keeps one process-wide slot for each kind of test probe, behind matching set, reset and get
 * functions. Setting moves the probe into its slot, and resetting leaves an empty function there,
 * which tests as false. The getters return a reference to the slot itself, so a later set or reset
 * shows through it. No lock guards the slots.
 */
#include "llm/BackendTestHooks.hpp"

#include <utility>

namespace TestHooks {

namespace {

// The type alone selects the slot. Two aliases for the same std::function signature would share
// one, so each probe needs a distinct signature.
template <typename T>
T& slot()
{
    static T value;
    return value;
}

} // namespace

void set_backend_memory_probe(BackendMemoryProbe probe) { slot<BackendMemoryProbe>() = std::move(probe); }
void reset_backend_memory_probe() { slot<BackendMemoryProbe>() = nullptr; }
const BackendMemoryProbe& backend_memory_probe() { return slot<BackendMemoryProbe>(); }

void set_backend_availability_probe(BackendAvailabilityProbe probe)
{
    slot<BackendAvailabilityProbe>() = std::move(probe);
}
void reset_backend_availability_probe() { slot<BackendAvailabilityProbe>() = nullptr; }
const BackendAvailabilityProbe& backend_availability_probe() { return slot<BackendAvailabilityProbe>(); }

void set_cuda_availability_probe(CudaAvailabilityProbe probe) { slot<CudaAvailabilityProbe>() = std::move(probe); }
void reset_cuda_availability_probe() { slot<CudaAvailabilityProbe>() = nullptr; }
const CudaAvailabilityProbe& cuda_availability_probe() { return slot<CudaAvailabilityProbe>(); }

void set_cuda_memory_probe(CudaMemoryProbe probe) { slot<CudaMemoryProbe>() = std::move(probe); }
void reset_cuda_memory_probe() { slot<CudaMemoryProbe>() = nullptr; }
const CudaMemoryProbe& cuda_memory_probe() { return slot<CudaMemoryProbe>(); }

void set_runtime_symbol_resolver(RuntimeSymbolResolver resolver)
{
    slot<RuntimeSymbolResolver>() = std::move(resolver);
}
void reset_runtime_symbol_resolver() { slot<RuntimeSymbolResolver>() = nullptr; }
const RuntimeSymbolResolver& runtime_symbol_resolver() { return slot<RuntimeSymbolResolver>(); }

// Only the address matters: it is non-null and belongs to no other object, so a lookup can compare
// against it.
void* absent_runtime_symbol()
{
    static char marker;
    return &marker;
}

} // namespace TestHooks
