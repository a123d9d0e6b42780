#pragma once

#include <cstddef>
#include <functional>
#include <string>

// What the caller hands to an image analyzer; copied into the analyzer.
// Callbacks run on the thread that calls analyze.
struct ImageAnalyzerSettings {
    // GPU backend a device test insists on ("cpu" means no GPU); empty for
    // ordinary runs.
    std::string required_backend;
    std::size_t max_filename_words = 3;
    int context_tokens = 4096;
    int max_output_tokens = 80;
    // Below 1: the hardware concurrency.
    int threads = 0;
    float temperature = 0.2f;
    bool use_gpu = true;
    bool prompt_logging = false;
    std::function<bool()> cancel_requested;
    std::function<void(int done, int total)> on_image_batch_progress;
};
