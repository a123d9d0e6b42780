#pragma once

#include "content/ImageAnalyzer.hpp"
#include "content/ImageAnalyzerSettings.hpp"
#include "content/VisualLlmRuntime.hpp"
#include "llm/ILLMClient.hpp"
#include "llm/LocalLLMClient.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// Process-wide replacements of what the benchmark builds and the clocks it
// reads, for tests; all empty in normal runs. Set them before the code under
// test runs and reset them after it.
namespace BenchmarkTestHooks {

// Stands in for constructing the local client of a text model: model path
// (UTF-8), the options the benchmark built (its stop check included) and the
// sink for the client's status reports. May throw, as the client does.
using TextClientFactory = std::function<std::unique_ptr<ILLMClient>(
    const std::string& model_path, const LocalLLMClient::Options& options,
    std::function<void(LocalLLMClient::Status)> status_sink)>;
// Stands in for ImageAnalyzerFactory::create.
using ImageAnalyzerMaker =
    std::function<std::unique_ptr<ImageAnalyzer>(const VisualLlmRuntime::Backend&, ImageAnalyzerSettings)>;
using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
using SystemClock = std::function<std::chrono::system_clock::time_point()>;

void set_text_client_factory(TextClientFactory factory);
void reset_text_client_factory();
const TextClientFactory& text_client_factory();

void set_image_analyzer_maker(ImageAnalyzerMaker maker);
void reset_image_analyzer_maker();
const ImageAnalyzerMaker& image_analyzer_maker();

void set_steady_clock(SteadyClock clock);
void reset_steady_clock();
void set_system_clock(SystemClock clock);
void reset_system_clock();

// The clocks the benchmark reads: the test clock when one is set.
std::chrono::steady_clock::time_point steady_now();
std::chrono::system_clock::time_point system_now();

} // namespace BenchmarkTestHooks
