#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <functional>

// Whether a visual prompt fits the model's context with its answer, and the
// bounded shrinking of the image until the measured prompt fits.
class VisualInputBudget {
public:
    struct Result {
        QImage image;
        std::uint64_t prompt_tokens = 0;
        std::uint64_t resize_count = 0;
    };

    static constexpr std::size_t kMaxResizes = 12;
    static constexpr double kSafetyFactor = 0.95;
    static constexpr double kMaxStepScale = 0.75;

    static bool fits(std::size_t prompt_tokens, std::size_t output_tokens, std::size_t context_tokens);
    // `measure` gives the prompt tokens of a candidate image; its last call is
    // made with the returned image.
    static Result fit(const QImage& image, std::size_t prompt_tokens, std::size_t output_tokens,
                      std::size_t context_tokens, const std::function<std::size_t(const QImage&)>& measure);
};
