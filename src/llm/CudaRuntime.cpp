/*
 * Reads GPU memory and checks that CUDA is usable by loading the runtime library by name at run
 * time, and turns the memory figure into a number of model layers to offload. determine_ngl_cuda
 * chains the two halves: query_cuda_memory fills a CudaMemoryInfo, then
 * compute_ngl_from_cuda_memory picks one figure from it and leaves the arithmetic to ngl_for_mib.
 * is_cuda_available is a separate check that opens the library again for itself. Both queries hand
 * over to a test probe when one is set, and every return after a successful dlopen closes the
 * library first.
 */
#include "llm/CudaRuntime.hpp"

#include "config/Logger.hpp"
#include "llm/BackendTestHooks.hpp"

#include <dlfcn.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using CudaMemGetInfoFn = int (*)(std::size_t*, std::size_t*);
using CudaGetDevicePropertiesFn = int (*)(void*, int);
using CudaGetDeviceCountFn = int (*)(int*);
using CudaSetDeviceFn = int (*)(int);

// Offset of totalGlobalMem in cudaDeviceProp (name[256], uuid[16], luid[8],
// luidDeviceNodeMask, padding) for every CUDA runtime of the last years. The
// record is read into a zeroed buffer far larger than the real one; the value
// counts only within a plausible range.
constexpr std::size_t kTotalGlobalMemOffset = 288;
constexpr std::size_t kDevicePropBufferSize = 8192;
// A value read at the offset is accepted from 64 MiB (2^26 bytes) to 1 PiB (2^50 bytes), both
// included; anything else counts as no figure at all.
constexpr std::uint64_t kMinPlausibleMemory = 1ull << 26;
constexpr std::uint64_t kMaxPlausibleMemory = 1ull << 50;

enum class Level { Info, Warn, Error };

// Falls back to stderr while the logger does not exist, so the message still appears. The text is
// passed as an argument, not as the format, so braces in it are printed as they are.
void log_line(Level level, const std::string& message)
{
    const auto logger = Logger::get_logger("core_logger");
    if (!logger) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    switch (level) {
    case Level::Info: logger->info("{}", message); break;
    case Level::Warn: logger->warn("{}", message); break;
    case Level::Error: logger->error("{}", message); break;
    }
}

// Counts whole steps only: 4096 MiB gives (4096 - 2048) / 512 = 4 steps and 14 + 8 = 22 layers,
// and 4607 MiB still gives 22. The cap of 18 extra layers is reached at 9 steps, which is 6656
// MiB.
int ngl_for_mib(long long mib)
{
    if (mib < 2048) {
        return 0;
    }
    const long long steps = (mib - 2048) / 512;
    return 14 + static_cast<int>(std::min<long long>(2 * steps, 18));
}

} // namespace

