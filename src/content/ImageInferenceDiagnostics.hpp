#pragma once

// Timings of one inference pass of the local image analyzer; all zero until
// the pass fills them.
struct ImageInferenceDiagnostics {
    bool has_image = false;
    double tokenize_ms = 0.0;
    double eval_ms = 0.0;
    double gen_ms = 0.0;
    double total_ms = 0.0;
    int image_batches_done = 0;
    int image_batches_total = 0;
};
