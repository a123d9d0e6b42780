/*
 * Checks a prompt against the context left after reserving the answer, and shrinks an image step
 * by step, measuring again after each step, until its prompt fits or a limit ends the loop with an
 * exception.
 */
#include "content/VisualInputBudget.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

bool VisualInputBudget::fits(std::size_t prompt_tokens, std::size_t output_tokens, std::size_t context_tokens)
{
    // Testing the output first keeps the unsigned subtraction from wrapping. With a context of
    // 4096 and an output of 512, prompts up to 3584 fit.
    return context_tokens >= output_tokens && prompt_tokens <= context_tokens - output_tokens;
}

VisualInputBudget::Result VisualInputBudget::fit(const QImage& image, std::size_t prompt_tokens,
                                                 std::size_t output_tokens, std::size_t context_tokens,
                                                 const std::function<std::size_t(const QImage&)>& measure)
{
    if (image.isNull() || context_tokens <= output_tokens || !measure) {
        throw std::invalid_argument("Visual input has no usable image or prompt budget");
    }
    const std::size_t available = context_tokens - output_tokens;
    Result result{image.copy(), prompt_tokens, 0};
    while (result.prompt_tokens > available) {
        if (result.resize_count >= kMaxResizes) {
            throw std::runtime_error("Visual input cannot fit in the model context after bounded resizing");
        }
        const double ratio = static_cast<double>(available) / static_cast<double>(result.prompt_tokens);
        // The square root treats tokens as proportional to image area. For 4000 tokens with 2000
        // available the scale is 0.95 * 0.707, about 0.67; for a ratio of 0.9 it would be 0.90, so
        // the cap makes it 0.75.
        const double scale = std::min(kSafetyFactor * std::sqrt(ratio), kMaxStepScale);
        const int width = result.image.width();
        const int height = result.image.height();
        const int target_width = std::max(1, static_cast<int>(width * scale));
        const int target_height = std::max(1, static_cast<int>(height * scale));
        // With a scale of at most 0.75 any side of 2 or more shrinks, so this is reached at 1 x 1.
        if (target_width == width && target_height == height) {
            throw std::runtime_error("Visual input cannot fit in the model context at minimum image size");
        }
        QImage scaled =
            result.image.scaled(target_width, target_height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull()) {
            throw std::runtime_error("Could not resize visual input for the model context");
        }
        result.image = std::move(scaled);
        ++result.resize_count;
        result.prompt_tokens = measure(result.image);
    }
    return result;
}
