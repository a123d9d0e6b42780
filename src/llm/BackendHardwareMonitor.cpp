#include "llm/BackendHardwareMonitor.hpp"

#include "config/Logger.hpp"
#include "llm/BackendHardwarePolicy.hpp"
#include "llm/BackendMaintenance.hpp"
#include "llm/BackendPackCatalog.hpp"

#include <QMetaObject>
#include <QPointer>

#include <cstdio>
#include <exception>

BackendHardwareMonitor::BackendHardwareMonitor(std::filesystem::path application_folder)
    : application_folder_(std::move(application_folder))
{
}

BackendHardwareMonitor::~BackendHardwareMonitor()
{
    if (worker_.joinable()) {
        worker_.join();
    }
}

void BackendHardwareMonitor::start(std::function<void(const BackendHardwareSupport&)> callback)
{
    if (worker_.joinable()) {
        return;
    }
    QPointer<BackendHardwareMonitor> guard(this);
    worker_ = std::jthread([guard, folder = application_folder_, callback = std::move(callback)](std::stop_token) {
        try {
            const BackendHardwareSupport hardware = detect_backend_hardware();
            const BackendPackCatalog catalog(folder, std::string());
            BackendMaintenance maintenance(folder, std::filesystem::path());
            const std::string text =
                BackendHardwarePolicy::capability_text(BackendHardwarePolicy::supported(catalog, hardware));
            const bool useful = BackendHardwarePolicy::needs_attention(maintenance, catalog, hardware);
            if (auto logger = Logger::get_logger("core_logger")) {
                logger->info("Local backend hardware supports: {}; management changes useful: {}.", text, useful);
            }
            if (maintenance.observe_hardware(text, useful) && guard) {
                QMetaObject::invokeMethod(
                    guard.data(),
                    [guard, callback, hardware]() {
                        if (guard && callback) {
                            callback(hardware);
                        }
                    },
                    Qt::QueuedConnection);
            }
        } catch (const std::exception& e) {
            if (auto logger = Logger::get_logger("core_logger")) {
                logger->warn("Backend hardware management check failed: {}", e.what());
            } else {
                std::fprintf(stderr, "Backend hardware management check failed: %s\n", e.what());
            }
        }
    });
}
