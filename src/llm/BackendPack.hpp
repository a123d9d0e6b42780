#pragma once

#include <cstdint>
#include <string>

// One runtime pack this build offers: its id ("cpu", "cuda", "vulkan" or
// "metal"), where it downloads from, how much room it takes installed (a GPU
// pack counts the CPU runtime it needs beside it) and the CUDA level it needs.
struct BackendPack {
    std::string id;
    std::string url;
    std::int64_t installed_size = 0;
    std::int32_t required_cuda_level = 0;
};
