// The compatibility benchmark as the window opens it: one dialog at a time,
// window-modal, shown without blocking, gone when it closes.
#include "ui/main_window/MainApp.hpp"

#include "config/Utils.hpp"
#include "ui/benchmark/SuitabilityBenchmarkDialog.hpp"

void MainApp::show_suitability_benchmark_dialog(bool)
{
    // The benchmark measures local models only: without the runtime the
    // window offers its set-up (or a restart) instead.
    if (!ensure_local_backend_ready(true)) return;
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
