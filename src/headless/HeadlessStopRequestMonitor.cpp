#include "headless/HeadlessStopRequestMonitor.hpp"

#include "headless/HeadlessStopFileCheck.hpp"
#include "headless/HeadlessStopSignals.hpp"

#include <chrono>

namespace fs = std::filesystem;

bool HeadlessStopRequestMonitor::stop_file_exists(const std::optional<fs::path>& status_file)
{
    if (!status_file || status_file->empty()) {
        return false;
    }
    std::error_code error;
    return fs::exists(HeadlessStopFileCheck::stop_file_for(*status_file), error);
}

HeadlessStopRequestMonitor::HeadlessStopRequestMonitor(std::optional<fs::path> status_file,
                                                       std::function<void()> on_stop)
    : status_file_(std::move(status_file)), on_stop_(std::move(on_stop))
{
    // Runs without a status file too: a signal is a stop request either way.
    thread_ = std::thread([this]() {
        auto next_file_check = std::chrono::steady_clock::now();
        while (!done_.load()) {
            bool requested = HeadlessStopSignals::received();
            const auto now = std::chrono::steady_clock::now();
            if (!requested && now >= next_file_check) {
                requested = stop_file_exists(status_file_);
                next_file_check = now + kStopFilePollInterval;
            }
            if (requested) {
                on_stop_();
                return;
            }
            std::this_thread::sleep_for(kSignalPollInterval);
        }
    });
}

HeadlessStopRequestMonitor::~HeadlessStopRequestMonitor()
{
    finish();
}

void HeadlessStopRequestMonitor::finish()
{
    done_.store(true);
    if (thread_.joinable()) {
        thread_.join();
    }
}
