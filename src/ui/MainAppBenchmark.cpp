// The compatibility benchmark as the window opens it: one dialog at a time,
// window-modal, shown without blocking, gone when it closes.
#include "ui/MainApp.hpp"

#include "config/Logger.hpp"
#include "config/Utils.hpp"
#include "llm/LocalBackendRuntime.hpp"
#include "ui/SuitabilityBenchmarkDialog.hpp"

namespace {

// The benchmark measures local models only: without the loaded runtime there
// is nothing it could run.
bool local_runtime_ready()
{
    if (LocalBackendRuntime::available()) return true;
    if (auto logger = Logger::get_logger("ui_logger")) {
        logger->warn("Compatibility check not opened: the local model runtime is not loaded.");
    }
    return false;
}

} // namespace

void MainApp::show_suitability_benchmark_dialog(bool)
{
    if (!local_runtime_ready()) return;
    if (benchmark_dialog) {
        benchmark_dialog->raise();
        benchmark_dialog->activateWindow();
        return;
    }
    benchmark_dialog.reset();
    benchmark_dialog =
        std::make_unique<SuitabilityBenchmarkDialog>(settings, this, Utils::utf8_to_path(data_dir) / "runtime");
    SuitabilityBenchmarkDialog* dialog = benchmark_dialog.get();
    connect(dialog, &QDialog::finished, this, [this, dialog](int) {
        if (benchmark_dialog.get() != dialog) return;
        benchmark_dialog.release()->deleteLater();
    });
    dialog->show();
}
