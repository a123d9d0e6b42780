#pragma once

#include <cstdint>

// The accelerators of this machine, as far as runtime packs care.
struct BackendHardwareSupport {
    bool cuda = false;
    bool vulkan = false;
    // In the units of a pack's required CUDA level (12000 for CUDA 12); 0 without CUDA.
    std::int32_t cuda_level = 0;
    bool metal = false;
};
