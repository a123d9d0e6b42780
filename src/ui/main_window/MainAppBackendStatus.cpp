// The status bar's backend label and the one-shot probe behind it.
#include "ui/main_window/MainApp.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/LocalBackendRuntime.hpp"
#include "ui/main_window/BackendStatusProbe.hpp"
#include "ui/main_window/BackendStatusText.hpp"

#include <QCoreApplication>

// Starts at most one probe: backend_probe_running goes up before the thread starts and stays up
// after the report, so further calls return at the first check until it is cleared.
void MainApp::schedule_backend_status_probe()
{
    if (!local_llm_selected || backend_probe_running || !LocalBackendRuntime::available()) return;
    backend_probe_running = true;
    // The join holds the calling thread until an earlier probe has returned, so two probes never
    // write their results in overlap.
    if (backend_probe_thread.joinable()) {
        backend_probe_thread.request_stop();
        backend_probe_thread.join();
    }
    // The thread gets the logger and the window's address only as the
    // receiver of the queued report: a window that is gone receives nothing.
    backend_probe_thread = std::jthread([this, logger = core_logger](std::stop_token stop) {
        auto result = BackendStatusProbe::run(stop, logger);
        // An empty result or a stop leaves backend_probe_done false, and the label keeps its text.
        if (!result || stop.stop_requested()) return;
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(*result)] {
                // These members are written on the window's thread, where the queued call runs, so
                // they need no lock.
                probed_backend = result.backend;
                probed_device = result.library;
                backend_probe_done = true;
                refresh_backend_status_label();
            },
            Qt::QueuedConnection);
    });
}

QString MainApp::current_backend_status_text() const
{
    BackendStatusText::Inputs inputs;
    inputs.choice = settings.get_llm_choice();
    inputs.local_selected = local_llm_selected;
    inputs.runtime_loaded = LocalBackendRuntime::available();
    // The folder is looked at only when a local model is chosen and the runtime is not loaded;
    // otherwise both flags keep their defaults.
    if (inputs.local_selected && !inputs.runtime_loaded) {
        const auto folder = Utils::utf8_to_path(QCoreApplication::applicationDirPath().toStdString());
        inputs.runtime_installed = LocalBackendRuntime::installed(folder);
        inputs.runtime_queued = LocalBackendRuntime::queued(folder);
    }
    inputs.probe_done = backend_probe_done;
    inputs.backend = probed_backend;
    inputs.library = probed_device;
    return BackendStatusText::compose(inputs);
}

void MainApp::schedule_backend_status_label_refresh()
{
    run_on_ui([this] { refresh_backend_status_label(); });
}
