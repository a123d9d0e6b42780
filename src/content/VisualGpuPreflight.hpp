#pragma once

#include <optional>
#include <string>

// A trial load of a local visual model on the GPU in a child process: the
// program itself in its visual GPU probe mode. A driver fault, hang or
// out-of-memory failure then ends the child instead of the application and
// comes back as an ordinary exception the analysis run can recognise.
class VisualGpuPreflight {
public:
    // TESSARY_VISUAL_GPU_PREFLIGHT forces it on or off; without it, it runs
    // unless TESSARY_VISUAL_SKIP_GPU_PREFLIGHT is true.
    static bool wanted();
    // TESSARY_VISUAL_GPU_PREFLIGHT_TIMEOUT_MS when a whole number in 1..300000,
    // clamped to 5000..120000; else 30000.
    static int timeout_ms();
    // "0x" and the code as an unsigned 32-bit number in upper-case hexadecimal.
    static std::string describe_exit_code(int code);

    // Whether the local visual model can get any GPU layers with these
    // settings and the loaded runtime. With none (a CPU-only runtime pack,
    // or the CPU asked for) the trial load would only load the model once
    // more on the CPU, so the factory starts no child. True when the runtime
    // cannot be asked: the child then finds out.
    static bool gpu_layers_possible(bool use_gpu, const std::string& required_backend);

    // Runs the probe for the visual model id (empty: the probe uses the
    // settings' model). Returns when the child exited with 0; throws
    // std::runtime_error otherwise.
    static void run(const std::string& visual_model_id, const std::string& required_backend);

    // Tests only: the program to start instead of this executable.
    static void replace_executable_for_tests(std::optional<std::string> executable);
    // Tests only: the answer of gpu_layers_possible (nothing: ask the runtime).
    static void replace_gpu_layers_possible_for_tests(std::optional<bool> possible);
};
