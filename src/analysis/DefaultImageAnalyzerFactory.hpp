#pragma once

#include <functional>
#include <memory>

class ImageAnalyzer;
struct ImageAnalyzerSettings;

namespace VisualLlmRuntime {
struct Backend;
}

// The process-wide picture analyzer factory of analysis runs. Picture
// analysis decodes pixels, which the program links and the core does not:
// the program installs the factory once at start-up and every host (the
// headless job, the window) hands it to its runs. Without one, picture
// analysis is unavailable and a run continues on names.
class DefaultImageAnalyzerFactory {
public:
    using Factory = std::function<std::unique_ptr<ImageAnalyzer>(const VisualLlmRuntime::Backend& backend,
                                                                 const ImageAnalyzerSettings& settings)>;

    static void install(Factory factory);
    // A copy of the installed factory; empty when none is installed.
    static Factory get();
};
