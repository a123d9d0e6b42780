/*
 * Picks one status text by testing the states in a fixed order, where the first match wins. A
 * selected local backend without a loaded runtime comes first, then the remote choices, then a
 * pending probe. The probe's key and library are read only after all of these.
 */
#include "ui/main_window/BackendStatusText.hpp"

#include <QCoreApplication>

QString BackendStatusText::compose(const Inputs& in)
{
    if (in.local_selected && !in.runtime_loaded) {
        // Queued is tested before installed, so when both are set the text speaks of the queue.
        if (in.runtime_queued) {
            return QCoreApplication::translate("BackendSetupDialog",
                                               "The local backend is queued and installs at the next start.");
        }
        if (in.runtime_installed) {
            return QCoreApplication::translate("BackendSetupDialog",
                                               "Backend installed. Restart Tessary to use local models.");
        }
        return QCoreApplication::translate("LLMSelectionDialog", "Local backends are not installed.");
    }
    switch (in.choice) {
    case LLMChoice::Remote_Custom: return QCoreApplication::translate("MainApp", "Loaded backend: Custom API");
    case LLMChoice::Remote_Gemini: return QCoreApplication::translate("MainApp", "Loaded backend: Gemini API");
    case LLMChoice::Remote_OpenAI: return QCoreApplication::translate("MainApp", "Loaded backend: OpenAI API");
    default: break;
    }
    // Reached by choices without a text of their own; remote ones must leave here, as the probe's
    // result describes the local runtime.
    if (!in.local_selected) return QCoreApplication::translate("MainApp", "Loaded backend: Remote API");
    if (!in.probe_done) return QCoreApplication::translate("MainApp", "Checking local backend...");

    const QString library = in.library && !in.library->empty() ? QString::fromStdString(*in.library)
                                                               : QStringLiteral("CPU");
    const std::string key = in.backend && !in.backend->empty() ? *in.backend : std::string("cpu");
    QString display;
    // Another key leaves display empty and gets one of the CPU texts below.
    if (key == "cuda") display = QStringLiteral("CUDA");
    else if (key == "vulkan") display = QStringLiteral("Vulkan");
    else if (key == "metal" || key == "mtl") display = QStringLiteral("Metal");
    if (!display.isEmpty()) {
        return QCoreApplication::translate("MainApp", "Loaded GPU backend: %1 with %2").arg(display, library);
    }
    // Keeps the text from reading "CPU with CPU" when no library is known.
    if (library.compare(QStringLiteral("CPU"), Qt::CaseInsensitive) == 0) {
        return QCoreApplication::translate("MainApp", "Loaded backend: CPU");
    }
    return QCoreApplication::translate("MainApp", "Loaded backend: CPU with %1").arg(library);
}
