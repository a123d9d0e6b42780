#pragma once

#include "llm/BackendHardwareSupport.hpp"

#include <QObject>

#include <filesystem>
#include <functional>
#include <thread>

// Judges once, on a background thread, whether the installed runtime packs
// still fit the machine, and calls back on the monitor's own thread when the
// machine's capabilities changed since they were last recorded and a change
// of packs would help.
class BackendHardwareMonitor : public QObject {
public:
    explicit BackendHardwareMonitor(std::filesystem::path application_folder);
    // Waits for the worker; a result it posted afterwards finds the monitor gone.
    ~BackendHardwareMonitor() override;

    // The first call starts the worker; later calls do nothing.
    void start(std::function<void(const BackendHardwareSupport&)> callback);

private:
    std::filesystem::path application_folder_;
    std::jthread worker_;
};
