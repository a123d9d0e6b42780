#pragma once

#include <cstdint>
#include <optional>

// What the program asks of the NVIDIA CUDA runtime library outside the
// inference libraries: memory and availability, loaded by name when present.
// Neither query throws; a machine without the library simply has no CUDA.
namespace Utils {

struct CudaMemoryInfo {
    std::uint64_t free_bytes = 0;
    std::uint64_t total_bytes = 0;
    // Total memory as the device-properties query reports it; 0 when it gives none.
    std::uint64_t device_total_bytes = 0;
};

std::optional<CudaMemoryInfo> query_cuda_memory();
bool is_cuda_available();

// GPU layers to offload for an amount of memory: 0 below 2048 MiB, then 14
// plus two for every full 512 MiB above it, at most 32.
int get_ngl(int free_mib);
int compute_ngl_from_cuda_memory(const CudaMemoryInfo& info);
int determine_ngl_cuda();

} // namespace Utils
