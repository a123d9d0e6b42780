#include "headless/HeadlessStopRequestMonitor.hpp"

HeadlessStopRequestMonitor::HeadlessStopRequestMonitor(HeadlessStopFileCheck& check, std::function<void()> on_stop)
    : check_(check), on_stop_(std::move(on_stop))
{
    // Runs without a status file too: a signal is a stop request either way.
    thread_ = std::thread([this]() {
        while (!done_.load()) {
            if (check_.requested()) {
                on_stop_();
                return;
            }
            std::this_thread::sleep_for(kPollInterval);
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
