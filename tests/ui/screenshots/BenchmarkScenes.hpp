#pragma once

#include <QImage>

namespace tessary::screenshots {

// The benchmark window over the build's CPU runtime, the model clients
// replaced by test seams so the pictures do not depend on a model's speed.
enum class BenchmarkScene { Idle, Running, Finished, FailedPair };
QImage benchmark_window(BenchmarkScene scene);

} // namespace tessary::screenshots
