/*
 * Runs one visual model on a small generated picture and records in the result entry whether it
 * suggested a name, how long it took and why it failed. The model's files are resolved first, then
 * the sample is written, and only then do the clock and the analysis start. Failures along the way
 * become a text in the entry, and test hooks can replace both the clock and the analyzer.
 */
#include "ui/benchmark/BenchmarkImageCheck.hpp"

#include "config/Utils.hpp"
#include "content/ImageAnalyzerFactory.hpp"
#include "content/VisualLlmRuntime.hpp"
#include "ui/benchmark/BenchmarkModelPlan.hpp"
#include "ui/benchmark/BenchmarkTestHooks.hpp"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace SuitabilityBenchmark {

namespace {

bool write_sample_image(const std::filesystem::path& image_path)
{
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        painter.fillRect(18, 18, 60, 60, QColor(240, 200, 60));
    }
    return image.save(QString::fromStdString(Utils::path_to_utf8(image_path)), "PNG", -1);
}

std::unique_ptr<ImageAnalyzer> make_analyzer(const VisualLlmRuntime::Backend& backend, ImageAnalyzerSettings settings)
{
    // A maker set by a test takes precedence over the real factory.
    if (const auto& maker = BenchmarkTestHooks::image_analyzer_maker()) return maker(backend, std::move(settings));
    return ImageAnalyzerFactory::create(backend, std::move(settings));
}

} // namespace

void run_image_check(Result& entry, const std::filesystem::path& run_dir, const BenchmarkBackendInfo& backend_info,
                     const std::vector<CustomLLM>& custom_llms)
{
    bool passed = false;
    std::string error;
    std::chrono::nanoseconds elapsed{0};

    // Run on the spot, so each early return still reaches the assignments below. Failures before
    // the clock starts leave the elapsed time at zero.
    [&] {
        if (run_dir.empty()) {
            error = "No writable temporary directory available.";
            return;
        }
        std::string error_text;
        const std::optional<VisualLlmRuntime::Backend> backend =
            VisualLlmRuntime::resolve_active_backend(entry.visual_id, custom_llms, &error_text);
        if (!backend) {
            error = error_text.empty() ? std::string("Visual LLM files unavailable.") : error_text;
            return;
        }
        const std::filesystem::path image_path = run_dir / "benchmark_image.png";
        std::error_code ec;
        std::filesystem::create_directories(image_path.parent_path(), ec);
        if (ec || !write_sample_image(image_path)) {
            error = "Failed to create sample image.";
            return;
        }

        const auto t0 = BenchmarkTestHooks::steady_now();
        try {
            const std::optional<QString> reason =
                backend_unavailable_reason(resolve_backend_target(entry.backend, backend_info), backend_info);
            ImageAnalyzerSettings settings;
            settings.required_backend = entry.backend;
            // A missing reason and an empty one both mean the backend can be used; a "cpu" request
            // keeps the GPU off in either case.
            settings.use_gpu = entry.backend != "cpu" && (!reason || reason->isEmpty());
            ImageAnalysisResult result;
            {
                // The analyzer is destroyed at the end of this scope, so the measured time covers
                // its creation, the analysis and its release.
                std::unique_ptr<ImageAnalyzer> analyzer = make_analyzer(*backend, std::move(settings));
                result = analyzer->analyze(image_path);
            }
            passed = !result.suggested_name.empty();
            // A GPU run that fell back to the CPU fails even with a name suggested. Without timing
            // data the fallback cannot be seen, and the name alone decides.
            if (entry.backend != "cpu" && result.timing_available && !result.text_on_gpu) {
                passed = false;
                error = "The visual model used CPU instead of the requested GPU backend.";
            } else if (result.suggested_name.empty()) {
                error = "Empty suggestion.";
            }
        } catch (const std::exception& e) {
            passed = false;
            error = e.what();
        }
        // Reached after an exception too, so a failed analysis also reports its time.
        elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(BenchmarkTestHooks::steady_now() - t0);
    }();

    entry.image_success = passed;
    // The integer division cuts to whole milliseconds: 1,234,567,890 ns gives 1234 and then 1.234
    // s, while anything under one millisecond gives 0.
    entry.image_seconds = static_cast<double>(elapsed.count() / 1000000) / 1000.0;
    entry.detail = passed ? std::string() : error;
}

} // namespace SuitabilityBenchmark
