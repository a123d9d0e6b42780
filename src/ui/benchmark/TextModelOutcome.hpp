#pragma once

#include "config/LLMChoice.hpp"
#include "ui/benchmark/PerfClass.hpp"

#include <optional>
#include <string>
#include <vector>

namespace SuitabilityBenchmark {

// What the text-model checks found on one backend.
struct TextModelOutcome {
    // One model that finished both steps.
    struct ModelPerf {
        std::string label;
        LLMChoice choice = LLMChoice::Custom;
        PerfClass categorization_class = PerfClass::Slow;
        PerfClass document_class = PerfClass::Slow;
        // Medians of the three timed runs, seconds.
        double categorization_seconds = 0;
        double document_seconds = 0;
        bool categorization_ok = false;
        bool document_ok = false;
    };

    bool no_models = true;
    // Every model's step was ok (false until there is a model).
    bool categorization_ok = false;
    bool document_ok = false;
    // Worst class over the rated models.
    std::optional<PerfClass> categorization_class;
    std::optional<PerfClass> document_class;
    std::vector<ModelPerf> models;
    // The first useful failure text; empty when nothing failed.
    std::string detail;
};

} // namespace SuitabilityBenchmark
