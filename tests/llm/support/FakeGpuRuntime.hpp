#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tessary::test {

// One device of the fake device list (ggml's numbering of types: 0 CPU,
// 1 GPU, 2 integrated GPU, 3 accelerator).
struct FakeDevice {
    int type = 1;
    std::string registry; // the name of its backend registry, e.g. "Metal"
    std::string name;
    std::string description;
    std::size_t free = 0;
    std::size_t total = 0;
};

// What the fake runtime does; tests set it, the fakes read it.
struct FakeRuntimeScript {
    bool fail_gpu_loads = false;
    int pass_decodes = 0;
    int fail_decodes = 0;
    int fail_context_inits = 0;
    std::vector<int> load_layers;
    int decode_calls = 0;
    // Above 0 while the runtime's own llama_decode runs.
    int decoding = 0;
    // When not empty, the process's device list (ggml_backend_dev_count and
    // ggml_backend_dev_get) is exactly these devices, in this order.
    std::vector<FakeDevice> devices;
};
FakeRuntimeScript& fake_runtime();

// A Metal backend on a machine without a GPU: the registry "Metal" with one
// device of 16 GiB (10 GiB free), named "Fake Metal", plus scripted failures
// of model loads, context creation and decoding; every other entry point is
// the loaded runtime's own. Install it with TestHooks::set_runtime_symbol_resolver
// before anything resolves an entry point: call sites keep what they get.
void* fake_gpu_runtime_symbol(const char* name);
void install_fake_gpu_runtime();

} // namespace tessary::test