namespace Utils {

std::optional<CudaMemoryInfo> query_cuda_memory()
{
    if (const auto& probe = TestHooks::cuda_memory_probe()) {
        return probe();
    }
    void* library = ::dlopen("libcudart.so", RTLD_LAZY);
    if (library == nullptr) {
        library = ::dlopen("libcudart.so.12", RTLD_LAZY);
    }
    if (library == nullptr) {
        log_line(Level::Error, "Failed to load CUDA runtime library.");
        return std::nullopt;
    }
    auto mem_get_info = reinterpret_cast<CudaMemGetInfoFn>(::dlsym(library, "cudaMemGetInfo"));
    auto get_properties = reinterpret_cast<CudaGetDevicePropertiesFn>(::dlsym(library, "cudaGetDeviceProperties"));
    if (mem_get_info == nullptr) {
        log_line(Level::Error, "Failed to resolve required CUDA runtime symbols.");
        ::dlclose(library);
        return std::nullopt;
    }
    std::size_t free_bytes = 0;
    std::size_t total_bytes = 0;
    // A failure here is not final: both figures go back to zero so that the total can still come
    // from the device properties below.
    if (mem_get_info(&free_bytes, &total_bytes) != 0) {
        log_line(Level::Warn, "Warning: cudaMemGetInfo failed");
        free_bytes = 0;
        total_bytes = 0;
    }
    CudaMemoryInfo info{free_bytes, total_bytes, 0};
    if (get_properties != nullptr) {
        std::vector<unsigned char> props(kDevicePropBufferSize, 0);
        if (get_properties(props.data(), 0) == 0) {
            std::uint64_t value = 0;
            std::memcpy(&value, props.data() + kTotalGlobalMemOffset, sizeof value);
            if (value >= kMinPlausibleMemory && value <= kMaxPlausibleMemory) {
                info.device_total_bytes = value;
            }
        }
        // Fills the total only when cudaMemGetInfo gave none. After a failed call free_bytes stays
        // 0, which makes compute_ngl_from_cuda_memory work from this total.
        if (info.total_bytes == 0 && info.device_total_bytes != 0) {
            info.total_bytes = info.device_total_bytes;
        }
    }
    ::dlclose(library);
    if (info.free_bytes == 0 && info.total_bytes == 0) {
        log_line(Level::Warn, "CUDA memory metrics unavailable (both free and total bytes are zero).");
        return std::nullopt;
    }
    return info;
}

bool is_cuda_available()
{
    log_line(Level::Info, "[CUDA] Checking CUDA availability...");
    if (const auto& probe = TestHooks::cuda_availability_probe()) {
        return probe();
    }
    void* library = ::dlopen("libcudart.so", RTLD_LAZY);
    if (library == nullptr) {
        log_line(Level::Warn, "[CUDA] Failed to load CUDA runtime library.");
        return false;
    }
    auto get_count = reinterpret_cast<CudaGetDeviceCountFn>(::dlsym(library, "cudaGetDeviceCount"));
    auto set_device = reinterpret_cast<CudaSetDeviceFn>(::dlsym(library, "cudaSetDevice"));
    auto mem_get_info = reinterpret_cast<CudaMemGetInfoFn>(::dlsym(library, "cudaMemGetInfo"));
    log_line(Level::Info,
             fmt::format("[CUDA] Lookup cudaGetDeviceCount symbol: {}", get_count ? "Found" : "Not Found"));
    if (get_count == nullptr || set_device == nullptr || mem_get_info == nullptr) {
        ::dlclose(library);
        return false;
    }
    int count = 0;
    const int status = get_count(&count);
    log_line(Level::Info, fmt::format("[CUDA] cudaGetDeviceCount returned status: {}, device count: {}", status, count));
    if (status != 0) {
        log_line(Level::Warn, fmt::format("[CUDA] CUDA error: {} from cudaGetDeviceCount", status));
        ::dlclose(library);
        return false;
    }
    if (count == 0) {
        log_line(Level::Warn, "[CUDA] No CUDA devices found");
        ::dlclose(library);
        return false;
    }
    // Device 0 has to be made current first, because cudaMemGetInfo reports on the current device.
    const int set_status = set_device(0);
    if (set_status != 0) {
        log_line(Level::Warn, fmt::format("[CUDA] Failed to set CUDA device 0 (error {})", set_status));
        ::dlclose(library);
        return false;
    }
    std::size_t free_bytes = 0;
    std::size_t total_bytes = 0;
    // Only the status matters; the byte figures are dropped. A device that can be counted and
    // selected but not asked for its memory is reported as unavailable.
    const int mem_status = mem_get_info(&free_bytes, &total_bytes);
    bool available = false;
    if (mem_status != 0) {
        log_line(Level::Warn, fmt::format("[CUDA] cudaMemGetInfo failed (error {})", mem_status));
    } else {
        log_line(Level::Info, fmt::format("[CUDA] CUDA is available and {} device(s) found.", count));
        available = true;
    }
    ::dlclose(library);
    return available;
}

int get_ngl(int free_mib)
{
    return ngl_for_mib(free_mib);
}

int compute_ngl_from_cuda_memory(const CudaMemoryInfo& info)
{
    // Free memory decides when it is known; the total stands in for it when free is 0.
    const std::uint64_t bytes = info.free_bytes != 0 ? info.free_bytes : info.total_bytes;
    if (bytes == 0) {
        return 0;
    }
    // The shift rounds down to whole MiB, so one byte less than 2 GiB becomes 2047 MiB and yields
    // 0 layers.
    return ngl_for_mib(static_cast<long long>(bytes >> 20));
}

int determine_ngl_cuda()
{
    const auto info = query_cuda_memory();
    return info ? compute_ngl_from_cuda_memory(*info) : 0;
}

} // namespace Utils
